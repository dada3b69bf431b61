/*
 * Drives the toast, the tooltip and the alert window through their static Create calls on a
 * headless 540 x 960 frame, then checks their state through Instance(). Time moves only when a
 * test steps frames of 1/60 s, so display times and curtain waits are written as frame counts. The
 * alert tests share a queue held by the application object, and the curtain belongs to the panel
 * manager. The last test reads pixels back from the drawn frame instead of asking the widgets.
 */
#include <filesystem>

#include "core/ConfigLoadMgr.h"
#include "core/WordStork.h"
#include "core/ui/UI_AlertWindow.h"
#include "core/ui/UI_Prompt.h"
#include "core/ui/UI_Tips.h"
#include "tests/core_ui/UiFixture.h"
#include "tests/engine/FramePixels.h"

namespace {
using namespace DiruRori;

class OverlayTest : public UiTest {
protected:
    UIMgr* ui = nullptr;
    Global* global = nullptr;
    // The manager has to come before the application object: MakeGlobal calls HideLoadTag on
    // UIMgr::Instance().
    void SetUp() override {
        UiTest::SetUp();
        ui = MakeManager();
        global = MakeGlobal();
    }
    // The screen point over a widget's centre.
    static Vector2 ScreenOf(E& handle) {
        // Corners 0 and 2 lie on a diagonal, so their average is the centre whatever the widget's
        // pivot. The widget's own canvas then turns that world point into the pixels Tap expects.
        auto corners = handle.eRectTransform()->GetWorldCorners();
        Vector3 mid = (corners[0] + corners[2]) / 2;
        return handle.eRectTransform()->GetComponentInParent<Canvas>()->WorldToScreen(mid);
    }
    // Writes the current frame as a PNG, creating the folder if needed. A failed write marks the
    // test failed but lets its pixel checks go on.
    static std::string Snapshot(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(CORE_UI_SNAPSHOT_DIR);
        std::filesystem::create_directories(dir);
        std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(HeadlessBackend::Snapshot(path));
        return path;
    }
};

TEST_F(OverlayTest, TheToastShowsForTwoSecondsAfterItsLastText) {
    UI_Prompt::Create("Not enough coins");
    UI_Prompt* toast = UI_Prompt::Instance();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    EXPECT_EQ(toast->tip_Text->text(), "Not enough coins");
    // The second text arrives at frame 60 and restarts the two seconds. 119 frames later (1.98 s)
    // the toast still shows, and at 121 (2.02 s) it is gone. Had the first text's time kept
    // running, it would have vanished 60 frames after the second.
    Step(60);
    UI_Prompt::Create("Repaired");
    EXPECT_EQ(UI_Prompt::Instance(), toast);  // reused
    Step(119);
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    EXPECT_EQ(toast->tip_Text->text(), "Repaired");
    Step(2);
    EXPECT_FALSE(toast->gameObject()->activeSelf());
    EXPECT_TRUE(ui->IsActive(UI_Prompt::path_prefab));  // hidden, not closed
}

TEST_F(OverlayTest, TheTooltipCentresShortTextsStaysInsideItsBordersAndClosesOnATap) {
    struct Case {
        std::string text;
        TextAnchor alignment;
    };
    // The limit for centring is 17 characters, counted before the escape is turned into a line
    // break: 16 letters plus backslash and n make 18. The Chinese text has 17 characters but 51
    // bytes in UTF-8, so counting bytes would align it left.
    const Case cases[] = {
        {std::string(17, 'a'), TextAnchor::MiddleCenter},
        {std::string(18, 'a'), TextAnchor::MiddleLeft},
        {std::string(16, 'a') + "\\n", TextAnchor::MiddleLeft},  // the escape counts two
        {"十七个字十七个字十七个字十七个字十", TextAnchor::MiddleCenter},
    };
    for (const Case& c : cases) {
        UI_Tips::Create(c.text, {0, 0, 0});
        ASSERT_NE(UI_Tips::Instance(), nullptr);
        EXPECT_EQ(UI_Tips::Instance()->tips.eText()->alignment(), c.alignment) << c.text;
        // Each tooltip must close before the next case, since Create is ignored while one is open.
        // Closing clears Instance() within the call, with no frame in between.
        UI_Tips::Instance()->BtEscCallback();
        EXPECT_EQ(UI_Tips::Instance(), nullptr);
    }
    // The x of -9999 lies far beyond the left border, so the box is held at borderL's x. The y of
    // 42 is in range and kept, while the z of 5 is flattened to a local 0.
    UI_Tips::Create("Line one\\nline two", {-9999, 42, 5});
    UI_Tips* tips = UI_Tips::Instance();
    EXPECT_EQ(tips->tips.eText()->text(), "Line one\nline two");
    Vector3 at = tips->ani.gObject->transform()->position();
    EXPECT_FLOAT_EQ(at.x, tips->borderL.gObject->transform()->position().x);
    EXPECT_FLOAT_EQ(at.y, 42);
    EXPECT_FLOAT_EQ(tips->ani.gObject->transform()->localPosition().z, 0);

    UI_Tips::Create("another", {0, 0, 0});  // dropped while one is open
    EXPECT_EQ(UI_Tips::Instance(), tips);
    EXPECT_EQ(tips->tips.eText()->text(), "Line one\nline two");
    Step();
    Tap({40, 900});  // anywhere
    EXPECT_EQ(UI_Tips::Instance(), nullptr);
}

TEST_F(OverlayTest, AlertsWaitTheirTurnAndYesRunsTheActionBeforeClosing) {
    std::vector<std::string> ran;
    // The action runs while its window is still open, so the alert it creates joins the queue
    // behind "second" and "third" instead of showing next.
    UI_AlertWindow::Create("first", "No", "Yes", [&] {
        ran.push_back("first");
        UI_AlertWindow::Create("from the action", "No", "Yes", nullptr);
    });
    UI_AlertWindow::Create("second", "No", "Yes", [&] { ran.push_back("second"); });
    UI_AlertWindow::Create("third", "No", "Yes", [&] { ran.push_back("third"); });
    // "first" went straight to the screen; only the two after it wait.
    EXPECT_EQ(global->alertCache.size(), 2u);
    UI_AlertWindow* window = UI_AlertWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->content.eText()->text(), "first");
    EXPECT_EQ(window->noText.eText()->text(), "No");
    EXPECT_EQ(window->yesText.eText()->text(), "Yes");

