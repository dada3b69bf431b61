#pragma once
#include <memory>

#include "core/NetworkFrame/TimerEvent.h"

namespace NetworkFrame {

// What TimerEventMgr::Add hands out: a timer record and the id it had then. Once that timer has
// ended the record may serve another timer; the handle then reads as inactive and cancels nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(std::weak_ptr<TimerEvent> ev, int id) : event_(std::move(ev)), id_(id) {}

    // The timer while it is still the one this handle was given for, else null.
    TimerEvent* Get() const {
        auto ev = event_.lock();
        return ev && id_ != 0 && ev->Id() == id_ ? ev.get() : nullptr;
    }
    bool IsActive() const { return Get() != nullptr; }
    int Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    std::weak_ptr<TimerEvent> event_;
    int id_ = 0;
};

}  // namespace NetworkFrame
