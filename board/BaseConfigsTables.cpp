// Everything the run state needs of the application core: the level row, the prop rows, the level
// fee on the save and the board's sounds, all read through BoardContent.
#include "board/BaseConfigs.h"
#include "board/BoardContent.h"
#include "core/Pool.h"

namespace {
// The two accessors below return references, so their empty fallbacks need static lifetime; a
// temporary would be gone once the call returned.
const std::vector<float> kNoOdds;
const std::vector<std::vector<int>> kNoRows;
}  // namespace

void BaseConfigs::LoadLevelRow() {
    curLevel_configs = BoardContent::Get().LevelRow(curGameLevel);
    if (!curLevel_configs) {
        // A level without a row is still applied, with boss id -1 and three empty lists, and
        // curLevel_configs stays null for the accessors to test.
        ApplyLevelRow(-1, kNoRows, kNoRows, kNoRows);
        return;
    }
    ApplyLevelRow(curLevel_configs->boss_id, curLevel_configs->condition_2, curLevel_configs->basic_task,
                  curLevel_configs->sp_task);
}

const std::vector<float>& BaseConfigs::LevelEnemyAnger() const {
    return curLevel_configs ? curLevel_configs->enemy_anger : kNoOdds;
}

const std::vector<std::vector<int>>& BaseConfigs::LevelEliteRows() const {
    return curLevel_configs ? curLevel_configs->condition_2 : kNoRows;
}

int BaseConfigs::PropRowItemId(int _propId) const { return BoardContent::Get().PropItemId(_propId); }

int BaseConfigs::GetPropCof_MapType_goodId(int _mapType) const { return BoardContent::Get().PropGoodId(_mapType); }

void BaseConfigs::ChargeLevelFee() {
    // An unset hook is skipped, so the turn goes on without a fee; PlaySound treats its hook the
    // same way.
    if (const auto& hook = BoardContent::Get().chargeLevelFee) hook();
}

void BaseConfigs::PlaySound(const std::string& _name) {
    if (const auto& hook = BoardContent::Get().playSound) hook(_name);
}

GameObject* BaseConfigs::PlayEffect(const std::string& _name, const Vector3& _pos) {
    // When the MapOthers layer is gone the effect is still requested, with a null parent instead
    // of the layer's transform.
    GameObject* layer = GetInstance().MapOthers.Get();
    return Pool::GetInstance()->CreatEffAni(_name, _pos, false, layer ? layer->transform() : nullptr, true, "", 0, 0,
                                            1, nullptr, 0);
}
