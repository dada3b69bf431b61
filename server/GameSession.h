#pragma once
#include <asio.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/NetSettings.h"
#include "server/AccountStore.h"
#include "server/ServerLimits.h"

class GameServer;

// One client connection on the server side: reads client frames (size word, check word against
// this connection's own counter, id, reserved word, body) and writes server frames. A bad size or
// check word closes the link; what the body says is the server's business. The link is also
// closed when it completes no frame in either direction for the read time-out, or when more
// output queues up for it than the limit (a client that does not read).
class GameSession : public std::enable_shared_from_this<GameSession> {
public:
    GameSession(asio::ip::tcp::socket socket, GameServer& server, const NetSettings& settings,
                const ServerLimits& limits);
    void Start();
    void Send(const Message& message);
    void Close();
    // Closes once everything queued so far is written.
    void CloseAfterSending();
    bool IsOpen() const { return open_; }
    const std::string& Peer() const { return peer_; }

    // Login state, kept by the server.
    std::string account;
    int64_t playerId = 0;
    bool loggedIn = false;
    bool loginPending = false;
    AccountStore::Card card;  // as of the account's last save
    int matchId = 0;
    bool queued = false;
    std::chrono::steady_clock::time_point matchingSince;  // its last request for an opponent

private:
    void ReadHead();
    void ReadBody(size_t size);
    bool OnFrame();
    void WriteNext();
    void WatchIdle();

    asio::ip::tcp::socket socket_;
    GameServer& server_;
    const NetSettings& settings_;
    const ServerLimits& limits_;
    std::string peer_;
    std::vector<uint8_t> key_;
    uint8_t head_[4] = {};
    std::vector<uint8_t> frame_;
    uint32_t counter_ = 0;
    std::deque<std::vector<uint8_t>> out_;
    size_t queuedBytes_ = 0;
    asio::steady_timer idle_;
    std::chrono::steady_clock::time_point lastFrame_;
    bool open_ = true;
    bool closeWhenSent_ = false;
};
