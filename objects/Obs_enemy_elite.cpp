// The elites' common behaviour: set-up, hit points, draw order, looks, selection, being hit and
// killed, arriving on the board, and the planning of the enemy phase with its one-cell step.
#include "objects/Obs_enemy_elite.h"

#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/BoardContent.h"
#include "board/MapCtrl.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/random/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "level/GameUICtrl.h"
#include "objects/Obj_sw_tx.h"
#include "objects/Obs_enemy.h"

namespace {
using Cfg = BaseConfigs;
using Colour = BaseConfigs::PtEnemyType;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

// Body tints of the champion (4001) by colour, red to purple.
const Color kChampionTints[] = {Color(1.0f, 0.45f, 0.45f, 1), Color(1.0f, 0.88f, 0.4f, 1), Color(0.45f, 0.62f, 1.0f, 1),
                                Color(0.45f, 0.9f, 0.5f, 1), Color(0.78f, 0.5f, 1.0f, 1)};

// The colour a kind always has; the champion's is drawn at set-up and the lancer's, gunner's and
// charger's stand for a direction or a facing.
Colour KindColour(int _mapType, Colour _given) {
    // Kinds not listed, the mine-like default cases included, keep the colour passed to InitState.
    switch (_mapType) {
        case Cfg::MapType_Enemy_KJHD: return Colour::Green;
        case Cfg::MapType_Enemy_TTVRNSW: return Colour::Blue;
        case Cfg::MapType_Enemy_BF: return Colour::Purple;
        case Cfg::MapType_Enemy_MBG: return Colour::Blue;
        case Cfg::MapType_Enemy_VRNQS: return Colour::Red;
        case Cfg::MapType_Enemy_LHQ: return Colour::Blue;
        case Cfg::MapType_Enemy_CDHD: return Colour::Yellow;  // facing 2: down
        default: return _given;
    }
}

Transform* LayerTransform() {
    GameObject* layer = Configs().MapOthers.Get();
    return layer ? layer->transform() : nullptr;
}
}  // namespace

void Obs_enemy_elite::Awake() {
    BaseObs::Awake();
    select_scaleV3 = Vector3(1.3f, 1.3f, 1.3f);
    // The ring walker keeps its body in "z" and its ring figure in "c"; the egg its body in its
    // first child; every other kind on itself.
    Transform* self = transform();
    // Each further lookup runs only if the one before found nothing, so a skeleton on the object
    // itself wins over those of its children.
    SkeletonAnimation* body = GetComponent<SkeletonAnimation>();
    if (!body)
        if (Transform* z = self->Find("z")) body = z->GetComponent<SkeletonAnimation>();
    if (!body && self->childCount() > 0) body = self->GetChild(0)->GetComponent<SkeletonAnimation>();
    spineAni = body;
    if (Transform* c = self->Find("c")) spineAni_child = c->GetComponent<SkeletonAnimation>();
    TimingSkeleton(spineAni.Get());
    TimingSkeleton(spineAni_child.Get());
    spr_hp_1 = ChildObject("spr_hp_1");
    spr_hp_2 = ChildObject("spr_hp_2");
}

bool Obs_enemy_elite::IsAnger() const { return baseMapItem && baseMapItem->isAnger; }

Vector3 Obs_enemy_elite::CellPos(int _high, int _wide) const {
    // Rows count downwards while y grows upwards: with map_allHigh 9, row 2, column 4 lies at (4,
    // 7).
    return Vector3(static_cast<float>(_wide), static_cast<float>(Configs().map_allHigh - _high), 0);
}

bool Obs_enemy_elite::InsideBoard(int _high, int _wide) const { return Configs().IsInsideBoard(_high, _wide); }

// --- set-up ------------------------------------------------------------------------------------

