"""Goods, props, gems, equipment, heroes, store packs, tasks, ranks and cosmetics."""

import json

COIN, TICKET, DIAMOND, HEART = 1001, 1002, 1015, 1016
DOOR_MEDAL, KEY_MEDAL, GEAR = 1017, 1018, 1013

# Goods kinds (they pick the layout of the goods popup).
KIND_CURRENCY, KIND_MATERIAL, KIND_CARD_BG, KIND_COSMETIC, KIND_TITLE = 1, 2, 3, 4, 5

# Materials in bag order, with the board prop that pays each (None: no prop on the board).
MATERIALS = [
    (1003, "Timber", 5122, "Sturdy planks from broken crates."),
    (1004, "Life Shard", 5028, "A sliver of a life stone, still warm."),
    (1005, "Energy Core", 5029, "The humming heart of a Vorn walker."),
    (1006, "Vorn Wing", 5030, "A tough, leathery wing of a ring walker."),
    (1007, "Ice Crystal", 5032, "Never melts, even in the hottest forge."),
    (1008, "Lava Stone", 5033, "Glows with the heat of the deep."),
    (1009, "Glowcap", 5035, "A mushroom that lights up the dark."),
    (1010, "Soul Orb", 5036, "A swirl of captured spirit light."),
    (1011, "Wisp Flame", 5037, "A flicker of cold blue fire."),
    (1012, "Tentacle", 5038, "Still twitching. Handle with care."),
    (GEAR, "Gear", None, "Earned by defeating Vorn champions. Boss levels need gears to open."),
    (1014, "Gold Ore", 5039, "A rich nugget of raw gold."),
]

PORTRAITS = [  # goods id, name, unlock rule, parameter (hero id)
    (1019, "Nova", 1, 3001),
    (1020, "Rook", 1, 3002),
    (1021, "Tumi", 1, 3007),
    (1022, "Vorn Scout", 2, 0),
    (1023, "Champion", 2, 0),
]
FRAMES = [(1024, "Wooden Frame", 1), (1025, "Copper Frame", 4), (1026, "Silver Frame", 8),
          (1027, "Golden Frame", 12), (1028, "Jade Frame", 16), (1029, "Crystal Frame", 20),
          (1030, "Flame Frame", 25), (1031, "Legend Frame", 30)]
CARD_BGS = [(1032, "Meadow Card", 1), (1033, "Glacier Card", 10), (1034, "Volcano Card", 20)]
PATHS = [(1035, "Plain Trail", 0), (1036, "Leaf Trail", 30), (1037, "Star Trail", 60),
         (1038, "Frost Trail", 90), (1039, "Flame Trail", 120), (1040, "Heart Trail", 150),
         (1041, "Rainbow Trail", 200)]
TITLES = [  # goods id, text, unlock rule (3 level, 5 diamonds), parameter, colour cycle
    (1042, "Rookie", 3, 1, "#FFFFFF,#D8D8D8"),
    (1043, "Woodland Ranger", 3, 10, "#7CFC00,#32CD32,#228B22"),
    (1044, "Frost Walker", 3, 20, "#E0FFFF,#87CEFA,#4682B4"),
    (1045, "Flame Tamer", 3, 30, "#FFD700,#FF8C00,#FF4500"),
    (1046, "Gem Hoarder", 5, 80, "#FF69B4,#DA70D6,#9370DB"),
    (1047, "Swarm Breaker", 5, 150, "#00FFFF,#1E90FF,#8A2BE2"),
    (1048, "Arena Star", 5, 300, "#FFFF00,#FFA500,#FF0000,#FF00FF"),
]

HEROES = [
    # The name's word id is also the tutorial speaker's name (Nova 4001, Tumi 4003); the title's is the next.
    dict(id=3001, word=4001, name="Nova", title="Star Knight", hp=8, hpPvp=30, starLv=3, skillId=7, getTapy=0,
         info="A fearless knight from the valley. Quick on her feet and steady with the sword."),
    dict(id=3002, word=4005, name="Rook", title="Iron Vanguard", hp=10, hpPvp=35, starLv=4, skillId=6, getTapy=1,
         info="A veteran of the old wars who hits harder than anyone alive."),
    dict(id=3007, word=4003, name="Tumi", title="Master Tinkerer", hp=12, hpPvp=40, starLv=5, skillId=5, getTapy=3,
         info="The workshop's genius. Her home-made armour can take a real beating."),
]
SKILLS = {
    5: ("Patched Armour", "Tumi's armour gives her more hit points than any other hero."),
    6: ("Crushing Blow", "Every path Rook links starts with 3 extra attack."),
    7: ("Sharp Edge", "Every path Nova links starts with 1 extra attack."),
}

