/*
 * Runs an endless colour routine between OnEnable and OnDisable. Pulse repeats UIColorTo, which
 * plays two Leg fades one after the other, and each Leg advances by frame time. Stopping the
 * routines on disable keeps a later enable from adding a second pulse to the first.
 */
#include "core/ColorGradientAni.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ColorGradientAni);

void ColorGradientAni::OnEnable() { StartCoroutine(Pulse()); }

void ColorGradientAni::OnDisable() { StopAllCoroutines(); }

Routine ColorGradientAni::Pulse() {
    Text* text = GetComponent<Text>();
    if (!text) co_return;
    // White is passed as the start and red as the end, so each round goes red, white, red.
    for (;;) co_await UIColorTo(text, Color::white(), Color::red(), 0.3f, nullptr);
}

Routine ColorGradientAni::UIColorTo(Text* _text, Color _start, Color _end, float _time,
                                    std::function<void()> _callBack) {
    _text->SetColor(_end);
    co_await Leg(_text, _end, _start, _time);
    co_await Leg(_text, _start, _end, _time);
    _text->SetColor(_end);
    if (_callBack) _callBack();
}

Routine ColorGradientAni::Leg(Text* _text, Color _from, Color _to, float _time) {
    float t = 0.0f;
    while (t < 1.0f) {
        // Each frame adds its share of the duration: 0.1 s of 0.3 s is about a third. The cap at 1
        // makes the last step land on the target colour.
        t = std::min(1.0f, t + Time::deltaTime / _time);
        _text->SetColor(Color::Lerp(_from, _to, t));
        co_await NextFrame{};
    }
}
