#pragma once

// The engine's own sample scene, shown until the game's start-up scene exists: a small board of
// sorted sprites and a UI panel with every kind of widget.
void RegisterSampleScene();
// Builds the scene into the active scene (the registered builder calls it).
void BuildSampleScene();
