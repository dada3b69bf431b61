#include "core/AccountSave.h"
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
    // Steps until the scheduled attempt has started; the unscaled time it started at.
    double AwaitAttempt() {
        EXPECT_TRUE(StepUntil([&] { return hub->IsRunning(); }, 40));
        return Time::unscaledTime;
    }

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

}  // namespace
