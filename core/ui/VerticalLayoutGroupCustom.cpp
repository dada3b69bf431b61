/*
 * Enabling the group schedules a delayed resize of its rectangle to the preferred height of its
 * content.
 */
#include "core/ui/VerticalLayoutGroupCustom.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kFitDelay = 0.2f;
}

void VerticalLayoutGroupCustom::OnEnable() {
    VerticalLayoutGroup::OnEnable();
    RefreshRectTransformSize();
}

void VerticalLayoutGroupCustom::RefreshRectTransformSize() { INVOKE(RefreshSize, kFitDelay); }

void VerticalLayoutGroupCustom::RefreshSize() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // The rebuild comes first so that preferredHeight is read from an up-to-date layout.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}
