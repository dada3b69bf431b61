#pragma once
#include <functional>
#include <memory>
#include <string>

// A rewarded-video ad service. Events arrive on the main thread: a shown video reports opened,
// then (when watched to the end) rewarded, then closed; a video that cannot show reports
// show-failed instead. The game grants its reward only after `onRewarded`.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // Starts the service for the application's key; `onInitialized` follows once it is ready.
    virtual void Init(const std::string& appKey) = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show() = 0;
    // Asks for a video to be ready for the next Show.
    virtual void Load() = 0;
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) = 0;

    std::function<void()> onInitialized, onOpened, onRewarded, onClosed, onShowFailed, onClicked;
    std::function<void(bool)> onAvailabilityChanged;

    // The service in use: a LocalRewardedVideo unless another was installed.
    static RewardedVideo& Current();
    static void Install(std::unique_ptr<RewardedVideo> service);

protected:
    static void Fire(const std::function<void()>& fn) {
        if (fn) fn();
    }
};
