#pragma once
#include "core/Event.h"
#include "engine/object/Component.h"

// The server clock's tick: once the server's time is known it advances the clock by the whole
// seconds of real time that passed, and each pass (one real second) raises secondUpdate.
class TimeUpdate : public Component {
public:
    static Event<>& secondUpdate();

protected:
    void Start() override;

private:
    Routine Tick();
    double _carry = 0.0;
};
