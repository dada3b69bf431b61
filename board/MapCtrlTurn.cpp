// The board's phases after each walk: creation of queued items and elites, the enemy turn, then
// the settle (fall, refill and the next turn).
#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/MapCtrl.h"
#include "core/Level_ReadConfigs.h"
#include "core/Pool.h"
#include "engine/random/Random.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_box.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

// The turn lists can still hold objects destroyed earlier in the turn, so life is tested before
// the component is fetched. The result is null for a dead object and for one without a
// BaseMapItem.
BaseMapItem* CellOf(GameObject* obj) { return IsAlive(obj) ? obj->GetComponent<BaseMapItem>() : nullptr; }

// Null when the cell has no object or its object carries no Obs_enemy, so callers test the result
// even where mapArray says 5001.
Obs_enemy* EnemyAt(int r, int c) {
    GameObject* obj = Configs().MapObjectAt(r, c);
    return obj ? obj->GetComponent<Obs_enemy>() : nullptr;
}
}  // namespace

// --- creation --------------------------------------------------------------------------------------

bool MapCtrl::DoubleAtkToCreat() {
    auto& cfg = Configs();
    if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->HideIma_curAtkShowBsShow();
    // One gem level per five linked cells, rounded down: 9 cells give 1, which makes no gem, 10
    // give 2, and 45 or more stay at 9 through the cap below.
    _ljsqy = static_cast<int>(cfg.list_curSelect.size()) / 5;
    // The item chain and the elite chain share this index, so it has to be 0 whenever either one
    // starts.
    cur_DoCreatNeedCObj_index = 0;
    const Level_ReadConfigs* row = cfg.curLevel_configs;
    // A condition_1 of -1 means the level has no key condition. Clearing isCanCreatBoxKey queues
    // the key once, however often the count is met afterwards.
    if (cfg.gameType == Cfg::GameType::LevelMode && cfg.isCanCreatBoxKey && row && row->condition_1 != -1 &&
        cfg.curSuccessNumber >= row->condition_1) {
        cfg.isCanCreatBoxKey = false;
        cfg.list_needCreatObjID.push_back(Cfg::MapType_Key);
        if (!cfg.isStartHaveKeyBox) cfg.list_needCreatObjID.push_back(Cfg::MapType_KeyBox);
    }
    const bool items = !cfg.list_needCreatObjID.empty();
    // Items take precedence over elites. When both are queued only the item chain is started here,
    // and it starts the elite chain when it ends.
    const bool elites = !cfg.list_needCreatEnemyEliteID.empty() && cfg.isCanEnmeyAngerAtk;
    // With no gem and nothing queued the answer is false and no phase has been scheduled, so the
    // caller has to carry the turn on.
    if (_ljsqy < 2) {
        if (items) DoCreatNeedCObj();
        else if (elites) DoCreatNeedCEnemyElite();
        else return false;
        return true;
    }
    _ljsqy = std::min(_ljsqy, 9);
    if (BaseRole* hero = cfg.baseRole.Get()) {
        // The last two arguments are the target cell, as in ReplayGem. The teaching step of level
        // 1 fixes it at row 2, column 6; otherwise -1, -1 is passed.
        GameUICtrl* ui = cfg.gameUICtrl.Get();
        const bool teach = cfg.curGameLevel == 1 && ui && ui->curGameTeachID == 2;
        Pool::GetInstance()->Creat_GemStone(hero->high, hero->wide, Cfg::MapType_GemStone,
                                            hero->transform()->position(), transform(), _ljsqy, teach ? 2 : -1,
                                            teach ? 6 : -1);
    }
    // The gem is given time before the next phase. Even with empty queues the enemy phase is
    // scheduled, which is why this path returns true.
    if (items) INVOKE(DoCreatNeedCObj, 1.5f);
    else if (elites) INVOKE(DoCreatNeedCEnemyElite, 1.5f);
    else INVOKE(DoAngerEnemyAtk, 2.0f);
    return true;
}

void MapCtrl::Reset_canCreat_needCObjHW(int) {
    // Rebuilt before each draw, so a creation step chooses from the board as it is at that moment.
    // Row 0 is left out, and the argument is ignored.
    canCreat_needCObjHW.clear();
    for (int i = 1; i < allHigh; ++i)
        for (int j = 0; j < allWide; ++j) Add_canCreat_needCObjHW(i, j);
}

void MapCtrl::Add_canCreat_needCObjHW(int i, int j) {
    const int t = Configs().mapArray[i][j];
    // Cells with an ordinary enemy qualify too, so a queued object can be given an occupied cell.
    if (t == 0 || t == Cfg::MapType_Enemy_Pt) canCreat_needCObjHW.push_back({i, j});
}

