#pragma once
#include <optional>
#include <string>
#include <string_view>

// The standard easing curves. Each maps progress 0..1 to 0..1 at the ends; Back, Elastic and
// Spring overshoot in between.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Spring,
};

class Easing {
public:
    static float Evaluate(Ease ease, float t);
    // By the names content uses: "linear", "spring", "easeOutExpo", "easeInOutQuad", ...
    // (case-insensitive; the "ease" prefix may be left out). Nullopt for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
    // As FromName, but logs an error naming the bad text and answers `fallback`.
    static Ease Parse(std::string_view name, Ease fallback = Ease::Linear);
    // "linear", "easeInQuad", ...
    static std::string Name(Ease ease);
    static constexpr int Count = static_cast<int>(Ease::Spring) + 1;
};
