/*
 * Gives a new account its starting statistics, tickets and goods, and hands conversion to and from
 * text to the savejson and savetext helpers.
 */
#include "core/AccountSave.h"

#include "core/ConstData.h"
#include "core/SaveText.h"

AccountSave::AccountSave(bool init) {
    if (!init) return;
    numberOfStatistics.Set("pvp_1v1_success", 0);
    numberOfStatistics.Set("pvp_1v1_fail", 0);
    numberOfStatistics.Set("pvp_1v1_level", 1);
    numberOfStatistics.Set("pvp_1v1_star", 0);
    goodsCount.Set(ConstData::gameTicketId, ConstData::gameTicketLimit);
    // These five goods are the ones put on just below, so a new account owns what it wears; an id
    // changed here must change there too.
    for (int id : {1019, 1024, 1035, 1032, 1042}) goodsCount.Set(id, 1);
    headPortrait = 1019;
    headPortraitBox = 1024;
    pathIcon = 1035;
    cardBg = 1032;
    playerTitle = 1042;
}

SaveJson AccountSave::ToJson() const { return savejson::ToJson(*this); }
std::string AccountSave::ToCompressDat() const { return savetext::Write(*this); }
AccountSave AccountSave::FromJsonText(const std::string& json) { return savetext::ReadJson<AccountSave>(json); }

std::optional<AccountSave> AccountSave::FromCompressDat(const std::string& text, std::string& error) {
    return savetext::Read<AccountSave>(text, error);
}