# Equipment: id, type (0 cloth, 1 weapon, 2 second weapon, 3 shield, 4 prop), name, description,
# hint, unlock (1 level pass, 2 store box), level, box pool, durability, auto repair, cost, repair.
EQUIPMENT = [
    (2001, 1, "Whirl Blade", "Strikes every neighbouring cell at once for 1 damage. Monsters get no turn.",
     "Tap Attack to strike all around you.", 1, 5, -1, 10, 0,
     {1003: 4, 1005: 2}, 300, {1003: 1}, 30),
    (2003, 1, "Knight Sword", "A trusty blade. Your hero walks the path with the sword drawn.",
     "Link a path as usual.", 2, 0, 0, 12, 0,
     {1014: 2, 1003: 3}, 250, {1003: 1}, 25),
    (2004, 2, "Boomerang", "Hits every object on the line through the target and your hero. Monsters get no turn.",
     "Touch a target to choose the line.", 1, 12, -1, 10, 0,
     {1003: 4, 1006: 3}, 400, {1006: 1}, 40),
    (2010, 2, "Volley Bow", "Shoot up to five targets. Every arrow hits harder than the one before. Monsters get no turn.",
     "Link up to five targets.", 1, 18, -1, 8, 0,
     {1006: 3, 1011: 3, 1014: 2}, 600, {1011: 1}, 60),
    (2018, 2, "Sky Mortar", "Lobs a shell onto any target on the board. Monsters get no turn.",
     "Touch any target.", 2, 0, 2, 10, 0,
     {1008: 3, 1005: 2}, 450, {1008: 1}, 45),
    (2034, 0, "Guardian Cloak", "Has a one in two chance to block a hit on your hero. Worn in the cloth slot.",
     "The cloak may block the next hit.", 1, 10, -1, 12, 0,
     {1009: 3, 1010: 2}, 500, {1009: 1}, 50),
    (2037, 0, "Boss Breaker Mail", "At the start of a boss level the boss takes 10 damage. Worn in the cloth slot.",
     "The boss takes 10 damage!", 1, 20, -1, 5, 0,
     {1008: 3, 1012: 3, GEAR: 2}, 800, {1012: 1}, 80),
    (2038, 0, "Miner's Vest", "At the start of a level every life stone takes 1 damage. Worn in the cloth slot.",
     "Every life stone takes 1 damage!", 2, 0, 1, 8, 0,
     {1004: 3, 1014: 2}, 400, {1004: 1}, 40),
    (2044, 3, "Iron Shield", "Blocks every hit on your hero until the monsters' turn is over.",
     "Hits are blocked this turn.", 1, 3, -1, 8, 1,
     {1003: 2}, 60, {1003: 1}, 10),
    (2052, 3, "Crystal Shield", "Blocks every hit until the monsters' turn is over and drops a gem for each hit it stops.",
     "Every blocked hit leaves a gem.", 2, 0, 1, 8, 0,
     {1007: 4, 1010: 2}, 700, {1007: 1}, 70),
    (2054, 4, "Spring Boots", "Jump onto any target with 1 hit point. Monsters get no turn.",
     "Touch a target with 1 hit point.", 1, 15, -1, 6, 0,
     {1005: 2, 1012: 2}, 500, {1005: 1}, 50),
    (2056, 4, "Medkit", "Heals your hero by 1 hit point without using up the turn.",
     "Tap Heal to restore 1 hit point.", 1, 7, -1, 5, 0,
     {1004: 2, 1009: 2}, 200, {1004: 1}, 20),
]

# Gem levels 1-9: coins paid, icon size on the level screen, effect size on the board.
GEMS = [(level, [1, 5, 10, 20, 35, 50, 70, 100, 150][level - 1]) for level in range(1, 10)]

RANK_TIERS = ["Bronze", "Silver", "Gold", "Platinum", "Diamond", "Master", "Grandmaster", "Legend"]
NUMERALS = ["I", "II", "III", "IV", "V"]


def goods_json(pairs):
    return json.dumps([{"id": i, "count": n} for i, n in pairs], separators=(",", ":"))


def cost_list(materials, coins):
    return goods_json([(COIN, coins)] + list(materials.items()))


