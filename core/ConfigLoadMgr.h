/*
 * Declares one process-wide set of configuration tables with the lists derived from them, all
 * static, so callers use it without an object. The table managers own what was read; the derived
 * lists are views that LoadLocalConfig fills and Reset empties. Both groups are empty until
 * LoadLocalConfig has run, so it must come before any lookup. A new table needs a line in both of
 * those methods, or it stays empty or survives a reset.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/GoodsDat.h"
#include "core/config/Cof_EliteMonster.h"
#include "core/config/Cof_GameGemStone.h"
#include "core/config/Cof_Hero.h"
#include "core/config/Cof_Level.h"
#include "core/config/Cof_Prop.h"
#include "core/config/Cof_Rank.h"
#include "core/config/Cof_Skill.h"
#include "core/config/Cof_TargetTask.h"
#include "core/config/Cof_Task.h"
#include "core/config/Cof_head.h"
#include "core/config/Cof_headBG.h"
#include "core/config/Cof_headFrame.h"
#include "core/config/Cof_route.h"
#include "core/config/Cof_title.h"
#include "core/config/Goods_Config.h"
#include "core/config/IAPDiamondConfig.h"
#include "core/config/IAPEnergyConfig.h"
#include "core/config/IAPGoldCoinConfig.h"
#include "core/config/MapConfig.h"
#include "core/config/MaterialsProportion.h"
#include "core/config/StringConfig.h"
#include "core/config/equip_Config.h"

namespace Ostframework {

// The 22 configuration tables, read once at start-up, and the lists sorted out of three of them.
class ConfigLoadMgr {
public:
    // Elements are shared pointers, so a sorted list and its source table refer to the same
    // record, and a change made through one shows in the other.
    template <typename T>
    using Records = std::vector<std::shared_ptr<T>>;

    // Being inline statics, these members are defined here once for the whole program and need no
    // definition in a source file.
    static inline Cof_LevelManager cof_LevelManager;
    static inline Cof_EliteMonsterManager cof_EliteMonsterManager;
    static inline Cof_GameGemStoneManager cof_GameGemStoneManager;
    static inline Cof_PropManager cof_PropManager;
    static inline StringConfigManager stringCgMgr;
    static inline MapConfigManager mapConfigMgr;
    static inline Goods_ConfigManager goodsConfigMgr;
    static inline IAPDiamondConfigManager iapDiamondMgr;
    static inline IAPGoldCoinConfigManager iapCoinMgr;
    static inline IAPEnergyConfigManager iapEnergyMgr;
    static inline Cof_HeroManager heroConfigMgr;
    static inline Cof_SkillManager skillMgr;
    // Source of the three task lists below.
    static inline Cof_TaskManager taskMgr;
    static inline Cof_TargetTaskManager targetTaskMgr;
    // Source of the two box material lists below.
    static inline MaterialsProportionManager materialRatioMgr;
    // Source of the five equipment lists and of the two box id lists below.
    static inline equip_ConfigManager equipConfigMgr;
    static inline Cof_RankManager rankCgMgr;
    static inline Cof_headManager headCgMgr;
    static inline Cof_headFrameManager headFrameCgMgr;
    static inline Cof_headBGManager headBgCgMgr;
    static inline Cof_titleManager titleCgMgr;
    static inline Cof_routeManager routeCgMgr;

    // Filled by SortEquipment from the record's type. The order of these members is not the order
    // of the type numbers: weapon is 1, weapon2 is 2, cloths is 0, shield is 3 and prop is 4.
    static inline Records<equip_Config> weaponConfigList;
    static inline Records<equip_Config> weapon2ConfigList;
    static inline Records<equip_Config> clothsConfigList;
    static inline Records<equip_Config> shieldConfigList;
    static inline Records<equip_Config> propConfigList;
    // Item id with count for typeProp 0 or 2; the super box list takes 1 or 2, so a material with
    // 2 stands in both.
    static inline std::vector<GoodsDat> boxRatio_material;
    static inline std::vector<GoodsDat> superBoxRatio_material;
    // Only the equipment ids are kept here, so the full record has to be looked up in the
    // equipment table.
    static inline std::vector<int> boxRatio_equip;
    static inline std::vector<int> superBoxRatio_equip;
    // Tasks with type_Task 2; the week list takes 3 and the achievement list 1.
    static inline Records<Cof_Task> task_everyday;
    static inline Records<Cof_Task> task_week;
    static inline Records<Cof_Task> task_achievement;
    // Raised only after the tables are read and the lists sorted, and lowered at the end of Reset.
    static inline bool loaded = false;

    // The records of table T ("Config/" + its name) in document order.
    template <typename T>
    static Records<T> Load() {
        // The result goes to the caller alone: neither the tables above nor `loaded` change.
        return ReadConfigRecords<T>();
    }
    // Loads every table and sorts the derived lists, once per process.
    static void LoadLocalConfig();
    // Back to the empty state of a fresh process.
    static void Reset();

private:
    // The three sorting steps append to their lists without clearing them, so they may run only
    // once between two resets. They do not depend on each other's results.
    static void SortEquipment();
    static void SortBoxMaterials();
    static void SortTasks();
};

}  // namespace Ostframework
