#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "board/BoardAutoPlayer.h"
#include "core/ConstData.h"
#include "net/MatchMessages.h"
#include "net/RankMessages.h"
#include "core/ui/UIModule.h"
#include "pvp/PVPNetworkInfoMgr.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/Panel_PVP1V1Start.h"
#include "pvp/Panel_PVPLoadingView.h"
#include "tests/e2e/GameRun.h"
#include "tests/server/WireClient.h"

namespace {

// The match as a player on the game meets it, against herolink-server on loopback.
class MatchRunTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        ForgetTheMatch();
    }
    void TearDown() override {
        GameRunTest::TearDown();
        ForgetTheMatch();
    }
    // The run state lives for the process: no match of an earlier test in it.
    static void ForgetTheMatch() {
        BaseConfigs& c = BaseConfigs::GetInstance();
        c.isPVP_opponentAI = c.isPVP_opponentRound = false;
        c.gameType = BaseConfigs::GameType::Default;
        c.curGameLevel = 1;
        BoardAutoPlayer::enabled = false;
    }
    static const BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
    // From the hub of a new player to the matching screen, by the match hub's start button.
    static void StartMatching() {
        DiruRori::UIMgr::Instance()->UICreate(DiruRori::UIModule::UI_PVP1V1Main, false);
        ASSERT_TRUE(RunUntil([] { return Panel_PVP1V1Main::GetInstance() != nullptr; }));
        Run(0.5f);
        Tap(Panel_PVP1V1Main::GetInstance()->btn_start.gObject.Get());
        ASSERT_TRUE(RunUntil([] { return Panel_PVPLoadingView::GetInstance() != nullptr; })) << OpenPanels();
    }
    // Frames at the pace of real time, until the condition holds or 60 s have gone by.
    template <typename Pred>
    static bool RunInRealTimeUntil(Pred pred) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            HeadlessBackend::Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return true;
    }
    // Another player, on a plain link: a new account, logged in.
    std::unique_ptr<WireClient> Rival() {
        auto rival = std::make_unique<WireClient>(server->port);
        NetworkFrame::ReqCreateAccountMessage create;
        create.Account = "rival";
        create.Password = "rival-secret";
        create.Platform = "Android";
        create.Data = AccountSave(true).ToCompressDat();
        rival->Send(create);
        EXPECT_EQ(rival->Expect<NetworkFrame::ResCreateAccountMessage>()->Result, 0);
        NetworkFrame::ReqLoginMessage login;
        login.Account = create.Account;
        login.Password = create.Password;
        rival->Send(login);
        EXPECT_EQ(rival->Expect<ResLoginResultMessage>()->Result, 0);
        return rival;
    }
};

// A player alone on the server: nobody comes, the request at the fifteenth second brings the
// server's name for an AI opponent, and after the VS cards and the first move the arena of the AI's
// map is loading. The built-in player and the AI then play it to its end: one hero falls and the
// end panel shows the result, which as practice moves no counter of the ladder.
TEST_F(MatchRunTest, APlayerAloneMeetsTheAIOpponentTheServerNamedAndPlaysItToTheEnd) {
    ASSERT_TRUE(StartServer());
    StartGame();
    ASSERT_NO_FATAL_FAILURE(NewGuestPastTheComic());
    ASSERT_NO_FATAL_FAILURE(StartMatching());

    Ref<Panel_PVPLoadingView> view = Panel_PVPLoadingView::GetInstance();
    ASSERT_TRUE(RunUntil([view] { return view && !view.Get()->isCanLoadPVP && Configs().isPVP_opponentAI; }));
    EXPECT_GE(view.Get()->pvpLoadTime, Panel_PVPLoadingView::kAiAfterSeconds);
    const auto& opponent = PVPNetworkInfoMgr::Instance()->pvp1v1_playerArenaInfo;
    EXPECT_EQ(opponent.PlayerName.rfind("Bot", 0), 0u) << opponent.PlayerName;
    EXPECT_EQ(opponent.PlayerId, -1);

    ASSERT_TRUE(RunUntil([] { return Panel_PVP1V1Start::GetInstance() != nullptr; }));
    Run(3.0f);
    BoardAutoPlayer::enabled = true;  // it plays the arena once it is there
    // The first-move screen answers a press anywhere on it; a finger taps its own score.
    Finger::TapAt(Finger::CentreOf(Panel_PVP1V1Start::GetInstance()->obj_startScore_1.Get()));
    const int arena = opponent.MapID + Panel_PVP1V1Start::kArenaLevelBase;
    ASSERT_TRUE(RunUntil([arena] {
        return Configs().gameType == BaseConfigs::GameType::PVP_PWS_1V1 && Configs().curGameLevel == arena;
    }));
    EXPECT_FALSE(Open("Panel_PVP1V1Start"));

    int ownHp = -1, aiHp = -1;
    ASSERT_TRUE(RunUntil([&] {
        const auto& heroes = Configs().baseRoleList;
        const int own = Configs().baseRoleList_index;
        if (heroes.size() == 2 && heroes[0] && heroes[1]) ownHp = heroes[own]->hp, aiHp = heroes[1 - own]->hp;
        return Open("Panel_PVP1V1End");
    }, 150)) << OpenPanels();
    Run(0.1f);  // the result is counted before the end panel's first frame
    EXPECT_NE(ownHp <= 0, aiHp <= 0) << ownHp << " against " << aiHp;
    const bool won = aiHp <= 0;
    EXPECT_EQ(Configs().isGameSuccess, won);
    // Practice: the ladder (the server's record of matches between players) does not move.
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_success), 0);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_fail), 0);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_star), 0);
}

