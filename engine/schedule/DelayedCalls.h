#pragma once
#include <cstdint>
#include <functional>
#include <string>

class Component;

// Delayed calls by name (Component::Invoke and friends). Due times are on scaled time. Calls due in
// one frame run in the order of their due times, ties in the order they were scheduled; a call
// scheduled while the pass is running runs no earlier than the next frame's pass. A call belongs to
// its component: it survives deactivation and dies with the component.
class DelayedCalls {
public:
    // owner may be null for engine-internal calls that belong to no component.
    static void Add(Component* owner, std::string name, float delay, float repeatInterval,
                    std::function<void()> fn);
    // name == nullptr cancels every call of the owner.
    static void Cancel(const Component* owner, const std::string* name);
    static bool IsPending(const Component* owner, const std::string* name);
    static void RunDue();
    static size_t Count();
    static void Clear();
};
