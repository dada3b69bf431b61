#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

// An equipment card of the store: the item's name and description. A card whose item is already
// in the equipment library hides itself.
class UIPartStore_equip : public Component {
public:
    int equipID = 0;
    Ref<Text> equipNameLength;
    Ref<Text> equipName;
    Ref<Text> equipIntro;

    // Binds the texts by their child names.
    void Init();
    void Refresh();

    // "equipID".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override { Init(); }
};
