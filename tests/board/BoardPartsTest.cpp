/*
 * Checks single parts of the board: camera sizing and shake, the arc hop, the column refill and
 * the debris templates. The camera, hop and debris tests make their own objects and drive the part
 * directly, while the refill test starts a whole level and then calls the refill itself. Expected
 * values are worked out by hand for 60 frames a second, so a change of frame step or of a part's
 * constants shows up here.
 */
#include <cmath>
#include <set>

#include "LevelFixture.h"
#include "board/ArcHop.h"
#include "board/CameraOrthographicSize.h"
#include "engine/log/Log.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "objects/Obj_fragment.h"

class BoardPartsTest : public LevelTest {};

TEST_F(BoardPartsTest, CameraSizesFromThePanelWidthCappedAt1080) {
    struct Case {
        float w, h, aspect, size, closeUp;
    };
    // The width counts as at most 1080, so the second aspect is 1080 / 2560 = 0.421875. Size times
    // aspect is 3.78 in both rows (6.72 * 0.5625 and 8.96 * 0.421875), which keeps the visible
    // width the same, and the close-up size is 0.7 of the full one.
    const Case cases[] = {{1080, 1920, 0.5625f, 6.72f, 4.704f}, {1440, 2560, 0.421875f, 8.96f, 6.272f}};
    // No level is started in this test, so the mode is set by hand before the rig sizes itself.
    cfg.gameType = BaseConfigs::GameType::LevelMode;
    GameObject* rigObj = GameObject::Create("rig");
    GameObject::Create("cam", rigObj)->AddComponent<Camera>();
    auto* rig = rigObj->AddComponent<CameraOrthographicSize>();
    for (const Case& c : cases) {
        rig->Reset_orthographicSize(c.w, c.h);
        EXPECT_FLOAT_EQ(rig->aspectRatio, c.aspect);
        EXPECT_NEAR(rig->thisCamera->orthographicSize, c.size, 1e-4);
        EXPECT_NEAR(rig->orthographicSize_cu, c.closeUp, 1e-4);
    }
}

TEST_F(BoardPartsTest, NewerShakeReplacesTheRunningOneAndOffsetsStayOnTheGrid) {
    GameObject* rigObj = GameObject::Create("rig");
    GameObject* cam = GameObject::Create("cam", rigObj);
    cam->AddComponent<Camera>();
    auto* rig = rigObj->AddComponent<CameraOrthographicSize>();
    rig->Reset_orthographicSize(1080, 1920);
    rig->ShowScreenShake(0.5f);
    // Collects the x and y offsets of the first shake; the last line of the test allows just 0 and
    // -0.09 among them.
    std::set<float> seen;
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.insert(cam->transform()->localPosition().x);
        seen.insert(cam->transform()->localPosition().y);
    }
    // Six frames have used 0.1 s of the first shake, which would run for another 24 frames. The
    // new one lasts 0.2 s, or 12 frames: still shaking after 11, over after 13. Were the old one
    // still in charge, the later check would find it running.
    rig->ShowScreenShake(0.2f);
    Step(11);
    EXPECT_TRUE(rig->isScreenShake);
    Step(2);
    EXPECT_FALSE(rig->isScreenShake);
    EXPECT_EQ(cam->transform()->localPosition(), Vector3());
    for (float v : seen) EXPECT_TRUE(std::fabs(v) < 1e-6f || std::fabs(v + 0.09f) < 1e-6f) << v;
}

TEST_F(BoardPartsTest, ArcHopRisesToTheApexEvenToItsOwnCellAndLandsExactly) {
    GameObject* obj = GameObject::Create("hopper");
    obj->transform()->SetPosition(Vector3(2, 3, 0));
    ArcHop hop;
    // Start and target are the same point, so there is no distance to cover and any movement seen
    // is the arc itself. From y 3 it has to climb more than 6.4 to pass the height check.
    hop.Start(Vector3(2, 3, 0), Vector3(2, 3, 0), 10, 1.5f);
    float highest = 0;
    int frames = 0;
    // The frame limit ends the loop even if the hop never reports a landing.
    while (frames < 2000) {
        ++frames;
        const bool landed = hop.Step(obj->transform(), 1.0f / 60.0f);
        highest = std::max(highest, obj->transform()->position().y);
        if (landed) break;
    }
    EXPECT_GT(highest, 9.4f);
    EXPECT_EQ(obj->transform()->position(), Vector3(2, 3, 0));
    EXPECT_FALSE(hop.isCanUpdateMove);
}

