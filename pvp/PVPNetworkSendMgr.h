#pragma once
#include "core/NetworkFrame/Singleton.h"
#include "net/EnemyInfo.h"
#include "net/PlayerAtkInfo.h"

// Sends the match requests. Against the AI opponent only starting and cancelling the matching go
// out; every other request does nothing while BaseConfigs::isPVP_opponentAI is set.
class PVPNetworkSendMgr : public NetworkFrame::Singleton<PVPNetworkSendMgr> {
public:
    void ReqStartMatching();
    void ReqCancelMatching();
    void ReqStartMatchingAi();
    void ReqStartMiniGameScore(int _score);
    void ReqStartMiniGameReady();
    void ReqPlayerDoAtk(const NetworkFrame::PlayerAtkInfo& _playerAtkInfo);
    void ReqPlayerAtkEnd(const NetworkFrame::EnemyInfo& _enemyInfo);
    void ReqOpponentAtkEnd();
    void ReqPlayerHp(int _hp);
    void ReqMatchEnd();
    // A pairing reached a game that no longer shows the matching screen (its player left it): the
    // game leaves that match, whatever opponent it is playing meanwhile.
    void ReqLeavePairing();
};
