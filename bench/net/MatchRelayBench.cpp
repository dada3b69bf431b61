// 200 matches at once (400 players) through herolink-server on loopback: all 400 ask for an
// opponent together and are paired by the server, play the first move, then kTurns turns each; in
// a turn the active player's path, its enemy actions and the end of the turn go to the opponent,
// whose hit points come back. One thread drives both players of a match, so a relay's latency is
// the time from the frame's send on one link to its arrival on the other.
//   match_all_ms    from the first request for an opponent to the last pairing heard;
//   relay_p50_ms, relay_p99_ms, relays_per_s   over every relayed frame of the turns;
//   server_cpu_cores  the server's CPU time over the turns' wall time;
//   server_peak_mb  the server's peak resident memory over the whole run;
//   echo_p50_ms, echo_p99_ms  the reference in the same run: as many links to a bare echo server
//                   (EchoServer), each driven by a thread of its own, each sending a path frame
//                   and reading it back as often as a match relays (the same two hops on
//                   loopback, with none of the server's work);
//   relay_p99_vs_echo  relay_p99_ms / echo_p99_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <asio.hpp>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "bench/net/BlockingLinks.h"
#include "bench/net/EchoServer.h"
#include "core/AccountSave.h"
#include "net/MatchMessages.h"
#include "net/SaveMessages.h"
#include "tests/server/ServerProcess.h"

using namespace NetworkFrame;
using namespace BlockingLinks;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kMatches = 200;
constexpr int kPlayers = 2 * kMatches;
constexpr int kTurns = 20;
constexpr int kEnemyActions = 3;  // per turn, then the end-of-turn record

struct Player {
    explicit Player(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
    uint32_t counter = 0;
    int64_t id = 0;
    int64_t opponent = 0;
};

double Percentile(std::vector<float>& v, double p) {
    if (v.empty()) return 0;
    size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

// Sends `m` from one player and waits for `relayed` on the other; the time it took, in ms.
template <typename M>
float Relay(Player& from, Player& to, const M& m, int relayed) {
    auto sent = Clock::now();
    Send(from.socket, from.counter, m);
    ReadUntil(to.socket, relayed);
    return std::chrono::duration<float, std::milli>(Clock::now() - sent).count();
}

// The first move and kTurns turns of one match, then its end; the relay latencies.
std::vector<float> PlayMatch(Player& a, Player& b) {
    std::vector<float> ms;
    for (Player* p : {&a, &b}) {
        ReqStartMiniGameScoreMessage score;
        score.Result = p == &a ? 80 : 20;
        Send(p->socket, p->counter, score);
    }
    for (Player* p : {&a, &b}) Send(p->socket, p->counter, ReqStartMiniGameReadyMessage{});
    int64_t first = 0;
    for (Player* p : {&a, &b}) {
        first = Decode<ResStartMiniGameFirstPlayerMessage>(ReadUntil(p->socket, ResStartMiniGameFirstPlayerMessage::kId))
                    .Result;
        ReadUntil(p->socket, ResStartMiniGameReadyMessage::kId);
    }
    Player* active = first == a.id ? &a : &b;
    Player* other = active == &a ? &b : &a;
    ReqPlayerDoAtkMessage path;
    path.PlayerAtkInfo.SetSelectList({{3, 2}, {4, 2}, {5, 3}, {6, 3}, {6, 4}});
    EnemyEliteInfo step;
    step.EnemyEliteID = 4003;
    ReqPlayerAtkEndMessage action;
    action.EnemyInfo.SetEnemyEliteMoveList({step});
    step.EnemyEliteID = -888;
    ReqPlayerAtkEndMessage turnEnd;
    turnEnd.EnemyInfo.SetEnemyEliteMoveList({step});
    turnEnd.EnemyInfo.SetEnemyAngerList({{2, 1}, {7, 5}});
    for (int turn = 0; turn < kTurns; ++turn) {
        ms.push_back(Relay(*active, *other, path, ResOpponentDoAtkMessage::kId));
        for (int i = 0; i < kEnemyActions; ++i) ms.push_back(Relay(*active, *other, action, ResOpponentAtkEndMessage::kId));
        ms.push_back(Relay(*active, *other, turnEnd, ResOpponentAtkEndMessage::kId));
        ReqPlayerHpMessage hp;
        hp.Result = 30 - turn;
        ms.push_back(Relay(*other, *active, hp, ResOpponentHpMessage::kId));
        Send(other->socket, other->counter, ReqOpponentAtkEndMessage{});
        ReadUntil(active->socket, ResNextRoundMessage::kId);
        ReadUntil(other->socket, ResNextRoundMessage::kId);
        std::swap(active, other);
    }
    ReqPlayerHpMessage fallen;
    fallen.Result = 0;
    Send(other->socket, other->counter, fallen);
    for (Player* p : {active, other}) Exchange(p->socket, p->counter, ReqMatchEndMessage{}, ResQuitArenaMessage::kId);
    return ms;
}

// `links` links to the echo reference, one thread each, every one sending `frame` and reading it
// back `trips` times; the round trips in ms.
std::vector<float> EchoReference(int links, int trips, const std::vector<uint8_t>& frame) {
    EchoServer echo;
    asio::io_context io;
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> sockets;
    for (int i = 0; i < links; ++i) {
        sockets.push_back(std::make_unique<asio::ip::tcp::socket>(io));
        sockets.back()->connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(echo.Port())});
        sockets.back()->set_option(asio::ip::tcp::no_delay(true));
    }
    std::mutex samplesLock;
    std::vector<float> samples;
    std::vector<std::thread> drivers;
    for (auto& socket : sockets)
        drivers.emplace_back([&, s = socket.get()] {
            std::vector<float> ms;
            std::vector<uint8_t> back(frame.size());
            for (int i = 0; i < trips; ++i) {
                auto sent = Clock::now();
                asio::write(*s, asio::buffer(frame));
                asio::read(*s, asio::buffer(back));
                ms.push_back(std::chrono::duration<float, std::milli>(Clock::now() - sent).count());
            }
            std::lock_guard lock(samplesLock);
            samples.insert(samples.end(), ms.begin(), ms.end());
        });
    for (auto& t : drivers) t.join();
    return samples;
}

