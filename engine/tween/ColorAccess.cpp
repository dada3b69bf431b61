/*
 * Finds an object's colour by walking one shared list of getter and setter pairs, each answering
 * whether it handled the object. Reading stops at the first that answers, while writing goes
 * through the whole list. Register sets the order, and with it which colour a read returns.
 */
#include "engine/tween/ColorAccess.h"

#include "engine/object/GameObject.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

std::vector<ColorAccess::Entry>& ColorAccess::Entries() {
    // The engine's own drawing components come first.
    static std::vector<Entry> e = {
        {[](GameObject* go, Color& c) {
             auto* r = go->GetComponent<SpriteRenderer>();
             if (r) c = r->color;
             return r != nullptr;
         },
         [](GameObject* go, const Color& c) {
             auto* r = go->GetComponent<SpriteRenderer>();
             if (r) r->color = c;
             return r != nullptr;
         }},
        {[](GameObject* go, Color& c) {
             auto* g = go->GetComponent<Graphic>();
             if (g) c = g->color();
             return g != nullptr;
         },
         [](GameObject* go, const Color& c) {
             auto* g = go->GetComponent<Graphic>();
             if (g) g->SetColor(c);
             return g != nullptr;
         }},
    };
    return e;
}

void ColorAccess::Register(Getter get, Setter set, bool first) {
    auto& e = Entries();
    // With `first` the entry lands ahead of the built-in two, so its getter is asked before
    // theirs.
    e.insert(first ? e.begin() : e.end(), Entry{std::move(get), std::move(set)});
}

bool ColorAccess::TryGet(GameObject* go, Color& out) {
    if (!IsAlive(go)) return false;
    for (auto& e : Entries())
        if (e.get(go, out)) return true;
    return false;
}

bool ColorAccess::TrySet(GameObject* go, const Color& c) {
    if (!IsAlive(go)) return false;
    bool any = false;
    // The setter must stand before `|| any`: the other way round, the first success would skip the
    // remaining setters.
    for (auto& e : Entries()) any = e.set(go, c) || any;
    return any;
}
