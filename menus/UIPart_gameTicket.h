#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Text;
class UIPart_goods;

// The ticket counter: "count/30" and, below the cap, the countdown to the next free ticket, which
// it grants when the countdown runs out. It ticks once a second while enabled; the tickets of the
// time it was disabled come from the save's offline check at the next enabling.
class UIPart_gameTicket : public Component {
public:
    Ref<UIPart_goods> goodsPart;
    Ref<Text> timeDisplay;

    void RefreshUI();
    void RefreshTime();
    void ClickCallback() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _listener = -1;
};
