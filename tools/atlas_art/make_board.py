#!/usr/bin/env python3
"""Writes resources/Atlas/art_board.json: the board objects' bodies. Each elite kind has its own
silhouette (champion, walker, jumper, lancer, ring walker and its spinning ring, summoner,
hatchling, egg, gunner, charger); then the crate, life stone, ice block, egg sac, key, the lancer's
lance, the gunner's bullet, the exit door, the heroes and their match markers. Rerun it, then tools/atlas_art, after changing a
drawing."""
import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_shapes import alpha, box, circ, ellipse, ellipse_pts, line, poly, rotate, rr, shadow, star, write_book

PALETTE = {
    "board_crateLight": "#D9A066", "board_crate": "#B07A43", "board_crateDark": "#6E4220",
    "board_stone": "#9A94A6", "board_stoneDark": "#5E586C", "board_lifeRed": "#FF4D6D",
    "board_iceLight": "#E6FAFF", "board_iceMid": "#9EE3F7", "board_iceDeep": "#4CB4D8",
    "board_slime": "#8EE36B", "board_slimeDark": "#3F8F2A", "board_keyGold": "#FFD447", "board_keyGoldDark": "#B8860B",
    "board_steel": "#D6DCE6", "board_steelDark": "#7C8596", "board_doorWood": "#9C5B2E", "board_doorWoodDark": "#5E3218",
}
INK = "#2B2D42"
sprites = {}


def sprite(name, layers, size=(100, 100)):
    sprites[name] = dict(size=list(size), ppu=size[0], layers=layers)


def eyes(cx, cy, gap, r, angry=True):
    L = [circ(cx - gap, cy, r, "#FFFFFF", stroke=INK, sw=2), circ(cx + gap, cy, r, "#FFFFFF", stroke=INK, sw=2),
         circ(cx - gap + 1, cy + 1, r * 0.5, INK), circ(cx + gap - 1, cy + 1, r * 0.5, INK)]
    if angry:
        L += [line([(cx - gap - r, cy - r - 4), (cx - gap + r, cy - r + 1)], 4, INK),
              line([(cx + gap + r, cy - r - 4), (cx + gap - r, cy - r + 1)], 4, INK)]
    return L


# ---- elites ---------------------------------------------------------------------------------
# Light bodies where the game tints the figure (the champion takes its colour at set-up).
sprite("elite_4001", [shadow(50, 94, 34)] + [
    poly([(22, 30), (12, 8), (34, 24)], "#F4F4F4", stroke=INK, sw=3),
    poly([(78, 30), (88, 8), (66, 24)], "#F4F4F4", stroke=INK, sw=3),
    rr(14, 22, 72, 70, 30, "#FFFFFF", bottom="#D8D8D8", stroke=INK, sw=4),
    poly([(32, 24), (36, 6), (44, 18), (50, 2), (56, 18), (64, 6), (68, 24)], "#FFD447", stroke="#B8860B", sw=3),
    circ(50, 14, 3, "#FF4D6D")] + eyes(50, 52, 14, 8) + [
    poly([(36, 72), (64, 72), (58, 80), (42, 80)], INK)])

sprite("elite_4002", [shadow(50, 95, 32),
    rr(24, 72, 14, 22, 5, "#039A73", stroke=INK, sw=3), rr(62, 72, 14, 22, 5, "#039A73", stroke=INK, sw=3),
    poly([(26, 26), (34, 10), (42, 24), (50, 6), (58, 24), (66, 10), (74, 26)], "#4CE6BC", stroke=INK, sw=3),
    rr(16, 22, 68, 56, 20, "#06D6A0", bottom="#039A73", stroke=INK, sw=4)] + eyes(50, 44, 13, 7) + [
    rr(36, 60, 28, 8, 4, INK), line([(40, 60), (40, 68)], 3, "#FFFFFF"), line([(60, 60), (60, 68)], 3, "#FFFFFF")])

spring = [line([(50, 72), (36, 78), (64, 84), (36, 90), (50, 96)], 5, "#7C8596")]
sprite("elite_4003", [shadow(50, 97, 26)] + spring + [
    ellipse(50, 52, 40, 26, "#3A86FF", bottom="#1F57B8", stroke=INK, sw=4),
    circ(30, 26, 13, "#76A9FF", stroke=INK, sw=3), circ(70, 26, 13, "#76A9FF", stroke=INK, sw=3),
    circ(30, 26, 7, "#FFFFFF"), circ(70, 26, 7, "#FFFFFF"), circ(31, 27, 4, INK), circ(69, 27, 4, INK),
    poly(ellipse_pts(50, 58, 22, 9, a0=0.1, a1=math.pi - 0.1), "#B8294C", stroke=INK, sw=3)])


