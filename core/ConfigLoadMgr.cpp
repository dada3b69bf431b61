/*
 * Fills the static configuration tables and derives the shorter lists that group their records by
 * kind. LoadLocalConfig reads the tables first and sorts afterwards, and the `loaded` flag turns
 * later calls into no-ops. Reset empties both tables and lists and lowers the flag, after which
 * the next load reads everything again.
 */
#include "core/ConfigLoadMgr.h"

namespace Ostframework {

void ConfigLoadMgr::LoadLocalConfig() {
    // The sorting steps only append, so a second pass without Reset would put each derived entry
    // in twice.
    if (loaded) return;
    cof_LevelManager.LoadData();
    cof_EliteMonsterManager.LoadData();
    cof_GameGemStoneManager.LoadData();
    cof_PropManager.LoadData();
    stringCgMgr.LoadData();
    heroConfigMgr.LoadData();
    skillMgr.LoadData();
    taskMgr.LoadData();
    mapConfigMgr.LoadData();
    goodsConfigMgr.LoadData();
    iapCoinMgr.LoadData();
    iapEnergyMgr.LoadData();
    iapDiamondMgr.LoadData();
    materialRatioMgr.LoadData();
    targetTaskMgr.LoadData();
    rankCgMgr.LoadData();
    headCgMgr.LoadData();
    headFrameCgMgr.LoadData();
    headBgCgMgr.LoadData();
    titleCgMgr.LoadData();
    routeCgMgr.LoadData();
    equipConfigMgr.LoadData();
    // The sorting reads the equipment, material and task tables, so it has to follow their
    // LoadData calls.
    SortEquipment();
    SortBoxMaterials();
    SortTasks();
    loaded = true;
}

void ConfigLoadMgr::SortEquipment() {
    // The position in this array is the record's type number: 0 cloths, 1 weapon, 2 weapon2, 3
    // shield, 4 prop. Reordering it would file equipment under the wrong list.
    Records<equip_Config>* byType[] = {&clothsConfigList, &weaponConfigList, &weapon2ConfigList, &shieldConfigList,
                                       &propConfigList};
    for (const auto& e : equipConfigMgr.list) {
        // A type outside 0 to 4 enters none of the five lists, though its id can still enter the
        // box lists below.
        if (e->type >= 0 && e->type <= 4) byType[e->type]->push_back(e);
        // typeProp 0 means the box only, 1 the super box only and 2 both, so an item with 2 is
        // appended to each list; other values go to neither.
        if (e->typeProp == 0 || e->typeProp == 2) boxRatio_equip.push_back(e->id);
        if (e->typeProp == 1 || e->typeProp == 2) superBoxRatio_equip.push_back(e->id);
    }
}

void ConfigLoadMgr::SortBoxMaterials() {
    for (const auto& m : materialRatioMgr.list) {
        // The same typeProp rule as for equipment, but each entry keeps the count next to the item
        // id.
        if (m->typeProp == 0 || m->typeProp == 2) boxRatio_material.emplace_back(m->itemId, m->count);
        if (m->typeProp == 1 || m->typeProp == 2) superBoxRatio_material.emplace_back(m->itemId, m->count);
    }
}

void ConfigLoadMgr::SortTasks() {
    for (const auto& t : taskMgr.list) {
        // Tasks whose type is not 1, 2 or 3 stay in the table alone.
        if (t->type_Task == 1) task_achievement.push_back(t);
        else if (t->type_Task == 2) task_everyday.push_back(t);
        else if (t->type_Task == 3) task_week.push_back(t);
    }
}

void ConfigLoadMgr::Reset() {
    cof_LevelManager.Clear();
    cof_EliteMonsterManager.Clear();
    cof_GameGemStoneManager.Clear();
    cof_PropManager.Clear();
    stringCgMgr.Clear();
    mapConfigMgr.Clear();
    goodsConfigMgr.Clear();
    iapDiamondMgr.Clear();
    iapCoinMgr.Clear();
    iapEnergyMgr.Clear();
    heroConfigMgr.Clear();
    skillMgr.Clear();
    taskMgr.Clear();
    targetTaskMgr.Clear();
    materialRatioMgr.Clear();
    equipConfigMgr.Clear();
    rankCgMgr.Clear();
    headCgMgr.Clear();
    headFrameCgMgr.Clear();
    headBgCgMgr.Clear();
    titleCgMgr.Clear();
    routeCgMgr.Clear();
    // The derived lists share ownership of the records, so clearing the tables alone would keep
    // the equipment and task records alive.
    for (auto* l : {&weaponConfigList, &weapon2ConfigList, &clothsConfigList, &shieldConfigList, &propConfigList})
        l->clear();
    boxRatio_material.clear();
    superBoxRatio_material.clear();
    boxRatio_equip.clear();
    superBoxRatio_equip.clear();
    task_everyday.clear();
    task_week.clear();
    task_achievement.clear();
    loaded = false;
}

}  // namespace Ostframework
