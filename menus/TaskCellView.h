#pragma once
#include <string>
#include <vector>

#include "core/GoodsDat.h"
#include "core/config/Cof_Task.h"
#include "core/ui/E.h"

// What the two task cells share: the reward list of a task's record and the text of a cell.
class TaskCellView {
public:
    // The goods of a reward text (a JSON array of {"id", "count"}); records that do not read are
    // left out.
    static std::vector<GoodsDat> ParseRewards(const std::string& p_rewardId);
    // Title, description, progress "0/<target>" with an empty bar, and the three task buttons hidden.
    static void ShowTask(const Cof_Task& p_task, E& p_title, E& p_details, E& p_fill, E& p_value,
                         std::initializer_list<E*> p_buttons);
};
