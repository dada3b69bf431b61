/*
 * Turns JSON text into templates, and templates into trees of game objects. Parse checks first the
 * syntax and then the shape of the node tree, so the builder can rely on the names, flags and
 * component types it reads. Build works in passes inside one World batch: it creates the objects
 * and components, loads their properties, then switches off the inactive ones. Copying a live
 * object builds again from the JSON node kept in its sourceNode. Components take their optional
 * values from a node with the Read functions in props.
 */
#include "engine/resources/Template.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/resources/ComponentRegistry.h"

using nlohmann::json;

namespace {
int LineOf(const std::string& text, size_t byte) {
    byte = std::min(byte, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(byte), '\n'));
}

// Checks the shape of one object node; returns an error text or empty.
std::string CheckNode(const json& n, const std::string& where) {
    if (!n.is_object()) return where + ": an object node must be a JSON object";
    if (n.contains("name") && !n["name"].is_string()) return where + "/name: must be a string";
    if (n.contains("active") && !n["active"].is_boolean()) return where + "/active: must be true or false";
    if (n.contains("transform") && !n["transform"].is_object()) return where + "/transform: must be an object";
    if (n.contains("transform") && n["transform"].contains("type")) {
        const json& t = n["transform"]["type"];
        if (!t.is_string() || !ComponentRegistry::Has(t.get<std::string>()))
            return where + "/transform/type: unknown transform type";
    }
    if (n.contains("components")) {
        const json& cs = n["components"];
        if (!cs.is_array()) return where + "/components: must be an array";
        for (size_t i = 0; i < cs.size(); ++i) {
            std::string w = where + "/components/" + std::to_string(i);
            if (!cs[i].is_object() || !cs[i].contains("type") || !cs[i]["type"].is_string())
                return w + ": a component needs a \"type\" string";
            std::string type = cs[i]["type"].get<std::string>();
            // Refusing unknown types here means a bad template fails as a whole in Parse, before a
            // single object is made.
            if (!ComponentRegistry::Has(type)) return w + ": unknown component type \"" + type + "\"";
        }
    }
    if (n.contains("children")) {
        const json& ch = n["children"];
        if (!ch.is_array()) return where + "/children: must be an array";
        for (size_t i = 0; i < ch.size(); ++i) {
            // The location grows with depth, so an error reads like "/children/0/children/1/name:
            // must be a string". The first error found ends the check.
            std::string e = CheckNode(ch[i], where + "/children/" + std::to_string(i));
            if (!e.empty()) return e;
        }
    }
    return {};
}

// Pairs a new object with its node for the later passes. The node pointer stays valid because the
// caller's owner pointer keeps the document alive.
struct Built {
    GameObject* go;
    const json* node;
};

// Creates objects and components depth first without loading properties, and appends each parent
// to the list before its children.
GameObject* BuildTree(const json& node, GameObject* parent, const std::shared_ptr<const json>& owner,
                      std::vector<Built>& built) {
    std::string name = node.value("name", std::string("GameObject"));
    GameObject* go = GameObject::Create(name, parent);
    // This shared pointer points at one node but shares ownership of the whole document, so the
    // object can outlive its Template and still be copied.
    go->sourceNode = std::shared_ptr<const json>(owner, &node);
    if (node.contains("transform") && node["transform"].contains("type")) {
        // Has to come before the listed components: Build expects the transform in slot 0 and the
        // list from slot 1 on.
        auto t = ComponentRegistry::Create(node["transform"]["type"].get<std::string>());
        if (t) go->AddComponent(std::move(t));
    }
    if (node.contains("tag") && node["tag"].is_string()) go->tag = node["tag"].get<std::string>();
    if (node.contains("layer") && node["layer"].is_number_integer()) go->layer = node["layer"].get<int>();
    if (node.contains("components"))
        for (const json& c : node["components"]) go->AddComponent(ComponentRegistry::Create(c["type"].get<std::string>()));
    built.push_back({go, &node});
    if (node.contains("children"))
        for (const json& ch : node["children"]) BuildTree(ch, go, owner, built);
    return go;
}