def build_goods(words):
    rows = []

    def add(gid, kind, icon, name, tip, tip_field=""):
        rows.append(dict(id=gid, type=kind, icon=icon, nameId=words.add(30000 + gid, name), name=name,
                         tipId=words.add(32000 + gid, tip), tip=tip_field))

    add(COIN, KIND_CURRENCY, "goods_1001", "Coins", "Spent on equipment, repairs and healing.")
    add(TICKET, KIND_CURRENCY, "goods_1002", "Tickets", "Each level costs 5 tickets. One ticket returns every 8 minutes.")
    for gid, name, _, tip in MATERIALS:
        add(gid, KIND_MATERIAL, f"goods_{gid}", name, tip)
    add(DIAMOND, KIND_CURRENCY, "goods_1015", "Diamonds", "Precious gems that open store boxes and buy rare items.")
    add(HEART, KIND_CURRENCY, "goods_1016", "Hit Points", "Your hero's health. Restore it at the clinic.")
    add(DOOR_MEDAL, KIND_MATERIAL, "goods_1017", "Door Medal", "Earned by opening the exit door of a level.")
    add(KEY_MEDAL, KIND_MATERIAL, "goods_1018", "Key Medal", "Earned by opening the key box of a level.")
    for gid, name, _, _ in PORTRAITS:
        add(gid, KIND_COSMETIC, f"head_{gid}", name, f"A portrait of {name} for your player card.")
    for gid, name, _ in FRAMES:
        add(gid, KIND_COSMETIC, f"frame_{gid}", name, "A frame for your portrait.")
    for gid, name, _ in CARD_BGS:
        add(gid, KIND_CARD_BG, f"cardbg_{gid}", name, "A background for your player card.")
    for gid, name, _ in PATHS:
        add(gid, KIND_COSMETIC, f"path_{gid}", name, "Changes the look of your path arrows in the arena.")
    for gid, name, _, _, colours in TITLES:
        add(gid, KIND_TITLE, "goods_title", name, "A title shown under your name.", colours)
    return sorted(rows, key=lambda r: r["id"])


def build_props():
    rows = []
    for level, _ in GEMS:
        rows.append(dict(id=5000 + level, name=f"Gem level {level}", picture_id=f"gs{level}_1", itemId=5026,
                         goodId=COIN, goodsize_ui=round(0.6 + 0.05 * level, 2),
                         goodsize_scene=round(0.7 + 0.05 * level, 2)))
    for gid, name, map_type, _ in MATERIALS:
        if map_type is not None:
            rows.append(dict(id=map_type, name=name, picture_id=f"goods_{gid}", itemId=map_type, goodId=gid,
                             goodsize_ui=0.8, goodsize_scene=0.8))
    return sorted(rows, key=lambda r: r["id"])


def build_gems():
    return [dict(id=5000 + level, name=f"Gem level {level}", combo_count=level * 5, money_value=coins,
                 prefab_name="GemStone") for level, coins in GEMS]


def build_equipment(words):
    rows = []
    for (eid, kind, name, desc, hint, unlock, level, pool, durable, auto, cost, coins,
         repair, repair_coins) in EQUIPMENT:
        rows.append(dict(id=eid, icon=f"equip_{eid}", backgroundBase=kind, type=kind,
                         tipsId=words.add(34000 + eid - 2000, name), name=name,
                         tipsId2=words.add(35000 + eid - 2000, desc), tip=hint, auto_repair=auto,
                         materials_required=cost_list(cost, coins), bz=f"make {name}",
                         materials_supplement=cost_list(repair, repair_coins), bz2=f"repair {name}",
                         unlock=unlock, typeProp=pool, lotteryProportion=10, quantity=level, durable=durable))
    return rows


def build_materials_pools():
    rows = []
    for index, (gid, name, _, _) in enumerate(MATERIALS, start=1):
        rows.append(dict(id=index, itemId=gid, name=name, count=3, typeProp=0 if gid != GEAR else 1, ratio=10))
    for index, (gid, name, _, _) in enumerate(MATERIALS, start=len(MATERIALS) + 1):
        if gid != GEAR:
            rows.append(dict(id=index, itemId=gid, name=name, count=6, typeProp=1, ratio=10))
    return rows


def build_heroes(words):
    heroes, skills = [], []
    for i, h in enumerate(HEROES):
        heroes.append(dict(id=h["id"], nameId=words.add(h["word"], h["name"]), name=h["name"],
                           fNameId=words.add(h["word"] + 1, h["title"]), fName=h["title"], hp=h["hp"],
                           hpPvp=h["hpPvp"], herohead_ic=f"hero_head_{h['id']}", heroImage=f"hero_{h['id']}",
                           starLv=h["starLv"], skillId=h["skillId"], heroInfoId=words.add(4011 + i, h["info"]),
                           heroInfo=h["info"], getTapy=h["getTapy"], spineName=f"hero_{h['id']}"))
    for sid, (name, info) in sorted(SKILLS.items()):
        skills.append(dict(id=sid, nameId=words.add(4020 + sid, name), name=name,
                           skill_InfoId=words.add(4030 + sid, info), skill_Info=info, skill_ic=f"skill_{sid}"))
    return heroes, skills


# The store's own words: what a free pack's price reads, and why a pack with a shop price cannot be
# bought (the game sells nothing for money).
STORE_WORDS = {
    10186: "Packs with a price in dollars are not sold in this game.",
    10187: "Free",
}


