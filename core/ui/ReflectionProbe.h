#pragma once
#include "engine/object/Component.h"

// What the probe refresher needs of a reflection probe: start a render, and tell when it is done.
// The 2-D game has no probes of its own; a 3-D view that has one puts a component of this kind on
// its probe's object.
class ReflectionProbe : public Component {
public:
    virtual int RenderProbe() = 0;
    virtual bool IsFinishedRendering(int renderId) const = 0;
};
