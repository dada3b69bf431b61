#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "net/MatchMessages.h"
#include "net/RankMessages.h"
#include "tests/server/ServerFixture.h"

using namespace NetworkFrame;
using nlohmann::json;

namespace {

int RoundOf(const json& save) { return save.at("numberOfStatistics").at("saveRound").get<int>(); }

std::string Packed(const std::string& jsonText) { return SaveText::Pack(jsonText); }

// Save texts that must be refused before anything recursive reads them; each is a few hundred
// bytes on the wire (a longer text cannot arrive: a client frame stays under 10 KiB).
TEST_F(ServerTest, DeepOrOversizedSaveTextsAreRefusedAndTheServerStaysUp) {
    WireClient c(server->port);
    auto [account, password] = LoggedInGuest(c);
    ASSERT_EQ(Save(c, SaveWith("kept", 7)), 0);
    const std::pair<const char*, std::string> cases[] = {
        {"arrays nested 100,000 deep", Packed("{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}")},
        {"objects nested 100,000 deep", [] {
             std::string text;
             for (int i = 0; i < 100000; ++i) text += "{\"a\":";
             return Packed(text + "1" + std::string(100000, '}'));
         }()},
        {"deep and never closed", Packed(std::string(200000, '['))},
        {"inflating past a megabyte", Packed("{\"x\":\"" + std::string(2 << 20, '0') + "\"}")},
    };
    for (const auto& [what, text] : cases) {
        EXPECT_EQ(Save(c, text), 1) << what;
        WireClient guest(server->port);
        ReqCreateAccountMessage create;
        create.Tourist = 1;
        create.Data = text;
        guest.Send(create);
        auto reply = guest.Expect<ResCreateAccountMessage>();
        ASSERT_TRUE(reply) << what;
        EXPECT_EQ(reply->Result, -3) << what;
    }
    ASSERT_TRUE(server->Running());
    WireClient again(server->port);
    auto save = Login(again, account, password);
    ASSERT_TRUE(save);
    EXPECT_EQ(RoundOf(*save), 7);
}

// Valid frames of every request whose bodies are then damaged (bytes flipped, cut, grown), frames
// carrying damaged save texts, and plain noise, from eight links at once while a well-formed
// client saves: the server stays up and keeps every save it acknowledged, also after a restart.
TEST_F(ServerTest, FuzzedFramesAndSaveTextsLeaveTheServerUpAndTheSavesIntact) {
    WireClient good(server->port);
    auto [account, password] = LoggedInGuest(good);

    std::vector<std::vector<uint8_t>> bodies;
    auto add = [&bodies](const Message& m) {
        ByteStream body;
        m.Serialize(body);
        bodies.push_back(body.ToVector());
        return bodies.back().size();
    };
    ReqLoginMessage login;
    login.Account = account;
    login.Password = "not the password";
    add(login);
    ReqCreateAccountMessage create;
    create.Tourist = 1;
    create.Data = SaveWith("fuzz");
    add(create);
    ReqSavePlayerMessage save;
    save.Data = SaveWith("fuzz", 3);
    add(save);
    ReqRankListMessage rank;
    rank.RankType = 2;
    add(rank);
    ReqPlayerDoAtkMessage attack;
    attack.PlayerAtkInfo.SetSelectList({{1, 2}, {2, 3}});
    add(attack);
    const int ids[] = {ReqLoginMessage::kId, ReqCreateAccountMessage::kId, ReqSavePlayerMessage::kId,
                       ReqRankListMessage::kId, ReqPlayerDoAtkMessage::kId};
    const std::string json = SaveText::Decode(SaveWith("fuzz", 5))->dump();
    const uint32_t checkWord = NetSettings::Get().checkWord;

    constexpr int kLinks = 8, kFramesPerLink = 120;
    std::vector<std::thread> fuzzers;
    for (int t = 0; t < kLinks; ++t) {
        fuzzers.emplace_back([&, t] {
            std::mt19937 rng(1234u + static_cast<unsigned>(t));
            auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
            auto link = std::make_unique<WireClient>(server->port);
            uint32_t counter = 0;
            for (int i = 0; i < kFramesPerLink; ++i) {
                size_t kind = pick(std::size(ids));
                std::vector<uint8_t> body = bodies[kind];
                int id = ids[kind];
                switch (rng() % 4) {
                    case 0:  // flipped bytes
                        for (int n = 0; n < 4 && !body.empty(); ++n) body[pick(body.size())] ^= static_cast<uint8_t>(1 + rng() % 255);
                        break;
                    case 1:  // cut short or grown with noise
                        body.resize(pick(body.size() + 64));
                        for (size_t b = bodies[kind].size(); b < body.size(); ++b) body[b] = static_cast<uint8_t>(rng());
                        break;
                    case 2: {  // a save whose JSON, BZip2 or Base64 is damaged
                        std::string text = json;
                        text[pick(text.size())] = "{}[]\",:0a\\"[pick(10)];
                        std::string packed = Packed(text);
                        if (rng() % 2) packed[pick(packed.size())] = "AZaz09+/="[pick(9)];
                        ReqSavePlayerMessage damaged;
                        damaged.Data = packed;
                        ByteStream out;
                        damaged.Serialize(out);
                        body = out.ToVector();
                        id = ReqSavePlayerMessage::kId;
                        break;
                    }
                    default:
                        break;
                }
                std::vector<uint8_t> frame = WireFrame::BuildClientFrame(id, body, counter++, checkWord);
                if (rng() % 16 == 0) {  // noise, which closes the link: start a new one
                    for (auto& b : frame) b = static_cast<uint8_t>(rng());
                    link->SendRaw(frame);
                    link = std::make_unique<WireClient>(server->port);
                    counter = 0;
                    continue;
                }
                link->SendRaw(frame);
            }
        });
    }
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Save(good, SaveWith("round" + std::to_string(i), i)), 0);
    for (auto& t : fuzzers) t.join();
    ASSERT_TRUE(server->Running());
    WireClient after(server->port);
    auto stored = Login(after, account, password);
    ASSERT_TRUE(stored);
    EXPECT_EQ(RoundOf(*stored), 19);

