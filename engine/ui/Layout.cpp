/*
 * Answers size queries from the components of one object and runs the layout pass over a subtree.
 * Query picks one value among the enabled elements that set one, and the LayoutUtility getters
 * differ only in the size they ask for. RebuildNode walks top down, so a parent's controllers have
 * placed a child before the child lays out its own content.
 */
#include "engine/ui/Layout.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"


namespace {
// A negative value is passed over, so it can't hide one of lower priority. With 80 at priority 0
// and 120 at priority 1 the result is 120; with -1 at priority 1 it is 80. Equal priorities take
// the larger value.
template <typename F>
float Query(RectTransform* rt, F get, float fallback) {
    if (!rt) return fallback;
    float best = -1;
    int bestPriority = -1000;
    for (Component* c : rt->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->enabled()) continue;
        float v = get(*e);
        if (v < 0) continue;
        if (e->layoutPriority() > bestPriority || (e->layoutPriority() == bestPriority && v > best)) {
            best = v;
            bestPriority = e->layoutPriority();
        }
    }
    return best < 0 ? fallback : best;
}

void RebuildNode(Transform* t) {
    GameObject* go = t->gameObject();
    // An inactive object ends the walk for its whole subtree.
    if (!go->activeInHierarchy()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->SyncWithParent();
    std::vector<ILayoutController*> self, others;
    for (Component* c : go->components()) {
        auto* lc = dynamic_cast<ILayoutController*>(c);
        if (!lc || !c->isActiveAndEnabled()) continue;
        (lc->selfController() ? self : others).push_back(lc);
    }
    // Self controllers go first because the others divide up the rectangle these set. Meshes are
    // rebuilt last, after the controllers have run.
    for (auto* lc : self) lc->SetLayout();
    for (auto* lc : others) lc->SetLayout();
    for (int i = 0; i < t->childCount(); ++i) RebuildNode(t->GetChild(i));
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) g->Rebuild();
}
}  // namespace

float LayoutUtility::GetPreferredWidth(RectTransform* rt) {
    return Query(rt, [](ILayoutElement& e) { return e.preferredWidth(); }, 0);
}
float LayoutUtility::GetPreferredHeight(RectTransform* rt) {
    return Query(rt, [](ILayoutElement& e) { return e.preferredHeight(); }, 0);
}
float LayoutUtility::GetMinWidth(RectTransform* rt) {
    return Query(rt, [](ILayoutElement& e) { return e.minWidth(); }, 0);
}
float LayoutUtility::GetMinHeight(RectTransform* rt) {
    return Query(rt, [](ILayoutElement& e) { return e.minHeight(); }, 0);
}
float LayoutUtility::GetFlexibleWidth(RectTransform* rt) {
    return Query(rt, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}
float LayoutUtility::GetFlexibleHeight(RectTransform* rt) {
    return Query(rt, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}
// A null rectangle or a disabled LayoutElement counts as taking part in layout.
bool LayoutUtility::IgnoresLayout(RectTransform* rt) {
    auto* le = rt ? rt->GetComponent<LayoutElement>() : nullptr;
    return le && le->enabled() && le->ignoreLayout;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (rt) RebuildNode(rt);
}

void LayoutElement::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    props::Read(p, "ignoreLayout", ignoreLayout);
    props::Read(p, "minWidth", minWidthValue);
    props::Read(p, "minHeight", minHeightValue);
    props::Read(p, "preferredWidth", preferredWidthValue);
    props::Read(p, "preferredHeight", preferredHeightValue);
    props::Read(p, "flexibleWidth", flexibleWidthValue);
    props::Read(p, "flexibleHeight", flexibleHeightValue);
}
