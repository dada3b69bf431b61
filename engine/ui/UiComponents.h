#pragma once

// Registers the UI components with the ComponentRegistry (so templates can name them) from one
// object file that the canvas always pulls in: programs need no whole-archive linking for them.
class UiComponents {
public:
    // Does nothing itself; calling it keeps the registrations linked.
    static bool Registered();
};