bool MapCtrl::DrawCandidateCell() {
    // On false cur_DoCreatNeedCObjHW keeps the cell of an earlier draw, so a caller must not use
    // it without checking the result.
    if (canCreat_needCObjHW.empty()) return false;
    cur_DoCreatNeedCObjHW = canCreat_needCObjHW[Random::Range(0, static_cast<int>(canCreat_needCObjHW.size()))];
    return true;
}

void MapCtrl::DoCreatNeedCObj() {
    auto& cfg = Configs();
    Reset_canCreat_needCObjHW(0);
    // Without a free cell type 0 is passed on, which matches no branch of CreatQueuedItem. This
    // holds back props as well, although they do not use the drawn cell.
    const bool haveCell = DrawCandidateCell();
    if (cur_DoCreatNeedCObj_index < static_cast<int>(cfg.list_needCreatObjID.size()))
        CreatQueuedItem(haveCell ? cfg.list_needCreatObjID[cur_DoCreatNeedCObj_index] : 0);
    cur_DoCreatNeedCObj_index += 1;
    // Each call handles one entry and schedules itself for the next: three entries run at 0, 1.5
    // and 3 seconds after the first call.
    if (cur_DoCreatNeedCObj_index < static_cast<int>(cfg.list_needCreatObjID.size())) {
        INVOKE(DoCreatNeedCObj, 1.5f);
        return;
    }
    // Both resets come before the elite chain is scheduled, because that chain counts with the
    // same index.
    cfg.list_needCreatObjID.clear();
    cur_DoCreatNeedCObj_index = 0;
    if (cfg.isCanEnmeyAngerAtk && !cfg.list_needCreatEnemyEliteID.empty()) INVOKE(DoCreatNeedCEnemyElite, 2.0f);
    else INVOKE(DoAngerEnemyAtk, 2.0f);
}

// A creation step with no free cell creates nothing; the entry is used up and the chain goes on.
void MapCtrl::CreatQueuedItem(int _mapType) {
    auto& cfg = Configs();
    const int r = cur_DoCreatNeedCObjHW[0];
    const int c = cur_DoCreatNeedCObjHW[1];
    // Rows count downwards while y grows upwards: with allHigh at 8, row 7 lies at y 1 and row 1
    // at y 7.
    const Vector3 at(static_cast<float>(c), static_cast<float>(allHigh - r), 0);
    if (_mapType == Cfg::MapType_KeyBox || _mapType == Cfg::MapType_Key) {
        GameObject* obj = CreatItem("SceneObj/" + std::to_string(_mapType));
        if (auto* box = obj ? obj->GetComponent<Obs_box>() : nullptr) {
            const bool key = _mapType == Cfg::MapType_Key;
            box->InitState(r, c, _mapType, at, key ? 0 : 5, true, key);
        }
    } else if (Cfg::IsProp(_mapType)) {
        // A prop starts from the hero's cell and position with no target given, unlike the boxes
        // above, which are put in the drawn cell.
        if (BaseRole* hero = cfg.baseRole.Get())
            Pool::GetInstance()->Creat_GemStone(hero->high, hero->wide, _mapType, hero->transform()->position(),
                                                transform(), 0, -1, -1);
    }
}

void MapCtrl::DoCreatNeedCEnemyElite() {
    auto& cfg = Configs();
    Reset_canCreat_needCObjHW(0);
    // The index test comes first, so no cell is drawn and no entry is read past the end of the
    // list. With no free cell the entry is skipped.
    if (cur_DoCreatNeedCObj_index < static_cast<int>(cfg.list_needCreatEnemyEliteID.size()) && DrawCandidateCell())
        CreatQueuedElite(cfg.list_needCreatEnemyEliteID[cur_DoCreatNeedCObj_index]);
    cur_DoCreatNeedCObj_index += 1;
    if (cur_DoCreatNeedCObj_index < static_cast<int>(cfg.list_needCreatEnemyEliteID.size())) {
        INVOKE(DoCreatNeedCEnemyElite, 1.5f);
        return;
    }
    cfg.list_needCreatEnemyEliteID.clear();
    cur_DoCreatNeedCObj_index = 0;
    INVOKE(DoAngerEnemyAtk, 2.0f);
}

