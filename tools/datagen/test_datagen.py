"""Tests of the data generator: python3 -m unittest discover tools/datagen"""

import os
import unittest

import datagen
import items
import levels
import validate

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")


def level_with(layout=None, **changes):
    base = dict(lid=99, layout=layout or levels.OPEN, main=levels.kills(20), anger=levels.ANGER[1],
                proportion="3;3;2;2;0")
    base.update(changes)
    return levels.Level(**base)


class GeneratedFilesTest(unittest.TestCase):
    def test_files_on_disk_match_a_fresh_build(self):
        files, _ = datagen.build()
        for rel, text in files.items():
            with open(os.path.join(RESOURCES, rel), encoding="utf-8") as f:
                self.assertEqual(f.read(), text, f"{rel} is stale: run tools/datagen/datagen.py")


class ReferenceTest(unittest.TestCase):
    def setUp(self):
        _, self.tables = datagen.build()
        self.layers = [row["id"] for row in self.tables["Cof_Level"]]

    def assertDangling(self, text):
        with self.assertRaises(validate.DataError) as caught:
            validate.check_references(self.tables, self.layers, datagen.FIXED_WORDS)
        self.assertIn(text, str(caught.exception))

    def test_dangling_ids_are_reported(self):
        cases = [
            ("Cof_Hero", "skillId", 99, "skill 99 missing"),
            ("Cof_EliteMonster", "prop_id", "5999", "drop 5999 names nothing"),
            ("Cof_Level", "unlock_level", "[77]", "unlock level 77"),
            ("equip_Config", "materials_required", '[{"id":1999,"count":1}]', "bad goods"),
            ("Cof_headFrame", "price", 40, "dan 40 missing"),
        ]
        for table, field, value, text in cases:
            with self.subTest(table=table):
                row = self.tables[table][1]
                kept, row[field] = row[field], value
                try:
                    self.assertDangling(text)
                finally:
                    row[field] = kept

    def test_a_word_without_text_is_reported(self):
        self.tables["StringConfig"] = [r for r in self.tables["StringConfig"] if r["id"] != 10099]
        self.assertDangling("word 10099 has no text")


class TutorialLayerTest(unittest.TestCase):
    """Level 1's scripted paths must each link monsters of one colour on the real refill queues."""

    def setUp(self):
        layer = levels.tutorial_layer()
        self.board = levels.TutorialBoard()
        rows = len(layer)
        self.colour = lambda token: layer[rows - 1 - token[1]][token[0]]

    def colours(self, tokens):
        return [self.colour(t) for t in tokens]

    def test_each_path_is_linkable_and_the_gem_changes_colour(self):
        first = self.colours(self.board.walk([(6, 3), (6, 2), (7, 1), (6, 0), (5, 0)]))
        second = self.colours(self.board.walk(
            [(4, 0), (3, 0), (3, 1), (4, 1), (4, 2), (3, 2), (3, 3), (4, 3), (4, 4), (4, 5)], gem_cell=(2, 6)))
        third = self.colours(self.board.walk([(4, 6), (3, 6), (2, 5)]))
        after_gem = self.colour(self.board.grid[1][6])
        for path in (first, second, third):
            self.assertEqual(len(set(path)), 1, path)
        self.assertNotEqual(after_gem, third[0])
        self.assertEqual(self.board.grid[2][6], "gem")


class ValidationTest(unittest.TestCase):
    def assertRefused(self, level, text):
        with self.assertRaises(validate.DataError) as caught:
            validate.check_level(level, levels.balanced_layer(level.proportion, 40, 1))
        self.assertIn(text, str(caught.exception))

    def test_playable_level_passes(self):
        level = level_with()
        validate.check_level(level, levels.balanced_layer(level.proportion, 40, 1))

    def test_unplayable_levels_are_refused(self):
        walled_door = ["..###.."] + ["......."] * 5 + ["...H..."]
        walled_cell = [".#....."] + ["##....."] + ["......."] * 4 + ["...H..."]
        table = [
            (level_with(walled_door), "exit door cannot be reached"),
            (level_with(walled_cell), "walled off"),
            (level_with(main=levels.box(5022, 2)), "needs 2"),
            (level_with(special=levels.kills(5)), "share a key"),
            (level_with(main=levels.colour(5, 10)), "never refills"),
            (level_with([".K....."] + ["......."] * 5 + ["...H..."], key=((7, 3), -1),
                       box_reward=[(1001, 10)]), "key cell"),
            (level_with(key=((0,), 10)), "needs a box reward"),
            (level_with(proportion="3;3;3;0;0"), "adding up to 10"),
            (level_with(main=levels.elite(4001, 1)), "needs 1"),
            (level_with(main=levels.elite(4010, 1), spawns=[(4010, 3, 5, 1)]), "eggs cannot be linked"),
            (level_with(["l......"] + ["......."] * 5 + ["...H..."]), "fires off the board"),
        ]
        for level, text in table:
            with self.subTest(text=text):
                self.assertRefused(level, text)

    def test_champion_goals_count_spawned_and_hatched_elites(self):
        spawned = level_with(main=levels.elite(4001, 2), spawns=[(4001, 3, 10, 2)])
        hatched = level_with(main=levels.elite(4009, 1), spawns=[(4010, 3, 10, 1)])
        for level in (spawned, hatched):
            validate.check_level(level, levels.balanced_layer(level.proportion, 40, 1))


