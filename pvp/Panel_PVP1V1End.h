#pragma once
#include <optional>

#include "core/ui/UIBase.h"
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"
#include "engine/schedule/Routine.h"
#include "net/PvpLadder.h"

class Image;
class Text;

// The end of a match: tells the server, goes back to the menu scene and closes the level screen;
// then counts the result into the match counters, moves the player one match along the dan and
// star ladder and saves, all before anything is shown, so leaving early loses nothing. The result
// card then slides in with the old win (or loss) count, its change, the stars and, on a new dan,
// the new dan. Both buttons lead back to the match hub.
class Panel_PVP1V1End : public UIManage, public DiruRori::UIBase {
public:
    static constexpr int kWinTitleWord = 10070;
    static constexpr int kLossTitleWord = 10071;
    static constexpr int kStarImages = 5;

    Ref<GameObject> UIPartHaveBgGoods_gem;
    Ref<GameObject> UIPartHaveBgGoods_coins;
    Ref<GameObject> playerStage;
    Ref<Image> titleBg;
    Ref<Text> tex_title;
    Ref<GameObject> rewardBg;
    Ref<GameObject> bg_zj;
    Ref<Image> ima_zj_icon;
    Ref<Text> tex_zj_num;
    Ref<Text> tex_change_num;
    Ref<Image> ima_pvpLevel;
    Ref<Text> tex_pvpLevel;
    Ref<GameObject> obj_pvpStar;
    Ref<GameObject> obj_pvpStar_haveNumber;
    Ref<GameObject> btn_again;
    Ref<GameObject> btn_exit;
    int pvp_start_level = PvpLadder::kFirstDan, pvp_start_star = 0;
    int pvp_end_levle = PvpLadder::kFirstDan, pvp_end_star = 0;
    int pvpBeforeTimes = 0, pvpAfterTimes = 0;

    void Refresh() override {}

    void ShowPVPLevel(int _level);
    void ShowStar(int _star, bool _isShowAni);
    void Btn_againClick() { BackToHub(); }
    void Btn_exitClick() { BackToHub(); }

    // The opponent left before the match could end on the board: a win for the one who stays.
    static void ShowOpponentLeft();
    // The dan and stars before the last won match, once: the match hub replays the star gain from
    // there (a promotion from 7/5 replays from 7/5, not from 8/0).
    static std::optional<PvpLadder::Rank> TakeRankBeforeWin();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline std::optional<PvpLadder::Rank> rankBeforeWin_;
    bool counts_ = true;  // the match moves the ladder (one against a player)

    void CountResult();
    Routine ShowResult();
    void BackToHub();
};
