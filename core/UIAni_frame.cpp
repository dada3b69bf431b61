/*
 * Steps a UI image through sprites on a repeating invoke. Each InitState picks one of two frame
 * lists, shows its first frame, cancels both steps and starts its own. The lists share
 * curAniIndex, so one step may run at a time.
 */
#include "core/UIAni_frame.h"

#include "core/FrameSprites.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UIAni_frame);

void UIAni_frame::Awake() { ima_component = GetComponent<Image>(); }

void UIAni_frame::OnDisable() {
    CancelSteps();
    aniCallBack = nullptr;
}

void UIAni_frame::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    std::vector<std::string> names;
    if (props::Read(props, "aniSpriteList", names)) aniSpriteList = FrameSprites::Named(names);
    props::Read(props, "isLoop", isLoop);
    props::Read(props, "isEndDes", isEndDes);
    props::Read(props, "isCanSetNativeSize", isCanSetNativeSize);
}

void UIAni_frame::InitState(const std::string& _nameHead, int _minIndex, int _maxIndex, bool _isLoop,
                            bool _isCanSetNativeSize, float _repeatingTime) {
    curAniSprites = FrameSprites::Range(_nameHead, _minIndex, _maxIndex);
    isLoop = _isLoop;
    curAniIndex = 0;
    isCanSetNativeSize = _isCanSetNativeSize;
    ShowFirst(curAniSprites);
    CancelSteps();
    INVOKE_REPEATING(PlayAnimation, 0.0f, _repeatingTime);
}

void UIAni_frame::InitState(bool _isLoop, float _speedTime, std::function<void()> _callBack, bool _isEndDes) {
    curAniIndex = 0;
    aniCallBack = std::move(_callBack);
    isLoop = _isLoop;
    isEndDes = _isEndDes;
    // Looks the image up here in case Awake has not run yet.
    if (!ima_component) ima_component = GetComponent<Image>();
    ShowFirst(aniSpriteList);
    CancelSteps();
    INVOKE_REPEATING(PlayAnimation_aniSpriteList, 0.0f, _speedTime);
}

void UIAni_frame::PlayAnimation() { Step(curAniSprites); }

void UIAni_frame::PlayAnimation_aniSpriteList() {
    // Step is true once per pass, so a looping list repeats its callback; with isEndDes set, even
    // a looping one is destroyed after the first pass.
    if (!Step(aniSpriteList)) return;
    // The copy keeps the function alive while it runs, even if it disables this component and
    // OnDisable clears aniCallBack.
    std::function<void()> callBack = aniCallBack;
    if (callBack) callBack();
    if (isEndDes) Object::Destroy(gameObject());
}

bool UIAni_frame::Step(const std::vector<std::shared_ptr<Sprite>>& frames) {
    if (frames.empty()) {
        CancelSteps();
        return false;
    }
    // The lists and index are public, so a list shortened between steps would otherwise be read
    // past its end.
    if (curAniIndex >= static_cast<int>(frames.size())) curAniIndex = 0;
    if (ima_component) ima_component->SetSprite(frames[curAniIndex]);
    // With three frames, the steps at index 0 and 1 return false, and the one at index 2 returns
    // true.
    if (++curAniIndex < static_cast<int>(frames.size())) return false;
    if (isLoop) {
        curAniIndex = 0;
    } else {
        CancelSteps();
    }
    return true;
}

void UIAni_frame::ShowFirst(const std::vector<std::shared_ptr<Sprite>>& frames) {
    if (!ima_component || frames.empty()) return;
    ima_component->SetSprite(frames[0]);
    if (isCanSetNativeSize) ima_component->SetNativeSize();
}

void UIAni_frame::CancelSteps() {
    CANCEL_INVOKE(PlayAnimation);
    CANCEL_INVOKE(PlayAnimation_aniSpriteList);
}
