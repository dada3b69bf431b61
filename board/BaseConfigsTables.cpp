// Everything the run state needs of the application core: the level row, the prop rows, the level
// fee on the save and the board's sounds. The core's tables, save manager and sound manager are
// built alongside the board; until they are in, a run has no level row (no goals, no boss, no
// spawn rows, no anger odds), no prop rows, no fee and no sound.
#include "board/BaseConfigs.h"

namespace {
const std::vector<float> kNoOdds;
const std::vector<std::vector<int>> kNoRows;
}  // namespace

void BaseConfigs::LoadLevelRow() {
    curLevel_configs = nullptr;
    ApplyLevelRow(-1, kNoRows, kNoRows, kNoRows);
}

const std::vector<float>& BaseConfigs::LevelEnemyAnger() const { return kNoOdds; }

const std::vector<std::vector<int>>& BaseConfigs::LevelEliteRows() const { return kNoRows; }

int BaseConfigs::PropRowItemId(int _propId) const {
    (void)_propId;
    return -1;
}

int BaseConfigs::GetPropCof_MapType_goodId(int _mapType) const {
    (void)_mapType;
    return -1;
}

void BaseConfigs::ChargeLevelFee() {}

void BaseConfigs::PlaySound(const std::string& _name) { (void)_name; }
