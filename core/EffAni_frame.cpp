/*
 * Plays a list of sprites on the object's renderer, one frame per timer tick. InitState stores the
 * settings and starts one of two repeating players, which share curAniIndex: one for the
 * template's frames, the other for frames looked up by name. Each tick goes through Step, and when
 * Step reports the end, EndPlay stops the timer, may return the object to the pool, and runs the
 * callback.
 */
#include "core/EffAni_frame.h"

#include "core/FrameSprites.h"
#include "core/Pool.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

REGISTER_COMPONENT(EffAni_frame);

void EffAni_frame::Awake() {
    // The renderer must be found before ResetState, because Show does nothing without it.
    spRender = GetComponent<SpriteRenderer>();
    ResetState();
}

void EffAni_frame::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    std::vector<std::string> names;
    if (props::Read(props, "aniSpriteList", names)) aniSpriteList = FrameSprites::Named(names);
    props::Read(props, "isLoop", isLoop);
    props::Read(props, "isAniEndRecover", isAniEndRecover);
    props::Read(props, "aniEndDoLoopIndex", aniEndDoLoopIndex);
}

void EffAni_frame::ResetState() {
    curAniIndex = 0;
    if (!aniSpriteList.empty()) Show(aniSpriteList[0]);
}

void EffAni_frame::InitState(bool _isLoop, const std::string& _nameHead, int _minIndex, int _maxIndex,
                             bool _isAniEndRecover, int _aniEndDoLoopIndex, float _sca,
                             std::function<void()> _callBack, float _repeatingTime) {
    // A restart replaces the running repetition rather than adding a second one.
    CancelSteps();
    curAniIndex = 0;
    aniEndDoLoopIndex = _aniEndDoLoopIndex;
    isLoop = _isLoop;
    isAniEndRecover = _isAniEndRecover;
    aniCallBack = std::move(_callBack);
    transform()->SetLocalScale(Vector3(_sca, _sca, _sca));
    // Template frames win: the name head and index range matter only when the template gave none.
    if (!aniSpriteList.empty()) {
        INVOKE_REPEATING(PlayAnimation, 0.0f, _repeatingTime);
    } else {
        list_aniSprite = FrameSprites::Range(_nameHead, _minIndex, _maxIndex);
        INVOKE_REPEATING(PlayAnimation_list, 0.0f, _repeatingTime);
    }
}

void EffAni_frame::PlayAnimation() {
    if (!Step(aniSpriteList, aniEndDoLoopIndex)) EndPlay();
}

void EffAni_frame::PlayAnimation_list() {
    // Frames found by name loop from 0, whatever aniEndDoLoopIndex says.
    if (!Step(list_aniSprite, 0)) EndPlay();
}

bool EffAni_frame::Step(const std::vector<std::shared_ptr<Sprite>>& frames, int loopIndex) {
    // The end is noticed one tick after the last frame, so that frame stays for a full interval.
    // Three frames looping to index 1 show 0, 1, 2, 1, 2; a loop index past the end becomes 0, and
    // an empty list ends even a looping play.
    if (curAniIndex >= static_cast<int>(frames.size())) {
        if (!isLoop || frames.empty()) return false;
        curAniIndex = loopIndex < static_cast<int>(frames.size()) ? loopIndex : 0;
    }
    Show(frames[curAniIndex]);
    ++curAniIndex;
    return true;
}

void EffAni_frame::Show(const std::shared_ptr<Sprite>& sprite) {
    if (spRender) spRender->sprite = sprite;
}

void EffAni_frame::EndPlay() {
    if (isAniEndRecover) {
        RecoverThis();
    } else {
        CancelSteps();
    }
    // The callback may start this same pooled object again: take it first.
    std::function<void()> callBack = aniCallBack;
    if (callBack) callBack();
}

void EffAni_frame::CancelSteps() {
    CANCEL_INVOKE(PlayAnimation);
    CANCEL_INVOKE(PlayAnimation_list);
}

void EffAni_frame::RecoverThis() {
    // The timers stop first, so the object takes no more steps while it lies in the pool.
    CancelSteps();
    Pool::GetInstance()->Recovery(gameObject());
}
