/*
 * Sells hit points for coins and repairs equipped items, one row per item. Start fills the offer
 * texts from kOffers and wires the buttons; Refresh redraws the counters and rebuilds
 * _damagedEquips, the list that ties a row number to an item id. A repair click looks its row up
 * in that list, so the rows on screen and the list have to come from the same Refresh. A purchase
 * changes the account data first and then runs Animation, whose two flights bring the coin counter
 * and the hit points up to date one after the other.
 */
#include "menus/UITreatment.h"

#include "core/AudioMgr.h"
#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ui/NumberTo.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/UI_Teach.h"
#include "menus/EquipCost.h"
#include "menus/GoodsAnimation.h"
#include "core/ui/UiWidgets.h"
#include "menus/UIPartHeroHp.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "menus/UIPart_fastRepair.h"
#include "menus/UIPart_goods.h"

using DiruRori::UIMgr;
using DiruRori::UIModule;
using Ostframework::ConfigLoadMgr;

namespace {
using UiWidgets::PlaySound;
using UiWidgets::SetShown;
constexpr int kHpIcon = 1016;
constexpr float kCountDownTime = 1.0f;
constexpr float kSectionWidth = 1080.0f;

// A missing object, child or Text leaves the screen as it is. The child may be a path such as
// "buy/price", which reaches a label one level further down.
void SetChildText(E& p_handle, const char* p_child, const std::string& p_value) {
    if (GameObject* go = p_handle.gObject.Get())
        if (Transform* t = go->transform()->Find(p_child))
            if (Text* label = t->gameObject()->GetComponent<Text>()) label->SetText(p_value);
}

const std::string& OverlayPath() { return UIMgr::ModulePaths().at(UIModule::GoodsAnimation); }
}  // namespace

// Offers count from 1, so index 2 gives hpItem2 and belongs to kOffers[1]; 0 and 4 give null.
E* UITreatment::OfferButton(int p_index) {
    E* offers[] = {&hpItem1, &hpItem2, &hpItem3};
    return p_index >= 1 && p_index <= 3 ? offers[p_index - 1] : nullptr;
}

// Rows count from 0, unlike the offers, because the same index is used on _damagedEquips.
E* UITreatment::RepairRow(int p_index) {
    E* rows[] = {&repair_1, &repair_2, &repair_3, &repair_4, &repair_5};
    return p_index >= 0 && p_index < 5 ? rows[p_index] : nullptr;
}

void UITreatment::Start() {
    PlaySound("open_door");
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("bgm_3", ConstData::menuMusicVolume);
    if (Button* b = esc.eButton()) b->onClick.AddListener([this] { BtEscCallback(); });
    // The result of OfferButton is used without a test, which holds while kOffers has no more
    // entries than OfferButton has buttons. A fourth offer needs its button there first.
    for (int i = 1; i <= static_cast<int>(kOffers.size()); ++i) {
        E& offer = *OfferButton(i);
        SetChildText(offer, "amount", "+" + std::to_string(kOffers[i - 1].hp));
        SetChildText(offer, "buy/price", std::to_string(kOffers[i - 1].coins));
        if (Button* b = offer.eButton()) b->onClick.AddListener([this, i] { ClickHpItemCallback(i); });
    }
    for (int i = 0; i < 5; ++i)
        if (Button* b = RepairRow(i)->eButton()) b->onClick.AddListener([this, i] { ClickRepairEquipmentCallback(i); });
}

void UITreatment::Refresh() {
    if (!LocalSaveMgr::accountDat) return;
    if (UIPartHeroHp* hp = heroHp.eUIPartHeroHp()) hp->Refresh();
    if (UIPart_goods* coins = coin.eGoods()) coins->Set(LocalSaveMgr::GetGoodsCount(ConstData::coinId));
    if (UIPart_common_bottomMenu* bar = bottomMenu.eBottomMenu()) bar->Refresh();

    // The tag is cleared once the lesson is enabled, so later refreshes do not start it again.
    if (UI_Teach::nextTeachTag == kTeachTag) {
        UI_Teach::EnableTeach(kTeachId, {TeachInfo(1, 0, WordStork::GetWord(8051))});
        UI_Teach::nextTeachTag = -1;
    }

    // An empty slot holds 0 and is skipped, which closes the gaps: a bar of 2001, 0, 2004 gives
    // rows 0 and 1, and a click on row 1 repairs 2004. Row numbers are therefore not slot numbers.
    _damagedEquips.clear();
    for (int id : LocalSaveMgr::accountDat->equipmentUseList)
        if (id != 0) _damagedEquips.push_back(id);
    for (int i = 0; i < 5; ++i) {
        E& row = *RepairRow(i);
        const equip_Config* item =
            i < static_cast<int>(_damagedEquips.size()) ? ConfigLoadMgr::equipConfigMgr.GetData(_damagedEquips[i]) : nullptr;
        SetShown(row, item != nullptr);
        if (item)
            if (auto* part = row.eFastRepair()) part->Set(*item);
    }
    SetShown(group2, !_damagedEquips.empty());
    // The section grows with the list: two items give a height of 2 * 350 = 700.
    if (RectTransform* section = group2.eRectTransform())
        section->SetSizeDelta({kSectionWidth, kRowHeight * static_cast<float>(_damagedEquips.size())});
}

