#pragma once
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/tween/Ease.h"

// A pop-in: the object grows from `size` to full size in `time` seconds of real time (a paused
// game still shows it), each time it is enabled while `auto` is on.
class UIScaleAnimation : public Component {
public:
    Ease easyType = Ease::InOutQuad;
    float time = 0.2f;
    Vector3 size{0.1f, 0.1f, 0.1f};
    bool autoPlay = true;  // "auto" in templates

    void SetScale();
    void DisplayFinish() {}
    // "easyType" (an easing name), "time", "size", "auto".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void OnEnable() override;
};
