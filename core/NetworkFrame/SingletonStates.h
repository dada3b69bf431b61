#pragma once
#include <functional>

namespace NetworkFrame {

// Every NetworkFrame::Singleton class registers here how to forget its instance and its quitting
// flag, so that a fresh engine (Engine::Reset in tests, a restart of the first scene) starts clean.
class SingletonStates {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace NetworkFrame
