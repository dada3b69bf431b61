/*
 * Drives a real server process over loopback links and checks what comes back on the wire, from
 * accounts and saves to ranks, matches and bad input. The tests send typed messages through wire
 * clients and wait for the typed answer, so one exchange is finished before the next step relies
 * on it. State lives in the server's data folder, which lets one test stop the process, start
 * another on the same folder and look for the same saves. The last test needs no server and calls
 * the announcement code directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "net/AccountMessages.h"
#include "net/MatchMessages.h"
#include "net/RankMessages.h"
#include "net/SaveMessages.h"
#include "server/FileServer.h"
#include "tests/server/ServerFixture.h"

using namespace NetworkFrame;
using nlohmann::json;

namespace {

// Each login goes over a new link, so the values compared come from what the server stored and not
// from the state of a link.
TEST_F(ServerTest, GuestAccountLogsInSavesAndKeepsItsServerPlayerId) {
    WireClient c(server->port);
    auto [account, password] = Guest(c);
    EXPECT_FALSE(account.empty());
    EXPECT_GE(password.size(), 12u);
    auto save = Login(c, account, password);
    ASSERT_TRUE(save);
    int64_t playerId = save->at("playerId").get<int64_t>();
    EXPECT_GE(playerId, 100000);

    // The save carries 42 as its player id. The name must change on the next login while the id
    // stays the one the server gave out, so a client cannot take another player's id by saving it.
    EXPECT_EQ(Save(c, SaveWith("renamed", 3, /*a client's own id*/ 42)), 0);
    WireClient again(server->port);
    auto reloaded = Login(again, account, password);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->at("playerName"), "renamed");
    EXPECT_EQ(reloaded->at("playerId").get<int64_t>(), playerId);

    // A second guest shows that neither the account name nor the player id is a fixed value handed
    // to everyone.
    WireClient other(server->port);
    auto [account2, password2] = Guest(other);
    EXPECT_NE(account2, account);
    EXPECT_NE(Login(other, account2, password2)->at("playerId").get<int64_t>(), playerId);
}

// A guest made from the game's fresh save gets a name of its own, the last digits of its account
// after "Guest"; a save that already names the player keeps its name; a platform account is left
// as it came.
TEST_F(ServerTest, GuestsGetANameOfTheirOwn) {
    WireClient c(server->port);
    auto [account, password] = Guest(c, "player");
    auto save = Login(c, account, password);
    ASSERT_TRUE(save);
    // An account ending in 0042 would be named "Guest 0042". The expected name is built from the
    // account just received, because the server picks it anew for each guest.
    EXPECT_EQ(save->at("playerName"), "Guest " + account.substr(account.size() - 4));

    WireClient named(server->port);
    auto [account2, password2] = Guest(named, "Ann");
    EXPECT_EQ(Login(named, account2, password2)->at("playerName"), "Ann");

    // This account is created with the same "player" name that a guest has replaced, so the
    // different outcome comes from the kind of account and not from the save.
    WireClient platform(server->port);
    NetworkFrame::ReqCreateAccountMessage create;
    create.Account = "someone";
    create.Password = "pw";
    create.Data = SaveWith("player");
    platform.Send(create);
    auto reply = platform.Expect<NetworkFrame::ResCreateAccountMessage>();
    ASSERT_TRUE(reply && reply->Result == 0);
    EXPECT_EQ(Login(platform, "someone", "pw")->at("playerName"), "player");
}