void Obs_enemy_elite::InitState(int _high, int _wide, int _mapType, const Vector3& _pos, bool _isNeedCreat,
                                bool _isAnger, Colour _enemyType) {
    // Serves two arrivals. With _isNeedCreat false the elite is parked above the board until
    // GameStartDrop; with true it drops during the level and takes its cell on landing. Objects
    // come from a pool, so the state of an earlier use is reset here.
    auto& cfg = Configs();
    high = _high;
    wide = _wide;
    mapType = _mapType;
    enemyType = KindColour(_mapType, _enemyType);
    isNeedCreat = _isNeedCreat;
    targetPos = _pos;
    hop._moveTime = 0;
    hop._speed = 1;
    hop.isCanUpdateMove = false;
    hopEnd = HopEnd::None;
    holdsTurn = false;
    // Forgets a step planned in an earlier use; RecoverThis would otherwise take the old target
    // for a reserved cell.
    mTR_t_high = mTR_t_wide = kNone;
    atk = cfg.gameType == Cfg::GameType::PVP_PWS_1V1 ? 5 : 1;
    // Only these kinds may take a step towards the hero when he is out of reach, as DetectionDoAtk
    // checks.
    isCanMove = Cfg::IsSelectableElite(_mapType) &&
                (_mapType == 4002 || _mapType == 4003 || _mapType == 4007 || _mapType == 4009 || _mapType == 4011 ||
                 _mapType == 4014);
    transform()->SetLocalScale(pt_scaleV3);
    ShowBody(true);

    if (_isNeedCreat && IsKind(Cfg::MapType_Enemy_VRNQS)) {
        // This kind waits 3 units above its cell while an effect plays, and the effect's end
        // starts the drop. If the effect cannot be created, a timer of 0.5 s starts it instead, so
        // the elite does not hang there.
        const Vector3 above = _pos + Vector3(0, 3, 0);
        transform()->SetPosition(above);
        Ref<Obs_enemy_elite> self = this;
        auto landed = [self] {
            if (auto* elite = self.Get()) elite->VrnqsStartDrop();
        };
        if (!Pool::GetInstance()->CreatEffAni("tx_mbg_yw", above + Vector3(0, 0.5f, 0), false, LayerTransform(), false,
                                               "tx_mbg_yw_", 1, 9, 1, landed, 0.08f))
            Invoke("VrnqsStartDrop", 0.5f, landed);
    } else if (_isNeedCreat) {
        // Only the type is written now. The object in the cell stays on record until
        // NeedCreatMoveEnd, which needs it to find the enemy to crush.
        cfg.mapArray[_high][_wide] = _mapType;
        DropInto(_pos + Vector3(0, 9, 0), 0.5f, true);
    } else {
        transform()->SetPosition(_pos + Vector3(0, 14, 0));
    }

    if (BaseMapItem* cell = baseMapItem.Get()) {
        cell->InitState(_high, _wide, _mapType, -10, false);
        cell->isAnger = false;
        if (Transform* choose = transform()->Find("canAtkChoose")) cell->SetCanAtkChoose(choose->gameObject());
        cell->ShowCanAtkChoose(false);
    }
    isSelect = false;
    BaseMapItem* cell = baseMapItem.Get();
    switch (_mapType) {
        case Cfg::MapType_Enemy_VRNDZ: {
            const auto& colours = cfg.list_curLevelEnemyHaveType;
            // The champion takes a random colour from those of the level, replacing the one passed
            // in; with an empty list the passed one stays.
            if (!colours.empty()) enemyType = colours[Random::Range(0, static_cast<int>(colours.size()))];
            const int c = static_cast<int>(enemyType);
            // Guards the tables of five, which are indexed from 0: colour 3 uses entry 2.
            if (c >= 1 && c <= 5) {
                if (SkeletonAnimation* skeleton = spineAni.Get(); skeleton && skeleton->skeleton.valid()) {
                    skeleton->skeleton.SetSkin(cfg.enemyColorName[c - 1]);
                    // A new skin takes effect by rebuilding the skeleton, which is why
                    // RegisterCompletion comes after this switch.
                    skeleton->skeleton.Initialize(true);
                }
                if (Transform* b = transform()->Find("body"))
                    if (auto* sprite = b->GetComponent<SpriteRenderer>()) sprite->color = kChampionTints[c - 1];
            }
            // Elites present from the start of the level begin angry; one made during the level
            // begins calm.
            if (cell && !_isNeedCreat) cell->DoAnger(true);
            // Keeps the first champion set up; later ones do not replace it.
            if (!cfg.first_vrndz) cfg.first_vrndz = gameObject();
            break;
        }
        case Cfg::MapType_Enemy_KJHD:
        case Cfg::MapType_Enemy_TTVRNSW:
        case Cfg::MapType_Enemy_BF:
            if (cell && !_isNeedCreat) cell->DoAnger(true);
            if (IsKind(Cfg::MapType_Enemy_BF) && spineAni_child) spineAni_child->gameObject()->SetActive(false);
            break;
        case Cfg::MapType_Enemy_BFD:
            // Blue is neither mirrored nor made angry here. Yellow is mirrored, and the remaining
            // colours face the unmirrored way.
            if (enemyType != Colour::Blue) {
                SetMirror(enemyType == Colour::Yellow);
                if (cell) cell->DoAnger(_isAnger);
            }
            break;
        case Cfg::MapType_Enemy_MBG:
            if (cell) {
                cell->isAnger = true;
                cell->canAngerCD = 0;
            }
            if (Transform* par = transform()->Find("tx_mbg_atkPar")) par->gameObject()->SetActive(false);
            break;
        case Cfg::MapType_Enemy_VRNQS:
            PlayAnimation("chuxian", false);
            break;
        case Cfg::MapType_Enemy_LHQ:
            if (cell) {
                cell->canAngerCD = 0;
                if (!_isNeedCreat) cell->DoAnger(true);
            }
            if (SkeletonAnimation* skeleton = spineAni.Get(); skeleton && skeleton->skeleton.valid())
                skeleton->state().timeScale = 1;
            break;
        case Cfg::MapType_Enemy_HDJJS:
        case Cfg::MapType_Enemy_CDHD:
            if (cell) {
                cell->canAngerCD = 0;
                if (!_isNeedCreat) cell->DoAnger(true);
            }
            // The gunner that shoots down holds its barrel down.
            if (IsKind(Cfg::MapType_Enemy_HDJJS))
                if (Transform* b = transform()->Find("body"))
                    if (auto* sprite = b->GetComponent<SpriteRenderer>())
                        sprite->SetSprite(enemyType == Colour::Blue ? "elite_4011_down" : "elite_4011");
            break;
        default:
            break;
    }
    RegisterCompletion();

    const BoardContent& content = BoardContent::Get();
    // This kind has one table row per colour, so colour 2 reads row 4005. DieDrops uses the same
    // sum, and the two must stay in step.
    const int row = IsKind(Cfg::MapType_Enemy_BFD) ? 4003 + static_cast<int>(enemyType) : _mapType;
    const BoardContent::EliteRow* entry = content.Elite(row);
    // Filled only while empty, so setting up a pooled elite again does not add the same offsets
    // twice.
    if (canAtkIndexArr.empty() && entry) {
        for (const auto& range : entry->atk_range)
            if (range.size() >= 2) canAtkIndexArr.push_back({range[0], range[1]});
    }
    // One kind has a fixed 3 hit points; the others take theirs from the table, or 1 when it has
    // no row for them.
    pt_hp = IsKind(Cfg::MapType_Enemy_LHQ) ? 3 : (entry ? entry->hp : 1);
    hp = pt_hp;
    ShowHp();
    // Comes after the anger, colour and skeleton are settled, because the idle look is chosen from
    // them.
    ResetAniToDaiji();
    LastSelected();
}

