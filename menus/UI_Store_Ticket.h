#pragma once
#include "core/config/IAPEnergyConfig.h"
#include "menus/StorePackRows.h"

// The ticket packs: free ones by rewarded video (three a day), the others for diamonds. No pack
// takes the tickets past the purchase limit.
class UI_Store_Ticket : public StorePackRows {
public:
    static constexpr int kFreeTimes = 3;
    static constexpr int kLimitWord = 10125;

    void Refresh() override;
    void BtClickCallback(int row) override;
    // Takes the price, adds the tickets, saves, then shows the popup and the fly-in.
    void Deliver(const IAPEnergyConfig& record);
    // The pack would take the tickets past the purchase limit.
    static bool OverLimit(int packCount);
};
