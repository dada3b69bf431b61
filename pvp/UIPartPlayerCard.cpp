/*
 * Fills a player card from plain values, whether they come from the own account, a rank row or a
 * match opponent. DefultSet and the rank-row RankSet both pass through InitState, which binds the
 * parts if needed, hides the rank badge and hands each value to its own setter. Icons and titles
 * are found by goods id, the dan by its rank row. Cells are reused, so the setters must also undo
 * what the previous player left.
 */
#include "pvp/UIPartPlayerCard.h"

#include "core/ColorFlash.h"
#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ConstData.h"
#include "core/ui/UiWidgets.h"

namespace {
using UiWidgets::SetText;
using Ostframework::ConfigLoadMgr;

// The sprite at its native size; a sliced image (the card's background) keeps the layout's size.
void ShowSprite(E& p_image, const std::string& p_sprite) {
    Image* image = p_image.eImage();
    if (!image) return;
    image->SetSprite(DiruRori::Global::GetSprite(p_sprite));
    if (image->type() != Image::Type::Sliced) image->SetNativeSize();
}

// Portrait, frame and background are all goods rows, so one lookup serves the three setters.
void ShowGoodsIcon(E& p_image, int p_goodsId) {
    if (const Goods_Config* row = ConfigLoadMgr::goodsConfigMgr.GetData(p_goodsId)) ShowSprite(p_image, row->icon);
}
}  // namespace

void UIPartPlayerCard::InitState(int _headPortrait, int _headPortraitBox, const std::string& _playerName,
                                 int _playerTitle, int _pvpLevel, int _starLevel, int _successTimes, int _failTimes,
                                 int p_cardBg) {
    // Binding comes first, since rankObj is empty until the parts are bound. The badge is hidden
    // even when the portrait image is missing and the rest is skipped.
    const bool bound = Bound();
    if (rankObj.gObject) rankObj.gObject->SetActive(false);
    if (!bound) return;
    SetHeadIcon(_headPortrait);
    SetHeadFrame(_headPortraitBox);
    SetCardBg(p_cardBg);
    SetPlayerTitle(_playerTitle);
    SetStar(_starLevel);
    SetWinRatio(_successTimes, _failTimes);
    SetText(tex_playerName, _playerName);
    SetDan(_pvpLevel);
}

void UIPartPlayerCard::DefultSet(bool p_startBackground) {
    if (!Bound() || !LocalSaveMgr::accountDat) return;
    const AccountSave& account = *LocalSaveMgr::accountDat;
    // For the starting background a fresh AccountSave is built just to read its cardBg; the stored
    // account is not touched.
    InitState(account.headPortrait, account.headPortraitBox, account.playerName, account.playerTitle,
              LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_level),
              LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_star),
              LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_success),
              LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_fail),
              p_startBackground ? AccountSave(true).cardBg : account.cardBg);
}

void UIPartPlayerCard::RankSet(const NetworkFrame::RankInfo& p_rankInfo) {
    InitState(p_rankInfo.HeadPortrait, p_rankInfo.HeadPortraitBox, p_rankInfo.PlayerName, p_rankInfo.PlayerTitle,
              p_rankInfo.Dan, p_rankInfo.Star, p_rankInfo.Win, p_rankInfo.Fail, p_rankInfo.CardBg);
    // Must follow InitState, which hides the badge that this call shows again.
    RankSet(p_rankInfo.RankIndex);
}

void UIPartPlayerCard::RankSet(int p_rankIndex) {
    // Called for its binding alone: a card that has not woken yet has no rankObj before this.
    Bound();
    if (!rankObj.gObject) return;
    rankObj.gObject->SetActive(true);
    // Places 1 to 3 are told by the sprite alone, so a number left from an earlier row has to go.
    SetText(rankNum, "");
    // Place 2 takes index 1, "pvp15"; place 4 and kUnranked fall through to the common sprite with
    // a text.
    if (p_rankIndex >= 1 && p_rankIndex <= 3) {
        ShowSprite(rankIcon, kPlaceSprites[p_rankIndex - 1]);
        return;
    }
    ShowSprite(rankIcon, kOtherPlaceSprite);
    SetText(rankNum, p_rankIndex == kUnranked ? WordStork::GetWord(kUnrankedWord) : std::to_string(p_rankIndex));
}

void UIPartPlayerCard::SetHeadIcon(int p_iconId) { ShowGoodsIcon(ima_headPortrait, p_iconId); }
void UIPartPlayerCard::SetHeadFrame(int p_frameId) { ShowGoodsIcon(ima_headPortraitBox, p_frameId); }
void UIPartPlayerCard::SetCardBg(int p_bgId) { ShowGoodsIcon(bg, p_bgId); }

void UIPartPlayerCard::SetPlayerTitle(int p_titleId) {
    const Goods_Config* row = ConfigLoadMgr::goodsConfigMgr.GetData(p_titleId);
    if (!row) return;
    SetText(tex_playerTitle, WordStork::GetWord(row->nameId));
    // For a title's goods row, the tip field holds the colour setting for the flash.
    if (ColorFlash* flash = tex_playerTitle.Get<ColorFlash>()) flash->SetColor(row->tip);
}

void UIPartPlayerCard::SetDan(int p_dan) {
    const Cof_Rank* rank = ConfigLoadMgr::rankCgMgr.GetData(p_dan);
    if (!rank) return;
    ShowSprite(ima_pvpLevel, rank->rankIcon);
    SetText(tex_pvpLevel, rank->rankNumber);
}

void UIPartPlayerCard::SetStar(int p_count) {
    const int images = static_cast<int>(obj_pvpStarArray.size());
    // With a row of five images, 5 stars still light the row and 6 switch to the number.
    const bool numeric = p_count > images;
    if (obj_pvpStar.gObject) obj_pvpStar.gObject->SetActive(!numeric);
    if (obj_pvpStar_haveNumber.gObject) obj_pvpStar_haveNumber.gObject->SetActive(numeric);
    if (numeric) {
        SetText(tex_star_number, std::to_string(p_count));
        return;
    }
    // Each image is set on or off, so a reused card loses surplus stars: a count of 3 lights
    // indices 0 to 2, and 0 lights none.
    for (int i = 0; i < images; ++i)
        if (GameObject* star = obj_pvpStarArray[i].gObject.Get()) star->SetActive(i < p_count);
}

std::string UIPartPlayerCard::RatioText(int p_successTimes, int p_failTimes) {
    // Also keeps a player without any match from dividing 0 by 0.
    if (p_successTimes == 0) return "0%";
    // The casts matter, as whole-number division would give 0 for any player with a loss. 2 wins
    // and 1 loss give 0.667, shown as "66%".
    const float quotient = static_cast<float>(p_successTimes) / static_cast<float>(p_successTimes + p_failTimes);
    return std::to_string(static_cast<int>(quotient * 100.0f)) + "%";
}

void UIPartPlayerCard::SetWinRatio(int p_successTimes, int p__failTimes) {
    SetText(tex_pvpScore, WordStork::Format(WordStork::GetWord(kWinsWord), p_successTimes) + "  " +
                              WordStork::Format(WordStork::GetWord(kRatioWord), RatioText(p_successTimes, p__failTimes)));
}
