/*
 * Drives the level map panel in a headless frame and checks what it shows for a given save, from
 * chapter paging and node states to the level window, the boss gate and the start buttons. A test
 * writes the account and, where it needs to, the loaded table rows, then opens the panel and reads
 * its widgets or calls its callbacks. The save, the tables, the current level and the server clock
 * are shared by the whole process, so tests edit them in place and the fixtures set them up
 * afresh. The drawing test at the end judges rendered pixels instead of widget state.
 */
#include <string>
#include <vector>

#include "board/BaseConfigs.h"
#include "core/ConfigLoadMgr.h"
#include "core/ReadConfigs.h"
#include "core/ServerState.h"
#include "core/TimeUpdate.h"
#include "core/WordStork.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/UI_Teach.h"
#include "menus/UIMap.h"
#include "menus/UIPart_gameTicket.h"
#include "menus/UIPart_goods.h"
#include "menus/UIPart_map.h"
#include "menus/UIPart_mapTag.h"
#include "menus/UIPart_rewardLevelItem.h"
#include "tests/engine/FramePixels.h"
#include "tests/menus/MenuFixture.h"

namespace {
using Ostframework::ConfigLoadMgr;

// Adds to the menu fixture the state a map test depends on beyond a fresh account: no pending
// tutorial, no level started and a scene to start into.
class MapTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // This static is not part of the account, so it is put back here and again in TearDown to
        // keep one test's tutorial out of the next.
        UI_Teach::nextTeachTag = -1;
        // Comes after the base SetUp, which replaces the account. With 102 and 105 finished a
        // plain OpenMap stays free of the tutorial; the curtain test empties the list again and
        // gets 102.
        for (int teach : {102, 105}) LocalSaveMgr::TeachFinish(teach);
        // Level 0 means that nothing was started; the fight and quick start tests compare against
        // it to see whether a button was refused.
        BaseConfigs::GetInstance().curGameLevel = 0;
        BaseConfigs::GetInstance().gameType = BaseConfigs::GameType::Default;
        // An empty builder, so a start that loads this scene creates no game objects.
        SceneManager::RegisterScene("GameScene", [](Scene&) {});
    }
    void TearDown() override {
        UI_Teach::nextTeachTag = -1;
        MenuTest::TearDown();
    }
    // Passing false opens the panel without the curtain, and one frame runs before the nodes are
    // read. The result is the panel's singleton, so it is null if the panel did not come up.
    UIMap* OpenMap() {
        ui->UICreate(DiruRori::UIModule::UIMap, false);
        Step();
        return UIMap::Instance();
    }
    // An entry in levelDats is what makes a level passed, even with no goals: Pass(2) is enough to
    // make level 3 the current one. A second call for the same level replaces its goals instead of
    // adding to them.
    static void Pass(int p_level, std::vector<int> p_tasks = {}) {
        LocalSaveMgr::accountDat->levelDats[p_level].completedTask = std::move(p_tasks);
    }
    // Returns the live table row, so a test can rewrite goals, rewards or unlock lists that the
    // panel then reads; the fixture resets the tables. The result is null for an unknown id, and
    // most callers use it unchecked because they name levels the table holds.
    static Cof_Level* Row(int p_level) {
        for (const auto& row : ConfigLoadMgr::cof_LevelManager.list)
            if (row->id == p_level) return row.get();
        return nullptr;
    }
    // An entry without an object counts as hidden.
    static bool Shown(E& e) { return e.gObject && e.gObject->activeSelf(); }
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
    static std::string TextOf(E& e) { return e.eText()->text(); }
    // Indices start at 0 and levels at 1, so in chapter 1 level 4 is index 3. The page is looked
    // up anew per call because switching chapters puts another page in currentChapterMap.
    static UIPart_mapTag* Node(UIMap* map, int index) { return map->currentChapterMap->mapTags[index].Get(); }
};

