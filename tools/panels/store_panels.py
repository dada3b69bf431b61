#!/usr/bin/env python3
"""Writes the templates of the store (UI_Store), the box opening (UI_BoxOpen) and the hero hall
(UI_Hero). Rerun it, then tools/uibind, after changing a layout; --check fails when a committed
template differs."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_kit import finish, component, goods_widget, image, label, node, rect, shadow, text, write
from reward_panels import hero_figure

INK = "#2B2D42"
CREAM = "#FFF4E0"
GOLD = "#FFD166"
TOP = (0.5, 1)
BOTTOM = (0.5, 0)
HEADER = 430  # the header's height: title, counters and tabs


def close_button(name="esc", pos=(-80, -80)):
    return node(name, rect((120, 120), pos, anchor=(1, 1)), image("icon_close", raycast=True),
                component("Button"), bind="E")


def counter(name, goods_icon, pos, extra=(), width=320):
    """A store counter: a dark bar with the goods icon at its left and the count over it."""
    return node(name, rect((width, 96), pos), image("counter_bar", sliced=True), component("UIPart_goods"), children=[
        node("icon", rect((84, 84), (-width / 2 + 32, 0)), image(goods_icon)),
        label("count", "0", rect((width - 110, 80), (34, 0)), 46, align="MiddleCenter"),
        *extra,
    ], bind="E")


def ticket_counter():
    """The tickets "n/30" and, below the cap, the countdown to the next free ticket."""
    n = counter("gameTicket", "goods_1002", (360, 0), extra=[
        label("timer", "", rect((200, 40), (30, -62)), 30, "#FFE59A")])
    n["components"].append(component("UIPart_gameTicket"))
    return n


def tab(name, caption, x, root="Toggles"):
    return node(name, rect((246, 112), (x, 0)), image("store_tab", sliced=True, raycast=True),
                component("Toggle", isOn=False, graphic=f"{root}/{name}/on", group=root), children=[
        node("on", rect(stretch=True), image("store_tab_on", sliced=True)),
        label("caption", caption, rect(stretch=True, inset=(8, 0)), 40, ring="#3A1A5A"),
    ], bind="E")


def scroll_list(name, content_name, children, content_height, bind_content=None, content_parts=()):
    """A vertical scroll view filling the list area; its content is anchored at the top."""
    path = f"list/{name}"
    return node(name, rect(stretch=True),
                component("ScrollRect", content=f"{path}/Viewport/{content_name}", viewport=f"{path}/Viewport",
                          horizontal=False, vertical=True, movementType="Elastic"), children=[
        node("Viewport", rect(stretch=True), image("white", "#FFFFFF01", raycast=True), component("RectMask2D"),
             children=[node(content_name, rect((1080, content_height), (0, 0), anchor=TOP, pivot=TOP), *content_parts,
                            children=children, bind=bind_content)]),
    ], bind="E")


def price_button(name, price_name, value, pos, size=(360, 120)):
    return node(name, rect(size, pos), image("price_tag", sliced=True, raycast=True), component("Button"), children=[
        node("diamondIcon", rect((84, 84), (-size[0] / 2 + 64, 2)), image("goods_1015")),
        label(price_name, value, rect((size[0] - 120, 96), (40, 2)), 56, ring="#03704F", bind="E"),
    ], bind="E")


# ---- the box tab ------------------------------------------------------------------------------
def box_card(name, title, art, lines, button, price_name, price):
    return node(name, rect((980, 600)), image("store_card", sliced=True), children=[
        node("glow", rect((420, 420), (-250, 30)), image("reward_light", "#FFE59AAA")),
        node("art", rect((360, 360), (-250, 40)), image(art)),
        label("name", title, rect((520, 90), (200, 210)), 62, "#FFFFFF", align="MiddleLeft", ring="#5B2A86"),
        node("lines", rect((540, 250), (210, 30)), text("\n".join(lines), 36, INK, align="UpperLeft", lineSpacing=1.2)),
        price_button(button, price_name, str(price), (200, -200)),
    ])


def box_tab():
    cards = [
        box_card("box_", "Wooden Chest", "box_usual_1",
                 ["3 different materials", "Equipment design: 10%", "+2% for each chest", "without a design"],
                 "boxBuy", "price_box", 90),
        box_card("box_sup", "Royal Chest", "box_prime_1",
                 ["5 different materials", "Equipment design: 30%", "+2% for each chest", "without a design"],
                 "superboxBuy", "price_superbox", 200),
    ]
    boxs = node("boxs", rect((1080, 1300), (0, -30), anchor=TOP, pivot=TOP),
                component("VerticalLayoutGroup", spacing=50, childAlignment="UpperCenter", childControlWidth=False,
                          childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False),
                children=cards)
    return scroll_list("boxList", "Content", [boxs], 1350)


# ---- the hero and equipment tabs -----------------------------------------------------------------
def name_texts(width, size, color, ring):
    """The name and the copy that sizes the name's plate."""
    return [node("Text_nameLenth", rect((width, 80), (0, 0)), text("", size, "#FFFFFF00", align="MiddleLeft")),
            label("Text_name", "", rect((width, 80), (0, 0)), size, color, align="MiddleLeft", ring=ring)]


