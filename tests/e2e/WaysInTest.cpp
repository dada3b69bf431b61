#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScreens.h"
#include "app/ScreenRegistry.h"
#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "board/BoardAutoPlayer.h"
#include "core/ConstData.h"
#include "core/Global.h"
#include "core/LoginChannel.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "level/GameTeachUICtrl.h"
#include "level/GameUICtrl.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "menus/UI_Set.h"
#include "net/NetworkSendMgr.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/GameRun.h"

namespace {

// The ways in that skip the title, `--level ID` and `--screen NAME`: in this process the way the
// game's main starts them, and as the game's own binary on a device folder of the test's own.
class WaysInTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        Log::SetKeepOn(true);  // start-up turns logging off for a game that is not on a test server
        Random::InitState(5);
    }
    void TearDown() override {
        BoardAutoPlayer::enabled = false;
        DiruRori::Global::openInstead = nullptr;
        NetworkSendMgr::serverListTag = true;
        ScreenRegistry::Clear();
        Log::SetKeepOn(false);
        GameRunTest::TearDown();
    }
    // The first scene with the local account, and `open` in place of the title.
    static void StartInstead(std::function<void()> open) {
        HeadlessBackend::Init(540, 960);
        ConnectGameServices();
        OpenLocalAccount();
        StartFirstScene(std::move(open));
        TamberNetWork::Instance()->keepAliveIdle = 1e6f;  // game time runs far faster than real time
    }
    static bool ClockKnown() { return !(ServerMgr::server_time == DateTime::MinValue()); }
    static std::vector<std::string> Errors(const LogCapture& log) {
        std::vector<std::string> errors;
        for (const auto& line : log.lines())
            if (line.level == Log::Level::Error) errors.push_back(line.text);
        return errors;
    }
    static std::vector<std::string> ErrorLines(const GameProcess& game) {
        std::vector<std::string> errors;
        std::istringstream in(game.Log());
        for (std::string line; std::getline(in, line);)
            if (line.rfind("[error]", 0) == 0) errors.push_back(line);
        return errors;
    }
    std::string Client() const { return (root / "client").string(); }
    // The game's binary on the device folder with these arguments, to its end.
    int RunGame(std::vector<std::string> args, const std::string& logName, std::string* logText = nullptr) {
        args.insert(args.begin(), {"--headless", "--log", "--data", Client()});
        std::filesystem::create_directories(root);
        GameProcess game(args, (root / logName).string());
        const int status = game.Wait();
        EXPECT_EQ(ErrorLines(game), std::vector<std::string>()) << logName;
        if (logText) *logText = game.Log();
        return status;
    }
    static std::optional<std::string> Stored(const std::string& key) {
        return KeyValueStore::Default().TryGetString(key);
    }
};

// Levels 3 and 4 end on a result screen whose tutorial sends the player home: the built-in player
// follows it to the hub, which opens on the first scene's managers with the local account. The
// server runs, so its clock arrives; the title still stays away.
TEST_F(WaysInTest, ALevelPlayedByTheBuiltInPlayerGoesThroughTheResultTutorialToTheHub) {
    ASSERT_TRUE(StartServer());
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        Fresh();
        LogCapture log;
        StartInstead([level] { StartLevelDirectly(level, true); });
        ASSERT_TRUE(RunUntil([] { return Open("UI_Main") && !Switching(); }, 120)) << OpenPanels();
        EXPECT_TRUE(LocalSaveMgr::localAccount);
        EXPECT_TRUE(LocalSaveMgr::IsPassLevel(level));
        ASSERT_TRUE(RunUntil(ClockKnown));
        Run(2.0f);
        EXPECT_TRUE(Open("UI_Main"));
        EXPECT_FALSE(Open("UI_Logo"));
        EXPECT_EQ(Errors(log), std::vector<std::string>());
    }
}

