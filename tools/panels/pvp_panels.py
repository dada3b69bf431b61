#!/usr/bin/env python3
"""Writes the templates of the match screens: the player card (UIPartPlayerCard_xx), the match hub
(Panel_PVP1V1Main_xx), the matching screen (Panel_PVPLoadingView), the first-move game
(Panel_PVP1V1Start) and the match end (Panel_PVP1V1End). Rerun it, then tools/uibind, after changing a layout; --check fails when a
committed template differs."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_kit import finish, component, image, label, node, rect, write
from reward_panels import hero_figure
from store_panels import counter

GOLD = "#FFD166"
STAR_IMAGES = 5
CARD = (900, 420)


def button(name, caption, size, pos, sprite="button", ring="#1A9488", anchor=None, caption_size=46):
    return node(name, rect(size, pos, anchor=anchor), image(sprite, sliced=True, raycast=True), component("Button"),
                children=[label("caption", caption, rect(stretch=True, inset=(10, 0)), caption_size, ring=ring)],
                bind="E")


def player_card(name="UIPartPlayerCard", pos=(0, 0), with_script=True):
    """One player: background, portrait in its frame, name and title, dan, stars, wins, rank badge."""
    stars = [node(f"star{i + 1}", rect((56, 56), ((i - (STAR_IMAGES - 1) / 2) * 62, 0)), image("icon_star"))
             for i in range(STAR_IMAGES)]
    w, h = CARD
    return node(name, rect(CARD, pos), component("UIPartPlayerCard") if with_script else None, children=[
        node("bg", rect(CARD), image("cardbg_1032", sliced=True), bind="E"),
        node("ima_headPortrait", rect((220, 220), (-w / 2 + 150, 20)), image("head_1019"), bind="E"),
        node("ima_headPortraitBox", rect((250, 250), (-w / 2 + 150, 20)), image("frame_1024"), bind="E"),
        label("tex_playerName", "", rect((420, 70), (60, 130)), 50, align="MiddleLeft", bind="E"),
        label("tex_playerTitle", "", rect((420, 56), (60, 70)), 36, align="MiddleLeft", bind="E",
              ring="#3A1A5A") | {"components": [
                  {"type": "Text", "text": "", "fontSize": 36, "color": "#FFFFFF", "alignment": "MiddleLeft",
                   "raycastTarget": False},
                  {"type": "Outline", "effectColor": "#3A1A5A", "effectDistance": [2, -2]},
                  component("ColorFlash")]},
        node("ima_pvpLevel", rect((150, 150), (w / 2 - 110, 60)), image("rank_icon_1"), children=[
            label("tex_pvpLevel", "", rect((140, 60), (0, -64)), 40, GOLD, ring="#3A1A5A", bind="E"),
        ], bind="Array"),
        node("obj_pvpStar", rect((340, 60), (30, 0)), children=stars, bind="Array"),
        node("obj_pvpStar_haveNumber", rect((200, 60), (0, 0)), children=[
            node("ima_star_icon", rect((60, 60), (-40, 0)), image("icon_star"), bind="E"),
            label("tex_star_number", "", rect((120, 60), (40, 0)), 44, GOLD, align="MiddleLeft", bind="E"),
        ], bind="Array", active=False),
        label("tex_pvpScore", "", rect((600, 60), (60, -110)), 36, "#E1E7F0", align="MiddleLeft", bind="E"),
        node("rankObj", rect((120, 120), (-w / 2 + 40, h / 2 - 40)), children=[
            node("rankIcon", rect((110, 110)), image("krn23"), bind="E"),
            label("rankNum", "", rect((110, 60)), 40, bind="E"),
        ], bind="Array", active=False),
    ])


def match_hub():
    shop_buttons = [("btn_shop_hero", "Heroes"), ("btn_shop_headPortrait", "Portraits"),
                    ("btn_shop_headPortraitBox", "Frames"), ("btn_shop_cardBg", "Card backs"),
                    ("btn_shop_playerTitle", "Titles"), ("btn_shop_playerPath", "Trails")]
    custom = [button(n, c, (300, 130), ((i % 3 - 1) * 330, 80 - (i // 3) * 160), "button_orange", "#D9770B", caption_size=40)
              for i, (n, c) in enumerate(shop_buttons)]
    return node("Panel_PVP1V1Main_xx", rect(stretch=True), image("store_bg", sliced=True, raycast=True),
                component("Panel_PVP1V1Main"), children=[
        node("Image", rect((700, 110), (0, -90), anchor=(0.5, 1)), image("reward_banner", sliced=True), children=[
            label("season", "", rect((600, 90)), 52, GOLD, ring="#7E1733", bind="E"),
        ]),
        counter("diamond", "goods_1015", (-250, -220)) | {"transform": rect((320, 96), (-250, -220), anchor=(0.5, 1))},
        counter("vornCoin", "goods_1001", (250, -220)) | {"transform": rect((320, 96), (250, -220), anchor=(0.5, 1))},
        hero_figure("hero", pos=(0, 340), size=(440, 540)),
        player_card(pos=(0, -150)),
        button("btn_nameSet", "Rename", (220, 90), (340, 120), caption_size=36),
        node("Bg_custom", rect((1040, 560), (0, -640)), image("panel_dark", sliced=True),
             bind="E", active=False),
        node("obj_customSpace", rect((1000, 420), (0, -600)), children=[
            *custom,
            button("btn_shop", "Shop", (500, 130), (0, -230), caption_size=50),
        ], active=False),
        node("obj_start", rect((1000, 500), (0, -600)), children=[
            button("btn_start", "Start", (560, 170), (0, -20), caption_size=70),
            button("btn_rankingList", "Ranks", (280, 120), (-330, -190), "button_orange", "#D9770B"),
            button("btn_customSpace", "Customise", (280, 120), (0, -190), "button_orange", "#D9770B"),
            button("btn_zhanLing", "Pass", (280, 120), (330, -190), "button_grey", "#555555"),
        ]),
        node("ima_exitBg", rect((140, 140), (90, -90), anchor=(0, 1)), children=[
            node("btn_exit", rect((120, 120)), image("icon_close", raycast=True), component("Button")),
        ]),
    ])


def exit_button():
    return node("ima_exitBg", rect((140, 140), (90, -90), anchor=(0, 1)), children=[
        node("btn_exit", rect((120, 120)), image("icon_close", raycast=True), component("Button")),
    ])


def matching_screen():
    """Searching text and timer; the VS mark between the two cards the screen adds."""
    return node("Panel_PVPLoadingView", rect(stretch=True), image("store_bg", sliced=True, raycast=True),
                component("Panel_PVPLoadingView"), children=[
        node("PvpLoad", rect((1000, 400), (0, 80)), children=[
            node("ring", rect((300, 300), (0, 220)), image("rank_icon_1", color="#FFFFFF99")),
            label("tex_pvpLoad", "", rect((1000, 90), (0, -20)), 60, align="MiddleCenter"),
            label("tex_pvpLoadTime", "00:00", rect((400, 110), (0, -130)), 84, GOLD, ring="#7E1733"),
        ]),
        node("VS", rect((300, 200)), children=[
            label("VS", "VS", rect((300, 200)), 170, GOLD, ring="#7E1733"),
            label("tex_vs", "", rect((1000, 90), (0, 660)), 60),
        ], active=False),
        exit_button(),
    ])


def marker(name, y, score_sprite, score_y):
    """A needle on the bar with its score bubble."""
    return node(name, rect((40, 120), (-514 if y < 0 else 514, y)), children=[
        node("needle", rect((18, 110)), image("white", color=GOLD)),
        node("scoreBg", rect((160, 80), (0, score_y)), image(score_sprite), children=[
            label(f"tex_startScore_{1 if y < 0 else 2}", "0", rect((150, 70)), 44),
        ]),
    ])


def first_move_game():
    """The bar with the two markers, the countdown, the tap hint and who moves first."""
    return node("Panel_PVP1V1Start", rect(stretch=True), image("store_bg", sliced=True, raycast=True),
                component("Panel_PVP1V1Start"), children=[
        node("obj_countDownBg", rect((220, 220), (0, 560)), image("panel_dark", sliced=True), children=[
            label("tex_countDown", "10", rect((200, 200)), 110, GOLD, ring="#7E1733"),
        ]),
        node("obj_startScore", rect((1100, 500), (0, 0)), children=[
            node("bar", rect((1060, 36)), image("panel_dark", sliced=True)),
            node("centre", rect((120, 36)), image("white", color="#3FBF6F")),
            node("leftEnd", rect((12, 60), (-514, 0)), image("white", color="#E1E7F0")),
            node("rightEnd", rect((12, 60), (514, 0)), image("white", color="#E1E7F0")),
            marker("obj_startScore_1", -108, "pvp66", -110),
            marker("obj_startScore_2", 108, "pvp67", 110),
        ]),
        label("tex_endShow", "", rect((1000, 110), (0, 380)), 72, GOLD, ring="#7E1733", active=False),
        label("tex_tipsStart", "Tap to stop your marker!", rect((1000, 90), (0, -420)), 56, active=False),
    ])


def match_end():
    """Title, hero, the result card (record, dan, stars) and the two ways back to the hub."""
    stars = [node(f"star{i + 1}", rect((70, 70), ((i - (STAR_IMAGES - 1) / 2) * 78, 0)), image("icon_star"))
             for i in range(STAR_IMAGES)]
    return node("Panel_PVP1V1End", rect(stretch=True), image("store_bg", sliced=True, raycast=True),
                component("Panel_PVP1V1End"), children=[
        node("UIPartHaveBgGoods_gem", rect((320, 96), (-250, -220), anchor=(0.5, 1)), image("counter_bar", sliced=True)),
        node("UIPartHaveBgGoods_coins", rect((320, 96), (250, -220), anchor=(0.5, 1)), image("counter_bar", sliced=True)),
        node("titleBg", rect((760, 150), (0, 700)), image("reward_banner", sliced=True), children=[
            label("tex_title", "", rect((700, 120)), 80, GOLD, ring="#7E1733"),
        ]),
        node("playerStage", rect((480, 600), (0, 260)), children=[hero_figure("hero", size=(480, 600), bind=None)]),
        node("rewardBg", rect((920, 520), (0, -400)), image("panel_dark", sliced=True), children=[
            node("ima_pvpLevel", rect((150, 150), (-270, 60)), image("rank_icon_1")),
            label("tex_pvpLevel", "", rect((220, 60), (-270, -70)), 42, GOLD, ring="#3A1A5A"),
            node("bg_zj", rect((480, 120), (158, 0)), image("counter_bar", sliced=True), children=[
                node("ima_zj_icon", rect((100, 100), (-170, 0)), image("win_t")),
                label("tex_zj_num", "0", rect((160, 100), (-20, 0)), 64),
                label("tex_change_num", "+1", rect((140, 100), (140, 0)), 60, "#7CFC9A", ring="#1D5030"),
            ]),
            node("obj_pvpStar", rect((400, 80), (158, -150)), children=stars),
            node("obj_pvpStar_haveNumber", rect((240, 80), (158, -150)), children=[
                node("ima_star_icon", rect((70, 70), (-50, 0)), image("icon_star")),
                label("tex_star_number", "", rect((140, 70), (50, 0)), 52, GOLD, align="MiddleLeft"),
            ], active=False),
        ]),
        node("btnpar", rect((600, 170), (0, -800)), children=[
            node("btn_again", rect((520, 150)), image("button", sliced=True, raycast=True), component("Button"),
                 children=[
                label("tex_again", "Back to the arena", rect((500, 80), (0, 14)), 48, ring="#1A9488"),
                label("tex_again_tips", "Play again from the arena", rect((500, 44), (0, -40)), 30, ring="#1A9488"),
            ]),
        ]),
        exit_button(),
    ])


if __name__ == "__main__":
    write("UIPartPlayerCard_xx", player_card("UIPartPlayerCard_xx"), "pvp")
    write("Panel_PVP1V1Main_xx", match_hub(), "pvp")
    write("Panel_PVPLoadingView", matching_screen())
    write("Panel_PVP1V1Start", first_move_game())
    write("Panel_PVP1V1End", match_end())
    sys.exit(finish())
