#pragma once
#include "core/Singleton.h"

// A plain singleton with two empty steps; it receives no frame calls and is not the entry point.
class GameInitializer : public Singleton<GameInitializer> {
public:
    void Start() {}
    void Update() {}
};
