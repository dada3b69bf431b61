"""Checks that the generated data can be played: shapes, reachability, goals and references."""

import json

from levels import BOX_DROP_GOODS, ELITES_AT_START, PROP_GOODS

PLACEABLE = {0, 1000, 5021, 5022, 5023, 5024, 5031, 5034} | ELITES_AT_START
BOXES = (5022, 5023, 5031, 5034)


class DataError(Exception):
    pass


def check(condition, level_id, message):
    if not condition:
        raise DataError(f"level {level_id}: {message}")


def reachable_cells(grid, start):
    """Cells a path can reach from the start, moving to any of the eight neighbours; walls block."""
    rows, seen, todo = len(grid), {start}, [start]
    while todo:
        r, c = todo.pop()
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                n = (r + dr, c + dc)
                if 0 <= n[0] < rows and 0 <= n[1] < 7 and n not in seen and grid[n[0]][n[1]] != 5021:
                    seen.add(n)
                    todo.append(n)
    return seen


def check_layer_shape(level_id, grid, rows, heroes):
    check(len(grid) == rows, level_id, f"obstacle layer has {len(grid)} rows, the board needs {rows}")
    for row in grid:
        check(len(row) == 7, level_id, "an obstacle row does not hold 7 cells")
        for v in row:
            check(v in PLACEABLE, level_id, f"map type {v} cannot be placed at the start")
    count = sum(v == 1000 for row in grid for v in row)
    check(count == heroes, level_id, f"{count} heroes on the board, expected {heroes}")


def check_enemy_layer(level_id, layer, needs_colours):
    check(len(layer) >= 1, level_id, "empty enemy layer")
    for row in layer:
        check(len(row) == 7 and all(5001 <= v <= 5005 for v in row), level_id, "bad enemy layer row")
    counts = [sum(v == 5001 + c for row in layer for v in row) for c in range(5)]
    if needs_colours:
        check(max(counts) >= 7, level_id, "no colour occurs 7 times, so a champion gets no colour")
    return counts


def goal_supply(level, key):
    """How many of a goal's counted things the level can ever provide (None: no limit)."""
    grid = level.obstacle()
    placed = sum(v == key for row in grid for v in row)
    if key in (1, 6, 7) or 5001 <= key <= 5005:
        return None
    if key == 5:
        return 1 if level.key else 0
    if key == 4009 and level.elite_count(4008) > 0:
        return None  # a summoner keeps calling hatchlings
    if key == 4009:
        return level.elite_count(4009) + level.elite_count(4010)  # every egg hatches one
    if 4001 <= key <= 4014:
        return level.elite_count(key)
    if key in BOXES:
        return placed
    if 6001 <= key <= 6003:
        return None
    sources = [v for row in grid for v in row if BOX_DROP_GOODS.get(v) == key]
    return len(sources) if sources else 0


def check_goal(level, goal, colours):
    check(goal.key != 4010, level.id, "eggs cannot be linked, so they make no goal")
    supply = goal_supply(level, goal.key)
    if 5001 <= goal.key <= 5005:
        check(colours[goal.key - 5001] > 0, level.id, f"colour {goal.key - 5000} never refills")
    check(supply is None or supply >= goal.target, level.id,
          f"goal key {goal.key} needs {goal.target}, the level provides {supply}")


def check_level(level, layer):
    lid = level.id
    grid = level.obstacle()
    check_layer_shape(lid, grid, 7, 1)
    colours = check_enemy_layer(lid, layer, level.elite_count(4001) > 0)
    shares = [int(x) for x in level.proportion.split(";")]
    check(len(shares) == 5 and sum(shares) == 10, lid, "colour shares must be five tenths adding up to 10")
    check(len(level.anger.split(";")) == 6, lid, "the anger roll needs six chances")
    # The top row is never refilled: only its door (or boss) cell can be linked.
    board = [[5021, 5021, 5021, 99999, 5021, 5021, 5021]] + grid
    hero = next((r + 1, c) for r, row in enumerate(grid) for c, v in enumerate(row) if v == 1000)
    reach = reachable_cells(board, hero)
    check((0, 3) in reach, lid, "the exit door cannot be reached")
    for r, row in enumerate(grid, start=1):
        for c, v in enumerate(row):
            check(v == 5021 or (r, c) in reach, lid, f"cell {(r, c)} is walled off")
    check(level.main.key != (level.special.key if level.special else -1), lid, "the two goals share a key")
    check_goal(level, level.main, colours)
    if level.special:
        check_goal(level, level.special, colours)
    check_key(level, grid)
    check_firing_lines(lid, grid)
    if level.boss != -1:
        check(level.main.kind is None and level.main.key == level.boss, lid, "a boss level's goal row gives its hit points")
    for spawn in level.spawns:
        check(len(spawn) == 4 and spawn[1] in (1, 2, 3), lid, "bad elite spawn row")


