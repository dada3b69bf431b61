#pragma once
#include <memory>

class NewBehaviourScript;

// A state of the debug overlays' sample script: what a hit does in it.
class State {
public:
    virtual ~State() = default;
    virtual void Hurt() {}
};

// Waiting to be hit: the first hit moves its person on to the death state.
class WaitState : public State {
public:
    explicit WaitState(NewBehaviourScript* person) : _person(person) {}
    void Hurt() override;

private:
    NewBehaviourScript* _person;
};

// After the hit: nothing more happens.
class DeathState : public State {};
