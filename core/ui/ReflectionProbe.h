#pragma once

// What the probe refresher needs of a reflection probe: start a render, and tell when it is done.
// The 2-D game has no probes of its own; a 3-D view that has one implements this.
class ReflectionProbe {
public:
    virtual ~ReflectionProbe() = default;
    virtual int RenderProbe() = 0;
    virtual bool IsFinishedRendering(int renderId) const = 0;
};
