// The menu tutorials and the in-level tutorials on the way to them, passed by a finger alone from a
// new guest account against herolink-server on loopback: the title, the comic, the hub's
// introduction, the chapter map's, level 1; after the wins of levels 3, 4 and 5 the result screen's
// tutorials and the chains they start through the hub into the workshop (the shield dragged onto
// the bar), the clinic and the match hub; level 8's champion and its goal. A guest who plays a
// later level has the levels before it passed in the save first. Each asserts the steps in their order, the end of each
// tutorial and its mark in the save, on the device and on the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ConstData.h"
#include "core/EquipmentDat.h"
#include "engine/random/Random.h"
#include "level/GameEndUICtrl.h"
#include "menus/UIEquip.h"
#include "menus/UIMap.h"
#include "menus/UIPart_map.h"
#include "menus/UIPart_mapTag.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "menus/UITreatment.h"
#include "menus/UI_Main.h"
#include "tests/e2e/GuestRun.h"
#include "tests/level/TutorialFinger.h"

namespace {

constexpr int kShield = 2044;  // the design the first win of level 3 brings

class TutorialRoadTest : public GuestRunTest {
protected:
    TutorialFinger player;

    void TearDown() override {
        UI_Teach::nextTeachTag = -1;
        GuestRunTest::TearDown();
    }
    static GameObject* Lifted() { return UI_Teach::Instance() ? UI_Teach::Instance()->LiftedObject() : nullptr; }
    static bool Settled(const std::string& panel) { return Open(panel) && !Switching(); }

    // The title, the notice, the guest login and the comic, by finger: the hub with its first
    // tutorial on.
    void NewGuestByFinger() {
        ASSERT_TRUE(Finger::WaitFor([] { return Open("UI_Logo") && Open("UI_Notice"); }, 30, "the title"));
        Finger::Run(0.5f);
        ASSERT_TRUE(Finger::Tap(Panel<UI_Notice>("UI_Notice")->esc.gObject.Get()));
        Finger::Run(0.3f);
        ASSERT_TRUE(Finger::Tap(Panel<UI_Logo>("UI_Logo")->gameObject()));
        Finger::Run(0.5f);
        ASSERT_TRUE(Finger::Tap(Panel<UI_Login>("UI_Login")->tourist.gObject.Get()));
        ASSERT_TRUE(Finger::WaitFor([] { return Open("UI_Cartoon"); }, 30, "the comic"));
        Finger::Run(1.0f);
        UI_Cartoon* comic = Panel<UI_Cartoon>("UI_Cartoon");
        ASSERT_TRUE(Finger::Tap(comic->skip.gObject.Get()));
        ASSERT_TRUE(Finger::RunUntil([comic] { return comic->cont.gObject->activeSelf(); }, 30, "the comic's end"));
        ASSERT_TRUE(Finger::Tap(comic->cont.gObject.Get()));
        ASSERT_TRUE(Finger::RunUntil([] { return Settled("UI_Main") && UI_Teach::Instance(); }, 10, "the hub's tutorial"));
    }
    // A new guest at the hub with the hub's tutorial skipped by its skip control and the map's
    // marked as seen; then the save of a player who has passed the levels before `level` with
    // the goods they bring (past level 3, with the shield on the bar).
    void GuestWhoPassed(int level) {
        ASSERT_NO_FATAL_FAILURE(NewGuestByFinger());
        LocalSaveMgr::TeachFinish(102);
        for (int passed = 1; passed < level; ++passed) LocalSaveMgr::PassLevel(passed, {1});
        if (level > 3) {  // the workshop's chain after level 3 made the shield and put it on the bar
            EquipmentDat shield(kShield);
            shield.complete = true;
            shield.durability = 8;
            LocalSaveMgr::accountDat->equipmentLibrary.Set(kShield, shield);
            LocalSaveMgr::accountDat->equipmentUseList[0] = kShield;
            LocalSaveMgr::TeachFinish(103);
        }
        LocalSaveMgr::AddGoods(ConstData::coinId, 100);
        LocalSaveMgr::AddGoods(1003, 2);
        LocalSaveMgr::Save();
        Finger::Run(0.5f);
        ASSERT_TRUE(Finger::Tap(UI_Teach::Instance()->skip.gObject.Get()));
        ASSERT_TRUE(player.FollowUntil([] { return Settled("UI_Map") && !UI_Teach::Instance(); }, 30)) << OpenPanels();
        player.seen.clear();
    }
    // A new guest who has passed the levels before `level` wins it from the map by finger.
    void NewGuestWins(int level) {
        ASSERT_TRUE(StartServer());
        StartGame();
        StartServices();
        ASSERT_NO_FATAL_FAILURE(GuestWhoPassed(level));
        account = LocalSaveMgr::lastLoginAccount()->account;
        Random::InitState(7);  // the same boards every run: the built-in player's chains win them
        ASSERT_NO_FATAL_FAILURE(PlayNextLevelFromTheMap(level));
    }
    std::string account;

