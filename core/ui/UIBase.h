#pragma once

namespace DiruRori {

// The panel interface: every panel template carries, on its root, one component implementing it.
class UIBase {
public:
    virtual ~UIBase() = default;
    // Re-reads the model (save, tables, run state) into the panel's widgets.
    virtual void Refresh() = 0;
    // Called by the panel manager just before it destroys the panel.
    virtual void OnClose() {}
};

}  // namespace DiruRori
