#pragma once
#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseObs.h"

// Minimal stand-in for the elites: stands in its cell, never acts on its own and dies to the hero's
// charged strike.
class Obs_enemy_elite : public BaseObs {
public:
    BaseConfigs::PtEnemyType enemyType = BaseConfigs::PtEnemyType::Default;
    virtual void InitState(int _high, int _wide, int _mapType, const Vector3& _pos, bool _isNeedCreat, bool _isAnger,
                           int _enemyType) {
        (void)_isNeedCreat;
        (void)_isAnger;
        enemyType = static_cast<BaseConfigs::PtEnemyType>(_enemyType);
        pt_hp = hp = 5;
        PlaceInCell(_high, _wide, _mapType, _pos);
        BaseConfigs::GetInstance().ChangeMapArrayObjs(_high, _wide, _mapType, gameObject());
    }
    virtual void GameStartDrop() {}
    virtual void GetHurt(int _hurt) { (void)_hurt; }
    virtual void DetectionDoAtk() {}
    virtual void DetectionNoAngerMove() {}
    virtual void DoAtk() {}
    virtual void DoAtkCallBack() {}
    virtual void ShowAiDa() {}
    virtual void DoMoveToRole() {}
    virtual void PlayAngerSound() {}
    virtual void ResetAniToDaiji() {}
    virtual void ResetOrder(int _order) { (void)_order; }
    void Die() override {
        if (BaseMapItem* cell = baseMapItem.Get()) cell->isDie = true;
        gameObject()->SetActive(false);
    }
};
