#pragma once
#include <string>

// One step of a tutorial dialogue. Minimal stand-in until the tutorial overlay is built; the
// application object only passes arrays of it through.
struct TeachInfo {
    std::string text;
};
