#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A prop that can stand on the board. Read from "Config/Cof_Prop".
struct Cof_Prop {
    int id = 0;
    std::string name;
    std::string picture_id;
    int itemId = 0;
    int goodId = 0;
    float goodsize_ui = 0.0f;
    float goodsize_scene = 0.0f;

    CONFIG_RECORD(Cof_Prop, id, name, picture_id, itemId, goodId, goodsize_ui, goodsize_scene)
};

using Cof_PropManager = ConfigManager<Cof_Prop>;
