#!/usr/bin/env python3
"""Writes the templates of the match screens: the player card (UIPartPlayerCard_xx) and the match hub
(Panel_PVP1V1Main_xx). Rerun it, then tools/uibind, after changing a layout; --check fails when a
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


if __name__ == "__main__":
    write("UIPartPlayerCard_xx", player_card("UIPartPlayerCard_xx"), "pvp")
    write("Panel_PVP1V1Main_xx", match_hub(), "pvp")
    sys.exit(finish())
