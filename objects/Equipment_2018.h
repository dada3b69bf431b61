#pragma once
#include "objects/EquipmentBase.h"

// Gun 2018: the player touches one object anywhere; a bullet is fired straight up and falls onto
// it for 1 damage. The angry enemies sit the turn out.
class Equipment_2018 : public EquipmentBase {
public:
    void Active() override;
    void Logout() override;
    bool Use() override;
    Routine AtkLogic();

private:
    bool isFiring = false;
};
