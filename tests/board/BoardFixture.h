/*
 * Builds a bare board straight in the shared BaseConfigs, without a scene or level data, so that
 * the board rules can be asked about hand-placed objects. SetUp sizes the two grids before it
 * places the hero, since Place writes into them. A test then places objects, links them in path
 * order with Link and asks MayLink about the next one.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "objects/Obs_box.h"
#include "objects/Obs_endPoint.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"
#include "objects/Obs_gemStone.h"

using Colour = BaseConfigs::PtEnemyType;

// An empty 8 x 7 level board with the hero at (5, 3); objects are placed by map type.
class BoardTest : public ::testing::Test {
protected:
    BaseConfigs& cfg = BaseConfigs::GetInstance();

    void SetUp() override {
        Engine::Reset();
        Random::InitState(11);
        cfg.ResetRun(5, BaseConfigs::GameType::LevelMode);
        // The number grid and the object grid have the same shape and are indexed [high][wide].
        cfg.mapArray.assign(cfg.map_allHigh, std::vector<int>(cfg.map_allWide, 0));
        cfg.mapObjects.assign(cfg.map_allHigh, std::vector<Ref<GameObject>>(cfg.map_allWide));
        hero = Place<BaseRole>(5, 3, BaseConfigs::MapType_Player);
    }
    void TearDown() override { Engine::Reset(); }

    template <typename Behaviour>
    Behaviour* Place(int high, int wide, int mapType, Colour colour = Colour::Default, int hp = 0) {
        GameObject* go = GameObject::Create("cell_" + std::to_string(high) + "_" + std::to_string(wide));
        // Row 0 is the top row: with 8 rows, the hero at (5, 3) stands at x 3, y 8 - 5 = 3.
        go->transform()->SetPosition(Vector3(wide, cfg.map_allHigh - high, 0));
        auto* cell = go->AddComponent<BaseMapItem>();
        auto* obs = go->AddComponent<Behaviour>();
        obs->high = high;
        obs->wide = wide;
        obs->mapType = mapType;
        obs->hp = hp;
        // Decided at compile time: a behaviour without an enemyType field still builds, and its
        // colour argument is ignored.
        if constexpr (requires { obs->enemyType; }) obs->enemyType = colour;
        cell->InitState(high, wide, mapType, -10, false);
        cfg.ChangeMapArrayObjs(high, wide, mapType, go);
        return obs;
    }
    Obs_enemy* Enemy(int high, int wide, Colour colour) {
        return Place<Obs_enemy>(high, wide, BaseConfigs::MapType_Enemy_Pt, colour);
    }
    // Links an object as its accepted touch would, with its kind's attack change (the rules are
    // not asked).
    void Link(BaseObs* obs, int attackChange = 0) {
        obs->isSelect = true;
        cfg.SelectGameTarget(obs->mapType, obs->gameObject(), true, attackChange);
        // Read after the selection call, when the list already holds this object, so the first
        // link gets index 0.
        obs->selectIndex = static_cast<int>(cfg.list_curSelect.size()) - 1;
    }
    bool MayLink(BaseObs* obs, Colour colour = Colour::Default) {
        return cfg.DetectionIsCanMouseChoose(obs->high, obs->wide, obs->mapType, colour, obs->hp);
    }

    BaseRole* hero = nullptr;
};