TEST_F(ServerTest, RefusedRequestsAnswerWithTheirCodes) {
    WireClient c(server->port);
    auto [account, password] = Guest(c);
    int result = 0;
    // Three refusals are told apart: -2 for a known account with a wrong password, -1 for an
    // unknown account, -3 for an empty field. The last case uses a real account, so an empty
    // password counts as a malformed request and not as a wrong password.
    const std::tuple<std::string, std::string, int> cases[] = {
        {account, "wrong", -2}, {"nobody", "x", -1}, {"", "", -3}, {account, "", -3}};
    for (const auto& [a, p, expected] : cases) {
        EXPECT_FALSE(Login(c, a, p, &result));
        EXPECT_EQ(result, expected) << a << "/" << p;
    }
    EXPECT_EQ(Save(c, SaveWith("x")), 1);  // not logged in

    // The name belongs to the guest made above, so creation is refused with -1 although the save
    // is good.
    ReqCreateAccountMessage platform;
    platform.Account = account;
    platform.Password = "pw";
    platform.Data = SaveWith("p");
    c.Send(platform);
    EXPECT_EQ(c.Expect<ResCreateAccountMessage>()->Result, -1);
    // Now the name is free and only the save text is bad, which leaves that as the one reason for
    // -3.
    platform.Account = "fresh";
    platform.Data = "not a save";
    c.Send(platform);
    EXPECT_EQ(c.Expect<ResCreateAccountMessage>()->Result, -3);

    // From here the link is logged in, so the 1 for the bad save can no longer mean a missing
    // login, as it did above.
    ASSERT_TRUE(Login(c, account, password));
    EXPECT_EQ(Save(c, "not a save"), 1);
    ReqDeleteAccountMessage del;
    // A link may delete only the account it is logged in to. The refusal must also leave the login
    // intact, since the next request on the same link succeeds.
    del.Account = "someone-else";
    c.Send(del);
    EXPECT_EQ(c.Expect<ResDeleteAccountMessage>()->Result, 1);
    del.Account = account;
    c.Send(del);
    EXPECT_EQ(c.Expect<ResDeleteAccountMessage>()->Result, 0);
    WireClient later(server->port);
    EXPECT_FALSE(Login(later, account, password, &result));
    // A deleted account answers like one that was never made: -1, not the -2 of a wrong password.
    EXPECT_EQ(result, -1);
}

TEST_F(ServerTest, SecondLoginClosesTheFirstLink) {
    WireClient first(server->port), second(server->port);
    auto [account, password] = Guest(first);
    ASSERT_TRUE(Login(first, account, password));
    ASSERT_TRUE(Login(second, account, password));
    auto notice = first.Expect<ResCloseGameServerMessage>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Type, 1);
    EXPECT_FALSE(first.NextFrame());  // closed
    // Closing the replaced link must not log the account out, or this save would be answered with
    // 1.
    EXPECT_EQ(Save(second, SaveWith("still here")), 0);
}

TEST_F(ServerTest, ClockKeepAliveAndRankLists) {
    WireClient c(server->port);
    c.Send(ReqKeepAliveMessage{});
    EXPECT_TRUE(c.Expect<ResKeepAliveMessage>());
    c.Send(ReqServerTimeMessage{});
    auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
    // Time is in milliseconds since the Unix epoch. The minute of tolerance absorbs a slow machine
    // but still catches an answer in seconds.
    EXPECT_NEAR(static_cast<double>(c.Expect<ResServerTimeMessage>()->Time), static_cast<double>(now), 60000.0);

    // Accounts are made in the order w5, w9, w1, and "me" follows as the fourth. If claimed wins
    // counted, w9 would lead the list; instead it stays at rank 2 with no wins, and the asker is
    // at rank 4.
    for (int wins : {5, 9, 1}) {
        WireClient p(server->port);
        auto [a, pw] = Guest(p, "w" + std::to_string(wins));
        Login(p, a, pw);
        Save(p, SaveWith("w" + std::to_string(wins), wins));
    }
    auto [a, pw] = Guest(c, "me");
    Login(c, a, pw);
    ReqRankListMessage ask;
    ask.RankType = 1;
    c.Send(ask);
    // The wins a save claims are not the server's: with no match played every row has none, in
    // the order the accounts were made.
    auto list = c.Expect<ResRankListMessage>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetRankList().size(), 4u);
    EXPECT_EQ(list->GetRankList()[0].PlayerName, "w5");
    EXPECT_EQ(list->GetRankList()[1].PlayerName, "w9");
    EXPECT_EQ(list->GetRankList()[1].Win, 0);
    EXPECT_EQ(list->GetRankList()[1].RankIndex, 2);
    EXPECT_EQ(list->MyRank, 4);
}

