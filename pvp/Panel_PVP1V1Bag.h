#pragma once
#include "pvp/CosmeticsPanel.h"
#include "pvp/PVPBagType.h"
#include "pvp/Panel_PVP1V1Bag_xxBase.h"

// The cosmetics bag: the owned cosmetics of one kind, the one in use marked and chosen first. A
// chosen item shows on the own card; "use" puts it in the account, which the card, the hub and (for
// a trail) the board's path arrows then show.
class Panel_PVP1V1Bag : public CosmeticsPanel<Panel_PVP1V1Bag_xxBase> {
public:
    static constexpr int kInUseWord = 10134;

    // The kind the bag shows.
    static inline PVPBagType bagType = PVPBagType::HeadIcon;

    Ref<GameObject> btn_use;

    // Opens the bag on a kind over the current screen.
    static void ShowBag(PVPBagType p_type);

    void Refresh() override;
    // Puts the chosen item of the list shown in use.
    void Btn_useClick();
    void Btn_exitClick();

protected:
    void Awake() override;

    bool Lists(const Item& p_item) override { return MatchCosmetics::Owned(p_item.goodsId); }
    bool Geted(const Item&) override { return false; }
    bool InUse(PVPBagType p_kind, const Item& p_item) override;
    bool Preselects(PVPBagType p_kind, int, const Item& p_item) override { return InUse(p_kind, p_item); }
    void ShowChoice(PVPBagType p_kind, const Item& p_item) override;
};
