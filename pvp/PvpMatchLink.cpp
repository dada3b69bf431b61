/*
 * Fills the MatchLink function slots, so that board code can send match requests and read opponent
 * data without including the network classes. Every slot looks its manager up when it is called,
 * not when Connect runs.
 */
#include "pvp/PvpMatchLink.h"

#include "board/MatchLink.h"
#include "pvp/PVPNetworkInfoMgr.h"
#include "pvp/PVPNetworkSendMgr.h"

using namespace NetworkFrame;

void PvpMatchLink::Connect() {
    // Without a sender the request is dropped silently, here and in the three slots below.
    MatchLink::sendPlayerDoAtk = [](const PlayerAtkInfo& info) {
        if (auto* send = PVPNetworkSendMgr::Instance()) send->ReqPlayerDoAtk(info);
    };
    MatchLink::sendPlayerAtkEnd = [](const EnemyInfo& info) {
        if (auto* send = PVPNetworkSendMgr::Instance()) send->ReqPlayerAtkEnd(info);
    };
    MatchLink::sendOpponentAtkEnd = [] {
        if (auto* send = PVPNetworkSendMgr::Instance()) send->ReqOpponentAtkEnd();
    };
    MatchLink::sendPlayerHp = [](int hp) {
        if (auto* send = PVPNetworkSendMgr::Instance()) send->ReqPlayerHp(hp);
    };
    // With no receiver the caller gets a default-built record, so it needs no null check of its
    // own.
    MatchLink::opponent = [] {
        const PVPNetworkInfoMgr* info = PVPNetworkInfoMgr::RawInstance();
        return info ? info->pvp1v1_playerArenaInfo : PlayerArenaInfo();
    };
    MatchLink::opponentHeroId = [] {
        const PVPNetworkInfoMgr* info = PVPNetworkInfoMgr::RawInstance();
        return info ? info->pvp1v1_useHeroId : MatchLink::kDefaultOpponentHeroId;
    };
    MatchLink::lastOpponentReport = [] {
        const PVPNetworkInfoMgr* info = PVPNetworkInfoMgr::RawInstance();
        return info ? info->pvp1v1AtkEnd_enemyInfo : EnemyInfo();
    };
}
