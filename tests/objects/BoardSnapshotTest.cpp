// A board holding every kind of board object, painted to a picture: every elite kind, the boxes,
// the key and key box, a gem, a prop, a wall and the door, each with a body of its own.
#include "ObjectBoardFixture.h"

#include <filesystem>
#include <set>

#include "board/MapCtrl.h"
#include "core/Pool.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render2d/SpriteRenderer.h"
#include "objects/Obs_endPoint.h"

namespace {
using Cfg = BaseConfigs;

// The sprite that draws an object's body: its first sprite that is no digit, mark or effect.
std::string BodySprite(GameObject* obj) {
    for (SpriteRenderer* sprite : obj->GetComponentsInChildren<SpriteRenderer>(false)) {
        const std::string& name = sprite->gameObject()->name;
        if (!sprite->sprite || sprite->sprite->name.empty() || !sprite->enabled()) continue;
        if (name.rfind("spr_hp", 0) == 0 || name == "anger" || name == "canAtkChoose") continue;
        if (name.rfind("creatKey", 0) == 0 || name == "lock" || name == "open") continue;
        return sprite->sprite->name;
    }
    return "";
}
}  // namespace

using BoardSnapshotTest = ObjectBoardTest;

TEST_F(BoardSnapshotTest, EveryKindOfObjectIsDrawnWithABodyOfItsOwn) {
    StartBoard({"A.B.C.M", ".......", "l.g.X.d", ".......", "b.s.i.V", "K.#....", "...H..."});
    MakeElite(4, 1, Cfg::MapType_Enemy_BF);
    MakeElite(4, 3, Cfg::MapType_Enemy_VRNQS);
    MakeElite(4, 5, Cfg::MapType_Enemy_LHQ);
    for (const auto& [h, w] : std::vector<std::pair<int, int>>{{2, 2}, {6, 4}, {6, 6}}) ClearCell(h, w);
    const Vector3 keyAt(2, cfg.map_allHigh - 2 + 0.5f, 0);
    GameObject* key =
        Pool::GetInstance()->Creat_box(2, 2, Cfg::MapType_Key, keyAt, 0, cfg.MapOthers->transform(), false, false);
    cfg.ChangeMapArrayObjs(2, 2, Cfg::MapType_Key, key);
    Pool::GetInstance()->Creat_GemStone(7, 3, Cfg::MapType_GemStone, Vector3(3, 1, 0), cfg.mapCtrl->transform(), 3, 6,
                                        4);
    Pool::GetInstance()->Creat_GemStone(7, 3, Cfg::MapType_VornekChiBang, Vector3(3, 1, 0), cfg.mapCtrl->transform(),
                                        0, 6, 6);
    Step(180);

    // One of each kind, by where it stands.
    const struct {
        const char* kind;
        int high, wide;
    } objects[] = {{"champion", 1, 0}, {"walker", 1, 2},    {"jumper", 1, 4},  {"summoner", 1, 6},
                   {"lancer", 3, 0},   {"gunner", 3, 2},    {"charger", 3, 4}, {"lancer down", 3, 6},
                   {"ring walker", 4, 1}, {"hatchling", 4, 3}, {"egg", 4, 5},  {"crate", 5, 0},
                   {"life stone", 5, 2}, {"ice", 5, 4},     {"egg sac", 5, 6}, {"key box", 6, 0},
                   {"wall", 6, 2},     {"gem", 6, 4},       {"prop", 6, 6},    {"key", 2, 2},
                   {"door", 0, 3},     {"hero", 7, 3}};
    std::map<std::string, std::string> bodies;
    for (const auto& o : objects) {
        GameObject* obj = cfg.MapObjectAt(o.high, o.wide);
        ASSERT_NE(obj, nullptr) << o.kind;
        const std::string body = BodySprite(obj);
        EXPECT_FALSE(body.empty()) << o.kind;
        for (const auto& [other, seen] : bodies) EXPECT_NE(body, seen) << o.kind << " looks like " << other;
        bodies[o.kind] = body;
    }
    const std::string file = ::testing::TempDir() + "board_every_object.png";
    ASSERT_TRUE(HeadlessBackend::Snapshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    // The unlocked door, with its tip.
    cfg.endPointCtrl->Open();
    Step(120);
    const std::string open = ::testing::TempDir() + "board_door_open.png";
    ASSERT_TRUE(HeadlessBackend::Snapshot(open));
}
