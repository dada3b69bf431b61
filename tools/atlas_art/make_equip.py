#!/usr/bin/env python3
"""Writes resources/Atlas/art_equip.json: the art of the workshop and of the equipment bar (the
workshop's boards and plates, the five type tabs and the bag tab, item cells, the design paper,
cost plate, bar and slots, and the frames of the new-design, analyse and make animations). Rerun
it, then tools/atlas_art, after changing a drawing."""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_shapes import alpha, circ, ellipse, line, poly, rotate, rr, shadow, star, write_book

PALETTE = {
    "brass": "#E0A84A", "brassDark": "#9C6A1E", "brassLight": "#FFD98A", "iron": "#4A5468", "ironDark": "#2C3344",
    "ironLight": "#6E7A93", "plan": "#2F6FB5", "planDark": "#1F4C80", "planLine": "#9CC9F5", "ember": "#FF7A1A",
}
sprites = {}


def sprite(name, size, layers, **extra):
    sprites[name] = dict(size=list(size), layers=layers, **extra)


# ---- boards and plates ----------------------------------------------------------------------------
sprite("equip_bg", (96, 96), [rr(0, 0, 96, 96, 0, "ironDark", bottom="#1A1F2B")], border=[8, 8, 8, 8])
sprite("equip_header", (96, 96), [
    rr(0, 0, 96, 92, 0, "iron", bottom="ironDark"), rr(0, 84, 96, 12, 0, "brassDark"), rr(0, 84, 96, 4, 0, "brass"),
], border=[10, 10, 10, 22])
sprite("equip_plate", (128, 128), [
    rr(4, 10, 120, 114, 24, "#00000050"),
    rr(4, 4, 120, 114, 24, "ironLight", bottom="iron", stroke="brassDark", sw=6),
    rr(18, 14, 92, 8, 4, "#FFFFFF30"),
] + [circ(x, y, 5, "brass", stroke="brassDark", sw=2) for x in (18, 110) for y in (18, 104)], border=[40, 40, 40, 40])
sprite("equip_cost_bg", (96, 64), [rr(2, 2, 92, 60, 20, "#00000070", stroke="brass", sw=3)], border=[30, 28, 30, 28])
sprite("equip_tab", (128, 112), [
    rr(4, 10, 120, 98, 22, "#00000040"),
    rr(4, 4, 120, 98, 22, "iron", bottom="ironDark", stroke="ironLight", sw=4),
], border=[36, 36, 36, 36])
sprite("equip_tab_on", (128, 112), [
    rr(4, 4, 120, 98, 22, "brass", bottom="brassDark", stroke="brassLight", sw=5),
    rr(18, 12, 92, 10, 5, "#FFFFFF50"),
], border=[36, 36, 36, 36])

# ---- the tab icons ------------------------------------------------------------------------------
sprite("equip_tab_cloth", (96, 96), [  # a cloak
    poly([(30, 16), (66, 16), (84, 84), (48, 74), (12, 84)], "purple", bottom="purpleDark", stroke="ink", sw=4, round=4),
    rr(30, 10, 36, 14, 6, "brass", stroke="ink", sw=3), circ(48, 18, 5, "brassLight")])
sprite("equip_tab_weapon", (96, 96), [  # a sword
    line([(24, 76), (76, 16)], 14, "ink"), line([(24, 76), (76, 16)], 8, "silver"),
    line([(18, 56), (44, 82)], 12, "ink"), line([(18, 56), (44, 82)], 7, "brass"), circ(18, 84, 8, "brass", stroke="ink", sw=3)])
sprite("equip_tab_weapon2", (96, 96), [  # a bow with its arrow
    line([(26, 12), (18, 48), (26, 84)], 12, "ink"), line([(26, 12), (18, 48), (26, 84)], 7, "wood"),
    line([(26, 12), (26, 84)], 3, "silver"), line([(20, 48), (84, 48)], 5, "ink"),
    poly([(84, 48), (70, 40), (70, 56)], "silver", stroke="ink", sw=2)])
sprite("equip_tab_shield", (96, 96), [
    poly([(48, 10), (82, 22), (78, 58), (48, 88), (18, 58), (14, 22)], "blue", bottom="blueDark", stroke="ink", sw=4, round=4),
    poly([(48, 22), (70, 30), (67, 56), (48, 76)], "#FFFFFF30"), star(48, 46, 14, 6, 5, "brassLight")])
sprite("equip_tab_prop", (96, 96), [  # a potion
    rr(38, 10, 20, 18, 4, "wood", stroke="ink", sw=3), circ(48, 58, 30, "green", bottom="greenDark", stroke="ink", sw=4),
    rr(40, 24, 16, 12, 2, "silver", stroke="ink", sw=3), circ(38, 50, 7, "#FFFFFF66")])
sprite("equip_tab_bag", (96, 96), [
    poly([(20, 36), (76, 36), (84, 86), (12, 86)], "wood", bottom="brassDark", stroke="ink", sw=4, round=6),
    poly([(30, 36), (38, 14), (58, 14), (66, 36)], "#00000000", stroke="ink", sw=5),
    rr(38, 50, 20, 14, 4, "brass", stroke="ink", sw=3)])

