#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A goal description, by goal key. Read from "Config/Cof_TargetTask".
struct Cof_TargetTask {
    int id = 0;
    std::string targetTask;

    CONFIG_RECORD(Cof_TargetTask, id, targetTask)
};

using Cof_TargetTaskManager = ConfigManager<Cof_TargetTask>;
