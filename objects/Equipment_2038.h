#pragma once
#include "objects/EquipmentBase.h"

// Passive 2038: at the start of a level with hit-point stones a show in which every hit-point stone
// takes 1 damage.
class Equipment_2038 : public EquipmentBase {
public:
    bool AwakeGame() override;
    void Recycle() override;
    Routine IE_AwakeGame();
};
