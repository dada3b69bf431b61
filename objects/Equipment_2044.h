#pragma once
#include "objects/EquipmentBase.h"

// Shield 2044: while it is up every hit on the hero is blocked; the path is linked and walked as
// usual and the shield stays up through the enemy turn.
class Equipment_2044 : public EquipmentBase {
public:
    void Active() override;
    void Logout() override;
    bool GetHurt() override;
    void Recycle() override;
};
