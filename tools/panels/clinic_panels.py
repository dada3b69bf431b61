#!/usr/bin/env python3
"""Writes the template of the clinic (UI_Treatment): the three hit-point offers and the quick-repair
rows of the items on the equipment bar. Rerun it, then tools/uibind, after changing a layout;
--check fails when the committed template differs. The canvas is 1080 x 1920."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_kit import finish, component, image, label, node, rect, text, write
from equip_panels import equipment_bar
from store_panels import close_button, counter, hit_points

GOLD = "#FFD166"
INK = "#2B2D42"
TOP = (0.5, 1)
HEADER = 420
OFFERS = 3
REPAIR_ROWS = 5
ROW_HEIGHT = 350  # the repair section is this times the rows shown: its title and one row
ROW = 280  # a repair row, 10 apart, under a title 70 high
COST_ENTRIES = 3
BAR_SPACE = 300  # kept clear at the foot for the equipment bar


def section_title(caption, y=-40):
    return node("head", rect((1000, 64), (0, y), anchor=TOP), image("section_bar", sliced=True), children=[
        label("title", caption, rect((900, 64)), 44, GOLD, align="MiddleLeft")])


def offer(index):
    """One hit-point offer: the hearts it gives and its price in coins (both filled from the
    clinic's table when the panel starts)."""
    x = (index - 1) * 330
    return node(f"hpItem{index + 1}", rect((310, 420), (x, 0)), image("store_card", sliced=True, raycast=True),
                component("Button"), children=[
        node("glow", rect((260, 260), (0, 60)), image("reward_light", "#FF8FA3AA")),
        node("heart", rect((170, 170), (0, 70)), image("goods_1016", preserveAspect=True)),
        label("amount", "", rect((280, 80), (0, -60)), 54, "#FFFFFF", ring="#A4133C"),
        node("buy", rect((250, 90), (0, -150)), image("price_tag", sliced=True), children=[
            node("coinIcon", rect((70, 70), (-78, 2)), image("goods_1001")),
            label("price", "", rect((160, 80), (30, 2)), 48, ring="#03704F")]),
    ], bind="E")


def offers_group():
    items = node("items", rect((1000, 420), (0, -140), anchor=TOP, pivot=TOP),
                 children=[offer(i) for i in range(OFFERS)], bind="Array")
    return node("group1", rect((1080, 600)), children=[section_title("Hit points"), items])


def cost_entry(index):
    """One goods of a repair's cost: icon and count side by side."""
    return node(f"goods{index + 1}", rect((220, 100), ((index - 1) * 230, 0)), component("UIPart_goods"), children=[
        node("icon", {**rect((128, 128), (-60, 0)), "scale": [0.65, 0.65, 1]}, image("goods_1003"),
             component("GraySprite", enabled=False)),
        node("count", rect((120, 80), (50, 0)), text("", 44, "#FFFFFF", align="MiddleLeft"),
             component("Outline", effectColor="#1A1F2B", effectDistance=[2, -2])),
    ])


def repair_row(index):
    """One item of the bar: its icon, the cost of one durability point, and the button look; greyed
    when the item needs no repair."""
    def grey():
        return component("GraySprite", enabled=False)
    return node(f"repair_{index + 1}", rect((1000, ROW)), image("store_card", sliced=True, raycast=True), grey(),
                component("Button"), component("UIPart_fastRepair"), children=[
        node("slot", rect((210, 210), (-360, 0)), image("goods_slot", sliced=True), grey()),
        node("icon", {**rect((128, 128), (-360, 0)), "scale": [1.25, 1.25, 1]}, image("equip_2003"), grey()),
        label("caption", "Repair +1 durability", rect((620, 60), (140, 85)), 40, INK, align="MiddleLeft", ring=None),
        node("cost", rect((700, 100), (110, -5)), children=[cost_entry(i) for i in range(COST_ENTRIES)]),
        node("fix", rect((220, 76), (350, -90)), image("button", sliced=True), grey(),
             children=[label("caption", "Repair", rect(stretch=True), 40, ring="#1A9488")]),
    ], bind="E")


def repair_group():
    rows = node("items_repair", rect((1080, ROW_HEIGHT * REPAIR_ROWS - 70), (0, -70), anchor=TOP, pivot=TOP),
                component("VerticalLayoutGroup", spacing=10, childAlignment="UpperCenter", childControlWidth=False,
                          childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False),
                children=[repair_row(i) for i in range(REPAIR_ROWS)], bind="Array")
    return node("group2", rect((1080, ROW_HEIGHT * REPAIR_ROWS)), children=[section_title("Quick repair", -32), rows],
                bind="E")


def scroll_view():
    path = "ScrollView"
    content = node("Content", rect((1080, 600), (0, 0), anchor=TOP, pivot=TOP),
                   component("VerticalLayoutGroup", spacing=20, childAlignment="UpperCenter", childControlWidth=False,
                             childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False),
                   component("ContentSizeFitter", verticalFit="PreferredSize"),
                   children=[offers_group(), repair_group()])
    return node(path, rect(stretch=True, inset=(0, (HEADER + BAR_SPACE) / 2), pos=(0, (BAR_SPACE - HEADER) / 2)),
                component("ScrollRect", content=f"{path}/Viewport/Content", viewport=f"{path}/Viewport",
                          horizontal=False, vertical=True, movementType="Elastic"), children=[
        node("Viewport", rect(stretch=True), image("white", "#FFFFFF01", raycast=True), component("RectMask2D"),
             children=[content])])


def clinic():
    hp = hit_points()
    hp["transform"] = rect((440, 60), (0, -330), anchor=TOP)
    header = node("header", rect((1080, HEADER), (0, 0), anchor=TOP, pivot=TOP), image("store_header", sliced=True),
                  children=[
        label("title", "CLINIC", rect((600, 110), (0, -80), anchor=TOP), 80, GOLD, ring="#3A1A5A"),
        node("cross", rect((110, 110), (-260, -80), anchor=TOP), image("hub_clinic", preserveAspect=True)),
        counter("coin", "goods_1001", (-330, -210), width=300),
        hp,
    ])
    for child in header["children"]:
        if child["name"] == "coin":
            child["transform"].update(anchorMin=[0.5, 1], anchorMax=[0.5, 1])
    return node("UI_Treatment", rect(stretch=True), image("store_bg", sliced=True, raycast=True),
                component("UITreatment"), children=[scroll_view(), header, equipment_bar(), close_button()])


if __name__ == "__main__":
    write("UI_Treatment", clinic(), "menus")
    sys.exit(finish())
