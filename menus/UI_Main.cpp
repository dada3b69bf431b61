/*
 * Keeps the hub in step with the account: Refresh reads the save and sets the sky, counters, locks
 * and red points, then lets TeachCheck start whichever tutorial is due. The building buttons
 * decide by the lock pictures that RefreshLocks last set, so the locks must be refreshed after the
 * account's features change. While Global's playRocketAnimation is set, Start runs the landing and
 * the tutorials wait; the landing clears the flag and refreshes once more. Screens open through
 * OpenScreen, which first checks that their prefab exists.
 */
#include "menus/UI_Main.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/ConstData.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/WordStork.h"
#include "core/ui/OpenOnce.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "core/ui/UI_Tips.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "level/UI_Teach.h"
#include "menus/MenuCounters.h"
#include "core/ui/UiWidgets.h"
#include "menus/NightAndDay.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_Set.h"

using DiruRori::Global;
using DiruRori::UIMgr;
using DiruRori::UIModule;

namespace {
using UiWidgets::PlaySound;
using UiWidgets::SetShown;
using UiWidgets::Shown;
constexpr int kDayFrom = 7;    // first hour of the day sky
constexpr int kNightFrom = 18;  // first hour of the night sky
constexpr int kTipWords[] = {10004, 10006, 10008, 10010, 10013};
constexpr int kLockedWord = 10118;
constexpr int kComingSoonWord = 10040;

constexpr int kLeft = 0;
constexpr int kRight = 1;

// Opens a screen behind the hub; one this build does not have answers "coming soon" instead of a
// blank panel (the switch transition would close the hub behind it).
void OpenScreen(const std::string& p_path, bool p_uiAni, const std::vector<std::string>& p_desUIPath = {}) {
    // The prefab is looked up before any transition starts, so a missing screen leaves the hub as
    // it was and costs only a prompt.
    if (Resources::Locate(p_path, {".json"}).empty()) {
        UI_Prompt::Create(WordStork::GetWord(kComingSoonWord));
        return;
    }
    DiruRori::OpenOnce(p_path, p_uiAni, p_desUIPath);
}

// The lookup uses at(), which throws for a module that has no path in the table.
std::string ModulePath(UIModule p_module) { return UIMgr::ModulePaths().at(p_module); }

// Reads accountDat without a check, as HasFeature does, so the account must be loaded before
// either is called; Refresh returns early without one.
bool Finished(int p_teachId) {
    const std::vector<int>& done = LocalSaveMgr::accountDat->finishedTeach;
    return std::find(done.begin(), done.end(), p_teachId) != done.end();
}
}  // namespace

int UI_Main::SkyAt(const DateTime& p_localTime) {
    int hour = p_localTime.Hour();
    // Hour 6 is below 7 and gives night, 7 to 17 give day, and 18 gives night again. The two tests
    // are joined by "or" because the night runs across midnight.
    return hour < kDayFrom || hour >= kNightFrom ? NightAndDay::kNight : NightAndDay::kDay;
}

bool UI_Main::HasFeature(int p_feature) {
    const std::vector<int>& active = LocalSaveMgr::accountDat->functionActive;
    return std::find(active.begin(), active.end(), p_feature) != active.end();
}

void UI_Main::Start() {
    set.eButton()->onClick.AddListener([this] { BtSetCallback(); });
    notice.eButton()->onClick.AddListener([this] { BtNoticeCallback(); });
    start.eButton()->onClick.AddListener([this] { BtStartCallback(); });
    store.eButton()->onClick.AddListener([this] { BtStoreCallback(); });
    rocket01.eButton()->onClick.AddListener([this] { BtRocket01Callback(); });
    rocket02.eButton()->onClick.AddListener([this] { BtRocket02Callback(); });
    rocket03.eButton()->onClick.AddListener([this] { BtRocket03Callback(); });
    rocket04.eButton()->onClick.AddListener([this] { BtRocket04Callback(); });
    rocket05.eButton()->onClick.AddListener([this] { BtRocket05Callback(); });
    E* tips[] = {&tip_rocket1, &tip_rocket2, &tip_rocket3, &tip_rocket4, &tip_rocket5};
    // The index is captured by value, since the loop variable is gone when a tip is tapped. Tips
    // are numbered from 1, so i = 0 sends 1.
    for (int i = 0; i < 5; ++i) tips[i]->eButton()->onClick.AddListener([this, i] { BtTipCallback(i + 1); });
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("bgm_1", ConstData::menuMusicVolume);
    if (VideoPlayer* film = video.eVideoPlayer()) film->targetImage = videoImage.eImage();
    SetShown(videoImage, false);
    SetShown(door, false);
    Global* global = Global::Instance();
    // The landing shows and hides the film itself; without a landing the film object is hidden
    // here and stays unused.
    if (global && global->playRocketAnimation) StartCoroutine(PlayRocketAnimation());
    else SetShown(video, false);
}

