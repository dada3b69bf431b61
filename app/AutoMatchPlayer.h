#pragma once
#include <deque>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

class GameObject;
class UI_Teach;

// The built-in player of a whole match, for a game process that runs unattended against a server
// (`--autoplay` from the title). It plays by taps alone, fed to the input at the start of a frame
// as a finger would give them: the notice and the title away, the guest login, the comic and the
// hub's tutorial skipped, the match hub's start button, the first-move tap, and in each own turn
// the chain the board's built-in player would link (BoardAutoPlayer::ChoosePath), tapped cell by
// cell, then the attack button (and "yes" to the skip question when there is no chain). It stays on
// the match end. A new guest's hub has the match locked until the level that unlocks it; the player
// then opens the match hub as its button would, closing the hub and the last step of its tutorial.
//
// Its steps go to the log as "autoplay: ..." lines; "autoplay: at the match hub as ACCOUNT (player
// ID)" names the account it plays.
class AutoMatchPlayer {
public:
    // Plays from the next frame on, for the rest of the process. With `_startFile` set it waits at
    // the match hub until that file exists, so that two processes start matching at once.
    static void Install(std::string _startFile);

    explicit AutoMatchPlayer(std::string _startFile) : startFile_(std::move(_startFile)) {}
    // One frame's input: the release of the last press, the next queued tap, or the next decision.
    void Tick();

private:
    struct Tap {
        Vector2 at;
        float then = 0;  // seconds to wait after it
    };
    void Decide();
    void PlayTurn();
    // Queues a tap on the middle of a UI object; false when there is nothing to tap.
    bool TapObject(GameObject* _go, float _then);
    void Say(const std::string& _step);

    std::string startFile_;
    std::deque<Tap> taps_;
    std::optional<Vector2> release_;  // the press of the last frame, let go this frame
    float wait_ = 0;
    float hubSettled_ = 0;   // how long the hub has been open with nothing over it
    Ref<UI_Teach> skipped_;  // the tutorial overlay whose skip was tapped
    bool turnSeen_ = false;  // the own turn is open; its chain is chosen after a moment
    std::string said_;       // the last step logged, so each is said once
};
