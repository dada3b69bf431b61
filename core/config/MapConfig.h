#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A chapter of the chapter map. Read from "Config/MapConfig".
struct MapConfig {
    int id = 0;
    int mapNameId = 0;
    std::string mapName;
    int count_needGear = 0;

    CONFIG_RECORD(MapConfig, id, mapNameId, mapName, count_needGear)
};

using MapConfigManager = ConfigManager<MapConfig>;
