#pragma once
#include <map>
#include <string>
#include <vector>

#include "tests/board/LevelFixture.h"
#include "board/BaseMapItem.h"
#include "board/MapCtrl.h"
#include "core/Pool.h"
#include "objects/Obs_box.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"
#include "objects/Obs_gemStone.h"

// A level board in the board scene with its objects drawn from seven rows of seven characters
// (rows 1-7; row 0 holds the door), a fixed seed and a small elite table. The enemy phase can be
// started for chosen actors; the board's hand-off then runs as in play.
class ObjectBoardTest : public LevelTest {
protected:
    static inline const std::map<char, int> kCell = {
        {'.', 0},    {'H', 1000}, {'#', 5021}, {'b', 5022}, {'s', 5023}, {'K', 5024}, {'i', 5031}, {'V', 5034},
        {'A', 4001}, {'B', 4002}, {'C', 4003}, {'l', 4004}, {'r', 4005}, {'d', 4006}, {'M', 4008},
        {'g', 4011}, {'G', 4012}, {'J', 4013}, {'X', 4014}};

    void SetUp() override {
        LevelTest::SetUp();
        auto cells = [](std::vector<std::vector<int>> v) { return v; };
        const auto ring = cells({{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}});
        const auto cross = cells({{-1, 0}, {0, -1}, {0, 1}, {1, 0}});
        auto wide = ring;
        for (auto c : cells({{-2, 0}, {0, -2}, {0, 2}, {2, 0}})) wide.push_back(c);
        content.elites[4001] = {4, {1013}, ring};
        content.elites[4002] = {4, {5029}, cross};
        content.elites[4003] = {3, {5033}, wide};
        content.elites[4004] = {3, {-1}, cells({{0, -1}})};
        content.elites[4005] = {3, {-1}, cells({{0, 1}})};
        content.elites[4006] = {4, {-1}, cells({{1, 0}})};
        content.elites[4007] = {5, {5030}, ring};
        content.elites[4008] = {5, {5036, 4009}, wide};
        content.elites[4009] = {2, {-1}, ring};
        content.elites[4010] = {3, {-1}, {{-1}}};
        content.elites[4011] = {3, {-1}, cells({{0, -1}})};
        content.elites[4014] = {12, {-1}, cross};
        content.props[5029] = {5029, 1005};
        content.props[5036] = {5036, 1010};
        content.props[5122] = {5122, 1003};
        content.props[5003] = {5026, 1001, 0.85f};
        content.gemMoney = {{1, 1}, {2, 5}, {3, 10}};
    }

    // Builds and starts the level and waits for the player's first turn.
    void StartBoard(const std::vector<std::string>& rows, int goal = 30, int condition_1 = -1) {
        MakeLevel(goal, {1, 0, 0, 0, 0, 0});
        BoardContent::Grid obs;
        for (const auto& row : rows) {
            obs.emplace_back();
            for (char ch : row) obs.back().push_back(kCell.at(ch));
        }
        content.obsLayers[kLevel] = obs;
        content.levels[kLevel].condition_1 = condition_1;
        StartLevel();
        ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    }

    template <typename T>
    T* At(int high, int wide) const {
        GameObject* obj = cfg.MapObjectAt(high, wide);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    Obs_enemy_elite* Elite(int high, int wide) const { return At<Obs_enemy_elite>(high, wide); }
    BaseMapItem* Cell(int high, int wide) const { return At<BaseMapItem>(high, wide); }

    // Runs the enemy phase with `attackers` acting first, then `movers`, as the planning would
    // list them; true when the board has settled and handed the next turn to the player.
    // `each` runs after every frame of the phase.
    bool RunEnemyPhase(const std::vector<GameObject*>& attackers, const std::vector<GameObject*>& movers = {},
                       const std::function<void()>& each = nullptr, float seconds = 20) {
        cfg.isCanCtrlRole = false;
        cfg.list_doAtk.clear();
        cfg.list_enemyMoveList.clear();
        for (GameObject* a : attackers) cfg.list_doAtk.emplace_back(a);
        for (GameObject* m : movers) cfg.list_enemyMoveList.emplace_back(m);
        cfg.mapCtrl->DetectionOtherAtk();
        Step();
        return RunUntil([&] {
            if (each) each();
            return PlayerMayAct();
        }, seconds);
    }
    // Watches an object through a phase: true once it has gone back to the pool (the refill may
    // take it out again later).
    static std::function<void()> WatchRecycled(GameObject* obj, bool& recycled) {
        recycled = false;
        return [obj, &recycled] { recycled = recycled || !obj->activeSelf(); };
    }
    int Tally(int key) const {
        auto it = cfg.dic_curSuccessNumber.find(key);
        return it == cfg.dic_curSuccessNumber.end() ? 0 : it->second;
    }
    // Gives the cell's object back to the pool and empties the cell.
    void ClearCell(int high, int wide) {
        if (GameObject* obj = cfg.MapObjectAt(high, wide)) Pool::GetInstance()->Recovery(obj);
        cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    }
    // An elite of `mapType` made in the cell (emptied first) as if placed at the level start, and
    // dropped in.
    GameObject* MakeElite(int high, int wide, int mapType) {
        ClearCell(high, wide);
        GameObject* obj = cfg.mapCtrl->CreatItem("SceneObj/" + std::to_string(mapType));
        auto* elite = obj->GetComponent<Obs_enemy_elite>();
        elite->InitState(high, wide, mapType, Vector3(static_cast<float>(wide), cfg.map_allHigh - high, 0), false, true,
                         BaseConfigs::PtEnemyType::Default);
        cfg.ChangeMapArrayObjs(high, wide, mapType, obj);
        elite->GameStartDrop();
        return obj;
    }
    // Lays ordinary enemies over the empty cells of rows 1-7, as the refill does.
    void FillEmpty() {
        cfg.mapCtrl->NoneCreatEnemy();
        Step(60);
    }
};
