#pragma once
#include <functional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
class SdlPainter;

// The game in a window: a resizable portrait window (540 x 960 by default), the mouse as touch 0,
// keys and typed text into Input, focus and minimise as application focus and pause, frames paced
// by vsync or, without it, by FrameRate::targetFrameRate.
class SdlBackend {
public:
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

private:
    void HandleWindowEvent(const void* event);
    void KeepScreenShape();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlPainter* painter_ = nullptr;
    bool initialized_ = false;
    bool vsync_ = true;
};
