#pragma once
#include <functional>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Camera;

// The board's camera rig: its first child holds the orthographic camera. Sizes the camera so the
// board's width fills the level screen, shakes the child camera on hits and zooms the rig in on a
// point and back.
class CameraOrthographicSize : public Component {
public:
    static constexpr float devWidth = 10.8f;
    static constexpr float devHeight = 19.2f;

    float orthographicSize = 0;
    float orthographicSize_cu = 0;
    float m_orthographicSize = 0;
    float aspectRatio = 0;
    Ref<Camera> thisCamera;
    Ref<GameObject> cameraObj;
    float scaleOrthographicSize = 0.7f;
    bool isScreenShake = false;
    Vector3 startPos{3, 5.47f, -10};

    // Sizes from the level screen's panel rectangle.
    void Reset_orthographicSize();
    void Reset_orthographicSize(float _panelWidth, float _panelHeight);
    void ShowScreenShake(float _time);
    void ShowScreenShakeCallBack();
    void ShowClose_up(const Vector3& _tarPos);
    void HideClose_up(std::function<void()> _callBack);
    // The rig at its rest position with the camera at its normal size: no close-up shown or running.
    bool IsAtRest() const;
    Routine WaitToClose_up(Vector3 _startPos, Vector3 _targetPos, float _startSize, float _targetSize,
                           std::function<void()> _callBack);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
};
