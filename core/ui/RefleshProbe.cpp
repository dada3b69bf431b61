/*
 * Passes a request from the button to the probe: OnGUI sets isReflesh and hides the button, the
 * next Update starts the render and keeps its id, and polling that id brings the button back.
 */
#include "core/ui/RefleshProbe.h"

#include "engine/render2d/Screen.h"

void RefleshProbe::Update() {
    ReflectionProbe* probe = probeComponent.Get();
    if (!probe) return;
    if (isReflesh) {
        renderID = probe->RenderProbe();
        isReflesh = false;
    }
    if (probe->IsFinishedRendering(renderID)) isButtonActive = true;
}

void RefleshProbe::OnGUI() {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    DebugGui::Box(Rect(w - 110, h - 65, 100, 50), "ReflectionProbe");
    if (isButtonActive && DebugGui::Button(Rect(w - 100, h - 40, 80, 20), "Reflesh")) {
        isReflesh = true;
        isButtonActive = false;
    }
}
