/*
 * Drives one frame of the game in a fixed order and keeps the list of systems that other layers
 * hook into it. Step first advances the clock, then alternates between registered phases and the
 * world's own updates, routines and delayed calls. Destruction and scene loads wait until the end,
 * so objects last through the frame that destroys them.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/schedule/DelayedCalls.h"
#include "engine/schedule/Routine.h"
#include "engine/time/Time.h"

namespace scene_detail {
void SetInFrame(bool on);
}

namespace {
struct System {
    int id;
    Engine::Phase phase;
    int order;
    std::function<void()> fn;
};
std::vector<System> g_systems;
int g_nextSystemId = 1;
bool g_inFrame = false;
double g_fixedAccumulator = 0.0;

void RunPhase(Engine::Phase p) {
    // Copy: a system may add or remove systems.
    std::vector<std::function<void()>> fns;
    // Because the functions are copied, a system removed during the phase still runs this time,
    // and one added waits for the phase's next run.
    for (auto& s : g_systems)
        if (s.phase == p) fns.push_back(s.fn);
    for (auto& f : fns) f();
}
}  // namespace

int Engine::AddSystem(Phase phase, std::function<void()> fn, int order) {
    int id = g_nextSystemId++;
    g_systems.push_back({id, phase, order, std::move(fn)});
    // The stable sort keeps systems of equal order in the sequence they were added.
    std::stable_sort(g_systems.begin(), g_systems.end(),
                     [](const System& a, const System& b) { return a.order < b.order; });
    return id;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(g_systems, [id](const System& s) { return s.id == id; });
}

bool Engine::InFrame() { return g_inFrame; }

void Engine::Step(float dt) {
    if (dt < 0) dt = 0;
    g_inFrame = true;
    scene_detail::SetInFrame(true);

    Time::unscaledDeltaTime = dt;
    // The cap comes before the scale, so a long stall moves game time by at most maximumDeltaTime
    // * timeScale, while the unscaled clocks take the whole dt.
    Time::deltaTime = std::min(dt, Time::maximumDeltaTime) * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;
    Time::frameCount += 1;

    RunPhase(Phase::Input);
    World::RunStarts();

    g_fixedAccumulator += Time::deltaTime;
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step that is due. With a fixed step of
    // 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the next frame.
    while (g_fixedAccumulator + 1e-9 >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0 && steps < 16) {
        g_fixedAccumulator -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        World::RunFixedUpdate();
        Time::inFixedTimeStep = false;
        RoutineRunner::ResumeFixed();
        ++steps;
    }
    if (steps == 16) g_fixedAccumulator = 0;  // far behind: drop the rest

    World::RunUpdate();
    RoutineRunner::ResumeFrame();
    DelayedCalls::RunDue();
    World::RunLateUpdate();
    RunPhase(Phase::Animation);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
    RoutineRunner::ResumeEndOfFrame();
    RunPhase(Phase::EndOfFrame);
    Input::EndFrame();

    World::FlushDestroyed();
    g_inFrame = false;
    scene_detail::SetInFrame(false);
    // The load runs after the in-frame flags are cleared, so InFrame is false while it does.
    SceneManager::RunPendingLoad();
}

void Engine::Flush() {
    if (g_inFrame) return;
    World::FlushDestroyed();
    SceneManager::RunPendingLoad();
}

void Engine::Reset() {
    SceneManager::Reset();
    World::Reset();
    Time::Reset();
    Input::Reset();
    // A leftover fraction would otherwise bring the first fixed step after the reset forward.
    g_fixedAccumulator = 0.0;
}

void Engine::SendApplicationPause(bool paused) { World::SendPause(paused); }
void Engine::SendApplicationFocus(bool focused) { World::SendFocus(focused); }
void Engine::SendApplicationQuit() { World::SendQuit(); }
