// The board's content from the application core: level rows, board layers, the hero table and
// the ordinary enemy's attack cells. The hero's saved hit points stay in BoardContent's own store
// until the save manager's hero records are in; hook them up here then.
#include "board/BoardContent.h"
#include "core/ConfigLoadMgr.h"
#include "core/ReadConfigs.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace {
// A level row's BoxReward: a JSON array of {"id", "count"}. An empty text gives nothing; an
// unreadable one gives nothing and is logged.
std::vector<BoardContent::Goods> ReadBoxReward(int _level, const std::string& _text) {
    std::vector<BoardContent::Goods> goods;
    if (_text.empty()) return goods;
    const nlohmann::json list = nlohmann::json::parse(_text, nullptr, false);
    if (!list.is_array()) {
        Log::Warning(Str("level ", _level, ": BoxReward is not a list of goods: ", _text));
        return goods;
    }
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("count") || !entry["id"].is_number_integer() ||
            !entry["count"].is_number_integer()) {
            Log::Warning(Str("level ", _level, ": BoxReward entry skipped: ", entry.dump()));
            continue;
        }
        goods.push_back({entry["id"].get<int>(), entry["count"].get<int>()});
    }
    return goods;
}
}  // namespace

bool BoardContent::UseCoreTables() {
    ReadConfigs& tables = ReadConfigs::GetInstance();
    tables.Init();
    BoardContent& content = Get();
    for (const auto& [id, row] : tables.cof_Level)
        if (row) content.levels[id] = *row;
    for (const auto& [id, layer] : tables.MapData_Obs) content.obsLayers[id] = layer.itemList;
    for (const auto& [id, layer] : tables.MapData_Enemy) content.enemyLayers[id] = layer.itemList;
    for (const auto& [id, layer] : tables.MapData_Random_Enemy) content.randomEnemyLayers[id] = layer.itemList;
    for (const auto& hero : Ostframework::ConfigLoadMgr::heroConfigMgr.list)
        if (hero) content.heroes[hero->id] = HeroRow{hero->hp, hero->hpPvp, hero->skillId, hero->spineName};
    for (const auto& prop : Ostframework::ConfigLoadMgr::cof_PropManager.list)
        if (prop) content.props[prop->id] = PropRow{prop->itemId, prop->goodId, prop->goodsize_scene};
    for (const auto& level : Ostframework::ConfigLoadMgr::cof_LevelManager.list)
        if (level) content.boxRewards[level->id] = ReadBoxReward(level->id, level->BoxReward);
    for (const auto& [id, row] : tables.cof_EliteMonster)
        if (row) content.elites[id] = EliteRow{row->hp, row->prop_id, row->atk_range};
    for (const auto& [id, gem] : tables.cof_GameGemStone)
        if (gem) content.gemMoney[id - 5000] = gem->money_value;
    auto elite = tables.cof_EliteMonster.find(5000);
    if (elite != tables.cof_EliteMonster.end() && elite->second) content.enemyAtkRange = elite->second->atk_range;
    return !content.levels.empty();
}
