/*
 * Drives one ordinary enemy from its drop onto the board to its return to the pool. InitState
 * parks it high above its cell, and Update reveals it at the board's top. The fields high and
 * wide, the shared mapArray and targetPos must agree: the map is changed first and the tween to
 * targetPos follows. In the enemy phase DetectionDoAtk lists the enemy, DoAtk strikes, and the end
 * of the attack animation hands the turn on through OnAnimationComplete. Falling is also split in
 * two, with DetectionPosDrop planning and DoPosDrop moving.
 */
#include "objects/Obs_enemy.h"

#include "board/ArcHop.h"
#include "board/BaseMapItem.h"
#include "board/BoardContent.h"
#include "board/MapCtrl.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/random/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "objects/Obj_sw_tx.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
}  // namespace

void Obs_enemy::Awake() {
    BaseObs::Awake();
    pt_scaleV3 = Vector3(1, 1, 1);
    select_scaleV3 = Vector3(1.3f, 1.3f, 1.3f);
    canAtkIndexArr = BoardContent::Get().enemyAtkRange;
    spineAni = GetComponent<SkeletonAnimation>();
    if (SkeletonAnimation* skeleton = TimingSkeleton(spineAni.Get())) {
        Ref<Obs_enemy> self = this;
        // Without a valid skeleton no listener is attached, so DoAtk has to report the end of its
        // attack itself.
        if (skeleton->skeleton.valid())
            skeleton->state().AddComplete([self](TrackEntry& entry) {
                if (Obs_enemy* enemy = self.Get()) enemy->OnAnimationComplete(entry.animationName());
            });
    }
    if (transform()->childCount() > 0) keyPar = transform()->GetChild(0)->gameObject();
}

void Obs_enemy::InitState(int _high, int _wide, int _mapType, const Vector3& _pos, float _doAllEnemyPosDropIndex) {
    high = _high;
    wide = _wide;
    mapType = _mapType;
    targetPos = _pos;
    // Starts 11 units above the cell; the fall of 0.5 s begins after the delay passed in, so
    // different delays let enemies land one after another.
    transform()->SetPosition(_pos + Vector3(0, 11, 0));
    transform()->SetLocalScale(pt_scaleV3);
    HideUntilOnBoard();
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(_high, _wide, _mapType, -10, false);
    Invoke("InvokeFirstDrop", _doAllEnemyPosDropIndex, [this] { MoveTo(targetPos, 0.5f, true); });
    // The pause between two idle animations is drawn per enemy, from 1.9 s to roughly 5.5 s, so
    // neighbours do not idle in step.
    aniDaiJiCD = Random::Range(19, 55) * 0.1f;
    isSelect = false;
    isCanDropPos = false;
    LastSelected();
    const std::string& name = gameObject()->name;
    // The colour is the eighth character from the end of the object's name: a name ending in
    // "3(Clone)" gives 3. Shorter names and characters outside 1 to 5 fall back to 1.
    const int digit = name.size() >= 8 ? name[name.size() - 8] - '0' : 1;
    enemyType = static_cast<Cfg::PtEnemyType>(digit >= 1 && digit <= 5 ? digit : 1);
    if (BaseMapItem* cell = baseMapItem.Get()) cell->DoAnger(false);
}

void Obs_enemy::HideUntilOnBoard() {
    // Renderers still hidden from an earlier drop are switched on first. The loop below collects
    // enabled ones only, so they would otherwise drop off the list and stay invisible.
    for (auto& r : hiddenAboveBoard)
        if (SpriteRenderer* s = r.Get()) s->SetEnabled(true);
    hiddenAboveBoard.clear();
    for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>())
        if (r->enabled()) {
            // Only renderers that were enabled are remembered, so the ones switched off for
            // another reason stay off when Update reveals the rest.
            r->SetEnabled(false);
            hiddenAboveBoard.emplace_back(r);
        }
}

