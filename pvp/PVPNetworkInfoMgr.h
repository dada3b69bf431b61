#pragma once
#include "board/MatchLink.h"
#include "core/NetworkFrame/Singleton.h"
#include "net/EnemyInfo.h"
#include "net/MessageEvent.h"
#include "net/MessageSubscriptions.h"
#include "net/PlayerArenaInfo.h"

// Receives the server's match messages, keeps the current opponent and hands each message to the
// screen or board that acts on it (the match screens through PvpHooks, the turn messages to the
// level screen and the board of a match). A message whose screen is gone is logged and dropped.
class PVPNetworkInfoMgr : public NetworkFrame::Singleton<PVPNetworkInfoMgr> {
public:
    static constexpr int kDefaultOpponentHeroId = MatchLink::kDefaultOpponentHeroId;

    NetworkFrame::PlayerArenaInfo pvp1v1_playerArenaInfo;
    int pvp1v1_useHeroId = kDefaultOpponentHeroId;
    NetworkFrame::EnemyInfo pvp1v1AtkEnd_enemyInfo;

    void Load() {}

    void ResMatchingResult(Message& msg);
    void ResMatchingData(Message& msg);
    void ResCancelMatching(Message& msg);
    void ResStartMiniGameScore(Message& msg);
    void ResStartMiniGameFirstPlayer(Message& msg);
    void ResStartMiniGameReady(Message& msg);
    void ResOpponentDoAtk(Message& msg);
    void ResOpponentHp(Message& msg);
    void ResNextRound(Message& msg);
    void ResOpponentAtkEnd(Message& msg);
    void ResQuitArena(Message& msg);
    void ResStartMatchingAi(Message& msg);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(MessageEvent& event, void (PVPNetworkInfoMgr::*handler)(Message&)) {
        _subscriptions.Add(this, event, handler);
    }
    MessageSubscriptions<PVPNetworkInfoMgr> _subscriptions;
};
