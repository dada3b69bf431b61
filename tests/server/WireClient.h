#pragma once
#include <sys/socket.h>
#include <sys/time.h>

#include <asio.hpp>
#include <optional>
#include <vector>

#include "net/ByteStream.h"
#include "net/Message.h"
#include "net/NetSettings.h"
#include "net/WireError.h"
#include "net/WireFrame.h"
#include "net/ZlibInflater.h"

// A blocking test client that speaks the client side of the wire; every read gives up after 30 s
// (a guard against a test hanging, never a measure, so far above what a busy machine needs). `receiveBuffer` > 0 shrinks the socket's
// receive buffer, for a client that stops reading.
class WireClient {
public:
    explicit WireClient(int port, int receiveBuffer = 0, const NetSettings& settings = NetSettings::Get())
        : socket_(io_), settings_(settings), key_(settings.KeyBytes()) {
        socket_.open(asio::ip::tcp::v4());
        if (receiveBuffer > 0) socket_.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
        socket_.connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)});
        timeval tv{30, 0};
        setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    void Send(const Message& m) { SendRaw(Frame(m)); }
    // The frame Send would write, advancing the counter the same way.
    std::vector<uint8_t> Frame(const Message& m) {
        ByteStream body;
        m.Serialize(body);
        return WireFrame::BuildClientFrame(m.GetId(), body.ToVector(), counter_++, settings_.checkWord);
    }
    void SendRaw(const std::vector<uint8_t>& bytes) {
        asio::error_code ec;
        asio::write(socket_, asio::buffer(bytes), ec);
    }
    // The next server frame as (id, body), or nullopt when the link closed or timed out.
    std::optional<std::pair<int, std::vector<uint8_t>>> NextFrame() {
        uint8_t head[4];
        asio::error_code ec;
        asio::read(socket_, asio::buffer(head), ec);
        if (ec) return Failed(ec);
        uint32_t word = WireFrame::GetU32(head);
        lastFlags = static_cast<int>(word >> 24);
        std::vector<uint8_t> frame(word & 0xFFFFFF);
        asio::read(socket_, asio::buffer(frame), ec);
        if (ec) return Failed(ec);
        if (word >> 24 & 2) WireFrame::EncryptDecrypt(frame.data(), frame.size(), 4, key_);
        ByteStream out;
        if (word >> 24 & 1) ZlibInflater::UnCompress(frame.data(), frame.size(), out);
        else out.Write(frame.data(), frame.size());
        auto bytes = out.ToVector();
        return std::make_pair(static_cast<int>(WireFrame::GetU32(bytes.data())),
                              std::vector<uint8_t>(bytes.begin() + 4, bytes.end()));
    }
    // Reads frames until one of T's id arrives; nullopt on close or time-out.
    template <typename T>
    std::optional<T> Expect() {
        while (auto frame = NextFrame()) {
            if (frame->first != T::kId) continue;
            T m;
            ByteStream body = ByteStream::View(frame->second.data(), frame->second.size());
            m.Deserialize(body);
            return m;
        }
        return std::nullopt;
    }
    // Reads until the server closes the link; false when a read timed out first.
    bool DrainUntilClosed() {
        while (NextFrame()) {
        }
        return closed;
    }
    int lastFlags = 0;  // the flag byte of the last frame read
    bool closed = false;  // a read found the link closed by the server (not timed out)

private:
    std::nullopt_t Failed(const asio::error_code& ec) {
        closed = ec != asio::error::would_block && ec != asio::error::try_again && ec != asio::error::timed_out;
        return std::nullopt;
    }

    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    const NetSettings& settings_;
    std::vector<uint8_t> key_;
    uint32_t counter_ = 0;
};
