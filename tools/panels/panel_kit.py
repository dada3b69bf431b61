"""Small builders for panel templates (resources/UIPrefabs/*.json): nodes, rectangles and the
common components, so that a panel reads as its layout instead of as JSON."""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PREFABS = os.path.join(ROOT, "resources", "UIPrefabs")


def rect(size=(100, 100), pos=(0, 0), anchor=None, pivot=None, stretch=False, inset=(0, 0)):
    """A RectTransform: centred by default; `stretch` fills the parent (less `inset` each way);
    `anchor` is one point (x, y) in the parent, 0..1."""
    r = {"type": "RectTransform"}
    if stretch:
        r.update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-2 * inset[0], -2 * inset[1]])
        if pos != (0, 0):
            r["anchoredPosition"] = list(pos)
        return r
    if anchor is not None:
        r.update(anchorMin=list(anchor), anchorMax=list(anchor))
    if pivot is not None:
        r["pivot"] = list(pivot)
    r.update(anchoredPosition=list(pos), sizeDelta=list(size))
    return r


def node(name, transform=None, *components, children=(), bind=None, active=True):
    n = {"name": name, "transform": transform or rect()}
    if components:
        n["components"] = [c for c in components if c]
    if children:
        n["children"] = list(children)
    if bind:
        n["bind"] = bind
    if not active:
        n["active"] = False
    return n


def image(sprite="white", color=None, sliced=False, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value="", size=40, color="#FFFFFF", align="MiddleCenter", raycast=False, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": raycast}
    c.update(extra)
    return c


def outline(color="#1D2D50", distance=(2, -2)):
    return {"type": "Outline", "effectColor": color, "effectDistance": list(distance)}


def shadow(color="#00000066", distance=(0, -4)):
    return {"type": "Shadow", "effectColor": color, "effectDistance": list(distance)}


def component(kind, **props):
    c = {"type": kind}
    c.update(props)
    return c


def label(name, value, transform, size=40, color="#FFFFFF", align="MiddleCenter", ring="#1D2D50", bind=None,
          active=True):
    """A text with an outline (readable over art)."""
    parts = [text(value, size, color, align)]
    if ring:
        parts.append(outline(ring))
    return node(name, transform, *parts, bind=bind, active=active)


def goods_widget(name, size=160, bg="goods_slot", count_size=34, tips=False, bind=None, active=True, pos=(0, 0),
                 anchor=None):
    """A goods widget: background, icon and count, the count at the bottom right."""
    return node(name, rect((size, size), pos, anchor=anchor), component("UIPart_goods", clickTips=tips),
                children=[
                    node("bg", rect((size, size)), image(bg) if bg else None),
                    node("icon", rect((size * 0.8, size * 0.8)), image("goods_1001", raycast=tips)),
                    label("count", "", rect((size, 50), (0, -size / 2 + 22)), count_size, align="MiddleRight"),
                ], bind=bind, active=active)


CHECK = "--check" in sys.argv[1:]
_stale = []


def write(panel, root_node, bind_folder=None):
    """Writes resources/UIPrefabs/<panel>.json (with --check: notes it when the file differs);
    `bind_folder` is where its binding class lives."""
    if bind_folder:
        root_node = dict(root_node)
        root_node["bindFolder"] = bind_folder
    path = os.path.join(PREFABS, panel + ".json")
    text = json.dumps(root_node, indent=1, ensure_ascii=False) + "\n"
    if CHECK:
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text:
            _stale.append(path)
        return path
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def finish():
    """The exit status: 1 when --check found a template that differs from its layout."""
    for path in _stale:
        print(f"{os.path.relpath(path, ROOT)} differs from its layout script; rerun it", file=sys.stderr)
    return 1 if _stale else 0