// Works on static functions alone, so no panel is opened. Chapter c runs from (c - 1) * 10 + 1 to
// c * 10 and its reward levels from c * 1000 + 1, which gives 11 to 20 and 2001 to 2005 for
// chapter 2.
TEST_F(MapTest, ChaptersHoldTenLevelsFiveRewardLevelsAndABossEveryTenth) {
    struct Case {
        int chapter, first, last, firstReward, lastReward;
    };
    for (Case c : {Case{1, 1, 10, 1001, 1005}, Case{2, 11, 20, 2001, 2005}, Case{3, 21, 30, 3001, 3005}}) {
        SCOPED_TRACE(c.chapter);
        EXPECT_EQ(UIMap::FirstLevel(c.chapter), c.first);
        EXPECT_EQ(UIMap::LastLevel(c.chapter), c.last);
        EXPECT_EQ(UIMap::RewardLevel(c.chapter, 0), c.firstReward);
        EXPECT_EQ(UIMap::RewardLevel(c.chapter, 4), c.lastReward);
    }
    // 1000 and 2010 divide by ten too, but they lie outside the ordinary levels and must not count
    // as bosses.
    for (auto [level, boss] : {std::pair{10, true}, std::pair{20, true}, std::pair{9, false}, std::pair{11, false},
                               std::pair{1000, false}, std::pair{2010, false}})
        EXPECT_EQ(UIMap::IsBossLevel(level), boss) << level;
    EXPECT_EQ(UIMap::TargetCount({{1, 20}}), 20);
    EXPECT_EQ(UIMap::TargetCount({{3, 0}, {12, 4}}), 12);
    // A target with a single number has no second one to read; it counts as 0, just like an empty
    // list.
    EXPECT_EQ(UIMap::TargetCount({{-1}}), 0);
    EXPECT_EQ(UIMap::TargetCount({}), 0);
    // The numeral follows the place within the chapter: 1005 is the fifth reward level and 2003
    // the third.
    EXPECT_EQ(UIPart_rewardLevelItem::Numeral(1005), "Ⅴ");
    EXPECT_EQ(UIPart_rewardLevelItem::Numeral(2003), "Ⅲ");
    EXPECT_EQ(UIPart_rewardLevelItem::Numeral(1001), "Ⅰ");
    EXPECT_EQ(UIMap::LevelIds("[3, 5]"), (std::vector<int>{3, 5}));
    // An object or text that does not parse gives an empty list and no exception, so to the caller
    // it looks like a level without requirements.
    EXPECT_TRUE(UIMap::LevelIds("{}").empty());
    EXPECT_TRUE(UIMap::LevelIds("not json").empty());
}

TEST_F(MapTest, OpensOnTheUnlockedChapterAndWrapsBothWays) {
    LocalSaveMgr::accountDat->unlockChapter = 7;  // beyond the table: the last chapter
    UIMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const int chapters = UIMap::ChapterCount();
    // With a single chapter both arrows would lead back to the same page and the wrap would show
    // nothing.
    ASSERT_GE(chapters, 2);
    EXPECT_EQ(map->currentChapterId, chapters);
    EXPECT_EQ(map->currentChapterMap->chapterId, chapters);
    EXPECT_EQ(Node(map, 0)->levelId, UIMap::FirstLevel(chapters));
    map->BtSwitchRightCallback();
    EXPECT_EQ(map->currentChapterId, 1);
    map->BtSwitchLeftCallback();
    EXPECT_EQ(map->currentChapterId, chapters);
    // The two switches above follow each other without a frame between them, so two slides are
    // under way; 36 frames later the current page must be the one child left.
    Step(Frames(0.6f));  // the slid-out pages are gone
    EXPECT_EQ(map->mapLayer.gObject->transform()->childCount(), 1);

    LocalSaveMgr::accountDat->unlockChapter = 1;
    map->BtSwitchLeftCallback();  // to chapter chapters-1, itself above the unlocked one
    EXPECT_EQ(map->currentChapterId, chapters - 1);
    // An arrow's icon tells whether the chapter it leads to lies above the unlocked one, here 1.
    // With three chapters the map is on 2, so left leads to 1 and gets map_icon_6; with four it is
    // on 3, so left leads to 2 and gets map_icon_7.
    EXPECT_EQ(map->switchLeft.eImage()->sprite(), DiruRori::Global::GetSprite(chapters - 2 > 1 ? "map_icon_7" : "map_icon_6"));
    EXPECT_EQ(map->switchRight.eImage()->sprite(), DiruRori::Global::GetSprite("map_icon_7"));
    // Nodes of a chapter above the unlocked one are locked even when the save holds their levels.
    Pass(UIMap::FirstLevel(chapters - 1));
    // The page was built before the save changed, so it has to be refreshed for the check to mean
    // anything.
    map->currentChapterMap->Refresh();
    EXPECT_FALSE(Shown(Node(map, 0)->detail));
}

