/*
 * Drives the cosmetics shop on top of CosmeticsPanel, which supplies the lists, the cells and the
 * current choice. A tab turning on shows its kind's list and refreshes it; ShowChoice then turns
 * the offer MatchCosmetics gives for an item into a tip, a price or a buy button. Buying works out
 * the offer again, takes diamonds if needed, adds the goods, refreshes the list and saves. The
 * handlers are hooked once, on the first enabling, and the portrait tab is selected on each one.
 */
#include "pvp/Panel_PVP1V1Shop.h"

#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_GoodsPrompt.h"

using Offer = MatchCosmetics::Offer;

namespace {
using UiWidgets::SetShown;
// The analytics event of getting an item of a kind, followed by its goods id.
const char* UnlockEvent(PVPBagType p_kind) {
    // There is no default case; a value outside the listed kinds falls through to the empty
    // prefix, which leaves the event with the goods id alone.
    switch (p_kind) {
        case PVPBagType::HeadIcon: return "unlockHeadPortrait_";
        case PVPBagType::HeadFrame: return "unlockFrame_";
        case PVPBagType::CardBg: return "unlockCardBg_";
        case PVPBagType::PlayerTitle: return "unlockTitle_";
        case PVPBagType::Path: return "unlockPath_";
    }
    return "";
}

void HookTab(E& p_tab, std::function<void(bool)> p_handler) {
    if (Toggle* toggle = p_tab.eToggle()) toggle->onValueChanged.AddListener(std::move(p_handler));
}
}  // namespace

void Panel_PVP1V1Shop::Awake() {
    Panel_PVP1V1Shop_xxBase::Awake();
    FindParts();
}

void Panel_PVP1V1Shop::OnEnable() {
    // The panel can be enabled more than once. Hooking again would add second listeners, and one
    // tap on buy would then purchase twice.
    if (!hooked_) {
        hooked_ = true;
        HookTab(suit, [this](bool on) { Btn_title_suitClick(on); });
        HookTab(head, [this](bool on) { Btn_title_headPortraitClick(on); });
        HookTab(headFrame, [this](bool on) { Btn_title_headPortraitBoxClick(on); });
        HookTab(cardBg, [this](bool on) { Btn_title_cardBgClick(on); });
        HookTab(playerTitle, [this](bool on) { Btn_title_playerTitleClick(on); });
        HookTab(path, [this](bool on) { Btn_title_pathIconClick(on); });
        if (Button* buy = btn_buy.eButton()) buy->onClick.AddListener([this] { Btn_buyClick(); });
        if (Button* exit = btn_exit ? btn_exit->GetComponent<Button>() : nullptr)
            exit->onClick.AddListener([this] { Btn_exitClick(); });
        HookCells();
    }
    // Comes after the hooks, so that a change it causes reaches the tab's handler.
    if (Toggle* tab = head.eToggle()) tab->SetIsOn(true);
    if (UIPartPlayerCard* card = m_UIPartPlayerCard.Get()) card->DefultSet(true);
}

void Panel_PVP1V1Shop::Refresh() {
    selectHeadStoreIndex = 0;
    ResetGoodsShow();
    if (UIPart_goods* goods = diamond.eGoods()) goods->Set(LocalSaveMgr::GetGoodsCount(MatchCosmetics::kDiamondGoods));
    if (UIPart_goods* goods = vornCoin.eGoods()) goods->Set(LocalSaveMgr::GetGoodsCount(kCoinGoods));
}

// The account's whole look, the card background it wears included.
void Panel_PVP1V1Shop::ResetGoodsShow() {
    if (UIPartPlayerCard* card = m_UIPartPlayerCard.Get()) card->DefultSet(true);
}

void Panel_PVP1V1Shop::TabChanged(bool p_value, PVPBagType p_kind) {
    // The tab being left reports false; acting on it would hide the list the new tab has just
    // shown.
    if (!p_value) return;
    UiWidgets::PlaySound(kChoiceSound);
    HideAllList(ViewOf(p_kind).list);
    RefreshList(p_kind);
}

void Panel_PVP1V1Shop::Btn_title_suitClick(bool p_value) {
    if (!p_value) return;
    UiWidgets::PlaySound(kChoiceSound);
    HideAllList(nullptr);
}

void Panel_PVP1V1Shop::Btn_title_headPortraitClick(bool p_value) { TabChanged(p_value, PVPBagType::HeadIcon); }
void Panel_PVP1V1Shop::Btn_title_headPortraitBoxClick(bool p_value) { TabChanged(p_value, PVPBagType::HeadFrame); }
void Panel_PVP1V1Shop::Btn_title_cardBgClick(bool p_value) { TabChanged(p_value, PVPBagType::CardBg); }
void Panel_PVP1V1Shop::Btn_title_playerTitleClick(bool p_value) { TabChanged(p_value, PVPBagType::PlayerTitle); }
void Panel_PVP1V1Shop::Btn_title_pathIconClick(bool p_value) { TabChanged(p_value, PVPBagType::Path); }

