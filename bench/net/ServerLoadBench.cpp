// herolink-server on loopback against the least a server can do there (EchoServer, a bare Asio
// echo on one thread), in one run. The round-trip loads keep 16 requests outstanding over their
// 1,000 links.
//   echo_*        1,000 links, closed-loop 16-byte round trips to the echo reference;
//   time_*        the same 1,000 links of the game server asking for the server time while 100
//                 logins a second go on beside them (time_vs_echo = time_rt_per_s / echo_rt_per_s);
//   saves_*       1,000 logged-in players offering 2,000 saves a second together, each save
//                 acknowledged once on disk; saves_most_* the same players saving closed loop, 100
//                 saves outstanding at once;
//   logins_per_s  1,000 logins from 16 links at once (password hashing bound);
//   server_peak_mb the server's peak resident memory over the whole run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/net/ClosedLoop.h"
#include "bench/net/BlockingLinks.h"
#include "bench/net/EchoServer.h"
#include "core/AccountSave.h"
#include "net/AccountMessages.h"
#include "net/NetSettings.h"
#include "net/SaveMessages.h"
#include "net/WireFrame.h"
#include "tests/server/ServerProcess.h"

using namespace NetworkFrame;
using namespace BlockingLinks;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLinks = 1000;
constexpr int kClientThreads = 4;
constexpr int kInFlight = 16;        // requesters of the round-trip loads
constexpr int kSavers = 100;         // requesters of the save load, 10 links each
constexpr int kSavesOffered = 2000;  // saves a second they offer together
constexpr auto kPhase = std::chrono::milliseconds(3000);

// Runs `work(i)` for i in [0, n) on `threads` threads.
template <typename Work>
void InParallel(int n, int threads, Work work) {
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int i = t; i < n; i += threads) work(i);
        });
    for (auto& t : pool) t.join();
}

void BM_ServerAgainstEcho(benchmark::State& state) {
    RaiseDescriptorLimit();
    auto dir = std::filesystem::temp_directory_path() / ("herolink_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string save = AccountSave(true).ToCompressDat();
    for (auto _ : state) {
        ClosedLoop::Figures echo, time, saves, savesMost;
        double loginsPerSecond = 0;
        std::atomic<int> loginsBeside{0};
        long peakKb = 0;
        {
            EchoServer reference;
            ClosedLoop links(kLinks, reference.Port(), kClientThreads);
            uint32_t ignored = 0;
            std::vector<uint8_t> ping = FrameOf(ReqServerTimeMessage{}, ignored);
            echo = links.Run([&](ClosedLoop::Link&) { return ping; }, 0, kPhase, kInFlight);
        }
        ServerProcess server(dir.string());
        {
            // The players of the logins beside the load, and the load's links.
            constexpr int kLoginLinks = 4, kLoginAccounts = 64;
            std::vector<std::unique_ptr<asio::ip::tcp::socket>> loginLinks;
            std::vector<uint32_t> loginCounters(kLoginLinks);
            asio::io_context loginIo;
            for (int l = 0; l < kLoginLinks; ++l) {
                loginLinks.push_back(std::make_unique<asio::ip::tcp::socket>(loginIo));
                loginLinks.back()->connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(server.port)});
            }
            for (int a = 0; a < kLoginAccounts; ++a)
                CreateAccount(*loginLinks[a % kLoginLinks], loginCounters[a % kLoginLinks], "beside" + std::to_string(a),
                              save);

            ClosedLoop links(kLinks, server.port, kClientThreads);
            std::atomic<bool> loadDone{false};
            std::vector<std::thread> logins;  // 25 a second on each login link, its accounts always on it
            for (int l = 0; l < kLoginLinks; ++l)
                logins.emplace_back([&, l] {
                    auto next = Clock::now();
                    for (int n = 0; !loadDone; ++n) {
                        int a = l + kLoginLinks * (n % (kLoginAccounts / kLoginLinks));
                        LogIn(*loginLinks[l], loginCounters[l], "beside" + std::to_string(a));
                        ++loginsBeside;
                        next += std::chrono::milliseconds(40);
                        std::this_thread::sleep_until(next);
                    }
                });
            time = links.Run([](ClosedLoop::Link& l) { return FrameOf(ReqServerTimeMessage{}, l.counter); },
                             ResServerTimeMessage::kId, kPhase, kInFlight);
            loadDone = true;
            for (auto& t : logins) t.join();

            // Every link becomes a player: an account each, then logins from 16 links at once.
            InParallel(kLinks, 16, [&](int i) {
                CreateAccount(links[i].socket, links[i].counter, "player" + std::to_string(i), save);
            });
            auto start = Clock::now();
            InParallel(kLinks, 16, [&](int i) { LogIn(links[i].socket, links[i].counter, "player" + std::to_string(i)); });
            loginsPerSecond = kLinks / std::chrono::duration<double>(Clock::now() - start).count();

            ReqSavePlayerMessage saveMessage;
            saveMessage.Data = save;
            auto saveFrame = [&](ClosedLoop::Link& l) { return FrameOf(saveMessage, l.counter); };
            savesMost = links.Run(saveFrame, ResSavePlayerResultMessage::kId, kPhase, kSavers);
            saves = links.Run(saveFrame, ResSavePlayerResultMessage::kId, kPhase, kSavers,
                              std::chrono::microseconds(1000000LL * kSavers / kSavesOffered));
        }
        peakKb = PeakRssKb(server.Pid());
        server.Stop();
        state.counters["echo_rt_per_s"] = echo.perSecond;
        state.counters["echo_p99_ms"] = echo.p99Ms;
        state.counters["time_rt_per_s"] = time.perSecond;
        state.counters["time_p99_ms"] = time.p99Ms;
        state.counters["time_vs_echo"] = echo.perSecond > 0 ? time.perSecond / echo.perSecond : 0;
        state.counters["logins_beside_per_s"] = loginsBeside / std::chrono::duration<double>(kPhase).count();
        state.counters["saves_per_s"] = saves.perSecond;
        state.counters["save_p99_ms"] = saves.p99Ms;
        state.counters["saves_most_per_s"] = savesMost.perSecond;
        state.counters["saves_most_p99_ms"] = savesMost.p99Ms;
        state.counters["logins_per_s"] = loginsPerSecond;
        state.counters["server_peak_mb"] = static_cast<double>(peakKb) / 1024.0;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ServerAgainstEcho)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
