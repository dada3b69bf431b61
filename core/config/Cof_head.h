/*
 * Declares the portrait record and its id-keyed table; the record's own id and its item id are
 * separate numbers.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A portrait cosmetic. Read from "Config/Cof_head".
struct Cof_head {
    int id = 0;
    int headPortraitItemId = 0;
    int unlock = 0;
    int price = 0;
    std::string bz;

    CONFIG_RECORD(Cof_head, id, headPortraitItemId, unlock, price, bz)
};

using Cof_headManager = ConfigManager<Cof_head>;
