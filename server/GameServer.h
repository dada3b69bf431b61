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
#include "server/AccountStore.h"
#include "server/GameSession.h"

// The game protocol from the server's side: accounts and logins, saves, the clock, keep-alive,
// rank lists, the matching queue and the relay of a match between its two players. Everything
// runs on the one thread that runs the io_context, so no state here needs a lock.
class GameServer {
public:
    GameServer(asio::io_context& io, const NetSettings& settings, AccountStore& store, const std::string& host,
               uint16_t port);
    uint16_t Port() const { return port_; }
    void Stop();

    // Called by a session for every well-formed frame; a body that does not decode is dropped.
    void OnMessage(GameSession& session, int id, ByteStream& body);
    void OnClosed(GameSession& session);

private:
    // One match between two sessions; `players[0]` has PlayerIndex 1.
    struct Match {
        std::shared_ptr<GameSession> players[2];
        int scores[2] = {-1, -1};
        bool ready[2] = {false, false};
        bool ended[2] = {false, false};
        int active = 0;  // index of the player whose turn it is
        int mapId = 1;
    };
    using Handler = std::function<void(GameSession&, ByteStream&)>;

    void Accept();
    void RegisterHandlers();
    template <typename T>
    void On(std::function<void(GameSession&, T&)> handler);

    void Login(GameSession& s, const std::string& account, const std::string& password);
    void CreateAccount(GameSession& s, const std::string& account, const std::string& password,
                       const std::string& platform, const std::string& data, bool tourist);
    void DeleteAccount(GameSession& s, const std::string& account);
    void SavePlayer(GameSession& s, const std::string& data);
    void SendRankList(GameSession& s, int rankType);
    void StartMatching(GameSession& s);
    void CancelOrAi(GameSession& s);
    void Pair(const std::shared_ptr<GameSession>& a, const std::shared_ptr<GameSession>& b);
    void ReportScore(GameSession& s, int score);
    void Ready(GameSession& s);
    template <typename T>
    void RelayToOpponent(GameSession& s, const T& message, bool activeOnly);
    void OpponentTurnReplayed(GameSession& s);
    void MatchEnd(GameSession& s);
    void LeaveMatch(GameSession& s);
    Match* MatchOf(GameSession& s, int* side);
    std::shared_ptr<GameSession> Shared(GameSession& s);

    asio::io_context& io_;
    const NetSettings& settings_;
    AccountStore& store_;
    asio::ip::tcp::acceptor acceptor_;
    uint16_t port_ = 0;
    std::map<int, Handler> handlers_;
    std::set<std::shared_ptr<GameSession>> sessions_;
    std::map<std::string, std::weak_ptr<GameSession>> online_;  // account -> its logged-in link
    std::vector<std::weak_ptr<GameSession>> queue_;
    std::map<int, Match> matches_;
    int nextMatchId_ = 1;
};
