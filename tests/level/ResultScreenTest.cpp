// The result screen: the commit before anything shows, the goals and cells, the key box and its
// merge, the buttons by outcome and level, the revive offer and the exits.
#include <algorithm>
#include <functional>
#include <sstream>

#include "board/BaseConfigs.h"
#include "board/BoardContent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "core/FirstScene.h"
#include "core/Level_ReadConfigs.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/render2d/Atlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/GameEndUICtrl.h"
#include "level/ResultServices.h"
#include "level/UIPart_gameEndReward.h"
#include "level/UI_Teach.h"
#include "tests/level/ScreenFixture.h"

namespace {

// Records what the result screen asks of the save, in order; the video answers as told.
class RecordingServices : public ResultServices {
public:
    // Tests compare this log as a whole vector, so the order of the entries and any extra entry
    // matter, not just their presence.
    std::vector<std::string> calls;
    // Handed back for any level asked about, so a test must fill it before Open to have the screen
    // see a design.
    std::vector<int> designs;
    // The callbacks are kept rather than run, so a test picks the moment and the outcome of the
    // answer, for example videos[0](false) after five seconds of waiting.
    std::vector<std::function<void(bool)>> videos;

    void AutoRepairEquipment() override { calls.push_back("repair"); }
    void ChangeRandomEnemyLayer(int level) override { calls.push_back("layer " + std::to_string(level)); }
    std::vector<int> GetLevelEquipments(int) override { return designs; }
    // Writes the goals with a comma before each but the first, so level 7 with goals 1, 3 and 4
    // becomes "pass 7 [1,3,4]".
    void PassLevel(int level, const std::vector<int>& goals) override {
        std::ostringstream s;
        s << "pass " << level << " [";
        for (size_t i = 0; i < goals.size(); ++i) s << (i ? "," : "") << goals[i];
        calls.push_back(s.str() + "]");
    }
    void AddGoods(int id, int count) override { calls.push_back("add " + std::to_string(id) + "x" + std::to_string(count)); }
    // Logs the call first and then runs the base class's save, so the real save path is exercised
    // as well.
    void Save() override {
        calls.push_back("save");
        ResultServices::Save();
    }
    void OpenVideo(std::function<void(bool)> earned) override { videos.push_back(std::move(earned)); }
};

// Puts the recorder and a level row in place for each test. A test sets up the run in cfg, calls
// Open, then moves time on with Step or StepSeconds and looks at the panel's elements.
class ResultScreenTest : public ScreenTest {
protected:
    // A reference to the one shared instance, so what a test writes here outlives the fixture;
    // SetUp starts with ResetRun for that reason.
    BaseConfigs& cfg = BaseConfigs::GetInstance();
    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
    // The shared config holds a bare pointer to this member, which is why TearDown clears the
    // pointer before the fixture goes away.
    Level_ReadConfigs row;
    std::vector<std::string> shownAtCommit;

