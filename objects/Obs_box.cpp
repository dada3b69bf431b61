/*
 * Runs breakable blocks, the key and the key box through one cycle: set-up, optional flight,
 * linking, hits, death and return to the pool. InitState prepares a pooled object and, for a drop,
 * calls GetMoveTarget, whose flight ends in MoveEnd. A collected key goes through InitState again
 * from Die, flies to the key box and calls its Open; the box stays on the board until it dies with
 * the key held. The shared flag isRoleHaveKey, written by ShowHp on a key box, decides whether
 * hits and Die affect that box.
 */
#include "objects/Obs_box.h"

#include "board/BaseMapItem.h"
#include "board/BoardContent.h"
#include "core/EffAni_frame.h"
#include "core/Level_ReadConfigs.h"
#include "core/Pool.h"
#include "core/TalkingDataMgr.h"
#include "engine/random/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "level/GameUICtrl.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
// A second success counter for an opened key box: Die first books the map type, then OpenKeyBox
// books this number.
constexpr int kKeyBoxesOpenedKey = 5;

SpriteRenderer* SpriteOf(GameObject* _obj) { return _obj ? _obj->GetComponent<SpriteRenderer>() : nullptr; }

// The key box the key flies into: the registered one while it stands on the board, else the
// first key box of the lowest row that holds one.
Obs_box* KeyBoxOnBoard() {
    // The registered box may have gone back to the pool or lost its cell, so it must be active and
    // still be the object the board holds at its own row and column.
    auto& cfg = Configs();
    if (Obs_box* box = cfg.obs_keyBox.Get())
        if (box->gameObject()->activeInHierarchy() && cfg.MapObjectAt(box->high, box->wide) == box->gameObject())
            return box;
    for (int h = cfg.map_allHigh - 1; h >= 0; --h)
        for (int w = 0; w < cfg.map_allWide; ++w)
            if (cfg.mapArray[h][w] == Cfg::MapType_KeyBox)
                if (GameObject* obj = cfg.MapObjectAt(h, w))
                    if (auto* box = obj->GetComponent<Obs_box>()) return box;
    return nullptr;
}
}  // namespace

void Obs_box::Awake() {
    BaseObs::Awake();
    spr_hp_1 = ChildObject("spr_hp_1");
    spr_hp_2 = ChildObject("spr_hp_2");
}

// The object starts at _pos with full hit points. With _isDrop it then flies: _isNeedCreat sends a
// key to a random cell to be collected there, and without it the key heads for the key box.
void Obs_box::InitState(int _high, int _wide, int _mapType, const Vector3& _pos, int _hp, bool _isDrop,
                        bool _isNeedCreat) {
    auto& cfg = Configs();
    high = _high;
    wide = _wide;
    mapType = _mapType;
    pt_hp = hp = _hp;
    startPos = _pos;
    isDrop = _isDrop;
    isNeedCreat = _isNeedCreat;
    isSelect = false;
    hop._speed = 1;
    hop.isCanUpdateMove = false;
    targetObj = nullptr;
    transform()->SetPosition(_pos);
    transform()->SetLocalScale(pt_scaleV3);
    if (IsKey() && !childObj && transform()->childCount() > 0) childObj = transform()->GetChild(0)->gameObject();
    BaseMapItem* cell = baseMapItem.Get();
    if (cell) cell->InitState(_high, _wide, _mapType, -10, false);
    if (IsKey()) {
        Cfg::PlaySound("drop_key");
        ScaleToTargetSca(true);
    } else if (IsKeyBox()) {
        // Open starts this child's animation, so a box reused from the pool has it reset here.
        if (transform()->childCount() > 0)
            if (auto* lid = transform()->GetChild(0)->GetComponent<EffAni_frame>()) lid->ResetState();
        // Also clears isRoleHaveKey, so a newly placed key box begins shut.
        ShowHp(false);
        if (!creatKeyTipsPar)
            if (Transform* tip = transform()->Find("creatKeyTipsPar")) {
                creatKeyTipsPar = tip->gameObject();
                if (Transform* sw = tip->Find("creatKey_tip_sw")) creatKey_tip_sw = sw->gameObject();
                if (Transform* gw = tip->Find("creatKey_tip_gw")) creatKey_tip_gw = gw->gameObject();
            }
        const Level_ReadConfigs* row = cfg.curLevel_configs;
        const bool tip = row && row->condition_1 != -1;
        if (GameObject* par = creatKeyTipsPar.Get()) {
            par->SetActive(tip);
            const int order = high * 7 - wide + 3;
            if (auto* sprite = SpriteOf(par)) sprite->sortingOrder = order + 1;
            for (GameObject* digit : {creatKey_tip_sw.Get(), creatKey_tip_gw.Get()})
                if (auto* sprite = SpriteOf(digit)) sprite->sortingOrder = order + 2;
        }
        // Must follow the SetActive above, because it hides the tip again when no successes are
        // left to earn.
        ShowCreatKeyTip();
        cfg.obs_keyBox = this;
    } else {
        ShowHp(true);
    }
    if (!IsKey() && cell)
        if (Transform* choose = transform()->Find("canAtkChoose")) cell->SetCanAtkChoose(choose->gameObject());
    ResetOrder();
    // A drop with no cell to land on goes back to the pool.
    if (_isDrop && !GetMoveTarget()) RecoverThis();
}

