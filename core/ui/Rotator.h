#pragma once
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

// Turns its object about `pivot` (its world position when made) around the world up axis.
class Rotator : public Component {
public:
    Vector3 pivot{};
    float speed = 20.0f;  // degrees per second
    // "speed".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;
};