    void SetUp() override {
        ScreenTest::SetUp();
        ResultServices::Use(services);
        cfg.ResetRun(1, BaseConfigs::GameType::LevelMode);
        // Set after ResetRun, and tests that reset the run again repeat this assignment right
        // after it.
        cfg.curLevel_configs = &row;
        row.advanced_task = {1, 2, 3};
        // Empty loaders make both scene names known, so an exit can switch scenes without building
        // their content.
        SceneManager::RegisterScene(FirstScene::kName, [](Scene&) {});
        SceneManager::RegisterScene("GameScene", [](Scene&) {});
        // Keeps the UI object through a scene change, so a test can still ask ui() which panels
        // are active once GameScene has been entered.
        Object::DontDestroyOnLoad(ui()->gameObject());
    }
    // Undoes SetUp in reverse: the recorder and the row pointer are detached first, while the base
    // fixture's environment still stands.
    void TearDown() override {
        ResultServices::Use(nullptr);
        cfg.curLevel_configs = nullptr;
        ScreenTest::TearDown();
    }
    // Level and outcome are written before the panel is created, so they are in place for the
    // commit. The result is null when no panel came up, and no frame is stepped then, so callers
    // assert on it before use.
    GameEndUICtrl* Open(int level, bool success) {
        cfg.curGameLevel = level;
        cfg.isGameSuccess = success;
        ui()->UICreate(DiruRori::UIModule::UIGameEnd, false);
        GameEndUICtrl* end = GameEndUICtrl::GetInstance();
        if (end) Step();  // the commit runs before the first frame
        return end;
    }
    // Reads the element's own active flag, not its parents', and counts an element without an
    // object as not shown.
    static bool Shown(E& e) { return e.gObject && e.gObject->activeSelf(); }
    static float X(E& e) { return e.eRectTransform()->anchoredPosition().x; }
    static std::string Count(GameEndUICtrl* end) { return end->tex_fhCount.eText()->text(); }
    // Steps at 60 frames a second, so 6 seconds allow at most 360 steps. It stops on the frame
    // where the element appears, which leaves later waits counted from that moment; the check
    // after the loop covers an element that appears on the last step.
    bool RunUntilShown(E& e, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (Shown(e)) return true;
            Step();
        }
        return Shown(e);
    }
};

TEST_F(ResultScreenTest, AWinCommitsGoalsDesignsSpecialRewardAndGoodsBeforeTheSaveAndShowsNothingFirst) {
    services->designs = {2044};
    cfg.gameMuBiao = {true, false, true};
    // The same 35 coins go into the run's total and into the share from outside the key box. The
    // expected entry is "add 1001x35", not 70, so the two are not summed.
    cfg.Add_gameGetPropDic(1001, 35);
    cfg.Add_gameGetPropDic_other(1001, 35);
    cfg.Add_gameGetPropDic(2044, 1);  // the design was also in the key box
    cfg.Add_gameGetPropDic_keyBox(2044, 1);
    // The count for key 9999 equals the number the task asks for, 2 of 2. The expected "add
    // 1015x5" is the one goods entry that no goods line in this setup accounts for.
    cfg.curSp_taskKey = 9999;
    cfg.levelSuccessNumber_sp_task = 2;
    cfg.dic_curSuccessNumber[9999] = 2;
    GameEndUICtrl* end = Open(7, true);
    ASSERT_NE(end, nullptr);
    // Design 2044 is saved once with count 2: one from the level's designs and one from the key
    // box. The save comes last, so it covers the goals and goods recorded before it.
    EXPECT_EQ(services->calls, (std::vector<std::string>{"repair", "layer 7", "pass 7 [1,3,4]", "add 1001x35",
                                                          "add 2044x2", "add 1015x5", "save"}));
    // Still exactly at the hidden height after the single frame that Open steps, which shows that
    // the commit does not wait for the slide.
    EXPECT_FLOAT_EQ(end->bgPar.eRectTransform()->anchoredPosition().y, GameEndUICtrl::kBoardHiddenY);
    // Goals door and elite in slots 1 and 2 at x -300, 300 and the key box's in the middle.
    EXPECT_FLOAT_EQ(X(end->ima_taskBg[0]), -300);
    EXPECT_FLOAT_EQ(X(end->ima_taskBg[2]), 300);
    EXPECT_FLOAT_EQ(X(end->ima_taskBg[1]), 0);
    EXPECT_FALSE(Shown(end->bg_fh));
}

