/*
 * Declares the path-look record and its id-keyed table; price precedes unlock here, in struct and
 * list alike.
 */
#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A path-look cosmetic. Read from "Config/Cof_route".
struct Cof_route {
    int id = 0;
    int routeItemId = 0;
    int price = 0;
    int unlock = 0;

    CONFIG_RECORD(Cof_route, id, routeItemId, price, unlock)
};

using Cof_routeManager = ConfigManager<Cof_route>;
