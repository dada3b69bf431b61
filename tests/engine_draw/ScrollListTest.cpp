/*
 * Checks a list of up to 1000 rows that keeps cells only for the rows inside a 600 by 450 view.
 * Rows is the data source: it gives the count and heights, and labels the cells the list hands it.
 * The tests scroll by position, jump, drag or wheel, mostly run Frame so that the cells catch up,
 * and then read the result through Visible or the scroll position.
 */
#include <set>

#include "engine/resources/Template.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine_draw/DrawFixture.h"

namespace {
// Cells of 100 units (row 3 is 250), each labelled with its index.
struct Rows : IScrollListDataSource {
    std::shared_ptr<Template> cell;
    // A test that changes this calls ReloadData afterwards, so that the list asks again.
    int count = 1000;
    int GetNumberOfCells(ScrollList*) override { return count; }
    float GetCellViewSize(ScrollList*, int i) override { return i == 3 ? 250.0f : 100.0f; }
    GameObject* GetCellView(ScrollList* list, int i, int) override {
        // The list may hand back a cell that showed another row before, so the label is written on
        // every call.
        GameObject* go = list->GetCellView(cell);
        go->GetComponent<Text>()->SetText(std::to_string(i));
        return go;
    }
};

class ScrollListTest : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        std::string error;
        rows.cell = Template::Parse(
            R"({"name": "Cell", "transform": {"type": "RectTransform"},
                "components": [{"type": "Image"}, {"type": "Text", "raycastTarget": false}]})",
            "Cell", error);
        ASSERT_TRUE(rows.cell) << error;
        view = Solid("View", nullptr, {0, 0}, {600, 450})->gameObject();
        scroll = view->AddComponent<ScrollRect>();
        // Starts with no size; the first test checks that the list has given it the height of the
        // rows.
        content = Box("Content", view, {0, 0}, {0, 0});
        scroll->SetContent(RT(content));
        list = view->AddComponent<ScrollList>();
        list->SetDataSource(&rows);
        Frame();
    }
    void TearDown() override {
        // Detaches the fixture's own rows before the base teardown, so the list has no source left
        // to call.
        list->SetDataSource(nullptr);
        DrawFixture::TearDown();
    }
    // Data indices of the visible cells, checked against their labels and places.
    std::set<int> Visible() {
        std::set<int> out;
        for (int i = 0; i < RT(content)->childCount(); ++i) {
            GameObject* go = RT(content)->GetChild(i)->gameObject();
            // Inactive children are passed over, so their labels need not match a row.
            if (!go->activeSelf()) continue;
            int index = go->GetComponent<ScrollListCell>()->dataIndex;
            EXPECT_EQ(go->GetComponent<Text>()->text(), std::to_string(index));
            // Looking the index up must lead back to the same object, which also catches two cells
            // claiming one row.
            EXPECT_EQ(list->GetCellViewAtDataIndex(index), go);
            out.insert(index);
        }
        return out;
    }
    Rows rows;
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollList* list = nullptr;
};

TEST_F(ScrollListTest, OnlyTheRowsInViewExist) {
    EXPECT_EQ(Visible(), (std::set<int>{0, 1, 2, 3})) << "rows 0..2 (300) and row 3 reach into 450";
    // That is 99,900 + 250 = 100,150 units.
    EXPECT_FLOAT_EQ(list->scrollSize(), 999 * 100.0f + 250.0f);
    EXPECT_FLOAT_EQ(RT(content)->rect().height, list->scrollSize());
    // Cells sit top down at their offsets.
    GameObject* third = list->GetCellViewAtDataIndex(2);
    EXPECT_FLOAT_EQ(RT(third)->anchoredPosition().y, -200);
    EXPECT_FLOAT_EQ(RT(third)->rect().height, 100);
}

TEST_F(ScrollListTest, ScrollingRecyclesCellsAndKeepsIndicesRight) {
    list->SetScrollPosition(5000);
    Frame();
    // Row 3 is 150 longer, so row k > 3 starts at 550 + (k - 4) * 100: 5000..5450 shows 48..52.
    EXPECT_EQ(Visible(), (std::set<int>{48, 49, 50, 51, 52}));
    // 37 and 100 share no factor, so over the run the view's edges cut the rows at many different
    // offsets.
    for (float pos = 0; pos < 20000; pos += 37) {
        list->SetScrollPosition(pos);
        Frame();
        ASSERT_LE(static_cast<int>(Visible().size()), 6) << "no more rows than fit (4.5) plus one, at " << pos;
    }
    // Unlike Visible, this counts inactive children too, so cells hidden but never reused would
    // show up here.
    EXPECT_LE(RT(content)->childCount(), 6) << "scrolling reuses cells instead of making more";
    // Row 999 starts at 550 + 995 * 100 = 100,050, but the furthest position is 100,150 - 450 =
    // 99,700, so the jump stops there with the row at the bottom.
    list->JumpToDataIndex(999);
    Frame();
    EXPECT_TRUE(Visible().count(999));
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->scrollSize() - 450) << "the end clamps to the last full view";
}

TEST_F(ScrollListTest, DraggingTheViewScrollsTheListAndReloadShrinks) {
    // Dragging up by 300 moves the content up and so raises the scroll position. The frames after
    // it let the movement settle; row 0 ends at 100 and must be gone.
    Drag(ScreenOf({0, 0}), ScreenOf({0, 300}), 6);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_GT(list->scrollPosition(), 290);
    EXPECT_FALSE(Visible().count(0));
    // Two rows make 200 units in a view of 450, so there is nothing to scroll and 0 is the only
    // resting place.
    rows.count = 2;
    list->ReloadData();
    Frame();
    EXPECT_EQ(Visible(), (std::set<int>{0, 1}));
    // Content shorter than the view: a drag springs back to the top.
    Drag(ScreenOf({0, 0}), ScreenOf({0, 100}), 4);
    for (int i = 0; i < 240; ++i) Frame();
    EXPECT_NEAR(list->scrollPosition(), 0, 0.5f);
}

TEST_F(ScrollListTest, ElasticEdgesPullBackAfterOverscroll) {
    // With inertia off, the pull of the edge alone moves the content after release.
    scroll->inertia = false;
    Drag(ScreenOf({0, 0}), ScreenOf({0, -200}), 5);
    EXPECT_LT(list->scrollPosition(), 0) << "the content follows past the top, damped";
    EXPECT_GT(list->scrollPosition(), -400);
    for (int i = 0; i < 240; ++i) Frame();
    EXPECT_NEAR(list->scrollPosition(), 0, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f) << "1 is the top";
    // No frame runs in between: the list's position must follow the scroll rect at once.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(list->scrollPosition(), list->scrollSize() - 450, 0.5f);
}
}  // namespace

namespace {
TEST_F(ScrollListTest, TheWheelScrollsByItsSensitivityAndStopsAtTheTop) {
    scroll->inertia = false;
    // The pointer is put over the view first, as the wheel goes to what lies under it.
    Input::PointerMove(ScreenOf({0, 0}));
    Input::FeedScroll({0, -1});
    Frame();
    EXPECT_FLOAT_EQ(list->scrollPosition(), scroll->scrollSensitivity) << "wheel down moves down the list";
    // Three notches back after one forward would end two notches above the top, so the result of 0
    // shows a clamp and not an elastic overshoot.
    Input::FeedScroll({0, 3});
    Frame();
    EXPECT_NEAR(list->scrollPosition(), 0, 1e-3f) << "the wheel never scrolls past the top";
}
}  // namespace
