/*
 * Covers the hub menu: its sky, the locks and red points on its buildings, the tutorials it
 * starts, the landing film and the looping backdrop. Most tests set the account's features and
 * finished tutorials first, open the hub, then read active flags, because the hub works out its
 * state from the account when it opens or is refreshed. Tutorials also depend on a static tag,
 * which the fixture clears before and after each test. Time passes only through explicit steps, so
 * the film tests check the hub at chosen moments.
 */
#include <string>
#include <vector>

#include "core/ui/UI_Prompt.h"
#include "core/WordStork.h"
#include "engine/media/VideoPlayer.h"
#include "level/UI_Teach.h"
#include "menus/LoopMoveBg.h"
#include "menus/NightAndDay.h"
#include "menus/UI_Main.h"
#include "tests/menus/MenuFixture.h"

namespace {

class HubTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The tag is static, so it is cleared here and again in TearDown; a leftover would make
        // some later hub start a tutorial that nobody asked for.
        UI_Teach::nextTeachTag = -1;
        // Tutorial 101 is done unless a test says otherwise, so that its overlay covers nothing.
        LocalSaveMgr::TeachFinish(UI_Teach::kHubTeachId);
    }
    void TearDown() override {
        UI_Teach::nextTeachTag = -1;
        MenuTest::TearDown();
    }
    UI_Main* OpenHub() {
        ui->UICreate(DiruRori::UIModule::UIMain, false);
        Step();
        // The panel is looked up by its prefab path, although it was created by its module value;
        // the two have to name the same panel.
        return ui->uiObjs["UIPrefabs/UI_Main"]->GetComponent<UI_Main>();
    }
    // A handle with no object counts as hidden. The flag read is the object's own, so a hidden
    // parent goes unnoticed.
    static bool Shown(E& e) { return e.gObject && e.gObject->activeSelf(); }
    static std::string Prompted() { return UI_Prompt::Instance() ? UI_Prompt::Instance()->tip_Text->text() : ""; }
    static void Features(std::vector<int> features) { LocalSaveMgr::accountDat->functionActive = std::move(features); }
};

TEST_F(HubTest, SkyIsNightBeforeSevenAndFromSixOn) {
    struct Case {
        int hour, minute, sky;
    };
    // The pairs sit on both sides of each boundary: 6:59 is night and 7:00 day, 17:59 is day and
    // 18:00 night.
    for (Case c : {Case{0, 0, NightAndDay::kNight}, Case{6, 59, NightAndDay::kNight}, Case{7, 0, NightAndDay::kDay},
                   Case{12, 30, NightAndDay::kDay}, Case{17, 59, NightAndDay::kDay}, Case{18, 0, NightAndDay::kNight},
                   Case{23, 59, NightAndDay::kNight}}) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        EXPECT_EQ(UI_Main::SkyAt(DateTime::From(2026, 3, 14, c.hour, c.minute, 0, DateTime::Kind::Local)), c.sky);
    }
    UI_Main* hub = OpenHub();
    auto* sky = hub->sky.eNightAndDay();
    ASSERT_NE(sky, nullptr);
    // The hub reads the real clock, so the expected sky is worked out from the current time
    // instead of being fixed.
    const bool night = UI_Main::SkyAt(DateTime::Now()) == NightAndDay::kNight;
    EXPECT_EQ(sky->ObjNight->activeSelf(), night);
    EXPECT_EQ(sky->ObjDay->activeSelf(), !night);
    sky->Switch(7);  // not a sky: nothing changes
    EXPECT_EQ(sky->ObjNight->activeSelf(), night);
}

