#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A ticket pack of the store, by its position in the tab. Read from "Config/IAPEnergyConfig".
struct IAPEnergyConfig {
    int id = 0;
    int count = 0;
    int price = 0;
    std::string priceOff;

    CONFIG_RECORD(IAPEnergyConfig, id, count, price, priceOff)
};

using IAPEnergyConfigManager = ConfigManager<IAPEnergyConfig>;
