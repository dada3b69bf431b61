/*
 * Tests the text label that turns anchor tags into coloured, tappable links. Showing a text
 * rebuilds three things that have to agree: the string with colour tags, the range of mesh
 * vertices that belongs to each link, and the boxes around those glyphs. Taps are sent at screen
 * points worked out from these boxes. UrlOpener's handler is replaced so that URLs land in a list
 * and nothing is really opened.
 */
#include "core/ui/HyperlinkText.h"
#include "core/ui/UrlOpener.h"
#include "tests/core_ui/UiFixture.h"

namespace {

class HyperlinkTest : public UiTest {
protected:
    Canvas* canvas = nullptr;
    HyperlinkText* label = nullptr;
    std::vector<std::string> opened;
    void SetUp() override {
        UiTest::SetUp();
        GameObject* root = MakeCanvas();
        canvas = root->GetComponent<Canvas>();
        GameObject* go = GameObject::CreateWith<RectTransform>("notice", root);
        go->GetComponent<RectTransform>()->SetSizeDelta({900, 400});
        label = go->AddComponent<HyperlinkText>();
        label->SetFontSize(40);
        // The handler is static and captures the fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        UrlOpener::handler = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        UrlOpener::handler = nullptr;
        UiTest::TearDown();
    }
    void Show(const std::string& text) {
        label->SetText(text);
        // The mesh, the links and their boxes are read after this frame; setting the text alone
        // doesn't promise that they are up to date.
        Step();
    }
    // The screen point over the middle of a box in the label's local coordinates.
    Vector2 ScreenOf(const Rect& box) const {
        // Goes from the box's middle in label space through world space to the screen, so it stays
        // right if the label is moved or the canvas scaled.
        Vector3 local{box.x + box.width / 2, box.y + box.height / 2, 0};
        return canvas->WorldToScreen(label->transform()->TransformPoint(local));
    }
};

TEST_F(HyperlinkTest, LinksAreDrawnAsTheirLabelsAndCountedOverDrawnGlyphs) {
    Show("Read our <a href=https://herolink.example/terms>terms of use</a> or <a href=https://x.example>help</a>");
    EXPECT_EQ(label->colorAddedStr,
              "Read our <color=#60F2E9>terms of use</color> or <color=#60F2E9>help</color>");
    // Indexes count vertices, four for each drawn glyph, and neither spaces nor tags draw any.
    // Seven glyphs come before the first link, so it starts at 28; its ten glyphs end at 68. An
    // end index is one past the link's last vertex.
    ASSERT_EQ(label->hrefInfos.size(), 2u);
    EXPECT_EQ(label->hrefInfos[0].startIndex, 4 * 7);   // "Read" "our"
    EXPECT_EQ(label->hrefInfos[0].endIndex, 4 * 17);    // + "termsofuse"
    EXPECT_EQ(label->hrefInfos[1].startIndex, 4 * 19);  // + "or"
    EXPECT_EQ(label->hrefInfos[1].endIndex, 4 * 23);
    EXPECT_EQ(label->hrefInfos[0].linkUrl, "https://herolink.example/terms");
    // The second link ends exactly where the mesh does, at vertex 92, so no tag has left glyphs
    // behind.
    EXPECT_EQ(label->mesh().currentVertCount(), 4 * 23);

    Show("No links here, <b>just</b> text");
    EXPECT_EQ(label->colorAddedStr, "No links here, <b>just</b> text");
    // The two links of the previous text are gone, so the list is rebuilt and not added to.
    EXPECT_TRUE(label->hrefInfos.empty());
    // A space inside the URL and a missing closing tag each keep the text from being taken as a
    // link.
    Show("<a href=https://x y>broken</a> <a href=https://z>missing end");
    EXPECT_TRUE(label->hrefInfos.empty());  // drawn as it stands
}

TEST_F(HyperlinkTest, ATapOnALinksGlyphsOpensItsUrl) {
    Show("Read our <a href=https://herolink.example/terms>terms of use</a> or <a href=https://x.example>help</a>");
    ASSERT_FALSE(label->hrefInfos[1].textValidAreas.empty());
    Tap(ScreenOf(label->hrefInfos[1].textValidAreas[0]));
    EXPECT_EQ(opened, std::vector<std::string>{"https://x.example"});
    Tap(ScreenOf(label->hrefInfos[0].textValidAreas[0]));
    EXPECT_EQ(opened.back(), "https://herolink.example/terms");
    opened.clear();
    const UIVertex& first = label->mesh().vertices()[0];  // "R" of "Read"
    // Aims two units in from the glyph's first vertex, on drawn text that belongs to no link.
    Tap(ScreenOf(Rect(first.position.x, first.position.y, 4, 4)));
    EXPECT_TRUE(opened.empty());
}

// Bold, italic and size tags draw nothing, so a link after them starts at its own first glyph:
// its box covers its label's glyphs and a tap there opens it.
TEST_F(HyperlinkTest, StyleTagsBeforeALinkDoNotShiftItsBox) {
    Show("<b>Read</b> <i>our</i> <size=44>rules</size> <a href=https://x.example>help</a>");
    ASSERT_EQ(label->hrefInfos.size(), 1u);
    const HyperlinkText::HyperlinkInfo& link = label->hrefInfos[0];
    // Counts glyphs only: 4 + 3 + 5 are 12, so the link starts at vertex 48 and its four letters
    // end at 64. Counting any character of the tags would push the range past the end of the mesh.
    EXPECT_EQ(link.startIndex, 4 * 12);  // "Read" "our" "rules"
    EXPECT_EQ(link.endIndex, 4 * 16);
    ASSERT_EQ(label->mesh().currentVertCount(), 4 * 16);
    ASSERT_EQ(link.textValidAreas.size(), 1u);
    const Rect& box = link.textValidAreas[0];
    const UIVertex& h = label->mesh().vertices()[4 * 12];  // "h" of "help"
    // The box starts at the left edge of the link's own first glyph, which ties the index range to
    // the place where a tap works.
    EXPECT_NEAR(box.x, h.position.x, 1e-3f);
    Tap(ScreenOf(box));
    EXPECT_EQ(opened, std::vector<std::string>{"https://x.example"});
    opened.clear();
    // Glyph 7 is the first after "Read" and "our". It stands inside the size tag, right before the
    // link, where a shifted box would be most likely to reach.
    const UIVertex& r = label->mesh().vertices()[4 * 7];  // "r" of "rules"
    Tap(ScreenOf(Rect(r.position.x, r.position.y, 4, 4)));
    EXPECT_TRUE(opened.empty());
}

TEST_F(HyperlinkTest, AWrappedLinkHasABoxOnEachLine) {
    // The narrower width is set before the text is shown, so that the layout breaks the link over
    // several lines.
    label->GetComponent<RectTransform>()->SetSizeDelta({330, 400});
    Show("See <a href=https://herolink.example/rules>the full rules of the arena</a> now");
    const auto& boxes = label->hrefInfos[0].textValidAreas;
    ASSERT_GE(boxes.size(), 2u);
    // The last box is the part on the final line, and it must open the same URL as the link's
    // beginning would.
    Tap(ScreenOf(boxes.back()));
    EXPECT_EQ(opened, std::vector<std::string>{"https://herolink.example/rules"});
}

// Links of other schemes are still links (drawn in the link colour, with boxes to tap), but a tap
// on one opens nothing; the web link beside them opens.
TEST_F(HyperlinkTest, OnlyWebLinksAreOpened) {
    Show("<a href=file:///etc/passwd>file</a> <a href=javascript:alert(1)>js</a> <a href=https://x.example>web</a>");
    // All three are recorded with their URLs unchanged, so the choice of what to open is made on
    // the tap and not while the text is parsed.
    ASSERT_EQ(label->hrefInfos.size(), 3u);
    EXPECT_EQ(label->hrefInfos[0].linkUrl, "file:///etc/passwd");
    EXPECT_EQ(label->hrefInfos[1].linkUrl, "javascript:alert(1)");
    for (size_t i = 0; i < 2; ++i) {
        // Having a box proves that the tap really lands on the link, so an empty list afterwards
        // means it was refused and not missed.
        ASSERT_FALSE(label->hrefInfos[i].textValidAreas.empty()) << label->hrefInfos[i].linkUrl;
        Tap(ScreenOf(label->hrefInfos[i].textValidAreas[0]));
    }
    EXPECT_TRUE(opened.empty());
    ASSERT_FALSE(label->hrefInfos[2].textValidAreas.empty());
    Tap(ScreenOf(label->hrefInfos[2].textValidAreas[0]));
    EXPECT_EQ(opened, std::vector<std::string>{"https://x.example"});
    // The scheme is compared without regard to case.
    EXPECT_TRUE(UrlOpener::IsWebLink("HTTPS://herolink.example"));
    EXPECT_FALSE(UrlOpener::IsWebLink("intent://x"));
}
}  // namespace
