#include "net/SaveMessages.h"
#include "tests/net/ClientFixture.h"

using namespace NetworkFrame;

namespace {

using HubTest = ClientTest;

std::shared_ptr<ReqSavePlayerMessage> Save(const std::string& data) {
    auto m = std::make_shared<ReqSavePlayerMessage>();
    m->Data = data;
    return m;
}

// After more than keepAliveIdle without a frame the hub tests the link once; an answer within
// keepAliveWait passes the test, silence drops the link at the first tick past the wait.
TEST_F(HubTest, KeepAliveTestAndTimeOut) {
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "silent");
        SetUp();
        log.Clear();
        ConnectHub();
        Step(97);  // 9.9 s since the start: not idle long enough yet
        EXPECT_FALSE(log.Contains("Send keep alive msg"));
        Step(4);
        EXPECT_EQ(NextClientId(), ReqKeepAliveMessage::kId);
        if (answered) {
            ServerSends(ResKeepAliveMessage());
            DeliverToClient(1);
            Step(60);  // 6 s more: the test was passed, the next one is still 4 s away
            EXPECT_EQ(hub->CurNetState(), NetState::Connected);
            EXPECT_EQ(hub->ReceivedMessageCount(), 0);  // the answer does not count as a message
        } else {
            Step(46);
            EXPECT_EQ(hub->CurNetState(), NetState::Connected);
            Step(8);
            EXPECT_EQ(hub->CurNetState(), NetState::Droped);
            EXPECT_TRUE(log.Contains("KeepAlive Test timeout!"));
        }
        TearDown();
    }
}

// A second login inside the lock time is skipped; after the lock times out the next one goes out
// and locks again; its result unlocks; StopNetWork ends a lock in force.
TEST_F(HubTest, LoginLock) {
    std::vector<LockMsgStatus> changes;
    int timeOuts = 0;
    hub->OnLockMsgStatusChangeEvent.Add([&](LockMsgStatus s) { changes.push_back(s); });
    hub->OnLockMsgTimeOutEvent.Add([&](const LockMsgInfo&) { ++timeOuts; });
    ConnectHub();
    hub->SendMessage(std::make_shared<ReqLoginMessage>(), false);
    EXPECT_EQ(hub->LockStatus(), LockMsgStatus::Lock);
    hub->SendMessage(std::make_shared<ReqLoginMessage>(), false);
    EXPECT_TRUE(log.Contains("Network is in lock mode ReqLoginMessage, skip msg ReqLoginMessage."));
    hub->SendMessage(Save("x"), false);  // other messages pass a lock
    EXPECT_EQ(NextClientId(), ReqLoginMessage::kId);
    EXPECT_EQ(NextClientId(), ReqSavePlayerMessage::kId);

    Step(102);  // past the 10 s lock
    EXPECT_EQ(hub->LockStatus(), LockMsgStatus::TimeOut);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_TRUE(log.Contains("Send msg ReqLoginMessage<-->ResLoginResultMessage timeout!"));
    hub->SendMessage(std::make_shared<ReqLoginMessage>(), false);
    EXPECT_EQ(NextClientId(), ReqKeepAliveMessage::kId);  // the link was idle for 10 s meanwhile
    EXPECT_EQ(NextClientId(), ReqLoginMessage::kId);
    ServerSends(ResLoginResultMessage());
    DeliverToClient(1);
    EXPECT_EQ(hub->LockStatus(), LockMsgStatus::Unlock);

    hub->SendMessage(std::make_shared<ReqLoginMessage>(), false);
    hub->StopNetWork();
    EXPECT_EQ(timeOuts, 2);
    EXPECT_EQ(hub->LockStatus(), LockMsgStatus::Unlock);
    EXPECT_EQ(changes, (std::vector<LockMsgStatus>{LockMsgStatus::Lock, LockMsgStatus::TimeOut, LockMsgStatus::Lock,
                                                   LockMsgStatus::Unlock, LockMsgStatus::Lock, LockMsgStatus::Unlock}));
}

