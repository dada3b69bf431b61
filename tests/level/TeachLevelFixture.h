#pragma once
#include <string>

#include "core/Global.h"
#include "core/ui/UIMgr.h"
#include "engine/resources/Resources.h"
#include "tests/board/LevelFixture.h"

// A packaged level with its tutorial: the game's content, a data folder of the test's own, the
// panel manager (kept across the level's scene load) and the application object.
class TeachLevelTest : public LevelTest {
protected:
    void OpenTeachLevel(const std::string& kind) {
        OpenDataFolder(kind);
        content.Clear();
        Resources::SetRoot(HEROLINK_RESOURCE_DIR);
        Resources::ClearCache();
        GameObject* manager = GameObject::Create("UIMgr");
        manager->AddComponent<DiruRori::UIMgr>();
        Object::DontDestroyOnLoad(manager);
        GameObject::Create("Global")->AddComponent<DiruRori::Global>();
        Step();
        DiruRori::Global::Instance()->playRocketAnimation = false;
        DiruRori::UIMgr::Instance()->HideLoadTag();
    }
};
