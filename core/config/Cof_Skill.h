/*
 * Declares the skill record and its id-keyed table, with the name and description each held beside
 * a numeric id.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A hero skill. Read from "Config/Cof_Skill".
struct Cof_Skill {
    int id = 0;
    int nameId = 0;
    std::string name;
    int skill_InfoId = 0;
    std::string skill_Info;
    std::string skill_ic;

    CONFIG_RECORD(Cof_Skill, id, nameId, name, skill_InfoId, skill_Info, skill_ic)
};

using Cof_SkillManager = ConfigManager<Cof_Skill>;
