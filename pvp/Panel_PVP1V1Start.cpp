/*
 * Plays the opening mini-game that decides who moves first. Two markers swing along a bar and
 * score higher the nearer they stop to its middle; the player stops one by tap or countdown, the
 * opponent's stops by a network message or, in an AI match, by a timer. Whichever side stops
 * second schedules the next step. A network match then reports ready and waits for the server to
 * name the first mover and start, while an AI match compares the scores here. isStarting_ marks
 * the outcome as settled and blocks later hooks and timeouts.
 */
#include "pvp/Panel_PVP1V1Start.h"

#include <algorithm>

#include <cmath>

#include "board/BaseConfigs.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ui/PanelBinding.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pvp/MatchPanels.h"
#include "pvp/PVPNetworkInfoMgr.h"
#include "pvp/PVPNetworkSendMgr.h"
#include "pvp/Panel_PVP1V1End.h"
#include "pvp/PvpHooks.h"

using DiruRori::UIMgr;
using DiruRori::UIModule;

namespace {
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }

void Show(Text* p_text, int p_value) {
    if (p_text) p_text->SetText(std::to_string(p_value));
}

// Without an account the id is 0.
int64_t OwnPlayerId() { return LocalSaveMgr::accountDat ? LocalSaveMgr::accountDat->playerId : 0; }
}  // namespace

// Gives 100 at the middle and 0 at either end, the same on both sides: a quarter of the way out is
// 75. The fraction is cut, not rounded, so 66.7 becomes 66.
int Panel_PVP1V1Start::ScoreAt(float _x) {
    return static_cast<int>(std::trunc((1.0f - std::fabs(_x) / kBarEnd) * 100.0f));
}

// The reverse of ScoreAt. A score fits two places, so the sign of _x picks the side: 80 with a
// positive _x gives 0.2 of kBarEnd, and with zero or a negative _x the same distance to the left.
float Panel_PVP1V1Start::PositionOf(int _score, float _x) {
    const float side = _x > 0 ? kBarEnd : -kBarEnd;
    return (1.0f - static_cast<float>(_score) / 100.0f) * side;
}

void Panel_PVP1V1Start::Awake() {
    tex_endShow = PanelBinding::Find<Text>(this, "tex_endShow");
    tex_countDown = PanelBinding::Find<Text>(this, "obj_countDownBg/tex_countDown");
    obj_startScore_1 = PanelBinding::Child(this, "obj_startScore/obj_startScore_1");
    tex_startScore_1 = PanelBinding::Find<Text>(this, "obj_startScore/obj_startScore_1/scoreBg/tex_startScore_1");
    obj_startScore_2 = PanelBinding::Child(this, "obj_startScore/obj_startScore_2");
    tex_startScore_2 = PanelBinding::Find<Text>(this, "obj_startScore/obj_startScore_2/scoreBg/tex_startScore_2");
    tex_tipsStart = PanelBinding::Child(this, "tex_tipsStart");
    if (Text* who = tex_endShow.Get()) who->gameObject()->SetActive(false);
    if (tex_tipsStart) tex_tipsStart->SetActive(false);
    isCanClick = false;
    isCanUpdateStartScore_1 = isCanUpdateStartScore_2 = true;
    // Placed exactly on the left end, so the first leg runs to the right.
    if (obj_startScore_1) obj_startScore_1->transform()->SetLocalPosition({-kBarEnd, kOwnY, 0});
}

void Panel_PVP1V1Start::OnEnable() {
    m_Instance = this;
    Ref<Panel_PVP1V1Start> self = this;
    // The hooks are single global slots that can outlive this panel, so each holds a Ref and does
    // nothing once the panel is gone.
    PvpHooks::getOpponentScore = [self](int score) {
        if (Panel_PVP1V1Start* game = self.Get()) game->GetOpponentScore(score);
    };
    PvpHooks::getFirstPlayer = [self](int64_t id) {
        if (Panel_PVP1V1Start* game = self.Get()) game->GetFirstPlayer(id);
    };
    PvpHooks::doStartGame = [self] {
        if (Panel_PVP1V1Start* game = self.Get()) game->DoStartGame();
    };
    PvpHooks::quitArena = [self] {
        Panel_PVP1V1Start* game = self.Get();
        if (!game || game->isStarting_) return;
        // Set before the panel is torn down, so a start or timeout arriving now finds the match
        // already settled.
        game->isStarting_ = true;
        UIMgr::Instance()->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1Start), false);
        Panel_PVP1V1End::ShowOpponentLeft();
    };
}

