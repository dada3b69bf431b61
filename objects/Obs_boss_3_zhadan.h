#pragma once
#include "board/BaseObs.h"

// Minimal stand-in for the third boss's bomb.
class Obs_boss_3_zhadan : public BaseObs {
public:
    virtual void GetHurt(int _hurt, int _pushHigh, int _pushWide) { (void)_hurt; (void)_pushHigh; (void)_pushWide; }
};
