#!/usr/bin/env python3
"""Writes resources/Atlas/art_store.json: the art of the store, the box opening, the reward popup
and the hero hall (slots, banners, cards, tabs, price tags, the two box models' opening frames).
Rerun it, then tools/atlas_art, after changing a drawing."""
import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_shapes import alpha, circ, ellipse, line, poly, rotate, rr, shadow, star, write_book
from make_items import face

PALETTE = {
    "goldLight": "#FFE59A", "gold": "#F5B82E", "goldDark": "#B7791F", "plum": "#5B2A86", "plumDark": "#3A1A5A",
    "plumLight": "#8A4FC2", "woodLight": "#B7793F", "woodDark": "#5E3A17", "steel": "#9AA7BD",
    "steelDark": "#5C6782", "night": "#16213E", "nightLight": "#26355E",
}
sprites = {}


def sprite(name, size, layers, **extra):
    sprites[name] = dict(size=list(size), layers=layers, **extra)


# ---- shared panels ---------------------------------------------------------------------------
sprite("goods_slot", (96, 96), [
    rr(4, 8, 88, 84, 22, "#00000033"),
    rr(4, 4, 88, 84, 22, "#FFF4E0", bottom="#EBCF9F", stroke="#C9A46A", sw=4),
    rr(14, 12, 68, 10, 5, "#FFFFFF66"),
], border=[30, 30, 30, 30])
sprite("reward_banner", (256, 96), [
    poly([(0, 30), (40, 22), (40, 84), (0, 76), (14, 53)], "redDark"),
    poly([(256, 30), (216, 22), (216, 84), (256, 76), (242, 53)], "redDark"),
    rr(28, 10, 200, 70, 18, "red", bottom="redDark", stroke="#7E1733", sw=4),
    rr(44, 16, 168, 10, 5, "#FFFFFF55"),
], border=[60, 30, 60, 30])
sprite("reward_light", (256, 256), [
    circ(128, 128, 126, "#FFE59A10"), circ(128, 128, 104, "#FFE59A1C"), circ(128, 128, 80, "#FFE59A2A"),
    circ(128, 128, 56, "#FFF4C040"), circ(128, 128, 34, "#FFFFFF55"),
] + [poly(rotate([(128, 128), (120, 0), (136, 0)], 128, 128, a), "#FFE59A22") for a in range(0, 360, 30)])
sprite("store_bg", (96, 96), [rr(0, 0, 96, 96, 0, "night", bottom="plumDark")], border=[8, 8, 8, 8])
sprite("store_header", (96, 96), [
    rr(0, 0, 96, 92, 0, "plum", bottom="plumDark"), rr(0, 86, 96, 10, 0, "#00000040"),
], border=[10, 10, 10, 20])
sprite("counter_bar", (96, 64), [
    rr(2, 4, 92, 56, 28, "#00000066", stroke="#FFFFFF30", sw=3),
], border=[32, 30, 32, 30])


def card(name, top, bottom):
    sprite(name, (128, 128), [
        rr(4, 10, 120, 114, 26, "#00000040"),
        rr(4, 4, 120, 114, 26, top, bottom=bottom, stroke="plumLight", sw=6),
    ], border=[40, 40, 40, 40])


card("store_card", "cream", "creamDark")
card("store_card_dark", "nightLight", "night")


def tag(name, light, mid, dark, shine=True):
    sprite(name, (96, 64), [rr(2, 6, 92, 56, 24, dark), rr(2, 2, 92, 54, 24, light, bottom=mid, stroke=dark, sw=3)]
           + ([rr(14, 8, 68, 8, 4, "#FFFFFF55")] if shine else []), border=[30, 28, 30, 28])


tag("price_tag", "greenLight", "green", "greenDark")
tag("price_tag_grey", "greyLight", "grey", "greyDark", shine=False)
sprite("bonus_ribbon", (128, 48), [
    poly([(0, 0), (128, 0), (116, 24), (128, 48), (0, 48)], "orange", stroke="orangeDark", sw=3),
], border=[20, 20, 30, 20])


