/*
 * Carries an object around a fixed vertical axis through the position it had in Awake.
 */
#include "core/ui/Rotator.h"

#include "engine/math/Quaternion.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"

void Rotator::Awake() { pivot = transform()->position(); }

void Rotator::Update() {
    Quaternion turn = Quaternion::AngleAxis(speed * Time::deltaTime, Vector3::up());
    Transform* t = transform();
    // The offset from the pivot is turned, so an object still on its pivot only spins in place,
    // while one moved away circles it at an unchanged distance.
    t->SetPosition(pivot + turn * (t->position() - pivot));
    t->SetRotation(turn * t->rotation());
}

void Rotator::LoadProperties(const nlohmann::json& props, TemplateContext&) { props::Read(props, "speed", speed); }
