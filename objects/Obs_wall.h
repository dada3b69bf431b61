#pragma once
#include <string>

#include "board/BaseObs.h"

// An obstacle cell (5021): never linked, never damaged, never moves. It blocks links, elite steps,
// weapons and a gunner's line; ordinary enemies falling down a column pass it.
class Obs_wall : public BaseObs {
public:
    std::string spritePathName;

    // Stands the wall in its cell with one of the three wall sprites, drawn at random.
    void InitState(int _high, int _wide, int _mapType, const Vector3& _pos);
};
