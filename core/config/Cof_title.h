/*
 * Declares the title record and its id-keyed table.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A title cosmetic. Read from "Config/Cof_title".
struct Cof_title {
    int id = 0;
    // A separate text field: only case tells it from id, so names must match case-sensitively.
    std::string Id;
    int unlock = 0;
    int price = 0;
    int itemId = 0;

    CONFIG_RECORD(Cof_title, id, Id, unlock, price, itemId)
};

using Cof_titleManager = ConfigManager<Cof_title>;
