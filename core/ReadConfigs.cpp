/*
 * Turns the loaded config tables and the board-layer JSON into maps keyed by id. Init loads the
 * tables first, because the readers walk their rows, then fills levels, board layers, elites and
 * gems. List columns arrive as text and are split and parsed here; a text that fails raises
 * ListTextError, which ParseRow records as an install fault so that the remaining rows still load.
 */
#include "core/ReadConfigs.h"

#include "core/ConfigLoadMgr.h"
#include "core/InstallFault.h"
#include "core/MapData.h"
#include "core/MapJsonCreat.h"
#include "core/config/ConfigReader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

using Ostframework::ConfigLoadMgr;

namespace {
// Empty pieces are kept: "1,,2" gives "1", "" and "2", and an empty text gives one empty piece.
// The result therefore has at least one element.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1) pieces.push_back(s.substr(start, at - start));
    pieces.push_back(s.substr(start));
    return pieces;
}

// Runs one row's parsing; a list text that does not parse is an install fault naming the row.
template <typename Fn>
void ParseRow(const char* table, int id, Fn&& fn) {
    // Only ListTextError is caught; other exceptions pass on and stop the load.
    try {
        fn();
    } catch (const ListTextError& e) {
        InstallFault::Add(std::string("Config/") + table, "id=" + std::to_string(id), e.what());
    }
}
// A goal list is "kind,target" or "kind,id;target" (the special goal also "-1": none).
void CheckGoalRows(const char* _field, const std::string& _text, const std::vector<std::vector<int>>& _rows,
                   bool _noneAllowed) {
    // Tested before the length, because "-1" is a group of one number and would fail the next
    // check.
    if (_noneAllowed && !_rows.empty() && !_rows[0].empty() && _rows[0][0] == -1) return;
    // Only the first group is checked: "1,3;20" passes with {1,3}, while "3;20" fails because its
    // first group is {3}.
    if (_rows.empty() || _rows[0].size() < 2)
        throw ListTextError(std::string(_field) + " \"" + _text +
                            "\" needs a kind and a number before its first ';' (or -1 for none)");
}
}  // namespace

std::vector<int> ReadConfigs::StrToIntArray_1(const std::string& _str, char _fhao) {
    std::vector<int> out;
    for (const std::string& piece : Split(_str, _fhao)) {
        auto v = Ostframework::ParseConfigInt(piece);
        // One bad piece rejects the whole list, so callers never get a partial one.
        if (!v) throw ListTextError("the list \"" + _str + "\" holds \"" + piece + "\", which is not a whole number");
        out.push_back(*v);
    }
    return out;
}

std::vector<std::vector<int>> ReadConfigs::StrToIntArray_2(const std::string& _str) {
    std::vector<std::vector<int>> out;
    // "1,2;3" becomes {{1,2},{3}}; the groups may differ in length.
    for (const std::string& group : Split(_str, ';')) out.push_back(StrToIntArray_1(group, ','));
    return out;
}

std::vector<float> ReadConfigs::StrToFloatArray(const std::string& _str) {
    std::vector<float> out;
    // Float lists are split at ';', not at the ',' that most whole-number lists use.
    for (const std::string& piece : Split(_str, ';')) {
        auto v = Ostframework::ParseConfigFloat(piece);
        if (!v) throw ListTextError("the list \"" + _str + "\" holds \"" + piece + "\", which is not a number");
        out.push_back(*v);
    }
    return out;
}

void ReadConfigs::Init() {
    if (isInit) return;
    // Raised before the reading starts, so a later call returns at once even if this one was cut
    // short by an exception. Clear lowers it again.
    isInit = true;
    ConfigLoadMgr::LoadLocalConfig();
    Read_Level_ReadConfigs();
    Read_MapData();
    Read_EliteMonster_ReadConfigs();
    Read_GameGemStone_ReadConfigs();
}