TEST_F(MapTest, GoalCountersCountReachedGoalsUpToTheNamedOnes) {
    // Levels 1 and 2 name goals 1 and 3, the other eight goal 1 alone. That makes the totals 10
    // for goal 1, 2 for goal 3 and 0 for goal 2.
    for (int level = 1; level <= 10; ++level) Row(level)->advanced_task = level <= 2 ? "1,3" : "1";
    // The null check skips a reward id that the table does not hold.
    for (int level = 1001; level <= 1005; ++level)
        if (Cof_Level* row = Row(level)) row->advanced_task = "";
    // Levels 3 and 4 record goal 3 without naming it; without the limit the counter would read
    // 4/2.
    for (int level = 1; level <= 4; ++level) Pass(level, {1, 3});
    UIMap* map = OpenMap();
    EXPECT_EQ(TextOf(map->Text_task3Count), "2/2");  // reached in 4, named by 2
    EXPECT_EQ(TextOf(map->Text_task1Count), "4/10");
    EXPECT_EQ(TextOf(map->Text_task2Count), "0/0");
}

// With levels 1 and 2 passed, 3 is the current level and 4 is locked. One panel therefore shows
// the three states, plus the boss look on level 10.
TEST_F(MapTest, NodesShowClearedCurrentAndLocked) {
    Pass(1, {1});
    Pass(2);
    UIMap* map = OpenMap();
    UIPart_mapTag* cleared = Node(map, 0);
    UIPart_mapTag* current = Node(map, 2);
    UIPart_mapTag* locked = Node(map, 3);
    UIPart_mapTag* boss = Node(map, 9);
    EXPECT_TRUE(Shown(cleared->detail));
    EXPECT_EQ(cleared->bg->sprite(), DiruRori::Global::GetSprite("map_carrier_1_1"));
    EXPECT_EQ(cleared->taskIcons[0]->sprite(), DiruRori::Global::GetSprite("ui_icon_2_1"));
    EXPECT_FALSE(Shown(cleared->currentPoint));
    EXPECT_TRUE(Shown(current->detail));
    EXPECT_TRUE(Shown(current->currentPoint));
    // The current node keeps the plain body; the cleared one above has the variant with a further
    // _1 in its name.
    EXPECT_EQ(current->bg->sprite(), DiruRori::Global::GetSprite("map_carrier_1"));
    EXPECT_FALSE(Shown(locked->detail));
    EXPECT_TRUE(locked->num->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(boss->bossTag));
    // The boss node carries its tag in place of a number, even while it is locked as here.
    EXPECT_FALSE(boss->num->gameObject()->activeSelf());

    locked->ClickCallback();  // a locked node does nothing
    EXPECT_FALSE(Shown(map->levelSelect));
    current->ClickCallback();
    EXPECT_TRUE(Shown(map->levelSelect));
    EXPECT_TRUE(Shown(map->levelSelectBan));
    EXPECT_EQ(map->selectedLevelId, 3);
    // levelSelectBan comes up together with the window, and its callback closes the window again.
    map->SelectBanCallback();
    EXPECT_FALSE(Shown(map->levelSelect));
}