void Obs_enemy::Update() {
    if (hiddenAboveBoard.empty()) return;
    // The top edge of the highest row an enemy stands in (row 1; row 0 holds the door).
    const float boardTop = static_cast<float>(Configs().map_allHigh) - 0.5f;
    // Compares the enemy's own position, not the top of its figure. With map_allHigh 9, row 1 lies
    // at y 8 and the enemy appears once its y is 8.5 or less.
    if (transform()->position().y > boardTop) return;
    for (auto& r : hiddenAboveBoard)
        if (SpriteRenderer* s = r.Get()) s->SetEnabled(true);
    hiddenAboveBoard.clear();
}

bool Obs_enemy::IsAnger() const { return baseMapItem && baseMapItem->isAnger; }

// --- animation ------------------------------------------------------------------------------------

void Obs_enemy::PlayAnimation(const std::string& _name, bool _loop) {
    // Drops a waiting idle restart, which would otherwise replace the new animation some seconds
    // later.
    CancelInvoke("PlayAnimation_daiji");
    curAniName = _name;
    SkeletonAnimation* skeleton = spineAni.Get();
    if (skeleton && skeleton->skeleton.valid()) skeleton->state().SetAnimation(0, _name, _loop);
    // The mark is refreshed here, so a change of isAnger must come before the animation call to
    // show at once.
    ShowAngerMark(IsAnger());
}

void Obs_enemy::OnAnimationComplete(const std::string& _name) {
    // The calm idle plays once and then rests for aniDaiJiCD seconds before the timer starts it
    // again; this pair forms the idle loop.
    if (_name == Cfg::Ani_daiji) {
        Invoke("PlayAnimation_daiji", aniDaiJiCD, [this] { PlayAnimation_daiji(); });
    } else if (_name == Cfg::Ani_gongji) {
        // The enemy goes back to its idle look before the board is told to carry on with the next
        // attacker.
        ResetAniToDaiji();
        if (MapCtrl* board = Configs().mapCtrl.Get()) board->DoOherAtk();
    }
}

void Obs_enemy::PlayAnimation_daiji() {
    // A linked enemy keeps its selected animation even if an idle restart comes due.
    if (isSelect) return;
    if (IsAnger()) PlayAnimation(Cfg::Ani_fanu, true);
    else PlayAnimation(Cfg::Ani_daiji, false);
}

void Obs_enemy::ResetAniToDaiji() {
    if (!IsAnger()) {
        PlayAnimation_daiji();
        return;
    }
    // The bounce runs only when the enemy already rests on its target; during a move it would
    // compete with the running tween.
    if (Vector3::Distance(transform()->position(), targetPos) < 1e-4f) MoveToTargetPos_1();
    PlayAnimation(Cfg::Ani_fanu, true);
}

// The angry look: a small mark above the head.
void Obs_enemy::ShowAngerMark(bool _show) {
    if (Transform* mark = transform()->Find("anger")) mark->gameObject()->SetActive(_show);
}

void Obs_enemy::ResetOrder(int _order) {
    if (SkeletonAnimation* skeleton = spineAni.Get()) skeleton->SetSortingOrder(_order);
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>(true)) {
        // The enemy's own sprite is skipped. Child sprites go one above the given order and the
        // key seven above: for order 20 they get 21 and 27.
        if (sprite->gameObject() == gameObject()) continue;
        const bool key = obs_boxKey && sprite->gameObject() == obs_boxKey.Get();
        sprite->sortingOrder = key ? _order + 7 : _order + 1;
    }
}

// --- selection -------------------------------------------------------------------------------------

void Obs_enemy::MouseChoose() {
    auto& cfg = Configs();
    if (isSelect) {
        RelieveSelectThis(true);
        return;
    }
    // When the link is refused, an angry enemy shows the cells it threatens and a calm one does
    // nothing.
    if (!cfg.DetectionIsCanMouseChoose(high, wide, Cfg::MapType_Enemy_Pt, enemyType, 0)) {
        if (IsAnger()) ShowDangerTips();
        return;
    }
    LinkAfterLastItem();
}

