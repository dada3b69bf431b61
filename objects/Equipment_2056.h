#pragma once
#include "objects/EquipmentBase.h"

// Medicine 2056: the attack button heals the hero by 1 hit point; the turn is not used up.
class Equipment_2056 : public EquipmentBase {
public:
    void Active() override;
    void Logout() override;
    bool Use() override;
    Routine AtkLogic();

private:
    bool isHealing = false;
};
