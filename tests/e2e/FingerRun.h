#pragma once
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "tests/e2e/GuestRun.h"
#include "tests/e2e/WayHome.h"
#include "tests/support/Finger.h"

// The game against a local server, played by the finger alone, on the account of a player who has
// been through the tutorials: a new guest brought in through the title, then given what the first
// chapter gives (its levels passed, every building open, every tutorial seen, coins, diamonds and
// tickets), and taken home by its buttons.
class FingerRunTest : public GuestRunTest {
protected:
    static void MakeVeteran() {
        AccountSave& save = *LocalSaveMgr::accountDat;
        save.functionActive = {1, 2, 4, 5};
        for (int first : {100, 200})
            for (int teach = first + 1; teach <= first + 10; ++teach) LocalSaveMgr::TeachFinish(teach);
        for (int level = 1; level <= 8; ++level) LocalSaveMgr::PassLevel(level, {1});
        LocalSaveMgr::AddGoods(ConstData::coinId, 5000);
        LocalSaveMgr::AddGoods(ConstData::diamondId, 500);
        LocalSaveMgr::AddGoods(ConstData::gameTicketId, 20);
        UI_Teach::nextTeachTag = -1;
        LocalSaveMgr::Save();
        DiruRori::UIMgr::Instance()->UIRefresh();
    }
    void VeteranAtHub() {
        ASSERT_TRUE(StartServer());
        StartGame();
        StartServices();
        ASSERT_NO_FATAL_FAILURE(NewGuestPastTheComic());
        MakeVeteran();
        ASSERT_TRUE(WayHome::Go());
        ASSERT_EQ(WayHome::TopPanel(), "UI_Main");
    }
};
