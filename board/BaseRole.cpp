/*
 * Sets up the hero for a solo game or a match, plays its poses and links it into the path. Awake
 * fills the references the other methods read, and InitState then places the hero and sets its hit
 * points. Poses run in a circle: PlayAnimation records the name and starts the track, the
 * completion listener calls SpineAniCallBack, and that may start the pose that follows. curAniName
 * is the state they share, and it decides which requests are ignored. Rebuilding the skeleton must
 * be followed by SpineAddComEvent, or the circle is broken.
 */
#include "board/BaseRole.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BoardContent.h"
#include "board/CameraOrthographicSize.h"
#include "board/MatchLink.h"
#include "core/ConfigLoadMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render2d/Atlas.h"
#include "engine/render2d/SpriteRenderer.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"

namespace {
BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
}  // namespace

void BaseRole::Awake() {
    BaseObs::Awake();
    auto& cfg = Configs();
    spineAni = GetComponent<SkeletonAnimation>();
    // The body is drawn by its own sprite; the skeleton keeps the timing and events.
    if (SkeletonAnimation* skeleton = spineAni.Get())
        if (auto* drawn = skeleton->renderer()) drawn->SetEnabled(false);
    if (Transform* head = transform()->Find("head_tab")) head_tab = head->GetComponent<SkeletonAnimation>();
    if (Transform* plate = transform()->Find("foundation")) foundation = plate->gameObject();
    if (Transform* hold = transform()->Find("equip_hold")) equip_hold = hold->gameObject();
    if (cfg.gameType == BaseConfigs::GameType::PVP_PWS_1V1) {
        cfg.baseRoleList.emplace_back(this);
        // The index follows the order in which the heroes wake: the first gets 0, the second 1. It
        // must be set before ShowMatchSide, which compares it with baseRoleList_index to tell the
        // own hero from the opponent's.
        playerType = static_cast<int>(cfg.baseRoleList.size()) - 1;
        ShowMatchSide();
    } else {
        cfg.baseRole = this;
        if (head_tab) head_tab->gameObject()->SetActive(false);
        if (foundation) foundation->SetActive(false);
        InitRoleSkeletonDataAsset(BoardContent::Get().useHeroId);
    }
    // The listeners go on last, because both branches above can rebuild the skeleton through
    // InitRoleSkeletonDataAsset.
    SpineAddComEvent();
}

namespace {
// A match board holds both heroes, often on neighbouring cells, so each hero's figure, the marker
// above its head and the plate under its feet all stay inside its own cell (x in -0.5..0.5, y in
// 0..1 from the cell's bottom): the figure in the lower four fifths, the marker in the top strip.
struct MatchPose {
    Vector3 at, scale;
};
constexpr MatchPose kMatchBody{{0, 0.42f, 0}, {0.8f, 0.8f, 1}};
constexpr MatchPose kMatchMarker{{0, 0.89f, 0}, {0.27f, 0.27f, 1}};
constexpr MatchPose kMatchPlate{{0, 0.12f, 0}, {0.56f, 0.28f, 1}};
// The opponent's figure when both players chose the same hero: a warm tint that tells it apart.
constexpr Color kOpponentTwinTint{1.0f, 0.62f, 0.55f, 1};

void Place(Transform* _part, const MatchPose& _pose) {
    _part->SetLocalPosition(_pose.at);
    _part->SetLocalScale(_pose.scale);
}
}  // namespace

