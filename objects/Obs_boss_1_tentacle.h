#pragma once
#include "board/BaseObs.h"

// Minimal stand-in for a tentacle segment of the first boss.
class Obs_boss_1_tentacle : public BaseObs {
public:
    int lastHigh = 0;
    int lastWide = 0;
    virtual void GetHurt(int _hurt) { (void)_hurt; }
    virtual void ResetOrder() {}
    virtual bool IsCanGetHW() { return false; }
};
