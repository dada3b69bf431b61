/*
 * Checks where anchors, layout groups, the size fitter and templates put rectangles. Objects are
 * built under the fixture's canvas, a frame runs the layout, and the results are read as positions
 * from the parent's top-left corner. Positions must not be read before that frame, because the
 * groups move and size their children during it. Expected numbers are canvas units, independent of
 * the screen's scale.
 */
#include <nlohmann/json.hpp>

#include "engine/resources/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine_draw/DrawFixture.h"

namespace {
class LayoutTest : public DrawFixture {
protected:
    // The child's rectangle in the parent's coordinates: x, y of the top-left corner (y down from
    // the parent's top), width, height.
    static Rect Placed(GameObject* child) {
        // Both rectangles are relative to their own pivots, and the local position joins them. For
        // a 50 x 50 corner with pivot (1, 1) at (190, 140) in a 400 x 300 panel, x is 190 - 50 +
        // 200 = 340 and y is 150 - 140 = 10.
        RectTransform* rt = RT(child);
        auto* parent = static_cast<RectTransform*>(rt->parent());
        Rect pr = parent->rect(), r = rt->rect();
        Vector3 lp = rt->localPosition();
        return {lp.x + r.x - pr.x, pr.yMax() - (lp.y + r.yMax()), r.width, r.height};
    }
};

TEST_F(LayoutTest, AnchorsFollowTheParentRectangle) {
    GameObject* panel = Box("Panel", nullptr, {0, 0}, {400, 300});
    GameObject* corner = Box("Corner", panel, {0, 0}, {50, 50});
    RT(corner)->SetAnchors({1, 1}, {1, 1});
    RT(corner)->SetPivot({1, 1});
    RT(corner)->SetAnchoredPosition({-10, -10});
    GameObject* fill = Box("Fill", panel, {0, 0}, {0, 0});
    RT(fill)->StretchToParent();
    // After stretching, the rectangle matches its parent; this moves only the left and bottom
    // edges in by 20, so a 600 x 300 panel leaves 580 x 280.
    RT(fill)->SetOffsetMin({20, 20});
    Frame();
    EXPECT_EQ(Placed(corner).x, 340);
    EXPECT_EQ(Placed(corner).y, 10);
    // Only the parent changes here; the corner's anchored position stays as set, and its place
    // follows from the anchor.
    RT(panel)->SetSizeDelta({600, 300});
    Frame();
    EXPECT_EQ(Placed(corner).x, 540) << "the corner stays 10 from the right edge";
    EXPECT_EQ(RT(corner)->anchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(RT(fill)->rect().width, 580);
    EXPECT_EQ(RT(fill)->rect().height, 280);
    auto c = RT(corner)->GetWorldCorners();
    // The panel is centred on the world origin, so its top-right corner is (300, 150), and the
    // offset of -10 each way gives (290, 140).
    EXPECT_EQ(c[2], (Vector3{290, 140, 0})) << "top-right world corner";
}

TEST_F(LayoutTest, HorizontalAndVerticalGroupsPlaceChildrenInOrder) {
    struct Case {
        bool vertical;
        TextAnchor align;
        bool control;
        std::vector<Rect> expected;
    };
    // Padding leaves 480 x 80 of the 500 x 90 group. Centred in a row, the children take 100 + 10
    // + 50 = 160, so they start at 10 + 320 / 2 = 170. In a column they need 40 + 10 + 80 = 130,
    // and aligned to the bottom they stick out 50 at the top: 5 - 50 = -45. When controlled, the
    // spare 480 - 10 - 100 = 370 is split into 185 each, which gives 285 and 185.
    const Case cases[] = {
        {false, TextAnchor::UpperLeft, false, {{10, 5, 100, 40}, {120, 5, 50, 80}}},
        {false, TextAnchor::MiddleCenter, false, {{170, 25, 100, 40}, {280, 5, 50, 80}}},
        {true, TextAnchor::UpperLeft, false, {{10, 5, 100, 40}, {10, 55, 50, 80}}},
        {true, TextAnchor::LowerRight, false, {{390, -45, 100, 40}, {440, 5, 50, 80}}},
        // Controlled and expanded: preferred widths (100 and none) plus an equal share of the rest;
        // each takes the full height.
        {false, TextAnchor::UpperLeft, true, {{10, 5, 285, 80}, {305, 5, 185, 80}}},
    };
    for (const Case& c : cases) {
        // The test framework calls SetUp once per test, so each further case makes its own empty
        // scene here; root and canvas point to new objects afterwards.
        Engine::Reset();
        SetUp();
        GameObject* g = Box("Group", nullptr, {0, 0}, {500, 90});
        // Both directions share this base, so the settings below are written once for either.
        HorizontalOrVerticalLayoutGroup* group;
        if (c.vertical) group = g->AddComponent<VerticalLayoutGroup>();
        else group = g->AddComponent<HorizontalLayoutGroup>();
        group->padding = {10, 10, 5, 5};
        group->spacing = 10;
        group->childAlignment = c.align;
        group->childControlWidth = group->childControlHeight = c.control;
        group->childForceExpandWidth = group->childForceExpandHeight = c.control;
        GameObject* a = Box("A", g, {0, 0}, {100, 40});
        GameObject* b = Box("B", g, {0, 0}, {50, 80});
        // Only A states a preferred size. B has none and counts as zero, so its width comes from
        // the shared rest alone.
        if (c.control) {
            auto* le = a->AddComponent<LayoutElement>();
            le->preferredWidthValue = 100;
            le->preferredHeightValue = 40;
        }
        // Large enough to push the others far out of place if the group counted inactive children.
        Box("Hidden", g, {0, 0}, {999, 999})->SetActive(false);
        Frame();
        SCOPED_TRACE(::testing::Message() << "vertical " << c.vertical << " align " << int(c.align));
        for (int i = 0; i < 2; ++i) {
            Rect got = Placed(i == 0 ? a : b), want = c.expected[i];
            EXPECT_FLOAT_EQ(got.x, want.x);
            EXPECT_FLOAT_EQ(got.y, want.y);
            EXPECT_FLOAT_EQ(got.width, want.width);
            EXPECT_FLOAT_EQ(got.height, want.height);
        }
    }
}

TEST_F(LayoutTest, GridFillsRowsAndFitterSizesToContent) {
    GameObject* g = Box("Grid", nullptr, {0, 0}, {350, 10});
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    auto* fitter = g->AddComponent<ContentSizeFitter>();
    // The fitter sets the height from the rows, while the width stays 350 and decides the number
    // of columns.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Box("C" + std::to_string(i), g, {0, 0}, {1, 1}));
    Frame();
    int cols, rows;
    grid->GridShape(cols, rows);
    EXPECT_EQ(cols, 3) << "3 x 100 + 2 x 10 fits 350, 4 would not";
    EXPECT_EQ(rows, 3);
    EXPECT_FLOAT_EQ(RT(g)->rect().height, 3 * 50 + 2 * 20) << "the fitter grows the grid to its rows";
    // Seven cells fill rows of 3, 3 and 1. Index 6 opens the third row at 2 * (50 + 20) = 140;
    // index 4 is the middle of the second row, at 100 + 10 = 110 and 70.
    Rect last = Placed(cells[6]);
    EXPECT_FLOAT_EQ(last.x, 0);
    EXPECT_FLOAT_EQ(last.y, 140);
    Rect fifth = Placed(cells[4]);
    EXPECT_FLOAT_EQ(fifth.x, 110);
    EXPECT_FLOAT_EQ(fifth.y, 70);
}

TEST_F(LayoutTest, TemplatesCarryRectTransformsAndUiComponents) {
    std::string error;
    auto tmpl = Template::Parse(R"({
        "name": "Card",
        "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                      "anchoredPosition": [20, -30], "sizeDelta": [200, 120]},
        "components": [{"type": "VerticalLayoutGroup", "spacing": 4, "padding": [2, 2, 2, 2]}],
        "children": [{"name": "Title", "transform": {"type": "RectTransform", "sizeDelta": [100, 30]},
                      "components": [{"type": "Text", "text": "Hi", "fontSize": 20, "alignment": "MiddleCenter"}]}]
    })", "Card", error);
    // Stops the test with the parser's message, since there would be no template to instantiate.
    ASSERT_TRUE(tmpl) << error;
    GameObject* card = Instantiate(tmpl, root);
    Frame();
    // The transform's type comes from the template's text, so the cast checks that a RectTransform
    // was really made.
    auto* rt = dynamic_cast<RectTransform*>(card->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{20, -30}));
    EXPECT_EQ(rt->rect().size(), (Vector2{200, 120}));
    EXPECT_EQ(rt->pivot(), (Vector2{0, 1}));
    Text* title = card->GetComponentInChildren<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Hi");
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    // The title's place comes from the layout group, not from the template: the top padding of 2
    // puts it there, which shows that the group loaded from text is at work.
    EXPECT_FLOAT_EQ(Placed(title->gameObject()).y, 2);
    EXPECT_FLOAT_EQ(card->GetComponent<VerticalLayoutGroup>()->spacing, 4);
}
}  // namespace
