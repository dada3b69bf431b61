#include "core/ServerState.h"
#include "core/TimeUpdate.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(TimeUpdate);

Event<>& TimeUpdate::secondUpdate() {
    static Event<> event;
    return event;
}

void TimeUpdate::Start() { StartCoroutine(Tick()); }

Routine TimeUpdate::Tick() {
    double last = Time::realtimeSinceStartup;
    while (true) {
        // Whole seconds of real time, the rest carried to the next pass, so that the clock never
        // falls behind by the frames in which each wait ends.
        _carry += Time::realtimeSinceStartup - last;
        last = Time::realtimeSinceStartup;
        double whole = std::floor(_carry + 1e-6);
        _carry = std::max(0.0, _carry - whole);
        if (!(ServerState::server_time == DateTime::MinValue()))
            ServerState::server_time = ServerState::server_time.AddSeconds(whole);
        secondUpdate().Invoke();
        co_await WaitForSecondsRealtime{1.0f};
    }
}
