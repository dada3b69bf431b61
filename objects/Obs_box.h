#pragma once
#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseObs.h"

// Minimal stand-in for boxes, keys and the key box: stands in its cell (a dropped one lands in it
// at once) and breaks at the first strike.
class Obs_box : public BaseObs {
public:
    bool isShowHp = false;
    virtual void InitState(int _high, int _wide, int _mapType, const Vector3& _pos, int _hp, bool _isDrop,
                           bool _isNeedCreat) {
        (void)_isDrop;
        (void)_isNeedCreat;
        pt_hp = hp = _hp;
        PlaceInCell(_high, _wide, _mapType, _pos);
        auto& cfg = BaseConfigs::GetInstance();
        cfg.ChangeMapArrayObjs(_high, _wide, _mapType, gameObject());
        if (_mapType == BaseConfigs::MapType_KeyBox) cfg.obs_keyBox = this;
    }
    virtual void GetHurt(int _hurt) { (void)_hurt; Die(); }
    void Die() override {
        if (BaseMapItem* cell = baseMapItem.Get()) cell->isDie = true;
        gameObject()->SetActive(false);
    }
    virtual void ResetOrder() {}
    virtual void ShowHp(bool _isShow) { isShowHp = _isShow; }
    virtual void ShowCreatKeyTip() {}
};
