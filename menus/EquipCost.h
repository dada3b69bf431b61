#pragma once
#include <string>
#include <vector>

#include "core/GoodsDat.h"
#include "core/config/equip_Config.h"

// What an item costs: its making cost and the cost of one repair, read from its row, and the
// check that a cost can be paid (and paying for one repair). The check adds up the entries of one goods id, so a list that
// names an id twice is never paid with less than the two entries together.
class EquipCost {
public:
    static std::vector<GoodsDat> Making(const equip_Config& p_row);
    static std::vector<GoodsDat> Repair(const equip_Config& p_row);
    // The list with one entry per goods id, counts added up, in first-seen order.
    static std::vector<GoodsDat> Totals(const std::vector<GoodsDat>& p_cost);
    // Every id of the list is held in its total count. With a shortage tip (1) the first goods
    // short is named and a coin shortage opens the store; 0 answers only.
    static bool IsEnough(const std::vector<GoodsDat>& p_cost, int p_lackTip);
    // The total of this id in the list is held.
    static bool IsEntryEnough(const std::vector<GoodsDat>& p_cost, int p_goodsId);
    // One repair of the item `p_id` of row `p_row`: with its cost held (shortage tip 1), the cost
    // is taken, one point of durability given back and the save written. False when short.
    static bool PayForRepair(const equip_Config& p_row, int p_id);
};
