#pragma once
#include <functional>
#include <string>

#include "engine/services/RewardedVideo.h"

// The project's own rewarded video: a full-screen countdown of `length` real seconds (the window
// shows it through `onPanel`), after which the viewer is rewarded and the video closes. Tests and
// the debug panel pick the outcome. After a show a new video must be loaded. The countdown holds
// while the application is in the background.
class LocalRewardedVideo : public RewardedVideo {
public:
    enum class Outcome { Rewarded, ClosedEarly, ShowFails };

    LocalRewardedVideo();
    ~LocalRewardedVideo() override;

    // Ready at once; the key is kept, nothing checks it.
    void Init(const std::string& appKey) override;
    bool IsAvailable() const override { return available_; }
    void Show() override;
    void Load() override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }

    const std::string& appKey() const { return appKey_; }
    bool paused() const { return paused_; }

    Outcome outcome = Outcome::Rewarded;
    float length = 5.0f;  // real seconds of the countdown

    bool showing() const { return showing_; }
    float remaining() const { return remaining_; }
    void SetAvailable(bool on);
    // The viewer closes the video before its end: closed, no reward.
    void Close();

    // Called with true when the countdown panel should appear and false when it goes.
    std::function<void(bool)> onPanel;

    // One frame of real time (the engine calls this in its input phase).
    void Tick(float unscaledDt);

private:
    void End(bool rewarded);
    std::string appKey_;
    bool available_ = true;
    bool paused_ = false;
    bool showing_ = false;
    float remaining_ = 0.0f;
    int system_ = 0;
    int frame_ = 0;
};
