// A packaged level played from the command line's entry point with four items on the bar: each
// picked by a touch on its skill button, aimed by touches on the board and fired with the attack
// button, one a turn; the built-in player then plays the level to its end, and the stored save
// shows each item's wear.
#include "tests/board/LevelFixture.h"

#include "app/GameWiring.h"
#include "core/ConfigLoadMgr.h"
#include "objects/GameEquipSkill.h"

namespace {
using Cfg = BaseConfigs;
constexpr int kPlayedLevel = 12;
// The skill buttons 1-4 and the bar slots they use.
constexpr int kButtonSlots[] = {0, 1, 3, 4};

struct Bar {
    const char* name;
    std::array<int, 4> items;  // in the order they are used, buttons 1 to 4
};
}  // namespace

class EquipmentLevelTest : public LevelTest, public ::testing::WithParamInterface<Bar> {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        OpenDataFolder("equipment_level");
        content.Clear();
    }

    static int Durability(const AccountSave& save, int id) {
        const EquipmentDat* item = save.equipmentLibrary.Get(id);
        return item ? item->durability : -1;
    }
    static const equip_Config& Row(int id) { return *Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(id); }

    Vector2 ScreenPointOf(GameObject* button) const {
        auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
        if (!rect) return Vector2(-1, -1);
        const auto corners = rect->GetWorldCorners();
        auto* canvas = Ui()->GetComponentInParent<Canvas>();
        return canvas ? canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f) : Vector2(-1, -1);
    }
    GameObject* SkillButton(int index) const {
        decltype(Ui()->btn_skill_0)* buttons[] = {&Ui()->btn_skill_0, &Ui()->btn_skill_1, &Ui()->btn_skill_3, &Ui()->btn_skill_4};
        return buttons[index]->gObject.Get();
    }
    // The first ordinary enemy from the top: a target of 1 hit point.
    std::array<int, 2> SomeEnemy() const {
        for (int h = 1; h < cfg.map_allHigh; ++h)
            for (int w = 0; w < cfg.map_allWide; ++w)
                if (cfg.mapArray[h][w] == Cfg::MapType_Enemy_Pt) return {h, w};
        return {-1, -1};
    }
    void LinkPlannedPath() {
        const auto path = ChoosePath();
        for (size_t i = 0; i < path.size(); ++i) Touch(path[i][0], path[i][1], i == 0);
        Release();
    }
    // One turn with the item of skill button `index`; false when the turn did not settle.
    bool PlayTurnWith(int index, int id) {
        const auto kind = GameEquipSkill::GetInstance();
        const bool walks = id == 2003 || id == 2044 || id == 2052;
        if (walks) LinkPlannedPath();
        Tap(ScreenPointOf(SkillButton(index)));
        if (kind->cur_EquipID != id) {
            const EquipmentDat* item = LocalSaveMgr::accountDat->equipmentLibrary.Get(id);
            ADD_FAILURE() << "not picked: durability " << (item ? item->durability : -1) << ", row "
                          << (Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(id) != nullptr) << ", button at "
                          << ScreenPointOf(SkillButton(index)).x << "," << ScreenPointOf(SkillButton(index)).y
                          << ", control " << cfg.isCanCtrlRole << ", paused " << cfg.isPause();
            return false;
        }
        if (id == 2004 || id == 2018 || id == 2054 || id == 2010) {
            const auto [h, w] = SomeEnemy();
            Touch(h, w, true);
            if (id == 2010)
                for (int step = 1; step < 3 && w + step < cfg.map_allWide; ++step) Touch(h, w + step, false);
            Release();
        }
        Tap(AttackButtonScreenPoint());
        if (id == 2056) {
            // The heal keeps the turn: the hero then walks a path.
            if (!RunUntil([&] { return PlayerMayAct() && kind->cur_EquipID == 0; }, 10)) return false;
            LinkPlannedPath();
            Tap(AttackButtonScreenPoint());
        }
        Step();
        // The rifle and the spring leave the hero controllable while they strike.
        return RunUntil([&] { return (PlayerMayAct() && kind->cur_EquipID == 0) || ResultShown(); }, 40);
    }
};

TEST_P(EquipmentLevelTest, EachItemIsUsedThroughItsButtonAndTheSaveKeepsTheWear) {
    const Bar& bar = GetParam();
    OpenLocalAccount();
    // The packaged equipment table, whatever an earlier test left in it.
    Ostframework::ConfigLoadMgr::equipConfigMgr.LoadData();
    AccountSave& save = *LocalSaveMgr::accountDat;
    for (int i = 0; i < 4; ++i) {
        LocalSaveMgr::BuyAddEquipment(bar.items[i]);
        save.equipmentUseList[kButtonSlots[i]] = bar.items[i];
    }
    // Wounded, so that the medicine may be used.
    LocalSaveMgr::RemoveHeroHp(1, LocalSaveMgr::kDefaultHero);
    StartLevelDirectly(kPlayedLevel, false);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 20));
    for (int i = 0; i < 4; ++i) {
        const int id = bar.items[i];
        SCOPED_TRACE(id);
        const int before = Durability(save, id);
        ASSERT_TRUE(PlayTurnWith(i, id));
        ASSERT_FALSE(ResultShown()) << "the level ended before every item was used";
        EXPECT_EQ(Durability(save, id), before - 1);
    }
    // The built-in player takes over: the fixture's planner, switched on.
    BoardAutoPlayer::enabled = true;
    ChoosePath();
    planner->SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return ResultShown(); }, 600)) << "the level does not end";
    Step(10);  // the result screen commits the save as it starts
    std::string error;
    const auto text = KeyValueStore::Default().TryGetString(LocalSaveMgr::SaveKey());
    ASSERT_TRUE(text);
    const auto stored = AccountSave::FromCompressDat(*text, error);
    ASSERT_TRUE(stored) << error;
    for (int id : bar.items) {
        const equip_Config& row = Row(id);
        // The result screen mends the items that repair themselves.
        const int expected = row.auto_repair == 1 ? row.durable : row.durable - 1;
        EXPECT_EQ(Durability(*stored, id), expected) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Bars, EquipmentLevelTest,
                         ::testing::Values(Bar{"strikes", {2001, 2004, 2010, 2018}},
                                           Bar{"walks", {2003, 2044, 2054, 2056}},
                                           Bar{"crystal", {2052, 2001, 2010, 2054}}),
                         [](const auto& info) { return std::string(info.param.name); });