// The hub opens the map behind the switch curtain: its page is made while the panel is hidden.
TEST_F(MapTest, AMapOpenedBehindTheCurtainSetsItsNodesAndTheTutorialPointsAtTheFirst) {
    // SetUp recorded 102 as finished; with the list empty the map starts that tutorial.
    LocalSaveMgr::accountDat->finishedTeach.clear();
    Pass(1);
    ui->UICreate(DiruRori::UIModule::UIMap, true);
    // 90 frames give the curtain time to close and open again. The assert on switchAni below makes
    // sure that the checks run on an uncovered map.
    Step(Frames(1.5f));
    UIMap* map = UIMap::Instance();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(ui->switchAni->gameObject()->activeSelf());
    EXPECT_EQ(Node(map, 3)->levelId, 4);
    // Level 1 was passed without goals, so nothing is reached; the total depends on the table and
    // is taken from the panel.
    EXPECT_EQ(TextOf(map->Text_task1Count), "0/" + std::to_string(map->_task1TotalCount));
    EXPECT_TRUE(Shown(Node(map, 0)->detail));
    EXPECT_TRUE(Shown(Node(map, 1)->currentPoint));
    EXPECT_EQ(Node(map, 2)->num->text(), "3");
    ASSERT_NE(UI_Teach::Instance(), nullptr);
    EXPECT_EQ(UI_Teach::Instance()->_teachSaveID, 102);
    // The tutorial points at level 1's node although level 2 is the current one in this save.
    EXPECT_EQ(UI_Teach::Instance()->_buttonCache.Get(), Node(map, 0)->gameObject());
}

TEST_F(MapTest, LevelWindowShowsTitleTargetRewardsAndTheSpecialSection) {
    Row(3)->SpReward = "{}";
    Row(3)->LevelReward = R"([{"id":1001,"count":55},{"id":1002,"count":2}])";
    UIMap* map = OpenMap();
    map->SelectLevel(3, Node(map, 2)->transform()->position());
    EXPECT_EQ(TextOf(map->Text_levelID), "Level 3: The Locked Chest");
    // rfind with start position 0 only matches at the beginning, so this checks the prefix and
    // leaves the amount to the table.
    EXPECT_EQ(TextOf(map->Text_targetNum).rfind("<size=45>x</size>", 0), 0u);
    EXPECT_TRUE(Shown(map->rewardArray[0]));
    EXPECT_TRUE(Shown(map->rewardArray[1]));
    // Two rewards fill slots 0 and 1; a slot without a reward is hidden.
    EXPECT_FALSE(Shown(map->rewardArray[2]));
    EXPECT_FALSE(Shown(map->reward_sp));
    // Without a special section the reward row stays at x 0; with one it moves to -110, as checked
    // at the end.
    EXPECT_EQ(map->reward.eRectTransform()->anchoredPosition().x, 0);

    // SelectLevel reads the row again, so the same open panel shows the new special reward.
    Row(3)->SpReward = R"({"id":1015,"count":3})";
    Pass(3, {1, 4});
    map->SelectLevel(3, Node(map, 2)->transform()->position());
    EXPECT_TRUE(Shown(map->reward_sp));
    EXPECT_TRUE(Shown(map->geted_sp));
    EXPECT_EQ(TextOf(map->Text_sp), WordStork::GetWord(10129));
    EXPECT_EQ(map->reward.eRectTransform()->anchoredPosition().x, -110);
}

// Level 2's window lists what its win can give: coins, whose amount the gems decide, as the icon
// alone, and the timber of its two crates.
TEST_F(MapTest, LevelWindowListsWhatAWinCanGive) {
    UIMap* map = OpenMap();
    // Written after the panel was opened: the window is filled when its level is selected, which
    // happens on the next line.
    Pass(1, {1});
    map->SelectLevel(2, Node(map, 1)->transform()->position());
    EXPECT_EQ(TextOf(map->Text_levelID), "Level 2: Crate Alley");
    struct Slot {
        const char* icon;
        const char* count;
    };
    const Slot expected[] = {{"goods_1001", ""}, {"goods_1003", "2"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        // An assert, because the lines below read the icon and the count through this slot.
        ASSERT_TRUE(Shown(map->rewardArray[i]));
        UIPart_goods* goods = map->rewardArray[i].eGoods();
        EXPECT_EQ(goods->icon->sprite()->name, expected[i].icon);
        EXPECT_EQ(goods->count->text(), expected[i].count);
    }
    // The array size is the index of the first slot past the expected ones, so a surplus reward
    // would show here.
    EXPECT_FALSE(Shown(map->rewardArray[std::size(expected)]));
}

// Corner 0 is the lower left and corner 2 the upper right, so four comparisons hold the whole
// window inside the panel, with half a unit left for rounding. The loop ends at 9 because level 10
// can bring up the boss gate instead of this window.
TEST_F(MapTest, LevelWindowStaysWholeOnTheScreenBesideEveryNode) {
    UIMap* map = OpenMap();
    const auto screen = map->GetComponent<RectTransform>()->GetWorldCorners();
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        // Calling SelectLevel directly opens the window for locked levels too, which a click on
        // their nodes would not do.
        map->SelectLevel(level, Node(map, level - 1)->transform()->position());
        ASSERT_TRUE(Shown(map->levelSelect));
        const auto box = map->levelSelect.eRectTransform()->GetWorldCorners();
        EXPECT_GE(box[0].x, screen[0].x - 0.5f);
        EXPECT_GE(box[0].y, screen[0].y - 0.5f);
        EXPECT_LE(box[2].x, screen[2].x + 0.5f);
        EXPECT_LE(box[2].y, screen[2].y + 0.5f);
    }
}

