#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "net/NetDefine.h"
#include "net/RankMessages.h"
#include "tests/server/ServerFixture.h"

using namespace NetworkFrame;

namespace {

// A server with 64 KiB of output per link and room for three links. Its read time-out is the
// default's, far longer than any of these tests, so that only the limit a test is about closes a
// link, however slowly a loaded machine runs the test.
class ServerLimitsTest : public ServerTest {
protected:
    std::vector<std::string> ServerArgs() const override {
        return {"--max-output", "65536", "--max-sessions", "3"};
    }
};

// The same server with a half-second read time-out.
class ServerReadTimeOutTest : public ServerTest {
protected:
    std::vector<std::string> ServerArgs() const override {
        return {"--read-timeout", "0.5", "--max-output", "65536", "--max-sessions", "3"};
    }
};

// Calls `attempt` until it holds, for at most 20 s.
template <typename Attempt>
bool Eventually(Attempt attempt) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!attempt()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// One keep-alive round trip: true when the server serves the link.
bool Served(WireClient& c) {
    c.Send(ReqKeepAliveMessage{});
    auto frame = c.NextFrame();
    return frame && frame->first == ResKeepAliveMessage::kId;
}

TEST_F(ServerReadTimeOutTest, LinksThatCompleteNoFrameAreClosedByTheReadTimeOut) {
    WireClient silent(server->port), trickler(server->port);
    // One byte every 100 ms: the frame would take three times the time-out to arrive.
    std::vector<uint8_t> frame = trickler.Frame(ReqKeepAliveMessage{});
    for (uint8_t byte : frame) {
        trickler.SendRaw({byte});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(silent.DrainUntilClosed());
    EXPECT_TRUE(trickler.DrainUntilClosed());
    EXPECT_TRUE(server->Running());
}

TEST_F(ServerLimitsTest, AClientThatDoesNotReadIsClosedByTheOutputBound) {
    WireClient reader(server->port);
    LoggedInGuest(reader);
    // A long name makes every rank list about 20 KB.
    std::string name;
    for (int i = 0; i < 20000; ++i) name += static_cast<char>('a' + (i * 7919 + i / 26) % 26);
    ASSERT_EQ(Save(reader, SaveWith(name)), 0);

    WireClient deaf(server->port, /*receiveBuffer*/ 4096);
    ReqRankListMessage ask;
    ask.RankType = 1;
    std::vector<uint8_t> burst;
    for (int i = 0; i < 400; ++i) {  // 8 MB of answers, far past what the kernel holds
        auto frame = deaf.Frame(ask);
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    deaf.SendRaw(burst);
    EXPECT_TRUE(deaf.DrainUntilClosed());
    EXPECT_TRUE(Served(reader));
}

// A link past the cap hears, unasked, that the server is full (not that a login failed, which the
// game would prompt each time it tries) and is closed; a place that comes free is taken.
TEST_F(ServerLimitsTest, LinksPastTheCapAreToldTheServerIsFullUntilAPlaceIsFree) {
    auto first = std::make_unique<WireClient>(server->port);
    WireClient second(server->port), third(server->port);
    for (WireClient* c : {first.get(), &second, &third}) ASSERT_TRUE(Served(*c));

    WireClient refused(server->port);
    auto frame = refused.NextFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->first, ResCloseGameServerMessage::kId);
    ResCloseGameServerMessage full;
    ByteStream body = ByteStream::View(frame->second.data(), frame->second.size());
    full.Deserialize(body);
    EXPECT_EQ(full.Type, ResCloseGameServerMessage::kServerFull);
    EXPECT_TRUE(refused.DrainUntilClosed());

    first.reset();
    // Until the server has seen the close.
    EXPECT_TRUE(Eventually([&] {
        WireClient next(server->port);
        return Served(next);
    }));
    EXPECT_TRUE(Served(second));
    EXPECT_TRUE(Served(third));
}

// Login fields are bounded as at creation (64 bytes), and what the log shows of a refused login's
// account is one line of at most 64 bytes, whatever the client sent.
TEST_F(ServerTest, LoginFieldsAreBoundedAndTheLogShowsOneShortLineOfThem) {
    const std::string logPath = (dir / "server.log").string();
    ServerProcess logged((dir / "logged").string(), {}, {}, logPath);
    WireClient c(logged.port);
    std::string flood;
    while (flood.size() < 10000) flood += "line of text\nwith\r\nbreaks\t";
    const std::string longest(NetDefine::MAX_ACCOUNT_LENGTH, 'n');
    struct Case {
        std::string account, password;
        int result;
    };
    for (const Case& k : {Case{longest, "pw", -1}, Case{longest + "n", "pw", -3}, Case{"nobody", longest + "p", -3},
                          Case{flood, "pw", -3}, Case{"evil\nlogin x result 0", "pw", -1}}) {
        SCOPED_TRACE(k.account.size());
        int result = 0;
        EXPECT_FALSE(Login(c, k.account, k.password, &result));
        EXPECT_EQ(result, k.result);
    }
    ASSERT_TRUE(logged.Stop());
    std::ifstream log(logPath);
    std::string line;
    int refusals = 0;
    while (std::getline(log, line)) {
        EXPECT_EQ(line.rfind("[", 0), 0u) << "a line the client's text began: " << line.substr(0, 200);
        if (line.find("login ") != std::string::npos) {
            EXPECT_LE(line.size(), 160u) << line.substr(0, 200);
            ++refusals;
            EXPECT_NE(line.find(" result -"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(refusals, 5);
}

// With 64 descriptors, a hundred links run the server out of them; it waits instead of failing,
// and serves again once the links are gone.
TEST_F(ServerTest, TheAcceptLoopOutlastsRunningOutOfDescriptors) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime needs descriptors of its own to check a call; with none left it
    // reports the server's own calls as faults. The plain build covers this case.
    GTEST_SKIP() << "needs free descriptors under the sanitizers";
#endif
    ServerProcess tight((dir / "tight").string(), {"--max-sessions", "1000"}, {"prlimit", "--nofile=64", "--"});
    {
        std::vector<std::unique_ptr<WireClient>> flood;
        for (int i = 0; i < 100; ++i) flood.push_back(std::make_unique<WireClient>(tight.port));
        for (auto& c : flood) c->Send(ReqKeepAliveMessage{});
        ASSERT_TRUE(Served(*flood.front()));
    }
    EXPECT_TRUE(Eventually([&] {
        WireClient next(tight.port);
        return Served(next);
    }));
    EXPECT_TRUE(tight.Running());
}

}  // namespace
