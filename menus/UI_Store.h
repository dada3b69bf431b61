#pragma once
#include "core/ui/UIBase.h"
#include "menus/UI_StoreBase.h"

// The store: four tabs (boxes for diamonds, hero cards, equipment cards, currency packs) under a
// header with the diamond, coin and ticket counters. The tab shown first, and where the currency
// tab is scrolled to, come from `jumpToTarget`, which every opener sets before it opens the store.
class UI_Store : public UI_StoreBase, public DiruRori::UIBase {
public:
    static constexpr int boxPrice = 90;
    static constexpr int superboxPrice = 200;
    static constexpr float kScrollTime = 1.0f;

    // 0 currency tab, 1 currency scrolled to 1000 (coins), 2 to 500, 3 to 0 (tickets), 4 hero tab;
    // other values choose no tab. Read once when the store starts, then 0 again.
    static inline int jumpToTarget = 0;
    // 1 when the store was opened for lacking tickets: it pops in and closes without the curtain.
    static inline int switchAnimation = 0;

    // Lets the save manager's lack of coins or tickets choose the store's tab and opening.
    static void ConnectStoreJump();
    // The currency scroll target of a jump value (none for the values that do not scroll).
    static bool ScrollTarget(int p_jumpToTarget, float& y);

    void Refresh() override;
    void DisplayList(GameObject* p_list);
    void CurrencyScrollTo(float y);
    void CurrencyScrollValueUpdate(float y);
    void ToggleBoxCallback(bool on);
    void ToggleHeroCallback(bool on);
    void ToggleEquipmentCallback(bool on);
    void ToggleCurrencyCallback(bool on);
    void BtBoxCallback();
    void BtSuperBoxCallback();
    void BtEscCallback();
    void RefreshHeroGift();
    void RefreshEquipGift();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void ToggleChanged(bool on, E& p_list);
    void BuyBox(int price, int type);
};
