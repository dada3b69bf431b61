"""Levels, reward levels, arenas and their board layers.

A level board has 8 rows; the top row holds the exit door (or the boss) and is filled by the
game, so an obstacle layer covers rows 1-7: seven strings of seven cells. An arena board has 11
rows and its layer covers rows 1-10.
"""

import json
import random

import elites
from items import COIN, DIAMOND, EQUIPMENT, GEAR, MATERIALS, goods_json

MATERIAL_NAMES = {gid: name for gid, name, _, _ in MATERIALS}

CELL = {
    ".": 0, "H": 1000, "#": 5021, "b": 5022, "s": 5023, "K": 5024, "i": 5031, "V": 5034,
    "A": 4001, "B": 4002, "C": 4003, "l": 4004, "r": 4005, "d": 4006, "M": 4008,
    "g": 4011, "G": 4012, "J": 4013, "X": 4014,
}
BUILT_AS = {4005: 4004, 4006: 4004, 4012: 4011, 4013: 4011}  # the board turns these into their kind
ELITES_AT_START = {4001, 4002, 4003, 4004, 4005, 4006, 4008, 4011, 4012, 4013, 4014}
BOX_DROP_GOODS = {5022: 1003, 5023: 1004, 5031: 1007}  # what the queued pick-up of a broken box pays
PROP_GOODS = {5122: 1003, 5028: 1004, 5029: 1005, 5030: 1006, 5032: 1007, 5033: 1008, 5035: 1009,
              5036: 1010, 5037: 1011, 5038: 1012, 5039: 1014}

# Anger roll: chances that 0, 1, 2, 3, 4 or 5 ordinary monsters turn angry in a turn.
CALM = "1;0;0;0;0;0"
ANGER = {
    1: "0.4;0.6;0;0;0;0", 2: "0.2;0.6;0.2;0;0;0", 3: "0.1;0.5;0.3;0.1;0;0",
    4: "0.1;0.4;0.3;0.2;0;0", 5: "0;0.4;0.3;0.2;0.1;0", 6: "0;0.3;0.3;0.2;0.1;0.1",
}

NAMES = {
    1: "First Steps", 2: "Crate Alley", 3: "The Locked Chest", 4: "Shield Up", 5: "Red Tide",
    6: "The Walker", 7: "Lance Crossing", 8: "Champion's Glade", 9: "Twin Champions", 10: "Lair of the Deep King",
    11: "Frozen Gate", 12: "Jumping Jacks", 13: "Icefall", 14: "Snipers' Ridge", 15: "Blue Blizzard",
    16: "The Summoner", 17: "Crystal Cavern", 18: "Ring of Wings", 19: "Avalanche", 20: "The Iron Hands",
    21: "Ember Road", 22: "Egg Nest", 23: "Molten Maze", 24: "Gunners' Hall", 25: "Purple Haze",
    26: "Lava Falls", 27: "Champions' Court", 28: "Ashen Fortress", 29: "The Last Stand", 30: "Heart of the Swarm",
    1001: "Crate Smash", 1002: "Gem Rush", 1003: "Champion Hunt", 1004: "Long Chain", 1005: "Green Sweep",
    2001: "Ice Breaker", 2002: "Yellow Storm", 2003: "Champion Duel", 2004: "Treasure Vault", 2005: "Gem Frenzy",
    3001: "Fire Crates", 3002: "Chain Master", 3003: "Champion Trial", 3004: "Purple Purge", 3005: "Swarm Queen",
}
ARENA_NAMES = ["Open Field", "Twin Walls", "Crate Court", "Frost Ring", "Pillar Hall",
               "The Cross", "Ember Pit", "Stone Garden", "Split Valley", "Grand Arena"]
CHAPTERS = [(1, "Whispering Woods", 2), (2, "Frostfang Peaks", 3), (3, "Ember Depths", 4)]
COLOUR_NAMES = ["red", "yellow", "blue", "green", "purple"]
ELITE_NAMES = {4001: "Vorn champion", 4002: "walker", 4003: "jumper", 4004: "lancer", 4007: "ring walker",
               4008: "summoner", 4009: "hatchling", 4010: "egg", 4011: "gunner", 4014: "charger"}
BOX_NAMES = {5022: "crate", 5023: "life stone", 5031: "ice block", 5034: "Vorn egg sac"}


