#pragma once
#include "objects/EquipmentBase.h"

// Sword 2003: the hero draws the sword; the attack is the hero's own walk of the path.
class Equipment_2003 : public EquipmentBase {
public:
    void Active() override;
    void Logout() override;
};
