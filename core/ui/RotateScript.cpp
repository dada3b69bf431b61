/*
 * Spins an object a little further each frame, with speed and axis read from the template.
 */
#include "core/ui/RotateScript.h"

#include "engine/math/Quaternion.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"

void RotateScript::Update() {
    Transform* t = transform();
    // The turn is multiplied on the right, so it applies in the object's own space; at speed 90 it
    // makes a quarter turn per second at any frame rate.
    t->SetLocalRotation(t->localRotation() * Quaternion::AngleAxis(speed * Time::deltaTime, axis));
}

void RotateScript::LoadProperties(const nlohmann::json& props, TemplateContext&) {
    props::Read(props, "speed", speed);
    props::Read(props, "axis", axis);
}
