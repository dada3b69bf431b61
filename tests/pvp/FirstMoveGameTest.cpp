#include <algorithm>
#include <cmath>

#include "core/WordStork.h"
#include "core/ui/UI_Prompt.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "pvp/PVPNetworkInfoMgr.h"
#include "pvp/Panel_PVP1V1Start.h"
#include "tests/pvp/MatchFixture.h"

using DiruRori::UIModule;

namespace {

class FirstMoveGameTest : public MatchFlowTest {
protected:
    void SetUp() override {
        MatchFlowTest::SetUp();
        LocalSaveMgr::accountDat->playerId = 100123;
        PVPNetworkInfoMgr::Instance()->pvp1v1_playerArenaInfo.MapID = 4;
    }
    Panel_PVP1V1Start* Open() {
        ui->UICreate(UIModule::UI_PVP1V1Start, false);
        Step();
        return Panel_PVP1V1Start::GetInstance();
    }
    // A tap anywhere.
    static void TapScreen() { Tap({270, 300}); }
    static float OwnX(Panel_PVP1V1Start* game) { return game->obj_startScore_1->transform()->localPosition().x; }
    static float OpponentX(Panel_PVP1V1Start* game) { return game->obj_startScore_2->transform()->localPosition().x; }
    // The match level was asked for: the arena of the map and the match mode.
    static bool ArenaRequested() {
        const BaseConfigs& c = BaseConfigs::GetInstance();
        return c.curGameLevel == 10004 && c.gameType == BaseConfigs::GameType::PVP_PWS_1V1;
    }
};

TEST_F(FirstMoveGameTest, TheScoreIsTheNearnessToTheCentre) {
    struct Case {
        float x;
        int score;
    };
    for (Case c : {Case{0, 100}, Case{514, 0}, Case{-514, 0}, Case{257, 50}, Case{-257, 50}, Case{100, 80},
                   Case{-513, 0}, Case{5.14f, 99}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Panel_PVP1V1Start::ScoreAt(c.x), c.score);
    }
    // A received score places the opponent's marker on the side where it was.
    EXPECT_FLOAT_EQ(Panel_PVP1V1Start::PositionOf(100, -300), 0.0f);
    EXPECT_FLOAT_EQ(Panel_PVP1V1Start::PositionOf(0, 10), 514.0f);
    EXPECT_FLOAT_EQ(Panel_PVP1V1Start::PositionOf(0, -10), -514.0f);
    EXPECT_FLOAT_EQ(Panel_PVP1V1Start::PositionOf(50, -1), -257.0f);
}

// Where the own marker is `t` seconds after the panel's first frame: from the left end, 1.5 s a leg
// with easeInOutCubic, back and forth.
float OwnMarkerAt(double t) {
    const double leg = Panel_PVP1V1Start::kLegSeconds;
    const int n = static_cast<int>(t / leg);
    const double u = t / leg - n;
    const double eased = u < 0.5 ? 4 * u * u * u : 1 - std::pow(-2 * u + 2, 3) / 2;
    const double from = n % 2 == 0 ? -Panel_PVP1V1Start::kBarEnd : Panel_PVP1V1Start::kBarEnd;
    return static_cast<float>(from + (-2 * from) * eased);
}

// A finger's press at a chosen time after the panel shows stops the own marker where it is then
// drawn, and its score is the nearness of that place to the centre; a press before 2 s does not
// stop it. The markers run as the panel's first frame shows (behind the curtain it was not seen).
TEST_F(FirstMoveGameTest, AFingersPressStopsTheOwnMarkerWhereItIs) {
    struct Case {
        float pressAt;  // seconds after the panel's first frame
        bool stops;
    };
    for (Case c : {Case{0.5f, false}, Case{1.9f, false}, Case{2.05f, true}, Case{2.25f, true}, Case{2.5f, true},
                   Case{2.95f, true}, Case{3.75f, true}, Case{5.2f, true}}) {
        SCOPED_TRACE(c.pressAt);
        BaseConfigs::GetInstance().isPVP_opponentAI = false;
        const int sent = Sends("ReqStartMiniGameScoreMessage");
        Panel_PVP1V1Start* game = Open();
        ASSERT_NE(game, nullptr);
        EXPECT_NEAR(OwnX(game), -Panel_PVP1V1Start::kBarEnd, 1.0f);  // the first frame shows it at the left end
        const int before = Frames(c.pressAt) - 1;
        Step(before);
        const Vector2 finger{270, 200};
        Input::PointerDown(finger);
        Step();
        Input::PointerUp(finger);
        Step();
        if (!c.stops) {
            EXPECT_TRUE(game->isCanUpdateStartScore_1);
            EXPECT_EQ(Sends("ReqStartMiniGameScoreMessage"), sent);
            const float x = OwnX(game);
            Step(5);
            EXPECT_NE(OwnX(game), x) << "the marker runs on";
        } else {
            ASSERT_FALSE(game->isCanUpdateStartScore_1);
            EXPECT_EQ(Sends("ReqStartMiniGameScoreMessage"), sent + 1);
            // Where the marker was drawn when the finger came down, within a frame either way.
            int low = 100, high = 0;
            for (double t = c.pressAt - 2 * kDt; t <= c.pressAt + kDt + 1e-6; t += kDt / 4) {
                low = std::min(low, Panel_PVP1V1Start::ScoreAt(OwnMarkerAt(t)));
                high = std::max(high, Panel_PVP1V1Start::ScoreAt(OwnMarkerAt(t)));
            }
            EXPECT_GE(game->score_1, low);
            EXPECT_LE(game->score_1, high);
            EXPECT_EQ(game->score_1, Panel_PVP1V1Start::ScoreAt(OwnX(game)));
            EXPECT_EQ(game->tex_startScore_1->text(), std::to_string(game->score_1));
            const float x = OwnX(game);
            Step(Frames(0.5f));
            EXPECT_EQ(OwnX(game), x) << "it stays where the finger stopped it";
        }
        ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1Start), false);
        Step();
    }
}

