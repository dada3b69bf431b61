#pragma once
#include "board/BaseConfigs.h"
#include "board/BaseObs.h"

// Minimal stand-in for the elites: what the rule book and the cell forward to.
class Obs_enemy_elite : public BaseObs {
public:
    BaseConfigs::PtEnemyType enemyType = BaseConfigs::PtEnemyType::Default;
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
};
