// Goods, heroes and equipment of the logged-in account.
#include <algorithm>

#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ui/OpenOnce.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "engine/log/Log.h"

namespace {
using Ostframework::ConfigLoadMgr;

// LackReaction hands these two positions to storeJump as its first argument.
constexpr int kStoreCoinPosition = 1;
constexpr int kStoreTicketPosition = 3;
constexpr int kFeatureWorkshop = 4;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AppendOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

const equip_Config* EquipRow(int p_equipId) { return ConfigLoadMgr::equipConfigMgr.GetData(p_equipId); }

// The library entry of an item, or null (an error logged) when it was never unlocked.
EquipmentDat* LibraryEntry(int p_equipId, const char* operation) {
    // The returned pointer refers to the entry inside the account's library, so a write through it
    // changes the account record itself. Callers need a loaded account.
    auto it = LocalSaveMgr::accountDat->equipmentLibrary.find(p_equipId);
    if (it != LocalSaveMgr::accountDat->equipmentLibrary.end()) return &it->second;
    Log::Error(Str(operation, ": equipment ", p_equipId, " is not in the library"));
    return nullptr;
}

// The test is strict: an item at exactly the row's durability is not worn. An id without a row
// counts as not worn.
bool Worn(const EquipmentDat& item) {
    const equip_Config* row = EquipRow(item.id);
    return row && item.durability < row->durable;
}

// Type -1 matches every id, even one without a row; with another type an id without a row does not
// match.
bool OfType(int p_equipId, int p_equipType) {
    if (p_equipType == -1) return true;
    const equip_Config* row = EquipRow(p_equipId);
    return row && row->type == p_equipType;
}
}  // namespace

// --- goods -----------------------------------------------------------------------------------------

int LocalSaveMgr::GetGoodsCount(int p_goodsID) {
    // Reading creates no entry: an item the account never held simply counts as 0.
    const int* count = accountDat->goodsCount.Get(p_goodsID);
    return count ? *count : 0;
}

void LocalSaveMgr::SetGoodsCount(int p_goodsID, int p_goodsCount) {
    // Every change of a count ends here, so no stored count is negative. Holding 3 and removing 5
    // stores max(-2, 0) = 0.
    p_goodsCount = std::max(p_goodsCount, 0);
    Log::Info(Str("物品", p_goodsID, "：", p_goodsCount));
    accountDat->goodsCount.Set(p_goodsID, p_goodsCount);
}

void LocalSaveMgr::AddGoods(int p_goodsID, int p_goodsCount) {
    // Ids from 2000 to 2999 go to the equipmentCAD list instead of the counts. The amount is
    // ignored and the list holds an id once, so AddGoods(2005, 3) lists 2005 one time.
    if (p_goodsID >= 2000 && p_goodsID <= 2999) {
        AddEquipmentCAD(p_goodsID);
        return;
    }
    SetGoodsCount(p_goodsID, GetGoodsCount(p_goodsID) + p_goodsCount);
}

void LocalSaveMgr::AddGoods(const std::vector<GoodsDat>& p_dats) {
    for (const GoodsDat& d : p_dats) AddGoods(d.id, d.count);
}

void LocalSaveMgr::RemoveGoods(int p_goodsID, int p_goodsCount) {
    SetGoodsCount(p_goodsID, GetGoodsCount(p_goodsID) - p_goodsCount);
}

void LocalSaveMgr::RemoveGoods(const std::vector<GoodsDat>& p_dats) {
    for (const GoodsDat& d : p_dats) RemoveGoods(d.id, d.count);
}

bool LocalSaveMgr::IsGoodsEnough(int p_goodsID, int p_goodsCount, int p_lackTip) {
    // Asked before the account is looked at, so with ignoreLack in force the answer is true even
    // when no account is loaded.
    if (ignoreLack && ignoreLack()) return true;
    if (!accountDat) return false;
    // An item with no stored entry gives a null pointer below and would be reported as lacking, so
    // a need of zero is settled first.
    if (p_goodsCount == 0) return true;
    const int* held = accountDat->goodsCount.Get(p_goodsID);
    if (held && *held >= p_goodsCount) return true;
    // A failed check is visible to the player when p_lackTip is 1 or 2; with other values the
    // check stays silent.
    LackReaction(p_goodsID, p_lackTip);
    return false;
}

