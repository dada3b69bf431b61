#include "engine/tween/ColorAccess.h"

#include "engine/object/GameObject.h"

std::vector<ColorAccess::Entry>& ColorAccess::Entries() {
    static std::vector<Entry> e;
    return e;
}

void ColorAccess::Register(Getter get, Setter set) { Entries().push_back({std::move(get), std::move(set)}); }

bool ColorAccess::TryGet(GameObject* go, Color& out) {
    if (!IsAlive(go)) return false;
    for (auto& e : Entries())
        if (e.get(go, out)) return true;
    return false;
}

bool ColorAccess::TrySet(GameObject* go, const Color& c) {
    if (!IsAlive(go)) return false;
    bool any = false;
    for (auto& e : Entries()) any = e.set(go, c) || any;
    return any;
}
