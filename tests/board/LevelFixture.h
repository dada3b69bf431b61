#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "board/BoardAutoPlayer.h"
#include "board/BoardContent.h"
#include "board/GameScene.h"
#include "board/MapCtrl.h"
#include "core/LocalSaveMgr.h"
#include "core/MapJsonCreat.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ReadConfigs.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/random/Random.h"
#include "engine/render2d/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "core/ui/UIMgr.h"
#include "engine/ui/Text.h"
#include "level/GameUICtrl.h"
#include "menus/UIPartHeroHp.h"
#include "objects/Obs_endPoint.h"
#include "objects/Obs_enemy.h"
#include "tests/engine/TestDataFolder.h"

// A whole level in the board scene, headless at 60 Hz with a fixed seed: an open board with the
// hero at the bottom centre, an enemy layer of five colours, a kill goal of `goal`.
class LevelTest : public ::testing::Test {
protected:
    BaseConfigs& cfg = BaseConfigs::GetInstance();
    BoardContent& content = BoardContent::Get();
    static constexpr int kLevel = 12;  // no tutorial, hint card or boss

    void SetUp() override {
        Engine::Reset();
        Random::InitState(7);
        HeadlessBackend::Init(540, 960);
        content.Clear(50);
        BoardAutoPlayer::enabled = false;
    }
    void TearDown() override {
        BoardAutoPlayer::enabled = false;
        Engine::Reset();
        if (dataDir.empty()) return;
        KeyValueStore::CloseDefault();
        LocalSaveMgr::Reset();
        content.Clear();
        TestDataFolder::Remove(dataDir);
    }

    // A data folder of this test's own (made at once: the analytics log is written to it from the
    // first turn), removed after the test, for a test that plays through the command line's entry
    // point or keeps a save: the singletons' states and the save are reset, the derived tables
    // are made anew, and the random enemy layers read and written there, from this test's seed,
    // whatever tests ran before in the process.
    void OpenDataFolder(const std::string& kind) {
        NetworkFrame::SingletonStates::ResetAll();
        dataDir = TestDataFolder::UseFresh(kind);
        std::filesystem::create_directories(dataDir);
        MapJsonCreat::GetInstance().levelJsonFolderPath = dataDir.string() + "/RandomMapJson/";
        ReadConfigs::GetInstance().Clear();
        LocalSaveMgr::Reset();
    }
    std::filesystem::path dataDir;

    void MakeLevel(int goal, std::vector<float> anger) {
        Level_ReadConfigs row;
        row.id = kLevel;
        row.key_pos = {-1};
        row.condition_1 = -1;
        row.condition_2 = {{-1, 0, 0, 0}};
        row.basic_task = {{1, goal}};
        row.sp_task = {{-1}};
        row.enemy_anger = std::move(anger);
        row.useScene = 1;
        row.boss_id = -1;
        content.levels[kLevel] = row;
        BoardContent::Grid obs(7, std::vector<int>(7, 0));
        obs[6][3] = 1000;
        content.obsLayers[kLevel] = obs;
        BoardContent::Grid enemy;
        for (int r = 0; r < 12; ++r) {
            enemy.emplace_back();
            for (int c = 0; c < 7; ++c) enemy.back().push_back(5001 + (r * 3 + c * 2 + (r * c) % 3) % 5);
        }
        content.enemyLayers[kLevel] = enemy;
    }

    void StartLevel() {
        GameScene::Register();
        cfg.InitGame(kLevel, true, BaseConfigs::GameType::LevelMode);
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) HeadlessBackend::Step(1.0f / 60.0f);
    }
    // Steps until `done` holds; false after `seconds` of game time without it.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool PlayerMayAct() const {
        BaseRole* hero = cfg.baseRole.Get();
        return cfg.isCanCtrlRole && !cfg.isPause() && hero && !hero->isAtking;
    }
    GameUICtrl* Ui() const { return cfg.gameUICtrl.Get(); }
    // The attack value the link bubble shows.
    std::string BubbleText() const {
        Text* t = Ui() ? Ui()->text_sE_doubleHitTimes.eText() : nullptr;
        return t ? t->text() : "";
    }
    bool BubbleShown() const { return Ui() && Ui()->obj_selectEnemy.gObject && Ui()->obj_selectEnemy.gObject->activeSelf(); }
    // The run has ended: the result screen is open.
    static bool ResultShown() {
        DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
        return ui && ui->IsActive("UIPrefabs/Panel_GameEnd");
    }
    // A finger on the object of a cell: down on the first, dragged over the rest.
    void Touch(int high, int wide, bool first) {
        const Vector2 screen = ScreenPointOfCell(high, wide);
        if (first) Input::PointerDown(screen);
        else Input::PointerMove(screen);
        Step();
    }
    Vector2 ScreenPointOfCell(int high, int wide) const {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(Ui()->CellTouchPoint(high, wide));
        return Vector2(screen.x, screen.y);
    }
    // The centre of the level screen's ATTACK button, in screen pixels.
    Vector2 AttackButtonScreenPoint() const {
        GameObject* button = Ui() ? Ui()->btn_atk.gObject.Get() : nullptr;
        auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
        if (!rect) return Vector2(-1, -1);
        const auto corners = rect->GetWorldCorners();
        auto* canvas = Ui()->GetComponentInParent<Canvas>();
        return canvas ? canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f) : Vector2(-1, -1);
    }
    void Tap(const Vector2& screen) {
        Input::PointerDown(screen);
        Step();
        Input::PointerUp(screen);
        Step();
    }
    void Release() {
        Input::PointerUp(Vector2(0, 0));
        Step();
    }
    std::vector<BoardAutoPlayer::Cell> ChoosePath() {
        if (!planner) {
            GameObject* go = GameObject::Create("planner");
            planner = go->AddComponent<BoardAutoPlayer>();
            planner->SetEnabled(false);
        }
        return planner->ChoosePath();
    }
    int Kills() const {
        auto it = cfg.dic_curSuccessNumber.find(1);
        return it == cfg.dic_curSuccessNumber.end() ? 0 : it->second;
    }
    int EmptyCells() const {
        int empty = 0;
        for (int h = 1; h < cfg.map_allHigh; ++h)
            for (int w = 0; w < cfg.map_allWide; ++w) empty += cfg.mapArray[h][w] == 0;
        return empty;
    }

    BoardAutoPlayer* planner = nullptr;
};
