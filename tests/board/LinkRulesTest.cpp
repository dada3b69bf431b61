/*
 * Checks the rules for the next link on small boards: each case links a short path, places one
 * more object and asks whether it may join. The cases are functions in a table that take the
 * fixture, and a single test runs them, setting the fixture up afresh before each. Two further
 * tests follow the attack value as a path grows and check what empties the path. Linking
 * recomputes the attack value, so a case that needs a certain value writes it after its last Link.
 */
#include <functional>

#include "BoardFixture.h"

class LinkRulesTest;

namespace {
constexpr int Pt = BaseConfigs::MapType_Enemy_Pt;

struct LinkCase {
    const char* name;
    // Prepares the board and returns the answer for the last touch. It takes the fixture as an
    // argument because the table is plain data and the lambdas capture nothing.
    std::function<bool(LinkRulesTest&)> tryLink;
    bool accepted;
};
}  // namespace

// The using lines make the inherited helpers public here. The table's lambdas call them through a
// LinkRulesTest reference, which C++ refuses for protected members even inside a test derived from
// this class.
class LinkRulesTest : public BoardTest {
public:
    using BoardTest::Enemy;
    using BoardTest::Link;
    using BoardTest::MayLink;
    using BoardTest::Place;
    using BoardTest::SetUp;
    using BoardTest::TearDown;
    BaseConfigs& Cfg() { return cfg; }
    // Hero at (5, 3): a red enemy above it, linked first.
    Obs_enemy* LinkRedAboveHero() {
        // The first index is the row, counted downwards, so row 4 is directly above the hero's row
        // 5.
        Obs_enemy* red = Enemy(4, 3, Colour::Red);
        Link(red);
        return red;
    }
    Obs_enemy_elite* Elite(int high, int wide, int type, Colour colour, int hp) {
        return Place<Obs_enemy_elite>(high, wide, type, colour, hp);
    }
    bool EnemyAt(int high, int wide, Colour colour) { return MayLink(Enemy(high, wide, colour), colour); }
    // Asks for a 4014 at (3, 3) after a box at the given cell, so the box's position sets the side
    // the path enters from: a box at (3, 4) means from the right.
    bool Cdhd(Colour colour, int lastHigh, int lastWide) {
        BaseObs* last = Place<Obs_box>(lastHigh, lastWide, BaseConfigs::MapType_Box, Colour::Default, 0);
        Link(last);
        // Written after Link, which would overwrite it. With 5 against the elite's 2 hit points,
        // strength cannot cause a refusal, which leaves colour and direction to decide.
        Cfg().curSelectAtk = 5;
        return MayLink(Elite(3, 3, BaseConfigs::MapType_Enemy_CDHD, colour, 2), colour);
    }
    bool AfterLinked(int lastType, int touchedType, int touchedHp = 0) {
        // The object is an Obs_enemy_elite whatever the type, even for a door or a box code, so
        // these cases turn on the type code and not on the class.
        Link(Place<Obs_enemy_elite>(4, 3, lastType, Colour::Default, 0));
        Cfg().curSelectAtk = 10;
        // An ordinary enemy is asked for with its own colour; the other types go in without one.
        if (touchedType == Pt) return EnemyAt(3, 3, Colour::Red);
        return MayLink(Place<Obs_enemy_elite>(3, 3, touchedType, Colour::Default, touchedHp));
    }
};

