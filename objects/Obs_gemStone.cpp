/*
 * Carries a pick-up from its start to its collection. InitState dresses it and GetMoveTarget
 * claims a cell in the shared map, then Update moves the hop until MoveEnd lands it and strikes
 * whatever stood there. A later GetHurt gives the cell up and runs the same claim again, while Die
 * pays the reward, clears the cell and hands the object back to the pool. The map is written when
 * a hop starts, so it runs ahead of what is seen on screen.
 */
#include "objects/Obs_gemStone.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BoardContent.h"
#include "board/MapCtrl.h"
#include "core/Pool.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "level/GameUICtrl.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
constexpr int kCoinsId = 1001;
constexpr int kGemGoalKey = 6;
}  // namespace

bool Obs_gemStone::InitState(int _high, int _wide, int _mapType, const Vector3& _startPos, int _gemStoneType,
                             int _targetHigh, int _targetWide) {
    auto& cfg = Configs();
    // Props carry level 0, and that 0 is what ReportHop sends for them.
    gemStoneType = _mapType == Cfg::MapType_GemStone ? _gemStoneType : 0;
    high = _high;
    wide = _wide;
    mapType = _mapType;
    startPos = _startPos;
    pt_scaleV3 = Vector3(1, 1, 1);
    select_scaleV3 = Vector3(1.1f, 1.1f, 1.1f);
    transform()->SetLocalScale(pt_scaleV3);
    if (_mapType == Cfg::MapType_GemStone) {
        Cfg::PlaySound("ding");
        if (!cfg.first_gemStone) cfg.first_gemStone = gameObject();
        ShowSparkle();
    }
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(_high, _wide, _mapType, -10, false);
    isSelect = false;
    return GetMoveTarget(_targetHigh, _targetWide);
}

// The gem's looping sparkle of its level, owned by the gem.
void Obs_gemStone::ShowSparkle() {
    // A sparkle left from an earlier set-up goes back to the pool first, so two never run on one
    // gem.
    if (GameObject* old = childObj.Get()) Pool::GetInstance()->Recovery(old);
    childObj = Pool::GetInstance()->CreatEffAni("GemStone", Vector3(), true, transform(), false,
                                                "gs" + std::to_string(gemStoneType) + "_", 1, 9, 1, nullptr, 0.1f);
    if (GameObject* sparkle = childObj.Get()) {
        const float s = BoardContent::Get().GemEffectScale(gemStoneType);
        sparkle->transform()->SetLocalPosition(Vector3());
        sparkle->transform()->SetLocalScale(Vector3(s, s, 1));
    }
}

// Picks the cell, claims it in the map and starts the hop. A row of -1 asks for a random cell; any
// other row is taken as given, without checking that it is free. On false the map, the position
// and the hop are unchanged.
bool Obs_gemStone::GetMoveTarget(int _targetHigh, int _targetWide) {
    auto& cfg = Configs();
    tempMoveTargetHWList.clear();
    if (_targetHigh == -1) {
        // Row 0 is left out of the draw. A cell counts as free when it is empty or holds an
        // ordinary enemy, which is then struck on landing.
        for (int i = 1; i < cfg.map_allHigh; ++i)
            for (int j = 0; j < cfg.map_allWide; ++j) {
                const int t = cfg.mapArray[i][j];
                if (t == 0 || t == Cfg::MapType_Enemy_Pt) tempMoveTargetHWList.push_back({i, j});
            }
        if (tempMoveTargetHWList.empty()) return false;
        tempMoveTargetHW = tempMoveTargetHWList[Random::Range(0, static_cast<int>(tempMoveTargetHWList.size()))];
        // Must run before high and wide are overwritten below, because it sends them as the cell
        // the hop leaves. A given cell is not reported, so a hop replayed from the other side is
        // not sent back.
        ReportHop();
    } else {
        tempMoveTargetHW = {_targetHigh, _targetWide};
    }
    const auto [row, column] = tempMoveTargetHW;
    // The occupant has to be read before ChangeMapArrayObjs puts this object in its place.
    targetObj = cfg.MapObjectAt(row, column);
    // Rows count downwards while y grows upwards: with 8 rows, row 3 and column 2 land at x 2, y 8
    // - 3 + 0.5 = 5.5.
    const Vector3 landing(static_cast<float>(column), static_cast<float>(cfg.map_allHigh - row) + 0.5f, 0);
    hop.Start(transform()->position(), landing, 14, 1);
    high = row;
    wide = column;
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(row, column, mapType, -10, false);
    // Claiming the cell now keeps another random hop from choosing it while this one is in the
    // air.
    cfg.ChangeMapArrayObjs(row, column, mapType, gameObject());
    LastSelected();
    return true;
}

