/*
 * Builds, combines, applies and inverts affine transforms. Columns 0 to 2 hold the transformed
 * axes and column 3 the translation. MultiplyPoint and MultiplyVector do not read the bottom row,
 * so they do no perspective divide.
 */
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

// Column-major 4x4 matrix for affine transforms (m[col][row]).
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    // Scale acts first, then rotation, then translation. With scale (2, 1, 1), 90 degrees about Z
    // and translation (5, 0, 0), the point (1, 0, 0) goes to (5, 2, 0).
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
        Matrix4x4 o;
        Vector3 cx = r * Vector3{s.x, 0, 0}, cy = r * Vector3{0, s.y, 0}, cz = r * Vector3{0, 0, s.z};
        o.m[0][0] = cx.x; o.m[0][1] = cx.y; o.m[0][2] = cx.z; o.m[0][3] = 0;
        o.m[1][0] = cy.x; o.m[1][1] = cy.y; o.m[1][2] = cy.z; o.m[1][3] = 0;
        o.m[2][0] = cz.x; o.m[2][1] = cz.y; o.m[2][2] = cz.z; o.m[2][3] = 0;
        o.m[3][0] = t.x; o.m[3][1] = t.y; o.m[3][2] = t.z; o.m[3][3] = 1;
        return o;
    }
    // The right operand is applied first, so parent * child takes child space to the parent's
    // outer space.
    Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 o;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                float v = 0;
                for (int k = 0; k < 4; ++k) v += m[k][r] * b.m[c][k];
                o.m[c][r] = v;
            }
        return o;
    }
    Vector3 MultiplyPoint(const Vector3& p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
                m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
    }
    // Leaves out column 3, so directions and offsets are turned and scaled but not moved.
    Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
    // General inverse (affine matrices only need the 3x3 part, but keep it general).
    Matrix4x4 Inverse() const;
};
