#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Button;

// Plays the common button sound on every click of the button on its object.
class ButtonAudioPlay : public Component {
public:
    Ref<Button> bt;

protected:
    void Awake() override;
    void Start() override;
};
