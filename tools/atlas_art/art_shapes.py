"""Shape helpers for the art-book generators: each returns one layer of the atlas tool's shape
language (see ArtBook.h); points are computed here so that sprites can rotate, bend and animate."""
import json
import math


def rr(x, y, w, h, r, fill, **k):
    return dict(roundrect=[x, y, w, h], r=r, fill=fill, **k)


def circ(cx, cy, r, fill, **k):
    return dict(circle=[cx, cy, r], fill=fill, **k)


def poly(pts, fill, **k):
    return dict(polygon=[[round(x, 2), round(y, 2)] for x, y in pts], fill=fill, **k)


def line(pts, width, color):
    return dict(line=[[round(x, 2), round(y, 2)] for x, y in pts], width=width, color=color)


def star(cx, cy, outer, inner, n, fill, rot=0, **k):
    return dict(star=[cx, cy, outer, inner, n], rot=rot, fill=fill, **k)


def heart(cx, cy, size, fill, **k):
    return dict(heart=[cx, cy, size], fill=fill, **k)


def text(t, cx, cy, size, color, bold=True):
    return dict(text=t, at=[cx, cy], size=size, color=color, bold=bold)


def outlined_text(t, cx, cy, size, color, outline, width=3):
    """Text with an outline: the glyphs painted around the centre in the outline colour first."""
    layers = [text(t, cx + width * math.cos(a * math.pi / 4), cy + width * math.sin(a * math.pi / 4), size, outline)
              for a in range(8)]
    return layers + [text(t, cx, cy, size, color)]


def ellipse_pts(cx, cy, rx, ry, n=40, a0=None, a1=None):
    """A closed ellipse, or with a0/a1 (radians) the arc between them."""
    if a0 is None:
        return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n)) for i in range(n + 1)]


def ellipse(cx, cy, rx, ry, fill, **k):
    return poly(ellipse_pts(cx, cy, rx, ry), fill, **k)


def rotate(pts, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def box(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def alpha(color, a):
    """A '#RRGGBB' colour with alpha 0..1."""
    return "%s%02X" % (color[:7], max(0, min(255, int(a * 255))))


def shadow(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry if ry is not None else rx * 0.28, "#00000030")


def write_book(path, palette, sprites, note):
    """One sprite a line, so that a diff shows which sprites changed."""
    lines = ['{', ' "generatedBy": %s,' % json.dumps(note), ' "palette": %s,' % json.dumps(palette), ' "sprites": {']
    items = list(sprites.items())
    for i, (name, s) in enumerate(items):
        lines.append('  %s: %s%s' % (json.dumps(name), json.dumps(s, separators=(",", ":")), "," if i + 1 < len(items) else ""))
    lines += [' }', '}']
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
