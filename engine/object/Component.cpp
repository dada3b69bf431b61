/*
 * Ties a component to its object and to the engine services. Delayed calls go to DelayedCalls and
 * routines to RoutineRunner, both under this component, so MarkDestroyed can drop them together.
 * Changes made with SetEnabled are passed on to World. Until gameObject_ is set, a component
 * counts as inactive and has no transform.
 */
#include "engine/object/Component.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/schedule/DelayedCalls.h"

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    World::RefreshEnabled(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    if (!IsAlive()) return;
    DelayedCalls::Add(this, name, delay, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float interval, std::function<void()> fn) {
    if (!IsAlive()) return;
    // Invoke hands DelayedCalls::Add an interval of 0, so a repeating call must carry a positive
    // one.
    if (interval <= 0.00001f) {
        Log::Error(Str("InvokeRepeating \"", name, "\": the interval must be above zero"));
        return;
    }
    DelayedCalls::Add(this, name, firstDelay, interval, std::move(fn));
}

void Component::CancelInvoke() { DelayedCalls::Cancel(this, nullptr); }
void Component::CancelInvoke(const std::string& name) { DelayedCalls::Cancel(this, &name); }
bool Component::IsInvoking() const { return DelayedCalls::IsPending(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return DelayedCalls::IsPending(this, &name); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // enabled_ isn't looked at, so a disabled component on an active object can still start
    // routines.
    if (!IsAlive() || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error(Str("Routine couldn't be started because the object \"", gameObject_ ? gameObject_->name : "",
                       "\" is inactive or destroyed"));
        return {};
    }
    return RoutineRunner::Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { RoutineRunner::Stop(handle); }
void Component::StopAllCoroutines() { RoutineRunner::StopAll(this); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates with malloc, so its result is freed here, after the copy; freeing
    // null does nothing.
    std::free(demangled);
    return out;
}

void Component::LoadProperties(const nlohmann::json& props, TemplateContext&) {
    // Writes the field directly, without the World::RefreshEnabled call that SetEnabled makes. A
    // missing or non-boolean value keeps the current state.
    if (props.contains("enabled") && props["enabled"].is_boolean()) enabled_ = props["enabled"].get<bool>();
}

void Component::MarkDestroyed() {
    if (destroyed_) return;
    // Marked first, so Invoke and StartCoroutine already refuse new work while the old is dropped.
    Object::MarkDestroyed();
    RoutineRunner::StopAll(this);
    DelayedCalls::Cancel(this, nullptr);
}
