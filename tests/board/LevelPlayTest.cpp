#include "LevelFixture.h"

#include <filesystem>

#include "board/BaseMapItem.h"
#include "board/PathArrowCtrl.h"
#include "board/PathArrowItem.h"
#include "engine/render2d/Camera.h"
#include "tests/engine/FramePixels.h"

class LevelPlayTest : public LevelTest {};

TEST_F(LevelPlayTest, BoardIsBuiltAndFilledAtTheStart) {
    MakeLevel(8, {0, 0, 1, 0, 0, 0});
    StartLevel();
    EXPECT_EQ(cfg.mapArray[0][3], BaseConfigs::MapType_EndPoint);
    EXPECT_EQ(cfg.mapArray[7][3], BaseConfigs::MapType_Player);
    EXPECT_FALSE(cfg.isCanCtrlRole);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    EXPECT_EQ(EmptyCells(), 0);
    EXPECT_EQ(cfg.list_curLevelEnemyHaveType.size(), 5u);
    EXPECT_TRUE(cfg.baseRole->gameObject()->activeSelf());
    EXPECT_EQ(Ui()->uiPartHeroHp.eUIPartHeroHp()->_lastHp, 50);
}

// Links by touch, walks, counts kills, lets the angry enemies act, settles and refills, opens the
// door when the goal is met and wins through it.
TEST_F(LevelPlayTest, TouchedPathsAreWalkedUntilTheDoorOpensAndTheHeroWins) {
    MakeLevel(8, {0, 0, 1, 0, 0, 0});
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    Obs_endPoint* door = cfg.endPointCtrl.Get();
    ASSERT_NE(door, nullptr);
    int turns = 0;
    int angerSeen = 0;
    while (!cfg.isGameEnd && turns < 20) {
        auto path = ChoosePath();
        ASSERT_FALSE(path.empty());
        const bool toDoor = cfg.mapArray[path.back()[0]][path.back()[1]] == BaseConfigs::MapType_EndPoint;
        for (size_t i = 0; i < path.size(); ++i) {
            Touch(path[i][0], path[i][1], i == 0);
            EXPECT_EQ(cfg.list_curSelect.size(), i + 1);
            if (!toDoor || i + 1 < path.size()) {
                EXPECT_EQ(cfg.curSelectAtk, static_cast<int>(i + 1));
                EXPECT_EQ(BubbleText(), std::to_string(i + 1));
            }
        }
        Release();
        const int killsBefore = Kills();
        const auto queuesBefore = cfg.mapCtrl->MapData_Enemy_RowIndexList;
        Ui()->Btn_yesStepClick();
        EXPECT_TRUE(cfg.baseRole->isAtking);
        if (toDoor) break;
        ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 20));
        ++turns;
        EXPECT_EQ(Kills(), killsBefore + static_cast<int>(path.size()));
        EXPECT_EQ(cfg.baseRole->high, path.back()[0]);
        EXPECT_EQ(cfg.baseRole->wide, path.back()[1]);
        EXPECT_EQ(EmptyCells(), 0);
        EXPECT_NE(cfg.mapCtrl->MapData_Enemy_RowIndexList, queuesBefore);
        EXPECT_EQ(cfg.baseRole->hp, content.HeroHp());
        angerSeen += static_cast<int>(cfg.list_doAnger.size());
        EXPECT_EQ(door->isOpen, Kills() >= 8);
    }
    EXPECT_TRUE(door->isOpen);
    EXPECT_GT(angerSeen, 0);
    ASSERT_TRUE(RunUntil([&] { return ResultShown(); }, 20));
    EXPECT_TRUE(cfg.isGameSuccess);
    EXPECT_EQ(cfg.baseRole->high, 0);
}

// The hero with one hit point skips its turns among angry enemies until a strike kills it; the
// loss shows at the next turn start.
TEST_F(LevelPlayTest, HeroWithoutHitPointsLosesAtTheNextTurnStart) {
    content.Clear(1);
    MakeLevel(100, {0, 0, 0, 0, 0, 1});
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    for (int turn = 0; turn < 10 && !ResultShown(); ++turn) {
        Ui()->Btn_yesStepClick();  // an empty path: the skip question, answered yes
        Ui()->Btn_yesSkinAtkClick();
        RunUntil([&] { return PlayerMayAct() || ResultShown(); }, 20);
    }
    EXPECT_TRUE(ResultShown());
    EXPECT_FALSE(cfg.isGameSuccess);
    EXPECT_TRUE(cfg.baseRole->baseMapItem->isDie);
    EXPECT_EQ(content.HeroHp(), 0);
}

