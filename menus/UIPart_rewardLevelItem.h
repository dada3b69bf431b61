#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class GameObject;
class Image;
class Text;

// One reward-level entry: on the chapter map one of the chapter's five reward levels, in the boss
// window one of the levels the boss needs. Open once every level its row lists is passed; a tap on
// an open entry opens the level window, on a locked one a tooltip names the level to pass first.
class UIPart_rewardLevelItem : public Component {
public:
    int levelId = 0;
    int unlockCondition = 0;

    Ref<Image> bg;
    Ref<Image> icon;
    Ref<Text> num;
    Ref<GameObject> objV;
    Ref<GameObject> numBg;

    void Set(int p_levelId);
    void ClickCallback();
    bool IsOpen() const;

    // "Ⅰ" to "Ⅴ" by the id's place among the chapter's five (id modulo 5, 0 being the fifth).
    static std::string Numeral(int p_levelId);

protected:
    void Awake() override;
    void Start() override;
};
