#pragma once
#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "net/WireFrame.h"

// A one-connection game server peer on loopback: accepts the client, records what it
// sends and writes whatever bytes a test gives it. Waits are bounded and event-driven; the bound
// only keeps a broken test from hanging, so it is far above what a busy machine needs.
class LoopbackPeer {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr auto kTimeout = std::chrono::seconds(30);

    LoopbackPeer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~LoopbackPeer() {
        asio::post(io_, [this] {
            asio::error_code ignored;
            acceptor_.close(ignored);
            if (socket_) socket_->close(ignored);
        });
        work_.reset();
        io_.stop();
        thread_.join();
    }

    int Port() const { return acceptor_.local_endpoint().port(); }

    // Until the peer has accepted `count` links in all.
    bool WaitAccepted(int count = 1) { return WaitFor([this, count] { return accepts_ >= count; }); }
    int Accepts() {
        std::lock_guard lock(m_);
        return accepts_;
    }
    void Send(Bytes bytes) {
        asio::post(io_, [this, b = std::make_shared<Bytes>(std::move(bytes))] {
            if (socket_) asio::write(*socket_, asio::buffer(*b));
        });
    }
    // Writes the bytes one at a time, each in its own write.
    void SendByteByByte(const Bytes& bytes) {
        for (uint8_t b : bytes) Send({b});
    }
    void SendServerFrame(int id, const Bytes& body, bool compress = false, const Bytes* key = nullptr) {
        Send(*WireFrame::BuildServerFrame(id, body, compress, key));
    }
    void CloseClient() {
        asio::post(io_, [this] {
            asio::error_code ignored;
            if (socket_) socket_->close(ignored);
        });
    }
    // The next whole client frame (16-byte head and body), or nullopt after the time-out.
    std::optional<Bytes> NextClientFrame() {
        std::unique_lock lock(m_);
        bool got = cv_.wait_for(lock, kTimeout, [this] { return FrameLength() > 0; });
        if (!got) return std::nullopt;
        size_t n = FrameLength();
        Bytes frame(received_.begin(), received_.begin() + static_cast<long>(n));
        received_.erase(received_.begin(), received_.begin() + static_cast<long>(n));
        return frame;
    }

    template <typename Pred>
    static bool WaitUntil(Pred pred, std::chrono::milliseconds limit = kTimeout) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // A short sleep rather than a spin, so the threads being waited for get the CPU.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

private:
    template <typename Pred>
    bool WaitFor(Pred pred) {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, kTimeout, pred);
    }
    // Length of the first complete client frame in the buffer, or 0. Caller holds m_.
    size_t FrameLength() const {
        if (received_.size() < 4) return 0;
        size_t n = (WireFrame::GetU32(received_.data()) & 0xFFFFFF) + 4;
        return received_.size() >= n ? n : 0;
    }
    void Accept() {
        acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket s) {
            if (ec) return;
            socket_.emplace(std::move(s));
            {
                std::lock_guard lock(m_);
                ++accepts_;
                received_.clear();
            }
            cv_.notify_all();
            Read();
            Accept();
        });
    }
    void Read() {
        socket_->async_read_some(asio::buffer(chunk_), [this](const asio::error_code& ec, size_t n) {
            if (ec) return;
            {
                std::lock_guard lock(m_);
                received_.insert(received_.end(), chunk_, chunk_ + n);
            }
            cv_.notify_all();
            Read();
        });
    }

    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_{asio::make_work_guard(io_)};
    asio::ip::tcp::acceptor acceptor_;
    std::optional<asio::ip::tcp::socket> socket_;
    uint8_t chunk_[4096];
    std::mutex m_;
    std::condition_variable cv_;
    Bytes received_;
    int accepts_ = 0;
    std::thread thread_;
};
