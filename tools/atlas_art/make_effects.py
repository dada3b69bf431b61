#!/usr/bin/env python3
"""Writes resources/Atlas/art_effects.json: the frame sequences the effect players step through.
A sequence is NAME + frame number: gem sparkles "gs<level>_1..8", the spinning coin "frameCoins_1..12",
and the frames of the effect templates ("tx_baoji_1..8", ...). Rerun it, then tools/atlas_art."""
import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_shapes import alpha, circ, ellipse, ellipse_pts, line, poly, rotate, rr, star, write_book
from make_items import gem_shape

# Gem levels 1 to 9: light, mid and dark tone.
GEMS = {1: ("#A8F5C8", "#2FCB7A", "#157A46"), 2: ("#A9D1FF", "#3A86FF", "#1F57B8"), 3: ("#D9B8FF", "#9B5DE5", "#5E2BA0"),
        4: ("#FFB0C2", "#EF476F", "#A3203F"), 5: ("#FFEBA6", "#FFC233", "#B8800A"), 6: ("#A6F2EA", "#2EC4B6", "#137A70"),
        7: ("#FFC4E4", "#FF77B7", "#B23A78"), 8: ("#FFD1A1", "#FF9F1C", "#B8620A"), 9: ("#FFFFFF", "#C9D6EA", "#6C7C9A")}
sprites = {}


def seq(name, count, size, draw):
    for i in range(1, count + 1):
        sprites["%s%d" % (name, i)] = dict(size=list(size), layers=draw((i - 1) / count, i))


def gem(level):
    light, mid, dark = GEMS[level]

    def draw(t, i):
        pulse = 1 + 0.04 * math.sin(t * 2 * math.pi)
        L = [circ(48, 50, 40 * pulse, alpha(mid, 0.18))] + gem_shape(48, 48, 66 * pulse, 64 * pulse, light, mid, dark)
        if level >= 5:
            L += [star(48, 48, 8, 3, 4, alpha("#FFFFFF", 0.8))]
        # A glint sweeps across the face, then a twinkle shows at the corner.
        x = 20 + 56 * t
        L += [line([(x - 6, 26), (x + 6, 60)], 5, alpha("#FFFFFF", 0.5 * math.sin(t * math.pi)))]
        tw = max(0.0, math.sin((t - 0.5) * 2 * math.pi)) if t >= 0.5 else 0
        L += [star(74, 20, 4 + 10 * tw, 1.5 + 2 * tw, 4, alpha("#FFFFFF", 0.3 + 0.7 * tw), rot=45 * t)]
        return L
    seq("gs%d_" % level, 8, (96, 96), draw)


def coin_spin(t, i):
    w = abs(math.cos(t * math.pi))  # half a turn per loop: both faces look alike
    rx = max(3, 26 * w)
    L = [ellipse(32 + 2, 34, rx + 3, 27, "#C98A0B")]
    L += [ellipse(32, 32, rx, 27, "#FFD166", bottom="#E3A21A", stroke="#C98A0B", sw=3)]
    if w > 0.35:
        L += [ellipse(32, 32, rx * 0.62, 17, "#FFE59A", stroke="#F0B43A", sw=2),
              star(32, 32, 10 * w, 4 * w, 5, "#E3A21A")]
    L += [line([(32 - rx * 0.5, 14), (32 - rx * 0.2, 22)], 3, alpha("#FFFFFF", 0.8))]
    return L


def burst(colour_in, colour_out, spikes, size):
    c = size / 2

    def draw(t, i):
        a = 1 - t * t
        r = c * (0.35 + 0.6 * math.sqrt(t))
        L = [circ(c, c, r * 0.9, alpha(colour_out, 0.35 * a)),
             star(c, c, r, r * 0.45, spikes, alpha(colour_out, a), rot=12 * i),
             star(c, c, r * 0.6, r * 0.28, spikes, alpha(colour_in, a), rot=12 * i + 180 / spikes)]
        if t < 0.5:
            L += [circ(c, c, r * 0.25 * (1 - 2 * t), alpha("#FFFFFF", 1))]
        return L
    return draw


def explosion(t, i):
    L = []
    a = 1 - t
    for k in range(6):
        ang = k * math.pi / 3 + 0.4
        d = 20 + 46 * t
        L += [circ(80 + d * math.cos(ang), 80 + d * math.sin(ang), 22 * (0.6 + t) * (1 - 0.5 * t), alpha("#7D8396", 0.6 * a))]
    L += [circ(80, 80, 30 + 40 * t, alpha("#FF9F1C", a)), circ(80, 80, 18 + 26 * t, alpha("#FFD166", a)),
          circ(80, 80, max(1, 12 * (1 - 1.5 * t)), alpha("#FFFFFF", a))]
    return L


def smoke(tone):
    def draw(t, i):
        a = (1 - t) * 0.85
        L = []
        for k in range(7):
            ang = k * 2 * math.pi / 7
            d = 10 + 50 * t
            r = 16 + 20 * t
            L += [circ(80 + d * math.cos(ang), 96 + d * 0.6 * math.sin(ang) - 20 * t, r, alpha(tone, a))]
        L += [circ(80, 90 - 20 * t, 20 + 18 * t, alpha("#FFFFFF", a * 0.8))]
        return L
    return draw