TEST_F(ServerTest, MatchPairsRelaysTheActivePlayerAndStartsNextRounds) {
    WireClient a(server->port), b(server->port);
    auto [accA, pwA] = Guest(a, "alice");
    auto [accB, pwB] = Guest(b, "bob");
    int64_t idA = Login(a, accA, pwA)->at("playerId"), idB = Login(b, accB, pwB)->at("playerId");
    a.Send(ReqStartMatchingMessage{});
    // Reading this answer first makes sure the server has handled a's request before b asks.
    EXPECT_EQ(a.Expect<ResMatchingResultMessage>()->Result, 0);
    b.Send(ReqStartMatchingMessage{});
    auto dataA = a.Expect<ResMatchingDataMessage>(), dataB = b.Expect<ResMatchingDataMessage>();
    ASSERT_TRUE(dataA && dataB);
    EXPECT_EQ(dataA->PlayerArenaInfo.PlayerName, "bob");
    EXPECT_EQ(dataA->PlayerArenaInfo.PlayerId, idB);
    // Each player is sent the other's card. An odd sum means the two indexes differ, so the games
    // agree on who is which side.
    EXPECT_EQ(dataA->PlayerArenaInfo.PlayerIndex + dataB->PlayerArenaInfo.PlayerIndex, 3);
    EXPECT_EQ(dataA->PlayerArenaInfo.MapID, dataB->PlayerArenaInfo.MapID);

    // Each side hears the other's score, and the higher one moves first: 90 beats 40, so both are
    // told b's id.
    ReqStartMiniGameScoreMessage score;
    score.Result = 40;
    a.Send(score);
    score.Result = 90;
    b.Send(score);
    EXPECT_EQ(b.Expect<ResStartMiniGameScoreMessage>()->Result, 40);
    EXPECT_EQ(a.Expect<ResStartMiniGameScoreMessage>()->Result, 90);
    a.Send(ReqStartMiniGameReadyMessage{});
    b.Send(ReqStartMiniGameReadyMessage{});
    for (WireClient* c : {&a, &b}) {
        EXPECT_EQ(c->Expect<ResStartMiniGameFirstPlayerMessage>()->Result, idB);
        EXPECT_TRUE(c->Expect<ResStartMiniGameReadyMessage>());
    }
    (void)idA;

    ReqPlayerDoAtkMessage attack;
    attack.PlayerAtkInfo.SetSelectList({{3, 4}, {3, 5}});
    a.Send(attack);  // not a's turn: not relayed
    b.Send(attack);
    auto replay = a.Expect<ResOpponentDoAtkMessage>();
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->PlayerAtkInfo.GetSelectList().size(), 2u);
    ReqPlayerHpMessage hp;
    hp.Result = 7;
    b.Send(hp);
    EXPECT_EQ(a.Expect<ResOpponentHpMessage>()->Result, 7);
    // The side that watched the attack reports that it is over. That starts the next round for
    // both links and passes the turn from b to a.
    a.Send(ReqOpponentAtkEndMessage{});
    EXPECT_TRUE(a.Expect<ResNextRoundMessage>());
    EXPECT_TRUE(b.Expect<ResNextRoundMessage>());
    a.Send(attack);  // now a's turn
    EXPECT_TRUE(b.Expect<ResOpponentDoAtkMessage>());
}

TEST_F(ServerTest, TheSharedCancelFrameGrantsAnAiToAQueuedPlayer) {
    WireClient c(server->port);
    auto [a, pw] = Guest(c);
    Login(c, a, pw);
    c.Send(ReqStartMatchingMessage{});
    c.Send(ReqStartMatchingAiMessage{});
    auto ai = c.Expect<ResStartMatchingAiMessage>();
    ASSERT_TRUE(ai);
    EXPECT_FALSE(ai->PlayerName.empty());
    // The answer depends on the queue, not on the request. A player still waiting who sends this
    // gets a computer opponent, but the request above already took c out of the queue, so this is
    // a plain cancel.
    c.Send(ReqCancelMatchingMessage{});  // no longer queued
    EXPECT_TRUE(c.Expect<ResCancelMatchingMessage>());
}