void Obs_enemy::SelectThis(bool _isAddList) {
    // The key box display is switched on here and off again in RelieveSelectThis, so both must
    // test the same isHaveKey flag.
    if (baseMapItem && baseMapItem->isHaveKey) Configs().ShowKeyBoxHp(true);
    JoinPath(Cfg::MapType_Enemy_Pt, _isAddList, 0);
    Tweens::Scale(transform(), select_scaleV3, 0.3f)->SetEase(Ease::InCirc);
    PlayAnimation(Cfg::Ani_jingkong, true);
}

void Obs_enemy::RelieveSelectThis(bool _isInitiative) {
    // If LeavePath reports false, the animation and the key box stay as they are.
    if (!LeavePath(_isInitiative, 0)) return;
    ResetAniToDaiji();
    if (baseMapItem && baseMapItem->isHaveKey) Configs().ShowKeyBoxHp(false);
}

void Obs_enemy::LastSelected() { Tweens::Scale(transform(), pt_scaleV3, 0.3f)->SetEase(Ease::InCirc); }

void Obs_enemy::ShowDangerTips() {
    if (MapCtrl* board = Configs().mapCtrl.Get())
        board->ShowDangerUnit("Prefabs/SceneObj/TongYong/danger_unit", high, wide, canAtkIndexArr, gameObject());
}

// --- death -------------------------------------------------------------------------------------------

void Obs_enemy::Die() {
    auto& cfg = Configs();
    BaseMapItem* cell = baseMapItem.Get();
    // Only a kill by the hero counts towards the goals: once as 1 for enemies in general and once
    // as 5000 plus the colour, so colour 3 is counted as 5003.
    if (cell && cell->AtkThisMapType == Cfg::MapType_Player) {
        cfg.AddGameSuccessNumber(1, 1, true);
        cfg.AddGameSuccessNumber(5000 + static_cast<int>(enemyType), 1, true);
        cfg.AddPtEnemyKillNumber();
        cfg.DetectionIsCanCreatEnemyElite(3);
    }
    if (cell) cell->isDie = true;
    cfg.GetEnemyDieAudio();
    // Must run before RecoverThis, which clears isHaveKey and returns the object whose position
    // the effects use.
    DeathEffects();
    // Read before the object goes back to the pool; the map cell is emptied afterwards only if
    // this flag was set.
    const bool clearCell = cell && cell->isDieClearMapCof;
    RecoverThis();
    if (clearCell) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
}

void Obs_enemy::DeathEffects() {
    auto& cfg = Configs();
    const Vector3 at = transform()->position();
    MapCtrl* board = cfg.mapCtrl.Get();
    GameObject* root = board ? board->gameObject() : nullptr;
    const int colour = static_cast<int>(enemyType);
    Pool* pool = Pool::GetInstance();
    if (GameObject* splat = pool->Creat(Pool::SceneObj("sw_tx_" + std::to_string(Random::Range(1, 3))), Vector3(),
                                        root ? root->transform() : nullptr))
        if (auto* sw = splat->GetComponent<Obj_sw_tx>()) {
            splat->transform()->SetPosition(at);
            sw->InitState(enemyType);
        }
    // The colour picks the pieces: colour 2 uses names beginning with "piece_2_".
    pool->Creat_fragments("Prefabs/SceneObj/TongYong/piece_" + std::to_string(colour) + "_", at, Random::Range(2, 6), 1,
                          8);
    if (Random::Range(0, 2) == 0) Cfg::PlayEffect("tx_penxue_1", at);
    else Cfg::PlayEffect("tx_penxue_2", at + Vector3(0, 0.5f, 0));
    Cfg::PlayEffect("daji_1", at + Vector3(0, 0.5f, 0));
    GameObject* layer = cfg.MapOthers.Get();
    // The key it carried flies into the key box.
    if (baseMapItem && baseMapItem->isHaveKey)
        pool->Creat_box(high, wide, Cfg::MapType_Key, at, 0, layer ? layer->transform() : nullptr, true, false);
}

