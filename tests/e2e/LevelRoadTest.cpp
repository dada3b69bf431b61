#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "board/BaseConfigs.h"
#include "board/BoardAutoPlayer.h"
#include "core/ConstData.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Button.h"
#include "board/BaseRole.h"
#include "level/GameEndUICtrl.h"
#include "level/GameTeachUICtrl.h"
#include "level/GameUICtrl.h"
#include "menus/UIMap.h"
#include "menus/UIPart_map.h"
#include "menus/UIPart_mapTag.h"
#include "menus/UI_Main.h"
#include "tests/e2e/GameRun.h"

namespace {

// A new player's road against herolink-server on loopback: from the hub to the chapter map, level 1
// picked on its page as the map tutorial shows and played on the level screen to the result
// screen, home to the hub, then the map again and level 2 played to its result as well. The
// server's copy of the save holds both levels, the tickets as they stand after the two fees, and
// the coins won.
class LevelRoadTest : public GameRunTest {
protected:
    void TearDown() override {
        BoardAutoPlayer::enabled = false;
        GameRunTest::TearDown();
    }
    // Tickets held when the last fight button was tapped.
    static inline int ticketsAtFight = 0;
    // The fee was taken while the level was played.
    static inline bool feePaid = false;
    static bool FeePaid() {
        return LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId) == ticketsAtFight - ConstData::gameTicketExpend_level;
    }
    static UIMap* Map() { return Open("UI_Map") ? Panel<UIMap>("UI_Map") : nullptr; }
    static GameObject* Lifted() { return UI_Teach::Instance() ? UI_Teach::Instance()->LiftedObject() : nullptr; }
    // The hub's start to the map, the curtain gone.
    static void HubToMap() {
        Tap(Panel<UI_Main>("UI_Main")->start.gObject.Get());
        ASSERT_TRUE(RunUntil([] { return Map() && !Open("UI_Main") && !Switching(); })) << OpenPanels() << " teach " << (UI_Teach::Instance() ? UI_Teach::Instance()->_teachSaveID : 0);
    }
    // A tap on a level's node, then on the level window's fight button, each once the map tutorial
    // points at it when `p_taught`; then the level screen.
    static void PickLevel(int p_index, bool p_taught) {
        UIMap* map = Map();
        ASSERT_NE(map, nullptr);
        GameObject* node = map->currentChapterMap->mapTags[p_index]->gameObject();
        if (p_taught) {
            ASSERT_TRUE(RunUntil([node] { return Lifted() == node; }));
        }
        Run(1.0f);
        Tap(node);
        ASSERT_TRUE(RunUntil([map] { return map->levelSelect.gObject->activeSelf(); }));
        GameObject* fight = map->ButtonFight.gObject.Get();
        if (p_taught) {
            ASSERT_TRUE(RunUntil([fight] { return Lifted() == fight; }));
        }
        Run(1.0f);
        ticketsAtFight = LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId);
        Tap(fight);
        ASSERT_TRUE(RunUntil([] { return BaseConfigs::GetInstance().gameUICtrl.Get() != nullptr; }));
    }
    // Reads a dialogue or spotlight in the way as a player would, after a moment; true while one is
    // shown.
    static bool ReadTutorial(float& p_reading) {
        GameTeachUICtrl* spot = GameTeachUICtrl::GetInstance();
        UI_Teach* dialogue = UI_Teach::Instance();
        if (!spot && !dialogue) {
            p_reading = 0;
            return false;
        }
        p_reading += 1.0f / 60.0f;
        if (p_reading < 1.5f) return true;
        p_reading = 0;
        BoardAutoPlayer::TapTutorial();
        return true;
    }
    // The path level 1 teaches at this step (its first three), else none.
    static const GameUICtrl::TeachPath* Taught(GameUICtrl& p_ui) {
        if (BaseConfigs::GetInstance().curGameLevel != 1 || p_ui.curGameTeachID >= 4) return nullptr;
        if (p_ui.curGameTeachID == 1) return &p_ui.level_1_teachHW_1;
        if (p_ui.curGameTeachID == 2) return &p_ui.level_1_teachHW_2;
        if (p_ui.curGameTeachID == 3) return &p_ui.level_1_teachHW_3;
        return nullptr;
    }
    // Plays the level on screen up to its result screen: the paths level 1 teaches are linked cell by
    // cell, their dialogues read and the lifted attack button pressed; the built-in player plays
    // every other turn.
    static bool PlayToTheResult() {
        BaseConfigs& cfg = BaseConfigs::GetInstance();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        float reading = 0;
        feePaid = false;
        while (!GameEndUICtrl::GetInstance()) {
            feePaid = feePaid || FeePaid();
            if (std::chrono::steady_clock::now() > end) return false;
            HeadlessBackend::Step(1.0f / 60.0f);
            GameUICtrl* ui = cfg.gameUICtrl.Get();
            BoardAutoPlayer* player = FindObjectOfType<BoardAutoPlayer>();
            if (!ui || !player) continue;
            const GameUICtrl::TeachPath* taught = Taught(*ui);
            player->SetEnabled(taught == nullptr);
            if (!taught || ReadTutorial(reading)) continue;
            BaseRole* hero = cfg.baseRole.Get();
            if (!cfg.isCanCtrlRole || cfg.isPause() || cfg.isGameEnd || !hero || hero->isAtking) continue;
            for (const auto& cell : *taught) {
                GameObject* at = cfg.MapObjectAt(cell[0], cell[1]);
                if (std::find(cfg.list_curSelect.begin(), cfg.list_curSelect.end(), Ref<GameObject>(at)) != cfg.list_curSelect.end())
                    continue;
                ui->ChooseAtWorld(ui->CellTouchPoint(cell[0], cell[1]), false);
                if (!cfg.isCanCtrlRole) break;  // a dialogue on the way: read before the rest
            }
        }
        return true;
    }
    // From the result screen back to the hub.
    static void ResultToHub() {
        ASSERT_TRUE(RunUntil([] {
            GameEndUICtrl* end = GameEndUICtrl::GetInstance();
            return end && end->gameObject()->activeInHierarchy() && UI_Teach::Instance() == nullptr;
        }));
        Run(3.0f);  // the goods and the key box of the win shown
        GameEndUICtrl::GetInstance()->Btn_toJDClick();
        ASSERT_TRUE(RunUntil([] { return Open("UI_Main") && !Switching(); }));
        Run(1.0f);
    }
};

