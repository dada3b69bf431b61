/*
 * Turns board cells into screen points and gives taps and drags on them. A cell is checked for
 * what would keep a finger from it, aimed at through the game camera, and the press then goes out
 * through the general finger functions. The open level is looked up afresh in BaseConfigs, so
 * nothing is kept here between calls.
 */
#include "tests/support/FingerBoard.h"

#include <sstream>

#include "board/BaseConfigs.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/GameUICtrl.h"

namespace Finger {

Vector2 CellPoint(int row, int column) {
    const BaseConfigs& cfg = BaseConfigs::GetInstance();
    GameUICtrl* game = cfg.gameUICtrl.Get();
    if (!game || !game->gameCamera) return {-1, -1};
    return RectTransformUtility::WorldToScreenPoint(game->gameCamera.Get(), game->CellTouchPoint(row, column));
}

// Later checks lean on earlier ones: the map is read once the row and column are known to lie
// inside the board.
testing::AssertionResult CellReachable(int row, int column) {
    const BaseConfigs& cfg = BaseConfigs::GetInstance();
    std::ostringstream cell;
    cell << "cell (" << row << ", " << column << ")";
    if (!cfg.gameUICtrl) return testing::AssertionFailure() << cell.str() << ": no level is open";
    if (!cfg.IsInsideBoard(row, column)) return testing::AssertionFailure() << cell.str() << " lies outside the board";
    GameObject* obj = cfg.MapObjectAt(row, column);
    if (!obj || !obj->activeInHierarchy()) return testing::AssertionFailure() << cell.str() << " holds nothing shown";
    const Vector2 at = CellPoint(row, column);
    // A missing camera also ends here, since CellPoint then gives (-1, -1). The far edges are
    // exclusive: on a screen 540 wide, x = 539.5 passes and 540 does not.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(Screen::width()) || at.y >= static_cast<float>(Screen::height()))
        return testing::AssertionFailure() << cell.str() << " lies off the screen at (" << at.x << ", " << at.y << ")";
    if (GameObject* button = PressedAt(at))
        return testing::AssertionFailure() << cell.str() << " is covered at (" << at.x << ", " << at.y << ") by "
                                           << PathOf(button) << ", which takes the press";
    return testing::AssertionSuccess();
}

testing::AssertionResult TapCell(int row, int column) {
    testing::AssertionResult reach = CellReachable(row, column);
    if (!reach) return testing::AssertionFailure() << "cannot tap " << reach.message();
    TapAt(CellPoint(row, column));
    return testing::AssertionSuccess();
}

// All cells are checked and their points fixed before the finger goes down, so a failure leaves no
// drag half done, and a board that moves during the drag is not followed.
testing::AssertionResult DragCells(const std::vector<Cell>& cells, float stepPixels) {
    std::vector<Vector2> points;
    for (const auto& [row, column] : cells) {
        testing::AssertionResult reach = CellReachable(row, column);
        if (!reach) return testing::AssertionFailure() << "cannot drag through " << reach.message();
        points.push_back(CellPoint(row, column));
    }
    DragThrough(points, stepPixels);
    return testing::AssertionSuccess();
}

}  // namespace Finger
