// Levels, tasks, counters, features and tutorials of the logged-in account.
#include <algorithm>

#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/ui/UIMgr.h"

namespace {
using Ostframework::ConfigLoadMgr;

// Levels with this id or a higher one are recorded as passed but never move unlockLevelId or
// unlockChapter.
constexpr int kFirstChallengeLevel = 1000;
}  // namespace

void LocalSaveMgr::PassLevel(int p_levelId, const std::vector<int>& taskIndex) {
    TalkingDataMgr::PassLevel(p_levelId);
    // The mere presence of an entry means passed, as IsPassLevel reads it. The features of levels
    // 4 and 5 are therefore activated on the first pass only.
    if (!accountDat->levelDats.contains(p_levelId)) {
        accountDat->levelDats.Set(p_levelId, LevelDat());
        if (p_levelId == 5) FunctionActive(1);
        if (p_levelId == 4) FunctionActive(2);
    }
    // A reference into the account record: goals from several runs are merged, and a goal reached
    // again is not listed twice.
    std::vector<int>& done = accountDat->levelDats[p_levelId].completedTask;
    for (int goal : taskIndex)
        if (std::find(done.begin(), done.end(), goal) == done.end()) done.push_back(goal);
    // Replaying a level below unlockLevelId changes neither value. With unlockLevelId 12 and
    // unlockChapter 1, passing 12 gives 13, and since 12 / 10 is 1 the chapter becomes 2.
    if (p_levelId < kFirstChallengeLevel && p_levelId >= accountDat->unlockLevelId) {
        accountDat->unlockLevelId = p_levelId + 1;
        if (accountDat->unlockChapter == p_levelId / 10) accountDat->unlockChapter += 1;
    }
}

bool LocalSaveMgr::IsPassLevel(int p_levelId) { return accountDat->levelDats.contains(p_levelId); }

std::vector<int> LocalSaveMgr::GetLevelEquipments(int p_levelId) {
    std::vector<int> ids;
    // For rows with unlock 1 the quantity column is compared with the level id. Equipment already
    // in equipmentCAD is left out.
    for (const auto& row : ConfigLoadMgr::equipConfigMgr.list)
        if (row->unlock == 1 && row->quantity == p_levelId && !HadEquipmentCAD(row->id)) ids.push_back(row->id);
    return ids;
}

// Creates an empty record on first use and returns a reference into the account, so TaskTrigger's
// changes are stored directly.
TaskDat& LocalSaveMgr::GetTaskDat(int p_taskId) {
    if (!accountDat->taskDats.contains(p_taskId)) accountDat->taskDats.Set(p_taskId, TaskDat());
    return accountDat->taskDats[p_taskId];
}

void LocalSaveMgr::TaskTrigger(int p_type, int p_value) {
    for (const auto& row : ConfigLoadMgr::taskMgr.list) {
        if (row->type_small != p_type) continue;
        TaskDat& task = GetTaskDat(row->id);
        // A finished task is left alone, so its progress no longer moves.
        if (task.prograss >= row->taskCount) continue;
        // Type 1 keeps the highest value reported, uncapped; the others add up to the cap, so 8
        // plus 5 of 10 gives 10.
        if (row->statisticalType == 1) {
            task.prograss = std::max(task.prograss, p_value);
        } else {
            task.prograss = std::min(task.prograss + p_value, row->taskCount);
        }
    }
}

void LocalSaveMgr::AddNumberOfStatistics(const std::string& p_eventId) {
    accountDat->numberOfStatistics[p_eventId] += 1;
}

void LocalSaveMgr::SetNumberOfStatistics(const std::string& p_eventId, int p_num) {
    accountDat->numberOfStatistics.Set(p_eventId, p_num);
}

int LocalSaveMgr::GetNumberOfStatistics(const std::string& p_eventId) {
    const int* value = accountDat->numberOfStatistics.Get(p_eventId);
    return value ? *value : 0;
}

void LocalSaveMgr::FunctionActive(int p_functionId) {
    std::vector<int>& active = accountDat->functionActive;
    // Leaving here also skips the refresh below, so the UI is refreshed only for a newly activated
    // feature.
    if (std::find(active.begin(), active.end(), p_functionId) != active.end()) return;
    active.push_back(p_functionId);
    if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance()) ui->UIRefresh();
}

void LocalSaveMgr::TeachFinish(int p_teachId) {
    std::vector<int>& done = accountDat->finishedTeach;
    if (std::find(done.begin(), done.end(), p_teachId) == done.end()) done.push_back(p_teachId);
}