// --- linking ----------------------------------------------------------------------------------------

void Obs_box::MouseChoose() { ChooseOrLink(mapType, hp); }

void Obs_box::SelectThis(bool _isAddList) {
    if (IsKey()) Configs().ShowKeyBoxHp(true);
    // A key passes -hp and the other kinds -(hp + 1), so a box with 4 hit points passes -5.
    // RelieveSelectThis passes the matching positive amount, and the two formulas must change
    // together.
    JoinPath(mapType, _isAddList, IsKey() ? -hp : -(hp + 1));
    ScaleToTargetSca(false);
}

void Obs_box::RelieveSelectThis(bool _isInitiative) {
    if (LeavePath(_isInitiative, IsKey() ? hp : hp + 1) && IsKey()) Configs().ShowKeyBoxHp(false);
}

void Obs_box::LastSelected() { ScaleToTargetSca(true); }

void Obs_box::ScaleToTargetSca(bool _isPtSca) {
    Tweens::Scale(transform(), _isPtSca ? pt_scaleV3 : select_scaleV3, 0.3f)->SetEase(Ease::OutCirc);
}

// --- hits and death ------------------------------------------------------------------------------------

void Obs_box::GetHurt(int _hurt) {
    auto& cfg = Configs();
    cfg.GetEnemyDieAudio();
    if (IsKeyBox() && !cfg.isRoleHaveKey) return;
    BaseMapItem* cell = baseMapItem.Get();
    if (IsKey()) {
        // A struck key is not damaged but sent flying again. Its old cell is emptied first,
        // provided the board still shows the key's type there, so that cell can itself be drawn as
        // a new landing place.
        if (cell && cell->isDieClearMapCof && cfg.IsInsideBoard(high, wide) && cfg.mapArray[high][wide] == mapType)
            cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
        hop._speed = 1;
        if (cell) cell->InitState(high, wide, mapType, -10, false);
        hop.isCanUpdateMove = false;
        // With nowhere to fly, the key takes its emptied cell back; otherwise it would lie on the
        // board without a map entry.
        if (!GetMoveTarget() && cfg.IsInsideBoard(high, wide) && cfg.mapArray[high][wide] == 0)
            cfg.ChangeMapArrayObjs(high, wide, mapType, gameObject());
        return;
    }
    hp -= _hurt;
    if (hp <= 0) {
        Die();
        return;
    }
    // A survivor leaves the path before its remaining hit points are shown.
    RelieveSelectThis(false);
    ShowHp(true);
}