def tab(name, light, mid, dark, shine):
    sprite(name, (96, 96), [rr(4, 8, 88, 84, 24, "#00000040"), rr(4, 4, 88, 84, 24, light, bottom=mid, stroke=dark, sw=4)]
           + ([rr(16, 10, 64, 10, 5, "#FFFFFF66")] if shine else []), border=[32, 32, 32, 32])


tab("store_tab", "plumLight", "plum", "plumDark", False)
tab("store_tab_on", "yellow", "orange", "orangeDark", True)
sprite("section_bar", (128, 64), [
    rr(0, 8, 128, 48, 24, "#00000055"), rr(0, 8, 128, 6, 3, "#FFFFFF22"),
], border=[30, 24, 30, 24])


def video_icon(cx, cy, r):
    return [rr(cx - r, cy - r * 0.7, r * 2, r * 1.4, r * 0.3, "redDark"),
            rr(cx - r, cy - r * 0.76, r * 2, r * 1.4, r * 0.3, "red", stroke="redDark", sw=3),
            poly([(cx - r * 0.3, cy - r * 0.45), (cx + r * 0.5, cy - 0.06 * r), (cx - r * 0.3, cy + r * 0.33)], "white")]


sprite("icon_video", (96, 96), video_icon(48, 50, 40))

# ---- boxes: closed, then the lid lifting, the light, the lid thrown back ------------------------
BOX_FRAMES = 8


def box_frame(body, bodyDark, trim, trimDark, t, glow):
    """One frame of a chest opening; t from 0 (closed) to 1 (lid up and back, light pouring out)."""
    rise = 64 * (1 - (1 - t) ** 2)
    lid_bottom, lid_top = 120 - rise, 66 - rise * 0.7
    layers = [ellipse(128, 226, 92, 16, "#00000040")]
    if t > 0:
        a = min(1.0, t * 1.6)
        layers += [poly([(36, 4 - 20 * a), (220, 4 - 20 * a), (196, 124), (60, 124)], alpha(glow, 0.4 * a)),
                   poly([(48, 122), (208, 122), (204, lid_bottom + 2), (52, lid_bottom + 2)], "#3A2410"),
                   ellipse(128, 118, 70 * a + 10, 14 * a + 4, alpha("#FFF4C0", 0.9 * a))]
    layers += [rr(44, 120, 168, 100, 14, body, bottom=bodyDark, stroke=trimDark, sw=5),
               rr(44, 150, 168, 14, 0, trim, stroke=trimDark, sw=3),
               rr(112, 140, 32, 44, 8, trim, stroke=trimDark, sw=3), circ(128, 160, 6, trimDark)]
    narrow = 14 * t
    lid = [(44 + narrow * 0.4, lid_bottom), (212 - narrow * 0.4, lid_bottom), (212 - narrow, lid_top), (44 + narrow, lid_top)]
    layers += [poly(lid, body, stroke=trimDark, sw=5, round=6),
               poly([(112, lid_top), (144, lid_top), (144, lid_bottom), (112, lid_bottom)], trim, stroke=trimDark, sw=3)]
    if t >= 0.5:
        for i, (x, y) in enumerate([(62, 44), (196, 34), (128, 8), (90, 76), (170, 72)]):
            layers.append(star(x, y - rise * 0.3, 10 + 5 * (i % 2), 4, 4, alpha("#FFFFFF", min(1.0, (t - 0.5) * 2.5)), rot=i * 20))
    return layers


for name, colours in (("box_usual", ("woodLight", "woodDark", "steel", "steelDark", "#FFE59A")),
                      ("box_prime", ("plumLight", "plumDark", "gold", "goldDark", "#FFD166"))):
    for i in range(BOX_FRAMES):
        sprite(f"{name}_{i + 1}", (256, 256), box_frame(*colours[:4], i / (BOX_FRAMES - 1), colours[4]))

# ---- hero figures: standing (a breath in four frames) and cheering ------------------------------
HERO_LOOKS = {  # face, suit, suit shade, trim
    3001: ("nova", "blue", "blueDark", "yellow"),
    3002: ("rook", "redLight", "redDark", "silver"),
    3007: ("tumi", "green", "greenDark", "brown"),
}


