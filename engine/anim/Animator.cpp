/*
 * Advances keyframed states over time and writes their sampled values to transforms, colours and
 * active flags. Enabled animators sit in one shared list that a single engine system walks, so
 * enabling, disabling and destroying must keep that list in step. Play selects a state and poses
 * the objects at once; later steps move the clock and pose again until a non-looping state reaches
 * its end.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/ColorAccess.h"

REGISTER_COMPONENT(Animator);

namespace {
std::vector<Animator*>& Live() {
    static std::vector<Animator*> a;
    return a;
}
}  // namespace

Animator::~Animator() { std::erase(Live(), this); }

void Animator::OnEnable() {
    static const bool installed = [] {
        Engine::AddSystem(Engine::Phase::Animation, [] { Animator::StepAll(); }, 10);
        return true;
    }();
    (void)installed;
    // A second entry in the list would advance this animator twice per step.
    if (!listed_) Live().push_back(this);
    listed_ = true;
    std::string restart = state_.empty() && controller ? controller->defaultState : state_;
    if (!restart.empty()) Play(restart);
}

void Animator::OnDisable() {
    std::erase(Live(), this);
    listed_ = false;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    // The lookup comes before any member changes, so a failed call leaves the current state
    // running.
    const AnimatorController::State* s = controller ? controller->Find(state) : nullptr;
    if (!s) {
        Log::Error(Str("animator on \"", gameObject()->name, "\" has no state \"", state, "\""));
        return false;
    }
    current_ = s;
    state_ = state;
    time_ = normalizedTime * s->length;
    playing_ = true;
    ApplyPose();
    return true;
}

float Animator::normalizedTime() const {
    return current_ && current_->length > 0 ? time_ / current_->length : (current_ ? 1.0f : 0.0f);
}

void Animator::StepAll() {
    // Posing can switch objects on or off, which edits the live list, so the walk uses a copy. The
    // search skips animators removed during the pass; ones added during it wait for the next.
    auto list = Live();
    for (Animator* a : list)
        if (std::find(Live().begin(), Live().end(), a) != Live().end())
            a->Advance(a->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void Animator::Advance(float dt) {
    if (!playing_ || !current_) return;
    time_ += dt * speed;
    // With length 0.4, a step from 0.39 to 0.41 is pulled back to 0.4, so the last pose lands on
    // the end of the curves.
    if (!current_->loop && time_ >= current_->length) {
        time_ = current_->length;
        playing_ = false;
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    // The clock of a looping state is wrapped only here: 1.0 s in a 0.4 s state samples at 0.2 s.
    float t = current_->loop && current_->length > 0 ? std::fmod(time_, current_->length) : time_;
    for (const auto& c : current_->curves) {
        Transform* tr = c.path.empty() ? transform() : transform()->Find(c.path);
        if (!tr) continue;
        // A curve without keys leaves these values as they are.
        float v[4] = {0, 0, 0, 1};
        c.Sample(t, v);
        using P = AnimatorController::Property;
        switch (c.property) {
            case P::Position: tr->SetLocalPosition({v[0], v[1], v[2]}); break;
            case P::Scale: tr->SetLocalScale({v[0], v[1], v[2]}); break;
            case P::Rotation: tr->SetLocalEulerAngles({v[0], v[1], v[2]}); break;
            case P::Color: ColorAccess::TrySet(tr->gameObject(), Color(v[0], v[1], v[2], v[3])); break;
            case P::Active: tr->gameObject()->SetActive(v[0] >= 0.5f); break;
        }
    }
}

void Animator::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    std::string path;
    if (props::Read(props, "controller", path) && !path.empty()) controller = AnimatorController::Load(path);
    props::Read(props, "speed", speed);
    props::Read(props, "unscaledTime", unscaledTime);
}