void UI_Main::Refresh() {
    // The hub can be refreshed with no account loaded; everything below reads the save, so nothing
    // is touched then.
    if (!LocalSaveMgr::accountDat) return;
    if (NightAndDay* daylight = sky.eNightAndDay()) daylight->Switch(SkyAt(DateTime::Now()));
    MenuCounters::ShowHeroHp(heroHp);
    if (UIPart_goods* goods = diamond.eGoods()) goods->Set(LocalSaveMgr::GetGoodsCount(ConstData::diamondId));
    if (UIPart_goods* goods = vornCoin.eGoods()) goods->Set(LocalSaveMgr::GetGoodsCount(ConstData::coinId));
    // The locks come before the tutorials, so a tutorial that points at a building finds it
    // already drawn open.
    RefreshLocks();
    TeachCheck();
    const bool repair = LocalSaveMgr::EquipmentTip(-1);
    SetShown(rocket4RedPoint, repair);
    SetShown(rocket4Dialog, repair);
    const bool hurt = !LocalSaveMgr::IsHeroHpEnough(-1);
    SetShown(rocket2RedPoint, hurt);
    SetShown(rocket2Dialog, hurt);
}

// Each lock is the opposite of its building's icon and sign, and all of them are set on every
// call, so the result does not depend on what was shown before. The second and third buildings are
// open for every account and the fifth is locked for every account.
void UI_Main::RefreshLocks() {
    const bool match = HasFeature(kFeatureMatch);
    SetShown(lock_rocket1, !match);
    SetShown(rocket1_icon, match);
    SetShown(logo_rocket1, match);
    for (E* open : {&lock_rocket2, &lock_rocket3}) SetShown(*open, false);
    for (E* shown : {&rocket2_icon1, &rocket2_icon2, &logo_rocket2, &rocket3_icon1, &rocket3_icon2, &logo_rocket3})
        SetShown(*shown, true);
    // Either of the two features opens the workshop, but its tutorial in TeachCheck asks for
    // kFeatureWorkshop alone.
    const bool workshop = HasFeature(kFeatureWorkshop) || HasFeature(kFeatureWorkshopToo);
    SetShown(lock_rocket4, !workshop);
    SetShown(rocket4_icon, workshop);
    SetShown(logo_rocket4, workshop);
    SetShown(lock_rocket5, true);
    SetShown(rocket5_icon, false);
    SetShown(logo_rocket5, false);
    SetShown(store, true);
}

