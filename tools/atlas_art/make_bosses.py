#!/usr/bin/env python3
"""Writes resources/Atlas/art_bosses.json: the three chapter bosses (drawn three cells wide so that
they read as bosses at a glance), the first boss's tentacle heads, body segments, stubs and spikes,
the second boss's fists and their spears, and the third boss's bomb. Rerun it, then tools/atlas_art."""
import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_shapes import alpha, circ, ellipse, ellipse_pts, line, poly, rotate, rr, shadow, star, write_book

PALETTE = {
    "bossAbyss": "#3B1F5C", "bossAbyssLight": "#7A4FB0", "bossAbyssMid": "#5A3590", "bossSucker": "#F3C6FF",
    "bossStone": "#8FA3B8", "bossStoneLight": "#C3D2E0", "bossStoneDark": "#4F6277", "bossGlowRed": "#FF3B3B",
    "bossEmber": "#FF6A2B", "bossEmberLight": "#FFA25C", "bossEmberDark": "#A8321A", "bossCrownGold": "#FFCF3F",
    "bossCrownGoldDark": "#C98F12",
    "bossSteel": "#D7DEE8", "bossSteelDark": "#6E7B8E", "bossBombBlack": "#2A2633", "bossBombGrey": "#4A4558",
}
W, H = 340, 280  # a boss: 3.4 by 2.8 cells
sprites = {}


def sprite(name, size, layers):
    sprites[name] = dict(size=list(size), ppu=100, layers=layers)


def angry_eye(cx, cy, rx, ry, iris, brow_dir):
    """A big eye with a slit pupil and a slanted brow; brow_dir -1 for the left eye, 1 for the right."""
    return [ellipse(cx, cy, rx, ry, "white", stroke="ink", sw=4),
            ellipse(cx, cy + 2, rx * 0.62, ry * 0.8, iris, stroke="ink", sw=2),
            ellipse(cx, cy + 2, rx * 0.14, ry * 0.62, "ink"),
            circ(cx - rx * 0.3, cy - ry * 0.35, rx * 0.16, alpha("#FFFFFF", 0.9)),
            line([(cx + rx * 1.1 * brow_dir, cy - ry * 1.35), (cx - rx * 1.0 * brow_dir, cy - ry * 0.75)], 9, "ink")]


def teeth(x0, x1, y, n, h, down=True):
    w = (x1 - x0) / n
    return [poly([(x0 + i * w, y), (x0 + (i + 0.5) * w, y + (h if down else -h)), (x0 + (i + 1) * w, y)], "white",
                 stroke="ink", sw=2) for i in range(n)]


def crown(cx, top, w, h):
    pts = [(cx - w / 2, top + h), (cx - w / 2, top + h * 0.3), (cx - w / 4, top + h * 0.65), (cx, top),
           (cx + w / 4, top + h * 0.65), (cx + w / 2, top + h * 0.3), (cx + w / 2, top + h)]
    return [poly(pts, "bossCrownGold", bottom="bossCrownGoldDark", stroke="ink", sw=4, round=3),
            circ(cx, top + h * 0.62, 8, "red", stroke="ink", sw=2),
            circ(cx - w * 0.3, top + h * 0.78, 5, "blue", stroke="ink", sw=2),
            circ(cx + w * 0.3, top + h * 0.78, 5, "green", stroke="ink", sw=2)]


def curl(x0, y0, dx, length, turns, width, fill, edge):
    """A tentacle curling outwards from (x0, y0): dx -1 to the left, 1 to the right."""
    pts = []
    for i in range(28):
        t = i / 27
        a = t * turns * math.pi
        r = length * (1 - 0.7 * t)
        pts.append((x0 + dx * (length * 0.9 * t + r * 0.25 * math.sin(a)), y0 + r * 0.45 * (1 - math.cos(a))))
    return [line(pts, width + 8, edge), line(pts, width, fill)]


def deep_king():
    L = [shadow(170, 262, 150, 20)]
    L += curl(110, 190, -1, 100, 1.6, 26, "bossAbyssMid", "ink") + curl(230, 190, 1, 100, 1.6, 26, "bossAbyssMid", "ink")
    L += [ellipse(170, 150, 128, 108, "bossAbyssLight", bottom="bossAbyss", stroke="ink", sw=6)]
    for x, y, r in ((100, 110, 14), (240, 104, 11), (128, 72, 9), (214, 70, 12), (82, 160, 8), (258, 162, 9)):
        L.append(circ(x, y, r, alpha("#FFFFFF", 0.18)))
    L += crown(170, 12, 120, 62)
    L += angry_eye(122, 142, 34, 30, "bossCrownGold", -1) + angry_eye(218, 142, 34, 30, "bossCrownGold", 1)
    L += [ellipse(170, 212, 52, 26, "bossAbyss", stroke="ink", sw=4)] + teeth(126, 214, 196, 6, 16)
    return L


