#pragma once
#include "engine/math/Vector.h"

class Camera;
class RectTransform;

// Conversions between screen points (pixels, origin bottom left), world points and UI rectangles.
// `cam` is the camera that shows the rectangle's canvas (the UI camera); with null the canvas of
// the rectangle decides (a canvas without a camera maps straight onto the screen).
class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& world);
    // False when the rectangle is on no canvas.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam,
                                                   Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam,
                                                   Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam = nullptr);
    // A world point seen by `worldCam` (the board camera), in `rect`'s local coordinates.
    static bool WorldToLocalPointInRectangle(const Camera* worldCam, const RectTransform* rect, const Vector3& world,
                                             Vector2& local);
};