// Hostile links (random bytes, oversize and zero sizes, bad check words, truncated frames, bodies
// that do not decode) from many connections at once: the server stays up, a well-formed client
// keeps logging in and saving meanwhile, and every committed save survives a restart.
TEST_F(ServerTest, SurvivesHostileFramesAndKeepsCommittedSaves) {
    WireClient good(server->port);
    auto [account, password] = Guest(good);
    ASSERT_TRUE(Login(good, account, password));

    // The frames use the server's real check word, so each of the built ones gets past that check
    // and fails for the reason noted beside it.
    const NetSettings& s = NetSettings::Get();
    std::vector<std::vector<uint8_t>> attacks = {
        {0x00, 0xFF, 0xFF, 0xFF},                                   // oversize
        {0, 0, 0, 0},                                               // zero size
        WireFrame::BuildClientFrame(100101, {1, 2, 3}, 7, s.checkWord),  // wrong counter
        WireFrame::BuildClientFrame(100101, {0, 0, 0, 9, 'a'}, 0, s.checkWord),  // body ends early
        WireFrame::BuildClientFrame(999999, {}, 0, s.checkWord),     // unknown id
        WireFrame::BuildClientFrame(200101, {0x7F, 0xFF, 0xFF, 0xFF}, 0, s.checkWord),  // huge string count
    };
    // The last three bytes are cut off after building, so the header promises more than ever
    // arrives.
    std::vector<uint8_t> truncated = WireFrame::BuildClientFrame(100102, {0, 0, 0, 0, 0, 0, 0, 0}, 0, s.checkWord);
    truncated.resize(truncated.size() - 3);
    attacks.push_back(truncated);
    std::vector<std::thread> hostile;
    for (int t = 0; t < 16; ++t) {
        hostile.emplace_back([&, t] {
            // Seeding with the thread's number gives each thread the same random bytes on every
            // run.
            std::mt19937 rng(static_cast<unsigned>(t));
            for (int i = 0; i < 8; ++i) {
                WireClient bad(server->port);
                // Sixteen threads open eight links each, 128 in all. Thread 0 on its second link
                // sends entry 1, the zero size; whenever t + i divides by three, 1 to 300 random
                // bytes go out instead. Each link closes right after its send.
                std::vector<uint8_t> bytes = attacks[static_cast<size_t>(t + i) % attacks.size()];
                if ((t + i) % 3 == 0) {
                    bytes.resize(1 + rng() % 300);
                    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
                }
                bad.SendRaw(bytes);
            }
        });
    }
    // These saves run while the hostile threads do. Each waits for its answer, so "round19" is
    // known to be committed last.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Save(good, SaveWith("round" + std::to_string(i), i)), 0);
    for (auto& t : hostile) t.join();
    ASSERT_TRUE(server->Running());
    WireClient after(server->port);
    auto save = Login(after, account, password);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->at("playerName"), "round19");

    ASSERT_TRUE(server->Stop());
    // The new process opens the same data folder but picks a new free port, so the port has to be
    // read again and the earlier links are of no use.
    server.emplace(dir.string());
    WireClient restarted(server->port);
    save = Login(restarted, account, password);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->at("playerName"), "round19");
}

// With the settings asking for it, every server frame goes out compressed and enciphered.
TEST_F(ServerTest, CompressedAndEncipheredServerFramesWhenTheSettingsAskForIt) {
    NetSettings packed = NetSettings::Get();
    packed.serverCompressMinBytes = 1;
    packed.serverEncrypt = true;
    std::filesystem::path file = dir / "packed-net.json";
    // The check word and key are the test's own, so its client can still read the frames. The
    // temporary stream closes at the end of the statement, which puts the file on disk before the
    // server starts.
    std::ofstream(file) << json{{"checkWord", packed.checkWord}, {"encryptionKey", packed.encryptionKey},
                                {"serverCompressMinBytes", 1}, {"serverEncrypt", true}}.dump();
    ServerProcess other((dir / "packed").string(), {"--settings", file.string()});
    WireClient c(other.port);
    c.Send(ReqServerTimeMessage{});
    auto frame = c.NextFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(c.lastFlags, 3);
    EXPECT_EQ(frame->first, ResServerTimeMessage::kId);
    // The client has undone the packing: the body is back to the eight bytes of the time. With a
    // minimum of one byte, even so short a body is compressed.
    EXPECT_EQ(frame->second.size(), 8u);
    auto [account, password] = Guest(c);
    EXPECT_TRUE(Login(c, account, password));
}

}  // namespace

// The notice a player reads: the operator's announcement.txt when there is one, else a welcome
// that speaks to the player only (how to replace it is the operator's, in the README and the log).
TEST(AnnouncementTest, TheDataFoldersFileOrAWelcomeForPlayers) {
    // The process id keeps runs at the same time out of each other's folder, and the removal
    // clears what an earlier run with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("herolink-announcement-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string welcome = FileServer::Announcement(dir.string());
    EXPECT_NE(welcome.find("Welcome to Herolink!"), std::string::npos);
    for (const char* operatorWords : {"announcement.txt", "data folder", "server"})
        EXPECT_EQ(welcome.find(operatorWords), std::string::npos) << operatorWords;
    std::ofstream(dir / "announcement.txt") << "Double coins this weekend!";
    // The text comes back whole with nothing added. The same folder gave the welcome a moment ago,
    // so the file is looked for on each call and a new notice needs no restart.
    EXPECT_EQ(FileServer::Announcement(dir.string()), "Double coins this weekend!");
    std::filesystem::remove_all(dir);
}
