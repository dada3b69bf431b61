/*
 * Drives the component life cycle: Awake and OnEnable when an object becomes active, Start on a
 * later RunStarts, the update passes, then OnDisable and OnDestroy before memory is freed. Flags
 * on each component record what has been sent, so repeated requests do not repeat a callback.
 * Registered components sit in one flat list that the passes walk by index, and removal leaves
 * null slots there until a later compaction. Destruction is queued and carried out by
 * FlushDestroyed. An open batch holds activation callbacks back until its outermost end.
 */
#include "engine/object/World.h"

#include <algorithm>
#include <memory>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/schedule/DelayedCalls.h"
#include "engine/schedule/Routine.h"

namespace {
std::vector<Component*> g_list;       // every component that takes callbacks; null = freed slot
// Number of null slots in g_list; it must rise with each slot cleared, since ComponentCount and
// the compaction test depend on it.
size_t g_freedInList = 0;
// Components wait here until they are awake, active and enabled, or destroyed.
std::vector<Component*> g_pendingStart;
std::vector<GameObject*> g_goQueue;
std::vector<Component*> g_compQueue;
// Nesting depth; activation callbacks flow only at 0.
int g_batch = 0;
size_t g_liveObjects = 0;

std::unique_ptr<Scene>& ActiveOwner() {
    static std::unique_ptr<Scene> s = std::make_unique<Scene>("Main");
    return s;
}
std::unique_ptr<Scene>& KeptOwner() {
    static std::unique_ptr<Scene> s = std::make_unique<Scene>("DontDestroyOnLoad");
    return s;
}
}  // namespace

void World::Wake(Component* c) {
    GameObject* g = c->gameObject();
    if (!c->IsAlive() || !g->activeInHierarchy()) return;
    if (!c->awoken_) {
        // Set before the call so that a nested Wake from inside Awake does not send it twice.
        // Awake does not depend on enabled_; only OnEnable does.
        c->awoken_ = true;
        c->Awake();
    }
    // Everything is tested again because Awake may have destroyed or disabled the component or
    // deactivated its object.
    if (c->IsAlive() && c->enabled_ && g->activeInHierarchy() && !c->enableSent_) {
        c->enableSent_ = true;
        c->OnEnable();
    }
}

void World::Sleep(Component* c) {
    // Pairs the callbacks: OnDisable goes out only after an OnEnable.
    if (c->enableSent_) {
        c->enableSent_ = false;
        c->OnDisable();
    }
}

// Recomputes activeInHierarchy below `g` and sends the callbacks of each change.
void World::Apply(GameObject* g, bool parentActive, bool callbacks) {
    if (!g->IsAlive()) return;
    bool now = g->activeSelf() && parentActive;
    g->activeInHierarchy_ = now;
    if (callbacks) {
        auto& comps = g->components_;
        // Goes by index and rereads the size, since a callback may add components and move the
        // vector's storage.
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!c->ReceivesCallbacks() || !c->IsAlive()) continue;
            if (now) {
                Wake(c);
            } else {
                Sleep(c);
                RoutineRunner::StopAll(c);  // routines end with the object's activity
            }
            // The nested change has already run its own Apply over this subtree, so going on would
            // send callbacks for an outdated state.
            if (g->activeInHierarchy_ != now) return;  // a callback changed the state again
        }
    }
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) Apply(t->GetChild(i)->gameObject(), g->activeInHierarchy_, callbacks);
}

// A root counts as having an active parent.
bool World::ParentActive(GameObject* g) {
    Transform* p = g->transform()->parent();
    return p ? p->gameObject()->activeInHierarchy() : true;
}

// Plain pointers into the owners; activeScene has to be set again whenever ActiveOwner receives a
// new Scene.
Scene* World::activeScene = ActiveOwner().get();
Scene* World::keptScene = KeptOwner().get();

void World::ObjectCreated() { ++g_liveObjects; }

void World::Register(Component* c) {
    if (!c->ReceivesCallbacks()) return;
    // Remembering the slot lets removal clear it directly without a search.
    c->listIndex_ = static_cast<int>(g_list.size());
    g_list.push_back(c);
    g_pendingStart.push_back(c);
}

