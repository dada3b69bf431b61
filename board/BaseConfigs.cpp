/*
 * Prepares the state of one run or match and offers the board access that other board code builds
 * on. InitGame drives the order: ResetRun puts the fields back to their starting values, the level
 * row then supplies boss, spawn and goal data through ApplyLevelRow, and the scene may open last.
 * The board is held as two parallel grids, mapArray for types and mapObjects for handles, which
 * ChangeMapArrayObjs writes together and MapObjectAt reads behind a bounds check. Linking,
 * striking and unlinking cells go through that lookup to the cell's BaseMapItem.
 */
#include "board/BaseConfigs.h"

#include <cstdio>

#include "board/BaseMapItem.h"
#include "board/BoardContent.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "objects/Obs_box.h"

namespace {
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

// --- run ----------------------------------------------------------------------------------------

void BaseConfigs::InitGame(int _level, bool _isOpenScene, GameType _gameType) {
    if (const auto& prepare = BoardContent::Get().prepareRun) prepare();
    // The reset must come before the level row is loaded, because it nulls curLevel_configs and
    // overwrites the goals with placeholders.
    ResetRun(_level, _gameType);
    LoadLevelRow();
    if (_isOpenScene) SceneManager::LoadScene("GameScene");
}

void BaseConfigs::ResetRun(int _level, GameType _gameType) {
    gameType = _gameType;
    // Passing -1 keeps the current level. Levels 31 to 999 run as level 1, so 45 becomes 1 while
    // 30 and 1001 stay as they are.
    if (_level != -1) curGameLevel = (_level >= 31 && _level <= 999) ? 1 : _level;
    // A match leaves both opponent flags as they were set before the reset; the other modes clear
    // them.
    if (gameType == GameType::PVP_PWS_1V1) {
        map_allHigh = 11;
    } else {
        isPVP_opponentRound = false;
        isPVP_opponentAI = false;
        map_allHigh = 8;
    }
    map_allWide = 7;
    // Reads curGameLevel after the mapping above, so a requested level 45 counts as level 1 and
    // gets the hints.
    isCanShowChooseTipsBack_Reset = InRange(curGameLevel, 1001, 1999) || curGameLevel <= 10;
    curLevel_configs = nullptr;
    isLevelHaveBoss = isBossLevelStartBossAtk = false;
    list_enemtEliteCanNeedCreat.clear();
    baseRoleList.clear();
    _isPause = false;
    isCanCtrlRole = true;
    isGameEnd = isGameSuccess = false;
    isCanFH = true;
    isCanCreatBoxKey = true;
    isStartHaveKeyBox = isRoleHaveKey = false;
    reduceAtk = curSelectAtk = lastSelectType = 0;
    isShowPathChoose = true;
    obs_keyBox = nullptr;
    curSuccessKey = 0;
    levelSuccessNumber = 30;
    // Key -1 with a target of 100000 stands for no special goal; ApplyLevelRow writes the same
    // pair when the row has none.
    curSp_taskKey = -1;
    levelSuccessNumber_sp_task = 100000;
    dic_curSuccessNumber.clear();
    curSuccessNumber = 0;
    openDoor_roundAngerNumber = 4;
    lastSelectObj = nullptr;
    list_curSelect.clear();
    list_doAtk.clear();
    list_enemyMoveList.clear();
    list_needCreatObjID.clear();
    list_needCreatEnemyEliteID.clear();
    list_danger_unit.clear();
    list_doAnger.clear();
    curShowDangerObj = nullptr;
    gameMuBiao = {};
    gameGetPropDic.clear();
    gameGetPropDic_keyBox.clear();
    gameGetPropDic_other.clear();
    const Color yellow(1, 235.0f / 255.0f, 4.0f / 255.0f, 1);
    PathColorList = {{yellow, Color::white()},            {Color(1, 0, 0, 1), Color::white()},
                     {yellow, Color::white()},            {Color(0, 0, 1, 1), Color::white()},
                     {Color(0, 1, 0, 1), Color::white()}, {Color(1, 0, 1, 1), Color::white()}};
    list_txJianList.clear();
    first_gemStone = first_vrndz = first_anger_enemyPt = nullptr;
    isCanEnmeyAngerAtk = true;
    curLevelTeachStep = 1;
    isCanConsume_gameTicketExpend_level = true;
}

void BaseConfigs::ApplyLevelRow(int _boss_id, const std::vector<std::vector<int>>& _condition_2,
                                const std::vector<std::vector<int>>& _basic_task,
                                const std::vector<std::vector<int>>& _sp_task) {
    isLevelHaveBoss = isBossLevelStartBossAtk = (_boss_id != -1);
    list_enemtEliteCanNeedCreat.clear();
    // A first value of -1 marks a level without spawn rows. Otherwise each row gets one flag, and
    // all start as true.
    if (!_condition_2.empty() && !(!_condition_2[0].empty() && _condition_2[0][0] == -1))
        list_enemtEliteCanNeedCreat.assign(_condition_2.size(), true);
    const GoalRow main = ReadGoalRows(_basic_task);
    curSuccessKey = main.key;
    levelSuccessNumber = main.target;
    const bool noSpecial = _sp_task.empty() || _sp_task[0].empty() || _sp_task[0][0] == -1;
    if (!noSpecial && _sp_task[0].size() < 2)
        // The table check refuses such a row when the game starts; a run never reads past it.
        Log::Error(Str("level ", curGameLevel, ": the special goal needs a kind and a number; the level has none"));
    if (noSpecial || _sp_task[0].size() < 2) {
        curSp_taskKey = -1;
        levelSuccessNumber_sp_task = 100000;
    } else {
        const GoalRow special = ReadGoalRows(_sp_task);
        // With two rows the key is the second number as written, without the prop lookup
        // ReadGoalRows makes for kind 9.
        curSp_taskKey = _sp_task.size() >= 2 && !_sp_task[1].empty() ? _sp_task[0][1] : special.key;
        levelSuccessNumber_sp_task = special.target;
    }
    // Old counts go first, so progress starts at 0 for this level's keys; without a special goal
    // an entry under -1 remains.
    dic_curSuccessNumber.clear();
    dic_curSuccessNumber[curSuccessKey] = 0;
    dic_curSuccessNumber[curSp_taskKey] = 0;
}

// Two rows such as [[9, 5], [20]] give target 20 and the item id of prop row 5; a single row [[7,
// 30]] gives key 7 and target 30. A first row shorter than two numbers gives key 0 and target 0.
BaseConfigs::GoalRow BaseConfigs::ReadGoalRows(const std::vector<std::vector<int>>& _rows) const {
    GoalRow goal;
    if (_rows.empty() || _rows[0].size() < 2) return goal;
    if (_rows.size() >= 2 && !_rows[1].empty()) {
        goal.target = _rows[1][0];
        goal.key = _rows[0][0] == 9 ? PropRowItemId(_rows[0][1]) : _rows[0][1];
    } else {
        goal.target = _rows[0][1];
        goal.key = _rows[0][0];
    }
    return goal;
}

// Writes outside the board are dropped silently, and both grids change together so type and object
// stay in step.
void BaseConfigs::ChangeMapArrayObjs(int _high, int _wide, int _mapType, GameObject* _obj) {
    if (!IsInsideBoard(_high, _wide)) return;
    mapArray[_high][_wide] = _mapType;
    mapObjects[_high][_wide] = _obj;
}

bool BaseConfigs::IsInsideBoard(int _high, int _wide) const {
    // The row is checked against both grids before either is indexed, since their row lengths are
    // tested separately.
    return _high >= 0 && _wide >= 0 && _high < static_cast<int>(mapArray.size()) &&
           _high < static_cast<int>(mapObjects.size()) && _wide < static_cast<int>(mapArray[_high].size()) &&
           _wide < static_cast<int>(mapObjects[_high].size());
}

GameObject* BaseConfigs::MapObjectAt(int _high, int _wide) const {
    return IsInsideBoard(_high, _wide) ? mapObjects[_high][_wide].Get() : nullptr;
}

std::string BaseConfigs::Sec_to_ms(int duration) {
    // Hours are dropped: 3725 seconds is 62 minutes and 5 seconds, shown as 02:05.
    const int minutes = (duration / 60) % 60;
    const int seconds = duration % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void BaseConfigs::GetEnemyDieAudio() { PlaySound("enemy_kill_2"); }

void BaseConfigs::GetEnenyDaijiAudio() {
    PlaySound("enemy_kill_" + std::to_string(curEnemyDaijiAudioIndex));
    curEnemyDaijiAudioIndex = curEnemyDaijiAudioIndex == 1 ? 2 : 1;
}

// --- cell operations ------------------------------------------------------------------------------

void BaseConfigs::SelectObj(int _high, int _wide, bool isSelect) {
    // Row 0 and below cannot be linked or unlinked by coordinates; the overload taking an object
    // has no such limit.
    if (_high <= 0) return;
    SelectObj(MapObjectAt(_high, _wide), isSelect);
}

void BaseConfigs::SelectObj(GameObject* _obj, bool isSelect) {
    if (!IsAlive(_obj)) return;
    auto* cell = _obj->GetComponent<BaseMapItem>();
    if (!cell) return;
    if (isSelect)
        cell->SelectThis(true);
    else
        cell->RelieveSelectThis(false);
}

void BaseConfigs::AtkMapObj(int _high, int _wide, int _hurt) {
    if (_high <= 0) return;
    if (GameObject* obj = MapObjectAt(_high, _wide))
        if (auto* cell = obj->GetComponent<BaseMapItem>()) cell->GetHurt(_hurt, true, MapType_Player, 1, 1);
}

void BaseConfigs::Skill_PointRangeAtk(int _high, int _wide, int _hurt,
                                      const std::vector<std::array<int, 2>>& _atk_range, int _skill_Atk_Type) {
    for (const auto& offset : _atk_range) {
        const int h = _high + offset[0];
        const int w = _wide + offset[1];
        if (_skill_Atk_Type == Skill_Atk_Type_Select) {
            // SelectGameTarget stops before drawing arrows while this is false; the unlinking mode
            // turns it back on.
            isShowPathChoose = false;
            if (h > 0 && EquipmentMayTake(MapObjectAt(h, w))) SelectObj(h, w, true);
        } else if (_skill_Atk_Type == Skill_Atk_Type_Atk) {
            AtkMapObj(h, w, _hurt);
        } else if (_skill_Atk_Type == Skill_Atk_Type_RelieveSelect) {
            isShowPathChoose = true;
            GameObject* obj = MapObjectAt(h, w);
            const BaseMapItem* cell = IsAlive(obj) ? obj->GetComponent<BaseMapItem>() : nullptr;
            if (h > 0 && cell && cell->GetIsSelect()) SelectObj(h, w, false);
        }
    }
}

void BaseConfigs::ShowKeyBoxHp(bool _isShow) {
    for (int h = 0; h < static_cast<int>(mapArray.size()); ++h) {
        for (int w = 0; w < static_cast<int>(mapArray[h].size()); ++w) {
            if (mapArray[h][w] != MapType_KeyBox) continue;
            if (GameObject* obj = MapObjectAt(h, w))
                if (auto* box = obj->GetComponent<Obs_box>()) box->ShowHp(_isShow);
            // Leaves just the current row, so at most one key box per row is handled and later
            // rows are still searched.
            break;
        }
    }
}

void BaseConfigs::AddTally(PropTally& tally, int key, int num) {
    // Key 0 is not booked; a repeated key adds to its amount.
    if (key == 0) return;
    tally[key] += num;
}