void Obs_enemy::RecoverThis() {
    // Tweens and timers stop first, so that no delayed move or idle acts on the object once it is
    // in the pool.
    Tweens::Kill(gameObject());
    CancelInvoke();
    if (GameObject* key = obs_boxKey.Get()) {
        // The key's orbit and pulse restart themselves on completion, so they are killed before
        // the key is recycled, apart from the enemy that carries it.
        Tweens::Kill(key);
        Pool::GetInstance()->Recovery(key);
    }
    obs_boxKey = nullptr;
    if (baseMapItem) baseMapItem->isHaveKey = false;
    Pool::GetInstance()->Recovery(gameObject());
}

// --- enemy phase --------------------------------------------------------------------------------------

std::vector<std::array<int, 2>> Obs_enemy::HeroCellsInReach() const {
    const auto& cfg = Configs();
    std::vector<std::array<int, 2>> cells;
    for (const auto& offset : canAtkIndexArr) {
        if (offset.size() < 2) continue;
        // Offsets are row then column, and rows count downwards: from row 4, column 3, the offset
        // {1, -1} means row 5, column 2. The board test must come before mapArray is indexed.
        const int h = high + offset[0];
        const int w = wide + offset[1];
        if (cfg.IsInsideBoard(h, w) && cfg.mapArray[h][w] == Cfg::MapType_Player) cells.push_back({h, w});
    }
    return cells;
}

// Listed once, however many of its attack cells hold a hero: it attacks, and hands the turn on, once.
void Obs_enemy::DetectionDoAtk() {
    if (!HeroCellsInReach().empty()) Configs().list_doAtk.emplace_back(gameObject());
}

void Obs_enemy::DoAtk() {
    // Cleared before the animation starts, so the mark vanishes at once and the enemy returns to
    // the calm idle after the blow.
    if (baseMapItem) baseMapItem->isAnger = false;
    PlayAnimation(Cfg::Ani_gongji, false);
    // Reach is worked out again at the moment of the blow, so a hero who has left since the
    // listing is not hit.
    for (const auto& at : HeroCellsInReach())
        if (GameObject* hero = Configs().MapObjectAt(at[0], at[1]))
            if (auto* cell = hero->GetComponent<BaseMapItem>()) cell->GetHurt(1, false, Cfg::MapType_Enemy_Pt, wide, 1);
    SkeletonAnimation* skeleton = spineAni.Get();
    // With no animation to complete, the end is reported directly; otherwise the board would wait
    // for this enemy's turn to finish.
    if (!skeleton || !skeleton->skeleton.valid()) OnAnimationComplete(Cfg::Ani_gongji);
}

// --- falling ----------------------------------------------------------------------------------------------

void Obs_enemy::DetectionPosDrop() {
    auto& cfg = Configs();
    // Scans from the bottom row up and takes the lowest empty cell, passing over occupied ones.
    // With 9 rows, an enemy in row 3 and rows 7 and 8 full, it takes an empty row 6. Enemies lower
    // in a column must be planned first, or an upper one takes the hole beneath them.
    for (recursionMap_high = cfg.map_allHigh - 1; recursionMap_high > high; --recursionMap_high) {
        if (cfg.mapArray[recursionMap_high][wide] != 0) continue;
        // The old cell is emptied while high still names it. Both map changes happen now, so
        // enemies planned next see the final layout before anything moves.
        cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
        cfg.ChangeMapArrayObjs(recursionMap_high, wide, Cfg::MapType_Enemy_Pt, gameObject());
        high = recursionMap_high;
        if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(high, wide, Cfg::MapType_Enemy_Pt, -10, false);
        isCanDropPos = true;
        targetPos = Vector3(static_cast<float>(wide), static_cast<float>(cfg.map_allHigh - high), 0);
        return;
    }
}

bool Obs_enemy::DoPosDrop(float _doAllEnemyPosDropIndex) {
    if (!isCanDropPos) return false;
    // The plan is used up here, so a second call without new planning returns false.
    isCanDropPos = false;
    Invoke("InvokeDoPosDrop", _doAllEnemyPosDropIndex, [this] { MoveTo(targetPos, 0.3f, true); });
    return true;
}

