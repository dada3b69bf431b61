#!/usr/bin/env python3
"""Writes the templates of the workshop (UI_Equip), its item cell (UIPart_equipment) and the
equipment bar widget that the workshop, map, clinic and task panels share (`equipment_bar`).
Rerun it, then tools/uibind, after changing a layout; --check fails when a committed template
differs."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_kit import finish, component, image, label, node, rect, text, write
from store_panels import counter, hit_points

GOLD = "#FFD166"
BRASS_RING = "#5E3A17"
TOP = (0.5, 1)
BOTTOM = (0.5, 0)
SLOT_GAP = 210  # five slots SLOT_GAP apart sit inside the bar's frame on the 1080 canvas
SLOT = 150
TABS = ["cloth", "weapon", "weapon2", "shield", "prop"]
COST_ENTRIES = 4
BAG_CELLS = 12


def equipment_bar(name="UIPart_common_bottomMenu", pos=(0, 150), bind_name="bottomMenu"):
    """The five-slot equipment bar: slot frames, empty marks, item icons, locks and durability."""
    xs = [(i - 2) * SLOT_GAP for i in range(5)]
    frames = [node(f"posBg{i}", rect((SLOT, SLOT), (x, 0)),
                   image("equip_slot_passive" if i == 2 else "equip_slot", sliced=True)) for i, x in enumerate(xs)]
    empties = [node(f"iconBg{i}", rect((96, 96), (x, 0)), image("equip_slot_cloth" if i == 2 else "equip_slot_empty",
                                                                raycast=True)) for i, x in enumerate(xs)]
    icons = [node(f"icon{i}", rect((128, 128), (x, 0)), image("equip_2044", raycast=True), active=False)
             for i, x in enumerate(xs)]
    locks = [node(f"lock{i}", rect((SLOT, SLOT), (x, 0)), image("equip_slot", "#10141FCC", sliced=True, raycast=True), children=[
        node("padlock", rect((96, 96)), image("icon_lock"))], active=False) for i, x in enumerate(xs)]
    times = [node(f"time{i}", rect((SLOT - 10, 56), (x, -48)),
                  text("", 46, "#FFFFFF", align="MiddleRight", richText=True),
                  component("Outline", effectColor="#1A1F2B", effectDistance=[3, -3])) for i, x in enumerate(xs)]
    n = node(name, rect((1080, 240), pos, anchor=BOTTOM), image("equip_bar", sliced=True, raycast=True),
             component("UIPart_common_bottomMenu"), children=[
        node("posBgs", rect((1080, 240)), children=frames),
        node("iconBgs", rect((1080, 240)), children=empties),
        node("icons", rect((1080, 240)), children=icons),
        node("locks", rect((1080, 240)), children=locks),
        node("times", rect((1080, 240)), children=times),
    ], bind="E")
    if bind_name:
        n["bindName"] = bind_name
    return n


def goods_entry(name, size, icon_scale, count_size, count_pos, bg=None):
    """A goods widget whose icon keeps its native size under a fixed scale; `count_pos` puts the
    count beside the icon instead of at the bottom right."""
    icon_at = (-size[0] / 2 + 50, 0) if count_pos else (0, 0)
    return node(name, rect(size), component("UIPart_goods"), children=[
        node("bg", rect(size), image(bg, sliced=True) if bg else None),
        node("icon", {**rect((128, 128), icon_at), "scale": [icon_scale, icon_scale, 1]}, image("goods_1003"),
             component("GraySprite", enabled=False)),
        label("count", "", rect((size[0] - 90, size[1]), count_pos or (0, -size[1] / 2 + 22)), count_size,
              align="MiddleLeft" if count_pos else "MiddleRight"),
    ])


def button(name, caption, sprite, pos, bind_name, ring):
    n = node(name, rect((440, 130), pos), image(sprite, sliced=True, raycast=True), component("Button"), children=[
        label("caption", caption, rect(stretch=True, inset=(10, 0)), 52, ring=ring)], bind="E", active=False)
    n["bindName"] = bind_name
    return n


def frames(name, head, count, loop):
    return node(name, rect((480, 480)), image(f"{head}_1"),
                component("UIAni_frame", aniSpriteList=[f"{head}_{i + 1}" for i in range(count)], isLoop=loop,
                          isCanSetNativeSize=False), bind="E", active=False)


def tab(index, kind, x):
    name = f"Toggle_equip{index}" if kind != "bag" else "Toggle_bag"
    kids = [node("on", rect(stretch=True), image("equip_tab_on", sliced=True)),
            node("icon", rect((96, 96)), image(f"equip_tab_{kind}"))]
    if kind != "bag":
        kids.append(node("redPoint", rect((40, 40), (58, 40)), image("red_point"), bind="E", active=False)
                    | {"bindName": f"equip{index}RedPoint"})
    return node(name, rect((160, 120), (x, 0)), image("equip_tab", sliced=True, raycast=True),
                component("Toggle", isOn=index == 1, graphic=f"Toggles/{name}/on", group="Toggles"),
                children=kids, bind="E") | {"bindName": f"tgEquip{index}" if kind != "bag" else "tgBag"}


# The item icon and the analyse and make buttons stay clear of the screen's middle band, where the
# tutorial's dialogue box stands while it points at them.
def equip_group():
    scroll = node("Scroll View", rect((1040, 240), (0, -1500), anchor=TOP),
                  component("ScrollRect", content="equipGroup/Scroll View/Viewport/Content",
                            viewport="equipGroup/Scroll View/Viewport", horizontal=True, vertical=False,
                            movementType="Elastic"),
                  component("ScrollList", horizontal=True, spacing=10, paddingStart=10, paddingEnd=10), children=[
        node("Viewport", rect(stretch=True), image("white", "#00000030", raycast=True), component("RectMask2D"), children=[
            node("Content", rect((0, 240), (0, 0), anchor=(0, 0.5), pivot=(0, 0.5)))]),
    ], bind="E") | {"bindName": "equipScroller"}
    costs = [goods_entry(f"cost{i + 1}", (206, 95), 0.55, 40, (40, 0)) for i in range(COST_ENTRIES)]
    return node("equipGroup", rect(stretch=True), children=[
        scroll,
        node("infoBg", rect((1000, 880), (0, -920), anchor=TOP), image("equip_plate", sliced=True)),
        node("Image_paper", rect((440, 400), (0, -650), anchor=TOP), image("equip_paper"), bind="E")
        | {"bindName": "paperBg"},
        node("equipIcon", {**rect((128, 128), (0, -650), anchor=TOP), "scale": [2.2, 2.2, 1]}, image("equip_2044"),
             component("GraySprite", enabled=False), bind="E"),
        frames("equipAni_get", "equip_ani_get", 6, True) | {"transform": rect((480, 480), (0, -650), anchor=TOP)},
        frames("equipAni_analyse", "equip_ani_analyse", 8, False) | {"transform": rect((440, 400), (0, -650), anchor=TOP)},
        frames("equipAni_make", "equip_ani_make", 8, False) | {"transform": rect((480, 480), (0, -650), anchor=TOP)},
        label("Text_equipName", "", rect((900, 80), (0, -890), anchor=TOP), 60, GOLD, ring=BRASS_RING, bind="E")
        | {"bindName": "equipName"},
        node("Text_equipIntro", rect((900, 110), (0, -980), anchor=TOP), text("", 36, "#E1E7F0"), bind="E")
        | {"bindName": "equipIntro"},
        label("Text_tip", "", rect((900, 70), (0, -1060), anchor=TOP), 42, "#06D6A0", bind="E") | {"bindName": "textTip"},
        node("costBg", rect((206, 95), (0, -1140), anchor=TOP), image("equip_cost_bg", sliced=True), bind="E",
             active=False),
        node("cost", rect((900, 95), (0, -1140), anchor=TOP),
             component("HorizontalLayoutGroup", spacing=0, childAlignment="MiddleCenter", childControlWidth=False,
                       childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False),
             children=costs, bind="Array"),
        button("ButtonUnlock", "Analyse", "button", (0, -1265), "btUnlock", "#1A9488") | {
            "transform": rect((440, 130), (0, -1265), anchor=TOP)},
        button("ButtonMake", "Make", "button_orange", (0, -1265), "btMake", "#D9770B") | {
            "transform": rect((440, 130), (0, -1265), anchor=TOP)},
        button("ButtonRepair", "Repair", "button", (0, -1265), "btRepair", "#1A9488") | {
            "transform": rect((440, 130), (0, -1265), anchor=TOP)},
    ], bind="E")


def bag_group():
    cells = [goods_entry(f"item{i + 1}", (200, 200), 1.0, 40, None, bg="equip_cell") for i in range(BAG_CELLS)]
    return node("bagGroup", rect(stretch=True), children=[
        node("bagBg", rect((1000, 1110), (0, -1085), anchor=TOP), image("equip_plate", sliced=True)),
        label("title", "Materials", rect((800, 90), (0, -600), anchor=TOP), 56, GOLD, ring=BRASS_RING),
        node("items", rect((920, 720), (0, -1020), anchor=TOP),
             component("GridLayoutGroup", cellSize=[200, 200], spacing=[40, 40], childAlignment="UpperCenter",
                       constraint="FixedColumnCount", constraintCount=4),
             children=cells, bind="Array"),
        label("note", "Materials come from levels, tasks and store chests.", rect((900, 60), (0, -1560), anchor=TOP), 34,
              "#B8BCC8", ring=None),
    ], bind="E", active=False)


def material_bar():
    slots = [node(f"bar{i + 1}", rect((250, 84), ((i - 1) * 270, 0)), image("counter_bar", sliced=True),
                  component("UIPart_goods"), children=[
        node("icon", {**rect((128, 128), (-80, 0)), "scale": [0.55, 0.55, 1]}, image("goods_1003")),
        label("count", "0", rect((150, 70), (40, 0)), 44, align="MiddleCenter"),
    ]) for i in range(3)]
    return node("ItemsBar", rect((820, 90), (90, -290), anchor=TOP), children=slots, bind="Array")


def workshop():
    header = node("header", rect((1080, 340), (0, 0), anchor=TOP, pivot=TOP), image("equip_header", sliced=True), children=[
        label("title", "WORKSHOP", rect((600, 110), (0, -80), anchor=TOP), 80, GOLD, ring=BRASS_RING),
        hit_points() | {"transform": rect((440, 60), (-260, -185), anchor=TOP)},
        counter("vornCoin", "goods_1001", (300, -185), width=290) | {"transform": rect((290, 96), (300, -185), anchor=TOP)},
        node("materialsIcon", rect((96, 96), (-440, -290), anchor=TOP), image("equip_tab_bag")),
    ])
    esc = node("esc", rect((120, 120), (-80, -80), anchor=(1, 1)), image("icon_close", raycast=True), component("Button"),
               bind="E")
    toggles = node("Toggles", rect((1080, 120), (0, -415), anchor=TOP), component("ToggleGroup"), children=[
        tab(i + 1, kind, (i - 2.5) * 172) for i, kind in enumerate(TABS + ["bag"])])
    return node("UI_Equip", rect(stretch=True), image("equip_bg", sliced=True, raycast=True), component("UIEquip"),
                component("UIEquipDrag", equipUI=".", equipIcon="equipGroup/equipIcon",
                          bottomMenu="UIPart_common_bottomMenu"),
                children=[header, material_bar(), toggles, equip_group(), bag_group(), equipment_bar(), esc])


def equipment_cell():
    return node("UIPart_equipment", rect((210, 220)), image("equip_cell", sliced=True, raycast=True), component("Button"),
                component("UIPart_equipment"), children=[
        node("icon", rect((128, 128)), image("equip_2044"), component("GraySprite", enabled=False), bind="E"),
        node("choose", rect((214, 224)), image("equip_cell_choose", sliced=True), bind="E", active=False)
        | {"bindName": "seletedTag"},
        node("redPoint", rect((40, 40), (80, 84)), image("red_point"), bind="E", active=False),
    ])


if __name__ == "__main__":
    write("UI_Equip", workshop(), "menus")
    write("UIPart_equipment", equipment_cell(), "menus")
    sys.exit(finish())
