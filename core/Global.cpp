/*
 * Runs the game's start-up and then serves the whole application. StartRoutine loads the
 * configuration and the device-wide save, checks the installation, and opens either the requested
 * screen or, once the server time is known, the logo and notice. Afterwards Update handles Escape,
 * and two queues feed tutorials and alerts through coroutines that wait until nothing else is in
 * the way.
 */
#include "core/Global.h"

#include <algorithm>
#include <utility>

#include "core/ConfigLoadMgr.h"
#include "core/InstallFault.h"
#include "core/LocalSaveMgr.h"
#include "core/ReadConfigs.h"
#include "core/ServerState.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_AlertWindow.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render2d/Atlas.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT_AS(DiruRori::Global, Global);

namespace DiruRori {

void Global::Start() { StartCoroutine(StartRoutine()); }

Routine Global::StartRoutine() {
    FrameRate::targetFrameRate = 60;
    if (!ServerState::isTestServer) Log::SetEnabled(false);
    Object::DontDestroyOnLoad(gameObject());
    TakeInstance();
    Ostframework::ConfigLoadMgr::LoadLocalConfig();
    ReadConfigs::GetInstance().Init();
    LocalSaveMgr::LoadGlobalDat();
    // With damaged content the routine ends here, leaving only the alert that CheckInstall opened.
    if (!CheckInstall()) co_return;
    // The hook is cleared before it is called, so it runs once.
    if (auto open = std::exchange(openInstead, nullptr)) {
        open();
        co_return;
    }
    UIMgr::Instance()->ShowLoadTag();
    // The clock holds MinValue until a server time is set, so the title waits behind the load tag.
    co_await WaitUntil{[] { return !(ServerState::server_time == DateTime::MinValue()); }};
    UIMgr::Instance()->HideLoadTag();
    UIMgr::Instance()->UICreate("UIPrefabs/UI_Logo", false);
    UIMgr::Instance()->UICreate("UIPrefabs/UI_Notice", false);
}

bool Global::CheckInstall() {
    if (!InstallFault::Any()) return true;
    InstallFault::Report();
    UI_AlertWindow::Create(InstallFault::Summary(), "", "Quit", [] { Application::Quit(); });
    return false;
}

void Global::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (UI_AlertWindow::Instance()) {
        UIMgr::Instance()->UIDestroy("UIPrefabs/UI_AlertWindow", false);
        // Returning here keeps the key press that closes an alert from also opening the quit
        // dialog.
        return;
    }
    UI_AlertWindow::Create(WordStork::GetWord(10181), WordStork::GetWord(10179), WordStork::GetWord(10178),
                           [] { Application::Quit(); });
}

void Global::OnApplicationPause(bool paused) {
    if (debugLog) debugLog(std::string("暂停测试：") + (paused ? "True" : "False"));
}

std::shared_ptr<Sprite> Global::GetSprite(const std::string& p_spriteName) {
    return Atlas::Has(p_spriteName) ? Atlas::GetSprite(p_spriteName) : nullptr;
}

std::optional<float> Global::FitScale(float width, float height, float p_size, int p_scaletype,
                                      const std::vector<float>& p_scalelimit) {
    if (p_size == 0.0f || width <= 0.0f || height <= 0.0f) return std::nullopt;
    // The smaller ratio makes both sides fit: 200 by 100 at size 400 gives 2, and a limit of 1.5
    // cuts that to 1.5. 800 by 400 at size 200 gives 0.25, and a limit of 0.5 raises it to 0.5. A
    // limit of exactly 1 has no effect.
    float a = std::min(p_size / width, p_size / height);
    for (float l : p_scalelimit) {
        if (a > l && l > 1.0f) a = l;
        else if (a < l && l < 1.0f) a = l;
    }
    // The type is tested after the limits, and a factor of exactly 1 gives no result for either
    // type.
    if (p_scaletype == 2 && !(a > 1.0f)) return std::nullopt;
    if (p_scaletype == 1 && !(a < 1.0f)) return std::nullopt;
    return a;
}

void Global::SetSprite(Image* p_img, const std::string& p_sprite, float p_size, int p_scaletype,
                       const std::vector<float>& p_scalelimit) const {
    std::shared_ptr<Sprite> sprite = GetSprite(p_sprite);
    p_img->SetSprite(sprite);
    if (!sprite) return;
    // The native size must be set before the rect is read, because the factor is worked out from
    // it.
    p_img->SetNativeSize();
    Rect r = p_img->rectTransform()->rect();
    if (auto a = FitScale(r.width, r.height, p_size, p_scaletype, p_scalelimit))
        p_img->transform()->SetLocalScale({*a, *a, 0.0f});
}

bool Global::CurtainIdle() {
    UIMgr* ui = UIMgr::Instance();
    // A missing panel manager or switch animation counts as idle, so the queues are not held up.
    return !(ui && ui->switchAni && ui->switchAni->gameObject()->activeSelf());
}

void Global::AddNextTeach(TeachQueue p_teachData) {
    teachCache.push_back(std::move(p_teachData));
    // Restarting loses no entry: the routine waits with the entry still queued and takes it out
    // only when it is about to open it.
    if (_teachRoutine) StopCoroutine(_teachRoutine);
    _teachRoutine = StartCoroutine(DelayNextTeach());
}

Routine Global::DelayNextTeach() {
    while (!teachCache.empty()) {
        co_await WaitUntil{[] { return !(isTeachOpen && isTeachOpen()) && CurtainIdle(); }};
        TeachQueue next = std::move(teachCache.front());
        // The entry leaves the queue before the overlay opens, so an entry added during that call
        // cannot bring it up again.
        teachCache.erase(teachCache.begin());
        if (enableTeach) enableTeach(next.teachSaveID, std::move(next.infos));
    }
}

void Global::AddAlertWindow(AlertWindowData p_alertData) {
    alertCache.push_back(std::move(p_alertData));
    if (_alertRoutine) StopCoroutine(_alertRoutine);
    _alertRoutine = StartCoroutine(DelayNextAlertWindow());
}

Routine Global::DelayNextAlertWindow() {
    while (!alertCache.empty()) {
        // Checked again for each entry, so an alert created directly, such as the quit dialog,
        // also holds the queue back.
        co_await WaitUntil{[] { return !UI_AlertWindow::Instance() && CurtainIdle(); }};
        AlertWindowData next = std::move(alertCache.front());
        alertCache.erase(alertCache.begin());
        UI_AlertWindow::Create(next);
    }
}

}  // namespace DiruRori