void Obs_enemy_elite::DropInto(const Vector3& _from, float _time, bool _landingHit) {
    transform()->SetPosition(_from);
    Ref<Obs_enemy_elite> self = this;
    auto tween = Tweens::Move(transform(), targetPos, _time);
    tween->SetEase(Ease::InCirc);
    // A drop made during the level ends in NeedCreatMoveEnd, which clears the cell; without the
    // landing hit the elite just bounces.
    tween->OnComplete([self, _landingHit] {
        Obs_enemy_elite* elite = self.Get();
        if (!elite) return;
        if (_landingHit) elite->NeedCreatMoveEnd();
        else LandingBounce::MoveToTargetPos_1(elite->transform(), elite->targetPos);
    });
}

void Obs_enemy_elite::VrnqsStartDrop() {
    // The cell is marked when the drop starts, not while the effect above it still plays.
    Configs().mapArray[high][wide] = mapType;
    DropInto(transform()->position(), 0.2f, true);
}

// An elite made during the level lands on its cell: whatever ordinary enemy stood there dies,
// counted for nothing, and the cell is the elite's.
void Obs_enemy_elite::NeedCreatMoveEnd() {
    auto& cfg = Configs();
    LandingBounce::MoveToTargetPos_1(transform(), targetPos);
    // The occupant must be looked up before the cell is overwritten. The write at the end also has
    // to follow the hit, since a dying enemy may empty its map cell.
    GameObject* standing = cfg.MapObjectAt(high, wide);
    if (standing && standing != gameObject())
        if (auto* cell = standing->GetComponent<BaseMapItem>()) cell->GetHurt(1, false, 0, 1, 1);
    cfg.ChangeMapArrayObjs(high, wide, mapType, gameObject());
}

// Second half of the arrival for elites set up with _isNeedCreat false: moves them from their
// parking height to targetPos. It does not touch the map.
void Obs_enemy_elite::GameStartDrop() {
    Ref<Obs_enemy_elite> self = this;
    auto tween = Tweens::Move(transform(), targetPos, 0.5f);
    tween->SetEase(Ease::InCirc);
    tween->OnComplete([self] {
        if (auto* elite = self.Get()) LandingBounce::MoveToTargetPos_1(elite->transform(), elite->targetPos);
    });
}

// --- hit points, order and looks --------------------------------------------------------------------

void Obs_enemy_elite::ShowHp() {
    // Negative hit points show as 0. With 12 the digits are 1 and 2; with 7 the tens digit is
    // passed -1 instead of a leading zero.
    const int shown = std::max(hp, 0);
    ShowDigit(spr_hp_2.Get(), shown > 9 ? shown / 10 : -1);
    ShowDigit(spr_hp_1.Get(), shown % 10);
    // This kind's animation speeds up as it weakens: normal at 3 hit points, four times at 2 and
    // eight times at 1.
    if (IsKind(Cfg::MapType_Enemy_LHQ))
        if (SkeletonAnimation* skeleton = spineAni.Get(); skeleton && skeleton->skeleton.valid())
            skeleton->state().timeScale = hp == 2 ? 4.0f : (hp == 1 ? 8.0f : 1.0f);
}

