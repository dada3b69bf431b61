#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

class Text;

// Pulses the text on its object between red and white (0.3 s each way) for as long as it is
// enabled; disabling it leaves the text at the colour it had reached.
class ColorGradientAni : public Component {
public:
    // Sets the text to `_end`, fades it to `_start` and back to `_end` over `_time` each, then calls
    // `_callBack`.
    Routine UIColorTo(Text* _text, Color _start, Color _end, float _time, std::function<void()> _callBack);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Pulse();
    Routine Leg(Text* _text, Color _from, Color _to, float _time);
};
