#pragma once
#include <functional>

#include "net/EnemyInfo.h"
#include "net/PlayerArenaInfo.h"
#include "net/PlayerAtkInfo.h"

// What the board and the level screen need of the match messaging, which sits above them: the four
// requests of a turn and the match data the messaging keeps. The messaging sets these at start-up;
// an unset hook sends nothing and reads the default noted. Against the AI opponent the senders
// themselves stay silent.
struct MatchLink {
    // The own confirmed path, before the own hero walks it.
    static inline std::function<void(const NetworkFrame::PlayerAtkInfo&)> sendPlayerDoAtk;
    // One board action of the own turn, or the end of the own turn.
    static inline std::function<void(const NetworkFrame::EnemyInfo&)> sendPlayerAtkEnd;
    // The opponent's turn has been replayed on this board.
    static inline std::function<void()> sendOpponentAtkEnd;
    // The own hero's hit points.
    static inline std::function<void(int)> sendPlayerHp;
    // The current opponent (unset: an empty record), its hero (unset: 3001) and its last turn-end
    // report (unset: an empty one).
    static inline std::function<NetworkFrame::PlayerArenaInfo()> opponent;
    static inline std::function<int()> opponentHeroId;
    static inline std::function<NetworkFrame::EnemyInfo()> lastOpponentReport;

    static constexpr int kDefaultOpponentHeroId = 3001;

    static void SendPlayerDoAtk(const NetworkFrame::PlayerAtkInfo& _info) {
        if (sendPlayerDoAtk) sendPlayerDoAtk(_info);
    }
    static void SendPlayerAtkEnd(const NetworkFrame::EnemyInfo& _info) {
        if (sendPlayerAtkEnd) sendPlayerAtkEnd(_info);
    }
    static void SendOpponentAtkEnd() {
        if (sendOpponentAtkEnd) sendOpponentAtkEnd();
    }
    static void SendPlayerHp(int _hp) {
        if (sendPlayerHp) sendPlayerHp(_hp);
    }
    static NetworkFrame::PlayerArenaInfo Opponent() { return opponent ? opponent() : NetworkFrame::PlayerArenaInfo(); }
    static int OpponentHeroId() { return opponentHeroId ? opponentHeroId() : kDefaultOpponentHeroId; }
    static NetworkFrame::EnemyInfo LastOpponentReport() {
        return lastOpponentReport ? lastOpponentReport() : NetworkFrame::EnemyInfo();
    }
    static void ResetAll() {
        sendPlayerDoAtk = nullptr;
        sendPlayerAtkEnd = nullptr;
        sendOpponentAtkEnd = nullptr;
        sendPlayerHp = nullptr;
        opponent = nullptr;
        opponentHeroId = nullptr;
        lastOpponentReport = nullptr;
    }
};
