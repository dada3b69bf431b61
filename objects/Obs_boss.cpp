// What the three bosses share: set-up with the door on the boss cell, entrance, hit points, linking,
// hits, the turn's entry point and end, and the death sequence that opens the door.
#include "objects/Obs_boss.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/CameraOrthographicSize.h"
#include "board/MapCtrl.h"
#include "core/Level_ReadConfigs.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/random/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "level/GameUICtrl.h"
#include "objects/Obs_boss_2_hand.h"
#include "objects/Obs_endPoint.h"

namespace {
using Cfg = BaseConfigs;
// Fetched afresh on each call, so no function here keeps a board or UI pointer that could go stale
// between levels.
Cfg& Configs() { return BaseConfigs::GetInstance(); }

// Parent for the hit effects. It is null when the layer is gone, and the effect is then created
// with a null parent.
Transform* EffectLayer() {
    GameObject* layer = Configs().MapOthers.Get();
    return layer ? layer->transform() : nullptr;
}

// A skeleton on the object, kept for its timing and events; the figure is drawn by sprites.
SkeletonAnimation* SkeletonOf(GameObject* _obj) {
    return BaseObs::TimingSkeleton(_obj ? _obj->GetComponent<SkeletonAnimation>() : nullptr);
}
}  // namespace

// Finds the digit sprites and both skeletons once. Only the object's own skeleton gets a
// completion handler, so an animation mirrored on the child does not advance the sequence a second
// time.
void Obs_boss::Awake() {
    BaseObs::Awake();
    spr_hp_1 = ChildObject("spr_hp_1");
    spr_hp_2 = ChildObject("spr_hp_2");
    spr_hp_3 = ChildObject("spr_hp_3");
    spineAni = SkeletonOf(gameObject());
    if (transform()->childCount() > 0) spineAni_child = SkeletonOf(transform()->GetChild(0)->gameObject());
    if (SkeletonAnimation* skeleton = spineAni.Get(); skeleton && skeleton->skeleton.valid()) {
        // The handler looks the boss up through a Ref instead of capturing this, so a completion
        // that arrives after the boss is gone is dropped.
        Ref<Obs_boss> self = this;
        skeleton->state().AddComplete([self](TrackEntry& entry) {
            if (Obs_boss* boss = self.Get()) boss->OnAnimationComplete(entry.animationName());
        });
    }
}

Transform* Obs_boss::Body() const { return transform()->Find("body"); }

// A boss without a board cell counts as dead, so callers that test this first never act or take
// hits without a cell.
bool Obs_boss::IsDead() const {
    BaseMapItem* cell = baseMapItem.Get();
    return !cell || cell->isDie;
}

// True until AtkEnd clears the flag; the turn before the player first gets control uses it to skip
// counters and, for two of the bosses, the whole attack.
bool Obs_boss::IsLevelStartTurn() const { return Configs().isBossLevelStartBossAtk; }

// --- set-up and entrance ----------------------------------------------------------------------------

