#include "level/UI_Teach.h"

#include "core/Global.h"
#include "core/ui/UIMgr.h"

void UI_Teach::EnableTeach(int p_teachSaveID, const std::vector<TeachInfo>& p_infos) {
    if (Instance()) {
        DiruRori::Global::Instance()->AddNextTeach(TeachQueue{p_teachSaveID, p_infos});
        return;
    }
    auto* ui = DiruRori::UIMgr::Instance();
    ui->UICreate("UIPrefabs/UI_Teach", false);
    UI_Teach* teach = ui->uiObjs["UIPrefabs/UI_Teach"]->AddComponent<UI_Teach>();
    teach->teachSaveID = p_teachSaveID;
    teach->infos = p_infos;
}
