#pragma once
#include <cstdint>
#include <string>
#include <vector>

class GameObject;
class Component;

// Base of everything a Ref<T> can point at. Each live object owns one slot of the handle table;
// destroying it bumps the slot's generation so that every handle to it reads as empty at once.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    // False from the moment Destroy was called on this object (or an ancestor).
    bool IsAlive() const { return !destroyed_; }

    // Marks the object destroyed now and frees it at the end of the frame. A GameObject takes its
    // children and components with it; a Component goes alone. A delay uses scaled time.
    static void Destroy(Object* obj, float delay = 0.0f);
    // As Destroy, but also runs the OnDisable/OnDestroy callbacks now. The memory is still freed at
    // the end of the frame, so raw pointers held for the length of a call stay valid.
    static void DestroyImmediate(Object* obj);
    // Keeps a root object (or the root of the given object) across scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Handle-table access for Ref<T>.
    uint32_t handleSlot() const { return slot_; }
    uint32_t handleGeneration() const { return generation_; }
    static Object* Lookup(uint32_t slot, uint32_t generation);

protected:
    virtual void MarkDestroyed();  // subclass hook: spreads the mark
    friend class ObjectTable;
    friend class World;
    bool destroyed_ = false;

private:
    int instanceId_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// True when `obj` is a live object (not null, not destroyed).
inline bool IsAlive(const Object* obj) { return obj != nullptr && obj->IsAlive(); }
