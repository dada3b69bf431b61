#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/object/Component.h"

// Plays keyframed states of an AnimatorController on its object and the children its curves name.
// Enabling it restarts the default state (or the state last played) from its start. Steps in the
// animation phase on scaled time unless `unscaledTime`.
class Animator : public Component {
public:
    ~Animator() override;

    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;
    bool unscaledTime = false;

    // False (error logged) when the controller has no such state.
    bool Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& currentState() const { return state_; }
    // 0 at the start of the state, 1 at its end (beyond 1 while a looping state repeats).
    float normalizedTime() const;
    bool isPlaying() const { return playing_; }

    // "controller" (resource path), "speed", "unscaledTime".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

    static void StepAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float dt);
    void ApplyPose();
    const AnimatorController::State* current_ = nullptr;
    std::string state_;
    float time_ = 0.0f;
    bool playing_ = false;
    bool listed_ = false;
};
