/*
 * Declares the gem record and its id-keyed table; the loader learns the fields from CONFIG_RECORD,
 * so one omitted there keeps its default.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A gem kind. Read from "Config/Cof_GameGemStone".
struct Cof_GameGemStone {
    int id = 0;
    std::string name;
    int combo_count = 0;
    int money_value = 0;
    std::string prefab_name;

    CONFIG_RECORD(Cof_GameGemStone, id, name, combo_count, money_value, prefab_name)
};

using Cof_GameGemStoneManager = ConfigManager<Cof_GameGemStone>;