def lancer(spear_down):
    body = [shadow(50, 95, 30), rr(22, 30, 56, 62, 18, "#FF9F1C", bottom="#D9770B", stroke=INK, sw=4),
            poly([(22, 40), (50, 8), (78, 40)], "#D6DCE6", bottom="#7C8596", stroke=INK, sw=3),
            rr(30, 44, 40, 12, 5, INK)] + [circ(40, 50, 3, "#FF4D6D"), circ(60, 50, 3, "#FF4D6D")]
    if spear_down:
        spear = [line([(84, 20), (84, 90)], 6, "#8B5A2B"), poly([(76, 84), (92, 84), (84, 100)], "#D6DCE6",
                                                                stroke=INK, sw=3)]
    else:
        spear = [line([(90, 70), (10, 70)], 6, "#8B5A2B"), poly([(14, 62), (14, 78), (0, 70)], "#D6DCE6",
                                                                stroke=INK, sw=3)]
    return body + spear


sprite("elite_4004", lancer(False))
sprite("elite_4006", lancer(True))

wing_l = [(40, 44), (6, 20), (12, 44), (2, 58), (20, 58), (40, 66)]
sprite("elite_4007", [shadow(50, 95, 26),
    poly(wing_l, "#B98AF0", stroke=INK, sw=3), poly([(100 - x, y) for x, y in wing_l], "#B98AF0", stroke=INK, sw=3),
    ellipse(50, 58, 20, 28, "#9B5DE5", bottom="#6A34B0", stroke=INK, sw=4),
    poly([(36, 34), (40, 18), (46, 32)], "#6A34B0", stroke=INK, sw=2),
    poly([(64, 34), (60, 18), (54, 32)], "#6A34B0", stroke=INK, sw=2)] + eyes(50, 50, 8, 5) + [
    poly([(44, 66), (48, 72), (52, 66), (56, 72)], "#FFFFFF")])
blades = []
for k in range(4):
    blades.append(poly(rotate([(50, 50), (46, 8), (58, 12)], 50, 50, 90 * k + 20), "#B98AF0", stroke=INK, sw=3))
sprite("elite_4007_ring", [circ(50, 50, 40, alpha("#9B5DE5", 0.25))] + blades + [
    circ(50, 50, 18, "#9B5DE5", stroke=INK, sw=4), circ(50, 50, 8, "#FFD447", stroke=INK, sw=2)])

sprite("elite_4008", [shadow(50, 96, 30),
    poly([(50, 8), (86, 92), (14, 92)], "#1A9488", bottom="#1D2D50", stroke=INK, sw=4, round=6),
    ellipse(50, 40, 16, 14, "#1D2D50"), circ(44, 40, 4, "#FFD447"), circ(56, 40, 4, "#FFD447"),
    line([(82, 96), (88, 24)], 5, "#8B5A2B"), circ(88, 20, 10, alpha("#5FDDD0", 0.6)), circ(88, 20, 6, "#FFFFFF"),
    star(50, 74, 9, 4, 5, "#FFD447")])

sprite("elite_4009", [shadow(50, 95, 22),
    ellipse(50, 68, 26, 24, "#EF476F", bottom="#B8294C", stroke=INK, sw=4),
    poly([(26, 52), (30, 36), (38, 46), (46, 32), (54, 46), (62, 34), (70, 46), (74, 52)], "#FFF4E0",
         stroke=INK, sw=3)] + eyes(50, 66, 9, 5) + [circ(50, 82, 3, INK)])

sprite("elite_4010", [shadow(50, 96, 24),
    ellipse(50, 56, 30, 40, "#FFF4E0", bottom="#EBCF9F", stroke=INK, sw=4),
    circ(38, 40, 6, "#9B5DE5"), circ(62, 52, 8, "#9B5DE5"), circ(44, 72, 5, "#9B5DE5"), circ(60, 30, 4, "#9B5DE5"),
    line([(30, 50), (40, 56), (34, 64), (46, 70)], 3, INK)])


