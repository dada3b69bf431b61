/*
 * Declares the task record and its id-keyed table for all three task types, which type_Task tells
 * apart.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A task: achievement (1), daily (2) or weekly (3). Read from "Config/Cof_Task".
struct Cof_Task {
    int id = 0;
    // The numeric partner of tip_wordId, which is text despite its name; tipId and tip pair up the
    // same way.
    int tip_wordIdId = 0;
    std::string tip_wordId;
    int tipId = 0;
    std::string tip;
    int type_Task = 0;
    int color_bg = 0;
    int statisticalType = 0;
    int taskCount = 0;
    int type_small = 0;
    std::string rewardId;
    std::string bz;

    CONFIG_RECORD(Cof_Task, id, tip_wordIdId, tip_wordId, tipId, tip, type_Task, color_bg, statisticalType, taskCount, type_small, rewardId, bz)
};

using Cof_TaskManager = ConfigManager<Cof_Task>;
