/*
 * Enabling the component or calling SetScale snaps the scale to `size` and tweens it to 1 on each
 * axis, with settings that LoadProperties reads from a template.
 */
#include "core/ui/UIScaleAnimation.h"

#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"

void UIScaleAnimation::OnEnable() {
    if (autoPlay) SetScale();
}

void UIScaleAnimation::SetScale() {
    // Set before the tween starts, because the tween is given only its target.
    transform()->SetLocalScale(size);
    Tweens::Scale(transform(), {1, 1, 1}, time)->SetEase(easyType)->SetUpdate(true)->OnComplete([this] {
        DisplayFinish();
    });
}

void UIScaleAnimation::LoadProperties(const nlohmann::json& props, TemplateContext&) {
    std::string ease;
    if (props::Read(props, "easyType", ease)) easyType = Easing::Parse(ease, easyType);
    props::Read(props, "time", time);
    props::Read(props, "size", size);
    props::Read(props, "auto", autoPlay);
}
