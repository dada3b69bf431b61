/*
 * Derives its clocks from real time by subtracting the time spent paused. Each clock has a pause
 * start and a running total: while paused it is frozen at the start, and on resuming the gap joins
 * the total. The stop flag is separate and acts on the engine's time scale.
 */
#include "core/NetworkFrame/TimeManager.h"

#include <cmath>

#include "engine/time/Time.h"

namespace NetworkFrame {

float TimeManager::RealTime() { return static_cast<float>(Time::realtimeSinceStartup); }

double TimeManager::ReferenceTime() {
    static const DateTime reference = DateTime::From(2000, 1, 1, 0, 0, 0, DateTime::Kind::Utc);
    return static_cast<double>(DateTime::UtcNow() - reference) / DateTime::TicksPerSecond;
}

void TimeManager::Awake() {
    Singleton<TimeManager>::Awake();
    _realFixedDeltaTime = Time::fixedDeltaTime;
    _realMaximumDeltaTime = Time::maximumDeltaTime;
    _gameStartDateTime = DateTime::UtcNow();
    _systemTime = 0.0f;
}

void TimeManager::Update() {
    _systemTime = static_cast<float>(DateTime::UtcNow() - _gameStartDateTime) / DateTime::TicksPerSecond;
}

float TimeManager::TimeScale() const { return Time::timeScale; }
// While stopped the given value is dropped, not remembered; SetIsStoped(false) always goes back to
// 1.
void TimeManager::SetTimeScale(float value) { Time::timeScale = _isStoped ? 0.0f : value; }

// Paused at real time 10 with 2 already in the total, it reads 8; resumed at 15 the total is 7,
// and 15 - 7 continues from 8.
float TimeManager::FixedTime() const { return _isPaused ? _pauseStartTime - _pausedTime : RealTime() - _pausedTime; }

float TimeManager::BuffFixedTime() const {
    return _isBuffPaused ? _buffStartTime - _buffPausedTime : RealTime() - _buffPausedTime;
}

int TimeManager::SystemTimeInt() const { return static_cast<int>(std::ceil(_systemTime)); }

void TimeManager::SetIsStoped(bool value) {
    if (value == _isStoped) return;
    _isStoped = value;
    Time::timeScale = value ? 0.0f : 1.0f;
}

void TimeManager::SetIsPaused(bool value) {
    if (value == _isPaused) return;
    _isPaused = value;
    // _isPaused must be updated first, because SetBuffPaused refuses to resume while it is set.
    SetBuffPaused(value);
    if (value) _pauseStartTime = RealTime();
    else _pausedTime += RealTime() - _pauseStartTime;
    OnPauseEvent.Invoke(value);
}

void TimeManager::SetBuffPaused(bool pause) {
    if (pause == _isBuffPaused) return;
    if (pause) {
        _isBuffPaused = true;
        _buffStartTime = RealTime();
    } else if (!_isPaused) {
        _isBuffPaused = false;
        _buffPausedTime += RealTime() - _buffStartTime;
    }
}

}  // namespace NetworkFrame
