#!/usr/bin/env python3
"""Writes resources/Atlas/art_items.json: the icons of goods, equipment, heroes, portraits, frames,
card backgrounds, trails, ranks, skills, level goals, digits, map and match badges, walls, hint
cards, chapter pages and menu buttons. Rerun it, then tools/atlas_art, after changing a drawing."""
import math
import os
import re
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_shapes import (alpha, box, circ, ellipse, ellipse_pts, heart, line, outlined_text, poly, rotate, rr,
                        shadow, star, text, write_book)

PALETTE = {
    "goldLight": "#FFE59A", "brown": "#A0673A", "brownDark": "#6E4220", "pink": "#FF77B7", "pinkDark": "#C7407F",
    "ice": "#C8F2FF", "iceDark": "#5DB7DF", "lava": "#FF5A36", "rock": "#7A7280", "rockDark": "#4E4754",
    "jade": "#3CC48A", "jadeDark": "#1E8A5C", "copper": "#D9844E", "copperDark": "#8E4A22", "skin": "#FFD9B3",
}
S = 128  # icon size
sprites = {}


def in_card(points, w=256, h=128, r=18):
    """The part of a polygon inside the card's rounded frame (0, 0, w, h, corner radius r), so that
    the scenery stops at the frame instead of showing past its rounded corners."""
    frame = []
    for cx, cy, a0 in ((w - r, r, -90), (w - r, h - r, 0), (r, h - r, 90), (r, r, 180)):
        for i in range(9):
            a = math.radians(a0 + 90 * i / 8)
            frame.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    out = list(points)
    for i in range(len(frame)):
        (ax, ay), (bx, by) = frame[i], frame[(i + 1) % len(frame)]
        side = lambda p: (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax)
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            sp, sq = side(p), side(q)
            if sp >= 0:
                out.append(p)
            if (sp >= 0) != (sq >= 0):
                t = sp / (sp - sq)
                out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
        if not out:
            break
    return [(round(x, 2), round(y, 2)) for x, y in out]


def icon(name, layers, size=(S, S), **extra):
    sprites[name] = dict(size=list(size), layers=layers, **extra)


def badge(fill, dark, r=56, cx=64, cy=62):
    return [circ(cx, cy + 4, r, dark), circ(cx, cy, r, fill, bottom=dark, stroke=dark, sw=4)]


# ---- goods ----------------------------------------------------------------------------------
def coin(cx, cy, r):
    return [circ(cx, cy + 5, r, "yellowDark"), circ(cx, cy, r, "yellow", bottom="#F5B82E", stroke="yellowDark", sw=4),
            circ(cx, cy, r * 0.66, "goldLight", stroke="#F0B43A", sw=3), star(cx, cy, r * 0.45, r * 0.2, 5, "yellowDark")]


def gem_shape(cx, cy, w, h, light, mid, dark):
    top, girdle = cy - h * 0.5, cy - h * 0.12
    outline = [(cx - w * 0.3, top), (cx + w * 0.3, top), (cx + w * 0.5, girdle), (cx, cy + h * 0.5), (cx - w * 0.5, girdle)]
    return [poly(outline, light, bottom=mid, stroke=dark, sw=3, round=2),
            poly([(cx - w * 0.3, top), (cx + w * 0.3, top), (cx + w * 0.16, girdle), (cx - w * 0.16, girdle)], alpha("#FFFFFF", 0.55)),
            poly([(cx - w * 0.16, girdle), (cx + w * 0.16, girdle), (cx, cy + h * 0.46)], alpha("#FFFFFF", 0.25)),
            line([(cx - w * 0.5 + 4, girdle), (cx + w * 0.5 - 4, girdle)], 2, alpha("#FFFFFF", 0.7))]


def rock(cx, cy, s, fill, dark):
    pts = [(cx - 40 * s, cy + 26 * s), (cx - 44 * s, cy - 4 * s), (cx - 20 * s, cy - 30 * s), (cx + 16 * s, cy - 32 * s),
           (cx + 42 * s, cy - 8 * s), (cx + 40 * s, cy + 26 * s)]
    return [poly(pts, fill, bottom=dark, stroke="ink", sw=3, round=6)]


def medal(emblem):
    ribbon = [poly([(40, 8), (62, 8), (70, 56), (50, 60)], "red", stroke="redDark", sw=3, round=2),
              poly([(66, 8), (88, 8), (78, 60), (58, 56)], "blue", stroke="blueDark", sw=3, round=2)]
    return ribbon + [shadow(64, 118, 30)] + coin(64, 78, 34)[:3] + emblem


DOOR = [rr(52, 62, 24, 32, 10, "wood", stroke="brownDark", sw=3), circ(70, 80, 3, "yellow")]


def key_shape(cx, cy, s, fill="yellow", dark="yellowDark"):
    return [line([(cx - 4 * s, cy), (cx + 30 * s, cy)], 9 * s, dark), line([(cx + 20 * s, cy), (cx + 20 * s, cy + 11 * s)], 7 * s, dark),
            line([(cx + 29 * s, cy), (cx + 29 * s, cy + 9 * s)], 7 * s, dark),
            circ(cx - 12 * s, cy, 15 * s, fill, stroke=dark, sw=4 * s), circ(cx - 12 * s, cy, 6 * s, dark)]


