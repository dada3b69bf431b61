#pragma once
#include <functional>

#include "core/ui/UIManage.h"
#include "engine/math/Vector.h"

// The icon of an item that works by itself, shown over a board point: variant 1 pulses three
// times, variant 2 bounces in and waits; both then spread out and fade, run the caller's callback
// and destroy their object.
class GameUsePassiveEquipIconAni : public UIManage {
public:
    int equipID = 0;
    std::function<void()> aniCallBack;

    void InitState(int _equipID, const Vector3& _targetPos, int _aniIndex, std::function<void()> _aniCallBack);

    void Ani_1_1();
    void Ani_1_2();
    void Ani_1_3();
    void Ani_1_4();
    void Ani_1_5();
    void Ani_1_6();
    void Ani_1_7();
    void Ani_2_1();
    void Ani_2_2();
    void Ani_2_3();
    void KuoSanXiaoShi(float _start, float _end);
    void RecoverThis();

private:
    void Pulse(float _from, float _to, void (GameUsePassiveEquipIconAni::*_next)());
};