void Obs_box::Die() {
    auto& cfg = Configs();
    BaseMapItem* cell = baseMapItem.Get();
    // Without the key the key box stays shut: not dead, not counted, still linkable.
    if (IsKeyBox() && !cfg.isRoleHaveKey) {
        if (cell) cell->isDie = false;
        return;
    }
    if (cell) cell->isDie = true;
    // Read before the switch, since the key case runs InitState, which initialises the cell again.
    const bool clearCell = cell && cell->isDieClearMapCof;
    cfg.AddGameSuccessNumber(mapType, 1, true);
    switch (mapType) {
        case Cfg::MapType_Box:
            if (cfg.curGameLevel == 2) TalkingDataMgr::FinishGuide(10015);
            Break("destroy_box", "Prefabs/SceneObj/TongYong/box_", 5, Cfg::MapType_BoxWood);
            break;
        case Cfg::MapType_HpStone:
            Break("destroy_keybox", "Prefabs/SceneObj/TongYong/mine_", 4, Cfg::MapType_HpStoneSK);
            break;
        case Cfg::MapType_BingKuaiZhangAi:
            Break("destroy_keybox", "Prefabs/SceneObj/TongYong/bingkuaisuikuai_", 4, Cfg::MapType_BingJingShi);
            break;
        case Cfg::MapType_KeyBox:
            OpenKeyBox();
            break;
        case Cfg::MapType_Key: {
            Cfg::PlaySound("get_key_1");
            // The collected key becomes a flying one: a drop with _isNeedCreat false, so
            // GetMoveTarget aims at the key box and leaves high and wide alone. The clearing step
            // below therefore still empties the cell where the key was taken.
            if (KeyBoxOnBoard()) InitState(high, wide, Cfg::MapType_Key, transform()->position(), 0, true, false);
            else RecoverThis();
            break;
        }
        default:
            RecoverThis();
            break;
    }
    if (clearCell && cfg.IsInsideBoard(high, wide)) {
        // By now another object may have been registered here. The cell is emptied if it holds
        // nothing or this object, so a newcomer keeps its place.
        GameObject* standing = cfg.MapObjectAt(high, wide);
        if (!standing || standing == gameObject()) cfg.ChangeMapArrayObjs(high, wide, 0, nullptr);
    }
}

void Obs_box::Break(const char* _sound, const char* _debris, int _upper, int _drop) {
    Cfg::PlaySound(_sound);
    // The position is read before RecoverThis hands the object to the pool.
    Pool::GetInstance()->Creat_fragments(_debris, transform()->position(), 8, 1, _upper);
    Configs().list_needCreatObjID.push_back(_drop);
    RecoverThis();
}

// The hero enters the key box with the key: debris, the box goal and the level's box reward.
void Obs_box::OpenKeyBox() {
    auto& cfg = Configs();
    Cfg::PlaySound("destroy_keybox");
    const Vector3 at = transform()->position();
    GameObject* layer = cfg.MapOthers.Get();
    for (int i = 1; i <= 6; ++i) {
        // Each of the six pieces gets its own end point, up to 3.5 units to either side and from
        // 0.8 below to about 0.2 above the box.
        const Vector3 to(at.x + Random::Range(-35, 35) * 0.1f, at.y + Random::Range(-8, 3) * 0.1f, 0);
        Pool::GetInstance()->Creat_fragment(Resources::Load<Template>("Prefabs/SceneObj/TongYong/boxSP_" + std::to_string(i)),
                                            Vector3(), layer ? layer->transform() : nullptr, at + Vector3(0, 0.5f, 0), to);
    }
    cfg.AddGameSuccessNumber(kKeyBoxesOpenedKey, 1, true);
    cfg.gameMuBiao[1] = true;
    if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->GetGameTaskStateShow(3);
    cfg.DetectionIsCanCreatEnemyElite(1);
    // Each reward is booked in two tallies, one for key boxes and one for the game as a whole.
    for (const auto& goods : BoardContent::Get().BoxReward(cfg.curGameLevel)) {
        cfg.Add_gameGetPropDic_keyBox(goods.id, goods.count);
        cfg.Add_gameGetPropDic(goods.id, goods.count);
    }
    RecoverThis();
}

