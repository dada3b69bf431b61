#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Cof_EliteMonster_ReadConfigs.h"
#include "core/Level_ReadConfigs.h"
#include "core/MapDataItem.h"
#include "core/Singleton.h"
#include "core/config/Cof_GameGemStone.h"

// A list text of the tables that does not parse.
class ListTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The level and elite tables with their lists split, the gem rows by id and the board layers of
// every level, built once at start-up.
class ReadConfigs : public Singleton<ReadConfigs> {
public:
    std::map<int, MapDataItem> MapData_Obs;
    std::map<int, MapDataItem> MapData_Enemy;
    std::map<int, MapDataItem> MapData_Random_Enemy;
    std::map<int, std::shared_ptr<Level_ReadConfigs>> cof_Level;
    std::map<int, std::shared_ptr<Cof_EliteMonster_ReadConfigs>> cof_EliteMonster;
    std::map<int, std::shared_ptr<Cof_GameGemStone>> cof_GameGemStone;
    bool isInit = false;

    void Init() override;
    void Read_Level_ReadConfigs();
    void Read_MapData();
    void Read_EliteMonster_ReadConfigs();
    void Read_GameGemStone_ReadConfigs();
    void ChangeMapData_Random_Enemy(int _level);

    // "3,0,2" split at ',' gives {3, 0, 2}. Throw ListTextError when a piece is not a whole number.
    static std::vector<int> StrToIntArray_1(const std::string& _str, char _fhao);
    // "1,5;2,3" gives {{1, 5}, {2, 3}}.
    static std::vector<std::vector<int>> StrToIntArray_2(const std::string& _str);
    // "0.5;0.3" gives {0.5, 0.3}, with "." as the decimal point on every device.
    static std::vector<float> StrToFloatArray(const std::string& _str);

    // Back to the empty state of a fresh process.
    void Clear();

private:
    void ReadLayerResource(const std::string& path, std::map<int, MapDataItem>& into);
};
