#!/usr/bin/env python3
"""Writes the game's tables (resources/Config/*.xml) and board layers (resources/Json/*.json).

Usage: tools/datagen/datagen.py [--out RESOURCES_DIR] [--check]
  --check  build everything and compare with the files on disk instead of writing them.
"""

import argparse
import json
import os
import sys
from xml.sax.saxutils import quoteattr

import board_objects
import elites
import items
import levels
import validate
from texts import HINT_CARDS, SPEAKER_NAMES, TUTORIAL, UI, Words

# Word ids the game's code asks for directly: tutorial lines, prompts, labels and speaker names.
FIXED_WORDS = sorted(set(TUTORIAL) | set(UI) | set(HINT_CARDS) | set(SPEAKER_NAMES) | {4001, 4003})

# Every record class with its fields in declaration order; each row must carry exactly these.
SCHEMA = {
    "Cof_Level": "id id2 lvNameId lvName advanced_task basic_task sp_task sp_task_smId sp_task_sm enemy_target "
                 "random_or_not bz4 proportion key_pos condition_1 condition_2 enemy_anger LevelReward bz SpReward "
                 "bz3 BoxReward bz2 unlock_level useScene boss_id",
    "Cof_EliteMonster": "id ui_monster nameId name hp spine_id prop_id atk_range",
    "Cof_GameGemStone": "id name combo_count money_value prefab_name",
    "Cof_Prop": "id name picture_id itemId goodId goodsize_ui goodsize_scene",
    "StringConfig": "id chinese_text En_text",
    "Cof_Hero": "id nameId name fNameId fName hp hpPvp herohead_ic heroImage starLv skillId heroInfoId heroInfo "
                "getTapy spineName",
    "Cof_Skill": "id nameId name skill_InfoId skill_Info skill_ic",
    "Cof_Task": "id tip_wordIdId tip_wordId tipId tip type_Task color_bg statisticalType taskCount type_small "
                "rewardId bz",
    "MapConfig": "id mapNameId mapName count_needGear",
    "Goods_Config": "id type icon nameId name tipId tip",
    "IAPGoldCoinConfig": "id count countEx price priceOff",
    "IAPEnergyConfig": "id count price priceOff",
    "IAPDiamondConfig": "id count countEx price_rmb price priceOff",
    "MaterialsProportion": "id itemId name count typeProp ratio",
    "Cof_TargetTask": "id targetTask",
    "Cof_Rank": "id rankNameId rankName rankNumber rankStar rankIcon needCount",
    "Cof_head": "id headPortraitItemId unlock price bz",
    "Cof_headFrame": "id headFrameItemId unlock price",
    "Cof_headBG": "id headBGItemId unlock price",
    "Cof_title": "id Id unlock price itemId",
    "Cof_route": "id routeItemId price unlock",
    "equip_Config": "id icon backgroundBase type tipsId name tipsId2 tip auto_repair materials_required bz "
                    "materials_supplement bz2 unlock typeProp lotteryProportion quantity durable",
}


def format_value(value):
    if isinstance(value, float):
        text = repr(value)
        return text[:-2] if text.endswith(".0") else text
    return str(value)


def table_xml(record, rows):
    fields = SCHEMA[record].split()
    ids = set()
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Config>"]
    for row in rows:
        if list(row) != fields:
            raise validate.DataError(f"{record} row {row.get('id')}: fields {list(row)} differ from {fields}")
        if row["id"] in ids:
            raise validate.DataError(f"{record}: id {row['id']} repeated")
        ids.add(row["id"])
        attributes = " ".join(f"{k}={quoteattr(format_value(v))}" for k, v in row.items())
        lines.append(f"  <{record} {attributes} />")
    lines.append("</Config>")
    return "\n".join(lines) + "\n"


def layer_json(items_by_id):
    data = {"mapData": [{"id": i, "itemList": grid} for i, grid in items_by_id]}
    return json.dumps(data, separators=(",", ":"))


def build():
    words = Words()
    level_list = levels.all_levels()
    obstacles, enemies, level_table = [], [], []
    for level in level_list:
        layer = levels.enemy_layer(level)
        validate.check_level(level, layer)
        obstacles.append((level.id, level.obstacle()))
        enemies.append((level.id, layer))
        level_table.append(levels.level_rows(level, words))
    for index in range(len(levels.ARENA_NAMES)):
        lid = 10001 + index
        grid, layer = levels.arena_layout(index), levels.balanced_layer("2;2;2;2;2", 40, lid)
        validate.check_arena(lid, grid, layer)
        obstacles.append((lid, grid))
        enemies.append((lid, layer))
        level_table.append(levels.arena_rows(index, words))
    validate.check_chapter_gears(levels.CHAPTERS, level_list)

    heroes, skills = items.build_heroes(words)
    coins, tickets, diamonds = items.build_store(words)
    heads, frames, bgs, titles, routes = items.build_cosmetics()
    props = items.build_props()
    validate.check_props(props)
    tables = {
        "Cof_Level": level_table,
        "Cof_EliteMonster": elites.build(words),
        "Cof_GameGemStone": items.build_gems(),
        "Cof_Prop": props,
        "Cof_Hero": heroes,
        "Cof_Skill": skills,
        "Cof_Task": items.build_tasks(words),
        "MapConfig": levels.chapter_rows(words),
        "Goods_Config": items.build_goods(words),
        "IAPGoldCoinConfig": coins,
        "IAPEnergyConfig": tickets,
        "IAPDiamondConfig": diamonds,
        "MaterialsProportion": items.build_materials_pools(),
        "Cof_TargetTask": levels.target_task_rows(level_list),
        "Cof_Rank": items.build_ranks(words),
        "Cof_head": heads,
        "Cof_headFrame": frames,
        "Cof_headBG": bgs,
        "Cof_title": titles,
        "Cof_route": routes,
        "equip_Config": items.build_equipment(words),
    }
    tables["StringConfig"] = words.rows()
    validate.check_references(tables, [i for i, _ in obstacles], FIXED_WORDS)
    files = {f"Config/{name}.xml": table_xml(name, rows) for name, rows in tables.items()}
    files["Json/MapData_level_1.json"] = layer_json(obstacles)
    files["Json/MapData_level_2.json"] = layer_json(enemies)
    for path, text in board_objects.templates().items():
        files[f"Prefabs/SceneObj/{path}"] = text
    return files, tables


def sprite_names(tables):
    """Every sprite name the tables refer to, for the atlas."""
    fields = {"Cof_Level": ["enemy_target"], "Cof_Hero": ["herohead_ic"], "Cof_Skill": ["skill_ic"],
              "Goods_Config": ["icon"], "Cof_Rank": ["rankIcon"], "equip_Config": ["icon"]}
    names = {row[f] for table, fs in fields.items() for row in tables[table] for f in fs}
    return sorted(names)


def skeleton_names(tables):
    """Every skeleton name the tables refer to."""
    return sorted({r["spine_id"] for r in tables["Cof_EliteMonster"]} | {r["spineName"] for r in tables["Cof_Hero"]})


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "resources"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    try:
        files, tables = build()
    except validate.DataError as error:
        print(f"datagen: {error}", file=sys.stderr)
        return 1
    files["sprites.txt"] = "\n".join(sprite_names(tables)) + "\n"
    files["skeletons.txt"] = "\n".join(skeleton_names(tables)) + "\n"
    stale = []
    for rel, text in files.items():
        path = os.path.join(here, rel) if rel.endswith(".txt") else os.path.join(args.out, rel)
        if args.check:
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
    if stale:
        print("datagen: out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    print(f"datagen: {len(files)} files {'up to date' if args.check else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
