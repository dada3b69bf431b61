#include <atomic>
#include <mutex>

#include "core/AccountSave.h"
#include "core/ConfigLoadMgr.h"
#include "core/WordStork.h"
#include "net/NetworkInfoMgr.h"
#include "net/NetworkSendMgr.h"
#include "tests/net/ClientFixture.h"

using namespace NetworkFrame;

namespace {

// The account flow on top of the hub: the server list names the loopback peer.
class ReconnectTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        info = NetworkInfoMgr::Instance();
        send = NetworkSendMgr::Instance();
        Step(30);  // 3 s into the game
    }
    void ConnectFromList() {
        int accepts = peer.Accepts();
        ASSERT_TRUE(send->OnServerList(R"({"serverGroupList":[{"serverList":[{"id":"4","ip":"127.0.0.1","port":)" +
                                       std::to_string(peer.Port()) + "}]}]}"));
        AwaitLink(accepts);
    }
    void AwaitLink(int acceptsBefore) {
        ASSERT_TRUE(WaitState(NetState::Connected));
        ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return peer.Accepts() > acceptsBefore; }));
        Step(2);
    }
    void DropLink() {
        peer.CloseClient();
        ASSERT_TRUE(WaitState(NetState::Droped));
    }
    // Steps until the scheduled attempt has started, at most `frames` frames; the unscaled time it
    // started at.
    double AwaitAttempt(int frames = 40) {
        EXPECT_TRUE(StepUntil([&] { return hub->IsRunning(); }, frames));
        return Time::unscaledTime;
    }

    // The game's text table, for the wait line; emptied again when the test ends.
    struct Texts {
        Texts() { Ostframework::ConfigLoadMgr::LoadLocalConfig(); }
        ~Texts() { Ostframework::ConfigLoadMgr::Reset(); }
    };

    NetworkInfoMgr* info = nullptr;
    NetworkSendMgr* send = nullptr;
};

// The first attempt starts at once; the next one no earlier than 2 s after it; drops while an
// attempt is scheduled schedule nothing new.
TEST_F(ReconnectTest, AttemptsAtLeastTwoSecondsApart) {
    ConnectFromList();
    EXPECT_EQ(send->currentServer()->id, 4);
    DropLink();
    int accepts = peer.Accepts();  // before any step: the reconnect may be accepted within them
    Step(2);
    EXPECT_EQ(send->ReconnectCount(), 1);
    double first = AwaitAttempt();
    EXPECT_LE(first, 3.6);  // the frame after the drop was seen
    AwaitLink(accepts);
    EXPECT_FALSE(send->IsReconnecting());  // no account: finished as soon as the link is up

    DropLink();
    Step(2);
    send->OnNetDroped(false);
    send->OnNetDroped(true);
    EXPECT_EQ(send->ReconnectCount(), 1);
    double second = AwaitAttempt();
    EXPECT_GE(second - first, NetworkSendMgr::RECONNECT_RETRY_DELAY - 1e-4);
    EXPECT_LT(second - first, NetworkSendMgr::RECONNECT_RETRY_DELAY + 0.3);
}

// With the game paused (time scale 0) the reconnect still comes: its wait runs on real time.
TEST_F(ReconnectTest, APausedGameReconnects) {
    ConnectFromList();
    int accepts = peer.Accepts();
    DropLink();
    Step(2);  // the first attempt starts at once
    AwaitAttempt();
    AwaitLink(accepts);
    struct Paused {
        Paused() { Time::timeScale = 0.0f; }
        ~Paused() { Time::timeScale = 1.0f; }
    } paused;
    accepts = peer.Accepts();
    DropLink();
    Step(2);
    EXPECT_EQ(send->ReconnectCount(), 1);
    AwaitAttempt();  // the retry delay after the first, on real time
    AwaitLink(accepts);
    EXPECT_FALSE(send->IsReconnecting());
}

// A fresh connection (no reconnect running) drops what the hub kept for a resend.
TEST_F(ReconnectTest, FreshConnectDropsTheQueue) {
    hub->AddFailedToSendMessage(std::make_shared<ReqServerTimeMessage>());
    ConnectFromList();
    EXPECT_EQ(hub->FailedToSendMessageCount(), 0);
}

