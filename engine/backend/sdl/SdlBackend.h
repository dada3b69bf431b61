#pragma once
#include <functional>
#include <string>

#include "engine/render2d/FrameDamage.h"

struct SDL_Window;
struct SDL_Renderer;
class SdlPainter;

// The game in a window: a resizable portrait window (540 x 960 by default), the mouse as touch 0,
// keys and typed text into Input, focus and minimise as application focus and pause. Frames are
// paced by FrameLoop: never more than FrameRate::targetFrameRate (or the display's rate) a
// second, whether or not the driver waits for vsync. A frame that looks as the last one did is
// not painted or presented; with a renderer that keeps the window's pixels (SDL's software
// renderer) only the rectangle that changed is painted again.
//
// Where the system's OpenGL is a software rasterizer (a virtual display, a machine without a
// graphics driver), SDL's own software renderer is taken instead: it draws this game's flat 2D
// frames on one thread for a fraction of the cost. SDL_RENDER_DRIVER still picks one by name.
class SdlBackend {
public:
    // What the last Run did.
    struct Stats {
        long frames = 0;            // stepped
        long drawn = 0;             // painted and presented
        double seconds = 0;
        double longestFrame = 0;    // seconds from one frame's start to the next's
    };
    struct Options {
        int width = 540;
        int height = 960;
        bool vsync = true;
        std::string title = "Herolink";
    };
    SdlBackend();
    ~SdlBackend();
    // False (error on stderr) when no window can be opened.
    bool Open(const Options& options);
    // Runs frames until `stop` says so or the window is closed.
    void Run(const std::function<bool()>& stop);
    // Reads the pending window events into Input (one frame's worth).
    void PumpEvents();
    const Stats& stats() const { return stats_; }

private:
    void HandleWindowEvent(const void* event);
    void KeepScreenShape();
    bool CreateRenderer(bool vsync);
    int DisplayRate() const;
    // Paints and presents the frame when it changed.
    void Show();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlPainter* painter_ = nullptr;
    bool initialized_ = false;
    FrameDamage damage_;
    bool keepsPixels_ = false;
    bool displayChanged_ = false;
    Stats stats_;
};