def colossus():
    L = [shadow(170, 262, 150, 20)]
    L += [poly([(70, 96), (24, 20), (96, 70)], "bossStoneLight", bottom="bossStoneDark", stroke="ink", sw=5, round=4),
          poly([(270, 96), (316, 20), (244, 70)], "bossStoneLight", bottom="bossStoneDark", stroke="ink", sw=5, round=4)]
    L += [poly([(58, 70), (282, 70), (306, 176), (262, 252), (78, 252), (34, 176)], "bossStone", bottom="bossStoneDark",
                stroke="ink", sw=6, round=14)]
    L += [line([(96, 96), (124, 130), (110, 168)], 5, "bossStoneDark"), line([(246, 90), (226, 120)], 5, "bossStoneDark"),
          line([(262, 180), (244, 214)], 4, "bossStoneDark")]
    L += [rr(86, 118, 168, 22, 10, "bossStoneDark", stroke="ink", sw=4)]
    for cx in (128, 212):
        L += [ellipse(cx, 160, 30, 20, "ink"), ellipse(cx, 160, 22, 13, "bossGlowRed"), ellipse(cx, 157, 9, 5, "#FFD0D0")]
    L += [rr(112, 200, 116, 40, 12, "ink")] + teeth(118, 222, 200, 5, 14) + teeth(118, 222, 240, 5, 12, down=False)
    return L


def bomber():
    L = [shadow(170, 262, 150, 20)]
    L += [poly([(92, 92), (58, 6), (130, 70)], "bossEmberDark", stroke="ink", sw=5, round=4),
          poly([(248, 92), (282, 6), (210, 70)], "bossEmberDark", stroke="ink", sw=5, round=4)]
    L += [ellipse(170, 158, 132, 104, "bossEmberLight", bottom="bossEmber", stroke="ink", sw=6)]
    L += [ellipse(60, 150, 26, 36, "bossEmber", stroke="ink", sw=4), ellipse(280, 150, 26, 36, "bossEmber", stroke="ink", sw=4)]
    L += angry_eye(124, 140, 28, 26, "#7CFF6B", -1) + angry_eye(216, 140, 28, 26, "#7CFF6B", 1)
    grin = ellipse_pts(170, 196, 70, 44, 30, 0, math.pi)
    L += [poly(grin, "bossEmberDark", stroke="ink", sw=4)] + teeth(106, 234, 197, 8, 14)
    L += [circ(292, 228, 26, "bossBombBlack", stroke="ink", sw=3), line([(300, 204), (312, 186)], 5, "brown"),
          star(314, 182, 12, 5, 6, "bossCrownGold")]
    return L


def tentacle_pts(length, wave, vertical, taper=True):
    pts = []
    for i in range(16):
        t = i / 15
        a = wave * math.sin(t * math.pi * 1.5)
        pts.append((a, t * length) if vertical else (t * length, a))
    return pts


