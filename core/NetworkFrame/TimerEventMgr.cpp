/*
 * Starts, steps, cancels and stores timers. The Add overloads fill in defaults and end in
 * AddTimerEvent, which settles the numbers, takes a pooled record or makes one, resets it under a
 * fresh id and puts it on the active list. Update runs records from that list, and Recycle moves a
 * record back to the pool for a later Add.
 */
#include "core/NetworkFrame/TimerEventMgr.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace NetworkFrame {

TimerHandle TimerEventMgr::Add(float delay, Callback<> func, TimeType timeType) {
    return AddTimerEvent(delay, std::move(func), nullptr, {}, nullptr, 1, -1.0f, timeType);
}

TimerHandle TimerEventMgr::Add(float delay, Callback<> func, int iterations, TimeType timeType) {
    return AddTimerEvent(delay, std::move(func), nullptr, {}, nullptr, iterations, -1.0f, timeType);
}

TimerHandle TimerEventMgr::Add(float delay, Callback<> func, int iterations, float interval, TimeType timeType) {
    return AddTimerEvent(delay, std::move(func), nullptr, {}, nullptr, iterations, interval, timeType);
}

TimerHandle TimerEventMgr::Add(float delay, Callback<> func, Callback<> funcComplete, int iterations, float interval,
                               TimeType timeType) {
    return AddTimerEvent(delay, std::move(func), nullptr, {}, std::move(funcComplete), iterations, interval, timeType);
}

TimerHandle TimerEventMgr::Add(float delay, Callback<std::any> func, std::any argument, TimeType timeType) {
    return AddTimerEvent(delay, nullptr, std::move(func), std::move(argument), nullptr, 1, -1.0f, timeType);
}

TimerHandle TimerEventMgr::Add(float delay, Callback<std::any> func, std::any argument, int iterations,
                               TimeType timeType) {
    return AddTimerEvent(delay, nullptr, std::move(func), std::move(argument), nullptr, iterations, -1.0f, timeType);
}

TimerHandle TimerEventMgr::Add(float delay, Callback<std::any> func, std::any argument, int iterations, float interval,
                               TimeType timeType) {
    return AddTimerEvent(delay, nullptr, std::move(func), std::move(argument), nullptr, iterations, interval, timeType);
}

TimerHandle TimerEventMgr::AddTimerEvent(float delay, Callback<> func, Callback<std::any> argFunc, std::any arguments,
                                         Callback<> funcComplete, int iterations, float interval, TimeType timeType) {
    if (!func && !argFunc) {
        Log::Warning("Failed to add timer, callback is null!");
        return {};
    }
    // Raised before use, so the first timer gets 1; id 0 is what marks an idle record and an empty
    // handle.
    ++_id;
    delay = std::max(0.0f, delay);
    iterations = std::max(0, iterations);
    // The delay is already clamped here, so delay -3 with interval -1 gives 0 for both. Only
    // exactly -1 means "use the delay"; another negative such as -0.5 becomes 0.
    interval = interval == -1.0f ? delay : std::max(0.0f, interval);
    std::shared_ptr<TimerEvent> ev;
    if (!_poolList.empty()) {
        ev = _poolList.front();
        _poolList.erase(_poolList.begin());
    } else {
        ev = std::make_shared<TimerEvent>();
    }
    ev->Reset(_id, delay, std::move(func), std::move(argFunc), std::move(arguments), std::move(funcComplete),
              iterations, interval, timeType);
    _activeList.push_back(ev);
    return TimerHandle(ev, _id);
}

void TimerEventMgr::Cancel(const TimerHandle& timerEvent) {
    if (!timerEvent) return;
    // Get compares ids, so a record now serving another timer reads as null and is left running.
    if (TimerEvent* ev = timerEvent.Get()) ev->Cancel();
    else Log::Warning("Timer was already removed!");
}

void TimerEventMgr::Recycle(TimerEvent* ev) {
    auto it = std::find_if(_activeList.begin(), _activeList.end(), [ev](const auto& p) { return p.get() == ev; });
    if (it == _activeList.end()) return;
    // The shared pointer is copied into the pool before the erase, which would invalidate the
    // iterator and could free the record.
    _poolList.push_back(*it);
    _activeList.erase(it);
}

void TimerEventMgr::Update() {
    // Walking from the end keeps a timer added by a callback out of this pass, since it lands
    // behind the index, and lets the current record leave without shifting those still to visit.
    for (int i = static_cast<int>(_activeList.size()) - 1; i >= 0; --i) {
        // A callback may remove several timers. If it leaves 2 of 5 while i is 4, then 3 and 2 are
        // skipped and the walk goes on at 1.
        if (i >= static_cast<int>(_activeList.size())) continue;
        std::shared_ptr<TimerEvent> ev = _activeList[i];  // kept alive while its callback runs
        ev->Execute();
    }
}

}  // namespace NetworkFrame