if __name__ == "__main__":
    unittest.main()


class TutorialLevelsTest(unittest.TestCase):
    """Levels 2, 3, 4 and 8 hold what their in-level tutorial frames, and the shield that level 4
    teaches can be made from what levels 1 to 3 pay."""

    def setUp(self):
        self.levels = {lvl.id: lvl for lvl in levels.all_levels()}
        _, self.tables = datagen.build()

    def cell(self, lid, high, wide):
        # Board row 0 is the door's row; the layout starts at row 1.
        return self.levels[lid].obstacle()[high - 1][wide]

    def test_the_framed_cells_hold_what_the_script_names(self):
        self.assertNotEqual(self.cell(2, 3, 0), 0, "level 2: an object at cell [3][0]")
        self.assertEqual(self.cell(2, 3, 3), 0, "level 2: an ordinary monster at (3, 3)")
        self.assertTrue(self.levels[3].has_key_box())
        self.assertIn(levels.CELL["K"], [v for row in self.levels[3].obstacle() for v in row])
        self.assertEqual(self.levels[3].key[0], (5, 4), "level 3: the key's monster at cell [5][4]")
        self.assertEqual(self.cell(3, 5, 4), 0)
        self.assertGreater(self.levels[8].elite_count(4001), 0, "level 8: a champion 4001")

    def test_the_shield_is_affordable_before_level_4(self):
        import json
        shield = next(r for r in self.tables["equip_Config"] if r["id"] == 2044)
        self.assertEqual(shield["quantity"], 3, "level 3 grants the shield's design")
        paid = {}
        for row in self.tables["Cof_Level"]:
            if row["id"] in (1, 2, 3):
                # The lists hold the key box's goods but give coins no count: the box's coins are sure.
                box_coins = [g for g in json.loads(row["BoxReward"]) if g["id"] == items.COIN]
                for goods in json.loads(row["LevelReward"]) + box_coins:
                    paid[goods["id"]] = paid.get(goods["id"], 0) + goods["count"]
        for need in json.loads(shield["materials_required"]):
            self.assertGreaterEqual(paid.get(need["id"], 0), need["count"], need)


class WinRewardsTest(unittest.TestCase):
    """The level window's list: every goods a win can give, with the most it can give, 0 where
    the level sets no most."""

    def test_lists_follow_what_the_board_and_the_key_box_hold(self):
        crates = [".......", "b.....b", ".......", ".s.....", ".......", ".......", "...H..."]
        cases = [
            ("open board: coins only", level_with(), [(1001, 0)]),
            ("one drop per crate and stone", level_with(crates), [(1001, 0), (1003, 2), (1004, 1)]),
            ("key box first, its coins stay countless, its crystals add to the ice's",
             level_with([".......", ".i.....", ".......", ".......", ".......", ".......", "...H..."],
                        key=((0,), 10), box_reward=[(1001, 150), (1007, 3)]),
             [(1001, 0), (1007, 4)]),
            ("placed and spawned walkers each leave a core",
             level_with([".......", "...B...", ".......", ".......", ".......", ".......", "...H..."],
                        spawns=[(4002, 3, 10, 2)]),
             [(1001, 0), (1005, 3)]),
            ("a champion pays its gear directly", level_with([".......", "...A...", ".......", ".......",
                                                             ".......", ".......", "...H..."]),
             [(1001, 0), (1013, 1)]),
            ("eggs hatch one hatchling each", level_with(spawns=[(4010, 3, 10, 2)]), [(1001, 0), (1009, 2)]),
            ("a summoner keeps calling hatchlings",
             level_with([".......", "...M...", ".......", ".......", ".......", ".......", "...H..."]),
             [(1001, 0), (1010, 1), (1009, 0)]),
        ]
        for name, level, expected in cases:
            with self.subTest(name):
                self.assertEqual(levels.win_rewards(level), expected)

    def test_a_design_that_the_win_grants_is_listed(self):
        shield_level = next(l for l in levels.all_levels() if l.id == 3)
        self.assertIn((2044, 1), levels.win_rewards(shield_level))
        self.assertNotIn(2044, [g for g, _ in levels.win_rewards(level_with(lid=4))])

    def test_every_level_lists_coins_first_and_each_goods_once(self):
        import json
        _, tables = datagen.build()
        for row in tables["Cof_Level"]:
            listed = json.loads(row["LevelReward"])
            ids = [g["id"] for g in listed]
            with self.subTest(level=row["id"]):
                self.assertEqual(len(ids), len(set(ids)), "a goods listed twice")
                if row["id"] < 10000:
                    self.assertEqual(listed[0], {"id": items.COIN, "count": 0}, "gems pay coins in every level")
