#pragma once

// Starts a level straight away (the game's --level and --autoplay): registers the board scene and
// the content it reads, then runs the level as the chapter map's fight button would. An arena
// (10001 to 10010) starts a match against the computer opponent.
class LevelLauncher {
public:
    static constexpr int kFirstArena = 10001;
    static constexpr int kLastArena = 10010;
    static bool IsArena(int _level);
    static void Start(int _level, bool _autoplay);
    // The same, with the built-in player left as it is: the way the chapter map starts a level.
    static void Play(int _level);
};
