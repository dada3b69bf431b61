#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/backend/SdlPainter.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render2d/Graphics.h"
#include "engine/render2d/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
    delete painter_;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (initialized_) SDL_Quit();
}

namespace {
// True for an OpenGL renderer that draws on the processor (Mesa's llvmpipe or softpipe, and the
// like): it runs a pool of threads and costs more than SDL's software renderer.
bool OnSoftwareRasterizer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned int kRenderer = 0x1F01;  // GL_RENDERER
    const char* name = getString ? reinterpret_cast<const char*>(getString(kRenderer)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
        if (std::strstr(name, soft)) return true;
    return false;
}
}  // namespace

bool SdlBackend::CreateRenderer(bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);  // SDL_RENDER_DRIVER
    if (!asked || SDL_strcasecmp(asked, "software") != 0) {
        // Should OpenGL turn out to be Mesa's llvmpipe, the look leaves no pool of idle
        // rasterizer threads behind (other drivers ignore the setting).
        const bool probe = !asked && !std::getenv("LP_NUM_THREADS");
        if (probe) setenv("LP_NUM_THREADS", "0", 0);
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        // One asked for by name stays, whatever it draws with.
        if (renderer_ && !asked && OnSoftwareRasterizer(renderer_)) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        if (probe) unsetenv("LP_NUM_THREADS");
    }
    if (!renderer_) {
        // The software renderer draws on the window's pixels; SDL would hand those to OpenGL
        // again (the same rasterizer) unless told to copy them to the window itself.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    return renderer_ != nullptr;
}

bool SdlBackend::Open(const Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "herolink: cannot start the window: %s\n", SDL_GetError());
        return false;
    }
    initialized_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_ || !CreateRenderer(o.vsync)) {
        std::fprintf(stderr, "herolink: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    // The software renderer draws on the window's own pixels, which stay from one frame to the next.
    keepsPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::Info(Str("window: ", info.name, " renderer"));
    painter_ = new SdlPainter(renderer_);
    SDL_StartTextInput();
    KeepScreenShape();
    Canvas::Install();
    return true;
}

// The screens are laid out for the shape of a phone held upright. The window's first size in
// pixels stays the screen's size for the whole run: a resized window shows the same picture scaled
// to fit, with bars on the sides it has to spare, and SDL hands pointer positions back in that size.
void SdlBackend::KeepScreenShape() {
    int pw, ph;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_RenderSetLogicalSize(renderer_, pw, ph);
    Screen::SetSize(pw, ph);
}

void SdlBackend::HandleWindowEvent(const void* ev) {
    const auto& e = *static_cast<const SDL_WindowEvent*>(ev);
    switch (e.event) {
        // The pixels shown are gone or stretched: the next frame paints everything.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN: damage_.Invalidate(); break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: displayChanged_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: Engine::SendApplicationPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: Engine::SendApplicationPause(false); break;
        default: break;
    }
}

void SdlBackend::PumpEvents() {
    SDL_Event e;
    auto point = [this](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(Screen::height() - y)};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(&e.window); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: damage_.Invalidate(); break;
            case SDL_MOUSEMOTION: Input::PointerMove(point(e.motion.x, e.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(point(e.button.x, e.button.y));
                else Input::FeedMouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, true);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(point(e.button.x, e.button.y));
                else Input::FeedMouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, false);
                break;
            case SDL_MOUSEWHEEL: Input::FeedScroll({e.wheel.preciseX, e.wheel.preciseY}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) Input::FeedKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: Input::FeedText(e.text.text); break;
            default: break;
        }
    }
}

int SdlBackend::DisplayRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void SdlBackend::Show() {
    const FrameDamage::Result damage = damage_.Next(Graphics::frame(), Screen::width(), Screen::height());
    if (damage.kind == FrameDamage::Kind::None) return;
    const bool part = keepsPixels_ && damage.kind == FrameDamage::Kind::Area;
    painter_->Paint(Graphics::frame(), part ? &damage.area : nullptr);
    SDL_RenderPresent(renderer_);
    ++stats_.drawn;
}

void SdlBackend::Run(const std::function<bool()>& stop) {
    FrameLoop loop;
    loop.SetDisplayRate(DisplayRate());
    stats_ = {};
    damage_.Invalidate();
    FrameLoop::Hooks hooks;
    hooks.stop = [&] { return stop() || Application::isQuitRequested(); };
    hooks.pumpEvents = [&] {
        PumpEvents();
        if (displayChanged_) loop.SetDisplayRate(DisplayRate());
        displayChanged_ = false;
    };
    hooks.show = [this] { Show(); };
    loop.Run(hooks);
    const FrameLoop::Stats& s = loop.stats();
    stats_.frames = s.frames;
    stats_.seconds = s.seconds;
    stats_.longestFrame = s.longestFrame;
    Log::Info(Str("window: ", s.frames, " frames in ", s.seconds, " s, ", stats_.drawn, " drawn, longest ",
                  s.longestFrame * 1000, " ms"));
}
