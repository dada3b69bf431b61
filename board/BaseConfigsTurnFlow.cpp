// The hinges of a turn: walk start and end, creation or enemy phase, the settle, the next turn with
// its anger roll and goal check, and the goal counters.
#include <algorithm>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/MapCtrl.h"
#include "board/MatchLink.h"
#include "board/PathArrowCtrl.h"
#include "engine/random/Random.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"
#include "objects/Obs_boss_1_tentacle.h"
#include "objects/Obs_box.h"
#include "objects/Obs_endPoint.h"

namespace {
// Folds two cases into one null: an object that is not alive and one without a BaseMapItem.
// Callers need a single test before reading the cell.
BaseMapItem* CellOf(GameObject* obj) { return IsAlive(obj) ? obj->GetComponent<BaseMapItem>() : nullptr; }
}  // namespace

void BaseConfigs::RoleDoAtkChange() {
    // Input is locked before the arrows start the attack. It comes back in RunAngerRoll, in
    // PVP1V1NextStepStart or in a tutorial branch of StartTurnInLevel.
    isCanCtrlRole = false;
    if (GameUICtrl* ui = gameUICtrl.Get()) ui->HideChooseTargetShow(false);
    if (PathArrowCtrl* arrows = pathArrowCtrl.Get()) arrows->StartAtkChange();
}

void BaseConfigs::RoleAtkEndClearSelect() {
    if (gameType == GameType::LevelMode) LevelModel_RoleAtkEndClearSelect();
    else if (gameType == GameType::PVP_PWS_1V1) PVP1V1_RoleAtkEndClearSelect();
}

// Empties the cells of the struck items; in a match only those of the dead ones.
void BaseConfigs::LevelModel_RoleAtkEndClearSelect() {
    BaseRole* role = baseRole.Get();
    BaseMapItem* heroCell = role ? role->baseMapItem.Get() : nullptr;
    // The match version forwards here, so the flag is taken from gameType. In a level the struck
    // cells are emptied whether or not isDie is set; in a match a survivor must keep its place on
    // the board.
    const bool match = gameType == GameType::PVP_PWS_1V1;
    for (auto& item : list_curSelect) {
        GameObject* obj = item.Get();
        BaseMapItem* cell = CellOf(obj);
        // Bosses stay on the map here even when they were struck, and objects that are no longer
        // alive have no cell to read.
        if (!cell || IsBoss(cell->mapType)) continue;
        if (cell->mapType == MapType_Player) {
            if (auto* hero = obj->GetComponent<BaseRole>()) hero->isSelect = false;
        } else if (cell->mapType == MapType_BossWq_Tentacle_1) {
            auto* tentacle = obj->GetComponent<Obs_boss_1_tentacle>();
            if (!tentacle || (match && !cell->isDie)) continue;
            // A tentacle is cleared at lastHigh and lastWide, not at its cell's own position. If
            // the hero now stands on that square, clearing it would wipe the hero from the map, so
            // the square is left alone.
            const bool heroThere =
                heroCell && heroCell->high == tentacle->lastHigh && heroCell->wide == tentacle->lastWide;
            if (!heroThere) ChangeMapArrayObjs(tentacle->lastHigh, tentacle->lastWide, 0, nullptr);
        } else if (!match || cell->isDie) {
            ChangeMapArrayObjs(cell->high, cell->wide, 0, nullptr);
        }
    }
}

void BaseConfigs::PVP1V1_RoleAtkEndClearSelect() { LevelModel_RoleAtkEndClearSelect(); }

// Adds up the hero's attack along the path, stopping at the first hero cell so that nothing linked
// from the target on counts. With default_atk 2 and three ordinary enemies before the target, the
// result is 2 + 1 + 1 + 1 = 5; a MapType_Enemy_KJHD cell would take 10 off.
int BaseConfigs::MatchHeroAtk() const {
    const BaseRole* hero = baseRole.Get();
    int atk = hero ? hero->default_atk : 0;
    for (const auto& item : list_curSelect) {
        const BaseMapItem* cell = CellOf(item.Get());
        if (!cell) continue;
        if (cell->mapType == MapType_Player) break;
        atk += cell->GetCurHpAtkChange();
    }
    return atk;
}

