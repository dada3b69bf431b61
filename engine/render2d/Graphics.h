#pragma once
#include <functional>

#include "engine/render2d/DrawList.h"

// Builds the frame's draw list in the Draw phase: the world (sprites, per camera by depth), then the
// layers other modules add (the UI adds its canvases). Backends paint `frame()`.
class Graphics {
public:
    // Hooks the draw system into the engine (idempotent; the backends call it).
    static void Install();
    // A drawing layer: higher orders draw later. The world is layer 0.
    static int AddLayer(int order, std::function<void(DrawList&)> draw);
    static void RemoveLayer(int id);
    // Builds the list now (the Draw phase calls this).
    static void BuildFrame();
    static const DrawList& frame();
};