// Starts the tutorials whose turn has come. It runs on every refresh, so each part must mark
// itself as done or move nextTeachTag on; otherwise it would be offered again at the next refresh.
void UI_Main::TeachCheck() {
    Global* global = Global::Instance();
    // Tutorials wait while the landing plays. PlayRocketAnimation clears the flag and then calls
    // Refresh, which leads back here.
    if (global && global->playRocketAnimation) return;
    if (!Finished(UI_Teach::kHubTeachId)) {
        struct Line {
            int roleId, side;
            const char* voice;
        };
        static constexpr Line kLines[] = {{1, kLeft, "pilot01"}, {2, kRight, "nova1"}, {1, kLeft, "pilot02"},
                                          {2, kRight, "nova2"},  {1, kLeft, "pilot03"}, {2, kRight, "nova3"},
                                          {1, kLeft, "pilot04"}};
        std::vector<TeachInfo> steps;
        // The seven spoken lines take words 8001 to 8007, so i = 6 gives 8007. The closing step,
        // word 8008, also carries the start button's object.
        for (int i = 0; i < 7; ++i)
            steps.emplace_back(kLines[i].roleId, kLines[i].side, kLines[i].voice, WordStork::GetWord(8001 + i), true);
        steps.emplace_back(1, kLeft, "pilot05", WordStork::GetWord(8008), start.gObject.Get(), true);
        UI_Teach::EnableTeachOnce(UI_Teach::kHubTeachId, steps);
    }
    if (HasFeature(kFeatureWorkshop)) {
        // The workshop tutorial is told in parts, and the tag says which is next: 1031 is handled
        // here and becomes 1032, 1033 is handled here and becomes 1034. At 1032 the hub starts
        // nothing.
        if (UI_Teach::nextTeachTag == 1031) {
            ScrollTo(rocket04);
            UI_Teach::EnableTeachOnce(103, {TeachInfo(1, kLeft, "pilot27", WordStork::GetWord(8030)),
                                  TeachInfo(rocket04.gObject.Get(), true)});
            UI_Teach::nextTeachTag = 1032;
        } else if (UI_Teach::nextTeachTag == 1033) {
            // The workshop's own part of this tutorial may still be closing when the hub is
            // refreshed behind it: the tag, which moves on at once, keeps this part from repeating.
            UI_Teach::EnableTeach(103, {TeachInfo(start.gObject.Get(), true)});
            UI_Teach::nextTeachTag = 1034;
        }
    }
    if (HasFeature(kFeatureClinic) && UI_Teach::nextTeachTag == 1041) {
        // The street is moved before the tutorial is created, because the building has to be on
        // the screen by the time the tutorial holds it.
        ScrollTo(rocket02);
        UI_Teach::EnableTeachOnce(104, {TeachInfo(1, kLeft, WordStork::GetWord(8052), rocket02.gObject.Get(), true)});
        UI_Teach::nextTeachTag = 1042;
    }
    if (HasFeature(kFeatureMatch) && UI_Teach::nextTeachTag == 1051) {
        ScrollTo(rocket01);
        UI_Teach::EnableTeachOnce(105, {TeachInfo(1, kLeft, WordStork::GetWord(8063), rocket01.gObject.Get(), true)});
        UI_Teach::nextTeachTag = 1052;
    }
}

// Once the film is ready the landing takes about 6.3 seconds of game time: 4.3 for the film and 2
// for the door. The masked objects stay hidden throughout and return just before the final
// refresh.
Routine UI_Main::PlayRocketAnimation() {
    SetShown(objsAnimationMask2, false);
    SetShown(video, true);
    VideoPlayer* film = video.eVideoPlayer();
    if (film) {
        film->Play();
        // A film that never gets ready (its clip missing or unreadable) holds the landing up for
        // kFilmReadySeconds at most; the landing then goes on without it.
        float waited = 0;
        // The player is held through a Ref and tested on every pass, as it may be destroyed
        // between two frames.
        Ref<VideoPlayer> held = film;
        while (held && !held->isPrepared() && waited < kFilmReadySeconds) {
            co_await NextFrame{};
            // Unscaled time keeps the limit in real seconds, so a slowed or stopped game clock
            // cannot stretch the wait.
            waited += Time::unscaledDeltaTime;
        }
    }
    co_await NextFrame{};
    PlaySound("Rocket_landing");
    // The film's picture appears only after the wait for readiness, together with the landing
    // sound.
    SetShown(videoImage, true);
    if (RectTransform* content = Scroll.eScrollRect() ? Scroll.eScrollRect()->content() : nullptr)
        content->SetAnchoredPosition({0, 452});
    co_await WaitForSeconds{4.3f};
    SetSigns(false);
    SetShown(videoImage, false);
    SetShown(video, false);
    SetShown(door, true);
    PlaySound("Rocket_opening");
    co_await WaitForSeconds{2};
    // This shows all five signs, those of locked buildings too; the Refresh at the end hides the
    // locked ones again through RefreshLocks.
    SetSigns(true);
    SetShown(door, false);
    SetShown(objsAnimationMask2, true);
    // The flag must be cleared before Refresh, or TeachCheck would return at once and the first
    // tutorial would wait for a later refresh.
    if (Global* global = Global::Instance()) global->playRocketAnimation = false;
    Refresh();
}