    ASSERT_TRUE(server->Stop());
    server.emplace(dir.string());
    WireClient restarted(server->port);
    stored = Login(restarted, account, password);
    ASSERT_TRUE(stored);
    EXPECT_EQ(RoundOf(*stored), 19);
}

// Six players save as fast as the server acknowledges; the server is killed with SIGKILL in the
// middle of the stream. After a restart every player finds at least the last save it had been
// told was stored (and at most the one it was waiting for).
TEST_F(ServerTest, EverySaveAcknowledgedBeforeASigkillSurvivesIt) {
    constexpr int kPlayers = 6, kMostSaves = 2000, kAcksBeforeKill = 150;
    struct Player {
        std::unique_ptr<WireClient> link;
        std::string account, password;
        int acked = -1;
    };
    std::vector<Player> players(kPlayers);
    for (auto& p : players) {
        p.link = std::make_unique<WireClient>(server->port);
        std::tie(p.account, p.password) = LoggedInGuest(*p.link);
    }
    std::atomic<int> acks{0};
    std::vector<std::thread> savers;
    for (auto& p : players)
        savers.emplace_back([&, player = &p] {
            for (int i = 0; i < kMostSaves; ++i) {
                if (Save(*player->link, SaveWith(player->account, i)) != 0) return;  // the server is gone
                player->acked = i;
                ++acks;
            }
        });
    for (int wait = 0; wait < 10000 && acks < kAcksBeforeKill; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server->Kill();
    for (auto& t : savers) t.join();
    ASSERT_GE(acks.load(), kAcksBeforeKill);

    server.emplace(dir.string());
    for (auto& p : players) {
        WireClient again(server->port);
        auto save = Login(again, p.account, p.password);
        ASSERT_TRUE(save) << p.account;
        EXPECT_GE(RoundOf(*save), p.acked) << p.account;
        EXPECT_LE(RoundOf(*save), p.acked + 1) << p.account;
    }
}

}  // namespace
