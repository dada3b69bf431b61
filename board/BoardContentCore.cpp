// The board's content from the application core: level rows, board layers, the hero table and
// the ordinary enemy's attack cells. The hero's saved hit points stay in BoardContent's own store
// until the save manager's hero records are in; hook them up here then.
#include "board/BoardContent.h"
#include "core/ConfigLoadMgr.h"
#include "core/ReadConfigs.h"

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
        if (prop) content.props[prop->id] = PropRow{prop->itemId, prop->goodId};
    for (const auto& [id, gem] : tables.cof_GameGemStone)
        if (gem) content.gemMoney[id - 5000] = gem->money_value;
    auto elite = tables.cof_EliteMonster.find(5000);
    if (elite != tables.cof_EliteMonster.end() && elite->second) content.enemyAtkRange = elite->second->atk_range;
    return !content.levels.empty();
}