// Touching includes diagonals: from the hero at (5, 3), the cell (4, 4) is in reach, while (3, 3)
// is two rows away and is refused. Once something is linked, reach is measured from the last item,
// so (6, 3) beside the hero fails.
TEST_F(LinkRulesTest, TableOfLinkRules) {
    const LinkCase cases[] = {
        {"first link touching the hero", [](LinkRulesTest& t) { return t.EnemyAt(4, 3, Colour::Red); }, true},
        {"first link touching the hero diagonally", [](LinkRulesTest& t) { return t.EnemyAt(4, 4, Colour::Blue); }, true},
        {"first link away from the hero", [](LinkRulesTest& t) { return t.EnemyAt(3, 3, Colour::Red); }, false},
        {"same colour touching the last item",
         [](LinkRulesTest& t) { t.LinkRedAboveHero(); return t.EnemyAt(3, 2, Colour::Red); }, true},
        {"other colour after an enemy",
         [](LinkRulesTest& t) { t.LinkRedAboveHero(); return t.EnemyAt(3, 3, Colour::Blue); }, false},
        {"same colour touching only the hero",
         [](LinkRulesTest& t) { t.LinkRedAboveHero(); return t.EnemyAt(6, 3, Colour::Red); }, false},
        {"any colour after a gem stone",
         [](LinkRulesTest& t) {
             t.LinkRedAboveHero();
             // The gem ends the hold of the red enemy before it, so a blue one may follow.
             t.Link(t.Place<Obs_gemStone>(3, 3, BaseConfigs::MapType_GemStone));
             return t.EnemyAt(2, 3, Colour::Blue);
         },
         true},
        {"colour scan finds the red enemy behind a box",
         [](LinkRulesTest& t) {
             t.LinkRedAboveHero();
             // Unlike the gem, the box does not free the colour: the search goes back past it to
             // the red enemy at (4, 3), and blue is refused.
             t.Link(t.Place<Obs_box>(3, 3, BaseConfigs::MapType_Box, Colour::Default, 1), -2);
             return t.EnemyAt(2, 3, Colour::Blue);
         },
         false},
        {"any colour after a box linked from the hero",
         [](LinkRulesTest& t) {
             // With no enemy on the path there is no colour to find behind the box, so purple
             // passes.
             t.Link(t.Place<Obs_box>(4, 3, BaseConfigs::MapType_Box, Colour::Default, 0), -1);
             return t.EnemyAt(3, 3, Colour::Purple);
         },
         true},
        {"box stronger than the path",
         [](LinkRulesTest& t) {
             t.LinkRedAboveHero();
             // One short of the box's 5 hit points. The next case has exactly 5 and passes, so the
             // two together fix the limit: equal strength is enough.
             t.Cfg().curSelectAtk = 4;
             return t.MayLink(t.Place<Obs_box>(3, 3, BaseConfigs::MapType_Box, Colour::Default, 5));
         },
         false},
        {"box as strong as the path",
         [](LinkRulesTest& t) {
             t.LinkRedAboveHero();
             t.Cfg().curSelectAtk = 5;
             return t.MayLink(t.Place<Obs_box>(3, 3, BaseConfigs::MapType_Box, Colour::Default, 5));
         },
         true},
        {"enemy after 4008", [](LinkRulesTest& t) { return t.AfterLinked(BaseConfigs::MapType_Enemy_MBG, Pt); }, false},
        {"enemy after a bomb",
         [](LinkRulesTest& t) { return t.AfterLinked(BaseConfigs::MapType_BossWq_SaKaSiJi_ZhaDan, Pt); }, false},
        {"enemy after the door", [](LinkRulesTest& t) { return t.AfterLinked(BaseConfigs::MapType_EndPoint, Pt); }, false},
        {"enemy after a boss",
         [](LinkRulesTest& t) { return t.AfterLinked(BaseConfigs::MapType_Boss_KeSuLuZhiWang, Pt); }, false},
        {"box after 4008",
         [](LinkRulesTest& t) { return t.AfterLinked(BaseConfigs::MapType_Enemy_MBG, BaseConfigs::MapType_Box); }, false},
        {"boss after 4008",
         [](LinkRulesTest& t) { return t.AfterLinked(BaseConfigs::MapType_Enemy_MBG, BaseConfigs::MapType_Boss_LB, 5); },
         true},
        {"4001 as the first link",
         [](LinkRulesTest& t) {
             // The elite touches the hero and has 0 hit points, so neither reach nor strength
             // explains the refusal.
             return t.MayLink(t.Elite(4, 3, BaseConfigs::MapType_Enemy_VRNDZ, Colour::Red, 0), Colour::Red);
         },
         false},
        {"4001 after a box needs no strength",
         [](LinkRulesTest& t) {
             t.Link(t.Place<Obs_box>(4, 3, BaseConfigs::MapType_Box, Colour::Default, 0), -1);
             return t.MayLink(t.Elite(3, 3, BaseConfigs::MapType_Enemy_VRNDZ, Colour::Red, 9), Colour::Red);
         },
         true},
        {"4001 after an enemy of its colour and too weak a path",
         [](LinkRulesTest& t) {
             t.LinkRedAboveHero();
             // The value is left as Link computed it for the single enemy, and that is weighed
             // against 2 hit points.
             return t.MayLink(t.Elite(3, 3, BaseConfigs::MapType_Enemy_VRNDZ, Colour::Red, 2), Colour::Red);
         },
         false},
        {"red 4014 entered from the right", [](LinkRulesTest& t) { return t.Cdhd(Colour::Red, 3, 4); }, true},
        {"red 4014 entered from the left", [](LinkRulesTest& t) { return t.Cdhd(Colour::Red, 3, 2); }, false},
        {"green 4014 entered from the left", [](LinkRulesTest& t) { return t.Cdhd(Colour::Green, 4, 2); }, true},
        {"yellow 4014 entered from above", [](LinkRulesTest& t) { return t.Cdhd(Colour::Yellow, 2, 3); }, true},
        {"blue 4014 entered from below", [](LinkRulesTest& t) { return t.Cdhd(Colour::Blue, 4, 3); }, true},
        {"blue 4014 entered from above", [](LinkRulesTest& t) { return t.Cdhd(Colour::Blue, 2, 3); }, false},
        {"purple 4014", [](LinkRulesTest& t) { return t.Cdhd(Colour::Purple, 3, 4); }, false},
        {"4014 with nothing linked",
         [](LinkRulesTest& t) {
             t.Cfg().curSelectAtk = 5;
             return t.MayLink(t.Elite(4, 4, BaseConfigs::MapType_Enemy_CDHD, Colour::Red, 0), Colour::Red);
         },
         false},
        {"key box without the key",
         [](LinkRulesTest& t) {
             // Far more than the box's 5 hit points, so only the missing key can refuse it.
             t.Cfg().curSelectAtk = 50;
             return t.MayLink(t.Place<Obs_box>(4, 3, BaseConfigs::MapType_KeyBox, Colour::Default, 5));
         },
         false},
        {"key box with the key",
         [](LinkRulesTest& t) {
             t.Cfg().isRoleHaveKey = true;
             t.Cfg().curSelectAtk = 5;
             return t.MayLink(t.Place<Obs_box>(4, 3, BaseConfigs::MapType_KeyBox, Colour::Default, 5));
         },
         true},
        {"closed door", [](LinkRulesTest& t) { return t.MayLink(t.Place<Obs_endPoint>(4, 3, BaseConfigs::MapType_EndPoint)); },
         false},
        {"open door",
         [](LinkRulesTest& t) {
             auto* door = t.Place<Obs_endPoint>(4, 3, BaseConfigs::MapType_EndPoint);
             // The only difference from the closed door in the case before.
             door->Open();
             return t.MayLink(door);
         },
         true},
        {"wall", [](LinkRulesTest& t) { return t.MayLink(t.Place<Obs_box>(4, 3, BaseConfigs::MapType_Wall)); }, false},
    };
    for (const LinkCase& c : cases) {
        // Names the case in a failure message, since every case fails at the same line.
        SCOPED_TRACE(c.name);
        // gtest has already set the fixture up once, so the loop tears down first; its own
        // TearDown at the end then pairs with the last SetUp here.
        TearDown();
        SetUp();
        EXPECT_EQ(c.tryLink(*this), c.accepted);
    }
}

