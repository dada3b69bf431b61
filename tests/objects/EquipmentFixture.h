#pragma once
// The equipment controller on a small board: every item in the library with 3 uses left, the
// sounds played recorded, and a skill button laid out as the level screen's.
#include <algorithm>
#include <string>
#include <vector>

#include "ObjectBoardFixture.h"
#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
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
        LocalSaveMgr::Reset();
        LocalSaveMgr::accountDat = AccountSave(true);
        auto& equip = Ostframework::ConfigLoadMgr::equipConfigMgr;
        equip.Clear();
        // type 1 and 2 are weapons, 3 and 4 shields and props (the sounds follow the type).
        const int types[][2] = {{2001, 1}, {2003, 1}, {2004, 2}, {2010, 2}, {2018, 2}, {2034, 3}, {2037, 3},
                                {2038, 3}, {2044, 3}, {2052, 3}, {2054, 4}, {2056, 4}};
        for (const auto& [id, type] : types) {
            auto row = std::make_shared<equip_Config>();
            row->id = id;
            row->type = type;
            row->durable = 5;
            equip.dict[id] = row;
            equip.list.push_back(row);
            LocalSaveMgr::accountDat->equipmentLibrary[id] = EquipmentDat(id);
            LocalSaveMgr::accountDat->equipmentLibrary[id].durability = 3;
        }
        content.playSound = [this](const std::string& name) { sounds.push_back(name); };
    }
    void TearDown() override {
        content.playSound = nullptr;
        Ostframework::ConfigLoadMgr::equipConfigMgr.Clear();
        LocalSaveMgr::Reset();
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
