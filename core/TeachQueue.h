#pragma once
#include <utility>
#include <vector>

#include "core/TeachInfo.h"

// One tutorial waiting for the dialogue overlay: the id recorded when it ends and its steps.
class TeachQueue {
public:
    int teachSaveID = 0;
    std::vector<TeachInfo> infos;

    TeachQueue(int p_teachSaveID, std::vector<TeachInfo> p_infos)
        : teachSaveID(p_teachSaveID), infos(std::move(p_infos)) {}
};
