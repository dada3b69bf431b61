"""Object templates of the board objects (resources/Prefabs/SceneObj): the elites, their weapons,
boxes, the key and key box, walls, pick-ups, the exit door, the scenes' backgrounds and houses, the
frame effects they play and the debris families they throw. Each figure is a body sprite (from
tools/atlas_art/make_board.py) over a skeleton that keeps the timing of its animations."""

import copy
import json

from items import MATERIALS

ELITE_SPRITES = {4001: "elite_4001", 4002: "elite_4002", 4003: "elite_4003", 4004: "elite_4004",
                 4006: "elite_4006", 4008: "elite_4008", 4009: "elite_4009", 4011: "elite_4011",
                 4012: "elite_4011", 4013: "elite_4011_down", 4014: "elite_4014"}
SCENE_TINTS = {1: (None, None, "#EBCF9F"), 2: ("#E4F3FA", "#C9E3EF", "#B7D3E6"),
               3: ("#F6DDD2", "#E6B8A6", "#D99A80")}


def node(name, components=None, children=None, position=None, scale=None, active=True, rotation=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    t = {}
    if position is not None:
        t["position"] = list(position)
    if scale is not None:
        t["scale"] = list(scale)
    if rotation is not None:
        t["rotation"] = list(rotation)
    if t:
        n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(name, order=0, color=None):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def skeleton(data, animation="daiji"):
    return {"type": "SkeletonAnimation", "skeletonDataAsset": f"Spine/{data}_SkeletonData",
            "animationName": animation, "loop": True, "color": "#FFFFFF00"}


def frames(head, count, loop=False, recover=True):
    return {"type": "EffAni_frame", "aniSpriteList": [f"{head}{i}" for i in range(1, count + 1)],
            "isLoop": loop, "isAniEndRecover": recover}


def digits(order=0, y=0.12, head="number_"):
    """Hit points at the lower right of the figure: units, and tens to their left."""
    return [node("spr_hp_1", [sprite(f"{head}0", order)], position=(0.3, y, 0), scale=(0.55, 0.55, 1)),
            node("spr_hp_2", [sprite(f"{head}0", order)], position=(0.08, y, 0), scale=(0.55, 0.55, 1),
                 active=False)]


def choose_marker():
    return node("canAtkChoose", [sprite("ring", 58, "#FFD166C0")], position=(0, 0.5, 0), active=False)


def anger_mark():
    return node("anger", [sprite("icon_sword")], position=(0.34, 0.98, 0), scale=(0.32, 0.32, 1), active=False)


def elite(map_type):
    name = str(map_type)
    behaviour = [{"type": "BaseMapItem"}, {"type": "Obs_enemy_elite"}]
    if map_type == 4007:
        body = node("z", [skeleton("elite_4007", "daiji_z")],
                    [node("body", [sprite("elite_4007")], position=(0, 0.5, 0), scale=(1.05, 1.05, 1))])
        ring = node("c", [skeleton("elite_4007")], [node("ring", [sprite("elite_4007_ring", 53)],
                                                         position=(0, 0.5, 0), scale=(1.1, 1.1, 1))], active=False)
        return node(name, behaviour, [body, ring] + digits() + [anger_mark(), choose_marker()])
    if map_type == 4010:
        egg = node("egg", [skeleton("elite_4010")],
                   [node("body", [sprite("elite_4010")], position=(0, 0.0, 0), scale=(0.95, 0.95, 1))])
        return node(name, behaviour, [egg] + digits(y=-0.3) + [anger_mark(), choose_marker()])
    skel = f"elite_{map_type if map_type not in (4012, 4013) else 4011}"
    children = [node("body", [sprite(ELITE_SPRITES[map_type])], position=(0, 0.5, 0), scale=(1.05, 1.05, 1))]
    if map_type == 4008:
        children.append(node("tx_mbg_atkPar", children=[
            node("frames", [sprite("tx_mbg_atkPar_1", 56), frames("tx_mbg_atkPar_", 8, recover=False)],
                 position=(0, 0.5, 0), scale=(1.2, 1.2, 1))], active=False))
    return node(name, [skeleton(skel)] + behaviour, children + digits() + [anger_mark(), choose_marker()])


def box(map_type, body_sprite):
    children = [node("body", [sprite(body_sprite)], position=(0, 0, 0), scale=(0.9, 0.9, 1))]
    return node(str(map_type), [{"type": "BaseMapItem"}, {"type": "Obs_box"}],
                children + digits(y=-0.3) + [choose_marker()])


def key_box():
    lid = node("lid", [sprite("keybox_open_1"), frames("keybox_open_", 20, loop=True, recover=False)],
               scale=(0.72, 0.72, 1))
    tip = node("creatKeyTipsPar", [sprite("circle", 0, "#2B2D42D0")], position=(0.32, 0.3, 0),
               scale=(0.42, 0.42, 1), children=[
                   node("creatKey_tip_sw", [sprite("white_0")], position=(-0.28, 0, 0), scale=(0.8, 0.8, 1)),
                   node("creatKey_tip_gw", [sprite("white_0")], position=(0.28, 0, 0), scale=(0.8, 0.8, 1))])
    return node("5024", [{"type": "BaseMapItem"}, {"type": "Obs_box"}],
                [lid] + digits(y=-0.3) + [tip, choose_marker()])


def key():
    return node("5025", [{"type": "BaseMapItem"}, {"type": "Obs_box"}],
                [node("body", [sprite("board_key")], scale=(0.7, 0.7, 1))])


def pick_up(name, body_sprite, scale=0.7):
    return node(name, [{"type": "BaseMapItem"}, {"type": "Obs_gemStone"}],
                [node("body", [sprite(body_sprite)], scale=(scale, scale, 1))])


def weapon(name, body_sprite, skeleton_figure):
    comps = ([skeleton("weapon")] if skeleton_figure else []) + [{"type": "Obs_Elite_LongRangeWeapon"}]
    if not skeleton_figure:
        comps = [sprite(body_sprite, 55)] + comps
        return node(name, comps)
    return node(name, comps, [node("body", [sprite(body_sprite, 55)], position=(0, 0.5, 0), scale=(0.9, 0.9, 1))])


def effect(name, head, count, order=60, scale=1.0):
    return node(name, [sprite(f"{head}1", order), frames(head, count)], scale=(scale, scale, 1))


def flying_sword():
    """The whirl blade's sword: a skeleton keeping the hover and strike timing over the blade,
    pointing down at its target, and the same blade stuck in the ground, shown after the hit."""
    blade = node("blade", [sprite("icon_sword", 61)], position=(0, 0.1, 0), scale=(0.85, 0.85, 1), rotation=(0, 0, -135))
    stuck = node("ground", [sprite("icon_sword", 61)], position=(0.15, 0.75, 0), scale=(0.7, 0.7, 1),
                 rotation=(0, 0, -115), active=False)
    return node("Obj_TxJian", [{"type": "Obj_TxJian"}], [node("jian", [skeleton("Obj_TxJian", "daiji_1")], [blade]), stuck])


def spinning_throw():
    """The boomerang's throw: the item's icon, turned by its script while it flies."""
    return node("Obj_equip_selfRotate", [sprite("equip_2004", 61), {"type": "Obj_equip_throw"}], scale=(0.55, 0.55, 1))


def heal_effect():
    """The medicine's heal: a green glow with the blood drop, played once over the hero."""
    return node("tx_jiaxue", [{"type": "SkeletonAnimation", "skeletonDataAsset": "Spine/tx_jiaxue_SkeletonData",
                               "color": "#FFFFFF00", "sortingOrder": 60}, {"type": "EffAni_spine"}],
                [node("glow", [sprite("glow", 60, "#7CF29AB0")], position=(0, 0.6, 0), scale=(1.6, 1.6, 1)),
                 node("drop", [sprite("Blood", 61)], position=(0, 1.2, 0), scale=(0.5, 0.5, 1))])


def door():
    return node("Door_1", [skeleton("door"), {"type": "BaseMapItem"}, {"type": "Obs_endPoint"}], [
        node("figure", [sprite("board_door", 3)], position=(0, 0.42, 0), scale=(1.1, 1.1, 1)),
        node("DoorPoint", position=(0, 0.4, 0)),
        node("lock", [sprite("icon_lock", 4)], position=(0, 0.5, 0), scale=(0.5, 0.5, 1)),
        node("open", [sprite("glow", 2, "#FFD166")], position=(0, 0.45, 0), scale=(1.5, 1.5, 1), active=False)])


def map_bg(scene):
    light, dark, _ = SCENE_TINTS[scene]
    tiles = []
    for r in range(1, 8):
        for c in range(7):
            tiles.append(node(f"tile_{r}_{c}", [sprite("tile_dark" if (r + c) % 2 else "tile_light", -100,
                                                        dark if (r + c) % 2 else light)],
                              position=(c - 3, 1.5 - (r - 1), 0)))
    return node(f"MapBg_{scene}", children=tiles)


# The arena floor under the ten rows of a match board (the backdrop stands at (3, 5.5)): a stone
# checkerboard and a gold line across its middle.
ARENA_TINTS = ("#D9D3EA", "#B8AFD3")


def arena_bg():
    tiles = []
    for r in range(1, 11):
        for c in range(7):
            tiles.append(node(f"tile_{r}_{c}", [sprite("tile_dark" if (r + c) % 2 else "tile_light", -100,
                                                        ARENA_TINTS[(r + c) % 2])],
                              position=(c - 3, 5.5 - r, 0)))
    tiles.append(node("midline", [sprite("tile_light", -99, "#FFD166")], position=(0, 0, 0), scale=(7, 0.05, 1)))
    return node("PVPBG_1", children=tiles)


def house(scene):
    return node(f"House_{scene}", [sprite("panel", -90, SCENE_TINTS[scene][2])], scale=(3.5, 0.9, 1))


def templates():
    """Every generated template, by path under resources/Prefabs/SceneObj."""
    out = {}
    for t in (4001, 4002, 4003, 4004, 4006, 4007, 4008, 4009, 4010, 4011, 4012, 4013, 4014):
        out[f"{t}.json"] = elite(t)
    out["5021.json"] = node("5021", [{"type": "BaseMapItem"}, {"type": "Obs_wall"}],
                            [node("body", [sprite("item_icon_10")], scale=(1.0, 1.0, 1))])
    for t, s in ((5022, "board_crate"), (5023, "board_hpstone"), (5031, "board_ice"), (5034, "board_eggsac")):
        out[f"{t}.json"] = box(t, s)
    out["5024.json"] = key_box()
    out["5025.json"] = key()
    out["Key.json"] = node("Key", [sprite("board_key", 40)], scale=(0.45, 0.45, 1))
    gem = pick_up("5026", "icon_gem", 0.8)
    gem["children"] = [node("GemStonePar")] + [node("body", [sprite("icon_gem", 0, "#FFFFFF00")])]
    out["5026.json"] = gem
    for gid, _, map_type, _ in MATERIALS:
        if map_type is not None:
            out["boxWood.json" if map_type == 5122 else f"{map_type}.json"] = pick_up(
                "boxWood" if map_type == 5122 else str(map_type), f"goods_{gid}")
    out["GemStone.json"] = node("GemStone", [sprite("gs1_1", 30), {"type": "EffAni_frame"}])
    out["LongRangeWeapon_4004_c.json"] = weapon("LongRangeWeapon_4004_c", "lance_side", True)
    out["LongRangeWeapon_4004_z.json"] = weapon("LongRangeWeapon_4004_z", "lance_down", True)
    out["4011_bullet.json"] = weapon("4011_bullet", "bullet", False)
    out["tx_baoji.json"] = effect("tx_baoji", "tx_baoji_", 8)
    out["tx_mbg_yw.json"] = effect("tx_mbg_yw", "tx_mbg_yw_", 8, scale=1.2)
    out["yanwu_box.json"] = effect("yanwu_box", "yanwu_box_", 8, order=59)
    out["tx_lianjian_ksl.json"] = effect("tx_lianjian_ksl", "tx_lianjian_ksl_", 6, order=61)
    out["tx_fire_ss.json"] = effect("tx_fire_ss", "tx_fire_ss_", 6, order=61)
    out["tx_bullet_ss.json"] = effect("tx_bullet_ss", "tx_bullet_ss_", 4, order=61)
    out["tx_jiaxue.json"] = heal_effect()
    out["Obj_TxJian.json"] = flying_sword()
    out["Obj_equip_selfRotate.json"] = spinning_throw()
    out["Scene_1/Door_1.json"] = door()
    out["Scene_1/PVPBG_1.json"] = arena_bg()
    for scene in (1, 2, 3):
        out[f"Scene_1/MapBg_{scene}.json"] = map_bg(scene)
        out[f"Scene_1/House_{scene}.json"] = house(scene)
    return {path: json.dumps(t, indent=1) + "\n" for path, t in out.items()}