TEST_F(HubTest, LocksAndRedPointsFollowTheAccount) {
    struct Case {
        std::vector<int> features;
        bool matchLocked, workshopLocked;
    };
    // Feature 1 opens the match building and feature 4 the workshop, independently of each other;
    // 5 opens neither. Buildings 2 and 3 are open and 5 is locked in every case, even with no
    // features at all.
    for (const Case& c : {Case{{}, true, true}, Case{{1}, false, true}, Case{{4}, true, false}, Case{{5}, true, false},
                          Case{{1, 2, 4}, false, false}}) {
        SCOPED_TRACE(c.features.size());
        Features(c.features);
        UI_Main* hub = OpenHub();
        EXPECT_EQ(Shown(hub->lock_rocket1), c.matchLocked);
        EXPECT_EQ(Shown(hub->rocket1_icon), !c.matchLocked);
        EXPECT_EQ(Shown(hub->logo_rocket1), !c.matchLocked);
        EXPECT_EQ(Shown(hub->lock_rocket4), c.workshopLocked);
        EXPECT_EQ(Shown(hub->logo_rocket4), !c.workshopLocked);
        EXPECT_FALSE(Shown(hub->lock_rocket2));
        EXPECT_FALSE(Shown(hub->lock_rocket3));
        EXPECT_TRUE(Shown(hub->lock_rocket5));
        EXPECT_FALSE(Shown(hub->logo_rocket5));
        EXPECT_TRUE(Shown(hub->store));
        ui->UIDestroy();
        Step();
    }

    // Red points don't wait for a building to open: with no features the workshop is locked, yet a
    // new equipment CAD still marks it.
    Features({});
    UI_Main* hub = OpenHub();
    EXPECT_FALSE(Shown(hub->rocket2RedPoint));
    EXPECT_FALSE(Shown(hub->rocket4RedPoint));
    LocalSaveMgr::RemoveHeroHp(5, -1);
    LocalSaveMgr::AddEquipmentCAD(2001);
    // The open hub takes up the lost hit points and the new CAD through this refresh.
    ui->UIRefresh();
    EXPECT_TRUE(Shown(hub->rocket2RedPoint));
    EXPECT_TRUE(Shown(hub->rocket2Dialog));
    EXPECT_TRUE(Shown(hub->rocket4RedPoint));
    EXPECT_TRUE(Shown(hub->rocket4Dialog));
}

TEST_F(HubTest, LockedBuildingsTellWhatOpensThem) {
    Features({});
    UI_Main* hub = OpenHub();
    struct Case {
        void (UI_Main::*tap)();
        std::string prompt;
    };
    for (const Case& c : {Case{&UI_Main::BtRocket01Callback, WordStork::Format(WordStork::GetWord(10118), 5)},
                          Case{&UI_Main::BtRocket04Callback, WordStork::Format(WordStork::GetWord(10118), 3)},
                          Case{&UI_Main::BtRocket05Callback, WordStork::GetWord(10040)}}) {
        // Prompted() gives an empty string when no prompt is open, so an empty expected text would
        // let a silent button pass.
        ASSERT_FALSE(c.prompt.empty());
        (hub->*c.tap)();
        EXPECT_EQ(Prompted(), c.prompt);
        EXPECT_EQ(ui->uiObjs.size(), 2u);  // the hub and the prompt: no building opened
        // Removing the prompt makes the next tap answer for its own text and for the count of two
        // panels.
        ui->UIDestroy("UIPrefabs/UI_Prompt", false);
    }
    // The expected texts above come from the same Format call as the prompts, so a lost argument
    // would go unnoticed there; this proves that the number really reaches the text.
    EXPECT_NE(WordStork::Format(WordStork::GetWord(10118), 5).find('5'), std::string::npos);
}

