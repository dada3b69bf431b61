#pragma once
// A fresh account owning every item, each with 3 uses left of 5, and the equipment table rows
// the controller reads: type 1 and 2 are weapons, 3 and 4 shields and props (the sounds follow
// the type).
#include <memory>
#include <string>

#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"

inline void StockEquipment() {
    LocalSaveMgr::Reset();
    LocalSaveMgr::accountDat = AccountSave(true);
    auto& equip = Ostframework::ConfigLoadMgr::equipConfigMgr;
    equip.Clear();
    const int types[][2] = {{2001, 1}, {2003, 1}, {2004, 2}, {2010, 2}, {2018, 2}, {2034, 3}, {2037, 3},
                            {2038, 3}, {2044, 3}, {2052, 3}, {2054, 4}, {2056, 4}};
    for (const auto& [id, type] : types) {
        auto row = std::make_shared<equip_Config>();
        row->id = id;
        row->type = type;
        row->icon = "equip_" + std::to_string(id);
        row->durable = 5;
        equip.dict[id] = row;
        equip.list.push_back(row);
        LocalSaveMgr::accountDat->equipmentLibrary[id] = EquipmentDat(id);
        LocalSaveMgr::accountDat->equipmentLibrary[id].durability = 3;
    }
}

// The packaged table comes back if the tables were loaded, so a later test reads it whole.
inline void ClearEquipment() {
    auto& equip = Ostframework::ConfigLoadMgr::equipConfigMgr;
    equip.Clear();
    if (Ostframework::ConfigLoadMgr::loaded) equip.LoadData();
    LocalSaveMgr::Reset();
}
