// The dialogue overlay: its queue, the box placement, the typewriter, lifted objects, skip and
// the finished ids.
#include <algorithm>

#include "core/ui/UI_SwitchAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/UI_Teach.h"
#include "tests/level/ScreenFixture.h"
#include "tests/level/StoredAccount.h"
#include "tests/engine/FramePixels.h"

namespace {

// Runs the dialogue overlay over a small screen with one button. buttonTaps shows whether a tap
// also reached the button's own action or was just taken by the overlay.
class TeachOverlayTest : public ScreenTest {
protected:
    GameObject* screen = nullptr;
    GameObject* button = nullptr;
    int buttonTaps = 0;

    // The button is created between two siblings, so it has index 1 of 0 to 2. Putting it back as
    // the first or last child would therefore show up as a wrong index.
    void SetUp() override {
        ScreenTest::SetUp();
        screen = MakeScreen("Screen");
        GameObject::CreateWith<RectTransform>("first", screen);
        button = MakeButton("start", {0, -400});
        GameObject::CreateWith<RectTransform>("last", screen);
    }
    GameObject* MakeButton(const std::string& name, Vector2 pos) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, screen);
        auto* rt = go->GetComponent<RectTransform>();
        rt->SetSizeDelta({300, 120});
        rt->SetAnchoredPosition(pos);
        go->AddComponent<Image>()->SetSprite("button");
        go->AddComponent<Button>()->onClick.AddListener([this] { ++buttonTaps; });
        return go;
    }
    static UI_Teach* Overlay() { return UI_Teach::Instance(); }
    // Reads the overlay directly, as BoxY does, so a tutorial must be open when either is called.
    static std::string Shown() { return Overlay()->content.eText()->text(); }
    static float BoxY() { return Overlay()->dialogue.eRectTransform()->anchoredPosition().y; }
    // 240 frames are four seconds at 60 Hz, long enough for the lines used here to be typed out.
    static void FinishTyping() { Step(240); }
    // A screen point off the button and the skip button, for taps that must hit neither.
    static Vector2 Elsewhere() { return {40, 900}; }
    // Returns a count and not a yes or no, so an id recorded twice is noticed.
    static int Finished(int id) {
        const auto& done = LocalSaveMgr::accountDat->finishedTeach;
        return static_cast<int>(std::count(done.begin(), done.end(), id));
    }
};

// The first call opens the overlay and the other two wait in teachCache, hence a size of 2. The
// ids are then read from the overlays as they come up, which gives the order of play.
TEST_F(TeachOverlayTest, TutorialsStartedWhileOneIsOpenPlayInCallOrderAfterItAndAfterTheCurtain) {
    UI_Teach::EnableTeach(201, {TeachInfo(1, 0, "one")});
    UI_Teach::EnableTeach(202, {TeachInfo(1, 0, "two")});
    UI_Teach::EnableTeach(203, {TeachInfo(1, 0, "three")});
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(DiruRori::Global::Instance()->teachCache.size(), 2u);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Overlay(), nullptr);
        order.push_back(Overlay()->_teachSaveID);
        FinishTyping();
        if (i == 0) {
            // The switch animation is made active before the first tutorial ends. Three frames
            // later the next one must still be waiting, and it may open once the animation is
            // inactive again.
            ui()->switchAni->gameObject()->SetActive(true);
            Overlay()->SelfCallback();  // the last step ends: the overlay closes
            Step(3);
            EXPECT_EQ(Overlay(), nullptr);  // a panel switch is running
            ui()->switchAni->gameObject()->SetActive(false);
        } else {
            Tap(Elsewhere());
        }
        // Gives the next queued tutorial time to open before the loop looks for it.
        Step(2);
    }
    EXPECT_EQ(order, (std::vector<int>{201, 202, 203}));
    EXPECT_EQ(Overlay(), nullptr);
    for (int id : {201, 202, 203}) EXPECT_EQ(Finished(id), 1) << id;
}