// In a match the own hero wears the blue marker and plate, the opponent's the red ones, each with
// its player's hero; an opponent with the same hero as the own is tinted.
void BaseRole::ShowMatchSide() {
    const bool own = playerType == Configs().baseRoleList_index;
    if (SkeletonAnimation* tab = head_tab.Get()) {
        tab->gameObject()->SetActive(true);
        Place(tab->transform(), kMatchMarker);
        if (tab->skeleton.valid()) tab->state().SetAnimation(0, own ? "idle_blue" : "idle_red", true);
    }
    if (GameObject* plate = foundation.Get()) {
        plate->SetActive(true);
        Place(plate->transform(), kMatchPlate);
        if (auto* sprite = plate->GetComponent<SpriteRenderer>()) sprite->SetSprite(own ? "pvp66" : "pvp67");
    }
    InitRoleSkeletonDataAsset(MatchHeroId());
    if (Transform* body = transform()->Find("body")) {
        Place(body, kMatchBody);
        const bool twin = !own && MatchHeroId() == BoardContent::Get().useHeroId;
        // The colour is written in both cases, so a tint from an earlier call cannot remain on a
        // hero that is no longer a twin.
        if (auto* drawn = body->GetComponent<SpriteRenderer>()) drawn->color = twin ? kOpponentTwinTint : Color::white();
    }
}

// The answer rests on playerType, so in a match it is only meaningful once Awake has entered the
// hero in baseRoleList.
int BaseRole::MatchHeroId() const {
    return playerType == Configs().baseRoleList_index ? BoardContent::Get().useHeroId : MatchLink::OpponentHeroId();
}

std::string BaseRole::BodySpriteOf(const std::string& _spineName) { return "board_" + _spineName; }

// The hero's skeleton and, with it, its look on the board: the body sprite named after the same
// skeleton (a hero whose figure is missing keeps the template's).
void BaseRole::InitRoleSkeletonDataAsset(int _roleID) {
    const std::string spineName = BoardContent::Get().Hero(_roleID).spineName;
    if (Transform* body = transform()->Find("body"))
        if (auto* drawn = body->GetComponent<SpriteRenderer>(); drawn && Atlas::Has(BodySpriteOf(spineName)))
            drawn->SetSprite(BodySpriteOf(spineName));
    SkeletonAnimation* skeleton = spineAni.Get();
    if (!skeleton) return;
    // When no data is loaded, the skeleton keeps the asset it already had and is still rebuilt
    // below. A caller has to add the listeners again afterwards, as Awake does.
    if (auto data = SkeletonData::Load("Spine/" + spineName + "_SkeletonData")) skeleton->skeleton.skeletonDataAsset = data;
    skeleton->skeleton.Initialize(true);
}

void BaseRole::SpineAddComEvent() {
    SkeletonAnimation* skeleton = spineAni.Get();
    if (!skeleton || !skeleton->skeleton.valid()) return;
    // The listeners capture a Ref and look the hero up at each event instead of holding a raw
    // pointer, so an event that finds no hero is dropped.
    Ref<BaseRole> self = this;
    skeleton->state().AddComplete([self](TrackEntry& entry) {
        if (BaseRole* hero = self.Get()) hero->SpineAniCallBack(entry.animationName());
    });
    skeleton->state().AddEvent([self](TrackEntry&, const EventData& ev) {
        if (BaseRole* hero = self.Get()) hero->OnUserDefinedEvent(ev.name);
    });
}

void BaseRole::InitState(int _high, int _wide, int _mapType, const Vector3& _pos) {
    auto& cfg = Configs();
    const BoardContent& content = BoardContent::Get();
    high = _high;
    wide = _wide;
    mapType = _mapType;
    transform()->SetPosition(_pos);
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(_high, _wide, _mapType, -10, false);
    if (cfg.gameType == BaseConfigs::GameType::PVP_PWS_1V1) {
        roleID = MatchHeroId();
        // A match starts with current and full hit points equal. In the solo branch the two come
        // from different calls, so the hero can start below its full value.
        pt_hp = hp = content.Hero(roleID).hpPvp;
    } else {
        roleID = content.useHeroId;
        pt_hp = content.Hero(roleID).hp;
        hp = content.HeroHp();
        RefreshHpShow();
    }
    const int skill = content.Hero(roleID).skillId;
    // Skill 6 gives a default attack of 3, skill 7 gives 1, and any other skill gives 0.
    default_atk = skill == 6 ? 3 : skill == 7 ? 1 : 0;
    isAtking = false;
    hop.isCanUpdateMove = false;
    // Clearing the name also lifts the block that PlayAnimation keeps while the fallen pose is
    // recorded; without it a hero set up again could not change pose.
    curAniName = "";
}

