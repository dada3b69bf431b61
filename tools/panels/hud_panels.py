#!/usr/bin/env python3
"""Writes the level screen's panel templates and the small widgets they make at run time.

  hud_panels.py            write resources/UIPrefabs/{Panel_Game,ima_levelStart_jxTips,UIPart_GamePropTY,
                           UIPart_heroHp}.json and resources/Animators/selectEnemy_show.json
  hud_panels.py --check    fail when a committed file differs from what this script writes

Canvas units are those of the 1080 x 1920 reference screen; a node's "at" is its anchored position.
"""
import argparse
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

INK = "#2B2D42"
CREAM = "#FFF6E0"
GOLD = "#FFD33D"
WHITE = "#FFFFFF"
SHADOW = "#00000099"

# The hero hit points a run can show: the largest hero maximum (12) with room to spare.
PIP_COUNT = 14
# Letter cells of the letter banner: at least the letters of its word.
LETTER_CELLS = 12


def rect(anchor=(0.5, 0.5), at=(0, 0), size=(100, 100), pivot=None, stretch=False, scale=None):
    t = {"type": "RectTransform"}
    if stretch:
        t.update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    else:
        t.update(anchorMin=list(anchor), anchorMax=list(anchor), sizeDelta=list(size), anchoredPosition=list(at))
    if pivot:
        t["pivot"] = list(pivot)
    if scale is not None:
        t["scale"] = scale
    return t


def node(name, transform, components=(), children=(), active=True):
    n = {"name": name, "transform": transform}
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite, color=WHITE, sliced=False, raycast=False, preserve=False):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "Sliced"
    if preserve:
        c["preserveAspect"] = True
    return c


