/*
 * Shows a skeleton through the Image it derives from, redrawing on enable and whenever the
 * skeleton reports a change.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <algorithm>

#include "engine/anim/FrameArt.h"
#include "engine/render2d/Sprite.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(SkeletonGraphic);

SkeletonGraphic::SkeletonGraphic() {
    skeleton.onChanged = [this] { Redraw(); };
}

void SkeletonGraphic::OnEnable() {
    Image::OnEnable();
    skeleton.Initialize(false);
    skeleton.SetActive(true);
    Redraw();
}

void SkeletonGraphic::OnDisable() {
    // The skeleton stops before the base class is disabled, the reverse of the order in OnEnable.
    skeleton.SetActive(false);
    Image::OnDisable();
}

void SkeletonGraphic::Redraw() {
    if (!::IsAlive(this) || !gameObject()) return;
    auto sprite = FrameArt::ForSkeleton(skeleton);
    // The sprite is set only when the frame differs, while the tint is refreshed on each redraw.
    if (sprite != this->sprite()) SetSprite(sprite);
    SetTint(skeleton.SkinTint());
}

void SkeletonGraphic::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Image::LoadProperties(props, ctx);
    skeleton.LoadProperties(props);
}
