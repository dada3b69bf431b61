#include "app/GameScreens.h"

#include "app/CommandLine.h"
#include "app/GameWiring.h"
#include "app/ScreenRegistry.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "level/UI_Teach.h"
#include "menus/UI_Login.h"

namespace {
// The title with the login panel over it, switched to one of its windows once it has slid in.
void OpenLogin(void (UI_Login::*window)()) {
    ScreenRegistry::OpenPanelAlone("UIPrefabs/UI_Logo");
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    ui->UICreate("UIPrefabs/UI_Login", false);
    if (!window) return;
    UI_Login* login = ui->uiObjs["UIPrefabs/UI_Login"]->GetComponent<UI_Login>();
    login->Invoke("OpenWindow", 0.5f, [login, window] { (login->*window)(); });
}
}  // namespace

void AddGameScreens() {
    // The level screen comes with its level: --level ID, else the first level.
    ScreenRegistry::Add({"UIGame"}, [](const CommandLine& cl) { StartLevelDirectly(cl.level.value_or(1), cl.autoplay); });
    // The hub as a returning player sees it: the comic and the hub's first tutorial already seen.
    ScreenRegistry::Add({"UIMain", "UI_Main"}, [](const CommandLine&) {
        OpenLocalAccount();
        LocalSaveMgr::TeachFinish(-1);
        LocalSaveMgr::TeachFinish(UI_Teach::kHubTeachId);
        ScreenRegistry::OpenPanelAlone("UIPrefabs/UI_Main");
    });
    ScreenRegistry::Add({"UI_Login"}, [](const CommandLine&) { OpenLogin(nullptr); });
    ScreenRegistry::Add({"UI_Login/regist"}, [](const CommandLine&) { OpenLogin(&UI_Login::BtZemboRegistCallback); });
    ScreenRegistry::Add({"UI_Login/login"}, [](const CommandLine&) { OpenLogin(&UI_Login::BtZemboLoginCallback); });
}
