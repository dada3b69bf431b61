#pragma once

// Registers the menu screens' components with the ComponentRegistry (so panel templates can name
// them) from one object file: whoever opens menu panels calls Registered() once to keep it linked.
class MenuComponents {
public:
    static bool Registered();
};
