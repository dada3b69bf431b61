/*
 * Drives request and reply traffic over many links as chains of asynchronous steps: Next picks the
 * moment, Send writes the request, ReadReply waits for the answer and calls Next again. A chain
 * has one step pending at a time and stays on its own links, so several threads can run the
 * io_context without locks. Run starts one chain per requester, waits until all have ended and
 * only then merges the links' latencies.
 */
#include "bench/net/ClosedLoop.h"

#include <algorithm>
#include <thread>

#include "net/WireFrame.h"

using Clock = std::chrono::steady_clock;

ClosedLoop::ClosedLoop(int links, int port, int threads) : threads_(threads) {
    for (int i = 0; i < links; ++i) {
        auto link = std::make_unique<Link>(io_);
        link->socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)});
        link->socket.set_option(asio::ip::tcp::no_delay(true));
        links_.push_back(std::move(link));
    }
}

// There may be no more requesters than links, since requester r starts on link r. With several
// threads, `request` is called at the same time for different links.
ClosedLoop::Figures ClosedLoop::Run(const Request& request, int replyId, std::chrono::milliseconds time,
                                    int requesters, std::chrono::microseconds gap) {
    request_ = &request;
    replyId_ = replyId;
    gap_ = gap;
    requesters_.clear();
    for (int r = 0; r < requesters; ++r) requesters_.push_back(std::make_unique<Requester>(io_));
    for (auto& link : links_) link->latenciesMs.clear();
    // An io_context that ran out of work stays stopped; without the restart, run() would return at
    // once on a second Run.
    io_.restart();
    auto start = Clock::now();
    deadline_ = start + time;
    // With a gap of 1,000 us and 4 requesters the first sends fall at 0, 250, 500 and 750 us.
    for (size_t r = 0; r < requesters_.size(); ++r)  // spread over the gap, as players are
        requesters_[r]->nextAt = start + gap * static_cast<long>(r) / static_cast<long>(requesters_.size());
    // Posted before the threads start, because run() returns as soon as it finds no work.
    for (size_t r = 0; r < requesters_.size(); ++r) asio::post(io_, [this, r] { Next(r, r); });
    std::vector<std::thread> threads;
    for (int t = 0; t < threads_; ++t) threads.emplace_back([this] { io_.run(); });
    for (auto& t : threads) t.join();
    // Includes the time after the deadline in which the last replies come in; those replies are
    // counted too.
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<float> all;
    for (auto& link : links_) all.insert(all.end(), link->latenciesMs.begin(), link->latenciesMs.end());
    Figures f;
    f.count = all.size();
    f.perSecond = static_cast<double>(all.size()) / seconds;
    if (!all.empty()) {
        std::sort(all.begin(), all.end());
        f.p50Ms = all[all.size() / 2];
        // With 200 samples the median is index 100 and the 99th percentile index 197 (0.99 * 199,
        // rounded down).
        f.p99Ms = all[static_cast<size_t>(0.99 * static_cast<double>(all.size() - 1))];
    }
    return f;
}

void ClosedLoop::Next(size_t requester, size_t index) {
    auto now = Clock::now();
    // Ending a chain here lets run() return. A request already sent, or waiting on its timer,
    // still completes.
    if (now >= deadline_) return;
    if (gap_.count() == 0) return Send(requester, index);
    Requester& r = *requesters_[requester];
    auto at = std::max(now, r.nextAt);
    // Counted from the actual send, so a late requester does not catch up in a burst: due at 20 ms
    // but free at 27, with a gap of 10, it sends at 27 and next at 37.
    r.nextAt = at + gap_;
    r.timer.expires_at(at);
    r.timer.async_wait([this, requester, index](const asio::error_code& ec) {
        if (!ec) Send(requester, index);
    });
}

void ClosedLoop::Send(size_t requester, size_t index) {
    Link& link = *links_[index];
    // Kept in the link because the buffer must live until the asynchronous write ends. The clock
    // starts after the frame is built.
    link.request = (*request_)(link);
    link.sent = Clock::now();
    asio::async_write(link.socket, asio::buffer(link.request), [this, requester, index](const asio::error_code& ec, size_t) {
        if (!ec) ReadReply(requester, index);
    });
}

void ClosedLoop::ReadReply(size_t requester, size_t index) {
    Link& link = *links_[index];
    asio::async_read(link.socket, asio::buffer(link.head), [this, requester, index, &link](const asio::error_code& ec, size_t) {
        if (ec) return;
        // The low 24 bits hold the length: 0x01000010 gives 16 bytes.
        link.frame.resize(WireFrame::GetU32(link.head) & 0xFFFFFF);
        asio::async_read(link.socket, asio::buffer(link.frame), [this, requester, index, &link](const asio::error_code& e, size_t) {
            if (e || link.frame.size() < 4) return;
            // Frames with another id are skipped while the latency goes on counting from the same
            // send.
            if (replyId_ != 0 && static_cast<int>(WireFrame::GetU32(link.frame.data())) != replyId_)
                return ReadReply(requester, index);
            link.latenciesMs.push_back(
                std::chrono::duration<float, std::milli>(Clock::now() - link.sent).count());
            // With 10 links and 4 requesters, requester 1 uses links 1, 5 and 9, then returns to 1
            // because 13 is past the end.
            size_t next = index + requesters_.size();  // the requester's own links only
            Next(requester, next < links_.size() ? next : requester);
        });
    });
}
