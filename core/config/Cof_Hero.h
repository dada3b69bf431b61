/*
 * Declares the hero record and its id-keyed table, pairing several text fields with a numeric id
 * beside them.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A hero (ids 3000-3999). Read from "Config/Cof_Hero".
struct Cof_Hero {
    int id = 0;
    int nameId = 0;
    std::string name;
    int fNameId = 0;
    std::string fName;
    int hp = 0;
    int hpPvp = 0;
    std::string herohead_ic;
    std::string heroImage;
    int starLv = 0;
    int skillId = 0;
    int heroInfoId = 0;
    std::string heroInfo;
    int getTapy = 0;
    std::string spineName;

    // A field added to the struct must be added here too, in declaration order, or the loader does
    // not know it.
    CONFIG_RECORD(Cof_Hero, id, nameId, name, fNameId, fName, hp, hpPvp, herohead_ic, heroImage, starLv, skillId, heroInfoId, heroInfo, getTapy, spineName)
};

using Cof_HeroManager = ConfigManager<Cof_Hero>;
