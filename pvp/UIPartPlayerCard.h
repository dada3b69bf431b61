#pragma once
#include <string>

#include "core/ui/UIBase.h"
#include "engine/ui/ScrollList.h"
#include "net/RankInfo.h"
#include "pvp/UIPartPlayerCard_xxBase.h"

// One match player on a card: background, portrait and frame, name, title (its colours cycling),
// dan icon and number, stars (a row of images, or a number once they outgrow the row), the wins line
// with the win ratio, and a rank badge that only the rank list shows. The card is filled through the
// operations below only; it is also a recycled cell of the rank list.
class UIPartPlayerCard : public UIPartPlayerCard_xxBase, public IScrollListCellView, public DiruRori::UIBase {
public:
    // The rank badge's sprites for places 1 to 3, and for every other place.
    static inline const char* const kPlaceSprites[3] = {"pvp16", "pvp15", "pvp14"};
    static constexpr const char* kOtherPlaceSprite = "krn23";
    // The badge text of a player without a place.
    static constexpr int kUnrankedWord = 10313;
    static constexpr int kUnranked = -1;
    static constexpr int kWinsWord = 10055;
    static constexpr int kRatioWord = 10057;

    // Hides the rank badge, then shows the given player.
    void InitState(int _headPortrait, int _headPortraitBox, const std::string& _playerName, int _playerTitle,
                   int _pvpLevel, int _starLevel, int _successTimes, int _failTimes, int p_cardBg);
    // The own player, from the account and its match counters; with `p_startBackground` on the
    // card background a new account starts with instead of the one worn (the cosmetics shop).
    void DefultSet(bool p_startBackground = false);
    // A ranked player with its place.
    void RankSet(const NetworkFrame::RankInfo& p_rankInfo);
    // Shows the rank badge for a place (1 first; kUnranked for none).
    void RankSet(int p_rankIndex);

    // Goods ids the goods table lacks change nothing.
    void SetHeadIcon(int p_iconId);
    void SetHeadFrame(int p_frameId);
    void SetCardBg(int p_bgId);
    void SetPlayerTitle(int p_titleId);
    // A dan the rank table lacks changes nothing.
    void SetDan(int p_dan);
    void SetStar(int p_count);
    void SetWinRatio(int p_successTimes, int p__failTimes);

    // "0%" without wins, else wins / matches in whole percent, truncated.
    static std::string RatioText(int p_successTimes, int p_failTimes);

    void RefreshCellView() override {}
    void Refresh() override {}

private:
    // A card made inside a hidden panel (a rank-list row that arrives behind the curtain) is filled
    // before it wakes: it binds its parts then.
    bool Bound() {
        if (!ima_headPortrait.gObject) UIPartPlayerCard_xxBase::Awake();
        return ima_headPortrait.eImage() != nullptr;
    }
};