// Continues the turn after the hero's attack. Levels go through DoubleAtkToCreat below, a human
// opponent's turn goes on with the received attacks, and the own or computer turn first asks the
// board for a chain, then runs the enemy phase or the settle.
void BaseConfigs::RoleAtkCallBack() {
    isCanCtrlRole = false;
    lastSelectType = 0;
    lastSelectObj = nullptr;
    if (gameType == GameType::LevelMode) {
        DoubleAtkToCreat();
        return;
    }
    if (gameType != GameType::PVP_PWS_1V1) return;
    MapCtrl* board = mapCtrl.Get();
    if (isPVP_opponentRound && !isPVP_opponentAI) {
        if (board) board->DoNextPVP1V1ReceiveDoOtherAtk();
        return;
    }
    if (board && board->DoubleAtkToCreat()) return;
    // DetectionEnemyAnger raises this flag on the first call that finds it down. Until then the
    // enemy phase is skipped and the turn settles at once.
    if (isCanEnmeyAngerAtk) AngerEnemyAtk();
    else DoDetectionGameEnd();
}

void BaseConfigs::DoubleAtkToCreat() {
    MapCtrl* board = mapCtrl.Get();
    // The board is asked before the end test, but its answer is used after it: a finished game or
    // a path onto the door goes to the prop pickup even if a chain has started.
    const bool chainStarted = board && board->DoubleAtkToCreat();
    // The door's opening may still be playing when the walk ends: the win sequence follows it.
    if (isGameEnd || PathEndedOnDoor()) {
        if (BaseRole* role = baseRole.Get()) role->GameEndPickUpMapSpecialProps();
        return;
    }
    if (chainStarted) return;
    if (isCanEnmeyAngerAtk) AngerEnemyAtk();
    else DoDetectionGameEnd();
}

void BaseConfigs::AngerEnemyAtk() {
    // Both lists must be empty before the scan, because they are read right after it to decide
    // whether anyone acts. Leftovers from an earlier turn would start an enemy phase without
    // actors.
    list_doAtk.clear();
    list_enemyMoveList.clear();
    for (int h = 0; h < static_cast<int>(mapArray.size()); ++h)
        for (int w = 0; w < static_cast<int>(mapArray[h].size()); ++w) {
            if (!IsEnemyMapType(mapArray[h][w])) continue;
            if (BaseMapItem* cell = CellOf(MapObjectAt(h, w))) cell->DetectionDoAtk();
        }
    MapCtrl* board = mapCtrl.Get();
    // A boss level enters the enemy phase even when both lists are empty.
    const bool anyActor = !list_doAtk.empty() || !list_enemyMoveList.empty() || isLevelHaveBoss;
    if (anyActor && board) board->DetectionOtherAtk();
    else DoDetectionGameEnd();
}

void BaseConfigs::DoDetectionGameEnd() {
    MapCtrl* board = mapCtrl.Get();
    // The door test reads the last entry of list_curSelect, so the path may be cleared only at the
    // end of this method. On the door, the equipment's end-of-attack effect and the map reset are
    // both skipped.
    if (PathEndedOnDoor()) {
        if (board) board->RecoverPaths();
    } else {
        if (GameEquipSkill* equip = GameEquipSkill::GetInstance()) equip->UseEquip_AtkEnd();
        if (board) board->ResetMapObjects();
    }
    ClearPathAfterTurn();
}

// True in level mode when the last linked object is still alive and is the door. An empty path or
// a dead last object gives false.
bool BaseConfigs::PathEndedOnDoor() const {
    BaseMapItem* lastCell = list_curSelect.empty() ? nullptr : CellOf(list_curSelect.back().Get());
    return gameType == GameType::LevelMode && lastCell && lastCell->mapType == MapType_EndPoint;
}

void BaseConfigs::ClearPathAfterTurn() {
    list_curSelect.clear();
    list_curSelect_v3.clear();
}

// The selected and the reduced attack belong to one turn, so they return to zero before either
// mode starts the next.
void BaseConfigs::NextStepStart() {
    curSelectAtk = 0;
    reduceAtk = 0;
    if (gameType == GameType::PVP_PWS_1V1) StartTurnInMatch();
    else if (gameType == GameType::LevelMode) StartTurnInLevel();
}

void BaseConfigs::RunAngerRoll() {
    // The roll comes before control is given back, so the player plans the next path with the new
    // angry enemies already set.
    DetectionEnemyAnger();
    isCanCtrlRole = true;
}

