#pragma once
#include <array>
#include <vector>

#include "engine/object/Component.h"
#include "engine/tween/TweenArgs.h"

// The level-1 pointing hand in the board scene: starts at the hero, then glides through the cells
// of a path over and over, showing which path to link.
class GameSceneTeachHand : public Component {
public:
    static constexpr float kMoveSeconds = 0.4f;
    // The hand stands this far above a cell's centre.
    static constexpr float kLift = 0.5f;
    static constexpr const char* kPrefabPath = "Prefabs/SceneObj/gameSceneTeachHand";

    // {row, column}; row 0 is the top row.
    std::vector<std::array<int, 2>> curMoveHW;
    int curMoveIndex = 0;
    TweenArgs moveHas;

    void InitState(const std::vector<std::array<int, 2>>& _path);
    void DoMove();
    void MoveToTargetPos();
    void StopMove();
    // Where the hand points for cell (row, column).
    static Vector3 CellPoint(int _high, int _wide);

protected:
    void OnDisable() override { StopMove(); }
};