def text(value, size, color=WHITE, align="MiddleCenter", rich=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow", "raycastTarget": False}
    if rich:
        c["richText"] = True
    return c


def outline(color=SHADOW, distance=(3, -3)):
    return {"type": "Outline", "effectColor": color, "effectDistance": list(distance)}


def word(word_id):
    return {"type": "WordStork", "id": word_id}


def button():
    return {"type": "Button", "transition": "ColorTint"}


def label(name, value, size, anchor=(0.5, 0.5), at=(0, 0), box=(300, 80), color=WHITE, align="MiddleCenter",
          rich=False, extra=(), active=True, wrap=False):
    t = text(value, size, color, align, rich)
    if wrap:
        t["horizontalOverflow"] = "Wrap"
    return node(name, rect(anchor, at, box), [t, outline()] + list(extra), active=active)


# --- the level screen ----------------------------------------------------------------------------


def goal_box():
    states = [
        node(n, rect(at=(x, 0), size=(64, 64)), [image(s, preserve=True)], active=False)
        for n, s, x in (("Ima_state_ptTj", "ui_icon_2_2", -100), ("Ima_state_box", "ui_icon_3_2", 0),
                        ("Ima_state_vrndz", "ui_icon_4_2", 100))
    ]
    counter = node("ima_snBg", rect(at=(0, 72), size=(330, 90)), [image("panel_dark", "#10182BE6", sliced=True)], [
        node("ima_snIcon", rect(anchor=(0, 0.5), at=(62, 0), size=(100, 100), scale=[0.8, 0.8, 1]),
             [image("target_enemy", preserve=True)]),
        label("text_curSuccessNumber", "0/0", 56, anchor=(0, 0.5), at=(205, 0), box=(210, 86)),
    ])
    return node("ima_sn_z_bg", rect(anchor=(0.5, 1), at=(0, -216), size=(380, 165), pivot=(0.5, 0.25)),
                [image("panel_dark", "#1B2A4AE0", sliced=True)], [counter] + states)


def start_banner():
    return node("ima_levelStart", rect(at=(0, 0), size=(880, 470)), [image("panel", sliced=True)], [
        node("ribbon", rect(anchor=(0.5, 1), at=(0, -8), size=(620, 120)), [image("button_orange", sliced=True)], [
            label("text_levelStart_level", "", 68, box=(600, 110), rich=True),
        ]),
        label("text_levelStart_levelName", "", 52, at=(0, 70), box=(800, 80), color=INK),
        node("taskRow", rect(at=(0, -110), size=(520, 170)), [image("panel_dark", "#1B2A4A20", sliced=True)], [
            node("ima_levelStart_task", rect(at=(-90, 0), size=(128, 128)), [image("target_enemy", preserve=True)]),
            label("text_levelStart_taskNum", "", 72, at=(90, 0), box=(220, 110), color=INK),
        ]),
    ])


def special_task():
    desc = node("ima_spTaskBg", rect(at=(-347.9, 0), size=(300, 150)),
                [image("panel_dark", "#1B2A4AE6", sliced=True)], [
        label("text_spTaskDesc", "", 26, at=(0, 30), box=(280, 80), rich=True, wrap=True),
        node("ima_spTaskSuccess", rect(at=(-70, -40), size=(64, 64)), [image("target_gem", preserve=True)]),
        label("text_spTaskNum", "", 36, at=(40, -40), box=(160, 50), color=GOLD),
    ])
    return node("obj_spTask", rect(anchor=(1, 1), at=(190, -270), size=(10, 10)), children=[desc], active=False)


def hero_hp(anchor=(0.5, 1), at=(0, -430)):
    pips = [node(f"hp_{i}", rect(size=(58, 58)), [image("icon_heart", "#FFFFFF40", preserve=True)], [
        node("fill", rect(stretch=True), [image("icon_heart", preserve=True)]),
    ]) for i in range(PIP_COUNT)]
    layout = node("layout", rect(stretch=True), [
        {"type": "HorizontalLayoutGroup", "spacing": 4, "childAlignment": "MiddleCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False},
    ], pips)
    return node("UIPart_heroHp", rect(anchor, at, (PIP_COUNT * 62, 70)), [{"type": "UIPartHeroHp"}], [layout])


def letter_banner():
    cells = [node(f"letter_{i}", rect(size=(65, 88)), children=[
        node("Text", rect(stretch=True), [text("", 65, GOLD), outline("#8A4B00FF", (4, -4))]),
    ], active=False) for i in range(LETTER_CELLS)]
    grid = node("grid", rect(size=(900, 100)), [
        {"type": "GridLayoutGroup", "cellSize": [65, 88], "spacing": [0, 0], "childAlignment": "MiddleCenter"},
    ], cells)
    return node("GameSuccessTips", rect(at=(0, 250), size=(900, 100)), children=[grid], active=False)


def level_mode_ui():
    return node("LevelModeUI", rect(stretch=True), children=[
        label("text_lt_level", "", 36, anchor=(0.5, 1), at=(0, -36), box=(520, 50)),
        goal_box(),
        start_banner(),
        special_task(),
        node("btn_spTaskDesc", rect(anchor=(1, 1), at=(-80, -70), size=(104, 104)),
             [image("icon_star"), button()], active=False),
        node("btn_jxTips", rect(anchor=(1, 1), at=(-200, -70), size=(104, 104)),
             [image("icon_question"), button()]),
        hero_hp(),
        letter_banner(),
    ])


# The two players of a match: the own side blue, the opponent's red, as their heroes' markers.
SIDE_TINTS = {"left": "#1F4FA8E6", "right": "#A8242BE6"}
CARD_HEIGHT = 120
PVP_COUNTER_AT = (36, -171)


def player_card(side, sign):
    """One player's card at the top: a tinted plate, the head portrait at the outer end, the name
    and the turn state beside it, the hit points next to the clock. The bar is kept low, so that
    the marker over a hero on the top row and the coin counter stay in sight under it."""
    inward = -sign
    plate = node(f"card_{side}", rect(anchor=(0.5, 1), at=(sign * 300, -70), size=(440, CARD_HEIGHT)),
                 [image("panel_dark", SIDE_TINTS[side], sliced=True)])
    head = node(f"ima_playerIcon_{side}", rect(anchor=(0.5, 1), at=(sign * 455, -70), size=(100, 100)),
                [image("head_1019", preserve=True)], [
        label(f"playerIcon_{side}_name", "", 32, at=(inward * 162, 22), box=(224, 48)),
        label(f"playerIcon_{side}_state", "", 26, at=(inward * 162, -24), box=(224, 40), color=GOLD),
    ])
    hp = node(f"bg_playerHp_{side}", rect(anchor=(0.5, 1), at=(sign * 135, -70), size=(100, CARD_HEIGHT)), [], [
        node("heart", rect(at=(0, 22), size=(48, 48)), [image("icon_heart", preserve=True)]),
        label(f"tex_hpNum_{side}", "", 36, at=(0, -26), box=(100, 48)),
    ])
    return [plate, head, hp]


def pvp_ui():
    return node("PVPUI", rect(stretch=True), children=player_card("left", -1) + player_card("right", 1) + [
        node("ima_pvpCountDownBg", rect(anchor=(0.5, 1), at=(0, -70), size=(CARD_HEIGHT, CARD_HEIGHT)),
             [image("circle", INK)], [
            node("ima_pvpCountDownBg_up", rect(stretch=True), [image("ring", GOLD)], [
                label("tex_pvpCountDown", "30", 44, box=(112, 80)),
            ]),
        ]),
        # Where the coin counter stands in a match: under the own card, clear of the taller board.
        node("obj_pvpPropTY_at", rect(anchor=(0, 1), at=PVP_COUNTER_AT, size=(10, 10), scale=[0.78, 0.78, 1])),
    ], active=False)


def prop_counter(name="UIPart_GamePropTY", at=(92.2, -8)):
    return node(name, rect(anchor=(0, 1), at=at, size=(190, 96)),
                [image("panel_dark", "#1B2A4AD0", sliced=True), {"type": "UIPart_GamePropTY"}], [
        node("Ima_icon", rect(anchor=(0, 0.5), at=(48, 0), size=(72, 72)), [image("goods_1001", preserve=True)]),
        label("Text_count", "0", 48, anchor=(0, 0.5), at=(128, 0), box=(110, 80)),
    ])


def select_bubble():
    return node("obj_selectEnemy", rect(size=(150, 126)), [
        image("button_orange", sliced=True), {"type": "Animator", "controller": "Animators/selectEnemy_show"},
    ], [
        label("text_sE_doubleHitTimes", "", 66, at=(0, 6), box=(150, 110)),
        node("ima_canAtkChoose", rect(anchor=(1, 1), at=(-6, -6), size=(52, 52)), [image("icon_arrow_right")],
             active=False),
        node("ima_jinzhizailian", rect(size=(96, 96)), [image("jinzhizailian", preserve=True)], active=False),
    ], active=False)


def skill_button(slot, x):
    return node(f"btn_skill_{slot}", rect(anchor=(0.5, 0.5), at=(x, 0), size=(160, 160)),
                [image("panel_dark", "#1B2A4AFF", sliced=True, raycast=True), button()], [
        node("ima_none", rect(size=(140, 140)), [image("cell_bg", "#FFFFFF30", sliced=True)]),
        node("ima_frame", rect(stretch=True), [image("tab", "#FFFFFF00", sliced=True)]),
        node("icon", rect(size=(110, 110)), [image("icon_lock", preserve=True)]),
        label("text_num", "", 34, anchor=(1, 0), at=(-38, 26), box=(80, 44), color=GOLD),
        label("text_using", "", 30, anchor=(0.5, 1), at=(0, 20), box=(170, 44), color=GOLD, active=False),
    ])


def bottom_menu():
    atk = node("btn_atk", rect(at=(0, 4), size=(320, 200), scale=[1.2, 1.2, 1]),
               [image("button_red", sliced=True, raycast=True), button()], [
        node("ima_atkGai", rect(size=(380, 250)), [image("glow", "#FFE38AFF")], active=False),
        node("ske_atk", rect(size=(330, 200)), [
            {"type": "SkeletonGraphic", "skeletonDataAsset": "Spine/btn_atk_SkeletonData", "animationName": "daiji_2",
             "loop": False, "color": "#FFFFFF00", "raycastTarget": False},
        ]),
        node("icon_atk", rect(at=(0, 36), size=(84, 84)), [image("icon_sword", preserve=True)]),
        label("text_atk", "", 52, at=(0, -48), box=(300, 70), extra=[word(10151)]),
        label("text_doubleHitTimes", "", 50, anchor=(0, 1), at=(46, -30), box=(100, 70), color=GOLD),
        node("Ima_curAtkShowBs", rect(anchor=(1, 1), at=(-20, -14), size=(96, 96)), [image("gs2_1")], active=False),
    ])
    buttons = [skill_button(0, -455), skill_button(1, -285), skill_button(3, 285), skill_button(4, 455)]
    return node("UIPart_bottomMenu", rect(anchor=(0.5, 0), at=(0, 130), size=(1080, 250)),
                [image("panel_dark", "#10182B00")], [atk] + buttons)


def skip_panel():
    board = node("ima_SkipAtkBg", rect(size=(820, 420)), [image("panel", sliced=True, raycast=True)], [
        label("text_skip", "", 50, at=(0, 80), box=(740, 160), color=INK, extra=[word(10191)]),
        node("btn_noSkinAtk", rect(at=(-190, -110), size=(300, 120)), [image("button_grey", sliced=True, raycast=True),
                                                                      button()],
             [label("Text", "", 48, box=(280, 100), extra=[word(10023)])]),
        node("btn_yesSkinAtk", rect(at=(190, -110), size=(300, 120)), [image("button_orange", sliced=True,
                                                                            raycast=True), button()],
             [label("Text", "", 48, box=(280, 100), extra=[word(10192)])]),
    ])
    return node("Panel_SkipAtk", rect(stretch=True), [image("white", "#00000099", raycast=True)], [board])


def panel_game():
    return node("Panel_Game", rect(stretch=True), [{"type": "GameUICtrl", "duihao_sprite": "checkmark"}], [
        level_mode_ui(),
        pvp_ui(),
        node("btn_option", rect(anchor=(0, 1), at=(80, -70), size=(104, 104)),
             [image("panel_dark", "#1B2A4AE6", sliced=True, raycast=True), button()],
             [node("icon", rect(size=(70, 70)), [image("menu_set", preserve=True)])]),
        node("obj_UIPart_GamePropTY", rect(anchor=(0, 1), at=(38, -190), size=(10, 10)), children=[prop_counter()]),
        select_bubble(),
        label("text_useEquipTips", "", 40, anchor=(0.5, 0), at=(0, 300), box=(960, 80), color=GOLD, active=False),
        bottom_menu(),
        node("StateTips", rect(size=(1080, 130)), [image("white", "#10182BC0")], [
            label("text_stateTips", "", 44, box=(1000, 110)),
        ], active=False),
        skip_panel(),
        node("ima_FlashingRed", rect(stretch=True), [image("white", "#FF1E1ECC")], active=False),
    ])


# --- widgets made at run time --------------------------------------------------------------------


def hint_card():
    bg = node("ima_levelStart_jxTips_bg", rect(size=(880, 700)), [image("panel", sliced=True)], [
        node("picture", rect(at=(0, 95), size=(480, 320)), [image("jxTips_4")]),
        label("text_tipsClose", "", 40, at=(0, -300), box=(800, 70), color=INK, extra=[word(10194)]),
        # The card's words, plain ink on the card's face.
        node("text_tips", rect(at=(0, -160), size=(800, 150)), [dict(text("", 34, INK, "MiddleCenter", False),
                                                                      horizontalOverflow="Wrap")]),
    ])
    return node("ima_levelStart_jxTips", rect(size=(3333, 3333)),
                [image("white", "#00000099", raycast=True), button(), {"type": "LevelStart_jxTipsCtrl"}], [bg])


def bubble_animation():
    return {"defaultState": "Show", "states": {"Show": {"length": 0.2, "loop": False, "curves": [
        {"path": "", "property": "scale", "keys": [[0, 0.6, 0.6, 1], [0.12, 1.12, 1.12, 1], [0.2, 1, 1, 1]]},
    ]}}}


def files():
    return {
        "resources/UIPrefabs/Panel_Game.json": panel_game(),
        "resources/UIPrefabs/ima_levelStart_jxTips.json": hint_card(),
        "resources/UIPrefabs/UIPart_GamePropTY.json": prop_counter(at=(0, 0)),
        "resources/UIPrefabs/UIPart_heroHp.json": hero_hp(anchor=(0.5, 0.5), at=(0, 0)),
        "resources/Animators/selectEnemy_show.json": bubble_animation(),
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="fail when a committed file is stale")
    args = ap.parse_args()
    stale = []
    for rel, content in files().items():
        path = os.path.join(ROOT, rel)
        out = json.dumps(content, indent=1, ensure_ascii=False) + "\n"
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == out:
            continue
        if args.check:
            stale.append(rel)
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(out)
    for s in stale:
        print(f"panels: {s} is stale; run tools/panels/hud_panels.py", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