// Each row opens a one-step tutorial and reads where the box was placed.
TEST_F(TeachOverlayTest, TheDialogueBoxStandsBelowAnObjectAboveTheCentreAndAboveOneBelowIt) {
    struct Case {
        Vector2 object;
        bool hasObject;
        int windowPosY;
        float boxY;
    };
    // With windowPosY 0 the object decides: at y = 300 the box goes down to -600, at -400 it goes
    // up to -200. A windowPosY of 1 is used as the position itself, and without an object the box
    // is at -570.
    const Case cases[] = {
        {{0, 300}, true, 0, -600},
        {{0, -400}, true, 0, -200},
        {{0, 300}, true, 1, 1},
        {{0, 0}, false, 0, -570},
    };
    for (const Case& c : cases) {
        button->GetComponent<RectTransform>()->SetAnchoredPosition(c.object);
        std::vector<TeachInfo> steps;
        if (c.hasObject) steps.emplace_back(1, 0, "look", button, c.windowPosY, true);
        else steps.emplace_back(1, 0, "look");
        UI_Teach::EnableTeach(1, steps);
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_FLOAT_EQ(BoxY(), c.boxY) << c.object.y << " " << c.windowPosY;
        // The overlay has to go before the next row, as a tutorial started while one is open would
        // be queued and not shown.
        ui()->UIDestroy(UI_Teach::path_prefab, false);
        Step();
    }
}

// The first step speaks from the left as Captain Ray and the second from the right as Tumi, so the
// change of step also shows in the name and head that are active.
TEST_F(TeachOverlayTest, ATapWhileTypingShowsTheWholeTextAndTheNextTapAdvances) {
    UI_Teach::EnableTeach(1, {TeachInfo(1, 0, "pilot08", "Hello there, hero!"), TeachInfo(0, 1, "Second")});
    Step(3);
    EXPECT_TRUE(Overlay()->textPlaying);
    EXPECT_LT(Shown().size(), std::string("Hello there, hero!").size());
    EXPECT_TRUE(Overlay()->name1.gObject->activeSelf());
    EXPECT_FALSE(Overlay()->name2.gObject->activeSelf());
    EXPECT_EQ(Overlay()->name1.eText()->text(), "Captain Ray");
    Tap(Elsewhere());
    EXPECT_EQ(Shown(), "Hello there, hero!");
    EXPECT_FALSE(Overlay()->textPlaying);
    // The tap that completed the text was used up by that: the step is still the first one, and it
    // takes a second tap to move on.
    EXPECT_EQ(Overlay()->teachsIndex, 0);
    Tap(Elsewhere());
    EXPECT_EQ(Overlay()->teachsIndex, 1);
    EXPECT_TRUE(Overlay()->head2.gObject->activeSelf());  // the right-hand speaker
    EXPECT_FALSE(Overlay()->head1.gObject->activeSelf());
    EXPECT_EQ(Overlay()->name2.eText()->text(), "Tumi");
}

// The flag after the button locks the step to it. The button moves under the overlay for as long
// as its step lasts, then returns to its old parent.
TEST_F(TeachOverlayTest, ALockedLiftedObjectTakesOnlyItsOwnTapAndGoesBackToItsPlace) {
    // Read before the tutorial starts, because lifting changes the button's parent and with it the
    // index.
    const int sibling = button->transform()->GetSiblingIndex();
    UI_Teach::EnableTeach(1, {TeachInfo(1, 0, "Tap start", button, true), TeachInfo(1, 0, "Done")});
    EXPECT_EQ(button->transform()->parent(), screen->transform());  // lifted once the text is typed
    FinishTyping();
    ASSERT_EQ(Overlay()->LiftedObject(), button);
    EXPECT_EQ(button->transform()->parent(), Overlay()->transform());
    EXPECT_EQ(button->transform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(Overlay()->hand.gObject->activeSelf());
    Tap(Elsewhere());
    EXPECT_EQ(Overlay()->teachsIndex, 0);  // locked: ignored
    // The point is worked out now, while the button hangs under the overlay, so the tap goes where
    // the button is currently drawn.
    Tap(ScreenOf(button));
    EXPECT_EQ(buttonTaps, 1);  // its own action too
    EXPECT_EQ(Overlay()->teachsIndex, 1);
    EXPECT_EQ(button->transform()->parent(), screen->transform());
    EXPECT_EQ(button->transform()->GetSiblingIndex(), sibling);
    EXPECT_FALSE(Overlay()->hand.gObject->activeSelf());
}

// A step made of a button alone has no line to type, so the button is lifted without FinishTyping
// and the dialogue box stays hidden. As the step is not locked, the tap elsewhere advances it
// without running the button's action.
TEST_F(TeachOverlayTest, AnUnlockedLiftedObjectTakesATapAnywhereAndASpeakerlessStepLiftsAtOnce) {
    UI_Teach::EnableTeach(1, {TeachInfo(button, false), TeachInfo(1, 0, "Done")});
    EXPECT_FALSE(Overlay()->dialogue.gObject->activeSelf());
    ASSERT_EQ(Overlay()->LiftedObject(), button);
    Tap(Elsewhere());
    EXPECT_EQ(buttonTaps, 0);
    EXPECT_EQ(Overlay()->teachsIndex, 1);
    EXPECT_EQ(button->transform()->parent(), screen->transform());
    EXPECT_TRUE(Overlay()->dialogue.gObject->activeSelf());
}

// Three skippable steps are followed by a last one that lifts the button. Skip jumps from index 0
// to 3, where the skip button is hidden and the last line is typed and its button lifted as usual.
TEST_F(TeachOverlayTest, SkipShowsTheLastStepAloneAndNothingLiftedIsLostWhenTheOverlayCloses) {
    std::vector<TeachInfo> steps;
    for (int i = 0; i < 3; ++i) steps.emplace_back(1, 0, "", "Step " + std::to_string(i), true);
    steps.emplace_back(1, 0, "", "Last", button, false);
    UI_Teach::EnableTeach(UI_Teach::kHubTeachId, steps);
    Step(2);
    EXPECT_TRUE(Overlay()->skip.gObject->activeSelf());
    Tap(ScreenOf(Overlay()->skip.gObject.Get()));
    EXPECT_EQ(Overlay()->teachsIndex, 3);
    EXPECT_FALSE(Overlay()->skip.gObject->activeSelf());
    FinishTyping();
    EXPECT_EQ(Shown(), "Last");
    EXPECT_EQ(Overlay()->LiftedObject(), button);
    // The skip is recorded under an id of its own, while the overlay is still open on the last
    // step.
    EXPECT_EQ(Finished(UI_Teach::kHubSkipGuideStep), 1);
    // Closed from outside while the button is lifted: the button goes home, not with the overlay.
    ui()->UIDestroy(UI_Teach::path_prefab, false);
    Step();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->transform()->parent(), screen->transform());
}

