/*
 * Fills a store card for one hero, whose id is read from the template's properties. Init finds the
 * children, and Refresh either hides the card of an owned hero or follows the hero's row to its
 * skill row and draws both.
 */
#include "menus/UIPartStore_hero.h"

#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "engine/resources/Template.h"
#include "menus/StoreCards.h"

void UIPartStore_hero::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    props::Read(props, "heroID", heroID);
}

void UIPartStore_hero::Init() {
    heroNameLength = StoreCards::Find<Text>(gameObject(), "Text_nameLenth");
    heroName = StoreCards::Find<Text>(gameObject(), "Text_name");
    skillName = StoreCards::Find<Text>(gameObject(), "Text_skillName");
    skillIntro = StoreCards::Find<Text>(gameObject(), "Text_skillIntro");
    skillIcon = StoreCards::Find<Image>(gameObject(), "Image_skillIcon");
}

void UIPartStore_hero::Refresh() {
    if (LocalSaveMgr::IsHasHero(heroID)) {
        gameObject()->SetActive(false);
        return;
    }
    const Cof_Hero* hero = Ostframework::ConfigLoadMgr::heroConfigMgr.GetData(heroID);
    // An id without a hero row leaves the whole card as it was.
    if (!hero) return;
    // The title comes first in its own colour; the three spaces before the closing tag separate it
    // from the name.
    std::string name = "<color=#FFFF80>" + WordStork::GetWord(hero->fNameId) + "   </color>" + WordStork::GetWord(hero->nameId);
    if (Text* t = heroName.Get()) t->SetText(name);
    if (Text* t = heroNameLength.Get()) t->SetText(name);
    const Cof_Skill* skill = Ostframework::ConfigLoadMgr::skillMgr.GetData(hero->skillId);
    // The name is already written here, so a missing skill row leaves just the skill texts and
    // icon unchanged.
    if (!skill) return;
    if (Text* t = skillName.Get()) t->SetText(WordStork::GetWord(skill->nameId));
    if (Text* t = skillIntro.Get()) t->SetText(WordStork::GetWord(skill->skill_InfoId));
    if (Image* i = skillIcon.Get())
        i->SetSprite(DiruRori::Global::GetSprite(skill->skill_ic));
}
