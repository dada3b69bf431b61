// The in-level tutorials of levels 1, 2, 4 and 8 passed by a finger alone: every line read to its
// end and answered by a tap on what it shows, every path dragged over the board, every attack
// pressed; the steps in their order, the end of each tutorial and its mark in the save.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "app/GameWiring.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/resources/Resources.h"
#include "objects/GameEquipSkill.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"
#include "tests/level/TeachLevelFixture.h"
#include "tests/level/StoredAccount.h"
#include "tests/level/TutorialFinger.h"

namespace {

using Cell = Finger::Cell;

class TeachByFingerTest : public TeachLevelTest {
protected:
    TutorialFinger player;

    void SetUp() override {
        LevelTest::SetUp();
        OpenTeachLevel("teach_finger");
    }
    void Start(int level) {
        StartLevelDirectly(level, false);
        Step();
        ASSERT_TRUE(Finger::RunUntil([&] { return Ui() != nullptr; }, 5));
    }
    // Three or more enemies of one colour in a straight line from the hero: the hero first.
    std::vector<Cell> StraightChain() const {
        BaseRole* hero = cfg.baseRole.Get();
        for (int dh = -1; dh <= 1; ++dh)
            for (int dw = -1; dw <= 1; ++dw) {
                if (dh == 0 && dw == 0) continue;
                std::vector<Cell> line{{hero->high, hero->wide}};
                const int colour = TutorialFinger::Colour(hero->high + dh, hero->wide + dw);
                for (int k = 1; colour != 0 && TutorialFinger::Colour(hero->high + k * dh, hero->wide + k * dw) == colour; ++k)
                    line.push_back({hero->high + k * dh, hero->wide + k * dw});
                if (line.size() >= 4) return line;
            }
        return {};
    }
};

TEST_F(TeachByFingerTest, LevelOneIsTaughtToAFingerFromItsFirstLineToTheDoor) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    ASSERT_TRUE(player.PlayToTheResult()) << player.SeenText();
    const std::vector<std::string> expected = {
        WordStork::GetWord(8011), "spot: " + WordStork::GetWord(8012), WordStork::GetWord(8013),
        WordStork::GetWord(8014),  // path 1 linked: press attack
        WordStork::GetWord(8015), WordStork::GetWord(8014),
        "spot: " + WordStork::GetWord(8016), WordStork::GetWord(8017), WordStork::GetWord(8059),
        WordStork::GetWord(8055),  // the gem linked mid-drag: the drag goes on from it afterwards
        WordStork::GetWord(8014),
        WordStork::GetWord(8019), "spot: " + WordStork::GetWord(8020),
        "spot: " + WordStork::GetWord(8021), WordStork::GetWord(8022)};
    EXPECT_TRUE(player.SeenInOrder(expected)) << player.SeenText();
    EXPECT_TRUE(cfg.isGameSuccess);
    for (int id : {201, 202, 203, 204}) EXPECT_TRUE(TutorialFinger::Finished(id)) << id;
    auto stored = StoredAccount();
    ASSERT_TRUE(stored.has_value());
    for (int id : {201, 202, 203, 204})
        EXPECT_EQ(std::count(stored->finishedTeach.begin(), stored->finishedTeach.end(), id), 1) << id;
}