def goods():
    icon("goods_1001", [shadow(64, 112, 44)] + coin(48, 76, 30) + coin(80, 70, 30) + coin(62, 52, 34))
    icon("goods_1002", [shadow(64, 110, 48)] + [
        poly(rotate(box(16, 36, 96, 56), 64, 64, -12), "orangeLight", bottom="orange", stroke="orangeDark", sw=4, round=8),
        line(rotate([(82, 42), (82, 86)], 64, 64, -12), 3, "orangeDark"),
        star(*rotate([(48, 64)], 64, 64, -12)[0], 16, 7, 5, "white", rot=-12)])
    logs = []
    for cx, cy in ((46, 80), (82, 80), (64, 52)):
        logs += [rr(cx - 30, cy - 16, 60, 32, 16, "brown", stroke="brownDark", sw=3),
                 ellipse(cx + 24, cy, 10, 16, "#E8C08A", stroke="brownDark", sw=3), ellipse(cx + 24, cy, 4, 7, "#C8955A")]
    icon("goods_1003", [shadow(64, 112, 46)] + logs)
    icon("goods_1004", [shadow(64, 114, 30)] + gem_shape(64, 62, 70, 92, "redLight", "red", "redDark") + [heart(64, 58, 26, "white")])
    icon("goods_1005", [shadow(64, 114, 34), circ(64, 62, 48, "#76A9FF40"), circ(64, 62, 38, "blueLight", bottom="blueDark", stroke="#173E84", sw=4),
                        poly([(70, 30), (48, 66), (62, 66), (56, 94), (80, 56), (66, 56)], "yellow", stroke="yellowDark", sw=2, round=1)])
    wing = [(20, 40), (60, 28), (110, 22), (104, 44), (112, 60), (96, 70), (100, 90), (76, 88), (60, 104), (40, 76)]
    icon("goods_1006", [shadow(64, 114, 40), poly(wing, "purpleLight", bottom="purpleDark", stroke="ink", sw=3, round=4),
                        line([(24, 42), (104, 26)], 4, "purpleDark"), line([(30, 48), (102, 62)], 3, "purpleDark"),
                        line([(36, 58), (90, 88)], 3, "purpleDark")])
    crystals = []
    for cx, h, w, tilt in ((44, 64, 26, -14), (84, 60, 24, 14), (64, 86, 30, 0)):
        pts = [(cx - w / 2, 100), (cx - w / 2, 100 - h + 14), (cx, 100 - h), (cx + w / 2, 100 - h + 14), (cx + w / 2, 100)]
        crystals += [poly(rotate(pts, cx, 100, tilt), "ice", bottom="iceDark", stroke="#2E7FA8", sw=3, round=2),
                     poly(rotate([(cx - 3, 100 - h + 8), (cx, 100 - h + 4), (cx + 3, 100 - h + 8), (cx, 96)], cx, 100, tilt), alpha("#FFFFFF", 0.6))]
    icon("goods_1007", [shadow(64, 108, 44)] + crystals)
    icon("goods_1008", [shadow(64, 112, 44)] + rock(64, 72, 1, "rockDark", "#2A2530") + [
        line([(34, 70), (52, 60), (60, 76), (78, 64), (92, 74)], 6, "lava"), line([(56, 48), (62, 62)], 5, "orange"),
        line([(70, 84), (78, 96)], 5, "orange"), circ(80, 52, 4, "yellow")])
    icon("goods_1009", [shadow(64, 114, 36), rr(52, 60, 24, 48, 10, "cream", bottom="creamDark", stroke="ink", sw=3),
                        poly(ellipse_pts(64, 62, 48, 40, 40, math.pi, 2 * math.pi), "greenLight", bottom="greenDark", stroke="ink", sw=3, round=3),
                        circ(44, 46, 7, "#D8FFF0"), circ(70, 34, 6, "#D8FFF0"), circ(88, 52, 5, "#D8FFF0")])
    icon("goods_1010", [shadow(64, 114, 34), circ(64, 60, 50, "#B98AF040"), circ(64, 60, 40, "purpleLight", bottom="purpleDark", stroke="ink", sw=3),
                        line([(64 + 22 * math.cos(a / 6) * (a / 30), 60 + 22 * math.sin(a / 6) * (a / 30)) for a in range(0, 31)], 5, "white"),
                        circ(50, 44, 7, alpha("#FFFFFF", 0.7))])
    flame = [(64, 12), (84, 44), (96, 70), (90, 96), (64, 112), (38, 96), (32, 70), (46, 50), (56, 60)]
    icon("goods_1011", [poly(flame, "tealLight", bottom="tealDark", stroke="#0E6B62", sw=3, round=3),
                        poly([(64, 52), (76, 72), (74, 94), (64, 102), (54, 94), (52, 76)], "#D8FFF8", round=3), circ(56, 84, 3, "ink"), circ(70, 84, 3, "ink")])
    curl = [(40 + 34 * math.cos(t) * (1 - t / 9), 64 + 34 * math.sin(t) * (1 - t / 9)) for t in [i * 0.25 for i in range(26)]]
    tentacle = [line([(20, 112), (28, 96), (36, 82)] + curl[::-1], 22, "pinkDark"), line([(20, 112), (28, 96), (36, 82)] + curl[::-1], 16, "pink")]
    icon("goods_1012", [shadow(56, 116, 36)] + tentacle + [circ(x, y, 3.5, "#FFD1E6") for x, y in curl[4:18:3]])
    icon("goods_1013", [shadow(64, 114, 40), star(64, 62, 50, 40, 10, "grey", bottom="greyDark", stroke="ink", sw=3, round=3),
                        circ(64, 62, 28, "greyLight", stroke="greyDark", sw=3), circ(64, 62, 12, "#00000000", stroke="ink", sw=3)])
    icon("goods_1014", [shadow(64, 112, 44)] + rock(64, 74, 1, "rock", "rockDark") + [
        poly([(40, 60), (54, 52), (60, 66), (46, 74)], "yellow", stroke="yellowDark", sw=2, round=2),
        poly([(70, 76), (86, 70), (90, 86), (74, 92)], "yellow", stroke="yellowDark", sw=2, round=2),
        poly([(72, 48), (80, 44), (84, 54), (76, 58)], "goldLight", stroke="yellowDark", sw=2, round=1)])
    icon("goods_1015", [shadow(64, 114, 36)] + gem_shape(64, 62, 100, 86, "#C9F6FF", "#38B6E8", "#1C6E9C") + [star(92, 30, 10, 3, 4, "white")])
    icon("goods_1016", [shadow(64, 114, 36), heart(64, 66, 104, "redLight", bottom="red", stroke="redDark", sw=4),
                        line([(64, 46), (64, 82)], 11, "white"), line([(46, 64), (82, 64)], 11, "white")])
    icon("goods_1017", medal(DOOR))
    icon("goods_1018", medal(key_shape(60, 78, 0.8, "white", "orangeDark")))
    icon("goods_title", [shadow(64, 102, 54), poly([(6, 56), (26, 56), (26, 88), (6, 88), (16, 72)], "redDark", round=2),
                         poly([(122, 56), (102, 56), (102, 88), (122, 88), (112, 72)], "redDark", round=2),
                         rr(18, 44, 92, 38, 8, "redLight", bottom="red", stroke="redDark", sw=3), star(64, 63, 12, 5, 5, "yellow"),
                         star(40, 63, 7, 3, 5, "white"), star(88, 63, 7, 3, 5, "white")])


