/*
 * Runs one timer: Reset arms it, and each Execute compares the clock with the due time and fires
 * the callback when it is reached. An id of 0 marks a timer that is cancelled or cleared, which
 * the next Execute hands back to TimerEventMgr for reuse.
 */
#include "core/NetworkFrame/TimerEvent.h"

#include "core/NetworkFrame/TimeManager.h"
#include "core/NetworkFrame/TimerEventMgr.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace NetworkFrame {

float TimerEvent::GetTime(TimeType type) {
    switch (type) {
        case TimeType::Scaled: return static_cast<float>(Time::time);
        case TimeType::Fixed: {
            TimeManager* tm = TimeManager::Instance();
            // Without a TimeManager this clock stands at 0.
            return tm ? tm->FixedTime() : 0.0f;
        }
        case TimeType::Unscaled: break;
    }
    return static_cast<float>(Time::unscaledTime);
}

void TimerEvent::Reset(int id, float delay, Callback<> func, Callback<std::any> argFunc, std::any arguments,
                       Callback<> funcComplete, int iterations, float interval, TimeType timeType) {
    _id = id;
    _func = std::move(func);
    _argFunc = std::move(argFunc);
    _arguments = std::move(arguments);
    _funcComplete = std::move(funcComplete);
    _iterations = iterations;
    _interval = interval;
    _timeType = timeType;
    _startTime = Now();
    _dueTime = _startTime + delay;
}

void TimerEvent::Execute() {
    if (_id == 0) {
        Recycle();
        return;
    }
    float now = Now();
    _startTime = now;
    if (now < _dueTime) return;
    int id = _id;
    if (_func) _func();
    else if (_argFunc) _argFunc(_arguments);
    if (_id != id) return;  // cancelled inside its own callback: recycled at the next step, not completed
    // A count of 0 or less at the start repeats without end, since it is never lowered. A count of
    // 3 fires three times and then completes.
    if (_iterations > 0 && --_iterations == 0) {
        if (_funcComplete) _funcComplete();
        Recycle();
        return;
    }
    // A slightly late call keeps the rhythm: due at 10, run at 10.02 within the tolerance,
    // interval 1, next at 11. A later one starts afresh from now, avoiding a burst of catch-up
    // calls.
    if (now - _dueTime < MAX_TOLERANCE) _dueTime += _interval;
    else _dueTime = now + _interval;
}

void TimerEvent::Clear() {
    _id = 0;
    _func = nullptr;
    _argFunc = nullptr;
    _arguments.reset();
    _funcComplete = nullptr;
    _iterations = 0;
    _interval = 0.0f;
    _startTime = 0.0f;
    _dueTime = 0.0f;
    _timeType = TimeType::Unscaled;
}

void TimerEvent::Recycle() {
    Clear();
    // RawInstance never creates a manager, so this also works during shutdown.
    if (TimerEventMgr* mgr = TimerEventMgr::RawInstance()) mgr->Recycle(this);
}

void TimerEvent::Cancel() {
    if (_id == 0) {
        Log::Warning("Timer was already removed!");
        return;
    }
    // Only marks the timer; it is not handed back here, since Cancel may run inside the timer's
    // own callback.
    _id = 0;
    _func = nullptr;
    _argFunc = nullptr;
    _arguments.reset();
}

float TimerEvent::TimeUntilNextIteration() const { return IsActive() ? _dueTime - Now() : 0.0f; }

float TimerEvent::DurationLeft() const {
    // The next call is covered by the due time, so one iteration is subtracted: due in 1 s with 3
    // left at 2 s gives 1 + 4 = 5.
    return IsActive() ? _dueTime - Now() + _interval * static_cast<float>(_iterations - 1) : 0.0f;
}

float TimerEvent::Elapsed() const { return Now() - _startTime; }

}  // namespace NetworkFrame
