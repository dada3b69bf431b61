/*
 * Keeps the handle table behind Ref and carries out destruction. A new object takes a free slot or
 * adds one, and copies its generation; MarkDestroyed empties the slot, raises the generation and
 * frees it for reuse. Destroy marks an object before queueing it with World, so it reads as dead
 * while its memory still exists.
 */
#include "engine/object/Object.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/schedule/DelayedCalls.h"

namespace {
struct Slot {
    Object* obj = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> s(1);  // slot 0 is "no object"
    return s;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> f;
    return f;
}
// Instance ids count up and aren't handed back, unlike slots.
int g_nextInstanceId = 1;
}  // namespace

Object::Object() : instanceId_(g_nextInstanceId++) {
    auto& slots = Slots();
    auto& freeList = FreeSlots();
    if (!freeList.empty()) {
        slot_ = freeList.back();
        freeList.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[slot_].obj = this;
    generation_ = slots[slot_].generation;
}

Object::~Object() {
    // A destroyed object gave its slot back in MarkDestroyed, and another object may hold it by
    // now.
    if (!destroyed_) {
        // Freed without Destroy (engine teardown): release the slot here.
        auto& s = Slots()[slot_];
        if (s.obj == this) {
            s.obj = nullptr;
            ++s.generation;
            FreeSlots().push_back(slot_);
        }
    }
}

// A handle (5, 1) matches while slot 5 is at generation 1. Destroying the object makes it 2, so
// the handle stays empty even when a new object takes the slot.
Object* Object::Lookup(uint32_t slot, uint32_t generation) {
    auto& slots = Slots();
    if (slot >= slots.size()) return nullptr;
    const Slot& s = slots[slot];
    return s.generation == generation ? s.obj : nullptr;
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    auto& s = Slots()[slot_];
    if (s.obj == this) {
        s.obj = nullptr;
        ++s.generation;  // every handle to this object now reads as empty
        FreeSlots().push_back(slot_);
    }
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    if (delay > 0.0f) {
        // A Ref rather than the raw pointer, since the object may be destroyed and freed before
        // the delay ends.
        Ref<Object> ref(obj);
        DelayedCalls::Add(nullptr, "Destroy", delay, 0.0f, [ref] {
            if (Object* o = ref.Get()) Destroy(o);
        });
        return;
    }
    if (auto go = dynamic_cast<GameObject*>(obj)) {
        // The override is protected, so the call goes through Object; being virtual, it still runs
        // GameObject::MarkDestroyed.
        static_cast<Object*>(go)->MarkDestroyed();
        World::QueueDestroy(go);
    } else if (auto c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the transform component is not allowed; destroy the GameObject instead");
            return;
        }
        static_cast<Object*>(c)->MarkDestroyed();
        World::QueueDestroy(c);
    } else {
        obj->MarkDestroyed();
    }
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    Destroy(obj);
    if (auto go = dynamic_cast<GameObject*>(obj))
        World::SendDestroyCallbacks(go);
    else if (auto c = dynamic_cast<Component*>(obj))
        World::SendDestroyCallbacks(c);
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go || !go->IsAlive()) return;
    // For a nested object the whole tree is kept, as its root is passed on.
    World::Keep(go->transform()->root()->gameObject());
}
