/*
 * Runs one floor spike from rising to its return to the pool. InitState places it and starts the
 * rising animation, whose completion makes it strike its cell once. It then stands until the boss,
 * asked by the spike that finds all of them have struck, tells every one to sink. When the sinking
 * ends it goes back to the pool and reports to the boss, which ends its turn after the last
 * report.
 */
#include "objects/Obs_boss_1_jianci.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "objects/BossSkeleton.h"
#include "objects/Obs_boss.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
}  // namespace

void Obs_boss_1_jianci::Awake() {
    BaseObs::Awake();
    spineAni = GetComponent<SkeletonAnimation>();
    Ref<Obs_boss_1_jianci> self = this;
    // The Ref guards against a completion that arrives after the spike is destroyed.
    BossSkeleton::Prepare(spineAni.Get(), [self](const std::string& name) {
        if (Obs_boss_1_jianci* spike = self.Get()) spike->OnAnimationComplete(name);
    });
}

void Obs_boss_1_jianci::InitState(int _high, int _wide, int _mapType, int _bossMapType, int _m_index) {
    high = _high;
    wide = _wide;
    mapType = _mapType;
    bossMapType = _bossMapType;
    m_index = _m_index;
    // Objects come back from the pool with their old state; without this reset a reused spike
    // would never strike.
    hasStruck = false;
    transform()->SetPosition(Vector3(static_cast<float>(_wide), static_cast<float>(Configs().map_allHigh - _high), 0));
    // Each row adds 7, so columns 0 to 6 give 5 to 11 in row 1 and 12 to 18 in row 2: a nearer row
    // draws over the one behind it.
    const int order = _high * 7 - _wide + 3 + 1;
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>(true))
        if (sprite->gameObject() != gameObject()) sprite->sortingOrder = order;
    PlayAnimation(Cfg::Ani_gongji_1, false);
}

void Obs_boss_1_jianci::PlayAnimation(const std::string& _aniName, bool _isLoop) {
    curAniName = _aniName;
    SkeletonAnimation* skeleton = spineAni.Get();
    if (skeleton && skeleton->skeleton.valid()) {
        skeleton->state().SetAnimation(0, _aniName, _isLoop);
    } else if (!_isLoop) {
        Invoke("AnimationComplete", 0.5f, [this, _aniName] { OnAnimationComplete(_aniName); });
    }
    // The blade rises out of the floor, stands, and sinks back.
    Transform* blade = transform()->Find("blade");
    // Only the look depends on the blade; the timing above has already been set.
    if (!blade) return;
    Tweens::Kill(blade->gameObject());
    if (_aniName == Cfg::Ani_gongji_1) {
        blade->SetLocalScale(Vector3(1, 0.1f, 1));
        Tweens::Scale(blade, Vector3(1, 1, 1), 0.35f)->SetEase(Ease::OutBack);
    } else if (_aniName == Cfg::Ani_gongji_2) {
        Tweens::PunchScale(blade, Vector3(0.1f, 0.25f, 0), 0.3f, 2);
    } else if (_aniName == Cfg::Ani_gongji_3) {
        Tweens::Scale(blade, Vector3(1, 0.05f, 1), 0.4f)->SetEase(Ease::InBack);
    }
}

// The second animation's end is ignored on purpose: the spike stays up until PlayEndAni is called.
void Obs_boss_1_jianci::OnAnimationComplete(const std::string& _name) {
    if (_name == Cfg::Ani_gongji_1) {
        PlayAnimation(Cfg::Ani_gongji_2, false);
        DoAtk();
    } else if (_name == Cfg::Ani_gongji_3) {
        RecoverThis();
    }
}

void Obs_boss_1_jianci::DoAtk() {
    if (hasStruck) return;
    // Set before asking the boss, so this spike counts in AllJianCiStruck. An empty cell still
    // counts as a strike.
    hasStruck = true;
    if (GameObject* standing = Configs().MapObjectAt(high, wide))
        if (auto* cell = standing->GetComponent<BaseMapItem>()) cell->GetHurt(kHurt, true, bossMapType, 1, 1);
    Obs_boss* boss = Configs().obs_boss.Get();
    if (boss && boss->AllJianCiStruck()) INVOKE(DoBossRecoverJianCi, 0.8f);
}

// The boss withdraws every spike together once the last one has struck.
void Obs_boss_1_jianci::DoBossRecoverJianCi() {
    if (Obs_boss* boss = Configs().obs_boss.Get()) boss->RecoverJianCi();
}

void Obs_boss_1_jianci::PlayEndAni() { PlayAnimation(Cfg::Ani_gongji_3, false); }

void Obs_boss_1_jianci::RecoverThis() {
    // Drops calls still waiting, which could otherwise fire on the spike after the pool hands it
    // out again.
    CancelInvoke();
    if (Transform* blade = transform()->Find("blade")) Tweens::Kill(blade->gameObject());
    Pool::GetInstance()->Recovery(gameObject());
    // Told last, since this report may schedule the end of the boss turn.
    if (Obs_boss* boss = Configs().obs_boss.Get()) boss->OnJianCiRecovered(gameObject());
}