def gunner(down):
    L = [shadow(50, 95, 30), rr(18, 30, 60, 62, 16, "#2E4272", bottom="#1D2D50", stroke=INK, sw=4),
         rr(26, 40, 44, 14, 7, "#D6DCE6", stroke=INK, sw=2), circ(38, 47, 5, "#FF9F1C"), circ(58, 47, 5, "#FF9F1C")]
    if down:
        L += [rr(40, 66, 18, 34, 4, "#7C8596", stroke=INK, sw=3), rr(36, 92, 26, 8, 3, INK)]
    else:
        L += [rr(0, 62, 46, 16, 4, "#7C8596", stroke=INK, sw=3), rr(0, 58, 8, 24, 3, INK)]
    return L + [poly([(30, 30), (48, 14), (66, 30)], "#FF9F1C", stroke=INK, sw=3)]


sprite("elite_4011", gunner(False))
sprite("elite_4011_down", gunner(True))

sprite("elite_4014", [shadow(50, 95, 34),
    rr(60, 78, 12, 16, 4, "#8B5A2B", stroke=INK, sw=3), rr(28, 78, 12, 16, 4, "#8B5A2B", stroke=INK, sw=3),
    ellipse(56, 58, 36, 26, "#FFD166", bottom="#E3A21A", stroke=INK, sw=4),
    poly([(24, 54), (2, 34), (30, 42)], "#FFF4E0", stroke=INK, sw=3),
    poly([(36, 44), (28, 30), (42, 38)], "#FFF4E0", stroke=INK, sw=2),
    circ(38, 56, 5, "#FFFFFF", stroke=INK, sw=2), circ(37, 57, 2.5, INK),
    poly([(70, 34), (78, 22), (82, 36)], "#E3A21A", stroke=INK, sw=2)])

# ---- boxes, key, weapons, door --------------------------------------------------------------
sprite("board_crate", [rr(8, 10, 84, 82, 8, "board_crateLight", bottom="board_crate", stroke="board_crateDark", sw=4),
    line([(12, 14), (88, 88)], 7, "board_crateDark"), line([(88, 14), (12, 88)], 7, "board_crateDark"),
    rr(8, 44, 84, 14, 2, "board_crate", stroke="board_crateDark", sw=3)] +
    [circ(x, y, 3, "board_crateDark") for x, y in [(16, 18), (84, 18), (16, 84), (84, 84)]])

sprite("board_hpstone", [shadow(50, 94, 36),
    poly([(10, 86), (6, 50), (28, 16), (70, 10), (94, 44), (90, 86)], "board_stone", bottom="board_stoneDark", stroke=INK,
         sw=4, round=8),
    poly([(50, 28), (64, 50), (50, 74), (36, 50)], "board_lifeRed", stroke="#B8294C", sw=3),
    poly([(50, 34), (58, 50), (50, 50)], alpha("#FFFFFF", 0.6))])

sprite("board_ice", [rr(8, 8, 84, 84, 12, alpha("#E6FAFF", 0.95), bottom="board_iceMid", stroke="board_iceDeep", sw=4),
    poly([(20, 20), (44, 20), (20, 44)], alpha("#FFFFFF", 0.8)),
    line([(58, 30), (70, 52), (62, 74)], 3, "board_iceDeep"), line([(30, 62), (44, 78)], 3, "board_iceDeep")])

sprite("board_eggsac", [shadow(50, 94, 38),
    ellipse(50, 60, 42, 34, alpha("#8EE36B", 0.9), bottom="board_slimeDark", stroke="#2F6B1F", sw=4),
    circ(34, 56, 10, "#FFF4E0", stroke="#2F6B1F", sw=2), circ(60, 50, 12, "#FFF4E0", stroke="#2F6B1F", sw=2),
    circ(52, 74, 9, "#FFF4E0", stroke="#2F6B1F", sw=2),
    circ(34, 56, 4, "#9B5DE5"), circ(60, 50, 5, "#9B5DE5"), circ(52, 74, 4, "#9B5DE5")])

sprite("board_key", [circ(30, 50, 20, "board_keyGold", stroke="board_keyGoldDark", sw=5), circ(30, 50, 8, "#FFF4E0"),
    rr(46, 44, 48, 12, 4, "board_keyGold", stroke="board_keyGoldDark", sw=3),
    rr(70, 54, 8, 16, 2, "board_keyGold", stroke="board_keyGoldDark", sw=2), rr(84, 54, 8, 12, 2, "board_keyGold", stroke="board_keyGoldDark", sw=2)])

sprite("lance_side", [line([(96, 25), (22, 25)], 8, "#8B5A2B"),
    poly([(28, 13), (28, 37), (2, 25)], "board_steel", bottom="board_steelDark", stroke=INK, sw=3),
    poly([(96, 15), (84, 25), (96, 35)], "#EF476F", stroke=INK, sw=2)], size=(100, 50))
