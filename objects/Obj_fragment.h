#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

// A debris piece: flies from its start to its landing point on a ballistic curve while spinning,
// bounces up to three times along the ground, fades and goes back to the pool.
class Obj_fragment : public Component {
public:
    float ShotSpeed = 10;
    float time = 0;
    Vector3 pointA{};
    Vector3 pointB{};
    bool isHaveGX = false;
    float g = -10;
    Vector3 speed{};
    Vector3 Gravity{};
    Vector3 currentAngle{};
    bool isCanMove = false;
    float cur_ShotSpeed = 10;
    float cur_g = -10;
    float dTime = 0;
    int fDGxIndex = 0;
    std::array<float, 3> fDGxMu{0.9f, 0.3f, 0.2f};
    std::array<float, 3> fDGxSSpeedMu{1.0f, 0.5f, 0.5f};
    Vector3 fD_direction{};

    void InitState(const Vector3& _pointA, const Vector3& _pointB, bool _isHaveGX);

    // Makes the debris templates "Prefabs/SceneObj/TongYong/piece_<colour>_<index>" and those of the
    // families listed there (boxes, stones, ice, the key box, the door's lock and the door) from the
    // one piece described in "Prefabs/SceneObj/TongYong/debris".
    // Answers how many it made; 0, with the fault logged, when that data is missing or broken.
    static int ProvideDebrisTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    Color pieceColor = Color::white();  // the template's colour, before any fade
    void SetUpFlight();
    void Land();
};
