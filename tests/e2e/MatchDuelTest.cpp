#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "core/AccountSave.h"
#include "core/ConstData.h"
#include "net/RankMessages.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/GameRun.h"
#include "tests/server/WireClient.h"

namespace {

using Clock = std::chrono::steady_clock;

// Two game processes against one herolink-server on loopback, each played from the title to the
// match's end by its built-in player's taps (`--autoplay`). Both keep to four times real time, so
// each side's waits for the other stay as long, measured in the other's frames, as on two phones.
class MatchDuelTest : public GameRunTest {
protected:
    // The whole test, from the server's start to the last check; each wait below stops at it.
    static constexpr auto kTestBudget = std::chrono::seconds(200);
    // Game seconds a player gets: past the budget at the pace below, so the test's wait ends first.
    static constexpr int kGameSeconds = 900;
    static constexpr int kSpeed = 4;

    struct Side {
        std::unique_ptr<GameProcess> game;
        std::string account;
        int64_t playerId = 0;
    };

    void SetUp() override {
        GameRunTest::SetUp();
        deadline = Clock::now() + kTestBudget;
        startFile = (root / "start").string();
    }
    void TearDown() override {
        for (Side* side : {&a, &b}) side->game.reset();
        GameRunTest::TearDown();
    }
    // A new game process on a device folder of its own, waiting at the match hub for the start file.
    Side Play(const std::string& _name, int _seed) {
        Side side;
        const std::string folder = (root / _name).string();
        side.game = std::make_unique<GameProcess>(
            std::vector<std::string>{"--headless", "--speed", std::to_string(kSpeed), "--seconds",
                                     std::to_string(kGameSeconds), "--data", folder, "--seed", std::to_string(_seed),
                                     "--server-list", ServerMgr::fileServer, "--autoplay", "--autoplay-start",
                                     startFile, "--log"},
            folder + ".log");
        return side;
    }
    // Polls until the condition holds or the test's budget is spent.
    template <typename Pred>
    bool Until(Pred _pred) const {
        while (!_pred()) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }
    static bool Logged(const Side& _side, const std::string& _prefix) { return !_side.game->Lines(_prefix).empty(); }
    // Both players at the match hub, each account read from its log; then both start matching.
    void BothToTheHubAndMatch() {
        a = Play("a", 1);
        b = Play("b", 2);
        ASSERT_TRUE(a.game->Started() && b.game->Started());
        ASSERT_TRUE(Until([&] { return Logged(a, "autoplay: at the match hub") && Logged(b, "autoplay: at the match hub"); }))
            << a.game->Log() << b.game->Log();
        for (Side* side : {&a, &b}) {
            const std::string said = side->game->Lines("autoplay: at the match hub as ").front();
            char account[64] = {};
            long long id = 0;
            ASSERT_EQ(std::sscanf(said.c_str(), "%63s (player %lld)", account, &id), 2) << said;
            side->account = account;
            side->playerId = id;
        }
        ASSERT_NE(a.playerId, b.playerId);
        std::ofstream(startFile).put('\n');
    }
    // The ladder counters of an account's save on the server, once it has them.
    std::optional<std::pair<int, int>> ServerWinsAndLosses(const std::string& _account) const {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(_account), error);
        if (!save) return std::nullopt;
        const int* wins = save->numberOfStatistics.Get(ConstData::pvp_1v1_success);
        const int* losses = save->numberOfStatistics.Get(ConstData::pvp_1v1_fail);
        return std::make_pair(wins ? *wins : 0, losses ? *losses : 0);
    }
    // The ladder the device keeps (its own card), as its last save on the server has it: dan,
    // stars, wins and losses.
    std::optional<std::array<int, 4>> DeviceLadder(const std::string& _account) const {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(_account), error);
        if (!save) return std::nullopt;
        std::array<int, 4> ladder{};
        const char* counters[] = {ConstData::pvp_1v1_level, ConstData::pvp_1v1_star, ConstData::pvp_1v1_success,
                                  ConstData::pvp_1v1_fail};
        for (int i = 0; i < 4; ++i) {
            const int* value = save->numberOfStatistics.Get(counters[i]);
            ladder[static_cast<size_t>(i)] = value ? *value : -1;
        }
        return ladder;
    }
    // The player's row of the server's list by wins: dan, stars, wins and losses.
    std::optional<std::array<int, 4>> RankRow(int64_t _playerId) const {
        WireClient reader(server->port);
        NetworkFrame::ReqRankListMessage ask;
        ask.RankType = 1;
        reader.Send(ask);
        if (auto ranks = reader.Expect<NetworkFrame::ResRankListMessage>())
            for (const auto& row : ranks->GetRankList())
                if (row.PlayerId == _playerId) return std::array<int, 4>{row.Dan, row.Star, row.Win, row.Fail};
        return std::nullopt;
    }
    // The server's list by wins: (player id, wins, losses) in its order.
    std::vector<std::tuple<int64_t, int, int>> RankList() const {
        WireClient reader(server->port);
        NetworkFrame::ReqRankListMessage ask;
        ask.RankType = 1;
        reader.Send(ask);
        std::vector<std::tuple<int64_t, int, int>> rows;
        if (auto ranks = reader.Expect<NetworkFrame::ResRankListMessage>())
            for (const auto& row : ranks->GetRankList()) rows.emplace_back(row.PlayerId, row.Win, row.Fail);
        return rows;
    }
    // Each of `_sent` the other side has replayed, in the order sent: the replayed list is the sent
    // one, short of at most `_lastMissing` at the end (what was still on its way when the match
    // ended).
    static void ExpectReplayedInOrder(const std::vector<std::string>& _sent, const std::vector<std::string>& _replayed,
                                      size_t _lastMissing, const std::string& _what) {
        ASSERT_LE(_replayed.size(), _sent.size()) << _what;
        EXPECT_LE(_sent.size() - _replayed.size(), _lastMissing) << _what;
        for (size_t i = 0; i < _replayed.size(); ++i) EXPECT_EQ(_replayed[i], _sent[i]) << _what << " #" << i;
    }
    void ExpectOneWinnerOnTheServer(const Side& _winner, const Side& _loser) {
        ASSERT_TRUE(Until([&] {
            auto won = ServerWinsAndLosses(_winner.account);
            return won && won->first == 1;
        })) << "the winner's save on the server";
        EXPECT_EQ(ServerWinsAndLosses(_winner.account)->second, 0);
        const auto ranks = RankList();
        ASSERT_EQ(ranks.size(), 2u);
        EXPECT_EQ(ranks[0], std::make_tuple(_winner.playerId, 1, 0));
        EXPECT_EQ(ranks[1], std::make_tuple(_loser.playerId, 0, 1));
    }

    Clock::time_point deadline;
    std::string startFile;
    Side a, b;
};

