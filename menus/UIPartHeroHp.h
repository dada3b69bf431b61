#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Image;

// The row of a hero's hit-point pips: one pip per point of the maximum, filled up to the current
// hit points. The pips are the children of the child "layout"; each pip's fill is the image of its
// first child.
class UIPartHeroHp : public Component {
public:
    std::vector<Ref<GameObject>> hpsObj;
    std::vector<Ref<Image>> hps;
    int _lastHp = 0;

    // Shows `limit` pips, the first `hp` of them filled.
    void SetHp(int hp, int limit);
    // The saved hit points of the hero in use.
    void Refresh();
    // Refills pip by pip, every 0.3 s, from the last shown value up to the saved hit points.
    void AnimationRefresh();

protected:
    void Awake() override;

private:
    Routine HpAnimation();
};