void BM_MatchRelay(benchmark::State& state) {
    RaiseDescriptorLimit();
    auto dir = std::filesystem::temp_directory_path() / ("herolink_match_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string save = AccountSave(true).ToCompressDat();
    for (auto _ : state) {
        ServerProcess server(dir.string());
        asio::io_context io;
        std::vector<std::unique_ptr<Player>> players;
        for (int i = 0; i < kPlayers; ++i) {
            players.push_back(std::make_unique<Player>(io));
            players.back()->socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(server.port)});
            // As the game's own link does: without it a player's second small frame in a row (the
            // hit points, then the end of the opponent's turn) waits for the server's delayed ACK
            // of the first, some 40 ms, which was the whole of the relay's tail.
            players.back()->socket.set_option(asio::ip::tcp::no_delay(true));
        }
        auto inParallel = [&](auto work) {
            std::vector<std::thread> pool;
            for (int t = 0; t < 16; ++t)
                pool.emplace_back([&, t] {
                    for (int i = t; i < kPlayers; i += 16) work(*players[static_cast<size_t>(i)], i);
                });
            for (auto& t : pool) t.join();
        };
        inParallel([&](Player& p, int i) {
            const std::string name = "duel" + std::to_string(i);
            CreateAccount(p.socket, p.counter, name, save);
            auto info = Decode<ResPlayerBaseInfoMessage>(LogIn(p.socket, p.counter, name));
            std::string error;
            auto account = AccountSave::FromCompressDat(info.PlayerInfo, error);
            p.id = account ? account->playerId : 0;
        });

        auto matching = Clock::now();
        inParallel([](Player& p, int) { Send(p.socket, p.counter, ReqStartMatchingMessage{}); });
        inParallel([](Player& p, int) {
            p.opponent = Decode<ResMatchingDataMessage>(ReadUntil(p.socket, ResMatchingDataMessage::kId)).PlayerArenaInfo.PlayerId;
        });
        const double matchAllMs = std::chrono::duration<double, std::milli>(Clock::now() - matching).count();

        std::map<int64_t, Player*> byId;
        for (auto& p : players) byId[p->id] = p.get();
        std::vector<std::pair<Player*, Player*>> matches;
        for (auto& p : players)
            if (p->id < p->opponent && byId.contains(p->opponent)) matches.emplace_back(p.get(), byId[p->opponent]);

        std::mutex samplesLock;
        std::vector<float> samples;
        const double cpuBefore = CpuSeconds(server.Pid());
        auto turns = Clock::now();
        std::vector<std::thread> drivers;
        for (auto& [a, b] : matches)
            drivers.emplace_back([&, a = a, b = b] {
                auto ms = PlayMatch(*a, *b);
                std::lock_guard lock(samplesLock);
                samples.insert(samples.end(), ms.begin(), ms.end());
            });
        for (auto& t : drivers) t.join();
        const double wall = std::chrono::duration<double>(Clock::now() - turns).count();
        const double cpu = CpuSeconds(server.Pid()) - cpuBefore;
        const long peakKb = PeakRssKb(server.Pid());
        server.Stop();

        state.counters["matches"] = static_cast<double>(matches.size());
        state.counters["match_all_ms"] = matchAllMs;
        state.counters["relays_per_s"] = static_cast<double>(samples.size()) / wall;
        state.counters["relay_p50_ms"] = Percentile(samples, 0.50);
        const double relayP99 = Percentile(samples, 0.99);
        state.counters["relay_p99_ms"] = relayP99;
        state.counters["server_cpu_cores"] = wall > 0 ? cpu / wall : 0;
        state.counters["server_peak_mb"] = static_cast<double>(peakKb) / 1024.0;

        ReqPlayerDoAtkMessage path;
        path.PlayerAtkInfo.SetSelectList({{3, 2}, {4, 2}, {5, 3}, {6, 3}, {6, 4}});
        uint32_t counter = 0;
        auto echo = EchoReference(static_cast<int>(matches.size()), kTurns * (kEnemyActions + 3), FrameOf(path, counter));
        state.counters["echo_p50_ms"] = Percentile(echo, 0.50);
        const double echoP99 = Percentile(echo, 0.99);
        state.counters["echo_p99_ms"] = echoP99;
        state.counters["relay_p99_vs_echo"] = echoP99 > 0 ? relayP99 / echoP99 : 0;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MatchRelay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
