/*
 * Shows the diamond packs and hands out the free ones: a click on a priced row ends in a prompt,
 * while a free row reaches Deliver only through FreePack's callback.
 */
#include "menus/UI_Store_Diamond.h"

#include <cstdio>

#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "menus/UI_Store.h"

namespace {
// Rounds to two decimals, so 5 gives "$5.00".
std::string MoneyText(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", price);
    return text;
}
}  // namespace

void UI_Store_Diamond::Refresh() {
    ForEachRow(Ostframework::ConfigLoadMgr::iapDiamondMgr, [this](int i, const IAPDiamondConfig& r) {
        FillRow(i, r.price <= 0.0f, MoneyText(r.price), "", r.count, r.countEx, r.priceOff);
    });
}

void UI_Store_Diamond::BtClickCallback(int row) {
    const IAPDiamondConfig* r = Ostframework::ConfigLoadMgr::iapDiamondMgr.GetData(row + 1);
    if (!r) return;
    if (r->price > 0.0f) {
        Prompt(kNotSoldWord);
        return;
    }
    // The callback holds a Ref and its own copy of the record instead of raw pointers; if the list
    // is gone when it runs, nothing is delivered.
    IAPDiamondConfig record = *r;
    Ref<UI_Store_Diamond> self = this;
    FreePack("freeDiamond", kFreeTimes, "freediamond", [self, record] {
        if (UI_Store_Diamond* list = self.Get()) list->Deliver(record);
    });
}

void UI_Store_Diamond::Deliver(const IAPDiamondConfig& record) {
    int n = record.count + record.countEx;
    LocalSaveMgr::AddGoods(ConstData::diamondId, n);
    LocalSaveMgr::Save();
    Present(ConstData::diamondId, n, -1, &UI_Store::diamond,
            CountUp(storeUI, &UI_Store::diamond, ConstData::diamondId));
}