TEST_F(LinkRulesTest, AttackValueFollowsThePathAndCancelResetsIt) {
    hero->default_atk = 1;
    LinkRedAboveHero();
    EXPECT_EQ(cfg.curSelectAtk, 2);  // one item + the hero's bonus
    Link(Enemy(3, 3, Colour::Red));
    EXPECT_EQ(cfg.curSelectAtk, 3);
    // The -3 is the box's 2 hit points plus 1 that offsets the box's own count as an item: 3 items
    // + 1 bonus - 3 = 1.
    Link(Place<Obs_box>(2, 3, BaseConfigs::MapType_Box, Colour::Default, 2), -3);
    EXPECT_EQ(cfg.curSelectAtk, 1);  // a box lowers the value by its hit points
    cfg.NoSelectGameTargetChange(nullptr, true);
    EXPECT_EQ(cfg.curSelectAtk, 0);
    EXPECT_EQ(cfg.reduceAtk, 0);
    EXPECT_EQ(cfg.lastSelectType, 0);
    EXPECT_TRUE(cfg.list_curSelect.empty());
    EXPECT_EQ(hero->curAniName, BaseConfigs::Ani_daiji);
}

TEST_F(LinkRulesTest, TouchingTheHeroClearsThePathButADragDoesNot) {
    LinkRedAboveHero();
    // The argument true stands for a drag. It is tried first because the plain touch below empties
    // the path.
    hero->baseMapItem->MouseChoose(true);
    EXPECT_EQ(cfg.list_curSelect.size(), 1u);
    hero->baseMapItem->MouseChoose(false);
    EXPECT_TRUE(cfg.list_curSelect.empty());
}
