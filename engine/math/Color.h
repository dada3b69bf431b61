/*
 * A float colour value with named constants, byte and hex conversion, blending and per-channel
 * arithmetic. The operators do not clamp, so sums and products may leave 0..1 until ToHtml clamps
 * them for output.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Mathf.h"

// Linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Dividing by 255 maps 255 to exactly 1; 128 becomes about 0.502.
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false on anything else.
    static bool TryParseHtml(const std::string& text, Color& out);
    std::string ToHtml(bool withAlpha = true) const;

    // Alpha is blended like the other channels, without weighting the colour by it.
    static Color Lerp(const Color& x, const Color& y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too, so white times 0.5 is a half-transparent gray.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // The tolerance is far below one byte step (1/255, about 0.0039), so colours built from
    // different bytes still compare unequal.
    bool operator==(const Color& o) const {
        return Mathf::Abs(r - o.r) < 1e-4f && Mathf::Abs(g - o.g) < 1e-4f && Mathf::Abs(b - o.b) < 1e-4f &&
               Mathf::Abs(a - o.a) < 1e-4f;
    }
    bool operator!=(const Color& o) const { return !(*this == o); }
};
