#include "objects/Obj_fragment.h"

#include "core/Pool.h"
#include "engine/random/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

void Obj_fragment::OnEnable() {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = Color::white();
}

void Obj_fragment::InitState(const Vector3& _pointA, const Vector3& _pointB, bool _isHaveGX) {
    dTime = 0;
    fDGxIndex = 0;
    pointA = _pointA;
    pointB = _pointB;
    isHaveGX = _isHaveGX;
    cur_ShotSpeed = ShotSpeed;
    cur_g = g;
    const float dx = pointB.x - pointA.x;
    fD_direction = dx > 0 ? Vector3(1, 0, 0) : dx < 0 ? Vector3(-1, 0, 0) : Vector3();
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->sortingOrder = 51;
    currentAngle = Vector3(0, 0, static_cast<float>(Random::Range(0, 360)));
    SetUpFlight();
}

// The launch speed overshoots an exact throw a little (0.55 of the gravity term, not 0.5).
void Obj_fragment::SetUpFlight() {
    time = Vector3::Distance(pointA, pointB) / cur_ShotSpeed;
    if (time <= 0) time = 0.001f;
    transform()->SetPosition(pointA);
    speed = Vector3((pointB.x - pointA.x) / time, (pointB.y - pointA.y) / time - 0.55f * cur_g * time,
                    (pointB.z - pointA.z) / time);
    Gravity = Vector3();
    isCanMove = true;
}

void Obj_fragment::FixedUpdate() {
    if (!isCanMove) return;
    const float h = Time::fixedDeltaTime;
    dTime += h;
    Gravity.y = cur_g * dTime;
    transform()->SetPosition(transform()->position() + (speed + Gravity) * h);
    currentAngle.z += speed.x * h * -100;
    transform()->SetEulerAngles(currentAngle);
}

void Obj_fragment::Update() {
    if (isCanMove && transform()->position().y < pointB.y) Land();
}

void Obj_fragment::Land() {
    isCanMove = false;
    transform()->SetPosition(pointB);
    if (isHaveGX && fDGxIndex < 3) {
        const int k = fDGxIndex;
        dTime = 0;
        pointB = pointB + fD_direction * fDGxMu[k];
        pointA = transform()->position();
        cur_ShotSpeed = fDGxSSpeedMu[k] * 1.5f;
        cur_g = fDGxSSpeedMu[k] * -10;
        fDGxIndex += 1;
        SetUpFlight();
        return;
    }
    Ref<GameObject> self = gameObject();
    if (isHaveGX) {
        Tweens::Fade(gameObject(), 0.01f, 0.4f)->OnComplete([self] { Pool::GetInstance()->Recovery(self.Get()); });
        return;
    }
    Invoke("Recover", 1.5f, [self] { Pool::GetInstance()->Recovery(self.Get()); });
}
