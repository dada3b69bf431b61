/*
 * Opens the 1v1 hub panel through the live UI, steps frames and reads back what its widgets show.
 * Tests that need particular counters seed the save before opening, because the card and totals
 * are built from it. A star replay is requested by a flag on the shared Global object, which
 * opening the hub consumes. The backward calculation of the earlier rank is also tested alone,
 * without any UI.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/WordStork.h"
#include "menus/GoodsAnimation.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_Main.h"
#include "pvp/MatchPanels.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/UIPartPlayerCard.h"
#include "tests/pvp/MatchFixture.h"

namespace {
using DiruRori::UIModule;

class MatchHubTest : public MatchTest {
protected:
    // The replay test sets this flag on a shared object, so a run that stops before the hub
    // consumes it would otherwise leave a replay pending.
    void TearDown() override {
        if (DiruRori::Global* g = DiruRori::Global::Instance()) g->isPVPSuccessGetStarAnimation = false;
        MatchTest::TearDown();
    }
    Panel_PVP1V1Main* OpenHub() {
        ui->UICreate(UIModule::UI_PVP1V1Main, false);
        Step();
        return Panel_PVP1V1Main::GetInstance();
    }
    static bool Shows(const Ref<GameObject>& go) { return go && go->activeSelf(); }
    static std::string Text(E& e) { return e.eText() ? e.eText()->text() : ""; }
    // Invokes the click event directly, so the button's screen position plays no part; the 1.5
    // seconds let the panel change finish before the caller asserts.
    void Press(E& button) {
        button.eButton()->onClick.Invoke();
        Step(Frames(1.5f));
    }
};

TEST(MatchHubReplay, TheStateBeforeAWin) {
    struct Case { int dan, stars, danBefore, starsBefore; };
    // One star is taken back within the same dan: 5/3 gives 5/2, and 8/1 gives 8/0, not 7/5. With
    // no star to take, the result is five stars one dan lower, so 6/0 gives 5/5. Dan stays at
    // least 1: 1/0 gives 1/5.
    for (Case c : std::vector<Case>{{8, 1, 8, 0}, {5, 3, 5, 2}, {1, 0, 1, 5}, {34, 7, 34, 6}, {0, 1, 1, 0},
                                    {6, 0, 5, 5}}) {
        auto [dan, stars] = Panel_PVP1V1Main::StateBeforeWin(c.dan, c.stars);
        EXPECT_EQ(dan, c.danBefore) << c.dan << "/" << c.stars;
        EXPECT_EQ(stars, c.starsBefore) << c.dan << "/" << c.stars;
    }
}

TEST_F(MatchHubTest, OpensOnTheStartGroupWithTheOwnCardAndCounters) {
    LocalSaveMgr::SetGoodsCount(1015, 42);
    LocalSaveMgr::SetGoodsCount(1001, 1300);
    LocalSaveMgr::accountDat->playerName = "Lumen";
    SetCounters(3, 2, 4, 4);
    Panel_PVP1V1Main* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    UIPartPlayerCard* card = hub->m_UIPartPlayerCard.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shows(hub->obj_start));
    EXPECT_FALSE(Shows(hub->obj_customSpace));
    EXPECT_FALSE(Shows(hub->Bg_custom.gObject));
    EXPECT_EQ(hub->diamond.eGoods()->count->text(), "42");
    EXPECT_EQ(hub->vornCoin.eGoods()->count->text(), "1300");
    EXPECT_EQ(Text(hub->season), WordStork::Format(WordStork::GetWord(10061), 1));
    EXPECT_EQ(Text(card->tex_playerName), "Lumen");
    // Four wins in eight matches make the 50%.
    EXPECT_EQ(Text(card->tex_pvpScore),
              WordStork::Format(WordStork::GetWord(10055), 4) + "  " + WordStork::Format(WordStork::GetWord(10057), "50%"));
    // The counters follow the save on every refresh.
    LocalSaveMgr::SetGoodsCount(1015, 7);
    ui->UIRefresh();
    EXPECT_EQ(hub->diamond.eGoods()->count->text(), "7");
    EXPECT_EQ(GoodsAnimation::Instance(), nullptr);  // no win, no replay
    Snapshot("match_hub");
}

TEST_F(MatchHubTest, ExitLeavesTheCustomiseGroupFirstThenTheHub) {
    Panel_PVP1V1Main* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    Press(hub->btn_zhanLing);
    EXPECT_TRUE(Shows(hub->obj_start));
    Press(hub->btn_customSpace);
    EXPECT_FALSE(Shows(hub->obj_start));
    EXPECT_TRUE(Shows(hub->obj_customSpace));
    EXPECT_TRUE(Shows(hub->Bg_custom.gObject));
    Snapshot("match_hub_customise");
    // The same button is pressed twice; its effect depends on which group is showing.
    E exit(hub->btn_exit.Get());
    Press(exit);
    EXPECT_TRUE(Shows(hub->obj_start));
    EXPECT_FALSE(Shows(hub->obj_customSpace));
    EXPECT_TRUE(ui->IsActive(MatchPanels::PathOf(UIModule::UI_PVP1V1Main)));
    Press(exit);
    EXPECT_FALSE(ui->IsActive(MatchPanels::PathOf(UIModule::UI_PVP1V1Main)));
    EXPECT_TRUE(ui->uiObjs.contains(MatchPanels::PathOf(UIModule::UIMain)));
}

TEST_F(MatchHubTest, AWinReplaysTheStarGainFromTheStateBefore) {
    SetCounters(8, 1, 10, 2);  // a promotion: dan 7 with 5 stars became dan 8 with 1 star
    DiruRori::Global::Instance()->isPVPSuccessGetStarAnimation = true;
    Panel_PVP1V1Main* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    UIPartPlayerCard* card = hub->m_UIPartPlayerCard.Get();
    EXPECT_FALSE(DiruRori::Global::Instance()->isPVPSuccessGetStarAnimation);
    Step(2);  // the replay waits a frame for the curtain
    ASSERT_NE(GoodsAnimation::Instance(), nullptr);
    EXPECT_EQ(GoodsAnimation::Instance()->Flights(), 1);
    auto shown = [card] {
        int n = 0;
        for (E& star : card->obj_pvpStarArray) n += star.gObject->activeSelf() ? 1 : 0;
        return n;
    };
    // No end panel ran to store an earlier rank, so the card starts from StateBeforeWin(8, 1),
    // which is 8/0.
    EXPECT_EQ(shown(), 0);
    Step(Frames(4.0f));
    // Fetched again because the flight object may be gone by now; its absence and zero flights
    // both count as finished.
    GoodsAnimation* flight = GoodsAnimation::Instance();
    EXPECT_TRUE(!flight || flight->Flights() == 0);
    EXPECT_EQ(shown(), 1);
}
}  // namespace