    // The map's start plays the next level, whose screen is then played by finger to its result.
    void PlayNextLevelFromTheMap(int level) {
        ASSERT_TRUE(player.FollowUntil([] { return Settled("UI_Map") && !TutorialFinger::Shown(); }, 30)) << OpenPanels();
        ASSERT_TRUE(Finger::Tap(Panel<UIMap>("UI_Map")->start.gObject.Get()));
        ASSERT_TRUE(Finger::RunUntil([] { return TutorialFinger::Level() != nullptr; }, 30, "the level screen"));
        EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, level);
        ASSERT_TRUE(player.PlayToTheResult()) << player.SeenText();
        EXPECT_TRUE(BaseConfigs::GetInstance().isGameSuccess);
    }
    // On the result screen: the key box opened with four taps when it waits for them, then the
    // tutorials followed until `done`.
    bool FollowTheResultUntil(const std::function<bool()>& done) {
        return player.FollowUntil([&done] {
            if (GameEndUICtrl* end = GameEndUICtrl::GetInstance();
                end && end->curJBoxClickIndex < GameEndUICtrl::kKeyBoxTaps && end->btn_j_box.gObject &&
                end->btn_j_box.gObject->activeInHierarchy() && Finger::Reachable(end->btn_j_box.gObject.Get()))
                Finger::Tap(end->btn_j_box.gObject.Get());
            return done();
        }, 60);
    }
    // The server's copy of the save has the tutorial marked finished.
    bool ServerHasFinished(const std::string& account, int teachId) const {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(account), error);
        return save && std::count(save->finishedTeach.begin(), save->finishedTeach.end(), teachId) == 1;
    }
};

TEST_F(TutorialRoadTest, ANewGuestIsTaughtTheHubTheChapterMapAndLevelOneByFinger) {
    ASSERT_TRUE(StartServer());
    StartGame();
    StartServices();
    ASSERT_NO_FATAL_FAILURE(NewGuestByFinger());
    account = LocalSaveMgr::lastLoginAccount()->account;

    // The hub's eight lines, the last on the Adventure button, which opens the map; the map's two,
    // on level 1's node and on the fight button, which starts the level.
    ASSERT_TRUE(player.FollowUntil([] { return TutorialFinger::Level() != nullptr; }, 90)) << player.SeenText() << OpenPanels();
    EXPECT_EQ(player.seen, TutorialFinger::Words({8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008, 8009, 8010}));
    EXPECT_TRUE(TutorialFinger::Finished(UI_Teach::kHubTeachId));
    EXPECT_TRUE(TutorialFinger::Finished(102));
    EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, 1);

    // Level 1 taught and played to its door; its result goes on to the map with its next button.
    ASSERT_TRUE(player.PlayToTheResult()) << player.SeenText();
    EXPECT_TRUE(BaseConfigs::GetInstance().isGameSuccess);
    EXPECT_TRUE(player.SeenInOrder(TutorialFinger::Words({8011, 8013, 8014, 8015, 8014, 8017, 8059, 8055, 8014, 8019, 8022})))
        << player.SeenText();
    for (int id : {201, 202, 203, 204}) EXPECT_TRUE(TutorialFinger::Finished(id)) << id;
    GameEndUICtrl* end = GameEndUICtrl::GetInstance();
    ASSERT_TRUE(FollowTheResultUntil([end] { return Finger::Reachable(end->btn_toNext.gObject.Get()); }));
    ASSERT_TRUE(Finger::Tap(end->btn_toNext.gObject.Get()));
    ASSERT_TRUE(Finger::RunUntil([] { return Settled("UI_Map"); }, 30, "the map after level 1"));
    ASSERT_TRUE(Finger::WaitFor([&] {
        return ServerHasFinished(account, UI_Teach::kHubTeachId) && ServerHasFinished(account, 102) &&
               ServerHasFinished(account, 201) && ServerHasFinished(account, 204);
    }, 30, "the server's save"));
}

