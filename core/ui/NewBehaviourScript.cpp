#include "core/ui/NewBehaviourScript.h"

#include "engine/log/Log.h"

void WaitState::Hurt() {
    Log::Info("等待挨打了");
    // Replaces this state: nothing of it may be used after the call.
    _person->SetState();
}

void NewBehaviourScript::Start() { curState = std::make_unique<WaitState>(this); }

void NewBehaviourScript::SetState() { curState = std::make_unique<DeathState>(); }

void NewBehaviourScript::HUrt() {
    if (curState) curState->Hurt();
}
