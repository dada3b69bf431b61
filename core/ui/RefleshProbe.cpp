#include "core/ui/RefleshProbe.h"

#include "engine/render2d/Screen.h"

void RefleshProbe::Update() {
    if (!probeComponent) return;
    if (isReflesh) {
        renderID = probeComponent->RenderProbe();
        isReflesh = false;
    }
    if (probeComponent->IsFinishedRendering(renderID)) isButtonActive = true;
}

void RefleshProbe::OnGUI() {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    DebugGui::Box(Rect(w - 110, h - 65, 100, 50), "ReflectionProbe");
    if (isButtonActive && DebugGui::Button(Rect(w - 100, h - 40, 80, 20), "Reflesh")) {
        isReflesh = true;
        isButtonActive = false;
    }
}
