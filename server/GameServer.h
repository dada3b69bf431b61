#pragma once
#include <asio.hpp>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/ByteStream.h"
#include "net/NetSettings.h"
#include "server/GameSession.h"
#include "server/Match.h"
#include "server/ServerLimits.h"
#include "server/StoreQueue.h"

// The game protocol from the server's side: accounts and logins, saves, the clock, keep-alive,
// rank lists, the matching queue and the relay of a match between its two players. The sessions,
// the queue and the matches live on the one thread that runs the io_context, so none of them needs
// a lock; password hashing runs on the worker pool and every database step on the store's queue,
// and both post their results back to that thread.
class GameServer {
public:
    GameServer(asio::io_context& io, const NetSettings& settings, const ServerLimits& limits, StoreQueue& store,
               asio::thread_pool& workers, const std::string& host, uint16_t port);
    uint16_t Port() const { return port_; }
    void Stop();

    // Called by a session for every well-formed frame; a body that does not decode is dropped.
    void OnMessage(GameSession& session, int id, ByteStream& body);
    void OnClosed(GameSession& session);

private:
    using Handler = std::function<void(GameSession&, ByteStream&)>;
    using SessionPtr = std::shared_ptr<GameSession>;

    void Accept();
    void AcceptLater(const asio::error_code& ec);
    void Refuse(asio::ip::tcp::socket socket);
    void RegisterHandlers();
    template <typename T>
    void On(std::function<void(GameSession&, T&)> handler);
    // Runs `work` on the worker pool and `then` with its result on the event loop.
    template <typename Work, typename Then>
    void OffLoop(Work work, Then then);

    void Login(GameSession& s, const std::string& account, const std::string& password);
    void FinishLogin(const SessionPtr& s, const std::string& account, int64_t playerId);
    void CreateAccount(GameSession& s, const std::string& account, const std::string& password,
                       const std::string& platform, const std::string& data, bool tourist);
    void DeleteAccount(GameSession& s, const std::string& account);
    void SavePlayer(GameSession& s, const std::string& data);
    void SendRankList(GameSession& s, int rankType);

    // Matching and the match relay.
    void StartMatching(GameSession& s);
    void CancelOrAi(GameSession& s);
    void Pair(const SessionPtr& a, const SessionPtr& b);
    void ReportScore(GameSession& s, int score);
    void Ready(GameSession& s);
    void StartFirstMove(Match& m);
    template <typename T>
    bool RelayToOpponent(GameSession& s, const T& message, bool activeOnly);
    void ReportHp(GameSession& s, int hp);
    void OpponentTurnReplayed(GameSession& s);
    void MatchEnd(GameSession& s);
    void Rejoin(const SessionPtr& s);
    void Away(Match& m, int side);
    void PlaysOn(Match& m, int side);
    void ArmWait(Match& m, int side, std::chrono::milliseconds wait);
    static void StopWait(Match::Seat& seat);
    void WaitOver(Match& m, int side);
    void Left(Match& m, int side, const char* reason);
    void Decide(Match& m, int winner, const char* reason);
    void EndMatch(Match& m);
    Match* MatchOf(GameSession& s, int* side);
    // The sender's match, where its game has just sent the match something.
    Match* PlayingIn(GameSession& s, int* side);

    asio::io_context& io_;
    const NetSettings& settings_;
    const ServerLimits& limits_;
    StoreQueue& store_;
    asio::thread_pool& workers_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer acceptRetry_;
    std::chrono::milliseconds acceptDelay_{0};
    uint16_t port_ = 0;
    std::map<int, Handler> handlers_;
    std::set<SessionPtr> sessions_;
    std::map<std::string, std::weak_ptr<GameSession>> online_;  // account -> its logged-in link
    std::vector<std::weak_ptr<GameSession>> queue_;
    std::map<int, std::unique_ptr<Match>> matches_;
    std::map<std::string, int> seats_;  // account -> the match it has a seat in
    int nextMatchId_ = 1;
};