TEST_F(ResultScreenTest, ALossRepairsAndSavesOnlyAndNoOfferMeansThePresentationStartsAfterTheSave) {
    cfg.Add_gameGetPropDic(1001, 12);
    // Must be set before Open, since a loss with this flag on starts with the revive offer instead
    // of the board.
    cfg.isCanFH = false;
    GameEndUICtrl* end = Open(6, false);
    ASSERT_NE(end, nullptr);
    // The 12 coins collected above leave no "add" entry, and no "pass" entry appears: a loss keeps
    // neither goods nor goals.
    EXPECT_EQ(services->calls, (std::vector<std::string>{"repair", "save"}));
    EXPECT_FALSE(Shown(end->tex_fhCount));
    StepSeconds(0.3f);
    EXPECT_LT(end->bgPar.eRectTransform()->anchoredPosition().y, GameEndUICtrl::kBoardHiddenY);  // sliding in
    StepSeconds(1.0f);
    EXPECT_TRUE(Shown(end->btn_toJD));
    EXPECT_TRUE(Shown(end->btn_toAgain));
    EXPECT_FALSE(Shown(end->btn_toNext));
    EXPECT_FLOAT_EQ(X(end->btn_toJD), -330);
    EXPECT_FLOAT_EQ(X(end->btn_toAgain), 330);
}

TEST_F(ResultScreenTest, TheKeyBoxTakesFourTapsAndMergesItsGoodsIntoTheBoardCells) {
    row.advanced_task = {1};
    cfg.gameMuBiao = {true, false, false};
    // The run's coins total 55, of which 35 come from outside the box and 20 from it. Goods 1003
    // are in the box alone, so they have no cell until it opens.
    cfg.Add_gameGetPropDic(1001, 35);
    cfg.Add_gameGetPropDic_other(1001, 35);
    cfg.Add_gameGetPropDic(1001, 20);
    cfg.Add_gameGetPropDic_keyBox(1001, 20);
    cfg.Add_gameGetPropDic(1003, 2);
    cfg.Add_gameGetPropDic_keyBox(1003, 2);
    GameEndUICtrl* end = Open(8, true);
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(RunUntilShown(end->btn_j_box, 6));
    EXPECT_TRUE(Shown(end->tex_djkbx));
    StepSeconds(0.6f);
    EXPECT_TRUE(HeadlessBackend::Snapshot(SnapshotPath("result_win_key_box")));
    UIPart_gameEndReward* coins = GameEndUICtrl::CellIn(end->content_levelReward, 0);
    ASSERT_NE(coins, nullptr);
    // Only the share from outside the box is shown so far; the other 20 coins join after the
    // fourth tap, when the cell reads 55.
    EXPECT_EQ(coins->haveNumer, 35);
    for (int tap = 1; tap <= 3; ++tap) {
        end->Btn_j_boxClick();
        StepSeconds(0.5f);
        EXPECT_FALSE(Shown(end->temp_keyBoxReward)) << tap;
    }
    EXPECT_FLOAT_EQ(X(end->btn_toJD), -GameEndUICtrl::kParkedX);  // the buttons wait for the box
    end->Btn_j_boxClick();
    EXPECT_TRUE(Shown(end->temp_keyBoxReward));
    end->Btn_j_boxClick();  // a fifth tap does nothing
    EXPECT_EQ(end->curJBoxClickIndex, 4);
    // One wait of 5.6 seconds in total, long enough for the opened box's goods to reach the cells;
    // the exit buttons are checked a second later.
    StepSeconds(2.5f + 2.0f + 0.3f + 0.8f);
    EXPECT_EQ(coins->haveNumer, 55);
    EXPECT_EQ(coins->Text_count->text(), "55");
    UIPart_gameEndReward* gears = GameEndUICtrl::CellIn(end->content_levelReward, 1);
    ASSERT_NE(gears, nullptr);  // not on the board: the first free slot after the board cells
    EXPECT_EQ(gears->mapType, 1003);
    EXPECT_EQ(gears->haveNumer, 2);
    StepSeconds(1.0f);
    EXPECT_TRUE(Shown(end->btn_toJD));
    EXPECT_TRUE(Shown(end->btn_toNext));
}

