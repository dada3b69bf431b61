/*
 * Converts points between world, viewport and screen space for orthographic cameras, and finds the
 * cameras to draw with. Viewport space is the middle step: world to screen and back both pass
 * through it. Each camera enters a shared list when constructed and leaves it when destroyed, so
 * that list is in creation order, which decides ties.
 */
#include "engine/render2d/Camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/render2d/Screen.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"


namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }
// The list holds raw pointers, so a camera must be taken out before its memory goes.
Camera::~Camera() { std::erase(Registry(), this); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

// The camera's position maps to 0.5, 0.5. With size 5 and aspect 2 the view is 20 units wide, so a
// point 10 units to the right gets x = 10 / 20 + 0.5 = 1, the right edge.
Vector3 Camera::WorldToViewportPoint(const Vector3& w) const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {(w.x - c.x) / (2 * halfW) + 0.5f, (w.y - c.y) / (2 * halfH) + 0.5f, w.z - c.z};
}

// The exact inverse of WorldToViewportPoint; change the two together. z is a distance from the
// camera in viewport space and becomes absolute again here.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, c.z + v.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}
Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}
Vector3 Camera::WorldToScreenPoint(const Vector3& w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }
Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
    // The sort must be stable to keep creation order among cameras of equal depth.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        // The first tagged camera in creation order wins; depth plays no part.
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    props::Read(p, "orthographicSize", orthographicSize);
    props::Read(p, "depth", depth);
    props::Read(p, "backgroundColor", backgroundColor);
    int mask = 0;
    // The mask is read as a signed number, so -1 in the data sets all the bits and selects every
    // layer.
    if (props::Read(p, "cullingMask", mask)) cullingMask = static_cast<unsigned>(mask);
}
