#pragma once
#include "board/BaseObs.h"
#include "engine/math/Vector.h"

// Minimal stand-in for gem stones and props: none are made yet, so long paths and dropped props
// create nothing on the board.
class Obs_gemStone : public BaseObs {
public:
    virtual void GetHurt(int _high, int _wide) { (void)_high; (void)_wide; }
    static void Creat_GemStone(int _high, int _wide, int _mapType, const Vector3& _pos, GameObject* _parent,
                               int _gemType, int _targetHigh, int _targetWide) {
        (void)_high; (void)_wide; (void)_mapType; (void)_pos; (void)_parent; (void)_gemType;
        (void)_targetHigh; (void)_targetWide;
    }
};