def hero_card(name, hero_id):
    return node(name, rect((980, 520)), image("store_card_dark", sliced=True), component("UIPartStore_hero", heroID=hero_id),
                children=[
        node("portrait", rect((288, 384), (-300, 20)), image(f"hero_{hero_id}")),
        node("nameRow", rect((600, 80), (170, 190)), children=name_texts(600, 50, "#FFFFFF", "#1D2D50")),
        node("Image_skillIcon", rect((110, 110), (-70, 70)), image("skill_5")),
        label("Text_skillName", "", rect((470, 70), (235, 80)), 42, GOLD, align="MiddleLeft"),
        node("Text_skillIntro", rect((600, 170), (170, -60)), text("", 34, "#E1E7F0", align="UpperLeft")),
        node("soon", rect((330, 90), (300, -200)), image("price_tag_grey", sliced=True), children=[
            label("caption", "Coming soon!", rect(stretch=True), 38, "#4E4754", ring=None)]),
    ])


def equip_card(name, equip_id):
    return node(name, rect((980, 340)), image("store_card", sliced=True), component("UIPartStore_equip", equipID=equip_id),
                children=[
        node("slot", rect((210, 210), (-345, 0)), image("goods_slot", sliced=True)),
        node("icon", rect((170, 170), (-345, 0)), image(f"equip_{equip_id}")),
        node("nameRow", rect((640, 80), (140, 110)), children=name_texts(640, 50, "#FFFFFF", "#5B2A86")),
        node("Text_Intro", rect((640, 130), (140, 0)), text("", 34, INK, align="UpperLeft")),
        label("source", "Found in store chests", rect((640, 60), (140, -120)), 32, "#9B5DE5", align="MiddleLeft", ring=None),
    ])


def card_list(name, content_name, cards, card_height):
    height = len(cards) * (card_height + 40) + 60
    layout = component("VerticalLayoutGroup", spacing=40, padding=[0, 0, 40, 20], childAlignment="UpperCenter",
                       childControlWidth=False, childControlHeight=False, childForceExpandWidth=False,
                       childForceExpandHeight=False)
    return scroll_list(name, content_name, cards, height, bind_content="Array", content_parts=(layout,))


# ---- the currency tab ---------------------------------------------------------------------------
SECTION = 500
PACK_CELL = (480, 190)


def pack_row(index, goods_icon, price_kind):
    """One pack card; `price_kind` is "diamonds" (bought with diamonds) or "money" (a shop price)."""
    price_icon = node("priceIcon", rect((64, 64), (-78, 0)), image("goods_1015" if price_kind == "diamonds" else "icon_video"))
    price_parts = [price_icon]
    price_x = 24
    return node(f"pack{index + 1}", rect(PACK_CELL), image("store_card", sliced=True, raycast=True), component("Button"),
                children=[
        node("glow", rect((190, 190), (-150, 0)), image("reward_light", "#FFE59A88")),
        node("icon", rect((130, 130), (-150, 4)), image(goods_icon)),
        label("count", "0", rect((280, 80), (90, 44)), 58, "#FFFFFF", ring="#5B2A86"),
        node("bonus", rect((220, 46), (90, -8)), image("bonus_ribbon", sliced=True), children=[
            label("tip", "", rect(stretch=True, inset=(6, 0)), 30, ring="#B05A00")]),
        node("buy", rect((230, 64), (90, -60)), image("price_tag", sliced=True), children=[
            *price_parts,
            label("price", "", rect((150, 60), (price_x, 2)), 38, ring="#03704F")]),
        node("tag", rect((190, 44), (-130, 76)), image("price_tag_grey", "#FF9F1C", sliced=True), children=[
            label("Text_dis", "", rect(stretch=True, inset=(6, 0)), 28, ring="#B05A00")]),
    ])


