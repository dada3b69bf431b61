#include <fstream>

#include "core/ConfigLoadMgr.h"
#include "core/FirstScene.h"
#include "core/Global.h"
#include "core/WordStork.h"
#include "engine/object/SceneManager.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Text.h"
#include "pvp/Panel_PVP1V1End.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/UIPartPlayerCard.h"
#include "tests/pvp/MatchFixture.h"

using DiruRori::UIModule;

namespace {

class MatchEndTest : public MatchFlowTest {
protected:
    Panel_PVP1V1End* Open(bool p_won) {
        BaseConfigs::GetInstance().isGameSuccess = p_won;
        ui->UICreate(UIModule::UI_PVP1V1End, false);
        Step();
        GameObject* panel = ui->uiObjs[MatchPanels::PathOf(UIModule::UI_PVP1V1End)].Get();
        return panel ? panel->GetComponent<Panel_PVP1V1End>() : nullptr;
    }
    static int Stat(const char* p_key) { return LocalSaveMgr::GetNumberOfStatistics(p_key); }
    static int SavedStat(const char* p_key) {
        const AccountSave saved = SavedAccount();
        const int* value = saved.numberOfStatistics.Get(p_key);
        return value ? *value : -1;
    }
    // The dan events reported so far, in order.
    static std::vector<std::string> DanEvents() {
        std::ifstream in(EventLog::Analytics().path());
        std::vector<std::string> events;
        for (std::string line; std::getline(in, line);)
            if (auto at = line.find("\"PVPDan_"); at != std::string::npos)
                events.push_back(line.substr(at + 1, line.find('"', at + 1) - at - 1));
        return events;
    }
    static int StarsShown(Panel_PVP1V1End* end) {
        Transform* row = end->obj_pvpStar->transform();
        int n = 0;
        for (int i = 0; i < row->childCount(); ++i) n += row->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

// The result is counted, the ladder moved and the save written before the first frame shows.
TEST_F(MatchEndTest, TheResultMovesTheLadderAndIsSavedAtOnce) {
    struct Case {
        int dan, star;
        bool win;
        int wantDan, wantStar;
    };
    for (Case c : {Case{3, 5, true, 4, 1}, Case{3, 4, true, 3, 5}, Case{34, 5, true, 34, 6}, Case{1, 0, false, 1, 0},
                   Case{5, 0, false, 4, 4}, Case{34, 7, false, 34, 6}}) {
        SCOPED_TRACE(testing::Message() << c.dan << "/" << c.star << (c.win ? " win" : " loss"));
        SetCounters(c.dan, c.star, 10, 20);
        const int ends = Sends("ReqMatchEndMessage");
        Panel_PVP1V1End* end = Open(c.win);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(Sends("ReqMatchEndMessage"), ends + 1);
        EXPECT_EQ(Stat(ConstData::pvp_1v1_level), c.wantDan);
        EXPECT_EQ(Stat(ConstData::pvp_1v1_star), c.wantStar);
        EXPECT_EQ(SavedStat(ConstData::pvp_1v1_level), c.wantDan);
        EXPECT_EQ(SavedStat(ConstData::pvp_1v1_star), c.wantStar);
        EXPECT_EQ(SavedStat(ConstData::pvp_1v1_success), c.win ? 11 : 10);
        EXPECT_EQ(SavedStat(ConstData::pvp_1v1_fail), c.win ? 20 : 21);
        EXPECT_EQ(end->pvpBeforeTimes, c.win ? 10 : 20);
        EXPECT_EQ(end->pvpAfterTimes, c.win ? 11 : 21);
        EXPECT_EQ(DiruRori::Global::Instance()->isPVPSuccessGetStarAnimation, c.win);
        auto before = Panel_PVP1V1End::TakeRankBeforeWin();
        EXPECT_EQ(before.has_value(), c.win);
        if (before) {
            EXPECT_EQ(*before, (PvpLadder::Rank{c.dan, c.star}));
        }
        EXPECT_EQ(end->tex_title->text(), WordStork::GetWord(c.win ? Panel_PVP1V1End::kWinTitleWord
                                                                   : Panel_PVP1V1End::kLossTitleWord));
        DiruRori::Global::Instance()->isPVPSuccessGetStarAnimation = false;
        ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1End), false);
        Step();
    }
    EXPECT_EQ(DanEvents(), std::vector<std::string>{"PVPDan_4"});  // the one promotion
}

// A match against the computer is practice: the result is shown, and neither the ladder nor the
// win and loss counts move (the ladder is the server's record of matches between players).
TEST_F(MatchEndTest, AMatchAgainstTheComputerMovesNothing) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        SetCounters(3, 5, 10, 20);
        BaseConfigs::GetInstance().isPVP_opponentAI = true;
        Panel_PVP1V1End* end = Open(won);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->tex_title->text(),
                  WordStork::GetWord(won ? Panel_PVP1V1End::kWinTitleWord : Panel_PVP1V1End::kLossTitleWord));
        EXPECT_EQ(Stat(ConstData::pvp_1v1_level), 3);
        EXPECT_EQ(Stat(ConstData::pvp_1v1_star), 5);
        EXPECT_EQ(Stat(ConstData::pvp_1v1_success), 10);
        EXPECT_EQ(Stat(ConstData::pvp_1v1_fail), 20);
        EXPECT_EQ(end->pvpAfterTimes, end->pvpBeforeTimes);
        EXPECT_EQ(end->pvp_end_levle, 3);
        EXPECT_FALSE(Panel_PVP1V1End::TakeRankBeforeWin());
        Step(Frames(1.0f));
        EXPECT_EQ(end->tex_change_num->text(), "+0");
        ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1End), false);
        Step();
    }
    EXPECT_TRUE(DanEvents().empty());
}