class Goal:
    """One goal row: a counter key and a target; written as the level table writes it."""

    def __init__(self, key, target, kind=None):
        self.key, self.target, self.kind = key, target, kind

    def text(self):
        if self.kind is None:
            return f"{self.key},{self.target}"
        return f"{self.kind},{self.key};{self.target}"

    def describe(self):
        return self.words(self.target)

    def subject(self):
        """What the goal counts, without the number: the goal descriptions of the map screen."""
        return self.words(None)

    def words(self, n):
        k, count, plural = self.key, "" if n is None else f"{n} ", "" if n == 1 else "s"
        if k == 1:
            return f"Defeat {count}monsters"
        if 5001 <= k <= 5005:
            return f"Defeat {count}{COLOUR_NAMES[k - 5001]} monsters"
        if k == 5:
            return "Open the key box"
        if k == 6:
            return f"Collect {count}gem{plural}"
        if k == 7:
            return "Link a long path" if n is None else f"Link a path of {n} in one attack"
        if k in ELITE_NAMES:
            return f"Defeat {count}{ELITE_NAMES[k]}{plural}"
        if k in BOX_NAMES:
            return f"Break {count}{BOX_NAMES[k]}{plural}"
        if 6001 <= k <= 6003:
            return "Defeat the boss"
        return f"Collect {count}{MATERIAL_NAMES[k]}"

    def sprite(self):
        k = self.key
        if k == 1:
            return "target_enemy"
        if 5001 <= k <= 5005:
            return f"target_enemy_{k - 5000}"
        if k in (5, 6, 7):
            return ["target_keybox", "target_gem", "target_path"][k - 5]
        if k in MATERIAL_NAMES:
            return f"goods_{k}"
        return f"target_{k}"


def kills(n):
    return Goal(1, n)


def colour(c, n):
    return Goal(5000 + c, n, 2)


def elite(t, n):
    return Goal(t, n, 4)


def box(t, n):
    return Goal(t, n, 3)


def gems(n):
    return Goal(6, n, 6)


def longest(n):
    return Goal(7, n, 7)


def collect(goods, n):
    return Goal(goods, n, 8)


def keybox():
    return Goal(5, 1, 5)


class Level:
    def __init__(self, lid, layout, main, anger, proportion, special=None, key=None, spawns=(),
                 box_reward=None, random_layer=True, enemy_layer=None, boss=-1):
        self.id, self.layout, self.main, self.special = lid, layout, main, special
        self.anger, self.proportion, self.key, self.spawns = anger, proportion, key, list(spawns)
        self.box_reward, self.random_layer, self.enemy_layer, self.boss = box_reward, random_layer, enemy_layer, boss

    @property
    def chapter(self):
        return self.id // 1000 if self.id > 1000 else (self.id - 1) // 10 + 1

    def obstacle(self):
        return [[CELL[ch] for ch in row] for row in self.layout]

    def has_key_box(self):
        return self.key is not None

    def elite_count(self, t):
        """Elites of kind t the level ever holds; colour variants count as their kind."""
        placed = sum(BUILT_AS.get(v, v) == t for row in self.obstacle() for v in row)
        return placed + sum(n for (e, _, _, n) in self.spawns if e == t)

    def goals(self):
        found = [1]
        if self.has_key_box():
            found.append(2)
        if self.elite_count(4001) > 0 and self.boss == -1:
            found.append(3)
        return found


