/*
 * Checks the object pool: reuse of scene objects, the scattering of fragments, and the rules that
 * turn a kind into a template name. Creat hands out an idle object of the template's name or makes
 * a new one, and Recovery switches an object off and queues it under its clone name in dic. The
 * queue must hold an object at most once and skip those destroyed while idle.
 */
#include <fstream>

#include "board/BaseConfigs.h"
#include "core/Pool.h"
#include "tests/core2/Core2Fixture.h"

namespace {

class PoolTest : public Core2Test {
protected:
    std::shared_ptr<Template> Make(const std::string& name) {
        std::string error;
        // The smallest template that parses. The pool goes by the name, so each test picks its
        // own.
        auto t = Template::Parse("{\"name\": \"" + name + "\"}", "Prefabs/SceneObj/" + name, error);
        // Not an ASSERT, because a fatal gtest assertion can only be used in a function returning
        // void.
        EXPECT_TRUE(t) << error;
        return t;
    }
    Pool& pool() { return *Pool::GetInstance(); }
};

TEST_F(PoolTest, GivenBackObjectsComeBackOldestFirstActiveAtTheNewPlace) {
    auto tmpl = Make("hit");
    GameObject* parent = GameObject::Create("layer");
    GameObject* a = pool().Creat(tmpl, Vector3(1, 2, 0), parent->transform());
    GameObject* b = pool().Creat(tmpl, Vector3(3, 4, 0), parent->transform());
    ASSERT_NE(a, b);
    EXPECT_EQ(a->name, "hit(Clone)");
    // The order of giving back is the order of reuse: a goes first and is handed out first, b
    // second.
    pool().Recovery(a);
    pool().Recovery(b);
    EXPECT_FALSE(a->activeSelf());
    GameObject* again = pool().Creat(tmpl, Vector3(5, 6, 0), nullptr);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(pool().Creat(tmpl, Vector3(), nullptr), b);
}

TEST_F(PoolTest, NeverHandsOutOneObjectTwiceNorADestroyedOne) {
    auto tmpl = Make("spark");
    GameObject* parent = GameObject::Create("cell");
    GameObject* a = pool().Creat(tmpl, Vector3(), parent->transform());
    pool().Recovery(a);
    pool().Recovery(a);  // given back twice by mistake
    // If the double return had queued a twice, these two calls would give the same object to two
    // owners.
    GameObject* first = pool().Creat(tmpl, Vector3(), nullptr);
    GameObject* second = pool().Creat(tmpl, Vector3(), nullptr);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    // An idle object whose parent died goes with it and is not reused.
    GameObject* child = pool().Creat(tmpl, Vector3(), parent->transform());
    // Recovery leaves the object under its parent, so destroying the parent takes the idle object
    // too.
    pool().Recovery(child);
    Object::Destroy(parent);
    // Lets the destruction take effect before the pool is asked again.
    Step();
    GameObject* fresh = pool().Creat(tmpl, Vector3(), nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    // The dead entry has left the queue as well, rather than waiting there for the next request.
    EXPECT_EQ(pool().dic["spark(Clone)"].size(), 0u);
}

TEST_F(PoolTest, FragmentsUseOnlyTheTemplatesOfTheRangeAndLandAroundTheStart) {
    std::filesystem::path root = dataDir / "res";
    std::filesystem::create_directories(root / "Prefabs/SceneObj");
    for (int i = 0; i <= 4; ++i)
        std::ofstream(root / ("Prefabs/SceneObj/frag_" + std::to_string(i) + ".json")) << "{\"name\": \"frag_" << i << "\"}";
    Resources::SetRoot(root.string());
    GameObject* layer = GameObject::Create("MapOthers");
    // The new fragments become children of this layer, which is how they are counted below.
    BaseConfigs::GetInstance().MapOthers = layer;
    std::vector<std::pair<Vector3, Vector3>> flights;
    Pool::fragmentStart = [&](GameObject*, const Vector3& a, const Vector3& b, bool) { flights.push_back({a, b}); };
    // A count of 0 makes nothing. In the range 1 to 4 the upper end is excluded: frag_0 and frag_4
    // exist on disk but must not appear.
    pool().Creat_fragments("Prefabs/SceneObj/frag_", Vector3(2, 3, 0), 0, 1, 4);
    EXPECT_EQ(layer->transform()->childCount(), 0);
    pool().Creat_fragments("Prefabs/SceneObj/frag_", Vector3(2, 3, 0), 40, 1, 4);
    // The lambda refers to the local flights, so it must not outlive this test.
    Pool::fragmentStart = nullptr;
    ASSERT_EQ(layer->transform()->childCount(), 40);
    for (int i = 0; i < 40; ++i) {
        const std::string& name = layer->transform()->GetChild(i)->gameObject()->name;
        EXPECT_TRUE(name == "frag_1(Clone)" || name == "frag_2(Clone)" || name == "frag_3(Clone)") << name;
    }
    for (auto& [a, b] : flights) {
        // From (2, 3) each flight starts half a unit up, at y 3.5, and lands with x from -1.5 to
        // 5.4 and y from 2.2 to 3.2. The 1e-4 allows for float rounding.
        EXPECT_EQ(a, Vector3(2, 3.5f, 0));
        EXPECT_GE(b.x, 2 - 3.5f - 1e-4f);
        EXPECT_LE(b.x, 2 + 3.4f + 1e-4f);
        EXPECT_GE(b.y, 3 - 0.8f - 1e-4f);
        EXPECT_LE(b.y, 3 + 0.2f + 1e-4f);
    }
    // BaseConfigs is shared, so it must not keep pointing at this test's layer.
    BaseConfigs::GetInstance().MapOthers = nullptr;
}

TEST_F(PoolTest, KindTemplateNames) {
    // With "uw" the final a gives way to c_1_sr, while "u" leaves the name as it is.
    EXPECT_EQ(Pool::TentacleTemplateName("Boss_1_chujiao_a", "uw"), "Boss_1_chujiao_c_1_sr");
    EXPECT_EQ(Pool::TentacleTemplateName("Boss_1_chujiao_a", "u"), "Boss_1_chujiao_a");
    // An empty direction falls back to the lr template.
    EXPECT_EQ(Pool::HandWeaponTemplatePath(""), "Prefabs/SceneObj/boss_2_hand_lr");
    EXPECT_EQ(Pool::HandWeaponTemplatePath("d"), "Prefabs/SceneObj/boss_2_hand_d");
    EXPECT_EQ(Pool::BoxTemplatePath(5024), "Prefabs/SceneObj/5024");
    // 5022 borrows the template of 5025, and 5122 below uses boxWood; 5024 and 5027 go by their
    // own number.
    EXPECT_EQ(Pool::BoxTemplatePath(5022), "Prefabs/SceneObj/5025");
    EXPECT_EQ(Pool::GemStoneTemplatePath(5122), "Prefabs/SceneObj/boxWood");
    EXPECT_EQ(Pool::GemStoneTemplatePath(5027), "Prefabs/SceneObj/5027");
}

}  // namespace
