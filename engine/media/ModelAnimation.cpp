/*
 * Rewinds the clip on Play and, when it isn't looping, calls onDone at the loop point.
 */
#include "engine/media/ModelAnimation.h"

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(ModelAnimation);

ModelAnimation::ModelAnimation() {
    onLoopPointReached = [this] {
        if (!isLooping && onDone) onDone();
    };
}

void ModelAnimation::Play() {
    time_ = 0.0f;
    ClipPlayback::Play();
}
