#include <cmath>
#include <set>

#include "LevelFixture.h"
#include "board/ArcHop.h"
#include "board/CameraOrthographicSize.h"

class BoardPartsTest : public LevelTest {};

TEST_F(BoardPartsTest, CameraSizesFromThePanelWidthCappedAt1080) {
    struct Case {
        float w, h, aspect, size, closeUp;
    };
    const Case cases[] = {{1080, 1920, 0.5625f, 6.72f, 4.704f}, {1440, 2560, 0.421875f, 8.96f, 6.272f}};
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
    std::set<float> seen;
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.insert(cam->transform()->localPosition().x);
        seen.insert(cam->transform()->localPosition().y);
    }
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
    hop.Start(Vector3(2, 3, 0), Vector3(2, 3, 0), 10, 1.5f);
    float highest = 0;
    int frames = 0;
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
    content.enemyLayers[kLevel] = {{5001, 5001, 5001, 5001, 5001, 5001, 5001},
                                   {5002, 5002, 5002, 5002, 5002, 5002, 5002},
                                   {5003, 5003, 5003, 5003, 5003, 5003, 5003}};
    StartLevel();
    MapCtrl* board = cfg.mapCtrl.Get();
    board->NoneCreatEnemy();  // 7 rows in column 0: layer rows 2, 1, 0, 2, 1, 0, 2
    const int expected[] = {3, 2, 1, 3, 2, 1, 3};
    for (int r = 7, k = 0; r >= 1; --r, ++k) {
        if (cfg.mapArray[r][0] == BaseConfigs::MapType_Player) continue;
        auto* enemy = cfg.mapObjects[r][0]->GetComponent<Obs_enemy>();
        EXPECT_EQ(static_cast<int>(enemy->enemyType), expected[k]) << "row " << r;
    }
    EXPECT_EQ(board->MapData_Enemy_RowIndexList[0], 1);
    EXPECT_EQ(board->MapData_Enemy_RowIndexList[3], 2);  // the hero's column refilled six cells
}
