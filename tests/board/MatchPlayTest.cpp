// A match on one arena board in the board scene with the level screen, headless at 60 Hz: the own
// turn's reports, the replay of the opponent's turn, the turn clock and the hit points. The match
// messaging is replaced by recorders of what the board and the screen ask it to send.
#include "LevelFixture.h"

#include <algorithm>

#include "board/BaseMapItem.h"
#include "board/MatchLink.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/Pool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"
#include "tests/engine/FramePixels.h"

namespace {
using NetworkFrame::EnemyEliteInfo;
using NetworkFrame::EnemyInfo;
using NetworkFrame::PlayerAtkInfo;
using NetworkFrame::PlayerSelectItemPathInfo;
constexpr int kNone = PlayerSelectItemPathInfo::kNone;

EnemyInfo Report(int _id, PlayerSelectItemPathInfo _old, PlayerSelectItemPathInfo _new,
                 std::vector<PlayerSelectItemPathInfo> _anger = {}) {
    EnemyEliteInfo action;
    action.EnemyEliteID = _id;
    action.EnemyEliteOldPath = _old;
    action.EnemyEliteNewPath = _new;
    EnemyInfo report;
    report.SetEnemyEliteMoveList({action});
    report.SetEnemyAngerList(std::move(_anger));
    return report;
}

// A report as "id (old) (new) [anger]", for comparing lists of them.
std::string Show(const EnemyInfo& _report) {
    std::string text;
    for (const EnemyEliteInfo& a : _report.GetEnemyEliteMoveList())
        text += std::to_string(a.EnemyEliteID) + " (" + std::to_string(a.EnemyEliteOldPath.High) + "," +
                std::to_string(a.EnemyEliteOldPath.Wide) + ") (" + std::to_string(a.EnemyEliteNewPath.High) + "," +
                std::to_string(a.EnemyEliteNewPath.Wide) + ")";
    text += " [";
    for (const auto& c : _report.GetEnemyAngerList()) text += std::to_string(c.High) + "," + std::to_string(c.Wide) + ";";
    return text + "]";
}
}  // namespace

class MatchPlayTest : public LevelTest {
protected:
    static constexpr int kArena = 10001;
    std::vector<EnemyInfo> reports;          // own-turn reports sent
    std::vector<PlayerAtkInfo> paths;        // own paths sent
    std::vector<int> hpSent;                 // own hit points sent
    int opponentTurnsAnswered = 0;           // opponent turns answered as replayed
    EnemyInfo opponentLastReport;

    void SetUp() override {
        LevelTest::SetUp();
        NetworkFrame::SingletonStates::ResetAll();  // the end panel's match sender
        MatchLink::ResetAll();
        MatchLink::sendPlayerAtkEnd = [this](const EnemyInfo& e) { reports.push_back(e); };
        MatchLink::sendPlayerDoAtk = [this](const PlayerAtkInfo& p) { paths.push_back(p); };
        MatchLink::sendPlayerHp = [this](int hp) { hpSent.push_back(hp); };
        MatchLink::sendOpponentAtkEnd = [this] { ++opponentTurnsAnswered; };
        MatchLink::lastOpponentReport = [this] { return opponentLastReport; };
    }
    void TearDown() override {
        MatchLink::ResetAll();
        Log::SetSink(nullptr);
        cfg.isPVP_opponentAI = false;
        cfg.isPVP_opponentRound = false;
        cfg.baseRoleList_index = cfg.cur_baseRoleList_index = 0;
        LevelTest::TearDown();
    }