// --- hit points and the key tip -------------------------------------------------------------------------

void Obs_box::ShowHp(bool _isShow) {
    // For a key box this is more than display: showing the hit points marks the key as held, which
    // lets GetHurt and Die go ahead, and hiding them withdraws that.
    if (IsKeyBox()) Configs().isRoleHaveKey = _isShow;
    if (!_isShow) {
        ShowDigit(spr_hp_1.Get(), -1);
        ShowDigit(spr_hp_2.Get(), -1);
        return;
    }
    const int shown = std::max(hp, 0);
    // With 37 hit points spr_hp_2 gets 3 and spr_hp_1 gets 7; with 7 the tens place gets -1 and
    // the units 7.
    ShowDigit(spr_hp_2.Get(), shown > 9 ? shown / 10 : -1);
    ShowDigit(spr_hp_1.Get(), shown % 10);
}

void Obs_box::ShowCreatKeyTip() {
    const auto& cfg = Configs();
    const Level_ReadConfigs* row = cfg.curLevel_configs;
    if (!IsKeyBox() || !row || row->condition_1 == -1) return;
    // Successes still needed before the tip goes away: condition_1 of 12 with 5 earned leaves 7,
    // shown as a single digit moved to its parent's origin.
    const int left = row->condition_1 - cfg.curSuccessNumber;
    GameObject* par = creatKeyTipsPar.Get();
    if (left <= 0) {
        if (par) par->SetActive(false);
        return;
    }
    if (left > 9) {
        ShowDigit(creatKey_tip_sw.Get(), left / 10, "white_");
        ShowDigit(creatKey_tip_gw.Get(), left % 10, "white_");
        return;
    }
    ShowDigit(creatKey_tip_sw.Get(), -1, "white_");
    ShowDigit(creatKey_tip_gw.Get(), left, "white_");
    if (GameObject* gw = creatKey_tip_gw.Get()) gw->transform()->SetLocalPosition(Vector3());
}

void Obs_box::ResetOrder() {
    // Rows lower on the screen have a higher index and draw in front. Row 2 spans 17 down to 11
    // for columns 0 to 6 and row 3 spans 24 down to 18, so rows do not overlap with up to seven
    // columns.
    const int order = high * 7 - wide + 3;
    if (transform()->childCount() > 0)
        if (auto* sprite = transform()->GetChild(0)->GetComponent<SpriteRenderer>()) sprite->sortingOrder = order;
    if (IsKey()) return;
    const int digits = IsKeyBox() ? order + 2 : order + 1;
    for (GameObject* digit : {spr_hp_1.Get(), spr_hp_2.Get()})
        if (auto* sprite = SpriteOf(digit)) sprite->sortingOrder = digits;
}

// --- flight ---------------------------------------------------------------------------------------------

bool Obs_box::RandomGetTarget() {
    const auto& cfg = Configs();
    tempMoveTargetHWList.clear();
    // Row 0 is left out as a landing place. Cells with an ordinary enemy count as free, because
    // HitFormerOccupant strikes whoever stood there on landing.
    for (int h = 1; h < cfg.map_allHigh; ++h)
        for (int w = 0; w < cfg.map_allWide; ++w) {
            const int t = cfg.mapArray[h][w];
            if (t == 0 || t == Cfg::MapType_Enemy_Pt) tempMoveTargetHWList.push_back({h, w});
        }
    if (tempMoveTargetHWList.empty()) return false;
    tempMoveTargetHW = tempMoveTargetHWList[Random::Range(0, static_cast<int>(tempMoveTargetHWList.size()))];
    return true;
}

// Moves the object's own coordinates, its cell data and the board entry together; the board checks
// in KeyBoxOnBoard and Die rely on them agreeing.
void Obs_box::ClaimCell(int _high, int _wide) {
    high = _high;
    wide = _wide;
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(_high, _wide, mapType, -10, false);
    Configs().ChangeMapArrayObjs(_high, _wide, mapType, gameObject());
}

