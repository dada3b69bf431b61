#pragma once
#include <functional>

#include "engine/media/ClipPlayback.h"

// The animation of a model shown in the UI (a box opening): a clip with a duration; Play starts it
// from the beginning, onDone runs when it has played through.
class ModelAnimation : public ClipPlayback {
public:
    ModelAnimation();
    void Play() override;
    std::function<void()> onDone;
};
