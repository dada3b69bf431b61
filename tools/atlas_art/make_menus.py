#!/usr/bin/env python3
"""Writes resources/Atlas/art_menus.json: the hub's street (five buildings, signs, locks, red points,
speech bubbles, trees, hills, sky pieces, the landed rocket), the title art, the five intro-comic
frames and the frames of the landing film. Rerun it, then tools/atlas_art, after changing a drawing."""
import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_shapes import alpha, circ, ellipse, ellipse_pts, line, outlined_text, poly, rr, shadow, star, text, write_book

PALETTE = {
    "brick": "#E07A5F", "brickDark": "#A8503A", "roof": "#3D405B", "roofDark": "#262840", "glass": "#A8E6FF",
    "glassDark": "#5DB7DF", "grass": "#7BD389", "grassDark": "#3E9E5A", "trunk": "#8B5A2B", "plank": "#C68642",
    "plankDark": "#7A4A1E", "flame": "#FFB703", "flameHot": "#FB8500", "vorn": "#6A34B0",
}
sprites = {}


def sprite(name, size, layers, **extra):
    sprites[name] = dict(size=list(size), layers=layers, **extra)


def window_row(x, y, n, w=34, h=40, gap=16, lit="glass", frame="ink"):
    return [rr(x + k * (w + gap), y, w, h, 6, lit, stroke=frame, sw=3) for k in range(n)]