void World::Attached(Component* c) {
    if (g_batch > 0 || !c->ReceivesCallbacks()) return;
    Wake(c);
}

// Inside a batch the flags are still updated; only the callbacks wait.
void World::RefreshActive(GameObject* root) { Apply(root, ParentActive(root), g_batch == 0); }

void World::RefreshEnabled(Component* c) {
    if (g_batch > 0 || !c->ReceivesCallbacks()) return;
    if (c->enabled_)
        Wake(c);
    else
        Sleep(c);
}

void World::BeginBatch() { ++g_batch; }

void World::EndBatch(GameObject* root) {
    if (g_batch > 0) --g_batch;
    // Only the call that brings the depth to 0 sends callbacks, and just for the subtree of its
    // own root.
    if (g_batch == 0 && root && root->IsAlive()) Apply(root, ParentActive(root), true);
}

bool World::InBatch() { return g_batch > 0; }

// Queueing frees nothing, so pointers held by a running pass stay valid until FlushDestroyed.
void World::QueueDestroy(GameObject* go) { g_goQueue.push_back(go); }
void World::QueueDestroy(Component* c) { g_compQueue.push_back(c); }

void World::SendDestroyCallbacks(Component* c) {
    if (c->destroySent_ || !c->ReceivesCallbacks()) return;
    // Guards against a second send when both a component and its object are queued. OnDestroy is
    // kept for components that received Awake.
    c->destroySent_ = true;
    Sleep(c);
    if (c->awoken_) c->OnDestroy();
}

void World::SendDestroyCallbacks(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) SendDestroyCallbacks(go->components_[i].get());
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SendDestroyCallbacks(t->GetChild(i)->gameObject());
}

void World::Forget(GameObject* go) {
    for (auto& c : go->components_) {
        if (c->listIndex_ >= 0) {
            // The slot is nulled, not erased, so the indices stored in other components stay
            // right.
            g_list[c->listIndex_] = nullptr;
            ++g_freedInList;
            c->listIndex_ = -1;
        }
    }
    --g_liveObjects;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Forget(t->GetChild(i)->gameObject());
}

void World::FreeTree(GameObject* go) {
    Transform* t = go->transform();
    std::vector<GameObject*> kids;
    // The children are collected before the list is cleared, then freed ahead of their parent.
    for (int i = 0; i < t->childCount(); ++i) kids.push_back(t->GetChild(i)->gameObject());
    t->children_.clear();
    for (GameObject* k : kids) FreeTree(k);
    delete go;
}

void World::FlushDestroyed() {
    // The limit of 64 rounds stops callbacks that keep destroying new objects from looping here
    // forever; what remains stays queued for the next call.
    for (int round = 0; round < 64 && (!g_goQueue.empty() || !g_compQueue.empty()); ++round) {
        auto gos = std::move(g_goQueue);
        auto comps = std::move(g_compQueue);
        g_goQueue.clear();
        g_compQueue.clear();
        // Callbacks first (they may destroy more; those go to the next round).
        for (GameObject* go : gos) SendDestroyCallbacks(go);
        for (Component* c : comps)
            if (!c->gameObject()->destroyed_) SendDestroyCallbacks(c);

        // These pointers must go before the memory behind them is freed below, or RunStarts would
        // read freed components.
        std::erase_if(g_pendingStart, [](Component* c) { return c->destroyed_; });

        for (Component* c : comps) {
            GameObject* g = c->gameObject();
            if (g->destroyed_) continue;  // freed with its object
            if (c->listIndex_ >= 0) {
                g_list[c->listIndex_] = nullptr;
                ++g_freedInList;
            }
            auto& v = g->components_;
            v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
        }
        for (GameObject* go : gos) {
            Transform* p = go->transform()->parent();
            if (p && p->gameObject()->destroyed_) continue;  // freed with its destroyed ancestor
            if (p) {
                auto& sib = p->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), go->transform()), sib.end());
            } else if (go->scene_) {
                auto& roots = go->scene_->roots_;
                roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
            }
            // Forget reads the components to clear their list slots, so it has to run before
            // FreeTree deletes them.
            Forget(go);
            FreeTree(go);
        }
    }
    // Compact the flat list once enough of it is free.
    if (g_freedInList > 64 && g_freedInList * 4 > g_list.size()) {
        size_t w = 0;
        for (size_t r = 0; r < g_list.size(); ++r)
            if (Component* c = g_list[r]) {
                c->listIndex_ = static_cast<int>(w);
                g_list[w++] = c;
            }
        g_list.resize(w);
        g_freedInList = 0;
    }
}

