/*
 * Plays effects and music through the audio manager and checks its bookkeeping of sound objects.
 * Playing sounds are listed by clip name, and finished ones move to an idle pool from which the
 * next request for that name is served. Music uses a single source that remembers the clip before
 * the current one. The fixture installs the clip loader first, so that names can be turned into
 * clips.
 */
#include "core/AudioMgr.h"
#include "core/Sound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/core2/Core2Fixture.h"

namespace {

class AudioTest : public Core2Test {
protected:
    AudioMgr* mgr = nullptr;
    void SetUp() override {
        Core2Test::SetUp();
        AudioClip::InstallLoader();
        mgr = GameObject::Create("Audio")->AddComponent<AudioMgr>();
    }
    std::string Music() const { return mgr->_mSource->clip ? mgr->_mSource->clip->name : ""; }
};

TEST_F(AudioTest, SixQuickRequestsCutTheOldestAndReuseIt) {
    std::vector<Sound*> sounds;
    for (int i = 0; i < 5; ++i) sounds.push_back(mgr->Play("ding", 0.5f));
    Sound* sixth = mgr->Play("ding", 1.0f);
    // Five sounds of one name is the limit. The sixth request takes over the oldest, so the list
    // and the child objects both stay at five.
    EXPECT_EQ(sixth, sounds[0]);
    EXPECT_EQ(mgr->_audioCount["ding"].size(), 5u);
    EXPECT_FLOAT_EQ(sixth->_source->volume(), 0.5f);  // keeps the volume it was made with
    EXPECT_EQ(mgr->_transform->childCount(), 5);
}

TEST_F(AudioTest, SoundSwitchOffPlaysNothingAndDestroyedSoundsLeaveTheLists) {
    mgr->SetAudioSwitch(0);
    EXPECT_EQ(mgr->Play("ding"), nullptr);
    mgr->SetAudioSwitch(1);
    EXPECT_EQ(mgr->_transform->childCount(), 0);
    Sound* s = mgr->Play("ding");
    // Destroyed without telling the manager, so the next Play has to drop the dead entry: the list
    // ends with one sound, not two.
    Object::Destroy(s->gameObject());
    Step();
    Sound* next = mgr->Play("ding");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(mgr->_audioCount["ding"].size(), 1u);
}

TEST_F(AudioTest, FinishedSoundsGoIdleOnceAndComeBack) {
    Sound* s = mgr->Play("ding");
    float length = s->_source->clip->length;
    // The cast cuts off a part frame; the two extra frames make up for it and let the end be
    // noticed.
    Step(static_cast<int>(length * 60) + 2);
    EXPECT_TRUE(mgr->_audioCount["ding"].empty());
    s->Recycle();  // stopped again by hand: still idle once
    EXPECT_EQ(mgr->_audioPool["ding"].size(), 1u);
    EXPECT_EQ(mgr->Play("ding"), s);
    // The only idle sound was just taken, so this request must get another one.
    EXPECT_EQ(mgr->Play("ding") == s, false);
}

TEST_F(AudioTest, MusicRemembersThePreviousClipAndFollowsTheSwitch) {
    mgr->PlayBG("bgm_1", 0.6f);
    mgr->PlayBG("bgm_2", 0.6f);
    // An empty name goes back to the clip before the current one, here from bgm_2 to bgm_1.
    mgr->PlayBG("", 0.6f);
    EXPECT_EQ(Music(), "bgm_1");
    mgr->StopBG();
    mgr->PlayBG("bgm_1", 0.6f);  // same clip and volume: nothing changes, even stopped
    EXPECT_FALSE(mgr->_mSource->isPlaying());
    mgr->PlayBG("bgm_1", 0.5f);
    EXPECT_TRUE(mgr->_mSource->isPlaying());
    mgr->SetMusicSwitch(0);
    EXPECT_FALSE(mgr->_mSource->isPlaying());
    // With music off the clip is still stored, which is why switching on starts bgm_3 and not
    // bgm_1.
    mgr->PlayBG("bgm_3", 0.6f);
    EXPECT_FALSE(mgr->_mSource->isPlaying());
    mgr->SetMusicSwitch(1);
    EXPECT_TRUE(mgr->_mSource->isPlaying());
    EXPECT_EQ(Music(), "bgm_3");
}

}  // namespace
