#include "core/ui/UI_AlertWindow.h"

#include "core/Global.h"
#include "core/ui/UIMgr.h"

namespace DiruRori {

namespace {
const char* kPath = "UIPrefabs/UI_AlertWindow";
}

void UI_AlertWindow::Create(const std::string& p_content, const std::string& p_bt1, const std::string& p_bt2,
                            std::function<void()> p_callback) {
    Create(AlertWindowData{p_content, p_bt1, p_bt2, std::move(p_callback)});
}

void UI_AlertWindow::Create(const AlertWindowData& p_data) {
    if (Instance()) {
        Global::Instance()->AddAlertWindow(p_data);
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    ui->UICreate(kPath, false);
    ui->uiObjs[kPath]->AddComponent<UI_AlertWindow>()->data = p_data;
}

void UI_AlertWindow::BtYesCallback() {
    auto callback = data.callback;
    UIMgr::Instance()->UIDestroy(kPath, false);
    if (callback) callback();
}

}  // namespace DiruRori