void Obs_enemy::MoveToNewPos(int _high, int _wide, float _time) {
    high = _high;
    wide = _wide;
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(_high, _wide, Cfg::MapType_Enemy_Pt, -10, false);
    // Fills the new cell but leaves the map entry of the old one as it was; that entry is the
    // caller's concern.
    Configs().ChangeMapArrayObjs(_high, _wide, Cfg::MapType_Enemy_Pt, gameObject());
    targetPos = Vector3(static_cast<float>(_wide), static_cast<float>(Configs().map_allHigh - _high), 0);
    MoveTo(targetPos, _time, false);
}

void Obs_enemy::MoveTo(const Vector3& _to, float _time, bool _bounce) {
    auto tween = Tweens::Move(transform(), _to, _time);
    tween->SetEase(Ease::InCirc);
    if (!_bounce) return;
    // The callback goes through a Ref and does nothing if the enemy is gone by the time the tween
    // ends.
    Ref<Obs_enemy> self = this;
    tween->OnComplete([self] {
        if (Obs_enemy* enemy = self.Get()) enemy->MoveToTargetPos_1();
    });
}

void Obs_enemy::MoveToTargetPos_1() { LandingBounce::MoveToTargetPos_1(transform(), targetPos); }

// --- carried key --------------------------------------------------------------------------------------------

void Obs_enemy::ShowBoxKey() {
    GameObject* holder = keyPar.Get();
    // The holder is the first child found in Awake; an enemy without children shows no key.
    if (!holder) return;
    holder->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
    GameObject* key = Pool::GetInstance()->Creat(Pool::SceneObj("Key"), Vector3(), holder->transform());
    if (!key) return;
    obs_boxKey = key;
    StartKeyOrbit();
}

// The key circles the enemy: in front of the body (largest) moving right, behind it (smallest)
// moving left, 0.8 s each way; its size pulses 0.7, 1, 0.7, 0.4 in steps of 0.4 s.
void Obs_enemy::StartKeyOrbit() {
    GameObject* key = obs_boxKey.Get();
    if (!key) return;
    Transform* t = key->transform();
    t->SetLocalPosition(Vector3(-0.45f, -0.15f, 0));
    t->SetLocalScale(Vector3(0.7f, 0.7f, 1));
    KeyOrbitStep(true);
    KeyPulseStep(0);
}

void Obs_enemy::KeyOrbitStep(bool _inFront) {
    GameObject* key = obs_boxKey.Get();
    if (!key) return;
    const int body = baseMapItem ? baseMapItem->CalculateOrder() : 0;
    // The draw order is taken anew at each turn of the orbit, so the key follows the enemy's row
    // after a fall, within at most 0.8 s.
    if (auto* sprite = key->GetComponent<SpriteRenderer>()) sprite->sortingOrder = _inFront ? body + 7 : body - 1;
    Ref<Obs_enemy> self = this;
    auto move = Tweens::LocalMove(key->transform(), Vector3(_inFront ? 0.45f : -0.45f, -0.15f, 0), 0.8f);
    move->SetEase(Ease::Linear);
    move->OnComplete([self, _inFront] {
        if (Obs_enemy* enemy = self.Get()) enemy->KeyOrbitStep(!_inFront);
    });
}

void Obs_enemy::KeyPulseStep(int _step) {
    GameObject* key = obs_boxKey.Get();
    if (!key) return;
    // Four steps of 0.4 s match one full orbit of 1.6 s. At 0.4 s the key is mid-way in front at
    // size 1, and at 1.2 s mid-way behind at 0.4.
    static constexpr float kSizes[] = {1.0f, 0.7f, 0.4f, 0.7f};
    const float s = kSizes[_step % 4];
    Ref<Obs_enemy> self = this;
    auto pulse = Tweens::Scale(key->transform(), Vector3(s, s, 1), 0.4f);
    pulse->SetEase(Ease::Linear);
    pulse->OnComplete([self, _step] {
        if (Obs_enemy* enemy = self.Get()) enemy->KeyPulseStep((_step + 1) % 4);
    });
}
