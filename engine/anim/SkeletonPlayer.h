#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"


// The skeleton of one world or UI skeleton component: its data, skin, mirroring, colour and
// AnimationState, advanced once per frame in the engine's animation phase while its component is
// active and enabled.
class SkeletonPlayer {
public:
    SkeletonPlayer();
    ~SkeletonPlayer();
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    std::shared_ptr<SkeletonData> skeletonDataAsset;
    std::string initialSkinName;     // empty: the data's default skin
    std::string startingAnimation;   // played on track 0 by Initialize, when set
    bool startingLoop = true;
    float timeScale = 1.0f;
    bool unscaledTime = false;
    bool flipX = false;
    Color color = Color::white();

    // Rebuilds the skeleton from its data: a new AnimationState (listeners are dropped: hook them
    // up again), the initial skin, the starting animation. Without `overwrite` an already built
    // skeleton is kept.
    void Initialize(bool overwrite);
    // Swaps the data and rebuilds.
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    bool valid() const { return state_ != nullptr; }
    AnimationState& state();

    // False (error logged) when the data has no such skin; the skin stays.
    bool SetSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }
    Color SkinTint() const;

    // What to draw now: the animation on the lowest busy track and its frame (-1 when none).
    const AnimationData* CurrentAnimation() const;
    int CurrentFrame() const;

    void Step(float scaledDt, float unscaledDt);
    // Called after each step and each Initialize (the drawing component redraws here).
    std::function<void()> onChanged;
    // "skeletonDataAsset" (resource path), "initialSkinName", "animationName", "loop",
    // "timeScale", "flipX".
    void LoadProperties(const nlohmann::json& props);

    // Steps every enabled player (the engine's animation phase calls this).
    static void StepAll();
    static int ActiveCount();
    // Players take part in StepAll only while their component says so.
    void SetActive(bool on);

private:
    TrackEntry* CurrentEntry() const;
    std::unique_ptr<AnimationState> state_;
    std::string skin_;
    bool active_ = false;
};