def stage(lid):
    return min(6, 1 + (lid - 1) // 5)


# Chapter 1: the tutorials, boxes, keys, lancers and the first champions.
OPEN = ["......."] * 6 + ["...H..."]
CHAPTER_1 = [
    Level(1, OPEN, kills(20), CALM, "3;3;2;2;0", random_layer=False),
    Level(2, [".......", ".......", "b.....b", ".......", ".......", ".......", "...H..."],
          kills(25), ANGER[1], "4;3;3;0;0", random_layer=False),
    Level(3, [".......", ".K.....", ".......", ".......", ".......", ".......", "...H..."],
          kills(25), ANGER[1], "4;3;3;0;0", key=((5, 4), -1),
          box_reward=[(COIN, 120), (1003, 3), (DIAMOND, 5)], random_layer=False),
    Level(4, [".......", ".#...#.", ".......", "b.....b", ".......", ".......", "...H..."],
          kills(30), ANGER[1], "4;3;3;0;0", key=((0,), 12), box_reward=[(COIN, 150), (1004, 2)],
          random_layer=False),
    Level(5, [".......", "..b.b..", ".......", "#.....#", ".......", "..s.s..", "...H..."],
          colour(1, 20), ANGER[2], "4;2;2;2;0", special=gems(1), key=((0,), 15),
          box_reward=[(COIN, 150), (1009, 2)]),
    Level(6, [".......", "...B...", ".......", ".b...b.", ".......", ".......", "...H..."],
          kills(35), ANGER[2], "3;3;2;2;0", special=elite(4002, 1), key=((0,), 18),
          box_reward=[(COIN, 180), (1005, 2)]),
    Level(7, [".......", "r.....l", ".......", "..#.#..", ".s...s.", ".......", "...H..."],
          kills(35), ANGER[2], "3;3;2;2;0", special=box(5023, 2)),
    Level(8, [".......", ".......", "...A...", ".......", ".b...b.", ".......", "...H..."],
          kills(35), ANGER[2], "3;3;2;2;0", key=((0,), 20), spawns=[(4001, 3, 15, 1)],
          box_reward=[(COIN, 200), (GEAR, 1)]),
    Level(9, [".......", ".A...A.", ".......", "..B....", "#.....#", ".b...b.", "...H..."],
          kills(40), ANGER[2], "3;3;2;2;0", special=box(5022, 2), key=((0,), 20),
          box_reward=[(COIN, 220), (1003, 3)]),
    Level(10, [".......", ".......", ".b...b.", ".......", ".s...s.", ".......", "...H..."],
          Goal(6001, 24), ANGER[2], "3;3;2;2;0", boss=6001),
]

CHAPTER_2 = [
    Level(11, [".......", "..i.i..", ".......", ".A...C.", ".......", "..i.i..", "...H..."],
          kills(40), ANGER[3], "3;3;2;2;0", special=box(5031, 3), key=((0,), 20),
          box_reward=[(COIN, 250), (1007, 3)]),
    Level(12, [".......", ".C...C.", ".......", "...#...", ".b...b.", ".......", "...H..."],
          colour(3, 25), ANGER[3], "2;2;3;3;0", special=elite(4003, 2), key=((0,), 22),
          box_reward=[(COIN, 250), (1008, 2)]),
    Level(13, [".......", "i.i.i.i", ".......", "..A.A..", ".......", ".i...i.", "...H..."],
          kills(45), ANGER[3], "3;2;3;2;0", special=gems(2), spawns=[(4009, 3, 20, 2)]),
    Level(14, [".......", "G.....g", ".......", "..#.#..", ".......", ".s...s.", "...H..."],
          kills(45), ANGER[3], "3;2;3;2;0", special=elite(4011, 2), key=((0,), 25),
          box_reward=[(COIN, 280), (1014, 2)]),
    Level(15, [".......", ".A.#.A.", ".......", "..i.i..", ".......", "b.....b", "...H..."],
          colour(3, 30), ANGER[3], "2;2;4;2;0", special=elite(4001, 2), key=((0,), 25),
          box_reward=[(COIN, 300), (GEAR, 1)]),
    Level(16, [".......", "...M...", ".......", ".i...i.", ".......", "..A....", "...H..."],
          kills(50), ANGER[4], "3;2;2;3;0", special=elite(4009, 2), spawns=[(4007, 3, 25, 1)]),
    Level(17, [".......", "i..i..i", ".s...s.", ".......", ".C...A.", "b.....b", "...H..."],
          box(5031, 3), ANGER[4], "3;2;2;3;0", special=box(5022, 2), key=((0,), 25),
          box_reward=[(COIN, 320), (1007, 4)]),
    Level(18, [".......", ".......", "..B.X..", ".......", "#..i..#", "....A..", "...H..."],
          kills(50), ANGER[4], "2;2;2;2;2", special=elite(4007, 1),
          spawns=[(4007, 3, 20, 1)]),
    Level(19, [".......", "G..A..g", ".......", ".i.#.i.", ".......", ".C...C.", "...H..."],
          kills(55), ANGER[4], "2;2;2;2;2", special=colour(2, 20), key=((0,), 30),
          box_reward=[(COIN, 350), (GEAR, 1), (DIAMOND, 5)]),
    Level(20, [".......", ".......", ".i...i.", ".......", "..s.s..", ".......", "...H..."],
          Goal(6002, 26), ANGER[2], "2;2;2;2;2", boss=6002),
]

CHAPTER_3 = [
    Level(21, [".......", ".V...V.", ".......", "...#.X.", ".A.....", ".s...s.", "...H..."],
          kills(55), ANGER[5], "2;2;2;2;2", special=box(5034, 2), key=((0,), 25),
          box_reward=[(COIN, 380), (1008, 3)]),
    Level(22, [".......", "..M.M..", ".......", "V.....V", "...A...", ".b...b.", "...H..."],
          kills(55), ANGER[5], "2;2;2;2;2", special=elite(4009, 3),
          spawns=[(4010, 3, 15, 1), (4010, 3, 30, 1)]),
    Level(23, ["..#.#..", ".......", "#.#.#.#", ".......", ".A...A.", ".......", "...H..."],
          colour(5, 25), ANGER[5], "2;2;2;2;2", special=longest(8), key=((0,), 30),
          box_reward=[(COIN, 400), (GEAR, 1)]),
    Level(24, [".......", "G.....g", ".......", "...J...", ".s...s.", ".......", "...H..."],
          kills(60), ANGER[5], "2;2;2;2;2", special=elite(4011, 3), key=((0,), 30),
          box_reward=[(COIN, 420), (1012, 2)]),
    Level(25, [".......", ".X...X.", ".......", "..A.A..", ".......", "V.....V", "...H..."],
          colour(5, 30), ANGER[5], "2;2;2;1;3", special=elite(4014, 2)),
    Level(26, [".......", "r.....l", ".......", ".i.d.i.", ".......", ".s.C.s.", "...H..."],
          kills(60), ANGER[6], "2;2;2;2;2", special=box(5023, 2), key=((0,), 30),
          box_reward=[(COIN, 450), (1008, 3)], spawns=[(4001, 3, 10, 1)]),
    Level(27, [".......", ".A...A.", "...M...", ".......", ".X...B.", ".......", "...H..."],
          elite(4001, 3), ANGER[6], "2;2;2;2;2", special=gems(3), spawns=[(4001, 2, 0, 1)]),
    Level(28, ["#.....#", ".G...g.", ".......", ".V.#.V.", ".......", ".b.A.b.", "...H..."],
          kills(65), ANGER[6], "2;2;2;2;2", special=box(5034, 2), key=((0,), 35),
          box_reward=[(COIN, 480), (GEAR, 1), (DIAMOND, 10)]),
    Level(29, [".......", "C..M..C", ".......", "r.A.A.l", ".......", ".i.s.i.", "...H..."],
          kills(70), ANGER[6], "2;2;2;2;2", special=elite(4008, 1), key=((0,), 35),
          box_reward=[(COIN, 500), (1010, 3), (DIAMOND, 10)]),
    Level(30, [".......", ".......", ".V...V.", ".......", "..s.s..", ".......", "...H..."],
          Goal(6003, 32), ANGER[2], "2;2;2;2;2", boss=6003),
]

REWARD_LEVELS = [
    Level(1001, [".......", ".b.b.b.", ".......", "b.b.b.b", ".......", ".......", "...H..."],
          kills(20), ANGER[1], "4;3;3;0;0", special=box(5022, 5)),
    Level(1002, [".......", ".......", ".......", "..#.#..", ".......", ".......", "...H..."],
          kills(30), ANGER[1], "5;5;0;0;0", special=gems(2)),
    Level(1003, [".......", ".A...A.", ".......", "...A...", ".......", ".b...b.", "...H..."],
          kills(30), ANGER[2], "4;3;3;0;0", special=elite(4001, 3)),
    Level(1004, [".......", ".......", "#.....#", ".......", "#.....#", ".......", "...H..."],
          kills(30), ANGER[2], "6;4;0;0;0", special=longest(12)),
    Level(1005, [".......", "..B.B..", ".......", ".A...A.", ".......", ".s...s.", "...H..."],
          kills(35), ANGER[2], "3;2;2;3;0", special=colour(4, 25)),
    Level(2001, [".......", "i.i.i.i", ".......", ".i.i.i.", ".......", ".......", "...H..."],
          kills(35), ANGER[3], "3;3;2;2;0", special=box(5031, 6)),
    Level(2002, [".......", ".C...C.", ".......", "..#.#..", ".A.....", ".......", "...H..."],
          kills(40), ANGER[3], "2;4;2;2;0", special=colour(2, 30)),
    Level(2003, [".......", "A..A..A", ".......", "..i.i..", ".......", ".s...s.", "...H..."],
          kills(40), ANGER[3], "3;3;2;2;0", special=elite(4001, 4), spawns=[(4001, 3, 20, 1)]),
    Level(2004, [".......", ".K.....", ".......", "G.....g", ".......", "i.....i", "...H..."],
          kills(45), ANGER[4], "3;3;2;2;0", special=keybox(), key=((0,), 15),
          box_reward=[(COIN, 400), (DIAMOND, 15), (GEAR, 1)]),
    Level(2005, [".......", ".......", "..#.#..", ".......", ".A...A.", ".......", "...H..."],
          kills(45), ANGER[4], "4;3;3;0;0", special=gems(3)),
    Level(3001, [".......", "b.b.b.b", ".......", ".V...V.", ".......", ".b.b.b.", "...H..."],
          kills(50), ANGER[5], "2;2;2;2;2", special=collect(1003, 6)),
    Level(3002, [".......", ".......", "#.#.#.#", ".......", ".A...A.", ".......", "...H..."],
          kills(50), ANGER[5], "4;3;3;0;0", special=longest(14)),
    Level(3003, ["A.....A", ".......", "..M.M..", ".......", ".A...A.", ".......", "...H..."],
          kills(55), ANGER[5], "2;2;2;2;2", special=elite(4001, 5), spawns=[(4001, 2, 0, 1)]),
    Level(3004, [".......", ".X...X.", ".......", "V.A.A.V", ".......", ".......", "...H..."],
          kills(55), ANGER[6], "2;2;2;1;3", special=colour(5, 35)),
    Level(3005, [".......", "G.....g", "...M...", ".A.#.A.", ".......", ".V...V.", "...H..."],
          kills(60), ANGER[6], "2;2;2;2;2", special=elite(4008, 1), spawns=[(4010, 3, 20, 2)]),
]

def arena_layout(index):
    """Arena boards are mirror images top to bottom, so neither player is favoured."""
    decor = [
        [".......", ".......", ".......", "......."],
        [".......", "#.....#", ".......", "..#.#.."],
        [".......", ".b...b.", ".......", "b.....b"],
        [".......", "..i.i..", ".i...i.", "......."],
        [".......", ".#...#.", ".......", ".#...#."],
        [".......", "...#...", ".......", "#.....#"],
        [".......", ".s...s.", "...#...", "......."],
        [".......", "#.#.#.#", ".......", "......."],
        [".......", ".......", "###.###", "......."],
        [".......", ".b.#.b.", ".......", ".i...i."],
    ][index]
    rows = ["...H..."] + decor + list(reversed(decor)) + ["...H..."]
    return [[CELL[ch] for ch in row] for row in rows]


def balanced_layer(proportion, rows, seed):
    """A packaged refill queue: colours in the level's shares, shuffled the same way every build."""
    shares = [int(x) for x in proportion.split(";")]
    cells = rows * 7
    values = []
    for c, share in enumerate(shares):
        values += [5001 + c] * (cells * share // 10)
    while len(values) < cells:
        values.append(5001 + max(range(5), key=lambda c: shares[c]))
    random.Random(seed).shuffle(values)
    return [values[r * 7:(r + 1) * 7] for r in range(rows)]


class TutorialBoard:
    """Plays the scripted opening of level 1 on a board of refill tokens.

    Each token is (column, draw number); the colours are chosen afterwards so that every
    path the tutorial asks for links monsters of one colour.
    """

    ROWS = 8

    def __init__(self):
        self.grid = [[0] * 7 for _ in range(self.ROWS)]
        self.grid[0] = ["top"] * 7
        self.hero = (7, 3)
        self.grid[7][3] = "hero"
        self.drawn = [0] * 7
        self.refill()

    def refill(self):
        for r in range(self.ROWS - 1, 0, -1):
            for c in range(7):
                if self.grid[r][c] == 0:
                    self.grid[r][c] = (c, self.drawn[c])
                    self.drawn[c] += 1

    def fall(self):
        for r in range(self.ROWS - 1, -1, -1):
            for c in range(7):
                if isinstance(self.grid[r][c], tuple):
                    for below in range(self.ROWS - 1, r, -1):
                        if self.grid[below][c] == 0:
                            self.grid[below][c], self.grid[r][c] = self.grid[r][c], 0
                            break

    def walk(self, path, gem_cell=None):
        tokens = []
        for r, c in path:
            if not isinstance(self.grid[r][c], tuple):
                raise ValueError(f"tutorial path cell {(r, c)} holds no monster")
            tokens.append(self.grid[r][c])
        hr, hc = self.hero
        self.grid[hr][hc] = 0
        for r, c in path:
            self.grid[r][c] = 0
        self.hero = path[-1]
        self.grid[path[-1][0]][path[-1][1]] = "hero"
        if gem_cell:
            self.grid[gem_cell[0]][gem_cell[1]] = "gem"
        self.fall()
        self.refill()
        return tokens


def tutorial_layer(rows=50):
    """Refill queues of level 1: paths 1 and 2 are one colour each, path 3 changes colour at the gem."""
    board = TutorialBoard()
    path1 = [(6, 3), (6, 2), (7, 1), (6, 0), (5, 0)]
    path2 = [(4, 0), (3, 0), (3, 1), (4, 1), (4, 2), (3, 2), (3, 3), (4, 3), (4, 4), (4, 5)]
    before_gem = [(4, 6), (3, 6), (2, 5)]
    t1 = board.walk(path1)
    t2 = board.walk(path2, gem_cell=(2, 6))
    t3 = [board.grid[r][c] for r, c in before_gem]
    after_gem = board.grid[1][6]
    chosen = {}
    for tokens, colour_value in ((t1, 1), (t2, 3), (t3, 4), ([after_gem], 2)):
        for t in tokens:
            chosen[t] = colour_value
    rng = random.Random(1)
    layer = [[0] * 7 for _ in range(rows)]
    for c in range(7):
        for q in range(rows):
            layer[rows - 1 - q][c] = 5000 + chosen.get((c, q), rng.choice([1, 2, 3, 4]))
    return layer


NO_SPECIAL_WORD = 60000


def level_rows(level, words):
    lid = level.id
    name_word = words.add(40000 + lid, NAMES[lid])
    special = level.special
    sp_word = words.add(60000 + lid, special.describe() + ".") if special else NO_SPECIAL_WORD
    target_goal = special if lid > 1000 else level.main
    key_pos, condition = level.key if level.key else ((-1,), -1)
    spawns = ";".join(",".join(str(v) for v in s) for s in level.spawns) or "-1,0,0,0"
    unlock = unlock_levels(lid)
    chapter = level.chapter
    reward = win_rewards(level)
    return dict(
        id=lid, id2=lid % 1000, lvNameId=name_word, lvName=NAMES[lid],
        advanced_task=",".join(str(g) for g in level.goals()), basic_task=level.main.text(),
        sp_task=special.text() if special else "-1", sp_task_smId=sp_word,
        sp_task_sm=special.describe() if special else "", enemy_target=target_goal.sprite(),
        random_or_not=1 if level.random_layer else 0, bz4="", proportion=level.proportion,
        key_pos=",".join(str(v) for v in key_pos), condition_1=condition, condition_2=spawns,
        enemy_anger=level.anger, LevelReward=goods_json(reward), bz=level.main.describe(),
        SpReward=special_reward(level), bz3="", BoxReward=goods_json(level.box_reward or []),
        bz2="", unlock_level=json.dumps(unlock, separators=(",", ":")), useScene=chapter, boss_id=level.boss)


# Goods whose amount a level does not bound are listed with this count, which the level window
# shows as the icon alone: coins (every path of 10 or more leaves a gem, and gems pay coins) and the
# drops of hatchlings that a summoner or the second boss keeps calling.
UNBOUNDED = 0
ELITE_DROPS = {map_type: [int(d) for d in drops.split(",")] for map_type, _, _, drops, _ in elites.ELITES}
HATCHLING = 4009
CALLS_HATCHLINGS = {4008, 6002}  # the summoner and the second boss's hands
LAYS_HATCHLING = 4010            # an egg hatches one


def drop_goods(drop):
    """The goods one drop of an elite pays: goods directly, or the goods of the prop it leaves."""
    if 1000 <= drop <= 1999:
        return drop
    return PROP_GOODS.get(drop)


def win_rewards(level):
    """Every goods a win of the level can give, with the most it can give, for the level window:
    coins, the equipment designs a win grants, the key box's contents, then the board's pick-ups
    (the materials that crates, stones, ice and elites leave), in the order the window should
    show them when it has fewer slots. The special goal's reward is the window's own entry
    (SpReward), so it is not repeated here."""
    cells = [v for row in level.obstacle() for v in row]
    elite_list = cells + [e for (e, _, _, n) in level.spawns for _ in range(n)] + [level.boss]
    unbounded = {COIN}
    if any(e in CALLS_HATCHLINGS for e in elite_list):
        unbounded |= {drop_goods(d) for d in ELITE_DROPS[HATCHLING]}
        elite_list.append(HATCHLING)
    elite_list += [HATCHLING for e in elite_list if e == LAYS_HATCHLING]
    most = {}  # goods -> the most a win gives, in the order they are met

    def give(goods, count):
        most[goods] = UNBOUNDED if goods in unbounded else most.get(goods, 0) + count

    give(COIN, UNBOUNDED)
    for design in designs_granted(level.id):
        give(design, 1)
    for goods, count in level.box_reward or []:
        give(goods, count)
    for v in cells:
        if v in BOX_DROP_GOODS:
            give(BOX_DROP_GOODS[v], 1)
    for e in elite_list:
        for d in ELITE_DROPS.get(e, []):
            if drop_goods(d) is not None:
                give(drop_goods(d), 1)
    return list(most.items())


def designs_granted(lid):
    """The equipment designs that passing the level grants (unlock 1, granted by level `lid`)."""
    return [e[0] for e in EQUIPMENT if e[5] == 1 and e[6] == lid]


def special_reward(level):
    if level.special is None:
        return "{}"
    if level.id > 1000:
        return json.dumps({"id": DIAMOND, "count": 10 + 5 * (level.id % 1000)}, separators=(",", ":"))
    return json.dumps({"id": DIAMOND, "count": 5}, separators=(",", ":"))


def unlock_levels(lid):
    """Ordinary levels follow each other; a reward level opens after every second level of its
    chapter; a boss level also needs the chapter's first three reward levels."""
    if lid > 1000:
        chapter, index = divmod(lid, 1000)
        return [10 * (chapter - 1) + 2 * index]
    if lid % 10 == 0:
        chapter = lid // 10
        return [1000 * chapter + i for i in (1, 2, 3)]
    return [lid - 1] if lid > 1 else []


def arena_rows(index, words):
    lid = 10001 + index
    name_word = words.add(40000 + lid, ARENA_NAMES[index])
    return dict(id=lid, id2=index + 1, lvNameId=name_word, lvName=ARENA_NAMES[index], advanced_task="1",
                basic_task="1,999", sp_task="-1", sp_task_smId=NO_SPECIAL_WORD,
                sp_task_sm="", enemy_target="target_enemy", random_or_not=0, bz4="", proportion="2;2;2;2;2",
                key_pos="-1", condition_1=-1, condition_2="-1,0,0,0", enemy_anger=ANGER[3],
                LevelReward="[]", bz="arena", SpReward="{}", bz3="", BoxReward="[]", bz2="",
                unlock_level="[]", useScene=1, boss_id=-1)


def all_levels():
    return CHAPTER_1 + CHAPTER_2 + CHAPTER_3 + REWARD_LEVELS


def enemy_layer(level):
    if level.id == 1:
        return tutorial_layer()
    return balanced_layer(level.proportion, 40, level.id)


def chapter_rows(words):
    words.add(NO_SPECIAL_WORD, "No special goal.")
    return [dict(id=cid, mapNameId=words.add(12000 + cid, name), mapName=name, count_needGear=gears)
            for cid, name, gears in CHAPTERS]


def target_task_rows(level_list):
    """A description for every goal key the levels use."""
    keys = {}
    for level in level_list:
        for goal in (level.main, level.special):
            if goal is not None:
                keys.setdefault(goal.key, goal)
    return [dict(id=key, targetTask=keys[key].subject()) for key in sorted(keys)]
