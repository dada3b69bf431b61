// herolink-server with 1,000 clients connected at once on loopback, each creating a platform
// account, logging in and saving. Reports logins per second, the p99 latency of a login and of a
// save, and the server's peak resident memory. "logins_per_s" counts whole client cycles (create,
// log in, save) per second of wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <asio.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/AccountSave.h"
#include "net/AccountMessages.h"
#include "net/NetSettings.h"
#include "net/SaveMessages.h"
#include "net/WireFrame.h"
#include "tests/e2e/LoopbackServer.h"

using namespace NetworkFrame;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kClients = 1000;
constexpr int kThreads = 16;

// One blocking client link speaking the wire by hand.
class BenchClient {
public:
    BenchClient(asio::io_context& io, int port) : socket_(io) {
        socket_.connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)});
        socket_.set_option(asio::ip::tcp::no_delay(true));
    }
    template <typename M>
    void Send(const M& m) {
        ByteStream body;
        m.Serialize(body);
        auto frame = WireFrame::BuildClientFrame(M::kId, body.ToVector(), counter_++, NetSettings::Get().checkWord);
        asio::write(socket_, asio::buffer(frame));
    }
    // Reads server frames until one with this id arrives.
    void Await(int id) {
        while (true) {
            uint8_t head[4];
            asio::read(socket_, asio::buffer(head));
            body_.resize(WireFrame::GetU32(head) & 0xFFFFFF);
            asio::read(socket_, asio::buffer(body_));
            if (static_cast<int>(WireFrame::GetU32(body_.data())) == id) return;
        }
    }

private:
    asio::ip::tcp::socket socket_;
    std::vector<uint8_t> body_;
    uint32_t counter_ = 0;
};

long PeakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

double P99Ms(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[static_cast<size_t>(0.99 * (v.size() - 1))];
}

void BM_ThousandClientsLogInAndSave(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("herolink_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    LoopbackServer server(dir.string(), 0, 0);
    if (!server.Up()) {
        state.SkipWithError("herolink-server did not start");
        return;
    }
    std::string saveText = AccountSave(true).ToCompressDat();
    std::vector<double> loginMs(kClients), saveMs(kClients);
    double seconds = 0.0;
    for (auto _ : state) {
        asio::io_context io;
        std::vector<std::unique_ptr<BenchClient>> clients;
        for (int i = 0; i < kClients; ++i) clients.push_back(std::make_unique<BenchClient>(io, server.port));
        auto start = Clock::now();
        std::vector<std::thread> workers;
        for (int t = 0; t < kThreads; ++t)
            workers.emplace_back([&, t] {
                for (int i = t; i < kClients; i += kThreads) {
                    BenchClient& c = *clients[i];
                    ReqCreateAccountMessage create;
                    create.Account = "bench" + std::to_string(state.iterations()) + "_" + std::to_string(i);
                    create.Password = "pw" + std::to_string(i);
                    create.Platform = "Android";
                    create.Data = saveText;
                    c.Send(create);
                    c.Await(ResCreateAccountMessage::kId);
                    ReqLoginMessage login;
                    login.Account = create.Account;
                    login.Password = create.Password;
                    auto t0 = Clock::now();
                    c.Send(login);
                    c.Await(ResPlayerBaseInfoMessage::kId);
                    auto t1 = Clock::now();
                    ReqSavePlayerMessage save;
                    save.Data = saveText;
                    c.Send(save);
                    c.Await(ResSavePlayerResultMessage::kId);
                    loginMs[i] = std::chrono::duration<double, std::milli>(t1 - t0).count();
                    saveMs[i] = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
                }
            });
        for (auto& w : workers) w.join();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["logins_per_s"] = static_cast<double>(kClients * state.iterations()) / seconds;
    state.counters["login_p99_ms"] = P99Ms(loginMs);
    state.counters["save_p99_ms"] = P99Ms(saveMs);
    state.counters["server_peak_rss_kb"] = static_cast<double>(PeakRssKb(server.Pid()));
    server.Stop();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ThousandClientsLogInAndSave)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