TEST_F(ResultScreenTest, TheButtonsFollowTheOutcomeAndTheLevel) {
    struct Case {
        int level;
        bool home, next;
        float homeX, nextX;
    };
    // A zero x means the centre for a button that stands alone, as on levels 1, 2 and 4. For a
    // hidden button it is only a filler, because x is compared just for the buttons a case
    // expects.
    const Case cases[] = {{1, false, true, 0, 0}, {2, false, true, 0, 0}, {4, true, false, 0, 0},
                          {7, true, true, -330, 330}, {1003, true, true, -330, 330}};
    for (const Case& c : cases) {
        cfg.ResetRun(c.level, BaseConfigs::GameType::LevelMode);
        cfg.curLevel_configs = &row;
        GameEndUICtrl* end = Open(c.level, true);
        ASSERT_NE(end, nullptr);
        StepSeconds(3.0f);
        EXPECT_EQ(Shown(end->btn_toJD), c.home) << c.level;
        EXPECT_EQ(Shown(end->btn_toNext), c.next) << c.level;
        EXPECT_FALSE(Shown(end->btn_toAgain)) << c.level;
        if (c.home) {
            EXPECT_FLOAT_EQ(X(end->btn_toJD), c.homeX) << c.level;
        }
        if (c.next) {
            EXPECT_FLOAT_EQ(X(end->btn_toNext), c.nextX) << c.level;
        }
        if (c.level == 4) {
            EXPECT_EQ(UI_Teach::nextTeachTag, 1041);
        }
        ui()->UIDestroy();
        Step();
    }
    // The tag is static and level 4 leaves 1041 in it, so it is put back to -1 for the tests that
    // follow.
    UI_Teach::nextTeachTag = -1;
}

TEST_F(ResultScreenTest, TheReviveCountdownTicksTenToZeroOverElevenPointSixSecondsAndTapsShortenIt) {
    GameEndUICtrl* end = Open(6, false);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(Shown(end->bg_fh));
    // Showing the offer uses it up, so the second half of this test has to set the flag again
    // before it opens the screen.
    EXPECT_FALSE(cfg.isCanFH);
    EXPECT_EQ(Count(end), "10");
    StepSeconds(1.5f);
    EXPECT_FALSE(Shown(end->btn_fh));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown(end->btn_fh));
    EXPECT_EQ(Count(end), "9");
    // The first tick falls at about 1.6 s and this loop starts at 1.7 s, so each reading comes
    // about 0.1 s after its tick: 8 at 2.7 s, down to 0 at 10.7 s.
    for (int left = 8; left >= 0; --left) {
        StepSeconds(1.0f);
        EXPECT_EQ(Count(end), std::to_string(left));
    }
    EXPECT_TRUE(Shown(end->btn_fh));  // the offer ends a second after 0: 11.6 s
    StepSeconds(1.0f);
    EXPECT_FALSE(Shown(end->btn_fh));
    EXPECT_FALSE(Shown(end->bg_fh_black));
    EXPECT_EQ(services->videos.size(), 0u);

    ui()->UIDestroy();
    cfg.isCanFH = true;
    end = Open(6, false);
    StepSeconds(1.7f);
    // The count stands at 9 after 1.7 s, so five taps bring it to 4 and four more to 0. Reaching 0
    // by tapping ends the offer without the extra second the clock gives.
    for (int i = 0; i < 5; ++i) end->Bg_fh_blackcClick();
    EXPECT_EQ(Count(end), "4");
    for (int i = 0; i < 4; ++i) end->Bg_fh_blackcClick();
    EXPECT_EQ(Count(end), "0");
    EXPECT_FALSE(Shown(end->btn_fh));  // ended at once
    end->Bg_fh_blackcClick();
    EXPECT_EQ(Count(end), "0");
}

