/*
 * Lists the ticket packs and delivers them for diamonds or through FreePack, with one limit test
 * guarding both ways.
 */
#include "menus/UI_Store_Ticket.h"

#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "menus/UI_Store.h"

// Reaching the limit exactly is allowed: were it 100, a pack of 5 would pass with 95 tickets held
// and be refused with 96.
bool UI_Store_Ticket::OverLimit(int packCount) {
    return LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId) + packCount > ConstData::gameTicketLimit_buy;
}

void UI_Store_Ticket::Refresh() {
    ForEachRow(Ostframework::ConfigLoadMgr::iapEnergyMgr, [this](int i, const IAPEnergyConfig& r) {
        FillRow(i, r.price <= 0, std::to_string(r.price), "goods_1015", r.count, 0, r.priceOff);
    });
}

void UI_Store_Ticket::BtClickCallback(int row) {
    const IAPEnergyConfig* r = Ostframework::ConfigLoadMgr::iapEnergyMgr.GetData(row + 1);
    if (!r) return;
    // Tested before the price, so a player at the limit gets the limit prompt and no diamonds are
    // taken.
    if (OverLimit(r->count)) {
        Prompt(kLimitWord);
        return;
    }
    IAPEnergyConfig record = *r;
    if (record.price <= 0) {
        Ref<UI_Store_Ticket> self = this;
        FreePack("freeTicket", kFreeTimes, "energy", [self, record] {
            if (UI_Store_Ticket* list = self.Get()) list->Deliver(record);
        }, [count = record.count] {
            // Gives FreePack the same test to repeat against the current ticket count; true means
            // refused, with the prompt already shown.
            if (!OverLimit(count)) return false;
            Prompt(kLimitWord);
            return true;
        });
        return;
    }
    if (!LocalSaveMgr::IsGoodsEnough(ConstData::diamondId, record.price, 1)) return;
    if (row == 1) SendEvent("energy001");
    if (row == 2) SendEvent("energy002");
    Deliver(record);
}

void UI_Store_Ticket::Deliver(const IAPEnergyConfig& record) {
    if (record.price > 0) LocalSaveMgr::RemoveGoods(ConstData::diamondId, record.price);
    LocalSaveMgr::AddGoods(ConstData::gameTicketId, record.count);
    LocalSaveMgr::Save();
    Present(ConstData::gameTicketId, record.count, record.count, &UI_Store::gameTicket,
            [] { DiruRori::UIMgr::Instance()->UIRefresh(); });
}
