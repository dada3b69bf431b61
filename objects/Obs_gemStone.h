#pragma once
#include <array>
#include <vector>

#include "board/ArcHop.h"
#include "board/BaseObs.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

// A pick-up on the board, at its least: the gem stone left by a long path (it pays coins by its
// level) and the props (one unit of their goods each). It hops from where it is made to a cell of
// its own, is linked like any item, is collected when the hero strikes it and hops away from any
// other hit. The gem's frame effect is not drawn yet.
class Obs_gemStone : public BaseObs {
public:
    int gemStoneType = 1;
    Vector3 startPos{};
    Ref<GameObject> targetObj;
    ArcHop hop;
    std::vector<std::array<int, 2>> tempMoveTargetHWList;
    std::array<int, 2> tempMoveTargetHW{};

    // Made through the pool ("Prefabs/SceneObj/<type>", "boxWood" for 5122) under `_parent` at the
    // world point `_pos`, then hops to (`_targetHigh`, `_targetWide`), or to a random free cell
    // when `_targetHigh` is -1. Null when the template is missing or no cell can take it.
    static GameObject* Creat_GemStone(int _high, int _wide, int _mapType, const Vector3& _pos, GameObject* _parent,
                                      int _gemType, int _targetHigh, int _targetWide);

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
    bool GetMoveTarget(int _targetHigh, int _targetWide);
    void MoveEnd();
    void ScaleTo(const Vector3& _scale);
};
