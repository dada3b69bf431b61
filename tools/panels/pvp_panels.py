#!/usr/bin/env python3
"""Writes the templates of the match screens: the player card (UIPartPlayerCard_xx), the match hub
(Panel_PVP1V1Main_xx), the cosmetics shop and bag with their cells (Panel_PVP1V1Shop_xx,
Panel_PVP1V1Bag_xx, Shop_*Item_xx), the rank list (Panel_PVP1V1RankList_xx), the match game shop
(Panel_PVP1V1GameShop), the matching screen (Panel_PVPLoadingView), the first-move game
(Panel_PVP1V1Start) and the match end (Panel_PVP1V1End). Rerun it, then tools/uibind, after changing a layout; --check fails when a
committed template differs."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_kit import finish, component, image, label, node, outline, rect, text, write
from reward_panels import hero_figure
from store_panels import counter, scroll_list
from equip_panels import equipment_bar

GOLD = "#FFD166"
STAR_IMAGES = 5
CARD = (980, 250)


def button(name, caption, size, pos, sprite="button", ring="#1A9488", anchor=None, caption_size=46):
    return node(name, rect(size, pos, anchor=anchor), image(sprite, sliced=True, raycast=True), component("Button"),
                children=[label("caption", caption, rect(stretch=True, inset=(10, 0)), caption_size, ring=ring)],
                bind="E")


def player_card(name="UIPartPlayerCard", pos=(0, 0), with_script=True):
    """One player on a wide, low card (it is also a row of the rank list): the rank badge, the portrait
    in its frame, name, title, stars and wins in the middle, the dan at the right."""
    w, h = CARD
    left = -w / 2 + 330  # where the texts and the star row start
    stars = [node(f"star{i + 1}", rect((46, 46), (i * 52 - 104, 0)), image("icon_star"))
             for i in range(STAR_IMAGES)]
    return node(name, rect(CARD, pos), component("UIPartPlayerCard") if with_script else None, children=[
        node("bg", rect(stretch=True), image("cardbg_1032", sliced=True), bind="E"),
        node("ima_headPortrait", rect((180, 180), (-w / 2 + 220, 0)), image("head_1019"), bind="E"),
        node("ima_headPortraitBox", rect((200, 200), (-w / 2 + 220, 0)), image("frame_1024"), bind="E"),
        label("tex_playerName", "", rect((400, 64), (left + 200, 72)), 48, align="MiddleLeft", bind="E"),
        node("tex_playerTitle", rect((400, 50), (left + 200, 22)), text("", 34, "#FFFFFF", align="MiddleLeft"),
             outline("#3A1A5A"), component("ColorFlash"), bind="E"),
        node("obj_pvpStar", rect((260, 50), (left + 130, -30)), children=stars, bind="Array"),
        node("obj_pvpStar_haveNumber", rect((200, 50), (left + 100, -30)), children=[
            node("ima_star_icon", rect((50, 50), (-70, 0)), image("icon_star"), bind="E"),
            label("tex_star_number", "", rect((120, 50), (10, 0)), 40, GOLD, align="MiddleLeft", bind="E"),
        ], bind="Array", active=False),
        label("tex_pvpScore", "", rect((460, 50), (left + 230, -82)), 32, "#E1E7F0", align="MiddleLeft", bind="E"),
        node("ima_pvpLevel", rect((130, 130), (w / 2 - 100, 20)), image("rank_icon_1"), children=[
            label("tex_pvpLevel", "", rect((140, 50), (0, -84)), 38, GOLD, ring="#3A1A5A", bind="E"),
        ], bind="Array"),
        node("rankObj", rect((110, 110), (-w / 2 + 70, 0)), children=[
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


# ---- the cosmetics shop and bag -----------------------------------------------------------------
TOP = (0.5, 1)
# Per kind with fixed cells: list view, content, cell template, cell binding script, cell size, icon
# size, cells (one per row of its table), sprite shown in the template.
FIXED_KINDS = [
    ("headList", "HeadContent", "Shop_headItem_xx", (210, 210), (150, 150), 5, "head_1019"),
    ("headFrameList", "HeadFrameContent", "Shop_headframeItem_xx", (210, 210), (170, 170), 8, "frame_1024"),
    ("pathList", "PathContent", "Shop_pathItem_xx", (210, 210), (150, 150), 7, "path_1035"),
    ("cardBgList", "CardBgContent", "Shop_cardBgItem_xx", (310, 180), (280, 140), 3, "cardbg_1032"),
]
TITLE_CELL = (920, 110)


def unbound(n):
    """The node without binding marks below it (a cell inside a panel binds itself)."""
    out = {k: v for k, v in n.items() if k not in ("bind", "bindFolder")}
    if "children" in n:
        out["children"] = [unbound(c) for c in n["children"]]
    return out


def marks(size, at):
    """The owned tick at a corner and the in-use ribbon at the bottom."""
    w, h = size
    return [
        node("geted", rect((64, 64), (w / 2 - 30, h / 2 - 30)), image("checkmark"), bind="E"),
        node("selected", rect((min(w, 200), 48), at), image("price_tag", sliced=True), children=[
            label("caption", "In use", rect(stretch=True), 30, ring="#03704F")], bind="E"),
    ]


def fixed_cell(template, size, icon_size, sprite, name=None, root=None, group=None):
    """A cosmetic cell: a toggle of its list's group with the icon and the marks. `root` is the cell's
    path in the panel (for the toggle's mark), `group` the path of its list's toggle group."""
    path = f"{root}/" if root else ""
    w, h = size
    return node(name or template, rect(size), image("goods_slot", sliced=True, raycast=True),
                component("Toggle", isOn=False, graphic=f"{path}choose", **({"group": group} if group else {})),
                component(template + "Base"), children=[
        node("choose", rect(stretch=True), image("store_tab_on", sliced=True)),
        node("Icon", rect(icon_size), image(sprite), bind="E"),
        *marks(size, (0, -h / 2 + 20)),
    ])


def title_cell(root=None, group=None):
    w, h = TITLE_CELL
    path = f"{root}/" if root else ""
    return node("Shop_playerTitleItem_xx", rect(TITLE_CELL), image("goods_slot", sliced=True, raycast=True),
                component("Toggle", isOn=False, graphic=f"{path}choose", **({"group": group} if group else {})),
                component("Shop_playerTitleItem_xxBase"), children=[
        node("choose", rect(stretch=True), image("store_tab_on", sliced=True)),
        node("playerTitle", rect((600, 80), (-100, 0)), text("", 48, "#FFFFFF", align="MiddleLeft"),
             outline("#3A1A5A"), component("ColorFlash"), bind="E"),
        node("geted", rect((64, 64), (w / 2 - 50, 0)), image("checkmark"), bind="E"),
        node("selected", rect((180, 56), (w / 2 - 190, 0)), image("price_tag", sliced=True), children=[
            label("caption", "In use", rect(stretch=True), 30, ring="#03704F")], bind="E"),
    ])


def cosmetic_lists():
    """The five list views under "list": four grids of fixed cells and the title list."""
    views = []
    for list_name, content, template, size, icon_size, cells, sprite in FIXED_KINDS:
        columns = 3 if size[0] > 300 else 4
        rows = (cells + columns - 1) // columns
        content_path = f"list/{list_name}/Viewport/{content}"
        children = [unbound(fixed_cell(template, size, icon_size, sprite, f"cell{i + 1}", f"{content_path}/cell{i + 1}",
                                       content_path)) for i in range(cells)]
        views.append(scroll_list(list_name, content, children, rows * (size[1] + 34) + 40, bind_content="Array",
                                 content_parts=[component("ToggleGroup"),
                                                component("GridLayoutGroup", cellSize=list(size), spacing=[30, 34],
                                                          padding=[0, 0, 30, 0], childAlignment="UpperCenter",
                                                          constraint="FixedColumnCount", constraintCount=columns)]))
    views.append(scroll_list("playerTitleList", "TitleContent", [], 900, bind_content="E", content_parts=[
        component("ToggleGroup"),
        component("VerticalLayoutGroup", spacing=20, padding=[0, 0, 30, 30], childAlignment="UpperCenter",
                  childControlWidth=False, childControlHeight=False, childForceExpandWidth=False,
                  childForceExpandHeight=False),
        component("ContentSizeFitter", verticalFit="PreferredSize")]))
    for v in views:
        v["active"] = False
    return views


def exit_button():
    return node("ima_exitBg", rect((140, 140), (90, -90), anchor=(0, 1)), children=[
        node("btn_exit", rect((120, 120)), image("icon_close", raycast=True), component("Button")),
    ])


def shop_tab(name, caption, i):
    return node(name, rect((170, 110), ((i - 2.5) * 176, 0)), image("store_tab", sliced=True, raycast=True),
                component("Toggle", isOn=False, graphic=f"tabs/{name}/on", group="tabs"), children=[
        node("on", rect(stretch=True), image("store_tab_on", sliced=True)),
        label("caption", caption, rect(stretch=True, inset=(6, 0)), 32, ring="#3A1A5A"),
    ], bind="E")


def list_area(y, height):
    return node("list", rect((1080, height), (0, y)), image("panel_dark", "#FFFFFFCC", sliced=True),
                children=cosmetic_lists(), bind="Array")


def cosmetics_shop():
    tabs = node("tabs", rect((1080, 110), (0, 300)), component("ToggleGroup"), children=[
        shop_tab(n, c, i) for i, (n, c) in enumerate([("suit", "Sets"), ("head", "Portraits"), ("headFrame", "Frames"),
                                                      ("cardBg", "Cards"), ("playerTitle", "Titles"),
                                                      ("path", "Trails")])])
    return node("Panel_PVP1V1Shop_xx", rect(stretch=True), image("store_bg", sliced=True, raycast=True),
                component("Panel_PVP1V1Shop"), children=[
        counter("diamond", "goods_1015", (0, 0)) | {"transform": rect((320, 96), (-60, -90), anchor=TOP)},
        counter("vornCoin", "goods_1001", (0, 0)) | {"transform": rect((320, 96), (300, -90), anchor=TOP)},
        player_card(pos=(0, 580)),
        tabs,
        list_area(-170, 800),
        node("buyPrice", rect((260, 100), (-230, -720)), text("", 56, GOLD, align="MiddleLeft"), outline("#3A1A5A"),
             children=[node("icon", rect((84, 84), (-170, 0)), image("goods_1015"))], bind="E", active=False),
        button("btn_buy", "Unlock", (400, 140), (150, -720), caption_size=56) | {"active": False},
        label("tip", "", rect((960, 100), (0, -720)), 44, "#FFE59A", ring="#3A1A5A", bind="E", active=False),
        exit_button(),
    ])


def cosmetics_bag():
    return node("Panel_PVP1V1Bag_xx", rect(stretch=True), image("store_bg", sliced=True, raycast=True),
                component("Panel_PVP1V1Bag"), children=[
        node("Image", rect((700, 110), (0, -90), anchor=TOP), image("reward_banner", sliced=True), children=[
            label("caption", "My cosmetics", rect((600, 90)), 52, GOLD, ring="#7E1733")]),
        player_card(pos=(0, 560)),
        list_area(-120, 900),
        node("btn_use", rect((400, 140), (0, -720)), image("button", sliced=True, raycast=True), component("Button"),
             children=[label("caption", "Use", rect(stretch=True, inset=(10, 0)), 56, ring="#1A9488")],
             active=False),
        label("tip", "", rect((960, 100), (0, -720)), 44, "#FFE59A", ring="#3A1A5A", bind="E", active=False),
        exit_button(),
    ])


# ---- the rank list and the match game shop --------------------------------------------------------
RANK_ROW = 250


def rank_tab(name, caption, x, on):
    return node(name, rect((420, 110), (x, 0)), image("store_tab", sliced=True, raycast=True),
                component("Toggle", isOn=on, graphic=f"tabs/{name}/on", group="tabs"), children=[
        node("on", rect(stretch=True), image("store_tab_on", sliced=True)),
        label("caption", caption, rect(stretch=True, inset=(8, 0)), 44, ring="#3A1A5A"),
    ], bind="E")


def rank_list():
    """The two ranking tabs, the recycled cards of the ranked players and the own card with its place."""
    return node("Panel_PVP1V1RankList_xx", rect(stretch=True), image("store_bg", sliced=True, raycast=True),
                component("Panel_PVP1V1RankList"), children=[
        node("Image", rect((700, 110), (0, -90), anchor=TOP), image("reward_banner", sliced=True), children=[
            label("caption", "Arena ranking", rect((600, 90)), 52, GOLD, ring="#7E1733")]),
        node("tabs", rect((1080, 110), (0, -230), anchor=TOP), component("ToggleGroup"), children=[
            rank_tab("levelRank", "By dan", -220, True), rank_tab("successRank", "By wins", 220, False)]),
        node("listBg", rect((1040, 1240), (0, 60)), image("panel_dark", "#FFFFFFCC", sliced=True)),
        node("rankList", rect((1000, 1200), (0, 60)),
             component("ScrollRect", content="rankList/Viewport/Content", viewport="rankList/Viewport", vertical=True, horizontal=False,
                       movementType="Elastic"),
             component("ScrollList", spacing=14, paddingStart=10, paddingEnd=10), children=[
            node("Viewport", rect(stretch=True), image("white", "#FFFFFF01", raycast=True), component("RectMask2D"),
                 children=[node("Content", rect((0, 0), (0, 0), anchor=None, pivot=TOP) |
                                {"anchorMin": [0, 1], "anchorMax": [1, 1]})]),
        ], bind="E"),
        player_card("selfPlayerCard_xx", pos=(0, -740)),
        exit_button(),
    ])


def have_bg_goods(name, goods, pos, anchor=TOP):
    """An owned-goods counter: a bar with the goods icon and its count."""
    return node(name, rect((320, 96), pos, anchor=anchor), image("counter_bar", sliced=True),
                component("UIPartHaveBgGoods", goodsID=goods), children=[
        node("ima_goods", rect((84, 84), (-128, 0)), image(f"goods_{goods}")),
        label("tex_num", "0", rect((210, 80), (34, 0)), 46),
    ])


def game_shop_item(i, goods):
    return node(f"UIPartGameShop_item{i + 1}", rect((300, 300)), image("goods_slot", sliced=True, raycast=True),
                component("Button"), component("UIPartGameShop_item"), children=[
        node("ima_itemIcon", rect((180, 180), (0, 30)), image(f"goods_{goods}")),
        label("tex_num", "", rect((260, 60), (0, -110)), 40),
    ])


def game_shop():
    """Counters, the item list under its title, the equipment bar and the exit."""
    items = [game_shop_item(i, g) for i, g in enumerate([1003, 1004, 1005, 1006, 1007, 1008])]
    return node("Panel_PVP1V1GameShop", rect(stretch=True), image("store_bg", sliced=True, raycast=True),
                component("Panel_PVP1V1GameShop"), children=[
        have_bg_goods("UIPartHaveBgGoods_gem", 1015, (-60, -90)),
        have_bg_goods("UIPartHaveBgGoods_coins", 1001, (300, -90)),
        node("ima_shopListBg", rect((1000, 1200), (0, 120)), image("panel_dark", sliced=True), children=[
            label("tex_shopListTitle", "Match items", rect((900, 100), (0, 530)), 60, GOLD, ring="#3A1A5A"),
            node("items", rect((960, 1000), (0, -60)),
                 component("GridLayoutGroup", cellSize=[300, 300], spacing=[30, 30], childAlignment="UpperCenter",
                           constraint="FixedColumnCount", constraintCount=3), children=items),
        ]),
        unbound(equipment_bar(pos=(0, 150), bind_name=None)),
        node("btn_exit", rect((120, 120), (90, -90), anchor=(0, 1)), image("icon_close", raycast=True),
             component("Button")),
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
        have_bg_goods("UIPartHaveBgGoods_gem", 1015, (-250, -220)),
        have_bg_goods("UIPartHaveBgGoods_coins", 1001, (250, -220)),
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
    for _, _, template, size, icon_size, _, sprite in FIXED_KINDS:
        write(template, fixed_cell(template, size, icon_size, sprite), "pvp")
    write("Shop_playerTitleItem_xx", title_cell(), "pvp")
    write("Panel_PVP1V1Shop_xx", cosmetics_shop(), "pvp")
    write("Panel_PVP1V1Bag_xx", cosmetics_bag(), "pvp")
    write("Panel_PVP1V1RankList_xx", rank_list(), "pvp")
    write("Panel_PVP1V1GameShop", game_shop())
    write("Panel_PVPLoadingView", matching_screen())
    write("Panel_PVP1V1Start", first_move_game())
    write("Panel_PVP1V1End", match_end())
    sys.exit(finish())
