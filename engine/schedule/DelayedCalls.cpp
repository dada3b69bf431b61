/*
 * Keeps all pending calls in one sorted map, so walking it from the front gives the run order.
 * RunDue takes a due entry out of the map before calling it and puts a repeating one back under a
 * new key. While it runs, an entry is reachable only through g_running, which is why Cancel and
 * IsPending look in both places.
 */
#include "engine/schedule/DelayedCalls.h"

#include <map>
#include <utility>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/time/Time.h"

namespace {
// hasOwner tells a call that never had an owner from one whose component has died, as the Ref is
// empty in both cases.
struct Entry {
    Ref<Component> owner;
    bool hasOwner = false;
    std::string name;
    float interval = 0.0f;
    std::function<void()> fn;
};
using Key = std::pair<double, uint64_t>;  // due time, scheduling order
// The sequence number keeps keys unique, so two calls due at 2.0 both fit, as {2.0, 7} and {2.0,
// 8}.
std::map<Key, Entry> g_calls;
uint64_t g_seq = 1;

// The call being run now, so that cancelling it from inside stops its repetition.
const Entry* g_running = nullptr;
bool g_runningCancelled = false;

// Entries without an owner never match, so cancelling by owner cannot reach them.
bool Matches(const Entry& e, const Component* owner, const std::string* name) {
    if (!e.hasOwner || e.owner.Get() != owner) return false;
    return !name || e.name == *name;
}
}  // namespace

void DelayedCalls::Add(Component* owner, std::string name, float delay, float repeatInterval,
                       std::function<void()> fn) {
    Entry e;
    e.owner = owner;
    e.hasOwner = owner != nullptr;
    e.name = std::move(name);
    e.interval = repeatInterval;
    e.fn = std::move(fn);
    double due = Time::time + (delay > 0.0f ? delay : 0.0f);
    g_calls.emplace(Key{due, g_seq++}, std::move(e));
}

void DelayedCalls::Cancel(const Component* owner, const std::string* name) {
    for (auto it = g_calls.begin(); it != g_calls.end();) {
        if (Matches(it->second, owner, name))
            it = g_calls.erase(it);
        else
            ++it;
    }
    if (g_running && g_running->hasOwner && g_running->owner.Get() == owner &&
        (!name || g_running->name == *name))
        g_runningCancelled = true;
}

bool DelayedCalls::IsPending(const Component* owner, const std::string* name) {
    for (auto& [k, e] : g_calls)
        if (Matches(e, owner, name)) return true;
    // A one-shot call is no longer pending while it runs; a repeating one is, unless it was
    // cancelled from inside.
    if (g_running && !g_runningCancelled && g_running->interval > 0 && g_running->hasOwner &&
        g_running->owner.Get() == owner && (!name || g_running->name == *name))
        return true;
    return false;
}

void DelayedCalls::RunDue() {
    const uint64_t limit = g_seq;  // calls scheduled from here on wait for the next frame
    for (auto it = g_calls.begin(); it != g_calls.end();) {
        if (it->first.first > Time::time + 1e-9) break;
        if (it->first.second >= limit) {
            ++it;
            continue;
        }
        // The callback may add or erase entries, so no iterator is kept across it;
        // upper_bound(key) finds the place again.
        Key key = it->first;
        Entry e = std::move(it->second);
        g_calls.erase(it);
        if (e.hasOwner && !e.owner) {  // its component is gone
            it = g_calls.upper_bound(key);
            continue;
        }
        g_running = &e;
        g_runningCancelled = false;
        try {
            if (e.fn) e.fn();
        } catch (const std::exception& ex) {
            Log::Error(Str("delayed call \"", e.name, "\" threw: ", ex.what()));
        }
        g_running = nullptr;
        if (e.interval > 0.0f && !g_runningCancelled && (!e.hasOwner || e.owner)) {
            // Counted from the due time, not from now, so lateness does not add up: due 1.0,
            // interval 0.5, run at 1.2 gives 1.5. The new number is past the limit, so an entry
            // repeats at most once per pass.
            double due = key.first + e.interval;
            g_calls.emplace(Key{due, g_seq++}, std::move(e));
        }
        it = g_calls.upper_bound(key);
    }
}

size_t DelayedCalls::Count() { return g_calls.size(); }

void DelayedCalls::Clear() {
    g_calls.clear();
    g_running = nullptr;
}
