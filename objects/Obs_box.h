#pragma once
#include "board/BaseObs.h"

// Minimal stand-in for boxes, keys and the key box.
class Obs_box : public BaseObs {
public:
    bool isShowHp = false;
    virtual void GetHurt(int _hurt) { (void)_hurt; }
    virtual void ResetOrder() {}
    virtual void ShowHp(bool _isShow) { isShowHp = _isShow; }
    virtual void ShowCreatKeyTip() {}
};
