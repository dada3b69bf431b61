#pragma once
#include <map>
#include <string>

#include "engine/math/Vector.h"

class GameObject;

// The board's objects and effects are made and recycled here, so that the application core's
// object pool takes over in this one place. Objects come from the templates under "Prefabs/";
// a recycled object waits inactive, its state kept, until a copy of the same template is asked for.
class BoardPool {
public:
    // A copy of "Prefabs/" + `_path` under `_parent` at the local position `_pos`; null (error
    // logged, naming the template) when the template is missing.
    static GameObject* Creat(const std::string& _path, GameObject* _parent, const Vector3& _pos = Vector3());
    static void Recover(GameObject* _obj);
    // Forgets the stock (the board calls it when it is built: earlier scenes' objects are gone).
    static void ClearStock();
    // A skeleton effect "Spine/<_name>" played once at the world point `_pos` under `_parent`;
    // it goes when its animation ends.
    static GameObject* CreatEffAni(const std::string& _name, const Vector3& _pos, GameObject* _parent);
    // `_count` debris pieces from `_prefix` + an index in [_minIndex, _maxIndex), flying from
    // `_pos` under the effect layer.
    static void Creat_fragments(const std::string& _prefix, const Vector3& _pos, int _count, int _minIndex,
                                int _maxIndex);

private:
    // The template path of every object made here, by instance id.
    static std::map<int, std::string>& PoolPaths();
};
