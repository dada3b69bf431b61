#pragma once
#include <string>
#include <vector>

#include "board/BaseConfigs.h"
#include "board/BaseObs.h"

class SkeletonAnimation;
class SpriteRenderer;

// The ordinary enemy (map type 5001): stands in its cell in one of five colours, is linked under
// the colour rule, dies to any hit, strikes the hero for 1 when angry in the enemy phase, falls
// down its column when the board settles and may carry the level's key.
class Obs_enemy : public BaseObs {
public:
    Vector3 targetPos{};
    BaseConfigs::PtEnemyType enemyType = BaseConfigs::PtEnemyType::Red;
    bool isCanDropPos = false;
    std::vector<std::vector<int>> canAtkIndexArr;
    Ref<GameObject> obs_boxKey;
    Ref<SkeletonAnimation> spineAni;
    std::string curAniName;
    float aniDaiJiCD = 2;
    Ref<GameObject> keyPar;
    int recursionMap_high = 0;

    void InitState(int _high, int _wide, int _mapType, const Vector3& _pos, float _doAllEnemyPosDropIndex);
    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    void LastSelected() override;
    void Die() override;
    void ShowDangerTips();
    void ResetAniToDaiji();
    void ResetOrder(int _order);
    void ShowBoxKey();
    void DetectionDoAtk();
    void DoAtk();
    void DetectionPosDrop();
    // Carries out a planned fall after `_doAllEnemyPosDropIndex` seconds; true when one was planned.
    bool DoPosDrop(float _doAllEnemyPosDropIndex);
    void MoveToNewPos(int _high, int _wide, float _time);
    void PlayAnimation_daiji();
    void MoveToTargetPos_1();

protected:
    void Awake() override;
    void Update() override;

private:
    // A new enemy drops onto the board from far above it: it is drawn from the moment it reaches
    // the board's top, never over the level screen's bar above the board.
    void HideUntilOnBoard();
    std::vector<Ref<SpriteRenderer>> hiddenAboveBoard;

    void PlayAnimation(const std::string& _name, bool _loop);
    void OnAnimationComplete(const std::string& _name);
    bool IsAnger() const;
    // Attack cells inside the board that hold the hero.
    std::vector<std::array<int, 2>> HeroCellsInReach() const;
    void MoveTo(const Vector3& _to, float _time, bool _bounce);
    void DeathEffects();
    void RecoverThis();
    void StartKeyOrbit();
    void KeyOrbitStep(bool _inFront);
    void KeyPulseStep(int _step);
    void ShowAngerMark(bool _show);
};
