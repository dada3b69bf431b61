#pragma once

// The board scene "GameScene": the camera rig, the arrow parent "Paths", the effect layer
// "MapOthers", the board itself and the level screen it opens. Registering it also registers the
// board's component types for the object templates.
class GameScene {
public:
    static void Register();
    static void RegisterComponents();
};
