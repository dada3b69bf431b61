/*
 * Starts the program: it reads the command line, applies global settings, chooses what to open and
 * runs frames until a stop condition holds. The choice goes from the sample to a named screen,
 * then a level, then the normal start. Settings such as the seed come before any scene is loaded,
 * so they affect it from the beginning. The exit code is 2 for bad arguments or an unknown screen,
 * 1 when the window or snapshot fails, and otherwise 0.
 */
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/AutoMatchPlayer.h"
#include "app/CommandLine.h"
#include "app/GameScreens.h"
#include "app/GameWiring.h"
#include "app/ScreenRegistry.h"
#include "app/SampleScene.h"
#include "net/ServerMgr.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/services/RewardedVideoPanel.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace {
bool ShouldStop(const CommandLine& cl) {
    if (Application::isQuitRequested()) return true;
    // Frame and time limits are independent, and whichever is reached first ends the run.
    if (cl.frames && Time::frameCount >= *cl.frames) return true;
    // The small margin keeps a sum of frame times that falls just short through rounding from
    // costing one more frame.
    if (cl.seconds && Time::unscaledTime + 1e-9 >= *cl.seconds) return true;
    return false;
}

// Writes the last frame when --snapshot asks for it; false when it cannot.
bool WriteSnapshot(const CommandLine& cl) {
    if (cl.snapshot.empty()) return true;
    if (HeadlessBackend::Snapshot(cl.snapshot)) return true;
    std::fprintf(stderr, "herolink: cannot write the snapshot %s\n", cl.snapshot.c_str());
    return false;
}

int RunHeadless(const CommandLine& cl) {
    const float dt = 1.0f / 60.0f;
    CommandLine limited = cl;
    // Without a window nobody can close the game, so a run with no limit gets 3 seconds, about 180
    // frames. The copy is needed because `cl` is const.
    if (!cl.frames && !cl.seconds) limited.seconds = 3.0;
    HeadlessBackend::Init();
    const auto began = std::chrono::steady_clock::now();
    while (!ShouldStop(limited)) {
        // With --speed a frame waits for its moment of real time: game time runs at most that fast.
        if (cl.speed) std::this_thread::sleep_until(began + std::chrono::duration<double>(Time::unscaledTime / *cl.speed));
        HeadlessBackend::Step(dt);
    }
    Engine::SendApplicationQuit();
    return WriteSnapshot(cl) ? 0 : 1;
}

int RunWindow(const CommandLine& cl) {
    SdlBackend window;
    if (!window.Open({})) return 1;
    // Sound plays when the device opens; without one the game stays silent.
    if (auto mixer = SdlMixerAudioBackend::Open()) AudioBackend::Install(std::move(mixer));
    window.Run([&] { return ShouldStop(cl); });
    Engine::SendApplicationQuit();
    return WriteSnapshot(cl) ? 0 : 1;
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
    if (cl.log) Log::SetKeepOn(true);
    RewardedVideoPanel::Install();

    if (cl.sample) {
        RegisterSampleScene();
        SceneManager::LoadScene("Sample");
    } else {
        // Set before the services are connected, so they start with the chosen list.
        if (!cl.serverList.empty()) ServerMgr::fileServer = cl.serverList;
        ConnectGameServices();
        // A level or a screen named on the command line opens in place of the title, on the same
        // first scene, with the local account.
        std::function<void()> openInstead;
        if (!cl.screen.empty()) {
            AddGameScreens();
            std::string error;
            // Looked up before the first scene starts, so a wrong name ends the program early. The
            // function found refers to `cl`, which lives until main returns, after the loop.
            openInstead = ScreenRegistry::Find(cl.screen, cl, error);
            if (!openInstead) {
                std::fprintf(stderr, "herolink: %s\n", error.c_str());
                return 2;
            }
        } else if (cl.level) {
            openInstead = [level = *cl.level, autoplay = cl.autoplay] { StartLevelFromCommandLine(level, autoplay); };
        }
        // The local account is opened only when something replaces the title.
        if (openInstead) OpenLocalAccount();
        StartFirstScene(std::move(openInstead));
        // For a named level the autoplay flag went along with its opener, so the match player is
        // installed only for the normal start.
        if (cl.autoplay && cl.screen.empty() && !cl.level) AutoMatchPlayer::Install(cl.autoplayStart);
    }
    int rc = cl.headless ? RunHeadless(cl) : RunWindow(cl);
    // Runs after the loop has ended and the snapshot is written, since it resets the engine both
    // depend on.
    Engine::Reset();
    return rc;
}