// With no server to answer, the level's hint card tapped away, the level screen's settings, then
// "quit": the chapter map of the local account, by taps alone.
TEST_F(WaysInTest, QuittingALevelFromTheSettingsLeadsToTheMap) {
    ServerMgr::fileServer = "http://127.0.0.1:1";  // no server answers
    LogCapture log;
    StartInstead([] { StartLevelDirectly(6, false); });
    BaseConfigs& cfg = BaseConfigs::GetInstance();
    auto ready = [&cfg] {
        GameUICtrl* ui = cfg.gameUICtrl.Get();
        return ui && cfg.isCanCtrlRole && !cfg.isPause() && !UI_Teach::Instance() && !GameTeachUICtrl::GetInstance();
    };
    // The level's hint card first, tapped away once it lets itself be closed.
    auto card = [&cfg]() -> LevelStart_jxTipsCtrl* {
        GameUICtrl* ui = cfg.gameUICtrl.Get();
        LevelStart_jxTipsCtrl* shown = ui ? ui->ima_levelStart_jxTips.Get() : nullptr;
        return shown && shown->gameObject()->activeInHierarchy() ? shown : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return card() && card()->isCanClose; }));
    Tap(card()->gameObject());
    ASSERT_TRUE(RunUntil([&] { return ready() && !card(); }));
    // The fetch of the server list goes on meanwhile, with no loading tag over the level.
    int tagged = 0;
    RunUntil([&tagged] {
        GameObject* tag = DiruRori::UIMgr::Instance()->loadingUI.Get();
        tagged += tag && tag->activeInHierarchy();
        return false;
    }, 2);
    EXPECT_EQ(tagged, 0);
    EXPECT_GT(ServerMgr::RequestCount(), 1);
    Tap(cfg.gameUICtrl->btn_option.gObject.Get());
    ASSERT_TRUE(RunUntil([] { return Open("UI_Set"); }));
    Run(0.5f);
    Tap(Panel<UI_Set>("UI_Set")->quit.gObject.Get());
    ASSERT_TRUE(RunUntil([] { return Open("UI_Map") && !Switching(); })) << OpenPanels();
    Run(1.0f);
    EXPECT_FALSE(Open("Panel_Game"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), FirstScene::kName);
    EXPECT_EQ(Errors(log), std::vector<std::string>());
}

// The local account's hero fell and its tickets ran out in earlier runs: a level named on the
// command line still starts with the hero whole and the fee paid.
TEST_F(WaysInTest, ALevelFromTheCommandLineStartsWithTheLocalHeroWholeAndTheFeePaid) {
    ConnectGameServices();
    OpenLocalAccount();
    const int full = LocalSaveMgr::HeroFullHp(LocalSaveMgr::accountDat->useHeroId);
    ASSERT_GT(full, 0);
    LocalSaveMgr::RemoveHeroHp(full, -1);
    LocalSaveMgr::SetGoodsCount(ConstData::gameTicketId, 2);
    ASSERT_TRUE(LocalSaveMgr::Save());
    Fresh();
    StartInstead([] { StartLevelFromCommandLine(12, true); });
    BaseConfigs& cfg = BaseConfigs::GetInstance();
    ASSERT_TRUE(RunUntil([&cfg] { return cfg.baseRole.Get() && cfg.isCanCtrlRole; }));
    EXPECT_EQ(cfg.baseRole->hp, full);
    ASSERT_TRUE(RunUntil([] { return LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId) == 0; }));
}

// "Play as guest" on the login screen opened alone makes a guest on the server and logs it in, as
// on the title; the device does not remember the login.
TEST_F(WaysInTest, PlayAsGuestOnTheLoginScreenOpenedAloneLogsInOnTheServer) {
    ASSERT_TRUE(StartServer());
    AddGameScreens();
    CommandLine cl;
    std::string error;
    std::function<void()> open = ScreenRegistry::Find("UI_Login", cl, error);
    ASSERT_TRUE(open) << error;
    LogCapture log;
    StartInstead(open);
    ASSERT_TRUE(RunUntil([] { return Open("UI_Login") && ClockKnown(); }));
    Run(1.0f);
    Tap(Panel<UI_Login>("UI_Login")->tourist.gObject.Get());
    ASSERT_TRUE(RunUntil([] { return Open("UI_Cartoon"); })) << OpenPanels();
    const AccountIdPassword* guest = LocalSaveMgr::lastLoginAccount();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->account.rfind("guest", 0), 0u) << guest->account;
    EXPECT_FALSE(ServerSave(guest->account).empty());
    EXPECT_FALSE(LocalSaveMgr::localAccount);
    EXPECT_FALSE(Stored(LocalSaveMgr::kGlobalKey));
    EXPECT_EQ(Errors(log), std::vector<std::string>());
}

// Runs of --level and --screen on a fresh device, each reaching the server named by --server-list,
// leave it as they found it: the next normal start makes a guest account and logs in.
TEST_F(WaysInTest, AfterQuickRunsANormalStartMakesAGuestAndLogsIn) {
    ASSERT_TRUE(StartServer());
    const std::string list = ServerMgr::fileServer;
    const std::vector<std::vector<std::string>> runs = {
        {"--level", "3", "--autoplay", "--seconds", "200", "--seed", "5"},
        {"--screen", "UIMain", "--seconds", "3"},
        {"--screen", "UI_Login", "--seconds", "3"},
        {"--screen", "UIGameEnd", "--seconds", "3"},
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i][1]);
        std::vector<std::string> args = runs[i];
        args.insert(args.end(), {"--server-list", list});
        std::string text;
        EXPECT_EQ(RunGame(args, "quick" + std::to_string(i) + ".log", &text), 0);
        EXPECT_NE(text.find("[info] " + list + "/Android/ServerList.txt"), std::string::npos) << text;
    }
    EXPECT_FALSE(Stored(LocalSaveMgr::kGlobalKey));
    EXPECT_TRUE(Stored(LocalSaveMgr::kLocalAccountKey));
    Fresh();

    StartGame();
    ASSERT_NO_FATAL_FAILURE(NewGuestPastTheComic());
    const AccountIdPassword* guest = LocalSaveMgr::lastLoginAccount();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->account.rfind("guest", 0), 0u) << guest->account;
    EXPECT_FALSE(ServerSave(guest->account).empty());
    EXPECT_TRUE(Open("UI_Main")) << OpenPanels();
}