void MapCtrl::CreatQueuedElite(int _mapType) {
    const int r = cur_DoCreatNeedCObjHW[0];
    const int c = cur_DoCreatNeedCObjHW[1];
    const Vector3 at(static_cast<float>(c), static_cast<float>(allHigh - r), 0);
    const bool plain = _mapType == Cfg::MapType_Enemy_VRNDZ || _mapType == Cfg::MapType_Enemy_KJHD ||
                       _mapType == Cfg::MapType_Enemy_TTVRNSW || _mapType == Cfg::MapType_Enemy_BF ||
                       _mapType == Cfg::MapType_Enemy_VRNQS || _mapType == Cfg::MapType_Enemy_CDHD;
    const bool colour = Cfg::IsHDJJSLayerCode(_mapType);
    // Codes outside the three groups, such as 4004 and 4008, leave before an object is made, so
    // none is left on the board without its state.
    if (!plain && !colour && _mapType != Cfg::MapType_Enemy_LHQ) return;
    GameObject* obj = CreatItem("SceneObj/" + std::to_string(_mapType));
    auto* elite = obj ? obj->GetComponent<Obs_enemy_elite>() : nullptr;
    if (!elite) return;
    const int hdjjs = Cfg::MapType_Enemy_HDJJS;
    // A colour code picks its own prefab but is stored as 4011, with the variant in the enemy
    // type: 4012 gives 4012 - 4011 + 1 = 2. The remaining case, 4010, stands half a unit higher.
    if (plain) elite->InitState(r, c, _mapType, at, true, true, Cfg::PtEnemyType::Default);
    else if (colour) elite->InitState(r, c, hdjjs, at, true, true, static_cast<Cfg::PtEnemyType>(_mapType - hdjjs + 1));
    else elite->InitState(r, c, _mapType, at + Vector3(0, 0.5f, 0), true, false, Cfg::PtEnemyType::Default);
}

// Every creation chain ends here. With the enemy phase disabled the turn goes straight to the end
// check.
void MapCtrl::DoAngerEnemyAtk() {
    if (Configs().isCanEnmeyAngerAtk) Configs().AngerEnemyAtk();
    else Configs().DoDetectionGameEnd();
}

// --- the enemy turn ----------------------------------------------------------------------------------

void MapCtrl::DetectionOtherAtk() {
    // The phase is spread over many callbacks, so its progress lives in these two members and must
    // be reset before the first DoOherAtk.
    otherAtkIndex = 0;
    otherMoveIndex = 0;
    INVOKE(DoOherAtk, 0.3f);
}

// Starts one action; the actor calls back here when it is over. Dead attackers are skipped.
void MapCtrl::DoOherAtk() {
    auto& cfg = Configs();
    // In the opponent's turn against a real player the actors were started by the relay, so the
    // callback goes there and the local lists are left alone.
    if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1 && cfg.isPVP_opponentRound && !cfg.isPVP_opponentAI) {
        ReplayedActionEnded();
        return;
    }
    // The return comes before either index moves, so no actor is lost; the phase continues from
    // the same place at the next DoOherAtk call.
    if (GameEquipSkill* equip = GameEquipSkill::GetInstance(); equip && equip->IsUseGetHurtEquip()) {
        equip->isOherAtkHeld = true;
        return;
    }
    // In the own match turn each action is reported as it starts; the report goes first, so that an
    // actor that hands back at once cannot put the next one's report ahead of its own.
    while (otherAtkIndex < static_cast<int>(cfg.list_doAtk.size())) {
        BaseMapItem* cell = CellOf(cfg.list_doAtk[otherAtkIndex].Get());
        // Advanced before DoAtk, because an actor may call back into DoOherAtk at once and would
        // otherwise be started a second time.
        otherAtkIndex += 1;
        if (!cell || cell->isDie) continue;
        ReportOwnAction(cell, false);
        cell->DoAtk();
        return;
    }
    // Movers begin only when the attack list is used up, and again one is started per call.
    while (otherMoveIndex < static_cast<int>(cfg.list_enemyMoveList.size())) {
        BaseMapItem* cell = CellOf(cfg.list_enemyMoveList[otherMoveIndex].Get());
        otherMoveIndex += 1;
        if (!cell || cell->isDie) continue;  // a mover that died during this turn is skipped
        ReportOwnAction(cell, true);
        cell->DoMoveToRole();
        return;
    }
    // The boss acts after both lists. When its DoAtk returns true the phase stays open; otherwise
    // the end check follows here.
    Obs_boss* boss = cfg.obs_boss.Get();
    if (cfg.isLevelHaveBoss && boss && boss->DoAtk()) return;
    cfg.DoDetectionGameEnd();
}