// Level 2 explains the first link once: a flick over a whole line of enemies stops at the second
// (the explanation takes control at once), and the next drag, from the hero again, links on.
TEST_F(TeachByFingerTest, LevelTwoExplainsTheFirstLinkOnceAndAFlickStopsWhereControlIsTaken) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    ASSERT_TRUE(player.FollowUntil([] { return TutorialFinger::MayAct(); }, 20)) << player.SeenText();
    const std::vector<Cell> line = StraightChain();
    ASSERT_GE(line.size(), 4u) << "level 2 has no line of three enemies of one colour from the hero";
    std::vector<Vector2> flick;
    for (const Cell& c : {line.front(), line.back()}) flick.push_back(Finger::CellPoint(c.first, c.second));
    Finger::DragThrough(flick, 10000.0f);  // one frame from the hero to the line's end
    EXPECT_EQ(cfg.list_curSelect.size(), 2u) << "the sweep went on linking after control was taken";
    ASSERT_TRUE(player.PlayToTheResult()) << player.SeenText();
    EXPECT_TRUE(player.SeenInOrder({"spot: " + WordStork::GetWord(8023), "spot: " + WordStork::GetWord(8024),
                                    "spot: " + WordStork::GetWord(8025), "spot: " + WordStork::GetWord(8026),
                                    "spot: " + WordStork::GetWord(8027)}))
        << player.SeenText();
    EXPECT_EQ(std::count(player.seen.begin(), player.seen.end(), "spot: " + WordStork::GetWord(8024)), 1) << player.SeenText();
    EXPECT_TRUE(cfg.isGameSuccess);
}

// Level 4 with the shield on the bar: the hint card, then the shield's three lines, two on its
// button; the skill buttons take no tap while control is off.
TEST_F(TeachByFingerTest, LevelFourExplainsTheShieldOnItsButtonAndItsButtonWaitsForControl) {
    OpenLocalAccount();
    LocalSaveMgr::accountDat->equipmentUseList = {2044, 0, 0, 0, 0};
    EquipmentDat shield(2044);
    shield.complete = true;
    shield.durability = 8;
    LocalSaveMgr::accountDat->equipmentLibrary.Set(2044, shield);
    ASSERT_NO_FATAL_FAILURE(Start(4));
    // The shield's lines lift its button with control off: the taps on it go on with the tutorial
    // and arm nothing.
    bool armedWithoutControl = false;
    auto watch = [&armedWithoutControl] {
        GameEquipSkill* equip = GameEquipSkill::GetInstance();
        if (equip && equip->cur_EquipID != 0 && !BaseConfigs::GetInstance().isCanCtrlRole) armedWithoutControl = true;
    };
    ASSERT_TRUE(player.FollowUntil([&] {
        watch();
        return TutorialFinger::CloseHintCard() || TutorialFinger::MayAct();
    }, 30)) << player.SeenText();
    ASSERT_TRUE(player.FollowUntil([&] {
        watch();
        return TutorialFinger::MayAct();
    }, 30)) << player.SeenText();
    EXPECT_TRUE(player.SeenInOrder(TutorialFinger::Words({8039, 8040, 8041}))) << player.SeenText();
    EXPECT_TRUE(TutorialFinger::Finished(207));
    EXPECT_FALSE(armedWithoutControl) << "a skill button armed its item while control was off";
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->cur_EquipID, 0);
    ASSERT_TRUE(Finger::Tap(Ui()->btn_skill_0.gObject.Get()));
    EXPECT_EQ(equip->cur_EquipID, 2044);  // with control the button arms the shield
}

// Level 8: the champion is framed once it stands on the board; once it falls, the goal dialogue
// lifts the goal box, and a tap on the box closes it.
TEST_F(TeachByFingerTest, LevelEightFramesTheChampionAndItsGoalDialogueClosesOnATapOnTheGoalBox) {
    ASSERT_NO_FATAL_FAILURE(Start(8));
    const std::string goal = WordStork::GetWord(8058);
    for (int turn = 0; turn < 40 && !TutorialFinger::Finished(208) && !TutorialFinger::Ended(); ++turn)
        ASSERT_TRUE(player.PlayTurn()) << player.SeenText();
    ASSERT_TRUE(player.FollowUntil([] { return !TutorialFinger::Shown() && TutorialFinger::Finished(208); }, 30))
        << player.SeenText();
    EXPECT_TRUE(player.SeenInOrder({"spot: " + WordStork::GetWord(8057), goal})) << player.SeenText();
}

}  // namespace
