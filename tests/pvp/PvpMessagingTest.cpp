#include <functional>

#include "board/BaseConfigs.h"
#include "net/MatchMessages.h"
#include "pvp/PVPNetworkInfoMgr.h"
#include "pvp/PVPNetworkSendMgr.h"
#include "pvp/PvpHooks.h"
#include "tests/net/ClientFixture.h"

using namespace NetworkFrame;

namespace {

class PvpMessagingTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        PvpHooks::ResetAll();
        BaseConfigs::GetInstance().isPVP_opponentAI = false;
    }
    void TearDown() override {
        PvpHooks::ResetAll();
        BaseConfigs::GetInstance().isPVP_opponentAI = false;
        ClientTest::TearDown();
    }
    // Calls every sender once, ending with the two that also go out against the AI.
    static void CallEverySender() {
        PVPNetworkSendMgr* s = PVPNetworkSendMgr::Instance();
        PlayerAtkInfo path;
        path.EquipID = 7;
        path.SetSelectList({{3, 2}, {4, 2}});
        EnemyInfo step;
        step.SetEnemyAngerList({{1, 5}});
        s->ReqStartMatchingAi();
        s->ReqStartMiniGameScore(73);
        s->ReqStartMiniGameReady();
        s->ReqPlayerDoAtk(path);
        s->ReqPlayerAtkEnd(step);
        s->ReqOpponentAtkEnd();
        s->ReqPlayerHp(41);
        s->ReqMatchEnd();
        s->ReqStartMatching();
        s->ReqCancelMatching();
    }
};

TEST_F(PvpMessagingTest, EverySenderGoesOutAgainstAHuman) {
    ConnectHub();
    CallEverySender();
    EXPECT_EQ(NextClientId(), ReqStartMatchingAiMessage::kId);
    EXPECT_EQ(NextClientMessage<ReqStartMiniGameScoreMessage>().Result, 73);
    EXPECT_EQ(NextClientId(), ReqStartMiniGameReadyMessage::kId);
    PlayerAtkInfo path = NextClientMessage<ReqPlayerDoAtkMessage>().PlayerAtkInfo;
    EXPECT_EQ(path.EquipID, 7);
    ASSERT_EQ(path.GetSelectList().size(), 2u);
    EXPECT_EQ(path.GetSelectList()[1].High, 4);
    EnemyInfo step = NextClientMessage<ReqPlayerAtkEndMessage>().EnemyInfo;
    ASSERT_EQ(step.GetEnemyAngerList().size(), 1u);
    EXPECT_EQ(step.GetEnemyAngerList()[0].Wide, 5);
    EXPECT_EQ(NextClientId(), ReqOpponentAtkEndMessage::kId);
    EXPECT_EQ(NextClientMessage<ReqPlayerHpMessage>().Result, 41);
    EXPECT_EQ(NextClientId(), ReqMatchEndMessage::kId);
    EXPECT_EQ(NextClientId(), ReqStartMatchingMessage::kId);
    EXPECT_EQ(NextClientId(), ReqCancelMatchingMessage::kId);
    EXPECT_TRUE(log.Contains("send 对手攻击完成消息"));
    EXPECT_TRUE(log.Contains("send 玩家自身血量消息 41"));
}

// Against the AI only starting and cancelling the matching reach the server; the link is in order,
// so any other frame would come before them.
TEST_F(PvpMessagingTest, OnlyMatchingGoesOutAgainstTheAI) {
    ConnectHub();
    BaseConfigs::GetInstance().isPVP_opponentAI = true;
    CallEverySender();
    EXPECT_EQ(NextClientId(), ReqStartMatchingMessage::kId);
    EXPECT_EQ(NextClientId(), ReqCancelMatchingMessage::kId);
    EXPECT_FALSE(log.Contains("send 对手攻击完成消息"));
}

// The receiver made by the request listens at once: the pairing can be handed out within the
// frame the request went out in, before any component's Start.
TEST_F(PvpMessagingTest, StartingTheMatchingCreatesTheReceiverListeningAtOnce) {
    ASSERT_EQ(PVPNetworkInfoMgr::RawInstance(), nullptr);
    PVPNetworkSendMgr::Instance()->ReqStartMatching();
    ASSERT_NE(PVPNetworkInfoMgr::RawInstance(), nullptr);
    int vsSteps = 0;
    PvpHooks::startAniVsText = [&] { ++vsSteps; };
    ResMatchingDataMessage m;
    m.UseHeroId = 3007;
    hub->Protocol().ProcessProtocol(m);
    EXPECT_EQ(vsSteps, 1);
    EXPECT_EQ(PVPNetworkInfoMgr::RawInstance()->pvp1v1_useHeroId, 3007);
    PvpHooks::startAniVsText = nullptr;
}

class PvpRepliesTest : public PvpMessagingTest {
protected:
    void SetUp() override {
        PvpMessagingTest::SetUp();
        info = PVPNetworkInfoMgr::Instance();
        Step();
    }
    void Dispatch(Message& m) { hub->Protocol().ProcessProtocol(m); }

    PVPNetworkInfoMgr* info = nullptr;
};