    // Board rows 1 to 10: the opponent's hero at (1, 3), the own at (10, 3), a walker at (5, 1);
    // a calm anger roll, so only what a test makes angry acts.
    void MakeArena() {
        Level_ReadConfigs row;
        row.id = kArena;
        row.key_pos = {-1};
        row.condition_1 = -1;
        row.condition_2 = {{-1, 0, 0, 0}};
        row.basic_task = {{1, 999}};
        row.sp_task = {{-1}};
        row.enemy_anger = {1, 0, 0, 0, 0, 0};
        row.useScene = 1;
        row.boss_id = -1;
        content.levels[kArena] = row;
        BoardContent::Grid obs(10, std::vector<int>(7, 0));
        obs[0][3] = BaseConfigs::MapType_Player;
        obs[9][3] = BaseConfigs::MapType_Player;
        obs[4][1] = BaseConfigs::MapType_Enemy_KJHD;
        content.obsLayers[kArena] = obs;
        BoardContent::Grid enemy;
        for (int r = 0; r < 20; ++r) {
            enemy.emplace_back();
            for (int c = 0; c < 7; ++c) enemy.back().push_back(5001 + (r * 2 + c * 3) % 5);
        }
        content.enemyLayers[kArena] = enemy;
    }
    // Against a human (or the AI), the own hero (the lower one) moving first or second; steps
    // until the first turn has been announced.
    void StartMatch(bool _ownFirst, bool _ai = false) {
        MakeArena();
        PlayArena(_ownFirst, _ai);
    }
    // The arena as drawn, from its start.
    void PlayArena(bool _ownFirst, bool _ai) {
        cfg.isPVP_opponentAI = _ai;
        cfg.baseRoleList_index = 0;
        cfg.cur_baseRoleList_index = _ownFirst ? 0 : 1;
        cfg.isPVP_opponentRound = !_ownFirst;
        GameScene::Register();
        cfg.InitGame(kArena, true, BaseConfigs::GameType::PVP_PWS_1V1);
        Step();
        ASSERT_TRUE(RunUntil([&] { return cfg.isCanCtrlRole && !cfg.isPause() && cfg.baseRole; }, 15));
    }
    // Closes the level screen, as the end of a run does, so that the next run opens its own.
    void CloseLevelScreen() {
        if (auto* ui = DiruRori::UIMgr::Instance()) ui->UIDestroy(DiruRori::UIModule::UIGame);
        Step();
    }
    BaseRole* Hero(int _index) const { return cfg.baseRoleList.at(_index).Get(); }
    BaseMapItem* CellAt(int h, int w) const {
        GameObject* obj = cfg.MapObjectAt(h, w);
        return obj ? obj->GetComponent<BaseMapItem>() : nullptr;
    }
    std::string Clock() const {
        Text* t = Ui()->tex_pvpCountDown.eText();
        return t ? t->text() : "";
    }
};

// --- the own turn ---------------------------------------------------------------------------------

// Two angry enemies next to the own hero attack it in board order; each attack is reported as it
// starts, the hero's hit points after each hit, then the end of the turn.
TEST_F(MatchPlayTest, OwnTurnReportsEachEnemyActionInOrderThenItsEnd) {
    StartMatch(true);
    CellAt(9, 2)->DoAnger(true);
    CellAt(9, 4)->DoAnger(true);
    Ui()->Btn_yesStepClick();  // nothing linked: the skip question
    Ui()->Btn_yesSkinAtkClick();
    ASSERT_TRUE(RunUntil([&] { return cfg.isPVP_opponentRound; }, 30));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0].GetSelectList().empty());
    std::vector<std::string> shown;
    for (const EnemyInfo& r : reports) shown.push_back(Show(r));
    EXPECT_EQ(shown, (std::vector<std::string>{"5001 (9,2) (-888,-888) []", "5001 (9,4) (-888,-888) []",
                                               "-888 (0,0) (0,0) []"}));
    EXPECT_EQ(hpSent, (std::vector<int>{4, 3}));
    EXPECT_EQ(Hero(0)->hp, 3);
}

// An elite's attack carries its planned column, its move the planned cell; a gem hop its cells
// and its level; a missing cell reads -888.
TEST_F(MatchPlayTest, ReportsCarryEachActionKind) {
    StartMatch(true);
    auto* walker = cfg.MapObjectAt(5, 1)->GetComponent<Obs_enemy_elite>();
    ASSERT_NE(walker, nullptr);
    MapCtrl* board = cfg.mapCtrl.Get();
    walker->SetMTRHW(5, 2);
    cfg.list_doAtk = {walker->gameObject()};
    cfg.list_enemyMoveList.clear();
    board->otherAtkIndex = board->otherMoveIndex = 0;
    board->DoOherAtk();
    walker->SetMTRHW(6, 1);
    cfg.list_doAtk.clear();
    cfg.list_enemyMoveList = {walker->gameObject()};
    board->otherAtkIndex = board->otherMoveIndex = 0;
    board->DoOherAtk();
    board->PVP1V1SendDoOherAtk(CellAt(7, 0), PlayerSelectItemPathInfo(7, 0), std::nullopt, kNone);
    // A gem made at the hero's cell hops to a cell of its own choosing.
    Pool::GetInstance()->Creat_GemStone(10, 3, BaseConfigs::MapType_GemStone, Hero(0)->transform()->position(),
                                        board->transform(), 3, -1, -1);
    ASSERT_EQ(reports.size(), 4u);
    std::vector<std::string> shown;
    for (size_t i = 0; i < 3; ++i) shown.push_back(Show(reports[i]));
    EXPECT_EQ(shown, (std::vector<std::string>{"4002 (5,1) (-888,2) []", "4002 (5,1) (6,1) []",
                                               "5001 (7,0) (-888,-888) []"}));
    const EnemyEliteInfo hop = reports[3].GetEnemyEliteMoveList().at(0);
    EXPECT_EQ(hop.EnemyEliteID, BaseConfigs::MapType_GemStone);
    EXPECT_EQ(hop.EnemyEliteOldPath, PlayerSelectItemPathInfo(10, 3));
    EXPECT_EQ(cfg.mapArray[hop.EnemyEliteNewPath.High][hop.EnemyEliteNewPath.Wide], BaseConfigs::MapType_GemStone);
    EXPECT_EQ(reports[3].GetEnemyAngerList(), (std::vector<PlayerSelectItemPathInfo>{{3, kNone}}));
}

