#pragma once
#include <memory>

#include "core/State.h"
#include "engine/object/Component.h"

// A sample script that designers may place: it waits in a WaitState until HUrt is called once,
// then stays in a DeathState. Nothing in the game calls it.
class NewBehaviourScript : public Component {
public:
    std::unique_ptr<State> curState;

    void SetState();
    void HUrt();

protected:
    void Start() override;
    void Update() override {}
};
