#pragma once
#include "board/BaseObs.h"

// Minimal stand-in for the bosses.
class Obs_boss : public BaseObs {
public:
    virtual void GetHurt(int _hurt) { (void)_hurt; }
    virtual void AtkEnd() {}
    virtual void ShowAiDa() {}
    // True when a boss turn has started (it then ends with AtkEnd).
    virtual bool DoAtk() { return false; }
};
