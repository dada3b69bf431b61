/*
 * Declares the rank record and its id-keyed table; rankNumber is text, while rankStar and
 * needCount are integers that default to zero.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A match rank level. Read from "Config/Cof_Rank".
struct Cof_Rank {
    int id = 0;
    int rankNameId = 0;
    std::string rankName;
    std::string rankNumber;
    int rankStar = 0;
    std::string rankIcon;
    int needCount = 0;

    CONFIG_RECORD(Cof_Rank, id, rankNameId, rankName, rankNumber, rankStar, rankIcon, needCount)
};

using Cof_RankManager = ConfigManager<Cof_Rank>;
