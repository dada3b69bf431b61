#pragma once
#include <any>

#include "core/Callback.h"
#include "core/NetworkFrame/TimeType.h"

namespace NetworkFrame {

// One timer: its callbacks, iterations, interval, clock and next due time. Records are pooled and
// handed out again with a new id, so holders go through TimerHandle.
class TimerEvent {
public:
    static constexpr float MAX_TOLERANCE = 2.0f;

    void Execute();
    void Recycle();
    void Cancel();
    void Reset(int id, float delay, Callback<> func, Callback<std::any> argFunc, std::any arguments,
               Callback<> funcComplete, int iterations, float interval, TimeType timeType);
    static float GetTime(TimeType type);

    int Id() const { return _id; }
    const Callback<>& Func() const { return _func; }
    const Callback<std::any>& ArgFunc() const { return _argFunc; }
    const std::any& Arguments() const { return _arguments; }
    float Interval() const { return _interval; }
    float DueTime() const { return _dueTime; }
    int Iterations() const { return _iterations; }
    bool IsActive() const { return _id != 0; }
    float TimeUntilNextIteration() const;
    float DurationLeft() const;
    float Elapsed() const;

private:
    float Now() const { return GetTime(_timeType); }
    void Clear();

    int _id = 0;
    Callback<> _func;
    Callback<std::any> _argFunc;
    std::any _arguments;
    Callback<> _funcComplete;
    int _iterations = 1;
    float _interval = -1.0f;
    TimeType _timeType = TimeType::Unscaled;
    float _startTime = 0.0f;
    float _dueTime = 0.0f;
};

}  // namespace NetworkFrame