void World::RunStarts() {
    size_t n = g_pendingStart.size();
    std::vector<Component*> keep;
    std::vector<Component*> ready;
    for (size_t i = 0; i < n; ++i) {
        Component* c = g_pendingStart[i];
        if (c->destroyed_ || c->started_) continue;
        if (c->awoken_ && c->isActiveAndEnabled())
            ready.push_back(c);
        else
            keep.push_back(c);
    }
    // Components added while starting wait for the next pass.
    keep.insert(keep.end(), g_pendingStart.begin() + static_cast<long>(n), g_pendingStart.end());
    // The new list is in place before any Start runs, so components registered by a Start are
    // added to it and not lost.
    g_pendingStart = std::move(keep);
    for (Component* c : ready) {
        // An earlier Start in this loop may have destroyed, disabled or deactivated this one; if
        // it is merely inactive it goes back to waiting.
        if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) {
            if (!c->destroyed_ && !c->started_) g_pendingStart.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
}

// Calls go out in list order. The bound is fixed first, so components added during the pass wait
// for the next one, and each slot is read by index because additions may move the storage.
#define WORLD_PASS(Method)                                                        \
    size_t n = g_list.size();                                                     \
    for (size_t i = 0; i < n; ++i) {                                              \
        Component* c = g_list[i];                                                 \
        if (c && c->started_ && c->enableSent_ && !c->destroyed_ &&               \
            c->gameObject_->activeInHierarchy_)                                   \
            c->Method();                                                          \
    }

void World::RunFixedUpdate() { WORLD_PASS(FixedUpdate) }
void World::RunUpdate() { WORLD_PASS(Update) }
void World::RunLateUpdate() { WORLD_PASS(LateUpdate) }

// Asks only for Awake, so disabled, inactive and not yet started components are told as well.
#define WORLD_NOTICE(Call)                                                        \
    size_t n = g_list.size();                                                     \
    for (size_t i = 0; i < n; ++i) {                                              \
        Component* c = g_list[i];                                                 \
        if (c && c->awoken_ && !c->destroyed_) c->Call;                           \
    }

void World::SendPause(bool paused) { WORLD_NOTICE(OnApplicationPause(paused)) }
void World::SendFocus(bool focused) { WORLD_NOTICE(OnApplicationFocus(focused)) }
void World::SendQuit() { WORLD_NOTICE(OnApplicationQuit()) }

void World::DestroyScene(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) Object::Destroy(root);
    // The flush handles everything queued so far, whichever scene it belongs to.
    FlushDestroyed();
}

void World::Keep(GameObject* r) {
    if (!r || r->scene_ == keptScene) return;
    if (r->transform()->parent()) return;  // only roots can be kept
    if (Scene* from = r->scene_) {
        auto& roots = from->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), r), roots.end());
    }
    keptScene->roots_.push_back(r);
    // Descendants need the new scene too, or detaching one later would put it among the old
    // scene's roots.
    std::vector<Transform*> stack{r->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->scene_ = keptScene;
        for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
    }
}

size_t World::ComponentCount() { return g_list.size() - g_freedInList; }
size_t World::LiveObjectCount() { return g_liveObjects; }

void World::Reset() {
    g_batch = 0;
    DestroyScene(*keptScene);
    DestroyScene(*activeScene);
    // Picks up anything still queued after the round limit, before the lists are cleared.
    FlushDestroyed();
    RoutineRunner::Clear();
    DelayedCalls::Clear();
    g_list.clear();
    g_freedInList = 0;
    g_pendingStart.clear();
    ActiveOwner() = std::make_unique<Scene>("Main");
    activeScene = ActiveOwner().get();
}

void World::ReplaceActiveScene(const std::string& name) {
    // Assigning frees the old Scene, so any object still pointing to it through scene_ would be
    // left dangling.
    ActiveOwner() = std::make_unique<Scene>(name);
    activeScene = ActiveOwner().get();
}
