#pragma once
// The equipment controller on a small board with every item in the library (EquipmentStock.h),
// the sounds played recorded, and a skill button laid out as the level screen's.
#include <algorithm>
#include <string>
#include <vector>

#include "EquipmentStock.h"
#include "ObjectBoardFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "objects/EquipmentBase.h"
#include "objects/GameEquipSkill.h"

class EquipmentTest : public ObjectBoardTest {
protected:
    using Cfg = BaseConfigs;

    std::vector<std::string> sounds;

    void SetUp() override {
        ObjectBoardTest::SetUp();
        StockEquipment();
        content.playSound = [this](const std::string& name) { sounds.push_back(name); };
    }
    void TearDown() override {
        content.playSound = nullptr;
        ClearEquipment();
        ObjectBoardTest::TearDown();
    }

    static GameEquipSkill& Equip() { return *GameEquipSkill::GetInstance(); }
    static int Durability(int id) { return LocalSaveMgr::accountDat->equipmentLibrary[id].durability; }
    static bool ItemObjectExists() { return GameObject::Find("equipment") != nullptr; }
    BaseRole* Hero() const { return cfg.baseRole.Get(); }
    bool Played(const std::string& name) const { return std::find(sounds.begin(), sounds.end(), name) != sounds.end(); }

    // A skill button as the level screen lays it out: icon, "in use" text, frame, uses counter.
    static Button* MakeSkillButton() {
        GameObject* go = GameObject::Create("skill");
        auto* button = go->AddComponent<Button>();
        for (const char* name : {"icon", "text_using", "frame", "count"}) {
            GameObject* child = GameObject::Create(name);
            child->transform()->SetParent(go->transform(), false);
        }
        go->transform()->Find("count")->gameObject()->AddComponent<Text>();
        return button;
    }
    static std::string Counter(GameObject* button) {
        return button->transform()->GetChild(3)->gameObject()->GetComponent<Text>()->text();
    }
};
