/*
 * Resolves template children for panel bindings; a missing child is logged and comes back as null,
 * which the typed Find in the header passes on.
 */
#include "core/ui/PanelBinding.h"

#include "engine/log/Log.h"

GameObject* PanelBinding::Child(const Component* panel, const std::string& path) {
    Transform* t = panel->transform()->Find(path);
    if (!t) Log::Error(panel->TypeName() + ": the panel " + panel->gameObject()->name + " has no child " + path);
    return t ? t->gameObject() : nullptr;
}

std::vector<E> PanelBinding::Children(E& node) {
    std::vector<E> out;
    // An unbound handle gives an empty list, so callers can loop over the result without a check.
    if (!node.gObject) return out;
    Transform* t = node.gObject->transform();
    for (int i = 0; i < t->childCount(); ++i) out.emplace_back(t->GetChild(i)->gameObject());
    return out;
}
