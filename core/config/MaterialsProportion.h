#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A material that a box can give: pool 0 normal, 1 super, 2 both. Read from "Config/MaterialsProportion".
struct MaterialsProportion {
    int id = 0;
    int itemId = 0;
    std::string name;
    int count = 0;
    int typeProp = 0;
    int ratio = 0;

    CONFIG_RECORD(MaterialsProportion, id, itemId, name, count, typeProp, ratio)
};

using MaterialsProportionManager = ConfigManager<MaterialsProportion>;
