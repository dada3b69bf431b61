/*
 * Places up to three child panels side by side at Awake, then shifts them each fixed step. Only
 * the left edge wraps, so the strip is endless for a negative x speed.
 */
#include "menus/LoopMoveBg.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"

void LoopMoveBg::Awake() {
    Transform* self = transform();
    for (int i = 0; i < kPanels && i < self->childCount(); ++i) {
        Transform* child = self->GetChild(i);
        // Children 0, 1 and 2 start at x -1070, 0 and 1070.
        child->SetLocalPosition({(i - 1) * kSpacing, 0, 0});
        bgs.emplace_back(child->gameObject());
    }
}

void LoopMoveBg::FixedUpdate() {
    const Vector3 step = moveSpeed * Time::fixedDeltaTime;
    for (const Ref<GameObject>& bg : bgs) {
        // A panel destroyed meanwhile is skipped; the others keep moving. One reaching -1071
        // continues at -1071 + 3210 = 2139.
        GameObject* panel = bg.Get();
        if (!panel) continue;
        Vector3 at = panel->transform()->localPosition() + step;
        // Round by the strip's whole length, so the overshoot past the edge is kept.
        if (at.x <= -kSpacing) at = {at.x + kPanels * kSpacing, 0, 0};
        panel->transform()->SetLocalPosition(at);
    }
}

void LoopMoveBg::LoadProperties(const nlohmann::json& props, TemplateContext&) {
    props::Read(props, "moveSpeed", moveSpeed);
}
