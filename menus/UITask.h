#pragma once
#include <memory>
#include <vector>

#include "core/ConfigLoadMgr.h"
#include "core/ui/UIBase.h"
#include "engine/ui/ScrollList.h"
#include "menus/UI_TaskBase.h"

class Template;

// The task panel: daily, weekly and achievement tasks in three tabs, each task a recycled cell,
// sorted by progress (the highest ratio first, ties in table order, taken rewards last).
class UITask : public UI_TaskBase, public DiruRori::UIBase, public IScrollListDataSource {
public:
    static constexpr float kShortCellSize = 400;
    static constexpr float kLongCellSize = 700;
    using TaskList = Ostframework::ConfigLoadMgr::Records<Cof_Task>;

    std::shared_ptr<Template> shortTaskCell;
    std::shared_ptr<Template> longTaskCell;
    std::vector<int> taskShowSort;

    void Refresh() override;
    void UpdateTaskSort(int p_index);
    // Orders `list` (indices into p_taskCgList) by each task's progress ratio, highest first, ties
    // kept in order, tasks whose reward was taken (-1) last.
    static void TaskSort(std::vector<int>& list, const TaskList& p_taskCgList);
    void ToggleTaskCallback(int p_index);
    void BtEscCallback();

    int GetNumberOfCells(ScrollList* list) override;
    float GetCellViewSize(ScrollList* list, int dataIndex) override;
    GameObject* GetCellView(ScrollList* list, int dataIndex, int cellIndex) override;

    // The tab that is on (1 daily, 2 weekly, 3 achievements), 0 when none is.
    int CurrentTab();
    static const TaskList* TasksOf(int p_index);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    int _sortedTab = 0;
};
