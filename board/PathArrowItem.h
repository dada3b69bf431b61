#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class SpriteRenderer;

// One arrow of the stream that runs along the linked path, from item to item, until it passes the
// last one.
class PathArrowItem : public Component {
public:
    int targetIndex = 0;
    Ref<GameObject> targetObj;
    Vector3 targetPos{};
    Ref<SpriteRenderer> imaComponent;
    int colorIndex = 0;
    int curColorID = 0;
    int lastColorID = -1;
    Color lastColor;
    Color targetColor;

    void InitState(const Vector3& _pos, int _tID);
    void GetTargetAndColor();
    void MoveToTarget(float _time);
    void RotateToTarget(bool _isFirst);
    void ResetState();
    void ChangeColor(int _cID);
    void ChangeColorIndex(int _cID) { ChangeColor(_cID); }
    void ChangeLerpColor(float _lerpT);
    void ChangeLerpColor(const Color& _lastColor, const Color& _targetColor, float _lerpT);
    void DetectionNeedRecover();
    void RecoverThis();
    void SetColor(const Color& _color);

protected:
    void Awake() override;
    void OnDisable() override { curColorID = -1; }
};