TEST_F(MapTest, RewardEntriesOpenWhenTheirLevelsArePassed) {
    UIMap* map = OpenMap();
    // The pointer is used across both refreshes below, so Refresh has to update the entries in
    // place.
    auto* first = map->rewardLevelsArray[0].Get<UIPart_rewardLevelItem>();
    ASSERT_NE(first, nullptr);
    const std::vector<int> needs = UIMap::LevelIds(Row(1001)->unlock_level);
    ASSERT_FALSE(needs.empty());
    EXPECT_FALSE(first->IsOpen());
    // While none of the required levels is passed, the entry names the first of them as its
    // condition.
    EXPECT_EQ(first->unlockCondition, needs.front());
    EXPECT_EQ(first->num->text(), "Ⅰ");
    for (int id : needs) Pass(id);
    map->Refresh();
    EXPECT_TRUE(first->IsOpen());
    EXPECT_FALSE(Shown(first->objV));
    // Open and passed are separate states: the required levels open the entry, but objV waits for
    // 1001 itself.
    Pass(1001);
    map->Refresh();
    EXPECT_TRUE(Shown(first->objV));
    // A click on an open entry selects its level in the same window that the nodes use.
    first->ClickCallback();
    EXPECT_EQ(map->selectedLevelId, 1001);
    EXPECT_TRUE(Shown(map->reward_sp));
}

TEST_F(MapTest, BossGateNeedsItsLevelsAndTheChaptersMedals) {
    Cof_Level* boss = Row(10);
    // The boss asks for levels 8 and 9 here. Both are passed from the start, so in the first half
    // the medals alone keep the gate shut.
    boss->unlock_level = "[8, 9]";
    for (int level = 1; level <= 10; ++level) Row(level)->advanced_task = "1,3";
    // Goal 3 is what earns a medal: nine levels with goal 1 alone leave the count at 0.
    for (int level = 1; level <= 9; ++level) Pass(level, {1});
    UIMap* map = OpenMap();
    const int need = ConfigLoadMgr::mapConfigMgr.GetData(1)->count_needGear;
    // With a need of 0 the boss would be open at once and there would be no gate to check.
    ASSERT_GT(need, 0);
    map->SelectLevel(10, Node(map, 9)->transform()->position());
    EXPECT_TRUE(Shown(map->bossUnlock));
    EXPECT_FALSE(Shown(map->levelSelect));
    EXPECT_FALSE(Shown(map->unbossMedal_v));
    EXPECT_EQ(map->unbossMedal.eGoods()->count->text(), "<color=#ff0000>0/" + std::to_string(need) + "</color>");

    // Replaces the goals of as many levels as medals are needed, one medal from each; a need of 5
    // would change levels 1 to 5.
    for (int level = 1; level <= need; ++level) Pass(level, {1, 3});
    map->Refresh();
    // Gate or window is decided at selection, so the boss has to be selected again after the save
    // changed.
    map->SelectLevel(10, Node(map, 9)->transform()->position());
    EXPECT_FALSE(Shown(map->bossUnlock));
    EXPECT_TRUE(Shown(map->levelSelect));
}

