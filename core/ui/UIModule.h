#pragma once

namespace DiruRori {

// The panels opened by id; UIMgr's uiPath maps each to its template.
enum class UIModule {
    UIMain = 0,
    UIGame = 1,
    UIGameEnd = 2,
    UIMap = 3,
    GoodsAnimation = 4,
    UIGameTeach = 5,
    UI_PVP1V1Main = 6,
    UI_PVP1V1Shop = 7,
    UI_PVP1V1Bag = 8,
    UI_PVP1V1Start = 9,
    UI_PVP1V1End = 10,
    UI_PVP1V1RankList = 11,
    UI_PVP1V1GameShop = 12,
    UI_PVPLoadingView = 13,
};

}  // namespace DiruRori
