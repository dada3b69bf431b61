#pragma once
#include "board/BaseObs.h"

// Minimal stand-in for the bosses: stands in its cell and never acts.
class Obs_boss : public BaseObs {
public:
    virtual void InitState(int _high, int _wide, int _mapType, const Vector3& _pos) {
        PlaceInCell(_high, _wide, _mapType, _pos);
    }
    virtual void GetHurt(int _hurt) { (void)_hurt; }
    virtual void AtkEnd() {}
    virtual void ShowAiDa() {}
    // True when a boss turn has started (it then ends with AtkEnd).
    virtual bool DoAtk() { return false; }
};
