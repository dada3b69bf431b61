"""The game speaks English on screen: the text table, the panel templates and the texts the code
shows. Log lines keep their own words; analytics names and the engine's sample scenes (which show
the font's Chinese glyphs on purpose) never reach a game screen."""

import json
import os
import re
import unittest

import datagen

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GAME_SOURCES = ["app", "board", "core", "level", "menus", "net", "objects", "pvp", "server"]
NOT_ON_SCREEN = {"core/TalkingDataMgr.cpp", "core/TalkingDataMgr.h", "app/SamplePanel.cpp", "app/SampleScene.cpp"}
LOG_CALL = re.compile(r"Log::(Info|Warning|Error)\(|debugLog\(")
LITERAL = re.compile(r'"(?:[^"\\]|\\.)*"')


def foreign(text):
    """The characters of a text outside the Latin script, punctuation and number forms (the reward
    levels' numerals)."""
    return sorted({ch for ch in text if ord(ch) >= 0x250 and not 0x2000 <= ord(ch) <= 0x206F
                   and not 0x2150 <= ord(ch) <= 0x218F})


class EnglishOnScreenTest(unittest.TestCase):
    def test_foreign_characters_are_found(self):
        for text, found in [("Level 2: Crate Alley", []), ("Don't — “quoted”…", []), ("Café", []), ("Ⅳ", []),
                            ("登录失败", "登录失败"), ("Hero 勇者", "勇者"), ("ようこそ", "ようこそ"), ("Привет", "Привет")]:
            with self.subTest(text):
                self.assertEqual(foreign(text), sorted(set(found)))

    def test_every_text_of_the_table_is_english(self):
        _, tables = datagen.build()
        for row in tables["StringConfig"]:
            with self.subTest(word=row["id"]):
                self.assertTrue(row["En_text"].strip())
                self.assertEqual(foreign(row["En_text"]), [])

    def test_the_panel_templates_write_english(self):
        def texts(node):
            if isinstance(node, dict):
                for key, value in node.items():
                    if key in ("text", "placeholder") and isinstance(value, str):
                        yield value
                    else:
                        yield from texts(value)
            elif isinstance(node, list):
                for value in node:
                    yield from texts(value)

        folder = os.path.join(ROOT, "resources", "UIPrefabs")
        for name in sorted(os.listdir(folder)):
            if name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    for text in texts(json.load(f)):
                        with self.subTest(template=name, text=text):
                            self.assertEqual(foreign(text), [])

    def test_the_code_shows_no_text_in_another_language(self):
        found = []
        for top in GAME_SOURCES:
            for folder, _, files in os.walk(os.path.join(ROOT, top)):
                for name in files:
                    rel = os.path.relpath(os.path.join(folder, name), ROOT).replace(os.sep, "/")
                    if not name.endswith((".cpp", ".h")) or rel in NOT_ON_SCREEN:
                        continue
                    with open(os.path.join(folder, name), encoding="utf-8") as f:
                        for number, line in enumerate(f, 1):
                            if line.lstrip().startswith("//") or LOG_CALL.search(line):
                                continue
                            for literal in LITERAL.findall(line):
                                if foreign(literal):
                                    found.append(f"{rel}:{number}: {literal}")
        self.assertEqual(found, [], "texts a screen may show, not in English")


if __name__ == "__main__":
    unittest.main()
