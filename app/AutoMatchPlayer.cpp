#include "app/AutoMatchPlayer.h"

#include <filesystem>
#include <memory>

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "board/BoardAutoPlayer.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/GameUICtrl.h"
#include "level/UI_Teach.h"
#include "menus/UI_Cartoon.h"
#include "menus/UI_Login.h"
#include "menus/UI_Logo.h"
#include "menus/UI_Main.h"
#include "menus/UI_Notice.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/Panel_PVP1V1Start.h"
#include "pvp/Panel_PVPLoadingView.h"

namespace {
using Cfg = BaseConfigs;

// A player's pace: a moment to look at a screen before tapping it, longer after a tap that moves
// to another screen.
constexpr float kLook = 0.5f;
constexpr float kScreenChange = 1.0f;
constexpr float kAfterAttack = 1.0f;
constexpr float kHubSettle = 3.0f;
// Before the event system (order 100), so the taps of a frame are there for all of it.
constexpr int kInputOrder = -100;

template <typename T>
T* Panel(DiruRori::UIMgr& _ui, const std::string& _name) {
    const std::string path = "UIPrefabs/" + _name;
    if (!_ui.IsActive(path)) return nullptr;
    GameObject* go = _ui.uiObjs[path].Get();
    return go ? go->GetComponent<T>() : nullptr;
}

bool Shown(const E& _e) {
    GameObject* go = _e.gObject.Get();
    return go && go->activeInHierarchy();
}

// The screen point in the middle of a UI object, as a finger would aim.
std::optional<Vector2> MiddleOf(GameObject* _go) {
    if (!_go || !_go->activeInHierarchy()) return std::nullopt;
    auto* rt = _go->GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return std::nullopt;
    auto corners = rt->GetWorldCorners();
    return canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
}
}  // namespace

void AutoMatchPlayer::Install(std::string _startFile) {
    auto player = std::make_shared<AutoMatchPlayer>(std::move(_startFile));
    Engine::AddSystem(Engine::Phase::Input, [player] { player->Tick(); }, kInputOrder);
}

void AutoMatchPlayer::Tick() {
    if (release_) {
        Input::PointerUp(*release_);
        release_.reset();
        return;
    }
    wait_ -= Time::unscaledDeltaTime;
    if (wait_ > 0) return;
    if (taps_.empty()) Decide();
    if (taps_.empty()) return;
    Input::PointerDown(taps_.front().at);
    release_ = taps_.front().at;
    wait_ = taps_.front().then;
    taps_.pop_front();
}

bool AutoMatchPlayer::TapObject(GameObject* _go, float _then) {
    std::optional<Vector2> at = MiddleOf(_go);
    if (!at) return false;
    taps_.push_back({*at, _then});
    return true;
}

void AutoMatchPlayer::Say(const std::string& _step) {
    if (_step == said_) return;
    said_ = _step;
    Log::Info("autoplay: " + _step);
}

