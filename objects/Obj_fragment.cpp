/*
 * Throws a debris piece along an arc, lets it bounce or lie still, and recycles it; it also builds
 * the templates such pieces are made from. InitState sets the flight up, FixedUpdate moves the
 * piece, and Update watches for it to sink below the landing height and calls Land. Land either
 * sets up the next, shorter hop through SetUpFlight or ends the piece's life.
 */
#include "objects/Obj_fragment.h"

#include <nlohmann/json.hpp>

#include "core/Pool.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/random/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

void Obj_fragment::Awake() {
    if (auto* sprite = GetComponent<SpriteRenderer>()) pieceColor = sprite->color;
}

// A piece taken back from the pool starts in its own colour again, not faded out.
void Obj_fragment::OnEnable() {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = pieceColor;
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
    // Equal start and end points give a time of zero, which the divisions below cannot take.
    // Bounces after a purely vertical throw get here too, because fD_direction is then zero.
    if (time <= 0) time = 0.001f;
    transform()->SetPosition(pointA);
    // A level throw over 10 units at speed 10 takes 1 s, so with g at -10 the upward speed is 0.55
    // * 10 * 1 = 5.5. The piece is back at its launch height after about 1.1 s, slightly past
    // pointB, and Land snaps it onto the point.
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
    // Spin follows horizontal speed: 10 units per second to the right turns the piece 1000 degrees
    // per second clockwise.
    currentAngle.z += speed.x * h * -100;
    transform()->SetEulerAngles(currentAngle);
}

void Obj_fragment::Update() {
    if (isCanMove && transform()->position().y < pointB.y) Land();
}

void Obj_fragment::Land() {
    isCanMove = false;
    transform()->SetPosition(pointB);
    // Each bounce has its own length, speed and gravity. The first covers 0.9 units at speed 1.5
    // under g -10, so it lasts 0.6 s; the second covers 0.3 units at speed 0.75 under g -5.
    if (isHaveGX && fDGxIndex < 3) {
        const int k = fDGxIndex;
        // Gravity is computed from dTime, so each hop must start from zero or it would begin with
        // the fall speed of the last one.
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
    // Pieces that do not bounce lie still for 1.5 s and then vanish without a fade.
    Invoke("Recover", 1.5f, [self] { Pool::GetInstance()->Recovery(self.Get()); });
}

int Obj_fragment::ProvideDebrisTemplates() {
    const std::string root = "Prefabs/SceneObj/";
    const std::string folder = root + "TongYong/";
    auto data = Resources::Load<TextAsset>(folder + "debris");
    if (!data) return 0;
    // With exceptions turned off, broken text gives a discarded value, which the next check turns
    // into a logged error.
    nlohmann::json d = nlohmann::json::parse(data->text, nullptr, false);
    if (d.is_discarded() || !d["colours"].is_array() || !d["scales"].is_array() || !d["piece"].is_object()) {
        Log::Error(Str("resource ", folder, "debris: needs \"colours\", \"scales\" and \"piece\""));
        return 0;
    }
    int made = 0;
    auto provide = [&](const std::string& path, const std::string& colour, float scale) {
        // Works on a copy, so the name, scale and colour of one template do not leak into the
        // next.
        nlohmann::json node = d["piece"];
        node["name"] = path.substr(path.rfind('/') + 1);
        node["transform"]["scale"] = {scale, scale, 1};
        for (auto& comp : node["components"])
            if (comp.value("type", "") == "SpriteRenderer") comp["color"] = colour;
        std::string error;
        auto tmpl = Template::Parse(node.dump(), path, error);
        if (!tmpl) {
            Log::Error(error);
            return;
        }
        Resources::Provide(path, tmpl);
        ++made;
    };
    // Names count from 1: two colours and three scales make six templates, from piece_1_1 to
    // piece_2_3.
    for (size_t c = 0; c < d["colours"].size(); ++c)
        for (size_t n = 0; n < d["scales"].size(); ++n)
            provide(folder + "piece_" + std::to_string(c + 1) + "_" + std::to_string(n + 1),
                    d["colours"][c].get<std::string>(), d["scales"][n].get<float>());
    // The other objects' debris: one colour per family, sizes varying around its scale.
    for (const auto& family : d.value("families", nlohmann::json::array())) {
        const std::string path = family.value("path", "");
        const int count = family.value("count", 0);
        const float scale = family.value("scale", 0.15f);
        if (path.empty() || count <= 0) {
            Log::Error(Str("resource ", folder, "debris: a family needs a \"path\" and a \"count\""));
            continue;
        }
        // The size factor repeats over three pieces as 1.0, 1.2, 0.8; a family scale of 0.15 gives
        // 0.15, 0.18 and 0.12.
        for (int n = 1; n <= count; ++n)
            provide(root + path + std::to_string(n), family.value("colour", "#FFFFFF"),
                    scale * (0.8f + 0.4f * static_cast<float>(n % 3) / 2.0f));
    }
    return made;
}
