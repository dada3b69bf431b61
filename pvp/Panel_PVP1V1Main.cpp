/*
 * Runs the match hub: hooks its buttons, fills the card, counters, season line and hero, and swaps
 * the start and customise groups. The active state of obj_customSpace records which group shows,
 * so the exit button reads it to choose between stepping back and leaving for UIMain. Group
 * changes run behind the panel-switch curtain; moves to other screens go through MatchPanels, the
 * bag or UIMgr. On start a coroutine checks a global flag for a won match, waits for the curtain
 * to clear, shows the old rank and lets a star flight bring up the current one.
 */
#include "pvp/Panel_PVP1V1Main.h"

#include <algorithm>

#include "core/ConstData.h"
#include "core/Global.h"
#include "core/HeroUISpine.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ui/PanelBinding.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_SwitchAnimation.h"
#include "menus/GoodsAnimation.h"
#include "menus/UIPart_goods.h"
#include "pvp/MatchPanels.h"
#include "pvp/Panel_PVP1V1Bag.h"
#include "pvp/Panel_PVP1V1End.h"
#include "pvp/UIPartPlayerCard.h"

using DiruRori::UIMgr;
using DiruRori::UI_SwitchAnimation;
using DiruRori::UIModule;

namespace {
constexpr const char* kHeroHallPath = "UIPrefabs/UI_Hero";
constexpr const char* kNameSetPath = "UIPrefabs/UI_NameSet";

// Runs p_change behind the panel-switch curtain (at once without one).
void BehindCurtain(std::function<void()> p_change) {
    if (UI_SwitchAnimation* curtain = UIMgr::Instance()->switchAni.Get()) curtain->Display(std::move(p_change));
    else p_change();
}

// An element without a Button gets no handler and raises no error.
void Hook(E& p_button, std::function<void()> p_handler) {
    if (Button* button = p_button.eButton()) button->onClick.AddListener(std::move(p_handler));
}
}  // namespace

void Panel_PVP1V1Main::Awake() {
    // The base goes first: the button elements hooked below are inherited, not looked up here as
    // the objects after it are.
    Panel_PVP1V1Main_xxBase::Awake();
    if (GameObject* card = PanelBinding::Child(this, "UIPartPlayerCard")) m_UIPartPlayerCard = card->GetComponent<UIPartPlayerCard>();
    obj_customSpace = PanelBinding::Child(this, "obj_customSpace");
    obj_start = PanelBinding::Child(this, "obj_start");
    btn_exit = PanelBinding::Child(this, "ima_exitBg/btn_exit");
    Hook(btn_start, [this] { Btn_startClick(); });
    Hook(btn_rankingList, [this] { Btn_rankingListClick(); });
    Hook(btn_customSpace, [this] { Btn_customSpaceClick(); });
    Hook(btn_zhanLing, [this] { Btn_zhanLingClick(); });
    Hook(btn_shop, [this] { Btn_shopClick(); });
    Hook(btn_shop_hero, [this] { Btn_shop_heroClick(); });
    Hook(btn_shop_headPortrait, [this] { Btn_shop_headPortraitClick(); });
    Hook(btn_shop_headPortraitBox, [this] { Btn_shop_headPortraitBoxClick(); });
    Hook(btn_shop_cardBg, [this] { Btn_shop_cardBgClick(); });
    Hook(btn_shop_playerTitle, [this] { Btn_shop_playerTitleClick(); });
    Hook(btn_shop_playerPath, [this] { Btn_shop_playerPathClick(); });
    Hook(btn_nameSet, [this] { BtNameSetCallback(); });
    if (btn_exit) {
        // Hook takes an E&, while the exit is a plain object found by path. The listener sits on
        // the button itself, so this local wrapper is not needed after the block.
        E exit(btn_exit.Get());
        Hook(exit, [this] { Btn_exitClick(); });
    }
    ShowCustomGroup(false);
}

void Panel_PVP1V1Main::OnEnable() { m_Instance = this; }

// The replay hangs on Start, not on Refresh, so updating the counters does not set it off.
void Panel_PVP1V1Main::Start() { StartCoroutine(StarGainReplay()); }

void Panel_PVP1V1Main::Refresh() {
    if (UIPartPlayerCard* card = m_UIPartPlayerCard.Get()) card->DefultSet();
    if (UIPart_goods* goods = diamond.eGoods()) goods->Set(LocalSaveMgr::GetGoodsCount(kDiamondGoods));
    if (UIPart_goods* goods = vornCoin.eGoods()) goods->Set(LocalSaveMgr::GetGoodsCount(kCoinGoods));
    if (Text* text = season.eText()) text->SetText(WordStork::Format(WordStork::GetWord(kSeasonWord), kSeason));
    if (HeroUISpine* figure = hero.eHeroUISpine()) figure->UIDefultState();
}

// Undoes one star. With stars left one is taken off: dan 4 with 3 stars gives {4, 2}. Zero stars
// is read as a fresh promotion, so dan 4 with 0 gives {3, 5}. The dan never drops below 1: dan 1
// with 0 gives {1, 5}.
std::pair<int, int> Panel_PVP1V1Main::StateBeforeWin(int p_dan, int p_stars) {
    if (p_stars != 0) return {std::max(p_dan, 1), std::max(p_stars - 1, 0)};
    return {std::max(p_dan - 1, 1), 5};
}

