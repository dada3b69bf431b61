/*
 * Builds a small scene that exercises tweens, skeleton animation, sprites and sound together. One
 * call creates the objects under a common root and starts their motion; after that the endless
 * tweens, the hero's repeating timer and the looping music carry on without further calls.
 */
#include "app/SampleMotion.h"

#include "engine/anim/FrameArt.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
// `name` serves both as the object's name and as the key of its art; `at` is relative to the
// parent.
GameObject* Figure(const char* name, GameObject* parent, const Vector3& at, int frame) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<SpriteRenderer>()->sprite = FrameArt::Frame(name, "", frame, 4);
    return go;
}

// The hero idles, then every three seconds charges: each hit event punches it and sounds.
class SampleHero : public Component {
public:
    // Both pointers are filled in by the builder after the component is added, and must be set
    // before Start uses them.
    SkeletonAnimation* skeleton = nullptr;
    AudioSource* hit = nullptr;

protected:
    void Start() override {
        // The listener sits on the animation state rather than on one animation, so it outlives
        // the switches made by Charge.
        skeleton->state().AddEvent([this](TrackEntry&, const EventData& e) {
            Tweens::PunchScale(transform(), {0.3f, 0.3f, 0}, 0.2f);
            hit->Play();
            Log::Info(Str("sample hero: ", e.name));
        });
        // First charge after 1 second, then at 4, 7 and so on.
        INVOKE_REPEATING(Charge, 1.0f, 3.0f);
    }

private:
    void Charge() {
        // Replaces the idle at once, without looping; the idle queued behind it on the same track
        // takes over when the charge ends, as otherwise nothing would follow it.
        skeleton->state().SetAnimation(0, "xuli3lian", false);
        skeleton->state().AddAnimation(0, "daiji", true, 0);
    }
};
}  // namespace

void BuildMotionSample(GameObject* parent) {
    GameObject* root = GameObject::Create("MotionSample", parent);

    // Sprites that bob, pulse and flash.
    for (int i = 0; i < 3; ++i) {
        // x runs -2, 0, 2, each sprite with its own frame. The bobs take 0.6, 0.8 and 1.0 seconds,
        // so they drift out of step, while the colours change together.
        GameObject* s = Figure("sample_sprite", root, {-2.0f + 2.0f * i, 3.0f, 0}, i);
        Tweens::LocalMove(s->transform(), {-2.0f + 2.0f * i, 3.5f, 0}, 0.6f + 0.2f * i)
            ->SetEase(Ease::InOutSine)
            ->SetLoops(-1, LoopType::Yoyo);
        Tweens::ColorTo(s, Color(1, 0.6f, 0.3f), 1.0f)->SetLoops(-1, LoopType::Yoyo);
    }

    // A skeleton playing and switching animations.
    GameObject* hero = GameObject::Create("SampleHero", root);
    hero->transform()->SetLocalPosition({0, 0.5f, 0});
    auto* sk = hero->AddComponent<SkeletonAnimation>();
    // The data comes first, because animations are looked up in it by name.
    sk->skeleton.SetSkeletonData(SkeletonData::Load("Spine/hero_3001_SkeletonData"));
    sk->state().SetAnimation(0, "daiji", true);
    auto* hit = hero->AddComponent<AudioSource>();
    hit->clip = AudioClip::Load("Audio/EliteBeaten");
    auto* logic = hero->AddComponent<SampleHero>();
    logic->skeleton = sk;
    logic->hit = hit;

    // A tween sequence: out, spin, back, with a sound at the turn.
    GameObject* runner = Figure("sample_runner", root, {-2.5f, -1.5f, 0}, 0);
    auto* ding = runner->AddComponent<AudioSource>();
    ding->clip = AudioClip::Load("Audio/ding");
    Transform* t = runner->transform();
    auto seq = Tweens::NewSequence();
    // Join runs beside the tween appended before it: move and growth fill 0 to 1 s, the sound
    // plays at 1, the spin ends at 1.5, the way back with the shrinking ends at 2.5, and the pause
    // closes the round at 2.8.
    seq->Append(Tweens::LocalMove(t, {2.5f, -1.5f, 0}, 1.0f)->SetEase(Ease::OutBack)->shared_from_this())
        ->Join(Tweens::Scale(t, {1.5f, 1.5f, 1}, 1.0f)->shared_from_this())
        ->AppendCallback([ding] { ding->Play(); })
        ->Append(Tweens::LocalRotate(t, {0, 0, 180}, 0.5f)->shared_from_this())
        ->Append(Tweens::LocalMove(t, {-2.5f, -1.5f, 0}, 1.0f)->SetEase(Ease::InOutQuad)->shared_from_this())
        ->Join(Tweens::Scale(t, {1, 1, 1}, 1.0f)->shared_from_this())
        ->AppendInterval(0.3f);
    seq->SetLoops(-1);

    // Music.
    auto* music = root->AddComponent<AudioSource>();
    music->clip = AudioClip::Load("Audio/bgm_1");
    music->loop = true;
    music->SetVolume(0.6f);
    music->Play();
}
