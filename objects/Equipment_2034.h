#pragma once
#include "objects/EquipmentBase.h"

// Passive 2034: started by a hit on the hero (one time in two), it blocks that hit and every other
// one while its banner runs, holds the enemy turn, and hands the turn back when the banner goes.
class Equipment_2034 : public EquipmentBase {
public:
    void Active() override;
    bool GetHurt() override;
    Routine IE_Active();
    void ActiveCallBack();

private:
    bool isEnded = false;
};
