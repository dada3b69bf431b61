#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render2d/Sprite.h"

class Image;

// A frame-by-frame animation on a UI image, over frames looked up by name or the template's own.
// Disabling it stops it and drops its callback.
class UIAni_frame : public Component {
public:
    std::vector<std::shared_ptr<Sprite>> aniSpriteList;  // frames set in the template
    Ref<Image> ima_component;
    int curAniIndex = 0;
    std::vector<std::shared_ptr<Sprite>> curAniSprites;  // frames looked up by name
    bool isLoop = true;
    std::function<void()> aniCallBack;
    bool isEndDes = false;
    bool isCanSetNativeSize = true;

    void InitState(const std::string& _nameHead, int _minIndex, int _maxIndex, bool _isLoop, bool _isCanSetNativeSize,
                   float _repeatingTime);
    void InitState(bool _isLoop, float _speedTime, std::function<void()> _callBack, bool _isEndDes);

    // "aniSpriteList" (sprite names), "isLoop", "isEndDes", "isCanSetNativeSize".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void PlayAnimation();
    void PlayAnimation_aniSpriteList();
    // Shows frame `curAniIndex` and advances; true when the step passed the last frame.
    bool Step(const std::vector<std::shared_ptr<Sprite>>& frames);
    void ShowFirst(const std::vector<std::shared_ptr<Sprite>>& frames);
    void CancelSteps();
};