# ---- faces: portraits, hero heads and cards ----------------------------------------------------
def face(kind, cx=64, cy=66, s=1.0):
    """A round character face; kinds: nova, rook, tumi, scout, champion."""
    body = {"nova": ("skin", "#F2B98A"), "rook": ("skin", "#F2B98A"), "tumi": ("skin", "#F2B98A"),
            "scout": ("purpleLight", "purpleDark"), "champion": ("skin", "#F2B98A")}[kind]
    L = []
    if kind == "nova":
        L += [circ(cx, cy - 6 * s, 40 * s, "yellow", bottom="orange")]
    if kind == "tumi":
        L += [circ(cx, cy - 4 * s, 42 * s, "redDark")]
    L += [circ(cx, cy, 34 * s, body[0], bottom=body[1], stroke="ink", sw=3 * s)]
    if kind == "nova":
        L += [poly([(cx - 34 * s, cy - 6 * s), (cx - 20 * s, cy - 34 * s), (cx + 22 * s, cy - 34 * s), (cx + 34 * s, cy - 6 * s),
                    (cx + 6 * s, cy - 20 * s)], "yellow", bottom="orange", round=3 * s),
              star(cx, cy - 38 * s, 10 * s, 4 * s, 5, "white", stroke="blueDark", sw=2 * s)]
    if kind == "rook":
        L += [poly(ellipse_pts(cx, cy - 4 * s, 38 * s, 36 * s, 30, math.pi, 2 * math.pi), "silver", bottom="grey", stroke="ink", sw=3 * s, round=2 * s),
              rr(cx - 4 * s, cy - 46 * s, 8 * s, 16 * s, 3 * s, "red")]
    if kind == "tumi":
        L += [rr(cx - 34 * s, cy - 20 * s, 68 * s, 12 * s, 5 * s, "brown"), circ(cx - 14 * s, cy - 14 * s, 11 * s, "iceDark", stroke="brownDark", sw=3 * s),
              circ(cx + 14 * s, cy - 14 * s, 11 * s, "iceDark", stroke="brownDark", sw=3 * s)]
    if kind == "champion":
        L += [poly([(cx - 30 * s, cy - 22 * s), (cx - 30 * s, cy - 48 * s), (cx - 15 * s, cy - 34 * s), (cx, cy - 52 * s), (cx + 15 * s, cy - 34 * s),
                    (cx + 30 * s, cy - 48 * s), (cx + 30 * s, cy - 22 * s)], "yellow", bottom="yellowDark", stroke="ink", sw=2 * s, round=2 * s),
              circ(cx, cy - 32 * s, 4 * s, "red")]
    if kind == "scout":
        L += [poly([(cx - 28 * s, cy - 20 * s), (cx - 40 * s, cy - 48 * s), (cx - 12 * s, cy - 30 * s)], "purpleDark", round=2 * s),
              poly([(cx + 28 * s, cy - 20 * s), (cx + 40 * s, cy - 48 * s), (cx + 12 * s, cy - 30 * s)], "purpleDark", round=2 * s)]
    eye_y = cy + 2 * s if kind != "tumi" else cy - 14 * s
    if kind != "tumi":
        L += [circ(cx - 12 * s, eye_y, 5 * s, "ink"), circ(cx + 12 * s, eye_y, 5 * s, "ink"),
              circ(cx - 10 * s, eye_y - 2 * s, 1.8 * s, "white"), circ(cx + 14 * s, eye_y - 2 * s, 1.8 * s, "white")]
    else:
        L += [circ(cx - 14 * s, eye_y, 4 * s, "ink"), circ(cx + 14 * s, eye_y, 4 * s, "ink")]
    if kind == "scout":
        L += [line([(cx - 20 * s, cy - 8 * s), (cx - 6 * s, cy - 3 * s)], 4 * s, "ink"), line([(cx + 20 * s, cy - 8 * s), (cx + 6 * s, cy - 3 * s)], 4 * s, "ink"),
              line([(cx - 10 * s, cy + 18 * s), (cx + 10 * s, cy + 18 * s)], 4 * s, "ink")]
    else:
        L += [line([(cx - 10 * s, cy + 16 * s), (cx, cy + 21 * s), (cx + 10 * s, cy + 16 * s)], 3.5 * s, "ink"),
              circ(cx - 22 * s, cy + 12 * s, 5 * s, alpha("#FF8FA3", 0.6)), circ(cx + 22 * s, cy + 12 * s, 5 * s, alpha("#FF8FA3", 0.6))]
    return L


HEADS = {1019: "nova", 1020: "rook", 1021: "tumi", 1022: "scout", 1023: "champion"}
HEROES = {3001: ("nova", "blue", "blueDark"), 3002: ("rook", "redLight", "redDark"), 3007: ("tumi", "green", "greenDark")}


