/*
 * Drives pointer and touch input through the event system and checks which object is hit and which
 * events it gets, in which order. Input is queued by the fixture's helpers or fed directly, a
 * frame dispatches it, and recorders append what they hear to one log shared by the test. Raycasts
 * can also be asked for directly, without any input. Objects need a frame after they are created
 * before the tests cast rays at them.
 */
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine_draw/DrawFixture.h"

namespace {
// Records the events it gets, by name.
struct Recorder : EventTrigger {
    // Belongs to the fixture and must be set before the first event, because Note writes through
    // it unchecked.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject()->name + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class EventSystemTest : public DrawFixture {
protected:
    // Makes the object a handler of the recorded events. The log outlives the recorder, since
    // TearDown resets the engine before the fixture's members are destroyed.
    Recorder* Record(GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // The raycast lists its hits topmost first, so the front one is what a tap would reach; no hit
    // gives null.
    GameObject* HitAt(Vector2 canvasPoint) {
        auto hits = EventSystem::current()->RaycastAll(ScreenOf(canvasPoint));
        return hits.empty() ? nullptr : hits.front().gameObject;
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, RaycastFindsTheTopmostTargetInReverseDrawOrder) {
    Image* back = Solid("Back", nullptr, {0, 0}, {400, 400});
    Image* front = Solid("Front", nullptr, {100, 0}, {200, 200});
    Image* child = Solid("Child", back->gameObject(), {-100, 0}, {100, 100});
    Frame();
    EXPECT_EQ(HitAt({100, 0}), front->gameObject()) << "later sibling draws on top";
    EXPECT_EQ(HitAt({-100, 0}), child->gameObject()) << "a child draws over its parent";
    // Inside Back, which reaches 200 each way, but outside Child, which spans x -150 to -50 and y
    // -50 to 50.
    EXPECT_EQ(HitAt({-150, 150}), back->gameObject());
    EXPECT_EQ(HitAt({500, 500}), nullptr);
    // No frame runs after this change: the raycast reads the flag at the moment it is asked.
    front->raycastTarget = false;
    EXPECT_EQ(HitAt({100, 0}), back->gameObject()) << "non-targets let the ray through";
    auto all = EventSystem::current()->RaycastAll(ScreenOf({-100, 0}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject, back->gameObject());
}

TEST_F(EventSystemTest, MasksAndCanvasGroupsLimitTheRaycast) {
    GameObject* view = Box("View", nullptr, {0, 0}, {200, 200});
    view->AddComponent<RectMask2D>();
    // Reaches 300 units each way while the mask ends at 100, so x = 250 lies on the image but
    // outside what the mask shows.
    Image* inside = Solid("Inside", view, {0, 0}, {600, 600});
    Frame();
    EXPECT_EQ(HitAt({50, 50}), inside->gameObject());
    EXPECT_EQ(HitAt({250, 0}), nullptr) << "the part outside the mask cannot be hit";

    Image* cover = Solid("Cover", nullptr, {0, 0}, {300, 300});
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    Frame();
    EXPECT_EQ(HitAt({0, 0}), cover->gameObject());
    // Cover is the later sibling and lies on top; once its group stops blocking, the ray goes on
    // to the image below.
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt({0, 0}), inside->gameObject());
    cover->gameObject()->SetActive(false);
    // Blocking is switched on again so that the inactive state alone explains why Cover is missed.
    group->blocksRaycasts = true;
    EXPECT_EQ(HitAt({0, 0}), inside->gameObject()) << "inactive objects are not hit";
}

TEST_F(EventSystemTest, ATapClicksTheNearestHandlerAndADragDoesNot) {
    GameObject* button = Solid("Button", nullptr, {0, 0}, {300, 120})->gameObject();
    Record(button);
    // The icon is an image and takes the raycast itself, being drawn over the button; only the
    // lookup of a handler climbs to the parent.
    Solid("Icon", button, {0, 0}, {60, 60});
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click"}))
        << "the icon has no handler, so its ancestor gets the events";

    log.clear();
    // Moving less than the threshold (10 px) is still a tap; more is a drag without a click.
    Drag(ScreenOf({0, 0}), ScreenOf({0, 0}) + Vector2{0, 8}, 4);
    EXPECT_EQ(log.back(), "Button:click");
    log.clear();
    // The steps are 3.5 px each, so the distance is 3.5, 7, 10.5 and 14: the third step passes the
    // threshold and begins the drag. The release then ends the drag as its last event, after the
    // pointer-up.
    Drag(ScreenOf({0, 0}), ScreenOf({0, 0}) + Vector2{0, 14}, 4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Button:click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Button:begin"), 1);
    EXPECT_EQ(log.back(), "Button:end");
}

// A button that hides its object on the click: the object's other handlers hear the same click.
TEST_F(EventSystemTest, AClickReachesEveryHandlerOfTheObjectEvenOneItsButtonHid) {
    GameObject* go = Solid("Button", nullptr, {0, 0}, {300, 120})->gameObject();
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener([go] { go->SetActive(false); });
    Record(go);
    Tap(ScreenOf({0, 0}));
    // Shows that the listener did run, so the click in the log belongs to an object that its
    // button has switched off.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(log.back(), "Button:click");
}

TEST_F(EventSystemTest, DraggingFromAButtonInsideAScrollViewScrollsWithoutClicking) {
    GameObject* view = Solid("View", nullptr, {0, 0}, {400, 400})->gameObject();
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content is 800 units taller than the view and starts centred, which leaves 400 units of
    // travel each way; the 250 units scrolled below do not run into a limit.
    GameObject* content = Box("Content", view, {0, 0}, {400, 1200});
    scroll->SetContent(RT(content));
    // With inertia the content could glide on after the release, and its final position would no
    // longer be an exact number.
    scroll->inertia = false;
    GameObject* b = Solid("Cell", content, {0, 0}, {300, 100})->gameObject();
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame();
    float before = RT(content)->anchoredPosition().y;
    // Six steps of 50 canvas units (25 px): the first passes the threshold and starts the drag,
    // the other five move the content.
    Drag(ScreenOf({0, 0}), ScreenOf({0, 300}), 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(RT(content)->anchoredPosition().y - before, 250, 0.01f);
    // The cell moved up with the content, from y = 0 to y = 250. The view has no mask, so the cell
    // can be tapped there although the view ends at 200.
    Tap(ScreenOf({0, 250}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HoverEnterAndExitFollowThePointerAndPointerOverUi) {
    GameObject* a = Solid("A", nullptr, {-200, 0}, {100, 100})->gameObject();
    Record(a);
    // Moving without a press is enough for hover events; the object spans x -250 to -150, so the
    // second position is clear of it.
    Input::PointerMove(ScreenOf({-200, 0}));
    Frame();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    Input::PointerMove(ScreenOf({200, 0}));
    Frame();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:exit"}));
}

TEST_F(EventSystemTest, ATouchScreenWithoutAMouseTapsToo) {
    GameObject* button = Solid("Button", nullptr, {0, 0}, {300, 120})->gameObject();
    Record(button);
    // Each phase gets a frame of its own, as in Tap, and the finger yields the same four events as
    // a mouse.
    Input::FeedTouch(0, ScreenOf({0, 0}), TouchPhase::Began);
    Frame();
    Input::FeedTouch(0, ScreenOf({0, 0}), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click"}));
}

TEST_F(EventSystemTest, NonInteractableButtonsIgnoreTaps) {
    Image* img = Solid("Button", nullptr, {0, 0}, {200, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 0);
    // The group is released before the button itself is disabled, so that each of the two ways to
    // block a click is tested alone.
    group->interactable = true;
    button->SetInteractable(false);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(img->tint(), button->colors.disabledColor);
    button->SetInteractable(true);
    // Press and release are sent separately because the pressed colour can be seen only between
    // them; Tap would have released already.
    Input::PointerDown(ScreenOf({0, 0}));
    Frame();
    EXPECT_EQ(img->tint(), button->colors.pressedColor) << "the colour tint follows the press";
    Input::PointerUp(ScreenOf({0, 0}));
    Frame();
    EXPECT_EQ(clicks, 1);
}
}  // namespace
