/*
 * Fits the board's camera to the panel, shakes it and moves it in and out of close-ups.
 * Reset_orthographicSize sets the rest position and both sizes, normal and close-up, which the
 * later zooms and IsAtRest rely on, so it has to run before them. A close-up moves the rig itself
 * while a shake moves only the child camera, so the two do not overwrite each other's position.
 */
#include "board/CameraOrthographicSize.h"

#include <algorithm>
#include <cmath>

#include "board/BaseConfigs.h"
#include "engine/random/Random.h"
#include "engine/render2d/Camera.h"
#include "engine/time/Time.h"
#include "level/GameUICtrl.h"

void CameraOrthographicSize::Awake() { transform()->SetPosition(startPos); }

void CameraOrthographicSize::OnEnable() {
    isScreenShake = false;
    BaseConfigs::GetInstance().cameraCtrl = this;
}

// Falls back to a 1080 x 1920 panel when there is no level screen to ask.
void CameraOrthographicSize::Reset_orthographicSize() {
    GameUICtrl* ui = BaseConfigs::GetInstance().gameUICtrl.Get();
    const Vector2 size = ui ? ui->PanelSize() : Vector2(1080, 1920);
    Reset_orthographicSize(size.x, size.y);
}

void CameraOrthographicSize::Reset_orthographicSize(float _panelWidth, float _panelHeight) {
    // Width is capped at 1080, so a wider panel is sized as if it were 1080 across.
    const int w = std::min(static_cast<int>(_panelWidth), 1080);
    const int h = static_cast<int>(_panelHeight);
    const auto mode = BaseConfigs::GetInstance().gameType;
    if (mode == BaseConfigs::GameType::LevelMode) startPos = Vector3(3, 5.47f, -10);
    else if (mode == BaseConfigs::GameType::PVP_PWS_1V1) startPos = Vector3(3, 5.8f, -10);
    if (mode != BaseConfigs::GameType::Default) scaleOrthographicSize = 0.7f;
    transform()->SetPosition(startPos);
    if (transform()->childCount() > 0) {
        cameraObj = transform()->GetChild(0)->gameObject();
        thisCamera = cameraObj->GetComponent<Camera>();
    }
    // A panel without height would divide by zero below; the rig is already placed, and the sizes
    // keep their earlier values.
    if (h <= 0) return;
    aspectRatio = static_cast<float>(w) / static_cast<float>(h);
    // Orthographic size is half the visible height. For 1080 x 1920 the aspect is 0.5625, giving
    // 10.8 / 1.125 = 9.6, then 6.72 after the 0.7 scale and 4.704 for the close-up.
    m_orthographicSize = devWidth / (aspectRatio * 2);
    orthographicSize = m_orthographicSize * scaleOrthographicSize;
    if (Camera* cam = thisCamera.Get()) cam->orthographicSize = orthographicSize;
    orthographicSize_cu = orthographicSize * 0.7f;
}

void CameraOrthographicSize::ShowScreenShake(float _time) {
    // Drops a pending end of shake, so a second hit runs for its own full time instead of being
    // cut short by the first.
    CANCEL_INVOKE(ShowScreenShakeCallBack);
    isScreenShake = true;
    INVOKE(ShowScreenShakeCallBack, _time);
}

void CameraOrthographicSize::ShowScreenShakeCallBack() {
    CancelInvoke();
    isScreenShake = false;
    // LateUpdate leaves the child at its last offset, so it is centred again here.
    if (GameObject* cam = cameraObj.Get()) cam->transform()->SetLocalPosition(Vector3());
}

// Each axis jumps between -0.09 and 0 (a draw over [-1, 1) with the upper bound excluded).
void CameraOrthographicSize::LateUpdate() {
    if (!isScreenShake) return;
    GameObject* cam = cameraObj.Get();
    if (!cam) return;
    const float a = static_cast<float>(Random::Range(-1, 1));
    const float b = static_cast<float>(Random::Range(-1, 1));
    cam->transform()->SetLocalPosition(Vector3(a * 0.09f, b * 0.09f, 0));
}

// Keeps the rig at z -10 and takes only x and y from the target. The zoom starts from the stored
// normal size, not from the camera's current one.
void CameraOrthographicSize::ShowClose_up(const Vector3& _tarPos) {
    StartCoroutine(WaitToClose_up(transform()->position(), Vector3(_tarPos.x, _tarPos.y, -10), orthographicSize,
                                  orthographicSize_cu, nullptr));
}

void CameraOrthographicSize::HideClose_up(std::function<void()> _callBack) {
    StartCoroutine(WaitToClose_up(transform()->position(), startPos, orthographicSize_cu, orthographicSize,
                                  std::move(_callBack)));
}

// Compares with a 0.001 tolerance because the values are floats. Without a camera only the
// position counts.
bool CameraOrthographicSize::IsAtRest() const {
    const Camera* cam = thisCamera.Get();
    return Vector3::Distance(transform()->position(), startPos) < 1e-3f &&
           (!cam || std::abs(cam->orthographicSize - orthographicSize) < 1e-3f);
}

// Parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's temporaries would dangle after the first wait.
Routine CameraOrthographicSize::WaitToClose_up(Vector3 _startPos, Vector3 _targetPos, float _startSize,
                                               float _targetSize, std::function<void()> _callBack) {
    float t = 0;
    while (t < 1) {
        // At 3.5 per second the move takes about 0.29 s. The last step can pass 1, hence the
        // clamp.
        t += Time::deltaTime * 3.5f;
        const float k = std::clamp(t, 0.0f, 1.0f);
        transform()->SetPosition(_startPos + (_targetPos - _startPos) * k);
        if (Camera* cam = thisCamera.Get()) cam->orthographicSize = _startSize + (_targetSize - _startSize) * k;
        co_await NextFrame();
    }
    transform()->SetPosition(_targetPos);
    if (Camera* cam = thisCamera.Get()) cam->orthographicSize = _targetSize;
    if (_callBack) _callBack();
}
