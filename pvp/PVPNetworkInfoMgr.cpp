/*
 * Turns each server message of a match into one call on whatever can act on it now. Awake ties one
 * handler to each protocol event, and every handler casts the message to its type, then passes the
 * content to a PvpHooks callback, the level screen, the board or BaseConfigs, and logs it. Hooks
 * are checked before each call, because the screen that set them may be closed. The opponent's
 * arena data, hero and last attack report stay in the public fields for later readers.
 */
#include "pvp/PVPNetworkInfoMgr.h"

#include "board/BaseConfigs.h"
#include "board/MapCtrl.h"
#include "core/AccountSave.h"
#include "core/TalkingDataMgr.h"
#include "engine/log/Log.h"
#include "level/GameUICtrl.h"
#include "net/MatchMessages.h"
#include "net/NetworkHooks.h"
#include "net/TamberNetWork.h"
#include "pvp/PVPNetworkSendMgr.h"
#include "pvp/PvpHooks.h"

using namespace NetworkFrame;

namespace {
// The level screen and the board of the match in progress; none outside a match.
bool InMatch() { return BaseConfigs::GetInstance().gameType == BaseConfigs::GameType::PVP_PWS_1V1; }
// Null outside a 1v1 match, and also when the reference is empty, so a late turn message cannot
// reach the screen of another game mode.
GameUICtrl* MatchScreen() { return InMatch() ? BaseConfigs::GetInstance().gameUICtrl.Get() : nullptr; }
MapCtrl* MatchBoard() { return InMatch() ? BaseConfigs::GetInstance().mapCtrl.Get() : nullptr; }
}  // namespace

// Listens from the moment it is made: the first reply to a matching request can be handed out in
// the very frame the request went out, before a Start would have run.
void PVPNetworkInfoMgr::Awake() {
    Singleton::Awake();
    ::Protocol& p = TamberNetWork::Instance()->Protocol();
    // Each event gets the handler that casts to that event's own message type. The static_casts
    // below check nothing at run time, so pairing an event with the wrong handler would read the
    // wrong fields.
    Subscribe(p.OnResMatchingResultMessage, &PVPNetworkInfoMgr::ResMatchingResult);
    Subscribe(p.OnResMatchingDataMessage, &PVPNetworkInfoMgr::ResMatchingData);
    Subscribe(p.OnResCancelMatchingMessage, &PVPNetworkInfoMgr::ResCancelMatching);
    Subscribe(p.OnResStartMiniGameScoreMessage, &PVPNetworkInfoMgr::ResStartMiniGameScore);
    Subscribe(p.OnResStartMiniGameFirstPlayerMessage, &PVPNetworkInfoMgr::ResStartMiniGameFirstPlayer);
    Subscribe(p.OnResStartMiniGameReadyMessage, &PVPNetworkInfoMgr::ResStartMiniGameReady);
    Subscribe(p.OnResOpponentDoAtkMessage, &PVPNetworkInfoMgr::ResOpponentDoAtk);
    Subscribe(p.OnResOpponentHpMessage, &PVPNetworkInfoMgr::ResOpponentHp);
    Subscribe(p.OnResNextRoundMessage, &PVPNetworkInfoMgr::ResNextRound);
    Subscribe(p.OnResOpponentAtkEndMessage, &PVPNetworkInfoMgr::ResOpponentAtkEnd);
    Subscribe(p.OnResQuitArenaMessage, &PVPNetworkInfoMgr::ResQuitArena);
    Subscribe(p.OnResStartMatchingAiMessage, &PVPNetworkInfoMgr::ResStartMatchingAi);
}

void PVPNetworkInfoMgr::OnDestroy() {
    Singleton::OnDestroy();
    // The events belong to the network hub's protocol object. Without a hub there is nothing left
    // to unsubscribe from, so the list is left untouched.
    if (!TamberNetWork::RawInstance()) return;
    _subscriptions.RemoveAll();
}

// Only logged; the opponent arrives with the matching data message.
void PVPNetworkInfoMgr::ResMatchingResult(Message& msg) {
    Log::Info(Str("匹配结果消息 ", static_cast<ResMatchingResultMessage&>(msg).Result));
}

