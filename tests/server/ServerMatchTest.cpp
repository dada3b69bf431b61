#include <memory>

#include "net/MatchMessages.h"
#include "net/RankMessages.h"
#include "server/AccountStore.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/WireMatch.h"

using namespace NetworkFrame;

namespace {

class MatchTest : public ServerTest {
protected:
    // Short waits for a missing first-move score and for the result of a match end.
    std::vector<std::string> ServerArgs() const override {
        return {"--first-move-wait", "0.5", "--match-end-wait", "2"};
    }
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
    static void Pair(Player& a, Player& b) { WireMatch::Pair(*a.link, *b.link); }
    // The first-move mini-game, won by `a`.
    static void PlayFirstMove(Player& a, Player& b) { WireMatch::PlayFirstMove(*a.link, *b.link, a.id); }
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
    static std::vector<RankInfo> RankList(Player& p, int rankType, int* myRank) {
        ReqRankListMessage ask;
        ask.RankType = rankType;
        p.link->Send(ask);
        auto list = p.link->Expect<ResRankListMessage>();
        if (!list) return {};
        *myRank = list->MyRank;
        return list->GetRankList();
    }
    // True when no frame of T's id comes before the answer to a keep-alive.
    template <typename T>
    static bool NothingOf(Player& p) {
        p.link->Send(ReqKeepAliveMessage{});
        while (auto frame = p.link->NextFrame()) {
            if (frame->first == T::kId) return false;
            if (frame->first == ResKeepAliveMessage::kId) return true;
        }
        return false;
    }
};

// The ranks come from what the server saw of each match, not from the saves: a save that claims
// fifty wins counts none, a winner whose match end comes before the loser's fall still wins, and a
// player who ends a match while both heroes stand has left it and lost.
TEST_F(MatchTest, TheServersOwnMatchRecordsMakeTheRankLists) {
    Player a = Join("alice"), b = Join("bob"), c = Join("carol");
    ASSERT_EQ(Save(*a.link, SaveWith("alice", 50)), 0);

    Pair(a, b);
    PlayFirstMove(a, b);
    a.link->Send(Attack());
    ASSERT_TRUE(b.link->Expect<ResOpponentDoAtkMessage>());
    a.link->Send(ReqMatchEndMessage{});  // alice's game saw bob's hero fall
    ASSERT_TRUE(a.link->Expect<ResQuitArenaMessage>());
    b.link->Send(Hp(0));  // bob's own game reports it a moment later
    b.link->Send(ReqMatchEndMessage{});
    ASSERT_TRUE(b.link->Expect<ResQuitArenaMessage>());

    Pair(c, a);
    PlayFirstMove(c, a);
    a.link->Send(Hp(12));
    c.link->Send(ReqMatchEndMessage{});  // carol leaves mid-match
    auto fall = a.link->Expect<ResOpponentHpMessage>();
    ASSERT_TRUE(fall);
    EXPECT_EQ(fall->Result, 0);
    EXPECT_TRUE(a.link->Expect<ResQuitArenaMessage>());

    int myRank = 0;
    auto byWins = RankList(a, 1, &myRank);
    ASSERT_EQ(byWins.size(), 3u);
    EXPECT_EQ(byWins[0].PlayerName, "alice");
    EXPECT_EQ(byWins[0].Win, 2);
    EXPECT_EQ(byWins[0].Fail, 0);
    EXPECT_EQ(byWins[1].PlayerName, "bob");
    EXPECT_EQ(byWins[1].Fail, 1);
    EXPECT_EQ(myRank, 1);
    auto byDan = RankList(b, 2, &myRank);
    ASSERT_EQ(byDan.size(), 3u);
    EXPECT_EQ(byDan[0].PlayerName, "alice");
    EXPECT_EQ(byDan[0].Dan, 1);
    EXPECT_EQ(byDan[0].Star, 2);
    EXPECT_EQ(byDan[1].Star, 0);  // a loss at dan 1 with no stars keeps 1/0
    EXPECT_EQ(myRank, 2);
    // The card the next opponent sees carries the same counts.
    b.link->Send(ReqStartMatchingMessage{});
    a.link->Send(ReqStartMatchingMessage{});
    auto card = b.link->Expect<ResMatchingDataMessage>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->PlayerArenaInfo.Pvp_1v1_success, 2);
    EXPECT_EQ(card->PlayerArenaInfo.Pvp_1v1_star, 2);

    ASSERT_TRUE(server->Stop());
    AccountStore db((dir / "accounts.db").string());
    auto records = db.MatchesOf(a.id);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].playerId[0], a.id);
    EXPECT_EQ(records[0].playerId[1], b.id);
    EXPECT_EQ(records[0].winner, 0);
    EXPECT_EQ(records[0].reason, "fall");
    EXPECT_EQ(records[0].turns, 1);
    EXPECT_EQ(records[0].hp[1], 0);
    EXPECT_EQ(records[1].playerId[0], c.id);
    EXPECT_EQ(records[1].winner, 1);
    EXPECT_EQ(records[1].reason, "quit");
    EXPECT_EQ(records[1].turns, 0);
    EXPECT_EQ(records[1].hp[1], 12);
    EXPECT_EQ(db.MatchesOf(c.id).size(), 1u);
}

TEST_F(MatchTest, AskingTwiceKeepsOnePlaceAndNoOneMeetsThemselves) {
    Player a = Join("alice"), b = Join("bob"), c = Join("carol");
    a.link->Send(ReqStartMatchingMessage{});
    a.link->Send(ReqStartMatchingMessage{});
    EXPECT_TRUE(NothingOf<ResMatchingDataMessage>(a));
    b.link->Send(ReqStartMatchingMessage{});
    auto seen = b.link->Expect<ResMatchingDataMessage>();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->PlayerArenaInfo.PlayerId, a.id);
    EXPECT_EQ(a.link->Expect<ResMatchingDataMessage>()->PlayerArenaInfo.PlayerId, b.id);
    c.link->Send(ReqStartMatchingMessage{});  // alice is no longer waiting
    EXPECT_TRUE(NothingOf<ResMatchingDataMessage>(c));
}

// One side never sends its score: once the other is ready and the wait is over, the match starts
// with the missing score as 0.
TEST_F(MatchTest, AFirstMoveScoreThatNeverComesCountsZero) {
    Player a = Join("alice"), b = Join("bob");
    Pair(a, b);
    ReqStartMiniGameScoreMessage score;
    score.Result = 30;
    b.link->Send(score);
    b.link->Send(ReqStartMiniGameReadyMessage{});
    for (Player* p : {&a, &b}) {
        auto first = p->link->Expect<ResStartMiniGameFirstPlayerMessage>();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Result, b.id);
        EXPECT_TRUE(p->link->Expect<ResStartMiniGameReadyMessage>());
    }
}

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
