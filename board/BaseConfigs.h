#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "board/MapTypes.h"
#include "core/OrderedMap.h"
#include "core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "net/EnemyInfo.h"

class BaseMapItem;
class BaseRole;
class CameraOrthographicSize;
class GameUICtrl;
struct Level_ReadConfigs;
class MapCtrl;
class Obs_box;
class Obs_boss;
class Obs_endPoint;
class PathArrowCtrl;

// The state and rule book of the one level run or match in progress. Lives for the whole process;
// InitGame resets it for each run. The map types and their groups come from MapTypes. Every reference it keeps to a board object or controller is a
// handle that reads empty once that object is gone.
class BaseConfigs : public Singleton<BaseConfigs>, public MapTypes {
    friend class Singleton<BaseConfigs>;

public:

    enum class GameType { Default = 0, LevelMode = 1, PVP_PWS_1V1 = 2 };
    enum class PtEnemyType { Default = 0, Red = 1, Yellow = 2, Blue = 3, Green = 4, Purple = 5 };
    enum class LongRangeWeaponAtkType { Default = 0, Range = 1, StraightLine = 2, Bullet = 3 };

    static constexpr int Skill_Atk_Type_Select = 1;
    static constexpr int Skill_Atk_Type_Atk = 2;
    static constexpr int Skill_Atk_Type_RelieveSelect = 3;

    // --- animation names ---------------------------------------------------------------------
    static constexpr const char* Ani_aida = "aida";
    static constexpr const char* Ani_chuchang = "chuchang";
    static constexpr const char* Ani_daiji = "daiji";
    static constexpr const char* Ani_fanu = "fanu";
    static constexpr const char* Ani_gongji = "gongji";
    static constexpr const char* Ani_gongji_1 = "gongji_1";
    static constexpr const char* Ani_gongji_2 = "gongji_2";
    static constexpr const char* Ani_gongji_3 = "gongji_3";
    static constexpr const char* Ani_jingkong = "jingkong";
    static constexpr const char* Ani_beigongji = "beigongji";
    static constexpr const char* Ani_gongjizhunbei = "gongjizhunbei";
    static constexpr const char* Ani_jinruhuamian = "jinruhuamian";
    static constexpr const char* Ani_siwangdaodi = "siwangdaodi";
    static constexpr const char* Ani_xuanyun = "xuanyun";
    static constexpr const char* Ani_putong3lian_1 = "putong3lian_1";
    static constexpr const char* Ani_putong3lian_2 = "putong3lian_2";
    static constexpr const char* Ani_putong3lian_3 = "putong3lian_3";
    static constexpr const char* Ani_putong3lian_4 = "putong3lian_4";
    static constexpr const char* Ani_xulisanlian = "xulisanlian";

