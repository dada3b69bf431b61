/*
 * Plays a pretend video by counting down real time in an engine system that calls Tick. Show uses
 * up the available video and starts the countdown; Tick or Close leads to End, which hides the
 * panel and reports the result.
 */
#include "engine/services/LocalRewardedVideo.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

LocalRewardedVideo::LocalRewardedVideo() {
    system_ = Engine::AddSystem(Engine::Phase::Input, [this] { Tick(Time::unscaledDeltaTime); });
}

// The system's callback captures this, so it must not outlive the object.
LocalRewardedVideo::~LocalRewardedVideo() { Engine::RemoveSystem(system_); }

void LocalRewardedVideo::SetAvailable(bool on) {
    if (on == available_) return;
    available_ = on;
    if (onAvailabilityChanged) onAvailabilityChanged(on);
}

void LocalRewardedVideo::Init(const std::string& appKey) {
    appKey_ = appKey;
    Fire(onInitialized);
}

void LocalRewardedVideo::Load() { SetAvailable(true); }

void LocalRewardedVideo::Show() {
    if (showing_) return;
    if (!available_ || outcome == Outcome::ShowFails) {
        SetAvailable(false);
        Fire(onShowFailed);
        return;
    }
    SetAvailable(false);
    showing_ = true;
    remaining_ = length;
    frame_ = Time::frameCount;
    if (onPanel) onPanel(true);
    Fire(onOpened);
}

void LocalRewardedVideo::Close() {
    if (showing_) End(false);
}

void LocalRewardedVideo::Tick(float unscaledDt) {
    if (!showing_ || paused_) return;
    if (Time::frameCount < frame_) {  // the engine was reset under a running video
        showing_ = false;
        return;
    }
    remaining_ -= unscaledDt;
    if (remaining_ > 1e-5f) return;
    remaining_ = 0.0f;
    // ClosedEarly also runs the full countdown here, then closes without a reward.
    End(outcome == Outcome::Rewarded);
}

void LocalRewardedVideo::End(bool rewarded) {
    // Cleared before the callbacks, so handlers already see the video as over.
    showing_ = false;
    if (onPanel) onPanel(false);
    if (rewarded) Fire(onRewarded);
    Fire(onClosed);
}
