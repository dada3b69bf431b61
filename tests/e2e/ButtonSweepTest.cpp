// Every button and toggle of every screen, tapped by the finger once and then twice 100 ms apart,
// and the screen left by its close, back or home buttons: the panels are those of the hub again, no
// panel ever stands twice, and nothing logs an error. One table of screens, each reached from the
// hub by taps.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "level/GameUICtrl.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "tests/e2e/FingerRun.h"

namespace {

using Route = std::function<testing::AssertionResult()>;

testing::AssertionResult Settled() {
    WayHome::Settle();
    Finger::Run(0.6f);
    WayHome::Settle();
    return testing::AssertionSuccess();
}

testing::AssertionResult TapThen(const std::string& path) {
    testing::AssertionResult tapped = Finger::Tap(path);
    if (!tapped) return tapped;
    return Settled();
}

// A building of the hub's street, the street dragged until it is on the screen, then tapped.
testing::AssertionResult Building(const std::string& name) {
    for (int i = 0; i < 8; ++i) {
        GameObject* building = Finger::Find("UI_Main/" + name);
        if (building && Finger::Reachable(building)) return TapThen("UI_Main/" + name);
        const Vector2 at = building ? Finger::CentreOf(building) : Vector2{0, 400};
        // A finger swipes the street at the buildings' height, a part of the way to the building, and
        // holds still before it lifts so that the street does not fly on.
        const float swipe = std::clamp((270 - at.x) / 3, -150.0f, 150.0f);
        Finger::DragThrough({{270 - swipe, at.y}, {270 + swipe, at.y}, {270 + swipe, at.y}, {270 + swipe, at.y}}, 10.0f);
        Finger::Run(0.8f);
    }
    return Finger::Tap("UI_Main/" + name);
}

// A step of a route that waits until the level's board takes the finger (its buttons answer then).
const std::string kBoardOpen = "(the board takes input)";
bool BoardOpen() {
    const BaseConfigs& cfg = BaseConfigs::GetInstance();
    return cfg.gameUICtrl && cfg.isCanCtrlRole && !cfg.isPause();
}

Route Taps(std::vector<std::string> paths, std::string building = "") {
    return [paths = std::move(paths), building = std::move(building)]() -> testing::AssertionResult {
        if (!building.empty())
            if (testing::AssertionResult ok = Building(building); !ok) return ok;
        for (const std::string& path : paths) {
            if (path == kBoardOpen) {
                // The level opens on the card of its goals, which a tap puts away.
                auto cardAway = [] {
                    GameUICtrl* level = BaseConfigs::GetInstance().gameUICtrl.Get();
                    LevelStart_jxTipsCtrl* card = level ? level->ima_levelStart_jxTips.Get() : nullptr;
                    if (card && Finger::Reachable(card->gameObject())) Finger::TapAt(Finger::CentreOf(card->gameObject()));
                    return BoardOpen();
                };
                if (testing::AssertionResult ok = Finger::RunUntil(cardAway, 20.0f, "the board taking input"); !ok) return ok;
                continue;
            }
            if (testing::AssertionResult ok = TapThen(path); !ok) return ok;
        }
        return testing::AssertionSuccess();
    };
}

bool Below(const GameObject* go, const GameObject* root) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// The widgets a finger can tap on the screen's panel (or one part of it), by their paths.
std::vector<std::string> WidgetsOf(const std::string& panel, const std::string& part) {
    GameObject* root = Finger::Find(panel);
    if (root && !part.empty()) root = Finger::Find(root, part);
    std::vector<std::string> paths;
    for (GameObject* go : Finger::TappableWidgets())
        if (Below(go, root)) paths.push_back(Finger::PathOf(go));
    return paths;
}

GameObject* WidgetAt(const std::string& path) {
    for (GameObject* go : Finger::TappableWidgets())
        if (Finger::PathOf(go) == path) return go;
    return nullptr;
}

struct Screen {
    const char* what;
    Route route;
    std::string panel;  // the panel on top once there
    std::string part;   // the part of it swept; empty: all of it
};

// Buttons whose tap ends the session: they have their own test.
bool EndsTheSession(const std::string& path) {
    return path.ends_with("/logout") || path.ends_with("/delete_");
}

class ButtonSweepTest : public FingerRunTest {};

TEST_F(ButtonSweepTest, EveryButtonOnceAndTwiceQuicklyThenTheWayHomeLeavesThePanelsOfTheHub) {
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(VeteranAtHub());
    const std::vector<std::string> hub = Finger::ShownPanels();
    const Screen screens[] = {
        {"the hub", Taps({}), "UI_Main", ""},
        {"the chapter map", Taps({"UI_Main/start"}), "UI_Map", ""},
        {"the level window", Taps({"UI_Main/start", "UI_Map/tag1"}), "UI_Map", "levelSelect"},
        {"the workshop", Taps({}, "rocket04"), "UI_Equip", ""},
        {"the clinic", Taps({}, "rocket02"), "UI_Treatment", ""},
        {"the hero panel", Taps({}, "rocket03"), "UI_Hero", ""},
        {"the store", Taps({"UI_Main/store"}), "UI_Store", ""},
        {"the store's currency tab", Taps({"UI_Main/store", "UI_Store/currency"}), "UI_Store", ""},
        {"the store's hero tab", Taps({"UI_Main/store", "UI_Store/hero"}), "UI_Store", ""},
        {"the store's equipment tab", Taps({"UI_Main/store", "UI_Store/equipment"}), "UI_Store", ""},
        {"the settings", Taps({"UI_Main/set"}), "UI_Set", ""},
        {"the notice", Taps({"UI_Main/notice"}), "UI_Notice", ""},
        {"the match hub", Taps({}, "rocket01"), "Panel_PVP1V1Main_xx", ""},
        {"the rename", Taps({"Panel_PVP1V1Main_xx/btn_nameSet"}, "rocket01"), "UI_NameSet", ""},
        {"the match hub's looks", Taps({"Panel_PVP1V1Main_xx/btn_customSpace"}, "rocket01"), "Panel_PVP1V1Main_xx",
         "obj_customSpace"},
        {"the cosmetics shop", Taps({"Panel_PVP1V1Main_xx/btn_customSpace", "Panel_PVP1V1Main_xx/btn_shop"}, "rocket01"),
         "Panel_PVP1V1Shop_xx", ""},
        {"the cosmetics bag",
         Taps({"Panel_PVP1V1Main_xx/btn_customSpace", "Panel_PVP1V1Main_xx/btn_shop_headPortrait"}, "rocket01"),
         "Panel_PVP1V1Bag_xx", ""},
        {"the rank list", Taps({"Panel_PVP1V1Main_xx/btn_rankingList"}, "rocket01"), "Panel_PVP1V1RankList_xx", ""},
        {"the level screen", Taps({"UI_Main/start", "UI_Map/tag6", "UI_Map/ButtonFight", kBoardOpen}), "Panel_Game", ""},
        {"the level's settings", Taps({"UI_Main/start", "UI_Map/tag6", "UI_Map/ButtonFight", kBoardOpen, "Panel_Game/btn_option"}),
         "UI_Set", ""},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        ASSERT_TRUE(WayHome::Go());
        ASSERT_TRUE(screen.route());
        ASSERT_EQ(WayHome::TopPanel(), screen.panel) << Finger::PanelsText();
        const std::vector<std::string> widgets = WidgetsOf(screen.panel, screen.part);
        EXPECT_FALSE(widgets.empty()) << "nothing to tap on " << screen.panel;
        for (const std::string& path : widgets) {
            if (EndsTheSession(path)) continue;
            for (const bool twice : {false, true}) {
                SCOPED_TRACE(path + (twice ? " twice" : " once"));
                if (WayHome::TopPanel() != screen.panel || !WidgetAt(path)) {
                    ASSERT_TRUE(WayHome::Go());
                    ASSERT_TRUE(screen.route());
                }
                GameObject* widget = WidgetAt(path);
                if (!widget) continue;  // the first tap changed the screen for good (a thing bought)
                if (twice) ASSERT_TRUE(Finger::DoubleTap(widget, 0.1f));
                else ASSERT_TRUE(Finger::Tap(widget));
                Settled();
                EXPECT_EQ(Finger::Twice(), "") << Finger::PanelsText();
                ASSERT_TRUE(WayHome::Go());
                EXPECT_EQ(Finger::Twice(), "") << Finger::PanelsText();
                std::vector<std::string> now = Finger::ShownPanels();
                std::erase_if(now, WayHome::Passing);
                std::vector<std::string> before = hub;
                std::erase_if(before, WayHome::Passing);
                EXPECT_EQ(now, before);
                const std::string errors = Finger::Errors(log);
                ASSERT_EQ(errors, "");
            }
        }
    }
}

}  // namespace
