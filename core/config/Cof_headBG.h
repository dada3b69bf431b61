/*
 * Declares the card-background record and its table, which is keyed by id and not by headBGItemId.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A card-background cosmetic. Read from "Config/Cof_headBG".
struct Cof_headBG {
    int id = 0;
    int headBGItemId = 0;
    int unlock = 0;
    int price = 0;

    CONFIG_RECORD(Cof_headBG, id, headBGItemId, unlock, price)
};

using Cof_headBGManager = ConfigManager<Cof_headBG>;