// An elite's attack carries the column it aims at, its move the cell it goes to; an ordinary
// enemy's attack only its own cell.
void MapCtrl::ReportOwnAction(BaseMapItem* _cell, bool _isMove) {
    auto& cfg = Configs();
    if (cfg.gameType != Cfg::GameType::PVP_PWS_1V1 || cfg.isPVP_opponentRound) return;
    using NetworkFrame::PlayerSelectItemPathInfo;
    const PlayerSelectItemPathInfo from(_cell->high, _cell->wide);
    // Left empty for an ordinary enemy and sent as None. An elite at (3,2) attacking column 5
    // sends (kNone,5); the missing row tells ReplayReportedAction to attack from row 3 instead of
    // moving.
    std::optional<PlayerSelectItemPathInfo> to;
    if (auto* elite = Cfg::IsElite(_cell->mapType) ? _cell->GetComponent<Obs_enemy_elite>() : nullptr)
        to = PlayerSelectItemPathInfo(_isMove ? elite->MTR_t_high() : PlayerSelectItemPathInfo::kNone,
                                      elite->MTR_t_wide());
    PVP1V1SendDoOherAtk(_cell, from, to, PlayerSelectItemPathInfo::kNone);
}

// --- the settle ----------------------------------------------------------------------------------------

void MapCtrl::ResetMapObjects() {
    RecoverPaths();
    // DetectionPosDrop has run on every ordinary enemy before the first DoPosDrop, and the refill
    // waits half a second after the drops are started.
    DetectionMapNone_resetEnemyPos();
    DoAllEnemyPosDrop();
    INVOKE(DoNoneCreatEnemy, 0.5f);
}

void MapCtrl::DetectionMapNone_resetEnemyPos() {
    // Goes from the bottom row up, so an enemy is handled after those below it in its column.
    for (int r = allHigh - 1; r >= 0; --r)
        for (int c = 0; c < allWide; ++c)
            if (Configs().mapArray[r][c] == Cfg::MapType_Enemy_Pt)
                if (Obs_enemy* enemy = EnemyAt(r, c)) enemy->DetectionPosDrop();
}

void MapCtrl::DoAllEnemyPosDrop() {
    doAllEnemyPosDropIndex = 0;
    for (int r = allHigh - 1; r >= 0; --r)
        for (int c = 0; c < allWide; ++c) {
            if (Configs().mapArray[r][c] != Cfg::MapType_Enemy_Pt) continue;
            Obs_enemy* enemy = EnemyAt(r, c);
            // Only enemies whose DoPosDrop returns true count towards the stagger: the third of
            // them gets a delay of 0.10 seconds.
            if (enemy && enemy->DoPosDrop(doAllEnemyPosDropIndex * 0.05f)) doAllEnemyPosDropIndex += 1;
        }
}

void MapCtrl::DoNoneCreatEnemy() {
    // Drops all pending calls of this component, so it must stay ahead of the INVOKE below, which
    // it would otherwise cancel.
    CancelInvoke();
    NoneCreatEnemy();
    INVOKE(ResetCanCtrlRole, 1.0f);
}

// Fills every empty cell of rows 1 and below from its column's queue in the enemy layer; each
// column reads its queue from the bottom row up and starts again at the bottom when it runs out.
void MapCtrl::NoneCreatEnemy() {
    auto& cfg = Configs();
    doAllEnemyPosDropIndex = 0;
    const int layerRows = static_cast<int>(itemList_Enemy.size());
    for (int r = allHigh - 1; r >= 1; --r)
        for (int c = 0; c < allWide; ++c) {
            if (cfg.mapArray[r][c] != 0) continue;
            cfg.mapArray[r][c] = Cfg::MapType_Enemy_Pt;
            // A reference, so the step at the end of the loop body is kept in the member and the
            // next refill continues where this one stopped.
            int& queueRow = MapData_Enemy_RowIndexList[c];
            const auto& layerRow = itemList_Enemy[queueRow];
            // The layer code's remainder selects the prefab: 5003 gives 3 and loads
            // SceneObj/5001_3. A layer row too short for this column counts as 5001.
            const int digit = (c < static_cast<int>(layerRow.size()) ? layerRow[c] : 5001) % 5000;
            GameObject* obj = CreatItem("SceneObj/5001_" + std::to_string(digit));
            cfg.mapObjects[r][c] = obj;
            if (auto* enemy = obj ? obj->GetComponent<Obs_enemy>() : nullptr)
                enemy->InitState(r, c, Cfg::MapType_Enemy_Pt, Vector3(static_cast<float>(c), allHigh - r, 0),
                                 doAllEnemyPosDropIndex * 0.04f);
            queueRow -= 1;
            // With a layer of 20 rows, the enemy after the one from row 0 comes from row 19.
            if (queueRow < 0) queueRow = layerRows - 1;
            doAllEnemyPosDropIndex += 1;
        }
}

void MapCtrl::ResetCanCtrlRole() {
    // Last step of the settle: leftover calls are dropped and InitMapTypeObj_Key runs before
    // NextStepStart opens the next turn.
    CancelInvoke();
    InitMapTypeObj_Key();
    Configs().NextStepStart();
}
