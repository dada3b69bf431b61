#pragma once
#include <vector>

#include "level/TeachInfo.h"

// One tutorial waiting for the dialogue overlay: the id recorded when it ends and its steps.
struct TeachQueue {
    int teachSaveID = 0;
    std::vector<TeachInfo> infos;
};
