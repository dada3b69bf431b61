/*
 * Panel switches are played one at a time by the coroutine HideUI. Both Display forms feed Run,
 * which starts the coroutine when the object is inactive and queues the request otherwise. At its
 * end the coroutine starts the next request or deactivates the object, which lets Run start
 * directly again.
 */
#include "core/ui/UI_SwitchAnimation.h"

#include <utility>

#include "core/ui/UIMgr.h"
#include "engine/tween/Tweens.h"

namespace DiruRori {

namespace {
constexpr float kCloseTime = 0.4f;
constexpr float kIconTime = 0.1f;
constexpr float kIconWait = 0.2f;
constexpr float kOpenTime = 0.4f;
}  // namespace

void UI_SwitchAnimation::Display(GameObject* p_uiObj, const std::vector<std::string>& p_desUIPath) {
    Run(Request{p_uiObj, p_desUIPath, nullptr});
}

void UI_SwitchAnimation::Display(std::function<void()> p_showCallback) {
    Run(Request{nullptr, {}, std::move(p_showCallback)});
}

void UI_SwitchAnimation::Run(Request request) {
    if (gameObject()->activeSelf()) {
        pending_.push_back(std::move(request));
        return;
    }
    gameObject()->SetActive(true);
    // Stored only when the request's own run begins; stored while queued, it would be fired by the
    // switch already running.
    if (request.showCallback) ShowCompleteCallback = std::move(request.showCallback);
    StartCoroutine(HideUI(request.panel, std::move(request.paths)));
}

void UI_SwitchAnimation::PlayLayers(const std::string& state) {
    for (E& layer : aniArray)
        if (Animator* a = layer.eAnimator()) a->Play(state);
}

Routine UI_SwitchAnimation::HideUI(Ref<GameObject> p_uiObj, std::vector<std::string> p_desUIPath) {
    Transform* iconT = icon.gObject->transform();
    icon.gObject->SetActive(false);
    PlayLayers("switchUI_display");
    co_await WaitForSeconds{kCloseTime};

    icon.gObject->SetActive(true);
    // The slot is emptied before the call, so a callback that stores a new one does not have it
    // wiped afterwards.
    if (auto callback = std::exchange(ShowCompleteCallback, nullptr)) callback();
    iconT->SetLocalScale({0, 0, 0});
    Tweens::Scale(iconT, {1, 1, 1}, kIconTime)->SetEase(Ease::Linear)->OnComplete([this] { IconAnimation(); });
    co_await WaitForSeconds{kIconWait};

    // The Ref is looked up after the waits because the panel may have been destroyed meanwhile;
    // the replaced panels are still closed then.
    if (GameObject* panel = p_uiObj.Get()) panel->SetActive(true);
    // Passing true would send the path back to this curtain as another request.
    for (const std::string& path : p_desUIPath) UIMgr::Instance()->UIDestroy(path, false);
    PlayLayers("switchUI_hide");
    co_await WaitForSeconds{kOpenTime};

    Tweens::Scale(iconT, {0, 0, 0}, kIconTime)->SetEase(Ease::Linear);
    // Longer than the 0.1 s shrink, so the icon is gone before the object is deactivated or the
    // next switch starts.
    co_await WaitForSeconds{kIconWait};

    if (pending_.empty()) {
        gameObject()->SetActive(false);
        co_return;
    }
    // The next request runs at once, the curtain staying up between the two.
    Request next = std::move(pending_.front());
    pending_.pop_front();
    if (next.showCallback) ShowCompleteCallback = std::move(next.showCallback);
    StartCoroutine(HideUI(next.panel, std::move(next.paths)));
}

void UI_SwitchAnimation::IconAnimation() { Tweens::PunchScale(icon.gObject->transform(), {0.3f, 0.3f, 0.3f}, 0.3f); }

}  // namespace DiruRori
