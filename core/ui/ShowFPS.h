#pragma once
#include <memory>

#include "core/ui/DebugGui.h"
#include "engine/ui/Font.h"

// A frame-rate read-out in the bottom-left corner, renewed about every fpsMeasuringDelta seconds;
// red at 35 frames per second or less.
class ShowFPS : public OnGuiBehaviour {
public:
    float fpsMeasuringDelta = 2.0f;
    std::shared_ptr<Font> m_fobj;
    float timePassed = 0.0f;
    int m_FrameCount = 0;
    float m_FPS = 0.0f;

    void OnGUI() override;

protected:
    void Start() override { timePassed = 0.0f; }
    void Update() override;
};