void PVPNetworkInfoMgr::ResMatchingData(Message& msg) {
    auto& m = static_cast<ResMatchingDataMessage&>(msg);
    // Stored before the hook runs: the hook gets no arguments, so code it calls can already find
    // the new opponent in these fields.
    pvp1v1_playerArenaInfo = m.PlayerArenaInfo;
    pvp1v1_useHeroId = m.UseHeroId;
    // A set hook means a matching screen is there to play the versus animation. Without one nobody
    // can start this match, so the server is told at once that this side leaves the pairing.
    if (PvpHooks::startAniVsText) PvpHooks::startAniVsText();
    else PVPNetworkSendMgr::Instance()->ReqLeavePairing();
    TalkingDataMgr::CustomEvent("PVPReal");
    const PlayerArenaInfo& a = pvp1v1_playerArenaInfo;
    Log::Info(Str("匹配数据消息 Pvp_1v1_success ", a.Pvp_1v1_success));
    Log::Info(Str("匹配数据消息 Pvp_1v1_fail ", a.Pvp_1v1_fail));
    Log::Info(Str("匹配数据消息 Pvp_1v1_level ", a.Pvp_1v1_level));
    Log::Info(Str("匹配数据消息 Pvp_1v1_star ", a.Pvp_1v1_star));
    Log::Info(Str("匹配数据消息 MapID ", a.MapID));
    Log::Info(Str("匹配数据消息 PlayerIndex ", a.PlayerIndex));
    Log::Info(Str("匹配数据消息 pvp1v1_useHeroId ", pvp1v1_useHeroId));
}

// The message content is ignored; its arrival alone triggers the exit hook, if one is set.
void PVPNetworkInfoMgr::ResCancelMatching(Message&) {
    if (PvpHooks::exitPVP) PvpHooks::exitPVP();
    Log::Info("取消匹配消息 ");
}

void PVPNetworkInfoMgr::ResStartMiniGameScore(Message& msg) {
    int score = static_cast<ResStartMiniGameScoreMessage&>(msg).Result;
    // Passes on the opponent's score, not the own one.
    if (PvpHooks::getOpponentScore) PvpHooks::getOpponentScore(score);
    Log::Info(Str("开局小游戏对方分数消息 ", score));
}

void PVPNetworkInfoMgr::ResStartMiniGameFirstPlayer(Message& msg) {
    int64_t first = static_cast<ResStartMiniGameFirstPlayerMessage&>(msg).Result;
    if (PvpHooks::getFirstPlayer) PvpHooks::getFirstPlayer(first);
    // The account is needed only for the log, which compares the first player's id with the own
    // one. Without an account it prints 0; the hook has already been given the id.
    const AccountSave* own = NetworkHooks::AccountDat();
    Log::Info(Str("开局小游戏最高分先手玩家消息 ", first, " >> 自己 >> ", own ? own->playerId : 0));
}

void PVPNetworkInfoMgr::ResStartMiniGameReady(Message& msg) {
    // Carries no data to the hook: both sides being ready is the whole signal. The result number
    // goes only to the log.
    if (PvpHooks::doStartGame) PvpHooks::doStartGame();
    Log::Info(Str("开局小游戏双方准备完成消息 ", static_cast<ResStartMiniGameReadyMessage&>(msg).Result));
}

void PVPNetworkInfoMgr::ResOpponentDoAtk(Message& msg) {
    // The opponent's attack goes to the level screen, not to the board; outside a match it is
    // dropped and just the log line remains.
    if (GameUICtrl* ui = MatchScreen()) ui->PVP1V1ReceiveAtk(static_cast<ResOpponentDoAtkMessage&>(msg).PlayerAtkInfo);
    Log::Info("对手开始攻击消息 ");
}

void PVPNetworkInfoMgr::ResOpponentHp(Message& msg) {
    if (GameUICtrl* ui = MatchScreen()) ui->PVPReceiveResetRoleHp(static_cast<ResOpponentHpMessage&>(msg).Result);
    Log::Info("对手血量消息 ");
}

void PVPNetworkInfoMgr::ResNextRound(Message&) {
    // Goes straight to BaseConfigs, with neither the hook nor the match check that other handlers
    // use.
    BaseConfigs::GetInstance().PVP1V1NextStepStart();
    Log::Info("下一回合 ");
}

void PVPNetworkInfoMgr::ResOpponentAtkEnd(Message& msg) {
    // Kept even when there is no board to receive it. The board is handed the stored copy, which
    // outlives the message.
    pvp1v1AtkEnd_enemyInfo = static_cast<ResOpponentAtkEndMessage&>(msg).EnemyInfo;
    if (MapCtrl* board = MatchBoard()) board->PVP1V1ReceiveDoOtherAtk(pvp1v1AtkEnd_enemyInfo);
    Log::Info("接收对手攻击完成消息 ");
}

void PVPNetworkInfoMgr::ResQuitArena(Message&) {
    // Exactly one side reacts: a set hook takes the message and the level screen hears nothing.
    // Only without the hook does the level screen learn that the opponent left.
    if (PvpHooks::quitArena) PvpHooks::quitArena();
    else if (GameUICtrl* ui = MatchScreen()) ui->PVPOpponentLeft();
    Log::Info("退出游戏消息 ");
}

void PVPNetworkInfoMgr::ResStartMatchingAi(Message& msg) {
    const std::string& name = static_cast<ResStartMatchingAiMessage&>(msg).PlayerName;
    if (PvpHooks::getAI) PvpHooks::getAI(name);
    Log::Info("接收ai名字 ");
}
