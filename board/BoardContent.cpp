/*
 * Keeps the tables the board reads in maps by id and answers lookups with a fallback instead of an
 * error: null, -1, 0, 1 or a default row. The hero's saved hit points go through three replaceable
 * functions, which Clear points at a local counter. Get hands out one shared object and clears it
 * on first use, so those functions exist before anyone asks. Pointers into the maps last only
 * until their row is removed, as Clear does.
 */
#include "board/BoardContent.h"

#include <algorithm>

BoardContent& BoardContent::Get() {
    static BoardContent content;
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        content.Clear();
    }
    return content;
}

// Replaces the functions as well as the rows, so custom ones must be installed after this call.
// enemyAtkRange is kept.
void BoardContent::Clear(int _savedHp) {
    levels.clear();
    obsLayers.clear();
    enemyLayers.clear();
    randomEnemyLayers.clear();
    heroes.clear();
    gemMoney.clear();
    elites.clear();
    boxRewards.clear();
    props.clear();
    useHeroId = 3001;
    localHeroHp = _savedHp;
    getHeroHp = [this] { return localHeroHp; };
    // Stops at 0: 5 less 7 leaves 0. Adding has no upper limit here; ChangeRoleHp caps its own
    // gains.
    removeHeroHp = [this](int n) { localHeroHp = std::max(0, localHeroHp - n); };
    addHeroHp = [this](int n) { localHeroHp += n; };
    playSound = nullptr;
    chargeLevelFee = nullptr;
    levelEnd = nullptr;
    prepareRun = nullptr;
}

const Level_ReadConfigs* BoardContent::LevelRow(int _level) const {
    auto it = levels.find(_level);
    return it == levels.end() ? nullptr : &it->second;
}

const BoardContent::Grid* BoardContent::ObsLayer(int _level) const {
    auto it = obsLayers.find(_level);
    return it == obsLayers.end() ? nullptr : &it->second;
}

const BoardContent::Grid* BoardContent::EnemyLayer(int _level, bool _random) const {
    if (_random) {
        auto it = randomEnemyLayers.find(_level);
        // A level without a random layer falls through to its fixed one.
        if (it != randomEnemyLayers.end()) return &it->second;
    }
    auto it = enemyLayers.find(_level);
    return it == enemyLayers.end() ? nullptr : &it->second;
}

BoardContent::HeroRow BoardContent::Hero(int _heroId) const {
    auto it = heroes.find(_heroId);
    return it == heroes.end() ? HeroRow{} : it->second;
}

int BoardContent::PropItemId(int _propId) const {
    auto it = props.find(_propId);
    return it == props.end() ? -1 : it->second.itemId;
}

int BoardContent::PropGoodId(int _mapType) const {
    // Rows are visited by rising id, so the lowest id wins when two share a map type.
    for (const auto& [id, row] : props)
        if (row.itemId == _mapType) return row.goodId;
    return -1;
}

int BoardContent::GemMoney(int _gemLevel) const {
    auto it = gemMoney.find(_gemLevel);
    return it == gemMoney.end() ? 0 : it->second;
}

float BoardContent::GemEffectScale(int _gemLevel) const {
    auto it = props.find(5000 + _gemLevel);
    return it == props.end() ? 1.0f : it->second.goodsize_scene;
}

const BoardContent::EliteRow* BoardContent::Elite(int _mapType) const {
    auto it = elites.find(_mapType);
    return it == elites.end() ? nullptr : &it->second;
}

const std::vector<BoardContent::Goods>& BoardContent::BoxReward(int _level) const {
    // Static, so the returned reference stays valid for a level without rewards.
    static const std::vector<Goods> none;
    auto it = boxRewards.find(_level);
    return it == boxRewards.end() ? none : it->second;
}

int BoardContent::HeroHp() const { return getHeroHp ? getHeroHp() : 0; }
void BoardContent::RemoveHeroHp(int _num) const {
    if (removeHeroHp) removeHeroHp(_num);
}
void BoardContent::AddHeroHp(int _num) const {
    if (addHeroHp) addHeroHp(_num);
}
