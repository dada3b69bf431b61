#pragma once
#include "engine/object/Component.h"

class Button;

// Plays the common button sound on every click of the button on its object.
class ButtonAudioPlay : public Component {
public:
    Button* bt = nullptr;

protected:
    void Awake() override;
    void Start() override;
};
