/*
 * Runs one rewarded video at a time. OpenAds_Video stores the caller and marks the request
 * pending; close, end and failure reports all meet in StartDelayedCallback, and AnswerAfterDelay
 * clears the state and gives the answer.
 */
#include "core/AdsMgr.h"

#include "core/AudioMgr.h"
#include "core/IronSourceMgr.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(AdsMgr);

namespace {
constexpr float kAnswerDelay = 0.1f;

void MuteMusic(bool mute) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetBgMusicMute(mute);
}
}  // namespace

void AdsMgr::Start() {
    if (!ClaimInstance()) Object::Destroy(this);
}

void AdsMgr::OpenAds_Video(std::function<void(bool)> p_callback, const std::string& p_adsEventId) {
    (void)p_adsEventId;
    if (pending_) {
        StartCoroutine(AnswerAfterDelay(std::move(p_callback), false));
        return;
    }
    pending_ = true;
    AdsCallback = std::move(p_callback);
    // Cleared for each video, so that a reward from an earlier one does not count again.
    getReward = false;
    MuteMusic(true);
    if (IronSourceMgr* ads = IronSourceMgr::Instance()) {
        ads->ShowRewardedVideo();
    } else {
        // Without an ad wrapper the request fails through the usual path, so the caller still gets
        // its answer after the delay.
        VideoCacheFail();
    }
}

void AdsMgr::GetVideoReward() { getReward = true; }

void AdsMgr::CloseAds_Video() { StartDelayedCallback(); }

void AdsMgr::EndVideoAds() { StartDelayedCallback(); }

void AdsMgr::VideoShowFail() { StartDelayedCallback(); }

void AdsMgr::VideoCacheFail() { StartDelayedCallback(); }

void AdsMgr::StartDelayedCallback() {
    // A video reports both a show failure and a close at times: its caller hears once.
    if (!pending_ || answering_) return;
    answering_ = true;
    StartCoroutine(AnswerAfterDelay(nullptr, true));
}

Routine AdsMgr::AnswerAfterDelay(std::function<void(bool)> callback, bool answerReward) {
    co_await WaitForSecondsRealtime{kAnswerDelay};
    if (!answerReward) {
        if (callback) callback(false);
        co_return;
    }
    std::function<void(bool)> caller = std::move(AdsCallback);
    AdsCallback = nullptr;
    pending_ = false;
    answering_ = false;
    // The reward is read after the delay, so one reported shortly after the close still counts.
    bool rewarded = getReward;
    if (caller) caller(rewarded);
    MuteMusic(false);
}