// Against the AI: a tap in the first two seconds does nothing; the AI stops between 3.0 and 6.9 s;
// with equal scores the player moves first; 1 s after both stopped and 2.5 s more the arena starts.
TEST_F(FirstMoveGameTest, AgainstTheAIATieGoesToThePlayer) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        BaseConfigs::GetInstance().isPVP_opponentAI = true;
        BaseConfigs::GetInstance().curGameLevel = 1;
        Panel_PVP1V1Start* game = Open();
        ASSERT_NE(game, nullptr);
        Step(Frames(1.0f));
        TapScreen();
        EXPECT_TRUE(game->isCanUpdateStartScore_1);
        Step(Frames(1.1f));
        TapScreen();
        ASSERT_FALSE(game->isCanUpdateStartScore_1);
        float seconds = 2.1f;
        while (game->isCanUpdateStartScore_2 && seconds < 8.0f) {
            Step();
            seconds += kDt;
        }
        EXPECT_GE(seconds, 2.95f);
        EXPECT_LE(seconds, 6.95f);
        game->opponentScore = game->score_1;  // the same score on both sides
        Step(Frames(1.1f));
        EXPECT_FALSE(BaseConfigs::GetInstance().isPVP_opponentRound);
        EXPECT_EQ(game->tex_endShow->text(), WordStork::GetWord(Panel_PVP1V1Start::kOwnFirstWord));
        EXPECT_FALSE(ArenaRequested());
        Step(Frames(2.6f));
        EXPECT_FALSE(IsOpen(UIModule::UI_PVP1V1Start));
        EXPECT_TRUE(ArenaRequested());
        EXPECT_EQ(Sends("ReqStartMiniGameScoreMessage"), 0);
    }
}

TEST_F(FirstMoveGameTest, AgainstTheAIAHigherAIScoreMovesFirst) {
    BaseConfigs::GetInstance().isPVP_opponentAI = true;
    BaseConfigs::GetInstance().baseRoleList_index = 0;
    Panel_PVP1V1Start* game = Open();
    Step(Frames(2.1f));
    TapScreen();
    game->opponentScore = game->score_1 + 1;
    game->DoStartGame();
    EXPECT_TRUE(BaseConfigs::GetInstance().isPVP_opponentRound);
    EXPECT_EQ(BaseConfigs::GetInstance().cur_baseRoleList_index, 1);
    EXPECT_EQ(game->tex_endShow->text(), WordStork::GetWord(Panel_PVP1V1Start::kOpponentFirstWord));
}