void BaseRole::RefreshHpShow() const {
    if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->ResetRoleHpShow(hp, pt_hp);
}

// --- animation --------------------------------------------------------------------------------------

void BaseRole::PlayAnimation(const std::string& _aniName, bool _isLoop, bool _isQz) {
    // Once the fallen pose is recorded, every later request is refused, even a forced one, until
    // curAniName is changed from outside this method.
    if (curAniName == BaseConfigs::Ani_siwangdaodi) return;
    // Asking for the current pose again does not restart it unless _isQz is set, so repeated idle
    // requests leave the loop running.
    if (_aniName == curAniName && !_isQz) return;
    curAniName = _aniName;
    SkeletonAnimation* skeleton = spineAni.Get();
    if (skeleton && skeleton->skeleton.valid()) skeleton->state().SetAnimation(0, _aniName, _isLoop);
    ShowHeldEquipment(_aniName);
}

void BaseRole::ShowHeldEquipment(const std::string& _aniName) {
    GameObject* hold = equip_hold.Get();
    if (!hold) return;
    // Where each tool sits against the body: position, turn (degrees) and size.
    static const struct {
        const char* tool;
        Vector3 at;
        float turn, size;
    } kGrips[] = {{"jian", {0.42f, 0.62f, 0}, -35, 0.5f},   {"qiang", {0.4f, 0.58f, 0}, -15, 0.48f},
                  {"dun", {0.3f, 0.5f, 0}, 0, 0.55f},       {"tanhuang", {0, 0.12f, 0}, 0, 0.42f},
                  {"zhanshi", {0.38f, 0.55f, 0}, 0, 0.4f},  {"yao", {0.2f, 0.8f, 0}, 20, 0.4f}};
    const std::string prefix = "daoju_";
    const GameEquipSkill* equip = GameEquipSkill::GetInstance();
    const equip_Config* row =
        equip ? Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(equip->cur_EquipID) : nullptr;
    const bool putAway = _aniName.size() > 2 && _aniName.compare(_aniName.size() - 2, 2, "_3") == 0;
    if (row && !putAway && _aniName.rfind(prefix, 0) == 0) {
        // Takes the part between the prefix and the last underscore: in "daoju_jian_1" the prefix
        // is 6 characters long and the last underscore is at 10, so the 4 characters from 6 on
        // give "jian".
        const std::string tool = _aniName.substr(prefix.size(), _aniName.rfind('_') - prefix.size());
        for (const auto& grip : kGrips) {
            if (tool != grip.tool) continue;
            Transform* t = hold->transform();
            t->SetLocalPosition(grip.at);
            t->SetLocalEulerAngles(Vector3(0, 0, grip.turn));
            t->SetLocalScale(Vector3(grip.size, grip.size, 1));
            if (auto* sprite = hold->GetComponent<SpriteRenderer>()) sprite->SetSprite(row->icon);
            hold->SetActive(true);
            return;
        }
    }
    // Reached by other poses and put-away poses, and also when there is no equipment row or the
    // tool has no entry in kGrips.
    hold->SetActive(false);
}

void BaseRole::PlayAnimation(const std::string& p_aniName, bool p_isLoop,
                             std::function<void(const std::string&)> p_callback) {
    // The callback is replaced even if the pose request below is ignored. It stays set after the
    // pose ends and hears later completions too, so it has to check the name it is given.
    _spineAniCallBack = std::move(p_callback);
    PlayAnimation(p_aniName, p_isLoop, false);
}

