#pragma once
#include "board/BaseConfigs.h"
#include "board/BaseObs.h"

// Minimal stand-in for the exit door: open or closed, and opening once (goal flag 0).
class Obs_endPoint : public BaseObs {
public:
    bool isOpen = false;
    virtual void Open() {
        if (isOpen) return;
        isOpen = true;
        BaseConfigs::GetInstance().gameMuBiao[0] = true;
    }

protected:
    void OnEnable() override { BaseConfigs::GetInstance().endPointCtrl = this; }
};
