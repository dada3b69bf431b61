/*
 * Forwards the result screen's requests to the save manager, the tables and the ads, through one
 * replaceable object. Callers reach it by Current(), and Use() swaps it. Calls that touch the save
 * do nothing, or return an empty list, while no account data is loaded.
 */
#include "level/ResultServices.h"

#include "board/BoardContent.h"
#include "core/AdsMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/ReadConfigs.h"

namespace {
// Built on first use, so it is ready whatever order the program's other statics start in.
std::shared_ptr<ResultServices>& Slot() {
    static std::shared_ptr<ResultServices> services = std::make_shared<ResultServices>();
    return services;
}
}  // namespace

ResultServices& ResultServices::Current() { return *Slot(); }

void ResultServices::Use(std::shared_ptr<ResultServices> p_services) {
    // The old object is released here, so a reference kept from Current() may dangle after a swap;
    // fetch it again for each use.
    Slot() = p_services ? std::move(p_services) : std::make_shared<ResultServices>();
}

void ResultServices::AutoRepairEquipment() {
    if (LocalSaveMgr::accountDat) LocalSaveMgr::AutoRepairEquipment();
}

void ResultServices::ChangeRandomEnemyLayer(int p_level) {
    ReadConfigs& tables = ReadConfigs::GetInstance();
    tables.ChangeMapData_Random_Enemy(p_level);
    auto layer = tables.MapData_Random_Enemy.find(p_level);
    // The board has its own copy of the layers, so the newly made one must be copied over. If the
    // table has no entry for the level, the board keeps what it had.
    if (layer != tables.MapData_Random_Enemy.end()) BoardContent::Get().randomEnemyLayers[p_level] = layer->second.itemList;
}

std::vector<int> ResultServices::GetLevelEquipments(int p_level) {
    return LocalSaveMgr::accountDat ? LocalSaveMgr::GetLevelEquipments(p_level) : std::vector<int>{};
}

void ResultServices::PassLevel(int p_level, const std::vector<int>& p_goals) {
    if (LocalSaveMgr::accountDat) LocalSaveMgr::PassLevel(p_level, p_goals);
}

void ResultServices::AddGoods(int p_goodsId, int p_count) {
    if (LocalSaveMgr::accountDat) LocalSaveMgr::AddGoods(p_goodsId, p_count);
}

void ResultServices::Save() {
    if (LocalSaveMgr::accountDat) LocalSaveMgr::Save();
}

void ResultServices::OpenVideo(std::function<void(bool)> p_earned) {
    // With no ad manager the answer is false and comes before this call returns, so callers must
    // be ready for an immediate callback.
    if (AdsMgr* ads = AdsMgr::Instance()) ads->OpenAds_Video(std::move(p_earned), "");
    else p_earned(false);
}
