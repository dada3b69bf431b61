#pragma once
#include <asio.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/GameSession.h"

// One match between two players, from their pairing to its end. A seat belongs to an account:
// the link in it changes when the player logs in again, and only the link in a seat hears the
// match. While a player is away (the link dropped) the seat keeps what the match sent it, up to a
// bound, and hands it to the player's next link.
class Match {
public:
    // How far a side is on its way out of the match (the rules are GameServer's, said once there).
    enum class Leaving {
        No,       // in the match
        Maybe,    // away within its grace, or back and not yet heard from
        ForGood,  // it has left: an exit, a grace or an end wait that ran out
    };
    struct Seat {
        explicit Seat(asio::io_context& io) : wait(io) {}
        std::shared_ptr<GameSession> link;  // none while the player is away
        std::string account;
        int64_t playerId = 0;
        int score = -1;  // first-move mini-game score, -1 until reported
        bool ready = false;
        bool ended = false;  // this side has sent its match end
        int hp = -1;         // the hit points it last reported, -1 for none
        Leaving leaving = Leaving::No;
        asio::steady_timer wait;      // this side's own grace, or its end wait
        int waitRound = 0;            // a wait that ran out for an earlier round is stale
        std::vector<std::function<void(GameSession&)>> missed;
    };
    static constexpr size_t kMaxMissed = 256;

    Match(int id, asio::io_context& io) : id(id), seats{Seat(io), Seat(io)}, deadline(io) {}

    // The side `link` sits on, or -1.
    int SideOf(const GameSession& link) const {
        for (int side = 0; side < 2; ++side)
            if (seats[side].link.get() == &link) return side;
        return -1;
    }
    int SideOf(const std::string& account) const {
        for (int side = 0; side < 2; ++side)
            if (seats[side].account == account) return side;
        return -1;
    }
    // Sends to a side that has not ended; kept for its next link while the player is away. False
    // when an away player has missed too much to be taken back.
    template <typename T>
    bool SendTo(int side, const T& message) {
        Seat& seat = seats[side];
        if (seat.ended) return true;
        if (seat.link) {
            seat.link->Send(message);
            return true;
        }
        if (seat.missed.size() >= kMaxMissed) return false;
        seat.missed.push_back([message](GameSession& link) { link.Send(message); });
        return true;
    }
    // Puts `link` in the side's seat and hands it what the seat kept.
    void TakeSeat(int side, const std::shared_ptr<GameSession>& link) {
        Seat& seat = seats[side];
        seat.link = link;
        link->matchId = id;
        for (auto& deliver : seat.missed) deliver(*link);
        seat.missed.clear();
    }
    // The seat's link leaves it (the match forgets the link; the link forgets the match).
    void Vacate(int side) {
        Seat& seat = seats[side];
        if (seat.link && seat.link->matchId == id) seat.link->matchId = 0;
        seat.link.reset();
    }

    const int id;
    Seat seats[2];  // seats[0] has PlayerIndex 1
    int active = 0;  // the side whose turn it is
    int mapId = 1;
    bool started = false;  // the first mover has been named
    int turns = 0;         // paths relayed
    int winner = -1;       // the side that won, once the result is known
    int firstToEnd = -1;   // the side whose match end came first
    asio::steady_timer deadline;  // the wait for the first-move scores
};
