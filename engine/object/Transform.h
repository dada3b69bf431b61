#pragma once
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

// Position, rotation and scale in 3-D, relative to the parent, and the object's place among its
// siblings (the draw order of UI).
class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; Changed(); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q; Changed(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; Changed(); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }

    void Translate(const Vector3& d) { SetLocalPosition(localPosition_ + d); }
    void Rotate(const Vector3& euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }

    // --- hierarchy ------------------------------------------------------------------------
    Transform* parent() const { return parent_; }
    // Moves under `p` (null: a root of the object's scene), appended as the last child. With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a descendant by path "a/b/c"; inactive ones included. Null when none.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // "Root/Child/This"
    std::string GetPath() const;

    // "position", "rotation" (Euler degrees), "scale", "sibling" are read from templates.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

    // Bumped on every change of this transform or an ancestor's: caches compare against it.
    uint64_t version() const;

protected:
    bool ReceivesCallbacks() const override { return false; }
    virtual void Changed();
    // Copies the hierarchy place and local values into a replacement transform.
    virtual void TakeOver(Transform& from);

private:
    friend class GameObject;
    friend class World;
    friend class Scene;
    std::vector<Transform*>& siblings();

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t selfVersion_ = 1;
};
