/*
 * Shows a skeleton through a SpriteRenderer on the same object. The skeleton's change callback
 * leads to Redraw, which copies the current frame, colour, flip and material to the renderer.
 * Material and sorting order are also kept here, so they can be set before the renderer exists.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/anim/FrameArt.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Material.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/tween/ColorAccess.h"

REGISTER_COMPONENT(SkeletonAnimation);

namespace {
// The figure's colour belongs to the skeleton (the renderer shows it times the skin's tint), so
// colour tweens and animators drive the skeleton.
void InstallColorAccess() {
    // Each constructor calls this, but the accessors are global and need registering only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    ColorAccess::Register(
        [](GameObject* go, Color& c) {
            // Returning false tells the caller that this object has no skeleton to colour.
            auto* s = go->GetComponent<SkeletonAnimation>();
            if (s) c = s->skeleton.color;
            return s != nullptr;
        },
        [](GameObject* go, const Color& c) {
            auto* s = go->GetComponent<SkeletonAnimation>();
            if (s) s->skeleton.color = c;
            return s != nullptr;
        },
        true);
}
}  // namespace

SkeletonAnimation::SkeletonAnimation() {
    InstallColorAccess();
    // The callback is hooked up before the component has an object, which is why Redraw checks for
    // one.
    skeleton.onChanged = [this] { Redraw(); };
}

SpriteRenderer* SkeletonAnimation::renderer() const { return GetComponent<SpriteRenderer>(); }

// Reuses a renderer already on the object and gives it the order stored so far.
void SkeletonAnimation::Awake() {
    if (!renderer()) gameObject()->AddComponent<SpriteRenderer>();
    renderer()->sortingOrder = sortingOrder_;
}

void SkeletonAnimation::OnEnable() {
    skeleton.Initialize(false);
    skeleton.SetActive(true);
    Redraw();
}

void SkeletonAnimation::OnDisable() { skeleton.SetActive(false); }

void SkeletonAnimation::SetMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    Redraw();
}

void SkeletonAnimation::SetSortingOrder(int order) {
    sortingOrder_ = order;
    if (auto* r = renderer()) r->sortingOrder = order;
}

// Overwrites the renderer's sprite, colour, flip and material, so values set on it directly last
// only until the next redraw.
void SkeletonAnimation::Redraw() {
    SpriteRenderer* r = ::IsAlive(this) && gameObject() ? renderer() : nullptr;
    if (!r) return;
    r->sprite = FrameArt::ForSkeleton(skeleton);
    r->color = skeleton.color * skeleton.SkinTint();
    r->flipX = skeleton.flipX;
    r->material = material_;
}

void SkeletonAnimation::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    skeleton.LoadProperties(props);
    std::string mat;
    if (props::Read(props, "material", mat) && !mat.empty()) {
        // The material loader has to be registered before the load that uses it.
        Material::RegisterLoader();
        material_ = Resources::Load<Material>(mat);
    }
    // The value is read straight into the field; the setter then passes it to a renderer that may
    // already exist.
    if (props::Read(props, "sortingOrder", sortingOrder_)) SetSortingOrder(sortingOrder_);
}