def pack_section(name, title, y, component_name, goods_icon, rows, price_kind):
    grid = node("packs", rect((1000, 420), (0, -70), anchor=TOP, pivot=TOP), component(component_name),
                component("GridLayoutGroup", cellSize=list(PACK_CELL), spacing=[24, 24], childAlignment="UpperCenter",
                          constraint="FixedColumnCount", constraintCount=2),
                children=[pack_row(i, goods_icon, price_kind) for i in range(rows)])
    return node(name, rect((1080, SECTION), (0, -y), anchor=TOP, pivot=TOP), children=[
        node("head", rect((1000, 64), (0, -34), anchor=TOP), image("section_bar", sliced=True), children=[
            node("icon", rect((64, 64), (-450, 0)), image(goods_icon)),
            label("title", title, rect((800, 60), (-10, 0)), 42, GOLD, align="MiddleLeft")]),
        grid,
    ])


def currency_tab():
    sections = [
        pack_section("tickets", "Tickets", 0, "UI_Store_Ticket", "goods_1002", 3, "diamonds"),
        pack_section("diamonds", "Diamonds", SECTION, "UI_Store_Diamond", "goods_1015", 4, "money"),
        pack_section("coins", "Coins", 2 * SECTION, "UI_Store_Coin", "goods_1001", 4, "diamonds"),
        label("note", "Watch a short video for a free pack, three times a day.\nPacks with a price in dollars are not sold in this game.",
              rect((1000, 110), (0, -3 * SECTION - 20), anchor=TOP, pivot=TOP), 30, "#B8BCC8", ring=None),
    ]
    return scroll_list("currencyList", "Content", sections, 3 * SECTION + 160)


def store():
    header = node("header", rect((1080, HEADER), (0, 0), anchor=TOP, pivot=TOP), image("store_header", sliced=True),
                  children=[
        label("title", "STORE", rect((600, 110), (0, -75), anchor=TOP), 80, GOLD, ring="#3A1A5A"),
        node("counters", rect((1080, 100), (0, -200), anchor=TOP), children=[
            counter("diamond", "goods_1015", (-360, 0)),
            counter("vornCoin", "goods_1001", (0, 0)),
            ticket_counter(),
        ]),
    ])
    toggles = node("Toggles", rect((1080, 120), (0, -340), anchor=TOP), component("ToggleGroup"), children=[
        tab("box", "Chests", -393), tab("hero", "Heroes", -131), tab("equipment", "Gear", 131),
        tab("currency", "Currency", 393)])
    lists = node("list", rect(stretch=True, inset=(0, HEADER / 2 + 10), pos=(0, -HEADER / 2 - 10)), children=[
        box_tab(),
        card_list("heroList", "HeroContent", [hero_card("hero_nuowa_kapian", 3001), hero_card("hero_rook", 3002),
                                               hero_card("hero_tumi", 3007)], 520),
        card_list("equipmentList", "EquipContent", [equip_card("equip_1", 2003), equip_card("equip_2", 2018),
                                                    equip_card("equip_3", 2038)], 340),
        currency_tab(),
    ], bind="Array")
    return node("UI_Store", rect(stretch=True), image("store_bg", sliced=True, raycast=True), component("UI_Store"),
                component("UIScaleAnimation", auto=False, time=0.25, size=[0.6, 0.6, 0.6], easyType="OutBack"),
                children=[lists, header, toggles, close_button()])


# ---- the box opening ------------------------------------------------------------------------------
def box_model(name, clip, active=False):
    return node(name, rect((560, 560), (0, -260)), image(f"{clip}_1"),
                component("ModelAnimation", clip=f"Models/{clip}", isLooping=False, playOnAwake=False),
                bind=["RectTransform", "Image", "ModelAnimation"], active=active)


def reveal_slot(name, pos):
    return node(name, rect((190, 190), pos), component("UIPart_goods"), children=[
        node("bg", rect((190, 190)), image("goods_slot", sliced=True)),
        node("icon", rect((150, 150)), image("goods_1003")),
        label("count", "", rect((300, 100), (0, -160)), 36, "#FFFFFF"),
    ])


def box_open():
    slots = [reveal_slot(f"slot{i + 1}", ((i % 3 - 1) * 330, 520 if i < 3 else 180)) for i in range(6)]
    return node("UI_BoxOpen", rect(stretch=True), image("white", "#0B1226E6", raycast=True), component("UI_BoxOpen"),
                children=[
        node("light", rect((1200, 1200), (0, -200)), image("reward_light", "#FFE59A99")),
        box_model("Box_usual", "box_usual"),
        box_model("Box_prime", "box_prime"),
        node("goods", rect((1080, 1200), (0, 0)), children=slots),
        label("tapHint", "Tap to continue", rect((900, 80), (0, -760)), 40, "#FFE59A"),
    ])


