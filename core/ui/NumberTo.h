#pragma once
#include "engine/object/Component.h"
#include "engine/ui/Text.h"

// Rolls a number label from the number it shows to a new one, then removes itself.
class NumberTo : public Component {
public:
    Ref<Text> text;
    int startNumber = 0;
    int targetNumber = 0;

    // The roller on p_obj, or a new one.
    static NumberTo* Get(GameObject* p_obj);
    void Init(int p_targetNumber, float p_time);
    void ValueUpdate(float p_value);
    void ValueUpdateEnd();
};