// After the first win of level 3: the result screen lifts the shield's design and then the home
// button; the hub points at the workshop; the workshop leads through the shield's tab, analysis
// and making, and the finger drags the shield onto the bar as the line says; out by the close
// button, the hub points at the map, whose line ends the chain.
TEST_F(TutorialRoadTest, TheEquipmentChainAfterLevelThreeIsFollowedByFingerAndTheShieldIsDraggedOntoTheBar) {
    ASSERT_NO_FATAL_FAILURE(NewGuestWins(3));
    EXPECT_TRUE(player.SeenInOrder({"spot: " + WordStork::GetWord(8056), "spot: " + WordStork::GetWord(8061),
                                    WordStork::GetWord(8029)}))
        << player.SeenText();
    EXPECT_TRUE(TutorialFinger::Finished(206));
    player.seen.clear();

    // Result screen and hub, up to the workshop's drag.
    auto stepOn = [](GameObject* go) {
        UI_Teach* t = UI_Teach::Instance();
        return t && go && t->teachsIndex < static_cast<int>(t->teachs.size()) && t->teachs[t->teachsIndex].button.Get() == go;
    };
    ASSERT_TRUE(FollowTheResultUntil([&] {
        UIEquip* workshop = Open("UI_Equip") ? Panel<UIEquip>("UI_Equip") : nullptr;
        return workshop && stepOn(workshop->equipIcon.gObject.Get());
    })) << player.SeenText() << OpenPanels();
    EXPECT_EQ(player.seen, (std::vector<std::string>{WordStork::GetWord(8049), WordStork::GetWord(8050),
                                                      WordStork::GetWord(8030), "lift: rocket04", WordStork::GetWord(8031),
                                                      WordStork::GetWord(8032), WordStork::GetWord(8033),
                                                      WordStork::GetWord(8034)}));
    UIEquip* workshop = Panel<UIEquip>("UI_Equip");
    ASSERT_TRUE(Finger::RunUntil([workshop] { return Lifted() == workshop->equipIcon.gObject.Get(); }, 10, "the icon lifted"));
    EXPECT_EQ(UI_Teach::Instance()->lastTeachText, WordStork::GetWord(8035));
    Finger::Run(0.3f);
    UIPart_common_bottomMenu* bar = workshop->bottomMenu.eBottomMenu();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Finger::Drag(workshop->equipIcon.gObject.Get(), bar->iconBgs[0]->gameObject()));
    Finger::Step(2);
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentUseList[0], kShield) << "the drag put nothing on the bar";
    player.seen.clear();

    // The rest of the workshop's lines, out by its close button; the hub's start, the map's line.
    ASSERT_TRUE(player.FollowUntil([] { return Settled("UI_Map") && UI_Teach::nextTeachTag == -1 && !UI_Teach::Instance(); }, 60))
        << player.SeenText() << OpenPanels();
    EXPECT_EQ(player.seen, (std::vector<std::string>{WordStork::GetWord(8036), WordStork::GetWord(8037), "lift: start",
                                                      WordStork::GetWord(8038)}));
    EXPECT_TRUE(TutorialFinger::Finished(103));
    ASSERT_TRUE(Finger::WaitFor([&] {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(account), error);
        return save && save->equipmentUseList[0] == kShield && ServerHasFinished(account, 103);
    }, 30, "the server's save"));
}

