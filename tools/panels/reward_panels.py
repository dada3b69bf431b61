#!/usr/bin/env python3
"""Writes the templates of the reward popup (UI_GoodsPrompt) and the flying-goods overlay
(Panel_GoodsAnimation). Rerun it, then tools/uibind, after changing a layout; --check fails when a committed
template differs."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_kit import finish, component, goods_widget, image, label, node, rect, write

SLOT_GAP = 290
ROW_Y = (330, 40, -250)


def hero_figure(name="HeroUISpine", pos=(0, 0), size=(520, 700), active=True, bind="E"):
    heroes = ["Spine/hero_3001_SkeletonData", "Spine/hero_3002_SkeletonData", "Spine/hero_3007_SkeletonData"]
    return node(name, rect(size, pos), component("HeroUISpine", role_skeletonDataAssetList=heroes), children=[
        node("figure", rect(size), component("SkeletonGraphic", skeletonDataAsset=heroes[0], animationName="daiji",
                                             loop=True, raycastTarget=False, color="#FFFFFF")),
    ], bind=bind, active=active)


def goods_prompt():
    rows = []
    for r, y in enumerate(ROW_Y):
        slots = [goods_widget(f"goods{3 * r + i + 1}", 170, pos=((i - 1) * SLOT_GAP, 0)) for i in range(3)]
        rows.append(node(f"goodsP{r + 1}", rect((1000, 300), (0, y)),
                         component("HorizontalLayoutGroup", spacing=110, childAlignment="MiddleCenter",
                                   childControlWidth=False, childControlHeight=False,
                                   childForceExpandWidth=False, childForceExpandHeight=False),
                         children=slots, bind="Array"))
    return node("UI_GoodsPrompt", rect(stretch=True), image("white", "#0B1226D9", raycast=True),
                component("UI_GoodsPrompt"), children=[
        node("light", rect((1300, 1300), (0, 120)), image("reward_light", "#FFE59ACC"), bind="E"),
        node("title", rect((720, 190), (0, 660)), image("reward_banner", sliced=True), children=[
            label("titleText", "REWARDS", rect((560, 120), (0, 6)), 76, "#FFFFFF", ring="#7E1733"),
        ], bind="E"),
        *rows,
        hero_figure(pos=(0, 60), active=False),
        label("tapHint", "Tap anywhere to continue", rect((900, 80), (0, -720)), 40, "#FFE59A"),
    ])


def goods_animation():
    icons = [node(f"icon{i + 1}", rect((96, 96)), image("goods_1001"), active=False) for i in range(10)]
    return node("Panel_GoodsAnimation", rect(stretch=True), component("GoodsAnimation"), children=[
        node("icons", rect((100, 100)), children=icons),
    ])


if __name__ == "__main__":
    write("UI_GoodsPrompt", goods_prompt(), "menus")
    write("Panel_GoodsAnimation", goods_animation())
    sys.exit(finish())