void BaseConfigs::StartTurnInLevel() {
    if (isCanConsume_gameTicketExpend_level) {
        // The flag drops before the charge, so later turns do not pay again unless it is raised
        // anew.
        isCanConsume_gameTicketExpend_level = false;
        ChargeLevelFee();
    }
    GameUICtrl* ui = gameUICtrl.Get();
    // The step is a float because the tutorial has steps between whole numbers, such as 3.1.
    // Without a UI it is 0, which matches none of the steps tested below.
    const float teachId = ui ? ui->curGameTeachID : 0.0f;
    if (curGameLevel == 8) {
        // On level 8 the turn opens tutorial step 10 instead of rolling, as long as first_vrndz
        // holds and step 10 or 11 is not already current. Control is not handed back in that
        // branch.
        if (teachId != 10 && teachId != 11 && first_vrndz && ui) ui->StartShowTeach(10);
        else RunAngerRoll();
    } else if (curGameLevel == 2) {
        if (teachId == 6) {
            // The tutorial's first turn makes the enemy on (3, 3) angry and the step explaining
            // angry enemies takes over; when that step does not start (something else stands
            // there), control comes back here.
            if (IsInsideBoard(3, 3) && mapArray[3][3] == MapType_Enemy_Pt) GD_EnemyAnger(3, 3);
            // DoAnger starts step 7 for the first ordinary enemy that gets angry. If the step is
            // now 7, control stays locked here and is left to the tutorial.
            if (!ui || ui->curGameTeachID != 7) isCanCtrlRole = true;
        } else {
            RunAngerRoll();
        }
    } else if (curGameLevel == 1) {
        // Steps 1, 2 and 3 lead to 2, 3 and 4. Step 3.1 matches none of them, so it falls through
        // to plain control; level 1 makes no anger roll here.
        if (ui && (teachId == 1 || teachId == 2 || teachId == 3)) {
            // The hero's run is over even though this turn skips the door and death checks.
            if (BaseRole* role = baseRole.Get()) role->isAtking = role->isFh = false;
            ui->StartShowTeach(teachId + 1);
            return;
        }
        isCanCtrlRole = true;
    } else {
        RunAngerRoll();
    }
    if (!isLevelHaveBoss) DoDetectionEndPointOpen();
    BaseRole* role = baseRole.Get();
    if (!role) return;
    role->isAtking = false;
    role->isFh = false;
    BaseMapItem* cell = role->baseMapItem.Get();
    // The death test comes last and takes back the control that a branch above may have granted.
    if (!cell || !cell->isDie) return;
    // The loss ends the run: nothing more is linked.
    isCanCtrlRole = false;
    if (ui) ui->ShowGameEnd(false);
}

// The own turn ends with its anger roll and the report of it; a human opponent's turn ends with
// the angers its report names and the answer that it has been replayed; the computer opponent's
// turn rolls here like the own one.
void BaseConfigs::StartTurnInMatch() {
    // Emptied before the roll because DetectionEnemyAnger appends its picks and TurnEndReport
    // copies the whole list; old entries would be reported again.
    list_doAnger.clear();
    if (isPVP_opponentRound && !isPVP_opponentAI) {
        PVPreceiveDetectionEnemyAnger(MatchLink::LastOpponentReport().GetEnemyAngerList());
        MatchLink::SendOpponentAtkEnd();
    } else {
        DetectionEnemyAnger();
        if (!isPVP_opponentRound) MatchLink::SendPlayerAtkEnd(TurnEndReport());
    }
    // Tested after the roll, since DetectionEnemyAnger may have just raised the flag.
    if (isCanEnmeyAngerAtk) PassMatchTurn();
    // The run flags belong to the hero who has just acted, so they are cleared before baseRole is
    // switched to the hero of the next turn. An index outside baseRoleList leaves baseRole as it
    // was.
    if (BaseRole* acted = baseRole.Get()) {
        acted->isAtking = false;
        acted->isFh = false;
    }
    if (cur_baseRoleList_index >= 0 && cur_baseRoleList_index < static_cast<int>(baseRoleList.size()))
        baseRole = baseRoleList[cur_baseRoleList_index];
    if (isPVP_opponentAI) PVP1V1NextStepStart();
    else if (GameUICtrl* ui = gameUICtrl.Get()) ui->PVPOpponentWait_Start();  // until the server's next turn
}

