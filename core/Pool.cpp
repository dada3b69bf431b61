/*
 * Hands out board objects and takes them back, reusing idle ones before building new ones. The
 * specific makers choose a template, get an object from Creat and then start the script on it,
 * because a reused object still carries the state of its last use. Recovery files an object under
 * its name, and TakeIdle looks it up by the template's name plus "(Clone)", so the two names must
 * agree. Some makers also record the object in its board cell.
 */
#include "core/Pool.h"

#include <algorithm>

#include "board/BaseConfigs.h"
#include "board/MapCtrl.h"
#include "board/PathArrowItem.h"
#include "core/EffAni_frame.h"
#include "core/EffAni_spine.h"
#include "engine/random/Random.h"
#include "objects/Obs_box.h"
#include "objects/Obs_gemStone.h"
#include "engine/resources/Resources.h"
#include "objects/Obs_boss_1_jianci.h"
#include "objects/Obs_boss_1_tentacle.h"

namespace {
const std::string kSceneObj = "Prefabs/SceneObj/";

// Null while there is no board; Creat then places the object without a parent.
Transform* BoardTransform() {
    MapCtrl* board = BaseConfigs::GetInstance().mapCtrl.Get();
    return board ? board->transform() : nullptr;
}
}  // namespace

std::shared_ptr<Template> Pool::SceneObj(const std::string& name) {
    return Resources::Load<Template>(kSceneObj + name);
}

GameObject* Pool::TakeIdle(const std::string& key) {
    // Uses find rather than [], so asking for a name not yet pooled creates no empty list.
    auto found = dic.find(key);
    if (found == dic.end()) return nullptr;
    std::deque<Ref<GameObject>>& idle = found->second;
    // An idle object destroyed meanwhile (with its parent, say) reads empty and is dropped here.
    while (!idle.empty()) {
        GameObject* obj = idle.front().Get();
        idle.pop_front();
        if (obj) return obj;
    }
    return nullptr;
}

GameObject* Pool::Creat(const std::shared_ptr<Template>& tmpl, const Vector3& _pos, Transform* _parentTras) {
    if (!tmpl) return nullptr;
    // Must match the name Recovery files under: template "boxWood" is looked up as
    // "boxWood(Clone)". An object renamed while in play would be filed elsewhere and not be found
    // here.
    GameObject* obj = TakeIdle(tmpl->name() + "(Clone)");
    if (obj) {
        obj->SetActive(true);
        obj->transform()->SetParent(_parentTras, true);
    } else {
        obj = Instantiate(tmpl, _parentTras ? _parentTras->gameObject() : nullptr);
        if (!obj) return nullptr;
    }
    // Set after the parent, because the position is relative to it and reparenting with the world
    // placement kept rewrites the local position.
    obj->transform()->SetLocalPosition(_pos);
    return obj;
}

GameObject* Pool::Recovery(GameObject* _gObj) {
    if (!_gObj || !_gObj->IsAlive()) return _gObj;
    std::deque<Ref<GameObject>>& idle = dic[_gObj->name];
    // An object queued twice would be handed to two callers at once, so the list is searched
    // before adding. The cost grows with the number of idle objects of that name.
    bool alreadyIdle = std::any_of(idle.begin(), idle.end(), [&](const Ref<GameObject>& r) { return r.Get() == _gObj; });
    if (!alreadyIdle) idle.emplace_back(_gObj);
    _gObj->SetActive(false);
    return _gObj;
}

GameObject* Pool::Creat_fragment(const std::shared_ptr<Template>& tmpl, const Vector3& _pos, Transform* _parentTras,
                                 const Vector3& _pointA, const Vector3& _pointB) {
    GameObject* obj = Creat(tmpl, _pos, _parentTras);
    // With no start function set, the fragment stays at its position without flying.
    if (obj && fragmentStart) fragmentStart(obj, _pointA, _pointB, true);
    return obj;
}