void Panel_PVP1V1Shop::HideAllList(E* p_targetList) {
    ShowOnly(p_targetList);
    // With a list on screen the price, button and tip are left to ShowChoice. Without one there is
    // no item they could belong to, so they go too.
    if (p_targetList) return;
    SetShown(buyPrice, false);
    SetShown(btn_buy, false);
    SetShown(tip, false);
}

void Panel_PVP1V1Shop::ShowTip(const std::string& p_text) {
    SetShown(tip, true);
    if (Text* text = tip.eText()) text->SetText(p_text);
}

void Panel_PVP1V1Shop::ShowPrice(int p_price) {
    SetShown(buyPrice, true);
    if (Text* text = buyPrice.eText()) text->SetText(std::to_string(p_price));
}

void Panel_PVP1V1Shop::ShowChoice(PVPBagType p_kind, const Item& p_item) {
    // All three are hidden first, so each case only turns on what it needs and nothing stays from
    // the item chosen before. NotHere relies on this to show nothing at all.
    SetShown(buyPrice, false);
    SetShown(btn_buy, false);
    SetShown(tip, false);
    switch (MatchCosmetics::OfferOf(p_kind, p_item)) {
        case Offer::Owned: ShowTip(WordStork::GetWord(kOwnedWord)); break;
        case Offer::Free: SetShown(btn_buy, true); break;
        case Offer::ForDiamonds:
            ShowPrice(p_item.price);
            SetShown(btn_buy, true);
            break;
        case Offer::NeedsHero: ShowTip(WordStork::GetWord(kNeedsHeroWord)); break;
        case Offer::NeedsDan: {
            // The price field changes meaning with the offer: here it is the key of a rank row,
            // for NeedsLevel the level to reach, for ForDiamonds the cost. A price of 30 is thus
            // rank row 30, level 30 or 30 diamonds. A rank without a row leaves the name in the
            // tip empty.
            const Cof_Rank* dan = Ostframework::ConfigLoadMgr::rankCgMgr.GetData(p_item.price);
            ShowTip(WordStork::Format(WordStork::GetWord(kNeedsDanWord), dan ? WordStork::GetWord(dan->rankNameId) : ""));
            break;
        }
        case Offer::NeedsLevel: ShowTip(WordStork::Format(WordStork::GetWord(kNeedsLevelWord), p_item.price)); break;
        case Offer::NotHere: break;
    }
}

// The rule is checked again here, and the price before anything is taken: a purchase that is refused
// leaves the account as it was.
void Panel_PVP1V1Shop::Btn_buyClick() {
    PVPBagType kind;
    // Fills kind, which holds no value before this; with no list showing there is nothing to buy.
    if (!VisibleKind(kind)) return;
    // A copy, so the list refresh further down cannot change the item while its id and unlock rule
    // are still needed.
    const Item item = Chosen(kind);
    const Offer offer = MatchCosmetics::OfferOf(kind, item);
    if (offer != Offer::Free && offer != Offer::ForDiamonds) return;
    if (offer == Offer::ForDiamonds) {
        // Checks before it takes: a price of 60 with 50 diamonds held returns here with the
        // prompt, and nothing has been removed. Free items skip the whole block.
        if (!LocalSaveMgr::IsGoodsEnough(MatchCosmetics::kDiamondGoods, item.price, kLackPrompt)) return;
        LocalSaveMgr::RemoveGoods(MatchCosmetics::kDiamondGoods, item.price);
    }
    const GoodsDat got(item.goodsId, 1);
    // The goods id completes the name: portrait 2001 gives "unlockHeadPortrait_2001".
    const std::string event = UnlockEvent(kind) + std::to_string(item.goodsId);
    // Titles come without the reward popup.
    if (kind != PVPBagType::PlayerTitle) UI_GoodsPrompt::Create(nullptr, {got});
    // Added before the list is refreshed, since ownership is asked of MatchCosmetics by goods id
    // and the item should already count as owned.
    LocalSaveMgr::AddGoods(got);
    RefreshList(kind);
    // Portraits and frames show on no other screen; the rest refresh the hub's card and counters too.
    if (kind != PVPBagType::HeadIcon && kind != PVPBagType::HeadFrame) DiruRori::UIMgr::Instance()->UIRefresh();
    // Both paths save once and send one event; a title unlocked by level only does so in the
    // opposite order.
    if (kind == PVPBagType::PlayerTitle && item.unlock == MatchCosmetics::kLevelUnlock) {
        TalkingDataMgr::CustomEvent(event);
        LocalSaveMgr::Save();
        return;
    }
    LocalSaveMgr::Save();
    TalkingDataMgr::CustomEvent(event);
}

void Panel_PVP1V1Shop::Btn_exitClick() { DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, true); }
