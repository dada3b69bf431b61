#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// An elite enemy, keyed by its map type (4001-4014). Read from "Config/Cof_EliteMonster".
struct Cof_EliteMonster {
    int id = 0;
    std::string ui_monster;
    int nameId = 0;
    std::string name;
    int hp = 0;
    std::string spine_id;
    std::string prop_id;
    std::string atk_range;

    CONFIG_RECORD(Cof_EliteMonster, id, ui_monster, nameId, name, hp, spine_id, prop_id, atk_range)
};

using Cof_EliteMonsterManager = ConfigManager<Cof_EliteMonster>;