TEST_F(ResultScreenTest, AReviveVideoNotEarnedResumesTheCountAndAnEarnedOneRevivesOnce) {
    GameEndUICtrl* end = Open(6, false);
    ASSERT_NE(end, nullptr);
    // The count reads 9 at 1.7 s and loses one a second, so six more seconds leave 3.
    StepSeconds(1.7f + 6.0f);
    EXPECT_EQ(Count(end), "3");
    EXPECT_TRUE(HeadlessBackend::Snapshot(SnapshotPath("result_revive_offer")));
    end->Btn_fhClick();
    ASSERT_EQ(services->videos.size(), 1u);
    end->Btn_fhClick();  // not tappable while the video plays
    end->Bg_fh_blackcClick();
    EXPECT_EQ(services->videos.size(), 1u);
    StepSeconds(5.0f);
    EXPECT_EQ(Count(end), "3");  // the countdown waits for the video
    services->videos[0](false);
    EXPECT_EQ(Count(end), "2");  // resumed with an immediate tick
    services->videos[0](true);   // a second answer is not taken
    EXPECT_TRUE(GameEndUICtrl::GetInstance());
    end->Btn_fhClick();
    ASSERT_EQ(services->videos.size(), 2u);
    // Takes away the hero's whole HP, so the 1 read after the earned video can only come from the
    // revive.
    LocalSaveMgr::RemoveHeroHp(LocalSaveMgr::GetHeroHp(-1), -1);
    services->videos[1](true);
    Step();
    EXPECT_FALSE(GameEndUICtrl::GetInstance());
    EXPECT_EQ(LocalSaveMgr::GetHeroHp(-1), 1);
    // The commit of a loss records one save, so a second entry means that something was saved
    // again later.
    EXPECT_TRUE(std::count(services->calls.begin(), services->calls.end(), "save") >= 2);
}

TEST_F(ResultScreenTest, HomeOpensTheHubAfterAWinAndTheMapAfterALossAndNextOpensTheMap) {
    struct Case {
        bool success;
        bool next;
        std::string opens;
    };
    const Case cases[] = {{true, false, "UIPrefabs/UI_Main"}, {false, false, "UIPrefabs/UI_Map"},
                          {true, true, "UIPrefabs/UI_Map"}};
    for (const Case& c : cases) {
        // Without the offer the panel goes straight to its result, for the loss case as for the
        // wins.
        cfg.isCanFH = false;
        GameEndUICtrl* end = Open(7, c.success);
        ASSERT_NE(end, nullptr);
        if (c.next) end->Btn_toNextClick();
        else end->Btn_toJDClick();
        Step(3);
        // The new panel has to be active within three frames, while the old one is given two more
        // seconds to close behind the curtain.
        EXPECT_TRUE(ui()->IsActive(c.opens)) << c.opens;
        StepSeconds(2.0f);  // the curtain closes the replaced panels once it covers the screen
        EXPECT_FALSE(ui()->IsActive("UIPrefabs/Panel_GameEnd"));
        ui()->UIDestroy();
        Step();
    }
}

}  // namespace

