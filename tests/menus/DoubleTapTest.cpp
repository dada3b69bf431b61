// A hurried finger: two taps 120 ms apart on a button that opens a panel (before the switch curtain
// has covered the button) open that panel once, and its close button then closes it for good.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/BaseConfigs.h"
#include "engine/object/SceneManager.h"
#include "level/UI_Teach.h"
#include "menus/UIHero.h"
#include "menus/UIMap.h"
#include "menus/UIPartHero.h"
#include "menus/UIPart_map.h"
#include "menus/UIPart_mapTag.h"
#include "menus/UI_Main.h"
#include "tests/menus/MenuFixture.h"

namespace {

// The test body calls SetUp and TearDown again for each case, so both must be fit to run several
// times within one test.
class DoubleTapTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        UI_Teach::nextTeachTag = -1;
        // These tutorials count as done, so that they do not start over the buttons being tapped.
        for (int teach : {UI_Teach::kHubTeachId, 102, 103, 104, 105}) LocalSaveMgr::TeachFinish(teach);
        LocalSaveMgr::accountDat->functionActive = {1, 2, 4, 5};
        BaseConfigs::GetInstance().curGameLevel = 0;
        // The scene is empty, so a load under this name builds no level.
        SceneManager::RegisterScene("GameScene", [](Scene&) {});
    }
    void TearDown() override {
        UI_Teach::nextTeachTag = -1;
        MenuTest::TearDown();
    }
    // Counts copies instead of asking whether the panel is active, since a panel opened by both
    // taps would give 2.
    static int Standing(const std::string& panel) {
        const auto panels = Finger::Panels();
        return static_cast<int>(std::count(panels.begin(), panels.end(), panel));
    }
    // Gives up after five seconds and returns a failed assertion, so a switch that never ends is
    // reported by the caller.
    static testing::AssertionResult Settled() {
        return Finger::RunUntil([] { return !Finger::Switching(); }, 5.0f, "the end of the switch");
    }
};

TEST_F(DoubleTapTest, TwoQuickTapsOpenThePanelOnceAndItsCloseButtonClosesIt) {
    struct Case {
        const char* what;
        std::function<void()> open;  // the screen the button is on
        std::string button;
        std::string opened;  // the panel the button opens
        std::string close;   // its close button
    };
    // The manager is looked up on each call because the fixture is torn down and rebuilt between
    // cases.
    auto panel = [](const std::string& path) {
        DiruRori::UIMgr::Instance()->UICreate(path, false);
        Finger::Step();
    };
    auto map = [] {
        DiruRori::UIMgr::Instance()->UICreate(DiruRori::UIModule::UIMap, false);
        Finger::Step();
    };
    const Case cases[] = {
        {"the hub's store button", [&] { panel("UIPrefabs/UI_Main"); }, "UI_Main/store", "UI_Store", "UI_Store/esc"},
        {"the hub's notice button", [&] { panel("UIPrefabs/UI_Main"); }, "UI_Main/notice", "UI_Notice", "UI_Notice/esc"},
        {"the hero panel's store button",
         [&] {
             panel("UIPrefabs/UI_Hero");  // the second hero is not owned: the button offers the store
             UIHero* hall = DiruRori::UIMgr::Instance()->uiObjs[UIHero::path_prefab]->GetComponent<UIHero>();
             // A failed ASSERT leaves just this lambda, not the test. The caller wraps open() in
             // ASSERT_NO_FATAL_FAILURE to stop there.
             ASSERT_TRUE(Finger::Tap(hall->heroListArray[1].eUIPartHero()->clickObj->gameObject()));
         },
         "UI_Hero/get", "UI_Store", "UI_Store/esc"},
        {"the chapter map's clinic button", map, "UI_Map/hero", "UI_Treatment", "UI_Treatment/esc"},
        {"the level window's start without tickets",
         [&] {
             map();
             // Without goods 1002 the start button leads to the store instead of a level.
             LocalSaveMgr::RemoveGoods(1002, LocalSaveMgr::GetGoodsCount(1002));
             ASSERT_TRUE(Finger::Tap(UIMap::Instance()->currentChapterMap->mapTags[0]->gameObject()));
         },
         "UI_Map/ButtonFight", "UI_Store", "UI_Store/esc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the fixture that is already set up, first the framework's and later the previous
        // case's, then starts a new one. The framework's own TearDown closes the last.
        TearDown();
        SetUp();
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(c.open());
        ASSERT_TRUE(Settled());
        // Taken after the switch has settled, so that the list can be compared, order included,
        // with what remains once the opened panel is closed.
        const std::vector<std::string> before = Finger::Panels();
        ASSERT_TRUE(Finger::DoubleTap(c.button, 0.12f));
        ASSERT_TRUE(Settled());
        // Half a second more gives a late second copy time to appear before the count.
        Finger::Run(0.5f);
        EXPECT_EQ(Finger::Twice(), "") << Finger::PanelsText();
        EXPECT_EQ(Standing(c.opened), 1) << Finger::PanelsText();
        ASSERT_TRUE(Finger::Tap(c.close));
        ASSERT_TRUE(Settled());
        Finger::Run(0.5f);
        EXPECT_EQ(Standing(c.opened), 0) << Finger::PanelsText();
        std::vector<std::string> after = Finger::Panels();
        std::erase(after, "UI_Prompt");  // the shortage's toast stays, hidden, for the next one
        EXPECT_EQ(after, before);
        EXPECT_EQ(Finger::Errors(log), "");
    }
}

}  // namespace
