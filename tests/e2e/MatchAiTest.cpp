#include <gtest/gtest.h>

#include "board/BaseConfigs.h"
#include "core/ui/UIModule.h"
#include "pvp/PVPNetworkInfoMgr.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/Panel_PVP1V1Start.h"
#include "pvp/Panel_PVPLoadingView.h"
#include "tests/e2e/GameRun.h"

namespace {

// A player alone on the server: the match hub's start asks for an opponent, nobody comes, the
// request at the fifteenth second brings the server's name for an AI opponent, and after the VS
// cards and the first move the arena of the AI's map is loading.
class MatchAiTest : public GameRunTest {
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
    }
    static const BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
};

TEST_F(MatchAiTest, APlayerAloneMeetsTheAIOpponentTheServerNamed) {
    ASSERT_TRUE(StartServer());
    StartGame();
    ASSERT_NO_FATAL_FAILURE(NewGuestPastTheComic());
    DiruRori::UIMgr::Instance()->UICreate(DiruRori::UIModule::UI_PVP1V1Main, false);
    ASSERT_TRUE(RunUntil([] { return Panel_PVP1V1Main::GetInstance() != nullptr; }));
    Run(0.5f);
    Tap(Panel_PVP1V1Main::GetInstance()->btn_start.gObject.Get());
    ASSERT_TRUE(RunUntil([] { return Panel_PVPLoadingView::GetInstance() != nullptr; })) << OpenPanels();

    Ref<Panel_PVPLoadingView> view = Panel_PVPLoadingView::GetInstance();
    ASSERT_TRUE(RunUntil([view] { return view && !view.Get()->isCanLoadPVP && Configs().isPVP_opponentAI; }));
    EXPECT_GE(view.Get()->pvpLoadTime, Panel_PVPLoadingView::kAiAfterSeconds);
    const auto& opponent = PVPNetworkInfoMgr::Instance()->pvp1v1_playerArenaInfo;
    EXPECT_EQ(opponent.PlayerName.rfind("Bot", 0), 0u) << opponent.PlayerName;
    EXPECT_EQ(opponent.PlayerId, -1);

    ASSERT_TRUE(RunUntil([] { return Panel_PVP1V1Start::GetInstance() != nullptr; }));
    Run(3.0f);
    Tap(Panel_PVP1V1Start::GetInstance()->obj_startScore_1.Get());
    const int arena = opponent.MapID + Panel_PVP1V1Start::kArenaLevelBase;
    ASSERT_TRUE(RunUntil([arena] {
        return Configs().gameType == BaseConfigs::GameType::PVP_PWS_1V1 && Configs().curGameLevel == arena;
    }));
    EXPECT_FALSE(Open("Panel_PVP1V1Start"));
}

}  // namespace
