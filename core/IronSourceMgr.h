#pragma once
#include <string>

#include "core/SingleInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// The game's wrapper of the ad-mediation service: initialises it with the app key setting, passes
// the application's pauses on, shows rewarded videos and hands the service's events to AdsMgr.
class IronSourceMgr : public Component, public SingleInstance<IronSourceMgr> {
public:
    // The app key given to the service (ServiceSettings; empty when the deployment set none).
    std::string appKey;

    // Shows a video when one is ready; otherwise reports the failure, tells the player and asks the
    // service to load one for next time.
    void ShowRewardedVideo();
    void SdkInitializationCompletedEvent();
    void RewardedVideoOnAdClosedEvent();
    void RewardedVideoOnAdRewardedEvent();
    void RewardedVideoOnAdShowFailedEvent();
    // Heard and left alone: the flow needs only the three above.
    void RewardedVideoOnAdOpenedEvent() {}
    void RewardedVideoOnAdAvailable() {}
    void RewardedVideoOnAdUnavailable() {}
    void RewardedVideoOnAdClickedEvent() {}

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    bool owner_ = false;
};
