// herolink-server: the game server (accounts, saves, clock, ranks, matching and relay) and the file
// server that hands out the server list and the announcement.
//   herolink-server [--data DIR] [--host 127.0.0.1] [--public-host NAME] [--port N] [--http-port M]
//                   [--settings FILE] [--workers N] [--max-sessions N] [--read-timeout SECONDS] [--max-output BYTES]
//                   [--rejoin-grace SECONDS] [--first-move-wait SECONDS] [--match-end-wait SECONDS]
//                   [--ai-request-after SECONDS]
#include <sys/resource.h>

#include <algorithm>
#include <asio.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "net/NetSettings.h"
#include "server/AccountStore.h"
#include "server/FileServer.h"
#include "server/GameServer.h"
#include "server/StoreQueue.h"
#include "server/WalCheckpointer.h"

namespace {

constexpr const char* kUsage =
    "usage: herolink-server [--data DIR] [--host 127.0.0.1] [--public-host NAME] [--port N] [--http-port M]\n"
    "                       [--settings FILE] [--workers N] [--max-sessions N] [--read-timeout SECONDS] [--max-output BYTES]\n"
    "                       [--rejoin-grace SECONDS] [--first-move-wait SECONDS] [--match-end-wait SECONDS]\n"
    "                       [--ai-request-after SECONDS]\n";

struct Options {
    std::string data = "server-data";
    std::string host = "127.0.0.1";
    std::string publicHost;  // the game server's address in the server list; the host when empty
    int port = 8700;
    int httpPort = 8780;
    std::string settings = NetSettings::DefaultPath();
    ServerLimits limits;
    bool sessionsGiven = false;
};

std::chrono::milliseconds Seconds(const std::string& value) {
    double s = std::stod(value);
    if (!(s > 0)) throw std::invalid_argument(value);
    return std::chrono::milliseconds(static_cast<long long>(s * 1000));
}

size_t Positive(const std::string& value) {
    long long n = std::stoll(value);
    if (n <= 0) throw std::invalid_argument(value);
    return static_cast<size_t>(n);
}

bool Parse(int argc, char** argv, Options& o) {
    o.limits.workers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        std::string value = argv[++i];
        try {
            if (arg == "--data") o.data = value;
            else if (arg == "--host") o.host = value;
            else if (arg == "--public-host") o.publicHost = value;
            else if (arg == "--port") o.port = std::stoi(value);
            else if (arg == "--http-port") o.httpPort = std::stoi(value);
            else if (arg == "--settings") o.settings = value;
            else if (arg == "--workers") o.limits.workers = static_cast<unsigned>(std::min<size_t>(Positive(value), 64));
            else if (arg == "--max-sessions") o.limits.maxSessions = Positive(value), o.sessionsGiven = true;
            else if (arg == "--read-timeout") o.limits.readTimeout = Seconds(value);
            else if (arg == "--max-output") o.limits.maxQueuedOutput = Positive(value);
            else if (arg == "--rejoin-grace") o.limits.rejoinGrace = Seconds(value);
            else if (arg == "--first-move-wait") o.limits.firstMoveWait = Seconds(value);
            else if (arg == "--match-end-wait") o.limits.matchEndWait = Seconds(value);
            else if (arg == "--ai-request-after") o.limits.aiRequestAfter = Seconds(value);
            else return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return o.port >= 0 && o.port < 65536 && o.httpPort >= 0 && o.httpPort < 65536;
}

// Takes the descriptor limit up to its hard maximum and keeps the default session cap under it,
// with room for the database, the file server and the listening sockets. A cap given on the
// command line stands (past the descriptors the accept loop backs off).
void FitSessionsToDescriptors(ServerLimits& limits, bool capGiven) {
    constexpr rlim_t kReserve = 64;
    rlimit fds{};
    if (getrlimit(RLIMIT_NOFILE, &fds) != 0) return;
    if (fds.rlim_cur < fds.rlim_max) {
        rlimit raised = fds;
        raised.rlim_cur = fds.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) fds = raised;
    }
    if (fds.rlim_cur == RLIM_INFINITY) return;
    size_t most = fds.rlim_cur > kReserve * 2 ? static_cast<size_t>(fds.rlim_cur - kReserve) : fds.rlim_cur / 2;
    if (limits.maxSessions <= most) return;
    Log::Warning(Str("the process may open ", fds.rlim_cur, " descriptors: room for about ", most, " sessions"));
    if (!capGiven) limits.maxSessions = most;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    FitSessionsToDescriptors(options.limits, options.sessionsGiven);
    try {
        NetSettings settings = NetSettings::Load(options.settings);
        std::filesystem::create_directories(options.data);
        AccountStore store(options.data + "/accounts.db", /*checkpointsElsewhere*/ true);
        WalCheckpointer checkpoints(options.data + "/accounts.db", std::chrono::milliseconds(500));
        asio::io_context io;
        asio::thread_pool workers(options.limits.workers);
        StoreQueue queue(store, workers, io);
        GameServer game(io, settings, options.limits, queue, workers, options.host,
                        static_cast<uint16_t>(options.port));
        FileServer files(options.host, options.httpPort, options.publicHost.empty() ? options.host : options.publicHost,
                         game.Port(), options.data);
        asio::signal_set signals(io, SIGINT, SIGTERM);
        signals.async_wait([&](const asio::error_code&, int) {
            game.Stop();
            io.stop();
        });
        std::cout << "herolink-server listening on " << options.host << ":" << game.Port() << " http " << options.host
                  << ":" << files.Port() << std::endl;
        io.run();
        files.Stop();
        queue.Stop();  // what was queued reaches the disk
        workers.join();
        std::cout << "herolink-server stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "herolink-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