void BaseRole::ResetAniToDaiji(bool _isQZ) {
    const bool dead = baseMapItem && baseMapItem->isDie;
    if (dead && curAniName == BaseConfigs::Ani_siwangdaodi) return;
    // An unforced reset does not interrupt the hit or fallen pose. SpineAniCallBack forces it when
    // the hit pose completes, because curAniName still holds that pose and the reset would
    // otherwise stop here.
    if (!_isQZ && (curAniName == BaseConfigs::Ani_beigongji || curAniName == BaseConfigs::Ani_siwangdaodi)) return;
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    // With a shield active, the resting pose is the shield one: the draw pose is started, and its
    // completion leads on to the looping hold pose.
    if (equip && equip->cur_EquipmentType == GameEquipSkill::EquipmentType::Shield) Show_daoJuDun_start();
    else PlayAnimation(BaseConfigs::Ani_daiji, true, false);
}

void BaseRole::SpineAniCallBack(const std::string& _completed) {
    // The stored callback runs before the follow-up is chosen. The choice below goes by the
    // completed name, not by curAniName, so it is unaffected if the callback starts another pose.
    if (_spineAniCallBack) _spineAniCallBack(_completed);
    // The strikes have numbered stages: the end of "putong3lian_2_1" starts "putong3lian_2_2", and
    // the end of "putong3lian_2_3" returns to idle. The end of a "_2" stage starts nothing here.
    for (int k = 1; k <= 3; ++k) {
        const std::string strike = "putong3lian_" + std::to_string(k);
        if (_completed == strike + "_1") return PlayAnimation(strike + "_2", false, false);
        if (_completed == strike + "_3") return ResetAniToDaiji(false);
    }
    // Equipment poses: a draw pose goes on to its hold pose; a put-away pose back to idle, or to
    // the attack stance while a path is linked.
    static const std::pair<const char*, const char*> kHolds[] = {{"daoju_jian_1", "daoju_jian_2"},
                                                                {"daoju_dun_1", "daoju_dun_2"},
                                                                {"daoju_qiang_1", "daoju_qiang_2"},
                                                                {"daoju_tanhuang_1", "daoju_tanhuang_2"},
                                                                {"daoju_zhanshi_1", "daoju_zhanshi_2"}};
    for (const auto& [draw, hold] : kHolds)
        if (_completed == draw) return PlayAnimation(hold, true, false);
    if (_completed == "daoju_jian_3") return ResetAniToDaiji(false);
    if (_completed == "daoju_dun_3" || _completed == "daoju_zhanshi_3" || _completed == "daoju_yao_1") {
        if (!Configs().list_curSelect.empty()) return PlayAnimation(BaseConfigs::Ani_gongjizhunbei, true, false);
        return ResetAniToDaiji(false);
    }
    if (_completed == BaseConfigs::Ani_beigongji || _completed == BaseConfigs::Ani_jinruhuamian)
        ResetAniToDaiji(true);
    // The end of a match: won when the fallen hero is not the own one.
    if (_completed == BaseConfigs::Ani_siwangdaodi && Configs().gameType == BaseConfigs::GameType::PVP_PWS_1V1)
        if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->PVP1V1ShowGameEnd(playerType != Configs().baseRoleList_index);
}

// Mirrors the hero through the sign of its x scale. Going from column 4 to column 2 selects
// left_scale, and going from 2 to 4 selects right_scale; with equal columns the facing stays as it
// was.
void BaseRole::Change_direction(int _targetWide, int _selfWide) {
    const Vector3 scale = transform()->localScale();
    if (_targetWide < _selfWide && scale.x != -1) transform()->SetLocalScale(left_scale);
    else if (_selfWide < _targetWide && scale.x != 1) transform()->SetLocalScale(right_scale);
}

void BaseRole::ResetOrder(int _order) {
    // The value -10 asks for the order of the hero's own cell. At high 2 and wide 3 the cell gives
    // 2 * 7 - 3 + 3 = 14, so the hero is drawn at 16. Without a cell the passed number is used
    // unchanged.
    const int order = _order == -10 && baseMapItem ? baseMapItem->CalculateOrder() + 2 : _order;
    if (SkeletonAnimation* skeleton = spineAni.Get()) skeleton->SetSortingOrder(order);
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>(true))
        if (sprite->gameObject() != gameObject()) sprite->sortingOrder = order;
    if (Configs().gameType != BaseConfigs::GameType::PVP_PWS_1V1) return;
    if (SkeletonAnimation* head = head_tab.Get()) head->SetSortingOrder(order + 1);
    // The loop above gives every child sprite the body's order, so the plate has to be set after
    // it to fall behind the body. With the body at 16 the plate gets 15 and the head marker 17.
    if (GameObject* plate = foundation.Get())
        if (auto* sprite = plate->GetComponent<SpriteRenderer>()) sprite->sortingOrder = order - 1;
}

