// The match relay: during the own turn every enemy action and gem hop of this board goes to the
// opponent as one report; during the opponent's turn its reports are replayed here one at a time,
// each after the previous actor has finished.
#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/MapCtrl.h"
#include "board/MatchLink.h"
#include "core/Pool.h"
#include "engine/log/Log.h"
#include "level/GameUICtrl.h"
#include "objects/Obs_enemy_elite.h"
#include "objects/Obs_gemStone.h"

namespace {
using Cfg = BaseConfigs;
using NetworkFrame::EnemyEliteInfo;
using NetworkFrame::EnemyInfo;
using NetworkFrame::PlayerSelectItemPathInfo;
constexpr int kNone = PlayerSelectItemPathInfo::kNone;

Cfg& Configs() { return BaseConfigs::GetInstance(); }

template <typename T>
T* BehaviourAt(int r, int c) {
    GameObject* obj = Configs().MapObjectAt(r, c);
    return obj ? obj->GetComponent<T>() : nullptr;
}

// Each report keeps the opponent's side of the match alive.
void OpponentProgress() {
    if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->PVPOpponentWait_Start();
}
}  // namespace

// --- sending --------------------------------------------------------------------------------------

void MapCtrl::PVP1V1SendDoOherAtk(const BaseMapItem* _baseMapItem,
                                  const std::optional<PlayerSelectItemPathInfo>& _old_pathInfo,
                                  const std::optional<PlayerSelectItemPathInfo>& _new_pathInfo, int _gemStoneType) {
    EnemyInfo report;
    if (_gemStoneType != kNone) report.SetEnemyAngerList({PlayerSelectItemPathInfo(_gemStoneType, kNone)});
    EnemyEliteInfo action;
    action.EnemyEliteID = _baseMapItem ? _baseMapItem->mapType : 0;
    action.EnemyEliteOldPath = _old_pathInfo.value_or(PlayerSelectItemPathInfo::None());
    action.EnemyEliteNewPath = _new_pathInfo.value_or(PlayerSelectItemPathInfo::None());
    report.SetEnemyEliteMoveList({action});
    MatchLink::SendPlayerAtkEnd(report);
}

// --- receiving ------------------------------------------------------------------------------------

void MapCtrl::PVP1V1ReceiveDoOtherAtk(const EnemyInfo& _enemyInfo) {
    OpponentProgress();
    if (!isCanPVP1V1ReceiveDoOtherAtk) {
        PVP1V1Receive_enemyInfos.push_back(_enemyInfo);
        return;
    }
    isCanPVP1V1ReceiveDoOtherAtk = false;
    cur_PVP1V1Receive_enemyInfo = _enemyInfo;
    DoCurPVP1V1ReceiveDoOtherAtk();
}

void MapCtrl::DoNextPVP1V1ReceiveDoOtherAtk() {
    CANCEL_INVOKE(InvokeReplayTimeOut);
    OpponentProgress();
    if (PVP1V1Receive_enemyInfos.empty()) {
        isCanPVP1V1ReceiveDoOtherAtk = true;
        return;
    }
    cur_PVP1V1Receive_enemyInfo = PVP1V1Receive_enemyInfos.front();
    PVP1V1Receive_enemyInfos.pop_front();
    DoCurPVP1V1ReceiveDoOtherAtk();
}

// A report this board cannot act out (its actor is missing here, or a kind the relay does not
// replay) is passed over, so the reports behind it, the end of the turn among them, still play.
void MapCtrl::DoCurPVP1V1ReceiveDoOtherAtk() {
    if (!cur_PVP1V1Receive_enemyInfo) return;
    const EnemyInfo report = *cur_PVP1V1Receive_enemyInfo;
    Log::Info("pvp report replayed: " + report.Text());
    if (ReplayReportedAction(report)) return;
    const auto& moves = report.GetEnemyEliteMoveList();
    Log::Warning(Str("pvp report not replayed: ", moves.empty() ? 0 : moves.front().EnemyEliteID));
    DoNextPVP1V1ReceiveDoOtherAtk();
}