// The street scrolled so that the building stands in the middle of the screen, or as near as the
// street's ends allow: a tutorial that lifts a building holds the street still, and a building
// beyond the screen's edge could not be tapped.
void UI_Main::ScrollTo(E& p_building) {
    ScrollRect* street = Scroll.eScrollRect();
    RectTransform* content = street ? street->content() : nullptr;
    RectTransform* view = street ? street->viewport() : nullptr;
    RectTransform* building = p_building.eRectTransform();
    if (!content || !view || !building) return;
    const float contentWidth = content->rect().width;
    const float viewWidth = view->rect().width;
    // The buildings stand about the street's middle; the street's left edge is its anchor.
    const float x = contentWidth / 2 + building->anchoredPosition().x;
    // With a street 3000 wide and a view of 1000, a building at 0 has x = 1500 and gives -1000,
    // which centres it. One at -1400 gives 400, cut to 0, and one at 1400 gives -2400, cut to
    // -2000. The inner min keeps the lower bound at or below 0 when the street is narrower than
    // the view, since std::clamp needs its bounds in order.
    const float left = std::clamp(viewWidth / 2 - x, std::min(0.0f, viewWidth - contentWidth), 0.0f);
    content->SetAnchoredPosition({left, content->anchoredPosition().y});
}

void UI_Main::SetSigns(bool p_shown) {
    for (E* sign : {&logo_rocket1, &logo_rocket2, &logo_rocket3, &logo_rocket4, &logo_rocket5}) SetShown(*sign, p_shown);
}

void UI_Main::BtSetCallback() { UI_Set::Create(0); }

void UI_Main::BtNoticeCallback() { OpenScreen("UIPrefabs/UI_Notice", false); }

void UI_Main::BtStartCallback() {
    // The guide step is reported on every tap, even when the map is already active and nothing
    // opens.
    TalkingDataMgr::FinishGuide(10002);
    if (UIMgr::Instance()->IsActive(ModulePath(UIModule::UIMap))) return;
    // The hub's own path goes along as the screen to close once the map takes over.
    OpenScreen(ModulePath(UIModule::UIMap), true, {path_prefab});
}

void UI_Main::BtStoreCallback() { OpenScreen("UIPrefabs/UI_Store", true); }

void UI_Main::BtRocket01Callback() {
    // The lock picture stands for the feature here, so the answer matches what the player sees.
    // The prompt puts the unlock level, 5, into the locked word.
    if (Shown(lock_rocket1)) {
        UI_Prompt::Create(WordStork::Format(WordStork::GetWord(kLockedWord), kMatchUnlockLevel));
        return;
    }
    if (UIMgr::Instance()->IsActive(ModulePath(UIModule::UI_PVP1V1Main))) return;
    OpenScreen(ModulePath(UIModule::UI_PVP1V1Main), true, {path_prefab});
}

void UI_Main::BtRocket02Callback() { OpenScreen("UIPrefabs/UI_Treatment", false); }

void UI_Main::BtRocket03Callback() { OpenScreen("UIPrefabs/UI_Hero", false); }

void UI_Main::BtRocket04Callback() {
    if (Shown(lock_rocket4)) {
        UI_Prompt::Create(WordStork::Format(WordStork::GetWord(kLockedWord), kWorkshopUnlockLevel));
        return;
    }
    OpenScreen("UIPrefabs/UI_Equip", false);
}

void UI_Main::BtRocket05Callback() {
    if (Shown(lock_rocket5)) {
        UI_Prompt::Create(WordStork::GetWord(kComingSoonWord));
        return;
    }
    OpenScreen("UIPrefabs/UI_Task", false);
}

void UI_Main::BtTipCallback(int p_index) {
    // The index is used to reach into two arrays of five, so anything outside 1 to 5 is dropped.
    // Index 3 takes word 10008 and places the tip at rocket03.
    if (p_index < 1 || p_index > 5) return;
    E* buildings[] = {&rocket01, &rocket02, &rocket03, &rocket04, &rocket05};
    UI_Tips::Create(WordStork::GetWord(kTipWords[p_index - 1]), buildings[p_index - 1]->gObject->transform()->position());
}