void Panel_PVP1V1Start::OnDestroy() {
    // Another panel may have taken the slot since, and its entry must stay.
    if (m_Instance.Get() == this) m_Instance = nullptr;
    PvpHooks::getOpponentScore = nullptr;
    PvpHooks::getFirstPlayer = nullptr;
    PvpHooks::doStartGame = nullptr;
    PvpHooks::quitArena = nullptr;
}

// The game's clock starts with the panel's first frame on screen, not when it is made: the panel
// opens behind the panel-switch curtain, and the player's 2 s before a tap counts, the markers'
// legs and the countdown are all counted from what the player sees.
void Panel_PVP1V1Start::Start() {
    INVOKE(CanDoYes, kTapAfter);
    MovePoint();
    MovePoint_1();
    // Counts one down at once, so a starting value of 10 first shows 9.
    ClickCountDown();
    // The range is in tenths of a second, so a draw of 25 stops the marker after 2.5 s. The + 1
    // lets the upper bound itself be drawn.
    if (Configs().isPVP_opponentAI)
        INVOKE(AIGetOpponentScore, 0.1f * static_cast<float>(Random::Range(kAiStopMinTenths, kAiStopMaxTenths + 1)));
}

void Panel_PVP1V1Start::Swing(GameObject* _marker, float _y, void (Panel_PVP1V1Start::*_again)()) {
    if (!_marker) return;
    const float x = _marker->transform()->localPosition().x;
    // Both markers describe their legs in this one object, so it is cleared and filled anew right
    // before each use.
    moveHas.Clear();
    // A marker on the left end heads right; from anywhere else it heads left. Landing exactly on
    // -kBarEnd is what turns it round.
    moveHas.position = Vector3{x <= -kBarEnd ? kBarEnd : -kBarEnd, _y, 0};
    moveHas.time = kLegSeconds;
    moveHas.easeType = Ease::InOutCubic;
    moveHas.isLocal = true;
    // Each leg starts the next through MovePoint or MovePoint_1, which check their flag first;
    // clearing the flag therefore ends the swing.
    moveHas.onComplete = [this, _again] { (this->*_again)(); };
    Tweens::MoveTo(_marker, moveHas);
}

void Panel_PVP1V1Start::MovePoint() {
    if (isCanUpdateStartScore_1) Swing(obj_startScore_1.Get(), kOwnY, &Panel_PVP1V1Start::MovePoint);
}

void Panel_PVP1V1Start::MovePoint_1() {
    if (isCanUpdateStartScore_2) Swing(obj_startScore_2.Get(), kOpponentY, &Panel_PVP1V1Start::MovePoint_1);
}

void Panel_PVP1V1Start::ClickCountDown() {
    --count_down;
    // Running out of time counts as a tap. ClickChange ignores it while taps are not yet allowed.
    if (count_down <= 0) ClickChange();
    else INVOKE(ClickCountDown, 1.0f);
    Show(tex_countDown.Get(), count_down);
}

void Panel_PVP1V1Start::CanDoYes() {
    isCanClick = true;
    if (tex_tipsStart) tex_tipsStart->SetActive(true);
}

void Panel_PVP1V1Start::Update() {
    if (obj_startScore_1) score_1 = ScoreAt(obj_startScore_1->transform()->localPosition().x);
    if (obj_startScore_2) score_2 = ScoreAt(obj_startScore_2->transform()->localPosition().x);
    if (isCanClick && Input::GetMouseButtonDown(0)) ClickChange();
    // A stopped marker's text is left alone, so it keeps the score written when it stopped.
    if (isCanUpdateStartScore_1) Show(tex_startScore_1.Get(), score_1);
    if (isCanUpdateStartScore_2) Show(tex_startScore_2.Get(), score_2);
    for (GameObject* marker : {obj_startScore_1.Get(), obj_startScore_2.Get()}) KeepScoreOnScreen(marker);
}