// Presses the same button three times on one panel: without hit points, short of tickets, and with
// both. The order matters, because each refusal must leave hit points and tickets as they were for
// the next step.
TEST_F(MapTest, FightChecksHitPointsThenTicketsThenStarts) {
    AccountSave& save = *LocalSaveMgr::accountDat;
    save.functionActive = {2};  // clinic open: no top-up
    UIMap* map = OpenMap();
    // Set directly, since the button goes by this field and the window need not be open.
    map->selectedLevelId = 3;
    // Removing exactly what the hero has leaves 0 whatever the starting value; the later checks
    // for 0 and 4 build on that.
    LocalSaveMgr::RemoveHeroHp(LocalSaveMgr::GetHeroHp(-1), -1);
    LocalSaveMgr::AddGoods(1002, 10);
    const int tickets = LocalSaveMgr::GetGoodsCount(1002);
    map->BtFightCallback();
    EXPECT_EQ(PromptShown(), WordStork::GetWord(10130));
    EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, 0);

    // Before the clinic opens each start tops the hero up by 4.
    save.functionActive = {};
    int jumped = -1;
    // The hook refers to a local of this test; the fixture's TearDown clears it.
    LocalSaveMgr::storeJump = [&](int target, int) { jumped = target; };
    // Taking away all but 4 leaves fewer tickets than the level costs.
    LocalSaveMgr::RemoveGoods(1002, LocalSaveMgr::GetGoodsCount(1002) - 4);
    map->BtFightCallback();
    EXPECT_NE(jumped, -1);  // the top-up counts for the check; tickets short: the store opens
    EXPECT_EQ(LocalSaveMgr::GetHeroHp(-1), 0);  // nothing given for a level that does not start
    EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, 0);

    // Adds the first step's count to the 4 left over, which covers the fee.
    LocalSaveMgr::AddGoods(1002, tickets);
    const int held = LocalSaveMgr::GetGoodsCount(1002);
    map->BtFightCallback();
    EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, 3);
    EXPECT_EQ(BaseConfigs::GetInstance().gameType, BaseConfigs::GameType::LevelMode);
    // The start goes through this time, so the top-up is really given: 0 + 4.
    EXPECT_EQ(LocalSaveMgr::GetHeroHp(-1), 4);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1002), held);  // the run charges the fee, not the button
}

TEST_F(MapTest, QuickStartGatesTheBossAndFallsBackToTheLastLevel) {
    AccountSave& save = *LocalSaveMgr::accountDat;
    LocalSaveMgr::AddGoods(1002, 10);
    // Level 9 is not passed, so this list keeps the boss shut whatever the table asked for.
    Row(10)->unlock_level = "[9]";
    save.unlockLevelId = 10;
    UIMap* map = OpenMap();
    map->BtStartCallback();
    EXPECT_EQ(PromptShown(), WordStork::GetWord(10131));
    EXPECT_TRUE(Shown(map->bossUnlock));
    EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, 0);

    // Reward levels begin at 1001; without the limit in the loop the largest of them would be
    // taken as the last level.
    int last = 0;
    for (const auto& row : ConfigLoadMgr::cof_LevelManager.list)
        if (row->id < 1000) last = std::max(last, row->id);
    // One past the last ordinary level, an id quick start has to replace with the last one.
    save.unlockLevelId = last + 1;
    map->BtStartCallback();
    EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, last);
}

