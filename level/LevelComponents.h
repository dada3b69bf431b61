#pragma once

// Registers the spotlight, pointing hand and result screen components with the ComponentRegistry (so panel and
// scene templates can name them) from one object file: whoever opens those panels calls
// Registered() once to keep it linked.
class LevelComponents {
public:
    static bool Registered();
};