// A marker runs to the bar's very ends; its score bubble stops short of the screen's edge and
// slides along the needle's top instead.
void Panel_PVP1V1Start::KeepScoreOnScreen(GameObject* _marker) {
    Transform* bubble = _marker ? _marker->transform()->Find("scoreBg") : nullptr;
    if (!bubble) return;
    const float x = _marker->transform()->localPosition().x;
    const Vector3 at = bubble->localPosition();
    // The bubble is a child of the marker, so its offset is relative to it. With a reach of 400, a
    // marker at 450 gives -50 and the bubble stays at 400; within the reach the offset is 0.
    bubble->SetLocalPosition({std::clamp(x, -kScoreReach, kScoreReach) - x, at.y, at.z});
}

void Panel_PVP1V1Start::ClickChange() {
    // Tap and countdown both end here, and only the first one gets through, so one score is sent.
    if (!isCanClick) return;
    CANCEL_INVOKE(ClickCountDown);
    if (tex_tipsStart) tex_tipsStart->SetActive(false);
    if (Text* countDown = tex_countDown.Get(); countDown && countDown->transform()->parent())
        countDown->transform()->parent()->gameObject()->SetActive(false);
    isCanClick = false;
    isCanUpdateStartScore_1 = false;
    if (GameObject* own = obj_startScore_1.Get()) {
        // The tween is stopped before the position is read, so the score sent is the one for the
        // place where the marker rests.
        Tweens::Kill(own);
        score_1 = ScoreAt(own->transform()->localPosition().x);
    }
    Show(tex_startScore_1.Get(), score_1);
    PVPNetworkSendMgr::Instance()->ReqStartMiniGameScore(score_1);
    // If the opponent has stopped already, this side is second and schedules the start. Otherwise
    // a network match sets a time limit for the missing score; an AI match needs none, as its own
    // timer is still running.
    if (!isCanUpdateStartScore_2) {
        if (Configs().isPVP_opponentAI) INVOKE(DoStartGame, kBothStoppedWait);
        else INVOKE(InvokeStartGame, kBothStoppedWait);
    } else if (!Configs().isPVP_opponentAI) {
        INVOKE(OpponentScoreMissing, kOpponentScoreWait);
    }
}

void Panel_PVP1V1Start::GetOpponentScore(int _score) {
    if (!isCanUpdateStartScore_2 || isStarting_) return;  // one score per match
    CANCEL_INVOKE(OpponentScoreMissing);
    opponentScore = _score;
    GameObject* marker = obj_startScore_2.Get();
    isCanUpdateStartScore_2 = false;
    // The marker jumps to the place that matches the score, on the side of the middle where it is
    // now. A score of 0 puts it at the end of the bar.
    opponentPosX = PositionOf(_score, marker ? marker->transform()->localPosition().x : 0.0f);
    if (marker) {
        Tweens::Kill(marker);
        marker->transform()->SetLocalPosition({opponentPosX, kOpponentY, 0});
    }
    score_2 = _score;
    Show(tex_startScore_2.Get(), score_2);
    // The counterpart of the check in ClickChange: if the player is still swinging, the start is
    // left to their stop.
    if (!isCanUpdateStartScore_1) INVOKE(InvokeStartGame, kBothStoppedWait);
}

void Panel_PVP1V1Start::OpponentScoreMissing() {
    Log::Warning("the opponent's first-move score did not come; it counts 0");
    // Going through the normal path also clears the flag, so a real score arriving late is
    // ignored.
    GetOpponentScore(0);
}

void Panel_PVP1V1Start::AIGetOpponentScore() {
    Log::Info("AIGetOpponentScore");
    isCanUpdateStartScore_2 = false;
    GameObject* marker = obj_startScore_2.Get();
    if (marker) Tweens::Kill(marker);
    // The AI has no score of its own; it gets whatever the swinging marker is worth when the timer
    // fires, so the marker need not be moved.
    opponentScore = marker ? ScoreAt(marker->transform()->localPosition().x) : 0;
    score_2 = opponentScore;
    Show(tex_startScore_2.Get(), score_2);
    if (!isCanUpdateStartScore_1) INVOKE(DoStartGame, kBothStoppedWait);
}

