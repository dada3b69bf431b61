/*
 * Tests Finger, the helper that finds a widget by path and works it through the input layer as a
 * player would. Each test builds a panel in code under the manager's panel root, places widgets on
 * it and then taps, drags, searches or waits. A refused tap comes back as a failed AssertionResult
 * whose message gives the reason, so the tests check its wording as well as the outcome. Widgets
 * made later lie over earlier ones, which the cases with a cover rely on.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "tests/core_ui/UiFixture.h"
#include "tests/support/Finger.h"

namespace {
using namespace DiruRori;

// Records what reaches it through the event system.
struct Recorder : EventTrigger {
    // Borrowed from the test, not owned. The handlers use it unchecked, so it has to be set before
    // the first event arrives.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("down"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back("begin"); }
    void OnDrag(PointerEventData&) override { log->push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back("end"); }
};

// A panel made in code under the panel root, with widgets placed on it.
class FingerTest : public UiTest {
public:
    // Members are public because the lambdas in the case table reach them through a FingerTest
    // reference, which C++ doesn't allow for protected members from a class derived by TEST_F.
    UIMgr* ui = nullptr;
    GameObject* panel = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        ui = MakeManager();
        Step();
        // The "(Clone)" ending mirrors the name an instantiated prefab gets; Finger's paths and
        // panel names leave it out.
        panel = GameObject::CreateWith<RectTransform>("Panel_Test(Clone)", ui->uiParent.Get());
        panel->GetComponent<RectTransform>()->StretchToParent();
    }
    // A null parent means the panel itself. The position is relative to the parent's anchor, so
    // {0, 0} on the panel is its centre, at (270, 480) on the screen.
    Image* Widget(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size = {200, 100}) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent ? parent : panel);
        go->GetComponent<RectTransform>()->SetSizeDelta(size);
        go->GetComponent<RectTransform>()->SetAnchoredPosition(pos);
        return go->AddComponent<Image>();
    }
    Button* ButtonAt(const std::string& name, Vector2 pos, int* clicks) {
        auto* button = Widget(name, nullptr, pos)->gameObject()->AddComponent<Button>();
        // The listener keeps only the pointer, so the counter must live for as long as the button
        // can be clicked.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
};

// What keeps a finger from a button, each named in the failure, and the button never clicked.
TEST_F(FingerTest, ATapNeedsTheButtonShownOnScreenUncoveredAndTakingTapsAndSaysWhatStoodInTheWay) {
    struct Case {
        const char* what;
        std::function<void(FingerTest&, Button*)> arrange;
        std::string reason;  // empty: the tap lands
    };
    // Each row changes one thing about a working button. A label that is the button's own child
    // doesn't block the tap, while a sibling on top does, even when fully transparent. The reasons
    // for covered buttons give the screen point and the path of the widget that was hit there.
    const Case cases[] = {
        {"plain", [](FingerTest&, Button*) {}, ""},
        {"a child label over it", [](FingerTest& t, Button* b) { t.Widget("label", b->gameObject(), {0, 0}, {50, 20}); }, ""},
        {"hidden", [](FingerTest&, Button* b) { b->gameObject()->SetActive(false); }, "is not shown"},
        {"hidden panel", [](FingerTest& t, Button*) { t.panel->SetActive(false); }, "is not shown"},
        {"off the screen",
         [](FingerTest&, Button* b) { b->GetComponent<RectTransform>()->SetAnchoredPosition({5000, 0}); },
         "lies off the screen"},
        {"covered", [](FingerTest& t, Button*) { t.Widget("Cover", nullptr, {0, 0}, {600, 600}); },
         "is covered at (270, 480) by UI/Panel_Test(Clone)/Cover"},
        {"under a transparent sheet that still catches rays",
         [](FingerTest& t, Button*) { t.Widget("Sheet", nullptr, {0, 0}, {2000, 2000})->SetColor(Color(0, 0, 0, 0)); },
         "covered at (270, 480) by UI/Panel_Test(Clone)/Sheet"},
        {"no raycast target", [](FingerTest&, Button* b) { b->GetComponent<Image>()->raycastTarget = false; },
         "is no raycast target"},
        {"not interactable", [](FingerTest&, Button* b) { b->SetInteractable(false); }, "takes no taps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh scene. The framework has already run SetUp once, so tearing down
        // comes first, and the SetUp of the last round is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        int clicks = 0;
        Button* button = ButtonAt("btn", {0, 0}, &clicks);
        // Runs after the button exists, so that a cover added here becomes a later sibling and
        // lies on top.
        c.arrange(*this, button);
        Step();
        testing::AssertionResult tapped = Finger::Tap("Panel_Test/btn");
        if (c.reason.empty()) {
            EXPECT_TRUE(tapped);
            EXPECT_EQ(clicks, 1);
        } else {
            EXPECT_FALSE(tapped);
            // Only part of the message is compared, because it may say more than the reason.
            EXPECT_NE(std::string(tapped.message()).find(c.reason), std::string::npos) << tapped.message();
            EXPECT_EQ(clicks, 0);
        }
    }
}

TEST_F(FingerTest, APlainImageIsHitButHasNoHandlerAndAMissingPathSaysSo) {
    Widget("picture", nullptr, {0, 0});
    Step();
    testing::AssertionResult tapped = Finger::Tap("Panel_Test/picture");
    // The image catches the ray, so it counts as neither hidden nor covered; the tap fails one
    // step later, for want of a component that handles the press.
    EXPECT_FALSE(tapped);
    EXPECT_NE(std::string(tapped.message()).find("no handler takes the press"), std::string::npos) << tapped.message();
    testing::AssertionResult missing = Finger::Tap("Panel_Test/nothing_here");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("Panel_Test"), std::string::npos) << missing.message();
}

// A path names the panel without its "(Clone)" and reaches a widget at any depth; a shown widget of a
// name is found before a hidden one of the same name.
TEST_F(FingerTest, APathFindsTheShownWidgetAtAnyDepth) {
    GameObject* box = Widget("box", nullptr, {0, 200})->gameObject();
    GameObject* hidden = Widget("ok", box, {0, 0})->gameObject();
    hidden->SetActive(false);
    GameObject* deep = Widget("inner", box, {0, 0})->gameObject();
    GameObject* shown = Widget("ok", deep, {0, 0})->gameObject();
    // The tree is box/ok (hidden) and box/inner/ok (shown). The path leaves out box and inner, and
    // the hidden "ok" is passed over although it lies higher up.
    EXPECT_EQ(Finger::Find("Panel_Test/ok"), shown);
    EXPECT_EQ(Finger::Find("Panel_Test(Clone)/box/ok"), shown);
    // Given a starting object, the path is read from there and may skip levels in the same way,
    // here box.
    EXPECT_EQ(Finger::Find(panel, "inner/ok"), shown);
    shown->SetActive(false);
    // With both hidden, a hidden widget is better than none, and the one directly in box is
    // returned ahead of the deeper one.
    EXPECT_EQ(Finger::Find("Panel_Test/box/ok"), hidden);
    EXPECT_EQ(Finger::Find("No_Panel/ok"), nullptr);
}

// Two taps 100 ms apart land at the same point, the second whatever lies there by then; a drag
// moves in small steps, one frame each, so the event system sees it begin, move and end.
TEST_F(FingerTest, DoubleTapsAndDragsGoThroughTheInputLayer) {
    std::vector<std::string> log;
    Image* target = Widget("target", nullptr, {0, 0}, {300, 300});
    target->gameObject()->AddComponent<Recorder>()->log = &log;
    Step();
    ASSERT_TRUE(Finger::DoubleTap("Panel_Test/target", 0.1f));
    // Both taps arrive as a full press and click; the second is not swallowed or merged with the
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click", "down", "click"}));

    log.clear();
    GameObject* goal = Widget("goal", nullptr, {0, -400}, {50, 50})->gameObject();
    // The goal serves only as a place to drag to, 400 below the centre and outside the target's
    // half height of 150. Without a raycast target it can't catch the pointer itself.
    goal->GetComponent<Image>()->raycastTarget = false;
    ASSERT_TRUE(Finger::Drag(target->gameObject(), goal));
    // Guards the index below: down, begin, at least one drag and end make four entries.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log.front(), "down");
    EXPECT_EQ(log[1], "begin");
    EXPECT_EQ(log.back(), "end");
    EXPECT_GT(std::count(log.begin(), log.end(), "drag"), 5) << "the drag went in small steps";
}

// The panel stack lists the panels bottom first and names one that stands twice.
TEST_F(FingerTest, ThePanelStackNamesAPanelThatStandsTwice) {
    EXPECT_EQ(Finger::Panels(), (std::vector<std::string>{"Panel_Test"}));
    EXPECT_EQ(Finger::Twice(), "");
    GameObject::CreateWith<RectTransform>("Panel_Other(Clone)", ui->uiParent.Get());
    EXPECT_EQ(Finger::Twice(), "");
    GameObject::CreateWith<RectTransform>("Panel_Test(Clone)", ui->uiParent.Get());
    // The two panels of the same name don't stand next to each other, so Twice has to compare the
    // whole stack and not just neighbours.
    EXPECT_EQ(Finger::Panels(), (std::vector<std::string>{"Panel_Test", "Panel_Other", "Panel_Test"}));
    EXPECT_EQ(Finger::Twice(), "Panel_Test");
}

TEST_F(FingerTest, RunUntilStopsWhenTheConditionHoldsOrTheGameTimeIsUp) {
    // Kept for both waits, so the last check measures their sum: 0.5 s until the condition holds
    // plus the 0.25 s limit that runs out.
    const float start = Time::unscaledTime;
    EXPECT_TRUE(Finger::RunUntil([&] { return Time::unscaledTime - start >= 0.5f; }, 2.0f));
    // The tolerance is a little more than one frame of 1/60 s, since the condition can only be
    // seen to hold at a frame's end.
    EXPECT_NEAR(Time::unscaledTime - start, 0.5f, 0.02f);
    testing::AssertionResult late = Finger::RunUntil([] { return false; }, 0.25f, "the door");
    EXPECT_FALSE(late);
    // The optional third argument names what was awaited, and the message repeats it together with
    // the limit.
    EXPECT_NE(std::string(late.message()).find("the door did not come within 0.25 s"), std::string::npos);
    EXPECT_NEAR(Time::unscaledTime - start, 0.75f, 0.05f);
}

}  // namespace
