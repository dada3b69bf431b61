/*
 * Builds the board from the level's layers, runs the opening sequence and manages path arrows and
 * danger markers. Awake reads the layers, fills mapArray with cell codes and creates an object for
 * each code that has a template; Start then initialises those objects from the same codes.
 * GameStartShowRole begins a chain that shows elites, then heroes, then equipment and boss, and
 * ends by giving the player control. The grid, the current hero and the marker list live in
 * BaseConfigs, so other board code sees the same state.
 */
#include "board/MapCtrl.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/BoardContent.h"
#include "board/PathArrowCtrl.h"
#include "board/PathArrowItem.h"
#include "core/Level_ReadConfigs.h"
#include "core/Pool.h"
#include "engine/log/Log.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_box.h"
#include "objects/Obs_endPoint.h"
#include "objects/Obs_enemy_elite.h"
#include "objects/Obs_wall.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

// Null both when the cell has no object and when its object lacks a T, so callers need one check
// only.
template <typename T>
T* BehaviourAt(int r, int c) {
    GameObject* obj = Configs().MapObjectAt(r, c);
    return obj ? obj->GetComponent<T>() : nullptr;
}
}  // namespace

// --- building --------------------------------------------------------------------------------------

void MapCtrl::Awake() {
    auto& cfg = Configs();
    allHigh = cfg.map_allHigh;
    allWide = cfg.map_allWide;
    cur_level = cfg.curGameLevel;
    // The layers come first: the colour set and the enemy row count below are both taken from
    // them.
    ReadLayers();
    MakeColourSet();
    // Both grids get their full size before any cell is created, because the creation loops index
    // them directly.
    cfg.mapArray.assign(allHigh, std::vector<int>(allWide, 0));
    cfg.mapObjects.assign(allHigh, std::vector<Ref<GameObject>>(allWide));
    const int enemyRows = static_cast<int>(itemList_Enemy.size());
    // Every entry starts at the last enemy row, for example 19 for a 20-row layer. ReadLayers
    // never leaves the enemy layer empty, so this cannot start at -1.
    MapData_Enemy_RowIndexList.fill(enemyRows - 1);
    obj_paths = GameObject::Find("Paths");
    const Level_ReadConfigs* row = cfg.curLevel_configs;
    if (cfg.gameType == Cfg::GameType::LevelMode) {
        CreatItem_setPos("SceneObj/Scene_1/MapBg_" + std::to_string(row ? row->useScene : 1), Vector3(3, 5.5f, 0));
        CreatMapArray_MapObjects_LevelModel();
    } else if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1) {
        CreatItem_setPos("SceneObj/Scene_1/PVPBG_1", Vector3(3, 5.5f, 0));
        if (GameObject* tips = GameObject::Find("MapOthers/lxtipsPar")) tips->SetActive(false);
        CreatMapArray_MapObjects_NoEndPoint_Config();
    }
}

void MapCtrl::ReadLayers() {
    const BoardContent& content = BoardContent::Get();
    const Level_ReadConfigs* row = Configs().curLevel_configs;
    // The random enemy layer is asked for only in level mode, when the row's random_or_not is 1.
    const bool random = Configs().gameType == Cfg::GameType::LevelMode && row && row->random_or_not == 1;
    const auto* obs = content.ObsLayer(cur_level);
    const auto* enemy = content.EnemyLayer(cur_level, random);
    if (!obs || !enemy || enemy->empty())
        Log::Error(Str("board: level ", cur_level, " has no ", !obs ? "obstacle" : "enemy", " layer"));
    // The board still comes up without its layers: missing obstacles give empty cells, and a
    // missing or empty enemy layer is replaced by a single row of seven.
    itemList_Obs = obs ? *obs : std::vector<std::vector<int>>();
    itemList_Enemy = enemy && !enemy->empty() ? *enemy : std::vector<std::vector<int>>{{5001, 5002, 5003, 5004, 5005, 5001, 5002}};
}

// Colours whose value occurs at least 7 times in the enemy layer, in order of first occurrence.
void MapCtrl::MakeColourSet() {
    auto& list = Configs().list_curLevelEnemyHaveType;
    list.clear();
    std::vector<int> order;
    std::map<int, int> counts;
    for (const auto& row : itemList_Enemy)
        for (int v : row)
            if (counts[v]++ == 0) order.push_back(v);
    // Value 5003 becomes colour 3; values outside 5001 to 5005 are never colours. With the
    // replacement row no value occurs more than twice, so the list stays empty.
    for (int v : order)
        if (counts[v] >= 7 && v > 5000 && v <= 5005) list.push_back(static_cast<Cfg::PtEnemyType>(v - 5000));
}

