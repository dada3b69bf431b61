/*
 * Links the rewarded-video service to AdsMgr. Start claims the single instance, installs the
 * callbacks and asks for the first video; ShowRewardedVideo plays a ready one or reports that
 * there is none. The closed, rewarded and show-failed events go on to AdsMgr when it exists. Only
 * the component that claimed the instance passes pauses on and removes the callbacks in OnDestroy.
 */
#include "core/IronSourceMgr.h"

#include "core/AdsMgr.h"
#include "core/ServiceSettings.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "engine/log/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/services/RewardedVideo.h"

REGISTER_COMPONENT(IronSourceMgr);

namespace {
constexpr int kNoVideoWordId = 10180;

// Turns a member function into a callback that looks the instance up at each event instead of
// holding a pointer, so an event that finds no instance is dropped.
template <typename F>
std::function<void()> ToAds(F handler) {
    return [handler] {
        if (IronSourceMgr* mgr = IronSourceMgr::Instance()) (mgr->*handler)();
    };
}
}  // namespace

void IronSourceMgr::Start() {
    // A second component stops here with owner_ still false, so destroying it leaves the first
    // one's callbacks in place.
    if (!ClaimInstance()) {
        Log::Error("单例已存在");
        return;
    }
    owner_ = true;
    RewardedVideo& service = RewardedVideo::Current();
    // The callbacks are set before Init and Load, so that an event raised during those calls is
    // already heard.
    service.onInitialized = ToAds(&IronSourceMgr::SdkInitializationCompletedEvent);
    service.onOpened = ToAds(&IronSourceMgr::RewardedVideoOnAdOpenedEvent);
    service.onClosed = ToAds(&IronSourceMgr::RewardedVideoOnAdClosedEvent);
    service.onRewarded = ToAds(&IronSourceMgr::RewardedVideoOnAdRewardedEvent);
    service.onShowFailed = ToAds(&IronSourceMgr::RewardedVideoOnAdShowFailedEvent);
    service.onClicked = ToAds(&IronSourceMgr::RewardedVideoOnAdClickedEvent);
    service.onAvailabilityChanged = [](bool available) {
        if (IronSourceMgr* mgr = IronSourceMgr::Instance())
            available ? mgr->RewardedVideoOnAdAvailable() : mgr->RewardedVideoOnAdUnavailable();
    };
    appKey = ServiceSettings::IronSourceAppKey();
    service.Init(appKey);
    service.Load();
}

void IronSourceMgr::OnDestroy() {
    if (!owner_) return;
    RewardedVideo& service = RewardedVideo::Current();
    service.onInitialized = service.onOpened = service.onClosed = service.onRewarded = service.onShowFailed =
        service.onClicked = nullptr;
    service.onAvailabilityChanged = nullptr;
}

void IronSourceMgr::OnApplicationPause(bool paused) {
    if (owner_) RewardedVideo::Current().OnApplicationPause(paused);
}

void IronSourceMgr::ShowRewardedVideo() {
    RewardedVideo& service = RewardedVideo::Current();
    if (service.IsAvailable()) {
        service.Show();
        return;
    }
    if (AdsMgr* ads = AdsMgr::Instance()) ads->VideoCacheFail();
    // The prompt needs a UIMgr; the failure report above and the load below go ahead without one.
    if (DiruRori::UIMgr::Instance()) UI_Prompt::Create(WordStork::GetWord(kNoVideoWordId));
    service.Load();
}

void IronSourceMgr::SdkInitializationCompletedEvent() { Log::Info("the ad service is ready"); }

void IronSourceMgr::RewardedVideoOnAdClosedEvent() {
    if (AdsMgr* ads = AdsMgr::Instance()) ads->CloseAds_Video();
    // The next video is asked for at once, so that the next request finds one ready.
    RewardedVideo::Current().Load();
}

void IronSourceMgr::RewardedVideoOnAdRewardedEvent() {
    if (AdsMgr* ads = AdsMgr::Instance()) ads->GetVideoReward();
}

void IronSourceMgr::RewardedVideoOnAdShowFailedEvent() {
    if (AdsMgr* ads = AdsMgr::Instance()) ads->VideoShowFail();
}
