/*
 * Drives the ticket countdown from a one-second tick. OnEnable first settles the offline tickets,
 * draws the time once and then subscribes RefreshTime; OnDisable unsubscribes it. No remaining
 * time is stored here: each tick works it out from the saved refection time, the period and the
 * server time. The count text is written by RefreshUI, which RefreshTime calls after it grants a
 * ticket.
 */
#include "menus/UIPart_gameTicket.h"

#include <cstdio>

#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/ServerState.h"
#include "core/TimeUpdate.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "menus/UIPart_goods.h"

namespace {
constexpr int kTicket = ConstData::gameTicketId;
constexpr int kCap = ConstData::gameTicketLimit;
constexpr int kPeriodSeconds = ConstData::refectionCD_min * 60;
}  // namespace

void UIPart_gameTicket::Awake() {
    goodsPart = GetComponent<UIPart_goods>();
    if (Transform* t = transform()->Find("timer")) timeDisplay = t->gameObject()->GetComponent<Text>();
}

void UIPart_gameTicket::OnEnable() {
    LocalSaveMgr::OfflineTicketCheck();
    RefreshTime();
    // The lambda holds a Ref instead of a bare pointer, so a tick that finds the component gone
    // does nothing.
    _listener = TimeUpdate::secondUpdate().Add([self = Ref<UIPart_gameTicket>(this)] {
        if (UIPart_gameTicket* t = self.Get()) t->RefreshTime();
    });
}

void UIPart_gameTicket::OnDisable() {
    TimeUpdate::secondUpdate().Remove(_listener);
    _listener = -1;
}

void UIPart_gameTicket::RefreshUI() {
    if (UIPart_goods* goods = goodsPart.Get(); goods && goods->count)
        goods->count->SetText(std::to_string(LocalSaveMgr::GetGoodsCount(kTicket)) + "/" + std::to_string(kCap));
}

void UIPart_gameTicket::RefreshTime() {
    Text* timer = timeDisplay.Get();
    if (LocalSaveMgr::IsGoodsEnough(kTicket, kCap, 0)) {
        // The test for existing text avoids setting an already blank timer again on every tick at
        // the cap.
        if (timer && !timer->text().empty()) timer->SetText("");
        return;
    }
    const DateTime due = LocalSaveMgr::accountDat->lastRefectionTime.AddSeconds(kPeriodSeconds);
    // The division drops fractions of a second, so with 0.4 s left this is 0 and the ticket is
    // granted on this call. With 125 s left the text reads "02:05"; an overdue time is shown as
    // "00:00".
    const int64_t remaining = (due - ServerState::server_time) / DateTime::TicksPerSecond;
    const int64_t shown = remaining < 0 ? 0 : remaining;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(shown / 60), static_cast<int>(shown % 60));
    if (timer) timer->SetText(buf);
    if (remaining < 1) {
        LocalSaveMgr::AddGoods(kTicket, 1);
        LocalSaveMgr::RefreshNextRefectionTime();
        RefreshUI();
    }
}
