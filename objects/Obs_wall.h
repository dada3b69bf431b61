#pragma once
#include "board/BaseObs.h"

// Minimal stand-in for a wall: it stands in its cell; nothing links or breaks it yet.
class Obs_wall : public BaseObs {
public:
    virtual void InitState(int _high, int _wide, int _mapType, const Vector3& _pos) {
        PlaceInCell(_high, _wide, _mapType, _pos);
    }
};