TEST_F(HubTest, TutorialsStartOnceByFeatureAndTag) {
    // 101 is asked for by every refresh while it is not done, but queued once.
    LocalSaveMgr::accountDat->finishedTeach.clear();
    OpenHub();
    ui->UIRefresh();
    ui->UIRefresh();
    ASSERT_NE(UI_Teach::Instance(), nullptr);
    EXPECT_EQ(UI_Teach::Instance()->_teachSaveID, UI_Teach::kHubTeachId);
    // Opening and two refreshes are several requests for 101. One is playing, and a duplicate
    // would still be waiting in this cache.
    EXPECT_TRUE(DiruRori::Global::Instance()->teachCache.empty());
    ui->UIDestroy();
    Step();

    struct Case {
        std::vector<int> features;
        int tag, tagAfter, teach;  // teach 0: none
    };
    // A starting tag needs its feature and moves on by one when used: with feature 4, tag 1031
    // becomes 1032 and tutorial 103 opens. Without the right feature the tag stays, as with 5 and
    // 1031. Tag 1052 is already a used one, so it starts nothing even with all three features.
    for (const Case& c : {Case{{4}, 1031, 1032, 103}, Case{{4}, 1033, 1034, 103}, Case{{2}, 1041, 1042, 104},
                          Case{{1}, 1051, 1052, 105}, Case{{}, 1031, 1031, 0}, Case{{5}, 1031, 1031, 0},
                          Case{{1, 2, 4}, 1052, 1052, 0}}) {
        SCOPED_TRACE(c.tag);
        // The list is replaced as a whole, so that 103, asked for by two cases in a row, can't
        // count as finished from the first.
        LocalSaveMgr::accountDat->finishedTeach = {UI_Teach::kHubTeachId};
        Features(c.features);
        UI_Teach::nextTeachTag = c.tag;
        OpenHub();
        EXPECT_EQ(UI_Teach::nextTeachTag, c.tagAfter);
        if (c.teach) {
            ASSERT_NE(UI_Teach::Instance(), nullptr);
            EXPECT_EQ(UI_Teach::Instance()->_teachSaveID, c.teach);
        } else {
            EXPECT_EQ(UI_Teach::Instance(), nullptr);
        }
        ui->UIDestroy();
        Step();
    }
}

// The workshop closes while its own part of the equipment tutorial (the same id) is still ending:
// the hub's part, pointing at the start, waits for it and then plays.
TEST_F(HubTest, TheHubsPartOfTheEquipmentTutorialFollowsTheWorkshopsStillOpenOverlay) {
    LocalSaveMgr::accountDat->finishedTeach = {UI_Teach::kHubTeachId};
    Features({4});
    UI_Teach::EnableTeach(103, {TeachInfo(0, 1, "the workshop's last line")});
    Step();
    ASSERT_NE(UI_Teach::Instance(), nullptr);
    UI_Teach::nextTeachTag = 1033;
    UI_Main* hub = OpenHub();
    // The tag is used up as soon as the hub asks, although the overlay on screen is still the
    // workshop's.
    EXPECT_EQ(UI_Teach::nextTeachTag, 1034);
    UI_Teach::Instance()->CustomDestroy();
    Step(Frames(0.5f));
    ASSERT_NE(UI_Teach::Instance(), nullptr);
    ASSERT_EQ(UI_Teach::Instance()->teachs.size(), 1u);
    // Both overlays carry id 103, so the id can't tell them apart; the button pointed at shows
    // that this one is the hub's.
    EXPECT_EQ(UI_Teach::Instance()->teachs[0].button.Get(), hub->start.gObject.Get());
}

TEST_F(HubTest, TheFirstHubOfARunPlaysTheLandingFilmBeforeAnyTutorial) {
    LocalSaveMgr::accountDat->finishedTeach.clear();
    DiruRori::Global::Instance()->playRocketAnimation = true;
    UI_Main* hub = OpenHub();
    EXPECT_FALSE(Shown(hub->objsAnimationMask2));
    EXPECT_TRUE(Shown(hub->video));
    EXPECT_EQ(UI_Teach::Instance(), nullptr);
    // The film is checked at 1.0, 5.3 and 7.3 seconds after opening: picture showing, then door up
    // with the logos still hidden, then buttons back and the tutorial started. The tutorial must
    // not come sooner, since its overlay would cover the film.
    Step(Frames(1.0f));
    EXPECT_TRUE(Shown(hub->videoImage));
    Step(Frames(4.3f));
    EXPECT_TRUE(Shown(hub->door));
    EXPECT_FALSE(Shown(hub->logo_rocket2));
    EXPECT_EQ(UI_Teach::Instance(), nullptr);
    Step(Frames(2.0f));
    EXPECT_TRUE(Shown(hub->objsAnimationMask2));
    EXPECT_FALSE(Shown(hub->door));
    EXPECT_FALSE(Shown(hub->video));
    EXPECT_TRUE(Shown(hub->logo_rocket2));
    EXPECT_FALSE(DiruRori::Global::Instance()->playRocketAnimation);
    ASSERT_NE(UI_Teach::Instance(), nullptr);
    EXPECT_EQ(UI_Teach::Instance()->_teachSaveID, UI_Teach::kHubTeachId);

    // The next hub of the run goes straight to its buttons.
    ui->UIDestroy();
    Step();
    hub = OpenHub();
    EXPECT_TRUE(Shown(hub->objsAnimationMask2));
    EXPECT_FALSE(Shown(hub->video));
}

