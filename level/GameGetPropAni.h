#pragma once
#include "core/ui/UIManage.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

// The flight of one pick-up on the level screen: the icon rises from its cell, pops, wobbles and
// flies into its counter's icon, where the counter adds the amount. A gem bursts into single coins
// after its wobble, each flying on its own. Destroys its object when done.
class GameGetPropAni : public UIManage {
public:
    Ref<GameObject> target;
    int addNum = 0;
    int high = 0;
    int wide = 0;
    bool isCanBS = false;

    void InitState(GameObject* _target, int _addNum, int _high, int _wide);
    void InitState_Bs(GameObject* _target, int _addNum, int _high, int _wide);
    // One coin of a burst: slides to `_pos` (local) and flies on.
    void InitState(GameObject* _target, const Vector3& _pos);

    void GetKeyBox();
    void GetKeyBox_0();
    void GetKeyBox_1();
    void GetKeyBox_2();
    void RecoverThis();

private:
    void Rise(Vector3 _from);
};
