// The second boss's turn: its hands fire the weapons they laid, or slam ordinary enemies into
// elites when the boss was hit, or lay new weapons on the board's edges.
#include <array>
#include <vector>

#include "board/BaseConfigs.h"
#include "engine/random/Random.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_boss_2_hand.h"

namespace {
using Cfg = BaseConfigs;
// Same accessor as in the other boss sources; the unnamed namespace keeps the copies from clashing
// at link time.
Cfg& Configs() { return BaseConfigs::GetInstance(); }
using Cell = std::array<int, 2>;

// Cells holding an ordinary enemy that pass `_keep`, in row-major order.
template <typename Keep>
std::vector<Cell> EnemyCells(Keep _keep) {
    const auto& cfg = Configs();
    std::vector<Cell> cells;
    for (int r = 0; r < static_cast<int>(cfg.mapArray.size()); ++r)
        for (int c = 0; c < static_cast<int>(cfg.mapArray[r].size()); ++c)
            if (cfg.mapArray[r][c] == Cfg::MapType_Enemy_Pt && _keep(r, c)) cells.push_back({r, c});
    return cells;
}

// The list must not be empty. The chosen cell is removed, so two hands drawing from one list never
// get the same enemy.
Cell TakeRandom(std::vector<Cell>& _cells) {
    const int i = Random::Range(0, static_cast<int>(_cells.size()));
    const Cell cell = _cells[i];
    _cells.erase(_cells.begin() + i);
    return cell;
}
}  // namespace

// Picks one action per turn, in fixed order: fire weapons already laid, else counter a hit, else
// lay new weapons. A pending counter waits while a hand still holds a weapon.
bool Obs_boss::DoAtk_LB() {
    if (IsLevelStartTurn()) {
        AtkEnd();
        return false;
    }
    Cfg::PlaySound("atk_boss2");
    for (auto& entry : list_boss_2_hand)
        if (Obs_boss_2_hand* hand = entry.Get(); hand && hand->handWeapon) {
            LB_InitiativeAtk_HandAtk();
            return true;
        }
    if (isCanCounter) {
        isCanCounter = false;
        return LB_CounterAtk();
    }
    return LB_InitiativeAtk_CreatHand();
}

void Obs_boss::LB_InitiativeAtk_HandAtk() {
    for (auto& entry : list_boss_2_hand)
        if (Obs_boss_2_hand* hand = entry.Get()) hand->DoAtk_handMove();
    // This turn ends on a fixed delay, not on a hand's report; OnHandBack does nothing while
    // isCanDoAtkEnd is false.
    INVOKE(LB_InitiativeAtk_HandAtk_0, 3.5f);
}

void Obs_boss::LB_InitiativeAtk_HandAtk_0() { LB_InitiativeAtk_HandAtk_1(); }

void Obs_boss::LB_InitiativeAtk_HandAtk_1() {
    // Forgetting the weapons is what lets the next turn counter or lay new ones instead of firing
    // again.
    for (auto& entry : list_boss_2_hand)
        if (Obs_boss_2_hand* hand = entry.Get()) hand->handWeapon = nullptr;
    AtkEnd();
}

bool Obs_boss::LB_CounterAtk() {
    std::vector<Cell> cells = EnemyCells([](int, int) { return true; });
    // No enemy to change: no turn starts and AtkEnd is not called, yet the counter is already used
    // up.
    if (cells.empty()) return false;
    // Set before the hands move, so that the first one back can end the turn.
    isCanDoAtkEnd = true;
    for (auto& entry : list_boss_2_hand) {
        // With a single enemy left only the first hand acts.
        if (cells.empty()) break;
        if (Obs_boss_2_hand* hand = entry.Get()) hand->DoAtk_changeEnemy(TakeRandom(cells));
    }
    return true;
}

bool Obs_boss::LB_InitiativeAtk_CreatHand() {
    for (auto& entry : list_boss_2_hand)
        if (Obs_boss_2_hand* hand = entry.Get(); hand && hand->handWeapon) return false;
    const int lastRow = Configs().map_allHigh - 1;
    const int lastColumn = Configs().map_allWide - 1;
    // Left hand: rows 1 and 7 between the corners; right hand: columns 0 and 6 below row 1.
    std::vector<Cell> left = EnemyCells([lastRow, lastColumn](int r, int c) {
        // On a board of 8 rows and 7 columns, lastRow is 7 and lastColumn is 6, so this keeps
        // columns 1 to 5 of rows 1 and 7.
        return (r == 1 || r == lastRow) && c >= 1 && c <= lastColumn - 1;
    });
    std::vector<Cell> right = EnemyCells([lastRow, lastColumn](int r, int c) {
        // On the same board this keeps rows 2 to 6 of columns 0 and 6, so the two lists share no
        // cell.
        return (c == 0 || c == lastColumn) && r > 1 && r < lastRow;
    });
    bool acted = false;
    std::vector<Cell>* lists[] = {&left, &right};
    // List index 0 draws from the left list and index 1 from the right; a hand whose list is empty
    // sits out.
    for (size_t i = 0; i < list_boss_2_hand.size() && i < 2; ++i) {
        Obs_boss_2_hand* hand = list_boss_2_hand[i].Get();
        if (!hand || lists[i]->empty()) continue;
        hand->DoAtk_creatHandWeapon(TakeRandom(*lists[i]));
        acted = true;
    }
    isCanDoAtkEnd = acted;
    return acted;
}

// Clearing the flag first makes the second hand's return a no-op, so AtkEnd runs once per turn.
void Obs_boss::OnHandBack() {
    if (!isCanDoAtkEnd) return;
    isCanDoAtkEnd = false;
    AtkEnd();
}
