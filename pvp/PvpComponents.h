#pragma once

// Registers the match screens' components with the ComponentRegistry (so panel templates can name
// them) from one object file: whoever opens match panels calls Registered() once to keep it linked.
class PvpComponents {
public:
    static bool Registered();
};