void Pool::Creat_fragments(const std::string& _path, const Vector3& _startPos, int _cNum, int _minIndex,
                           int _maxIndex) {
    GameObject* layer = BaseConfigs::GetInstance().MapOthers.Get();
    Transform* parent = layer ? layer->transform() : nullptr;
    for (int i = 0; i < _cNum; ++i) {
        auto tmpl = Resources::Load<Template>(_path + std::to_string(Random::Range(_minIndex, _maxIndex)));
        // The upper bound is exclusive, so a runs from -35 to 34 and b from -8 to 2. Scaled by
        // 0.1, the target lies 3.5 left to 3.4 right of the start, and from 0.8 below to 0.2 above
        // it.
        int a = Random::Range(-35, 35);
        int b = Random::Range(-8, 3);
        Vector3 pointA = _startPos + Vector3(0, 0.5f, 0);
        Vector3 pointB(_startPos.x + 0.1f * a, _startPos.y + 0.1f * b, 0);
        Creat_fragment(tmpl, Vector3(0, 0, 0), parent, pointA, pointB);
    }
}

GameObject* Pool::Creat_pathsArrow(const std::shared_ptr<Template>& tmpl, const Vector3& _pos, Transform* _parentTras,
                                   int _tID) {
    GameObject* obj = Creat(tmpl, _pos, _parentTras);
    if (obj)
        if (auto* arrow = obj->GetComponent<PathArrowItem>()) arrow->InitState(_pos, _tID);
    return obj;
}

GameObject* Pool::CreatEffAni(const std::string& _name, const Vector3& _pos, bool _isLoop, Transform* _parentTras,
                              bool _isSpine, const std::string& _nameHead, int _minIndex, int _maxIndex, float _sca,
                              std::function<void()> _callBack, float _repeatingTime) {
    GameObject* obj = Creat(SceneObj(_name), _pos, _parentTras);
    if (!obj) return nullptr;
    // Set on every request, since a reused object may still have the scale of an earlier effect.
    obj->transform()->SetLocalScale(Vector3(_sca, _sca, _sca));
    if (_isSpine) {
        // A skeleton effect takes only the loop flag; the callback, the repeat time and the frame
        // range go to frame effects alone.
        if (auto* spine = obj->GetComponent<EffAni_spine>()) spine->InitState(_isLoop);
    } else if (auto* frame = obj->GetComponent<EffAni_frame>()) {
        frame->InitState(_isLoop, _nameHead, _minIndex, _maxIndex, true, 0, _sca, std::move(_callBack),
                         _repeatingTime);
    }
    return obj;
}

GameObject* Pool::Creat_box(int _high, int _wide, int _mapType, const Vector3& _startPos, int _hp,
                            Transform* _parentTras, bool _isDrop, bool _isNeedCreat) {
    GameObject* obj = Creat(Resources::Load<Template>(BoxTemplatePath(_mapType)), _startPos, _parentTras);
    auto* box = obj ? obj->GetComponent<Obs_box>() : nullptr;
    if (!box) return obj;
    // Creat placed the object relative to its parent; this places it again in world space, so the
    // parent's own offset does not count.
    obj->transform()->SetPosition(_startPos);
    box->InitState(_high, _wide, _mapType, _startPos, _hp, _isDrop, _isNeedCreat);
    // InitState returns nothing used here; an object left inactive is the sign that it went back
    // to the pool, and the caller must not get it.
    return obj->activeSelf() ? obj : nullptr;
}

GameObject* Pool::Creat_GemStone(int _high, int _wide, int _mapType, const Vector3& _startPos, Transform* _parentTras,
                                 int _gemStoneType, int _targetHigh, int _targetWide) {
    GameObject* obj = Creat(Resources::Load<Template>(GemStoneTemplatePath(_mapType)), _startPos, _parentTras);
    auto* gem = obj ? obj->GetComponent<Obs_gemStone>() : nullptr;
    if (!gem) return obj;
    obj->transform()->SetPosition(_startPos);
    // Unlike the box, the gem reports failure through its result, and handing it back is done
    // here.
    if (gem->InitState(_high, _wide, _mapType, _startPos, _gemStoneType, _targetHigh, _targetWide)) return obj;
    gem->RecoverThis();
    return nullptr;
}

