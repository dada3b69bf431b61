#include "level/PvpAiPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BaseConfigs.h"

namespace {
using Cells = PvpAiPath::Cells;
constexpr int kAi = 1;      // the acting (computer) hero's side
constexpr int kPlayer = 0;  // the player's hero

// A board drawn one character per cell, row 0 at the top: r y b g p ordinary enemies of the five
// colours, A the AI's hero, P the player's hero, # a wall, . empty.
PvpAiPath::Board Draw(const std::vector<std::string>& _rows) {
    const std::string colours = "rybgp";
    PvpAiPath::Board board;
    for (const std::string& row : _rows) {
        board.emplace_back();
        for (char ch : row) {
            PvpAiPath::Square square;
            if (auto c = colours.find(ch); c != std::string::npos) square = {BaseConfigs::MapType_Enemy_Pt, int(c) + 1, -1};
            else if (ch == 'A') square = {BaseConfigs::MapType_Player, 0, kAi};
            else if (ch == 'P') square = {BaseConfigs::MapType_Player, 0, kPlayer};
            else if (ch == '#') square = {BaseConfigs::MapType_Wall, 0, -1};
            board.back().push_back(square);
        }
    }
    return board;
}

PvpAiPath::Cell Find(const std::vector<std::string>& _rows, char _ch) {
    for (int h = 0; h < static_cast<int>(_rows.size()); ++h)
        if (auto w = _rows[h].find(_ch); w != std::string::npos) return {h, static_cast<int>(w)};
    return {-1, -1};
}

// The whole search with a fixed choice: each pass takes the candidate `_pick` picks.
Cells Search(const std::vector<std::string>& _rows, const PvpAiPath::Pick& _pick) {
    const auto board = Draw(_rows);
    Cells path = PvpAiPath::FirstSteps(board, kAi, Find(_rows, 'A'));
    if (path.empty()) return path;
    path.resize(1);
    Cells candidates;
    PvpAiPath::Extend(board, kAi, path, candidates, _pick);
    return path;
}

const PvpAiPath::Pick kFirst = [](int) { return 0; };
const PvpAiPath::Pick kLast = [](int count) { return count - 1; };

TEST(PvpAiPathTest, FirstStepsAreEveryNeighbouringEnemyBelowTheTopRow) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Cells expected;
    };
    const std::vector<Case> cases = {
        {"any colour, in neighbour order", {"....", "rgb.", ".Ay.", "p..."}, {{1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 0}}},
        {"only row-0 enemies next to the hero: none", {"rgb.", ".A..", "#.#."}, {}},
        {"the player's hero and walls are no first step", {"....", "P#..", ".A..", "...."}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PvpAiPath::FirstSteps(Draw(c.rows), kAi, Find(c.rows, 'A')), c.expected) << c.what;
}

TEST(PvpAiPathTest, TheChainKeepsItsColourAndRunsThroughThePlayersHero) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        PvpAiPath::Pick pick;
        Cells expected;
    };
    const std::vector<Case> cases = {
        {"one colour, other colours and walls refused", {"....", "Arr.", "bb#r", "...."}, kFirst,
         {{1, 1}, {1, 2}, {2, 3}}},
        {"through the player's hero in the colour before it", {"....", "Ar..", "yPg.", ".ry."}, kFirst,
         {{1, 1}, {2, 1}, {3, 1}}},
        {"never back into its own hero", {"....", "rA..", "...."}, kFirst, {{1, 0}}},
        {"never a cell twice: a ring of one colour is walked once", {".....", ".rr..", ".rrA.", "....."}, kFirst,
         {{1, 2}, {1, 1}, {2, 1}, {2, 2}}},
        {"the top row is never used", {"rrrr", "Ar..", "...."}, kLast, {{1, 1}}},
        {"of two candidates the last is never drawn", {"....", "Ar..", "r.r.", "...."}, kLast, {{1, 1}, {2, 0}}},
        {"of three the draw reaches the second, never the third", {"....", "Ar..", "rrr.", "...."}, kLast,
         {{1, 1}, {2, 1}, {2, 0}}},
    };
    for (const Case& c : cases) {
        const Cells path = Search(c.rows, c.pick);
        EXPECT_EQ(path, c.expected) << c.what;
        const PvpAiPath::Cell ai = Find(c.rows, 'A');
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_NE(path[i], ai) << c.what;
            for (size_t j = 0; j < i; ++j) EXPECT_NE(path[i], path[j]) << c.what;
        }
    }
}

// Through the player's hero the colour comes from the enemy before the hero, not from any enemy
// next to it; a hero reached first cannot be left.
TEST(PvpAiPathTest, StepTestReadsTheColourBeforeAHero) {
    const std::vector<std::string> rows = {"....", "Ab..", "rP..", "...."};
    const auto board = Draw(rows);
    const Cells throughHero = {{1, 1}, {2, 1}};
    EXPECT_FALSE(PvpAiPath::CanMove(board, kAi, {2, 1}, {0, -1}, false, throughHero, {}));  // red after blue
    const std::vector<std::string> same = {"....", "Ab..", "bP..", "...."};
    EXPECT_TRUE(PvpAiPath::CanMove(Draw(same), kAi, {2, 1}, {0, -1}, false, throughHero, {}));
    EXPECT_FALSE(PvpAiPath::CanMove(board, kAi, {2, 1}, {0, -1}, false, {{2, 1}}, {}));  // nothing before the hero
    EXPECT_FALSE(PvpAiPath::CanMove(board, kAi, {1, 1}, {1, 0}, true, {}, {}));         // a hero is no first step
    EXPECT_FALSE(PvpAiPath::CanMove(board, kAi, {1, 1}, {1, 0}, false, {{1, 1}}, {{2, 1}}));  // offered already
}

}  // namespace