def tool(kind, hx, hy, up):
    """What the hero holds in the hand at (hx, hy)."""
    if kind == "nova":  # a sword
        tip = (hx + 6, hy - 96) if up else (hx + 40, hy - 80)
        return [line([(hx, hy), tip], 12, "ink"), line([(hx, hy), tip], 7, "silver"),
                line([(hx - 14, hy - 6), (hx + 14, hy + 4)], 9, "yellowDark")]
    if kind == "rook":  # a round shield
        return [circ(hx, hy - 10, 34, "silver", bottom="grey", stroke="ink", sw=4), star(hx, hy - 10, 14, 6, 5, "red")]
    return [line([(hx, hy), (hx + 30, hy - 52)], 12, "ink"), line([(hx, hy), (hx + 30, hy - 52)], 7, "greyLight"),
            circ(hx + 32, hy - 56, 12, "#00000000", stroke="greyLight", sw=6)]  # a wrench


def hero_figure(hero_id, bob, cheer):
    kind, suit, shade, trim = HERO_LOOKS[hero_id]
    y = bob
    arm_l = [(84, 176 + y), (52, 120 + y) if cheer else (62, 222 + y)]
    arm_r = [(172, 176 + y), (206, 112 + y) if cheer else (196, 214 + y)]
    L = [shadow(128, 304, 70, 14),
         rr(94, 246 + y * 0.5, 28, 56 - y * 0.5, 10, "navy"), rr(134, 246 + y * 0.5, 28, 56 - y * 0.5, 10, "navy"),
         rr(88, 290, 38, 16, 7, "ink"), rr(130, 290, 38, 16, 7, "ink")]
    for arm in (arm_l, arm_r):
        L += [line(arm, 26, "ink"), line(arm, 19, shade)]
    L += [rr(80, 160 + y, 96, 100, 30, suit, bottom=shade, stroke="ink", sw=4),
          rr(80, 226 + y, 96, 14, 6, trim, stroke="ink", sw=3), circ(128, 200 + y, 10, trim, stroke="ink", sw=3)]
    L += [circ(x, yy, 12, "skin", stroke="ink", sw=3) for x, yy in (arm_l[1], arm_r[1])]
    L += tool(kind, arm_r[1][0], arm_r[1][1], cheer)
    L += face(kind, 128, 104 + y, 1.45)
    return L


def hero_defeated(hero_id, frame):
    """The hero after a lost match: slumped, eyes crossed out, a frown, stars circling the head."""
    kind = HERO_LOOKS[hero_id][0]
    y = 18
    cy, s = 104 + y, 1.45
    eye_y = cy + 2 * s if kind != "tumi" else cy - 14 * s
    L = hero_figure(hero_id, y, False)
    for ex in (128 - 12 * s, 128 + 12 * s):
        L += [circ(ex, eye_y, 7 * s, "skin" if kind != "tumi" else "iceDark"),
              line([(ex - 5 * s, eye_y - 5 * s), (ex + 5 * s, eye_y + 5 * s)], 3.5 * s, "ink"),
              line([(ex + 5 * s, eye_y - 5 * s), (ex - 5 * s, eye_y + 5 * s)], 3.5 * s, "ink")]
    L += [rr(128 - 13 * s, cy + 12 * s, 26 * s, 11 * s, 4 * s, "skin"),
          line([(128 - 10 * s, cy + 20 * s), (128, cy + 15 * s), (128 + 10 * s, cy + 20 * s)], 3.5 * s, "ink")]
    for k in range(3):
        a = math.radians(frame * 30 + k * 120)
        L.append(star(128 + 62 * math.cos(a), 40 + y + 14 * math.sin(a), 11, 5, 5, "yellow", stroke="yellowDark", sw=2))
    return L


for hid in HERO_LOOKS:
    for i, bob in enumerate((0, -3, -6, -3)):
        sprite(f"hero_{hid}_daiji_{i}", (256, 320), hero_figure(hid, bob, False))
    for i, bob in enumerate((0, -10, -16, -8)):
        sprite(f"hero_{hid}_shengli_1_{i}", (256, 320), hero_figure(hid, bob, True))
    for i in range(4):
        sprite(f"hero_{hid}_siwangdaodi_{i}", (256, 320), hero_defeated(hid, i))

if __name__ == "__main__":
    write_book(os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Atlas", "art_store.json"),
               PALETTE, sprites, "tools/atlas_art/make_store.py")