// Matched by the server, each plays the first-move tap and its turns; every path and every enemy
// action one side sends is replayed on the other in the order sent, and the match ends with one
// winner: on both devices, in both saves on the server and in the server's rank list.
TEST_F(MatchDuelTest, TwoPlayersPlayTheirTurnsToOneWinner) {
    ASSERT_TRUE(StartServer({"--first-move-wait", "4"}));
    ASSERT_NO_FATAL_FAILURE(BothToTheHubAndMatch());
    ASSERT_TRUE(Until([&] { return Logged(a, "pvp match end: ") && Logged(b, "pvp match end: "); }))
        << a.game->LogPath() << "\n" << b.game->LogPath();

    for (auto [sender, receiver] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        const auto paths = sender->game->Lines("pvp path sent: ");
        EXPECT_GE(paths.size(), 3u) << sender->account;
        // The last path may end the match before it is walked there, and with it the reports of
        // its turn.
        ExpectReplayedInOrder(paths, receiver->game->Lines("pvp path replayed: "), 1, "paths of " + sender->account);
        const auto reports = sender->game->Lines("pvp report sent: ");
        EXPECT_GE(reports.size(), 3u) << sender->account;
        ExpectReplayedInOrder(reports, receiver->game->Lines("pvp report replayed: "), reports.size(),
                              "reports of " + sender->account);
        EXPECT_GE(receiver->game->Lines("pvp report replayed: ").size(), 2u) << "reports of " << sender->account;
    }
    const std::string endA = a.game->Lines("pvp match end: ").front();
    const std::string endB = b.game->Lines("pvp match end: ").front();
    ASSERT_NE(endA, endB) << "one wins, one loses";
    const bool aWon = endA == "won";
    const Side& winner = aWon ? a : b;
    const Side& loser = aWon ? b : a;
    ASSERT_TRUE(Until([&] {
        auto lost = ServerWinsAndLosses(loser.account);
        return lost && lost->second == 1;
    })) << "the loser's save on the server";
    EXPECT_EQ(ServerWinsAndLosses(loser.account)->first, 0);
    ExpectOneWinnerOnTheServer(winner, loser);
}

// A game killed in the middle of the match: the other hears from the server that its opponent has
// gone and wins, its save on the server says so, and the server's own record puts the win and the
// loss on its rank list.
TEST_F(MatchDuelTest, APlayerKilledMidMatchLeavesTheOtherAWin) {
    ASSERT_TRUE(StartServer({"--first-move-wait", "4", "--rejoin-grace", "1"}));
    ASSERT_NO_FATAL_FAILURE(BothToTheHubAndMatch());
    // In the duel: each has walked a path of the other's.
    ASSERT_TRUE(Until([&] { return Logged(a, "pvp path replayed: ") && Logged(b, "pvp path replayed: "); }))
        << a.game->LogPath() << "\n" << b.game->LogPath();
    b.game->Kill();
    ASSERT_TRUE(Until([&] { return Logged(a, "pvp match end: "); })) << a.game->LogPath();
    EXPECT_EQ(a.game->Lines("pvp match end: ").front(), "won");
    ExpectOneWinnerOnTheServer(a, b);
    // One ladder: the survivor's own card (the counters its device keeps and uploads) and its row
    // on the rank list (the server's record) agree on dan, stars, wins and losses.
    const auto row = RankRow(a.playerId);
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, (std::array<int, 4>{1, 1, 1, 0}));
    ASSERT_TRUE(Until([&] { return DeviceLadder(a.account) == row; })) << "the device's own card";
}

}  // namespace
