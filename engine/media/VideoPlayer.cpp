/*
 * Holds a film back until its clip is prepared: Prepare notes the current frame, Advance finishes
 * on a later one, and from then on ClipPlayback does the stepping.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_ || !clip) return;
    preparing_ = true;
    prepareFrame_ = Time::frameCount;
    // The step runs only for playing clips: let it run to finish preparing.
    playing_ = true;
}

void VideoPlayer::Play() {
    if (!clip) return;
    wantsPlay_ = true;
    if (prepared_) {
        ClipPlayback::Play();
        return;
    }
    Prepare();
}

void VideoPlayer::Advance(float dt) {
    if (preparing_) {
        if (Time::frameCount == prepareFrame_) return;
        preparing_ = false;
        prepared_ = true;
        // Drops the forced playing_ unless Play was asked for; done before onPrepared so that a
        // Play made there isn't overwritten.
        playing_ = wantsPlay_;
        if (onPrepared) onPrepared();
        if (playing_) Redraw();
        return;
    }
    ClipPlayback::Advance(dt);
}
