/*
 * Draws the current hero's hit points into a header widget, either through the widget's own
 * UIPartHeroHp or as a text and a bar.
 */
#include "menus/MenuCounters.h"

#include <algorithm>

#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "menus/UIPartHeroHp.h"

namespace {
template <typename T>
T* Part(E& p_widget, const char* p_path) {
    GameObject* go = p_widget.gObject.Get();
    Transform* part = go ? go->transform()->Find(p_path) : nullptr;
    return part ? part->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void MenuCounters::ShowHeroHp(E& p_widget) {
    if (!LocalSaveMgr::accountDat) return;
    if (UIPartHeroHp* pips = p_widget.eUIPartHeroHp()) {
        pips->Refresh();
        return;
    }
    const int hp = LocalSaveMgr::GetHeroHp(-1);
    const Cof_Hero* hero = Ostframework::ConfigLoadMgr::heroConfigMgr.GetData(LocalSaveMgr::accountDat->useHeroId);
    // A hero without a config row takes the current value as its maximum.
    const int full = hero ? hero->hp : hp;
    if (Text* value = Part<Text>(p_widget, "value")) value->SetText(std::to_string(hp) + "/" + std::to_string(full));
    // 60 of 80 fills 0.75; the cast keeps the division from being a whole-number one.
    if (Image* fill = Part<Image>(p_widget, "bar/fill"))
        fill->SetFillAmount(full > 0 ? std::clamp(static_cast<float>(hp) / full, 0.0f, 1.0f) : 0.0f);
}
