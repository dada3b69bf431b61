#pragma once
#include <memory>
#include <optional>

#include "core/ui/UIBase.h"
#include "engine/ui/ScrollList.h"
#include "net/RankMessages.h"
#include "pvp/Panel_PVP1V1RankList_xxBase.h"

class Template;
class UIPartPlayerCard;

// The arena ranking as the server sends it, by dan or by wins: one recycled player card per ranked
// player, in the server's order with the server's places, and the own card with the own place. Every
// reply is shown, whichever tab asked for it.
class Panel_PVP1V1RankList : public Panel_PVP1V1RankList_xxBase,
                             public DiruRori::UIBase,
                             public IScrollListDataSource {
public:
    // The request's ranking types.
    static constexpr int kByWins = 1;
    static constexpr int kByDan = 2;
    static constexpr float kRowHeight = 250.0f;
    static constexpr const char* kCardPath = "UIPrefabs/UIPartPlayerCard_xx";

    Ref<UIPartPlayerCard> selfCard;
    std::shared_ptr<Template> rankItem;
    std::optional<NetworkFrame::ResRankListMessage> rankMessage;
    Ref<GameObject> btn_exit;

    // Asks for the dan ranking.
    void Refresh() override;
    // Each asks for its ranking when its tab turns on.
    void Btn_pvpLevelRankClick(bool p_value);
    void Btn_pvpSuccessRankClick(bool p_value);
    void LevelRankCallback(const NetworkFrame::ResRankListMessage& p_message);
    void Btn_exitClick();

    int GetNumberOfCells(ScrollList* list) override;
    float GetCellViewSize(ScrollList* list, int dataIndex) override;
    GameObject* GetCellView(ScrollList* list, int dataIndex, int cellIndex) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Ask(int p_rankType);
    int rankListToken_ = 0;
};