void Obs_boss::InitState(int _high, int _wide, int _mapType, const Vector3& _pos) {
    auto& cfg = Configs();
    cfg.obs_boss = this;
    high = _high;
    wide = _wide;
    mapType = _mapType;
    transform()->SetPosition(_pos);
    const Level_ReadConfigs* row = cfg.curLevel_configs;
    // A copy of the rows, or an empty list when no level is loaded; binding it to a const
    // reference keeps the temporary alive for the next line.
    const auto& task = row ? row->basic_task : std::vector<std::vector<int>>();
    // Hit points are the second number of the first task row: a first row of {5, 120} gives 120.
    // With no row, or a row of fewer than two numbers, the boss gets 1.
    hp = pt_hp = !task.empty() && task[0].size() >= 2 ? task[0][1] : 1;
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(_high, _wide, _mapType, -10, false);
    if (MapCtrl* board = cfg.mapCtrl.Get()) {
        // The door is made now, on the boss's own cell, but ShowOpenDoor opens it only after the
        // death sequence. endPoint holds it until then.
        GameObject* door = board->CreatItem("SceneObj/Scene_1/Door_1");
        endPoint = door;
        if (auto* exit = door ? door->GetComponent<Obs_endPoint>() : nullptr)
            exit->InitState(_high, _wide, Cfg::MapType_EndPoint, _pos);
    }
    // Collected only while the list is empty, so a second InitState does not add the hands twice.
    // The left hand is looked up first because LB_InitiativeAtk_CreatHand picks edge cells by list
    // index.
    if (mapType == Cfg::MapType_Boss_LB && list_boss_2_hand.empty()) {
        for (const char* name : {"hand_left", "hand_right"})
            if (Transform* t = transform()->Find(name))
                if (auto* hand = t->GetComponent<Obs_boss_2_hand>()) list_boss_2_hand.emplace_back(hand);
    }
    for (auto& hand : list_boss_2_hand)
        if (Obs_boss_2_hand* h = hand.Get()) h->InitState();
    if (mapType == Cfg::MapType_Boss_KeSuLuZhiWang) {
        INVOKE(PlayShowAudio, 0.8f);
        // Four empty slots, all allowed to act: DoAtk_tentacle grows a tentacle in a slot only
        // while it is empty, so leftovers from an earlier set-up would block new ones.
        tentacleList.assign(4, {});
        tentacleCanAtk.assign(4, true);
        danger_unit_jianciList.clear();
        danger_unit_jianciHWList.clear();
        jianciList.clear();
    }
    wq_zhadan = nullptr;
    isCanCounter = false;
    // The child's skeleton made its renderer after this object woke: it draws nothing either.
    if (SkeletonAnimation* child = spineAni_child.Get())
        if (SpriteRenderer* drawn = child->renderer()) drawn->SetEnabled(false);
    ShowHp();
    ShowChuXian();
}

// The first boss's four tentacle stubs, hidden while it enters and once it is gone.
void Obs_boss::ShowStubs(bool _isShow) {
    for (int i = 1; i <= 4; ++i)
        if (Transform* stub = transform()->Find("chujiao_z_" + std::to_string(i))) stub->gameObject()->SetActive(_isShow);
}

void Obs_boss::PlayShowAudio() { Cfg::PlaySound("BossAppearance"); }

// Played without looping: its completion is what shows the level start screen, through
// OnAnimationComplete.
void Obs_boss::ShowChuXian() {
    if (mapType == Cfg::MapType_Boss_KeSuLuZhiWang) {
        ShowStubs(false);
        PlayAnimation(Ani_chuxian, false);
    } else if (mapType == Cfg::MapType_Boss_LB) {
        PlayAnimation(Cfg::Ani_chuchang, false);
    } else {
        PlayAnimation(Ani_chuxian, false);
    }
}

// --- animation ----------------------------------------------------------------------------------------

void Obs_boss::PlayAnimation(const std::string& _aniName, bool _isLoop) {
    // Every animation goes to track 0, so a new one replaces whatever was playing. The pose of the
    // body sprite is changed last, in the same call.
    curAniName = _aniName;
    SkeletonAnimation* skeleton = spineAni.Get();
    if (skeleton && skeleton->skeleton.valid()) {
        skeleton->state().SetAnimation(0, _aniName, _isLoop);
    } else if (!_isLoop) {
        // Without skeleton data the sequence still goes on, as if the animation took a second.
        Invoke("AnimationComplete", 1.0f, [this, _aniName] { OnAnimationComplete(_aniName); });
    }
    // The first boss's child skeleton follows every animation, the third boss's only the entrance
    // and the idle, and the second boss's none.
    const bool mirrorChild = mapType == Cfg::MapType_Boss_KeSuLuZhiWang ||
                             (mapType == Cfg::MapType_Boss_SaKaSiJi &&
                              (_aniName == Ani_chuxian || _aniName == Cfg::Ani_daiji));
    if (SkeletonAnimation* child = spineAni_child.Get(); mirrorChild && child && child->skeleton.valid())
        child->state().SetAnimation(0, _aniName, _isLoop);
    ShowPose(_aniName);
}

