/*
 * Counts a label up or down with a linear tween: Init takes the start from the label's own text,
 * ValueUpdate writes each step as a whole number, and ValueUpdateEnd writes the exact target and
 * destroys the component.
 */
#include "core/ui/NumberTo.h"

#include <cstdlib>

#include "engine/tween/Tweens.h"

NumberTo* NumberTo::Get(GameObject* p_obj) {
    if (auto* existing = p_obj->GetComponent<NumberTo>()) return existing;
    return p_obj->AddComponent<NumberTo>();
}

void NumberTo::Init(int p_targetNumber, float p_time) {
    if (!text) text = GetComponent<Text>();
    targetNumber = p_targetNumber;
    // Parsing stops at the first character that is not a digit, so "1,200" starts from 1 and a
    // label without a leading number from 0.
    startNumber = static_cast<int>(std::strtol(text->text().c_str(), nullptr, 10));
    Tweens::Value(static_cast<float>(startNumber), static_cast<float>(targetNumber), p_time,
                  [this](float v) { ValueUpdate(v); }, this)
        ->SetEase(Ease::Linear)
        ->OnComplete([this] { ValueUpdateEnd(); });
}

void NumberTo::ValueUpdate(float p_value) {
    if (Text* t = text.Get()) t->SetText(std::to_string(static_cast<int>(p_value)));
}

void NumberTo::ValueUpdateEnd() {
    if (Text* t = text.Get()) t->SetText(std::to_string(targetNumber));
    Destroy(this);
}
