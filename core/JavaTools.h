#pragma once
#include <cstdint>

#include "core/QuillBehaviourBase.h"
#include "core/SingleInstance.h"
#include "engine/object/Ref.h"

// The call into the device side: vibration, when the vibration switch is on.
class JavaTools : public QuillBehaviourBase, public SingleInstance<JavaTools> {
public:
    void Vibrator(int64_t p_milliseconds, int p_amplitude);

protected:
    void Start() override;
};
