/*
 * Makes board objects from templates and recycles them in a stock keyed by template path. Creat
 * first takes a waiting object from the stock and instantiates a template only when none is left,
 * noting the path under the new object's instance id. Recover looks that id up to find the list
 * the object goes back to, so the stock and the id table work as a pair. Skeleton effects bypass
 * the stock and are destroyed on a timer, while debris pieces go through Creat like other objects.
 */
#include "board/BoardPool.h"

#include "board/BaseConfigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "objects/Obj_fragment.h"

#include <map>
#include <vector>

namespace {
// Recycled objects by template path.
std::map<std::string, std::vector<Ref<GameObject>>>& Stock() {
    static std::map<std::string, std::vector<Ref<GameObject>>> stock;
    return stock;
}

// Cuts the 8 characters of a leading "Prefabs/", because Creat adds that prefix itself; other
// paths pass through unchanged.
std::string WithoutPrefabs(const std::string& path) {
    return path.rfind("Prefabs/", 0) == 0 ? path.substr(8) : path;
}

// Takes the most recently recycled object first. Entries whose object no longer exists are dropped
// on the way, so null means the list has been used up.
GameObject* TakeFromStock(const std::string& path, GameObject* parent) {
    auto& list = Stock()[path];
    while (!list.empty()) {
        GameObject* obj = list.back().Get();
        list.pop_back();
        if (!obj) continue;
        obj->transform()->SetParent(parent ? parent->transform() : nullptr, false);
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}
}  // namespace

GameObject* BoardPool::Creat(const std::string& _path, GameObject* _parent, const Vector3& _pos) {
    if (GameObject* reused = TakeFromStock(_path, _parent)) {
        reused->transform()->SetLocalPosition(_pos);
        return reused;
    }
    auto tmpl = Resources::Load<Template>("Prefabs/" + _path);
    if (!tmpl) {
        Log::Error("board: no object template Prefabs/" + _path);
        return nullptr;
    }
    GameObject* obj = Instantiate(tmpl, _parent);
    if (!obj) return nullptr;
    obj->transform()->SetLocalPosition(_pos);
    // Only a new object needs this entry: a reused one keeps its instance id and so its path.
    PoolPaths()[obj->GetInstanceID()] = _path;
    return obj;
}

std::map<int, std::string>& BoardPool::PoolPaths() {
    static std::map<int, std::string> paths;
    return paths;
}

void BoardPool::Recover(GameObject* _obj) {
    if (!IsAlive(_obj)) return;
    auto it = PoolPaths().find(_obj->GetInstanceID());
    // An object without an entry was not made by Creat and has no list to return to, so it is
    // destroyed instead.
    if (it == PoolPaths().end()) {
        Object::Destroy(_obj);
        return;
    }
    _obj->SetActive(false);
    Stock()[it->second].emplace_back(_obj);
}

void BoardPool::ClearStock() { Stock().clear(); }

GameObject* BoardPool::CreatEffAni(const std::string& _name, const Vector3& _pos, GameObject* _parent) {
    // Effects without skeleton data of their own (frame effects) are not drawn yet.
    if (Resources::Locate("Spine/" + _name + "_SkeletonData", {".json"}).empty()) return nullptr;
    auto data = SkeletonData::Load("Spine/" + _name + "_SkeletonData");
    if (!data || data->animations.empty()) return nullptr;
    GameObject* eff = GameObject::Create(_name, _parent);
    eff->transform()->SetPosition(_pos);
    auto* skeleton = eff->AddComponent<SkeletonAnimation>();
    skeleton->SetSortingOrder(60);
    skeleton->skeleton.SetSkeletonData(data);
    const AnimationData& first = data->animations.front();
    skeleton->state().SetAnimation(0, first.name, false);
    // The extra 0.05 s lets the last frame show: a 0.8 s animation is destroyed after 0.85 s.
    Object::Destroy(eff, first.duration + 0.05f);
    return eff;
}

void BoardPool::Creat_fragments(const std::string& _prefix, const Vector3& _pos, int _count, int _minIndex,
                                int _maxIndex) {
    GameObject* layer = BaseConfigs::GetInstance().MapOthers.Get();
    for (int i = 0; i < _count; ++i) {
        GameObject* piece = Creat(WithoutPrefabs(_prefix) + std::to_string(Random::Range(_minIndex, _maxIndex)), layer);
        if (!piece) return;
        auto* fragment = piece->GetComponent<Obj_fragment>();
        if (!fragment) continue;
        // The draws are whole tenths with the upper bound excluded, so a piece lands from -3.5 to
        // 3.4 across and from -0.8 to 0.2 in height around `_pos`.
        const Vector3 to(_pos.x + Random::Range(-35, 35) * 0.1f, _pos.y + Random::Range(-8, 3) * 0.1f, 0);
        fragment->InitState(_pos + Vector3(0, 0.5f, 0), to, true);
    }
}
