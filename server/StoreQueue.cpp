/*
 * Runs database jobs on one thread, grouping those that queue up into a shared transaction. Push
 * and Stop only touch the queue and the stop flag under the mutex and wake the thread. Run moves
 * jobs into a private batch, and RunBatch takes it through preparation, transaction and
 * completion.
 */
#include "server/StoreQueue.h"

#include <algorithm>
#include <latch>
#include <memory>

#include "engine/log/Log.h"

// The thread is the last member, so the mutex, the condition and the queue exist before Run uses
// them.
StoreQueue::StoreQueue(AccountStore& store, asio::thread_pool& pool, asio::io_context& loop)
    : store_(store), pool_(pool), loop_(loop), thread_([this] { Run(); }) {}

StoreQueue::~StoreQueue() { Stop(); }

void StoreQueue::Push(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void StoreQueue::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // The joinable test lets the destructor call Stop again after an explicit Stop.
    if (thread_.joinable()) thread_.join();
}

void StoreQueue::Run() {
    std::deque<Job> batch;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // The wait ends with an empty queue only when stopping, so jobs still queued are run
            // first.
            if (jobs_.empty()) return;
            while (!jobs_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(std::move(jobs_.front()));
                jobs_.pop_front();
            }
        }
        // Runs without the lock, so Push does not wait for the disk.
        RunBatch(batch);
        batch.clear();
    }
}

void StoreQueue::RunBatch(std::deque<Job>& batch) {
    std::ptrdiff_t preparing = std::count_if(batch.begin(), batch.end(), [](const Job& j) { return bool(j.prepare); });
    if (preparing > 0) {
        // Shared with the pool's tasks: a task may still be inside count_down when wait returns.
        auto prepared = std::make_shared<std::latch>(preparing);
        for (Job& job : batch)
            if (job.prepare) asio::post(pool_, [&job, prepared] {
                // An exception must not skip count_down, or the wait below would hang. The job's
                // apply still runs after a failed preparation.
                try {
                    job.prepare();
                } catch (const std::exception& e) {
                    Log::Error(Str("store job preparation failed: ", e.what()));
                }
                prepared->count_down();
            });
        prepared->wait();
    }
    bool committed = false;
    try {
        store_.Begin();
        for (Job& job : batch) {
            if (!job.apply) continue;
            store_.StepBegin();
            bool kept = true;
            // A throwing step is reported to StepEnd as not kept, and the batch goes on with the
            // next job.
            try {
                job.apply(store_);
            } catch (const std::exception& e) {
                Log::Error(Str("store step failed: ", e.what()));
                kept = false;
            }
            store_.StepEnd(kept);
        }
        committed = store_.Commit();
        if (!committed) Log::Error(Str("a batch of ", batch.size(), " store steps did not reach the disk"));
    } catch (const std::exception& e) {
        Log::Error(Str("a batch of ", batch.size(), " store steps failed: ", e.what()));
        store_.Rollback();
        committed = false;
    }
    // The flag speaks for the batch: a job whose own apply threw still hears true if the commit
    // succeeded.
    for (Job& job : batch)
        if (job.done) asio::post(loop_, [done = std::move(job.done), committed] { done(committed); });
}
