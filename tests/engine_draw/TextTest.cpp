/*
 * Checks the mesh that Text builds: where its glyph quads sit, how lines wrap and are cut off,
 * which colours the tags give, and what an outline adds. Label makes a text in a box centred on
 * the origin and runs a frame, after which the vertices can be read in groups of four. With the
 * fixed metrics, the expected numbers are plain sums of advances and line heights.
 */
#include "engine/ui/MeshEffects.h"
#include "engine/ui/Text.h"
#include "tests/engine_draw/DrawFixture.h"

namespace {
// Fixed metrics at size 20: Latin advance 10, CJK 20, line height 25, glyph box advance x 20.
class TextTest : public DrawFixture {
protected:
    Text* Label(const std::string& s, Vector2 size, TextAnchor align = TextAnchor::UpperLeft) {
        Text* t = Box("Label", nullptr, {0, 0}, size)->AddComponent<Text>();
        t->SetFontSize(20);
        t->SetAlignment(align);
        t->SetText(s);
        // The mesh is read after a frame has run; a test that changes the text's settings later
        // runs another before looking again.
        Frame();
        return t;
    }
    // The bottom-left corner of glyph quad i.
    static Vector2 GlyphMin(const Text* t, int i) {
        // There is no range check: i must be below a quarter of the vertex count, and blanks and
        // line breaks do not count as glyphs.
        const UIVertex& v = t->mesh().vertices()[i * 4];
        return {v.position.x, v.position.y};
    }
};

TEST_F(TextTest, OneQuadPerVisibleGlyphBottomLeftFirst) {
    Text* t = Label("ab c\n中", {400, 200});
    ASSERT_EQ(t->mesh().currentVertCount(), 4 * 4) << "the blank and the line break have no quad";
    // Rect is 400 x 200 centred: top-left at (-200, 100); baseline of line 1 at 100 - 20.
    EXPECT_EQ(GlyphMin(t, 0), (Vector2{-200, 80}));
    EXPECT_EQ(GlyphMin(t, 1), (Vector2{-190, 80}));
    EXPECT_EQ(GlyphMin(t, 2), (Vector2{-170, 80})) << "c comes after the blank's advance";
    EXPECT_EQ(GlyphMin(t, 3), (Vector2{-200, 55})) << "second line, one line height lower";
    // Glyph 3 owns vertices 12 to 15, and its box of 20 by 20 reaches from y 55 to 75.
    const auto& v = t->mesh().vertices();
    EXPECT_EQ(v[13].position, (Vector3{-200, 75, 0})) << "then top-left";
    EXPECT_EQ(v[14].position, (Vector3{-180, 75, 0})) << "top-right: CJK is twice as wide";
    EXPECT_EQ(v[15].position, (Vector3{-180, 55, 0})) << "bottom-right";
}

TEST_F(TextTest, PreferredSizeAndWrapping) {
    struct Case {
        const char* text;
        float width;
        float prefWidth;
        float prefHeight;
    };
    // The preferred width ignores wrapping, the height does not: "hello world" is 11 * 10 = 110
    // wide even in a box of 80, yet two lines high. With explicit breaks the longest line counts,
    // and an empty text still has one line's height.
    const Case cases[] = {
        {"hello", 400, 50, 25},
        {"hello world", 80, 110, 50},          // wraps at the blank
        {"中文字符", 50, 80, 25 + 25},          // CJK breaks between characters
        {"line\nline two", 400, 80, 50},
        {"<color=#FF0000>red</color>", 400, 30, 25},  // tags take no room
        {"", 400, 0, 25},
    };
    for (const Case& c : cases) {
        Text* t = Label(c.text, {c.width, 300});
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(t->preferredWidth(), c.prefWidth);
        EXPECT_FLOAT_EQ(t->preferredHeight(), c.prefHeight);
        // Switched off so that it takes no part in the frames of the following cases.
        t->gameObject()->SetActive(false);
    }
    Text* spaced = Label("a\nb", {400, 300});
    // The factor applies to the step to the second line and not to the first: 25 + 2 * 25.
    spaced->SetLineSpacing(2);
    EXPECT_FLOAT_EQ(spaced->preferredHeight(), 25 + 50);
}

TEST_F(TextTest, RichTextColoursRunsAndAlignmentPlacesLines) {
    // The colours nest, and the eight-digit one carries its alpha in the last two digits, 0x80 =
    // 128. The glyphs a, b, c and d start at vertices 0, 4, 8 and 12.
    Text* t = Label("a<color=#00FF00>b<color=#0000FF80>c</color></color>d", {400, 100}, TextAnchor::MiddleCenter);
    ASSERT_EQ(t->mesh().currentVertCount(), 16);
    EXPECT_EQ(t->mesh().vertices()[0].color, Color::white());
    EXPECT_EQ(t->mesh().vertices()[4].color, Color::green());
    EXPECT_EQ(t->mesh().vertices()[8].color, (Color{0, 0, 1, 128 / 255.0f}));
    EXPECT_EQ(t->mesh().vertices()[12].color, Color::white()) << "closing tags restore the outer colour";
    // Centred: 40 wide, 25 high in a 400 x 100 box.
    EXPECT_EQ(GlyphMin(t, 0), (Vector2{-20, 12.5f - 20}));
    // The unknown tag has 12 characters and x makes 13, so 13 quads.
    Text* bad = Label("<color=nope>x</b>", {400, 100});
    EXPECT_EQ(bad->mesh().currentVertCount(), 4 * 13) << "an unknown tag is drawn as text; </b> is dropped";
}

TEST_F(TextTest, TruncationDropsLinesThatDoNotFitAndEffectsAddCopies) {
    // A third line would need 75 units. "one" and "two" give 6 glyphs, and "three" brings them to
    // 11.
    Text* t = Label("one\ntwo\nthree", {400, 55});
    EXPECT_EQ(t->mesh().currentVertCount(), 6 * 4) << "two lines of 25 fit in 55, the third does not";
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    Frame();
    EXPECT_EQ(t->mesh().currentVertCount(), 11 * 4);
    auto* outline = t->gameObject()->AddComponent<Outline>();
    outline->effectDistance = {2, 2};
    Frame();
    EXPECT_EQ(t->mesh().currentVertCount(), 5 * 11 * 4) << "four outline copies under the text";
    const auto& v = t->mesh().vertices();
    EXPECT_EQ(v.back().color, Color::white()) << "the text itself is drawn last";
    // The text's own 11 glyphs are the last 44 vertices, so size - 44 is its first corner. The
    // first copy has that same corner moved right by the effect distance.
    EXPECT_EQ(v.front().position.x, v[v.size() - 44].position.x + 2);
}
}  // namespace
