/*
 * Holds the single service in use and creates a LocalRewardedVideo whenever the slot is found
 * empty, including after a null Install.
 */
#include "engine/services/RewardedVideo.h"

#include "engine/services/LocalRewardedVideo.h"

namespace {
std::unique_ptr<RewardedVideo>& Slot() {
    static std::unique_ptr<RewardedVideo> s;
    if (!s) s = std::make_unique<LocalRewardedVideo>();
    return s;
}
}  // namespace

RewardedVideo& RewardedVideo::Current() { return *Slot(); }

void RewardedVideo::Install(std::unique_ptr<RewardedVideo> service) { Slot() = std::move(service); }