GameObject* MapCtrl::CreatItem(const std::string& _name) { return CreatItem_setPos(_name, Vector3()); }

GameObject* MapCtrl::CreatItem_setPos(const std::string& _name, const Vector3& _pos) {
    return Pool::GetInstance()->Creat(Resources::Load<Template>("Prefabs/" + _name), _pos, transform());
}

// Row 0 is not in the obstacle layer: it holds just the door, or the boss when boss_id is not -1,
// at column 3. Board row i therefore reads layer row i - 1, and cells outside the layer become 0.
void MapCtrl::CreatMapArray_MapObjects_LevelModel() {
    auto& cfg = Configs();
    const Level_ReadConfigs* row = cfg.curLevel_configs;
    const int boss = row ? row->boss_id : -1;
    for (int i = allHigh - 1; i >= 0; --i)
        for (int j = allWide - 1; j >= 0; --j) {
            int value = 0;
            if (i == 0) value = j == 3 ? (boss == -1 ? Cfg::MapType_EndPoint : boss) : 0;
            else if (i - 1 < static_cast<int>(itemList_Obs.size()) && j < static_cast<int>(itemList_Obs[i - 1].size()))
                value = itemList_Obs[i - 1][j];
            cfg.mapArray[i][j] = value;
            InitStateMapArray(i, j);
        }
}

// Uses the same row shift as level mode, but row 0 stays empty because an arena has neither door
// nor boss cell there.
void MapCtrl::CreatMapArray_MapObjects_NoEndPoint_Config() {
    auto& cfg = Configs();
    for (int i = allHigh - 1; i >= 0; --i)
        for (int j = allWide - 1; j >= 0; --j) {
            int value = 0;
            if (i > 0 && i - 1 < static_cast<int>(itemList_Obs.size()) && j < static_cast<int>(itemList_Obs[i - 1].size()))
                value = itemList_Obs[i - 1][j];
            cfg.mapArray[i][j] = value;
            InitStateMapArray(i, j);
        }
}

// Turns a cell's code into a template name and creates the object, without initialising it. The
// first matching branch wins, and a code with no branch leaves the cell's object null.
void MapCtrl::InitStateMapArray(int i, int j) {
    const int t = Configs().mapArray[i][j];
    std::string name;
    if (t == Cfg::MapType_Player) name = "Role";
    else if (Cfg::IsPlacedAsItself(t)) name = std::to_string(t);
    else if (t == Cfg::MapType_Enemy_BFD || t == Cfg::MapType_Enemy_BFD + 1) name = "4004";
    else if (t == Cfg::MapType_Enemy_BFD + 2) name = "4006";
    else if (Cfg::IsHDJJSLayerCode(t)) name = "4011";
    else if (t == Cfg::MapType_Wall || Cfg::IsPlacedBox(t)) name = std::to_string(t);
    else if (Cfg::IsBoss(t)) name = std::to_string(t);
    else if (t == Cfg::MapType_EndPoint) name = "Scene_1/Door_1";
    if (t == Cfg::MapType_KeyBox) Configs().isStartHaveKeyBox = true;
    if (name.empty()) return;
    Configs().mapObjects[i][j] = CreatItem("SceneObj/" + name);
}

// Initialising waits until Start, when Awake has created every cell's object, so an object's
// set-up can find its neighbours.
void MapCtrl::Start() { InitStateMapObjects(); }

void MapCtrl::InitStateMapObjects() {
    for (int r = 0; r < allHigh; ++r)
        for (int c = 0; c < allWide; ++c) InitPlacedObject(r, c);
}

