#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render2d/Sprite.h"

class SpriteRenderer;

// A frame-by-frame effect on a world sprite. A one-shot play ends by giving the object back to the
// pool (when `isAniEndRecover`) and calling `aniCallBack`; a looping one runs until its owner gives
// it back.
class EffAni_frame : public Component {
public:
    std::vector<std::shared_ptr<Sprite>> aniSpriteList;  // frames set in the template
    Ref<SpriteRenderer> spRender;
    int curAniIndex = 0;
    bool isLoop = false;
    std::vector<std::shared_ptr<Sprite>> list_aniSprite;  // frames looked up by name
    bool isAniEndRecover = true;
    int aniEndDoLoopIndex = 0;
    std::function<void()> aniCallBack;

    void InitState(bool _isLoop, const std::string& _nameHead, int _minIndex, int _maxIndex, bool _isAniEndRecover,
                   int _aniEndDoLoopIndex, float _sca, std::function<void()> _callBack, float _repeatingTime);
    void ResetState();
    void RecoverThis();

    // "aniSpriteList" (sprite names), "isLoop", "isAniEndRecover", "aniEndDoLoopIndex".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;

private:
    void PlayAnimation();
    void PlayAnimation_list();
    // One step over `frames`: false when a one-shot play has run out.
    bool Step(const std::vector<std::shared_ptr<Sprite>>& frames, int loopIndex);
    void Show(const std::shared_ptr<Sprite>& sprite);
    void EndPlay();
    void CancelSteps();
};
