#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// The file server: "Android/ServerList.txt" (naming the game server beside it) and
// "Android/announcement.txt" (the file of that name in the data folder, or a greeting).
class FileServer {
public:
    FileServer(const std::string& host, int port, const std::string& gameHost, int gamePort,
               const std::string& dataDir);
    ~FileServer();
    int Port() const { return port_; }
    // The notice players see: announcement.txt of the data folder, or a welcome when it has none.
    static std::string Announcement(const std::string& dataDir);
    void Stop();

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    int port_ = 0;
};
