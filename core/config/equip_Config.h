/*
 * Holds one equipment row as plain fields, which the table loader fills from XML attributes.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// An equipment design (ids 2000-2999). Read from "Config/equip_Config".
struct equip_Config {
    int id = 0;
    std::string icon;
    int backgroundBase = 0;
    int type = 0;
    int tipsId = 0;
    std::string name;
    int tipsId2 = 0;
    std::string tip;
    int auto_repair = 0;
    std::string materials_required;
    std::string bz;
    std::string materials_supplement;
    std::string bz2;
    int unlock = 0;
    int typeProp = 0;
    int lotteryProportion = 0;
    int quantity = 0;
    int durable = 0;

    // A field listed here needs its attribute in each record: ReadConfigRecord drops the whole
    // record when one is missing, so the defaults above never stand in for absent data.
    CONFIG_RECORD(equip_Config, id, icon, backgroundBase, type, tipsId, name, tipsId2, tip, auto_repair, materials_required, bz, materials_supplement, bz2, unlock, typeProp, lotteryProportion, quantity, durable)
};

using equip_ConfigManager = ConfigManager<equip_Config>;
