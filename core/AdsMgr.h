#pragma once
#include <functional>
#include <string>

#include "core/SingleInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// The game's rewarded-video flow: mutes the music, shows a video through the ad wrapper and, 0.1 s
// of real time after the video closes (or could not show), answers the caller with whether it
// earned its reward. Each request is answered exactly once.
class AdsMgr : public Component, public SingleInstance<AdsMgr> {
public:
    static inline bool getReward = false;
    std::function<void(bool)> AdsCallback;

    // While a video is pending, a second request is answered false (0.1 s later) and the first
    // keeps its answer. `p_adsEventId` is not used.
    void OpenAds_Video(std::function<void(bool)> p_callback, const std::string& p_adsEventId);
    void GetVideoReward();
    void CloseAds_Video();
    void EndVideoAds();
    void VideoShowFail();
    void VideoCacheFail();
    void VideoShowSuccess() {}
    void OpenAds_Interstitial() {}

protected:
    void Start() override;

private:
    void StartDelayedCallback();
    Routine AnswerAfterDelay(std::function<void(bool)> callback, bool answerReward);
    bool pending_ = false;    // a video was asked for and its caller not yet answered
    bool answering_ = false;  // the delayed answer is on its way
};
