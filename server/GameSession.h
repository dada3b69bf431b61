#pragma once
#include <asio.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/NetSettings.h"

class GameServer;

// One client connection on the server side: reads client frames (size word, check word against
// this connection's own counter, id, reserved word, body) and writes server frames. A bad size or
// check word closes the link; what the body says is the server's business.
class GameSession : public std::enable_shared_from_this<GameSession> {
public:
    GameSession(asio::ip::tcp::socket socket, GameServer& server, const NetSettings& settings);
    void Start();
    void Send(const Message& message);
    void Close();
    // Closes once everything queued so far is written.
    void CloseAfterSending();
    bool IsOpen() const { return open_; }

    // Login state, kept by the server.
    std::string account;
    int64_t playerId = 0;
    bool loggedIn = false;
    int matchId = 0;
    bool queued = false;

private:
    void ReadHead();
    void ReadBody(size_t size);
    bool OnFrame();
    void WriteNext();

    asio::ip::tcp::socket socket_;
    GameServer& server_;
    const NetSettings& settings_;
    std::vector<uint8_t> key_;
    uint8_t head_[4] = {};
    std::vector<uint8_t> frame_;
    uint32_t counter_ = 0;
    std::deque<std::vector<uint8_t>> out_;
    bool open_ = true;
    bool closeWhenSent_ = false;
};
