/*
 * Boots the game's first scene in a test engine and follows the application object from there.
 * Start-up loads tables and saves, shows the loading screen and then waits for the server time,
 * which the tests supply by writing ServerState::server_time; only then does the logo open. The
 * other boot-based tests use the same start to check the Escape key, the alert and tutorial queues
 * and the pause notice. Panels are observed through the UI manager's map, and overlays through
 * static hooks on Global that a fake fills in.
 */
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/AdsMgr.h"
#include "core/AudioMgr.h"
#include "core/FaceBookMgr.h"
#include "core/FirstScene.h"
#include "core/Global.h"
#include "core/IronSourceMgr.h"
#include "core/JavaTools.h"
#include "core/TalkingDataMgr.h"
#include "core/VersionCtrl.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_AlertWindow.h"
#include "engine/input/Input.h"
#include "engine/object/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/core/CoreFixture.h"

namespace {
using namespace DiruRori;

// Stands for the dialogue overlay and the debug panel, which the application object reaches
// through its hooks; the hooks are cleared again when the test ends.
class FakeOverlays {
public:
    // Holds the id of the open tutorial, or nothing when none is open. Id 0 counts as open,
    // because the hook tests has_value and not the number.
    std::optional<int> openTeach;
    std::vector<int> opened;
    std::vector<std::string> debugLines;
    // The lambdas keep this, so the object must stay where it is while they are installed. The
    // debug hook is left unset here, which lets a test cover the case without a panel first.
    FakeOverlays() {
        Global::isTeachOpen = [this] { return openTeach.has_value(); };
        Global::enableTeach = [this](int id, std::vector<TeachInfo>) {
            // Recording the id also marks the overlay as open, so the next queued tutorial has to
            // wait until the test resets openTeach.
            opened.push_back(id);
            openTeach = id;
        };
    }
    void ShowDebugPanel() {
        Global::debugLog = [this](const std::string& text) { debugLines.push_back(text); };
    }
    ~FakeOverlays() {
        Global::isTeachOpen = nullptr;
        Global::enableTeach = nullptr;
        Global::debugLog = nullptr;
    }
};

class StartupTest : public CoreTest {
protected:
    // The scene must be registered before it can be loaded by name. The flush and the single frame
    // then let its objects run, so tests begin one frame into start-up.
    void Boot() {
        SceneManager::RegisterScene(FirstScene::kName, FirstScene::Build);
        SceneManager::LoadScene(FirstScene::kName);
        Engine::Flush();
        Step();
    }
    static UIMgr* ui() { return UIMgr::Instance(); }
    // The contains test comes first because operator[] would add an entry for an unknown path and
    // so change the map being checked. A path whose object is null counts as closed.
    static bool IsOpen(const std::string& path) { return ui()->uiObjs.contains(path) && ui()->uiObjs[path]; }
    // The key is held for one frame and then released, so that a second call is a new press and
    // not a key still held down.
    static void PressEscape() {
        Input::FeedKey(KeyCode::Escape, true);
        Step();
        Input::FeedKey(KeyCode::Escape, false);
    }
};

TEST_F(StartupTest, TheFirstSceneHoldsEveryGlobalManagerAndKeepsThemAcrossSceneLoads) {
    Boot();
    // Kept as a lambda so that the same check runs before and after the scene load.
    auto all = [] {
        return Global::Instance() && UIMgr::Instance() && VersionCtrl::Instance() && AudioMgr::Instance() &&
               AdsMgr::Instance() && IronSourceMgr::Instance() && TalkingDataMgr::Instance() &&
               FaceBookMgr::Instance() && JavaTools::Instance();
    };
    EXPECT_TRUE(all());
    SceneManager::RegisterScene("GameScene", [](Scene&) {});
    SceneManager::LoadScene("GameScene");
    Engine::Flush();
    Step();
    EXPECT_TRUE(all());
    // A second call must hand back the existing object, and the AdsMgr count below shows that it
    // added no duplicate components.
    EXPECT_EQ(FirstScene::CreateServices(), AudioMgr::Instance()->gameObject());  // made once
    EXPECT_EQ(FindObjectsOfType<AdsMgr>().size(), 1u);
}

TEST_F(StartupTest, StartUpLoadsEverythingAndOpensTheLogoOnceTheServerTimeIsKnown) {
    Boot();
    ASSERT_NE(Global::Instance(), nullptr);
    EXPECT_EQ(FrameRate::targetFrameRate, 60);
    EXPECT_TRUE(Ostframework::ConfigLoadMgr::loaded);
    EXPECT_TRUE(ReadConfigs::GetInstance().isInit);
    EXPECT_TRUE(LocalSaveMgr::loaded);
    EXPECT_EQ(VersionCtrl::Instance()->versionName(), "1.0");
    EXPECT_EQ(ui()->showLoading, 1);
    EXPECT_TRUE(ui()->loadingUI->activeSelf());
    // Two seconds of frames pass without a server time. The logo staying closed shows that
    // start-up waits for the time itself and not for a delay.
    Step(120);
    EXPECT_FALSE(IsOpen("UIPrefabs/UI_Logo"));

    ServerState::server_time = DateTime::From(2024, 5, 1, 12, 0, 0, DateTime::Kind::Local);
    Step();
    EXPECT_EQ(ui()->showLoading, 0);
    EXPECT_FALSE(ui()->loadingUI->activeSelf());
    EXPECT_TRUE(IsOpen("UIPrefabs/UI_Logo"));
    EXPECT_TRUE(IsOpen("UIPrefabs/UI_Notice"));
    EXPECT_EQ(ui()->uiObjs.begin()->first, "UIPrefabs/UI_Logo");
    // The application object outlives scene loads.
    SceneManager::RegisterScene("GameScene", [](Scene&) {});
    SceneManager::LoadScene("GameScene");
    Engine::Flush();
    EXPECT_NE(Global::Instance(), nullptr);
}

TEST_F(StartupTest, LoggingIsOffAfterTheFirstStepUnlessOnATestServer) {
    for (bool testServer : {false, true}) {
        SCOPED_TRACE(testServer);
        // SetUp runs once per test and not once per loop pass, so each pass prepares its own
        // engine and content. Logging is switched on and the server kind set before Boot, so that
        // only start-up can have turned logging off.
        Engine::Reset();
        UseContent(CORE_FIXTURES_DIR);
        Log::SetEnabled(true);
        ServerState::isTestServer = testServer;
        LogCapture log;
        Boot();
        Log::Error("after start-up");
        EXPECT_EQ(log.Contains("after start-up"), testServer);
        // The pass without a test server leaves logging off, so it is switched on again for
        // whatever runs next.
        Log::SetEnabled(true);
    }
}

TEST_F(StartupTest, AMissingTableStopsStartUpWithAClearMessage) {
    // Works on a copy of the content, so the shared fixtures stay whole. One table is deleted and
    // another gets a record with only an id; both problems must appear in the same alert, which
    // means checking goes on after the first bad table.
    std::filesystem::path content = dataDir / "content";
    std::filesystem::copy(CORE_FIXTURES_DIR, content, std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "Config" / "Cof_Hero.xml");
    std::ofstream(content / "Config" / "Cof_Skill.xml") << "<t><Cof_Skill id=\"1\"/></t>";
    UseContent(content.string());
    LogCapture log;
    Boot();
    EXPECT_EQ(ui()->showLoading, 0);
    ASSERT_NE(UI_AlertWindow::Instance(), nullptr);
    const std::string& shown = UI_AlertWindow::Instance()->data.content;
    EXPECT_NE(shown.find("Config/Cof_Hero: the table is missing"), std::string::npos);
    EXPECT_NE(shown.find("Config/Cof_Skill, record #1 (id=1): attribute nameId is missing"), std::string::npos);
    EXPECT_TRUE(log.Contains("Config/Cof_Hero: the table is missing"));  // written with logging off
    // In a good start this is what opens the logo. Here it must stay closed even with the time
    // known.
    ServerState::server_time = DateTime::From(2024, 5, 1, 12, 0, 0, DateTime::Kind::Local);
    Step(5);
    EXPECT_FALSE(IsOpen("UIPrefabs/UI_Logo"));
}

TEST_F(StartupTest, EscapeOpensTheQuitDialogAndClosesAnOpenAlert) {
    Boot();
    PressEscape();
    ASSERT_NE(UI_AlertWindow::Instance(), nullptr);
    EXPECT_EQ(UI_AlertWindow::Instance()->data.content, "Leave the game?");
    EXPECT_EQ(UI_AlertWindow::Instance()->data.bt1, "Stay");
    EXPECT_EQ(UI_AlertWindow::Instance()->data.bt2, "Quit");
    PressEscape();
    EXPECT_EQ(UI_AlertWindow::Instance(), nullptr);
    // Closing the dialog with Escape counts as staying, so no quit may have been requested.
    EXPECT_FALSE(Application::isQuitRequested());

    bool ran = false;
    // The callback belongs to the yes button. Escape must close the alert without running it.
    UI_AlertWindow::Create("content", "no", "yes", [&] { ran = true; });
    PressEscape();
    EXPECT_EQ(UI_AlertWindow::Instance(), nullptr);
    EXPECT_FALSE(ran);

    PressEscape();
    UI_AlertWindow::Instance()->BtYesCallback();
    EXPECT_TRUE(Application::isQuitRequested());
    // The request is not held by any object of this test, so it is cleared by hand.
    Application::ClearQuitRequest();
}

TEST_F(StartupTest, QueuedAlertsShowOneAtATimeInOrderAndWaitForTheCurtain) {
    Boot();
    std::vector<std::string> shown;
    for (const char* text : {"one", "two", "three"}) UI_AlertWindow::Create(text, "", "", nullptr);
    // The first alert is shown at once, so of the three only two wait in the cache.
    EXPECT_EQ(Global::Instance()->alertCache.size(), 2u);
    for (int i = 0; i < 3; ++i) {
        Step(3);
        ASSERT_NE(UI_AlertWindow::Instance(), nullptr);
        shown.push_back(UI_AlertWindow::Instance()->data.content);
        // An active switchAni is what marks a running panel switch. It is set before the first
        // alert is destroyed, so that the second gets no frame in which it could slip through.
        if (i == 0) ui()->switchAni->gameObject()->SetActive(true);
        ui()->UIDestroy("UIPrefabs/UI_AlertWindow", false);
        if (i == 0) {
            Step(3);
            EXPECT_EQ(UI_AlertWindow::Instance(), nullptr);  // a panel switch is running
            ui()->switchAni->gameObject()->SetActive(false);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three"}));
    // With the queue empty, closing the last alert must not bring up another.
    Step(3);
    EXPECT_EQ(UI_AlertWindow::Instance(), nullptr);
}

TEST_F(StartupTest, QueuedTutorialsStartOneAtATimeAfterTheOpenOverlayCloses) {
    Boot();
    FakeOverlays overlays;
    overlays.openTeach = 0;
    for (int id : {1, 2, 3}) Global::Instance()->AddNextTeach(TeachQueue(id, {TeachInfo(0, 0, "a")}));
    EXPECT_EQ(Global::Instance()->teachCache.size(), 3u);
    Step(3);
    EXPECT_TRUE(overlays.opened.empty());  // the first overlay is still open
    // Each pass closes the open overlay and allows two frames for the next one to start. The fake
    // then reports that one as open, which holds back the rest: closing 0 starts 1, closing 1
    // starts 2, and so on.
    for (int expected : {1, 2, 3}) {
        overlays.openTeach.reset();
        Step(2);
        ASSERT_EQ(overlays.openTeach, expected);
    }
    EXPECT_EQ(overlays.opened, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Global::Instance()->teachCache.empty());
}

TEST_F(StartupTest, PauseNoticeGoesToTheDebugPanel) {
    Boot();
    FakeOverlays overlays;
    Engine::SendApplicationPause(true);  // no debug panel: nothing
    overlays.ShowDebugPanel();
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(false);
    // Just two lines are expected, so the notice sent before the panel existed was dropped and not
    // kept for later.
    EXPECT_EQ(overlays.debugLines, (std::vector<std::string>{"暂停测试：True", "暂停测试：False"}));
}

TEST_F(StartupTest, SpriteFitScaleFollowsTheLimitsAndTheScaleType) {
    struct Case {
        float width, height, size;
        // In these cases type 0 scales both ways, type 1 only shrinks and type 2 only enlarges.
        int type;
        // Lower and upper bound of the scale, or empty for no bounds.
        std::vector<float> limits;
        // No value means that the sprite's scale is to be left alone, which differs from a scale
        // of 1.
        std::optional<float> scale;
    };
    // The factor is the size divided by the longer side: 100 x 200 with size 100 gives 1 and 0.5,
    // and the smaller wins so that both sides fit. Limits come after that, as with 50 x 50 and
    // size 100, where 2 becomes 1.5.
    const Case cases[] = {
        {100, 50, 0, 0, {}, std::nullopt},        // size 0: native size only
        {50, 50, 100, 0, {0.5f, 1.5f}, 1.5f},     // 2 capped at 1.5
        {100, 100, 30, 0, {0.5f, 1.5f}, 0.5f},    // 0.3 capped at 0.5
        {100, 200, 100, 0, {}, 0.5f},             // the smaller factor
        {100, 100, 120, 1, {}, std::nullopt},     // reduce only: 1.2 left alone
        {100, 100, 80, 2, {}, std::nullopt},      // enlarge only: 0.8 left alone
        {100, 100, 80, 1, {}, 0.8f},
        {100, 100, 120, 2, {}, 1.2f},
    };
    for (const Case& c : cases) {
        auto got = Global::FitScale(c.width, c.height, c.size, c.type, c.limits);
        // Asserted first, so that both optionals hold a value when they are read below.
        ASSERT_EQ(got.has_value(), c.scale.has_value()) << c.size << " type " << c.type;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.scale);
        }
    }
}
}  // namespace
