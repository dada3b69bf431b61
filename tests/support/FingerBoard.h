#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "tests/support/Finger.h"

// The finger on the level's board: cells by their row and column (row 0 at the top, as the map
// arrays hold them), aimed at the point a cell answers to, through the input layer.
namespace Finger {

using Cell = std::pair<int, int>;  // row, column

// The screen point a finger aims at for the cell; (-1, -1) when no level is open.
Vector2 CellPoint(int row, int column);
// Whether a finger on the cell reaches the board: a level is open, the cell holds a shown object,
// its point lies on the screen and no button drawn above the board takes the press there.
testing::AssertionResult CellReachable(int row, int column);
// A press and lift on the cell.
testing::AssertionResult TapCell(int row, int column);
// One drag through the cells in order, in small steps, lifted on the last.
testing::AssertionResult DragCells(const std::vector<Cell>& cells, float stepPixels = 12.0f);

}  // namespace Finger