void ReadConfigs::Read_Level_ReadConfigs() {
    for (const auto& row : ConfigLoadMgr::cof_LevelManager.list) {
        ParseRow("Cof_Level", row->id, [&] {
            auto level = std::make_shared<Level_ReadConfigs>();
            level->id = row->id;
            level->condition_1 = row->condition_1;
            level->sp_task_smId = row->sp_task_smId;
            level->sp_task_sm = row->sp_task_sm;
            level->enemy_target = row->enemy_target;
            level->useScene = row->useScene;
            level->boss_id = row->boss_id;
            level->random_or_not = row->random_or_not;
            level->key_pos = StrToIntArray_1(row->key_pos, ',');
            level->advanced_task = StrToIntArray_1(row->advanced_task, ',');
            // Split at ';', unlike the two flat lists above it.
            level->proportion = StrToIntArray_1(row->proportion, ';');
            level->condition_2 = StrToIntArray_2(row->condition_2);
            level->basic_task = StrToIntArray_2(row->basic_task);
            level->sp_task = StrToIntArray_2(row->sp_task);
            CheckGoalRows("basic_task", row->basic_task, level->basic_task, false);
            CheckGoalRows("sp_task", row->sp_task, level->sp_task, true);
            level->enemy_anger = StrToFloatArray(row->enemy_anger);
            if (level->proportion.size() != 5) throw ListTextError("proportion needs five shares");
            // Stored last, so a row that failed a check above leaves no half-filled level; its id
            // is simply absent from the map.
            cof_Level[row->id] = level;
        });
    }
}

void ReadConfigs::ReadLayerResource(const std::string& path, std::map<int, MapDataItem>& into) {
    auto bytes = Resources::ReadFile(path, {".json"});
    if (!bytes) {
        InstallFault::Add(path, "", "the board layers are missing");
        return;
    }
    try {
        // The items are moved out of the parsed temporary, which stays alive for the whole loop.
        for (MapDataItem& item : MapData::FromJsonText(*bytes).mapData) {
            // A row of the wrong width is reported, but the item is still stored, so readers of
            // the map can meet rows that are not 7 cells long.
            for (size_t r = 0; r < item.itemList.size(); ++r)
                if (item.itemList[r].size() != 7)
                    InstallFault::Add(path, Str("id=", item.id), Str("row ", r, " holds ", item.itemList[r].size(), " cells, not 7"));
            // emplace does not overwrite: if an id occurs twice, the first item stays.
            into.emplace(item.id, std::move(item));
        }
    } catch (const std::exception& e) {
        InstallFault::Add(path, "", std::string("the board layers cannot be read: ") + e.what());
    }
}

void ReadConfigs::Read_MapData() {
    ReadLayerResource("Json/MapData_level_1", MapData_Obs);
    ReadLayerResource("Json/MapData_level_2", MapData_Enemy);
    MapJsonCreat& creat = MapJsonCreat::GetInstance();
    // Walks the table rows rather than cof_Level, so a level whose row failed to parse still gets
    // an entry here.
    for (const auto& row : ConfigLoadMgr::cof_LevelManager.list) MapData_Random_Enemy[row->id] = creat.GetMap(row->id);
}

void ReadConfigs::Read_EliteMonster_ReadConfigs() {
    for (const auto& row : ConfigLoadMgr::cof_EliteMonsterManager.list) {
        ParseRow("Cof_EliteMonster", row->id, [&] {
            auto elite = std::make_shared<Cof_EliteMonster_ReadConfigs>();
            elite->id = row->id;
            elite->name = row->name;
            elite->hp = row->hp;
            elite->spine_id = row->spine_id;
            elite->prop_id = StrToIntArray_1(row->prop_id, ',');
            elite->atk_range = StrToIntArray_2(row->atk_range);
            // As with the levels, an elite enters the map only after both its lists have parsed.
            cof_EliteMonster[row->id] = elite;
        });
    }
}

void ReadConfigs::Read_GameGemStone_ReadConfigs() {
    // These rows are stored without list parsing, so they need no ParseRow. A repeated id replaces
    // the earlier row.
    for (const auto& row : ConfigLoadMgr::cof_GameGemStoneManager.list) cof_GameGemStone[row->id] = row;
}

void ReadConfigs::ChangeMapData_Random_Enemy(int _level) {
    MapJsonCreat& creat = MapJsonCreat::GetInstance();
    // Replaces this level's entry with the result of CreatMap, where the first load used GetMap;
    // other levels keep theirs.
    MapData_Random_Enemy[_level] = creat.CreatMap(_level, creat.GetMapJsonPath(_level));
}

void ReadConfigs::Clear() {
    MapData_Obs.clear();
    MapData_Enemy.clear();
    MapData_Random_Enemy.clear();
    cof_Level.clear();
    cof_EliteMonster.clear();
    cof_GameGemStone.clear();
    // Lets the next Init fill the maps again; until then they stay empty.
    isInit = false;
}
