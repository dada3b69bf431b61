/*
 * Adds a click listener to its own object at Start. A tap plays the button sound, stores the tab
 * in UI_Store's static field and then opens the store, so the choice is already set when the panel
 * is created.
 */
#include "menus/JumpToStore.h"

#include "core/AudioMgr.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/OpenOnce.h"
#include "core/ui/UIMgr.h"
#include "engine/resources/Template.h"
#include "menus/UI_Store.h"

void JumpToStore::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    props::Read(props, "jumpToTarget", jumpToTarget);
}

void JumpToStore::Start() {
    PlinthEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener([this] { JumpTo(); });
}

void JumpToStore::JumpTo() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("currency_button");
    UI_Store::jumpToTarget = jumpToTarget;
    DiruRori::OpenOnce(UI_Store::path_prefab, true);
}
