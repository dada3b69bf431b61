#pragma once
#include "core/config/IAPGoldCoinConfig.h"
#include "menus/StorePackRows.h"

// The coin packs: free ones by rewarded video (three a day), the others for diamonds.
class UI_Store_Coin : public StorePackRows {
public:
    static constexpr int kFreeTimes = 3;

    void Refresh() override;
    void BtClickCallback(int row) override;
    // Takes the price, adds count + countEx coins, saves, then shows the popup and the fly-in.
    void Deliver(const IAPGoldCoinConfig& record);
};
