#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

class GameObject;
class Component;
class Transform;

// An object tree described in JSON (a prefab), loaded with Resources::Load<Template>(path):
//
//   { "name": "UI_Toast", "active": true,
//     "transform": { "type": "RectTransform", "position": [0, 0, 0], ... },
//     "components": [ { "type": "Image", "sprite": "toast_bg", "color": "#FFFFFFCC" } ],
//     "children": [ { "name": "Text", ... } ] }
//
// Component types come from the ComponentRegistry. A property may name another object of the same
// tree by its path from the template's root ("Bg/Title"; "" is the root itself).
class Template {
public:
    // Parses and checks a template; null with `error` set (path, and line for JSON faults).
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& path, std::string& error);

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return *json_; }
    std::shared_ptr<const nlohmann::json> shared() const { return json_; }

private:
    std::string path_;
    std::string name_;
    std::shared_ptr<const nlohmann::json> json_;
};

// What a component's LoadProperties gets besides its properties: the tree being built.
class TemplateContext {
public:
    TemplateContext(GameObject* root, std::string path) : root_(root), path_(std::move(path)) {}
    GameObject* root() const { return root_; }
    const std::string& path() const { return path_; }
    // An object of the tree by its path from the root; null (and an error noted) when none.
    GameObject* Find(const std::string& relPath);
    template <typename T>
    T* FindComponent(const std::string& relPath);
    void Error(const std::string& msg);
    const std::vector<std::string>& errors() const { return errors_; }

private:
    GameObject* root_;
    std::string path_;
    std::vector<std::string> errors_;
};

// Property readers for LoadProperties: each leaves `out` unchanged when the key is absent or of
// the wrong kind.
namespace props {
bool Read(const nlohmann::json& j, const char* key, bool& out);
bool Read(const nlohmann::json& j, const char* key, int& out);
bool Read(const nlohmann::json& j, const char* key, float& out);
bool Read(const nlohmann::json& j, const char* key, std::string& out);
bool Read(const nlohmann::json& j, const char* key, Vector2& out);
bool Read(const nlohmann::json& j, const char* key, Vector3& out);
bool Read(const nlohmann::json& j, const char* key, Color& out);  // "#RRGGBB[AA]" or [r, g, b, a]
bool Read(const nlohmann::json& j, const char* key, std::vector<std::string>& out);
bool Read(const nlohmann::json& j, const char* key, std::vector<float>& out);
bool Read(const nlohmann::json& j, const char* key, std::vector<int>& out);
}  // namespace props

// Builds a copy of the template, named "<name>(Clone)", under `parent` (null: a root of the active
// scene). Awake and OnEnable run once the whole tree exists. Null when the template is null.
GameObject* Instantiate(const std::shared_ptr<Template>& tmpl, GameObject* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Template>& tmpl, GameObject* parent, const Vector3& position);
// A copy of a live object that came from a template: rebuilt from its template node (state changed
// since it was built is not copied, except its active flag and local transform values).
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);

#include "engine/object/GameObject.h"

template <typename T>
T* TemplateContext::FindComponent(const std::string& relPath) {
    GameObject* g = Find(relPath);
    if (!g) return nullptr;
    T* c = g->GetComponent<T>();
    if (!c) Error("object \"" + relPath + "\" has no component of the type asked for");
    return c;
}
