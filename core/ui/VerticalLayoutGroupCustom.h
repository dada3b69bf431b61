#pragma once
#include "engine/ui/LayoutGroup.h"

// A vertical list that fits its height to its content 0.2 s after it is enabled.
class VerticalLayoutGroupCustom : public VerticalLayoutGroup {
public:
    void RefreshRectTransformSize();
    void RefreshSize();

protected:
    void OnEnable() override;
};