// Shared by template instances and copies of live objects; the suffix is null when the caller sets
// the name itself.
GameObject* Build(const json& node, const std::shared_ptr<const json>& owner, GameObject* parent,
                  const std::string& path, const char* suffix) {
    // Opened before the first object is created and closed only after properties and active flags
    // are set, so the World gets the finished tree as one batch.
    World::BeginBatch();
    std::vector<Built> built;
    GameObject* root = BuildTree(node, parent, owner, built);
    if (suffix) root->name += suffix;
    TemplateContext ctx(root, path);
    // A separate pass over a finished tree, so a component can look up an object through the
    // context even if that object comes later in the document.
    for (auto& b : built) {
        // Components in node order: the transform first, then the listed ones.
        auto comps = b.go->components();
        if (b.node->contains("transform")) comps[0]->LoadProperties((*b.node)["transform"], ctx);
        if (b.node->contains("components")) {
            const json& cs = (*b.node)["components"];
            // Node component i sits in slot i + 1, after the transform: the first listed one is
            // comps[1]. The second bound guards against an object holding fewer components than
            // its node lists.
            for (size_t i = 0; i < cs.size() && i + 1 < comps.size(); ++i) comps[i + 1]->LoadProperties(cs[i], ctx);
        }
    }
    // Switched off only now, after every property has been loaded. Objects without an "active" key
    // are left as they were created.
    for (auto& b : built)
        if (b.node->contains("active") && !(*b.node)["active"].get<bool>()) b.go->SetActive(false);
    // Collected errors are logged but do not undo the build; the tree is returned all the same.
    for (auto& e : ctx.errors()) Log::Error(e);
    World::EndBatch(root);
    return root;
}
}  // namespace

// Returns null and fills the error text on failure, leaving the logging to the caller.
std::shared_ptr<Template> Template::Parse(const std::string& text, const std::string& path, std::string& error) {
    auto j = std::make_shared<json>();
    try {
        *j = json::parse(text);
    } catch (const json::parse_error& e) {
        error = Str("template ", path, ": line ", LineOf(text, e.byte), ": ", e.what());
        return nullptr;
    }
    // Must come before value() is used, since that throws on a node that is not an object or a
    // name that is not a string.
    std::string shape = CheckNode(*j, "");
    if (!shape.empty()) {
        error = Str("template ", path, ": ", shape.empty() ? "" : shape);
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->path_ = path;
    t->name_ = j->value("name", std::string("GameObject"));
    // Held by shared pointer so that built objects can share the document instead of copying it.
    t->json_ = j;
    return t;
}

// An empty path or "." means the root of the tree being built. A failed lookup is recorded in the
// context, which Build logs at the end.
GameObject* TemplateContext::Find(const std::string& relPath) {
    if (relPath.empty() || relPath == ".") return root_;
    Transform* t = root_->transform()->Find(relPath);
    if (!t) {
        Error(Str("template ", path_, ": no object at \"", relPath, "\""));
        return nullptr;
    }
    return t->gameObject();
}

void TemplateContext::Error(const std::string& msg) { errors_.push_back(msg); }

GameObject* Instantiate(const std::shared_ptr<Template>& tmpl, GameObject* parent) {
    if (!tmpl) {
        Log::Error("Instantiate: the template is null");
        return nullptr;
    }
    return Build(tmpl->root(), tmpl->shared(), parent, tmpl->path(), "(Clone)");
}

GameObject* Instantiate(const std::shared_ptr<Template>& tmpl, GameObject* parent, const Vector3& position) {
    GameObject* go = Instantiate(tmpl, parent);
    // Applied after the build has finished, so components load their properties while the root
    // still has the template's position.
    if (go) go->transform()->SetPosition(position);
    return go;
}

// Rebuilds from the JSON the object was made from, not from its present state. Only the root's
// name, local transform and active flag are carried over; other changes made since, including
// those to children, are not.
GameObject* Instantiate(GameObject* original, GameObject* parent) {
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the original is null or destroyed");
        return nullptr;
    }
    if (!original->sourceNode) {
        Log::Error(Str("Instantiate: \"", original->name, "\" was not built from a template and cannot be copied"));
        return nullptr;
    }
    // Passing sourceNode as the owner keeps the same document alive, so a copy can itself be
    // copied.
    GameObject* go = Build(*original->sourceNode, original->sourceNode, parent, original->name, nullptr);
    // Suffixes add up: copying "Enemy(Clone)" gives "Enemy(Clone)(Clone)".
    go->name = original->name + "(Clone)";
    Transform* from = original->transform();
    go->transform()->SetLocalPosition(from->localPosition());
    go->transform()->SetLocalRotation(from->localRotation());
    go->transform()->SetLocalScale(from->localScale());
    go->SetActive(original->activeSelf());
    return go;
}