def build_store(words):
    for word_id, text in STORE_WORDS.items():
        words.add(word_id, text)
    free = "3 a day"
    coins = [dict(id=1, count=100, countEx=0, price=0, priceOff=free),
             dict(id=2, count=500, countEx=50, price=50, priceOff=""),
             dict(id=3, count=1200, countEx=200, price=100, priceOff="Popular"),
             dict(id=4, count=3000, countEx=800, price=200, priceOff="Best value")]
    tickets = [dict(id=1, count=5, price=0, priceOff=free),
               dict(id=2, count=20, price=20, priceOff=""),
               dict(id=3, count=60, price=50, priceOff="Best value")]
    diamonds = [dict(id=1, count=10, countEx=0, price_rmb=0.0, price=0.0, priceOff=free),
                dict(id=2, count=60, countEx=0, price_rmb=6.0, price=0.99, priceOff=""),
                dict(id=3, count=330, countEx=30, price_rmb=30.0, price=4.99, priceOff="Popular"),
                dict(id=4, count=700, countEx=100, price_rmb=68.0, price=9.99, priceOff="Best value")]
    return coins, tickets, diamonds


# Tasks: period (1 achievement, 2 daily, 3 weekly), counter kind, best-value counter, target, reward.
TASKS = [
    (2, "Daily warm-up", "Clear any 3 levels today.", 1, 0, 3, [(COIN, 100)]),
    (2, "Monster hunter", "Defeat 100 monsters today.", 2, 0, 100, [(COIN, 150), (TICKET, 5)]),
    (2, "Gem collector", "Collect 5 gems today.", 3, 0, 5, [(COIN, 100), (1003, 2)]),
    (2, "Arena regular", "Play 2 arena matches today.", 4, 0, 2, [(DIAMOND, 5)]),
    (3, "Weekly campaign", "Clear 20 levels this week.", 1, 0, 20, [(DIAMOND, 30)]),
    (3, "Weekly slayer", "Defeat 10 Vorn champions this week.", 5, 0, 10, [(GEAR, 2)]),
    (3, "Weekly duels", "Win 10 arena matches this week.", 6, 0, 10, [(DIAMOND, 50)]),
    (1, "Long chain", "Link a path of 15 in one attack.", 7, 1, 15, [(DIAMOND, 10)]),
    (1, "Valley saviour", "Clear level 10.", 8, 1, 10, [(DIAMOND, 20), (COIN, 500)]),
    (1, "Peak conqueror", "Clear level 20.", 8, 1, 20, [(DIAMOND, 40), (COIN, 1000)]),
    (1, "Lord of the depths", "Clear level 30.", 8, 1, 30, [(DIAMOND, 80), (COIN, 2000)]),
    (1, "Gear hoarder", "Collect 10 gears.", 9, 0, 10, [(DIAMOND, 20)]),
]


def build_tasks(words):
    rows = []
    for index, (period, title, tip, kind, best, target, reward) in enumerate(TASKS, start=1):
        rows.append(dict(id=index, tip_wordIdId=words.add(15000 + index, title), tip_wordId=title,
                         tipId=words.add(15500 + index, tip), tip=tip, type_Task=period,
                         color_bg=period, statisticalType=best, taskCount=target, type_small=kind,
                         rewardId=goods_json(reward), bz=title))
    return rows


def build_ranks(words):
    rows = []
    for dan in range(1, 35):
        tier, step = divmod(dan - 1, 5)
        if dan == 34:  # the top dan stands alone
            tier, name, number = len(RANK_TIERS) - 1, RANK_TIERS[-1], ""
        else:
            name, number = f"{RANK_TIERS[tier]} {NUMERALS[step]}", NUMERALS[step]
        rows.append(dict(id=dan, rankNameId=words.add(13000 + dan, name), rankName=name, rankNumber=number,
                         rankStar=5, rankIcon=f"rank_icon_{tier + 1}", needCount=5))
    return rows


def build_cosmetics():
    heads = [dict(id=i, headPortraitItemId=gid, unlock=rule, price=param, bz=name)
             for i, (gid, name, rule, param) in enumerate(PORTRAITS, start=1)]
    frames = [dict(id=i, headFrameItemId=gid, unlock=1, price=dan) for i, (gid, _, dan) in enumerate(FRAMES, 1)]
    bgs = [dict(id=i, headBGItemId=gid, unlock=1, price=dan) for i, (gid, _, dan) in enumerate(CARD_BGS, 1)]
    titles = [dict(id=i, Id=name, unlock=rule, price=param, itemId=gid)
              for i, (gid, name, rule, param, _) in enumerate(TITLES, start=1)]
    routes = [dict(id=i, routeItemId=gid, price=price, unlock=0) for i, (gid, _, price) in enumerate(PATHS, 1)]
    return heads, frames, bgs, titles, routes
