#pragma once
#include "core/ui/DebugGui.h"
#include "core/ui/ReflectionProbe.h"
#include "engine/object/Ref.h"

// A "Reflesh" button in the bottom-right corner that re-renders a reflection probe; the button is
// gone while the render runs.
class RefleshProbe : public OnGuiBehaviour {
public:
    bool isReflesh = false;
    bool isButtonActive = true;
    Ref<ReflectionProbe> probeComponent;  // none, or destroyed: the button does nothing
    int renderID = 0;

    void OnGUI() override;

protected:
    void Update() override;
};
