// The hero posing with an item: the item in the hero's hands through the draw and hold poses,
// gone with the put-away pose; painted to pictures.
#include <filesystem>

#include "EquipmentFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render2d/SpriteRenderer.h"

TEST_F(EquipmentTest, TheHeroHoldsTheItemInItsPose) {
    StartBoard({".......", ".......", ".......", "...H...", ".......", ".......", "......."});
    const struct {
        int id;
        const char* hold;
    } cases[] = {{2001, "daoju_jian_2"}, {2018, "daoju_qiang_2"}, {2044, "daoju_dun_2"}};
    for (const auto& c : cases) {
        Equip().UseEquip(nullptr, c.id, false);
        ASSERT_EQ(Equip().cur_EquipID, c.id);
        Step(45);  // the draw pose, then the hold pose
        EXPECT_EQ(Hero()->curAniName, c.hold) << c.id;
        GameObject* held = Hero()->equip_hold.Get();
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(held->activeInHierarchy()) << c.id;
        auto* sprite = held->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(sprite->sprite) << c.id;
        EXPECT_EQ(sprite->sprite->name, "equip_" + std::to_string(c.id));
        const std::string file = ::testing::TempDir() + "hero_pose_" + std::to_string(c.id) + ".png";
        ASSERT_TRUE(HeadlessBackend::Snapshot(file));
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
        Equip().UseEquip(nullptr, c.id, false);
        Step(45);
        EXPECT_FALSE(held->activeSelf()) << c.id << " is put away";
    }
}
