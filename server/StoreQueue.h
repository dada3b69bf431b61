#pragma once
#include <asio.hpp>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "server/AccountStore.h"

// The account store's own thread: every database step of the server goes through here, so the
// event loop never waits on the disk. Jobs run in the order they were pushed, in batches of what
// queued up meanwhile:
//   1. the batch's `prepare` steps run side by side on the worker pool (decoding, hashing);
//   2. its `apply` steps run in order on this thread, in one transaction (one sync per batch);
//   3. after the commit, its `done` steps are posted to the event loop in order, told whether the
//      batch reached the disk; nothing is acknowledged before that.
// Because every job passes this one queue, a job sees what every job pushed before it wrote.
class StoreQueue {
public:
    struct Job {
        std::function<void()> prepare;             // on the pool; may be empty
        std::function<void(AccountStore&)> apply;  // on the store's thread; may be empty
        std::function<void(bool committed)> done;  // on the event loop
    };

    StoreQueue(AccountStore& store, asio::thread_pool& pool, asio::io_context& loop);
    ~StoreQueue();
    StoreQueue(const StoreQueue&) = delete;
    StoreQueue& operator=(const StoreQueue&) = delete;

    void Push(Job job);
    // Runs what is queued, then ends the thread.
    void Stop();

    static constexpr size_t kMaxBatch = 512;

private:
    void Run();
    void RunBatch(std::deque<Job>& batch);

    AccountStore& store_;
    asio::thread_pool& pool_;
    asio::io_context& loop_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};
