/*
 * Builds rotations from axes or Euler angles, composes and blends them, and turns vectors with
 * them. Rotating and inverting assume unit length; normalized() restores it when rounding has
 * drifted.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector.h"

// Rotation as a unit quaternion. Euler angles are in degrees and applied in Z, X, Y order.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // A quaternion stores half the angle: 90 degrees about Y gives about (0, 0.707, 0, 0.707). An
    // axis too short to normalize becomes zero, and the result turns nothing.
    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        Vector3 a = axis.normalized();
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    static Quaternion Euler(float ex, float ey, float ez) {
        // Z first, then X, then Y.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }

    Vector3 eulerAngles() const {
        // Inverse of Euler() above (Y * X * Z).
        float sinx = 2.0f * (w * x - y * z);
        // Rounding can push the value slightly past 1, where asin would return NaN.
        sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
        float ex, ey, ez;
        // Within about a degree of X = ±90, the Y and Z turns share one axis and only their
        // combination is defined. Y takes it all and Z is set to 0.
        if (std::fabs(sinx) > 0.9999f) {
            ex = std::asin(sinx);
            ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
            ez = 0.0f;
        } else {
            ex = std::asin(sinx);
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
        }
        // Brings angles into 0..360, so -90 reads as 270; values a hair under 360 snap to 0.
        auto norm = [](float r) {
            float d = r * Mathf::Rad2Deg;
            while (d < 0) d += 360.0f;
            while (d >= 360.0f) d -= 360.0f;
            if (d > 359.9995f) d = 0.0f;
            return d;
        };
        return {norm(ex), norm(ey), norm(ez)};
    }

    // Applies `q` first, then this rotation; swapping the operands generally changes the result.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Equals q * v * Inverse(q) for a unit quaternion, with two cross products instead of two full
    // products.
    Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // The conjugate, which is the inverse only at unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static Quaternion Inverse(const Quaternion& q) { return q.Inverse(); }
    static Quaternion Slerp(const Quaternion& a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        // q and -q are the same rotation; flipping the sign picks the shorter arc.
        if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
        // For nearly equal rotations the sine divisor below approaches zero, so blend linearly and
        // restore unit length.
        if (d > 0.9995f) {
            Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
            return r.normalized();
        }
        float th = std::acos(d), s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    Quaternion normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 0 ? Quaternion{x / m, y / m, z / m, w / m} : identity();
    }
    // The absolute value makes q and -q equal. The threshold accepts rotations within about 0.16
    // degrees of each other.
    bool operator==(const Quaternion& q) const {
        return std::fabs(x * q.x + y * q.y + z * q.z + w * q.w) > 0.999999f;
    }
};