// Sends on a dropped link wait in the queue (the first one announces the drop); a resend on a new
// link sends them in order with fresh frame counters and empties the queue.
TEST_F(HubTest, QueueWhileDroppedAndResend) {
    std::vector<bool> drops;
    hub->OnNetDropedEvent.Add([&](bool queued) { drops.push_back(queued); });
    ConnectHub();
    peer.CloseClient();
    ASSERT_TRUE(WaitState(NetState::Droped));
    hub->SendMessage(Save("a"), false);
    EXPECT_TRUE(drops.empty());  // announced after the send, on the next frame
    Step();
    ASSERT_FALSE(drops.empty());
    EXPECT_TRUE(drops.front());
    drops.resize(1);
    hub->StopNetWork();
    hub->SendMessage(Save("b"), false);  // the drop is known: queued without a new announcement
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_EQ(hub->FailedToSendMessageCount(), 2);

    ConnectHub();
    hub->ResendFailedToSendMessage();
    EXPECT_EQ(hub->FailedToSendMessageCount(), 0);
    for (std::string data : {"a", "b"}) {
        auto frame = peer.NextClientFrame();
        ASSERT_TRUE(frame);
        ByteStream body = ByteStream::View(frame->data() + 16, frame->size() - 16);
        ReqSavePlayerMessage m;
        m.Deserialize(body);
        EXPECT_EQ(m.Data, data);
    }
    EXPECT_EQ(hub->TcpConnection().SendMessageCount(), 2);  // counters restarted with the link
}

// The drop's handler stops the network, which dispatches every queued server message. A send on
// the dropped link must not run those handlers inside the sender's own call: the drop is announced
// once, on the next frame, however many sends met it.
TEST_F(HubTest, ADropMetBySendsIsAnnouncedAfterTheyReturn) {
    bool sending = false;
    std::vector<bool> resultHandledWhileSending;
    int drops = 0;
    hub->Protocol().OnResLoginResultMessage.Add([&](Message&) { resultHandledWhileSending.push_back(sending); });
    hub->OnNetDropedEvent.Add([&](bool) {
        ++drops;
        hub->StopNetWork();
    });
    ConnectHub();
    ServerSends(ResLoginResultMessage());
    ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return hub->Protocol().PendingCount() >= 1; }));
    peer.CloseClient();
    ASSERT_TRUE(WaitState(NetState::Droped));

    sending = true;
    hub->SendMessage(Save("a"), false);
    hub->SendMessage(Save("b"), false);
    sending = false;
    EXPECT_EQ(drops, 0);
    EXPECT_TRUE(resultHandledWhileSending.empty());
    EXPECT_EQ(hub->FailedToSendMessageCount(), 2);

    Step();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(resultHandledWhileSending, std::vector<bool>{false});
    EXPECT_EQ(hub->FailedToSendMessageCount(), 2);
}

// A flood of sends on a dropped link keeps only the newest messages, with the drops logged; a
// resend on the next link sends those, oldest first.
TEST_F(HubTest, AFloodOnADroppedLinkIsBounded) {
    constexpr int kSent = NetDefine::MAX_FAILED_TO_SEND_MESSAGES + 300;
    ConnectHub();
    peer.CloseClient();
    ASSERT_TRUE(WaitState(NetState::Droped));
    for (int i = 0; i < kSent; ++i) hub->SendMessage(Save(std::to_string(i)), false);
    EXPECT_EQ(hub->FailedToSendMessageCount(), NetDefine::MAX_FAILED_TO_SEND_MESSAGES);
    EXPECT_TRUE(log.Contains("Failed-to-send queue full (128), dropping the oldest: ReqSavePlayerMessage."));
    Step();
    hub->StopNetWork();

    ConnectHub();
    hub->ResendFailedToSendMessage();
    for (int i = kSent - NetDefine::MAX_FAILED_TO_SEND_MESSAGES; i < kSent; ++i)
        ASSERT_EQ(NextClientMessage<ReqSavePlayerMessage>().Data, std::to_string(i));
}

// Before any drop, a send while the link is not up is lost with a warning; a resend with the
// link down empties the queue and loses its messages.
TEST_F(HubTest, SendsThatAreLost) {
    hub->SendMessage(Save("early"), false);
    EXPECT_TRUE(log.Contains("Send message ReqSavePlayerMessage failed, tcp not connected!"));
    EXPECT_EQ(hub->FailedToSendMessageCount(), 0);
    ConnectHub();
    log.Clear();
    peer.CloseClient();
    ASSERT_TRUE(WaitState(NetState::Droped));
    hub->SendMessage(Save("queued"), false);
    hub->StopNetWork();
    hub->ResendFailedToSendMessage();
    EXPECT_EQ(hub->FailedToSendMessageCount(), 0);
    EXPECT_TRUE(log.Contains("Send message ReqSavePlayerMessage failed, tcp not connected!"));
}

// The tick runs on real time: a stopped game clock neither holds back dispatch nor the keep-alive.
TEST_F(HubTest, TicksOnUnscaledTime) {
    ConnectHub();
    Time::timeScale = 0.0f;
    ResLoginResultMessage result;
    result.Result = 3;
    ServerSends(result);
    DeliverToClient(1);
    EXPECT_EQ(hub->ReceivedMessageCount(), 1);
    Step(106);
    EXPECT_TRUE(log.Contains("Send keep alive msg"));
    Time::timeScale = 1.0f;
}

}  // namespace