// Paired with another player who drops out during the first move and does not come back: the game
// hears the match is over and counts a win, its save on the server says so, and the server's rank
// list has the win and the loss from its own record of the match.
TEST_F(MatchRunTest, AnOpponentWhoDropsLeavesTheOtherWithAWin) {
    // The rival is a bare link that says nothing while the game goes through its menus, which takes
    // longer than the server's read time-out on a busy machine.
    ASSERT_TRUE(StartServer({"--rejoin-grace", "0.5", "--read-timeout", "600"}));
    std::unique_ptr<WireClient> rival = Rival();
    StartGame();
    ASSERT_NO_FATAL_FAILURE(NewGuestPastTheComic());
    rival->Send(NetworkFrame::ReqStartMatchingMessage{});
    ASSERT_TRUE(rival->Expect<NetworkFrame::ResMatchingResultMessage>());
    ASSERT_NO_FATAL_FAILURE(StartMatching());
    // The rival's link is read beside the game's frames: the game sends once its link is free.
    auto pairing = std::async(std::launch::async,
                              [&rival] { return rival->Expect<NetworkFrame::ResMatchingDataMessage>(); });
    ASSERT_TRUE(RunUntil([&pairing] { return pairing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    auto paired = pairing.get();
    ASSERT_TRUE(paired);
    const int64_t player = paired->PlayerArenaInfo.PlayerId;
    ASSERT_TRUE(RunUntil([] { return Panel_PVP1V1Start::GetInstance() != nullptr; })) << OpenPanels();
    EXPECT_FALSE(Configs().isPVP_opponentAI);
    EXPECT_EQ(PVPNetworkInfoMgr::Instance()->pvp1v1_playerArenaInfo.PlayerName, "player");

    rival.reset();
    ASSERT_TRUE(RunInRealTimeUntil([] { return Open("Panel_PVP1V1End"); })) << OpenPanels();
    Run(0.1f);  // the result is counted before the end panel's first frame
    EXPECT_FALSE(Open("Panel_PVP1V1Start"));
    EXPECT_TRUE(Configs().isGameSuccess);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_success), 1);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_star), 1);

    const std::string account = LocalSaveMgr::lastLoginAccount()->account;
    ASSERT_TRUE(RunUntil([&] {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(account), error);
        const int* wins = save ? save->numberOfStatistics.Get(ConstData::pvp_1v1_success) : nullptr;
        return wins && *wins == 1;
    }));
    WireClient reader(server->port);
    NetworkFrame::ReqRankListMessage ask;
    ask.RankType = 1;
    reader.Send(ask);
    auto ranks = reader.Expect<NetworkFrame::ResRankListMessage>();
    ASSERT_TRUE(ranks);
    ASSERT_EQ(ranks->GetRankList().size(), 2u);
    EXPECT_EQ(ranks->GetRankList()[0].PlayerId, player);
    EXPECT_EQ(ranks->GetRankList()[0].Win, 1);
    EXPECT_EQ(ranks->GetRankList()[0].PlayerName.rfind("Guest ", 0), 0u) << "a guest has a name of its own";
    EXPECT_EQ(ranks->GetRankList()[1].PlayerName, "player");
    EXPECT_EQ(ranks->GetRankList()[1].Fail, 1);
}

}  // namespace
