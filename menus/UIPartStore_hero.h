#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A hero card of the store: the hero's title and name, the skill's name, description and icon. A
// card whose hero is owned hides itself.
class UIPartStore_hero : public Component {
public:
    int heroID = 0;
    Ref<Text> heroNameLength;
    Ref<Text> heroName;
    Ref<Text> skillName;
    Ref<Text> skillIntro;
    Ref<Image> skillIcon;

    // Binds the texts and the icon by their child names.
    void Init();
    void Refresh();

    // "heroID".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override { Init(); }
};
