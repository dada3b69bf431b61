/*
 * Works out which cells the computer's path may visit, on a snapshot of the board rather than on
 * the live objects. Read takes the snapshot, FirstSteps lists the openings next to the hero, and
 * Extend grows a path from one of them, asking CanMove about each neighbour. The functions keep no
 * state between calls: path and candidates belong to the caller, and the random draw comes in as a
 * function.
 */
#include "level/PvpAiPath.h"

#include <algorithm>

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "objects/Obs_enemy.h"

namespace {
using Cfg = BaseConfigs;
}  // namespace

PvpAiPath::Board PvpAiPath::Read() {
    const auto& cfg = BaseConfigs::GetInstance();
    Board board(cfg.mapArray.size());
    for (size_t h = 0; h < cfg.mapArray.size(); ++h)
        for (size_t w = 0; w < cfg.mapArray[h].size(); ++w) {
            // Colour 0 and side -1 stay in place when the cell has no object or the object lacks
            // the expected component.
            Square square{cfg.mapArray[h][w], 0, -1};
            if (GameObject* obj = cfg.MapObjectAt(static_cast<int>(h), static_cast<int>(w))) {
                if (auto* enemy = square.mapType == Cfg::MapType_Enemy_Pt ? obj->GetComponent<Obs_enemy>() : nullptr)
                    square.colour = static_cast<int>(enemy->enemyType);
                if (auto* hero = square.mapType == Cfg::MapType_Player ? obj->GetComponent<BaseRole>() : nullptr)
                    square.heroSide = hero->playerType;
            }
            board[h].push_back(square);
        }
    return board;
}

const PvpAiPath::Square* PvpAiPath::At(const Board& _board, int _high, int _wide) {
    if (_high < 0 || _high >= static_cast<int>(_board.size())) return nullptr;
    const auto& row = _board[_high];
    // Checked against this row's own length, so rows of different widths are fine.
    return _wide >= 0 && _wide < static_cast<int>(row.size()) ? &row[_wide] : nullptr;
}

bool PvpAiPath::ListHasItem(const Cells& _list, int _high, int _wide) {
    return std::find(_list.begin(), _list.end(), Cell{_high, _wide}) != _list.end();
}

bool PvpAiPath::CanMove(const Board& _board, int _actingSide, const Cell& _from, const Cell& _offset, bool _isFirst,
                        const Cells& _path, const Cells& _candidates) {
    const int h = _from[0] + _offset[0];
    const int w = _from[1] + _offset[1];
    const Square* next = h >= 1 ? At(_board, h, w) : nullptr;  // never the top row
    if (!next) return false;
    const bool taken = ListHasItem(_path, h, w) || ListHasItem(_candidates, h, w);
    // Stepping onto a hero asks nothing about colour, but it can't be the opening step, and the
    // hero must be on the other side.
    if (next->mapType == Cfg::MapType_Player) return !_isFirst && !taken && next->heroSide != _actingSide;
    if (next->mapType != Cfg::MapType_Enemy_Pt) return false;
    // The opening step starts from the hero, which has no colour to match, so an enemy of whatever
    // colour will do.
    if (_isFirst) return true;
    if (taken) return false;
    const Square* here = At(_board, _from[0], _from[1]);
    if (!here) return false;
    int colour = 0;
    if (here->mapType == Cfg::MapType_Enemy_Pt) {
        colour = here->colour;
    } else if (here->mapType == Cfg::MapType_Player) {
        // Through the player's hero the chain keeps the colour of the enemy before it.
        if (here->heroSide == _actingSide || _path.size() < 2) return false;
        // The path's last cell is the hero stood on, so the one before it gives the colour. With a
        // colour 3 enemy at (4,2) and the hero at (4,3), the next enemy must be colour 3 too.
        const Cell& before = _path[_path.size() - 2];
        const Square* last = At(_board, before[0], before[1]);
        if (!last || last->mapType != Cfg::MapType_Enemy_Pt) return false;
        colour = last->colour;
    } else {
        return false;
    }
    return next->colour == colour;
}

PvpAiPath::Cells PvpAiPath::FirstSteps(const Board& _board, int _actingSide, const Cell& _hero) {
    Cells steps;
    for (const auto& offset : Cfg::PointRange_1)
        if (CanMove(_board, _actingSide, _hero, {offset[0], offset[1]}, true, {}, steps))
            steps.push_back({_hero[0] + offset[0], _hero[1] + offset[1]});
    return steps;
}

void PvpAiPath::Extend(const Board& _board, int _actingSide, Cells& _path, Cells& _candidates, const Pick& _pick) {
    // Ends by itself, since each pass adds a cell the path doesn't hold yet and the board is
    // finite. An empty path returns at once, with the candidates untouched.
    while (!_path.empty()) {
        _candidates.clear();
        const Cell from = _path.back();
        for (const auto& offset : Cfg::PointRange_1)
            if (CanMove(_board, _actingSide, from, {offset[0], offset[1]}, false, _path, _candidates))
                _candidates.push_back({from[0] + offset[0], from[1] + offset[1]});
        // A path that had a cell to start from therefore ends with an empty candidate list.
        if (_candidates.empty()) return;
        const int count = static_cast<int>(_candidates.size());
        // Four candidates leave indices 0 to 2 to draw from; two leave only index 0, so the first
        // is certain. The clamp keeps a draw outside that range from reading past the list.
        const int drawable = count > 1 ? count - 1 : 1;
        _path.push_back(_candidates[std::clamp(_pick(drawable), 0, drawable - 1)]);
    }
}