# Lancers and gunners fire along one direction: (row step, column step) by map type.
FIRING = {4004: (0, -1), 4005: (0, 1), 4006: (1, 0), 4011: (0, -1), 4012: (0, 1), 4013: (1, 0)}


def check_firing_lines(level_id, grid):
    for r, row in enumerate(grid):
        for c, v in enumerate(row):
            if v in FIRING:
                dr, dc = FIRING[v]
                ahead = [(r + dr * i, c + dc * i) for i in (1, 2)]
                check(all(0 <= a < len(grid) and 0 <= b < 7 for a, b in ahead), level_id,
                      f"the elite at {(r + 1, c)} fires off the board")


def check_key(level, grid):
    if not level.key:
        return
    pos, condition = level.key
    check(bool(level.box_reward), level.id, "a level with a key box needs a box reward")
    has_box = any(v == 5024 for row in grid for v in row)
    if len(pos) == 2:
        r, c = pos
        check(has_box, level.id, "a key placed on the board needs a key box")
        check(1 <= r <= 7 and grid[r - 1][c] == 0, level.id, "the key cell must be left to a monster")
    else:
        check(pos == (0,) and condition > 0, level.id, "a released key needs a kill count")


def check_arena(level_id, grid, layer):
    check_layer_shape(level_id, grid, 10, 2)
    check_firing_lines(level_id, grid)
    board = [[5021] * 7] + grid  # the top row stays empty in a match
    heroes = [(r, c) for r, row in enumerate(board) for c, v in enumerate(row) if v == 1000]
    check(heroes[1] in reachable_cells(board, heroes[0]), level_id, "the two heroes cannot reach each other")
    check_enemy_layer(level_id, layer, True)


def check_chapter_gears(chapters, levels):
    for cid, _, gears in chapters:
        ids = set(range(10 * cid - 9, 10 * cid + 1)) | {1000 * cid + i for i in range(1, 6)}
        with_goal = sum(1 for lv in levels if lv.id in ids and 3 in lv.goals())
        if with_goal < gears:
            raise DataError(f"chapter {cid} needs {gears} gears but only {with_goal} levels give one")


def check_props(props):
    by_item = {p["itemId"]: p["goodId"] for p in props}
    for map_type, goods in PROP_GOODS.items():
        if by_item.get(map_type) != goods:
            raise DataError(f"prop {map_type} should pay goods {goods}")


def parse_goods(text):
    data = json.loads(text)
    if isinstance(data, dict):  # a single pair; "{}" means none
        return [data] if data else []
    return data