// The card starts from the old dan and stars and ends on the new ones; the buttons come last, and
// they lead to the hub without starting a new matching.
TEST_F(MatchEndTest, TheSequenceEndsOnTheNewDanThenTheButtons) {
    SetCounters(3, 5, 7, 2);
    Panel_PVP1V1End* end = Open(true);
    ASSERT_NE(end, nullptr);
    const std::string oldDan = Ostframework::ConfigLoadMgr::rankCgMgr.GetData(3)->rankNumber;
    const std::string newDan = Ostframework::ConfigLoadMgr::rankCgMgr.GetData(4)->rankNumber;
    EXPECT_EQ(end->tex_pvpLevel->text(), oldDan);
    EXPECT_EQ(StarsShown(end), 5);
    EXPECT_FALSE(end->btn_exit->activeSelf());
    Step(Frames(0.8f));
    EXPECT_EQ(end->tex_zj_num->text(), "7");
    Step(Frames(3.0f));
    EXPECT_EQ(end->tex_zj_num->text(), "8");
    EXPECT_EQ(StarsShown(end), 1);
    EXPECT_EQ(end->tex_pvpLevel->text(), newDan);
    EXPECT_TRUE(end->btn_again->activeSelf());
    EXPECT_TRUE(end->btn_exit->activeSelf());
    Snapshot("match_end_promotion");
    Tap(ScreenOf(end->btn_again.Get()));
    EXPECT_FALSE(IsOpen(UIModule::UI_PVP1V1End));
    Step(Frames(1.5f));
    EXPECT_TRUE(IsOpen(UIModule::UI_PVP1V1Main));
    EXPECT_EQ(Sends("ReqStartMatchingMessage"), 0);
}

TEST_F(MatchEndTest, StarsPastTheRowShowAsANumber) {
    SetCounters(34, 5, 40, 9);
    Panel_PVP1V1End* end = Open(true);
    Step(Frames(4.0f));
    EXPECT_FALSE(end->obj_pvpStar->activeSelf());
    ASSERT_TRUE(end->obj_pvpStar_haveNumber->activeSelf());
    EXPECT_EQ(end->obj_pvpStar_haveNumber->transform()->GetChild(1)->gameObject()->GetComponent<Text>()->text(), "6");
}

// After a promotion the hub replays the star gain from the rank the win started from (7/5), not
// from a guess made backwards from the new one.
TEST_F(MatchEndTest, TheHubReplaysAPromotionFromTheRankBefore) {
    SetCounters(7, 5, 10, 2);
    Open(true);
    ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1End), false);
    ui->UICreate(UIModule::UI_PVP1V1Main, false);
    Step(3);
    Panel_PVP1V1Main* hub = Panel_PVP1V1Main::GetInstance();
    ASSERT_NE(hub, nullptr);
    UIPartPlayerCard* card = hub->m_UIPartPlayerCard.Get();
    const std::string dan7 = Ostframework::ConfigLoadMgr::rankCgMgr.GetData(7)->rankNumber;
    EXPECT_EQ(card->tex_pvpLevel.eText()->text(), dan7);
    int stars = 0;
    for (E& star : card->obj_pvpStarArray) stars += star.gObject->activeSelf() ? 1 : 0;
    EXPECT_EQ(stars, 5);
}

// The end panel goes back to the menu scene, from the board scene or from the menu scene itself;
// the first scene's builder makes nothing a second time, and the panel plays on to its buttons.
TEST_F(MatchEndTest, BackToTheMenuSceneBuildsNothingTwice) {
    struct Forget {  // the builders registered here go with the test, even when it stops early
        ~Forget() {
            SceneManager::UnregisterScene(FirstScene::kName);
            SceneManager::UnregisterScene("GameScene");
        }
    } forget;
    int loads = 0;
    SceneManager::RegisterScene(FirstScene::kName, [&loads](Scene& scene) {
        ++loads;
        FirstScene::Build(scene);
    });
    SceneManager::RegisterScene("GameScene", [](Scene&) {});
    DiruRori::Global* global = DiruRori::Global::Instance();
    for (const char* from : {"GameScene", FirstScene::kName}) {
        SCOPED_TRACE(from);
        SceneManager::LoadScene(from);
        Step();
        const int loadsBefore = loads;
        SetCounters(3, 2, 1, 1);
        Panel_PVP1V1End* end = Open(true);
        ASSERT_NE(end, nullptr);
        Step();
        EXPECT_EQ(loads, loadsBefore + 1);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), FirstScene::kName);
        EXPECT_EQ(DiruRori::Global::Instance(), global);
        EXPECT_EQ(FindObjectsOfType<DiruRori::Global>().size(), 1u);
        EXPECT_EQ(FindObjectsOfType<DiruRori::UIMgr>().size(), 1u);
        EXPECT_TRUE(FindObjectsOfType<AudioMgr>().empty());  // no services object made on the way
        EXPECT_EQ(Stat(ConstData::pvp_1v1_success), 2);
        Step(Frames(4.0f));
        ASSERT_TRUE(IsOpen(UIModule::UI_PVP1V1End));
        EXPECT_TRUE(end->btn_exit->activeSelf());
        ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1End), false);
        Step();
    }
}

}  // namespace
