#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include "engine/render2d/Camera.h"
class RectTransform;
class DrawList;

// The root of a UI tree. Its rectangle is the screen in canvas units: the canvas scales with the
// window so that the reference resolution (1080 x 1920) fits, matching width or height by
// `matchWidthOrHeight` (0 width, 1 height, between: a log blend). With a `worldCamera` (the UI
// camera) the canvas sits in that camera's world and the camera is sized to show it exactly; without
// one it maps straight onto the screen. Canvases draw after the world, by sortingOrder, then in
// sibling order of their roots; inside a canvas in hierarchy order.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* cam);

    float scaleFactor() const;
    RectTransform* rectTransform() const;
    // Canvas units <-> screen pixels (bottom-left origin), through the UI camera when there is one.
    Vector2 WorldToScreen(const Vector3& world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Enabled canvases that are roots of their UI trees, in draw order.
    static std::vector<Canvas*> RootCanvases();
    // Sizes every root canvas and its camera to the screen, then rebuilds layout and meshes.
    static void LayoutAll();
    static void DrawAll(DrawList& list);
    // Makes the UI systems run (layout in the Layout phase, canvases in the draw list, events).
    static void Install();

    // "referenceResolution", "matchWidthOrHeight", "sortingOrder".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

private:
    void FitToScreen();
    Ref<Camera> camera_;
    // scaleFactor() for the inputs it was last worked out from: every UI vertex asks for it.
    struct Scale {
        int width = -1, height = -1;
        Vector2 reference;
        float match = 0;
        float factor = 1;
    };
    mutable Scale scale_;
};