// Initialises one cell's object by its code. Each branch checks for the expected component, so a
// missing template leaves the cell without behaviour instead of crashing.
void MapCtrl::InitPlacedObject(int r, int c) {
    auto& cfg = Configs();
    const int t = cfg.mapArray[r][c];
    const float H = static_cast<float>(allHigh);
    // Row 0 is the top of the board: with allHigh 12, row 0 lies at y 12 and row 11 at y 1.
    const Vector3 at(static_cast<float>(c), H - r, 0);
    if (t == Cfg::MapType_Player) {
        if (auto* hero = BehaviourAt<BaseRole>(r, c)) {
            hero->InitState(r, c, Cfg::MapType_Player, at);
            // The hero stays hidden until DoGameStartShowRole brings it in.
            hero->gameObject()->SetActive(false);
        }
    } else if (Cfg::IsPlacedAsItself(t)) {
        if (auto* elite = BehaviourAt<Obs_enemy_elite>(r, c))
            elite->InitState(r, c, t, at, false, true, Cfg::PtEnemyType::Default);
    } else if (Cfg::IsBFDLayerCode(t)) {
        // The layer code carries the colour as an offset: the base code plus 2 gives colour 3.
        const int bfd = Cfg::MapType_Enemy_BFD;
        if (auto* elite = BehaviourAt<Obs_enemy_elite>(r, c))
            elite->InitState(r, c, bfd, at, false, isBFDAnger, static_cast<Cfg::PtEnemyType>(t - bfd + 1));
        // The cell falls back to the base code so that later checks see one kind of elite. This
        // must come after the colour has been read from `t`.
        cfg.mapArray[r][c] = bfd;
        // Flips for each BFD cell in scan order, top row first and left to right, so successive
        // ones start with opposite anger states.
        isBFDAnger = !isBFDAnger;
    } else if (Cfg::IsHDJJSLayerCode(t)) {
        const int hdjjs = Cfg::MapType_Enemy_HDJJS;
        if (auto* elite = BehaviourAt<Obs_enemy_elite>(r, c))
            elite->InitState(r, c, hdjjs, at, false, true, static_cast<Cfg::PtEnemyType>(t - hdjjs + 1));
        // As with BFD, the colour now lives in the object and the grid keeps the base code.
        cfg.mapArray[r][c] = hdjjs;
    } else if (t == Cfg::MapType_Wall) {
        if (auto* wall = BehaviourAt<Obs_wall>(r, c)) wall->InitState(r, c, t, at + Vector3(0, 0.5f, 0));
    } else if (Cfg::IsPlacedBox(t)) {
        if (auto* box = BehaviourAt<Obs_box>(r, c)) box->InitState(r, c, t, at + Vector3(0, 0.5f, 0), 5, false, false);
    } else if (Cfg::IsBoss(t)) {
        if (auto* boss = BehaviourAt<Obs_boss>(r, c)) boss->InitState(r, c, t, at + Vector3(0, 0.3f, 0));
        // The house goes with whatever closes the top of the board, a boss here or the door below.
        MakeHouse();
    } else if (t == Cfg::MapType_EndPoint) {
        if (auto* door = BehaviourAt<Obs_endPoint>(r, c)) door->InitState(r, c, t, at);
        MakeHouse();
    }
}

void MapCtrl::MakeHouse() {
    const Level_ReadConfigs* row = Configs().curLevel_configs;
    CreatItem_setPos("SceneObj/Scene_1/House_" + std::to_string(row ? row->useScene : 1), Vector3(3, 7.89f, 0));
}

// In level mode, a key_pos of two or more numbers names the key's cell as row, then column.
// isCanCreat_MT_Key makes sure the key is placed once.
void MapCtrl::InitMapTypeObj_Key() {
    auto& cfg = Configs();
    const Level_ReadConfigs* row = cfg.curLevel_configs;
    if (cfg.gameType != Cfg::GameType::LevelMode || !isCanCreat_MT_Key || !row) return;
    const auto& key = row->key_pos;
    if (key.size() >= 2) {
        GameObject* obj = cfg.MapObjectAt(key[0], key[1]);
        BaseMapItem* cell = obj ? obj->GetComponent<BaseMapItem>() : nullptr;
        // Leaves the flag set when the cell has no map item, so a later call can try again.
        if (!cell) return;
        cell->InitState_Key(true);
        isCanCreat_MT_Key = false;
        return;
    }
    if ((!key.empty() && key[0] != 0) || key.empty() || row->condition_1 == -1) return;
    if (cfg.curSuccessNumber >= row->condition_1) isCanCreat_MT_Key = false;
}

// --- start sequence ----------------------------------------------------------------------------------

void MapCtrl::OnEnable() {
    Configs().mapCtrl = this;
    // Awake may have run before "Paths" existed, so the lookup is repeated while the reference is
    // empty.
    if (!obj_paths) obj_paths = GameObject::Find("Paths");
}

// Elites drop in after 2 s and the heroes follow one second later; the rest of the chain hangs on
// the second call.
void MapCtrl::GameStartShowRole() {
    INVOKE(DoGameStartShowEnemyJY, 2.0f);
    INVOKE(DoGameStartShowRole, 3.0f);
}