// --- the opponent's turn --------------------------------------------------------------------------

// Reports that arrive while the opponent's walk is replayed wait for its end, then play one after
// the other in arrival order: the walker's move, an enemy's attack on the own hero, a gem the
// opponent's path made (created here, then hopping), and the end of the turn with its angers.
TEST_F(MatchPlayTest, OpponentReportsWaitForTheWalkAndReplayInOrder) {
    StartMatch(false);
    std::vector<std::string> order;
    int walkerAtEnd = 0, gemAtEnd = 0, gemLeftBehind = -1;
    Log::SetSink([&](Log::Level, const std::string& line) {
        if (line == "pvp creat gemstone" || line == "pvp had gemstone") order.push_back(line);
        if (line != "-888NextStepStart") return;
        order.push_back(line);
        walkerAtEnd = cfg.mapArray[6][1];
        gemAtEnd = cfg.mapArray[8][0];
        gemLeftBehind = cfg.mapArray[7][5];
    });
    PlayerAtkInfo path;
    path.SetSelectList({PlayerSelectItemPathInfo(2, 3)});
    Ui()->PVP1V1ReceiveAtk(path);
    EXPECT_TRUE(Hero(1)->isAtking);
    opponentLastReport = Report(EnemyEliteInfo::kTurnEnd, {0, 0}, {0, 0}, {{9, 1}});
    MapCtrl* board = cfg.mapCtrl.Get();
    const std::vector<EnemyInfo> arriving = {
        Report(BaseConfigs::MapType_Enemy_KJHD, {5, 1}, {6, 1}),
        Report(BaseConfigs::MapType_Enemy_Pt, {9, 3}, PlayerSelectItemPathInfo::None()),
        Report(BaseConfigs::MapType_GemStone, {3, 3}, {7, 5}, {{2, kNone}}),
        Report(BaseConfigs::MapType_GemStone, {7, 5}, {8, 0}, {{2, kNone}}),
        opponentLastReport,
    };
    for (const EnemyInfo& r : arriving) board->PVP1V1ReceiveDoOtherAtk(r);
    EXPECT_EQ(board->PVP1V1Receive_enemyInfos.size(), arriving.size());
    EXPECT_FALSE(board->isCanPVP1V1ReceiveDoOtherAtk);

    ASSERT_TRUE(RunUntil([&] { return opponentTurnsAnswered == 1; }, 40));
    EXPECT_EQ(order, (std::vector<std::string>{"pvp creat gemstone", "pvp had gemstone", "-888NextStepStart"}));
    EXPECT_EQ(walkerAtEnd, BaseConfigs::MapType_Enemy_KJHD);
    EXPECT_EQ(gemAtEnd, BaseConfigs::MapType_GemStone);
    EXPECT_NE(gemLeftBehind, BaseConfigs::MapType_GemStone);
    EXPECT_EQ(hpSent, (std::vector<int>{4}));
    EXPECT_TRUE(CellAt(9, 1)->isAnger);
    // Nothing of the opponent's turn goes back; the relay waits, busy and empty, for its next turn.
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(board->PVP1V1Receive_enemyInfos.empty());
    EXPECT_FALSE(board->cur_PVP1V1Receive_enemyInfo.has_value());
    EXPECT_FALSE(board->isCanPVP1V1ReceiveDoOtherAtk);
    EXPECT_FALSE(cfg.isPVP_opponentRound);
}

