#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/object/Object.h"

// Generation-checked weak handle. Reads as empty once its object is destroyed, so it is safe to
// keep across frames and scene loads. Use raw pointers only for the length of one call: a handle
// never turns into one by itself, Get() says where the raw pointer is taken.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) { Set(obj); }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) { Set(other.Get()); }

    Ref& operator=(T* obj) { Set(obj); return *this; }
    Ref& operator=(std::nullptr_t) { slot_ = 0; gen_ = 0; return *this; }

    T* Get() const {
        if (slot_ == 0) return nullptr;
        Object* o = Object::Lookup(slot_, gen_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator!=(const Ref& o) const { return Get() != o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator!=(const T* p) const { return Get() != p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator!=(std::nullptr_t) const { return Get() != nullptr; }

    void Reset() { slot_ = 0; gen_ = 0; }

private:
    void Set(T* obj) {
        const Object* o = obj;
        if (o && o->IsAlive()) {
            slot_ = o->handleSlot();
            gen_ = o->handleGeneration();
        } else {
            slot_ = 0;
            gen_ = 0;
        }
    }
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};
