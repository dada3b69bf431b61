/*
 * Keeps the object tree and turns local placement into world placement by walking the parent
 * links. World position, rotation, scale and matrices are recomputed on each call; the world
 * setters convert to local values against the parent and then use the local setters. A root has no
 * parent list, so its order lives in the scene's root list, and the hierarchy edits handle both
 * cases. Edits made here stamp the transform from one shared counter, which version() reads.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace {
uint64_t g_transformClock = 1;
}

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::Changed() { selfVersion_ = ++g_transformClock; }

uint64_t Transform::version() const {
    uint64_t v = 0;
    // Takes the newest stamp on the way to the root. With own stamp 3 and a parent changed at 6
    // the result is 6, so children need no update when an ancestor moves.
    for (const Transform* t = this; t; t = t->parent_) v = std::max(v, t->selfVersion_);
    return v;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies axis by axis and ignores rotations between the levels.
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

std::vector<Transform*>& Transform::siblings() {
    if (parent_) return parent_->children_;
    // Roots: the scene's root list holds GameObjects, so callers use the scene path instead.
    static std::vector<Transform*> none;
    return none;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    // IsChildOf also climbs through p's ancestors, so a move under a grandchild is refused too.
    if (p == this || (p && p->IsChildOf(this))) return;  // would make a cycle
    if (p == parent_) {
        SetAsLastSibling();
        return;
    }
    GameObject* go = gameObject();
    // World values are read before unlinking, because they are computed through the old parent_.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();

    // Unlink.
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else if (go->scene_) {
        auto& roots = go->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    // Link.
    parent_ = p;
    if (p) {
        p->children_.push_back(this);
        Scene* s = p->gameObject()->scene_;
        // scene_ is stored on each object, so the whole subtree has to be rewritten, not just this
        // node.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->scene_ = s;
            for (Transform* c : t->children_) stack.push_back(c);
        }
    } else {
        // A former child stays in the scene it already had; the active scene serves only objects
        // without one.
        if (!go->scene_) go->scene_ = World::activeScene;
        go->scene_->roots_.push_back(go);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local 3. A parent axis of 0 cannot be
        // divided out, so the world value is used as the local one.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    // Needed even when no local value was set: the new ancestors may carry older stamps, and
    // version() must not fall back to a number a cache has seen.
    Changed();
    // Comes last because activity is derived from the new parent.
    World::RefreshActive(go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

Transform* Transform::Find(const std::string& path) const {
    // Descends one name per round, taking the first living match without backtracking: for "a/b"
    // with two children named "a", only the first is searched for "b".
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->IsAlive() && c->gameObject()->name == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& sib = parent_->children_;
        return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
    }
    GameObject* go = gameObject();
    if (!go->scene_) return 0;
    auto& roots = go->scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        // Clamped after removal, so the limit is the count of the others: among 3 siblings, index
        // 5 becomes 2, the last place.
        index = std::clamp(index, 0, static_cast<int>(sib.size()));
        sib.insert(sib.begin() + index, this);
    } else if (GameObject* go = gameObject(); go->scene_) {
        auto& roots = go->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, go);
    }
    Changed();
}

// The huge index is cut down to the end of the list by the clamp.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

std::string Transform::GetPath() const {
    std::string p = gameObject()->name;
    for (const Transform* t = parent_; t; t = t->parent_) p = t->gameObject()->name + "/" + p;
    return p;
}

void Transform::TakeOver(Transform& from) {
    localPosition_ = from.localPosition_;
    localRotation_ = from.localRotation_;
    localScale_ = from.localScale_;
    parent_ = from.parent_;
    // Copies this side of the links only; the parent's child list and the children's parent_ are
    // not touched here.
    children_ = from.children_;
    Changed();
}

void Transform::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    // Returns false and leaves `out` alone unless the value is an array of at least two elements,
    // all numbers. A missing third element becomes 0.
    auto vec = [&](const char* key, Vector3& out) {
        if (!p.contains(key) || !p[key].is_array() || p[key].size() < 2) return false;
        const auto& a = p[key];
        for (auto& v : a)
            if (!v.is_number()) return false;
        out = {a[0].get<float>(), a[1].get<float>(), a.size() > 2 ? a[2].get<float>() : 0.0f};
        return true;
    };
    Vector3 v;
    if (vec("position", v)) localPosition_ = v;
    if (vec("rotation", v)) localRotation_ = Quaternion::Euler(v);
    if (p.contains("scale") && p["scale"].is_number()) {
        float s = p["scale"].get<float>();
        localScale_ = {s, s, s};
    } else if (vec("scale", v)) {
        localScale_ = v;
        // A z scale of 0 would flatten the object, so [2, 3] becomes (2, 3, 1).
        if (p["scale"].size() == 2) localScale_.z = 1.0f;
    }
    Changed();
}