TEST_F(HubTest, ALandingFilmThatNeverGetsReadyHoldsTheHubUpForABoundedTimeOnly) {
    LocalSaveMgr::accountDat->finishedTeach.clear();
    DiruRori::Global::Instance()->playRocketAnimation = true;
    // OpenHub() isn't used because it steps a frame; the clip has to be gone before the video
    // player gets its first one.
    ui->UICreate(DiruRori::UIModule::UIMain, false);
    UI_Main* hub = ui->uiObjs["UIPrefabs/UI_Main"]->GetComponent<UI_Main>();
    ASSERT_NE(hub->video.eVideoPlayer(), nullptr);
    hub->video.eVideoPlayer()->clip = nullptr;  // the clip is missing
    // The longest wait for the film, then the same 4.3 and 2.0 seconds as in a normal run, plus
    // half a second of margin.
    Step(Frames(UI_Main::kFilmReadySeconds + 4.3f + 2.0f + 0.5f));
    EXPECT_FALSE(DiruRori::Global::Instance()->playRocketAnimation);
    EXPECT_TRUE(Shown(hub->objsAnimationMask2));
    ASSERT_NE(UI_Teach::Instance(), nullptr);  // the hub goes on to its first tutorial
    EXPECT_EQ(UI_Teach::Instance()->_teachSaveID, UI_Teach::kHubTeachId);
}

TEST_F(HubTest, LoopingBackdropKeepsItsSpacingAcrossWraps) {
    GameObject* strip = GameObject::CreateWith<RectTransform>("strip", ui->uiParent.Get());
    // The strips must exist before the component is added, since it has collected them by the time
    // the size is checked.
    for (int i = 0; i < 3; ++i) GameObject::CreateWith<RectTransform>("bg" + std::to_string(i), strip);
    auto* loop = strip->AddComponent<LoopMoveBg>();
    loop->moveSpeed = {-700, 0, 0};  // a wrap every second or two, with overshoot past the edge
    ASSERT_EQ(loop->bgs.size(), 3u);
    EXPECT_FLOAT_EQ(loop->bgs[0]->transform()->localPosition().x, -LoopMoveBg::kSpacing);
    EXPECT_FLOAT_EQ(loop->bgs[2]->transform()->localPosition().x, LoopMoveBg::kSpacing);
    for (int second = 0; second < 8; ++second) {
        Step(60);
        std::vector<float> xs;
        for (auto& bg : loop->bgs) xs.push_back(bg->transform()->localPosition().x);
        // Each wrap changes which strip is leftmost, so they are sorted before the gaps are
        // measured. To keep the gaps even, a strip has to move right by three spacings and keep
        // its overshoot: one at -kSpacing - 5 belongs at 2 * kSpacing - 5. Placing it at a fixed
        // spot would show up as a gap 5 units off.
        std::sort(xs.begin(), xs.end());
        EXPECT_NEAR(xs[1] - xs[0], LoopMoveBg::kSpacing, 0.01f);
        EXPECT_NEAR(xs[2] - xs[1], LoopMoveBg::kSpacing, 0.01f);
        EXPECT_GT(xs[0], -LoopMoveBg::kSpacing);
    }
}

}  // namespace
