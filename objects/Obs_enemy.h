#pragma once
#include "board/BaseConfigs.h"
#include "board/BaseObs.h"

// Minimal stand-in for the ordinary enemy: the fields and entry points the board's rule book
// reaches. The board-objects work replaces it with the full behaviour.
class Obs_enemy : public BaseObs {
public:
    BaseConfigs::PtEnemyType enemyType = BaseConfigs::PtEnemyType::Red;
    virtual void DetectionDoAtk() {}
    virtual void DoAtk() {}
    virtual void ResetAniToDaiji() {}
    virtual void ResetOrder(int _order) { (void)_order; }
    virtual void ShowBoxKey() {}
    virtual void ShowDangerTips() {}
};
