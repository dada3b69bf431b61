#pragma once
#include "engine/math/Vector.h"

// One rectangle for DrawRect, by two corners in screen pixels.
struct RectToDrawInfo {
    Vector2 startPoint;
    Vector2 endPoint;
    RectToDrawInfo(float startX, float startY, float endX, float endY) : startPoint(startX, startY), endPoint(endX, endY) {}
};
