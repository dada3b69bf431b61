#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Copies the database's write-ahead log back into the database file on a thread of its own, with
// its own connection, so that a commit never waits for a checkpoint (the store turns its automatic
// checkpoints off). A passive checkpoint never blocks the writer.
class WalCheckpointer {
public:
    WalCheckpointer(const std::string& path, std::chrono::milliseconds every);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    void Run(std::string path, std::chrono::milliseconds every);

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};
