#pragma once
#include <string>
#include <vector>

class GameObject;

// A loaded scene: its root objects in creation (sibling) order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // Live root objects (destroyed ones are left out).
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }
    bool isLoaded() const { return loaded_; }

private:
    friend class World;
    friend class Transform;
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    std::vector<GameObject*> roots_;
    bool loaded_ = true;
};