def ring_pulse(colour):
    def draw(t, i):
        a = 1 - t
        return [circ(64, 64, 16 + 44 * t, alpha(colour, 0.25 * a), stroke=alpha(colour, a), sw=8 * (1 - t) + 2),
                circ(64, 64, 10 + 24 * t, "#00000000", stroke=alpha("#FFFFFF", a), sw=3)]
    return draw


def sparkle(t, i):
    L = []
    for k in range(4):
        ph = (t + k / 4) % 1
        s = math.sin(ph * math.pi)
        x, y = 64 + 36 * math.cos(k * 1.7 + 0.3), 64 + 36 * math.sin(k * 2.3 + 0.5)
        L += [star(x, y, 4 + 14 * s, 1.5 + 2.5 * s, 4, alpha("#FFFFFF", s), rot=30 * ph)]
    L += [circ(64, 64, 20 + 4 * math.sin(t * 2 * math.pi), alpha("#FFE59A", 0.25))]
    return L


def key_box(t, i):
    # Frames 1 to 16 open the lid, 17 to 20 are the open box glowing (the player loops from 16 on).
    opened = min(1.0, (i - 1) / 15)
    L = [ellipse(80, 146, 56, 10, "#00000030")]
    if i > 16:
        glow = 0.5 + 0.5 * math.sin((i - 17) * math.pi / 2)
        L += [circ(80, 86, 44 + 6 * glow, alpha("#FFE59A", 0.35 + 0.25 * glow))]
    L += [rr(36, 92, 88, 52, 10, "#8B5A2B", bottom="#6E4220", stroke="#2B2D42", sw=3), line([(36, 104), (124, 104)], 6, "#FFD166")]
    angle = -110 * opened
    lid = ellipse_pts(80, 92, 44, 28, 20, math.pi, 2 * math.pi)
    L += [poly(rotate(lid, 36, 92, angle), "#A0673A", stroke="#2B2D42", sw=3)]
    if i > 10:
        L += [star(80, 84 - 6 * (i % 3), 10, 4, 5, "#FFFFFF")]
    return L


def arrow_trail(t, i):
    y = 70 - 10 * t
    L = [line([(64, y + 10 + k * 10), (64, y + 20 + k * 10)], 10 - 2 * k, alpha("#5FDDD0", 0.8 - 0.2 * k)) for k in range(4)]
    return L + [poly([(64, y - 34), (84, y - 6), (70, y - 6), (70, y + 12), (58, y + 12), (58, y - 6), (44, y - 6)], "#FFFFFF",
                     stroke="#1A9488", sw=3, round=2)]


def fire(t, i):
    a = 1 - t
    h = 40 + 50 * math.sin(t * math.pi)
    return [poly([(64, 110 - h), (84, 96), (76, 116), (52, 116), (44, 96)], alpha("#FF9F1C", a), round=6),
            poly([(64, 116 - h * 0.6), (74, 106), (70, 118), (58, 118), (54, 106)], alpha("#FFE59A", a), round=4)]


def bullet(t, i):
    flick = 1 + 0.2 * math.sin(t * 2 * math.pi)
    return [poly([(32, 6), (44, 30), (20, 30)], "#E1E7F0", stroke="#2B2D42", sw=2, round=2), rr(20, 28, 24, 20, 4, "#B8BCC8", stroke="#2B2D42", sw=2),
            poly([(22, 50), (42, 50), (32, 50 + 26 * flick)], "#FF9F1C", round=3), poly([(27, 50), (37, 50), (32, 50 + 14 * flick)], "#FFE59A", round=2)]


def title(t, i):
    pop = min(1.0, 0.6 + t * 1.2)
    L = [rr(20 + 160 * (1 - pop), 40, 360 * pop, 80, 40, "#FFD166", bottom="#FF9F1C", stroke="#FFFFFF", sw=5)]
    if pop >= 1:
        L += [dict(text="VICTORY", at=[200, 80], size=46, color="#FFFFFF", bold=True)]
    for k in range(3):
        if i > 3 + k:
            L += [star(140 + 60 * k, 26 - 8 * (k == 1), 14 + 4 * (k == 1), 6, 5, "#FFFFFF", stroke="#E3A21A", sw=2)]
    return L


def main():
    for level in GEMS:
        gem(level)
    seq("frameCoins_", 12, (64, 64), coin_spin)
    seq("tx_baoji_", 8, (128, 128), burst("#FFFFFF", "#FFD166", 8, 128))
    seq("tx_baozha_", 10, (160, 160), explosion)
    seq("yanwu_box_", 8, (160, 160), smoke("#E1E7F0"))
    seq("tx_mbg_yw_", 8, (160, 160), smoke("#B98AF0"))
    seq("tx_ad_1_", 8, (128, 128), ring_pulse("#76A9FF"))
    seq("tx_mbg_atkPar_", 8, (128, 128), ring_pulse("#EF476F"))
    seq("keybox_open_", 20, (160, 160), key_box)
    seq("tx_lianjian_ksl_", 6, (128, 128), arrow_trail)
    seq("tx_fire_ss_", 6, (128, 128), fire)
    seq("tx_bullet_ss_", 4, (64, 96), bullet)
    seq("xxtxsg_", 8, (128, 128), sparkle)
    seq("title_win_", 8, (400, 140), title)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Atlas", "art_effects.json")
    write_book(os.path.normpath(out), {}, sprites, "tools/atlas_art/make_effects.py")
    print("make_effects: %d sprites" % len(sprites))


if __name__ == "__main__":
    main()
