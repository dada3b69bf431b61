#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The match screens as the match messages reach them. Each screen sets its hooks while it is open
// and clears them when it closes; an unset hook means the screen is gone and the message is
// dropped. The turn messages go to the level screen and the board of a match, when they exist.
struct PvpHooks {
    // The matching screen: the match-found step, closing on a cancelled matching, the AI's name.
    static inline std::function<void()> startAniVsText;
    static inline std::function<void()> exitPVP;
    static inline std::function<void(const std::string&)> getAI;
    // The first-move mini-game: the opponent's score, the first mover's player id, both ready.
    static inline std::function<void(int)> getOpponentScore;
    static inline std::function<void(int64_t)> getFirstPlayer;
    static inline std::function<void()> doStartGame;
    // The server's word that the match is over for this side: it comes when the opponent has left
    // a running match (a win for the one who stays), and as the answer to this side's own match end,
    // when no screen of the match is left to hear it.
    static inline std::function<void()> quitArena;

    static void ResetAll() {
        startAniVsText = nullptr;
        exitPVP = nullptr;
        getAI = nullptr;
        getOpponentScore = nullptr;
        getFirstPlayer = nullptr;
        doStartGame = nullptr;
        quitArena = nullptr;
    }
};
