#pragma once
#include <memory>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/object/Component.h"

class Material;
class SpriteRenderer;

// A skeleton in the world, drawn by the SpriteRenderer on its object (added when missing) with
// the frame of the animation it plays, tinted by skin and colour, mirrored by flipX.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation();
    SkeletonPlayer skeleton;
    AnimationState& state() { return skeleton.state(); }
    // Grey or default (null) material of the drawn figure.
    void SetMaterial(std::shared_ptr<Material> m);
    std::shared_ptr<Material> material() const { return material_; }
    // Draw order of the figure.
    void SetSortingOrder(int order);
    SpriteRenderer* renderer() const;

    // "skeletonDataAsset", "initialSkinName", "animationName", "loop", "timeScale", "flipX",
    // "material", "sortingOrder".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();
    std::shared_ptr<Material> material_;
    int sortingOrder_ = 0;
};