// All checks come before the first change, so a refused purchase takes no coins.
void UITreatment::ClickHpItemCallback(int p_index) {
    E* button = OfferButton(p_index);
    if (!button || !LocalSaveMgr::accountDat) return;
    const Offer offer = kOffers[p_index - 1];
    const Vector3 buyPos = button->gObject->transform()->position();
    if (LocalSaveMgr::IsHeroHpEnough(-1)) {
        UI_Prompt::Create(WordStork::GetWord(kFullWord));
        return;
    }
    // With 5 points at full health and 3 left, 2 are missing: the offer of 3 is refused with the
    // number 2 in the message, while the offer of 2 passes because an exact fit is allowed.
    const int missing = LocalSaveMgr::HeroFullHp(LocalSaveMgr::accountDat->useHeroId) - LocalSaveMgr::GetHeroHp(-1);
    if (offer.hp > missing) {
        UI_Prompt::Create(WordStork::Format(WordStork::GetWord(kTooMuchWord), missing));
        return;
    }
    if (!LocalSaveMgr::IsGoodsEnough(ConstData::coinId, offer.coins, 1)) return;
    // Coins and hit points both change before Save, so one write stores the whole trade. The
    // counters on screen are left to Animation.
    LocalSaveMgr::RemoveGoods(ConstData::coinId, offer.coins);
    LocalSaveMgr::AddHeroHp(offer.hp, -1);
    StartCoroutine(Animation(offer.coins, offer.hp, buyPos));
    LocalSaveMgr::Save();
}

// Both flights use the same overlay module, so the hit points wait until the overlay of the coin
// flight is no longer active. Without an overlay a flight is skipped; the purchase itself does not
// depend on it.
Routine UITreatment::Animation(int p_price, int p_count, Vector3 p_buyPos) {
    UIMgr::Instance()->UICreate(UIModule::GoodsAnimation, false);
    if (GoodsAnimation* overlay = GoodsAnimation::Instance()) {
        UIPart_goods* counter = coin.eGoods();
        // The callbacks hold Refs and test them, since the clinic may be gone by the time a flight
        // ends.
        Ref<Text> count = counter ? counter->count.Get() : nullptr;
        GameObject* icon = counter && counter->icon ? counter->icon->gameObject() : nullptr;
        const Vector3 from = count ? count->transform()->position() : p_buyPos;
        overlay->MoveTo(ConstData::coinId, p_price, from, p_buyPos, icon, [count] {
            if (Text* label = count.Get())
                NumberTo::Get(label->gameObject())->Init(LocalSaveMgr::GetGoodsCount(ConstData::coinId), kCountDownTime);
        });
    }
    co_await WaitWhile{[] { return UIMgr::Instance() && UIMgr::Instance()->IsActive(OverlayPath()); }};

    UIMgr::Instance()->UICreate(UIModule::GoodsAnimation, false);
    if (GoodsAnimation* overlay = GoodsAnimation::Instance()) {
        Ref<UIPartHeroHp> pips = heroHp.eUIPartHeroHp();
        const Vector3 to = pips ? pips->transform()->position() : p_buyPos;
        overlay->MoveTo(kHpIcon, p_count, p_buyPos, to, pips ? pips->gameObject() : nullptr, [pips] {
            if (UIPartHeroHp* hp = pips.Get()) hp->AnimationRefresh();
        });
    }
}

// The upper bound is the list and not the five rows, so a row with no item behind it does nothing.
// When PayForRepair returns false, the refresh and the sound are left out as well.
void UITreatment::ClickRepairEquipmentCallback(int p_index) {
    if (p_index < 0 || p_index >= static_cast<int>(_damagedEquips.size())) return;
    const int id = _damagedEquips[p_index];
    if (!LocalSaveMgr::IsCanRepairEquipment(id)) {
        UI_Prompt::Create(WordStork::GetWord(kNoRepairWord));
        return;
    }
    const equip_Config* item = ConfigLoadMgr::equipConfigMgr.GetData(id);
    if (!item) return;
    if (!EquipCost::PayForRepair(*item, id)) return;
    UIMgr::Instance()->UIRefresh();
    PlaySound("Make_button");
}

void UITreatment::BtEscCallback() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("", ConstData::menuMusicVolume);
    PlaySound("BTN2");
    PlaySound("shut_door");
    // The manager is kept in a local, so the refresh after UIDestroy needs nothing from this
    // panel.
    UIMgr* ui = UIMgr::Instance();
    ui->UIDestroy(path_prefab, ui->IsActive(UIMgr::ModulePaths().at(UIModule::UIMap)));
    ui->UIRefresh();
}
