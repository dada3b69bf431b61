#pragma once
#include <cstdint>

#include "core/ui/UIBase.h"
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenArgs.h"

class Text;

// The first-move game: two markers swing along a bar, the own one below, the opponent's above; a
// tap (or the end of a 10-s countdown) stops the own marker, and the nearer the centre it stops the
// higher its score, 0 to 100. Against a player the scores go through the server, which names the
// first mover; against the AI opponent the AI stops its marker after 3.0 to 6.9 s and the scores are
// compared here, a tie going to the player. Then the match level starts.
// Nothing waits for ever: an opponent's score that does not come within kOpponentScoreWait of the
// own stop counts 0, and a first mover that the server has not named within kFirstMoverWait of the
// ready request ends the match with a message and leads back to the match hub.
class Panel_PVP1V1Start : public UIManage, public DiruRori::UIBase {
public:
    static constexpr float kBarEnd = 514.0f;  // the bar runs from -kBarEnd to kBarEnd
    // How far from the middle a score bubble's centre goes (its half width and a margin in from
    // the 1080-wide screen's edge).
    static constexpr float kScoreReach = 540.0f - 80.0f - 20.0f;
    static constexpr float kOwnY = -108.0f;
    static constexpr float kOpponentY = 108.0f;
    static constexpr float kLegSeconds = 1.5f;
    static constexpr float kTapAfter = 2.0f;
    static constexpr int kCountDown = 11;  // shown from 10
    static constexpr int kAiStopMinTenths = 30, kAiStopMaxTenths = 69;
    static constexpr float kBothStoppedWait = 1.0f;
    static constexpr float kStartAfterReady = 1.5f;
    static constexpr float kStartAfterAiDecision = 2.5f;
    static constexpr float kOpponentScoreWait = 15.0f;
    static constexpr float kFirstMoverWait = 20.0f;
    static constexpr int kOwnFirstWord = 10167;
    static constexpr int kOpponentFirstWord = 10168;
    static constexpr int kNoOpponentWord = 10205;
    static constexpr const char* kWinnerScoreSprite = "pvp68";
    static constexpr int kArenaLevelBase = 10000;

    Ref<Text> tex_endShow;
    Ref<Text> tex_countDown;
    Ref<GameObject> obj_startScore_1;
    Ref<Text> tex_startScore_1;
    Ref<GameObject> obj_startScore_2;
    Ref<Text> tex_startScore_2;
    Ref<GameObject> tex_tipsStart;
    TweenArgs moveHas;
    bool isCanClick = false;
    bool isCanUpdateStartScore_1 = true;
    bool isCanUpdateStartScore_2 = true;
    int count_down = kCountDown;
    int opponentScore = -1;
    float opponentPosX = 0.0f;
    int score_1 = 0;
    int score_2 = 0;

    static Panel_PVP1V1Start* GetInstance() { return m_Instance.Get(); }

    void Refresh() override {}

    // The score of a marker at local x: 100 at the centre, 0 at either end.
    static int ScoreAt(float _x);
    // Where a received score puts the opponent's marker, on the side (sign of _x) where it was.
    static float PositionOf(int _score, float _x);

    void GetOpponentScore(int _score);
    void GetFirstPlayer(int64_t _id);
    void DoStartGame();
    void ClickChange();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void KeepScoreOnScreen(GameObject* _marker);
    static inline Ref<Panel_PVP1V1Start> m_Instance;
    bool isStarting_ = false;  // the match level is on its way; late messages change nothing

    void CanDoYes();
    void ClickCountDown();
    void AIGetOpponentScore();
    void InvokeStartGame();
    void DoStartGame_1();
    void MovePoint();
    void MovePoint_1();
    void Swing(GameObject* _marker, float _y, void (Panel_PVP1V1Start::*_again)());
    void OpponentScoreMissing();
    void FirstMoverMissing();
};
