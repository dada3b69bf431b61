/*
 * Builds one message per match request and passes it to the network hub. Requests about the
 * running match are dropped while the opponent is the AI, since no second player waits for them.
 * The requests that start a pairing first create PVPNetworkInfoMgr, so its handlers exist before a
 * reply can come.
 */
#include "pvp/PVPNetworkSendMgr.h"

#include "board/BaseConfigs.h"
#include "engine/log/Log.h"
#include "net/MatchMessages.h"
#include "net/TamberNetWork.h"
#include "pvp/PVPNetworkInfoMgr.h"

using namespace NetworkFrame;

namespace {

// While the application quits there is no hub left to send through.
void Send(std::shared_ptr<Message> msg) {
    // Without a hub the message is silently discarded; callers get no sign of it.
    if (TamberNetWork* hub = TamberNetWork::Instance()) hub->SendMessage(std::move(msg), false);
}

// Nothing of the match itself goes to the server while the opponent is the AI.
bool AgainstAI() { return BaseConfigs::GetInstance().isPVP_opponentAI; }

// For requests that carry no data: the message type alone tells the server what happened.
template <typename M>
void SendUnlessAI() {
    if (!AgainstAI()) Send(std::make_shared<M>());
}

// Does not look at the AI flag itself, so each caller has to test it first.
template <typename M>
void SendResult(int result) {
    auto msg = std::make_shared<M>();
    msg->Result = result;
    Send(msg);
}

}  // namespace

void PVPNetworkSendMgr::ReqStartMatching() {
    PVPNetworkInfoMgr::Instance();  // listening before the first reply
    Send(std::make_shared<ReqStartMatchingMessage>());
}

void PVPNetworkSendMgr::ReqCancelMatching() { Send(std::make_shared<ReqCancelMatchingMessage>()); }

void PVPNetworkSendMgr::ReqStartMatchingAi() {
    // Once the AI is already the opponent, asking for one again would be pointless, so a repeated
    // call sends nothing.
    if (AgainstAI()) return;
    PVPNetworkInfoMgr::Instance();
    Send(std::make_shared<ReqStartMatchingAiMessage>());
}

void PVPNetworkSendMgr::ReqStartMiniGameScore(int _score) {
    if (!AgainstAI()) SendResult<ReqStartMiniGameScoreMessage>(_score);
}

void PVPNetworkSendMgr::ReqStartMiniGameReady() { SendUnlessAI<ReqStartMiniGameReadyMessage>(); }

void PVPNetworkSendMgr::ReqPlayerDoAtk(const PlayerAtkInfo& _playerAtkInfo) {
    if (AgainstAI()) return;
    // Logged after the AI test, so the log lists only attacks handed on for sending.
    Log::Info("pvp path sent: " + _playerAtkInfo.Text());
    auto msg = std::make_shared<ReqPlayerDoAtkMessage>();
    msg->PlayerAtkInfo = _playerAtkInfo;
    Send(msg);
}

void PVPNetworkSendMgr::ReqPlayerAtkEnd(const EnemyInfo& _enemyInfo) {
    if (AgainstAI()) return;
    Log::Info("pvp report sent: " + _enemyInfo.Text());
    auto msg = std::make_shared<ReqPlayerAtkEndMessage>();
    msg->EnemyInfo = _enemyInfo;
    Send(msg);
}

void PVPNetworkSendMgr::ReqOpponentAtkEnd() {
    if (AgainstAI()) return;
    Log::Info("send 对手攻击完成消息");
    Send(std::make_shared<ReqOpponentAtkEndMessage>());
}

void PVPNetworkSendMgr::ReqPlayerHp(int _hp) {
    if (AgainstAI()) return;
    Log::Info(Str("send 玩家自身血量消息 ", _hp));
    SendResult<ReqPlayerHpMessage>(_hp);
}

void PVPNetworkSendMgr::ReqMatchEnd() { SendUnlessAI<ReqMatchEndMessage>(); }

void PVPNetworkSendMgr::ReqLeavePairing() {
    Log::Info("pvp pairing left: the matching screen is closed");
    // Sends the same message as ReqMatchEnd but skips the AI test on purpose: the player may
    // already be in an AI match when the late pairing arrives, and ReqMatchEnd would then send
    // nothing.
    Send(std::make_shared<ReqMatchEndMessage>());
}
