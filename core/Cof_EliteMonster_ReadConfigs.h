#pragma once
#include <string>
#include <vector>

// An elite row with its list texts split.
struct Cof_EliteMonster_ReadConfigs {
    int id = 0;
    std::string name;
    int hp = 0;
    std::string spine_id;
    std::vector<int> prop_id;
    std::vector<std::vector<int>> atk_range;
};