GameObject* Pool::Creat_gamescene_black(Transform* _par, const Vector3& _localPos) {
    GameObject* obj = Creat(SceneObj("gamescene_black"), Vector3(0, 0, 0), _par);
    if (obj) obj->transform()->SetLocalPosition(_localPos);
    return obj;
}

GameObject* Pool::Creat_boss_2_handWeapon(const std::string& _direction, int _high, int _wide) {
    GameObject* obj =
        Creat(Resources::Load<Template>(HandWeaponTemplatePath(_direction)), Vector3(0, 0, 0), BoardTransform());
    // Recording the hand in the cell is what ties it to (_high, _wide); its own position stays at
    // the board's origin here.
    if (obj) BaseConfigs::GetInstance().ChangeMapArrayObjs(_high, _wide, BaseConfigs::MapType_Boss_LB_Hand, obj);
    return obj;
}

GameObject* Pool::Creat_Boss_1_tentacle(const std::string& _name, int _high, int _wide, int _m_index, int _listIndex,
                                       const std::string& _direction) {
    GameObject* obj = Creat(SceneObj(TentacleTemplateName(_name, _direction)), Vector3(0, 0, 0), BoardTransform());
    auto* segment = obj ? obj->GetComponent<Obs_boss_1_tentacle>() : nullptr;
    // Without the segment script the object is returned as it is, and the cell is not changed.
    if (!segment) return obj;
    segment->InitState(_high, _wide, BaseConfigs::MapType_BossWq_Tentacle_1, _m_index, _listIndex, _direction, true);
    BaseConfigs::GetInstance().ChangeMapArrayObjs(_high, _wide, BaseConfigs::MapType_BossWq_Tentacle_1, obj);
    return obj;
}

GameObject* Pool::Creat_Boss_1_jianci(const std::string& _name, int _high, int _wide, int _m_index) {
    GameObject* obj = Creat(SceneObj(_name), Vector3(0, 0, 0), BoardTransform());
    // The script gets both the spike's own map type and the boss's type.
    if (auto* spike = obj ? obj->GetComponent<Obs_boss_1_jianci>() : nullptr)
        spike->InitState(_high, _wide, BaseConfigs::MapType_BossWq_Prickle_1, BaseConfigs::MapType_Boss_KeSuLuZhiWang,
                         _m_index);
    return obj;
}

std::string Pool::BoxTemplatePath(int _mapType) {
    // Every type but the key box falls to 5025.
    return kSceneObj + (_mapType == BaseConfigs::MapType_KeyBox ? "5024" : "5025");
}

std::string Pool::GemStoneTemplatePath(int _mapType) {
    // Wood has a named template; for other types the number itself is the template's name.
    if (_mapType == BaseConfigs::MapType_BoxWood) return kSceneObj + "boxWood";
    return kSceneObj + std::to_string(_mapType);
}

std::string Pool::TentacleTemplateName(const std::string& _name, const std::string& _direction) {
    // The four directions ending in "w" share one template whatever _name says; other directions
    // use _name unchanged.
    bool wall = _direction == "lw" || _direction == "rw" || _direction == "uw" || _direction == "dw";
    return wall ? "Boss_1_chujiao_c_1_sr" : _name;
}

std::string Pool::HandWeaponTemplatePath(const std::string& _direction) {
    if (_direction == "u") return kSceneObj + "boss_2_hand_u";
    if (_direction == "d") return kSceneObj + "boss_2_hand_d";
    // Anything but "u" and "d" gets the sideways hand, with no check of the text.
    return kSceneObj + "boss_2_hand_lr";
}
