#pragma once

// Registers the UI framework's components with the ComponentRegistry (so panel templates can name
// them) from one object file that the panel manager pulls in: no whole-archive linking is needed.
class CoreUiComponents {
public:
    // Does nothing itself; calling it keeps the registrations linked.
    static bool Registered();
};