void LocalSaveMgr::LackReaction(int p_goodsID, int p_lackTip) {
    if (p_lackTip != 1 && p_lackTip != 2) return;
    // The store opens only for a matching pair: the ticket with tip 2 or the coin with tip 1. A
    // coin shortage with tip 2, for example, shows just the prompt.
    bool ticketStore = p_goodsID == ConstData::gameTicketId && p_lackTip == 2;
    bool coinStore = p_goodsID == ConstData::coinId && p_lackTip == 1;
    if (ticketStore || coinStore) {
        // The target position is handed over before the store is opened. Tickets pass (3, 1) and
        // coins pass (1, 0).
        if (storeJump) storeJump(ticketStore ? kStoreTicketPosition : kStoreCoinPosition, ticketStore ? 1 : 0);
        DiruRori::OpenOnce("UIPrefabs/UI_Store", false);
    }
    const Goods_Config* goods = ConfigLoadMgr::goodsConfigMgr.GetData(p_goodsID);
    // An item without a row is named by its id, so the prompt still has something to show.
    std::string name = goods ? WordStork::GetWord(goods->nameId) : std::to_string(p_goodsID);
    std::string text = WordStork::Format(WordStork::GetWord(kLackWordId), name);
    if (DiruRori::UIMgr::Instance()) UI_Prompt::Create(text);
}

// --- heroes ----------------------------------------------------------------------------------------

int LocalSaveMgr::HeroId(int p_heroIndex) { return p_heroIndex == -1 ? accountDat->useHeroId : p_heroIndex; }

// A hero without a row has a full value of 0, which makes AddHeroHp cap that hero at 0.
int LocalSaveMgr::HeroFullHp(int p_heroId) {
    const Cof_Hero* row = ConfigLoadMgr::heroConfigMgr.GetData(p_heroId);
    if (!row) Log::Error(Str("hero ", p_heroId, " is not in the hero table"));
    return row ? row->hp : 0;
}

// The first read stores the full value for a hero with no entry. From then on the stored number
// counts, not the table, so a later change of the table does not raise it.
int LocalSaveMgr::GetHeroHp(int p_heroIndex) {
    int id = HeroId(p_heroIndex);
    if (!accountDat->heroHp.contains(id)) accountDat->heroHp.Set(id, HeroFullHp(id));
    return accountDat->heroHp[id];
}

bool LocalSaveMgr::IsHeroHpEnough(int p_heroIndex) { return GetHeroHp(p_heroIndex) >= HeroFullHp(HeroId(p_heroIndex)); }

void LocalSaveMgr::AddHeroHp(int p_hp, int p_heroIndex) {
    int id = HeroId(p_heroIndex);
    // The sum is capped at the table value: 90 of 100 plus 20 gives min(110, 100) = 100. Passing
    // the resolved id on is fine, since HeroId returns it unchanged.
    accountDat->heroHp.Set(id, std::min(GetHeroHp(id) + p_hp, HeroFullHp(id)));
}

void LocalSaveMgr::RemoveHeroHp(int p_hp, int p_heroIndex) {
    int id = HeroId(p_heroIndex);
    // The floor is 0: 10 minus 20 stores 0.
    accountDat->heroHp.Set(id, std::max(GetHeroHp(id) - p_hp, 0));
}

bool LocalSaveMgr::IsHasHero(int p_heroId) {
    // The default hero is always owned, even in a record whose pool lost it.
    AppendOnce(accountDat->heroPool, kDefaultHero);
    return Contains(accountDat->heroPool, p_heroId);
}

void LocalSaveMgr::UnlockHero(int p_heroId) { AppendOnce(accountDat->heroPool, p_heroId); }

// --- equipment -------------------------------------------------------------------------------------

void LocalSaveMgr::AddEquipmentCAD(int p_equipId) {
    AppendOnce(accountDat->equipmentCAD, p_equipId);
    // Called for each added id, but FunctionActive ignores a feature that is already active, so
    // only the first call has an effect.
    FunctionActive(kFeatureWorkshop);
}

void LocalSaveMgr::UnlockEquipment(int p_equipId) {
    // An existing entry is kept, because a fresh EquipmentDat would replace its durability and its
    // complete flag.
    if (!accountDat->equipmentLibrary.contains(p_equipId))
        accountDat->equipmentLibrary.Set(p_equipId, EquipmentDat(p_equipId));
}

