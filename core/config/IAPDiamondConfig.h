#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A diamond pack of the store, by its position in the tab. Read from "Config/IAPDiamondConfig".
struct IAPDiamondConfig {
    int id = 0;
    int count = 0;
    int countEx = 0;
    float price_rmb = 0.0f;
    float price = 0.0f;
    std::string priceOff;

    CONFIG_RECORD(IAPDiamondConfig, id, count, countEx, price_rmb, price, priceOff)
};

using IAPDiamondConfigManager = ConfigManager<IAPDiamondConfig>;