namespace props {
// The rule for this whole family: a missing key or a wrong type returns false and leaves out
// alone, so a member's default survives.
bool Read(const json& j, const char* key, bool& out) {
    if (!j.contains(key) || !j[key].is_boolean()) return false;
    out = j[key].get<bool>();
    return true;
}
// Accepts fractions too and cuts them off: 2.7 is read as 2.
bool Read(const json& j, const char* key, int& out) {
    if (!j.contains(key) || !j[key].is_number()) return false;
    out = j[key].get<int>();
    return true;
}
bool Read(const json& j, const char* key, float& out) {
    if (!j.contains(key) || !j[key].is_number()) return false;
    out = j[key].get<float>();
    return true;
}
bool Read(const json& j, const char* key, std::string& out) {
    if (!j.contains(key) || !j[key].is_string()) return false;
    out = j[key].get<std::string>();
    return true;
}
// Needs two numbers; further elements are ignored.
bool Read(const json& j, const char* key, Vector2& out) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() < 2) return false;
    const json& a = j[key];
    if (!a[0].is_number() || !a[1].is_number()) return false;
    out = {a[0].get<float>(), a[1].get<float>()};
    return true;
}
// z may be left out, so [1, 2] gives (1, 2, 0). Every element must be a number, even one past the
// third.
bool Read(const json& j, const char* key, Vector3& out) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() < 2) return false;
    const json& a = j[key];
    for (auto& v : a)
        if (!v.is_number()) return false;
    out = {a[0].get<float>(), a[1].get<float>(), a.size() > 2 ? a[2].get<float>() : 0.0f};
    return true;
}
// Takes an HTML colour string or an array of three or more numbers. Alpha defaults to 1, so [1, 0,
// 0] is opaque red.
bool Read(const json& j, const char* key, Color& out) {
    if (!j.contains(key)) return false;
    const json& v = j[key];
    if (v.is_string()) return Color::TryParseHtml(v.get<std::string>(), out);
    if (v.is_array() && v.size() >= 3) {
        for (auto& c : v)
            if (!c.is_number()) return false;
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
        return true;
    }
    return false;
}
// The type test is passed in as a json member function, so one body serves strings and numbers.
template <typename T>
bool ReadList(const json& j, const char* key, std::vector<T>& out, bool (json::*check)() const noexcept) {
    if (!j.contains(key) || !j[key].is_array()) return false;
    // Collected in a local list first: one bad element, as in ["a", 1] read as strings, rejects
    // the list without leaving out half filled.
    std::vector<T> v;
    for (auto& e : j[key]) {
        if (!(e.*check)()) return false;
        v.push_back(e.get<T>());
    }
    out = std::move(v);
    return true;
}
bool Read(const json& j, const char* key, std::vector<std::string>& out) {
    return ReadList(j, key, out, &json::is_string);
}
bool Read(const json& j, const char* key, std::vector<float>& out) { return ReadList(j, key, out, &json::is_number); }
bool Read(const json& j, const char* key, std::vector<int>& out) { return ReadList(j, key, out, &json::is_number); }
}  // namespace props