// An empty path frees the board at once; reports this board cannot act out are passed over, so
// the end of the turn behind them still plays.
TEST_F(MatchPlayTest, AfterAnEmptyPathEachReportPlaysAtOnceAndUnplayableOnesArePassedOver) {
    StartMatch(false);
    Ui()->PVP1V1ReceiveAtk(PlayerAtkInfo());
    MapCtrl* board = cfg.mapCtrl.Get();
    EXPECT_TRUE(board->isCanPVP1V1ReceiveDoOtherAtk);
    EXPECT_FALSE(Hero(1)->isAtking);
    board->PVP1V1ReceiveDoOtherAtk(Report(BaseConfigs::MapType_Enemy_Pt, PlayerSelectItemPathInfo::None(),
                                          PlayerSelectItemPathInfo::None()));
    board->PVP1V1ReceiveDoOtherAtk(Report(BaseConfigs::MapType_Enemy_KJHD, {8, 6}, {9, 6}));  // no walker there
    board->PVP1V1ReceiveDoOtherAtk(Report(BaseConfigs::MapType_HpStoneSK, {4, 4}, {5, 5}));    // a prop's hop
    EXPECT_TRUE(board->isCanPVP1V1ReceiveDoOtherAtk);
    board->PVP1V1ReceiveDoOtherAtk(Report(EnemyEliteInfo::kTurnEnd, {0, 0}, {0, 0}));
    ASSERT_TRUE(RunUntil([&] { return opponentTurnsAnswered == 1; }, 20));
    EXPECT_FALSE(cfg.isPVP_opponentRound);
}

// Two enemies' attacks and the end of the turn replayed twice from one board: once in order, once
// with the first attack held past the relay's time-out and let go while the second one runs. The
// relay moves on once for the held attack, so the turn ends on both boards as it did on the
// sender's: after the second attack, with both attacks landed, once, and nothing sent back.
TEST_F(MatchPlayTest, AReplayedActionPastItsTimeOutAdvancesTheReplayOnce) {
    struct Board {
        std::vector<std::vector<int>> cells;  // at the end of the replayed turn
        int ownHp = -1;
        bool stillAttacking = true;           // an attack of the turn was still running then
        int turnsAnswered = 0;
        size_t ownReports = 0;
    };
    auto replay = [&](bool hold) {
        CloseLevelScreen();
        Random::InitState(7);
        opponentTurnsAnswered = 0;
        reports.clear();
        StartMatch(false);
        MapCtrl* board = cfg.mapCtrl.Get();
        Ui()->PVP1V1ReceiveAtk(PlayerAtkInfo());  // an empty path: the reports play as they come
        opponentLastReport = Report(EnemyEliteInfo::kTurnEnd, {0, 0}, {0, 0});
        auto* first = cfg.MapObjectAt(9, 2)->GetComponent<Obs_enemy>();
        auto* second = cfg.MapObjectAt(9, 4)->GetComponent<Obs_enemy>();
        Board seen;
        Log::SetSink([&](Log::Level, const std::string& line) {
            if (line != "-888NextStepStart") return;
            seen.cells = cfg.mapArray;
            seen.ownHp = Hero(0)->hp;
            seen.stillAttacking = first->curAniName == BaseConfigs::Ani_gongji ||
                                  second->curAniName == BaseConfigs::Ani_gongji;
        });
        board->PVP1V1ReceiveDoOtherAtk(Report(BaseConfigs::MapType_Enemy_Pt, {9, 2}, PlayerSelectItemPathInfo::None()));
        Step(10);
        if (hold) first->spineAni->skeleton.timeScale = 0;  // the attack stands still
        board->PVP1V1ReceiveDoOtherAtk(Report(BaseConfigs::MapType_Enemy_Pt, {9, 4}, PlayerSelectItemPathInfo::None()));
        board->PVP1V1ReceiveDoOtherAtk(opponentLastReport);
        if (hold) {
            EXPECT_TRUE(RunUntil([&] { return second->curAniName == BaseConfigs::Ani_gongji; },
                                 MapCtrl::kReplayStepTimeOut + 1));
            first->spineAni->skeleton.timeScale = 1;  // it ends while the second attack runs
        }
        EXPECT_TRUE(RunUntil([&] { return opponentTurnsAnswered > 0 && PlayerMayAct(); }, 30));
        Step(120);  // whatever is left of either attack
        Log::SetSink(nullptr);
        seen.turnsAnswered = opponentTurnsAnswered;
        seen.ownReports = reports.size();
        return seen;
    };
    const Board inOrder = replay(false);
    const Board held = replay(true);
    EXPECT_EQ(inOrder.ownHp, 3);
    EXPECT_FALSE(inOrder.stillAttacking);
    EXPECT_FALSE(held.stillAttacking) << "the turn ended while an attack of it still ran";
    EXPECT_EQ(held.ownHp, inOrder.ownHp);
    EXPECT_EQ(held.cells, inOrder.cells);
    EXPECT_EQ(held.turnsAnswered, 1);
    EXPECT_EQ(held.ownReports, 0u);
    EXPECT_EQ(Hero(0)->hp, 3);
}