    Step();
    Tap(ScreenOf(window->yes));  // a real tap on the button
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    std::vector<std::string> shown;
    // Closing a window does not bring up the next one within the call, hence the frames stepped
    // before each look.
    for (int i = 0; i < 3; ++i) {
        Step(2);
        ASSERT_NE(UI_AlertWindow::Instance(), nullptr);
        shown.push_back(UI_AlertWindow::Instance()->content.eText()->text());
        UI_AlertWindow::Instance()->BtNoCallback();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"second", "third", "from the action"}));
    EXPECT_EQ(ran, std::vector<std::string>{"first"});  // "no" runs nothing
    Step(2);
    EXPECT_EQ(UI_AlertWindow::Instance(), nullptr);
}

TEST_F(OverlayTest, QueuedAlertsWaitForTheCurtain) {
    UI_AlertWindow::Create("one", "", "", nullptr);
    UI_AlertWindow::Create("two", "", "", nullptr);
    // The curtain starts while "one" is open. Closing "one" would normally bring up "two" within
    // two frames, but at frame 60 (1.0 s) the switch still runs. It ends at frame 72, and by frame
    // 74 "two" is up.
    ui->switchAni->Display([] {});
    UI_AlertWindow::Instance()->BtYesCallback();
    Step(60);
    EXPECT_EQ(UI_AlertWindow::Instance(), nullptr);  // the switch runs for 1.2 s
    Step(14);
    ASSERT_NE(UI_AlertWindow::Instance(), nullptr);
    EXPECT_EQ(UI_AlertWindow::Instance()->content.eText()->text(), "two");
}

TEST_F(OverlayTest, GoodsTipsReadTheGoodsTableAndSpritesComeFromTheAtlas) {
    const Goods_Config* coins = Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(1001);
    ASSERT_NE(coins, nullptr);
    UI_Tips::CreateGoodsTip(1001, {0, 0, 0});
    ASSERT_NE(UI_Tips::Instance(), nullptr);
    EXPECT_EQ(UI_Tips::Instance()->tips.eText()->text(), WordStork::GetWord(coins->tipId));
    EXPECT_NE(ui->GetSprite("icon_star"), nullptr);
}

TEST_F(OverlayTest, AlertMessagesOfUpToFourteenUnitsAreCentred) {
    // Closing each alert leaves the queue empty, so the next Create shows at once and Instance()
    // holds the text under test.
    for (auto [text, alignment] : {std::pair{std::string(14, 'x'), TextAnchor::MiddleCenter},
                                   std::pair{std::string(15, 'x'), TextAnchor::MiddleLeft}}) {
        UI_AlertWindow::Create(text, "", "", nullptr);
        EXPECT_EQ(UI_AlertWindow::Instance()->content.eText()->alignment(), alignment);
        UI_AlertWindow::Instance()->BtNoCallback();
    }
    // Only checks that the id resolves to some text, so rewording the table does not break the
    // test.
    UI_AlertWindow::Create(10181, 10179, 10178, nullptr);  // word ids
    EXPECT_FALSE(UI_AlertWindow::Instance()->content.eText()->text().empty());
}

