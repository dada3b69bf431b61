#pragma once
#include <string>
#include <vector>

#include "core/ConstData.h"
#include "core/SingleInstance.h"
#include "core/ui/UIBase.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "menus/UI_MapBase.h"

struct Cof_Level;
class UIPart_map;

// The chapter map: one chapter's page of ten level nodes, its five reward levels and three goal
// counters, the hero's hit points, coins and tickets; the level window with the level's goals and
// rewards, whose fight button (or the quick start) runs the checks before a level and starts it;
// the boss gate. Chapter c holds the ordinary levels 10c-9..10c and the reward levels
// 1000c+1..1000c+5; an ordinary level whose id is a multiple of 10 is a boss level.
class UIMap : public UI_MapBase, public DiruRori::UIBase, public SingleInstance<UIMap> {
public:
    static constexpr int kChapterLevels = 10;
    static constexpr int kRewardLevels = 5;
    static constexpr int kFirstRewardLevel = 1000;
    static constexpr int kTicket = ConstData::gameTicketId;
    static constexpr int kLevelFee = 5;
    static constexpr int kEarlyTopUp = 4;  // hit points given at each start until the clinic opens

    static int FirstLevel(int p_chapter) { return kChapterLevels * p_chapter - (kChapterLevels - 1); }
    static int LastLevel(int p_chapter) { return kChapterLevels * p_chapter; }
    static int RewardLevel(int p_chapter, int p_index) { return kFirstRewardLevel * p_chapter + p_index + 1; }
    static bool IsBossLevel(int p_levelId) { return p_levelId < kFirstRewardLevel && p_levelId % 10 == 0; }
    // A goal list's target: with more than one group the first number of the second group,
    // otherwise the second number of the first group (0 when the list has neither).
    static int TargetCount(const std::vector<std::vector<int>>& p_task);
    // A JSON array of level ids ("[3,5]"); anything else reads as no level.
    static std::vector<int> LevelIds(const std::string& p_json);
    static int ChapterCount();

    int selectedLevelId = 1;
    int currentChapterId = 1;
    Ref<UIPart_map> currentChapterMap;
    int _task1CompletedCount = 0, _task2CompletedCount = 0, _task3CompletedCount = 0;
    int _task1TotalCount = 0, _task2TotalCount = 0, _task3TotalCount = 0;

    void Refresh() override;
    void SelectLevel(int p_levelId, const Vector3& p_pos);
    bool IsUnlockBossLevel(const Cof_Level& p_levelCg, const Vector3& p_pos);
    void CalcTaskCount(int p_mapStartLevel, int p_mapEndLevel);
    void BtSwitchLeftCallback();
    void BtSwitchRightCallback();
    void BtFightCallback();
    void BtStartCallback();
    void BtHomeCallback();
    void BtHeroCallback();
    void BtSetCallback();
    void SelectBanCallback();

protected:
    void Awake() override;
    void Start() override;

private:
    UIPart_map* NewPage(int p_chapter, float p_x);
    void SwitchChapter(int p_step);
    // The six goal counters of a chapter's ordinary and reward levels, each reached count capped
    // at its total.
    void CountChapter(int p_chapter);
    void ShowAt(E& p_window, const Vector3& p_pos);
    // The hit-point and ticket checks before a level (counting the early top-up); false when the
    // level may not start.
    bool ReadyToFight();
    // Starts the level, with the early top-up of hit points until the clinic opens.
    void Launch(int p_levelId);
    void RefreshTeach();
};