void BaseRole::Show_jinruhuamian() {
    BaseConfigs::PlaySound("appear_lead");
    PlayAnimation(BaseConfigs::Ani_jinruhuamian, false, false);
}

void BaseRole::ChangeEquipInitialSkinName(const std::string& _skinName) {
    SkeletonAnimation* skeleton = spineAni.Get();
    if (!skeleton) return;
    std::string skin = _skinName;
    // "-1" stands for the skin of the equipment in use, so id 12 gives "equip_12". With no
    // equipment, or with that skin already set, the method returns without a rebuild; an explicit
    // name always rebuilds.
    if (_skinName == "-1") {
        GameEquipSkill* equip = GameEquipSkill::GetInstance();
        if (!equip || equip->cur_EquipID == 0) return;
        skin = "equip_" + std::to_string(equip->cur_EquipID);
        if (skeleton->skeleton.initialSkinName == skin) return;
    }
    skeleton->skeleton.initialSkinName = skin;
    skeleton->skeleton.Initialize(true);
    // The listeners belong to the animation state that the rebuild replaced, so they are added
    // again. The early returns above skip this too, which keeps one completion from being reported
    // twice.
    SpineAddComEvent();
}

void BaseRole::Show_daoJuJian_start() {
    // The skin comes before the pose, because changing it can rebuild the skeleton, and that would
    // discard a track already started.
    ChangeEquipInitialSkinName("-1");
    PlayAnimation("daoju_jian_1", false, false);
}
void BaseRole::Show_daoJuJian_end() { PlayAnimation("daoju_jian_3", false, false); }
void BaseRole::Show_daoJuDun_start() {
    ChangeEquipInitialSkinName("-1");
    PlayAnimation("daoju_dun_1", false, false);
}
void BaseRole::Show_daoJuDun_end() { PlayAnimation("daoju_dun_3", false, false); }

// --- selection --------------------------------------------------------------------------------------

void BaseRole::MouseChoose() { ChooseOrLink(BaseConfigs::MapType_Player, 1); }

void BaseRole::SelectThis(bool _isAddList) {
    if (baseMapItem && baseMapItem->isHaveKey) Configs().ShowKeyBoxHp(true);
    JoinPath(BaseConfigs::MapType_Player, _isAddList, -1);
}

void BaseRole::RelieveSelectThis(bool _isInitiative) {
    if (_isInitiative) {
        // Only the items after the hero are released, so the hero stays linked as the new last
        // item. Those releases pass false and therefore do not cut the path again.
        CutPathBackToThis();
        return;
    }
    auto& cfg = Configs();
    cfg.Change_reduceAtk(1);
    isSelect = false;
    LastSelected();
    cfg.Remove_list_curSelect_item(gameObject());
    // The reset is not forced, so a hero unlinked while its hit pose is playing finishes that pose
    // first.
    ResetAniToDaiji(false);
}

void BaseRole::RelieveSelectThis() {
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    // Read before the equipment is released, so the flag passed to NoSelectGameTargetChange
    // describes the moment of the tap even if UseEquip_ToRelieveAll changes cur_EquipID.
    const bool equipInUse = equip && equip->cur_EquipID != 0;
    if (equipInUse) equip->UseEquip_ToRelieveAll();
    Configs().NoSelectGameTargetChange(nullptr, !equipInUse);
}

void BaseRole::ShakeCamera(float _time) const {
    if (auto* rig = Configs().cameraCtrl.Get()) rig->ShowScreenShake(_time);
}
