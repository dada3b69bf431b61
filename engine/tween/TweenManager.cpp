/*
 * Keeps the list of running tweens and steps it once per frame. Add hooks Update into the engine
 * on first use, kills rivals on the same channel and appends. Kills only mark tweens; Update
 * removes the marked, finished and nested ones after its walk, so the list doesn't shrink while it
 * is stepped unless it is cleared.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace {
std::vector<TweenHandle> g_tweens;
int g_lastFrame = 0;
bool g_installed = false;

// A frame count lower than the last one seen means the clock was reset: after frame 500, a count
// of 0 clears the list. Call it before using the list, or tweens from before the reset would be
// matched.
void DropAfterReset() {
    if (Time::frameCount < g_lastFrame) g_tweens.clear();
    g_lastFrame = Time::frameCount;
}

void Install() {
    if (g_installed) return;
    g_installed = true;
    Engine::AddSystem(Engine::Phase::Animation, [] { TweenManager::Update(); }, -100);
}

template <typename Pred>
int KillWhere(Pred pred, bool complete) {
    DropAfterReset();
    int n = 0;
    // Copy: completing a tween may start or kill others.
    auto list = g_tweens;
    // The activity test is repeated at each step because an earlier completion callback may
    // already have killed this tween.
    for (auto& t : list)
        if (t->isActive() && pred(*t)) {
            t->Kill(complete);
            ++n;
        }
    return n;
}
}  // namespace

TweenHandle TweenManager::Add(TweenHandle tween, bool replace) {
    if (!tween) return tween;
    Install();
    DropAfterReset();
    Object* target = tween->target();
    // Tweens without a target or channel replace nothing. The tween itself is excluded, so adding
    // it twice doesn't kill it.
    if (replace && target && tween->channel() != TweenChannel::None)
        KillWhere([&](const Tween& t) { return &t != tween.get() && t.HasTargetChannel(target, tween->channel()); },
                  false);
    g_tweens.push_back(std::move(tween));
    return g_tweens.back();
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([&](const Tween& t) { return t.IsFor(target); }, complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return KillWhere([&](const Tween& t) { return t.id() == id; }, complete);
}

// Only empties the list: no tween is marked killed and no callback runs.
void TweenManager::KillAll() { g_tweens.clear(); }

bool TweenManager::IsTweening(const Object* target) {
    DropAfterReset();
    return std::any_of(g_tweens.begin(), g_tweens.end(),
                       [&](const TweenHandle& t) { return t->isActive() && t->IsFor(target); });
}

int TweenManager::PlayingCount() {
    DropAfterReset();
    return static_cast<int>(std::count_if(g_tweens.begin(), g_tweens.end(),
                                           [](const TweenHandle& t) { return t->isActive(); }));
}

void TweenManager::Update() {
    DropAfterReset();
    // Index loop: callbacks may append tweens (they start next frame) while we walk the list.
    for (size_t i = 0; i < g_tweens.size(); ++i) {
        // A copied handle keeps the tween alive if a callback clears the list or makes it
        // reallocate.
        TweenHandle t = g_tweens[i];
        if (t->nested()) continue;
        t->Advance(Time::deltaTime, Time::unscaledDeltaTime);
    }
    // Nested tweens leave the list here; their sequence holds its own handle to them.
    std::erase_if(g_tweens, [](const TweenHandle& t) { return !t->isActive() || t->nested(); });
}