void Obs_boss::ResetAniToDaiji() { PlayAnimation(Cfg::Ani_daiji, true); }

// Moves the boss on when an animation ends. The entrance, hurt and attack animations fall back to
// idle, and the death animation leads to DieEnd_1. Other names, the looping idle among them, match
// no branch and change nothing.
void Obs_boss::OnAnimationComplete(const std::string& _name) {
    if (_name == Ani_chuxian || _name == Cfg::Ani_chuchang) {
        if (mapType == Cfg::MapType_Boss_KeSuLuZhiWang) ShowStubs(true);
        ResetAniToDaiji();
        if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->ShowLevelStartBg();
    } else if (_name == Cfg::Ani_aida || _name == Cfg::Ani_gongji) {
        ResetAniToDaiji();
    } else if (_name == Ani_siwang) {
        DieEnd_1();
    }
}

// The body sprite's motion for each animation, so the figure reads at a glance: it rises in on
// entrance, breathes when idle, lunges to attack, flashes when hit and sinks away on death.
void Obs_boss::ShowPose(const std::string& _aniName) {
    Transform* body = Body();
    if (!body) return;
    GameObject* obj = body->gameObject();
    // The idle tween loops forever, so it must be killed before another motion starts or both
    // would drive the scale. A killed tween can leave the body half-way, which is why most
    // branches set the scale again first.
    Tweens::Kill(obj, false);
    auto* sprite = obj->GetComponent<SpriteRenderer>();
    const Vector3 rest(1, 1, 1);
    if (sprite) sprite->color = Color::white();
    if (_aniName == Ani_chuxian || _aniName == Cfg::Ani_chuchang) {
        body->SetLocalScale(Vector3(0.2f, 0.2f, 1));
        Tweens::Scale(body, rest, 1.2f)->SetEase(Ease::OutBack);
    } else if (_aniName == Cfg::Ani_daiji) {
        body->SetLocalScale(rest);
        Tweens::Scale(body, Vector3(1.03f, 0.97f, 1), 0.75f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    } else if (_aniName == Cfg::Ani_gongji) {
        body->SetLocalScale(rest);
        Tweens::PunchScale(body, Vector3(0.18f, 0.18f, 0), 0.6f, 2);
    } else if (_aniName == Cfg::Ani_aida) {
        body->SetLocalScale(rest);
        if (sprite) {
            sprite->color = Color(1, 0.45f, 0.45f, 1);
            Tweens::ColorTo(obj, Color::white(), 0.4f);
        }
        Tweens::PunchPosition(body, Vector3(0.15f, 0, 0), 0.4f, 4);
    } else if (_aniName == Ani_siwang) {
        // Starts from the current scale, with no reset, so the figure collapses from whatever pose
        // it was in.
        Tweens::Scale(body, Vector3(1.1f, 0.1f, 1), 1.4f)->SetEase(Ease::InBack);
        Tweens::Fade(obj, 0, 1.4f);
        // The hands go with the figure.
        for (auto& entry : list_boss_2_hand)
            if (Obs_boss_2_hand* hand = entry.Get())
                if (Transform* fist = hand->transform()->Find("body")) Tweens::Fade(fist->gameObject(), 0, 1.4f);
    }
}

// --- hit points -----------------------------------------------------------------------------------

void Obs_boss::ShowHp() {
    if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->Reset_curSuccessNumber();
    // -1 marks a digit that is not in use. With 0 or fewer hit points all three stay at -1 and the
    // plate is hidden too.
    int ones = -1, tens = -1, hundreds = -1;
    if (hp > 0 && hp < 10) {
        ones = hp;
    } else if (hp >= 10 && hp < 100) {
        // 47 gives tens 4 and ones 7; the hundreds digit stays unused.
        tens = hp / 10;
        ones = hp % 10;
    } else if (hp >= 100) {
        // The first three decimal digits; a fourth is not shown.
        const std::string digits = std::to_string(hp);
        // Read from the text, so 120 shows 1, 2, 0 and 1250 shows 125.
        hundreds = digits[0] - '0';
        tens = digits[1] - '0';
        ones = digits[2] - '0';
    }
    ShowDigit(spr_hp_1.Get(), ones);
    ShowDigit(spr_hp_2.Get(), tens);
    ShowDigit(spr_hp_3.Get(), hundreds);
    if (Transform* plate = transform()->Find("hp_plate")) plate->gameObject()->SetActive(hp > 0);
}

// --- linking ----------------------------------------------------------------------------------------

void Obs_boss::MouseChoose() { ChooseOrLink(mapType, hp); }

void Obs_boss::SelectThis(bool _isAddList) {
    JoinPath(mapType, _isAddList, -1);  // a boss takes 1 from the path's attack value
}

// Goes back to idle only if LeavePath reports true and the boss lives; on a dying boss the idle
// would replace the death animation on track 0, and its completion would never open the door.
void Obs_boss::RelieveSelectThis(bool _isInitiative) {
    if (LeavePath(_isInitiative, 1) && !IsDead()) ResetAniToDaiji();
}

// --- hits ---------------------------------------------------------------------------------------------

void Obs_boss::ShowAiDa() {
    ShowAiDa_audioAni();
    const Vector3 at = transform()->position() + Vector3(0, 0.5f, 0);
    PlayBurst(at, 1.25f);
    Pool::GetInstance()->CreatEffAni("daji_1", at, false, EffectLayer(), true, "", 0, 0, 1, nullptr, 0.08f);
}

// The first two bosses each have a hit sound; the third plays only the animation.
void Obs_boss::ShowAiDa_audioAni() {
    if (mapType == Cfg::MapType_Boss_KeSuLuZhiWang) Cfg::PlaySound("aizou_boss");
    else if (mapType == Cfg::MapType_Boss_LB) Cfg::PlaySound("beat_boss2");
    PlayAnimation(Cfg::Ani_aida, false);
}

void Obs_boss::PlayBurst(const Vector3& _pos, float _scale) {
    Pool::GetInstance()->CreatEffAni("tx_baoji", _pos, false, EffectLayer(), false, "tx_baoji_", 1, 9, _scale, nullptr,
                                     0.08f);
}

// Takes hit points off and either starts the death sequence or keeps the boss ready to counter.
// With 5 left, a hit of 3 leaves 2 and sets isCanCounter, while a hit of 7 gives -2 and calls Die.
void Obs_boss::GetHurt(int _hurt) {
    if (IsDead()) return;
    hp -= _hurt;
    if (hp <= 0) {
        Die();
    } else {
        isCanCounter = true;
        RelieveSelectThis(false);
        BaseMapItem* cell = baseMapItem.Get();
        // A hit by the player hands the turn back through RoleAtkCallBack; any other source just
        // plays the hurt animation. AtkThisMapType must therefore be set on the cell before the
        // hit lands.
        if (cell && cell->AtkThisMapType == Cfg::MapType_Player) Configs().RoleAtkCallBack();
        else PlayAnimation(Cfg::Ani_aida, false);
    }
    // Runs after both outcomes, so a kill also clears the digits and the plate.
    ShowHp();
}

// --- the boss turn ------------------------------------------------------------------------------------

bool Obs_boss::DoAtk() {
    // False does not always mean that AtkEnd has not run: on the level's opening turn the second
    // and third bosses call it themselves and then return false.
    if (IsDead()) return false;
    switch (mapType) {
        case Cfg::MapType_Boss_KeSuLuZhiWang: return DoAtk_KeSuLuZhiWang();
        case Cfg::MapType_Boss_LB: return DoAtk_LB();
        case Cfg::MapType_Boss_SaKaSiJi: return DoAtk_SaKaSiJi();
        default: return false;
    }
}

void Obs_boss::AtkEnd() {
    auto& cfg = Configs();
    // The right to counter lasts until the end of one boss turn; only a new hit that the boss
    // survives grants it again.
    isCanCounter = false;
    if (cfg.isBossLevelStartBossAtk) {
        // Cleared before control is handed over, so the next boss turn is an ordinary one. The
        // opening turn returns early and does not run the game-end check below.
        cfg.isBossLevelStartBossAtk = false;
        if (MapCtrl* board = cfg.mapCtrl.Get()) board->DoGameStartCanCtrlRole();
        return;
    }
    cfg.DoDetectionGameEnd();
}

void Obs_boss::InvokeAtkEnd() { INVOKE(AtkEnd, 0.4f); }

// --- death ----------------------------------------------------------------------------------------------

void Obs_boss::Die() {
    BaseMapItem* cell = baseMapItem.Get();
    // Lets the death sequence start only once, however many hits arrive.
    if (!cell || cell->isDie) return;
    auto& cfg = Configs();
    if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->GetGameTaskStateShow(1);
    // Set before the sequence starts: from here on IsDead is true, so GetHurt and DoAtk refuse and
    // RelieveSelectThis leaves the animation alone.
    cell->isDie = true;
    DoDieIndex = 0;
    if (mapType == Cfg::MapType_Boss_KeSuLuZhiWang) {
        Cfg::PlaySound("dead_boss");
        // A dead boss takes no further turn, so the spike warnings still on the floor have to go
        // back to the pool here.
        for (auto& marker : danger_unit_jianciList) Pool::GetInstance()->Recovery(marker.Get());
        danger_unit_jianciList.clear();
    }
    if (CameraOrthographicSize* camera = cfg.cameraCtrl.Get()) camera->ShowScreenShake(0.7f);
    InvokeDie();
}

// Calls itself every 0.1 s. DoDieIndex starts at 0 and reaches 7 on the seventh call, so there are
// seven bursts over 0.6 s before DieEnd takes over.
void Obs_boss::InvokeDie() {
    PlayAnimation(Cfg::Ani_aida, false);
    const Vector3 at = transform()->position();
    PlayBurst(at + Vector3(Random::Range(-1.2f, 1.3f), Random::Range(0.2f, 0.8f), 0), 1.25f);
    DoDieIndex += 1;
    if (DoDieIndex > 6) DieEnd();
    else INVOKE(InvokeDie, 0.1f);
}

void Obs_boss::DieEnd() {
    Configs().GetEnemyDieAudio();
    PlayAnimation(Ani_siwang, false);
}

void Obs_boss::DieEnd_1() {
    if (mapType == Cfg::MapType_Boss_KeSuLuZhiWang) {
        if (Transform* body = Body()) body->gameObject()->SetActive(false);
        ShowStubs(false);
        Pool::GetInstance()->Creat_fragments("Prefabs/SceneObj/TongYong/boss_1_suikuai_", transform()->position(), 8, 1,
                                             6);
    }
    INVOKE(ShowOpenDoor, 1.5f);
}

void Obs_boss::ShowOpenDoor() {
    GameObject* door = endPoint.Get();
    // The map cell changes from boss to exit before the door opens.
    Configs().ChangeMapArrayObjs(high, wide, Cfg::MapType_EndPoint, door);
    if (auto* exit = door ? door->GetComponent<Obs_endPoint>() : nullptr) exit->Open();
    INVOKE(ContinueGame, 1.5f);
}

void Obs_boss::ContinueGame() {
    if (boosDieCallBack) {
        // Moved out and cleared before the call, so it runs once and may itself set a new callback
        // without that being wiped afterwards.
        auto callBack = std::move(boosDieCallBack);
        boosDieCallBack = nullptr;
        callBack();
        return;
    }
    Configs().RoleAtkCallBack();
}
