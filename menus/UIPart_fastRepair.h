#pragma once
#include <vector>

#include "core/config/equip_Config.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class GraySprite;
class Image;
class UIPart_goods;

// One quick-repair row of the clinic: the item's icon and the cost of one durability point, each
// goods white when it is held and red when short. The whole row is grey while the item needs no
// repair.
class UIPart_fastRepair : public Component {
public:
    Ref<Image> icon;
    std::vector<Ref<UIPart_goods>> costList;
    std::vector<Ref<GraySprite>> grays;

    void Set(const equip_Config& p_config);

protected:
    void Awake() override;
};
