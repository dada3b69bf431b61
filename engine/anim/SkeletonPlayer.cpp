/*
 * Runs a skeleton's animation state from frame to frame and answers which picture of it to draw.
 * Constructing the first player hooks StepAll into the engine's animation phase; SetActive enters
 * a player in a shared list, and StepAll walks that list, advancing the states and calling
 * onChanged. LoadProperties only stores settings; Initialize turns them into a fresh state with
 * its skin and starting animation, which the frame queries then read.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"

namespace {
std::vector<SkeletonPlayer*>& Players() {
    static std::vector<SkeletonPlayer*> p;
    return p;
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // After the tweens (-100), so a skeleton moved by a tween draws where the tween put it.
    Engine::AddSystem(Engine::Phase::Animation, [] { SkeletonPlayer::StepAll(); }, 0);
}
}  // namespace

SkeletonPlayer::SkeletonPlayer() { Install(); }

SkeletonPlayer::~SkeletonPlayer() { SetActive(false); }

void SkeletonPlayer::SetActive(bool on) {
    // Without this return a second SetActive(true) would list the player twice and step it twice a
    // frame.
    if (on == active_) return;
    active_ = on;
    auto& list = Players();
    if (on)
        list.push_back(this);
    else
        std::erase(list, this);
}

void SkeletonPlayer::StepAll() {
    auto list = Players();  // a handler may enable or disable players
    // The copy holds bare pointers, so each is looked up in the live list before use: a player
    // disabled or destroyed by an earlier handler is skipped without being touched.
    for (SkeletonPlayer* p : list)
        if (std::find(Players().begin(), Players().end(), p) != Players().end())
            p->Step(Time::deltaTime, Time::unscaledDeltaTime);
}

int SkeletonPlayer::ActiveCount() { return static_cast<int>(Players().size()); }

AnimationState& SkeletonPlayer::state() {
    if (!state_) state_ = std::make_unique<AnimationState>(skeletonDataAsset);
    return *state_;
}

void SkeletonPlayer::Initialize(bool overwrite) {
    if (state_ && !overwrite) return;
    state_ = std::make_unique<AnimationState>(skeletonDataAsset);
    if (!skeletonDataAsset) {
        if (onChanged) onChanged();
        return;
    }
    // The default goes in first, so an initialSkinName the data lacks leaves the default skin in
    // place.
    skin_ = skeletonDataAsset->defaultSkin;
    if (!initialSkinName.empty()) SetSkin(initialSkinName);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    if (onChanged) onChanged();
}

void SkeletonPlayer::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    skeletonDataAsset = std::move(data);
    Initialize(true);
}

bool SkeletonPlayer::SetSkin(const std::string& skin) {
    if (!skeletonDataAsset || !skeletonDataAsset->FindSkin(skin)) {
        Log::Error(Str("skeleton \"", skeletonDataAsset ? skeletonDataAsset->name : std::string("(none)"),
                       "\" has no skin \"", skin, "\""));
        return false;
    }
    skin_ = skin;
    if (onChanged) onChanged();
    return true;
}

Color SkeletonPlayer::SkinTint() const {
    const SkinData* s = skeletonDataAsset ? skeletonDataAsset->FindSkin(skin_) : nullptr;
    return s ? s->tint : Color::white();
}

TrackEntry* SkeletonPlayer::CurrentEntry() const {
    if (!state_) return nullptr;
    // Tracks 0 to 15 are searched; an entry on a higher one is not seen.
    for (int i = 0; i < 16; ++i)
        if (TrackEntry* e = state_->GetCurrent(i)) return e;
    return nullptr;
}

const AnimationData* SkeletonPlayer::CurrentAnimation() const {
    TrackEntry* e = CurrentEntry();
    return e ? e->animation() : nullptr;
}

int SkeletonPlayer::CurrentFrame() const {
    TrackEntry* e = CurrentEntry();
    if (!e || e->animation()->frames.empty()) return -1;
    const AnimationData* a = e->animation();
    int n = static_cast<int>(a->frames.size());
    // Tested before the division; an animation without length shows its first frame.
    if (a->duration <= 0) return 0;
    // Ten frames over 2 seconds at time 0.5 give 0.5 / 2 * 10 = 2.5, so frame 2. Time 2, the held
    // end, gives 10 and is clamped to 9.
    int f = static_cast<int>(std::floor(e->AnimationTime() / a->duration * n));
    return std::clamp(f, 0, n - 1);
}

void SkeletonPlayer::Step(float scaledDt, float unscaledDt) {
    if (state_) state_->Update((unscaledTime ? unscaledDt : scaledDt) * timeScale);
    if (onChanged) onChanged();
}

void SkeletonPlayer::LoadProperties(const nlohmann::json& props) {
    std::string path;
    if (props::Read(props, "skeletonDataAsset", path) && !path.empty()) skeletonDataAsset = SkeletonData::Load(path);
    props::Read(props, "initialSkinName", initialSkinName);
    props::Read(props, "animationName", startingAnimation);
    props::Read(props, "loop", startingLoop);
    props::Read(props, "timeScale", timeScale);
    props::Read(props, "flipX", flipX);
}
