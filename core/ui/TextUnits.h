#pragma once
#include <string>

// Lengths of UTF-8 texts counted in 16-bit text units, as the game's layout rules count them
// (a character beyond the basic plane counts two).
class TextUnits {
public:
    static int Count(const std::string& utf8);
};
