#pragma once
#include "pvp/CosmeticsPanel.h"
#include "pvp/Panel_PVP1V1Shop_xxBase.h"

// The cosmetics shop: a tab per kind (portraits, frames, card backgrounds, titles, trails; the sets
// tab shows nothing), the own card previewing the chosen item, and what it takes to get it: owned,
// free once its hero, dan or level is reached, or a price in diamonds. Getting an item adds one of
// its goods; putting it to use is the bag's job.
class Panel_PVP1V1Shop : public CosmeticsPanel<Panel_PVP1V1Shop_xxBase> {
public:
    static constexpr int kCoinGoods = 1001;
    static constexpr int kOwnedWord = 10098;
    static constexpr int kNeedsHeroWord = 10135;
    static constexpr int kNeedsDanWord = 10137;
    static constexpr int kNeedsLevelWord = 10118;
    // A purchase short of diamonds prompts which goods is lacking.
    static constexpr int kLackPrompt = 1;

    void Refresh() override;
    // The card with the account's look.
    void ResetGoodsShow();

    void Btn_title_suitClick(bool p_value);
    void Btn_title_headPortraitClick(bool p_value);
    void Btn_title_headPortraitBoxClick(bool p_value);
    void Btn_title_cardBgClick(bool p_value);
    void Btn_title_playerTitleClick(bool p_value);
    void Btn_title_pathIconClick(bool p_value);
    // Hides every list; shows the target, or with none also hides the price, the buy button and the tip.
    void HideAllList(E* p_targetList);
    // Gets the chosen item of the list shown, when its rule and price still allow it.
    void Btn_buyClick();
    void Btn_exitClick();

protected:
    void Awake() override;
    void OnEnable() override;

    bool Lists(const Item&) override { return true; }
    bool Geted(const Item& p_item) override { return MatchCosmetics::Owned(p_item.goodsId); }
    bool InUse(PVPBagType, const Item&) override { return false; }
    bool Preselects(PVPBagType p_kind, int p_index, const Item&) override { return p_index == *ViewOf(p_kind).index; }
    void ShowChoice(PVPBagType p_kind, const Item& p_item) override;

private:
    void TabChanged(bool p_value, PVPBagType p_kind);
    void ShowTip(const std::string& p_text);
    void ShowPrice(int p_price);
    bool hooked_ = false;
};