namespace {

TEST_F(ResultScreenTest, LevelThreeLiftsTheShieldDesignThenPointsHomeAndHandsTheChainToTheHub) {
    // The round with a design runs first and the one without it last, which is why that branch can
    // leave the loop with break.
    for (bool newDesign : {true, false}) {
        UI_Teach::nextTeachTag = -1;
        services->designs = newDesign ? std::vector<int>{2044} : std::vector<int>{};
        cfg.ResetRun(3, BaseConfigs::GameType::LevelMode);
        cfg.curLevel_configs = &row;
        // Coins give the board a first cell at index 0, which puts the design's cell at index 1.
        cfg.Add_gameGetPropDic(1001, 40);
        cfg.Add_gameGetPropDic_other(1001, 40);
        GameEndUICtrl* end = Open(3, true);
        ASSERT_NE(end, nullptr);
        StepSeconds(4.0f);
        if (!newDesign) {
            EXPECT_EQ(UI_Teach::Instance(), nullptr);
            EXPECT_EQ(UI_Teach::nextTeachTag, -1);
            EXPECT_FALSE(end->dp);
            break;
        }
        ASSERT_NE(UI_Teach::Instance(), nullptr);
        EXPECT_EQ(UI_Teach::Instance()->_teachSaveID, 103);
        ASSERT_TRUE(end->dp);
        EXPECT_EQ(end->dpIndex_endReward, 1);  // after the coins
        EXPECT_EQ(end->dp->transform()->parent(), UI_Teach::Instance()->transform());  // lifted
        Tap(ScreenOf(end->dp.Get()));  // the player's tap on the lifted cell goes on
        Step(3);
        EXPECT_EQ(end->dp->transform()->parent(), end->transform());  // stays in the middle
        ASSERT_NE(UI_Teach::Instance(), nullptr);
        // The tap on the cell moves the teaching on to its next step, whose target is the home
        // button. The tag 1031 is already set before that button is pressed.
        EXPECT_EQ(UI_Teach::Instance()->teachs[0].button.Get(), end->btn_toJD.gObject.Get());
        EXPECT_EQ(UI_Teach::nextTeachTag, 1031);
        ui()->UIDestroy();
        Step();
    }
    UI_Teach::nextTeachTag = -1;
}

TEST_F(ResultScreenTest, AgainStartsTheLevelWithOneTicketAndOpensTheStoreWithNone) {
    for (int tickets : {1, 0}) {
        LocalSaveMgr::SetGoodsCount(1002, tickets);
        // Set again in each round, because starting the level in the first round turns the offer
        // back on.
        cfg.isCanFH = false;
        GameEndUICtrl* end = Open(6, false);
        ASSERT_NE(end, nullptr);
        StepSeconds(1.5f);
        end->Btn_toAgainClick();
        Step(2);
        if (tickets == 1) {
            EXPECT_FALSE(ui()->IsActive("UIPrefabs/Panel_GameEnd"));
            EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GameScene");
            EXPECT_TRUE(cfg.isCanFH);  // a new run, a new offer
        } else {
            EXPECT_TRUE(ui()->IsActive("UIPrefabs/UI_Store"));
            EXPECT_TRUE(ui()->IsActive("UIPrefabs/Panel_GameEnd"));  // the result screen stays
        }
        ui()->UIDestroy();
        Step();
    }
}

TEST_F(ResultScreenTest, GoodsBeyondTheSlotsGetNewCellsAndGoodsWithoutARowAPlainIcon) {
    row.advanced_task = {1};
    const int kinds = 10;  // more than the template's slots
    for (int i = 0; i < kinds; ++i) {
        // Gives ids 1999, then 1003 to 1011, with counts 1 to 10. The highest id is added first
        // and expected in cell 0, so cells follow the order of adding and not the id, and the
        // count tells which goods a cell holds.
        const int goods = i == 0 ? 1999 : 1002 + i;  // 1999 has no goods row
        cfg.Add_gameGetPropDic(goods, i + 1);
        cfg.Add_gameGetPropDic_other(goods, i + 1);
    }
    // Created before the screen opens, so that a message logged during the commit or the first
    // frame is caught too.
    LogCapture log;
    GameEndUICtrl* end = Open(7, true);
    ASSERT_NE(end, nullptr);
    StepSeconds(8.0f);
    for (int i = 0; i < kinds; ++i) {
        UIPart_gameEndReward* cell = GameEndUICtrl::CellIn(end->content_levelReward, i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->haveNumer, i + 1);
    }
    EXPECT_EQ(GameEndUICtrl::CellIn(end->content_levelReward, 0)->Ima_icon->sprite(), Atlas::GetSprite("icon_question"));
    EXPECT_TRUE(log.Contains("1999"));
    // Goods without a row still reach the save, once and with their full count; only their icon
    // differs.
    EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), "add 1999x1"), 1);
}

}  // namespace

