#pragma once
#include "objects/EquipmentBase.h"

// Passive 2037: at the start of a boss level a show in which the boss takes 10 damage before its
// first attack.
class Equipment_2037 : public EquipmentBase {
public:
    bool AwakeGame() override;
    void Recycle() override;
    Routine IE_AwakeGame();
};