Routine Panel_PVP1V1Main::StarGainReplay() {
    DiruRori::Global* global = DiruRori::Global::Instance();
    if (!global || !global->isPVPSuccessGetStarAnimation) co_return;
    // Cleared before the first wait, so a hub started later does not replay the same win.
    global->isPVPSuccessGetStarAnimation = false;
    // A curtain still active would cover the flight; having no curtain counts as clear.
    co_await WaitUntil{[] {
        UI_SwitchAnimation* curtain = UIMgr::Instance()->switchAni.Get();
        return !curtain || !curtain->gameObject()->activeInHierarchy();
    }};
    UIPartPlayerCard* card = m_UIPartPlayerCard.Get();
    if (!card) co_return;
    // The match end keeps the rank the win started from; only without it is it guessed backwards.
    auto [dan, stars] = StateBeforeWin(LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_level),
                                       LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_star));
    if (auto before = Panel_PVP1V1End::TakeRankBeforeWin()) dan = before->dan, stars = before->star;
    card->SetDan(dan);
    card->SetStar(stars);
    // The flight panel is created before its instance is asked for. Without it or the dan icon,
    // the card goes straight to DefultSet instead of staying on the old rank.
    UIMgr::Instance()->UICreate(UIModule::GoodsAnimation, false);
    GoodsAnimation* flight = GoodsAnimation::Instance();
    GameObject* danIcon = card->ima_pvpLevel.gObject.Get();
    if (!flight || !danIcon) {
        card->DefultSet();
        co_return;
    }
    // The star lands later, when the card may be gone, so the callback holds a Ref and checks it.
    Ref<UIPartPlayerCard> cardRef = card;
    flight->MoveTo(kStarFlightSprite, 1, gameObject()->transform()->position(), danIcon->transform()->position(), danIcon,
                   [cardRef] {
                       if (UIPartPlayerCard* c = cardRef.Get()) c->DefultSet();
                   });
    flight->SetIconScale(kStarFlightScale);
}

// Each object is tested on its own, so a missing one does not stop the others from switching.
void Panel_PVP1V1Main::ShowCustomGroup(bool p_custom) {
    if (obj_start) obj_start->SetActive(!p_custom);
    if (obj_customSpace) obj_customSpace->SetActive(p_custom);
    if (Bg_custom.gObject) Bg_custom.gObject->SetActive(p_custom);
}

void Panel_PVP1V1Main::Btn_startClick() {
    // Checked before the hub is destroyed, so an unavailable loading view leaves the player on the
    // hub.
    if (!MatchPanels::Available(MatchPanels::PathOf(UIModule::UI_PVPLoadingView))) return;
    UIMgr* ui = UIMgr::Instance();
    ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1Main), false);
    ui->UICreate(UIModule::UI_PVPLoadingView, true);
}

void Panel_PVP1V1Main::Btn_rankingListClick() { MatchPanels::Open(UIModule::UI_PVP1V1RankList, true); }

void Panel_PVP1V1Main::Btn_customSpaceClick() {
    // The curtain may run the change after the hub is gone; the Ref then turns it into a no-op.
    Ref<Panel_PVP1V1Main> self = this;
    BehindCurtain([self] {
        if (Panel_PVP1V1Main* hub = self.Get()) hub->ShowCustomGroup(true);
    });
}

void Panel_PVP1V1Main::Btn_shopClick() { MatchPanels::Open(UIModule::UI_PVP1V1Shop, true); }
void Panel_PVP1V1Main::Btn_shop_heroClick() { MatchPanels::Open(kHeroHallPath, true); }
void Panel_PVP1V1Main::Btn_shop_headPortraitClick() { Panel_PVP1V1Bag::ShowBag(PVPBagType::HeadIcon); }
void Panel_PVP1V1Main::Btn_shop_headPortraitBoxClick() { Panel_PVP1V1Bag::ShowBag(PVPBagType::HeadFrame); }
void Panel_PVP1V1Main::Btn_shop_cardBgClick() { Panel_PVP1V1Bag::ShowBag(PVPBagType::CardBg); }
void Panel_PVP1V1Main::Btn_shop_playerTitleClick() { Panel_PVP1V1Bag::ShowBag(PVPBagType::PlayerTitle); }
void Panel_PVP1V1Main::Btn_shop_playerPathClick() { Panel_PVP1V1Bag::ShowBag(PVPBagType::Path); }
void Panel_PVP1V1Main::BtNameSetCallback() { MatchPanels::Open(kNameSetPath, false); }

void Panel_PVP1V1Main::Btn_exitClick() {
    // In the customise group the button only returns to the start group. Until the curtain has
    // made that switch the group is still active, so a second press asks for the same switch again
    // rather than leaving the hub.
    if (obj_customSpace && obj_customSpace->activeInHierarchy()) {
        Ref<Panel_PVP1V1Main> self = this;
        BehindCurtain([self] {
            if (Panel_PVP1V1Main* hub = self.Get()) hub->ShowCustomGroup(false);
        });
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1Main), false);
    ui->UICreate(UIModule::UIMain, true);
}