namespace {

// The box answers each of its first three taps where the finger is, with a sound and its own
// animation, and asks for the next tap until it opens; only then come the exits.
TEST_F(ResultScreenTest, EveryTapOnTheKeyBoxIsAnsweredWhereTheFingerIsAndThePromptStaysUntilItOpens) {
    std::vector<std::string> sounds;
    // Remembers the sound function before it is replaced and puts it back on leaving the test,
    // even when an ASSERT returns early. The replacement holds a reference to the local list, so
    // it must not outlive this scope; being declared after the list, the hook is destroyed before
    // it.
    struct Hook {
        std::function<void(const std::string&)> before = BoardContent::Get().playSound;
        ~Hook() { BoardContent::Get().playSound = before; }
    } restore;
    BoardContent::Get().playSound = [&sounds](const std::string& name) { sounds.push_back(name); };
    row.advanced_task = {1};
    cfg.gameMuBiao = {true, false, false};
    cfg.Add_gameGetPropDic(1001, 20);
    cfg.Add_gameGetPropDic_keyBox(1001, 20);
    GameEndUICtrl* end = Open(3, true);
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(RunUntilShown(end->btn_j_box, 6));
    StepSeconds(0.6f);
    auto* box = end->j_box.Get<SkeletonGraphic>();
    ASSERT_NE(box, nullptr);
    // Counts the panel's direct children that are active and whose name starts with the click
    // effect's name, so effects that have been switched off or removed drop out.
    auto effects = [end] {
        int n = 0;
        for (int i = 0; i < end->transform()->childCount(); ++i)
            if (GameObject* child = end->transform()->GetChild(i)->gameObject();
                child->activeInHierarchy() && child->name.rfind("UIPart_J_box_click_ani", 0) == 0)
                ++n;
        return n;
    };
    const Vector2 centre = ScreenOf(end->btn_j_box.gObject.Get());
    const char* kSounds[] = {"box_open1", "box_open1", "box_open2"};
    for (int tap = 1; tap <= 3; ++tap) {
        // The taps land 20 left of the centre, on it and 20 right of it, and 10 off it in y.
        const Vector2 at = centre + Vector2(20.0f * tap - 40.0f, 10.0f);  // a finger lands anywhere on the box
        sounds.clear();
        // Goes through a screen position instead of calling Btn_j_boxClick, so the box must really
        // be reachable under the finger.
        Tap(at);
        EXPECT_EQ(end->curJBoxClickIndex, tap);
        EXPECT_EQ(effects(), 1) << "tap " << tap << ": no click effect";
        // Checked right after the tap, before the 0.6 s wait in which the animation returns to
        // "stand_by".
        EXPECT_GT(end->btn_j_box.gObject->transform()->localScale().x, 1.0f) << "tap " << tap << ": the box did not pop";
        TrackEntry* playing = box->state().GetCurrent(0);
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->animationName(), "click_" + std::to_string(tap));
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), kSounds[tap - 1]), sounds.end()) << "tap " << tap;
        EXPECT_TRUE(Shown(end->tex_djkbx)) << "tap " << tap << ": the prompt went away before the box opened";
        EXPECT_FLOAT_EQ(X(end->btn_toJD), -GameEndUICtrl::kParkedX);  // the exits wait for the box
        StepSeconds(0.6f);  // the effect has played and gone, the box stands by again
        EXPECT_EQ(effects(), 0);
        EXPECT_EQ(box->state().GetCurrent(0)->animationName(), "stand_by");
    }
    // The fourth tap is the one that opens the box: the prompt goes and "open" plays in place of a
    // numbered click animation.
    Tap(centre);
    EXPECT_EQ(end->curJBoxClickIndex, 4);
    EXPECT_FALSE(Shown(end->tex_djkbx));
    EXPECT_EQ(box->state().GetCurrent(0)->animationName(), "open");
}

}  // namespace
