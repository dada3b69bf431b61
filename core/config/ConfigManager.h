#pragma once
#include <map>
#include <memory>
#include <vector>

#include "core/InstallFault.h"
#include "core/config/ConfigReader.h"
#include "engine/log/Log.h"

// One table's records, as a list in document order and a dictionary by id. Every table has one;
// each is named after its record class (Cof_LevelManager is ConfigManager<Cof_Level>).
template <typename T>
class ConfigManager {
public:
    std::map<int, std::shared_ptr<T>> dict;
    std::vector<std::shared_ptr<T>> list;

    // Reads the table. A repeated id is reported and the first record with it kept.
    void LoadData() {
        list.clear();
        dict.clear();
        for (auto& record : Ostframework::ReadConfigRecords<T>()) {
            if (!dict.emplace(record->id, record).second) {
                InstallFault::Note(Str("Config/", T::RecordName()), Str("id=", record->id),
                                   "the id is repeated; the first record is kept");
                continue;
            }
            list.push_back(record);
        }
    }
    bool JudgeHasData(int id) const { return dict.count(id) != 0; }
    // The record with that id, or null.
    const T* GetData(int id) const {
        auto it = dict.find(id);
        return it == dict.end() ? nullptr : it->second.get();
    }
    void Clear() {
        dict.clear();
        list.clear();
    }
};