// Works only on an item already in the library; LibraryEntry logs an error otherwise and nothing
// changes.
void LocalSaveMgr::ProductionEquipment(int p_equipId) {
    const equip_Config* row = EquipRow(p_equipId);
    EquipmentDat* item = LibraryEntry(p_equipId, "ProductionEquipment");
    if (!row || !item) return;
    item->complete = true;
    // A table durability of 0 marks an item that does not wear, so it gets a fixed value instead
    // of starting at 0.
    item->durability = row->durable == 0 ? kUnbreakableDurability : row->durable;
}

// UnlockEquipment has to come before ProductionEquipment, which finds its item in the library.
// Buying an item already owned sets its durability back to the full value.
void LocalSaveMgr::BuyAddEquipment(int p_equipId) {
    AddEquipmentCAD(p_equipId);
    UnlockEquipment(p_equipId);
    ProductionEquipment(p_equipId);
}

void LocalSaveMgr::ReduceEquipmentDurability(int p_equipId) {
    const equip_Config* row = EquipRow(p_equipId);
    EquipmentDat* item = LibraryEntry(p_equipId, "ReduceEquipmentDurability");
    if (!row || !item || row->durable == 0) return;
    // At 0 the item stays in the library and in use; this method only lowers the number.
    item->durability = std::max(item->durability - 1, 0);
}

void LocalSaveMgr::RepairEquipment(int p_equipId, int p_durability) {
    const equip_Config* row = EquipRow(p_equipId);
    EquipmentDat* item = LibraryEntry(p_equipId, "RepairEquipment");
    // An item that never wears keeps its durability: there is nothing to repair.
    if (!row || !item || row->durable == 0) return;
    // Repair never goes past the table value: 45 of 50 plus 10 gives min(55, 50) = 50.
    item->durability = std::min(item->durability + p_durability, row->durable);
}

void LocalSaveMgr::AutoRepairEquipment() {
    for (int slot : accountDat->equipmentUseList) {
        const equip_Config* row = EquipRow(slot);
        // The library is checked first because RepairEquipment would log an error for an item that
        // is not there. Passing the whole table durability fills the item up to the cap.
        if (row && row->auto_repair == 1 && accountDat->equipmentLibrary.contains(row->id))
            RepairEquipment(row->id, row->durable);
    }
}

bool LocalSaveMgr::HadEquipment(int p_equipId) { return accountDat->equipmentLibrary.contains(p_equipId); }

bool LocalSaveMgr::HadEquipmentCAD(int p_equipId) { return Contains(accountDat->equipmentCAD, p_equipId); }

// An item stops being new as soon as UnlockEquipment puts it in the library, even before it is
// produced.
bool LocalSaveMgr::IsNewEquipment(int p_equipId) { return HadEquipmentCAD(p_equipId) && !HadEquipment(p_equipId); }

bool LocalSaveMgr::IsUseEquipment(int p_equipId) {
    const auto& bar = accountDat->equipmentUseList;
    return std::find(bar.begin(), bar.end(), p_equipId) != bar.end();
}

bool LocalSaveMgr::IsCanRepairEquipment(int p_equipId) {
    // Looks the item up directly instead of through LibraryEntry, so asking about an item not in
    // the library logs no error.
    const EquipmentDat* item = accountDat->equipmentLibrary.Get(p_equipId);
    return item && Worn(*item);
}

// The same rule as IsNewEquipment, applied to the whole equipmentCAD list; type -1 takes in all
// types.
bool LocalSaveMgr::HadNewEquipment(int p_equipType) {
    return std::any_of(accountDat->equipmentCAD.begin(), accountDat->equipmentCAD.end(),
                       [&](int id) { return !HadEquipment(id) && OfType(id, p_equipType); });
}

bool LocalSaveMgr::HadCanRepairEquipment(int p_equipType) {
    const auto& library = accountDat->equipmentLibrary;
    return std::any_of(library.begin(), library.end(),
                       [&](const auto& entry) { return Worn(entry.second) && OfType(entry.first, p_equipType); });
}

// True when at least one item of the type can be repaired or is new; the new items are searched
// only if no worn one is found.
bool LocalSaveMgr::EquipmentTip(int p_equipType) {
    return HadCanRepairEquipment(p_equipType) || HadNewEquipment(p_equipType);
}