// The snapshot shows the linked path: the board changes under each of the path's arrows, and the
// bubble shows the count on its orange face.
TEST_F(LevelPlayTest, SnapshotOfALinkedPathMidLevel) {
    MakeLevel(30, {0, 0, 1, 0, 0, 0});
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    const FramePixels unlinked;
    auto path = ChoosePath();
    for (size_t i = 0; i < path.size(); ++i) Touch(path[i][0], path[i][1], i == 0);
    Step(20);
    ASSERT_TRUE(BubbleShown());
    const std::string file = ::testing::TempDir() + "board_mid_level.png";
    ASSERT_TRUE(HeadlessBackend::Snapshot(file));

    const FramePixels linked;
    const std::vector<PathArrowItem*> arrows = cfg.pathArrowCtrl->ActiveArrows();
    ASSERT_GE(arrows.size(), 3 * (path.size() - 1));
    for (const PathArrowItem* arrow : arrows) {
        const Vector3 at = Camera::main()->WorldToScreenPoint(arrow->transform()->position());
        const Rect around(at.x - 6, at.y - 6, 12, 12);
        EXPECT_GT(linked.Differences(unlinked, around), 30) << "no arrow drawn at " << at.x << ", " << at.y;
        // The arrow picture points right: it faces the item it runs to.
        const Vector3 ahead = arrow->targetPos - arrow->transform()->position();
        if (ahead.magnitude() > 1e-3f) {
            EXPECT_GT(Vector3::Dot(arrow->transform()->right(), ahead.normalized()), 0.99f)
                << "arrow at " << at.x << ", " << at.y << " faces off its way";
        }
    }
    const Rect bubble = FramePixels::ScreenRect(Ui()->obj_selectEnemy.eRectTransform());
    const int area = static_cast<int>(bubble.width * bubble.height);
    EXPECT_GT(linked.Count(bubble, [](const Rgb& c) { return c.Orange(); }), area / 3) << "the bubble's face";
    EXPECT_GT(linked.Count(bubble, [](const Rgb& c) { return c.Light(); }), 50) << "its count";
}

// A mouse drag as the window delivers it: pressed on the hero, then motion events of a few pixels
// each, several per frame, through the centres of the chain's cells; then a tap on ATTACK. Slow
// drags and quick ones (a cell or more per frame) link the same chain.
TEST_F(LevelPlayTest, MouseDragFromTheHeroLinksTheChainAndATapOnAttackWalksIt) {
    struct Drag {
        float pixelsPerEvent;
        int eventsPerFrame;
    };
    for (const Drag drag : {Drag{4, 1}, Drag{12, 3}, Drag{40, 4}}) {
        SCOPED_TRACE(std::to_string(drag.pixelsPerEvent) + " px x " + std::to_string(drag.eventsPerFrame));
        SetUp();
        planner = nullptr;
        MakeLevel(30, {0, 0, 0, 0, 0, 0});
        StartLevel();
        ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
        const auto path = ChoosePath();
        ASSERT_GE(path.size(), 3u);
        BaseRole* hero = cfg.baseRole.Get();
        Vector2 mouse = ScreenPointOfCell(hero->high, hero->wide);
        Input::PointerDown(mouse);
        Step();
        int events = 0;
        for (const auto& cell : path) {
            const Vector2 to = ScreenPointOfCell(cell[0], cell[1]);
            while (mouse != to) {
                const Vector2 left = to - mouse;
                mouse = left.magnitude() <= drag.pixelsPerEvent ? to : mouse + left.normalized() * drag.pixelsPerEvent;
                Input::PointerMove(mouse);
                if (++events % drag.eventsPerFrame == 0) Step();
            }
        }
        Step();
        Input::PointerUp(mouse);
        Step();
        ASSERT_EQ(cfg.list_curSelect.size(), path.size());
        for (size_t i = 0; i < path.size(); ++i)
            EXPECT_EQ(cfg.list_curSelect[i].Get(), cfg.MapObjectAt(path[i][0], path[i][1])) << "link " << i;
        EXPECT_EQ(BubbleText(), std::to_string(path.size()));

        Tap(AttackButtonScreenPoint());
        EXPECT_TRUE(hero->isAtking);
        ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 20));
        EXPECT_EQ(hero->high, path.back()[0]);
        EXPECT_EQ(hero->wide, path.back()[1]);
        EXPECT_EQ(Kills(), static_cast<int>(path.size()));
    }
}

// Clicks on the chain's cells one after another link it too, also when a click's press and release
// reach the game in the same frame (a touchpad tap); a click on the hero then takes the chain back.
TEST_F(LevelPlayTest, ClicksOnTheCellsLinkTheChainAndAClickOnTheHeroClearsIt) {
    MakeLevel(30, {0, 0, 0, 0, 0, 0});
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    const auto path = ChoosePath();
    ASSERT_GE(path.size(), 2u);
    auto click = [&](const Vector2& at, bool sameFrame) {
        Input::PointerDown(at);
        if (!sameFrame) Step();
        Input::PointerUp(at);
        Step();
    };
    for (size_t i = 0; i < path.size(); ++i) {
        click(ScreenPointOfCell(path[i][0], path[i][1]), i % 2 == 1);
        EXPECT_EQ(cfg.list_curSelect.size(), i + 1) << "click " << i;
    }
    BaseRole* hero = cfg.baseRole.Get();
    click(ScreenPointOfCell(hero->high, hero->wide), true);
    EXPECT_TRUE(cfg.list_curSelect.empty());
}
