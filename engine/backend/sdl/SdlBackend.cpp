#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdio>

#include "engine/backend/SdlPainter.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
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

bool SdlBackend::Open(const Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "herolink: cannot start the window: %s\n", SDL_GetError());
        return false;
    }
    initialized_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, flags) : nullptr;
    if (!renderer_ && window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        std::fprintf(stderr, "herolink: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    vsync_ = o.vsync;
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

void SdlBackend::Run(const std::function<bool()>& stop) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!stop()) {
        PumpEvents();
        if (Application::isQuitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        Engine::Step(static_cast<float>((now - last) / freq));
        last = now;
        painter_->Paint(Graphics::frame());
        SDL_RenderPresent(renderer_);
        if (!vsync_ && FrameRate::targetFrameRate > 0) {
            double spent = (SDL_GetPerformanceCounter() - now) / freq, budget = 1.0 / FrameRate::targetFrameRate;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        }
    }
}
