#pragma once
#include <array>
#include <vector>

#include "engine/object/Component.h"

// A built-in player: whenever the hero may act it links the longest one-colour chain of ordinary
// enemies it finds from the hero (through the open door, or into the boss or a match's other hero,
// when it can reach it; in a match else the chain that ends nearest the other hero) with touches on
// the level screen, and attacks.
class BoardAutoPlayer : public Component {
public:
    static inline bool enabled = false;
    using Cell = std::array<int, 2>;

    int turnsPlayed = 0;
    // The chain it would link now (cells from the hero outwards); the open door or the boss ends it.
    static std::vector<Cell> ChoosePath();
    // Goes on from the tutorial on screen as a player's tap would: the spotlight's step, the
    // lifted button pressed, or the dialogue read.
    static void TapTutorial();

protected:
    void Update() override;

private:
    // Reads a tutorial in the way as a player would, after a moment: true while one is shown.
    bool ReadTutorial();
    float readingFor_ = 0;
};
