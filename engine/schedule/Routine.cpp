/*
 * Steps coroutines in passes over one list, g_routines. Start wraps a coroutine in a shared
 * RoutineState and runs it to its first suspension; the awaiter records in that state what it
 * waits for, and a later pass resumes it once that wait is over. Resume does all the stepping, and
 * Finish frees the coroutine frame after it has ended or been stopped. Finished states stay listed
 * until ResumeFrame compacts the list, so a routine ending in mid-pass does not shift the indexes.
 */
#include "engine/schedule/Routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/time/Time.h"

namespace {
std::vector<std::shared_ptr<RoutineState>> g_routines;
uint64_t g_nextId = 1;
bool g_needsCompact = false;
}  // namespace

// Rethrows to learn the exception's type. Returning normally takes the coroutine to its final
// suspend, so Resume sees it as done and the other routines of the pass still run.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(Str("routine stopped by an exception: ", e.what()));
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        // Emptying the source leaves one owner, so the frame is destroyed once.
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this), nullptr}; }

// Returning false lets the parent go on without suspending. That happens when the inner routine
// ended in its first segment, and also when the owner is gone, in which case the inner one is not
// started.
bool Routine::NestedAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* parent = h.promise().state;
    Component* owner = parent->owner.Get();
    if (!owner) return false;
    RoutineHandle child = RoutineRunner::Start(owner, std::move(inner));
    started = child.lock();
    if (!started || started->done || started->stopped) return false;  // finished at once: go on
    // The shared pointer keeps the child's state readable after Compact drops it from the list.
    // The child stands behind its parent there, so when it ends during ResumeFrame the parent goes
    // on in a later pass.
    parent->child = started;
    parent->Suspend(RoutineWait::Child);
    return true;
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
}

void RoutineState::Suspend(RoutineWait w) {
    wait = w;
    suspendFrame = Time::frameCount;
}

void WaitForSeconds::await_suspend(Routine::Handle h) {
    RoutineState& s = *h.promise().state;
    s.Suspend(RoutineWait::ScaledSeconds);
    s.until = Time::time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) {
    RoutineState& s = *h.promise().state;
    s.Suspend(RoutineWait::RealSeconds);
    s.until = Time::realtimeSinceStartup + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineState& s = *h.promise().state;
    s.Suspend(RoutineWait::Until);
    s.condition = condition;
}

void WaitWhile::await_suspend(Routine::Handle h) {
    RoutineState& s = *h.promise().state;
    // Stored as an Until wait on the negated condition, so Ready needs no case of its own for it.
    s.Suspend(RoutineWait::Until);
    auto c = condition;
    s.condition = [c] { return !c(); };
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.Release();
    // Must be set before the first resume, because the awaiters reach the state through the
    // promise. The pointer is raw and keeps nothing alive.
    s->handle.promise().state = s.get();
    s->owner = owner;
    s->id = g_nextId++;
    // Listed before the first segment runs, so a StopAll called from inside that segment finds it.
    g_routines.push_back(s);
    Resume(s);  // the first segment runs now
    return RoutineHandle(s);
}

void RoutineRunner::Finish(RoutineState& s) {
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    s.condition = nullptr;
    s.child.reset();
    g_needsCompact = true;
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done || s->stopped || !s->handle) return;
    s->wait = RoutineWait::None;
    s->running = true;
    s->handle.resume();
    // While running is set, Stop, StopAll and Clear only mark the routine: destroying a coroutine
    // that is not suspended is undefined behaviour. The check below then finishes it.
    s->running = false;
    if (s->handle.done()) s->done = true;
    if (s->done || s->stopped) Finish(*s);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    auto s = handle.lock();
    if (!s || s->done || s->stopped) return;
    s->stopped = true;
    if (!s->running) Finish(*s);  // a routine stopping itself is finished when it suspends
}

// Also stops routines whose owner no longer exists, whichever owner was asked for.
void RoutineRunner::StopAll(const Component* owner) {
    for (size_t i = 0; i < g_routines.size(); ++i) {
        auto& s = g_routines[i];
        if (s->done || s->stopped) continue;
        Component* o = s->owner.Get();
        if (o == owner || !o) {
            s->stopped = true;
            if (!s->running) Finish(*s);
        }
    }
}

namespace {
bool Ready(const RoutineState& s) {
    // A wait begun in frame 10 is not tested before frame 11, so even WaitForSeconds{0} skips to
    // the next frame.
    if (Time::frameCount <= s.suspendFrame) return false;
    switch (s.wait) {
        case RoutineWait::NextFrame: return true;
        case RoutineWait::ScaledSeconds: return Time::time >= s.until - 1e-9;
        case RoutineWait::RealSeconds: return Time::realtimeSinceStartup >= s.until - 1e-9;
        case RoutineWait::Until: return !s.condition || s.condition();
        case RoutineWait::Child: return !s.child || s.child->done || s.child->stopped;
        default: return false;
    }
}
}  // namespace

void RoutineRunner::ResumeFrame() {
    // The size is taken once, so routines started during the pass are not visited in it. The
    // shared pointer is copied because such a start can reallocate the vector.
    size_t n = g_routines.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = g_routines[i];
        if (s->done || s->stopped) continue;
        if (!s->owner) {  // owner destroyed
            s->stopped = true;
            Finish(*s);
            continue;
        }
        if (s->wait == RoutineWait::FixedStep || s->wait == RoutineWait::EndOfFrame) continue;
        if (Ready(*s)) Resume(s);
    }
    Compact();
}

// Has no frame check, so with several fixed steps in one frame a routine can go on after each of
// them.
void RoutineRunner::ResumeFixed() {
    size_t n = g_routines.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = g_routines[i];
        if (!s->done && !s->stopped && s->wait == RoutineWait::FixedStep && s->owner) Resume(s);
    }
}

void RoutineRunner::ResumeEndOfFrame() {
    size_t n = g_routines.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = g_routines[i];
        if (!s->done && !s->stopped && s->wait == RoutineWait::EndOfFrame && s->owner) Resume(s);
    }
}

void RoutineRunner::Compact() {
    if (!g_needsCompact) return;
    g_needsCompact = false;
    std::erase_if(g_routines, [](const std::shared_ptr<RoutineState>& s) { return s->done || s->stopped; });
}

size_t RoutineRunner::Count() {
    size_t n = 0;
    for (auto& s : g_routines)
        if (!s->done && !s->stopped) ++n;
    return n;
}

void RoutineRunner::Clear() {
    for (auto& s : g_routines) {
        s->stopped = true;
        if (!s->running) Finish(*s);
    }
    g_routines.clear();
}
