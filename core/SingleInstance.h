#pragma once
#include "engine/object/Ref.h"

// The one instance of a global component that keeps its own static instance (the application
// object, the panel manager, the sound manager, the service wrappers, ...). The class derives from
// SingleInstance<Itself> beside its component base and claims the instance in its own creation
// step; what a second component does (destroy itself, log, stay idle) is the class's own rule.
// The instance is a handle, so a destroyed component reads as absent and the next one can claim.
template <typename T>
class SingleInstance {
public:
    static T* Instance() { return instance_.Get(); }

protected:
    SingleInstance() = default;
    ~SingleInstance() = default;

    // Takes the instance unless another live component holds it; false (and nothing changed) then.
    bool ClaimInstance() {
        T* held = instance_.Get();
        if (held && held != Self()) return false;
        instance_ = Self();
        return true;
    }
    // Takes the instance, replacing any earlier one.
    void TakeInstance() { instance_ = Self(); }
    // Gives the instance up if this component holds it.
    void ReleaseInstance() {
        if (instance_.Get() == Self()) instance_ = nullptr;
    }

private:
    T* Self() { return static_cast<T*>(this); }
    static inline Ref<T> instance_;
};
