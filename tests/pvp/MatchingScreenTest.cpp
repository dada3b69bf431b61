/*
 * Follows the matching screen from its first request to either an opponent or a cancel, with no
 * server behind it. Time is advanced in frames, outgoing requests are counted from log lines, and
 * server answers are imitated by calling the PvpHooks callbacks that the open screen installs. A
 * found opponent leads through the VS step to the first-move game, while a cancel leads back to
 * the hub. The dots and the made-up opponent come from static functions and are checked without
 * opening the screen.
 */
#include <set>

#include "engine/ui/Text.h"
#include "pvp/PVPNetworkInfoMgr.h"
#include "pvp/Panel_PVPLoadingView.h"
#include "pvp/UIPartPlayerCard.h"
#include "tests/pvp/MatchFixture.h"

using DiruRori::UIModule;

namespace {

class MatchingScreenTest : public MatchFlowTest {
protected:
    Panel_PVPLoadingView* Open() {
        ui->UICreate(UIModule::UI_PVPLoadingView, false);
        Step();
        return Panel_PVPLoadingView::GetInstance();
    }
    static std::string Timer(Panel_PVPLoadingView* view) { return view->tex_pvpLoadTime->text(); }
};

// The timer shows whole seconds, rounded down: 14.5 reads 00:14, and 0.6 more makes 15.1, which
// reads 00:15 and sends the request. Another 50 seconds reach 65.1, or 01:05, with the count still
// at one, so passing the mark does not repeat the request.
TEST_F(MatchingScreenTest, TheAIIsAskedForOnceAtTheFifteenthSecond) {
    Panel_PVPLoadingView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Sends("ReqStartMatchingMessage"), 1);
    EXPECT_EQ(Timer(view), "00:00");
    Step(Frames(14.5f));
    EXPECT_EQ(Timer(view), "00:14");
    EXPECT_EQ(Sends("ReqStartMatchingAiMessage"), 0);
    Step(Frames(0.6f));
    EXPECT_EQ(Timer(view), "00:15");
    EXPECT_EQ(Sends("ReqStartMatchingAiMessage"), 1);
    Step(Frames(50.0f));
    EXPECT_EQ(Timer(view), "01:05");
    EXPECT_EQ(Sends("ReqStartMatchingAiMessage"), 1);
}

TEST_F(MatchingScreenTest, TheSearchingDotsCycleThroughEightStates) {
    std::string dots;
    const char* want[] = {".", "..", "...", "... ", "... .", "... ..", "... ...", ""};
    // Each result becomes the next input, so the text itself is the only state. The trailing space
    // matters: it is all that separates the third state from the fourth.
    for (const char* next : want) {
        dots = Panel_PVPLoadingView::NextDots(dots);
        EXPECT_EQ(dots, next);
    }
}

