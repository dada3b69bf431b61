#pragma once

// Registers the level screens' components (the level screen and its widgets, the spotlight,
// pointing hand and result screen) with the ComponentRegistry, so that panel and scene templates
// can name them, from one object file: whoever opens those panels calls Registered() once to keep
// it linked.
class LevelComponents {
public:
    static bool Registered();
};