TEST_F(MapTest, TicketCounterCountsDownAndGrantsOneTicket) {
    // The base SetUp leaves the clock at its minimum, so it is set before the refection time is
    // derived from it.
    ServerState::server_time = DateTime::From(2026, 5, 1, 12, 0, 0, DateTime::Kind::Utc);
    LocalSaveMgr::SetGoodsCount(1002, 29);
    // 7 min 58 s have gone by and two seconds remain, so a ticket takes 8 minutes. With 29 of 30
    // there is room for exactly one.
    LocalSaveMgr::accountDat->lastRefectionTime = ServerState::server_time.AddSeconds(-(7 * 60 + 58));
    UIMap* map = OpenMap();
    auto* ticket = map->gameTicket.Get<UIPart_gameTicket>();
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->timeDisplay->text(), "00:02");
    EXPECT_EQ(ticket->goodsPart->count->text(), "29/30");
    // The clock moves before the tick fires, so the counter works with the new time. Two rounds
    // complete the 8 minutes and bring the count to 30.
    for (int tick = 0; tick < 2; ++tick) {
        ServerState::server_time = ServerState::server_time.AddSeconds(1);
        TimeUpdate::secondUpdate().Invoke();
    }
    EXPECT_EQ(ticket->timeDisplay->text(), "00:00");
    EXPECT_EQ(ticket->goodsPart->count->text(), "30/30");
    // The countdown text changes one tick after the count is full, so a further second is needed.
    ServerState::server_time = ServerState::server_time.AddSeconds(1);
    TimeUpdate::secondUpdate().Invoke();
    EXPECT_EQ(ticket->timeDisplay->text(), "");
}

// The clinic button comes with feature 2, the home button with feature 4; their red points tell of
// missing hit points and of something to do in the workshop.
TEST_F(MapTest, TheClinicAndHomeButtonsComeWithTheirFeatures) {
    struct Case {
        std::vector<int> features;
        bool clinic, home;
    };
    // None, each feature alone and both together, so a button tied to the wrong feature is
    // noticed.
    const Case cases[] = {{{}, false, false}, {{2}, true, false}, {{4}, false, true}, {{2, 4}, true, true}};
    UIMap* map = OpenMap();
    for (const Case& c : cases) {
        LocalSaveMgr::accountDat->functionActive = c.features;
        map->Refresh();
        EXPECT_EQ(Shown(map->hero), c.clinic) << c.features.size();
        EXPECT_EQ(Shown(map->home), c.home) << c.features.size();
    }
    // The loop ends with both features on, so the points are off for want of a reason and not
    // because their buttons are hidden.
    EXPECT_FALSE(Shown(map->clinicRedPoint));
    EXPECT_FALSE(Shown(map->homeRedPoint));
    // A negative amount takes 2 hit points away, which leaves the hero short of full.
    LocalSaveMgr::AddHeroHp(-2, -1);
    LocalSaveMgr::AddGoods(2001, 1);  // a design to analyse
    map->Refresh();
    EXPECT_TRUE(Shown(map->clinicRedPoint));
    EXPECT_TRUE(Shown(map->homeRedPoint));
    Step(2);
    Snapshot("map_clinic_and_home");
}

