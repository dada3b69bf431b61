/*
 * Fills one entry of a hero list and hands taps back to the list's owner. Set stores the hero's
 * row and the owner, then Refresh draws from them. The selection mark depends on the owner and the
 * lock on the save, so Refresh has to run again after either changes.
 */
#include "menus/UIPartHero.h"

#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "menus/StoreCards.h"
#include "menus/UIHero.h"

void UIPartHero::Awake() { Bind(); }

void UIPartHero::Bind() {
    // Both Awake and Set come here, in either order; the flag makes the child lookup run once.
    if (bound_) return;
    bound_ = true;
    icon = StoreCards::Find<Image>(gameObject(), "Image_icon");
    heroName = StoreCards::Find<Text>(gameObject(), "heroName");
    chooseObj = StoreCards::Descendant(gameObject(), "choose");
    objLock = StoreCards::Descendant(gameObject(), "lock");
    clickObj = GetComponent<Button>();
}

void UIPartHero::Start() {
    if (Button* b = clickObj.Get()) b->onClick.AddListener([this] { BtClickCallback(); });
}

void UIPartHero::Set(const Cof_Hero* config, UIHero* owner) {
    Bind();  // the owner may set the entry before the entry's own creation step has run
    heroUI = owner;
    heroConfig = config;
    heroId = config ? config->id : 0;
    Refresh();
}

void UIPartHero::Refresh() {
    if (!heroConfig) return;
    if (Text* t = heroName.Get()) t->SetText(WordStork::GetWord(heroConfig->nameId));
    if (Image* i = icon.Get())
        i->SetSprite(DiruRori::Global::GetSprite(heroConfig->herohead_ic));
    UIHero* owner = heroUI.Get();
    // An entry without an owner shows no mark.
    if (GameObject* mark = chooseObj.Get()) mark->SetActive(owner && heroId == owner->CurrentSelectHeroId());
    if (GameObject* lock = objLock.Get()) lock->SetActive(!LocalSaveMgr::IsHasHero(heroId));
}

void UIPartHero::BtClickCallback() {
    if (UIHero* owner = heroUI.Get()) owner->SelectHero(heroId);
}
