#pragma once
#include "board/BaseConfigs.h"
#include "board/BaseObs.h"

// Minimal stand-in for the exit door: opens once the goal is met (goal flag 0) and, entered open,
// starts the hero's win.
class Obs_endPoint : public BaseObs {
public:
    bool isOpen = false;
    virtual void InitState(int _high, int _wide, int _mapType, const Vector3& _pos);
    virtual void Open();
    void Die() override;
    // Linked as the last item of a path once open.
    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;

protected:
    void OnEnable() override { BaseConfigs::GetInstance().endPointCtrl = this; }
};
