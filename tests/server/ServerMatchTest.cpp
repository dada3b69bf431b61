#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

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

// Every way a match can end, each played by two bare links as the games would send it. The server
// runs with short waits: the rejoin grace, the match-end wait, the first-move wait, and the time a
// game matches before it asks for the computer opponent (15 s in the game, 1 s here).
class EndingsTest : public MatchTest {
public:
    std::vector<std::string> ServerArgs() const override {
        return {"--first-move-wait", "0.5", "--match-end-wait", "1", "--rejoin-grace", "2.5",
                "--ai-request-after", "1", "--read-timeout", "600"};
    }
    static constexpr auto kAiRequestAfter = std::chrono::milliseconds(1200);

    // A new link logged in to the player's account; the save it was handed.
    nlohmann::json LogInAgain(Player& p) {
        p.link = std::make_unique<WireClient>(server->port);
        auto save = Login(*p.link, p.account, p.password);
        EXPECT_TRUE(save);
        return save ? *save : nlohmann::json::object();
    }
    // The player's rows on the list by wins, by player id; none while it has no row.
    std::optional<RankInfo> RowOf(int64_t playerId) {
        WireClient reader(server->port);
        ReqRankListMessage ask;
        ask.RankType = 1;
        reader.Send(ask);
        auto list = reader.Expect<ResRankListMessage>();
        if (list)
            for (const RankInfo& row : list->GetRankList())
                if (row.PlayerId == playerId) return row;
        return std::nullopt;
    }
    // Waits until the match of `a` and `b` is on the rank list (a win and a loss between them).
    bool Decided(const Player& a, const Player& b) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            auto ra = RowOf(a.id), rb = RowOf(b.id);
            if (ra && rb && ra->Win + ra->Fail + rb->Win + rb->Fail == 2) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // The stayer hears the other's hero fell and the match is over.
    static void HearsTheOtherLeft(Player& p) {
        std::optional<ResOpponentHpMessage> hp;
        while ((hp = p.link->Expect<ResOpponentHpMessage>()) && hp->Result != 0) {
        }
        ASSERT_TRUE(hp) << "no fall of the other's hero";
        EXPECT_TRUE(p.link->Expect<ResQuitArenaMessage>());
    }
    static void End(Player& p) {
        p.link->Send(ReqMatchEndMessage{});
        EXPECT_TRUE(p.link->Expect<ResQuitArenaMessage>());
    }
    // The link drops as a killed game's does, and the server has seen it once `p` is gone.
    static void Kill(Player& p) { p.link.reset(); }
};