sprite("lance_down", [line([(25, 2), (25, 76)], 8, "#8B5A2B"),
    poly([(13, 72), (37, 72), (25, 98)], "board_steel", bottom="board_steelDark", stroke=INK, sw=3),
    poly([(15, 2), (25, 14), (35, 2)], "#EF476F", stroke=INK, sw=2)], size=(50, 100))
sprite("bullet", [ellipse(24, 16, 18, 9, "#FF9F1C", bottom="#D9770B", stroke=INK, sw=3),
    poly([(40, 10), (48, 16), (40, 22)], alpha("#FFD447", 0.8))], size=(50, 32))

sprite("board_door", [rr(10, 6, 80, 92, 38, "board_stone", bottom="board_stoneDark", stroke=INK, sw=4),
    rr(22, 18, 56, 80, 28, "board_doorWood", bottom="board_doorWoodDark", stroke=INK, sw=3),
    line([(50, 20), (50, 96)], 3, "board_doorWoodDark"), line([(36, 26), (36, 96)], 2, "board_doorWoodDark"),
    line([(64, 26), (64, 96)], 2, "board_doorWoodDark"), circ(58, 60, 4, "board_keyGold", stroke="board_keyGoldDark", sw=2)])

# ---- heroes: one round figure per hero, "board_" + the hero's skeleton name --------------------
# Nova, the star knight: blue with a gold star. Rook, the iron vanguard: red under a steel helmet
# with a crest and a visor slit. Tumi, the tinkerer: green under a leather cap with goggles.
def hero_face(cx, cy):
    return [circ(cx - 12, cy, 10, "#FFFFFF"), circ(cx + 12, cy, 10, "#FFFFFF"),
            circ(cx - 10, cy + 2, 5, INK), circ(cx + 14, cy + 2, 5, INK),
            line([(cx - 8, cy + 20), (cx, cy + 24), (cx + 8, cy + 20)], 4, INK)]


sprite("board_hero_3001", [circ(50, 60, 36, "#76A9FF", bottom="#1F57B8", stroke="#173E84", sw=4)] + hero_face(50, 56) + [
    star(50, 20, 16, 7, 5, "#FFD166", stroke="#E3A21A", sw=2)])
sprite("board_hero_3002", [circ(50, 60, 36, "#F67892", bottom="#B8294C", stroke="#7A1430", sw=4)] + hero_face(50, 60) + [
    poly([(44, 8), (56, 8), (60, 28), (40, 28)], "#EF476F", stroke=INK, sw=3, round=3),
    poly([(16, 50), (18, 32), (34, 20), (66, 20), (82, 32), (84, 50)], "#E1E7F0", bottom="#7D8396", stroke=INK, sw=4,
         round=6),
    line([(30, 42), (70, 42)], 4, "#7D8396"),
    circ(22, 50, 5, "#B8BCC8", stroke=INK, sw=2), circ(78, 50, 5, "#B8BCC8", stroke=INK, sw=2)])
sprite("board_hero_3007", [circ(50, 60, 36, "#4CE6BC", bottom="#039A73", stroke="#02654B", sw=4)] + hero_face(50, 60) + [
    poly([(18, 40), (24, 22), (50, 14), (76, 22), (82, 40)], "#A0693A", bottom="#6B4122", stroke=INK, sw=4, round=6),
    rr(20, 32, 60, 10, 5, "#6B4122", stroke=INK, sw=2),
    circ(38, 34, 9, "#FFD166", stroke=INK, sw=3), circ(62, 34, 9, "#FFD166", stroke=INK, sw=3),
    circ(38, 34, 4, alpha("#FFFFFF", 0.8)), circ(62, 34, 4, alpha("#FFFFFF", 0.8))])

# The marker above each hero in a match: a blue arrow over the own hero, a red one over the
# opponent's, bobbing over four frames.
for side, fill, dark in (("blue", "#4DA3FF", "#1F5FBF"), ("red", "#FF5A5F", "#B8262B")):
    for i, bob in enumerate((0, 4, 8, 4)):
        sprite("head_tab_idle_%s_%d" % (side, i), [
            poly([(20, 18 + bob), (80, 18 + bob), (50, 62 + bob)], fill, bottom=dark, stroke="#FFFFFF", sw=6, round=6),
            circ(50, 32 + bob, 7, alpha("#FFFFFF", 0.45))], size=(100, 80))

write_book(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Atlas", "art_board.json"),
           PALETTE, sprites, "tools/atlas_art/make_board.py")
print("make_board: %d sprites" % len(sprites))