# ---- the hub's street -----------------------------------------------------------------------------
def buildings():
    W, H = 200, 220
    base = lambda fill, dark: [shadow(100, 212, 90, 12), rr(24, 92, 152, 120, 10, fill, bottom=dark, stroke="ink", sw=4)]
    # Arena: a round tower with banners and crossed swords.
    sprite("hub_arena", (W, H), [shadow(100, 212, 92, 12),
        rr(30, 70, 140, 142, 12, "purple", bottom="purpleDark", stroke="ink", sw=4),
        poly([(22, 76), (100, 18), (178, 76)], "red", bottom="redDark", stroke="ink", sw=4, round=3),
        line([(100, 18), (100, 0)], 4, "ink"), poly([(100, 0), (126, 7), (100, 14)], "yellow", stroke="ink", sw=2),
        rr(44, 92, 30, 60, 6, "red", stroke="ink", sw=3), rr(126, 92, 30, 60, 6, "red", stroke="ink", sw=3),
        rr(78, 140, 44, 72, 20, "navy", stroke="ink", sw=3),
        line([(70, 86), (130, 130)], 6, "silver"), line([(130, 86), (70, 130)], 6, "silver"),
        circ(100, 108, 10, "yellow", stroke="ink", sw=2)])
    # Clinic: a white house with a red cross and a green awning.
    sprite("hub_clinic", (W, H), base("white", "greyLight") + [
        poly([(14, 98), (100, 36), (186, 98)], "teal", bottom="tealDark", stroke="ink", sw=4, round=3),
        rr(80, 44, 40, 40, 8, "white", stroke="ink", sw=3), rr(94, 50, 12, 28, 2, "red"), rr(86, 58, 28, 12, 2, "red"),
        rr(80, 148, 40, 64, 8, "tealDark", stroke="ink", sw=3)] + window_row(40, 112, 1) + window_row(126, 112, 1) +
        [poly([(30, 104), (170, 104), (160, 120), (40, 120)], "green", stroke="ink", sw=3, round=2)])
    # Hero hall: a sturdy hall with a big shield.
    sprite("hub_heroes", (W, H), base("orange", "orangeDark") + [
        poly([(12, 98), (100, 30), (188, 98)], "roof", bottom="roofDark", stroke="ink", sw=4, round=3),
        poly([(80, 52), (120, 52), (120, 78), (100, 92), (80, 78)], "blue", bottom="blueDark", stroke="ink", sw=3, round=3),
        star(100, 68, 10, 4, 5, "yellow"),
        rr(78, 140, 44, 72, 18, "wood", stroke="ink", sw=3), circ(114, 178, 3, "yellow")] + window_row(38, 116, 1) +
        window_row(128, 116, 1))
    # Workshop: a factory with a chimney and a big gear.
    sprite("hub_workshop", (W, H), base("brick", "brickDark") + [
        rr(132, 24, 28, 80, 4, "greyDark", stroke="ink", sw=3), circ(152, 16, 12, alpha("#FFFFFF", 0.7)),
        circ(132, 4, 9, alpha("#FFFFFF", 0.5)),
        poly([(20, 96), (20, 64), (60, 92), (60, 64), (100, 92), (100, 64), (140, 96)], "roof", stroke="ink", sw=4, round=2),
        star(64, 152, 30, 22, 8, "silver", stroke="ink", sw=3, round=2), circ(64, 152, 10, "greyDark"),
        rr(112, 140, 50, 72, 6, "greyDark", stroke="ink", sw=3),
        line([(112, 158), (162, 158)], 3, "ink"), line([(112, 176), (162, 176)], 3, "ink")] + window_row(112, 104, 2, 20, 26, 10))
    # Task board: a notice tower with a scroll.
    sprite("hub_tasks", (W, H), base("yellow", "yellowDark") + [
        poly([(16, 98), (100, 40), (184, 98)], "green", bottom="greenDark", stroke="ink", sw=4, round=3),
        rr(52, 104, 96, 70, 6, "cream", stroke="ink", sw=3),
        line([(64, 120), (136, 120)], 4, "greyDark"), line([(64, 136), (126, 136)], 4, "greyDark"),
        line([(64, 152), (116, 152)], 4, "greyDark"),
        rr(86, 178, 28, 34, 8, "wood", stroke="ink", sw=3)])
    sprite("hub_sign", (150, 46), [rr(2, 6, 146, 38, 10, "plankDark"), rr(2, 2, 146, 38, 10, "plank", bottom="plankDark",
                                                                           stroke="ink", sw=3)], border=[20, 20, 20, 20])
    sprite("red_point", (40, 40), [circ(20, 21, 17, "redDark"), circ(20, 19, 17, "red", stroke="white", sw=3),
                                   text("!", 20, 20, 24, "white")])
    sprite("hub_bubble", (130, 56), [rr(2, 2, 126, 44, 20, "white", stroke="ink", sw=3),
                                     poly([(52, 44), (72, 44), (58, 56)], "white", stroke="ink", sw=3),
                                     rr(50, 38, 26, 8, 2, "white")])
    sprite("hub_lock_veil", (96, 96), [rr(0, 0, 96, 96, 24, alpha("#1D2D50", 0.62))], border=[30, 30, 30, 30])
    sprite("hub_tree", (75, 110), [shadow(38, 106, 26, 6), rr(32, 62, 12, 44, 4, "trunk", stroke="ink", sw=2),
                                   circ(38, 44, 30, "grass", bottom="grassDark", stroke="ink", sw=3),
                                   circ(26, 34, 12, alpha("#FFFFFF", 0.25))])
    hill = []
    for cx, r, c in ((90, 170, "#9ED8A6"), (330, 210, "#8CCB95"), (560, 160, "#9ED8A6"), (800, 200, "#8CCB95"),
                     (1000, 180, "#9ED8A6")):
        hill.append(ellipse(cx / 2, 130 + r / 4, r / 2 + 40, r / 2, c))
    sprite("hub_hills", (540, 200), [rr(0, 150, 540, 50, 0, "#8CCB95")] + hill)
    # Far mountains: three soft ranges, the nearest the darkest.
    ranges = []
    for k, (tone, base, amp) in enumerate((("#B9D8F5", 150, 90), ("#A2C7EC", 175, 70), ("#8DB7E0", 200, 50))):
        pts = [(0, 280)] + [(x, base - amp * (0.55 + 0.45 * math.sin(x / (37.0 + 9 * k) + k * 1.7)) *
                            (0.6 + 0.4 * math.cos(x / (83.0 - 11 * k))))
                            for x in range(0, 541, 20)] + [(540, 280)]
        ranges.append(poly(pts, tone))
    sprite("hub_mountains", (540, 280), ranges)
    sprite("hub_lamp", (30, 150), [rr(12, 30, 6, 116, 2, "navy"), rr(6, 140, 18, 10, 3, "navy"),
                                   circ(15, 22, 14, alpha("#FFE59A", 0.5)), circ(15, 22, 9, "#FFE59A", stroke="navy", sw=2),
                                   poly([(5, 14), (15, 4), (25, 14)], "navy")])
    sprite("hub_bush", (85, 40), [ellipse(42, 36, 40, 6, "#00000022"), circ(22, 24, 16, "grass", bottom="grassDark"),
                                  circ(44, 18, 20, "grass", bottom="grassDark"), circ(64, 26, 14, "grass", bottom="grassDark"),
                                  circ(34, 16, 3, "red"), circ(56, 12, 3, "yellow"), circ(64, 24, 3, "red")])
    sprite("hub_sun", (120, 120), [circ(60, 60, 56, alpha("#FFF6C8", 0.55)), circ(60, 60, 42, "yellow", bottom="#FFB703")])
    sprite("hub_moon", (100, 100), [circ(50, 50, 46, alpha("#FFFFFF", 0.2)), circ(50, 50, 36, "#F4F1DE"),
                                    circ(64, 40, 30, "#3B3F7A"), circ(38, 58, 5, "#E0DCC4")])
    clouds = []
    for cx, cy, s in ((80, 80, 1.0), (290, 50, 0.8), (440, 96, 1.1)):
        clouds += [ellipse(cx, cy + 10, 60 * s, 24 * s, alpha("#FFFFFF", 0.9)), circ(cx - 20 * s, cy, 26 * s, alpha("#FFFFFF", 0.9)),
                   circ(cx + 18 * s, cy - 8 * s, 32 * s, alpha("#FFFFFF", 0.9))]
    sprite("hub_clouds", (535, 150), clouds)
    rnd = random.Random(7)
    sprite("hub_stars", (270, 480), [star(rnd.uniform(5, 265), rnd.uniform(5, 300), s, s * 0.4, 4, alpha("#FFFFFF", a))
                                      for s, a in [(rnd.uniform(2, 5), rnd.uniform(0.5, 1)) for _ in range(46)]])
    sprite("hub_rocket_open", (210, 280), rocket(105, 150, 1.0, open_door=True))
    sprite("menu_notice", (128, 128), [rr(8, 12, 112, 112, 30, "tealDark"), rr(8, 6, 112, 112, 30, "tealLight", bottom="tealDark",
                                                                             stroke="white", sw=4),
                                       rr(36, 30, 56, 68, 8, "cream", stroke="ink", sw=3), line([(46, 48), (82, 48)], 4, "greyDark"),
                                       line([(46, 64), (82, 64)], 4, "greyDark"), line([(46, 80), (70, 80)], 4, "greyDark")])


