/*
 * Opens the menu panels around the map one at a time, such as the title, the announcement,
 * settings, rename and tasks, and checks their widgets, the save and the requests they cause. A
 * panel is made from its prefab path, run for a frame and then driven by callbacks or by taps at
 * screen points. Static hooks stand in for the server and for network messages; the fixture clears
 * them around a test because they outlive the panels. The announcement is fetched on another
 * thread, so its tests wait for a condition instead of a fixed number of frames.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/AudioMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/WordStork.h"
#include "core/ui/UI_AlertWindow.h"
#include "core/ui/UI_Prompt.h"
#include "core/VersionCtrl.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "menus/UITask.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "menus/UIPart_taskLong.h"
#include "menus/UIPart_taskShort.h"
#include "menus/UI_Cartoon.h"
#include "menus/UI_Logo.h"
#include "menus/UI_NameSet.h"
#include "menus/UI_Notice.h"
#include "menus/UI_Set.h"
#include "menus/StartupWaitTip.h"
#include "menus/UI_Test.h"
#include "net/NetworkHooks.h"
#include "tests/menus/MenuFixture.h"

namespace {

// Adds to the menu fixture the statics that these panels share: the test server flag, the network
// hooks, the fetched announcement and the debug switch. A value left in one of them would reach
// the next test.
class PanelsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        NetworkFrame::SingletonStates::ResetAll();
        ServerMgr::isTestServer = false;
        ServerMgr::httpGet = nullptr;
        NetworkHooks::ResetAll();
        // The announcement is kept here between openings; a text left over would be shown without
        // a request.
        UI_Notice::_notice.clear();
        UI_Test::ignoreLack = false;
    }
    void TearDown() override {
        ServerMgr::isTestServer = false;
        ServerMgr::httpGet = nullptr;
        NetworkHooks::ResetAll();
        UI_Notice::_notice.clear();
        UI_Test::ignoreLack = false;
        MenuTest::TearDown();
        // Runs after the base class has torn the engine down, so the singletons stay in place
        // while its objects go away.
        NetworkFrame::SingletonStates::ResetAll();
    }
    // Opens the panel without the curtain, runs a frame and finds its object in uiObjs under the
    // same path. The pointer is good while that panel exists, so tests call this again after
    // closing one.
    template <typename T>
    T* Open(const std::string& path) {
        ui->UICreate(path, false);
        Step();
        return ui->uiObjs[path]->GetComponent<T>();
    }
    static bool Shown(E& e) { return e.gObject && e.gObject->activeSelf(); }
    // Steps frames until `done` holds, for at most 20 s of real time: the announcement is fetched
    // on a thread of its own, which a busy machine may run long after the frame that started it.
    template <typename Pred>
    static bool StepUntil(Pred done) {
        // The limit is real time, while each Step moves game time by a fixed 1/60 s; many game
        // seconds may pass before the fetch thread answers.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            // Offers the processor to the fetch thread between frames.
            std::this_thread::yield();
        }
        return true;
    }
    // Unlike PromptShown, this does not ask whether the toast is still visible, so it also returns
    // the text of one that has faded.
    static std::string Prompted() { return UI_Prompt::Instance() ? UI_Prompt::Instance()->tip_Text->text() : ""; }
    // Saves written to the key-value store so far.
    static std::string StoredAccount() { return KeyValueStore::Default().GetString(LocalSaveMgr::AccountKey("p1"), ""); }
};

TEST_F(PanelsTest, TitleShowsTheVersionAndOnATestServerSaysSo) {
    EXPECT_EQ(UI_Logo::VersionText("1.2", 7, false), "1.2.7");
    EXPECT_EQ(UI_Logo::VersionText("1.2", 7, true), "1.2.7 (test server)");
    // The title takes its version from this component, so the component and the server flag are
    // set before the panel opens.
    auto* version = GameObject::Create("Version")->AddComponent<VersionCtrl>();
    version->versionName_android = "1.2";
    version->versionCode_android = 7;
    ServerMgr::isTestServer = true;
    Step();
    UI_Logo* logo = Open<UI_Logo>("UIPrefabs/UI_Logo");
    EXPECT_EQ(logo->version.eText()->text(), "1.2.7 (test server)");
    // A tap anywhere opens the login panel above the title, once.
    Tap(ScreenOf(logo->gameObject()));
    EXPECT_TRUE(ui->IsActive("UIPrefabs/UI_Login"));
    // Repeats the tap's handler while the login panel is open; the count stays at 2, the title and
    // the login.
    logo->SelfClickCallback();
    EXPECT_EQ(ui->uiObjs.size(), 2u);
}

TEST_F(PanelsTest, TheAnnouncementIsFetchedOnceAndShownByLaterOpenings) {
    // Shared with the fetch thread, which may outlive a failed wait.
    auto gets = std::make_shared<std::atomic<int>>(0);
    // Answers in place of the network and counts the requests. The shared pointer is captured by
    // value so that the counter lives as long as the hook does.
    ServerMgr::httpGet = [gets](const std::string& address) {
        ++*gets;
        EXPECT_NE(address.find("/Android/announcement.txt"), std::string::npos);
        return ServerMgr::Response{true, "Double coins this weekend!"};
    };
    UI_Notice* notice = Open<UI_Notice>("UIPrefabs/UI_Notice");
    ASSERT_TRUE(StepUntil([] { return !UI_Notice::_notice.empty(); }));
    // Read without a further frame: by the time _notice is filled, the open panel must have its
    // text as well.
    EXPECT_EQ(notice->notice.eText()->text(), "Double coins this weekend!");
    // 30 frames let the window slide in and come to rest at x 0, give or take one unit.
    Step(Frames(0.5f));
    EXPECT_NEAR(notice->window.gObject->transform()->localPosition().x, 0, 1);
    notice->BtEscCallback();
    Step();
    // Closing destroyed the first panel, so the pointer is fetched again; this one gets its text
    // from _notice without a request.
    notice = Open<UI_Notice>("UIPrefabs/UI_Notice");
    EXPECT_EQ(notice->notice.eText()->text(), "Double coins this weekend!");
    EXPECT_EQ(gets->load(), 1);
}

TEST_F(PanelsTest, TheAnnouncementGivesUpAfterAFewTriesAndStopsWithItsPanel) {
    // Shared with the fetch threads, which may outlive a failed wait.
    auto gets = std::make_shared<std::atomic<int>>(0);
    std::vector<std::string> prompts;
    NetworkHooks::prompt = [&prompts](const std::string& t) { prompts.push_back(t); };
    ServerMgr::httpGet = [gets](const std::string&) {
        ++*gets;
        return ServerMgr::Response{false, "refused"};
    };
    Open<UI_Notice>("UIPrefabs/UI_Notice");
    // The message is the sign that the panel has given up, so the tries are counted after it has
    // appeared.
    ASSERT_TRUE(StepUntil([&prompts] { return !prompts.empty(); }));
    EXPECT_EQ(gets->load(), UI_Notice::kMaxTries);
    EXPECT_EQ(prompts, std::vector<std::string>{"Network connection failed..."});
    // Three more seconds of frames would bring out a retry that was still scheduled.
    Step(Frames(3.0f));
    EXPECT_EQ(gets->load(), UI_Notice::kMaxTries);

    // Closed while it retries: no more requests.
    ui->UIDestroy();
    *gets = 0;
    Open<UI_Notice>("UIPrefabs/UI_Notice");
    // Waits for the first request, so that the panel is closed between two tries and not before it
    // has begun.
    ASSERT_TRUE(StepUntil([&gets] { return gets->load() > 0; }));
    ui->UIDestroy("UIPrefabs/UI_Notice", false);
    Step(Frames(3.0f));
    EXPECT_EQ(gets->load(), 1);
    // A failed answer is not kept as the announcement, so a later opening would ask again.
    EXPECT_TRUE(UI_Notice::_notice.empty());
}

TEST_F(PanelsTest, ComicPlaysItsFramesSkipSpeedsItAndTheTimeScaleComesBack) {
    UI_Cartoon* comic = Open<UI_Cartoon>("UIPrefabs/UI_Cartoon");
    E* frames[] = {&comic->cartoon1, &comic->cartoon2, &comic->cartoon3, &comic->cartoon4, &comic->cartoon5};
    // Counts visible pictures, each adding 0 or 1. Earlier pictures stay on as new ones join them,
    // so the number tells how far the comic has got.
    auto shownFrames = [&] {
        int n = 0;
        for (E* f : frames) n += Shown(*f);
        return n;
    };
    EXPECT_EQ(shownFrames(), 1);
    EXPECT_TRUE(Shown(comic->skip));
    EXPECT_FALSE(Shown(comic->cont));
    // 303 frames, just past the moment when the second picture joins the first.
    Step(Frames(5.05f));
    EXPECT_EQ(shownFrames(), 2);
    Step(Frames(1.0f));
    comic->BtSkipCallback();  // 6 s in: 8.5 s left, a third of that at three times the speed
    EXPECT_EQ(Time::timeScale, UI_Cartoon::kSkipTimeScale);
    EXPECT_FALSE(Shown(comic->skip));
    // 8.5 / 3 is about 2.83 s, plus a margin of 0.1 s. Step feeds unscaled frames, so at three
    // times the speed these cover what is left of the comic.
    Step(Frames(8.5f / 3 + 0.1f));
    EXPECT_EQ(shownFrames(), 5);
    EXPECT_TRUE(Shown(comic->cont));
    // Reaching the end does not restore the speed; the continue button does.
    EXPECT_EQ(Time::timeScale, UI_Cartoon::kSkipTimeScale);
    comic->BtContinueCallback();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(ui->IsActive("UIPrefabs/UI_Main"));
    EXPECT_FALSE(ui->IsActive("UIPrefabs/UI_Cartoon"));

    // Closed any other way (a log-out destroys every panel), the game runs at its own speed again.
    ui->UIDestroy();
    // Opened and sped up again, so that closing it without the continue button has a time scale to
    // restore.
    comic = Open<UI_Cartoon>("UIPrefabs/UI_Cartoon");
    comic->BtSkipCallback();
    ui->UIDestroy();
    Step();
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(PanelsTest, SettingsShowTheirModeAndOpeningSavesNothing) {
    // A mix of off and on, so a sound toggle tied to one of its neighbours would show the wrong
    // state.
    LocalSaveMgr::globalDat.musicSwitch = 0;
    LocalSaveMgr::globalDat.soundSwitch = 1;
    LocalSaveMgr::globalDat.vibrationSwitch = 0;
    // Setting the toggles to match the save could run their handlers and write it; equal text
    // afterwards shows that it did not.
    const std::string before = StoredAccount();
    UI_Set::Create(0);
    Step();
    UI_Set* set = UI_Set::Instance();
    ASSERT_NE(set, nullptr);
    // Mode 0 offers the account buttons and mode 1 the level ones. The two groups swap completely,
    // so both are checked in both modes.
    for (E* account : {&set->esc, &set->logout, &set->delete_}) EXPECT_TRUE(Shown(*account));
    for (E* level : {&set->quit, &set->backGame}) EXPECT_FALSE(Shown(*level));
    EXPECT_FALSE(set->music.eToggle()->isOn());
    EXPECT_TRUE(set->sound.eToggle()->isOn());
    EXPECT_FALSE(set->vibration.eToggle()->isOn());
    EXPECT_EQ(StoredAccount(), before);

    UI_Set::Create(1);  // the same panel, in the level's mode
    // The second Create reuses the open panel, which keeps the pointer valid for the checks that
    // follow.
    EXPECT_EQ(UI_Set::Instance(), set);
    EXPECT_EQ(ui->uiObjs.size(), 1u);
    for (E* account : {&set->esc, &set->logout, &set->delete_}) EXPECT_FALSE(Shown(*account));
    for (E* level : {&set->quit, &set->backGame}) EXPECT_TRUE(Shown(*level));

    // A tap goes through the toggle's own change event, from off to on, and this time the stored
    // account has to change.
    Tap(ScreenOf(set->vibration.gObject.Get()));
    EXPECT_EQ(LocalSaveMgr::globalDat.vibrationSwitch, 1);
    EXPECT_NE(StoredAccount(), before);
    set->TgSoundCallback(false);
    EXPECT_EQ(LocalSaveMgr::globalDat.soundSwitch, 0);
}

// Two questions stand between the button and the request, word 10022 first and then 10171; the
// request is recognised by its line in the log.
TEST_F(PanelsTest, DeletingTheAccountAsksTwiceBeforeItSends) {
    // Set up before the first press so that it catches a request sent too early.
    LogCapture log;
    UI_Set::Create(0);
    Step();
    UI_Set::Instance()->BtDeleteAccountCallback();
    ASSERT_NE(UI_AlertWindow::Instance(), nullptr);
    EXPECT_EQ(UI_AlertWindow::Instance()->data.content, WordStork::GetWord(10022));
    UI_AlertWindow::Instance()->BtYesCallback();
    // A second of frames lets the first alert go and the next one come up; the instance is then
    // read again instead of being kept.
    Step(Frames(1.0f));
    ASSERT_NE(UI_AlertWindow::Instance(), nullptr);
    EXPECT_EQ(UI_AlertWindow::Instance()->data.content, WordStork::GetWord(10171));
    EXPECT_FALSE(log.Contains("删除账号"));
    UI_AlertWindow::Instance()->BtNoCallback();
    Step(Frames(1.0f));
    EXPECT_EQ(UI_AlertWindow::Instance(), nullptr);
    EXPECT_FALSE(log.Contains("删除账号"));

    // Starts over after the refusal: one earlier yes must not count, so both questions have to be
    // answered again.
    UI_Set::Instance()->BtDeleteAccountCallback();
    UI_AlertWindow::Instance()->BtYesCallback();
    Step(Frames(1.0f));
    UI_AlertWindow::Instance()->BtYesCallback();
    EXPECT_TRUE(log.Contains("删除账号"));
    // The loading display was off after SetUp, so 1 means that it was raised once for this
    // request.
    EXPECT_EQ(ui->showLoading, 1);
}

TEST_F(PanelsTest, RenameIsFreeOnceThenCostsTwentyDiamonds) {
    UI_NameSet* rename = Open<UI_NameSet>("UIPrefabs/UI_NameSet");
    EXPECT_TRUE(Shown(rename->tip));
    EXPECT_FALSE(Shown(rename->price));
    // The blanks around the name are trimmed before it is stored.
    rename->name.eInputField()->SetText("  Nova  ");
    rename->BtAffirmCallback();
    EXPECT_EQ(LocalSaveMgr::accountDat->playerName, "Nova");
    // This counter decides the price: at 0 the rename is free and the tip shows, from 1 on the
    // price is shown instead.
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(UI_NameSet::kCounter), 1);
    EXPECT_FALSE(ui->IsActive("UIPrefabs/UI_NameSet"));

    rename = Open<UI_NameSet>("UIPrefabs/UI_NameSet");
    EXPECT_FALSE(Shown(rename->tip));
    EXPECT_TRUE(Shown(rename->price));
    // One below the price. The refusal takes nothing and leaves the panel open, so the same text
    // can be confirmed again below.
    LocalSaveMgr::SetGoodsCount(1015, 19);
    rename->name.eInputField()->SetText("Rex");
    rename->BtAffirmCallback();  // one diamond short
    EXPECT_EQ(LocalSaveMgr::accountDat->playerName, "Nova");
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1015), 19);
    EXPECT_TRUE(ui->IsActive("UIPrefabs/UI_NameSet"));
    // Exactly the price is enough and leaves 0.
    LocalSaveMgr::SetGoodsCount(1015, 20);
    rename->BtAffirmCallback();
    EXPECT_EQ(LocalSaveMgr::accountDat->playerName, "Rex");
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1015), 0);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(UI_NameSet::kCounter), 2);
}

TEST_F(PanelsTest, RefusedNamesChangeNothing) {
    struct Case {
        const char* typed;
        const char* stored;  // empty: refused
    };
    // The limit is 12 characters, not bytes: twelve Chinese characters take 36 bytes in UTF-8 and
    // pass, while 13 letters are refused. Blanks alone and control characters are refused too.
    for (Case c : {Case{"Nova", "Nova"}, Case{" \t ", ""}, Case{"abcdefghijkl", "abcdefghijkl"}, Case{"abcdefghijklm", ""},
                   Case{"勇者勇者勇者勇者勇者勇者", "勇者勇者勇者勇者勇者勇者"}, Case{"a\x01b", ""}, Case{"new\nline", ""}}) {
        SCOPED_TRACE(c.typed);
        std::string fault;
        EXPECT_EQ(UI_NameSet::CleanName(c.typed, fault), c.stored);
        // A refused name must come with a reason and an accepted one without.
        EXPECT_EQ(fault.empty(), *c.stored != '\0');
    }
    UI_NameSet* rename = Open<UI_NameSet>("UIPrefabs/UI_NameSet");
    // Puts 16 letters into the field without its change event, so the check behind the button has
    // to refuse them.
    rename->name.eInputField()->SetTextWithoutNotify("abcdefghijklmnop");
    rename->BtAffirmCallback();
    // The name a fresh account starts with, still in place.
    EXPECT_EQ(LocalSaveMgr::accountDat->playerName, "player");
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics(UI_NameSet::kCounter), 0);
    EXPECT_FALSE(Prompted().empty());
}

TEST_F(PanelsTest, TasksSortByProgressWithTakenRewardsLast) {
    // Six tasks with a target of 4, in table order: 1/4, taken, 3/4, 1/4, 0/4, 4/4 but taken.
    struct Row {
        int prograss;
        bool taken;
    };
    const Row rows[] = {{1, false}, {1, true}, {3, false}, {1, false}, {0, false}, {4, true}};
    UITask::TaskList list;
    for (int i = 0; i < 6; ++i) {
        auto task = std::make_shared<Cof_Task>();
        task->id = 900 + i;
        task->taskCount = 4;
        list.push_back(task);
        // GetTaskDat returns a reference, so this assignment writes the progress straight into the
        // save.
        LocalSaveMgr::GetTaskDat(task->id) = TaskDat{rows[i].prograss, rows[i].taken};
    }
    std::vector<int> order{0, 1, 2, 3, 4, 5};
    UITask::TaskSort(order, list);
    // Open tasks come first, by falling progress: index 2 with 3/4, then 0 and 3 with 1/4 in table
    // order, then 4 with none. Taken ones follow in table order, so index 5 stays last despite its
    // 4/4.
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 4, 1, 5}));
}

TEST_F(PanelsTest, TaskPanelShowsTheTabThatIsOn) {
    UITask* tasks = Open<UITask>("UIPrefabs/UI_Task");
    ScrollList* list = tasks->taskList.eScrollList();
    EXPECT_EQ(tasks->CurrentTab(), 1);
    EXPECT_EQ(list->numberOfCells(), static_cast<int>(Ostframework::ConfigLoadMgr::task_everyday.size()));
    GameObject* first = list->GetCellViewAtDataIndex(0);
    ASSERT_NE(first, nullptr);
    auto* cell = first->GetComponent<UIPart_taskShort>();
    ASSERT_NE(cell, nullptr);
    // A fresh account has made no progress, so the count starts at 0; the target is read from the
    // task the cell shows.
    EXPECT_EQ(cell->prograssValue.eText()->text(), "0/" + std::to_string(cell->taskCg->taskCount));
    // A cell has a fixed number of reward slots, and those beyond the task's own rewards are
    // hidden.
    for (size_t i = 0; i < cell->rewardArray.size(); ++i)
        EXPECT_EQ(Shown(cell->rewardArray[i]), i < cell->rewards.size());
    for (E* button : {&cell->go, &cell->get, &cell->geted}) EXPECT_FALSE(Shown(*button));

    Tap(ScreenOf(tasks->taskGroup2.gObject.Get()));  // both toggles' handlers run
    EXPECT_EQ(tasks->CurrentTab(), 2);
    EXPECT_EQ(list->numberOfCells(), static_cast<int>(Ostframework::ConfigLoadMgr::task_week.size()));
    EXPECT_EQ(tasks->taskShowSort.size(), Ostframework::ConfigLoadMgr::task_week.size());
    // The old cell belonged to the daily list. The weekly list uses another cell type, so the cell
    // is fetched again.
    first = list->GetCellViewAtDataIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetComponent<UIPart_taskLong>(), nullptr);
}

TEST_F(PanelsTest, TaskPanelShowsTheEquipmentBarAndRedrawsItWithThePanel) {
    constexpr int kSword = 2001;
    // The sword is owned but not yet in use, so its place on the bar stays empty until
    // equipmentUseList names it.
    LocalSaveMgr::BuyAddEquipment(kSword);
    UITask* tasks = Open<UITask>("UIPrefabs/UI_Task");
    UIPart_common_bottomMenu* bar = tasks->bottomMenu.eBottomMenu();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->icons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(bar->locks[3]->gameObject()->activeSelf());

    LocalSaveMgr::accountDat->equipmentUseList[1] = kSword;
    // Refreshing the panels has to reach the bar inside the task panel, which keeps its object;
    // the pointer from above is still used.
    ui->UIRefresh();
    EXPECT_TRUE(bar->icons[1]->gameObject()->activeSelf());
    // The number is the sword's durability, put into text by the bar's own helper so that the test
    // does not depend on the format.
    EXPECT_EQ(bar->numbers[1]->text(),
              UIPart_common_bottomMenu::NumberText(LocalSaveMgr::accountDat->equipmentLibrary[kSword].durability));
    Step();
    Snapshot("task_panel");
}

TEST_F(PanelsTest, DebugPanelExistsOnATestServerAndBoundsItsInput) {
    // Without a test server no panel is made, so this call has to come before the flag is set.
    EXPECT_EQ(UI_Test::Place(ui->gameObject()), nullptr);
    ServerMgr::isTestServer = true;
    UI_Test* panel = UI_Test::Place(ui->gameObject());
    ASSERT_NE(panel, nullptr);
    Step();
    EXPECT_TRUE(Shown(panel->test));
    EXPECT_FALSE(Shown(panel->testWindow));
    panel->BtTestCallback();
    EXPECT_TRUE(Shown(panel->testWindow));
    Step();
    Snapshot("debug_panel");

    const auto& levels = Ostframework::ConfigLoadMgr::cof_LevelManager.dict;
    // The dictionary is ordered by id, so its first and last keys are the bounds that a typed
    // range is cut down to.
    const int last = levels.rbegin()->first;
    EXPECT_EQ(UI_Test::LevelRange("-5", "99999"), std::make_pair(levels.begin()->first, last));
    // A reversed range or a text that is no number comes back with first above second, so a loop
    // over it runs zero times.
    EXPECT_GT(UI_Test::LevelRange("4", "2").first, UI_Test::LevelRange("4", "2").second);
    EXPECT_GT(UI_Test::LevelRange("x", "2").first, UI_Test::LevelRange("x", "2").second);

    panel->minLevel.eInputField()->SetText("2");
    panel->maxLevel.eInputField()->SetText("99999");
    // The upper end is cut to the last level of the table; level 1 lies below the typed range and
    // stays unpassed.
    panel->BtUnlockLevelCallback();
    EXPECT_TRUE(LocalSaveMgr::IsPassLevel(2));
    EXPECT_TRUE(LocalSaveMgr::IsPassLevel(last));
    EXPECT_FALSE(LocalSaveMgr::IsPassLevel(1));

    // An id that belongs to no equipment must leave the save untouched.
    panel->equipId.eInputField()->SetText("999999");
    panel->BtGetEquipCADCallback();
    EXPECT_TRUE(LocalSaveMgr::accountDat->equipmentCAD.empty());
    panel->equipId.eInputField()->SetText("2001");
    panel->BtGetEquipCADCallback();
    EXPECT_TRUE(LocalSaveMgr::HadEquipmentCAD(2001));

    Engine::SendApplicationPause(true);  // the application object's pause notice reaches the panel
    EXPECT_NE(panel->logStr.find("暂停测试：True\n"), std::string::npos);

    // At about 24 bytes a line this comes to some 48 kB. The log drops its oldest lines to stay
    // within the limit and keeps the newest.
    for (int i = 0; i < 2000; ++i) UI_Test::Log("pause notice number " + std::to_string(i));
    EXPECT_LE(panel->logStr.size(), UI_Test::kMaxLogBytes);
    EXPECT_NE(panel->logStr.find("number 1999\n"), std::string::npos);
    EXPECT_EQ(panel->logStr.find("number 0\n"), std::string::npos);

    panel->ignoreTicket.eToggle()->SetIsOn(true);
    EXPECT_TRUE(UI_Test::ignoreLack);
}

}  // namespace

namespace {

TEST_F(PanelsTest, ALongWaitForTheServerNamesTheAddressAndStillLetsThePlayerQuit) {
    // The quit request belongs to the process, so it is cleared here and again once it has been
    // checked.
    Application::ClearQuitRequest();
    ui->ShowLoadTag();
    // Held as a Ref because the tip removes itself at the end; the reference then tests false,
    // which the last check relies on.
    Ref<StartupWaitTip> tip = GameObject::Create("tip")->AddComponent<StartupWaitTip>();
    Step(Frames(1.0f));
    EXPECT_EQ(ui->loadingUI->transform()->Find("waitTip"), nullptr);
    // Together with the second before, this is safely past the delay, so the line must be there.
    Step(Frames(StartupWaitTip::kDelay));
    Transform* line = ui->loadingUI->transform()->Find("waitTip");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject()->GetComponent<Text>()->text(), StartupWaitTip::WaitText(ServerMgr::address_serverList()));

    // Press and release get a frame each, so the key counts as pressed once.
    Input::FeedKey(KeyCode::Escape, true);
    Step();
    Input::FeedKey(KeyCode::Escape, false);
    Step();
    UI_AlertWindow* alert = UI_AlertWindow::Instance();
    ASSERT_NE(alert, nullptr);
    // A later sibling is drawn on top, so the alert has to follow the loading cover to be seen and
    // tapped.
    EXPECT_GT(alert->transform()->GetSiblingIndex(), ui->loadingUI->transform()->GetSiblingIndex());
    Tap(ScreenOf(alert->yes.gObject.Get()));
    EXPECT_TRUE(Application::isQuitRequested());
    Application::ClearQuitRequest();

    // A server time ends the wait: the line leaves the loading display and the tip goes with it.
    ServerMgr::server_time = DateTime::From(2026, 1, 1, 8, 0, 0, DateTime::Kind::Unspecified);
    Step(2);
    EXPECT_EQ(ui->loadingUI->transform()->Find("waitTip"), nullptr);
    EXPECT_FALSE(tip);
}

}  // namespace