NetworkFrame::EnemyInfo BaseConfigs::TurnEndReport() const {
    using NetworkFrame::PlayerSelectItemPathInfo;
    // The report carries one elite entry whose id marks the end of the turn, plus the squares of
    // list_doAnger as row, then column. Elites angered by the roll are not in that list.
    NetworkFrame::EnemyEliteInfo end;
    end.EnemyEliteID = NetworkFrame::EnemyEliteInfo::kTurnEnd;
    std::vector<PlayerSelectItemPathInfo> angry;
    for (const auto& at : list_doAnger) angry.emplace_back(at[0], at[1]);
    NetworkFrame::EnemyInfo report;
    report.SetEnemyEliteMoveList({end});
    report.SetEnemyAngerList(std::move(angry));
    return report;
}

void BaseConfigs::PassMatchTurn() {
    // Switches between 0 and 1, then compares with the own index. If the own index is 0 and the
    // current one goes from 0 to 1, the next turn is the opponent's.
    cur_baseRoleList_index = cur_baseRoleList_index == 0 ? 1 : 0;
    isPVP_opponentRound = baseRoleList_index != cur_baseRoleList_index;
}

void BaseConfigs::PVP1V1NextStepStart() {
    isCanCtrlRole = true;
    if (GameUICtrl* ui = gameUICtrl.Get()) ui->PVPRoundStartShow();
}

// Lays the odds end to end on a scale of 1000 and returns the index of the stretch the roll falls
// in. With odds 0.5, 0.25 and 0.25, a roll of 600 lies between 500 and 750 and gives 1. Missing
// entries count as 0, entries past the sixth are ignored, and a roll beyond the last stretch gives
// 0.
int BaseConfigs::AngerCountForRoll(const std::vector<float>& _enemyAnger, int _roll) {
    double upper = 0.0;
    for (int k = 0; k < 6; ++k) {
        const double p = k < static_cast<int>(_enemyAnger.size()) ? _enemyAnger[k] : 0.0;
        const double lower = upper;
        upper += 1000.0 * p;
        if (p > 0 && _roll >= lower && _roll < upper) return k;
    }
    return 0;
}

void BaseConfigs::DetectionEnemyAnger() {
    // The first call just arms the enemy phase and angers nobody.
    if (!isCanEnmeyAngerAtk) {
        isCanEnmeyAngerAtk = true;
        return;
    }
    Obs_endPoint* door = endPointCtrl.Get();
    const bool doorOpen = door && door->isOpen;
    // With the door open the number is fixed instead of rolled and grows by one after each such
    // round, for example 2, then 3. A count of 0 leaves the elites calm as well.
    const int count =
        doorOpen ? openDoor_roundAngerNumber : AngerCountForRoll(LevelEnemyAnger(), Random::Range(0, 1000));
    if (count == 0) return;
    std::vector<std::array<int, 2>> candidates;
    for (int h = 0; h < static_cast<int>(mapArray.size()); ++h)
        for (int w = 0; w < static_cast<int>(mapArray[h].size()); ++w) {
            BaseMapItem* cell = CellOf(MapObjectAt(h, w));
            if (!cell || cell->isAnger) continue;
            // Elites do not use up the count: each calm one is told to get angry, though DoAnger
            // may spend its cooldown instead. Ordinary enemies merely become candidates.
            if (IsElite(mapArray[h][w])) cell->DoAnger(true);
            else if (mapArray[h][w] == MapType_Enemy_Pt) candidates.push_back({h, w});
        }
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const int pick = Random::Range(0, static_cast<int>(candidates.size()));
        const auto chosen = candidates[pick];
        // A drawn enemy leaves the pool, so it cannot be picked twice; a count larger than the
        // pool angers every candidate and stops.
        candidates.erase(candidates.begin() + pick);
        list_doAnger.push_back(chosen);
        if (BaseMapItem* cell = CellOf(MapObjectAt(chosen[0], chosen[1]))) cell->DoAnger(true);
    }
    if (doorOpen) openDoor_roundAngerNumber += 1;
}

void BaseConfigs::GD_EnemyAnger(int _high, int _wide) {
    if (BaseMapItem* cell = CellOf(MapObjectAt(_high, _wide))) cell->DoAnger(true);
}

