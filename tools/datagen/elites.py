"""The elite monsters (map types 4001-4014) and, as row 5000, the ordinary monster's reach."""

AROUND = "-1,-1;-1,0;-1,1;0,-1;0,1;1,-1;1,0;1,1"   # the eight neighbours, row by row from the top left
CROSS = "-1,0;0,-1;0,1;1,0"
WIDE = AROUND + ";-2,0;0,-2;0,2;2,0"


def line(dr, dc, length):
    return ";".join(f"{dr * i},{dc * i}" for i in range(1, length + 1))


LEFT, RIGHT, DOWN = line(0, -1, 6), line(0, 1, 6), line(1, 0, 7)

# map type, name, hit points, drops (goods 1000-1999, elites 4000-4999, props 5000-5999), reach
ELITES = [
    (4001, "Vorn Champion", 4, "1013", AROUND),
    (4002, "Vorn Walker", 4, "5029", CROSS),
    (4003, "Vorn Jumper", 3, "5033", WIDE),
    (4004, "Vorn Lancer", 3, "5038", ";".join([LEFT, RIGHT, DOWN])),
    (4005, "Vorn Lancer", 3, "5038", RIGHT),
    (4006, "Vorn Lancer", 4, "5038", DOWN),
    (4007, "Vorn Ring Walker", 5, "5030", AROUND),
    (4008, "Vorn Summoner", 5, "5036,5035", WIDE),
    (4009, "Vorn Hatchling", 2, "5035", AROUND),
    (4010, "Vorn Egg", 3, "-1", "-1"),
    (4011, "Vorn Gunner", 3, "5039", ";".join([LEFT, RIGHT, DOWN])),
    (4012, "Vorn Gunner", 3, "5039", RIGHT),
    (4013, "Vorn Gunner", 3, "5039", DOWN),
    (4014, "Vorn Charger", 5, "5037,1014", CROSS),
]


def build(words):
    rows = [dict(id=5000, ui_monster="ui_monster_5000", nameId=words.add(14000, "Vorn"), name="Vorn", hp=1,
                 spine_id="enemy_5001",
                 prop_id="-1", atk_range=AROUND)]
    for map_type, name, hp, drops, reach in ELITES:
        rows.append(dict(id=map_type, ui_monster=f"ui_monster_{map_type}",
                         nameId=words.add(14000 + map_type - 4000, name), name=name, hp=hp,
                         spine_id=f"elite_{map_type}", prop_id=drops, atk_range=reach))
    return rows