// Messages sent while the link is down go out after the reconnect: at once without an account;
// with one, only after the game logged in again and merged the server's save. A refused
// re-login leaves the reconnect open until a player base info arrives.
TEST_F(ReconnectTest, ResendAfterReconnectAndLogin) {
    AccountSave save(true);
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn ? "logged in" : "no account");
        SetUp();
        std::vector<std::pair<std::string, std::string>> merged;
        NetworkHooks::accountDat = [&]() -> const AccountSave* { return loggedIn ? &save : nullptr; };
        NetworkHooks::setServerDat = [&](const std::string& a, const std::string& t) { merged.emplace_back(a, t); };
        LocalSaveMgr::globalDat.loginAccountList[LocalSaveMgr::globalDat.lastLoginChannel] = {"guest7", "pw7"};
        ConnectFromList();
        NextClientId();  // the start-up's server-time request
        DropLink();
        send->GetServerTime();  // queued
        EXPECT_EQ(hub->FailedToSendMessageCount(), 1);
        EXPECT_TRUE(hub->IsRunning());  // the drop is handled on the next frame, not inside the send
        Step();
        int accepts = peer.Accepts();
        AwaitAttempt();
        AwaitLink(accepts);
        if (loggedIn) {
            auto login = NextClientMessage<ReqLoginMessage>();
            EXPECT_EQ(login.Account, "guest7");
            EXPECT_EQ(login.Password, "pw7");
            EXPECT_EQ(login.ServerId, 4);
            EXPECT_EQ(hub->FailedToSendMessageCount(), 1);
            ResLoginResultMessage refused;
            refused.Result = -2;
            ServerSends(refused);
            DeliverToClient(1);
            EXPECT_TRUE(send->IsReconnecting());
            EXPECT_EQ(prompts, std::vector<std::string>{"Wrong password."});
            ResPlayerBaseInfoMessage base;
            base.PlayerInfo = "server copy";
            ServerSends(base);
            DeliverToClient(1);
            EXPECT_EQ(merged, (std::vector<std::pair<std::string, std::string>>{{"guest7", "server copy"}}));
        }
        EXPECT_FALSE(send->IsReconnecting());
        EXPECT_EQ(NextClientId(), ReqServerTimeMessage::kId);
        EXPECT_EQ(hub->FailedToSendMessageCount(), 0);
        EXPECT_EQ(ui->showLoading, 0);
        TearDown();
    }
}

// A server list the game cannot use is fetched again, a little later each time, while the wait
// line says what is wrong with it; once mended the game connects and asks for the clock.
TEST_F(ReconnectTest, ABadServerListIsFetchedAgainUntilItIsMended) {
    Texts texts;
    GameObject::Create("ServerMgr")->AddComponent<ServerMgr>();
    Step();
    using Reason = NetworkSendMgr::WaitReason;
    const std::string good =
        R"({"serverGroupList":[{"serverList":[{"id":5,"ip":"127.0.0.1","port":)" + std::to_string(peer.Port()) + "}]}]}";
    struct Served {
        std::string body;
        Reason reason;  // what the wait line says after it
        int word;
    };
    const std::vector<Served> lists = {
        {"<html>not found</html>", Reason::ListUnreadable, NetworkSendMgr::kListUnreadableWord},
        {"  \n", Reason::ListEmpty, NetworkSendMgr::kListEmptyWord},
        {R"({"serverGroupList":[{"serverList":[]}]})", Reason::ListEmpty, NetworkSendMgr::kListEmptyWord},
        {R"({"serverGroupList":[{"serverList":[{"id":5,"ip":"h","port":70000}]}]})", Reason::ListBadPort,
         NetworkSendMgr::kListBadPortWord},
        {good, Reason::None, 0},
    };
    std::mutex lock;
    size_t asked = 0;
    std::atomic<size_t> answered{0};
    ServerMgr::httpGet = [&](const std::string&) {
        std::lock_guard held(lock);
        const std::string body = lists[std::min(asked, lists.size() - 1)].body;
        ++asked;
        ++answered;
        return ServerMgr::Response{true, body};
    };
    int accepts = peer.Accepts();
    const int requestsBefore = ServerMgr::RequestCount();
    send->GetServerList();
    std::vector<double> askedAt;
    for (size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(lists[i].body);
        ASSERT_TRUE(StepUntil([&] { return ServerMgr::RequestCount() - requestsBefore > static_cast<int>(i); }, 200));
        askedAt.push_back(Time::unscaledTime);
        ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return answered > i; }));
        ASSERT_TRUE(StepUntil([&] { return send->Waiting() == lists[i].reason; }, 50));
        if (lists[i].word == 0) break;
        const std::string said = send->WaitText();
        const std::string word = WordStork::GetWord(lists[i].word);
        ASSERT_NE(word.find("{0}"), std::string::npos);
        EXPECT_EQ(said.substr(0, word.find("{0}")), word.substr(0, word.find("{0}"))) << said;
        EXPECT_EQ(said.find("{0}"), std::string::npos) << said;
        EXPECT_EQ(send->currentServer(), std::nullopt);
    }
    // A second, then two, four and eight between the fetches.
    ASSERT_EQ(askedAt.size(), lists.size());
    for (size_t i = 1; i < askedAt.size(); ++i) {
        const double expected = NetworkSendMgr::kListRetryFirst * static_cast<double>(1 << (i - 1));
        EXPECT_GE(askedAt[i] - askedAt[i - 1], expected - 1e-3) << i;
        EXPECT_LE(askedAt[i] - askedAt[i - 1], expected + 0.5) << i;
    }
    AwaitLink(accepts);
    EXPECT_EQ(send->currentServer()->id, 5);
    EXPECT_EQ(send->WaitText(), "");
}

