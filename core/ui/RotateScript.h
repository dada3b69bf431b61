#pragma once
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

// Turns its object about `axis` (in its own local space) at `speed` degrees per second.
class RotateScript : public Component {
public:
    float speed = 0.0f;
    Vector3 axis{};
    // "speed", "axis".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Update() override;
};