def rocket(cx, cy, s, open_door=False, flame=0.0):
    body = [(cx - 40 * s, cy + 90 * s), (cx - 46 * s, cy - 20 * s), (cx, cy - 120 * s), (cx + 46 * s, cy - 20 * s),
            (cx + 40 * s, cy + 90 * s)]
    layers = []
    if flame > 0:
        layers += [poly([(cx - 26 * s, cy + 96 * s), (cx, cy + (96 + 120 * flame) * s), (cx + 26 * s, cy + 96 * s)], "flameHot"),
                   poly([(cx - 14 * s, cy + 96 * s), (cx, cy + (96 + 70 * flame) * s), (cx + 14 * s, cy + 96 * s)], "flame")]
    layers += [poly([(cx - 40 * s, cy + 40 * s), (cx - 76 * s, cy + 100 * s), (cx - 36 * s, cy + 92 * s)], "red", stroke="ink", sw=3),
               poly([(cx + 40 * s, cy + 40 * s), (cx + 76 * s, cy + 100 * s), (cx + 36 * s, cy + 92 * s)], "red", stroke="ink", sw=3),
               poly(body, "silver", bottom="greyDark", stroke="ink", sw=4, round=3),
               poly([(cx - 30 * s, cy - 60 * s), (cx, cy - 120 * s), (cx + 30 * s, cy - 60 * s)], "red", stroke="ink", sw=3, round=2),
               circ(cx, cy - 30 * s, 18 * s, "glass", bottom="glassDark", stroke="ink", sw=3)]
    if open_door:
        layers += [rr(cx - 22 * s, cy + 20 * s, 44 * s, 66 * s, 10, "#FFE59A", stroke="ink", sw=3),
                   poly([(cx - 22 * s, cy + 86 * s), (cx + 22 * s, cy + 86 * s), (cx + 40 * s, cy + 120 * s),
                         (cx - 40 * s, cy + 120 * s)], "greyDark", stroke="ink", sw=3)]
    else:
        layers += [rr(cx - 22 * s, cy + 20 * s, 44 * s, 66 * s, 10, "greyLight", stroke="ink", sw=3)]
    return layers


# ---- title ----------------------------------------------------------------------------------------
def title():
    layers = [rr(40, 130, 410, 70, 30, alpha("#1D2D50", 0.55))]
    layers += outlined_text("HEROLINK", 245, 84, 78, "yellow", "navy", 6)
    layers += [line([(70, 142), (420, 142)], 6, "orange")]
    layers += outlined_text("link the path - save the valley", 245, 168, 22, "white", "navy", 2)
    sprite("logo_title", (490, 210), layers)


