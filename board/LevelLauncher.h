#pragma once

// Starts a level straight away (the game's --level and --autoplay): registers the board scene and
// the content it reads, then runs the level as the chapter map's fight button would.
class LevelLauncher {
public:
    static void Start(int _level, bool _autoplay);
};
