#pragma once
#include <cstdint>

#include "engine/math/Color.h"

// A colour of 8-bit channels; blends work on the whole numbers.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    // a + (b - a) * t per channel, t clamped to 0..1, truncated.
    static Color32 Lerp(Color32 x, Color32 y, float t);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    static Color32 From(const Color& c);
    bool operator==(const Color32&) const = default;
};