void Obs_enemy_elite::ResetOrder(int _order) {
    // Lower rows draw over higher ones, and within a row the left over the right. Row 4, column 3
    // gives 28, so the body gets 30 and the digits 31.
    const int cellOrder = high * 7 - wide + 3;
    int bodyOrder = _order == kNone ? cellOrder + 2 : _order;
    int digitOrder = _order == kNone ? cellOrder + 3 : _order + 1;
    // This kind ignores the order passed in for its body and keeps the cell's own; its digits
    // still follow the argument.
    if (IsKind(Cfg::MapType_Enemy_LHQ)) bodyOrder = cellOrder;
    GameObject* ring = spineAni_child ? spineAni_child->gameObject() : nullptr;
    GameObject* choose = baseMapItem ? baseMapItem->canAtkChoose.Get() : nullptr;
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>(true)) {
        GameObject* go = sprite->gameObject();
        // The marker of an attackable cell keeps its own order, as this loop would otherwise lift
        // it to the body's.
        if (go == choose) continue;
        const bool digit = go == spr_hp_1.Get() || go == spr_hp_2.Get();
        const bool inRing = ring && (go == ring || go->transform()->IsChildOf(ring->transform()));
        if (digit) sprite->sortingOrder = digitOrder;
        else if (inRing) sprite->sortingOrder = 53;
        else sprite->sortingOrder = bodyOrder;
    }
}

void Obs_enemy_elite::PlayAnimation(const std::string& _name, bool _loop) {
    curAniName = _name;
    SkeletonAnimation* skeleton = spineAni.Get();
    // If the skeleton is missing or does not accept the animation, control falls through to the
    // timer below, so steps waiting for a one-shot animation still go on. A loop has no end to
    // report.
    if (skeleton && skeleton->skeleton.valid() && skeleton->state().SetAnimation(0, _name, _loop)) {
        ShowAngerMark(IsAnger());
        return;
    }
    // Without a figure a one-shot animation ends at once, on the next frame.
    if (!_loop) Invoke("AniComplete_" + _name, 0, [this, _name] { OnAnimationComplete(_name); });
    ShowAngerMark(IsAnger());
}

void Obs_enemy_elite::RegisterCompletion() {
    // This kind gets no completion listener, so the end of its animations triggers nothing here.
    if (IsKind(Cfg::MapType_Enemy_LHQ)) return;
    SkeletonAnimation* skeleton = spineAni.Get();
    if (!skeleton || !skeleton->skeleton.valid()) return;
    Ref<Obs_enemy_elite> self = this;
    // Old listeners go first because this method runs again after set-up and mirroring; two
    // listeners would handle each completion twice.
    skeleton->state().ClearListeners();
    skeleton->state().AddComplete([self](TrackEntry& entry) {
        if (Obs_enemy_elite* elite = self.Get()) elite->OnAnimationComplete(entry.animationName());
    });
}

bool Obs_enemy_elite::IsMirrored() const {
    const SkeletonAnimation* skeleton = spineAni.Get();
    return skeleton && skeleton->skeleton.flipX;
}

void Obs_enemy_elite::SetMirror(bool _flip) {
    // The body sprite sits below "z" where that child exists and directly below the elite
    // otherwise.
    if (Transform* b = transform()->Find("z") ? transform()->Find("z/body") : transform()->Find("body"))
        if (auto* sprite = b->GetComponent<SpriteRenderer>()) sprite->flipX = _flip;
    SkeletonAnimation* skeleton = spineAni.Get();
    // Stops when the facing is already right, as the rebuild below would throw away the running
    // animation.
    if (!skeleton || skeleton->skeleton.flipX == _flip) return;
    skeleton->skeleton.flipX = _flip;
    skeleton->skeleton.Initialize(true);
    // The rebuilt skeleton has a new animation state, so the listener must be attached again.
    // Callers start their animation after this call, not before.
    RegisterCompletion();
}

void Obs_enemy_elite::SetChildMirror(bool _flip) {
    SkeletonAnimation* ring = spineAni_child.Get();
    if (!ring) return;
    for (SpriteRenderer* sprite : ring->GetComponentsInChildren<SpriteRenderer>(true)) sprite->flipX = _flip;
    // The sprites are set on each call, but the skeleton is rebuilt only on a real change, so the
    // ring's idle does not restart needlessly.
    if (ring->skeleton.flipX == _flip) return;
    ring->skeleton.flipX = _flip;
    ring->skeleton.Initialize(true);
    if (ring->skeleton.valid()) ring->state().SetAnimation(0, "daiji", true);
}

