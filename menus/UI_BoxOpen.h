#pragma once
#include <string>
#include <vector>

#include "core/GoodsDat.h"
#include "core/SingleInstance.h"
#include "core/ui/UIBase.h"
#include "menus/UI_BoxOpenBase.h"

class UIPart_goods;

// Opens a box the store has just sold: draws its rewards (maybe an equipment design, with a chance
// that grows after every box without one, and a set of different materials), adds them to the save
// at once, then plays the box opening and brings the rewards out of it one by one.
class UI_BoxOpen : public UI_BoxOpenBase, public DiruRori::UIBase, public SingleInstance<UI_BoxOpen> {
public:
    // What a box type holds and how it opens.
    struct BoxKind {
        const char* pityKey;
        int baseChance;  // percent of a design with no box before it missed
        int materials;
        const std::vector<int>* equipPool;
        const std::vector<GoodsDat>* materialPool;
        float openTime;
    };
    static constexpr float kSlotSize = 160.0f;
    static constexpr float kRevealTime = 0.8f;
    static constexpr float kRevealGap = 0.2f;
    static constexpr float kRevealEnd = 0.5f;

    // The kind of box type 0 (normal) or 1 (super); none for other types.
    static const BoxKind* Kind(int type);
    // The chance, in percent, that a box of that type gives a design after f boxes without one.
    static int DesignChance(int type, int f);
    // Draws the rewards of one box: the design first (when won), then the materials. Moves the pity
    // counter of that type. Designs the account owns are never drawn: with every design owned the
    // box gives materials only and the counter stays. Materials are all different, as many as the
    // pool has different ids, up to the box's number.
    static std::vector<GoodsDat> DrawRewards(int type);

    std::vector<Ref<UIPart_goods>> items;
    bool ani_playing = false;
    std::vector<GoodsDat> _rewardGoods;

    void OpenBox(int type);
    void ClickCallback();
    void Refresh() override {}

    // The label of a reward slot: the table's plain name, and "x" with the count below it.
    static std::string SlotLabel(const GoodsDat& reward);

protected:
    void Awake() override;

private:
    Routine BoxAnimation(float openTime);
    // Puts the resting places of the first `count` slots in centred rows.
    void ArrangeSlots(int count);
    void MoveEnd(UIPart_goods* slot);
};
