/*
 * Declares the portrait-frame record and its table, which is keyed by id and not by the item id.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A portrait-frame cosmetic. Read from "Config/Cof_headFrame".
struct Cof_headFrame {
    int id = 0;
    int headFrameItemId = 0;
    int unlock = 0;
    int price = 0;

    CONFIG_RECORD(Cof_headFrame, id, headFrameItemId, unlock, price)
};

using Cof_headFrameManager = ConfigManager<Cof_headFrame>;
