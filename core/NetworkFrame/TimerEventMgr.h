#pragma once
#include <any>
#include <memory>
#include <vector>

#include "core/NetworkFrame/Singleton.h"
#include "core/NetworkFrame/TimerEvent.h"
#include "core/NetworkFrame/TimerHandle.h"

namespace NetworkFrame {

// Runs one-shot and repeating timers on one of three clocks from its per-frame step. Iterations 0
// repeat without end; an interval of -1 repeats at the delay; a delay of 0 fires at the next step.
class TimerEventMgr : public Singleton<TimerEventMgr> {
public:
    using Events = std::vector<std::shared_ptr<TimerEvent>>;

    TimerHandle Add(float delay, Callback<> func, TimeType timeType);
    TimerHandle Add(float delay, Callback<> func, int iterations, TimeType timeType);
    TimerHandle Add(float delay, Callback<> func, int iterations, float interval, TimeType timeType);
    TimerHandle Add(float delay, Callback<> func, Callback<> funcComplete, int iterations, float interval,
                    TimeType timeType);
    TimerHandle Add(float delay, Callback<std::any> func, std::any argument, TimeType timeType);
    TimerHandle Add(float delay, Callback<std::any> func, std::any argument, int iterations, TimeType timeType);
    TimerHandle Add(float delay, Callback<std::any> func, std::any argument, int iterations, float interval,
                    TimeType timeType);
    // An empty handle (and a warning) when both callbacks are empty.
    TimerHandle AddTimerEvent(float delay, Callback<> func, Callback<std::any> argFunc, std::any arguments,
                              Callback<> funcComplete, int iterations, float interval, TimeType timeType);
    // Cancels the timer the handle was given for; a handle whose timer has ended cancels nothing.
    void Cancel(const TimerHandle& timerEvent);

    const Events& ActiveList() const { return _activeList; }
    const Events& PoolList() const { return _poolList; }
    void SetActiveList(Events list) { _activeList = std::move(list); }
    void SetPoolList(Events list) { _poolList = std::move(list); }

    // Moves a timer from the active list to the pool (TimerEvent::Recycle).
    void Recycle(TimerEvent* ev);

protected:
    void Update() override;

private:
    int _id = 0;
    Events _activeList;
    Events _poolList;
};

}  // namespace NetworkFrame