# ---- the hero hall ------------------------------------------------------------------------------
def hero_entry(index):
    return node(f"UIPart_Hero{index + 1}", rect((300, 360)), image("store_card_dark", sliced=True, raycast=True),
                component("Button"), component("UIPartHero"), children=[
        node("choose", rect((318, 378)), image("store_tab_on", "#FFD166", sliced=True)),
        node("back", rect((284, 344)), image("store_card_dark", sliced=True)),
        node("Image_icon", rect((200, 200), (0, 40)), image("hero_head_3001")),
        label("heroName", "", rect((280, 70), (0, -120)), 40, "#FFFFFF"),
        node("lock", rect((284, 344)), image("white", "#0B1226AA"), children=[
            node("padlock", rect((110, 110), (0, 40)), image("icon_lock"))]),
    ])


def hit_points(pips=14):
    """The hit-point pips of the hero in use: one heart a point, filled up to the saved points."""
    hearts = [node(f"hp_{i}", rect((40, 40)), image("icon_heart", "#FFFFFF40", preserveAspect=True), children=[
        node("fill", rect(stretch=True), image("icon_heart", preserveAspect=True))]) for i in range(pips)]
    layout = node("layout", rect(stretch=True),
                  component("HorizontalLayoutGroup", spacing=2, childAlignment="MiddleLeft", childControlWidth=False,
                            childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False),
                  children=hearts)
    return node("heroHp", rect((440, 60), (262, -350)), component("UIPartHeroHp"), children=[layout], bind="E")


def hero_hall():
    stars = [node(f"Image_star{i + 1}", rect((70, 70), ((i - 2) * 78, 0)), image("icon_star")) for i in range(5)]
    heroes = node("Scroll View", rect((1040, 400), (0, 225), anchor=BOTTOM), children=[
        node("Viewport", rect(stretch=True), children=[
            node("heroList", rect((1040, 380)), component("HorizontalLayoutGroup", spacing=30, childAlignment="MiddleCenter",
                                                          childControlWidth=False, childControlHeight=False,
                                                          childForceExpandWidth=False, childForceExpandHeight=False),
                 children=[hero_entry(i) for i in range(6)], bind="Array")])])
    stage = node("stage", rect((1000, 820), (0, -660), anchor=TOP), image("store_card_dark", sliced=True), children=[
        node("glow", rect((760, 760), (-180, -10)), image("reward_light", "#FFE59A88")),
        hero_figure(pos=(-190, -20), size=(520, 650)),
        label("heroName", "", rect((440, 90), (270, 320)), 64, GOLD, align="MiddleLeft", bind="E"),
        node("stars", rect((400, 70), (270, 240)), children=stars, bind="Array"),
        node("heroIntro", rect((440, 220), (270, 80)), text("", 34, "#E1E7F0", align="UpperLeft"), bind="E"),
        # The skill: its icon and name on one row, the description below them across the plate.
        node("skillPlate", rect((440, 260), (262, -190)), image("section_bar", sliced=True), children=[
            node("skill_icon", rect((84, 84), (-166, 72)), image("skill_5"), bind="E"),
            label("skillName", "", rect((320, 60), (46, 72)), 36, GOLD, align="MiddleLeft", bind="E"),
            node("skillIntro", rect((404, 140), (0, -54)), text("", 30, "#FFFFFF", align="UpperLeft"), bind="E")]),
        hit_points(),
    ])
    buttons = node("actions", rect((1000, 140), (0, 640), anchor=BOTTOM), children=[
        node("use", rect((420, 130)), image("button", sliced=True, raycast=True), component("Button"), children=[
            label("caption", "Use this hero", rect(stretch=True), 50, ring="#1A9488")], bind="E"),
        node("get", rect((420, 130)), image("button_orange", sliced=True, raycast=True), component("Button"), children=[
            label("caption", "Get in the store", rect(stretch=True), 46, ring="#D9770B")], bind="E"),
        label("stateTip", "", rect((600, 100)), 52, "#06D6A0", bind="E"),
    ])
    header = node("header", rect((1080, 220), (0, 0), anchor=TOP, pivot=TOP), image("store_header", sliced=True), children=[
        label("title", "HEROES", rect((600, 110), (0, -100), anchor=TOP), 80, GOLD, ring="#3A1A5A"),
        counter("coin", "goods_1001", (-375, -100), width=290),
    ])
    for child in header["children"]:
        if child["name"] == "coin":
            child["transform"].update(anchorMin=[0.5, 1], anchorMax=[0.5, 1])
    return node("UI_Hero", rect(stretch=True), image("store_bg", sliced=True, raycast=True), component("UIHero"),
                children=[header, stage, buttons, heroes, close_button()])


if __name__ == "__main__":
    write("UI_Store", store(), "menus")
    write("UI_BoxOpen", box_open(), "menus")
    write("UI_Hero", hero_hall(), "menus")
    sys.exit(finish())