// Replays the squares named by the opponent without any draw of its own, so both boards anger the
// same enemies.
void BaseConfigs::PVPreceiveDetectionEnemyAnger(
    const std::vector<NetworkFrame::PlayerSelectItemPathInfo>& _playerSelectItemPathInfos) {
    for (const auto& at : _playerSelectItemPathInfos) GD_EnemyAnger(at.High, at.Wide);
}

void BaseConfigs::DoDetectionEndPointOpen() {
    if (GetIsTaskSuccess(curSp_taskKey, levelSuccessNumber_sp_task))
        if (GameUICtrl* ui = gameUICtrl.Get()) ui->SpTaskSuccess(true);
    if (GetIsTaskSuccess(curSuccessKey, levelSuccessNumber))
        if (Obs_endPoint* door = endPointCtrl.Get()) door->Open();
}

// --- goals and tallies ------------------------------------------------------------------------------

void BaseConfigs::AddGameSuccessNumber(int _id, int _add_num, bool _isAdd) {
    // Matches keep no goal counters. In a level the first value for an id is stored as given;
    // later ones are added or, with _isAdd false, kept as a maximum. From 4, a value of 3 gives 7
    // when adding and 4 otherwise.
    if (gameType == GameType::PVP_PWS_1V1) return;
    auto it = dic_curSuccessNumber.find(_id);
    if (it == dic_curSuccessNumber.end()) dic_curSuccessNumber[_id] = _add_num;
    else if (_isAdd) it->second += _add_num;
    else it->second = std::max(it->second, _add_num);
    if (GameUICtrl* ui = gameUICtrl.Get()) ui->Reset_curSuccessNumber();
}

bool BaseConfigs::GetIsTaskSuccess(int _id, int _successNum) const {
    // An id of -1 means there is no such goal, so it never counts as reached. Nor does an id
    // without a recorded value, even if the needed number is 0.
    if (_id == -1) return false;
    auto it = dic_curSuccessNumber.find(_id);
    return it != dic_curSuccessNumber.end() && it->second >= _successNum;
}

void BaseConfigs::AddPtEnemyKillNumber() {
    // This kill count is what rows with condition 3 in DetectionIsCanCreatEnemyElite are measured
    // against.
    curSuccessNumber += 1;
    if (Obs_box* keyBox = obs_keyBox.Get()) keyBox->ShowCreatKeyTip();
}

// Queues the elites whose condition matches _id. A row holds the elite id, the condition, the
// kills needed and the number to create: with condition 3, 20 kills and 2 to create, the id is
// queued twice once curSuccessNumber reaches 20. Conditions 1 and 2 ignore the kill number.
void BaseConfigs::DetectionIsCanCreatEnemyElite(int _id) {
    if (gameType == GameType::PVP_PWS_1V1) return;
    const auto& rows = LevelEliteRows();
    if (rows.empty() || (!rows[0].empty() && rows[0][0] == -1)) return;
    const size_t count = std::min(rows.size(), list_enemtEliteCanNeedCreat.size());
    for (size_t i = 0; i < count; ++i) {
        const auto& row = rows[i];
        if (row.size() < 4 || row[1] != _id || !list_enemtEliteCanNeedCreat[i]) continue;
        if (row[1] != 1 && row[1] != 2 && row[1] != 3) continue;
        if (row[1] == 3 && curSuccessNumber < row[2]) continue;
        // Lowered before queuing, so a row does not fire again on a later call while its flag
        // stays down.
        list_enemtEliteCanNeedCreat[i] = false;
        // A negative number would turn into a huge count when converted for insert, hence the
        // floor of 0.
        list_needCreatEnemyEliteID.insert(list_needCreatEnemyEliteID.end(), std::max(row[3], 0), row[0]);
    }
}

// Kills the prop cells through BaseMapItem::Die and tells the caller whether there was at least
// one to pick up.
bool BaseConfigs::PickUpMapSpecialProps() {
    bool any = false;
    for (int h = 0; h < static_cast<int>(mapArray.size()); ++h)
        for (int w = 0; w < static_cast<int>(mapArray[h].size()); ++w) {
            if (!IsPropFamily(mapArray[h][w])) continue;
            if (BaseMapItem* cell = CellOf(MapObjectAt(h, w))) {
                cell->Die();
                any = true;
            }
        }
    return any;
}
