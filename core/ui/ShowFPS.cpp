/*
 * Averages the frame rate over a time window and draws it as a coloured label; until the first
 * window ends it shows 0 in red.
 */
#include "core/ui/ShowFPS.h"

#include "engine/render2d/Screen.h"
#include "engine/time/Time.h"

void ShowFPS::Update() {
    ++m_FrameCount;
    timePassed += Time::deltaTime;
    if (timePassed > fpsMeasuringDelta) {
        // 120 frames in 2.01 seconds give about 59.7, which the label cuts to 59.
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        m_FrameCount = 0;
        timePassed = 0.0f;
    }
}

void ShowFPS::OnGUI() {
    Color color = m_FPS <= 35.0f ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1);
    DebugGui::Label(Rect(8, static_cast<float>(Screen::height()) - 55, 200, 200),
                    "FPS: " + std::to_string(static_cast<int>(m_FPS)), color, 50);
}
