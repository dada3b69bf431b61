/*
 * Holds one goods row as plain fields; the table loader drops a row when the attribute for a
 * listed field is missing or unparsable.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A kind of goods (ids 1000-1999). Read from "Config/Goods_Config".
struct Goods_Config {
    int id = 0;
    int type = 0;
    std::string icon;
    int nameId = 0;
    std::string name;
    int tipId = 0;
    std::string tip;

    CONFIG_RECORD(Goods_Config, id, type, icon, nameId, name, tipId, tip)
};

using Goods_ConfigManager = ConfigManager<Goods_Config>;
