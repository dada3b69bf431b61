/*
 * Turns a screen name into a function that opens it. Find looks for an opener under that exact
 * name, then for one whose name leads to the same template, and at last falls back to
 * OpenPanelAlone if the template exists. TemplatePath makes names comparable by bringing modules
 * and templates to one path form. Openers live in one shared map, so special screens must be added
 * before they are looked up.
 */
#include "app/ScreenRegistry.h"

#include <algorithm>
#include <utility>

#include "app/GameWiring.h"
#include "core/FirstScene.h"
#include "core/ui/UIMgr.h"
#include "engine/object/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace {
using DiruRori::UIModule;

// The modules by the names they are called in code.
const std::pair<const char*, UIModule> kModules[] = {
    {"UIMain", UIModule::UIMain},
    {"UIGame", UIModule::UIGame},
    {"UIGameEnd", UIModule::UIGameEnd},
    {"UIMap", UIModule::UIMap},
    {"GoodsAnimation", UIModule::GoodsAnimation},
    {"UIGameTeach", UIModule::UIGameTeach},
    {"UI_PVP1V1Main", UIModule::UI_PVP1V1Main},
    {"UI_PVP1V1Shop", UIModule::UI_PVP1V1Shop},
    {"UI_PVP1V1Bag", UIModule::UI_PVP1V1Bag},
    {"UI_PVP1V1Start", UIModule::UI_PVP1V1Start},
    {"UI_PVP1V1End", UIModule::UI_PVP1V1End},
    {"UI_PVP1V1RankList", UIModule::UI_PVP1V1RankList},
    {"UI_PVP1V1GameShop", UIModule::UI_PVP1V1GameShop},
    {"UI_PVPLoadingView", UIModule::UI_PVPLoadingView},
};

constexpr const char* kPanelScene = "ScreenAlone";
constexpr const char* kPrefix = "UIPrefabs/";
}  // namespace

std::map<std::string, ScreenRegistry::Opener>& ScreenRegistry::Openers() {
    // Created on first use, so adding openers does not depend on the order in which static objects
    // are set up.
    static std::map<std::string, Opener> openers;
    return openers;
}

void ScreenRegistry::Add(const std::vector<std::string>& names, Opener open) {
    for (const std::string& name : names) Openers()[name] = open;
}

void ScreenRegistry::Clear() { Openers().clear(); }

std::string ScreenRegistry::TemplatePath(const std::string& name) {
    if (name.empty()) return "";
    for (const auto& [module, id] : kModules)
        if (name == module) return DiruRori::UIMgr::ModulePaths().at(id);
    // Tests whether the name starts with the prefix: "Panel_Game" becomes "UIPrefabs/Panel_Game",
    // which itself comes back unchanged. Whether the template exists is not checked here but in
    // Find.
    return name.rfind(kPrefix, 0) == 0 ? name : kPrefix + name;
}

std::vector<std::string> ScreenRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, open] : Openers()) names.push_back(name);
    // A module that also has an opener is already listed, so it is skipped to keep names unique.
    for (const auto& [module, id] : kModules)
        if (!Openers().contains(module)) names.emplace_back(module);
    std::sort(names.begin(), names.end());
    return names;
}

std::function<void()> ScreenRegistry::Find(const std::string& name, const CommandLine& cl, std::string& error) {
    // The result owns a copy of the opener but only refers to `cl`, so the command line must
    // outlive it.
    if (auto it = Openers().find(name); it != Openers().end()) return [open = it->second, &cl] { open(cl); };
    const std::string path = TemplatePath(name);
    // A module or template whose opener goes by another of its names.
    for (const auto& [other, open] : Openers())
        if (!path.empty() && TemplatePath(other) == path) return [open, &cl] { open(cl); };
    // An empty name gives an empty path and also ends here, as an error.
    if (path.empty() || Resources::Locate(path, {".json"}).empty()) {
        error = "no screen named \"" + name + "\" (a panel module or a template under resources/UIPrefabs)";
        return nullptr;
    }
    return [path] { OpenPanelAlone(path); };
}

bool ScreenRegistry::Open(const std::string& name, const CommandLine& cl, std::string& error) {
    std::function<void()> open = Find(name, cl, error);
    if (open) open();
    return static_cast<bool>(open);
}

void ScreenRegistry::OpenPanelAlone(const std::string& path) {
    ConnectGameServices();
    OpenLocalAccount();
    // Started as the game starts: the panel goes on the first scene, with everything around it.
    if (FirstScene::Built() && DiruRori::UIMgr::Instance()) {
        DiruRori::UIMgr::Instance()->UICreate(path, false);
        return;
    }
    // The builder runs when the scene loads, possibly after this function has returned, so it
    // holds its own copy of the path.
    SceneManager::RegisterScene(kPanelScene, [path](Scene&) {
        // The manager is created only when there is none; the next line relies on the new
        // component having set Instance.
        if (!DiruRori::UIMgr::Instance()) GameObject::Create("UIMgr")->AddComponent<DiruRori::UIMgr>();
        DiruRori::UIMgr::Instance()->UICreate(path, false);
    });
    SceneManager::LoadScene(kPanelScene);
}
