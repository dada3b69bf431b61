#!/usr/bin/env python3
"""Writes the templates of the tutorial and result screens: the dialogue overlay (UI_Teach), the
spotlight (Panel_GameTeach), the result screen (Panel_GameEnd) with its reward cell, the key box's
click effect and the sparkle. Rerun it, then tools/uibind, after changing a layout."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_kit import component, image, label, node, rect, shadow, text, write

INK = "#2B2D42"
DARK = "#05080FC8"
REWARD_SLOTS = 8      # board goods cells (two rows of four); more are made as needed
KEY_BOX_SLOTS = 4
EXIT_SIZE = (280, 130)   # the exit buttons, inside the board's edges where they stop at x -330 and 330


def teach_overlay():
    def head(name, x):
        return node(name, rect((200, 200), (x, 30)), image("teach_head1", preserveAspect=True), bind="E")

    def name_tag(name, x):
        return node(name, rect((260, 56), (x, -92)), text("", 32, "#1F57B8"), bind="E")

    return node("UI_Teach", rect(stretch=True), component("PlinthEventListener"), component("UI_Teach"), children=[
        node("bg", rect(stretch=True), image("white", "#0B1220A6", raycast=True)),
        # The box hangs from its place a little above its lower edge: placed above an object it
        # stands clear of it, placed below one it stays well under it.
        node("dialogue", rect((1000, 250), (0, -570), pivot=(0.5, 0.1)), image("panel", sliced=True, raycast=True),
             children=[
            head("head1", -380), head("head2", 380), name_tag("name1", -380), name_tag("name2", 380),
            node("content", rect((540, 220), (0, 5)), text("", 38, INK, "MiddleLeft", lineSpacing=1.1), bind="E"),
        ], bind="E"),
        node("hand", rect((130, 130), pivot=(0.3, 0.9)), image("icon_hand"), bind="E", active=False),
        # Below the hub's top row of buttons, not over them.
        node("skip", rect((200, 90), (420, 740)), image("button_grey", sliced=True, raycast=True), children=[
            label("label", "Skip", rect(stretch=True), 38),
        ], bind="E", active=False),
    ])


def spotlight():
    def bar(name, pivot, size):
        return node(name, rect(size, pivot=pivot), image("white", DARK, raycast=True))

    return node("Panel_GameTeach", rect(stretch=True), component("GameTeachUICtrl"), children=[
        bar("black_l", (1, 0.5), (1080, 160)),
        bar("black_r", (0, 0.5), (1080, 160)),
        bar("black_u", (0.5, 0), (1080, 1920)),
        bar("black_d", (0.5, 1), (1080, 1920)),
        # The speaker's head and name stand where the spotlight puts them; the box sits under the
        # head with the name on its upper edge and the text below the name.
        node("dialogue", rect((1000, 420), (0, -760)), children=[
            node("box", rect((1000, 380), (0, 250)), image("panel", sliced=True)),
            node("head1", rect((240, 240), (-305, 529)), image("teach_head2", preserveAspect=True)),
            label("name1", "Captain Ray", rect((300, 56), (-370, 335)), 34),
            node("content", rect((880, 230), (0, 190)), text("", 40, INK, "MiddleLeft", lineSpacing=1.1)),
        ]),
        node("hand", rect((130, 130), pivot=(0.3, 0.9)), image("icon_hand"), active=False),
    ])


def slot_row(name, count, per_row, gap=(200, 200), top=0):
    slots = []
    for i in range(count):
        col, row = i % per_row, i // per_row
        x = (col - (per_row - 1) / 2) * gap[0]
        slots.append(node(f"slot_{i}", rect((170, 170), (x, top - row * gap[1])), image("goods_slot"), active=False))
    return node(name, rect((900, 400)), children=slots)


def button(name, caption, sprite, pos, children=(), size=(300, 130)):
    return node(name, rect(size, pos), image(sprite, sliced=True, raycast=True), component("Button"), children=[
        label("label", caption, rect(stretch=True), 46, ring="#00000055"), *children])


def result_screen():
    goals = [node(f"ima_taskBg_{i}", rect((170, 170), (0, 570)), image("cell_bg", sliced=True), children=[
        node(f"ima_taskIcon_{i}", rect((120, 120)), image(["target_path", "target_4001", "target_keybox"][i - 1],
                                                          "#FFFFFF88")),
    ]) for i in (1, 2, 3)]
    # The board: the title across its top edge, the goals under it, the goods won on a tray, the key
    # box below the tray, the exit buttons along the bottom, all inside the board's frame.
    board = node("bgPar", rect((1000, 1440), (0, 3000)), image("panel", sliced=True, raycast=True), children=[
        node("ima_titleBg", rect((620, 180), (0, 760)), image("defeat_t", preserveAspect=True)),
        node("ima_title", rect((620, 180), (0, 760)), image("title_win_1", preserveAspect=True)),
        *goals,
        node("Ima_levelRewardBg", rect((920, 500), (0, 200)), image("white", "#1D2D5022"), children=[
            node("ScrollView_levelReward", rect(stretch=True), children=[
                node("Viewport", rect(stretch=True), component("RectMask2D"), children=[
                    slot_row("content_levelReward", REWARD_SLOTS, 4, top=110)]),
            ]),
        ]),
        button("btn_toJD", "Home", "button_orange", (-1000, -624), [
            node("UIPait_redPoint", rect((44, 44), (116, 46)), image("circle", "#EF476F"), active=False)], EXIT_SIZE),
        button("btn_toNext", "Next", "button", (1000, -624), size=EXIT_SIZE),
        button("btn_toAgain", "Again", "button_red", (1000, -624), size=EXIT_SIZE),
        node("btn_j_box", rect((320, 300), (0, -230)), image("white", "#FFFFFF00", raycast=True), component("Button"),
             children=[node("j_box", rect((320, 300)), component(
                 "SkeletonGraphic", skeletonDataAsset="Spine/j_box_SkeletonData", animationName="stand_by",
                 loop=True, raycastTarget=False))]),
        label("tex_djkbx", "Tap the key box to open it!", rect((800, 70), (0, -420)), 42, "#FFD166"),
        node("temp_keyBoxReward", rect((900, 220), (0, -230)), children=[
            node("bg", rect((900, 220)), image("white", "#FFD16633"), children=[
                slot_row("content_keyBoxReward", KEY_BOX_SLOTS, 4)]),
        ]),
    ])
    heroes = ["Spine/hero_3001_SkeletonData", "Spine/hero_3002_SkeletonData", "Spine/hero_3007_SkeletonData"]
    # The failure box, drawn over the board: the message and the fallen hero stay in view when the
    # board slides in under them; the count and the revive button stand below the hero.
    fail = node("bg_fh", rect((900, 1000), (0, 120)), children=[
        node("ske_hero", rect((380, 380), (0, -60)), component("HeroUISpine", role_skeletonDataAssetList=heroes),
             children=[node("figure", rect((380, 380)), component(
                 "SkeletonGraphic", skeletonDataAsset=heroes[0], animationName="siwangdaodi", loop=False,
                 raycastTarget=False, color="#FFFFFF00")),
                 # The hero's picture, lying down: the skeleton times the pose, the picture shows it.
                 node("figure_art", rect((360, 360)), image("hero_3001", "#C8CCD8", preserveAspect=True),
                      children=[])]),
        label("tex_failTips", "Your hero has fallen!", rect((860, 80), (0, 230)), 56, "#FFFFFF"),
        label("tex_tzfailTips", "The challenge goal was not met.", rect((860, 70), (0, -520)), 40, "#FFD166",
              active=False),
        node("tex_fhCount", rect((240, 200), (0, -330)), text("10", 150, "#FFD166"), shadow("#000000AA")),
        button("btn_fh", "Revive", "button_orange", (0, -520), [
            node("ad", rect((60, 60), (-110, 0)), image("icon_star"))]),
    ])
    ticket = node("gameTicket", rect((260, 90), (-170, -70), anchor=(1, 1)), image("counter_bar", sliced=True),
                  children=[node("icon", rect((80, 80), (-90, 0)), image("icon_ticket")),
                            node("count", rect((150, 80), (30, 0)), text("0", 44, "#FFFFFF"))])
    return node("Panel_GameEnd", rect(stretch=True), component("GameEndUICtrl"), children=[
        node("bg_fh_black", rect(stretch=True), image("white", "#0B1220CC", raycast=True)),
        board, fail, ticket,
    ])


def reward_cell():
    return node("UIPart_gameEndReward", rect((170, 170)), component("UIPart_gameEndReward"), children=[
        node("bg_ipad", rect((170, 170)), image("panel_dark", sliced=True), active=False),
        node("Ima_icon", rect((100, 100)), image("goods_1001")),
        label("Text_count", "", rect((136, 46), (0, -54)), 34, align="MiddleRight"),
    ])


def frames_effect(name, sprite_head, count, size, end_destroy):
    frames = [f"{sprite_head}{i}" for i in range(1, count + 1)]
    return node(name, rect(size), image(frames[0]), component("UIAni_frame", aniSpriteList=frames, isLoop=not end_destroy,
                                                              isEndDes=end_destroy, isCanSetNativeSize=False))


if __name__ == "__main__":
    write("UI_Teach", teach_overlay())
    write("Panel_GameTeach", spotlight())
    write("Panel_GameEnd", result_screen())
    write("UIPart_gameEndReward", reward_cell())
    write("UIPart_J_box_click_ani", frames_effect("UIPart_J_box_click_ani", "tx_baoji_", 8, (220, 220), True))
    write("xxtxsg", frames_effect("xxtxsg", "xxtxsg_", 8, (260, 260), False))
