// The board chains its turn on skeleton events and completions: the hero's charged strike lands
// its hits on "skill_1".."skill_3" and moves on after the last, an enemy's strike hands the turn on
// when "gongji" completes, the plain strikes chain on their completions, and the effects go back
// to the pool when theirs ends. A missing animation keeps the old one playing and a missing event
// never fires, so either would stall a turn: every wait the board code has must exist in the
// shipped skeleton data, at a time inside its animation.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/BoardContent.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"

namespace {
// "hero" stands for the skeleton of every hero in the hero table; an empty event waits for the
// animation's completion.
struct Wait {
    std::string figure;
    std::string animation;
    std::string event;
};

const std::vector<Wait> kWaits = {
    // The hero's charged strike: three hits, the last one moves the walk on.
    {"hero", "xuli3lian", "skill_1"},
    {"hero", "xuli3lian", "skill_2"},
    {"hero", "xuli3lian", "skill_3"},
    // The plain strike chain: _1 completes into _2, _3 completes into idle.
    {"hero", "putong3lian_1_1", ""},
    {"hero", "putong3lian_1_2", ""},
    {"hero", "putong3lian_1_3", ""},
    {"hero", "putong3lian_2_1", ""},
    {"hero", "putong3lian_2_2", ""},
    {"hero", "putong3lian_2_3", ""},
    {"hero", "putong3lian_3_1", ""},
    {"hero", "putong3lian_3_2", ""},
    {"hero", "putong3lian_3_3", ""},
    // Hurt and the entrance complete back into idle; death, the win and the aim are played.
    {"hero", "beigongji", ""},
    {"hero", "jinruhuamian", ""},
    {"hero", "daiji", ""},
    {"hero", "siwangdaodi", ""},
    {"hero", "shengli_1", ""},
    {"hero", "gongjizhunbei", ""},
    // The sword and shield poses chain on their completions.
    {"hero", "daoju_jian_1", ""},
    {"hero", "daoju_jian_2", ""},
    {"hero", "daoju_jian_3", ""},
    {"hero", "daoju_dun_1", ""},
    {"hero", "daoju_dun_2", ""},
    {"hero", "daoju_dun_3", ""},
    // The ordinary enemy: its strike's completion hands the enemy turn to the next attacker.
    {"enemy_5001", "gongji", ""},
    {"enemy_5001", "daiji", ""},
    {"enemy_5001", "fanu", ""},
    {"enemy_5001", "jingkong", ""},
    // The bosses: the entrance starts the level's banner, hits and attacks go back to idle, the
    // death animation's end opens the door.
    {"boss_6001", "chuxian", ""},
    {"boss_6002", "chuchang", ""},
    {"boss_6003", "chuxian", ""},
    {"boss_6001", "aida", ""},
    {"boss_6002", "aida", ""},
    {"boss_6003", "gongji", ""},
    {"boss_6001", "siwang", ""},
    {"boss_6002", "siwang", ""},
    {"boss_6003", "siwang", ""},
    // A spike strikes when it has risen and goes back to the pool when it has sunk; a hand moves on
    // when its first attack loop ends; the bomb loops one stage a boss turn.
    {"boss_spike", "gongji_1", ""},
    {"boss_spike", "gongji_3", ""},
    {"boss_hand", "start_up", ""},
    {"boss_hand", "attack", ""},
    {"boss_bomb", "skill_1", ""},
    {"boss_bomb", "skill_2", ""},
    {"boss_bomb", "skill_3", ""},
    // Effects go back to the pool when their one animation completes.
    {"daji_1", "daiji", ""},
    {"tx_penxue_1", "daiji", ""},
    {"tx_penxue_2", "daiji", ""},
    {"eff_roleAtkRole", "daiji", ""},
    {"sw_tx", "daiji_1", ""},
};

std::vector<std::string> Skeletons(const std::string& figure) {
    if (figure != "hero") return {figure};
    std::set<std::string> names;
    for (const auto& [id, hero] : BoardContent::Get().heroes) names.insert(hero.spineName);
    return {names.begin(), names.end()};
}

const EventData* FindEvent(const AnimationData& animation, const std::string& name) {
    for (const auto& event : animation.events)
        if (event.name == name) return &event;
    return nullptr;
}
}  // namespace

class SkeletonEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        BoardContent::Get().Clear();
        ASSERT_TRUE(BoardContent::UseCoreTables());
        ASSERT_FALSE(BoardContent::Get().heroes.empty());
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(SkeletonEventsTest, EveryAnimationAndEventTheBoardWaitsForIsInTheShippedData) {
    for (const Wait& wait : kWaits) {
        for (const std::string& skeleton : Skeletons(wait.figure)) {
            SCOPED_TRACE(skeleton + " " + wait.animation + " " + wait.event);
            auto data = SkeletonData::Load("Spine/" + skeleton + "_SkeletonData");
            ASSERT_NE(data, nullptr);
            const AnimationData* animation = data->FindAnimation(wait.animation);
            ASSERT_NE(animation, nullptr);
            EXPECT_GT(animation->duration, 0.0f);
            if (wait.event.empty()) continue;
            const EventData* event = FindEvent(*animation, wait.event);
            ASSERT_NE(event, nullptr);
            EXPECT_GT(event->time, 0.0f);
            EXPECT_LT(event->time, animation->duration);
        }
    }
}

// The hits land in order and the one that moves the walk on comes last.
TEST_F(SkeletonEventsTest, ChargedStrikeHitsLandInOrderWithTheWalkOnLast) {
    for (const std::string& skeleton : Skeletons("hero")) {
        SCOPED_TRACE(skeleton);
        auto data = SkeletonData::Load("Spine/" + skeleton + "_SkeletonData");
        ASSERT_NE(data, nullptr);
        const AnimationData* charge = data->FindAnimation("xuli3lian");
        ASSERT_NE(charge, nullptr);
        std::vector<std::string> order;
        for (const auto& event : charge->events) order.push_back(event.name);
        EXPECT_EQ(order, (std::vector<std::string>{"skill_1", "skill_2", "skill_3"}));
        for (size_t i = 1; i < charge->events.size(); ++i)
            EXPECT_LT(charge->events[i - 1].time, charge->events[i].time);
    }
}