// An empty list opens nothing but still counts as finished. Playing the same id again must leave
// one entry, both in the loaded account and in the copy read back from the store.
TEST_F(TeachOverlayTest, AFinishedTutorialIsRecordedOnceAndSavedAndAnEmptyOneClosesAtOnce) {
    UI_Teach::EnableTeach(104, {});
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Finished(104), 1);
    UI_Teach::EnableTeach(104, {TeachInfo(1, 0, "again")});
    FinishTyping();
    Tap(Elsewhere());
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Finished(104), 1);
    // The test makes no save call itself, so finding the id here shows that finishing a tutorial
    // also wrote the account.
    auto stored = StoredAccount();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(std::count(stored->finishedTeach.begin(), stored->finishedTeach.end(), 104), 1);
}

}  // namespace

namespace {
// Saves a picture of the overlay and then checks its colours by area, which tolerates small
// changes in how glyphs and edges are drawn.
TEST_F(TeachOverlayTest, SnapshotOfADialogueWithALiftedButton) {
    button->GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});
    UI_Teach::EnableTeach(1, {TeachInfo(1, 0, "pilot11", "Great link! Now tap Attack to send your hero along the path.",
                                        button, true)});
    FinishTyping();
    ASSERT_EQ(Overlay()->LiftedObject(), button);
    EXPECT_TRUE(HeadlessBackend::Snapshot(SnapshotPath("teach_dialogue_lifted")));
    // The button in its own teal over the dimming, the dialogue's light box with its dark text, and
    // nothing but the dimming between them.
    const FramePixels frame;
    const auto area = [](const Rect& r) { return static_cast<int>(r.width * r.height); };
    const Rect lifted = FramePixels::ScreenRect(button->GetComponent<RectTransform>());
    const Rect box = FramePixels::ScreenRect(Overlay()->dialogue.eRectTransform());
    const Rect text = FramePixels::ScreenRect(Overlay()->content.eRectTransform());
    // Half the area is enough, because the lifted button need not be teal in every pixel. The box
    // is measured in the same way.
    EXPECT_GT(frame.Count(lifted, [](const Rgb& c) { return c.r < 120 && c.g > 170 && c.b > 150; }), area(lifted) / 2);
    EXPECT_GT(frame.Count(box, [](const Rgb& c) { return c.Light(); }), area(box) / 2);
    EXPECT_GT(frame.Count(text, [](const Rgb& c) { return c.Dark(); }), 300);
    // Starts 10 pixels above the box and ends 70 below the button: with the box's top at 300 and
    // the button's bottom at 600 it covers 310 to 530. The width of 540 is that of the fixture's
    // frame.
    const Rect between{0, box.yMax() + 10, 540, lifted.yMin() - box.yMax() - 80};
    // Without a strip of some height, the count of zero below would hold for lack of pixels.
    ASSERT_GT(between.height, 100);
    EXPECT_EQ(frame.Count(between, [](const Rgb& c) { return !c.Dark(); }), 0);
}
}  // namespace
