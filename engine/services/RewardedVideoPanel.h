#pragma once
#include "engine/object/Component.h"

class Text;

// The full-screen panel of the local rewarded video: a dark cover over everything, the seconds
// left, and a close button that ends the video early (no reward). Made on the first show, kept
// across scene loads, hidden between shows.
class RewardedVideoPanel : public Component {
public:
    // Hangs the panel on the local video service (no effect for another service).
    static void Install();
    static RewardedVideoPanel* Instance();

    Text* countdown = nullptr;

protected:
    void Update() override;

private:
    static RewardedVideoPanel* Build();
};
