/*
 * Turns linear progress into eased progress and converts between curves and their names. Evaluate
 * clamps its input, then picks a formula by enum value, with small helpers for the polynomial,
 * bounce and elastic families. The name functions share one table indexed by the enum value, and
 * Parse adds the logging and the fallback on top of FromName.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace {
constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;

// The order must match the Ease enum, since entries are read by its value; an entry moved here
// would silently give a curve the wrong name.
const char* const kNames[Easing::Count] = {
    "linear",
    "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInQuad", "easeOutQuad", "easeInOutQuad",
    "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc",
    "easeInBack", "easeOutBack", "easeInOutBack",
    "easeInElastic", "easeOutElastic", "easeInOutElastic",
    "easeInBounce", "easeOutBounce", "easeInOutBounce",
    "spring",
};

// Four parabolas, each shifted to the centre of its arc and raised to that arc's lowest value. The
// first reaches 1 at t = 1/2.75; the second dips to 0.75 at 1.5/2.75 and is back at 1 at 2/2.75,
// where the third takes over.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula misses 0 slightly at t = 0 (about -0.0005), so both ends are pinned to exact
    // values.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// The out and in-out forms of a polynomial curve of the given power.
float InPow(float t, int p) { return std::pow(t, static_cast<float>(p)); }
// The power curve turned round: for p = 2, t = 0.5 gives 1 - 0.25 = 0.75, where InPow gives 0.25.
float OutPow(float t, int p) { return 1 - std::pow(1 - t, static_cast<float>(p)); }
float InOutPow(float t, int p) {
    // The factor 2^(p-1) makes the halves meet at 0.5. For p = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(p - 1)) * std::pow(t, static_cast<float>(p))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(p)) / 2;
}

std::string Lower(std::string_view s) {
    std::string out;
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Progress outside the range holds the end value; this also keeps the square roots of the Circ
    // curves from negative arguments.
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // 2^-10 is about 0.001, not 0, so the start is pinned; OutExpo pins its end for the same
        // reason.
        case Ease::InExpo: return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float c = kBack * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic:
            // Each half runs a whole elastic curve at double speed and half height, meeting at
            // 0.5.
            return t < 0.5f ? InElastic(2 * t) / 2 : (OutElastic(2 * t - 1) + 1) / 2;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Spring: {
            // The swing is damped by (1 - t)^2.2, which falls to 0 at the end and leaves t itself.
            float s = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
            return t >= 1 ? 1.0f : s;
        }
    }
    return t;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    std::string want = Lower(name);
    // "OutQuad" arrives here as "outquad" and becomes "easeoutquad". An empty name becomes "ease",
    // which matches no entry.
    if (want.rfind("ease", 0) != 0 && want != "linear" && want != "spring") want = "ease" + want;
    for (int i = 0; i < Count; ++i)
        if (Lower(kNames[i]) == want) return static_cast<Ease>(i);
    return std::nullopt;
}

Ease Easing::Parse(std::string_view name, Ease fallback) {
    if (auto e = FromName(name)) return *e;
    Log::Error(Str("unknown easing \"", name, "\""));
    return fallback;
}

std::string Easing::Name(Ease ease) {
    int i = static_cast<int>(ease);
    // A value outside the enum answers "linear" instead of reading past the table.
    return i >= 0 && i < Count ? kNames[i] : "linear";
}
