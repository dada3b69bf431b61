/*
 * Holds one level's settings as plain data. Numbers start at 0 and texts and lists empty, so a
 * field nobody fills reads as 0 or empty.
 */
#pragma once
#include <string>
#include <vector>

// A level row with its list texts split.
struct Level_ReadConfigs {
    int id = 0;
    std::vector<int> key_pos;
    int condition_1 = 0;
    std::vector<std::vector<int>> condition_2;
    std::vector<std::vector<int>> basic_task;
    std::vector<std::vector<int>> sp_task;
    int sp_task_smId = 0;
    std::string sp_task_sm;
    std::vector<int> advanced_task;
    std::vector<float> enemy_anger;
    std::string enemy_target;
    int useScene = 0;
    int boss_id = 0;
    int random_or_not = 0;
    std::vector<int> proportion;
};
