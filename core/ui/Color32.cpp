/*
 * Converts float colours to 8-bit ones and blends 8-bit colours, clamping so that no channel
 * wraps.
 */
#include "core/ui/Color32.h"

#include <algorithm>
#include <cmath>

namespace {
uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }
// b - a is a signed int, so falling blends work: 200 to 100 at 0.25 gives 175.
uint8_t Blend(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(a + (b - a) * t); }
}  // namespace

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {Blend(x.r, y.r, t), Blend(x.g, y.g, t), Blend(x.b, y.b, t), Blend(x.a, y.a, t)};
}

Color32 Color32::From(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
