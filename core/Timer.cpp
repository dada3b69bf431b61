/*
 * Shows the time left until endTime on the Text of its own object, measured against the server
 * clock. It listens to the one-second event only while enabled.
 */
#include "core/Timer.h"

#include <cstdio>

#include "core/ServerState.h"
#include "core/TimeUpdate.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(Timer);

void Timer::Awake() { timeDisplay = GetComponent<Text>(); }

void Timer::OnEnable() {
    // The handle is captured instead of a bare pointer, so a call that comes after the timer is
    // destroyed does nothing.
    _listener = TimeUpdate::secondUpdate().Add([self = Ref<Timer>(this)] {
        if (Timer* t = self.Get()) t->SecondUpdate();
    });
}

void Timer::OnDisable() { TimeUpdate::secondUpdate().Remove(_listener); }

void Timer::UpdateTimeDisplay() {
    _shown = "00:00";
    if (!(endTime == DateTime::MinValue())) {
        // Parts of a second are cut off, so the last one already shows "00:00"; 125 seconds give
        // "02:05".
        int64_t rest = (endTime - ServerState::server_time) / DateTime::TicksPerSecond;
        if (rest > 0) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
            _shown = buf;
        }
    }
    if (Text* text = timeDisplay.Get()) text->SetText(_shown);
}

void Timer::SetDowncountTimeSec(int p_sec) {
    endTime = ServerState::server_time.AddSeconds(p_sec);
    UpdateTimeDisplay();
}
