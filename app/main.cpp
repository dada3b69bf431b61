#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SampleScene.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace {
bool ShouldStop(const CommandLine& cl) {
    if (Application::isQuitRequested()) return true;
    if (cl.frames && Time::frameCount >= *cl.frames) return true;
    if (cl.seconds && Time::unscaledTime + 1e-9 >= *cl.seconds) return true;
    return false;
}

int RunHeadless(const CommandLine& cl) {
    const float dt = 1.0f / 60.0f;
    CommandLine limited = cl;
    if (!cl.frames && !cl.seconds) limited.seconds = 3.0;
    while (!ShouldStop(limited)) Engine::Step(dt);
    Engine::SendApplicationQuit();
    return 0;
}

int RunWindow(const CommandLine& cl) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "herolink: cannot start the window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* win = SDL_CreateWindow("Herolink", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                       SDL_WINDOW_RESIZABLE);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!ren) {
        std::fprintf(stderr, "herolink: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    while (!ShouldStop(cl)) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) Application::Quit();
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        Engine::Step(dt);
        SDL_SetRenderDrawColor(ren, 90, 96, 110, 255);
        SDL_RenderClear(ren);
        SDL_RenderPresent(ren);
    }
    Engine::SendApplicationQuit();
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!cl.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::fprintf(stderr, "herolink: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (cl.help) {
        std::printf("%s", CommandLine::Usage());
        return 0;
    }
    if (!cl.dataDir.empty()) Application::SetPersistentDataPath(cl.dataDir);
    if (cl.seed) Random::InitState(*cl.seed);

    RegisterSampleScene();
    SceneManager::LoadScene("Sample");
    return cl.headless ? RunHeadless(cl) : RunWindow(cl);
}
