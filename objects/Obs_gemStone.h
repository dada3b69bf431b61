#pragma once
#include <array>
#include <vector>

#include "board/ArcHop.h"
#include "board/BaseObs.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

// A pick-up on the board: the gem stone left by a long path (it pays coins by its level and
// sparkles with a looping frame effect of its level) and the props (one unit of their goods
// each). It hops from where it is made to a cell of its own, is linked like any item, is collected
// when the hero strikes it and hops away from any other hit. The pool makes it (Creat_GemStone).
class Obs_gemStone : public BaseObs {
public:
    int gemStoneType = 1;
    Ref<GameObject> childObj;
    Vector3 startPos{};
    Ref<GameObject> targetObj;
    ArcHop hop;
    std::vector<std::array<int, 2>> tempMoveTargetHWList;
    std::array<int, 2> tempMoveTargetHW{};

    // False (nothing taken) when a random hop finds no free cell.
    bool InitState(int _high, int _wide, int _mapType, const Vector3& _startPos, int _gemStoneType, int _targetHigh,
                   int _targetWide);
    // Hops to the given cell, or to a random one for -1 (any hit but the hero's).
    virtual void GetHurt(int _targetHigh, int _targetWide);
    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    void LastSelected() override;
    void Die() override;
    void GetHitReward();
    void RecoverThis();

protected:
    void Update() override;

private:
    void ShowSparkle();
    bool GetMoveTarget(int _targetHigh, int _targetWide);
    void ReportHop() const;
    void MoveEnd();
    void ScaleTo(const Vector3& _scale);
};