// Level 4 with the shield on the bar explains its button; after the win the result screen points
// home, the hub at the clinic, whose line ends the chain.
TEST_F(TutorialRoadTest, TheClinicChainAfterLevelFourIsFollowedByFinger) {
    ASSERT_NO_FATAL_FAILURE(NewGuestWins(4));
    EXPECT_TRUE(player.SeenInOrder(TutorialFinger::Words({8039, 8040, 8041}))) << player.SeenText();  // the shield's button
    EXPECT_TRUE(TutorialFinger::Finished(207));
    player.seen.clear();
    ASSERT_TRUE(FollowTheResultUntil([] { return Settled("UI_Treatment") && UI_Teach::nextTeachTag == -1 && !UI_Teach::Instance(); }))
        << player.SeenText() << OpenPanels() << " tag " << UI_Teach::nextTeachTag;
    EXPECT_EQ(player.seen, TutorialFinger::Words({8042, 8052, 8051}));
    EXPECT_TRUE(TutorialFinger::Finished(104));
    ASSERT_TRUE(Finger::WaitFor([&] { return ServerHasFinished(account, 104); }, 30, "the server's save"));
}

// After a win of level 5: the result screen points home and the hub at the arena, which opens.
TEST_F(TutorialRoadTest, TheArenaChainAfterLevelFiveIsFollowedByFinger) {
    ASSERT_NO_FATAL_FAILURE(NewGuestWins(5));
    player.seen.clear();
    ASSERT_TRUE(FollowTheResultUntil([] { return TutorialFinger::Finished(105) && !UI_Teach::Instance() && !Switching(); }))
        << player.SeenText() << OpenPanels();
    EXPECT_EQ(player.seen, TutorialFinger::Words({8062, 8063}));
    EXPECT_EQ(UI_Teach::nextTeachTag, 1052);
    ASSERT_TRUE(Finger::WaitFor([&] { return ServerHasFinished(account, 105); }, 30, "the server's save"));
}

// Level 8 from the map: the champion framed once it stands on the board; when it falls, the goal
// dialogue lifts the goal box, and a tap on the box closes it.
TEST_F(TutorialRoadTest, LevelEightsGoalDialogueClosesOnATapOnTheGoalBox) {
    ASSERT_NO_FATAL_FAILURE(NewGuestWins(8));
    EXPECT_TRUE(player.SeenInOrder({"spot: " + WordStork::GetWord(8057), WordStork::GetWord(8058)})) << player.SeenText();
    EXPECT_TRUE(TutorialFinger::Finished(208));
    ASSERT_TRUE(Finger::WaitFor([&] { return ServerHasFinished(account, 208); }, 30, "the server's save"));
}

// The chapter's boss level tapped on the map while its reward levels are not cleared: the lock
// explained, its box lifted first.
TEST_F(TutorialRoadTest, TheBossLevelsLockIsExplainedOnTheMapByFinger) {
    ASSERT_TRUE(StartServer());
    StartGame();
    StartServices();
    ASSERT_NO_FATAL_FAILURE(GuestWhoPassed(10));
    account = LocalSaveMgr::lastLoginAccount()->account;
    UIMap* map = Panel<UIMap>("UI_Map");
    ASSERT_TRUE(Finger::Tap(map->currentChapterMap->mapTags[9]->gameObject()));
    ASSERT_TRUE(player.FollowUntil([] { return TutorialFinger::Finished(105) && !UI_Teach::Instance(); }, 30))
        << player.SeenText() << OpenPanels();
    EXPECT_EQ(player.seen, TutorialFinger::Words({8043, 8044, 8045, 8046}));
    ASSERT_TRUE(Finger::WaitFor([&] { return ServerHasFinished(account, 105); }, 30, "the server's save"));
}

}  // namespace