TEST_F(EndingsTest, EveryEndingHasTheRightWinnerInTheRecordBothLaddersAndTheRankList) {
    struct Ending {
        const char* name;
        std::function<void(EndingsTest&, Player& a, Player& b)> play;  // a is paired first
        int winner;          // 0: a, 1: b, -1: no match between them
        const char* reason;  // in the server's record
    };
    const Ending endings[] = {
        {"a fall: b reports its hero has no hit points left, a's end may come first",
         [](EndingsTest&, Player& a, Player& b) {
             Pair(a, b);
             PlayFirstMove(a, b);
             a.link->Send(Attack());
             ASSERT_TRUE(b.link->Expect<ResOpponentDoAtkMessage>());
             End(a);
             b.link->Send(Hp(0));
             End(b);
         },
         0, "fall"},
        {"exit: b ends the match while both heroes stand",
         [](EndingsTest&, Player& a, Player& b) {
             Pair(a, b);
             PlayFirstMove(a, b);
             b.link->Send(Hp(20));
             a.link->Send(Hp(18));
             End(b);
             HearsTheOtherLeft(a);
         },
         0, "quit"},
        {"the game killed before the fall is reported: a's end waits for b's grace",
         [](EndingsTest&, Player& a, Player& b) {
             Pair(a, b);
             PlayFirstMove(a, b);
             a.link->Send(Attack());
             ASSERT_TRUE(b.link->Expect<ResOpponentDoAtkMessage>());
             b.link->Send(Hp(3));
             ASSERT_TRUE(a.link->Expect<ResOpponentHpMessage>());
             Kill(b);
             End(a);  // a's game saw b's hero fall; b's report never came
         },
         0, "away"},
        {"a drop and a return within the grace: the match goes on to b's win",
         [](EndingsTest& t, Player& a, Player& b) {
             Pair(a, b);
             PlayFirstMove(a, b);
             Kill(b);
             t.LogInAgain(b);
             b.link->Send(Hp(12));
             ASSERT_TRUE(a.link->Expect<ResOpponentHpMessage>());
             std::this_thread::sleep_for(std::chrono::milliseconds(3000));  // past the first grace
             a.link->Send(Hp(0));
             End(b);
             End(a);
         },
         1, "fall"},
        {"a drop past the grace",
         [](EndingsTest&, Player& a, Player& b) {
             Pair(a, b);
             PlayFirstMove(a, b);
             Kill(b);
             HearsTheOtherLeft(a);
         },
         0, "away"},
        {"both drop and one returns: the one still away loses, also when the other ends",
         [](EndingsTest& t, Player& a, Player& b) {
             Pair(a, b);
             PlayFirstMove(a, b);
             Kill(a);
             Kill(b);
             t.LogInAgain(b);
             b.link->Send(Hp(9));
             End(b);
         },
         1, "away"},
        {"exit at the moment of pairing: b's cancel crossed the pairing",
         [](EndingsTest&, Player& a, Player& b) {
             Pair(a, b);
             b.link->Send(ReqCancelMatchingMessage{});
             EXPECT_TRUE(b.link->Expect<ResCancelMatchingMessage>());
             HearsTheOtherLeft(a);
         },
         0, "quit"},
        {"a leaves a pairing it no longer shows: its match end comes before the first move",
         [](EndingsTest&, Player& a, Player& b) {
             Pair(a, b);
             End(a);
             HearsTheOtherLeft(b);
         },
         1, "quit"},
        {"the request for the computer opponent at 15 s: no match, nothing on the ladder",
         [](EndingsTest&, Player& a, Player& b) {
             a.link->Send(ReqStartMatchingMessage{});
             ASSERT_TRUE(a.link->Expect<ResMatchingResultMessage>());
             std::this_thread::sleep_for(kAiRequestAfter);
             a.link->Send(ReqStartMatchingAiMessage{});
             EXPECT_TRUE(a.link->Expect<ResStartMatchingAiMessage>());
             b.link->Send(ReqStartMatchingMessage{});
             EXPECT_TRUE(NothingOf<ResMatchingDataMessage>(b));  // a is no longer waiting
             b.link->Send(ReqCancelMatchingMessage{});
             EXPECT_TRUE(b.link->Expect<ResStartMatchingAiMessage>());
         },
         -1, ""},
        {"the request for the computer opponent crossing the pairing: the pairing stands",
         [](EndingsTest&, Player& a, Player& b) {
             a.link->Send(ReqStartMatchingMessage{});
             ASSERT_TRUE(a.link->Expect<ResMatchingResultMessage>());
             std::this_thread::sleep_for(kAiRequestAfter);
             b.link->Send(ReqStartMatchingMessage{});
             ASSERT_TRUE(a.link->Expect<ResMatchingDataMessage>());
             a.link->Send(ReqStartMatchingAiMessage{});  // sent before the pairing reached it
             EXPECT_TRUE(NothingOf<ResCancelMatchingMessage>(a));
             PlayFirstMove(b, a);
             a.link->Send(Hp(0));
             End(a);
             End(b);
         },
         1, "fall"},
        {"a first-move score that never comes: b is not heard from and leaves with its grace",
         [](EndingsTest&, Player& a, Player& b) {
             Pair(a, b);
             ReqStartMiniGameScoreMessage score;
             score.Result = 40;
             a.link->Send(score);
             a.link->Send(ReqStartMiniGameReadyMessage{});
             auto first = a.link->Expect<ResStartMiniGameFirstPlayerMessage>();
             ASSERT_TRUE(first);
             EXPECT_EQ(first->Result, a.id);
             a.link->Send(Attack());
             End(a);  // a's game ends the match it sees no answer in
         },
         0, "away"},
    };
    struct Played {
        Player a, b;
        const Ending* ending;
    };
    std::vector<Played> played;
    int n = 0;
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        Player a = Join("a" + std::to_string(n)), b = Join("b" + std::to_string(n));
        ++n;
        e.play(*this, a, b);
        if (e.winner >= 0) {
            ASSERT_TRUE(Decided(a, b));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        for (int side = 0; side < 2; ++side) {
            Player& p = side == 0 ? a : b;
            const bool won = e.winner == side, lost = e.winner == 1 - side;
            auto row = RowOf(p.id);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->Win, won ? 1 : 0);
            EXPECT_EQ(row->Fail, lost ? 1 : 0);
            EXPECT_EQ(row->Dan, 1);
            EXPECT_EQ(row->Star, won ? 1 : 0);
            // The save the next login hands out carries the same ladder.
            const nlohmann::json counters = LogInAgain(p).value("numberOfStatistics", nlohmann::json::object());
            EXPECT_EQ(counters.value("pvp_1v1_success", -1), row->Win);
            EXPECT_EQ(counters.value("pvp_1v1_fail", -1), row->Fail);
            EXPECT_EQ(counters.value("pvp_1v1_level", -1), row->Dan);
            EXPECT_EQ(counters.value("pvp_1v1_star", -1), row->Star);
        }
        played.push_back({std::move(a), std::move(b), &e});
    }

    ASSERT_TRUE(server->Stop());
    AccountStore db((dir / "accounts.db").string());
    for (const Played& p : played) {
        SCOPED_TRACE(p.ending->name);
        auto records = db.MatchesOf(p.a.id);
        if (p.ending->winner < 0) {
            EXPECT_TRUE(records.empty());
            EXPECT_TRUE(db.MatchesOf(p.b.id).empty());
            continue;
        }
        ASSERT_EQ(records.size(), 1u);
        const int aSide = records[0].playerId[0] == p.a.id ? 0 : 1;
        EXPECT_EQ(records[0].playerId[1 - aSide], p.b.id);
        EXPECT_EQ(records[0].winner, p.ending->winner == 0 ? aSide : 1 - aSide);
        EXPECT_EQ(records[0].reason, p.ending->reason);
    }
}

}  // namespace
