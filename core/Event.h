#pragma once
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// A multicast event. Listeners are added and removed under a lock, so threads may subscribe while
// the main thread raises it; raising calls a snapshot, so a listener may remove itself.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener fn) {
        std::lock_guard lock(mutex_);
        listeners_.emplace_back(++lastId_, std::move(fn));
        return lastId_;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    bool HasListeners() const {
        std::lock_guard lock(mutex_);
        return !listeners_.empty();
    }
    void Invoke(Args... args) const {
        std::vector<std::pair<int, Listener>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = listeners_;
        }
        for (auto& [id, fn] : snapshot) fn(args...);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        listeners_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};
