#pragma once
#include <vector>

#include "net/MessageEvent.h"

// The handlers one receiver has added to the hub's message events, so that it can take them all
// back at once. Owner is the receiving class; each handler is one of its member functions.
template <typename Owner>
class MessageSubscriptions {
public:
    using Handler = void (Owner::*)(Message&);

    void Add(Owner* owner, MessageEvent& event, Handler handler) {
        _entries.push_back({&event, event.Add([owner, handler](Message& m) { (owner->*handler)(m); })});
    }
    // Removes every handler; call only while the events' hub still exists.
    void RemoveAll() {
        for (auto& e : _entries) e.event->Remove(e.token);
        _entries.clear();
    }

private:
    struct Entry {
        MessageEvent* event;
        int token;
    };
    std::vector<Entry> _entries;
};
