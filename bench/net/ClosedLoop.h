#pragma once
#include <asio.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Many links driven by a few requesters: each requester sends one request on its next link, waits
// for the reply frame, and moves on to its next link, until the time is up, so every link is used
// and at most one request per requester is outstanding. Without a gap a requester sends again at
// once (closed loop); with one it sends at most once per gap, which offers a fixed rate. Links are
// made on the loop's io_context, so they can be used with blocking calls before a run (to log in)
// and between runs.
class ClosedLoop {
public:
    struct Link {
        explicit Link(asio::io_context& io) : socket(io) {}
        asio::ip::tcp::socket socket;
        uint32_t counter = 0;  // client frames sent on the link
        std::vector<uint8_t> request;
        uint8_t head[4] = {};
        std::vector<uint8_t> frame;
        std::chrono::steady_clock::time_point sent;
        std::vector<float> latenciesMs;
    };
    struct Figures {
        double perSecond = 0, p50Ms = 0, p99Ms = 0;
        size_t count = 0;
    };
    // Builds a link's next request frame.
    using Request = std::function<std::vector<uint8_t>(Link&)>;

    ClosedLoop(int links, int port, int threads);
    asio::io_context& Io() { return io_; }
    Link& operator[](size_t i) { return *links_[i]; }
    size_t Size() const { return links_.size(); }

    // Runs `requesters` requesters for `time`; a reply is the first frame with id `replyId` (any
    // frame for 0).
    Figures Run(const Request& request, int replyId, std::chrono::milliseconds time, int requesters,
                std::chrono::microseconds gap = {});

private:
    struct Requester {
        explicit Requester(asio::io_context& io) : timer(io) {}
        asio::steady_timer timer;
        std::chrono::steady_clock::time_point nextAt;
    };
    void Next(size_t requester, size_t link);
    void Send(size_t requester, size_t link);
    void ReadReply(size_t requester, size_t link);

    asio::io_context io_;
    std::vector<std::unique_ptr<Link>> links_;
    int threads_;
    std::vector<std::unique_ptr<Requester>> requesters_;
    std::chrono::microseconds gap_{};
    const Request* request_ = nullptr;
    int replyId_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};