void AutoMatchPlayer::Decide() {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    if (!ui) return;
    wait_ = kLook;
    const Cfg& cfg = Cfg::GetInstance();
    if (ui->IsActive("UIPrefabs/Panel_PVP1V1End")) {
        Say("match over");
        return;
    }
    if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1 && cfg.gameUICtrl) {
        Say("in the match");
        PlayTurn();
        return;
    }
    if (Panel_PVP1V1Start* start = Panel_PVP1V1Start::GetInstance()) {
        Say("first move");
        if (start->isCanClick && start->isCanUpdateStartScore_1) TapObject(start->obj_startScore_1.Get(), kLook);
        return;
    }
    if (Panel_PVPLoadingView::GetInstance()) return;
    // A tutorial lies over every screen under it.
    // A tutorial is skipped as soon as it offers the skip; the step the skip leads to (a pointer
    // at the chapter map's button) stays up and is looked past.
    if (UI_Teach* teach = UI_Teach::Instance(); teach && teach != skipped_.Get()) {
        hubSettled_ = 0;
        if (TapObject(teach->skip.gObject.Get(), kScreenChange)) skipped_ = teach;
        return;
    }
    if (Panel_PVP1V1Main* hub = Panel_PVP1V1Main::GetInstance()) {
        const auto& login = LocalSaveMgr::lastLoginAccount();
        Say("at the match hub as " + (login ? login->account : std::string("?")) + " (player " +
            std::to_string(LocalSaveMgr::accountDat ? LocalSaveMgr::accountDat->playerId : 0) + ")");
        if (!startFile_.empty() && !std::filesystem::exists(startFile_)) return;
        if (TapObject(hub->btn_start.gObject.Get(), kScreenChange)) Say("matching");
        return;
    }
    if (UI_Cartoon* comic = Panel<UI_Cartoon>(*ui, "UI_Cartoon")) {
        TapObject(Shown(comic->cont) ? comic->cont.gObject.Get() : comic->skip.gObject.Get(), kScreenChange);
        return;
    }
    if (UI_Main* main = Panel<UI_Main>(*ui, "UI_Main")) {
        // The hub settles first: a new player's tutorial comes up a moment after it opens.
        if (ui->switchAni && ui->switchAni->gameObject()->activeSelf()) return;
        if (DiruRori::Global* global = DiruRori::Global::Instance(); global && global->playRocketAnimation) return;
        if (hubSettled_ < kHubSettle) {
            hubSettled_ += kLook;
            return;
        }
        if (!Shown(main->lock_rocket1)) {
            TapObject(main->rocket01.gObject.Get(), kScreenChange);
        } else {
            // As the match button would, with the hub closed behind it; the hub tutorial's last
            // step (its pointer at the chapter map's button) goes with the hub, as finished.
            if (UI_Teach* teach = UI_Teach::Instance()) teach->CustomDestroy();
            ui->UICreate(DiruRori::UIModule::UI_PVP1V1Main, true, {main->path_prefab});
            wait_ = kScreenChange;
        }
        return;
    }
    if (UI_Login* login = Panel<UI_Login>(*ui, "UI_Login")) {
        TapObject(login->tourist.gObject.Get(), kScreenChange);
        return;
    }
    if (UI_Notice* notice = Panel<UI_Notice>(*ui, "UI_Notice")) {
        TapObject(notice->esc.gObject.Get(), kLook);
        return;
    }
    if (UI_Logo* logo = Panel<UI_Logo>(*ui, "UI_Logo")) TapObject(logo->gameObject(), kScreenChange);
}

void AutoMatchPlayer::PlayTurn() {
    const Cfg& cfg = Cfg::GetInstance();
    GameUICtrl* game = cfg.gameUICtrl.Get();
    const BaseRole* hero = cfg.baseRole.Get();
    if (cfg.isGameEnd) return;
    if (Shown(game->Panel_SkipAtk)) {
        TapObject(game->btn_yesSkinAtk.gObject.Get(), kAfterAttack);
        return;
    }
    const bool ownTurn = !cfg.isPVP_opponentRound && cfg.cur_baseRoleList_index == cfg.baseRoleList_index;
    if (!ownTurn || !hero || cfg.isPause() || !cfg.isCanCtrlRole || hero->isAtking) {
        turnSeen_ = false;
        return;
    }
    if (!turnSeen_) {  // a look at the board first
        turnSeen_ = true;
        return;
    }
    turnSeen_ = false;
    // A chain still linked (its attack tap went astray) is attacked with as it stands.
    if (cfg.list_curSelect.empty())
        for (const BoardAutoPlayer::Cell& cell : BoardAutoPlayer::ChoosePath())
            taps_.push_back({RectTransformUtility::WorldToScreenPoint(game->gameCamera.Get(),
                                                                      game->CellTouchPoint(cell[0], cell[1])),
                             0});
    if (!TapObject(game->btn_atk.gObject.Get(), kAfterAttack)) taps_.clear();
}
