#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "board/BaseConfigs.h"
#include "core/ui/UIMgr.h"
#include "engine/object/GameObject.h"
#include "level/UI_Teach.h"
#include "tests/support/Finger.h"

// The way a player goes home from wherever the game stands: the close, back, exit and home buttons
// of the panel on top, the settings' quit in a level, a tap on a panel that closes on any tap, the
// back key for the quit question; the tutorial's skip or its lifted object. Home is the hub with
// nothing over it, the chapter map of a player who has no home button yet, or the login.
namespace WayHome {

// The open panels that lie over the others without being a screen of their own: the toast (hidden
// between texts), the flights of goods.
inline bool Passing(const std::string& panel) { return panel == "UI_Prompt" || panel == "Panel_GoodsAnimation"; }

// The topmost shown panel under the panel root that is a screen of its own, or empty.
inline std::string TopPanel(GameObject** object = nullptr) {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    GameObject* root = ui ? ui->uiParent.Get() : nullptr;
    if (!root) return "";
    for (int i = root->transform()->childCount() - 1; i >= 0; --i) {
        GameObject* go = root->transform()->GetChild(i)->gameObject();
        if (!go->IsAlive() || !go->activeInHierarchy()) continue;
        std::string name = go->name.ends_with("(Clone)") ? go->name.substr(0, go->name.size() - 7) : go->name;
        if (Passing(name)) continue;
        if (object) *object = go;
        return name;
    }
    return "";
}

inline bool Busy() {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    return Finger::Switching() || (ui && ui->showLoading > 0);
}

inline bool AtHome() {
    if (Busy() || UI_Teach::Instance()) return false;
    GameObject* top = nullptr;
    const std::string name = TopPanel(&top);
    if (name == "UI_Main" || name == "UI_Login") return true;
    if (name == "UI_Map") {
        GameObject* home = Finger::Find(top, "home");
        return !home || !home->activeInHierarchy();
    }
    return false;
}

// Steps until the switch curtain and the loading tag are gone, for a bounded real time (the server
// answers at its own pace).
inline void Settle(float realSeconds = 10.0f) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(realSeconds * 1000));
    while (Busy() && std::chrono::steady_clock::now() < end) {
        Finger::Step();
        std::this_thread::yield();
    }
}

// The buttons that lead back, by the panel they are on, in the order a player would try them.
inline std::vector<std::string> BackButtons(const std::string& panel) {
    if (panel == "Panel_Game") return {"btn_noSkinAtk", "btn_option"};
    if (panel == "UI_Set") return {"quit", "esc"};
    if (panel == "Panel_GameEnd") return {"btn_j_box", "btn_toJD", "btn_toNext"};
    return {"no", "esc", "btn_exit", "backGame", "loginBack", "registBack", "Image_levelSelectBan", "home", "cont", "skip"};
}

// A tap on the object, told before the tap (which may destroy it).
inline std::string Press(GameObject* go, const std::string& how) {
    const std::optional<Vector2> at = Finger::OpenPoint(go);
    if (!at) return "";
    const std::string told = how + Finger::PathOf(go);
    Finger::TapAt(*at);
    return told;
}

// One step homewards; what it did, or empty when it found nothing to do.
inline std::string StepHome() {
    if (UI_Teach* teach = UI_Teach::Instance()) {
        for (GameObject* go : {teach->skip.gObject.Get(), teach->LiftedObject()})
            if (go && go->activeInHierarchy())
                if (std::string did = Press(go, "tutorial: "); !did.empty()) return did;
        Finger::TapAt({270, 480});
        return "tutorial: a tap on its overlay";
    }
    GameObject* top = nullptr;
    const std::string panel = TopPanel(&top);
    if (!top) return "";
    // The level's spotlight and the match's first-move screen answer a release anywhere.
    if (panel == "Panel_GameTeach" || panel == "Panel_PVP1V1Start") {
        Finger::TapAt({270, 480});
        return "tap anywhere on " + panel;
    }
    for (const std::string& name : BackButtons(panel))
        if (GameObject* go = Finger::Find(top, name); go && go->activeInHierarchy())
            if (std::string did = Press(go, "tap "); !did.empty()) return did;
    // A panel that closes on any tap on it (the tooltip, the goods popup, the opened box).
    if (Finger::Reachable(top)) return Press(top, "tap ");
    return "";
}

// Goes home within `maxSteps` steps; the failure names where it stuck and what it tried.
inline testing::AssertionResult Go(int maxSteps = 40) {
    std::string trail;
    for (int i = 0; i < maxSteps; ++i) {
        Settle();
        Finger::Run(0.2f);
        Settle();
        if (AtHome()) return testing::AssertionSuccess();
        std::string did = StepHome();
        if (did.empty()) {
            // Nothing to tap: the game may be busy (a hero walking, the opponent's turn).
            Finger::Run(1.0f);
            did = "waited";
        }
        trail += "\n  " + did;
        Finger::Run(0.3f);
    }
    Settle();
    if (AtHome()) return testing::AssertionSuccess();
    // Why each way back was closed.
    GameObject* top = nullptr;
    const std::string panel = TopPanel(&top);
    std::string closed;
    for (const std::string& name : BackButtons(panel))
        if (GameObject* go = top ? Finger::Find(top, name) : nullptr) closed += "\n  " + std::string(Finger::Reachable(go).message());
    return testing::AssertionFailure() << "no way home from " << Finger::PanelsText() << " (top: " << panel << ") in "
                                       << maxSteps << " steps:" << trail << "\nthe ways back:" << closed;
}

}  // namespace WayHome
