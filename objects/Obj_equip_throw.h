#pragma once
#include "engine/object/Component.h"
#include "engine/tween/Tweens.h"

// The spinning throw of gun 2004: the item's icon turning once every 0.2 s while it flies.
class Obj_equip_throw : public Component {
public:
    static constexpr const char* kTemplate = "Obj_equip_selfRotate";
    static constexpr float kTurnTime = 0.2f;

    Tweens::FloatTween rotateHas;

    // Shows the icon of equipment `_equipID` and starts turning.
    void InitState(int _equipID);
    void DoLoopRotate();

protected:
    void OnDisable() override;
};