void MapCtrl::DoGameStartShowEnemyJY() {
    for (int r = allHigh - 1; r >= 0; --r)
        for (int c = 0; c < allWide; ++c)
            if (Cfg::IsSelectableElite(Configs().mapArray[r][c]))
                if (auto* elite = BehaviourAt<Obs_enemy_elite>(r, c)) elite->GameStartDrop();
}

// Level mode shows the one hero, an arena shows all of them. In an arena baseRole is set to the
// hero whose turn it is before the round display starts.
void MapCtrl::DoGameStartShowRole() {
    auto& cfg = Configs();
    if (cfg.gameType == Cfg::GameType::LevelMode) {
        if (BaseRole* hero = cfg.baseRole.Get()) {
            hero->gameObject()->SetActive(true);
            hero->Show_jinruhuamian();
        }
    } else if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1) {
        for (auto& entry : cfg.baseRoleList)
            if (BaseRole* hero = entry.Get()) {
                hero->gameObject()->SetActive(true);
                hero->Show_jinruhuamian();
            }
        // The index is checked first, so a short hero list leaves baseRole as it was.
        if (cfg.cur_baseRoleList_index < static_cast<int>(cfg.baseRoleList.size()))
            cfg.baseRole = cfg.baseRoleList[cfg.cur_baseRoleList_index];
        if (GameUICtrl* ui = cfg.gameUICtrl.Get()) ui->PVPRoundStartShow();
    }
    DoGameStartUseEquip();
}

// Equipment acts before the boss. When AwakeGame returns true, this chain stops here and does not
// call the next step itself.
void MapCtrl::DoGameStartUseEquip() {
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    if (equip) equip->GameStartUseEquip();
    if (!equip || !equip->AwakeGame()) DoGameStartBossAtk();
}

// With a boss on the level its attack comes first, and control is not given here; otherwise the
// player gets control at once.
void MapCtrl::DoGameStartBossAtk() {
    auto& cfg = Configs();
    Obs_boss* boss = cfg.obs_boss.Get();
    if (cfg.isLevelHaveBoss && boss) boss->DoAtk();
    else DoGameStartCanCtrlRole();
}

// Levels 1 to 4 start their lesson after 1.5 s and leave isCanCtrlRole untouched here; other
// levels enable control directly. The pause is lifted either way.
void MapCtrl::DoGameStartCanCtrlRole() {
    auto& cfg = Configs();
    if (cfg.curGameLevel >= 1 && cfg.curGameLevel <= 4) INVOKE(InvokeShowStartTeach, 1.5f);
    else cfg.isCanCtrlRole = true;
    cfg.isPause(false);
}

void MapCtrl::InvokeShowStartTeach() {
    static const float steps[] = {1, 6, 8, 9};
    const int level = Configs().curGameLevel;
    // Guards the table index, as the level is read again when the delayed call runs. Level 3, for
    // example, starts teaching step 8.
    if (level < 1 || level > 4) return;
    if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->StartShowTeach(steps[level - 1]);
}

// --- path arrows ---------------------------------------------------------------------------------

void MapCtrl::CreatPaths() {
    // Sends out one arrow at once and another every 0.15 s. The start point is taken once, half a
    // unit above the hero, and shared by all the repeats.
    auto& cfg = Configs();
    if (!cfg.isShowPathChoose) return;
    BaseRole* hero = cfg.baseRole.Get();
    creatPathPos = (hero ? hero->transform()->position() : Vector3()) + Vector3(0, 0.5f, 0);
    // Without this a second call would leave two repeating timers running.
    CANCEL_INVOKE(DoCreatPaths);
    DoCreatPaths();
    INVOKE_REPEATING(DoCreatPaths, 0.15f, 0.15f);
}

void MapCtrl::DoCreatPaths() {
    PathArrowItem* arrow = TakeArrow(creatPathPos);
    if (arrow) arrow->InitState(creatPathPos, 0);
}

