/*
 * Opens panels by template path: a module is looked up in the path table, the template is checked
 * first, and a panel already active is left alone rather than created twice.
 */
#include "pvp/MatchPanels.h"

#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "engine/resources/Resources.h"

using DiruRori::UIMgr;

// Throws std::out_of_range for a module with no entry in the table.
const std::string& MatchPanels::PathOf(DiruRori::UIModule p_module) { return UIMgr::ModulePaths().at(p_module); }

bool MatchPanels::Available(const std::string& p_path) {
    if (!Resources::Locate(p_path, {".json"}).empty()) return true;
    UI_Prompt::Create(WordStork::GetWord(kComingSoonWord));
    return false;
}

bool MatchPanels::Open(const std::string& p_path, bool p_curtain) {
    if (!Available(p_path)) return false;
    UIMgr* ui = UIMgr::Instance();
    if (ui->IsActive(p_path)) return false;
    ui->UICreate(p_path, p_curtain);
    return true;
}