    static constexpr std::array<std::array<int, 2>, 8> PointRange_1{
        {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

    // --- mode and board ----------------------------------------------------------------------
    GameType gameType = GameType::Default;
    int map_allHigh = 0;
    int map_allWide = 0;
    std::vector<std::vector<int>> mapArray;
    std::vector<std::vector<Ref<GameObject>>> mapObjects;
    int curGameLevel = 3;
    const Level_ReadConfigs* curLevel_configs = nullptr;
    int curLevelTeachStep = 0;
    bool isLevelHaveBoss = false;
    bool isBossLevelStartBossAtk = false;

    // --- controllers (registered by the board scene's objects) ---------------------------------
    Ref<GameUICtrl> gameUICtrl;
    Ref<GameObject> MapOthers;
    Ref<MapCtrl> mapCtrl;
    Ref<BaseRole> baseRole;
    std::vector<Ref<BaseRole>> baseRoleList;
    int baseRoleList_index = 0;
    int cur_baseRoleList_index = 0;
    Ref<CameraOrthographicSize> cameraCtrl;
    Ref<Obs_endPoint> endPointCtrl;
    Ref<PathArrowCtrl> pathArrowCtrl;
    Ref<Obs_boss> obs_boss;
    Ref<Obs_box> obs_keyBox;
    Ref<GameObject> first_anger_enemyPt;
    Ref<GameObject> first_gemStone;
    Ref<GameObject> first_vrndz;

    // --- goals and counters --------------------------------------------------------------------
    int levelSuccessNumber = 30;
    int curSuccessKey = 0;
    int levelSuccessNumber_sp_task = 30;
    int curSp_taskKey = 0;
    std::map<int, int> dic_curSuccessNumber;
    int curSuccessNumber = 0;
    int openDoor_roundAngerNumber = 4;
    std::array<bool, 3> gameMuBiao{};
    std::vector<bool> list_enemtEliteCanNeedCreat;
    // Goods won in the run (granted), picked up on the board, and found in the key box, each by
    // goods id in the order first booked (the result screen shows them in that order).
    using PropTally = OrderedMap<int, int>;
    PropTally gameGetPropDic;
    PropTally gameGetPropDic_keyBox;
    PropTally gameGetPropDic_other;

    // --- flags -----------------------------------------------------------------------------------
    bool isCanCtrlRole = true;
    bool isGameEnd = false;
    bool isGameSuccess = false;
    bool isCanFH = true;
    bool isPVP_opponentRound = false;
    bool isPVP_opponentAI = false;
    bool isCanCreatBoxKey = false;
    bool isStartHaveKeyBox = false;
    bool isRoleHaveKey = false;
    bool isShowPathChoose = true;
    bool isCanEnmeyAngerAtk = true;
    bool isCanConsume_gameTicketExpend_level = true;
    bool isCanShowChooseTipsBack_Reset = false;
    bool isPause() const { return _isPause; }
    void isPause(bool value) { _isPause = value; }

    // --- the linked path -----------------------------------------------------------------------
    std::vector<Ref<GameObject>> list_curSelect;
    std::vector<Vector3> list_curSelect_v3;
    int lastSelectType = 0;
    Ref<GameObject> lastSelectObj;
    int curSelectAtk = 0;
    int reduceAtk = 0;
    int curRoleAtk = 0;

    // --- action lists --------------------------------------------------------------------------
    std::vector<Ref<GameObject>> list_doAtk;
    std::vector<Ref<GameObject>> list_enemyMoveList;
    std::vector<int> list_needCreatObjID;
    std::vector<int> list_needCreatEnemyEliteID;
    std::vector<std::array<int, 2>> list_doAnger;
    std::vector<Ref<GameObject>> list_danger_unit;
    Ref<GameObject> curShowDangerObj;

    // --- other data ----------------------------------------------------------------------------
    std::vector<PtEnemyType> list_curLevelEnemyHaveType;
    std::vector<Ref<GameObject>> list_txJianList;
    std::array<std::string, 5> enemyColorName{"hong", "huang", "lan", "lv", "zi"};
    int curEnemyDaijiAudioIndex = 1;
    std::vector<std::array<Color, 2>> PathColorList;

    // --- run ------------------------------------------------------------------------------------
    void InitGame(int _level, bool _isOpenScene, GameType _gameType);
    void ChangeMapArrayObjs(int _high, int _wide, int _mapType, GameObject* _obj);
    bool IsInsideBoard(int _high, int _wide) const;
    // The live object in a cell, or null (outside the board, empty cell, destroyed object).
    GameObject* MapObjectAt(int _high, int _wide) const;
    int GetPropCof_MapType_goodId(int _mapType) const;
    static std::string Sec_to_ms(int duration);
    // Board sounds, played through the application's sound manager.
    static void PlaySound(const std::string& _name);
    // A skeleton effect ("Prefabs/SceneObj/<_name>") played once at the world point `_pos` in the
    // effect layer; the pool takes it back when it ends.
    static GameObject* PlayEffect(const std::string& _name, const Vector3& _pos);
    void GetEnemyDieAudio();
    void GetEnenyDaijiAudio();

    // --- cell operations ---------------------------------------------------------------------------
    void SelectObj(int _high, int _wide, bool isSelect);
    void SelectObj(GameObject* _obj, bool isSelect);
    void AtkMapObj(int _high, int _wide, int _hurt);
    // The cells at `_atk_range` from (`_high`, `_wide`), rows 1 and below: linked (only what an
    // equipment strike may take), struck for `_hurt`, or unlinked.
    void Skill_PointRangeAtk(int _high, int _wide, int _hurt, const std::vector<std::array<int, 2>>& _atk_range,
                             int _skill_Atk_Type);
    // Whether equipment that links or strikes without the link rule may take an object of map type
    // `_mapType`, whatever its hit points (see MapTypes' equipment reach).
    bool EquipmentMayTake(int _mapType) const;
    // The same for the object on a cell; false for an empty cell.
    bool EquipmentMayTake(GameObject* _obj) const;
    void ShowKeyBoxHp(bool _isShow);

    // --- link rules and attack value -------------------------------------------------------------
    bool DetectionIsCanMouseChoose(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp);
    bool DetectionToMouseChoose_MapType_Enemy_Pt(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp);
    bool DetectionToMouseChoose_MapType_Enemy_VRNDZ(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp);
    bool DetectionToMouseChoose_MapType_Enemy_CDHD(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp);
    bool DetectionToMouseChoose_MapType_Box(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp);
    bool DetectionToMouseChoose_MapType_Key(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp);
    bool DetectionToMouseChoose_MapType_KeyBox(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp);
    bool DetectionToMouseChoose_MapType_GemStone(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp);
    bool DetectionToMouseChoose_MapType_Boss_KeSuLuZhiWang(int _high, int _wide, int _mapType, PtEnemyType _enemyType,
                                                           int _hp);
    bool DetectionToMouseChoose_MapType_EndPoint(int _high, int _wide, int _mapType, PtEnemyType _enemyType, int _hp);
    static bool DetectionHW_near(const BaseMapItem* _baseMapItem, int _high, int _wide);
    void SelectGameTarget(int _mapType, GameObject* _obj, bool _isAddList, int _reduceAtk);
    void Change_reduceAtk(int _num) { reduceAtk += _num; }
    void Remove_list_curSelect_item(GameObject* _obj);
    void NoSelectGameTargetChange(GameObject* _obj, bool _isRoleResetAniToDaiji);
    void ResetPathPosColor();
    void ChooseTargetShow(int _mapType, GameObject* _obj, int _reduceAtk);
    // In a match, the damage the path deals to the other hero: the acting hero's own attack plus
    // each linked object's share, up to the first hero on the path.
    int MatchHeroAtk() const;

    // --- turn flow ---------------------------------------------------------------------------------
    void RoleDoAtkChange();
    void RoleAtkEndClearSelect();
    void LevelModel_RoleAtkEndClearSelect();
    void PVP1V1_RoleAtkEndClearSelect();
    void RoleAtkCallBack();
    void DoubleAtkToCreat();
    void AngerEnemyAtk();
    void DoDetectionGameEnd();
    void NextStepStart();
    void PVP1V1NextStepStart();
    void DetectionEnemyAnger();
    void GD_EnemyAnger(int _high, int _wide);
    // The opponent's reported angers: the object of each cell turns angry.
    void PVPreceiveDetectionEnemyAnger(const std::vector<NetworkFrame::PlayerSelectItemPathInfo>& _playerSelectItemPathInfos);
    // The report that ends the own match turn: the turn-end mark and the cells this turn's roll
    // made angry, in roll order.
    NetworkFrame::EnemyInfo TurnEndReport() const;
    void DoDetectionEndPointOpen();
    // How many ordinary enemies a roll r in [0, 1000) makes angry under the level's six odds.
    static int AngerCountForRoll(const std::vector<float>& _enemyAnger, int _roll);

    // --- goals and tallies ---------------------------------------------------------------------------
    void AddGameSuccessNumber(int _id, int _add_num, bool _isAdd);
    bool GetIsTaskSuccess(int _id, int _successNum) const;
    void AddPtEnemyKillNumber();
    void DetectionIsCanCreatEnemyElite(int _id);
    void Add_gameGetPropDic(int _mapType, int num) { AddTally(gameGetPropDic, _mapType, num); }
    void Add_gameGetPropDic_keyBox(int _mapType, int num) { AddTally(gameGetPropDic_keyBox, _mapType, num); }
    void Add_gameGetPropDic_other(int _mapType, int num) { AddTally(gameGetPropDic_other, _mapType, num); }
    bool PickUpMapSpecialProps();

    // A goal row list ([[kind, key], [target]] or [[key, target]]) read as (key, target). Kind 9
    // names a prop row whose board map type is the key.
    struct GoalRow {
        int key = 0;
        int target = 0;
    };
    GoalRow ReadGoalRows(const std::vector<std::vector<int>>& _rows) const;
    // Steps of InitGame that need no level table: everything but the level row and the scene.
    void ResetRun(int _level, GameType _gameType);
    // Steps of InitGame that read the level row (boss, spawn rows, goals).
    void ApplyLevelRow(int _boss_id, const std::vector<std::vector<int>>& _condition_2,
                       const std::vector<std::vector<int>>& _basic_task, const std::vector<std::vector<int>>& _sp_task);

private:
    BaseConfigs() = default;
    bool _isPause = false;

    static void AddTally(PropTally& tally, int key, int num);
    bool AfterLastType() const { return IsLastType(lastSelectType); }
    // The cell touches the last linked item, or the acting hero when nothing is linked.
    bool TouchesLastOrHero(int _high, int _wide) const;
    bool TouchesLast(int _high, int _wide) const;
    bool TouchesHero(int _high, int _wide) const;
    bool BackwardsColourScanAllows(PtEnemyType _enemyType) const;
    PtEnemyType LastItemColour() const;
    bool EquipmentRuleDecides(int _high, int _wide, int _mapType, int _hp, bool& _accept) const;
    int DefaultAtk() const;
    void ShowUndoHints();
    void HideAllUndoHints(bool _includeHero);
    void ClearPathAfterTurn();
    // The hero's path of this turn ended on the exit door (a level run).
    bool PathEndedOnDoor() const;
    void RunAngerRoll();
    void StartTurnInLevel();
    void StartTurnInMatch();
    void PassMatchTurn();

    // Everything the run state needs of the application core (level rows, prop rows, the save,
    // sounds) goes through these few calls.
    const std::vector<float>& LevelEnemyAnger() const;
    const std::vector<std::vector<int>>& LevelEliteRows() const;
    int PropRowItemId(int _propId) const;
    void ChargeLevelFee();
    void LoadLevelRow();
};
