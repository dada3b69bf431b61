#!/usr/bin/env python3
"""Writes the templates of the chapter map (UI_Map) and of its chapter pages (UIPart_map1 to
UIPart_map5, ten level nodes each). Rerun it, then tools/uibind on UI_Map.json, after changing a
layout; --check fails when a committed template differs. The canvas is 1080 x 1920; positions are from the parent's centre."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_kit import finish, component, goods_widget, image, label, node, rect, write
from equip_panels import equipment_bar
from store_panels import counter as goods_counter, hit_points

TOP = (0.5, 1)
BOTTOM = (0.5, 0)
CHAPTERS = 5
# Where the ten nodes of a page stand: a path winding up from the bottom of the page.
# The path is pressed into the band between the top bar and the buttons above the equipment bar.
NODE_POS = [(x, round(0.85 * y + 180)) for x, y in [
    (-300, -600), (0, -660), (300, -560), (250, -370), (-60, -330),
    (-340, -200), (-200, -20), (120, -40), (340, 120), (20, 200)]]
REWARD_X = [-400, -200, 0, 200, 400]


def button(name, sprite, pos, size, children=(), anchor=None, bind="E", bind_name=None, active=True):
    n = node(name, rect(size, pos, anchor=anchor), image(sprite, raycast=True), component("Button"),
             children=children, bind=bind, active=active)
    if bind_name:
        n["bindName"] = bind_name
    return n


def mirrored(n):
    """The node flipped left to right (the right arrow is the left one's art)."""
    n["transform"]["scale"] = [-1, 1, 1]
    return n


def red_point(name):
    return node(name, rect((40, 40), (46, 46)), image("red_point"), bind="E", active=False)


def reward_item(name, pos=(0, 0), bind=None):
    return node(name, rect((150, 150), pos), image("white", "#00000001", raycast=True), component("Button"),
                component("UIPart_rewardLevelItem"), children=[
        node("Image_bg", rect((150, 150)), image("panel_dark")),
        node("Image_icon", rect((110, 110), (0, 6)), image("target_enemy"), active=False),
        node("Image_numbg", rect((70, 50), (0, -62)), image("counter_bar", sliced=True), active=False),
        label("Text_num", "", rect((80, 50), (0, -62)), 34, "#FFE59A", active=False),
        node("Image_v", rect((60, 60), (52, 52)), image("checkmark"), active=False),
    ], bind=bind)


def level_node(i):
    icons = node("taskIcon", rect((180, 50), (0, -78)), children=[
        node(f"Image_task{k}", rect((46, 46), ((k - 2) * 140, 0)), image(f"ui_icon_{k + 1}_2")) for k in (1, 2, 3)])
    icons["transform"]["scale"] = 0.4
    arrow = node("newArrow", rect((80, 80), (0, 120)), image("icon_arrow_right"), active=False)
    arrow["transform"]["rotation"] = [0, 0, -90]
    return node(f"tag{i + 1}", rect((180, 170), NODE_POS[i]), image("white", "#00000001", raycast=True),
                component("Button"), component("UIPart_mapTag"), children=[
        node("pad", rect((140, 110), (0, -10)), image("map_pad")),
        node("details", rect((180, 170)), children=[
            node("Image_bg", rect((150, 118), (0, -10)), image("map_carrier_1")),
            node("Image_bossBg", rect((170, 170), (0, 20)), image("glow", "#FF5A5AAA")),
            node("Image_boss", rect((110, 110), (0, 40)), image("boss_6001")),
            node("map_model_1", rect((60, 60), (60, 60)), image("icon_star")),
            icons,
        ], active=False),
        node("Image_currentPoint", rect((200, 200), (0, -10)), image("ring", "#FFE59A"), active=False),
        arrow,
        node("bossTag", rect((130, 130)), image("icon_lock"), active=False),
        label("Text_num", "", rect((120, 60), (0, -10)), 44, "#FFFFFF", ring="#1D2D50"),
    ])


def page(chapter):
    art = f"chapter_{(chapter - 1) % 3 + 1}"
    return node(f"UIPart_map{chapter}", rect((1080, 1920)), image(art, raycast=True), component("UIPart_map"),
                children=[node("Tags", rect((1080, 1920)), children=[level_node(i) for i in range(10)])])


def counter(name, sprite, x):
    return node(name, rect((200, 80), (x, -300), anchor=TOP), image("counter_bar", sliced=True, raycast=True),
                component("Text", text="0/0", fontSize=40, color="#FFFFFF", alignment="MiddleRight",
                          raycastTarget=False),
                component("Button"), children=[node("icon", rect((70, 70), (-70, 0)), image(sprite))], bind="E")


def target_num():
    n = label("Text_targetNum", "", rect((300, 100), (70, 210)), 64, align="MiddleLeft", bind="E")
    n["children"] = [node("smileIcon", rect((100, 100), (-210, 0)), image("target_enemy"), bind="E")]
    return n


def goal_icons():
    n = node("taskIcon", rect((300, 80), (0, 285)), children=[
        node(f"Image_task{k}", rect((70, 70), ((k - 2) * 160, 0)), image(f"ui_icon_{k + 1}_2")) for k in (1, 2, 3)],
             bind="Array")
    n["transform"]["scale"] = 0.55
    return n


def level_window():
    rewards = [goods_widget(f"goods{i + 1}", 100, pos=((i - 1.5) * 110, 0)) for i in range(4)]
    return node("levelSelect", rect((820, 760)), image("panel", sliced=True, raycast=True), children=[
        # Title, goals and target at the top, clear of a tutorial box over the fight button.
        label("Text_levelID", "", rect((760, 70), (0, 340)), 52, ring="#1D2D50", bind="E"),
        goal_icons(),
        target_num(),
        label("Text_", "Rewards", rect((300, 50), (0, 20), pivot=(0.5, 0)), 38, "#FFE59A", bind="E"),
        node("reward", rect((600, 140), (0, -50)), children=rewards, bind="Array"),
        label("Text_sp", "", rect((280, 50), (250, 20), pivot=(0.5, 0)), 34, "#FFE59A", bind="E", active=False),
        goods_widget("reward_sp", 100, pos=(250, -50), bind="E", active=False),
        node("geted_sp", rect((80, 80), (290, -22)), image("checkmark"), bind="E", active=False),
        button("ButtonFight", "button_orange", (0, -290), (460, 140),
               [label("fightText", "Fight", rect((400, 110)), 60, ring="#7A3A00")]),
    ], bind="E", active=False)


def medal():
    n = goods_widget("unbossMedal", 130, pos=(290, -60), bind="E")
    n["children"][1]["components"][0]["sprite"] = "goods_1013"
    return n


def boss_window():
    entries = node("rewardLevel", rect((600, 160), (-120, -60)), children=[
        reward_item(f"item{j + 1}", ((j - 1) * 170, 0)) for j in range(3)], bind="Array")
    entries["bindName"] = "bossLevelUnlock"
    return node("bossUnlock", rect((820, 420)), image("panel", sliced=True, raycast=True), children=[
        label("bossTitle", "Boss gate", rect((760, 90), (0, 140)), 52, ring="#1D2D50"),
        label("bossHint", "Clear these levels and collect the medals", rect((760, 60), (0, 70)), 32),
        entries,
        medal(),
        node("unbossMedal_v", rect((70, 70), (340, -10)), image("checkmark"), bind="E", active=False),
    ], bind="E", active=False)


def ui_map():
    ticket = goods_counter("gameTicket", "goods_1002", (385, -100), width=250, extra=[
        label("timer", "", rect((200, 40), (30, -70)), 32, "#FFE59A")])
    ticket["components"].append(component("UIPart_gameTicket"))
    coin = goods_counter("vornCoin", "goods_1001", (110, -100), width=220)
    for widget in (ticket, coin):
        widget["transform"] = rect(widget["transform"]["sizeDelta"], widget["transform"]["anchoredPosition"], anchor=TOP)
    hp = hit_points()
    hp["transform"] = rect((440, 60), (-250, -100), anchor=TOP)
    points = node("toggles", rect((300, 40), (0, 445), anchor=BOTTOM), component("ToggleGroup"), children=[
        node(f"point{i + 1}", rect((36, 36), ((i - 2) * 60, 0)), image("radio_bg"),
             component("Toggle", isOn=False, graphic=f"toggles/point{i + 1}/on", group="toggles"),
             children=[node("on", rect((24, 24)), image("radio_dot"))]) for i in range(CHAPTERS)], bind="Array")
    points["bindName"] = "points"
    layer = node("mapItems", rect((1080, 1920)), bind="E")
    layer["bindName"] = "mapLayer"
    rewards = node("rewardLevel", rect((1000, 170), (0, -440), anchor=TOP), image("panel_dark", sliced=True),
                   children=[reward_item(f"rewardLevel{i + 1}", (REWARD_X[i], 0)) for i in range(5)], bind="Array")
    rewards["bindName"] = "rewardLevels"
    name = label("Text_mapName", "", rect((700, 90), (0, -200), anchor=TOP), 56, ring="#1D2D50", bind="E")
    name["bindName"] = "mapName"
    ban = node("Image_levelSelectBan", rect((4000, 4000)), image("white", "#0B1226B0", raycast=True),
               component("Button"), bind="E", active=False)
    ban["bindName"] = "levelSelectBan"
    return node("UI_Map", rect(stretch=True), image("white", "#2E6B4F"), component("UIMap"), children=[
        layer,
        node("topBar", rect((1080, 520), (0, -260), anchor=TOP), image("white", "#1D2D5099")),
        hp, coin, ticket, name,
        counter("Text_task1Count", "ui_icon_2_1", -300), counter("Text_task2Count", "ui_icon_3_1", 0),
        counter("Text_task3Count", "ui_icon_4_1", 300),
        rewards,
        button("switchLeft", "map_icon_6", (-470, 0), (120, 120)),
        mirrored(button("switchRight", "map_icon_6", (470, 0), (120, 120))),
        points,
        button("home", "menu_home", (-420, 345), (140, 140), [red_point("homeRedPoint")], anchor=BOTTOM),
        button("hero", "hub_clinic", (-250, 345), (140, 140), [red_point("clinicRedPoint")], anchor=BOTTOM),
        button("start", "button_orange", (110, 345), (400, 130),
               [label("startText", "Quick start", rect((360, 110)), 52, ring="#7A3A00")], anchor=BOTTOM),
        button("set", "menu_set", (440, 345), (120, 120), anchor=BOTTOM),
        equipment_bar(),
        ban, level_window(), boss_window(),
    ])


if __name__ == "__main__":
    write("UI_Map", ui_map(), "menus")
    for c in range(1, CHAPTERS + 1):
        write(f"UIPart_map{c}", page(c))
    sys.exit(finish())
