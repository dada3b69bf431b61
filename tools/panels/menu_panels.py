#!/usr/bin/env python3
"""Writes the panel templates of the menus (resources/UIPrefabs/UI_*.json): title, notice, login,
intro comic, hub, settings, rename, debug and task panels with the task cells. Rerun it, then
tools/uibind on the written files, after changing a layout.

The canvas is 1080 x 1920; positions are anchored positions from the parent's centre unless a
node stretches."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import panel_kit
from panel_kit import component, image, outline, shadow
from equip_panels import equipment_bar

INK, CREAM, NAVY, WHITE = "#2B2D42", "#FFF4E0", "#1D2D50", "#FFFFFF"


# ---- nodes --------------------------------------------------------------------------------------
def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None):
    r = {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch(inset=(0, 0), pos=(0, 0)):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": list(inset),
            "anchoredPosition": list(pos)}


def node(name, transform, comps=(), children=(), bind=None, active=True, bind_name=None, **extra):
    n = {"name": name, "transform": transform}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    if bind:
        n["bind"] = bind
    if bind_name:
        n["bindName"] = bind_name
    n.update(extra)
    return n


def img(sprite, color=None, sliced=False, ray=False, **k):
    return image(sprite, color, sliced, ray, **k)


def txt(text, size, color=INK, align="MiddleCenter", **k):
    return panel_kit.text(text, size, color, align, **k)


def gradient(top, bottom):
    return component("Gradient", topColor=top, bottomColor=bottom)


def label(name, text, size, color=WHITE, pos=(0, 0), box=(600, 100), align="MiddleCenter", effects=None, **k):
    return node(name, rect(pos, box), [txt(text, size, color, align)] + (effects if effects is not None else [outline(NAVY, (3, -3))]), **k)


def button(name, text, pos, size=(560, 140), sprite="button_orange", font=50, bind="E", children=(), **k):
    kids = [node(name + "Text", stretch((-30, 0), (0, 5)), [txt(text, font, WHITE), shadow("#00000055", (0, -4))])] if text else []
    return node(name, rect(pos, size), [img(sprite, sliced=True, ray=True), {"type": "Button"}],
                kids + list(children), bind=bind, **k)


def icon_button(name, sprite, pos, size=(120, 120), bind="E", **k):
    return node(name, rect(pos, size), [img(sprite, ray=True), {"type": "Button"}], bind=bind, **k)


def backdrop(color="#1D2D50B0"):
    return img("white", color, ray=True)


def window(name, size, children, pos=(0, 0), bind="E", sprite="panel"):
    return node(name, rect(pos, size), [img(sprite, sliced=True, ray=True)], children, bind=bind)


def title_ribbon(text, y, width=620):
    return node("title", rect((0, y), (width, 130)), [img("button", sliced=True)],
                [node("titleText", stretch((-20, 0), (0, 6)), [txt(text, 56, WHITE), outline(NAVY, (3, -3))])])


def input_field(name, placeholder, pos, password=False, bind_name=None):
    comps = [img("input_bg", sliced=True, ray=True),
             {"type": "InputField", "textComponent": "./Text", "placeholder": "./Placeholder", "characterLimit": 64,
              "contentType": "Password" if password else "Standard"}]
    return node(name, rect(pos, (700, 120)), comps,
                [node("Placeholder", stretch((-60, 0)), [txt(placeholder, 42, "#9AA0B2", "MiddleLeft")]),
                 node("Text", stretch((-60, 0)), [txt("", 44, INK, "MiddleLeft")])],
                bind="E", bind_name=bind_name)


def toggle(name, text, pos, on=True):
    return node(name, rect(pos, (700, 120)), [img("white", "#00000000", ray=True),
                                              {"type": "Toggle", "isOn": on, "graphic": "./box/check"}],
                [label("label", text, 50, INK, (-90, 0), (500, 100), "MiddleLeft", effects=[]),
                 node("box", rect((270, 0), (110, 110)), [img("toggle_bg")],
                      [node("check", rect((0, 0), (90, 90)), [img("checkmark")])])], bind="E")


def goods_widget(name, sprite, pos, bind="E", width=300):
    """A header counter: a goods widget (icon and count) on a dark pill."""
    return node(name, rect(pos, (width, 96)), [img("panel_dark", "#FFFFFFDD", sliced=True), component("UIPart_goods")],
                [node("icon", rect((-width / 2 + 44, 2), (92, 92)), [img(sprite)]),
                 label("count", "0", 46, WHITE, (30, 0), (width - 110, 90), "MiddleCenter")], bind=bind)


def hp_widget(name, pos, bind="E", pips=14, pip=28):
    """The hit points of the hero in use as pips on a plate: one heart a point, filled up to the
    saved points (as many shown as the hero has at most)."""
    hearts = [node(f"hp_{i}", rect((0, 0), (pip, pip)), [img("icon_heart", "#FFFFFF40", preserveAspect=True)],
                   [node("fill", stretch(), [img("icon_heart", preserveAspect=True)])]) for i in range(pips)]
    layout = node("layout", stretch((12, 0)), [{"type": "HorizontalLayoutGroup", "spacing": 2, "childAlignment": "MiddleCenter",
                                               "childControlWidth": False, "childControlHeight": False,
                                               "childForceExpandWidth": False, "childForceExpandHeight": False}], hearts)
    return node(name, rect(pos, (400, 76)), [img("panel_dark", "#FFFFFFDD", sliced=True), {"type": "UIPartHeroHp"}],
                [layout], bind=bind)


def panel(name, comps, children):
    return {"name": name, "transform": stretch(), "components": comps, "children": children}


PATH_PROPS = ("graphic", "group", "textComponent", "placeholder", "content", "viewport")


def resolve(n, path=""):
    """Template paths are read from the root: "./x" (below this node) and ".." (its parent) become so."""
    for c in n.get("components", []):
        for key in PATH_PROPS:
            v = c.get(key)
            if isinstance(v, str) and v.startswith("./"):
                c[key] = (path + "/" if path else "") + v[2:]
            elif v == "..":
                c[key] = path.rsplit("/", 1)[0] if "/" in path else ""
    for ch in n.get("children", []):
        resolve(ch, (path + "/" if path else "") + ch["name"])


def write(t):
    resolve(t)
    return panel_kit.write(t["name"], t, "menus")


# ---- title ----------------------------------------------------------------------------------------
def logo():
    sky = node("sky", stretch(), [img("white"), gradient("#3A86FF", "#9BE7FF")])
    hills = node("hills", rect((0, -560), (1080, 800)), [img("hub_hills")])
    hero = node("hero", rect((0, -240), (420, 420)), [img("hero_3001")])
    title = node("logoTitle", rect((0, 440), (980, 420)), [img("logo_title")])
    tap = node("tapToStart", rect((0, -620), (800, 110)), [txt("Tap to start", 60, WHITE), outline(NAVY, (4, -4)),
                                                           {"type": "UIScaleAnimation"}])
    version = node("version", rect((-30, 30), (500, 60), ((1, 0), (1, 0)), (1, 0)),
                   [txt("", 34, WHITE, "LowerRight"), outline(NAVY, (2, -2))], bind="E")
    return panel("UI_Logo", [img("white", "#00000000", ray=True), {"type": "UI_Logo"}],
                 [sky, node("sun", rect((330, 720), (240, 240)), [img("hub_sun")]),
                  node("clouds", rect((0, 160), (1080, 300)), [{"type": "LoopMoveBg", "moveSpeed": [-40, 0, 0]}],
                       [node("cloud%d" % i, rect((0, 0), (1070, 300)), [img("hub_clouds")]) for i in range(3)]),
                  hills, hero, title, tap, version])


# ---- notice ---------------------------------------------------------------------------------------
def notice():
    win = window("window", (920, 1240), [
        title_ribbon("Notice", 610),
        node("board", rect((0, -30), (800, 1020)), [img("panel_dark", "#FFFFFF18", sliced=True)]),
        node("notice", rect((0, -30), (740, 960)),
             [txt("Welcome to Herolink!", 44, INK, "UpperLeft", lineSpacing=1.2)], bind="E"),
        icon_button("esc", "icon_close", (420, 580), (130, 130)),
    ])
    return panel("UI_Notice", [backdrop(), {"type": "UI_Notice"}], [win])


# ---- login ----------------------------------------------------------------------------------------
def login():
    main = window("window_main", (900, 880), [
        title_ribbon("Welcome, hero", 430, 680),
        label("hint", "Choose how to play", 44, INK, (0, 260), (760, 80), effects=[]),
        button("zemboLogin", "Log in", (0, 110), (640, 150), "button"),
        button("zemboRegist", "Create account", (0, -70), (640, 150), "button_orange"),
        button("tourist", "Play as guest", (0, -250), (640, 150), "button_blue"),
    ], pos=(0, -390))
    regist = window("window_regist", (900, 1000), [
        title_ribbon("Create account", 490, 700),
        node("inputs", rect((0, 120), (760, 480)), [], [
            input_field("input1", "Account", (0, 170), bind_name="email_regist"),
            input_field("input2", "Password", (0, 20), True, bind_name="password_regist"),
            input_field("input3", "Repeat password", (0, -130), True, bind_name="password2_regist"),
        ]),
        button("registAndLogin", "Create and log in", (0, -230), (640, 150)),
        button("registBack", "Back", (0, -400), (400, 120), "button_grey", 44),
    ], pos=(0, -390))
    login_win = window("window_login", (900, 880), [
        title_ribbon("Log in", 430),
        node("inputs", rect((0, 140), (760, 330)), [], [
            input_field("input1", "Account", (0, 80), bind_name="email_login"),
            input_field("input2", "Password", (0, -70), True, bind_name="password__login"),
        ]),
        button("login", "Log in", (0, -140), (640, 150), "button"),
        button("loginBack", "Back", (0, -320), (400, 120), "button_grey", 44),
    ], pos=(0, -390))
    return panel("UI_Login", [img("white", "#1D2D5060", ray=True), {"type": "UI_Login"}], [main, regist, login_win])


# ---- comic ----------------------------------------------------------------------------------------
CAPTIONS = [
    "The valley of Herolink lived in peace...",
    "...until the Vorn swarm came over the hills.",
    "Village after village fell dark.",
    "Pilot: \"Nova, do you read me? We need a hero!\"",
    "Nova: \"On my way. Hold on, everyone!\"",
]


def cartoon():
    frames = []
    for i in range(5):
        frames.append(node("cartoon%d" % (i + 1), stretch(), [img("cartoon_%d" % (i + 1), ray=False)], [
            node("caption", rect((0, 110), (1000, 170), ((0.5, 0), (0.5, 0))), [img("panel_dark", "#FFFFFFE0", sliced=True)],
                 [node("captionText", stretch((-60, 0)), [txt(CAPTIONS[i], 46, WHITE), outline(NAVY, (2, -2))])]),
        ], bind="E"))
    skip = node("skip", rect((-40, -60), (240, 100), ((1, 1), (1, 1)), (1, 1)), [img("panel_dark", sliced=True, ray=True)],
                [node("skipText", stretch(), [txt("Skip >>", 44, WHITE), shadow("#00000055", (0, -4))])], bind="E")
    cont = node("cont", rect((0, 330), (560, 150), ((0.5, 0), (0.5, 0))), [img("button_orange", sliced=True, ray=True)],
                [node("contText", stretch((0, 0), (0, 5)), [txt("Continue", 56, WHITE), shadow("#00000055", (0, -4))]),
                 ], bind="E", active=False)
    return panel("UI_Cartoon", [img("white", "#101828", ray=True), {"type": "UI_Cartoon"}], frames + [skip, cont])


# ---- hub ------------------------------------------------------------------------------------------
BUILDINGS = [  # name, sprite, x in the street, sign text, icons
    ("rocket01", "hub_arena", 330, "Arena", ["rocket1_icon"]),
    ("rocket02", "hub_clinic", 870, "Clinic", ["rocket2_icon1", "rocket2_icon2"]),
    ("rocket03", "hub_heroes", 1410, "Heroes", ["rocket3_icon1", "rocket3_icon2"]),
    ("rocket04", "hub_workshop", 1950, "Workshop", ["rocket4_icon"]),
    ("rocket05", "hub_tasks", 2490, "Tasks", ["rocket5_icon"]),
]
ICON_SPRITES = {"rocket1_icon": "menu_pvp", "rocket2_icon1": "icon_heart", "rocket2_icon2": "icon_heart",
                "rocket3_icon1": "menu_hero", "rocket3_icon2": "icon_star", "rocket4_icon": "menu_equip",
                "rocket5_icon": "menu_task"}
CONTENT_W = 2820
# The landing film leaves the street's content at y 452 (the hub's template keeps it there); the street
# line stands 400 below the screen's centre.
CONTENT_Y = 452
GROUND_Y = -400 - CONTENT_Y
BUILDING = (500, 550)


def street_x(x):
    return x - CONTENT_W / 2


def building(i, name, sprite, x, sign, icons):
    n = i + 1
    w, h = BUILDING
    kids = []
    for k, ic in enumerate(icons):
        kids.append(node(ic, rect(((-70 + 140 * k) if len(icons) > 1 else 0, -150), (110, 110)), [img(ICON_SPRITES[ic])],
                         bind="E"))
    sign_kids = [label("signText", sign, 40, WHITE, (-30, 4), (230, 76), effects=[outline("#5A3414", (2, -2))]),
                 icon_button("tip_rocket%d" % n, "icon_question", (124, 2), (70, 70))]
    bubbles = {2: "Heal me!", 4: "New gear!"}
    if n in bubbles:
        sign_kids += [node("rocket%dRedPoint" % n, rect((-150, 40), (62, 62)), [img("red_point")], bind="E"),
                      node("rocket%dDialog" % n, rect((-20, 150), (290, 124)), [img("hub_bubble")],
                           [label("dialogText", bubbles[n], 40, INK, (0, 10), (250, 70), effects=[])], bind="E")]
    kids.append(node("logo_rocket%d" % n, rect((0, h / 2 + 40), (340, 100)), [img("hub_sign")], sign_kids, bind="E"))
    return node(name, rect((street_x(x), GROUND_Y + h / 2 - 24), BUILDING),
                [img(sprite, ray=True), {"type": "Button"}], kids, bind="E")


def lock(i, x):
    w, h = BUILDING
    return node("lock_rocket%d" % (i + 1), rect((street_x(x), GROUND_Y + h / 2 - 30), (w - 40, h - 60)),
                [img("hub_lock_veil", sliced=True)],
                [node("lockIcon", rect((0, 30), (170, 170)), [img("icon_lock")]),
                 label("lockText", "Locked", 48, WHITE, (0, -90), (320, 76))], bind="E")


def street():
    kids = [
        node("mountains", rect((0, GROUND_Y + 420), (CONTENT_W, 560)), [img("hub_mountains")]),
        node("hillsFar", rect((0, GROUND_Y + 150), (CONTENT_W, 420)), [img("hub_hills")]),
        node("grass", rect((0, GROUND_Y - 560), (CONTENT_W, 1120)), [img("white"), gradient("#7BD389", "#2F8A4C")]),
        node("road", rect((0, GROUND_Y - 96), (CONTENT_W, 150)), [img("white"), gradient("#E9CB95", "#D3AE70")]),
        node("kerb", rect((0, GROUND_Y - 18), (CONTENT_W, 14)), [img("white", "#B98F55")]),
    ]
    kids += [node("dash%d" % k, rect((street_x(80 + 180 * k), GROUND_Y - 100), (90, 12)), [img("white", "#FFF4E0CC")])
             for k in range(16)]
    for k, x in enumerate([40, 600, 1140, 1680, 2220, 2780]):
        kids.append(node("tree%d" % k, rect((street_x(x), GROUND_Y + 110), (170, 250)), [img("hub_tree")]))
    for k, x in enumerate([480, 1020, 1560, 2100, 2640]):
        kids.append(node("lamp%d" % k, rect((street_x(x), GROUND_Y + 130), (60, 300)), [img("hub_lamp")]))
    for k, x in enumerate([200, 740, 1280, 1820, 2360]):
        kids.append(node("bush%d" % k, rect((street_x(x), GROUND_Y - 190), (170, 80)), [img("hub_bush")]))
    for i, b in enumerate(BUILDINGS):
        kids.append(building(i, *b))
    for i, b in enumerate(BUILDINGS):
        kids.append(lock(i, b[2]))
    kids.append(node("door", rect((street_x(600), GROUND_Y + 250), (380, 520)), [img("hub_rocket_open")], bind="E"))
    kids.append(hp_widget("heroHp", (street_x(870), GROUND_Y - 250)))
    return node("Content", rect((0, CONTENT_Y), (CONTENT_W, 1920), ((0, 0.5), (0, 0.5)), (0, 0.5)), [], kids)


def hub():
    day = node("day", stretch(), [], [
        node("sun", rect((330, 700), (230, 230)), [img("hub_sun")]),
        node("clouds", rect((0, 520), (1080, 300)), [{"type": "LoopMoveBg", "moveSpeed": [-25, 0, 0]}],
             [node("cloud%d" % i, rect((0, 0), (1070, 300)), [img("hub_clouds")]) for i in range(3)]),
    ])
    sky = node("sky", stretch(), [img("white"), gradient("#3F8EF5", "#BDEBFF"),
                                  {"type": "NightAndDay", "ObjDay": "sky/day", "ObjNight": "nightShade"}], [day],
               bind="E")
    scroll = node("Scroll", stretch(), [{"type": "ScrollRect", "content": "./Viewport/Content", "viewport": "./Viewport",
                                         "horizontal": True, "vertical": False, "movementType": "Clamped"},
                                        img("white", "#00000000", ray=True)],
                  [node("Viewport", stretch(), [{"type": "RectMask2D"}], [street()])], bind="E")
    # Night: the whole scene under a deep blue veil, with the moon and the stars over the sky.
    night = node("nightShade", stretch(), [img("white", "#0B1A4A80")], [
        node("stars", rect((0, 480), (1080, 960)), [img("hub_stars")]),
        node("moon", rect((-320, 720), (210, 210)), [img("hub_moon")]),
    ], active=False)
    video = node("video", stretch(), [{"type": "VideoPlayer", "clip": "Video/rocket_landing"}], bind="E")
    video_image = node("videoImage", stretch(), [img("rocket_landing_0")], bind="E")
    top = node("topBar", rect((0, -90), (1080, 180), ((0.5, 1), (0.5, 1))), [img("white"), gradient("#1D2D5099", "#1D2D5000")])
    objs = node("objsAnimationMask2", stretch(), [], [
        top,
        goods_widget("diamond", "goods_1015", (-350, -90)),
        goods_widget("vornCoin", "goods_1001", (-30, -90)),
        icon_button("notice", "menu_notice", (330, -90), (130, 130)),
        icon_button("set", "menu_set", (470, -90), (130, 130)),
        node("store", rect((-440, -320), (170, 190)), [img("menu_shop", ray=True), {"type": "Button"}],
             [label("storeText", "Store", 40, WHITE, (0, -100), (200, 60))], bind="E"),
        button("start", "Adventure", (0, 150), (660, 180), "button_orange", 66,
               children=[node("startIcon", rect((-250, 5), (110, 110)), [img("menu_map")])]),
    ], bind="E")
    for c in objs["children"]:
        if c["name"] in ("diamond", "vornCoin", "notice", "set", "store"):
            c["transform"]["anchorMin"] = c["transform"]["anchorMax"] = [0.5, 1]
        if c["name"] == "start":
            c["transform"]["anchorMin"] = c["transform"]["anchorMax"] = [0.5, 0]
    return panel("UI_Main", [img("white", "#000000"), {"type": "UI_Main"}], [sky, scroll, night, video, video_image, objs])


# ---- settings, rename, debug ------------------------------------------------------------------------
def settings():
    win = window("window", (900, 1000), [
        title_ribbon("Settings", 490),
        toggle("music", "Music", (0, 300)),
        toggle("sound", "Sound", (0, 160)),
        toggle("vibration", "Vibration", (0, 20)),
        node("rule", rect((0, -70), (760, 6)), [img("white", "#EBCF9F")]),
        button("logout", "Log out", (0, -190), (600, 140), "button"),
        button("delete", "Delete account", (0, -360), (600, 140), "button_red", bind_name="delete_"),
        button("quit", "Quit level", (0, -190), (600, 140), "button_red", active=False),
        button("backGame", "Back to game", (0, -360), (600, 140), "button", active=False),
        icon_button("esc", "icon_close", (410, 450), (130, 130)),
    ])
    return panel("UI_Set", [backdrop(), {"type": "UI_Set"}], [win])


def name_set():
    win = window("window", (900, 760), [
        title_ribbon("New name", 370),
        input_field("name", "Your name", (0, 140)),
        node("tip", rect((0, 10), (760, 80)), [txt("The first rename is free!", 42, "#039A73")], bind="E"),
        node("price", rect((0, 10), (760, 80)), [], [
            node("priceIcon", rect((-90, 0), (80, 80)), [img("goods_1015")]),
            label("priceText", "20", 46, INK, (20, 0), (120, 70), effects=[]),
        ], bind="E", active=False),
        node("yes", rect((0, -190), (520, 140)), [img("button_orange", sliced=True, ray=True), {"type": "Button"}],
             [node("yesText", stretch((-30, 0), (0, 5)), [txt("Confirm", 52, WHITE), shadow("#00000055", (0, -4))], bind="E")], bind="E"),
        icon_button("esc", "icon_close", (410, 340), (130, 130)),
    ])
    return panel("UI_NameSet", [backdrop(), {"type": "UI_NameSet"}], [win])


def small_input(name, hint, pos):
    n = input_field(name, hint, pos)
    n["transform"]["sizeDelta"] = [220, 100]
    n["components"][1]["contentType"] = "IntegerNumber"
    n["components"][1]["characterLimit"] = 6
    return n


def debug_panel():
    command = lambda name, text, pos: button(name, text, pos, (330, 100), "button", 36)
    win = node("testWindow", rect((0, 0), (980, 1300)), [img("panel_dark", "#1D2D50F0", sliced=True, ray=True)], [
        label("heading", "Test server", 48, WHITE, (0, 590), (600, 80)),
        small_input("minLevel", "from", (-360, 470)), small_input("maxLevel", "to", (-120, 470)),
        command("unlockLevel", "Pass levels", (250, 470)),
        small_input("equipId", "item", (-240, 340)), command("getEquipCAD", "Add design", (250, 340)),
        command("clearSave", "Clear saves", (-250, 210)), command("clearHeroHp", "Hit points -5", (250, 210)),
        command("adsValidate", "Check ads", (250, 80)),
        node("ignoreTicket", rect((-250, 80), (400, 100)), [img("white", "#00000000", ray=True),
                                                            {"type": "Toggle", "isOn": False, "graphic": "./box/check"}],
             [label("label", "Free goods", 36, WHITE, (40, 0), (300, 80), "MiddleLeft", effects=[]),
              node("box", rect((-160, 0), (80, 80)), [img("toggle_bg")], [node("check", rect((0, 0), (64, 64)), [img("checkmark")])])],
             bind="E"),
        node("Log", rect((0, -300), (900, 660)), [img("white", "#00000066"), {"type": "ScrollRect", "content": "./Viewport/Content",
                                                                              "viewport": "./Viewport", "vertical": True,
                                                                              "horizontal": False}],
             [node("Viewport", stretch((-20, -20)), [{"type": "RectMask2D"}],
                   [node("Content", rect((0, 0), (0, 640), ((0, 1), (1, 1)), (0.5, 1)),
                         [txt("", 28, "#C8F2FF", "UpperLeft")], bind="E")])]),
    ], bind="E", active=False)
    test = node("test", rect((-20, 190), (150, 90), ((1, 0), (1, 0)), (1, 0)),
                [img("button_grey", "#FFFFFFCC", sliced=True, ray=True), {"type": "Button"}],
                [label("testText", "Test", 38, WHITE, (0, 3), (140, 80))], bind="E", active=False)
    return panel("UI_Test", [{"type": "UI_Test"}], [win, test])


# ---- tasks ----------------------------------------------------------------------------------------
def reward_slot(name, pos, size=150):
    return node(name, rect(pos, (size, size)), [component("UIPart_goods")],
                [node("bg", rect((0, 0), (size, size)), [img("cell_bg", sliced=True)]),
                 node("icon", rect((0, size * 0.08), (size * 0.66, size * 0.66)), [img("goods_1001")]),
                 label("count", "", int(size * 0.23), WHITE, (0, -size * 0.35), (size, size / 3))], bind="E")


def task_cell(name, long):
    h = 700 if long else 400
    kids = [
        node("titleBg", rect((0, h / 2 - 60), (940, 90)), [img("button", sliced=True)], bind="E"),
        label("title", "", 48, WHITE, (0, h / 2 - 56), (880, 80), bind="E"),
        node("details", rect((-90, h / 2 - 150), (740, 80)), [txt("", 38, INK, "MiddleLeft")], bind="E"),
        node("prograss", rect((-90, h / 2 - 215), (740, 40)), [img("bar_bg", sliced=True)], [
            node("prograss_fg", stretch((-8, -8)), [img("bar_fill", imageType="Filled", fillMethod="Horizontal", fillAmount=0)],
                 bind="E"),
            label("prograssValue", "0/0", 30, WHITE, (0, 0), (300, 40), bind="E"),
        ]),
        button("go", "Go", (370, h / 2 - 190), (200, 100), "button", 40, active=False),
        button("get", "Claim", (370, h / 2 - 190), (200, 100), "button_orange", 40, active=False),
        button("geted", "Done", (370, h / 2 - 190), (200, 100), "button_grey", 40, active=False),
    ]
    if long:
        kids.append(node("rewardBg", rect((0, -110), (900, 300)), [img("panel_dark", "#FFFFFF22", sliced=True)],
                         [label("rewardLabel", "Weekly reward", 40, INK, (0, 110), (600, 60), effects=[])]))
        slot = reward_slot("reward", (0, -130))
        slot["transform"]["sizeDelta"] = [200, 200]
        kids.append(slot)
    else:
        kids.append(node("reward", rect((-190, -118), (560, 140)), [],
                         [reward_slot("goods%d" % k, (-160 + 160 * (k - 1), 0), 140) for k in (1, 2, 3)], bind="Array"))
    comp = "UIPart_taskLong" if long else "UIPart_taskShort"
    return {"name": name, "transform": rect((0, 0), (980, h - 20)),
            "components": [img("panel", sliced=True), {"type": comp}], "children": kids}


def tasks():
    tab = lambda name, text, x, on: node(name, rect((x, 0), (300, 120)), [
        img("tab", sliced=True, ray=True), {"type": "Toggle", "isOn": on, "graphic": "./on", "group": ".."}],
        [node("on", stretch(), [img("tab_on", sliced=True)]), label("label", text, 38, WHITE, (0, 0), (290, 100))], bind="E")
    return panel("UI_Task", [img("white", "#2E4272", ray=True), gradient("#2E4272", "#1D2D50"), {"type": "UITask"}], [
        node("header", rect((0, -110), (1080, 220), ((0.5, 1), (0.5, 1))), [img("white", "#1D2D5099")]),
        label("heading", "Tasks", 64, WHITE, (0, -110), (500, 100), anchor_fix=None),
        hp_widget("heroHp", (-330, -250)),
        goods_widget("coin", "goods_1001", (330, -250)),
        icon_button("esc", "icon_close", (-90, -100), (130, 130)),
        node("Toggles", rect((0, -400), (960, 130), ((0.5, 1), (0.5, 1))), [{"type": "ToggleGroup"}], [
            tab("taskGroup1", "Daily", -320, True), tab("taskGroup2", "Weekly", 0, False),
            tab("taskGroup3", "Achievements", 320, False)]),
        node("taskList", rect((0, -100), (1000, 1140)), [
            {"type": "ScrollRect", "content": "./Viewport/Content", "viewport": "./Viewport", "vertical": True, "horizontal": False},
            {"type": "ScrollList", "spacing": 10}],
             [node("Viewport", stretch(), [{"type": "RectMask2D"}, img("white", "#00000000", ray=True)],
                   [node("Content", rect((0, 0), (0, 0), ((0, 1), (1, 1)), (0.5, 1)), [])])], bind="E"),
        equipment_bar(),
    ])


def fix_anchors(t):
    """Header nodes of the task panel hang from the top edge, the bar from the bottom."""
    for c in t["children"]:
        c.pop("anchor_fix", None)
        if c["name"] in ("heading", "heroHp", "coin"):
            c["transform"]["anchorMin"] = c["transform"]["anchorMax"] = [0.5, 1]
        if c["name"] == "esc":
            c["transform"]["anchorMin"] = c["transform"]["anchorMax"] = [1, 1]
    return t


def main():
    written = [write(t) for t in (logo(), notice(), login(), cartoon(), hub(), settings(), name_set(), debug_panel(),
                                  fix_anchors(tasks()), task_cell("UI_Part_task_short", False),
                                  task_cell("UI_Part_task_long", True))]
    if not panel_kit.CHECK:
        print("menu_panels: %d templates" % len(written))
    return panel_kit.finish()


if __name__ == "__main__":
    sys.exit(main())
