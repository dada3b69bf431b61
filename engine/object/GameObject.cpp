/*
 * Builds and searches the object tree. Parent and child links live in the transforms, roots in the
 * scene, and components_ owns the components with the transform at index 0. A plain component goes
 * through Attach, which registers it with World if the object is alive; a Transform goes through
 * ReplaceTransform, which swaps it into the old one's place. Destroying an object marks its whole
 * subtree at once.
 */
#include "engine/object/GameObject.h"

#include <sstream>

#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"

GameObject::GameObject(std::string n) {
    name = std::move(n);
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto* go = new GameObject(name);
    World::ObjectCreated();
    // A dead parent counts as none: the object becomes a root of the active scene. A child takes
    // its parent's scene and active state instead.
    if (parent && parent->IsAlive()) {
        go->scene_ = parent->scene_;
        go->transform_->parent_ = parent->transform_;
        parent->transform_->children_.push_back(go->transform_);
        go->activeInHierarchy_ = parent->activeInHierarchy();
    } else {
        Scene* s = World::activeScene;
        go->scene_ = s;
        s->roots_.push_back(go);
    }
    return go;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || destroyed_) return;
    activeSelf_ = on;
    World::RefreshActive(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    if (auto t = dynamic_cast<Transform*>(c.get())) {
        c.release();
        ReplaceTransform(std::unique_ptr<Transform>(t));
        return transform_;
    }
    return Attach(std::move(c));
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    // On a destroyed object the component is still owned and returned, but it is marked at once
    // and not registered with World.
    if (destroyed_) {
        raw->MarkDestroyed();
        return raw;
    }
    World::Register(raw);
    World::Attached(raw);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    t->TakeOver(*old);
    // Children and parent now point at the new transform.
    for (Transform* child : t->children_) child->parent_ = t.get();
    // The new transform takes the old one's slot, so sibling order stays the same.
    if (t->parent_) {
        for (Transform*& s : t->parent_->children_)
            if (s == old) s = t.get();
    }
    old->children_.clear();
    old->parent_ = nullptr;
    transform_ = t.get();
    old->MarkDestroyed();
    // Frees the old transform, so its links are cut and its handles emptied before this line;
    // `old` dangles afterwards.
    components_[0] = std::move(t);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (auto& c : components_)
        if (c->IsAlive()) out.push_back(c.get());
    return out;
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    // The object's own mark comes first; children destroyed earlier return at the check above.
    Object::MarkDestroyed();
    for (auto& c : components_) c->MarkDestroyed();
    for (Transform* child : transform_->children_) child->gameObject()->MarkDestroyed();
}

// Splits off the first segment: "MapOthers/lxtipsPar" gives first "MapOthers" and rest
// "lxtipsPar", which is looked up below each match. Roots are tried before deeper objects, and a
// leading slash limits the first segment to roots.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    std::string path = nameOrPath;
    bool fromRoot = path[0] == '/';
    if (fromRoot) path.erase(0, 1);
    auto slash = path.find('/');
    std::string first = slash == std::string::npos ? path : path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);

    auto activeMatch = [&](GameObject* g) -> GameObject* {
        if (!g->activeInHierarchy()) return nullptr;
        if (rest.empty()) return g;
        Transform* t = g->transform()->Find(rest);
        return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
    };

    for (Scene* s : SceneManager::GetLoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (root->name == first)
                if (GameObject* g = activeMatch(root)) return g;
    if (fromRoot) return nullptr;
    // Not a root: the first segment may name an object anywhere below the roots.
    std::vector<Transform*> stack;
    for (Scene* s : SceneManager::GetLoadedScenes()) {
        auto roots = s->GetRootGameObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back((*it)->transform());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* g = t->gameObject();
            // Leaves out the subtree along with the inactive object.
            if (!g->activeInHierarchy()) continue;
            if (t->parent() && g->name == first)
                if (GameObject* m = activeMatch(g)) return m;
            // Pushed last to first, so the first child is popped next and the walk keeps sibling
            // order. A match whose rest isn't found also gets here, and the search goes on below
            // it.
            for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
        }
    }
    return nullptr;
}

int GameObject::ChildCount() const { return transform_->childCount(); }
GameObject* GameObject::ChildAt(int index) const { return transform_->GetChild(index)->gameObject(); }
GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}