bool Obs_box::GetMoveTarget() {
    auto& cfg = Configs();
    hop.moveIndex = 1;
    hop._moveTime = 0;
    if (IsKey() && !isNeedCreat) {
        Obs_box* keyBox = KeyBoxOnBoard();
        if (!keyBox) return false;
        tempMoveTargetHW = {keyBox->high, keyBox->wide};
    } else if (!RandomGetTarget()) {
        return false;
    }
    const auto [row, column] = tempMoveTargetHW;
    // Must be read before ClaimCell, which replaces this board entry with the falling object.
    targetObj = cfg.MapObjectAt(row, column);
    // Row indexes grow downwards while y grows upwards: on a board 9 rows high, row 2 lands at y
    // 7.5.
    const Vector3 landing(static_cast<float>(column), static_cast<float>(cfg.map_allHigh - row) + 0.5f, 0);
    if (IsKeyBox()) {
        ClaimCell(row, column);
        transform()->SetPosition(Vector3(landing.x, 14, 0));
        // This path uses a tween and never calls hop.Start, so the landing point is stored here
        // for the bounce in MoveEnd.
        hop.pt_targetPos = landing;
        Ref<Obs_box> self = this;
        auto fall = Tweens::Move(transform(), landing, 0.5f);
        fall->SetEase(Ease::InCirc);
        fall->OnComplete([self] {
            if (auto* box = self.Get()) box->MoveEnd();
        });
        return true;
    }
    // A new key reserves its cell before it lands, so another drop cannot pick it meanwhile. A key
    // flying to the key box claims nothing, as that cell stays the box's.
    if (IsKey() && isNeedCreat) ClaimCell(row, column);
    hop.Start(transform()->position(), landing, 14, 1);
    return true;
}

void Obs_box::Update() {
    if (hop.isCanUpdateMove && hop.Step(transform(), Time::deltaTime)) MoveEnd();
}

void Obs_box::MoveEnd() {
    // The delivered key opens the box it aimed at and leaves without a bounce. If that box no
    // longer exists, the key still goes back to the pool.
    if (IsKey() && !isNeedCreat) {
        Cfg::PlaySound("get_key_2");
        GameObject* box = targetObj.Get();
        targetObj = nullptr;
        if (auto* keyBox = box ? box->GetComponent<Obs_box>() : nullptr) keyBox->Open();
        RecoverThis();
        return;
    }
    LandingBounce::MoveToTargetPos_1(transform(), hop.pt_targetPos);
    if (IsKey())
        if (GameObject* glint = childObj.Get()) glint->SetActive(true);
    if (IsKey() || IsKeyBox()) HitFormerOccupant();
}

// A hit of 1 that leaves the cell to this object: an ordinary enemy that stood there dies.
void Obs_box::HitFormerOccupant() {
    GameObject* former = targetObj.Get();
    // Dropped at once, so this landing cannot strike the same object twice.
    targetObj = nullptr;
    if (!former || former == gameObject()) return;
    if (auto* cell = former->GetComponent<BaseMapItem>()) cell->GetHurt(1, false, 0, 1, 1);
}

// Opening is visual, plus a lesson on level 3; the reward is paid later by OpenKeyBox.
void Obs_box::Open() {
    Pool::GetInstance()->CreatEffAni("yanwu_box", Vector3(), false, transform(), false, "yanwu_box_", 1, 9, 1, nullptr,
                                     0.08f);
    if (transform()->childCount() > 0)
        if (auto* lid = transform()->GetChild(0)->GetComponent<EffAni_frame>())
            lid->InitState(true, "", 0, 0, false, 16, 1, nullptr, 0.08f);
    if (Configs().curGameLevel == 3)
        if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->StartShowTeach(8.1f);
}

void Obs_box::RecoverThis() {
    // Both kinds of flight are stopped before pooling. A fall left running would call MoveEnd on
    // the pooled object, since its Ref still finds it alive.
    hop.isCanUpdateMove = false;
    Tweens::Kill(gameObject());
    Pool::GetInstance()->Recovery(gameObject());
}