// Recycled arrows wait inactive under the arrow parent and are taken again before new ones are made.
PathArrowItem* MapCtrl::TakeArrow(const Vector3& _pos) {
    GameObject* parent = obj_paths.Get();
    if (!parent) return nullptr;
    Transform* paths = parent->transform();
    for (int i = 0; i < paths->childCount(); ++i) {
        GameObject* child = paths->GetChild(i)->gameObject();
        auto* arrow = child->GetComponent<PathArrowItem>();
        // An active arrow is still in use; only inactive ones may be taken.
        if (arrow && child->IsAlive() && !child->activeSelf()) {
            child->transform()->SetPosition(_pos);
            child->SetActive(true);
            return arrow;
        }
    }
    GameObject* made = Pool::GetInstance()->Creat(Pool::SceneObj("path_arrow"), Vector3(), parent->transform());
    if (!made) {
        // Without the template a bare object with a sprite renderer stands in, and PathArrowItem
        // is added below if it is not there.
        made = GameObject::Create("path_arrow(Clone)", parent);
        made->AddComponent<SpriteRenderer>();
    }
    made->transform()->SetPosition(_pos);
    auto* arrow = made->GetComponent<PathArrowItem>();
    return arrow ? arrow : made->AddComponent<PathArrowItem>();
}

void MapCtrl::DoCreatPaths_havePos(const Vector3& _startPos) {
    PathArrowItem* arrow = TakeArrow(_startPos);
    if (!arrow) return;
    // Passes the index of the last selected cell: 2 when three are selected, -1 when none is.
    arrow->InitState(_startPos, static_cast<int>(Configs().list_curSelect.size()) - 1);
}

void MapCtrl::DetectionNeedRecover_paths() {
    GameObject* parent = obj_paths.Get();
    if (!parent) return;
    Transform* paths = parent->transform();
    for (int i = 0; i < paths->childCount(); ++i) {
        GameObject* child = paths->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* arrow = child->GetComponent<PathArrowItem>()) arrow->DetectionNeedRecover();
    }
}

void MapCtrl::RecoverPaths() {
    // The timer stops first, otherwise it would keep adding arrows after the recall.
    CANCEL_INVOKE(DoCreatPaths);
    if (PathArrowCtrl* ctrl = Configs().pathArrowCtrl.Get()) {
        ctrl->RelieveColorAni();
        for (PathArrowItem* arrow : ctrl->ActiveArrows()) arrow->RecoverThis();
    }
    creatPathPos = Vector3();
}

// --- danger markers --------------------------------------------------------------------------------

void MapCtrl::ShowDangerUnit(const std::string& _danger, int _high, int _wide,
                             const std::vector<std::vector<int>>& _dangerHW, GameObject* _obj) {
    auto& cfg = Configs();
    if (!cfg.list_danger_unit.empty()) {
        GameUICtrl* ui = cfg.gameUICtrl.Get();
        // Markers already shown for the object being pressed are kept, which avoids rebuilding
        // them on repeated calls. Markers of another object are removed first.
        if (ui && ui->curInputMapObj.Get() == cfg.curShowDangerObj.Get() && cfg.curShowDangerObj) return;
        HideDangerUnit();
    }
    const float H = static_cast<float>(allHigh);
    // The template may be named with or without the "Prefabs/" prefix.
    const auto tmpl = Resources::Load<Template>(_danger.rfind("Prefabs/", 0) == 0 ? _danger : "Prefabs/" + _danger);
    GameObject* layer = cfg.MapOthers.Get();
    auto mark = [&](int h, int w) {
        if (GameObject* unit = Pool::GetInstance()->Creat(tmpl, Vector3(), layer ? layer->transform() : nullptr)) {
            // Markers sit half a unit above the cell's base: with allHigh 12, row 4 and column 2
            // give (2, 8.5).
            unit->transform()->SetPosition(Vector3(static_cast<float>(w), H - h + 0.5f, 0));
            cfg.list_danger_unit.emplace_back(unit);
        }
    };
    mark(_high, _wide);
    for (const auto& offset : _dangerHW) {
        if (offset.size() < 2) continue;
        const int h = _high + offset[0];
        const int w = _wide + offset[1];
        // Offsets must stay on the board, with row 0 left out. From column 6 an offset of one to
        // the right gives 7 and is dropped; the centre cell is marked without this check.
        if (h > 0 && h < allHigh && w >= 0 && w <= 6) mark(h, w);
    }
    // Set last, because HideDangerUnit above clears it.
    cfg.curShowDangerObj = _obj;
}

void MapCtrl::HideDangerUnit() {
    auto& cfg = Configs();
    if (cfg.list_danger_unit.empty()) return;
    // The markers go back to the pool, and the list is emptied so that a second call does not
    // return them again.
    for (auto& unit : cfg.list_danger_unit) Pool::GetInstance()->Recovery(unit.Get());
    cfg.list_danger_unit.clear();
    cfg.curShowDangerObj = nullptr;
}