void Obs_enemy_elite::ShowBody(bool _show) {
    if (!IsKind(Cfg::MapType_Enemy_BF)) return;
    if (Transform* z = transform()->Find("z")) z->gameObject()->SetActive(_show);
    // Body and ring are shown in turn: showing one hides the other. The ring's idle is started
    // anew each time the ring comes into view.
    if (spineAni_child) spineAni_child->gameObject()->SetActive(!_show);
    if (_show) return;
    if (SkeletonAnimation* ring = spineAni_child.Get(); ring && ring->skeleton.valid())
        ring->state().SetAnimation(0, "daiji", true);
}

// The angry look: a small mark above the head.
void Obs_enemy_elite::ShowAngerMark(bool _show) {
    if (Transform* mark = transform()->Find("anger")) mark->gameObject()->SetActive(_show);
}

void Obs_enemy_elite::ResetAniToDaiji() {
    const bool angry = IsAnger();
    // Picks the resting look from kind, anger and, for some, direction. The default kinds play
    // "fanu" whether angry or not.
    switch (mapType) {
        case Cfg::MapType_Enemy_TTVRNSW:
        case Cfg::MapType_Enemy_BFD:
        case Cfg::MapType_Enemy_VRNQS:
            PlayAnimation(angry ? "fanu" : "daiji", true);
            break;
        case Cfg::MapType_Enemy_MBG:
            PlayAnimation("daiji", true);
            break;
        case Cfg::MapType_Enemy_BF:
            PlayAnimation("daiji_z", true);
            break;
        case Cfg::MapType_Enemy_LHQ:
            // No animation is started for this kind; only its mark follows the anger.
            ShowAngerMark(angry);
            break;
        case Cfg::MapType_Enemy_HDJJS:
            if (!angry) {
                PlayAnimation("daiji", true);
            } else if (enemyType == Colour::Blue) {
                // The facing is set before the animation, because a changed facing rebuilds the
                // skeleton and would drop an animation already started.
                SetMirror(false);
                PlayAnimation("fanu_2", true);
            } else {
                SetMirror(enemyType == Colour::Yellow);
                PlayAnimation("fanu_1", true);
            }
            break;
        case Cfg::MapType_Enemy_CDHD: {
            const int facing = static_cast<int>(enemyType);
            if (!angry) {
                PlayAnimation("daiji", true);
            } else if (facing == 4) {
                // Facing 4 has no animation of its own: it is facing 1 mirrored. The clamp below
                // keeps other values within "fanu_1" to "fanu_3".
                SetMirror(true);
                PlayAnimation("fanu_1", true);
            } else {
                SetMirror(false);
                PlayAnimation("fanu_" + std::to_string(std::clamp(facing, 1, 3)), true);
            }
            break;
        }
        default:
            PlayAnimation("fanu", true);
            break;
    }
}

void Obs_enemy_elite::PlayAngerSound() {
    if (IsKind(Cfg::MapType_Enemy_HDJJS)) Cfg::PlaySound("prepareAttack_sniper");
    else if (IsKind(Cfg::MapType_Enemy_TTVRNSW)) Cfg::PlaySound("prepareAttack_jump");
    else Cfg::PlaySound("Get_angry_2");
}

// --- selection ----------------------------------------------------------------------------------------

void Obs_enemy_elite::MouseChoose() {
    auto& cfg = Configs();
    if (isSelect) {
        RelieveSelectThis(true);
        return;
    }
    // The remaining hit points take part in the test. On refusal the threatened cells are shown
    // whether the elite is angry or calm, provided it has attack cells.
    if (!cfg.DetectionIsCanMouseChoose(high, wide, mapType, enemyType, hp)) {
        if (!canAtkIndexArr.empty())
            if (MapCtrl* board = cfg.mapCtrl.Get())
                board->ShowDangerUnit("Prefabs/SceneObj/TongYong/danger_unit", high, wide, canAtkIndexArr,
                                      gameObject());
        return;
    }
    LinkAfterLastItem();
}

void Obs_enemy_elite::SelectThis(bool _isAddList) {
    // Passes hit points plus one as a negative amount, and RelieveSelectThis passes the same sum
    // as a positive one: with 3 hit points, -4 and then 4. Change both together.
    JoinPath(mapType, _isAddList, -(hp + 1));
    if (!_isAddList && baseMapItem) baseMapItem->ShowCanAtkChoose(false);
    // These three kinds join the path without growing or changing animation.
    if (IsKind(Cfg::MapType_Enemy_BFD) || IsKind(Cfg::MapType_Enemy_MBG) || IsKind(Cfg::MapType_Enemy_LHQ)) return;
    Tweens::Scale(transform(), select_scaleV3, 0.3f)->SetEase(Ease::OutCirc);
    PlayAnimation(Cfg::Ani_jingkong, true);
}