// A player's account and the device-wide record, byte for byte the same after a level played with
// --level on that device: its dates and tickets untouched, the fee taken from the local account.
TEST_F(WaysInTest, APlayersSaveIsUntouchedByALevelRun) {
    LocalSaveMgr::LoadGlobalDat();
    LocalSaveMgr::globalDat.lastLoginChannel = DiruRori::LoginChannel::Tourist;
    LocalSaveMgr::LoginAccountAdd("guest123456789012", "pw");
    AccountSave player(true);
    player.newArchive = false;
    player.lastLoginTime = DateTime::From(2026, 3, 4, 8, 0, 0, DateTime::Kind::Local);
    player.lastRefectionTime = DateTime::From(2026, 3, 4, 9, 0, 0, DateTime::Kind::Local);
    player.goodsCount.Set(ConstData::gameTicketId, 17);
    LocalSaveMgr::accountDat = player;
    ASSERT_TRUE(LocalSaveMgr::Save());
    const std::string account = *Stored(LocalSaveMgr::AccountKey("guest123456789012"));
    const std::string global = *Stored(LocalSaveMgr::kGlobalKey);
    Fresh();

    EXPECT_EQ(RunGame({"--level", "3", "--autoplay", "--seconds", "200", "--seed", "5"}, "level.log"), 0);
    EXPECT_EQ(Stored(LocalSaveMgr::AccountKey("guest123456789012")), account);
    EXPECT_EQ(Stored(LocalSaveMgr::kGlobalKey), global);
    std::string error;
    auto local = AccountSave::FromCompressDat(Stored(LocalSaveMgr::kLocalAccountKey).value_or(""), error);
    ASSERT_TRUE(local) << error;
    EXPECT_EQ(local->goodsCount[ConstData::gameTicketId], ConstData::gameTicketLimit - ConstData::gameTicketExpend_level);
    EXPECT_TRUE(local->levelDats.contains(3));
}

// A device-wide record that cannot be read is copied beside the store at start-up, a warning names
// the copy, and the game goes on as on a new device.
TEST_F(WaysInTest, ADamagedDeviceRecordIsKeptAsideAtStartUp) {
    const std::string damaged = "QlpoOTFBWSZTWdamaged";
    ASSERT_TRUE(KeyValueStore::Default().SetString(LocalSaveMgr::kGlobalKey, damaged));
    Fresh();
    ASSERT_TRUE(StartServer());
    std::string text;
    EXPECT_EQ(RunGame({"--seconds", "3", "--server-list", ServerMgr::fileServer}, "start.log", &text), 0);
    const std::filesystem::path aside = root / "client" / LocalSaveMgr::kUnreadableGlobalFile;
    std::ifstream in(aside, std::ios::binary);
    ASSERT_TRUE(in) << text;
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    EXPECT_NE(text.find("[warning] the device-wide save cannot be read"), std::string::npos) << text;
    EXPECT_NE(text.find(aside.string()), std::string::npos) << text;
}

// Every packaged level, 30 of the chapters and 15 rewards, played by the built-in player from the
// command line, one process each (ctest runs them side by side): each ends with exit status 0 and
// no error logged, its first turn played (the fee paid from the local account). Whether it was won
// is printed; that every level plays to its end is the in-process all-levels test's to show.
class EveryLevelTest : public WaysInTest, public ::testing::WithParamInterface<int> {};

std::vector<int> PackagedLevels() {
    std::vector<int> levels;
    for (int id = 1; id <= 30; ++id) levels.push_back(id);
    for (int chapter = 1; chapter <= 3; ++chapter)
        for (int i = 1; i <= 5; ++i) levels.push_back(chapter * 1000 + i);
    return levels;
}

TEST_P(EveryLevelTest, PlaysFromTheCommandLineToItsEnd) {
    const int level = GetParam();
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(RunGame({"--level", std::to_string(level), "--autoplay", "--seed", "5", "--seconds", "400",
                       "--server-list", "http://127.0.0.1:1"},
                      "game.log"),
              0);
    std::string error;
    auto save = AccountSave::FromCompressDat(Stored(LocalSaveMgr::kLocalAccountKey).value_or(""), error);
    ASSERT_TRUE(save) << error;
    EXPECT_EQ(save->goodsCount[ConstData::gameTicketId], ConstData::gameTicketLimit - ConstData::gameTicketExpend_level);
    const bool won = save->levelDats.contains(level);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("level %d: %s, %.1f s\n", level, won ? "won" : "not won", seconds);
    RecordProperty("won", won ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Packaged, EveryLevelTest, ::testing::ValuesIn(PackagedLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
