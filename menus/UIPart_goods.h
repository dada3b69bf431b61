#pragma once
#include "core/config/Goods_Config.h"
#include "core/GoodsDat.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A goods icon on its background with a count below it: every counter, cost and reward display
// outside the board. Its children "bg", "icon" and "count" are each optional. With `clickTips`, a
// tap on the icon shows the goods' description.
class UIPart_goods : public Component {
public:
    Ref<Image> bg;
    Ref<Image> icon;
    Ref<Text> count;
    bool clickTips = false;
    // The goods-table row of the goods shown; none for equipment.
    const Goods_Config* goodsCg = nullptr;

    // The count text only, as a plain number (0 and 1 included).
    void Set(int p_count);
    // Icon fitted to p_size, then the count, which is left empty below 2.
    void Set(int p_id, int p_count, float p_size);
    void Set(const GoodsDat& p_dat, float p_size) { Set(p_dat.id, p_dat.count, p_size); }
    // The icon of goods or equipment (2000-2999) at its native size; a non-zero p_size then scales
    // the icon to fit a p_size square and the background to frame it.
    void SetIcon(int p_id, float p_size);
    void ClickSelfCallback();

    // The icon's sprite name for a goods or equipment id (empty when the tables have no row).
    static std::string IconName(int p_id);
    // The scale that fits a w x h picture into a p_size square.
    static float FitScale(float w, float h, float p_size);

    // "clickTips".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;
};
