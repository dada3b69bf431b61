#pragma once
#include <vector>

#include "core/GoodsDat.h"
#include "core/config/Cof_Task.h"
#include "engine/ui/ScrollList.h"
#include "menus/UI_Part_task_shortBase.h"

// A daily or achievement task in the task list: title, description, an empty progress line and up
// to three rewards.
class UIPart_taskShort : public UI_Part_task_shortBase, public IScrollListCellView {
public:
    const Cof_Task* taskCg = nullptr;
    std::vector<GoodsDat> rewards;

    void Set(const Cof_Task* p_taskCg);
    void RefreshCellView() override {}
    void Refresh();
};
