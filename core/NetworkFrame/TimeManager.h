/*
 * Holds the state of the pausable clocks and offers it through one scene-wide instance. The game
 * pause and the loss of focus both reach the buff clock through SetBuffPaused, while FixedTime
 * reacts to the game pause only.
 */
#pragma once
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/NetworkFrame/Singleton.h"

namespace NetworkFrame {

// A pause-aware clock: FixedTime stands still while the game is paused, BuffFixedTime also while
// the application is out of focus.
class TimeManager : public Singleton<TimeManager> {
public:
    // Both values are the engine's settings copied in Awake, and read 0 before that.
    static float RealFixedDeltaTime() { return _realFixedDeltaTime; }
    static float RealMaxmumDeltaTime() { return _realMaximumDeltaTime; }
    // Seconds from 2000-01-01 00:00:00 UTC to now.
    static double ReferenceTime();

    float TimeScale() const;
    void SetTimeScale(float value);
    float FixedTime() const;
    float BuffFixedTime() const;
    float SystemTime() const { return _systemTime; }
    int SystemTimeInt() const;
    bool IsStoped() const { return _isStoped; }
    void SetIsStoped(bool value);
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool value);
    void SetBuffPaused(bool pause);
    // Regaining focus during a game pause does not restart the buff clock.
    void OnApplicationFocus(bool focused) override { SetBuffPaused(!focused); }

    // Invoked with the new state after the clocks are switched, and only on a real change.
    Event<bool> OnPauseEvent;

protected:
    void Awake() override;
    void Update() override;

private:
    static float RealTime();

    static inline float _realFixedDeltaTime = 0.0f;
    static inline float _realMaximumDeltaTime = 0.0f;
    bool _isPaused = false;
    bool _isStoped = false;
    // Total of the finished pauses; a pause still running is not in it.
    float _pausedTime = 0.0f;
    float _pauseStartTime = 0.0f;
    float _buffStartTime = 0.0f;
    float _buffPausedTime = 0.0f;
    bool _isBuffPaused = false;
    DateTime _gameStartDateTime;
    float _systemTime = 0.0f;
};

}  // namespace NetworkFrame
