/*
 * Shows the heroes of the table and lets the player switch to an owned one. OnEnable picks the
 * hero in use and fills the entries, SelectHero moves the choice, and Refresh draws the details
 * for currentSelectHeroId. The choice stays local to the hall until BtUseCallback writes it to the
 * account save.
 */
#include "menus/UIHero.h"

#include "core/AudioMgr.h"
#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/Global.h"
#include "core/HeroUISpine.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ui/OpenOnce.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "menus/UIPartHero.h"
#include "menus/UIPartHeroHp.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_Store.h"

namespace {
using UiWidgets::PlaySound;
using UiWidgets::SetShown;
using UiWidgets::SetText;
using Ostframework::ConfigLoadMgr;

// Handed to the store through UI_Store::jumpToTarget.
constexpr int kStoreHeroTab = 4;
}  // namespace

// The order decides: the hero in use gets InUse before ownership is asked, and a hero already
// owned is not offered from the store. An unowned hero without a table row, or with a getTapy
// other than 1 or 3, gets None.
UIHero::Offer UIHero::OfferFor(int heroId) {
    if (LocalSaveMgr::accountDat && heroId == LocalSaveMgr::accountDat->useHeroId) return Offer::InUse;
    if (LocalSaveMgr::IsHasHero(heroId)) return Offer::Use;
    const Cof_Hero* hero = ConfigLoadMgr::heroConfigMgr.GetData(heroId);
    if (hero && (hero->getTapy == 1 || hero->getTapy == 3)) return Offer::Get;
    return Offer::None;
}

void UIHero::OnEnable() {
    // Set before the entries are filled, because Set hands them this hall, from which they can ask
    // for the current choice.
    currentSelectHeroId = LocalSaveMgr::accountDat ? LocalSaveMgr::accountDat->useHeroId : 0;
    currentSelectHeroConfig = ConfigLoadMgr::heroConfigMgr.GetData(currentSelectHeroId);
    const auto& heroes = ConfigLoadMgr::heroConfigMgr.list;
    for (size_t i = 0; i < heroListArray.size(); ++i) {
        UIPartHero* entry = heroListArray[i].eUIPartHero();
        if (!entry) continue;
        // With 5 heroes and 8 entries, the first five are filled and the last three switched off.
        // Heroes beyond the number of entries do not appear.
        if (i < heroes.size()) {
            entry->gameObject()->SetActive(true);
            entry->Set(heroes[i].get(), this);
        } else {
            entry->gameObject()->SetActive(false);
        }
    }
}

void UIHero::Start() {
    PlaySound("open_door");
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("bgm_3", ConstData::menuMusicVolume);
    if (Button* b = esc.eButton()) b->onClick.AddListener([this] { BtEscCallback(); });
    if (Button* b = use.eButton()) b->onClick.AddListener([this] { BtUseCallback(); });
    if (Button* b = get.eButton()) b->onClick.AddListener([this] { BtGetCallback(); });
}

// Health and coins are updated even when the chosen id has no row; the hero's own details then
// stay as they were.
void UIHero::Refresh() {
    if (UIPartHeroHp* hp = heroHp.eUIPartHeroHp()) hp->Refresh();
    if (UIPart_goods* w = coin.eGoods()) w->Set(LocalSaveMgr::GetGoodsCount(ConstData::coinId));
    const Cof_Hero* hero = ConfigLoadMgr::heroConfigMgr.GetData(currentSelectHeroId);
    if (!hero) return;
    SetText(heroName, WordStork::GetWord(hero->nameId));
    SetText(heroIntro, WordStork::GetWord(hero->heroInfoId));
    if (::HeroUISpine* figure = HeroUISpine.eHeroUISpine()) figure->InitState(hero->id, ::HeroUISpine::AniState::Stand, true);
    // A starLv of 3 shows the stars at indexes 0, 1 and 2.
    for (size_t i = 0; i < starsArray.size(); ++i) SetShown(starsArray[i], static_cast<int>(i) < hero->starLv);
    if (const Cof_Skill* skill = ConfigLoadMgr::skillMgr.GetData(hero->skillId)) {
        SetText(skillName, WordStork::GetWord(skill->nameId));
        SetText(skillIntro, WordStork::GetWord(skill->skill_InfoId));
        if (Image* i = skill_icon.eImage()) {
            i->SetSprite(DiruRori::Global::GetSprite(skill->skill_ic));
            i->SetNativeSize();
        }
    }
    // Hiding the three first means that at most one is visible after the switch, and none for
    // Offer::None.
    SetShown(use, false);
    SetShown(get, false);
    SetShown(stateTip, false);
    switch (OfferFor(currentSelectHeroId)) {
        case Offer::InUse:
            SetShown(stateTip, true);
            SetText(stateTip, WordStork::GetWord(kInUseWord));
            break;
        case Offer::Use: SetShown(use, true); break;
        case Offer::Get: SetShown(get, true); break;
        case Offer::None: break;
    }
}

void UIHero::SelectHero(int heroId) {
    currentSelectHeroId = heroId;
    currentSelectHeroConfig = ConfigLoadMgr::heroConfigMgr.GetData(heroId);
    for (E& entry : heroListArray) {
        UIPartHero* part = entry.eUIPartHero();
        // Entries switched off by OnEnable have no hero of the current list and are passed over.
        if (part && part->gameObject()->activeSelf()) part->Refresh();
    }
    Refresh();
}

void UIHero::BtUseCallback() {
    if (!LocalSaveMgr::accountDat || !LocalSaveMgr::IsHasHero(currentSelectHeroId)) return;
    // Written before UIRefresh, so that what is redrawn sees the new hero; this hall then offers
    // InUse.
    LocalSaveMgr::accountDat->useHeroId = currentSelectHeroId;
    DiruRori::UIMgr::Instance()->UIRefresh();
    LocalSaveMgr::Save();
}

void UIHero::BtGetCallback() {
    // Set before the store opens, so that the tab is already chosen when it starts.
    UI_Store::jumpToTarget = kStoreHeroTab;
    DiruRori::OpenOnce(UI_Store::path_prefab, true);
}

void UIHero::BtEscCallback() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("", ConstData::menuMusicVolume);
    PlaySound("BTN2");
    PlaySound("shut_door");
    DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, true);
}
