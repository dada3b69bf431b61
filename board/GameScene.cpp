/*
 * Builds the board scene in code and registers what its templates need. Register makes the
 * component types known first and then hands SceneManager a builder, which runs when the scene is
 * built rather than at registration. The builder creates the camera rig, the arrow parent, the
 * effect layer and the board in that order, and opens the level screen when a game type is set.
 * BaseConfigs carries the effect layer and game type between this code and the board.
 */
#include "board/GameScene.h"

#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/BoardAutoPlayer.h"
#include "board/CameraOrthographicSize.h"
#include "board/MapCtrl.h"
#include "board/PathArrowCtrl.h"
#include "board/PathArrowItem.h"
#include "core/Pool.h"
#include "engine/object/SceneManager.h"
#include "engine/render2d/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "core/ui/UIMgr.h"
#include "level/GameUICtrl.h"
#include "level/LevelComponents.h"
#include "objects/Obj_fragment.h"
#include "objects/Obj_TxJian.h"
#include "objects/Obj_equip_throw.h"
#include "objects/Obj_sw_tx.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_boss_1_jianci.h"
#include "objects/Obs_boss_1_tentacle.h"
#include "objects/Obs_boss_2_hand.h"
#include "objects/Obs_boss_3_zhadan.h"
#include "objects/Obs_box.h"
#include "objects/Obs_endPoint.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_Elite_LongRangeWeapon.h"
#include "objects/Obs_enemy_elite.h"
#include "objects/Obs_gemStone.h"
#include "objects/Obs_wall.h"

namespace {
// The order matters: MapCtrl::Awake looks up "Paths" and, in an arena, "MapOthers/lxtipsPar", so
// both must exist before MapCtrl is added.
void BuildGameScene() {
    GameObject* rig = GameObject::Create("CameraRig");
    // The camera must be the rig's first child, since CameraOrthographicSize takes child 0 as its
    // camera.
    GameObject* camObj = GameObject::Create("Main Camera", rig);
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color::FromBytes(0x1D, 0x2D, 0x50);
    // Clears bit 5 only, so this camera draws every layer except layer 5.
    cam->cullingMask = ~(1u << 5);
    rig->AddComponent<CameraOrthographicSize>();
    GameObject::Create("Paths")->AddComponent<PathArrowCtrl>();
    GameObject* others = GameObject::Create("MapOthers");
    GameObject::Create("lxtipsPar", others);
    BaseConfigs::GetInstance().MapOthers = others;
    GameObject* board = GameObject::Create("MapCtrl");
    board->AddComponent<MapCtrl>();
    // The level screen comes up behind the panel-switch curtain, which closes the chapter map.
    if (BaseConfigs::GetInstance().gameType != BaseConfigs::GameType::Default) {
        // An existing UIMgr is reused; a new one is created only when there is none.
        if (!DiruRori::UIMgr::Instance()) GameObject::Create("UIMgr")->AddComponent<DiruRori::UIMgr>();
        DiruRori::UIMgr::Instance()->UICreate(DiruRori::UIModule::UIGame, true, {"UIPrefabs/UI_Map"});
    }
    // The flag is read once, while the scene is built; changing it afterwards neither adds nor
    // removes the player.
    if (BoardAutoPlayer::enabled) board->AddComponent<BoardAutoPlayer>();
}
}  // namespace

// Runs its body once per process, since the launcher calls Register for each level it starts.
void GameScene::RegisterComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each string is the key under which the registry knows the type, so renaming a class must not
    // change its string without changing the templates that use it.
    ComponentRegistry::Register<BaseMapItem>("BaseMapItem");
    ComponentRegistry::Register<BaseRole>("BaseRole");
    ComponentRegistry::Register<PathArrowItem>("PathArrowItem");
    ComponentRegistry::Register<Obs_enemy>("Obs_enemy");
    ComponentRegistry::Register<Obs_enemy_elite>("Obs_enemy_elite");
    ComponentRegistry::Register<Obs_Elite_LongRangeWeapon>("Obs_Elite_LongRangeWeapon");
    ComponentRegistry::Register<Obs_box>("Obs_box");
    ComponentRegistry::Register<Obs_wall>("Obs_wall");
    ComponentRegistry::Register<Obs_boss>("Obs_boss");
    ComponentRegistry::Register<Obs_boss_1_tentacle>("Obs_boss_1_tentacle");
    ComponentRegistry::Register<Obs_boss_1_jianci>("Obs_boss_1_jianci");
    ComponentRegistry::Register<Obs_boss_2_hand>("Obs_boss_2_hand");
    ComponentRegistry::Register<Obs_boss_3_zhadan>("Obs_boss_3_zhadan");
    ComponentRegistry::Register<Obs_endPoint>("Obs_endPoint");
    ComponentRegistry::Register<Obj_fragment>("Obj_fragment");
    ComponentRegistry::Register<Obj_sw_tx>("Obj_sw_tx");
    ComponentRegistry::Register<Obj_TxJian>("Obj_TxJian");
    ComponentRegistry::Register<Obj_equip_throw>("Obj_equip_throw");
    ComponentRegistry::Register<Obs_gemStone>("Obs_gemStone");
    LevelComponents::Registered();
    Obj_fragment::ProvideDebrisTemplates();
    // Gives Pool a way to launch a fragment through Obj_fragment; an object without that component
    // is left alone.
    Pool::fragmentStart = [](GameObject* _obj, const Vector3& _pointA, const Vector3& _pointB, bool _isHaveGX) {
        if (auto* fragment = _obj->GetComponent<Obj_fragment>()) fragment->InitState(_pointA, _pointB, _isHaveGX);
    };
}

void GameScene::Register() {
    RegisterComponents();
    SceneManager::RegisterScene("GameScene", [](Scene&) { BuildGameScene(); });
}
