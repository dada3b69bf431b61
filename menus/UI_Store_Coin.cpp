/*
 * Fills the coin pack rows from the configuration and turns a click into a delivery, at once for a
 * priced pack and through FreePack's callback for a free one.
 */
#include "menus/UI_Store_Coin.h"

#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "menus/UI_Store.h"

void UI_Store_Coin::Refresh() {
    ForEachRow(Ostframework::ConfigLoadMgr::iapCoinMgr, [this](int i, const IAPGoldCoinConfig& r) {
        FillRow(i, r.price <= 0, std::to_string(r.price), "goods_1015", r.count, r.countEx, r.priceOff);
    });
}

void UI_Store_Coin::BtClickCallback(int row) {
    // Rows count from 0 and record ids from 1, so row 0 asks for record 1.
    const IAPGoldCoinConfig* r = Ostframework::ConfigLoadMgr::iapCoinMgr.GetData(row + 1);
    if (!r) return;
    IAPGoldCoinConfig record = *r;
    if (record.price <= 0) {
        Ref<UI_Store_Coin> self = this;
        FreePack("freeCoin", kFreeTimes, "freegold", [self, record] {
            if (UI_Store_Coin* list = self.Get()) list->Deliver(record);
        });
        return;
    }
    if (!LocalSaveMgr::IsGoodsEnough(ConstData::diamondId, record.price, 1)) return;
    if (row == 1) SendEvent("gold001");
    if (row == 2) SendEvent("gold002");
    Deliver(record);
}

// A priced pack must pass the diamond check before this call, since the balance is not tested
// here.
void UI_Store_Coin::Deliver(const IAPGoldCoinConfig& record) {
    int n = record.count + record.countEx;
    if (record.price > 0) LocalSaveMgr::RemoveGoods(ConstData::diamondId, record.price);
    // Refreshed before the coins are added, so the coin counter's change is left to the CountUp
    // step.
    DiruRori::UIMgr::Instance()->UIRefresh();
    LocalSaveMgr::AddGoods(ConstData::coinId, n);
    LocalSaveMgr::Save();
    Present(ConstData::coinId, n, -1, &UI_Store::vornCoin, CountUp(storeUI, &UI_Store::vornCoin, ConstData::coinId));
}