// A full server is said once, with the next try, and tried again four, then eight seconds later,
// not every two; the start-up's clock is asked for on the link that the server at last keeps.
TEST_F(ReconnectTest, AFullServerIsSaidOnceAndTriedAgainLessOften) {
    Texts texts;
    ConnectFromList();
    EXPECT_EQ(NextClientId(), ReqServerTimeMessage::kId);  // start-up's request, lost with the link
    double refusedAt = 0;
    std::vector<double> attempts;
    for (int refusal = 0; refusal < 2; ++refusal) {
        SCOPED_TRACE(refusal);
        int accepts = peer.Accepts();
        ResCloseGameServerMessage full;
        full.Type = ResCloseGameServerMessage::kServerFull;
        ServerSends(full);
        DeliverToClient(1);
        refusedAt = Time::unscaledTime;
        EXPECT_EQ(send->Waiting(), NetworkSendMgr::WaitReason::ServerFull);
        EXPECT_EQ(send->WaitText(), WordStork::Format(WordStork::GetWord(NetworkSendMgr::kServerFullWord),
                                                      refusal == 0 ? 4 : 8));
        DropLink();
        Step(2);
        attempts.push_back(AwaitAttempt(200) - refusedAt);
        AwaitLink(accepts);
        EXPECT_EQ(NextClientId(), ReqServerTimeMessage::kId);
    }
    EXPECT_GE(attempts[0], NetworkSendMgr::kFullRetryFirst - 0.2);
    EXPECT_LE(attempts[0], NetworkSendMgr::kFullRetryFirst + 0.5);
    EXPECT_GE(attempts[1], 2 * NetworkSendMgr::kFullRetryFirst - 0.2);
    EXPECT_TRUE(prompts.empty()) << "start-up's wait line says it, not a prompt";

    ResServerTimeMessage time;
    time.Time = 1714536000123;
    ServerSends(time);
    DeliverToClient(1);
    EXPECT_EQ(send->Waiting(), NetworkSendMgr::WaitReason::None);

    // Full again once the game runs: one prompt for the whole streak.
    for (int refusal = 0; refusal < 2; ++refusal) {
        int accepts = peer.Accepts();
        ResCloseGameServerMessage full;
        full.Type = ResCloseGameServerMessage::kServerFull;
        ServerSends(full);
        DeliverToClient(1);
        DropLink();
        Step(2);
        AwaitAttempt(200);
        AwaitLink(accepts);
    }
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts.front().substr(0, 20), WordStork::GetWord(NetworkSendMgr::kServerFullWord).substr(0, 20));
}

}  // namespace
