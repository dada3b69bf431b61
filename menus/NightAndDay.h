#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// The sky switch: a day object and a night object (either may be absent), set in the template as
// paths from its root ("ObjDay", "ObjNight").
class NightAndDay : public Component {
public:
    static constexpr int kDay = 0;
    static constexpr int kNight = 1;

    Ref<GameObject> ObjDay;
    Ref<GameObject> ObjNight;

    // kNight shows the night and hides the day, kDay the reverse; any other value changes nothing.
    void Switch(int p_switchIndex);

    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};