// Each column reads its queue from the layer's bottom row up and wraps; columns advance alone.
TEST_F(BoardPartsTest, RefillReadsEachColumnQueueFromTheBottomAndWraps) {
    MakeLevel(8, {1, 0, 0, 0, 0, 0});
    // Replaces the twelve-row layer MakeLevel has just written, and must do so before StartLevel.
    // Each of the three rows has one colour, so an enemy's colour tells which layer row it was
    // read from.
    content.enemyLayers[kLevel] = {{5001, 5001, 5001, 5001, 5001, 5001, 5001},
                                   {5002, 5002, 5002, 5002, 5002, 5002, 5002},
                                   {5003, 5003, 5003, 5003, 5003, 5003, 5003}};
    StartLevel();
    MapCtrl* board = cfg.mapCtrl.Get();
    board->NoneCreatEnemy();  // 7 rows in column 0: layer rows 2, 1, 0, 2, 1, 0, 2
    // Codes 5001 to 5003 give types 1 to 3, so layer rows 2, 1, 0 read as 3, 2, 1 and then start
    // over.
    const int expected[] = {3, 2, 1, 3, 2, 1, 3};
    for (int r = 7, k = 0; r >= 1; --r, ++k) {
        if (cfg.mapArray[r][0] == BaseConfigs::MapType_Player) continue;
        auto* enemy = cfg.mapObjects[r][0]->GetComponent<Obs_enemy>();
        EXPECT_EQ(static_cast<int>(enemy->enemyType), expected[k]) << "row " << r;
    }
    // The index is the layer row to be read next. Seven reads end on row 2, which leaves 1; six
    // reads are two full rounds, which leaves 2 again.
    EXPECT_EQ(board->MapData_Enemy_RowIndexList[0], 1);
    EXPECT_EQ(board->MapData_Enemy_RowIndexList[3], 2);  // the hero's column refilled six cells
}

// Every debris piece an enemy may ask for exists, in its colour, and flies as a fragment.
TEST_F(BoardPartsTest, DebrisTemplatesExistForEveryColourAndIndex) {
    GameScene::Register();  // registers the fragment component and provides the pieces
    // 35 is five colours of seven pieces each; 24 is the sum of the other families counted below,
    // 4 + 3 + 3 + 6 + 4 + 4.
    EXPECT_EQ(Obj_fragment::ProvideDebrisTemplates(), 35 + 24);
    // Samples the first, a middle and the last colour; the scale depends on the piece, 0.12 here
    // for index 3 against 0.14 for 1 and 7.
    const struct {
        int colour, index;
        Color color;
        float scale;
    } cases[] = {{1, 1, Color::FromBytes(0xEF, 0x47, 0x6F), 0.14f},
                 {3, 3, Color::FromBytes(0x3A, 0x86, 0xFF), 0.12f},
                 {5, 7, Color::FromBytes(0x9B, 0x5D, 0xE5), 0.14f}};
    for (const auto& c : cases) {
        std::string path = "Prefabs/SceneObj/TongYong/piece_" + std::to_string(c.colour) + "_" + std::to_string(c.index);
        GameObject* piece = Instantiate(Resources::Load<Template>(path));
        ASSERT_NE(piece, nullptr) << path;
        EXPECT_NE(piece->GetComponent<Obj_fragment>(), nullptr) << path;
        ASSERT_NE(piece->GetComponent<SpriteRenderer>(), nullptr) << path;
        EXPECT_EQ(piece->GetComponent<SpriteRenderer>()->color, c.color) << path;
        EXPECT_NEAR(piece->transform()->localScale().x, c.scale, 1e-6f) << path;
        // Faded out and given back, it comes out of the pool in its own colour again.
        piece->GetComponent<SpriteRenderer>()->color.a = 0;
        // Switching the piece off and on stands for its trip through the pool; the alpha of 0 set
        // above must be gone afterwards.
        piece->SetActive(false);
        piece->SetActive(true);
        EXPECT_EQ(piece->GetComponent<SpriteRenderer>()->color, c.color) << path;
    }
    // The boxes', stones', ice blocks', key box's and door's debris: every index each one asks for.
    for (const auto& [family, count] : std::vector<std::pair<std::string, int>>{
             {"TongYong/box_", 4}, {"TongYong/mine_", 3}, {"TongYong/bingkuaisuikuai_", 3}, {"TongYong/boxSP_", 6},
             {"Scene_1/lock_1_", 4}, {"Scene_1/door_1_", 4}})
        for (int n = 1; n <= count; ++n)
            EXPECT_NE(Resources::Load<Template>("Prefabs/SceneObj/" + family + std::to_string(n)), nullptr)
                << family << n;
    LogCapture log;
    EXPECT_EQ(Resources::Load<Template>("Prefabs/SceneObj/TongYong/piece_6_1"), nullptr) << "only five colours";
}
