#pragma once
#include "core/config/Cof_Hero.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIHero;

// One entry of the hero hall's list: the hero's head and name, a mark when it is the hero shown and
// a lock when it is not owned. A tap shows that hero.
class UIPartHero : public Component {
public:
    Ref<Image> icon;
    Ref<Text> heroName;
    Ref<GameObject> chooseObj;
    Ref<GameObject> objLock;
    Ref<Button> clickObj;
    int heroId = 0;
    const Cof_Hero* heroConfig = nullptr;
    Ref<UIHero> heroUI;

    void Set(const Cof_Hero* config, UIHero* owner);
    void Refresh();
    void BtClickCallback();

protected:
    void Awake() override;
    void Start() override;

private:
    void Bind();
    bool bound_ = false;
};
