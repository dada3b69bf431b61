/*
 * Runs the shop's tabs, currency counters, gift cards and the two box purchases. Other code asks
 * for a certain tab through LocalSaveMgr's storeJump, which leaves the request in static fields;
 * Start and OnEnable of the next panel read them, so the request must come before the panel opens.
 * A purchase checks the diamonds, takes them, refreshes the counters and then opens the box panel.
 */
#include "menus/UI_Store.h"

#include "core/AudioMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScaleAnimation.h"
#include "engine/tween/Tweens.h"
#include "core/ui/UiWidgets.h"
#include "menus/UIPartStore_equip.h"
#include "menus/UIPartStore_hero.h"
#include "menus/UIPart_gameTicket.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_BoxOpen.h"

namespace {
using UiWidgets::SetText;
constexpr int kNormalBox = 0;
constexpr int kSuperBox = 1;

void PlayTabSound() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("currency_button");
}

// A handle without its component is skipped, so one missing widget does not stop the rest of
// Start.
void HookToggle(E& handle, std::function<void(bool)> fn) {
    if (Toggle* t = handle.eToggle()) t->onValueChanged.AddListener(std::move(fn));
}

void HookButton(E& handle, std::function<void()> fn) {
    if (Button* b = handle.eButton()) b->onClick.AddListener(std::move(fn));
}
}  // namespace

// The jump captures no panel and only writes statics, so it can be called while no store exists.
void UI_Store::ConnectStoreJump() {
    LocalSaveMgr::storeJump = [](int p_jumpToTarget, int p_switchAnimation) {
        jumpToTarget = p_jumpToTarget;
        switchAnimation = p_switchAnimation;
    };
}

// Returns false and leaves y alone for targets without a scroll position, 0 among them, so a plain
// opening does not scroll.
bool UI_Store::ScrollTarget(int p_jumpToTarget, float& y) {
    switch (p_jumpToTarget) {
        case 1: y = 1000.0f; return true;
        case 2: y = 500.0f; return true;
        case 3:
        case 4: y = 0.0f; return true;
        default: return false;
    }
}

void UI_Store::Start() {
    HookButton(esc, [this] { BtEscCallback(); });
    HookToggle(box, [this](bool on) { ToggleBoxCallback(on); });
    HookToggle(currency, [this](bool on) { ToggleCurrencyCallback(on); });
    HookToggle(hero, [this](bool on) { ToggleHeroCallback(on); });
    HookToggle(equipment, [this](bool on) { ToggleEquipmentCallback(on); });
    // All lists start hidden; the one that belongs to the chosen tab is shown by the toggle's
    // handler.
    for (E& tabList : listArray)
        if (GameObject* go = tabList.gObject.Get()) go->SetActive(false);
    HookButton(boxBuy, [this] { BtBoxCallback(); });
    HookButton(superboxBuy, [this] { BtSuperBoxCallback(); });

    int target = jumpToTarget;
    // Targets 0 to 3 lie in the currency tab and 4 in the hero tab; another value turns no tab on
    // here. Target 2, for example, opens the currency tab and scrolls it to 500.
    E* chosen = target >= 0 && target <= 3 ? &currency : target == 4 ? &hero : nullptr;
    if (chosen)
        if (Toggle* t = chosen->eToggle()) t->SetIsOn(true);
    float y = 0.0f;
    if (ScrollTarget(target, y)) CurrencyScrollTo(y);
    // The request is used up, so the next opening without a jump starts from the default tab.
    jumpToTarget = 0;
}

void UI_Store::OnEnable() {
    if (switchAnimation == 1)
        if (UIScaleAnimation* pop = GetComponent<UIScaleAnimation>()) pop->SetScale();
}

void UI_Store::Refresh() {
    if (UIPart_goods* w = diamond.eGoods()) w->Set(LocalSaveMgr::GetGoodsCount(ConstData::diamondId));
    if (UIPart_goods* w = vornCoin.eGoods()) w->Set(LocalSaveMgr::GetGoodsCount(ConstData::coinId));
    if (UIPart_gameTicket* tickets = gameTicket.eGameTicket()) tickets->RefreshUI();
    SetText(price_box, std::to_string(boxPrice));
    SetText(price_superbox, std::to_string(superboxPrice));
    RefreshHeroGift();
    RefreshEquipGift();
}

void UI_Store::RefreshHeroGift() {
    for (E& card : HeroContentArray)
        if (UIPartStore_hero* c = card.eUIPartStore_hero()) c->Refresh();
}

void UI_Store::RefreshEquipGift() {
    for (E& card : EquipContentArray)
        if (UIPartStore_equip* c = card.eUIPartStore_equip()) c->Refresh();
}

// Shows the one list that matches and hides the others in the same pass; with a null list all are
// hidden.
void UI_Store::DisplayList(GameObject* p_list) {
    for (E& tabList : listArray)
        if (GameObject* go = tabList.gObject.Get()) go->SetActive(go == p_list);
}

void UI_Store::ToggleChanged(bool on, E& p_list) {
    PlayTabSound();
    // A tab being turned off needs no work here, since the tab turned on hides its list.
    if (on) DisplayList(p_list.gObject.Get());
}

void UI_Store::ToggleBoxCallback(bool on) { ToggleChanged(on, boxList); }
void UI_Store::ToggleHeroCallback(bool on) { ToggleChanged(on, heroList); }
void UI_Store::ToggleEquipmentCallback(bool on) { ToggleChanged(on, equipmentList); }
void UI_Store::ToggleCurrencyCallback(bool on) { ToggleChanged(on, currencyList); }

void UI_Store::CurrencyScrollTo(float y) {
    // The step function goes through a Ref, so a step that comes after the store has been
    // destroyed does nothing.
    Ref<UI_Store> self = this;
    // A target of 1000 moves the content from 0 to 1000 over kScrollTime, fast at first and
    // slowing towards the end.
    Tweens::Value(0.0f, y, kScrollTime, [self](float v) {
        if (UI_Store* store = self.Get()) store->CurrencyScrollValueUpdate(v);
    }, this)->SetEase(Ease::OutCirc);
}

void UI_Store::CurrencyScrollValueUpdate(float y) {
    ScrollRect* scroll = currencyList.eScrollRect();
    if (RectTransform* content = scroll ? scroll->content() : nullptr) content->SetAnchoredPosition({0.0f, y});
}

void UI_Store::BtBoxCallback() { BuyBox(boxPrice, kNormalBox); }
void UI_Store::BtSuperBoxCallback() { BuyBox(superboxPrice, kSuperBox); }

void UI_Store::BuyBox(int price, int type) {
    // Without enough diamonds the purchase ends here, before anything is taken or opened.
    if (!LocalSaveMgr::IsGoodsEnough(ConstData::diamondId, price, 1)) return;
    LocalSaveMgr::RemoveGoods(ConstData::diamondId, price);
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    // Refreshed before the box panel opens, so the diamond counter behind it already shows the new
    // amount.
    ui->UIRefresh();
    ui->UICreate(UI_BoxOpen::path_prefab, false);
    if (UI_BoxOpen* panel = UI_BoxOpen::Instance()) panel->OpenBox(type);
}

void UI_Store::BtEscCallback() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("BTN2");
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    // switchAnimation is read here for the closing and cleared only afterwards; clearing it first
    // would lose how this store was opened. The reset keeps the next plain opening from playing
    // the scale animation.
    ui->UIDestroy(path_prefab, switchAnimation == 0);
    ui->UIRefresh();
    switchAnimation = 0;
}