// Each overlay shows where it stands: its panel in its own colour over the backdrop, its text as
// glyphs inside it, its buttons in their colours; the curtain covers all of it.
TEST_F(OverlayTest, SnapshotsOfTheOverlays) {
    UI_Prompt::Create("Not enough coins to repair");
    // Half a second in, well inside the toast's two seconds.
    Step(30);
    Snapshot("toast");
    {
        FramePixels frame;
        const Rgb backdrop = frame.At({5, 5});
        RectTransform* tip = UI_Prompt::Instance()->tip_RectTransform.Get();
        const Rect panel = FramePixels::ScreenRect(tip->parent()->gameObject()->GetComponent<RectTransform>());
        const Rect text = FramePixels::ScreenRect(tip);
        const Rgb face = frame.At({panel.xMin() + 12, panel.center().y});
        EXPECT_NE(face, backdrop) << "the toast's panel";
        EXPECT_TRUE(face.Dark()) << face;
        EXPECT_GT(frame.Count(text, [](const Rgb& c) { return c.Light(); }), 200) << "the toast's text";
        // No light pixel in the full-width strip from y 0 to just short of the panel means the
        // text does not spill out on that side.
        EXPECT_EQ(frame.Count({0, 0, 540, panel.yMin() - 2}, [](const Rgb& c) { return c.Light(); }), 0);
    }
    // Clears the toast so that it cannot colour the samples taken for the tooltip.
    ui->UIDestroy();
    UI_Tips::Create("A chest of gold coins.\\nOpen it with a key from the board.", {0, 0, 0});
    Step(5);
    Snapshot("tooltip");
    {
        FramePixels frame;
        const Rect box = FramePixels::ScreenRect(UI_Tips::Instance()->ani.eRectTransform());
        const Rect text = FramePixels::ScreenRect(UI_Tips::Instance()->tips.eRectTransform());
        // The two samples straddle the box's left edge, six pixels to either side, which pins down
        // where the box is drawn as well as its colour.
        EXPECT_TRUE(frame.At({box.xMin() + 6, box.center().y}).Light()) << frame.At({box.xMin() + 6, box.center().y});
        EXPECT_TRUE(frame.At({box.xMin() - 6, box.center().y}).Dark()) << "outside the box";
        EXPECT_GT(frame.Count(text, [](const Rgb& c) { return c.Dark(); }), 300) << "three lines of dark text";
    }
    ui->UIDestroy();
    UI_AlertWindow::Create("Delete this account? Your heroes, items and progress will be lost.", "Keep",
                           "Delete", nullptr);
    Step(5);
    Snapshot("alert");
    // Kept outside the block because the same point is sampled again under the curtain: light now,
    // dark once covered.
    Vector2 messageAt;
    {
        FramePixels frame;
        UI_AlertWindow* alert = UI_AlertWindow::Instance();
        const Rect yes = FramePixels::ScreenRect(alert->yes.eRectTransform());
        const Rect no = FramePixels::ScreenRect(alert->no.eRectTransform());
        const Rect message = FramePixels::ScreenRect(alert->content.eRectTransform());
        const Rgb yesFace = frame.At({yes.xMin() + 12, yes.center().y});
        const Rgb noFace = frame.At({no.xMin() + 12, no.center().y});
        EXPECT_TRUE(yesFace.Orange()) << "the yes button " << yesFace;
        EXPECT_TRUE(noFace.Grey() && !noFace.Dark() && !noFace.Light()) << "the no button " << noFace;
        EXPECT_TRUE(frame.Count(yes, [](const Rgb& c) { return c.Light(); }) > 100) << "its label";
        EXPECT_GT(frame.Count(message, [](const Rgb& c) { return c.Dark(); }), 500) << "two lines of message";
        messageAt = {message.xMax() - 4, message.yMax() - 4};
        EXPECT_TRUE(frame.At(messageAt).Light()) << "the window's face " << frame.At(messageAt);
    }
    // The alert stays open this time, as the curtain needs something to cover. Frame 33 (0.55 s)
    // falls just before the switch runs its action at 0.6 s.
    ui->switchAni->Display([] {});
    Step(33);
    Snapshot("curtain");
    {
        FramePixels frame;
        const float middle = frame.height() / 2.0f;
        EXPECT_TRUE(frame.At({2, middle}).Orange()) << frame.At({2, middle});
        EXPECT_TRUE(frame.At({frame.width() - 3.0f, middle}).Orange()) << "the band runs across";
        EXPECT_TRUE(frame.At(messageAt).Dark()) << "the alert is covered " << frame.At(messageAt);
        EXPECT_TRUE(frame.At({5, 5}).Dark());
    }
}
}  // namespace
