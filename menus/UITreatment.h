#pragma once
#include <array>
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/math/Vector.h"
#include "menus/UI_TreatmentBase.h"

// The clinic: three offers of hit points for coins, and one quick-repair row for each item on the
// equipment bar (one durability point for the item's repair cost). Bought hit points and the
// coins paid fly between the counters. Opened from the hub and from the chapter map, which stays
// beneath it.
//
// An offer gives its hit points in full or is refused: with fewer points missing than it gives,
// nothing is taken and the clinic names how many are missing.
class UITreatment : public UI_TreatmentBase, public DiruRori::UIBase {
public:
    struct Offer {
        int hp;
        int coins;
    };
    static constexpr std::array<Offer, 3> kOffers{{{1, 10}, {2, 18}, {3, 25}}};
    static constexpr int kTeachId = 104;
    static constexpr int kTeachTag = 1042;
    static constexpr int kFullWord = 10036;
    static constexpr int kNoRepairWord = 10038;
    static constexpr int kTooMuchWord = 10037;
    static constexpr float kRowHeight = 350.0f;

    // The items in the bar's filled slots, in slot order.
    std::vector<int> _damagedEquips;

    void Refresh() override;
    // Buys offer 1 to 3; any other index does nothing.
    void ClickHpItemCallback(int p_index);
    // Repairs the item of row 0 to 4 by one point.
    void ClickRepairEquipmentCallback(int p_index);
    void BtEscCallback();

protected:
    void Start() override;

private:
    Routine Animation(int p_price, int p_count, Vector3 p_buyPos);
    E* OfferButton(int p_index);
    E* RepairRow(int p_index);
};