# ---- the landing film -------------------------------------------------------------------------------
FILM_FRAMES = 12
FILM_SECONDS = 4.3  # the hub's landing film waits this long before the rocket opens


def film():
    w, h = 270, 480
    for i in range(FILM_FRAMES):
        t = i / (FILM_FRAMES - 1)
        y = -60 + (300 - -60) * (1 - (1 - t) ** 2)  # eases down to the street
        sky = [rr(0, 0, w, h, 0, "#49A6FF", bottom="#BDEBFF"), rr(0, 360, w, 120, 0, "grass", bottom="grassDark"),
               rr(0, 380, w, 26, 0, "sand")]
        dust = []
        if t > 0.7:
            k = (t - 0.7) / 0.3
            dust = [ellipse(135 + dx * (30 + 60 * k), 392, 30 + 30 * k, 12 + 8 * k, alpha("#FFFFFF", 0.8 - 0.4 * k))
                    for dx in (-1, 1)]
        sprite("rocket_landing_%d" % i, (w, h), sky + rocket(135, y, 0.8, flame=1.0 - 0.6 * t) + dust)
    clip = {"generatedBy": "tools/atlas_art/make_menus.py", "duration": FILM_SECONDS,
            "frames": ["rocket_landing_%d" % i for i in range(FILM_FRAMES)]}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Video", "rocket_landing.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(os.path.normpath(path), "w", encoding="utf-8") as f:
        f.write(json.dumps(clip, indent=1) + "\n")