def shift(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def tentacle_head(vertical):
    """The head: a tapering tentacle whose tip points down (vertical) or right (horizontal)."""
    size = (90, 110) if vertical else (110, 90)
    if vertical:
        body = [(20, 0), (70, 0), (66, 50), (56, 84), (45, 108), (34, 84), (24, 50)]
        suckers = [(45, 22, 7), (45, 46, 6), (45, 68, 5), (45, 88, 3.5)]
        eye = (45, 30)
    else:
        body = [(0, 20), (0, 70), (50, 66), (84, 56), (108, 45), (84, 34), (50, 24)]
        suckers = [(22, 45, 7), (46, 45, 6), (68, 45, 5), (88, 45, 3.5)]
        eye = (30, 45)
    L = [poly(body, "bossAbyssLight", bottom="bossAbyss", stroke="ink", sw=4, round=5)]
    L += [circ(x, y, r, "bossSucker", stroke="bossAbyss", sw=2) for x, y, r in suckers[1:]]
    L += [circ(eye[0], eye[1], 10, "bossCrownGold", stroke="ink", sw=3), ellipse(eye[0], eye[1], 3, 8, "ink")]
    sprite("boss_tentacle_head_%s" % ("v" if vertical else "h"), size, L)


def tentacle_body(vertical):
    size = (90, 100) if vertical else (100, 90)
    if vertical:
        shape = rr(20, 0, 50, 100, 20, "bossAbyssLight", bottom="bossAbyss", stroke="ink", sw=4)
        suckers = [(45, 30, 7), (45, 66, 7)]
        rings = [line([(22, 50), (68, 50)], 3, "bossAbyss")]
    else:
        shape = rr(0, 20, 100, 50, 20, "bossAbyssLight", bottom="bossAbyss", stroke="ink", sw=4)
        suckers = [(30, 45, 7), (66, 45, 7)]
        rings = [line([(50, 22), (50, 68)], 3, "bossAbyss")]
    sprite("boss_tentacle_body_%s" % ("v" if vertical else "h"), size,
           [shape] + rings + [circ(x, y, r, "bossSucker", stroke="bossAbyss", sw=2) for x, y, r in suckers])


def stub():
    sprite("boss_tentacle_stub", (50, 80), [poly([(8, 0), (42, 0), (36, 50), (25, 78), (14, 50)], "bossAbyssMid",
                                                 bottom="bossAbyss", stroke="ink", sw=3, round=4),
                                            circ(25, 30, 5, "bossSucker"), circ(25, 50, 4, "bossSucker")])


def spike():
    L = [ellipse(50, 92, 40, 9, "#00000040")]
    for cx, h, w in ((28, 62, 22), (72, 62, 22), (50, 88, 28)):
        L += [poly([(cx - w / 2, 94), (cx, 94 - h), (cx + w / 2, 94)], "bossSteel", bottom="bossSteelDark", stroke="ink", sw=3,
                   round=1), line([(cx - 2, 90), (cx - 1, 94 - h + 10)], 3, alpha("#FFFFFF", 0.7))]
    sprite("boss_spike", (100, 100), L)


def fist():
    L = [shadow(65, 122, 48, 10), rr(16, 26, 98, 86, 30, "bossStone", bottom="bossStoneDark", stroke="ink", sw=5)]
    for i in range(4):
        L.append(rr(20 + i * 23, 12, 24, 38, 11, "bossStoneLight", bottom="bossStone", stroke="ink", sw=4))
    L += [rr(4, 52, 28, 44, 12, "bossStoneLight", bottom="bossStone", stroke="ink", sw=4),
          line([(40, 84), (92, 84)], 4, "bossStoneDark"), circ(88, 70, 6, "bossGlowRed")]
    sprite("boss_hand", (130, 130), L)


def spear(vertical):
    """A stone spear pointing down (vertical) or left (horizontal); the game turns it for its way."""
    if vertical:
        L = [line([(30, 0), (30, 74)], 10, "brownDark"), line([(30, 0), (30, 74)], 6, "wood"),
             poly([(14, 70), (46, 70), (30, 108)], "bossSteel", bottom="bossSteelDark", stroke="ink", sw=3, round=1),
             poly([(20, 4), (40, 4), (30, 20)], "bossGlowRed", stroke="ink", sw=2)]
        sprite("boss_hand_weapon_v", (60, 110), L)
    else:
        L = [line([(36, 30), (110, 30)], 10, "brownDark"), line([(36, 30), (110, 30)], 6, "wood"),
             poly([(40, 14), (40, 46), (2, 30)], "bossSteel", bottom="bossSteelDark", stroke="ink", sw=3, round=1),
             poly([(106, 20), (106, 40), (90, 30)], "bossGlowRed", stroke="ink", sw=2)]
        sprite("boss_hand_weapon_h", (110, 60), L)


def bomb():
    L = [shadow(50, 94, 34, 8), circ(50, 58, 36, "bossBombGrey", bottom="bossBombBlack", stroke="ink", sw=4),
         ellipse(38, 44, 12, 8, alpha("#FFFFFF", 0.35)), rr(40, 14, 20, 14, 4, "bossSteelDark", stroke="ink", sw=3),
         line([(50, 14), (58, 6), (66, 8)], 4, "brown"), star(68, 8, 10, 4, 7, "bossCrownGold"), star(68, 8, 5, 2, 7, "white")]
    sprite("boss_bomb", (100, 100), L)


def flesh_piece(i):
    pts = rotate([(6, 18), (14, 4), (28, 6), (32, 20), (20, 30)], 18, 18, i * 47)
    sprite("boss_1_suikuai_%d" % i, (36, 36), [poly(pts, ["bossAbyssLight", "bossAbyssMid", "bossAbyss", "bossSucker", "bossAbyssMid"][i - 1],
                                                    stroke="ink", sw=2, round=2)])


def main():
    sprite("boss_6001", (W, H), deep_king())
    sprite("boss_6002", (W, H), colossus())
    sprite("boss_6003", (W, H), bomber())
    for vertical in (True, False):
        tentacle_head(vertical)
        tentacle_body(vertical)
        spear(vertical)
    stub()
    spike()
    fist()
    bomb()
    for i in range(1, 6):
        flesh_piece(i)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Atlas", "art_bosses.json")
    write_book(os.path.normpath(out), PALETTE, sprites, "tools/atlas_art/make_bosses.py")


if __name__ == "__main__":
    main()
