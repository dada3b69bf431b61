/*
 * Works out the effective alpha, interactability and raycast blocking of an object from the
 * enabled groups on it and its ancestors. The three queries share one upward walk and differ in
 * how they fold the values; without any group they return 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"


namespace {
// Calls fn on every enabled group from `go` up, stopping after one that ignores its parents.
template <typename F>
void WalkGroups(const GameObject* go, F fn) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped before its flag is read, so it cannot end the walk.
            if (!g->enabled()) continue;
            fn(*g);
            // The group that ends the walk has already been counted: alphas 0.5, then 0.8 with the
            // flag set, give 0.4 whatever lies above.
            if (g->ignoreParentGroups) return;
        }
}
}  // namespace

float CanvasGroup::AlphaFor(const GameObject* go) {
    float a = 1;
    WalkGroups(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableFor(const GameObject* go) {
    bool on = true;
    WalkGroups(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* go) {
    bool on = true;
    WalkGroups(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

void CanvasGroup::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    props::Read(p, "alpha", alpha);
    props::Read(p, "interactable", interactable);
    props::Read(p, "blocksRaycasts", blocksRaycasts);
    props::Read(p, "ignoreParentGroups", ignoreParentGroups);
}
