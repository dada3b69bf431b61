#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

// An orthographic camera looking down -z at the xy plane. `orthographicSize` is half the visible
// height in world units; the width follows the screen's aspect. Screen points are pixels with the
// origin at the bottom left; viewport points run 0..1.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5.0f;
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    enum class ClearFlags { SolidColor, Depth, Nothing };
    ClearFlags clearFlags = ClearFlags::SolidColor;
    // Bit i set: the camera draws sprites whose object has layer i.
    unsigned cullingMask = ~0u;

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // Enabled cameras by depth, then creation order.
    static std::vector<Camera*> allCameras();

    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};
