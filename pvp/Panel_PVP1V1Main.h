#pragma once
#include "core/ui/UIBase.h"
#include "engine/object/Ref.h"
#include "engine/schedule/Routine.h"
#include "pvp/Panel_PVP1V1Main_xxBase.h"

class UIPartPlayerCard;

// The match hub: the own card, the diamond and coin counters, the season line and the hero in use,
// with two button groups of which one shows at a time: the start group (start, rank list, customise,
// pass) and the customise group (the cosmetics shop, the hero hall and a bag per cosmetic kind). The
// rename and exit buttons are always there. After a won match the card replays the star gain.
class Panel_PVP1V1Main : public Panel_PVP1V1Main_xxBase, public DiruRori::UIBase {
public:
    // The sprite that flies to the dan icon in the star-gain replay, and its scale.
    static constexpr const char* kStarFlightSprite = "pvp13";
    static constexpr float kStarFlightScale = 3.0f;
    static constexpr int kSeasonWord = 10061;
    static constexpr int kSeason = 1;
    static constexpr int kDiamondGoods = 1015;
    static constexpr int kCoinGoods = 1001;

    Ref<UIPartPlayerCard> m_UIPartPlayerCard;
    Ref<GameObject> obj_customSpace;
    Ref<GameObject> obj_start;
    Ref<GameObject> btn_exit;

    // The hub shown last (none once it is gone).
    static Panel_PVP1V1Main* GetInstance() { return m_Instance.Get(); }

    void Refresh() override;

    // The dan and stars the card showed before the last win, from the current ones.
    static std::pair<int, int> StateBeforeWin(int p_dan, int p_stars);

    void Btn_startClick();
    void Btn_rankingListClick();
    void Btn_customSpaceClick();
    void Btn_zhanLingClick() {}
    void Btn_shopClick();
    void Btn_shop_heroClick();
    void Btn_shop_headPortraitClick();
    void Btn_shop_headPortraitBoxClick();
    void Btn_shop_cardBgClick();
    void Btn_shop_playerTitleClick();
    void Btn_shop_playerPathClick();
    void BtNameSetCallback();
    void Btn_exitClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    static inline Ref<Panel_PVP1V1Main> m_Instance;

    void ShowCustomGroup(bool p_custom);
    Routine StarGainReplay();
};
