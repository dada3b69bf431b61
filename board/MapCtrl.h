#pragma once
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "net/EnemyInfo.h"

class BaseMapItem;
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
    // The match relay: idle (a report that arrives is replayed at once), the report being replayed
    // and the reports waiting, oldest first.
    bool isCanPVP1V1ReceiveDoOtherAtk = false;
    std::optional<NetworkFrame::EnemyInfo> cur_PVP1V1Receive_enemyInfo;
    std::deque<NetworkFrame::EnemyInfo> PVP1V1Receive_enemyInfos;
    // Replayed actions given up on by the time-out and not yet ended: their late ends are not
    // taken as the end of the action replayed now.
    int lateReplayedActions = 0;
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

    // --- match relay (MapCtrlRelay.cpp) -------------------------------------------------------------
    // Reports one action of the own turn to the opponent: the object's map type, its cell and the
    // cell it goes for (none: -888, -888), and the gem level it carries (-888: none).
    void PVP1V1SendDoOherAtk(const BaseMapItem* _baseMapItem,
                             const std::optional<NetworkFrame::PlayerSelectItemPathInfo>& _old_pathInfo,
                             const std::optional<NetworkFrame::PlayerSelectItemPathInfo>& _new_pathInfo,
                             int _gemStoneType);
    // One report of the opponent's turn: replayed at once when the relay is idle, else queued.
    void PVP1V1ReceiveDoOtherAtk(const NetworkFrame::EnemyInfo& _enemyInfo);
    // The previous replay has ended: the oldest waiting report is replayed, or the relay goes idle.
    void DoNextPVP1V1ReceiveDoOtherAtk();
    void DoCurPVP1V1ReceiveDoOtherAtk();
    // A replayed actor has handed back (through DoOherAtk in the opponent's turn).
    void ReplayedActionEnded();
    // A replayed action that has not handed back after this long is taken as over.
    static constexpr float kReplayStepTimeOut = 10.0f;
    // How long a replayed gem's flight is given before the next report.
    static constexpr float kGemReplayTime = 2.0f;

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
    // Starts the replay of one reported action; false when this board has nothing to replay it with.
    bool ReplayReportedAction(const NetworkFrame::EnemyInfo& _enemyInfo);
    void ReplayGem(const NetworkFrame::EnemyInfo& _enemyInfo);
    void ReplayTurnEnd();
    // Reports an enemy action of the own match turn as it starts.
    void ReportOwnAction(BaseMapItem* _cell, bool _isMove);
    void InvokeReplayTimeOut();
};
