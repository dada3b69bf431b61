#pragma once
#include <string>
#include <vector>

#include "core/ui/UIMgr.h"

namespace DiruRori {

// Opens a panel by path unless it is open already, or on its way in behind the switch curtain (the
// manager records it at once). The manager opens a path as often as it is asked, and the second copy
// can neither be closed nor replaced: every button, jump and shortage that opens a panel by path goes
// through here, so that a hurried second tap (the curtain takes a moment to cover the button) opens
// nothing more. True when it opened the panel.
inline bool OpenOnce(const std::string& p_path, bool p_uiAni, const std::vector<std::string>& p_desUIPath = {}) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui || ui->IsActive(p_path)) return false;
    ui->UICreate(p_path, p_uiAni, p_desUIPath);
    return true;
}

}  // namespace DiruRori
