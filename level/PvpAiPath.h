#pragma once
#include <array>
#include <functional>
#include <vector>

// The computer opponent's path rules. Its path is a chain of ordinary enemies of one colour that
// starts next to its hero, may run into the player's hero and go on from there in the colour of
// the enemy before it, and never uses the top row, its own hero or a cell twice.
class PvpAiPath {
public:
    using Cell = std::array<int, 2>;  // (row from the top, column)
    using Cells = std::vector<Cell>;
    // What the rules read of one cell: its map type, an ordinary enemy's colour, a hero's side
    // (its place in the match's hero list).
    struct Square {
        int mapType = 0;
        int colour = 0;
        int heroSide = -1;
    };
    using Board = std::vector<std::vector<Square>>;
    // Draws an index below `count` (count is at least 1).
    using Pick = std::function<int(int count)>;

    // The board of the match in progress.
    static Board Read();
    // May the path step from `_from` by `_offset`? `_path` is the path so far (its last cell is
    // `_from` after the first step), `_candidates` the cells this pass has offered already.
    static bool CanMove(const Board& _board, int _actingSide, const Cell& _from, const Cell& _offset, bool _isFirst,
                        const Cells& _path, const Cells& _candidates);
    static bool ListHasItem(const Cells& _list, int _high, int _wide);
    // The first steps from the acting hero's cell, in neighbour order.
    static Cells FirstSteps(const Board& _board, int _actingSide, const Cell& _hero);
    // Extends `_path` one candidate at a time until no step is left (`_candidates` holds the last
    // pass's candidates). A single candidate is taken; of two or more, the draw never reaches the
    // last one in neighbour order.
    static void Extend(const Board& _board, int _actingSide, Cells& _path, Cells& _candidates, const Pick& _pick);

private:
    static const Square* At(const Board& _board, int _high, int _wide);
};
