/*
 * Reads goods lists from a config row's material text through TaskCellView's reward parser and
 * answers whether the player holds them. Both checks work on the merged list from Totals, never on
 * the raw entries.
 */
#include "menus/EquipCost.h"

#include <algorithm>

#include "core/LocalSaveMgr.h"
#include "menus/TaskCellView.h"

std::vector<GoodsDat> EquipCost::Making(const equip_Config& p_row) { return TaskCellView::ParseRewards(p_row.materials_required); }

std::vector<GoodsDat> EquipCost::Repair(const equip_Config& p_row) { return TaskCellView::ParseRewards(p_row.materials_supplement); }

// Entries of 3 and 2 for one id become a single entry of 5. An empty list stays empty, so IsEnough
// answers true for it.
std::vector<GoodsDat> EquipCost::Totals(const std::vector<GoodsDat>& p_cost) {
    std::vector<GoodsDat> totals;
    for (const GoodsDat& entry : p_cost) {
        auto same = std::find_if(totals.begin(), totals.end(), [&](const GoodsDat& t) { return t.id == entry.id; });
        if (same == totals.end())
            totals.push_back(entry);
        else
            same->count += entry.count;
    }
    return totals;
}

bool EquipCost::IsEnough(const std::vector<GoodsDat>& p_cost, int p_lackTip) {
    for (const GoodsDat& total : Totals(p_cost))
        if (!LocalSaveMgr::IsGoodsEnough(total.id, total.count, p_lackTip)) return false;
    return true;
}

bool EquipCost::IsEntryEnough(const std::vector<GoodsDat>& p_cost, int p_goodsId) {
    // After merging, an id occurs at most once, so the first match decides. An id the list doesn't
    // name counts as held.
    for (const GoodsDat& total : Totals(p_cost))
        if (total.id == p_goodsId) return LocalSaveMgr::IsGoodsEnough(total.id, total.count, 0);
    return true;
}

bool EquipCost::PayForRepair(const equip_Config& p_row, int p_id) {
    const std::vector<GoodsDat> cost = Repair(p_row);
    // Nothing is taken or repaired before this check has passed for the whole list.
    if (!IsEnough(cost, 1)) return false;
    LocalSaveMgr::RemoveGoods(cost);
    LocalSaveMgr::RepairEquipment(p_id, 1);
    LocalSaveMgr::Save();
    return true;
}
