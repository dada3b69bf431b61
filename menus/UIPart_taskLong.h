#pragma once
#include <vector>

#include "core/GoodsDat.h"
#include "core/config/Cof_Task.h"
#include "engine/ui/ScrollList.h"
#include "menus/UI_Part_task_longBase.h"

// A weekly task in the task list: title, description, an empty progress line and one reward.
class UIPart_taskLong : public UI_Part_task_longBase, public IScrollListCellView {
public:
    const Cof_Task* taskCg = nullptr;
    std::vector<GoodsDat> rewards;

    void Set(const Cof_Task* p_taskCg);
    void RefreshCellView() override {}
    void Refresh();
};
