#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// A coin pack of the store, by its position in the tab. Read from "Config/IAPGoldCoinConfig".
struct IAPGoldCoinConfig {
    int id = 0;
    int count = 0;
    int countEx = 0;
    int price = 0;
    std::string priceOff;

    CONFIG_RECORD(IAPGoldCoinConfig, id, count, countEx, price, priceOff)
};

using IAPGoldCoinConfigManager = ConfigManager<IAPGoldCoinConfig>;