TEST_F(MatchingScreenTest, TheAIOpponentIsMadeUpWithinItsRanges) {
    std::set<int> dans, stars, maps, heroes;
    // The sets below must contain every value of their range, so the number of draws has to be
    // large. If dans are drawn evenly, the chance of missing one of fifteen in 300 draws is about
    // 15 × (14/15)^300, near 0.00000002; far fewer draws would make the test fail at random.
    for (int i = 0; i < 300; ++i) {
        int hero = 0;
        auto ai = Panel_PVPLoadingView::MakeAI("Bot0042", &hero);
        EXPECT_EQ(ai.PlayerName, "Bot0042");
        EXPECT_EQ(ai.PlayerId, -1);
        EXPECT_EQ(ai.PlayerIndex, 1);
        EXPECT_EQ(ai.HeadPortrait, 1019);
        EXPECT_EQ(ai.HeadPortraitBox, 1024);
        EXPECT_EQ(ai.CardBg, 1032);
        EXPECT_EQ(ai.PathIcon, 1035);
        EXPECT_EQ(ai.PlayerTitle, 1042);
        // Only the bounds are checked here: 8 to 88 holds 81 values, and 300 even draws would miss
        // about two of them on average.
        EXPECT_TRUE(ai.Pvp_1v1_success >= 8 && ai.Pvp_1v1_success <= 88);
        EXPECT_TRUE(ai.Pvp_1v1_fail >= 8 && ai.Pvp_1v1_fail <= 88);
        dans.insert(ai.Pvp_1v1_level), stars.insert(ai.Pvp_1v1_star), maps.insert(ai.MapID), heroes.insert(hero);
    }
    // Fifteen distinct whole numbers with lowest 1 and highest 15 leave no gap.
    EXPECT_EQ(dans.size(), 15u);
    EXPECT_EQ(*dans.begin(), 1);
    EXPECT_EQ(*dans.rbegin(), 15);
    EXPECT_EQ(stars, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(maps, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(heroes, (std::set<int>{3001, 3002, 3007}));
}

// The AI's name arrives as the server's answer would bring it: the VS step starts, the timer stops,
// the exit is gone, and six seconds later the first-move game opens.
TEST_F(MatchingScreenTest, AnOpponentFoundShowsBothCardsThenTheFirstMoveGame) {
    SetCounters(6, 3, 20, 11);
    LocalSaveMgr::accountDat->playerName = "Mira";
    Panel_PVPLoadingView* view = Open();
    ASSERT_NE(view, nullptr);
    Step(Frames(2.0f));
    ASSERT_TRUE(PvpHooks::getAI);
    PvpHooks::getAI("Bot1234");
    EXPECT_TRUE(BaseConfigs::GetInstance().isPVP_opponentAI);
    EXPECT_EQ(PVPNetworkInfoMgr::Instance()->pvp1v1_playerArenaInfo.PlayerName, "Bot1234");
    EXPECT_EQ(BaseConfigs::GetInstance().baseRoleList_index, 0);
    EXPECT_FALSE(view->btn_exit->activeInHierarchy());
    Step(Frames(1.0f));
    EXPECT_TRUE(view->obj_VS->activeSelf());
    // A set, because the order in which the two cards are found does not matter; inactive cards
    // are left out of the search.
    std::set<std::string> names;
    for (UIPartPlayerCard* card : view->gameObject()->GetComponentsInChildren<UIPartPlayerCard>(false))
        names.insert(card->tex_playerName.eText()->text());
    EXPECT_EQ(names, (std::set<std::string>{"Bot1234", "Mira"}));
    const std::string stopped = Timer(view);
    Step(Frames(3.0f));
    EXPECT_EQ(Timer(view), stopped);
    Snapshot("matching_vs");
    // This brings the time since the opponent's name arrived to 1 + 3 + 2.5 = 6.5 seconds, just
    // past the six-second VS step.
    Step(Frames(2.5f));
    EXPECT_FALSE(IsOpen(UIModule::UI_PVPLoadingView));
    EXPECT_EQ(Sends("ReqStartMatchingAiMessage"), 0);  // a sender that stays silent against the AI
    // Closing because an opponent was found must not count as leaving the queue.
    EXPECT_EQ(Sends("ReqCancelMatchingMessage"), 0);
    Step(Frames(1.0f));
    EXPECT_TRUE(IsOpen(UIModule::UI_PVP1V1Start));
}

// A human opponent's card says which place in the match is this side's.
TEST_F(MatchingScreenTest, AHumanOpponentsRecordGivesTheOwnPlace) {
    Open();
    NetworkFrame::PlayerArenaInfo opponent;
    opponent.PlayerName = "Rook";
    opponent.PlayerIndex = 2;
    // The record has to be stored before the hook runs, since the hook takes no argument. Opponent
    // place 2 gives own index 1, which differs from the 0 set by the fixture's reset.
    PVPNetworkInfoMgr::Instance()->pvp1v1_playerArenaInfo = opponent;
    ASSERT_TRUE(PvpHooks::startAniVsText);
    PvpHooks::startAniVsText();
    EXPECT_FALSE(BaseConfigs::GetInstance().isPVP_opponentAI);
    EXPECT_EQ(BaseConfigs::GetInstance().baseRoleList_index, 1);
}

// The exit button and a cancel from the server both cancel the matching and lead back to the hub;
// once the screen is gone a cancel changes nothing.
TEST_F(MatchingScreenTest, LeavingCancelsTheMatchingAndGoesBackToTheHub) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "exit button" : "server cancel");
        Panel_PVPLoadingView* view = Open();
        ASSERT_NE(view, nullptr);
        // The log keeps growing across both rounds, so the second one compares against its own
        // starting count.
        const int cancels = Sends("ReqCancelMatchingMessage");
        if (byButton) Tap(ScreenOf(view->btn_exit.Get()));
        else PvpHooks::exitPVP();
        Step();
        EXPECT_EQ(Sends("ReqCancelMatchingMessage"), cancels + 1);
        EXPECT_FALSE(IsOpen(UIModule::UI_PVPLoadingView));
        // Closing the screen clears the hook, which leaves a late cancel nothing to call.
        EXPECT_FALSE(PvpHooks::exitPVP);
        Step(Frames(1.5f));
        EXPECT_TRUE(IsOpen(UIModule::UI_PVP1V1Main));
        ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1Main), false);
        Step();
    }
}

}  // namespace