# ---- item cells and the design paper --------------------------------------------------------------
sprite("equip_cell", (128, 128), [
    rr(6, 10, 116, 112, 22, "#00000050"),
    rr(6, 6, 116, 112, 22, "cream", bottom="creamDark", stroke="brassDark", sw=5),
], border=[36, 36, 36, 36])
sprite("equip_cell_choose", (128, 128), [
    rr(3, 3, 122, 122, 26, "#00000000", stroke="brassLight", sw=8), rr(9, 9, 110, 110, 22, "#00000000", stroke="brass", sw=3),
], border=[40, 40, 40, 40])
grid = [line([(x, 8), (x, 248)], 2, alpha("#9CC9F5", 0.35)) for x in range(24, 240, 24)]
grid += [line([(8, y), (248, y)], 2, alpha("#9CC9F5", 0.35)) for y in range(24, 240, 24)]
sprite("equip_paper", (256, 256), [
    rr(8, 14, 240, 236, 10, "#00000050"), rr(8, 8, 240, 236, 10, "plan", bottom="planDark", stroke="planLine", sw=4),
    *grid, circ(128, 128, 70, "#00000000", stroke=alpha("#9CC9F5", 0.6), sw=3),
    line([(128, 40), (128, 216)], 2, alpha("#FFFFFF", 0.5)), line([(40, 128), (216, 128)], 2, alpha("#FFFFFF", 0.5)),
    poly([(248, 200), (248, 248), (200, 248)], "planLine"),
])

# ---- the bar ------------------------------------------------------------------------------------
sprite("equip_bar", (128, 96), [
    rr(0, 6, 128, 90, 26, "#00000060"), rr(0, 0, 128, 88, 26, "iron", bottom="ironDark", stroke="brassDark", sw=5),
], border=[40, 36, 40, 36])
sprite("equip_slot", (128, 128), [
    rr(6, 10, 116, 112, 26, "#00000050"), rr(6, 6, 116, 112, 26, "ironLight", bottom="iron", stroke="silver", sw=4),
], border=[40, 40, 40, 40])
sprite("equip_slot_passive", (128, 128), [
    rr(6, 10, 116, 112, 26, "#00000050"), rr(6, 6, 116, 112, 26, "purpleLight", bottom="purpleDark", stroke="brassLight", sw=5),
], border=[40, 40, 40, 40])
sprite("equip_slot_empty", (96, 96), [
    circ(48, 48, 34, "#00000000", stroke=alpha("#FFFFFF", 0.45), sw=5),
    line([(48, 30), (48, 66)], 7, alpha("#FFFFFF", 0.45)), line([(30, 48), (66, 48)], 7, alpha("#FFFFFF", 0.45))])
sprite("equip_slot_cloth", (96, 96), [  # the passive slot's empty mark: a cloak's outline
    poly([(30, 18), (66, 18), (82, 80), (48, 70), (14, 80)], "#00000000", stroke=alpha("#FFFFFF", 0.55), sw=5, round=4)])


# ---- animations -------------------------------------------------------------------------------------
def new_design(t):
    """A glowing ring that grows and fades around a new design, with sparkles."""
    r = 60 + 60 * t
    a = 0.8 * (1 - t)
    L = [circ(128, 128, r, "#00000000", stroke=alpha("#FFE59A", a), sw=10),
         circ(128, 128, r * 0.7, "#00000000", stroke=alpha("#FFFFFF", a * 0.8), sw=4)]
    for k in range(6):
        ang = math.radians(k * 60 + t * 90)
        L.append(star(128 + math.cos(ang) * (r + 8), 128 + math.sin(ang) * (r + 8), 12, 5, 4, alpha("#FFF4C0", 0.3 + a)))
    return L


def analyse(t):
    """A scanning beam sweeping the design from top to bottom, a lens following it."""
    y = 24 + 208 * t
    L = [rr(16, 16, 224, 224, 14, alpha("#9CC9F5", 0.18)),
         poly([(16, y - 18), (240, y - 18), (240, y + 18), (16, y + 18)], alpha("#9CC9F5", 0.35)),
         line([(16, y), (240, y)], 5, "#E8F6FF")]
    cx = 60 + 136 * t
    L += [line([(cx + 24, y + 24), (cx + 56, y + 56)], 12, "ink"), line([(cx + 24, y + 24), (cx + 56, y + 56)], 7, "brass"),
          circ(cx, y, 30, alpha("#E8F6FF", 0.35), stroke="ink", sw=6)]
    return L


def make(t):
    """A hammer coming down on the anvil line, sparks flying at the strike."""
    ang = -70 + 80 * min(1.0, t * 1.6)
    hammer = rotate([(124, 96), (132, 96), (132, 196), (124, 196)], 128, 196, ang)
    head = rotate([(104, 70), (156, 70), (156, 100), (104, 100)], 128, 196, ang)
    L = [poly(hammer, "wood", stroke="ink", sw=3), poly(head, "iron", bottom="ironDark", stroke="ink", sw=4)]
    if t >= 0.5:
        s = (t - 0.5) * 2
        for k in range(9):
            a = math.radians(200 + k * 18)
            d = 30 + 80 * s
            L.append(line([(60 + math.cos(a) * d * 0.6, 200 + math.sin(a) * d * 0.6), (60 + math.cos(a) * d, 200 + math.sin(a) * d)],
                          5, alpha("#FFB703", 1 - s * 0.8)))
        L.append(circ(60, 200, 24 * (1 - s) + 6, alpha("#FF7A1A", 0.9 - s * 0.6)))
    return L


FRAMES = {"equip_ani_get": (6, new_design), "equip_ani_analyse": (8, analyse), "equip_ani_make": (8, make)}
for head, (count, draw) in FRAMES.items():
    for i in range(count):
        sprite(f"{head}_{i + 1}", (256, 256), draw(i / (count - 1)))

if __name__ == "__main__":
    write_book(os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Atlas", "art_equip.json"),
               PALETTE, sprites, "tools/atlas_art/make_equip.py")