// The map draws each node where it stands, a cleared or the current level on its teal body and a
// locked one in slate. The level window and the boss gate open on their light face over the map,
// which dims behind them; the gate shows each level it asks for and the medal count in red. Each
// chapter's page draws its own ground under its own nodes.
TEST_F(MapTest, NodesWindowsAndChapterPagesAreDrawnWhereTheyStand) {
    // Colours are told apart by ranges: (80, 210, 180) counts as teal, and since teal needs red
    // below 120 while the red test needs it above 180, no pixel passes both.
    const auto teal = [](const Rgb& c) { return c.g > 200 && c.r < 120 && c.b > 150; };
    const auto slate = [](const Rgb& c) { return c.Grey() && c.b >= c.r && c.r > 100 && c.r < 200; };
    const auto light = [](const Rgb& c) { return c.Light(); };
    const auto dark = [](const Rgb& c) { return c.Dark(); };
    const auto orange = [](const Rgb& c) { return c.Orange(); };
    const auto red = [](const Rgb& c) { return c.r > 180 && c.g < 80 && c.b < 80; };
    const auto area = [](const Rect& r) { return static_cast<int>(r.width * r.height); };
    const auto rectOf = [](E& e) { return FramePixels::ScreenRect(e.eRectTransform()); };
    // The nodes up to `open` (a count) on their teal bodies, the rest in slate.
    const auto nodesDrawn = [&](UIMap* map, const FramePixels& frame, int open) {
        // The winning colour needs a minimum count and more than twice the other. For an open node
        // 450 teal against 200 slate passes, while 450 against 230 fails.
        for (int i = 0; i < UIMap::kChapterLevels; ++i) {
            UIPart_mapTag* node = Node(map, i);
            const Rect body = FramePixels::ScreenRect(node->bg->GetComponent<RectTransform>());
            const int t = frame.Count(body, teal), s = frame.Count(body, slate);
            if (i < open)
                EXPECT_TRUE(t > 400 && t > 2 * s) << "level " << node->levelId << " open: teal " << t << ", slate " << s;
            else
                EXPECT_TRUE(s > 600 && s > 2 * t) << "level " << node->levelId << " locked: teal " << t << ", slate " << s;
        }
    };

    for (int level = 1; level <= 4; ++level) Pass(level, {1});
    UIMap* map = OpenMap();
    Step(2);
    Snapshot("map_chapter1");
    // Keeps the frame as it is drawn at this point, so it is made after the step; the chapters at
    // the end are compared with it.
    const FramePixels chapter1;
    // Four cleared levels and the current one make five open nodes.
    nodesDrawn(map, chapter1, 5);
    EXPECT_GT(chapter1.Count(rectOf(map->start), orange), area(rectOf(map->start)) / 3) << "quick start";

    map->SelectLevel(5, Node(map, 4)->transform()->position());
    Step(2);
    Snapshot("map_level_window");
    {
        const FramePixels frame;
        const Rect window = rectOf(map->levelSelect);
        EXPECT_GT(frame.Count(window, light), area(window) / 2) << "the window's face";
        EXPECT_GT(frame.Count(rectOf(map->Text_levelID), dark), 200) << "the level's name";
        EXPECT_GT(frame.Count(rectOf(map->ButtonFight), orange), area(rectOf(map->ButtonFight)) / 3) << "fight";
        // Dimming shows as lost colour: the button was orange over more than a third of its area
        // and now stays under a twentieth.
        EXPECT_LT(frame.Count(rectOf(map->start), orange), area(rectOf(map->start)) / 20) << "quick start dimmed";
    }
    map->SelectBanCallback();

    // Four passed levels without goal 3 do not satisfy the boss, so the gate comes up instead of
    // the window.
    map->SelectLevel(10, Node(map, 9)->transform()->position());
    Step(2);
    Snapshot("map_boss_gate");
    {
        const FramePixels frame;
        const Rect gate = rectOf(map->bossUnlock);
        EXPECT_GT(frame.Count(gate, light), area(gate) / 2) << "the gate's face";
        const size_t asked = UIMap::LevelIds(Row(10)->unlock_level).size();
        // With no level asked for, the loop below would check nothing.
        ASSERT_GE(asked, 1u);
        for (size_t j = 0; j < asked; ++j) {
            const Rect entry = rectOf(map->bossLevelUnlockArray[j]);
            // The gate's face is light, so a missing entry would let it show through and raise the
            // count of light pixels.
            EXPECT_LT(frame.Count(entry, light), area(entry) / 5) << "level " << j << " the gate asks for";
        }
        const Rect count = FramePixels::ScreenRect(map->unbossMedal.eGoods()->count->GetComponent<RectTransform>());
        EXPECT_GT(frame.Count(count, red), 30) << "the medal count";
        EXPECT_LT(frame.Count(rectOf(map->start), orange), area(rectOf(map->start)) / 20) << "quick start dimmed";
    }
    // The same callback closes the gate, which would otherwise cover the chapter pages that
    // follow.
    map->SelectBanCallback();

    for (int chapter = 2; chapter <= UIMap::ChapterCount(); ++chapter) {
        SCOPED_TRACE(chapter);
        // The map starts on chapter 1 and moves right once per round, so the page matches the
        // loop's number; 90 frames let the slide finish.
        map->BtSwitchRightCallback();
        Step(Frames(1.5f));
        Snapshot("map_chapter" + std::to_string(chapter));
        const FramePixels frame;
        nodesDrawn(map, frame, 0);
        const Rect page = FramePixels::ScreenRect(map->currentChapterMap->GetComponent<RectTransform>());
        // If the pages shared one ground, the nodes alone would have to change more than half of
        // the page.
        EXPECT_GT(frame.Differences(chapter1, page), area(page) / 2) << "the chapter's own ground";
    }
}
}  // namespace
