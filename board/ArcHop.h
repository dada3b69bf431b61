#pragma once
#include <functional>
#include <optional>

#include "engine/math/Vector.h"

class Transform;

// The arc hop shared by the hero, the elites, boxes, gems and the bomb: up to an apex above the
// middle of the way, then down onto the landing point, chasing along an arc whose centre lies
// below the midpoint and is recomputed each frame. Speeds change by a fixed step per frame.
struct ArcHop {
    Vector3 targetPos{};
    Vector3 pt_targetPos{};
    int moveIndex = 3;
    bool isCanUpdateMove = false;
    Vector3 _center{};
    Vector3 _start{};
    Vector3 _end{};
    Vector3 _moveValueV3{0, 8, 0};
    float _xCenter = 0;
    float _moveTime = 0;
    float _speed = 1;
    float speedFloor = 0.01f;
    // The speed the fall starts from at the apex; none: the speed the hop has there goes on.
    std::optional<float> fallStartSpeed = -0.6f;

    // A hop from `_from` to the world point `_landing`, rising to `_apexHeight`.
    void Start(const Vector3& _from, const Vector3& _landing, float _apexHeight, float _startSpeed);
    // One frame of `_dt` seconds; true on the frame it lands (the object then stands on the landing
    // point exactly).
    bool Step(Transform* _t, float _dt);
};

// The four-step settle of an object that has just arrived in its cell (`_targetPos`).
class LandingBounce {
public:
    static void MoveToTargetPos_1(Transform* _t, const Vector3& _targetPos);
};
