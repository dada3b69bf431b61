/*
 * Keeps a process-wide list of existing masks, maintained by constructor and destructor, and hands
 * out the live, enabled ones. The list holds plain pointers and owns nothing.
 */
#include "engine/render2d/SpriteMask.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render2d/Atlas.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"


namespace {
std::vector<SpriteMask*>& Registry() {
    static std::vector<SpriteMask*> all;
    return all;
}
}  // namespace

SpriteMask::SpriteMask() { Registry().push_back(this); }
SpriteMask::~SpriteMask() { std::erase(Registry(), this); }

Rect SpriteMask::worldBounds() const {
    Vector2 size = sprite ? sprite->worldSize() : Vector2{1, 1};
    Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    Vector3 s = transform()->lossyScale();
    Vector3 p = transform()->position();
    // Only position and scale count here, not rotation: a 2 x 1 sprite with a centred pivot at
    // scale 3 covers 6 x 3 around its position.
    float w = size.x * s.x, h = size.y * s.y;
    return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

std::vector<SpriteMask*> SpriteMask::Active() {
    std::vector<SpriteMask*> out;
    for (SpriteMask* m : Registry())
        if (m->IsAlive() && m->isActiveAndEnabled()) out.push_back(m);
    return out;
}

void SpriteMask::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    std::string name;
    if (props::Read(p, "sprite", name)) sprite = Atlas::GetSprite(name);
}
