#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/object/Ref.h"

class Component;
struct RoutineState;

// A resumable routine: a C++20 coroutine started by a component with StartCoroutine.
//
//   Routine Blink() {
//       while (true) { Toggle(); co_await WaitForSeconds{0.5f}; }
//   }
//   StartCoroutine(Blink());
//
// The first segment runs inside StartCoroutine. The routine stops where it is when its owner is
// deactivated or destroyed. Awaiting another Routine runs it on the same owner and waits for its end.
// Lambda coroutines must not capture locals by reference: the lambda is gone after the first suspend.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    Handle handle_;
};

// Identifies one started routine; empty when the start failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return !state_.expired(); }
    std::shared_ptr<RoutineState> lock() const { return state_.lock(); }
    void Reset() { state_.reset(); }

private:
    std::weak_ptr<RoutineState> state_;
};

enum class RoutineWait : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, FixedStep, Until, Child, EndOfFrame };

struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    uint64_t id = 0;
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> child;
    int suspendFrame = 0;
    bool running = false;
    bool done = false;
    bool stopped = false;

    void Suspend(RoutineWait w);
};

namespace routine_detail {
template <typename Fill>
struct SimpleAwaiter {
    Fill fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { fill(*h.promise().state); }
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Resumes in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().state->Suspend(RoutineWait::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of scaled time have passed (never in the same frame).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of unscaled time have passed (time scale does not matter).
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes right after the next fixed step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().state->Suspend(RoutineWait::FixedStep); }
    void await_resume() const noexcept {}
};

// Resumes at the end of the frame, after drawing.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().state->Suspend(RoutineWait::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Tests the condition once per frame, from the next frame on, and resumes when it holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes once the condition no longer holds, testing as WaitUntil does.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct Routine::NestedAwaiter {
    Routine inner;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// The engine's routine pass. Component::StartCoroutine is the public way in.
class RoutineRunner {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Component* owner);
    // Resumes every routine whose wait of this kind is over.
    static void ResumeFrame();        // next frame, seconds, conditions, children
    static void ResumeFixed();        // after one fixed step
    static void ResumeEndOfFrame();   // after drawing
    static size_t Count();
    static void Clear();

private:
    static void Resume(const std::shared_ptr<RoutineState>& s);
    static void Finish(RoutineState& s);
    static void Compact();
};
