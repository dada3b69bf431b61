#pragma once
#include "core/ui/UIBase.h"
#include "menus/UI_LogoBase.h"

// The title panel: the game's name, its version (marked as a test server's) and the title
// music; a tap anywhere opens the login panel above it.
class UI_Logo : public UI_LogoBase, public DiruRori::UIBase {
public:
    void Refresh() override {}
    void SelfClickCallback();
    // The version text: "<name>.<code>", followed by the test-server word on a test server.
    static std::string VersionText(const std::string& p_name, int p_code, bool p_testServer);

protected:
    void Start() override;
};
