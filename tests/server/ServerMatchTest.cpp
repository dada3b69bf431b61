#include <memory>

#include "net/MatchMessages.h"
#include "tests/server/ServerFixture.h"

using namespace NetworkFrame;

namespace {

class MatchTest : public ServerTest {
protected:
    struct Player {
        std::unique_ptr<WireClient> link;
        std::string account, password;
        int64_t id = 0;
    };
    Player Join(const std::string& name, int port = 0) {
        Player p;
        p.link = std::make_unique<WireClient>(port ? port : server->port);
        std::tie(p.account, p.password) = Guest(*p.link, name);
        auto save = Login(*p.link, p.account, p.password);
        EXPECT_TRUE(save);
        p.id = save ? save->at("playerId").get<int64_t>() : 0;
        return p;
    }
    // `a` queues, `b` comes and both hear of the pairing.
    static void Pair(Player& a, Player& b) {
        a.link->Send(ReqStartMatchingMessage{});
        ASSERT_EQ(a.link->Expect<ResMatchingResultMessage>()->Result, 0);
        b.link->Send(ReqStartMatchingMessage{});
        ASSERT_TRUE(a.link->Expect<ResMatchingDataMessage>());
        ASSERT_TRUE(b.link->Expect<ResMatchingDataMessage>());
    }
    // The first-move mini-game, won by `a`.
    static void PlayFirstMove(Player& a, Player& b) {
        for (auto [p, score] : {std::pair{&a, 90}, std::pair{&b, 40}}) {
            ReqStartMiniGameScoreMessage m;
            m.Result = score;
            p->link->Send(m);
        }
        a.link->Send(ReqStartMiniGameReadyMessage{});
        b.link->Send(ReqStartMiniGameReadyMessage{});
        for (Player* p : {&a, &b}) {
            auto first = p->link->Expect<ResStartMiniGameFirstPlayerMessage>();
            ASSERT_TRUE(first);
            ASSERT_EQ(first->Result, a.id);
            ASSERT_TRUE(p->link->Expect<ResStartMiniGameReadyMessage>());
        }
    }
    static ReqPlayerDoAtkMessage Attack() {
        ReqPlayerDoAtkMessage attack;
        attack.PlayerAtkInfo.SetSelectList({{3, 4}, {3, 5}});
        return attack;
    }
    static ReqPlayerHpMessage Hp(int hp) {
        ReqPlayerHpMessage m;
        m.Result = hp;
        return m;
    }
};

TEST_F(MatchTest, APlayerWhoLogsInAgainMidMatchIsTakenBackIntoIt) {
    Player a = Join("alice"), b = Join("bob");
    Pair(a, b);
    PlayFirstMove(a, b);

    // A second login while the first link is up: the old link hears it was replaced, the new
    // link sits in the match both ways.
    auto again = std::make_unique<WireClient>(server->port);
    ASSERT_TRUE(Login(*again, b.account, b.password));
    EXPECT_EQ(b.link->Expect<ResCloseGameServerMessage>()->Type, 1);
    a.link->Send(Attack());
    EXPECT_TRUE(again->Expect<ResOpponentDoAtkMessage>());
    again->Send(Hp(5));
    EXPECT_EQ(a.link->Expect<ResOpponentHpMessage>()->Result, 5);

    // The link drops (here the server closes it for a bad frame); what the match sends meanwhile
    // waits for the player's next login.
    again->SendRaw(std::vector<uint8_t>(16, 0xEE));
    ASSERT_TRUE(again->DrainUntilClosed());
    ReqPlayerAtkEndMessage turnEnd;
    turnEnd.EnemyInfo.SetEnemyAngerList({{2, 6}});
    a.link->Send(turnEnd);
    WireClient back(server->port);
    ASSERT_TRUE(Login(back, b.account, b.password));
    auto missed = back.Expect<ResOpponentAtkEndMessage>();
    ASSERT_TRUE(missed);
    EXPECT_EQ(missed->EnemyInfo.GetEnemyAngerList().size(), 1u);
    back.Send(ReqOpponentAtkEndMessage{});
    EXPECT_TRUE(a.link->Expect<ResNextRoundMessage>());
    EXPECT_TRUE(back.Expect<ResNextRoundMessage>());
}

TEST_F(MatchTest, AFinishedMatchLeavesNothingThatReachesTheNextOne) {
    Player a = Join("alice"), b = Join("bob"), c = Join("carol");
    Pair(a, b);
    PlayFirstMove(a, b);
    a.link->Send(ReqMatchEndMessage{});
    EXPECT_TRUE(a.link->Expect<ResQuitArenaMessage>());

    Pair(a, c);
    PlayFirstMove(a, c);
    b.link->Send(Hp(3));  // b's match is over for a
    b.link.reset();       // and b drops out of it
    a.link->Send(Attack());
    EXPECT_TRUE(c.link->Expect<ResOpponentDoAtkMessage>());
    c.link->Send(Hp(9));
    auto hp = a.link->Expect<ResOpponentHpMessage>();
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->Result, 9);
}

// 400101 asks for an AI opponent at the 15th second as well as cancelling; sent by a player the
// server paired a moment before, it crossed the pairing and must not close the matching screen.
TEST_F(MatchTest, AnAiRequestCrossingThePairingIsNotAnsweredAsACancel) {
    Player a = Join("alice"), b = Join("bob");
    Pair(a, b);
    b.link->Send(ReqStartMatchingAiMessage{});
    b.link->Send(ReqKeepAliveMessage{});
    while (auto frame = b.link->NextFrame()) {
        EXPECT_NE(frame->first, ResCancelMatchingMessage::kId);
        EXPECT_NE(frame->first, ResStartMatchingAiMessage::kId);
        if (frame->first == ResKeepAliveMessage::kId) break;
    }
    PlayFirstMove(a, b);
}

TEST_F(MatchTest, APlayerWhoStaysAwayLosesTheMatchOnceTheGraceIsOver) {
    ServerProcess quick((dir / "quick").string(), {"--rejoin-grace", "0.2"});
    Player a = Join("alice", quick.port), b = Join("bob", quick.port);
    Pair(a, b);
    PlayFirstMove(a, b);
    b.link.reset();
    auto hp = a.link->Expect<ResOpponentHpMessage>();
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->Result, 0);
    a.link->Send(ReqMatchEndMessage{});
    Player c = Join("carol", quick.port);
    Pair(a, c);  // a is free for the next match
}

}  // namespace
