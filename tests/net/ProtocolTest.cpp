/*
 * Drives Protocol with hand-built frames and checks what comes out of its queue. ReceiveProtocol
 * turns a frame into a message and queues it; handlers run later, when ProcessProtocol dispatches
 * up to 20 messages or Clear dispatches everything left. The fixture records dispatched ids in
 * `seen` and login results in `results`, so both order and count can be compared. Its LogCapture
 * picks up the lines Protocol writes about drops, bad frames and duplicate registrations.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "net/AccountMessages.h"
#include "net/NetDefine.h"
#include "net/Protocol.h"
#include "net/SaveMessages.h"
#include "net/WireFrame.h"

using namespace NetworkFrame;
using Bytes = std::vector<uint8_t>;

namespace {

// Feeds frames (id and body) to a Protocol as the receive thread does, and records dispatches.
class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs for each dispatched message, including one whose id has no subscriber, so an empty
        // `seen` means nothing was dispatched.
        protocol.OnReceiveMsgEvent = [this](Message& m) { seen.push_back(m.GetId()); };
        protocol.OnResLoginResultMessage.Add(
            [this](Message& m) { results.push_back(static_cast<ResLoginResultMessage&>(m).Result); });
    }
    // The frame is only the id, four bytes with the highest first, and then the body; size and
    // check word do not reach this layer. The buffer ends with this call, long before the message
    // is dispatched.
    void Feed(int id, const Bytes& body) {
        Bytes frame(4);
        WireFrame::PutU32(frame.data(), static_cast<uint32_t>(id));
        frame.insert(frame.end(), body.begin(), body.end());
        ByteStream s = ByteStream::View(frame.data(), frame.size());
        protocol.ReceiveProtocol(s);
    }
    void FeedLogin(int result) {
        Bytes body(4);
        WireFrame::PutU32(body.data(), static_cast<uint32_t>(result));
        Feed(100201, body);
    }

    LogCapture log;
    Protocol protocol;
    std::vector<int> seen;
    std::vector<int> results;
};

TEST_F(ProtocolTest, DispatchesTwentyATickInArrivalOrder) {
    // 45 messages are two full ticks and five over. The late one makes 46, so the ticks dispatch
    // 20, 20, 6 and 0.
    for (int i = 0; i < 45; ++i) FeedLogin(i);
    protocol.ProcessProtocol(false);
    EXPECT_EQ(results.size(), 20u);
    FeedLogin(100);  // arrives during the second tick
    protocol.ProcessProtocol(false);
    EXPECT_EQ(results.size(), 40u);
    protocol.ProcessProtocol(false);
    protocol.ProcessProtocol(false);
    ASSERT_EQ(results.size(), 46u);
    for (int i = 0; i < 45; ++i) EXPECT_EQ(results[static_cast<size_t>(i)], i);
    EXPECT_EQ(results.back(), 100);
}

// A server that floods the client fills the queue up to its bound; later arrivals are dropped,
// logged when the dropping starts and when the queue has room again; what was kept is dispatched
// in order.
TEST_F(ProtocolTest, AFloodIsBoundedAndItsDropsLogged) {
    constexpr int kMax = NetDefine::MAX_PENDING_MESSAGES;
    for (int i = 0; i < kMax + 50; ++i) FeedLogin(i);
    EXPECT_EQ(protocol.PendingCount(), static_cast<size_t>(kMax));
    EXPECT_EQ(protocol.DroppedCount(), 50);
    // Fifty drops give one line, not fifty: only the start of the dropping is logged.
    EXPECT_EQ(log.Count("Message queue full (1024 waiting), dropping ResLoginResultMessage"), 1);
    protocol.ProcessProtocol(false);
    EXPECT_EQ(protocol.PendingCount(), static_cast<size_t>(kMax - Protocol::PROCESS_NUM_PERFRAME));
    // One tick has left 1004 waiting, so this message is accepted, and its arrival is what logs
    // the end of the dropping.
    FeedLogin(-1);
    EXPECT_TRUE(log.Contains("Message queue has room again, 50 messages were dropped."));
    protocol.Clear();
    // The 1024 kept messages, 0 to 1023, plus the -1; numbers 1024 to 1073 were dropped.
    ASSERT_EQ(results.size(), static_cast<size_t>(kMax + 1));
    for (int i = 0; i < kMax; ++i) ASSERT_EQ(results[static_cast<size_t>(i)], i);
    EXPECT_EQ(results.back(), -1);
    EXPECT_EQ(protocol.PendingCount(), 0u);
}

TEST_F(ProtocolTest, ClearDispatchesEverythingAtOnce) {
    for (int i = 0; i < 45; ++i) FeedLogin(i);
    // Clear hands the waiting messages to their handlers rather than discarding them, and the
    // limit of 20 does not apply.
    protocol.Clear();
    EXPECT_EQ(results.size(), 45u);
}

TEST_F(ProtocolTest, BadFramesProduceNoDispatch) {
    Feed(123456, {});                  // not registered
    Feed(100201, {0, 0});              // truncated body
    Feed(400205, {});                  // registered, but the body is missing
    Bytes tooShort = {0, 1};
    ByteStream s = ByteStream::View(tooShort.data(), tooShort.size());
    protocol.ReceiveProtocol(s);       // shorter than its id
    // Dispatches whatever was queued, so a bad frame that got through would show up in `seen`.
    protocol.Clear();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains("Protocol 123456 not regist"));
    EXPECT_TRUE(log.Contains("@@Message mismatch (network thread) 100201:ResLoginResultMessage."));
}

TEST_F(ProtocolTest, SharedIdReadsAsCloseGameAndKeepAliveHasNoHandler) {
    int closeType = 0;
    // The cast to a reference throws if the id produced another message type, so it checks the
    // type as well.
    protocol.OnResCloseGameMessage.Add(
        [&](Message& m) { closeType = dynamic_cast<ResCloseGameServerMessage&>(m).Type; });
    Feed(100205, {0, 0, 0, 1});
    Feed(100200, {});
    protocol.Clear();
    EXPECT_EQ(closeType, 1);
    EXPECT_EQ(seen, (std::vector<int>{100205, 100200}));
    EXPECT_TRUE(protocol.IsInsignificantProtocol(100200));
    EXPECT_FALSE(protocol.IsInsignificantProtocol(100205));
}

TEST_F(ProtocolTest, HandlersRunPerSubscriptionAndDuplicateRegistrationKeepsTheFirst) {
    int calls = 0;
    auto count = [&](Message&) { ++calls; };
    int first = protocol.OnResServerTimeMessage.Add(count);
    protocol.OnResServerTimeMessage.Add(count);
    Feed(100202, Bytes(8, 0));
    protocol.Clear();
    EXPECT_EQ(calls, 2);
    // Add returns a number for each subscription, so removing the first leaves the second,
    // although both hold the same callable: 2 calls before, 1 more after.
    protocol.OnResServerTimeMessage.Remove(first);
    Feed(100202, Bytes(8, 0));
    protocol.Clear();
    EXPECT_EQ(calls, 3);

    MessageEvent other;
    protocol.Regist(100202, [] { return std::make_unique<ResSavePlayerResultMessage>(); }, other);
    EXPECT_TRUE(log.Contains("Duplicate regist id 100202"));
    EXPECT_EQ(protocol.GetMessageEvent(100202), &protocol.OnResServerTimeMessage);
}

}  // namespace