TEST_F(PvpRepliesTest, MatchDataKeepsTheOpponent) {
    EXPECT_EQ(info->pvp1v1_useHeroId, 3001);
    int vsSteps = 0;
    PvpHooks::startAniVsText = [&] { ++vsSteps; };
    ResMatchingDataMessage m;
    m.PlayerArenaInfo.PlayerId = 99;
    m.PlayerArenaInfo.PlayerName = "Rival";
    m.PlayerArenaInfo.Pvp_1v1_level = 12;
    m.PlayerArenaInfo.MapID = 4;
    m.UseHeroId = 3002;
    Dispatch(m);
    EXPECT_EQ(vsSteps, 1);
    EXPECT_EQ(info->pvp1v1_useHeroId, 3002);
    EXPECT_EQ(info->pvp1v1_playerArenaInfo.PlayerName, "Rival");
    EXPECT_EQ(info->pvp1v1_playerArenaInfo.MapID, 4);
    EXPECT_TRUE(log.Contains("匹配数据消息 Pvp_1v1_level 12"));
    EXPECT_TRUE(log.Contains("匹配数据消息 pvp1v1_useHeroId 3002"));

    // With the matching screen gone the opponent is still kept.
    PvpHooks::startAniVsText = nullptr;
    m.UseHeroId = 3003;
    Dispatch(m);
    EXPECT_EQ(info->pvp1v1_useHeroId, 3003);
}

// A pairing that reaches a game whose matching screen has closed (its player pressed exit as the
// server paired it) is left at once, so the other player is not kept waiting for a match no one
// plays; also while this game has meanwhile gone on against the computer.
TEST_F(PvpRepliesTest, APairingNoScreenShowsIsLeft) {
    ConnectHub();
    for (bool againstAi : {false, true}) {
        SCOPED_TRACE(againstAi);
        BaseConfigs::GetInstance().isPVP_opponentAI = againstAi;
        ResMatchingDataMessage m;
        m.PlayerArenaInfo.PlayerId = 99;
        Dispatch(m);
        EXPECT_EQ(NextClientId(), ReqMatchEndMessage::kId);
    }
    int vsSteps = 0;
    PvpHooks::startAniVsText = [&] { ++vsSteps; };
    ResMatchingDataMessage shown;
    Dispatch(shown);
    PVPNetworkSendMgr::Instance()->ReqStartMatching();
    EXPECT_EQ(vsSteps, 1);
    EXPECT_EQ(NextClientId(), ReqStartMatchingMessage::kId);  // nothing left the shown pairing
}

// Each message reaches its screen with its value; with the screen gone it is only logged.
TEST_F(PvpRepliesTest, MessagesReachTheirScreens) {
    std::vector<std::string> calls;
    auto record = [&](std::string what) { calls.push_back(std::move(what)); };
    auto install = [&] {
        PvpHooks::exitPVP = [&] { record("exit"); };
        PvpHooks::getAI = [&](const std::string& n) { record("ai " + n); };
        PvpHooks::getOpponentScore = [&](int s) { record("score " + std::to_string(s)); };
        PvpHooks::getFirstPlayer = [&](int64_t id) { record("first " + std::to_string(id)); };
        PvpHooks::doStartGame = [&] { record("start"); };
    };
    ResCancelMatchingMessage cancel;
    ResStartMatchingAiMessage ai;
    ai.PlayerName = "Bot";
    ResStartMiniGameScoreMessage score;
    score.Result = 64;
    ResStartMiniGameFirstPlayerMessage first;
    first.Result = 5000000000LL;
    ResStartMiniGameReadyMessage ready;
    ResOpponentDoAtkMessage atk;
    atk.PlayerAtkInfo.EquipID = 8;
    ResOpponentHpMessage hp;
    hp.Result = 17;
    ResOpponentAtkEndMessage other;
    other.EnemyInfo.SetEnemyAngerList({{0, 1}, {0, 2}});
    std::vector<std::reference_wrapper<Message>> all{cancel, ai, score, first, ready, atk, hp, other};
    const std::vector<std::string> logs{"取消匹配消息 ",       "接收ai名字 ",
                                        "开局小游戏对方分数消息 64", "开局小游戏最高分先手玩家消息 5000000000",
                                        "开局小游戏双方准备完成消息 ", "对手开始攻击消息 ",
                                        "对手血量消息 ",        "接收对手攻击完成消息 "};

    install();
    for (Message& m : all) Dispatch(m);
    // The turn messages have no match board to go to here: they are only logged.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit", "ai Bot", "score 64", "first 5000000000", "start"}));

    calls.clear();
    log.Clear();
    PvpHooks::ResetAll();
    for (Message& m : all) Dispatch(m);
    EXPECT_TRUE(calls.empty());
    for (const std::string& line : logs) EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(info->pvp1v1AtkEnd_enemyInfo.GetEnemyAngerList().size(), 2u);
}

TEST_F(PvpRepliesTest, NextRoundGivesControlBack) {
    BaseConfigs& cfg = BaseConfigs::GetInstance();
    cfg.isCanCtrlRole = false;
    ResNextRoundMessage m;
    Dispatch(m);
    EXPECT_TRUE(cfg.isCanCtrlRole);
    EXPECT_TRUE(log.Contains("下一回合 "));
}

TEST_F(PvpRepliesTest, DestroyedReceiverStopsListening) {
    int exits = 0;
    PvpHooks::exitPVP = [&] { ++exits; };
    ResCancelMatchingMessage m;
    Dispatch(m);
    Object::Destroy(info->gameObject());
    Step();
    Dispatch(m);
    EXPECT_EQ(exits, 1);
}

}  // namespace