// --- the level screen -------------------------------------------------------------------------------

// The own clock shows 30 at the turn start and 29 a second later; a confirmed path stops it; a
// player who does nothing gives the turn up 30 s after its start with an empty path.
TEST_F(MatchPlayTest, OwnTurnClockRunsOutIntoAnEmptyPath) {
    StartMatch(true);
    EXPECT_EQ(Clock(), "30");
    Step(60);
    EXPECT_EQ(Clock(), "29");
    Ui()->Btn_yesStepClick();  // the skip question stops the clock ...
    Step(120);
    EXPECT_EQ(Clock(), "29");
    Ui()->Btn_noSkinAtkClick();  // ... and "no" lets it run on
    Step(65);
    EXPECT_EQ(Clock(), "28");
    EXPECT_TRUE(paths.empty());
    Step(60 * 28);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0].GetSelectList().empty());
    ASSERT_TRUE(RunUntil([&] { return cfg.isPVP_opponentRound; }, 20));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(Show(reports.back()), "-888 (0,0) (0,0) []");
    EXPECT_EQ(Hero(0)->high, 10);  // no walk
}

// The damage a path deals to the other hero: the own attack and one per ordinary enemy, up to
// the first hero on the path.
TEST_F(MatchPlayTest, AttackValueCountsUpToTheOtherHero) {
    StartMatch(true);
    Hero(0)->default_atk = 3;
    const std::vector<std::array<int, 2>> enemies = {{9, 2}, {8, 2}, {7, 2}, {6, 2}, {5, 2}};
    cfg.list_curSelect.clear();
    for (const auto& at : enemies) cfg.list_curSelect.emplace_back(cfg.MapObjectAt(at[0], at[1]));
    EXPECT_EQ(cfg.MatchHeroAtk(), 8);
    cfg.list_curSelect[2] = Hero(1)->gameObject();
    EXPECT_EQ(cfg.MatchHeroAtk(), 5);
    cfg.list_curSelect.clear();
}

// --- the match screen's layout ---------------------------------------------------------------------

// The coin counter stands under the player cards and above the taller match board; in a level it
// stays under the option button.
TEST_F(MatchPlayTest, TheCoinCounterStandsBetweenTheCardsAndTheBoard) {
    // Screen rectangle of a UI object: (bottom, top) in pixels, y up.
    auto span = [&](GameObject* _ui) {
        const auto corners = _ui->GetComponent<RectTransform>()->GetWorldCorners();
        auto* canvas = Ui()->GetComponentInParent<Canvas>();
        return std::pair{canvas->WorldToScreen(corners[0]).y, canvas->WorldToScreen(corners[1]).y};
    };
    StartMatch(true);
    GameObject* counter = Ui()->obj_UIPart_GamePropTY.gObject->transform()->GetChild(0)->gameObject();
    GameObject* card = Ui()->PVPUI.gObject->transform()->Find("card_left")->gameObject();
    const float boardTop = Camera::main()->WorldToScreenPoint(Vector3(0, static_cast<float>(cfg.map_allHigh), 0)).y;
    const auto [counterBottom, counterTop] = span(counter);
    EXPECT_GT(counterBottom, boardTop);          // clear of row 1
    EXPECT_LT(counterTop, span(card).first);     // clear of the cards
    EXPECT_GT(counterTop - counterBottom, 30.0f);  // still big enough to read

    CloseLevelScreen();
    MakeLevel(30, {0, 0, 0, 0, 0, 0});
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
    counter = Ui()->obj_UIPart_GamePropTY.gObject->transform()->GetChild(0)->gameObject();
    EXPECT_LT(span(counter).second, span(Ui()->btn_option.gObject.Get()).first);
}

// --- the link feedback --------------------------------------------------------------------------------

