#pragma once
#include "core/config/Cof_Hero.h"
#include "core/ui/UIBase.h"
#include "menus/UI_HeroBase.h"

// The hero hall: the heroes of the hero table in a list, the one picked shown with its figure,
// stars and skill, and the button that makes it the hero used in levels (or fetches it from the
// store). Each time it is shown it starts on the hero in use.
class UIHero : public UI_HeroBase, public DiruRori::UIBase {
public:
    static constexpr int kInUseWord = 10088;

    int currentSelectHeroId = 0;
    const Cof_Hero* currentSelectHeroConfig = nullptr;

    int CurrentSelectHeroId() const { return currentSelectHeroId; }
    void Refresh() override;
    void SelectHero(int heroId);
    void BtUseCallback();
    void BtGetCallback();
    void BtEscCallback();

    // Which of the three actions the hall offers for a hero.
    enum class Offer { InUse, Use, Get, None };
    static Offer OfferFor(int heroId);

protected:
    void OnEnable() override;
    void Start() override;
};