void Obs_enemy_elite::RelieveSelectThis(bool _isInitiative) {
    // A false result means the elite did not leave the path, so its look stays unchanged.
    if (!LeavePath(_isInitiative, hp + 1)) return;
    ResetAniToDaiji();
    if (baseMapItem) baseMapItem->ShowCanAtkChoose(false);
}

void Obs_enemy_elite::LastSelected() { Tweens::Scale(transform(), pt_scaleV3, 0.3f)->SetEase(Ease::OutCirc); }

// --- hits and death -------------------------------------------------------------------------------------

void Obs_enemy_elite::GetHurt(int _hurt) {
    // Zero or less means death, and the rest is skipped. A survivor leaves the path first, because
    // that restarts its idle animation, and only then plays the hit, which would otherwise be
    // overwritten.
    hp -= _hurt;
    if (hp <= 0) {
        Die();
        return;
    }
    RelieveSelectThis(false);
    ShowAiDa();
    ShowHp();
}

void Obs_enemy_elite::ShowAiDa() {
    Cfg::PlaySound("EliteBeaten");
    // The same three kinds that keep their animation when linked also skip the hit animation;
    // sound and effects still play.
    if (!IsKind(Cfg::MapType_Enemy_BFD) && !IsKind(Cfg::MapType_Enemy_MBG) && !IsKind(Cfg::MapType_Enemy_LHQ))
        PlayAnimation(Cfg::Ani_aida, false);
    const Vector3 at = transform()->position() + Vector3(0, 0.5f, 0);
    Pool::GetInstance()->CreatEffAni("tx_baoji", at, false, LayerTransform(), false, "tx_baoji_", 1, 9, 1, nullptr,
                                     0.05f);
    Cfg::PlayEffect("daji_1", at);
}

void Obs_enemy_elite::Die() {
    auto& cfg = Configs();
    BaseMapItem* cell = baseMapItem.Get();
    // Marked dead before the goals are counted and the drops queued, while the object itself is
    // still in place.
    if (cell) cell->isDie = true;
    DoDieIndex = 0;
    cfg.AddGameSuccessNumber(mapType, 1, true);
    if (IsKind(Cfg::MapType_Enemy_VRNDZ)) cfg.DetectionIsCanCreatEnemyElite(2);
    // Drops are left out in the one-against-one mode; effects and clean-up run in both cases.
    if (cfg.gameType != Cfg::GameType::PVP_PWS_1V1) DieDrops();
    const Vector3 at = transform()->position();
    for (int i = 0; i < 2; ++i) {
        const Vector3 burst = at + Vector3(Random::Range(-1.2f, 1.3f), Random::Range(0.2f, 0.8f), 0);
        Pool::GetInstance()->CreatEffAni("tx_baoji", burst, false, LayerTransform(), false, "tx_baoji_", 1, 9, 1,
                                         nullptr, 0.05f);
    }
    DieEnd();
}

void Obs_enemy_elite::DieDrops() {
    auto& cfg = Configs();
    const BoardContent& content = BoardContent::Get();
    const int row = IsKind(Cfg::MapType_Enemy_BFD) ? 4003 + static_cast<int>(enemyType) : mapType;
    const BoardContent::EliteRow* entry = content.Elite(row);
    // No table row, an empty list or a leading -1 all mean that nothing is dropped.
    if (!entry || entry->prop_id.empty() || entry->prop_id[0] == -1) return;
    for (int id : entry->prop_id) {
        // The id's range decides the drop: 1000 to 1999 goes to the player's props at once, 4000
        // to 4999 queues an elite, and 5000 to 5999 queues an item if the table knows one. Other
        // ids are ignored.
        if (id >= 1000 && id <= 1999) {
            if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->AddProp(id, 1, high, wide, -1, false);
        } else if (id >= 4000 && id <= 4999) {
            cfg.list_needCreatEnemyEliteID.push_back(id);
        } else if (id >= 5000 && id <= 5999) {
            const int item = content.PropItemId(id);
            if (item > 0) cfg.list_needCreatObjID.push_back(item);
        }
    }
}