// The link bubble shows the path's attack value (one per linked enemy plus the hero's own bonus),
// the attack button the chain count, in a match as in a level, below and past the ten links that
// bring the badge. A hero with a bonus shows them apart by its bonus.
TEST_F(MatchPlayTest, TheBubbleShowsTheAttackValueAndTheButtonTheChainCount) {
    struct Case {
        int skillId, bonus;
        bool match;
    };
    // One colour everywhere: any snake of touching cells links.
    auto oneColour = [&](int _level) {
        for (auto& row : content.enemyLayers[_level])
            for (int& cell : row) cell = 5001;
    };
    for (Case c : {Case{5, 0, true}, Case{7, 1, true}, Case{6, 3, true}, Case{7, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skillId << (c.match ? " in a match" : " in a level"));
        content.heroes[3001] = {5, 30, c.skillId, "hero_3001"};
        // Two rows above the hero, walked as a snake: eleven cells next to one another.
        std::vector<std::array<int, 2>> snake;
        CloseLevelScreen();
        if (c.match) {
            MakeArena();
            oneColour(kArena);
            PlayArena(true, false);
            for (int w = 3; w >= 0; --w) snake.push_back({9, w});
            for (int w = 0; w <= 6; ++w) snake.push_back({8, w});
        } else {
            MakeLevel(30, {0, 0, 0, 0, 0, 0});
            oneColour(kLevel);
            StartLevel();
            ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
            for (int w = 3; w >= 0; --w) snake.push_back({6, w});
            for (int w = 0; w <= 6; ++w) snake.push_back({5, w});
        }
        for (size_t i = 0; i < snake.size(); ++i) {
            Touch(snake[i][0], snake[i][1], i == 0);
            const int n = static_cast<int>(i) + 1;
            SCOPED_TRACE(n);
            ASSERT_EQ(static_cast<int>(cfg.list_curSelect.size()), n);
            EXPECT_EQ(BubbleText(), std::to_string(n + c.bonus));
            EXPECT_EQ(Ui()->text_doubleHitTimes.eText()->text(), std::to_string(n));
            EXPECT_EQ(Ui()->curShowBsIndex, GameUICtrl::BadgeIndex(n));
        }
        Release();
    }
}

// --- the two heroes' look ----------------------------------------------------------------------------

namespace {
struct HeroLook {
    std::string body, plate, marker;
    bool plateShown = false, markerShown = false;
};
HeroLook LookOf(BaseRole* _hero) {
    HeroLook look;
    if (Transform* body = _hero->transform()->Find("body"))
        if (auto* drawn = body->GetComponent<SpriteRenderer>(); drawn && drawn->sprite) look.body = drawn->sprite->name;
    if (GameObject* plate = _hero->foundation.Get()) {
        look.plateShown = plate->activeSelf();
        if (auto* drawn = plate->GetComponent<SpriteRenderer>(); drawn && drawn->sprite) look.plate = drawn->sprite->name;
    }
    if (SkeletonAnimation* tab = _hero->head_tab.Get()) {
        look.markerShown = tab->gameObject()->activeSelf();
        if (TrackEntry* on = tab->state().GetCurrent(0)) look.marker = on->animationName();
    }
    return look;
}
}  // namespace

// Each hero wears its own hero's figure; the own side has the blue plate and marker, the other
// side the red ones, whichever heroes the two players chose (the same one included).
TEST_F(MatchPlayTest, EachSideWearsItsHerosFigureAndItsSidesColours) {
    for (int id : {3001, 3002, 3007}) content.heroes[id] = {5, 30, 0, "hero_" + std::to_string(id)};
    struct Case {
        int own, opponent;
    };
    for (Case c : {Case{3001, 3002}, Case{3007, 3001}, Case{3002, 3002}}) {
        SCOPED_TRACE(testing::Message() << c.own << " against " << c.opponent);
        content.useHeroId = c.own;
        MatchLink::opponentHeroId = [c] { return c.opponent; };
        CloseLevelScreen();
        StartMatch(true);
        const HeroLook own = LookOf(Hero(0)), other = LookOf(Hero(1));
        EXPECT_EQ(own.body, "board_hero_" + std::to_string(c.own));
        EXPECT_EQ(other.body, "board_hero_" + std::to_string(c.opponent));
        EXPECT_TRUE(own.plateShown && other.plateShown && own.markerShown && other.markerShown);
        EXPECT_EQ(own.plate, "pvp66");
        EXPECT_EQ(other.plate, "pvp67");
        EXPECT_EQ(own.marker, "idle_blue");
        EXPECT_EQ(other.marker, "idle_red");
        EXPECT_EQ(Hero(0)->roleID, c.own);
        EXPECT_EQ(Hero(1)->roleID, c.opponent);
    }
}

// Two heroes on neighbouring cells, the opponent's on the top row under the coin counter, both with
// the same hero: each hero, and the marker above its head, is drawn inside its own cell only, the
// top row's marker is seen, and the opponent's figure is told apart from the own by its colours.
TEST_F(MatchPlayTest, NeighbouringHeroesAreEachDrawnInTheirOwnCell) {
    MakeArena();
    auto& obs = content.obsLayers[kArena];
    obs[9][3] = 0;
    obs[1][3] = BaseConfigs::MapType_Player;
    MatchLink::opponentHeroId = [this] { return content.useHeroId; };
    PlayArena(true, false);
    Step(30);
    const std::string file = ::testing::TempDir() + "match_neighbouring_heroes.png";
    ASSERT_TRUE(HeadlessBackend::Snapshot(file));
    HeadlessBackend::Step(0);
    const FramePixels both;
    // A hero's cell on the screen: one board unit wide, from the hero's feet one unit up.
    auto cellOf = [](BaseRole* _hero) {
        const Vector3 feet = _hero->transform()->position();
        const Vector3 lo = Camera::main()->WorldToScreenPoint(feet + Vector3(-0.5f, 0, 0));
        const Vector3 hi = Camera::main()->WorldToScreenPoint(feet + Vector3(0.5f, 1, 0));
        return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    };
    ASSERT_EQ(cfg.baseRoleList.size(), 2u);
    const Rect cells[2] = {cellOf(Hero(0)), cellOf(Hero(1))};
    ASSERT_GT(cells[0].width, 20.0f);
    for (int i = 0; i < 2; ++i) {
        BaseRole* hero = Hero(i);
        const Rect& own = cells[i];
        const Rect& other = cells[1 - i];
        // What the hero's whole figure draws, then what its marker alone draws.
        GameObject* parts[] = {hero->gameObject(), hero->head_tab->gameObject()};
        for (GameObject* part : parts) {
            SCOPED_TRACE(testing::Message() << "hero " << i << ", " << part->name);
            part->SetActive(false);
            HeadlessBackend::Step(0);
            const FramePixels without;
            part->SetActive(true);
            HeadlessBackend::Step(0);
            EXPECT_GT(both.Differences(without, own), 40) << "not seen in its own cell";
            EXPECT_EQ(both.Differences(without, other), 0) << "drawn over the other hero's cell";
            if (part != hero->gameObject()) {
                // The marker sits in the top part of its cell, above the figure.
                const Rect top(own.x, own.y + own.height * 0.7f, own.width, own.height * 0.3f);
                EXPECT_GT(both.Differences(without, top), 20) << "marker not above the head";
            }
        }
    }
    // The same hero on both sides: the two figures do not read as one picture.
    auto bodyColour = [](BaseRole* _hero) {
        return _hero->transform()->Find("body")->GetComponent<SpriteRenderer>()->color;
    };
    EXPECT_EQ(Hero(0)->roleID, Hero(1)->roleID);
    const Color a = bodyColour(Hero(0)), b = bodyColour(Hero(1));
    EXPECT_GT(std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.3f);
}

// In a level the one hero wears the figure of the hero in use, without plate or marker.
TEST_F(MatchPlayTest, TheLevelsHeroWearsTheFigureOfTheHeroInUse) {
    content.heroes[3007] = {5, 30, 0, "hero_3007"};
    content.useHeroId = 3007;
    MakeLevel(30, {0, 0, 0, 0, 0, 0});
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
    const HeroLook look = LookOf(cfg.baseRole.Get());
    EXPECT_EQ(look.body, "board_hero_3007");
    EXPECT_FALSE(look.plateShown);
    EXPECT_FALSE(look.markerShown);
}

// A reported 0 fells the opponent's hero; the end of its fall opens the match end as a win.
TEST_F(MatchPlayTest, AReportedZeroFellsTheOpponentAndWinsTheMatch) {
    StartMatch(false);
    Ui()->PVPReceiveResetRoleHp(3);
    EXPECT_EQ(Ui()->tex_hpNum_right.eText()->text(), "3");
    EXPECT_EQ(Ui()->tex_hpNum_left.eText()->text(), std::to_string(Hero(0)->hp));
    Ui()->PVPReceiveResetRoleHp(0);
    EXPECT_EQ(Ui()->tex_hpNum_right.eText()->text(), "0");
    EXPECT_TRUE(Hero(1)->baseMapItem->isDie);
    ASSERT_TRUE(RunUntil([&] { return cfg.isGameEnd; }, 5));
    EXPECT_TRUE(cfg.isGameSuccess);
}

// The first fall decides the match: a hit on the own hero while the other hero falls (an angry
// enemy after the winning strike) takes nothing and reports nothing, so the server, which goes by
// the first fall reported, names the same winner.
TEST_F(MatchPlayTest, NoHitCountsOnceAHeroHasFallen) {
    StartMatch(true);
    const int hp = Hero(0)->hp;
    Hero(0)->GetHurt(3, 1);
    EXPECT_EQ(Hero(0)->hp, hp - 1);
    ASSERT_EQ(hpSent, std::vector<int>{hp - 1});
    Ui()->PVPReceiveResetRoleHp(0);
    Hero(0)->GetHurt(3, hp);
    EXPECT_EQ(Hero(0)->hp, hp - 1);
    EXPECT_FALSE(Hero(0)->baseMapItem->isDie);
    EXPECT_EQ(hpSent, std::vector<int>{hp - 1});
    ASSERT_TRUE(RunUntil([&] { return cfg.isGameEnd; }, 5));
    EXPECT_TRUE(cfg.isGameSuccess);
}

// --- against the computer -------------------------------------------------------------------------

// The built-in player and the computer opponent take turns until one hero falls. Every path the
// computer walks is a chain from its own hero's side that never repeats a cell or uses the top row.
TEST_F(MatchPlayTest, APlayerAndTheComputerPlayToAResult) {
    BoardAutoPlayer::enabled = true;
    StartMatch(true, true);
    // Hit points for a few turns a side: the built-in player strikes the other hero when it can.
    for (int side : {0, 1}) Hero(side)->hp = 20;
    content.levels[kArena].enemy_anger = {0.1f, 0.5f, 0.3f, 0.1f, 0, 0};
    cfg.curLevel_configs = &content.levels[kArena];
    BoardAutoPlayer* player = cfg.mapCtrl->GetComponent<BoardAutoPlayer>();
    ASSERT_NE(player, nullptr);
    int aiTurns = 0;
    bool wasOpponentRound = false;
    GameUICtrl::Cells lastPath;
    int ownHp = -1, aiHp = -1;
    auto watch = [&] {
        if (cfg.isGameEnd) {  // the end panel takes over from the level screen
            ownHp = Hero(0)->hp;
            aiHp = Hero(1)->hp;
            return true;
        }
        if (cfg.isPVP_opponentRound && !wasOpponentRound) ++aiTurns;
        wasOpponentRound = cfg.isPVP_opponentRound;
        const auto& path = Ui()->pvp1v1AIPath;
        if (path.empty() || path == lastPath) return false;
        lastPath = path;
        const BaseRole* ai = Hero(1);
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_GE(path[i][0], 1);
            EXPECT_FALSE(path[i][0] == ai->high && path[i][1] == ai->wide) << "through its own hero";
            EXPECT_EQ(std::count(path.begin(), path.end(), path[i]), 1) << "a cell twice";
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(watch, 900)) << player->turnsPlayed << " own turns, " << aiTurns << " computer turns";
    EXPECT_GE(player->turnsPlayed, 3);
    EXPECT_GE(aiTurns, 3);
    EXPECT_EQ(cfg.isGameSuccess, aiHp <= 0);
    EXPECT_NE(ownHp <= 0, aiHp <= 0) << ownHp << " against " << aiHp;
    // Against the computer no turn ever waits on the opponent.
    EXPECT_EQ(opponentTurnsAnswered, 0);
}

// Each sign of the opponent restarts the wait for it; an opponent silent for the whole wait has
// left the match, which ends as a win.
TEST_F(MatchPlayTest, AnOpponentSilentForTheWholeWaitLeavesTheMatchWon) {
    StartMatch(false);
    const float wait = GameUICtrl::kOpponentWaitTimeOut;
    Step(static_cast<int>((wait - 10) * 60));
    Ui()->PVP1V1ReceiveAtk(PlayerAtkInfo());  // an empty path: the opponent is there
    Step(static_cast<int>((wait - 10) * 60));
    EXPECT_FALSE(cfg.isGameEnd);
    ASSERT_TRUE(RunUntil([&] { return cfg.isGameEnd; }, 15));
    EXPECT_TRUE(cfg.isGameSuccess);
}