bool MapCtrl::ReplayReportedAction(const EnemyInfo& _enemyInfo) {
    const auto& moves = _enemyInfo.GetEnemyEliteMoveList();
    if (moves.empty()) return false;
    const EnemyEliteInfo& action = moves.front();
    const PlayerSelectItemPathInfo& from = action.EnemyEliteOldPath;
    const PlayerSelectItemPathInfo& to = action.EnemyEliteNewPath;
    if (action.EnemyEliteID == EnemyEliteInfo::kTurnEnd) {
        ReplayTurnEnd();
        return true;
    }
    if (action.EnemyEliteID == Cfg::MapType_GemStone) {
        ReplayGem(_enemyInfo);
        return true;
    }
    if (Cfg::IsElite(action.EnemyEliteID)) {
        auto* elite = BehaviourAt<Obs_enemy_elite>(from.High, from.Wide);
        if (!elite) return false;
        INVOKE(InvokeReplayTimeOut, kReplayStepTimeOut);
        if (to.High == kNone) {
            elite->SetMTRHW(elite->high, to.Wide);
            elite->DoAtk();
        } else {
            elite->SetMTRHW(to.High, to.Wide);
            elite->DoMoveToRole();
        }
        return true;
    }
    if (action.EnemyEliteID == Cfg::MapType_Enemy_Pt) {
        if (from.High == kNone) return false;
        auto* cell = BehaviourAt<BaseMapItem>(from.High, from.Wide);
        if (!cell) return false;
        INVOKE(InvokeReplayTimeOut, kReplayStepTimeOut);
        cell->DoAtk();
        return true;
    }
    return false;
}

// A gem that stands in the reported cell hops from there; one that this board never saw (made by
// the opponent's long path) is made there first and flies to the reported cell.
void MapCtrl::ReplayGem(const EnemyInfo& _enemyInfo) {
    auto& cfg = Configs();
    const EnemyEliteInfo& action = _enemyInfo.GetEnemyEliteMoveList().front();
    const PlayerSelectItemPathInfo& from = action.EnemyEliteOldPath;
    const PlayerSelectItemPathInfo& to = action.EnemyEliteNewPath;
    const bool standing = cfg.IsInsideBoard(from.High, from.Wide) &&
                          cfg.mapArray[from.High][from.Wide] == Cfg::MapType_GemStone;
    auto* gem = standing ? BehaviourAt<Obs_gemStone>(from.High, from.Wide) : nullptr;
    if (gem) {
        Log::Info("pvp had gemstone");
        if (BaseMapItem* cell = gem->baseMapItem.Get()) cell->isDieClearMapCof = true;
        gem->GetHurt(to.High, to.Wide);
    } else {
        Log::Info("pvp creat gemstone");
        const auto& anger = _enemyInfo.GetEnemyAngerList();
        const int level = anger.empty() ? 1 : anger.front().High;
        const Vector3 at(static_cast<float>(from.Wide), static_cast<float>(cfg.map_allHigh - from.High), 0);
        Pool::GetInstance()->Creat_GemStone(from.High, from.Wide, Cfg::MapType_GemStone, at, transform(), level,
                                            to.High, to.Wide);
    }
    INVOKE(DoNextPVP1V1ReceiveDoOtherAtk, kGemReplayTime);
}

// The opponent's turn is over: the board settles as after the own turn; the relay waits, busy and
// empty, for the opponent's next turn.
void MapCtrl::ReplayTurnEnd() {
    Log::Info("-888NextStepStart");
    Configs().DoDetectionGameEnd();
    isCanPVP1V1ReceiveDoOtherAtk = false;
    cur_PVP1V1Receive_enemyInfo.reset();
    PVP1V1Receive_enemyInfos.clear();
    // An action given up on that never ended belongs to the turn that is over.
    lateReplayedActions = 0;
}

// The relay moves on once per report: the action that ran past its time-out still hands back
// when it ends, and that end is passed over.
void MapCtrl::InvokeReplayTimeOut() {
    Log::Warning("pvp replayed action did not end; the next report follows");
    lateReplayedActions += 1;
    DoNextPVP1V1ReceiveDoOtherAtk();
}

void MapCtrl::ReplayedActionEnded() {
    if (lateReplayedActions > 0) {
        lateReplayedActions -= 1;
        Log::Info("pvp replayed action ended after its time-out");
        return;
    }
    DoNextPVP1V1ReceiveDoOtherAtk();
}
