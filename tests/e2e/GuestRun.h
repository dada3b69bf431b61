#pragma once
#include <memory>

#include "core/AdsMgr.h"
#include "core/AudioMgr.h"
#include "core/IronSourceMgr.h"
#include "engine/services/LocalRewardedVideo.h"
#include "menus/UIMap.h"
#include "menus/UI_Main.h"
#include "tests/e2e/GameRun.h"

// A new guest brought to the hub through the title, the login and the comic, with sound and a
// rewarded video of one second, as the game's services object holds them.
class GuestRunTest : public GameRunTest {
protected:
    void TearDown() override {
        GameRunTest::TearDown();
        RewardedVideo::Install(std::make_unique<LocalRewardedVideo>());
    }
    // A new guest at the hub, back from a first look at the chapter map.
    void NewGuestToHub() {
        ASSERT_NO_FATAL_FAILURE(NewGuestPastTheComic());
        // The hub tutorial's last step opens the chapter map (its own tutorial taken as seen), and
        // back to the hub as a player with the workshop would go.
        LocalSaveMgr::TeachFinish(102);
        Tap(Panel<UI_Main>("UI_Main")->start.gObject.Get());
        ASSERT_TRUE(RunUntil([] { return Open("UI_Map") && !Open("UI_Main") && !Switching() && UI_Teach::Instance() == nullptr; }));
        Panel<UIMap>("UI_Map")->BtHomeCallback();
        ASSERT_TRUE(RunUntil([] { return Open("UI_Main") && !Open("UI_Map") && !Switching(); }));
        Run(1.0f);
    }
    static void StartServices() {
        auto video = std::make_unique<LocalRewardedVideo>();
        video->length = 1.0f;
        RewardedVideo::Install(std::move(video));
        GameObject* services = GameObject::Create("Services");
        services->AddComponent<AudioMgr>();
        services->AddComponent<AdsMgr>();
        services->AddComponent<IronSourceMgr>();
    }
    // The switch curtain is up: the panel it replaces is still there until it has closed.
    static bool Switching() { return DiruRori::UIMgr::Instance()->switchAni->gameObject()->activeSelf(); }
};