void Obs_enemy_elite::DieEnd() {
    auto& cfg = Configs();
    // Outside the one-against-one mode, the champion's death fulfils goal 2 and updates its
    // display.
    if (IsKind(Cfg::MapType_Enemy_VRNDZ) && cfg.gameType != Cfg::GameType::PVP_PWS_1V1) {
        cfg.gameMuBiao[2] = true;
        if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->GetGameTaskStateShow(2);
    }
    cfg.GetEnemyDieAudio();
    const Vector3 at = transform()->position();
    Pool* pool = Pool::GetInstance();
    MapCtrl* board = cfg.mapCtrl.Get();
    if (GameObject* splat = pool->Creat(Pool::SceneObj("sw_tx_" + std::to_string(Random::Range(1, 3))), Vector3(),
                                        board ? board->transform() : nullptr))
        if (auto* sw = splat->GetComponent<Obj_sw_tx>()) {
            splat->transform()->SetPosition(at);
            sw->InitState(enemyType);
        }
    if (IsKind(Cfg::MapType_Enemy_MBG))
        pool->Creat_fragments("Prefabs/SceneObj/TongYong/mine_", at, 8, 1, 4);
    else if (IsKind(Cfg::MapType_Enemy_HDJJS) || IsKind(Cfg::MapType_Enemy_CDHD))
        pool->Creat_fragments("Prefabs/SceneObj/TongYong/piece_3_", at, 8, 1, 8);
    else
        pool->Creat_fragments("Prefabs/SceneObj/TongYong/piece_" + std::to_string(std::clamp(static_cast<int>(enemyType), 1, 5)) + "_",
                              at, 8, 1, 8);
    BaseMapItem* cell = baseMapItem.Get();
    // Read before RecoverThis hands the object back to the pool.
    const bool clearCell = cell && cell->isDieClearMapCof;
    RecoverThis();
    // The cell is emptied only if the map still holds this elite there or holds no object.
    // Something else that has taken the cell meanwhile is left alone.
    if (clearCell && cfg.MapObjectAt(high, wide) == gameObject()) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    else if (clearCell && cfg.IsInsideBoard(high, wide) && !cfg.MapObjectAt(high, wide))
        cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
}

// Back to the pool. A step it planned but never took gives its reserved cell back.
void Obs_enemy_elite::RecoverThis() {
    auto& cfg = Configs();
    // The reservation is released only if it lies on the board, is not the elite's own cell and
    // still carries this elite's type. The bounds test must precede the array access.
    if (mTR_t_high != kNone && cfg.IsInsideBoard(mTR_t_high, mTR_t_wide) &&
        (mTR_t_high != high || mTR_t_wide != wide) && cfg.mapArray[mTR_t_high][mTR_t_wide] == mapType) {
        GameObject* standing = cfg.MapObjectAt(mTR_t_high, mTR_t_wide);
        // MoveToRole may have written its type over an ordinary enemy's. An empty cell goes back
        // to 0, and one with an ordinary enemy gets that enemy's type again.
        if (!standing) cfg.ChangeMapArrayObjs(mTR_t_high, mTR_t_wide, 0, nullptr);
        else if (standing->GetComponent<Obs_enemy>()) cfg.mapArray[mTR_t_high][mTR_t_wide] = Cfg::MapType_Enemy_Pt;
    }
    mTR_t_high = mTR_t_wide = kNone;
    // Stops the hop as well as tweens and timers: Update drives the hop itself, so killing tweens
    // would not end it.
    hop.isCanUpdateMove = false;
    holdsTurn = false;
    Tweens::Kill(gameObject());
    CancelInvoke();
    Pool::GetInstance()->Recovery(gameObject());
}

void Obs_enemy_elite::Update() {
    // The hop advances by frame time, and OnHopLanded runs in the frame in which Step reports the
    // landing.
    if (hop.isCanUpdateMove && hop.Step(transform(), Time::deltaTime)) OnHopLanded();
}

// --- planning --------------------------------------------------------------------------------------------

bool Obs_enemy_elite::HeroInAttackCells() const {
    const auto& cfg = Configs();
    for (const auto& offset : canAtkIndexArr) {
        const int h = high + offset[0];
        const int w = wide + offset[1];
        // The bounds test comes first, since offsets near an edge point outside mapArray. One cell
        // with the hero is enough.
        if (InsideBoard(h, w) && cfg.mapArray[h][w] == Cfg::MapType_Player) return true;
    }
    return false;
}

void Obs_enemy_elite::DetectionDoAtk() {
    auto& cfg = Configs();
    isCanAtk = false;
    isAtkEnd = false;
    // These four kinds enter the attack list without a check of the hero's place, and isCanAtk
    // stays false for them here.
    if (IsKind(Cfg::MapType_Enemy_BFD) || IsKind(Cfg::MapType_Enemy_MBG) || IsKind(Cfg::MapType_Enemy_LHQ) ||
        IsKind(Cfg::MapType_Enemy_HDJJS)) {
        cfg.list_doAtk.emplace_back(gameObject());
        return;
    }
    // A kind without attack cells neither attacks nor moves from here.
    if (canAtkIndexArr.empty()) return;
    if (HeroInAttackCells()) {
        cfg.list_doAtk.emplace_back(gameObject());
        isCanAtk = true;
        return;
    }
    BaseRole* hero = cfg.baseRole.Get();
    // Reached only with the hero out of reach, so an elite is listed in one turn either to attack
    // or to step. MoveToRole has already reserved the target cell when it returns true.
    if (isCanMove && hero && MoveToRole(hero->high, hero->wide)) cfg.list_enemyMoveList.emplace_back(gameObject());
}