def hero_stars(hero_id):
    """The hero's star level from the hero table (resources/Config/Cof_Hero.xml), as the hero panel shows it."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Config", "Cof_Hero.xml")
    found = re.search(r'<Cof_Hero id="%d"[^>]*starLv="(\d+)"' % hero_id, open(path, encoding="utf-8").read())
    return int(found.group(1)) if found else 3


def faces():
    for gid, kind in HEADS.items():
        icon("head_%d" % gid, [circ(64, 64, 60, "tealLight", bottom="tealDark")] + face(kind, 64, 70, 1.25))
    for hid, (kind, fill, dark) in HEROES.items():
        icon("hero_head_%d" % hid, [circ(64, 64, 60, fill, bottom=dark, stroke="white", sw=4)] + face(kind, 64, 70, 1.2))
        card = [rr(4, 4, 184, 248, 22, fill, bottom=dark, stroke="white", sw=6), circ(96, 96, 70, alpha("#FFFFFF", 0.18)),
                shadow(96, 214, 56, 12), rr(52, 132, 88, 84, 30, dark, stroke="ink", sw=3)]
        card += face(kind, 96, 104, 1.6)
        stars = hero_stars(hid)
        card += [star(96 + (i - (stars - 1) / 2) * 36, 232, 10, 4, 5, "yellow", stroke="yellowDark", sw=2)
                 for i in range(stars)]
        icon("hero_%d" % hid, card, size=(192, 256))


# ---- frames, card backgrounds, trails -------------------------------------------------------
FRAMES = {1024: ("wood", "brownDark"), 1025: ("copper", "copperDark"), 1026: ("silver", "greyDark"),
          1027: ("yellow", "yellowDark"), 1028: ("jade", "jadeDark"), 1029: ("ice", "iceDark"),
          1030: ("orange", "lava"), 1031: ("purpleLight", "purpleDark")}


def frames():
    for gid, (fill, dark) in FRAMES.items():
        tier = gid - 1024
        L = [circ(64, 64, 60, "#00000000", stroke=dark, sw=14), circ(64, 64, 58, "#00000000", stroke=fill, sw=9)]
        L += [circ(64 + 58 * math.cos(a), 64 + 58 * math.sin(a), 5, "white", stroke=dark, sw=2)
              for a in [i * math.pi / 2 + math.pi / 4 for i in range(4)]]
        if tier >= 3:
            L += [star(64, 10, 14, 6, 5, "yellow", stroke="yellowDark", sw=2)]
        if tier >= 6:
            L += [star(14, 100, 9, 4, 5, fill, stroke=dark, sw=2), star(114, 100, 9, 4, 5, fill, stroke=dark, sw=2)]
        icon("frame_%d" % gid, L)
    scenes = {1032: ("#9BE37A", "#3FA34D", "greenDark", "#FFF7B0"), 1033: ("#D6F4FF", "#7CC6EA", "#2E7FA8", "#FFFFFF"),
              1034: ("#FFB36B", "#C2452D", "#5B1E1E", "#FFE08A")}
    for gid, (sky, hill, dark, sun) in scenes.items():
        L = [rr(0, 0, 256, 128, 18, sky, bottom=hill), circ(200, 34, 18, sun)]
        if gid == 1034:
            L += [poly(in_card([(90, 128), (150, 40), (170, 40), (236, 128)]), dark, round=4),
                  poly([(148, 44), (160, 20), (172, 44)], "lava", round=3)]
        elif gid == 1033:
            L += [poly(in_card([(0, 128), (60, 50), (120, 128)]), "white", bottom="iceDark", round=3),
                  poly(in_card([(90, 128), (170, 36), (256, 128)]), "white", bottom=dark, round=3)]
        L += [poly(in_card(ellipse_pts(60, 128, 110, 44, 30, math.pi, 2 * math.pi)), hill, bottom=dark),
              poly(in_card(ellipse_pts(200, 128, 100, 30, 30, math.pi, 2 * math.pi)), dark)]
        L += [rr(0, 0, 256, 128, 18, "#00000000", stroke="white", sw=5)]
        icon("cardbg_%d" % gid, L, size=(256, 128))
    marks = {1035: lambda x, y: [circ(x, y, 8, "cream", stroke="sand", sw=2)],
             1036: lambda x, y: [ellipse(x, y, 12, 7, "greenLight", stroke="greenDark", sw=2)],
             1037: lambda x, y: [star(x, y, 12, 5, 5, "yellow", stroke="yellowDark", sw=2)],
             1038: lambda x, y: [line([(x - 10, y), (x + 10, y)], 3, "iceDark"), line([(x - 5, y - 9), (x + 5, y + 9)], 3, "iceDark"),
                                 line([(x + 5, y - 9), (x - 5, y + 9)], 3, "iceDark")],
             1039: lambda x, y: [poly([(x, y - 13), (x + 9, y + 2), (x + 6, y + 10), (x - 6, y + 10), (x - 9, y + 2)], "orange", bottom="lava", round=2)],
             1040: lambda x, y: [heart(x, y, 22, "redLight", stroke="redDark", sw=2)],
             1041: None}
    rainbow = ["red", "orange", "yellow", "green", "blue", "purple"]
    # Each trail is an arrow pointing right, light so that the board's path colour tints it, with the
    # trail's marks along its shaft; the board's path arrows wear the trail in use.
    arrow = [(10, 50), (70, 50), (70, 22), (120, 64), (70, 106), (70, 78), (10, 78)]
    for gid, mark in marks.items():
        L = [poly(arrow, "white", bottom="#E4E8F0", stroke="#8A94A8", sw=5, round=3)]
        if mark is None:
            for i, c in enumerate(rainbow):
                L += [line([(14, 53 + i * 4.4), (76, 53 + i * 4.4)], 4.4, c)]
        else:
            for x in (26, 50, 86):
                L += mark(x, 64)
        icon("path_%d" % gid, L)


# ---- equipment --------------------------------------------------------------------------------
def blade(tip, hilt, width, color="silver", edge="greyDark"):
    (tx, ty), (hx, hy) = tip, hilt
    dx, dy = tx - hx, ty - hy
    n = math.hypot(dx, dy)
    px, py = -dy / n * width / 2, dx / n * width / 2
    return poly([(hx + px, hy + py), (tx - dx * 0.12 + px * 0.9, ty - dy * 0.12 + py * 0.9), (tx, ty),
                 (tx - dx * 0.12 - px * 0.9, ty - dy * 0.12 - py * 0.9), (hx - px, hy - py)], color, bottom="white", stroke=edge, sw=3, round=1)


def sword(cx=64, cy=64, s=1.0, guard="orange"):
    tip, hilt = (cx + 38 * s, cy - 38 * s), (cx - 14 * s, cy + 14 * s)
    return [blade(tip, hilt, 16 * s), line([(cx - 26 * s, cy + 2 * s), (cx - 2 * s, cy + 26 * s)], 10 * s, guard),
            line([(cx - 14 * s, cy + 14 * s), (cx - 34 * s, cy + 34 * s)], 9 * s, "brown"), circ(cx - 37 * s, cy + 37 * s, 7 * s, guard)]


def shield(fill, dark, emblem):
    pts = [(64, 10), (108, 24), (104, 66), (64, 116), (24, 66), (20, 24)]
    return [shadow(64, 118, 34), poly(pts, fill, bottom=dark, stroke="ink", sw=4, round=4),
            poly([(64, 22), (96, 32), (93, 64), (64, 100)], alpha("#FFFFFF", 0.22), round=2)] + emblem


def armour(fill, dark, trim):
    pts = [(34, 18), (50, 26), (78, 26), (94, 18), (116, 40), (100, 56), (96, 110), (32, 110), (28, 56), (12, 40)]
    return [shadow(64, 116, 40), poly(pts, fill, bottom=dark, stroke="ink", sw=4, round=4),
            line([(50, 26), (64, 46), (78, 26)], 5, trim), line([(64, 46), (64, 108)], 4, trim)]


def equipment():
    whirl = [circ(64, 64, 12, "greyLight", stroke="ink", sw=3)]
    for k in range(3):
        a = k * 120
        whirl.insert(0, poly(rotate([(64, 60), (104, 36), (98, 62), (70, 70)], 64, 64, a), "silver", bottom="grey", stroke="ink", sw=3, round=2))
    icon("equip_2001", [shadow(64, 114, 40)] + whirl + [circ(64, 64, 5, "red")])
    icon("equip_2003", [shadow(64, 114, 40)] + sword(66, 60, 1.15, "yellow"))
    arm = ellipse_pts(64, 78, 46, 46, 20, -math.pi * 0.95, -math.pi * 0.05)
    icon("equip_2004", [shadow(64, 112, 42), line(arm, 22, "brownDark"), line(arm, 16, "orange"), line(arm[8:12], 16, "red")])
    bow = ellipse_pts(46, 64, 34, 52, 20, -math.pi / 2, math.pi / 2)
    icon("equip_2010", [shadow(64, 116, 40), line(bow, 10, "brownDark"), line(bow, 6, "wood"), line([(46, 12), (46, 116)], 2, "white"),
                        line([(30, 64), (112, 64)], 4, "brown"), poly([(112, 56), (124, 64), (112, 72)], "silver", stroke="ink", sw=2),
                        poly([(30, 58), (22, 56), (26, 64), (22, 72), (30, 70)], "red")])
    icon("equip_2018", [shadow(64, 114, 44), poly(rotate(box(40, 30, 38, 66), 60, 80, 30), "greyDark", bottom="ink", stroke="ink", sw=3, round=6),
                        ellipse(84, 40, 14, 9, "ink"), rr(26, 84, 76, 26, 10, "wood", stroke="brownDark", sw=3),
                        circ(40, 110, 10, "grey", stroke="ink", sw=3), circ(88, 110, 10, "grey", stroke="ink", sw=3), circ(98, 22, 8, "orange")])
    cloak = [(40, 16), (88, 16), (110, 110), (84, 100), (64, 112), (44, 100), (18, 110)]
    icon("equip_2034", [shadow(64, 116, 44), poly(cloak, "blueLight", bottom="blueDark", stroke="ink", sw=4, round=4),
                        rr(40, 12, 48, 14, 7, "yellow", stroke="yellowDark", sw=2), circ(64, 20, 6, "red")])
    icon("equip_2037", armour("silver", "greyDark", "red") + [star(64, 74, 14, 6, 5, "red", stroke="redDark", sw=2)])
    icon("equip_2038", armour("orangeLight", "orangeDark", "brown") + [rr(40, 70, 18, 16, 4, "brown"), rr(70, 70, 18, 16, 4, "brown")])
    icon("equip_2044", shield("greyLight", "greyDark", [circ(64, 58, 14, "grey", stroke="ink", sw=3)]))
    icon("equip_2052", shield("#9EE7FF", "blue", gem_shape(64, 60, 34, 36, "purpleLight", "purple", "purpleDark")))
    boot = [(34, 14), (66, 14), (66, 70), (100, 78), (104, 96), (30, 96)]
    spring = [(40 + (i % 2) * 48, 98 + i * 4) for i in range(6)]
    icon("equip_2054", [shadow(64, 120, 40), line(spring, 5, "greyDark"), poly(boot, "redLight", bottom="redDark", stroke="ink", sw=4, round=6),
                        rr(30, 14, 40, 12, 5, "yellow"), line([(46, 40), (62, 40)], 3, "white"), line([(46, 52), (62, 52)], 3, "white")])
    icon("equip_2056", [shadow(64, 114, 46), rr(16, 34, 96, 74, 16, "white", bottom="greyLight", stroke="ink", sw=4),
                        rr(46, 20, 36, 18, 7, "#00000000", stroke="ink", sw=5), line([(64, 50), (64, 92)], 14, "red"), line([(43, 71), (85, 71)], 14, "red")])


# ---- ranks and skills -------------------------------------------------------------------------
RANKS = [("copper", "copperDark"), ("silver", "greyDark"), ("yellow", "yellowDark"), ("tealLight", "tealDark"),
         ("#C9F6FF", "#1C6E9C"), ("purpleLight", "purpleDark"), ("redLight", "redDark"), ("orangeLight", "orangeDark")]


def ranks():
    for i, (fill, dark) in enumerate(RANKS, 1):
        L = [shadow(64, 120, 34)]
        if i >= 5:
            L += [poly([(24, 40), (4, 30), (16, 70), (34, 80)], dark, round=3), poly([(104, 40), (124, 30), (112, 70), (94, 80)], dark, round=3)]
        L += [poly([(64, 8), (106, 26), (102, 74), (64, 116), (26, 74), (22, 26)], fill, bottom=dark, stroke="ink", sw=4, round=5)]
        count = (i - 1) % 4 + 1 if i < 8 else 1
        size = 16 if i < 8 else 30
        for k in range(count):
            x = 64 + (k - (count - 1) / 2) * 22
            L += [star(x, 62, size, size * 0.45, 5, "white", stroke=dark, sw=2)]
        if i == 8:
            L += [poly([(40, 20), (40, 4), (52, 12), (64, 0), (76, 12), (88, 4), (88, 20)], "yellow", stroke="ink", sw=2, round=1)]
        icon("rank_icon_%d" % i, L)


def skills():
    patch = [rr(34, 30, 60, 66, 14, "orangeLight", bottom="orangeDark", stroke="ink", sw=3)]
    patch += [line([(38 + k * 12, 48), (46 + k * 12, 40)], 3, "ink") for k in range(5)]
    icon("skill_5", badge("greenLight", "greenDark") + patch + [heart(64, 70, 28, "red", stroke="white", sw=2)])
    icon("skill_6", badge("redLight", "redDark") + [rr(30, 34, 54, 30, 8, "grey", bottom="greyDark", stroke="ink", sw=3),
                                                    line([(58, 64), (86, 98)], 10, "brown"), star(94, 40, 14, 6, 8, "yellow")])
    icon("skill_7", badge("blueLight", "blueDark") + sword(64, 62, 0.95, "yellow") + [star(96, 30, 10, 3, 4, "white")])


# ---- level goals, targets, digits ----------------------------------------------------------------
def chest(cx, cy, s, fill="wood", dark="brownDark", band="yellow"):
    return [rr(cx - 40 * s, cy - 10 * s, 80 * s, 44 * s, 8 * s, fill, bottom=dark, stroke="ink", sw=3 * s),
            poly(ellipse_pts(cx, cy - 10 * s, 40 * s, 26 * s, 20, math.pi, 2 * math.pi), fill, stroke="ink", sw=3 * s),
            line([(cx - 40 * s, cy - 10 * s), (cx + 40 * s, cy - 10 * s)], 6 * s, band), rr(cx - 8 * s, cy - 16 * s, 16 * s, 20 * s, 4 * s, band, stroke="ink", sw=2 * s)]


def enemy(cx, cy, s, fill, dark, angry=True):
    L = [rr(cx - 38 * s, cy - 30 * s, 76 * s, 66 * s, 30 * s, fill, bottom=dark, stroke="ink", sw=3 * s),
         circ(cx - 13 * s, cy, 9 * s, "white"), circ(cx + 13 * s, cy, 9 * s, "white"), circ(cx - 12 * s, cy + 2 * s, 4.5 * s, "ink"),
         circ(cx + 12 * s, cy + 2 * s, 4.5 * s, "ink"), line([(cx - 10 * s, cy + 20 * s), (cx + 10 * s, cy + 20 * s)], 4 * s, "ink")]
    if angry:
        L += [line([(cx - 24 * s, cy - 14 * s), (cx - 6 * s, cy - 8 * s)], 4.5 * s, "ink"), line([(cx + 24 * s, cy - 14 * s), (cx + 6 * s, cy - 8 * s)], 4.5 * s, "ink")]
    return L


COLOURS = {1: ("redLight", "redDark"), 2: ("yellow", "yellowDark"), 3: ("blueLight", "blueDark"), 4: ("greenLight", "greenDark"), 5: ("purpleLight", "purpleDark")}


def boss(cx, cy, s, fill, dark, horns):
    L = []
    if horns == 1:
        L += [poly([(cx - 30 * s, cy - 20 * s), (cx - 46 * s, cy - 56 * s), (cx - 12 * s, cy - 32 * s)], "cream", stroke="ink", sw=3 * s, round=2)]
        L += [poly([(cx + 30 * s, cy - 20 * s), (cx + 46 * s, cy - 56 * s), (cx + 12 * s, cy - 32 * s)], "cream", stroke="ink", sw=3 * s, round=2)]
    elif horns == 2:
        L += [circ(cx - 46 * s, cy + 10 * s, 14 * s, fill, stroke="ink", sw=3 * s), circ(cx + 46 * s, cy + 10 * s, 14 * s, fill, stroke="ink", sw=3 * s)]
    else:
        L += [star(cx, cy - 34 * s, 22 * s, 10 * s, 7, "lava", stroke="ink", sw=2 * s)]
    L += enemy(cx, cy, s, fill, dark)
    L += [poly([(cx - 12 * s, cy + 16 * s), (cx - 6 * s, cy + 26 * s), (cx, cy + 16 * s), (cx + 6 * s, cy + 26 * s), (cx + 12 * s, cy + 16 * s)], "white", stroke="ink", sw=1.5 * s)]
    return L


def crate(cx, cy, s):
    return [rr(cx - 40 * s, cy - 40 * s, 80 * s, 80 * s, 8 * s, "orangeLight", bottom="wood", stroke="brownDark", sw=4 * s),
            line([(cx - 32 * s, cy - 32 * s), (cx + 32 * s, cy + 32 * s)], 7 * s, "brown"), line([(cx + 32 * s, cy - 32 * s), (cx - 32 * s, cy + 32 * s)], 7 * s, "brown"),
            rr(cx - 40 * s, cy - 40 * s, 80 * s, 80 * s, 8 * s, "#00000000", stroke="brownDark", sw=8 * s)]


def ice_block(cx, cy, s):
    return [rr(cx - 40 * s, cy - 40 * s, 80 * s, 80 * s, 14 * s, "ice", bottom="iceDark", stroke="#2E7FA8", sw=4 * s),
            poly([(cx - 30 * s, cy - 30 * s), (cx - 6 * s, cy - 30 * s), (cx - 30 * s, cy - 6 * s)], alpha("#FFFFFF", 0.7), round=2 * s),
            line([(cx + 10 * s, cy + 26 * s), (cx + 26 * s, cy + 10 * s)], 4 * s, alpha("#FFFFFF", 0.6))]


def targets():
    icon("target_4001", [shadow(64, 114, 40)] + enemy(64, 68, 1.2, "orangeLight", "orangeDark") +
         [poly([(40, 30), (40, 10), (52, 20), (64, 6), (76, 20), (88, 10), (88, 30)], "yellow", stroke="ink", sw=2, round=1)])
    icon("target_4008", [shadow(64, 114, 40)] + enemy(64, 70, 1.15, "purpleLight", "purpleDark") +
         [poly([(34, 36), (64, 2), (94, 36)], "navyLight", stroke="ink", sw=3, round=2), star(64, 24, 8, 3, 5, "yellow")])
    icon("target_5022", [shadow(64, 114, 44)] + crate(64, 64, 1.15))
    icon("target_5031", [shadow(64, 114, 44)] + ice_block(64, 64, 1.15))
    for i, (fill, dark) in enumerate([("redLight", "redDark"), ("tealLight", "tealDark"), ("orange", "lava")], 1):
        icon("target_600%d" % i, [shadow(64, 116, 44)] + boss(64, 72, 1.2, fill, dark, i))
    icon("target_enemy", [shadow(64, 114, 44)] + enemy(48, 74, 0.8, "blueLight", "blueDark") + enemy(82, 70, 0.85, "redLight", "redDark"))
    for c, (fill, dark) in COLOURS.items():
        icon("target_enemy_%d" % c, [shadow(64, 114, 40)] + enemy(64, 68, 1.2, fill, dark))
    icon("target_gem", [shadow(64, 114, 34)] + gem_shape(64, 62, 86, 84, "greenLight", "green", "greenDark"))
    icon("target_keybox", [shadow(64, 114, 44)] + chest(64, 70, 1.2) + key_shape(90, 34, 0.6))
    icon("target_path", [rr(8, 8, 112, 112, 24, "navyLight", bottom="navy"), line([(28, 96), (52, 70), (74, 80), (100, 34)], 8, "yellow")] +
         [circ(x, y, 10, "white", stroke="yellowDark", sw=3) for x, y in [(28, 96), (52, 70), (74, 80)]] +
         [poly([(92, 28), (110, 22), (104, 42)], "yellow", round=2)])
    goals = {2: lambda: sword(64, 64, 0.8, "yellow"),
             3: lambda: chest(64, 70, 0.95),
             4: lambda: enemy(64, 70, 0.9, "orangeLight", "orangeDark") + [poly([(44, 42), (44, 26), (54, 34), (64, 22), (74, 34), (84, 26), (84, 42)], "yellow", stroke="ink", sw=2)]}
    for g, draw in goals.items():
        icon("ui_icon_%d_1" % g, badge("yellow", "yellowDark", 58) + draw())
        icon("ui_icon_%d_2" % g, badge("greyLight", "greyDark", 58) + draw() + [circ(64, 62, 58, alpha("#7D8396", 0.55))])
    icon("settlement_icon_6", badge("tealLight", "tealDark") + [rr(40, 28, 48, 72, 20, "wood", bottom="brownDark", stroke="ink", sw=3), circ(78, 66, 5, "yellow")])
    icon("settlement_icon_7", badge("orangeLight", "orangeDark") + chest(64, 72, 0.85))
    icon("settlement_icon_8", badge("purpleLight", "purpleDark") + enemy(64, 68, 0.85, "orangeLight", "orangeDark"))
    icon("ui_enemy_01", [shadow(64, 114, 40)] + enemy(64, 66, 1.2, "redLight", "redDark"))
    drop = [(64, 10)] + ellipse_pts(64, 76, 38, 38, 24, -math.pi * 0.2, math.pi * 1.2)
    icon("Blood", [shadow(64, 118, 30), poly(drop, "redLight", bottom="redDark", stroke="ink", sw=3, round=2),
                   line([(64, 62), (64, 94)], 10, "white"), line([(48, 78), (80, 78)], 10, "white"), circ(48, 54, 6, alpha("#FFFFFF", 0.6))])
    for d in range(10):
        icon("number_%d" % d, outlined_text(str(d), 24, 30, 46, "yellow", "ink", 3), size=(48, 60))
        icon("white_%d" % d, outlined_text(str(d), 24, 30, 46, "white", "navy", 3), size=(48, 60))


# ---- map, match, walls, hints, chapters, menus -------------------------------------------------------
def arrow_disc(fill, dark, locked):
    L = badge(fill, dark, 44, 64, 62) + [poly([(46, 62), (72, 38), (72, 52), (86, 52), (86, 72), (72, 72), (72, 86)], "white", round=3)]
    if locked:
        L += [rr(76, 76, 32, 26, 6, "greyDark", stroke="ink", sw=2), rr(82, 62, 20, 22, 9, "#00000000", stroke="ink", sw=4)]
    return L


def island(top, side, dark, flag):
    L = [shadow(70, 100, 58, 12), poly(ellipse_pts(70, 62, 62, 34, 30, 0, math.pi), side, bottom=dark, stroke="ink", sw=3),
         ellipse(70, 58, 62, 26, top, stroke="ink", sw=3), ellipse(70, 54, 48, 16, alpha("#FFFFFF", 0.25))]
    L += flag
    return L


def match_and_map():
    icon("map_icon_6", arrow_disc("orangeLight", "orangeDark", False))
    icon("map_icon_7", arrow_disc("greyLight", "greyDark", True))
    icon("map_carrier_1", island("greenLight", "wood", "brownDark",
                                 [line([(70, 54), (70, 8)], 4, "ink"), poly([(72, 8), (104, 18), (72, 30)], "red", round=2)]), size=(140, 110))
    icon("map_carrier_1_1", island("green", "wood", "brownDark",
                                   [line([(50, 54), (64, 66), (92, 38)], 10, "white")]), size=(140, 110))
    icon("pvp13", [shadow(64, 118, 34), poly([(64, 8), (106, 26), (102, 74), (64, 116), (26, 74), (22, 26)], "blueLight", bottom="blueDark", stroke="ink", sw=4, round=5),
                   star(64, 60, 28, 12, 5, "yellow", stroke="yellowDark", sw=3)])
    for name, fill, dark, n in (("pvp16", "yellow", "yellowDark", "1"), ("pvp15", "silver", "greyDark", "2"), ("pvp14", "copper", "copperDark", "3")):
        icon(name, [poly([(44, 60), (30, 120), (52, 108), (64, 122), (64, 60)], "red", round=2), poly([(84, 60), (98, 120), (76, 108), (64, 122), (64, 60)], "redDark", round=2)]
             + badge(fill, dark, 42, 64, 52) + outlined_text(n, 64, 52, 44, "white", dark, 2))
    icon("krn23", badge("greyLight", "greyDark", 40, 64, 60) + [line([(48, 60), (80, 60)], 8, "white")])
    for name, fill, dark in (("pvp66", "blueLight", "blueDark"), ("pvp67", "redLight", "redDark")):
        icon(name, [ellipse(80, 44, 76, 30, dark), ellipse(80, 38, 76, 30, fill, bottom=dark, stroke="white", sw=4),
                    ellipse(80, 38, 52, 18, alpha("#FFFFFF", 0.25))], size=(160, 80))
    icon("pvp68", [rr(4, 6, 152, 52, 26, "yellowDark"), rr(4, 2, 152, 52, 26, "yellow", bottom="orange", stroke="white", sw=4),
                   star(24, 28, 10, 4, 5, "white"), star(136, 28, 10, 4, 5, "white")], size=(160, 60))
    icon("win_t", badge("yellow", "yellowDark", 54) + [
        poly([(40, 34), (88, 34), (84, 64), (64, 78), (44, 64)], "goldLight", bottom="yellowDark", stroke="ink", sw=3, round=3),
        rr(56, 76, 16, 14, 2, "yellowDark"), rr(44, 88, 40, 10, 4, "wood", stroke="ink", sw=2), star(64, 52, 10, 4, 5, "white")])
    icon("defeat_t", badge("greyLight", "greyDark", 54) + [
        poly([(64, 24), (92, 34), (90, 62), (64, 96), (38, 62), (36, 34)], "grey", bottom="greyDark", stroke="ink", sw=3, round=3),
        line([(64, 26), (58, 48), (70, 60), (62, 94)], 5, "ink")])
    walls = {10: ("rock", "rockDark"), 11: ("#8FA36B", "#55683A"), 13: ("#C4704F", "#7C3B26")}
    for n, (fill, dark) in walls.items():
        L = [rr(4, 4, 92, 92, 14, fill, bottom=dark, stroke="ink", sw=3)]
        if n == 13:
            L += [line([(6, 36), (94, 36)], 3, dark), line([(6, 66), (94, 66)], 3, dark), line([(50, 6), (50, 36)], 3, dark),
                  line([(28, 36), (28, 66)], 3, dark), line([(72, 36), (72, 66)], 3, dark), line([(50, 66), (50, 94)], 3, dark)]
        elif n == 11:
            L += [ellipse(30, 20, 22, 10, "greenLight"), ellipse(70, 16, 18, 8, "green"), circ(64, 62, 14, dark), circ(34, 70, 8, dark)]
        else:
            L += [line([(20, 30), (40, 44), (36, 64)], 4, dark), line([(60, 70), (78, 58)], 4, dark), circ(70, 28, 8, alpha("#FFFFFF", 0.2))]
        icon("item_icon_%d" % n, L, size=(100, 100), ppu=100)


def hint_card(pictures):
    """A hint card: a board strip with the featured thing and a pointing hand."""
    L = [rr(0, 0, 480, 320, 28, "cream", stroke="creamDark", sw=6), rr(24, 24, 432, 272, 20, "tileDark")]
    for i in range(4):
        for j in range(3):
            L += [rr(40 + i * 104, 40 + j * 84, 96, 76, 12, "tileLight" if (i + j) % 2 else "tileEdge")]
    return L + pictures


def shifted(layers, dx, dy):
    """Layers moved by (dx, dy), for reuse of icon drawings on bigger pictures."""
    out = []
    for l in layers:
        l = dict(l)
        for key in ("circle", "roundrect", "star", "heart", "at"):
            if key in l:
                v = list(l[key])
                v[0], v[1] = v[0] + dx, v[1] + dy
                l[key] = v
        for key in ("polygon", "line"):
            if key in l:
                l[key] = [[x + dx, y + dy] for x, y in l[key]]
        out.append(l)
    return out


def hints_and_chapters():
    hand = [poly([(0, 0), (14, 0), (14, 30), (34, 34), (34, 64), (4, 64), (-8, 36)], "skin", stroke="ink", sw=3, round=6)]
    # What each level's hint card shows: what first appears there (the shield in use, the bonus gem,
    # the walker, the lancer, the crowned champion), the boss ahead, a reward level's crates.
    walker = [shadow(64, 116, 40)] + enemy(64, 62, 1.1, "greenLight", "greenDark") + [
        rr(34, 98, 24, 16, 7, "greenDark", stroke="ink", sw=2), rr(70, 98, 24, 16, 7, "greenDark", stroke="ink", sw=2)]
    lancer = [shadow(56, 116, 36)] + enemy(56, 68, 1.05, "blueLight", "blueDark") + [
        line([(106, 116), (106, 26)], 7, "brownDark"), poly([(96, 30), (106, 4), (116, 30)], "greyLight", stroke="ink", sw=2, round=1)]
    pictures = {4: sprites["equip_2044"]["layers"], 5: sprites["target_gem"]["layers"], 6: walker, 7: lancer,
                8: sprites["target_4001"]["layers"], 9: sprites["target_6001"]["layers"], 1001: sprites["target_5022"]["layers"]}
    for level, art in pictures.items():
        pic = shifted(art, 176, 80) + shifted(hand, 300, 190)
        pic += [line([(96, 240), (150, 200)], 8, alpha("#2B2D42", 0.35)), line([(330, 120), (390, 90)], 8, alpha("#2B2D42", 0.35))]
        icon("jxTips_%d" % level, hint_card(pic), size=(480, 320))
    lands = {1: ("#BDEFA0", "#4FB35A", "greenDark", "tree"), 2: ("#E6F7FF", "#9ED6F0", "#2E7FA8", "peak"), 3: ("#FFC58A", "#C2452D", "#5B1E1E", "fire")}
    for c, (sky, land, dark, kind) in lands.items():
        L = [rr(0, 0, 360, 640, 0, sky, bottom=land)]
        for k in range(4):
            y = 200 + k * 120
            L += [poly(ellipse_pts(90 + (k % 2) * 180, y + 60, 200, 70, 30, math.pi, 2 * math.pi), land if k % 2 else dark)]
            for t in range(3):
                x = 40 + t * 130 + (k % 2) * 50
                if kind == "tree":
                    L += [rr(x - 4, y + 10, 8, 22, 3, "brownDark"), circ(x, y, 20, "green", bottom="greenDark")]
                elif kind == "peak":
                    L += [poly([(x - 30, y + 30), (x, y - 30), (x + 30, y + 30)], "white", bottom="iceDark", round=3)]
                else:
                    L += [poly([(x - 26, y + 30), (x - 6, y - 20), (x + 6, y - 20), (x + 26, y + 30)], dark, round=3), circ(x, y - 24, 8, "lava")]
        icon("chapter_%d" % c, L, size=(360, 640))


def menus():
    entries = {
        "menu_home": ("orangeLight", "orangeDark", [poly([(64, 28), (98, 58), (88, 58), (88, 94), (40, 94), (40, 58), (30, 58)], "white", round=3),
                                                     rr(56, 70, 16, 24, 4, "orangeDark")]),
        "menu_hero": ("blueLight", "blueDark", face("nova", 64, 68, 0.85)),
        "menu_equip": ("greenLight", "greenDark", sword(64, 62, 0.7, "yellow")),
        "menu_shop": ("redLight", "redDark", [rr(34, 50, 60, 44, 8, "white"), line([(46, 50), (46, 38), (82, 38), (82, 50)], 6, "white"),
                                               circ(64, 72, 8, "yellow")]),
        "menu_pvp": ("purpleLight", "purpleDark", sword(58, 62, 0.6, "yellow") + [star(92, 34, 12, 5, 5, "yellow")]),
        "menu_map": ("tealLight", "tealDark", [poly([(30, 40), (50, 32), (78, 42), (98, 34), (98, 88), (78, 96), (50, 86), (30, 94)], "cream", stroke="ink", sw=3, round=2),
                                               line([(42, 80), (60, 60), (84, 52)], 4, "red"), circ(84, 52, 5, "red")]),
        "menu_task": ("yellow", "yellowDark", [rr(38, 28, 52, 70, 8, "white", stroke="ink", sw=3)] +
                      [line([(48, 46 + k * 16), (80, 46 + k * 16)], 4, "greyDark") for k in range(3)]),
        "menu_set": ("greyLight", "greyDark", [star(64, 62, 32, 24, 8, "white", stroke="ink", sw=3, round=2), circ(64, 62, 10, "greyDark")]),
        "menu_rank": ("orangeLight", "orangeDark", [rr(34, 66, 18, 28, 3, "white"), rr(55, 44, 18, 50, 3, "yellow"), rr(76, 56, 18, 38, 3, "white")]),
    }
    for name, (fill, dark, art) in entries.items():
        icon(name, [rr(8, 12, 112, 112, 30, dark), rr(8, 6, 112, 112, 30, fill, bottom=dark, stroke="white", sw=4)] + art)


def main():
    goods()
    faces()
    frames()
    equipment()
    ranks()
    skills()
    targets()
    match_and_map()
    hints_and_chapters()
    menus()
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Atlas", "art_items.json")
    write_book(os.path.normpath(out), PALETTE, sprites, "tools/atlas_art/make_items.py")
    print("make_items: %d sprites" % len(sprites))


if __name__ == "__main__":
    main()