void Panel_PVP1V1Start::InvokeStartGame() {
    PVPNetworkSendMgr::Instance()->ReqStartMiniGameReady();
    // Only DoStartGame cancels this limit; naming the first mover is not enough to stop it.
    INVOKE(FirstMoverMissing, kFirstMoverWait);
}

void Panel_PVP1V1Start::FirstMoverMissing() {
    if (isStarting_) return;
    // Settles the match first, so a late start from the server cannot open a game that has been
    // given up.
    isStarting_ = true;
    Log::Warning("the server named no first mover; the match is over");
    UI_Prompt::Create(WordStork::GetWord(kNoOpponentWord));
    PVPNetworkSendMgr::Instance()->ReqMatchEnd();
    UIMgr* ui = UIMgr::Instance();
    ui->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1Start), false);
    ui->UICreate(UIModule::UI_PVP1V1Main, true);
}

void Panel_PVP1V1Start::GetFirstPlayer(int64_t _id) {
    if (isStarting_) return;
    UiWidgets::PlaySound("quedingfenshu");
    BaseConfigs& configs = Configs();
    GameObject* winner = nullptr;
    int word = 0;
    // Any id other than the player's own means the opponent moves first, which is why the AI match
    // can pass -1.
    if (_id == OwnPlayerId()) {
        configs.isPVP_opponentRound = false;
        configs.cur_baseRoleList_index = configs.baseRoleList_index;
        word = kOwnFirstWord;
        winner = obj_startScore_1.Get();
    } else {
        configs.isPVP_opponentRound = true;
        // The index switches between two entries: own index 0 gives 1, any other gives 0.
        configs.cur_baseRoleList_index = configs.baseRoleList_index == 0 ? 1 : 0;
        word = kOpponentFirstWord;
        winner = obj_startScore_2.Get();
    }
    if (Text* who = tex_endShow.Get()) {
        who->gameObject()->SetActive(true);
        who->SetText(WordStork::GetWord(word));
    }
    if (winner) {
        UIIEScaleTo(winner, {2, 2, 2}, {1, 1, 1}, 0.2f);
        // The marker's object name is part of the path, so renaming the markers in the prefab
        // would lose the winner's sprite.
        if (Image* bg = PanelBinding::Find<Image>(this, std::string("obj_startScore/") + winner->name + "/scoreBg"))
            bg->SetSprite(UIMgr::Instance()->GetSprite(kWinnerScoreSprite));
    }
    Log::Info(Str("cur_baseRoleList_index ", configs.cur_baseRoleList_index));
}

void Panel_PVP1V1Start::DoStartGame() {
    if (isStarting_) return;
    CANCEL_INVOKE(FirstMoverMissing);
    if (Configs().isPVP_opponentAI) {
        // A tie goes to the player: 70 against 70 passes the own id, 70 against 71 passes -1.
        GetFirstPlayer(score_1 < opponentScore ? -1 : OwnPlayerId());
        INVOKE(DoStartGame_1, kStartAfterAiDecision);
    } else {
        INVOKE(DoStartGame_1, kStartAfterReady);
    }
    // Set last because GetFirstPlayer, called above in an AI match, returns at once when it is
    // already set.
    isStarting_ = true;
}

void Panel_PVP1V1Start::DoStartGame_1() {
    // The arena's map number is an offset from kArenaLevelBase: MapID 3 is the base plus 3. It is
    // worked out before the panel is destroyed, and nothing after that touches a member.
    const int level = PVPNetworkInfoMgr::Instance()->pvp1v1_playerArenaInfo.MapID + kArenaLevelBase;
    UIMgr::Instance()->UIDestroy(MatchPanels::PathOf(UIModule::UI_PVP1V1Start), false);
    Configs().InitGame(level, true, BaseConfigs::GameType::PVP_PWS_1V1);
}
