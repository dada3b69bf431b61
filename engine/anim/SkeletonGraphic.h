#pragma once
#include "engine/anim/SkeletonPlayer.h"
#include "engine/ui/Image.h"

// A skeleton in the UI: an Image showing the frame of the animation it plays. Being a Graphic it
// takes the UI's colour, alpha and material (the grey one for locked items).
class SkeletonGraphic : public Image {
public:
    SkeletonGraphic();
    SkeletonPlayer skeleton;
    AnimationState& state() { return skeleton.state(); }

    // "skeletonDataAsset", "initialSkinName", "animationName", "loop", "timeScale", "flipX" and the
    // Image's own.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();
};
