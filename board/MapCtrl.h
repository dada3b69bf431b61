#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class PathArrowItem;

// The board of one run: builds itself from the run's layers, places and starts every object, runs
// the start sequence, the turn phases after each walk (creation, enemy turn, fall and refill) and
// the path-arrow stream and danger markers.
class MapCtrl : public Component {
public:
    int cur_level = 0;
    int allHigh = 8;
    int allWide = 7;
    std::array<int, 7> MapData_Enemy_RowIndexList{};
    std::vector<std::vector<int>> itemList_Obs;
    std::vector<std::vector<int>> itemList_Enemy;
    bool isCanCreat_MT_Key = true;
    Ref<GameObject> obj_paths;
    bool isBFDAnger = true;
    int doAllEnemyPosDropIndex = 0;
    Vector3 creatPathPos{};
    int otherAtkIndex = 0;
    int otherMoveIndex = 0;
    bool isCanPVP1V1ReceiveDoOtherAtk = false;
    int _ljsqy = 0;
    int cur_DoCreatNeedCObj_index = 0;
    std::array<int, 2> cur_DoCreatNeedCObjHW{};
    std::vector<std::array<int, 2>> canCreat_needCObjHW;

    // --- building -----------------------------------------------------------------------------
    GameObject* CreatItem(const std::string& _name);
    GameObject* CreatItem_setPos(const std::string& _name, const Vector3& _pos);
    void CreatMapArray_MapObjects_LevelModel();
    void CreatMapArray_MapObjects_NoEndPoint_Config();
    void InitStateMapArray(int i, int j);
    void InitStateMapObjects();
    void InitMapTypeObj_Key();

    // --- start sequence -------------------------------------------------------------------------
    void GameStartShowRole();
    void DoGameStartShowEnemyJY();
    void DoGameStartShowRole();
    void DoGameStartUseEquip();
    void DoGameStartBossAtk();
    void DoGameStartCanCtrlRole();
    void InvokeShowStartTeach();

    // --- path arrows and danger markers ---------------------------------------------------------
    void CreatPaths();
    void DoCreatPaths();
    // One arrow at `_startPos`, heading for the last item of the path.
    void DoCreatPaths_havePos(const Vector3& _startPos);
    void DetectionNeedRecover_paths();
    // Ends the stream: arrows stop blinking and every active arrow is recycled.
    void RecoverPaths();
    void ShowDangerUnit(const std::string& _danger, int _high, int _wide, const std::vector<std::vector<int>>& _dangerHW,
                        GameObject* _obj);
    void HideDangerUnit();

    // --- turn phases ------------------------------------------------------------------------------
    // True when a creation chain has started after the walk.
    bool DoubleAtkToCreat();
    void DoCreatNeedCObj();
    void DoCreatNeedCEnemyElite();
    void DoAngerEnemyAtk();
    void Reset_canCreat_needCObjHW(int _creatObjID);
    void Add_canCreat_needCObjHW(int i, int j);
    void DetectionOtherAtk();
    void DoOherAtk();
    void ResetMapObjects();
    void DetectionMapNone_resetEnemyPos();
    void DoAllEnemyPosDrop();
    void DoNoneCreatEnemy();
    void NoneCreatEnemy();
    void ResetCanCtrlRole();
    // The match relay replays the opponent's actions; a level never calls it.
    void DoNextPVP1V1ReceiveDoOtherAtk() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { CancelInvoke(); }

private:
    // An arrow object under the arrow parent, reused when a recycled one is at hand.
    PathArrowItem* TakeArrow(const Vector3& _pos);
    void ReadLayers();
    void MakeColourSet();
    void InitPlacedObject(int r, int c);
    // Draws a candidate cell; false when none is free.
    bool DrawCandidateCell();
    void CreatQueuedItem(int _mapType);
    void CreatQueuedElite(int _mapType);
    void MakeHouse();
};
