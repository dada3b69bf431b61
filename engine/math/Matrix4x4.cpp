/*
 * Inverts an affine matrix from the cofactors and determinant of its 3x3 block.
 */
#include "engine/math/Matrix4x4.h"

Matrix4x4 Matrix4x4::Inverse() const {
    // Affine inverse: invert the 3x3 block, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4x4 o;
    // A block that cannot be inverted, such as one with a zero scale, yields the identity.
    if (det == 0.0f) return o;
    float inv = 1.0f / det;
    o.m[0][0] = (e * i - f * h) * inv; o.m[1][0] = (c * h - b * i) * inv; o.m[2][0] = (b * f - c * e) * inv;
    o.m[0][1] = (f * g - d * i) * inv; o.m[1][1] = (a * i - c * g) * inv; o.m[2][1] = (c * d - a * f) * inv;
    o.m[0][2] = (d * h - e * g) * inv; o.m[1][2] = (b * g - a * h) * inv; o.m[2][2] = (a * e - b * d) * inv;
    Vector3 t{m[3][0], m[3][1], m[3][2]};
    // From p' = R*p + t follows p = R⁻¹*p' - R⁻¹*t, so the translation needs the finished 3x3
    // inverse.
    Vector3 it = o.MultiplyVector(t);
    o.m[3][0] = -it.x; o.m[3][1] = -it.y; o.m[3][2] = -it.z;
    return o;
}
