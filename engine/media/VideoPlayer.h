#pragma once
#include <functional>

#include "engine/media/ClipPlayback.h"

// A film. Prepare (or Play, which prepares first) makes it ready one frame later; isPrepared
// then answers true and onPrepared runs. The film starts when prepared and playing.
class VideoPlayer : public ClipPlayback {
public:
    void Prepare();
    void Play() override;
    bool isPrepared() const { return prepared_; }
    std::function<void()> onPrepared;

protected:
    void Advance(float dt) override;

private:
    bool prepared_ = false;
    bool preparing_ = false;
    bool wantsPlay_ = false;
    int prepareFrame_ = 0;
};
