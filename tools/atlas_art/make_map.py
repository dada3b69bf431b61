#!/usr/bin/env python3
"""Writes resources/Atlas/art_map.json: the chapter map's reward-level tiles (open "0005",
locked "0004"), the boss node's crown, the locked level pad. Rerun it, then tools/atlas_art."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_shapes import circ, ellipse, poly, rr, shadow, star, write_book

PALETTE = {"mapGold": "#F5B82E", "mapGoldLight": "#FFE59A", "mapGoldDark": "#B7791F", "mapPlum": "#5B2A86",
           "mapPlumLight": "#8A4FC2", "mapGrey": "#8D95A6", "mapGreyDark": "#4C5366", "mapGreyLight": "#C3C8D3",
           "mapInk": "#1D2D50"}
sprites = {}


def sprite(name, size, layers):
    sprites[name] = dict(size=list(size), layers=layers)


def tile(face, light, dark):
    return [rr(6, 10, 138, 136, 26, "#00000040"), rr(6, 4, 138, 136, 26, face, bottom=dark, stroke="mapInk", sw=4),
            rr(18, 14, 114, 40, 16, light)]


sprite("0005", (150, 150), tile("mapPlumLight", "#FFFFFF40", "mapPlum") + [star(75, 80, 18, 8, 5, "mapGoldLight")])
sprite("0004", (150, 150), tile("mapGrey", "#FFFFFF30", "mapGreyDark") + [
    rr(55, 70, 40, 34, 6, "mapGreyDark", stroke="mapInk", sw=3), rr(62, 50, 26, 30, 12, "#00000000", stroke="mapInk", sw=5)])
sprite("map_model_1", (96, 96), [shadow(48, 84, 30, 8),
                                 poly([(14, 70), (20, 30), (36, 50), (48, 18), (60, 50), (76, 30), (82, 70)],
                                      "mapGold", bottom="mapGoldDark", stroke="mapInk", sw=4),
                                 circ(48, 40, 6, "#E63946")])
sprite("map_pad", (140, 110), [shadow(70, 100, 58, 12), ellipse(70, 62, 62, 30, "mapGreyDark", stroke="mapInk", sw=3),
                               ellipse(70, 56, 62, 26, "mapGreyLight", bottom="mapGrey", stroke="mapInk", sw=3)])

if __name__ == "__main__":
    write_book(os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Atlas", "art_map.json"),
               PALETTE, sprites, "tools/atlas_art/make_map.py")
