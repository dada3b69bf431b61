/*
 * Declares the level record and its id-keyed table. Tasks, targets and rewards are plain strings,
 * so the record itself neither splits nor checks them.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A level of the chapter map (ids 1-999, every tenth a boss level) or of the second series (1000 up). Read from "Config/Cof_Level".
struct Cof_Level {
    int id = 0;
    int id2 = 0;
    int lvNameId = 0;
    std::string lvName;
    std::string advanced_task;
    std::string basic_task;
    std::string sp_task;
    int sp_task_smId = 0;
    std::string sp_task_sm;
    std::string enemy_target;
    int random_or_not = 0;
    std::string bz4;
    std::string proportion;
    std::string key_pos;
    int condition_1 = 0;
    // Text, unlike the numeric condition_1; the declared type decides how a field is stored.
    std::string condition_2;
    std::string enemy_anger;
    std::string LevelReward;
    std::string bz;
    std::string SpReward;
    std::string bz3;
    std::string BoxReward;
    std::string bz2;
    std::string unlock_level;
    int useScene = 0;
    int boss_id = 0;

    // This lists 26 fields and the CONFIG_FE macros reach 28, so two more fit before they must be
    // extended.
    CONFIG_RECORD(Cof_Level, id, id2, lvNameId, lvName, advanced_task, basic_task, sp_task, sp_task_smId, sp_task_sm, enemy_target, random_or_not, bz4, proportion, key_pos, condition_1, condition_2, enemy_anger, LevelReward, bz, SpReward, bz3, BoxReward, bz2, unlock_level, useScene, boss_id)
};

using Cof_LevelManager = ConfigManager<Cof_Level>;
