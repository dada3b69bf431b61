#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/QuillSingleton.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"

// The board's object pool: board objects, their effects, path arrows and fragments that leave play
// are deactivated and kept by name ("<template>(Clone)"); the next request for the same template
// takes the oldest idle one back instead of building a new copy. Lives with the board's scene.
class Pool : public QuillSingleton<Pool> {
public:
    // Idle objects by name, oldest first. Lists are made on first use and never removed.
    std::map<std::string, std::deque<Ref<GameObject>>> dic;
    // Starts a fragment's flight from point A to point B (the fragment script sets it).
    static inline std::function<void(GameObject*, const Vector3& _pointA, const Vector3& _pointB, bool)> fragmentStart;

    // An idle copy of the template (activated) or a new one, put under `_parentTras` (keeping its
    // world placement) and then placed at `_pos` relative to it. Null when the template is null.
    GameObject* Creat(const std::shared_ptr<Template>& tmpl, const Vector3& _pos, Transform* _parentTras);
    // Gives an object back: deactivated and kept under its own name. Handing back an object that
    // is already idle, or one already destroyed, changes nothing.
    GameObject* Recovery(GameObject* _gObj);

    GameObject* Creat_fragment(const std::shared_ptr<Template>& tmpl, const Vector3& _pos, Transform* _parentTras,
                               const Vector3& _pointA, const Vector3& _pointB);
    // `_cNum` fragments from the templates "<path><n>", n drawn from _minIndex to _maxIndex - 1,
    // each flying from half a unit above `_startPos` to a random point around it.
    void Creat_fragments(const std::string& _path, const Vector3& _startPos, int _cNum, int _minIndex, int _maxIndex);
    GameObject* Creat_pathsArrow(const std::shared_ptr<Template>& tmpl, const Vector3& _pos, Transform* _parentTras,
                                 int _tID);
    // An effect from "Prefabs/SceneObj/<_name>", scaled to `_sca`, started as a skeleton effect
    // ("daiji" once or looping) or as a frame effect over "<_nameHead><n>" that gives itself back
    // when a one-shot play ends.
    GameObject* CreatEffAni(const std::string& _name, const Vector3& _pos, bool _isLoop, Transform* _parentTras,
                            bool _isSpine, const std::string& _nameHead, int _minIndex, int _maxIndex, float _sca,
                            std::function<void()> _callBack, float _repeatingTime);
    // A key box (5024) or a key from its template, set up by Obs_box::InitState with these values.
    // Null when the template is missing, or when a drop finds no cell and goes back to the pool.
    GameObject* Creat_box(int _high, int _wide, int _mapType, const Vector3& _startPos, int _hp, Transform* _parentTras,
                          bool _isDrop, bool _isNeedCreat);
    // A gem or prop from its template, set up by Obs_gemStone::InitState (its first hop to
    // (`_targetHigh`, `_targetWide`), or to a random cell for -1). Null when the template is missing
    // or no cell can take it (the object goes back to the pool).
    GameObject* Creat_GemStone(int _high, int _wide, int _mapType, const Vector3& _startPos, Transform* _parentTras,
                               int _gemStoneType, int _targetHigh, int _targetWide);
    GameObject* Creat_gamescene_black(Transform* _par, const Vector3& _localPos);
    GameObject* Creat_boss_2_handWeapon(const std::string& _direction, int _high, int _wide);
    // A first-boss tentacle segment set up on its cell and recorded there.
    GameObject* Creat_Boss_1_tentacle(const std::string& _name, int _high, int _wide, int _m_index, int _listIndex,
                                      const std::string& _direction);
    // A first-boss spike rising on its cell (not recorded in the cell).
    GameObject* Creat_Boss_1_jianci(const std::string& _name, int _high, int _wide, int _m_index);

    // "Prefabs/SceneObj/<name>", the folder of every board object and effect.
    static std::shared_ptr<Template> SceneObj(const std::string& name);
    // The template of a box (5024 the key box, otherwise the key) and of a gem or prop.
    static std::string BoxTemplatePath(int _mapType);
    static std::string GemStoneTemplatePath(int _mapType);
    static std::string TentacleTemplateName(const std::string& _name, const std::string& _direction);
    static std::string HandWeaponTemplatePath(const std::string& _direction);

private:
    GameObject* TakeIdle(const std::string& key);
};
