/*
 * Supplies the scroll list with tasks from the tables, ordered by the progress in the save.
 * UpdateTaskSort rebuilds taskShowSort, a list of indices into one tab's table, and the data
 * source methods use it to turn a list position into a task. Those methods read the tab that is on
 * at the time of the call, so the order has to be rebuilt before the list gets its source again,
 * as OnEnable and ToggleTaskCallback do.
 */
#include "menus/UITask.h"

#include "core/AudioMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "menus/MenuCounters.h"
#include "core/ui/UiWidgets.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "menus/UIPart_goods.h"
#include "menus/UIPart_taskLong.h"
#include "menus/UIPart_taskShort.h"

using Ostframework::ConfigLoadMgr;

namespace {
using UiWidgets::PlaySound;

float Key(const Cof_Task& p_task) {
    const TaskDat& dat = LocalSaveMgr::GetTaskDat(p_task.id);
    // -1 lies below the 0 of a task not yet begun, so a taken reward sinks to the end even at full
    // progress.
    if (dat.rewardGeted) return -1;
    // 3 of 4 gives 0.75. The ratio is not capped, so 5 of 4 gives 1.25 and sorts above a task that
    // is exactly complete. A target of 0 counts as no progress and avoids the division.
    return p_task.taskCount > 0 ? static_cast<float>(dat.prograss) / static_cast<float>(p_task.taskCount) : 0.0f;
}
}  // namespace

void UITask::Awake() {
    UI_TaskBase::Awake();
    shortTaskCell = Resources::Load<Template>("UIPrefabs/UI_Part_task_short");
    longTaskCell = Resources::Load<Template>("UIPrefabs/UI_Part_task_long");
}

void UITask::Refresh() {
    if (!LocalSaveMgr::accountDat) return;
    MenuCounters::ShowHeroHp(heroHp);
    if (UIPart_goods* goods = coin.eGoods()) goods->Set(LocalSaveMgr::GetGoodsCount(ConstData::coinId));
    if (UIPart_common_bottomMenu* bar = bottomMenu.eBottomMenu()) bar->Refresh();
}

void UITask::OnEnable() {
    // The daily tab on opening; a panel shown again keeps the tab that is on.
    UpdateTaskSort(CurrentTab() ? CurrentTab() : 1);
    taskList.eScrollList()->SetDataSource(this);
}

void UITask::Start() {
    PlaySound("open_door");
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("bgm_3", ConstData::menuMusicVolume);
    esc.eButton()->onClick.AddListener([this] { BtEscCallback(); });
    E* tabs[] = {&taskGroup1, &taskGroup2, &taskGroup3};
    for (int i = 0; i < 3; ++i) tabs[i]->eToggle()->onValueChanged.AddListener([this, i](bool) { ToggleTaskCallback(i + 1); });
}

void UITask::OnDestroy() {
    // The list must not keep a pointer to a destroyed panel. It is cleared only while it still
    // points here, so a source set by another owner stays.
    if (ScrollList* list = taskList.eScrollList(); list && list->dataSource() == this) list->SetDataSource(nullptr);
}

void UITask::BtEscCallback() {
    PlaySound("shut_door");
    PlaySound("BTN2");
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("", ConstData::menuMusicVolume);
    DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false);
}

// A tab switch turns one toggle on and another off, and each runs this with its own tab; the list
// is always sorted and shown for the tab that is on, so neither run can mismatch the two.
void UITask::ToggleTaskCallback(int) {
    PlaySound("currency_button");
    UpdateTaskSort(CurrentTab());
    ScrollList* list = taskList.eScrollList();
    list->SetDataSource(nullptr);
    list->SetDataSource(this);
}

const UITask::TaskList* UITask::TasksOf(int p_index) {
    switch (p_index) {
        case 1: return &ConfigLoadMgr::task_everyday;
        case 2: return &ConfigLoadMgr::task_week;
        case 3: return &ConfigLoadMgr::task_achievement;
        default: return nullptr;
    }
}

void UITask::UpdateTaskSort(int p_index) {
    const TaskList* tasks = TasksOf(p_index);
    // An index outside 1 to 3 leaves both the previous order and _sortedTab as they were.
    if (!tasks) return;
    taskShowSort.resize(tasks->size());
    // Table order is the starting point, and since TaskSort never swaps equal keys, ties stay in
    // that order.
    for (size_t i = 0; i < tasks->size(); ++i) taskShowSort[i] = static_cast<int>(i);
    TaskSort(taskShowSort, *tasks);
    _sortedTab = p_index;
}

void UITask::TaskSort(std::vector<int>& list, const TaskList& p_taskCgList) {
    const int n = static_cast<int>(list.size());
    std::vector<float> keys(p_taskCgList.size());
    // Keys are worked out once and stored by table position, so they stay put while the indices in
    // `list` move.
    for (size_t i = 0; i < p_taskCgList.size(); ++i) keys[i] = Key(*p_taskCgList[i]);
    for (int i = 1; i < n; ++i) {
        bool swapped = false;
        // Each pass carries the lowest remaining key to the end, so the range shrinks by one. Keys
        // {0.5, -1, 1} turn {0, 1, 2} into {0, 2, 1} after the first pass and {2, 0, 1} after the
        // second.
        for (int j = 0; j <= n - 1 - i; ++j)
            if (keys[list[j]] < keys[list[j + 1]]) {
                std::swap(list[j], list[j + 1]);
                swapped = true;
            }
        // A pass without a swap means that the order is final.
        if (!swapped) break;
    }
}

int UITask::CurrentTab() {
    E* tabs[] = {&taskGroup1, &taskGroup2, &taskGroup3};
    for (int i = 0; i < 3; ++i)
        if (tabs[i]->eToggle()->isOn()) return i + 1;
    return 0;
}

int UITask::GetNumberOfCells(ScrollList*) {
    const TaskList* tasks = TasksOf(CurrentTab());
    // Reports no cells while the order belongs to another tab. Otherwise, an order built for 12
    // daily tasks could send index 11 into a weekly table of 4.
    return tasks && _sortedTab == CurrentTab() ? static_cast<int>(tasks->size()) : 0;
}

float UITask::GetCellViewSize(ScrollList*, int) {
    const int tab = CurrentTab();
    // Must agree with the choice of cell in GetCellView: long for tab 2, short for tabs 1 and 3.
    return tab == 1 || tab == 3 ? kShortCellSize : kLongCellSize;
}

GameObject* UITask::GetCellView(ScrollList* list, int dataIndex, int) {
    const int tab = CurrentTab();
    const TaskList* tasks = TasksOf(tab);
    if (!tasks || dataIndex < 0 || dataIndex >= static_cast<int>(taskShowSort.size())) return nullptr;
    // Two steps: dataIndex is the place in the list and taskShowSort gives the table row, so with
    // an order of {2, 0, 1} the top cell shows row 2.
    const Cof_Task* task = (*tasks)[taskShowSort[dataIndex]].get();
    if (tab == 2) {
        GameObject* cell = list->GetCellView(longTaskCell);
        if (auto* view = cell->GetComponent<UIPart_taskLong>()) view->Set(task);
        return cell;
    }
    GameObject* cell = list->GetCellView(shortTaskCell);
    // Set runs on every request, because a recycled cell still holds the task it showed before.
    if (auto* view = cell->GetComponent<UIPart_taskShort>()) view->Set(task);
    return cell;
}
