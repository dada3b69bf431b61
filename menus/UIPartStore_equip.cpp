/*
 * Fills a store card for one piece of equipment, whose id is read from the template's properties.
 * Init finds the text children, and Refresh either hides the card of an owned item or writes the
 * item's words into them.
 */
#include "menus/UIPartStore_equip.h"

#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "engine/resources/Template.h"
#include "menus/StoreCards.h"

void UIPartStore_equip::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    props::Read(props, "equipID", equipID);
}

void UIPartStore_equip::Init() {
    equipNameLength = StoreCards::Find<Text>(gameObject(), "Text_nameLenth");
    equipName = StoreCards::Find<Text>(gameObject(), "Text_name");
    equipIntro = StoreCards::Find<Text>(gameObject(), "Text_Intro");
}

void UIPartStore_equip::Refresh() {
    if (LocalSaveMgr::HadEquipment(equipID)) {
        // Refresh never switches the card back on.
        gameObject()->SetActive(false);
        return;
    }
    const equip_Config* row = Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(equipID);
    // An id without a config row leaves the texts as they were.
    if (!row) return;
    std::string name = WordStork::GetWord(row->tipsId);
    if (Text* t = equipName.Get()) t->SetText(name);
    if (Text* t = equipNameLength.Get()) t->SetText(name);
    if (Text* t = equipIntro.Get()) t->SetText(WordStork::GetWord(row->tipsId2));
}