// A hop chosen here in the own turn against a human opponent is played on the opponent's board too.
void Obs_gemStone::ReportHop() const {
    const auto& cfg = Configs();
    if (cfg.gameType != Cfg::GameType::PVP_PWS_1V1 || cfg.isPVP_opponentRound || cfg.isPVP_opponentAI) return;
    using NetworkFrame::PlayerSelectItemPathInfo;
    if (MapCtrl* board = cfg.mapCtrl.Get())
        board->PVP1V1SendDoOherAtk(baseMapItem.Get(), PlayerSelectItemPathInfo(high, wide),
                                   PlayerSelectItemPathInfo(tempMoveTargetHW[0], tempMoveTargetHW[1]), gemStoneType);
}

void Obs_gemStone::Update() {
    if (hop.isCanUpdateMove && hop.Step(transform(), Time::deltaTime)) MoveEnd();
}

void Obs_gemStone::MoveEnd() {
    LandingBounce::MoveToTargetPos_1(transform(), hop.pt_targetPos);
    GameObject* struck = targetObj.Get();
    targetObj = nullptr;
    // A hop to the cell it already stands in can find this same object, which must not hurt
    // itself.
    if (struck && struck != gameObject())
        if (auto* cell = struck->GetComponent<BaseMapItem>()) cell->GetHurt(1, false, 0, 1, 1);
}

void Obs_gemStone::GetHurt(int _targetHigh, int _targetWide) {
    auto& cfg = Configs();
    cfg.GetEnemyDieAudio();
    BaseMapItem* cell = baseMapItem.Get();
    // The cell is emptied only while it still shows this type, so a different type that has moved
    // in stays. Doing this before the new draw makes the old cell a candidate again.
    if (cell && cell->isDieClearMapCof && cfg.IsInsideBoard(high, wide) && cfg.mapArray[high][wide] == mapType)
        cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    if (cell) cell->InitState(high, wide, mapType, -10, false);
    // Stops a hop still in the air, so its landing cannot strike the former target.
    hop.isCanUpdateMove = false;
    GetMoveTarget(_targetHigh, _targetWide);
}

// --- linking ---------------------------------------------------------------------------------------

void Obs_gemStone::MouseChoose() { ChooseOrLink(mapType, hp); }

void Obs_gemStone::SelectThis(bool _isAddList) {
    JoinPath(mapType, _isAddList, 0);
    ScaleTo(select_scaleV3);
}

void Obs_gemStone::RelieveSelectThis(bool _isInitiative) { LeavePath(_isInitiative, 0); }

void Obs_gemStone::LastSelected() { ScaleTo(pt_scaleV3); }

void Obs_gemStone::ScaleTo(const Vector3& _scale) {
    Tweens::Scale(transform(), _scale, 0.3f)->SetEase(Ease::OutCirc);
}

// --- collection ------------------------------------------------------------------------------------

void Obs_gemStone::Die() {
    auto& cfg = Configs();
    Cfg::PlaySound("attack_item");
    BaseMapItem* cell = baseMapItem.Get();
    if (cell) cell->isDie = true;
    // Outside level mode, a pick-up collected in the opponent's round pays nothing here.
    if (cfg.gameType == Cfg::GameType::LevelMode || !cfg.isPVP_opponentRound) GetHitReward();
    if (cell && cell->isDieClearMapCof) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    // Comes last, since the reward and the map both need the cell of a live object.
    RecoverThis();
}

// A gem pays coins but counts as one gem towards the goal: if GemMoney gives 50 for level 3,
// AddProp gets 50 coins and level 3, while goal key 6 rises by 1. A prop gives one unit, passes -1
// as its level and counts under its own goods id.
void Obs_gemStone::GetHitReward() {
    auto& cfg = Configs();
    const bool gem = mapType == Cfg::MapType_GemStone;
    const int goods = gem ? kCoinsId : cfg.GetPropCof_MapType_goodId(mapType);
    const int count = gem ? BoardContent::Get().GemMoney(gemStoneType) : 1;
    if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->AddProp(goods, count, high, wide, gem ? gemStoneType : -1, false);
    cfg.AddGameSuccessNumber(gem ? kGemGoalKey : goods, 1, true);
}

void Obs_gemStone::RecoverThis() {
    hop.isCanUpdateMove = false;
    Tweens::Kill(gameObject());
    if (GameObject* sparkle = childObj.Get()) Pool::GetInstance()->Recovery(sparkle);
    // Cleared so that the next ShowSparkle does not return the same effect a second time.
    childObj = nullptr;
    Pool::GetInstance()->Recovery(gameObject());
}
