#pragma once
#include <memory>
#include <string>

class Texture;

// Runs the game without a window: an exact time step, input injected through Input, and the
// current frame rendered on request with SDL's software renderer (no display needed).
class HeadlessBackend {
public:
    // Sets the frame size (540 x 960 by default) and hooks up drawing.
    static void Init(int width = 540, int height = 960);
    // One frame of exactly `dt` seconds.
    static void Step(float dt = 1.0f / 60.0f);
    // The last built frame as pixels (builds one if no frame ran yet).
    static std::shared_ptr<Texture> Capture();
    // Writes the last frame as a PNG; false (error logged) when it cannot.
    static bool Snapshot(const std::string& path);
};
