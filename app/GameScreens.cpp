#include "app/GameScreens.h"

#include "app/CommandLine.h"
#include "app/GameWiring.h"
#include "app/ScreenRegistry.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "level/UI_Teach.h"
#include "menus/GoodsAnimation.h"
#include "menus/UI_GoodsPrompt.h"
#include "menus/UI_Login.h"
#include "menus/UI_Store.h"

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
// The store with one tab chosen by its toggle once the store has started.
void OpenStoreTab(E UI_Store::*tab) {
    UI_Store::jumpToTarget = -1;  // no tab of its own
    ScreenRegistry::OpenPanelAlone(UI_Store::path_prefab);
    GameObject* panel = DiruRori::UIMgr::Instance()->uiObjs[UI_Store::path_prefab].Get();
    UI_Store* store = panel->GetComponent<UI_Store>();
    store->Invoke("OpenTab", 0.1f, [store, tab] {
        if (Toggle* t = (store->*tab).eToggle()) t->SetIsOn(true);
    });
}
}  // namespace

void AddGameScreens() {
    // The level screen comes with its level: --level ID, else the first level.
    ScreenRegistry::Add({"UIGame"}, [](const CommandLine& cl) {
        OpenLocalAccount();
        StartLevelFromCommandLine(cl.level.value_or(1), cl.autoplay);
    });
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
    // The reward popup and the flying goods as a delivery shows them (nothing is granted).
    ScreenRegistry::Add({"UI_GoodsPrompt"}, [](const CommandLine&) {
        ScreenRegistry::OpenPanelAlone(UI_GoodsPrompt::path_prefab);
        UI_GoodsPrompt::Instance()->Show(nullptr, {{1001, 1200}, {1015, 30}, {1002, 5}, {1003, 3}, {1007, 2},
                                                   {2001, 1}, {1016, 2}, {1042, 1}, {1013, 2}});
    });
    ScreenRegistry::Add({"GoodsAnimation", "Panel_GoodsAnimation"}, [](const CommandLine&) {
        ScreenRegistry::OpenPanelAlone("UIPrefabs/Panel_GoodsAnimation");
        GoodsAnimation::Instance()->MoveTo(1001, {0, -300, 0}, {300, 800, 0}, nullptr);
    });
    ScreenRegistry::Add({"UI_Store/boxes"}, [](const CommandLine&) { OpenStoreTab(&UI_Store::box); });
    ScreenRegistry::Add({"UI_Store/heroes"}, [](const CommandLine&) { OpenStoreTab(&UI_Store::hero); });
    ScreenRegistry::Add({"UI_Store/equipment"}, [](const CommandLine&) { OpenStoreTab(&UI_Store::equipment); });
    ScreenRegistry::Add({"UI_Store/currency"}, [](const CommandLine&) { OpenStoreTab(&UI_Store::currency); });
}
