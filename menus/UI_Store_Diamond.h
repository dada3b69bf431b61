#pragma once
#include "core/config/IAPDiamondConfig.h"
#include "menus/StorePackRows.h"

// The diamond packs: free ones by rewarded video (three a day); the others have a real-money price,
// which is shown, and cannot be bought in this game.
class UI_Store_Diamond : public StorePackRows {
public:
    static constexpr int kFreeTimes = 3;
    static constexpr int kNotSoldWord = 10186;

    void Refresh() override;
    void BtClickCallback(int row) override;
    // Adds count + countEx diamonds, saves, then shows the popup and the fly-in.
    void Deliver(const IAPDiamondConfig& record);
};
