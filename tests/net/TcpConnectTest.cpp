/*
 * Runs TcpConnect against a LoopbackPeer over real sockets and checks the bytes sent, the frames
 * delivered and the state changes. A client frame is a size, a check word, the id, one more word
 * and the body; a server frame is a size, the id and the body. The size leaves out its own four
 * bytes, and its top byte carries the flags for compressed and enciphered. Frames are delivered on
 * a pool thread, so the fixture collects them under a lock and the tests wait with a time limit
 * instead of checking at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"
#include "net/AccountMessages.h"
#include "net/SaveMessages.h"
#include "net/TcpConnect.h"
#include "tests/net/LoopbackPeer.h"

using namespace NetworkFrame;
using Bytes = std::vector<uint8_t>;

namespace {

// The fixed part of the check word, which is size ^ counter ^ this value; the tests compute the
// same sum to compare.
constexpr uint32_t kConstant = 0x5A17C0DE;

// A connection to a LoopbackPeer that records every delivered frame (id and body).
class TcpConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        link.SetCheckWord(kConstant);
        link.SetEncryptionKey({'k', 'e', 'y'});
        // Called on a pool thread while the test thread reads `frames`, hence the lock. The bytes
        // are copied out, from the stream's position to its end, because the test looks at them
        // after the call has returned.
        link.SetReceiveMsgEvent([this](ByteStream& s) {
            std::lock_guard lock(m);
            frames.emplace_back(s.Data() + s.Position(), s.Data() + s.Length());
            cv.notify_all();
        });
        link.SetIpAddress("127.0.0.1", peer.Port());
    }
    // Connects and waits until the peer holds the new link.
    void Connect() {
        // Read before connecting: on a reconnect the peer has already accepted once, and waiting
        // for any accept would be satisfied by the old link.
        const int accepts = peer.Accepts();
        link.StartConnect();
        ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return link.CurNetState() == NetState::Connected; }));
        ASSERT_TRUE(peer.WaitAccepted(accepts + 1));
    }
    // Takes the oldest frame, or returns an empty one when none arrives in time, so callers check
    // the size before they slice it.
    Bytes NextFrame() {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, LoopbackPeer::kTimeout, [&] { return !frames.empty(); })) return {};
        Bytes f = frames.front();
        frames.erase(frames.begin());
        return f;
    }
    bool WaitDropped() {
        return LoopbackPeer::WaitUntil([&] { return link.CurNetState() == NetState::Droped; });
    }
    static Bytes Id(int id) {
        Bytes b(4);
        WireFrame::PutU32(b.data(), static_cast<uint32_t>(id));
        return b;
    }
    // Reads four bytes from offset `at`, highest first. It does not check the length, so the frame
    // must hold at least at + 4 bytes.
    static uint32_t Word(const Bytes& frame, size_t at) { return WireFrame::GetU32(frame.data() + at); }

    LogCapture log;
    LoopbackPeer peer;
    TcpConnect link;
    std::mutex m;
    std::condition_variable cv;
    std::vector<Bytes> frames;
};

TEST_F(TcpConnectTest, ClientFramesCarryTheCounterFromZeroAfterEachConnect) {
    Connect();
    ReqLoginMessage login;
    login.Account = "ab";
    link.SendMessage(login, false);
    link.SendMessage(ReqKeepAliveMessage{}, false);
    auto first = peer.NextClientFrame(), second = peer.NextClientFrame();
    ASSERT_TRUE(first && second);
    uint32_t size = static_cast<uint32_t>(first->size() - 4);
    EXPECT_EQ(Word(*first, 0), size);
    EXPECT_EQ(Word(*first, 4), size ^ 0u ^ kConstant);
    EXPECT_EQ(Word(*first, 8), 100101u);
    EXPECT_EQ(Word(*first, 12), 0u);
    // A message without a body still counts 12 bytes: check word, id and the word after it.
    EXPECT_EQ(Word(*second, 0), 12u);
    // The second frame on the link carries counter 1.
    EXPECT_EQ(Word(*second, 4), 12u ^ 1u ^ kConstant);

    link.CloseConnect();
    Connect();
    link.SendMessage(ReqKeepAliveMessage{}, false);
    auto afterReconnect = peer.NextClientFrame();
    ASSERT_TRUE(afterReconnect);
    // The counter is 0 again after the reconnect, and a XOR with 0 changes nothing, so it is left
    // out here.
    EXPECT_EQ(Word(*afterReconnect, 4), 12u ^ kConstant);
}

TEST_F(TcpConnectTest, SendBufferLimitAndEncipheredBodies) {
    Connect();
    ReqSavePlayerMessage tooBig, largest;
    // The 20 bytes are the four header words (16) and the length in front of the string (4). The
    // limit itself is already too long; one byte less is the longest frame that goes out.
    tooBig.Data.assign(10240 - 20, 'x');   // a frame of 10240 bytes
    largest.Data.assign(10239 - 20, 'y');  // 10239 bytes
    link.SendMessage(tooBig, false);
    EXPECT_TRUE(log.Contains("Message size exceed the MAX_SEND_BUFFER_LENGTH!"));
    EXPECT_EQ(link.SendMessageCount(), 0);
    link.SendMessage(largest, false);
    auto frame = peer.NextClientFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), 10239u);
    EXPECT_EQ(Word(*frame, 4), 10235u ^ 0u ^ kConstant);  // the refused frame took no counter

    ReqSavePlayerMessage secret;
    secret.Data = "abc";
    link.SendMessage(secret, true);
    auto sealed = peer.NextClientFrame();
    ASSERT_TRUE(sealed);
    // 19 is three header words (12), the string length (4) and three letters; the bit in the top
    // byte marks the body as enciphered.
    EXPECT_EQ(Word(*sealed, 0), 19u | 0x02000000u);
    // Only the part after the 16 header bytes is enciphered. The same routine with the same key
    // turns it back.
    Bytes body(sealed->begin() + 16, sealed->end());
    WireFrame::EncryptDecrypt(body.data(), body.size(), 0, {'k', 'e', 'y'});
    EXPECT_EQ(body, (Bytes{0, 0, 0, 3, 'a', 'b', 'c'}));
}

TEST_F(TcpConnectTest, FramesArriveWholeWhetherSplitOrJoined) {
    Connect();
    Bytes a = *WireFrame::BuildServerFrame(100202, {0, 0, 0, 0, 0, 0, 0, 9}, false, nullptr);
    Bytes b = *WireFrame::BuildServerFrame(100201, {0, 0, 0, 1}, false, nullptr);
    // Even the size arrives in pieces, so the reader has to collect a whole header before it can
    // use it.
    peer.SendByteByByte(a);
    Bytes joined = b;
    joined.insert(joined.end(), a.begin(), a.end());
    // Two frames in one write: the reader must stop at the end of the first and keep the rest for
    // the second.
    peer.Send(joined);
    const Bytes ids[] = {Id(100202), Id(100201), Id(100202)};
    for (const Bytes& id : ids) {
        Bytes f = NextFrame();
        ASSERT_GE(f.size(), 4u);
        EXPECT_EQ(Bytes(f.begin(), f.begin() + 4), id);
    }
    EXPECT_EQ(link.CurNetState(), NetState::Connected);
}

TEST_F(TcpConnectTest, CompressedAndEncipheredFramesAreUndoneInOrder) {
    Connect();
    Bytes body(3000, 0);
    // The pattern repeats every 256 bytes, so it compresses, yet neighbouring bytes differ, so a
    // shifted or cut body would not compare equal.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 7);
    Bytes key = {'k', 'e', 'y'};
    // Compressed, enciphered, then both. The last kind comes out right only if the two steps are
    // undone in the reverse of the order they were applied.
    const std::pair<bool, const Bytes*> kinds[] = {{true, nullptr}, {false, &key}, {true, &key}};
    for (auto [compress, k] : kinds) {
        peer.SendServerFrame(200201, body, compress, k);
        Bytes f = NextFrame();
        ASSERT_EQ(f.size(), body.size() + 4);
        EXPECT_EQ(Bytes(f.begin(), f.begin() + 4), Id(200201));
        EXPECT_EQ(Bytes(f.begin() + 4, f.end()), body);
    }
    // The count goes up on the pool thread just after the frame is handed on.
    EXPECT_TRUE(LoopbackPeer::WaitUntil([&] { return link.ReceivedMessageCount() == 3; }));
}

TEST_F(TcpConnectTest, BadInflationDropsTheFrameNotTheLink) {
    Connect();
    // Flagged as compressed, size 8: the id 1 and four bytes that are not compressed data.
    Bytes frame = {0x01, 0, 0, 8, 0, 0, 0, 1, 'n', 'o', 'p', 'e'};
    peer.Send(frame);
    // A good frame right behind the bad one shows that the reader is still at a frame boundary.
    peer.SendServerFrame(100201, {0, 0, 0, 0});
    Bytes f = NextFrame();
    ASSERT_EQ(f.size(), 8u);
    EXPECT_TRUE(log.Contains("Uncompress exception: "));
    EXPECT_EQ(link.CurNetState(), NetState::Connected);
}

TEST_F(TcpConnectTest, LargestFrameIsReadAndOversizeDropsTheLink) {
    Connect();
    // With the 4 bytes of the id this is a size of 65535, the largest accepted.
    peer.SendServerFrame(200201, Bytes(65531, 1));
    EXPECT_EQ(NextFrame().size(), 65535u);
    // A size of 65536 and nothing after it: the header alone is enough to drop the link.
    peer.Send({0x00, 0x01, 0x00, 0x00});
    ASSERT_TRUE(WaitDropped());
    EXPECT_TRUE(log.Contains("Invalid Message size: 65536!"));
}

TEST_F(TcpConnectTest, ZeroSizeDropsTheLink) {
    Connect();
    // Only a flag is set. The flags are taken off before the size is checked, so the log says 0
    // and not 33554432.
    peer.Send({0x02, 0, 0, 0});
    ASSERT_TRUE(WaitDropped());
    EXPECT_TRUE(log.Contains("Invalid Message size: 0!"));
}

TEST_F(TcpConnectTest, ServerCloseDropsTheLinkAndCloseConnectClosesOnce) {
    Connect();
    // A second start on a live link only logs; the link stays up for the server to close.
    link.StartConnect();
    EXPECT_TRUE(log.Contains("Tcp is already connected"));
    peer.CloseClient();
    ASSERT_TRUE(WaitDropped());
    EXPECT_TRUE(log.Contains("Network dropped, error: Receive message head failed"));
    link.CloseConnect();
    EXPECT_EQ(link.CurNetState(), NetState::Disconnected);
    // Emptied so that a state change logged by the second close could not be confused with the
    // first one's.
    log.Clear();
    link.CloseConnect();
    EXPECT_FALSE(log.Contains("CurNetState"));
    link.SendMessage(ReqKeepAliveMessage{}, false);
    EXPECT_TRUE(log.Contains("Send message ReqKeepAliveMessage failed, tcp not connected!"));
}

// The name lookup runs off the caller's thread: StartConnect returns while the lookup is still
// held, the link stays Connecting and comes up once the lookup answers. A lookup that fails drops
// the link with its reason.
TEST_F(TcpConnectTest, NameLookupDoesNotHoldUpTheCaller) {
    // Holds the lookup until the test answers. Once answered it stays answered, so the second
    // lookup below passes straight through.
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    std::atomic<int> lookups{0};
    link.SetResolver([&](const std::string& host, int port) {
        ++lookups;
        answered.wait();
        if (host != "game.local") throw std::runtime_error("no such host: " + host);
        return std::vector<asio::ip::tcp::endpoint>{{asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)}};
    });
    link.SetIpAddress("game.local", peer.Port());
    link.StartConnect();
    EXPECT_EQ(link.CurNetState(), NetState::Connecting);
    // Waits until the lookup has really begun; the state check after it then covers a lookup in
    // progress, not one yet to start.
    ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return lookups == 1; }));
    EXPECT_EQ(link.CurNetState(), NetState::Connecting);
    answer.set_value();
    ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return link.CurNetState() == NetState::Connected; }));
    EXPECT_TRUE(peer.WaitAccepted());

    link.CloseConnect();
    link.SetIpAddress("nowhere.local", peer.Port());
    link.StartConnect();
    ASSERT_TRUE(WaitDropped());
    EXPECT_TRUE(log.Contains("Network dropped, error: no such host: nowhere.local"));
}

TEST(TcpConnectRefused, NothingListeningDropsTheLink) {
    LogCapture log;
    TcpConnect link;
    // A port held by a socket that never listens: a connect to it is refused, and no other
    // program can take the port meanwhile.
    asio::io_context io;
    asio::ip::tcp::socket holder(io);
    holder.open(asio::ip::tcp::v4());
    holder.bind({asio::ip::make_address("127.0.0.1"), 0});
    // Binding to port 0 lets the system pick a free port, so the number has to be read back.
    const uint16_t port = holder.local_endpoint().port();
    link.SetIpAddress("127.0.0.1", port);
    link.StartConnect();
    EXPECT_TRUE(LoopbackPeer::WaitUntil([&] { return link.CurNetState() == NetState::Droped; }));
}

// The handler is replaced (its owner going away) while a pool thread is inside it: the
// replacement waits for that call, and the old handler is never entered again once it returns.
TEST_F(TcpConnectTest, ReplacingTheHandlerWaitsForACallInProgress) {
    std::atomic<bool> inside{false}, release{false}, ranAfter{false}, replaced{false};
    link.SetReceiveMsgEvent([&](ByteStream&) {
        // `replaced` is set only after the replacing call has returned, so seeing it here means
        // the old handler was entered too late.
        if (replaced) ranAfter = true;
        inside = true;
        while (!release) std::this_thread::yield();
        inside = false;
    });
    Connect();
    peer.SendServerFrame(100101, Id(0));
    // The replacement must start while the old handler is running, or there would be no call for
    // it to wait for.
    ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return inside.load(); }));
    std::atomic<bool> newGot{false};
    // On a thread of its own, because the call blocks until `release` is set, and this thread is
    // the one that sets it.
    auto replacing = std::async(std::launch::async, [&] {
        link.SetReceiveMsgEvent([&](ByteStream&) { newGot = true; });
        replaced = true;
    });
    // Running out of time is the expected result: the replacement is still waiting for the
    // handler.
    EXPECT_EQ(replacing.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
        << "replaced while the handler ran";
    release = true;
    replacing.get();
    // The old handler clears this as its last step, so the replacement returned only after that
    // call was through.
    EXPECT_FALSE(inside);
    peer.SendServerFrame(100101, Id(0));
    ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return newGot.load(); }));  // the next frame meets the new one
    EXPECT_FALSE(ranAfter);
}

}  // namespace