def check_references(tables, layer_ids, fixed_words):
    """Every id a table names must exist where the game looks it up."""
    by_id = {name: {row["id"]: row for row in rows} for name, rows in tables.items()}
    words, goods = by_id["StringConfig"], by_id["Goods_Config"]
    problems = []

    def need(ok, what):
        if not ok:
            problems.append(what)

    word_fields = {"Cof_Level": ["lvNameId", "sp_task_smId"], "Cof_Hero": ["nameId", "fNameId", "heroInfoId"],
                   "Cof_Skill": ["nameId", "skill_InfoId"], "MapConfig": ["mapNameId"],
                   "Goods_Config": ["nameId", "tipId"], "Cof_Rank": ["rankNameId"],
                   "equip_Config": ["tipsId", "tipsId2"], "Cof_EliteMonster": ["nameId"],
                   "Cof_Task": ["tip_wordIdId", "tipId"]}
    for table, fields in word_fields.items():
        for row in tables[table]:
            for f in fields:
                need(row[f] in words, f"{table} {row['id']}: word {row[f]} ({f}) has no text")
    for word in fixed_words:
        need(word in words, f"word {word} has no text")

    def goods_ok(gid):
        return gid in goods or gid in by_id["equip_Config"] or gid in by_id["Cof_Hero"]

    goods_fields = {"Cof_Level": ["LevelReward", "BoxReward", "SpReward"], "Cof_Task": ["rewardId"],
                    "equip_Config": ["materials_required", "materials_supplement"]}
    for table, fields in goods_fields.items():
        for row in tables[table]:
            for f in fields:
                # A level window's list marks an amount the level does not bound with count 0.
                least = 0 if f == "LevelReward" else 1
                for pair in parse_goods(row[f]):
                    need(goods_ok(pair["id"]) and pair["count"] >= least, f"{table} {row['id']}: bad goods {pair} in {f}")
    for row in tables["Cof_EliteMonster"]:
        for drop in (int(x) for x in row["prop_id"].split(",")):
            ok = (drop == -1 or (1000 <= drop < 2000 and drop in goods) or (4000 <= drop < 5000 and
                  drop in by_id["Cof_EliteMonster"]) or (5000 <= drop < 6000 and drop in by_id["Cof_Prop"]))
            need(ok, f"elite {row['id']}: drop {drop} names nothing")
    levels_by_id = by_id["Cof_Level"]
    for row in tables["Cof_Level"]:
        for lid in json.loads(row["unlock_level"]):
            need(lid in levels_by_id, f"level {row['id']}: unlock level {lid} does not exist")
        need(row["id"] in layer_ids, f"level {row['id']} has no board layers")
    need(set(layer_ids) == set(levels_by_id), "board layers and level rows differ")
    for chapter in by_id["MapConfig"]:
        for lid in list(range(10 * chapter - 9, 10 * chapter + 1)) + [1000 * chapter + i for i in range(1, 6)]:
            need(lid in levels_by_id, f"chapter {chapter} lacks level {lid}")
    for row in tables["equip_Config"]:
        need(row["unlock"] != 1 or row["quantity"] in levels_by_id, f"design {row['id']}: level {row['quantity']}")
    for row in tables["Cof_Hero"]:
        need(row["skillId"] in by_id["Cof_Skill"], f"hero {row['id']}: skill {row['skillId']} missing")
    cosmetic_ids = {"Cof_head": "headPortraitItemId", "Cof_headFrame": "headFrameItemId",
                    "Cof_headBG": "headBGItemId", "Cof_title": "itemId", "Cof_route": "routeItemId"}
    for table, f in cosmetic_ids.items():
        for row in tables[table]:
            need(row[f] in goods, f"{table} {row['id']}: goods {row[f]} missing")
    for table in ("Cof_headFrame", "Cof_headBG"):
        for row in tables[table]:
            need(row["price"] in by_id["Cof_Rank"], f"{table} {row['id']}: dan {row['price']} missing")
    for row in tables["Cof_head"]:
        need(row["unlock"] != 1 or row["price"] in by_id["Cof_Hero"], f"portrait {row['id']}: hero missing")
    for row in tables["Cof_title"]:
        need(row["unlock"] != 3 or row["price"] in levels_by_id, f"title {row['id']}: level missing")
    for level in range(1, 10):
        need(5000 + level in by_id["Cof_Prop"] and 5000 + level in by_id["Cof_GameGemStone"], f"gem level {level}")
    for table in ("IAPGoldCoinConfig", "IAPEnergyConfig", "IAPDiamondConfig"):
        need([r["id"] for r in tables[table]] == list(range(1, len(tables[table]) + 1)), f"{table} ids not 1..n")
    need(set(range(1, 35)) <= set(by_id["Cof_Rank"]), "dans 1 to 34")
    if problems:
        raise DataError("; ".join(problems))