bool Obs_enemy_elite::GetMTRIsCanMove() const {
    const auto& cfg = Configs();
    // Row 0, where the door stands, is barred, and so is everything outside the board.
    if (mTR_t_high <= 0 || !InsideBoard(mTR_t_high, mTR_t_wide)) return false;
    const int t = cfg.mapArray[mTR_t_high][mTR_t_wide];
    // An elite may step onto an empty cell or an ordinary enemy. The hero, other elites and cells
    // reserved by them block it, because their types differ from both.
    return t == 0 || t == Cfg::MapType_Enemy_Pt;
}

bool Obs_enemy_elite::MoveToRole(int _roleH, int _roleW) {
    bl_mTR_t_high_index = 0;
    bl_mTR_t_wide_index = 0;
    // Reduces the way to one cell per axis: from row 2, column 5 to a hero at row 6, column 3 the
    // target is row 3, column 4.
    const int dh = _roleH > high ? 1 : (_roleH < high ? -1 : 0);
    const int dw = _roleW > wide ? 1 : (_roleW < wide ? -1 : 0);
    if (dh == 0 && dw == 0) {
        mTR_t_high = mTR_t_wide = kNone;
        return false;
    }
    mTR_t_high = high + dh;
    mTR_t_wide = wide + dw;
    if (!GetMTRIsCanMove()) DetectionXieFX(_roleH, _roleW);
    if (mTR_t_high == kNone) return false;
    // Writing the type now reserves the cell, so elites planned later in the phase do not choose
    // it too. RecoverThis undoes this if the elite dies before stepping.
    Configs().mapArray[mTR_t_high][mTR_t_wide] = mapType;
    return true;
}

// The straight step was blocked (or the step was diagonal already): try the diagonal, then the
// neighbour scan.
void Obs_enemy_elite::DetectionXieFX(int _roleH, int) {
    const bool diagonal = mTR_t_high != high && mTR_t_wide != wide;
    if (!diagonal) {
        // Turns the blocked straight step into a diagonal one. From row 4, column 2 towards a hero
        // at row 4, column 6, a blocked (4, 3) becomes (3, 3).
        if (_roleH == high) mTR_t_high = high - 1;
        else mTR_t_wide = wide - 1;
        if (GetMTRIsCanMove()) return;
    }
    BLDetectionXieFX();
}

void Obs_enemy_elite::BLDetectionXieFX() {
    // Tries the neighbours column by column and takes the first free one, so the order of
    // canChangeMTRFDList decides, not the distance to the hero. The elite's own cell is refused
    // because it holds its own type.
    for (bl_mTR_t_wide_index = 0; bl_mTR_t_wide_index < 3; ++bl_mTR_t_wide_index)
        for (bl_mTR_t_high_index = 0; bl_mTR_t_high_index < 3; ++bl_mTR_t_high_index) {
            mTR_t_high = high + canChangeMTRFDList[bl_mTR_t_high_index];
            mTR_t_wide = wide + canChangeMTRFDList[bl_mTR_t_wide_index];
            if (GetMTRIsCanMove()) return;
        }
    // Tells MoveToRole that the elite is boxed in and has no step.
    mTR_t_high = mTR_t_wide = kNone;
}

void Obs_enemy_elite::DetectionNoAngerMove() {
    isCanAtk = false;
    isAtkEnd = false;
    // Of the elites only this kind steps while calm; for the others just the two attack flags are
    // cleared.
    if (!IsKind(Cfg::MapType_Enemy_HDJJS)) return;
    BaseRole* hero = Configs().baseRole.Get();
    if (!hero) return;
    // The blue one moves sideways along its row, the other colours up or down their column, so the
    // step changes a single axis.
    const bool alongColumn = enemyType != Colour::Blue;
    if (MoveToRole_OneWay(hero->high, hero->wide, alongColumn ? "h" : "w"))
        Configs().list_enemyMoveList.emplace_back(gameObject());
}

bool Obs_enemy_elite::MoveToRole_OneWay(int _roleH, int _roleW, const std::string& _way) {
    if (_way == "h") {
        // Already level with the hero on this axis, so no step is needed and the target fields are
        // not touched.
        if (_roleH == high) return false;
        mTR_t_high = high + (_roleH > high ? 1 : -1);
        mTR_t_wide = wide;
    } else {
        if (_roleW == wide) return false;
        mTR_t_high = high;
        mTR_t_wide = wide + (_roleW > wide ? 1 : -1);
    }
    // A blocked step has no diagonal fallback here: the target is cleared and the elite stays.
    // Unlike MoveToRole, success leaves mapArray unchanged.
    if (GetMTRIsCanMove()) return true;
    mTR_t_high = mTR_t_wide = kNone;
    return false;
}

// Sets the step's target directly, without testing the cell or reserving it in mapArray; both are
// left to the caller.
void Obs_enemy_elite::SetMTRHW(int _high, int _wide) {
    mTR_t_high = _high;
    mTR_t_wide = _wide;
}
