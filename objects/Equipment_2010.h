#pragma once
#include <memory>
#include <vector>

#include "objects/EquipmentBase.h"

class Sprite;

// Gun 2010: the player links up to five objects; one arrow each, 0.1 s apart, the i-th (from 1)
// dealing i damage. The angry enemies sit the turn out.
class Equipment_2010 : public EquipmentBase {
public:
    void Active() override;
    void Logout() override;
    bool Use() override;
    Routine AtkLogic();
    void CreateArrow(int _atkIndex);
    static void ArrowRecycle(GameObject* p_arrow);
    static void ArrowDestroy(GameObject* p_arrow);
    static std::shared_ptr<Sprite> MaskSprite();

private:
    // The path as it was at the press: a struck object leaves the path.
    std::vector<Ref<GameObject>> targets;
    bool isFiring = false;
};
