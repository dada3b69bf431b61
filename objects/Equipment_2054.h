#pragma once
#include "objects/EquipmentBase.h"

// Spring 2054: the hero jumps onto one object of at most 1 hit point anywhere on the board; the
// object dies under the landing hero and the angry enemies' turn is skipped.
class Equipment_2054 : public EquipmentBase {
public:
    void Active() override;
    void Logout() override;
    bool Use() override;

private:
    bool isJumping = false;
};