// A human's score that comes during the own first two seconds stops and places the opponent's
// marker, but the ready request goes out only 1 s after the own stop; the server's first mover and
// ready then start the arena 1.5 s later.
TEST_F(FirstMoveGameTest, AHumanOpponentsScoreWaitsForTheOwnStop) {
    Panel_PVP1V1Start* game = Open();
    Step(Frames(1.0f));
    ASSERT_TRUE(PvpHooks::getOpponentScore);
    PvpHooks::getOpponentScore(100);
    EXPECT_FALSE(game->isCanUpdateStartScore_2);
    EXPECT_FLOAT_EQ(OpponentX(game), 0.0f);
    Step(Frames(0.5f));
    EXPECT_FLOAT_EQ(OpponentX(game), 0.0f);
    EXPECT_EQ(game->tex_startScore_2->text(), "100");
    Step(Frames(0.7f));
    TapScreen();
    const float stoppedAt = OwnX(game);
    EXPECT_EQ(Sends("ReqStartMiniGameScoreMessage"), 1);
    EXPECT_EQ(game->tex_startScore_1->text(), std::to_string(Panel_PVP1V1Start::ScoreAt(stoppedAt)));
    Step(Frames(0.9f));
    EXPECT_EQ(Sends("ReqStartMiniGameReadyMessage"), 0);
    Step(Frames(0.2f));
    EXPECT_EQ(Sends("ReqStartMiniGameReadyMessage"), 1);
    EXPECT_FLOAT_EQ(OwnX(game), stoppedAt);
    PvpHooks::getFirstPlayer(100123);
    EXPECT_EQ(game->tex_endShow->text(), WordStork::GetWord(Panel_PVP1V1Start::kOwnFirstWord));
    PvpHooks::doStartGame();
    Step(Frames(1.4f));
    EXPECT_FALSE(ArenaRequested());
    Step(Frames(0.2f));
    EXPECT_TRUE(ArenaRequested());
}

// A player who never taps is stopped by the countdown at 10 s; an opponent's score that never comes
// counts 0 after the wait; a first mover the server never names ends the match with a message and
// leads back to the hub.
TEST_F(FirstMoveGameTest, NothingWaitsForEver) {
    Panel_PVP1V1Start* game = Open();
    Step(Frames(9.9f));
    EXPECT_TRUE(game->isCanUpdateStartScore_1);
    EXPECT_EQ(game->tex_countDown->text(), "1");
    Step(Frames(0.2f));
    EXPECT_FALSE(game->isCanUpdateStartScore_1);
    EXPECT_EQ(Sends("ReqStartMiniGameScoreMessage"), 1);
    Step(Frames(Panel_PVP1V1Start::kOpponentScoreWait));
    EXPECT_FALSE(game->isCanUpdateStartScore_2);
    EXPECT_EQ(game->score_2, 0);
    Step(Frames(1.1f));
    EXPECT_EQ(Sends("ReqStartMiniGameReadyMessage"), 1);
    Step(Frames(Panel_PVP1V1Start::kFirstMoverWait));
    EXPECT_FALSE(IsOpen(UIModule::UI_PVP1V1Start));
    EXPECT_EQ(Sends("ReqMatchEndMessage"), 1);
    EXPECT_EQ(PromptShown(), WordStork::GetWord(Panel_PVP1V1Start::kNoOpponentWord));
    EXPECT_FALSE(ArenaRequested());
    Step(Frames(1.5f));
    EXPECT_TRUE(IsOpen(UIModule::UI_PVP1V1Main));
}

// The server says the match is over while the first move is still being played: the opponent has
// left, and the match ends as a win.
TEST_F(FirstMoveGameTest, AnOpponentWhoLeavesMeansAWin) {
    SetCounters(2, 3, 4, 5);
    Open();
    Step(Frames(1.0f));
    ASSERT_TRUE(PvpHooks::quitArena);
    PvpHooks::quitArena();
    Step(2);
    EXPECT_FALSE(IsOpen(UIModule::UI_PVP1V1Start));
    EXPECT_TRUE(IsOpen(UIModule::UI_PVP1V1End));
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_success), 5);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_star), 4);
}

TEST_F(FirstMoveGameTest, Snapshot) {
    BaseConfigs::GetInstance().isPVP_opponentAI = true;
    Panel_PVP1V1Start* game = Open();
    Step(Frames(2.6f));
    TapScreen();
    for (int i = 0; i < Frames(8.0f) && !game->tex_endShow->gameObject()->activeSelf(); ++i) Step();
    Step(Frames(0.3f));
    ASSERT_TRUE(IsOpen(UIModule::UI_PVP1V1Start));
    Snapshot("first_move_game");
}

}  // namespace
