#pragma once
#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace tween_detail {
inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Blend(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color Blend(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
inline float Gap(float a, float b) { return b > a ? b - a : a - b; }
inline float Gap(const Vector3& a, const Vector3& b) { return (b - a).magnitude(); }
inline float Gap(const Color& a, const Color& b) {
    Color d = b - a;
    return Vector3(d.r, d.g, d.b).magnitude() + (d.a > 0 ? d.a : -d.a);
}
}  // namespace tween_detail

// Drives one value from its current (or a given) start to an end through a getter and a setter.
template <typename T>
class PropertyTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Object* target, TweenChannel channel, Getter get, Setter set, T end, float duration)
        : Tween(duration, target, channel), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // Starts from `from` instead of the value found when the tween begins.
    PropertyTween* From(const T& from) { from_ = from; return this; }
    const T& endValue() const { return end_; }

protected:
    void Retarget(const T& end) { end_ = end; }

    void Begin() override {
        if (!from_) from_ = get_ ? get_() : end_;
    }
    void Apply(float eased) override { set_(tween_detail::Blend(*from_, end_, eased)); }
    float Distance() const override { return tween_detail::Gap(from_ ? *from_ : get_(), end_); }

private:
    Getter get_;
    Setter set_;
    T end_;
    std::optional<T> from_;
};
