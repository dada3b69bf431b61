#pragma once

// The engine's own sample scene, shown until the game's start-up scene exists.
void RegisterSampleScene();
