#pragma once
// The match messages (4001xx client to server, 4002xx server to client).
#include "net/EnemyInfo.h"
#include "net/PlayerArenaInfo.h"
#include "net/PlayerAtkInfo.h"

namespace NetworkFrame {

// Join the match queue.
class ReqStartMatchingMessage : public WireMessage<ReqStartMatchingMessage, 400100> {
public:
    static constexpr const char* kName = "ReqStartMatchingMessage";
};

// Leave the match queue; the same frame as ReqStartMatchingAiMessage.
class ReqCancelMatchingMessage : public WireMessage<ReqCancelMatchingMessage, 400101> {
public:
    static constexpr const char* kName = "ReqCancelMatchingMessage";
};

// Ask for an AI opponent after 15 s of matching.
class ReqStartMatchingAiMessage : public WireMessage<ReqStartMatchingAiMessage, 400101> {
public:
    static constexpr const char* kName = "ReqStartMatchingAiMessage";
};

// Ready once both first-move scores are known.
class ReqStartMiniGameReadyMessage : public WireMessage<ReqStartMiniGameReadyMessage, 400103> {
public:
    static constexpr const char* kName = "ReqStartMiniGameReadyMessage";
};

// The opponent's turn has been replayed.
class ReqOpponentAtkEndMessage : public WireMessage<ReqOpponentAtkEndMessage, 400105> {
public:
    static constexpr const char* kName = "ReqOpponentAtkEndMessage";
};

// The match is over on this device.
class ReqMatchEndMessage : public WireMessage<ReqMatchEndMessage, 400107> {
public:
    static constexpr const char* kName = "ReqMatchEndMessage";
};

// Result: own first-move score 0 to 100.
class ReqStartMiniGameScoreMessage : public ResultMessage<ReqStartMiniGameScoreMessage, 400102> {
public:
    static constexpr const char* kName = "ReqStartMiniGameScoreMessage";
};

// Result: own hero's hit points.
class ReqPlayerHpMessage : public ResultMessage<ReqPlayerHpMessage, 400106> {
public:
    static constexpr const char* kName = "ReqPlayerHpMessage";
};

// Result: matching result; only logged.
class ResMatchingResultMessage : public ResultMessage<ResMatchingResultMessage, 400200> {
public:
    static constexpr const char* kName = "ResMatchingResultMessage";
};

// Result: matching ended.
class ResCancelMatchingMessage : public ResultMessage<ResCancelMatchingMessage, 400202> {
public:
    static constexpr const char* kName = "ResCancelMatchingMessage";
};

// Result: the opponent's first-move score.
class ResStartMiniGameScoreMessage : public ResultMessage<ResStartMiniGameScoreMessage, 400203> {
public:
    static constexpr const char* kName = "ResStartMiniGameScoreMessage";
};

// Result: both players are ready.
class ResStartMiniGameReadyMessage : public ResultMessage<ResStartMiniGameReadyMessage, 400205> {
public:
    static constexpr const char* kName = "ResStartMiniGameReadyMessage";
};

// Result: the opponent hero's hit points.
class ResOpponentHpMessage : public ResultMessage<ResOpponentHpMessage, 400207> {
public:
    static constexpr const char* kName = "ResOpponentHpMessage";
};

// The next turn starts.
class ResNextRoundMessage : public WireMessage<ResNextRoundMessage, 400208> {
public:
    static constexpr const char* kName = "ResNextRoundMessage";
};

// Quit of the match; only logged.
class ResQuitArenaMessage : public WireMessage<ResQuitArenaMessage, 400210> {
public:
    static constexpr const char* kName = "ResQuitArenaMessage";
};

// The active player's attack path.
class ReqPlayerDoAtkMessage : public WireMessage<ReqPlayerDoAtkMessage, 400104> {
public:
    static constexpr const char* kName = "ReqPlayerDoAtkMessage";
    ::NetworkFrame::PlayerAtkInfo PlayerAtkInfo;
    template <class V>
    void Fields(V& v) { v(PlayerAtkInfo); }
};

// One step, or the end, of the own turn.
class ReqPlayerAtkEndMessage : public WireMessage<ReqPlayerAtkEndMessage, 400108> {
public:
    static constexpr const char* kName = "ReqPlayerAtkEndMessage";
    ::NetworkFrame::EnemyInfo EnemyInfo;
    template <class V>
    void Fields(V& v) { v(EnemyInfo); }
};

// A human opponent was found: the opponent and the hero id it plays.
class ResMatchingDataMessage : public WireMessage<ResMatchingDataMessage, 400201> {
public:
    static constexpr const char* kName = "ResMatchingDataMessage";
    ::NetworkFrame::PlayerArenaInfo PlayerArenaInfo;
    int32_t UseHeroId = 0;
    template <class V>
    void Fields(V& v) { v(PlayerArenaInfo), v(UseHeroId); }
};

// Result: the PlayerId of the player who moves first.
class ResStartMiniGameFirstPlayerMessage : public WireMessage<ResStartMiniGameFirstPlayerMessage, 400204> {
public:
    static constexpr const char* kName = "ResStartMiniGameFirstPlayerMessage";
    int64_t Result = 0;
    template <class V>
    void Fields(V& v) { v(Result); }
};

// The opponent's attack path, to replay.
class ResOpponentDoAtkMessage : public WireMessage<ResOpponentDoAtkMessage, 400206> {
public:
    static constexpr const char* kName = "ResOpponentDoAtkMessage";
    ::NetworkFrame::PlayerAtkInfo PlayerAtkInfo;
    template <class V>
    void Fields(V& v) { v(PlayerAtkInfo); }
};

// One step, or the end, of the opponent's turn, to replay.
class ResOpponentAtkEndMessage : public WireMessage<ResOpponentAtkEndMessage, 400209> {
public:
    static constexpr const char* kName = "ResOpponentAtkEndMessage";
    ::NetworkFrame::EnemyInfo EnemyInfo;
    template <class V>
    void Fields(V& v) { v(EnemyInfo); }
};

// An AI opponent is granted, with this name.
class ResStartMatchingAiMessage : public WireMessage<ResStartMatchingAiMessage, 400211> {
public:
    static constexpr const char* kName = "ResStartMatchingAiMessage";
    std::string PlayerName;
    template <class V>
    void Fields(V& v) { v(PlayerName); }
};

}  // namespace NetworkFrame
