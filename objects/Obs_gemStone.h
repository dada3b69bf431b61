#pragma once
#include "board/BaseObs.h"

// Minimal stand-in for gem stones and props.
class Obs_gemStone : public BaseObs {
public:
    virtual void GetHurt(int _high, int _wide) { (void)_high; (void)_wide; }
};