TEST_F(LevelRoadTest, ANewPlayerPlaysLevelOneFromTheMapGoesHomeAndPlaysLevelTwo) {
    ASSERT_TRUE(StartServer());
    StartGame();
    ASSERT_NO_FATAL_FAILURE(NewGuestPastTheComic());
    const std::string account = LocalSaveMgr::lastLoginAccount()->account;
    const int coins = LocalSaveMgr::GetGoodsCount(ConstData::coinId);
    BoardAutoPlayer::enabled = true;

    ASSERT_NO_FATAL_FAILURE(HubToMap());
    ASSERT_NO_FATAL_FAILURE(PickLevel(0, true));
    EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, 1);
    ASSERT_TRUE(PlayToTheResult()) << "level 1";
    EXPECT_TRUE(feePaid);
    EXPECT_TRUE(BaseConfigs::GetInstance().isGameSuccess);
    const int* won = BaseConfigs::GetInstance().gameGetPropDic.Get(ConstData::coinId);
    const int coinsWon = won ? *won : 0;
    EXPECT_GT(coinsWon, 0);
    ASSERT_NO_FATAL_FAILURE(ResultToHub());

    ASSERT_NO_FATAL_FAILURE(HubToMap());
    EXPECT_FALSE(Map()->currentChapterMap->mapTags[0]->currentPoint->activeSelf());
    EXPECT_TRUE(Map()->currentChapterMap->mapTags[1]->currentPoint->activeSelf());  // the next level to play
    ASSERT_NO_FATAL_FAILURE(PickLevel(1, false));
    EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, 2);
    ASSERT_TRUE(PlayToTheResult()) << "level 2, turns " << FindObjectOfType<BoardAutoPlayer>()->turnsPlayed;
    EXPECT_TRUE(feePaid);
    EXPECT_TRUE(BaseConfigs::GetInstance().isGameSuccess);
    EXPECT_EQ(BaseConfigs::GetInstance().gameUICtrl->curGameTeachID, 7);  // its first link and first angry enemy taught
    ASSERT_NO_FATAL_FAILURE(ResultToHub());

    // The server's copy follows the device's: both levels passed, the tickets left after the two
    // fees (which grow back with the clock), the coins won kept.
    const int coinsNow = LocalSaveMgr::GetGoodsCount(ConstData::coinId);
    EXPECT_GE(coinsNow, coins + coinsWon);
    ASSERT_TRUE(RunUntil([&] {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(account), error);
        const int* left = save ? save->goodsCount.Get(ConstData::gameTicketId) : nullptr;
        const int* held = save ? save->goodsCount.Get(ConstData::coinId) : nullptr;
        return save && save->levelDats.contains(1) && save->levelDats.contains(2) && left &&
               *left == LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId) && held && *held == coinsNow;
    })) << "the server's save lags behind";
}

}  // namespace