# ---- the intro comic ---------------------------------------------------------------------------------
def comic():
    w, h = 540, 960
    rnd = random.Random(3)
    valley = lambda top, bottom, ground: [rr(0, 0, w, h, 0, top, bottom=bottom),
                                          ellipse(120, 700, 260, 140, ground), ellipse(430, 720, 260, 160, ground),
                                          rr(0, 720, w, 240, 0, ground)]
    houses = lambda lit: sum([[rr(x, 640, 70, 70, 6, "cream", stroke="ink", sw=3),
                              poly([(x - 8, 644), (x + 35, 604), (x + 78, 644)], "brick", stroke="ink", sw=3),
                              rr(x + 24, 660, 22, 28, 4, "yellow" if lit else "greyDark", stroke="ink", sw=2)]
                             for x in (60, 200, 380)], [])
    def hero(cx, cy, s, sword_up=False):
        """Nova standing, feet at cy: cape, boots, tunic with a belt, arms, the orange helmet with its star;
        with sword_up the right arm holds the sword over the head."""
        u = lambda v: v * s
        body = [poly([(cx - u(30), cy - u(120)), (cx + u(30), cy - u(120)), (cx + u(48), cy - u(20)), (cx - u(48), cy - u(20))],
                     "red", bottom="redDark", stroke="ink", sw=3, round=4),
                rr(cx - u(26), cy - u(60), u(20), u(58), 8, "navy", stroke="ink", sw=3),
                rr(cx + u(6), cy - u(60), u(20), u(58), 8, "navy", stroke="ink", sw=3),
                rr(cx - u(30), cy - u(14), u(28), u(16), 6, "brown", stroke="ink", sw=3),
                rr(cx + u(2), cy - u(14), u(28), u(16), 6, "brown", stroke="ink", sw=3),
                rr(cx - u(34), cy - u(128), u(68), u(76), 16, "blue", bottom="blueDark", stroke="ink", sw=3),
                rr(cx - u(34), cy - u(76), u(68), u(12), 4, "wood", stroke="ink", sw=2), rr(cx - u(8), cy - u(78), u(16), u(16), 3, "yellow"),
                rr(cx - u(52), cy - u(124), u(18), u(56), 9, "skin", stroke="ink", sw=3)]
        if sword_up:
            body += [rr(cx + u(34), cy - u(190), u(18), u(70), 9, "skin", stroke="ink", sw=3),
                     poly([(cx + u(38), cy - u(196)), (cx + u(50), cy - u(196)), (cx + u(50), cy - u(330)), (cx + u(44), cy - u(342)),
                           (cx + u(38), cy - u(330))], "silver", stroke="ink", sw=3),
                     rr(cx + u(26), cy - u(200), u(36), u(10), 3, "yellow", stroke="ink", sw=2)]
        else:
            body += [rr(cx + u(34), cy - u(124), u(18), u(56), 9, "skin", stroke="ink", sw=3)]
        head = [circ(cx, cy - u(162), u(34), "skin", stroke="ink", sw=3),
                poly([(cx - u(38), cy - u(166)), (cx - u(30), cy - u(196)), (cx, cy - u(206)), (cx + u(30), cy - u(196)),
                      (cx + u(38), cy - u(166)), (cx + u(24), cy - u(176)), (cx - u(24), cy - u(176))], "orange",
                     bottom="orangeDark", stroke="ink", sw=3, round=3),
                star(cx, cy - u(190), u(10), u(4), 5, "blue"),
                circ(cx - u(12), cy - u(158), u(4.5), "ink"), circ(cx + u(12), cy - u(158), u(4.5), "ink"),
                line([(cx - u(9), cy - u(143)), (cx, cy - u(139)), (cx + u(9), cy - u(143))], max(2, u(2.5)), "ink")]
        return [shadow(cx, cy + u(2), u(52), u(10))] + body + head

    vorn = lambda cx, cy, s, c: [ellipse(cx, cy, 34 * s, 28 * s, c, stroke="ink", sw=3),
                                 circ(cx - 10 * s, cy - 6 * s, 7 * s, "white"), circ(cx + 10 * s, cy - 6 * s, 7 * s, "white"),
                                 circ(cx - 10 * s, cy - 5 * s, 3 * s, "red"), circ(cx + 10 * s, cy - 5 * s, 3 * s, "red"),
                                 poly([(cx - 24 * s, cy - 18 * s), (cx - 30 * s, cy - 40 * s), (cx - 12 * s, cy - 24 * s)], c)]
    colours = ["purple", "red", "green", "blue", "yellow"]
    sun = [circ(420, 180, 60, "yellow", bottom="#FFB703")]
    sprite("cartoon_1", (w, h), valley("#49A6FF", "#BDEBFF", "grass") + sun + houses(True) + hero(270, 900, 1.1))
    swarm = []
    for _ in range(22):
        swarm += vorn(rnd.uniform(30, 510), rnd.uniform(300, 560), rnd.uniform(0.6, 1.1), rnd.choice(colours))
    sprite("cartoon_2", (w, h), valley("#7A5DC7", "#F4A261", "grass") + houses(True) + swarm)
    dark = []
    for _ in range(30):
        dark += vorn(rnd.uniform(30, 510), rnd.uniform(560, 900), rnd.uniform(0.7, 1.2), rnd.choice(colours))
    sprite("cartoon_3", (w, h), valley("#2B1A4A", "#6A34B0", "#4E6B52") + houses(False) + dark +
           [circ(420, 180, 50, alpha("#FF5A36", 0.7))])
    cockpit = [rr(0, 0, w, h, 0, "navy", bottom="navyLight"), circ(270, 330, 200, "#0B1533", stroke="silver", sw=14)]
    cockpit += [star(rnd.uniform(110, 430), rnd.uniform(170, 490), 4, 1.6, 4, "white") for _ in range(24)]
    cockpit += [rr(40, 600, 460, 300, 30, "greyDark", stroke="ink", sw=4)]
    cockpit += [circ(110 + 80 * k, 680, 22, c, stroke="ink", sw=3) for k, c in enumerate(["red", "green", "yellow", "blue"])]
    cockpit += [circ(270, 820, 50, "skin", stroke="ink", sw=3), rr(210, 760, 120, 30, 12, "green", stroke="ink", sw=3),
                circ(252, 820, 6, "ink"), circ(288, 820, 6, "ink"), rr(180, 850, 180, 110, 30, "green", bottom="greenDark",
                                                                          stroke="ink", sw=3)]
    sprite("cartoon_4", (w, h), cockpit)
    burst = [poly([(270 + 300 * math.cos(a * math.pi / 8), 520 + 300 * math.sin(a * math.pi / 8)),
                   (270 + 40 * math.cos((a + 0.5) * math.pi / 8), 520 + 40 * math.sin((a + 0.5) * math.pi / 8)),
                   (270 + 300 * math.cos((a + 1) * math.pi / 8), 520 + 300 * math.sin((a + 1) * math.pi / 8))],
                  alpha("#FFE59A", 0.5)) for a in range(0, 16, 2)]
    sprite("cartoon_5", (w, h), [rr(0, 0, w, h, 0, "orange", bottom="red")] + burst + hero(270, 800, 2.0, sword_up=True) +
           rocket(90, 820, 0.9, open_door=True))


def main():
    buildings()
    title()
    film()
    comic()
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Atlas", "art_menus.json")
    write_book(os.path.normpath(out), PALETTE, sprites, "tools/atlas_art/make_menus.py")
    print("make_menus: %d sprites" % len(sprites))


if __name__ == "__main__":
    main()
