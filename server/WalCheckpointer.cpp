/*
 * Checkpoints a database at a fixed interval on a background thread until the destructor stops and
 * joins it.
 */
#include "server/WalCheckpointer.h"

#include <sqlite3.h>

#include "engine/log/Log.h"

WalCheckpointer::WalCheckpointer(const std::string& path, std::chrono::milliseconds every)
    : thread_([this, path, every] { Run(path, every); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::Run(std::string path, std::chrono::milliseconds every) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        Log::Error(Str("checkpoints cannot open ", path, ": ", sqlite3_errmsg(db)));
        // SQLite usually hands out a handle even when opening fails; it holds the error text and
        // still needs closing.
        sqlite3_close(db);
        return;
    }
    sqlite3_busy_timeout(db, 1000);
    std::unique_lock lock(mutex_);
    // A timeout yields false and runs a checkpoint; a stop request yields true and ends the loop
    // at once.
    while (!wake_.wait_for(lock, every, [this] { return stopping_; })) {
        lock.unlock();
        int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // Busy is no error here: the next round tries again.
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) Log::Warning(Str("checkpoint failed: ", sqlite3_errmsg(db)));
        lock.lock();
    }
    sqlite3_close(db);
}
