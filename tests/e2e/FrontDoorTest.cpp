#include <gtest/gtest.h>

#include <string>

#include "menus/UI_Cartoon.h"
#include "menus/UI_Login.h"
#include "menus/UI_Logo.h"
#include "menus/UI_Main.h"
#include "tests/e2e/GameRun.h"

namespace {

// A new player's first run, played by taps on the real panels against herolink-server on loopback:
// title, announcement, guest login, the intro comic and the hub with its first tutorial; then a
// second run of the game on the same device, which logs in by itself and lands on the hub.
class FrontDoorTest : public GameRunTest {};

TEST_F(FrontDoorTest, ANewPlayerGoesFromTheTitleThroughTheComicToTheHubAndComesBackByItself) {
    ASSERT_TRUE(StartServer());

    StartGame();
    ASSERT_TRUE(RunUntil([] { return Open("UI_Logo") && Open("UI_Notice"); }));
    ASSERT_TRUE(RunUntil([] { return !UI_Notice::_notice.empty(); }));  // the server's announcement
    Run(0.5f);
    Tap(Panel<UI_Notice>("UI_Notice")->esc.gObject.Get());
    ASSERT_FALSE(Open("UI_Notice"));
    Tap(Panel<UI_Logo>("UI_Logo")->gameObject());
    ASSERT_TRUE(Open("UI_Login"));
    Run(0.5f);
    Tap(Panel<UI_Login>("UI_Login")->tourist.gObject.Get());

    ASSERT_TRUE(RunUntil([] { return Open("UI_Cartoon"); }));
    EXPECT_FALSE(Open("UI_Logo"));
    const AccountIdPassword* guest = LocalSaveMgr::lastLoginAccount();
    ASSERT_NE(guest, nullptr);
    const std::string account = guest->account;
    EXPECT_FALSE(account.empty());
    EXPECT_FALSE(ServerSave(account).empty());  // made with the account

    Run(1.0f);
    UI_Cartoon* comic = Panel<UI_Cartoon>("UI_Cartoon");
    Tap(comic->skip.gObject.Get());
    ASSERT_TRUE(RunUntil([comic] { return comic->cont.gObject->activeSelf(); }));
    Tap(comic->cont.gObject.Get());
    ASSERT_TRUE(Open("UI_Main"));
    EXPECT_EQ(Time::timeScale, 1.0f);

    // The landing film, then the hub's first tutorial; skipped, its last step points at the map.
    ASSERT_TRUE(RunUntil([] { return UI_Teach::Instance() != nullptr; }));
    EXPECT_TRUE(Panel<UI_Main>("UI_Main")->objsAnimationMask2.gObject->activeSelf());
    Run(0.5f);
    Tap(UI_Teach::Instance()->skip.gObject.Get());
    Run(1.0f);
    Tap(Panel<UI_Main>("UI_Main")->start.gObject.Get());
    ASSERT_TRUE(RunUntil([] { return UI_Teach::Instance() == nullptr; }));

    // The save reached the server with the comic and the tutorial marked as seen.
    ASSERT_TRUE(RunUntil([&] {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(account), error);
        if (!save) return false;
        const auto& done = save->finishedTeach;
        return std::find(done.begin(), done.end(), -1) != done.end() &&
               std::find(done.begin(), done.end(), UI_Teach::kHubTeachId) != done.end();
    }));

    // The next run: a tap on the title, and the remembered guest logs in by itself, straight to the hub.
    Fresh();
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Open("UI_Logo") && Open("UI_Notice"); }));
    Run(0.5f);
    Tap(Panel<UI_Notice>("UI_Notice")->esc.gObject.Get());
    Tap(Panel<UI_Logo>("UI_Logo")->gameObject());
    ASSERT_TRUE(RunUntil([] { return Open("UI_Main"); })) << OpenPanels();
    EXPECT_FALSE(Open("UI_Cartoon"));
    EXPECT_FALSE(Open("UI_Login"));
    EXPECT_EQ(LocalSaveMgr::lastLoginAccount()->account, account);
    Run(8.0f);  // the film: no tutorial is left to show
    EXPECT_EQ(UI_Teach::Instance(), nullptr);
}

}  // namespace
