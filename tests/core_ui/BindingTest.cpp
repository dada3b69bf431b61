/*
 * Checks how UI code gets hold of its widgets and their input. BindingTest covers the handle E,
 * which caches the components it finds, and the panel bindings that fill such handles from child
 * paths. RelayTest covers PlinthEventListener, which passes pointer events to one assignable slot
 * and a list of listeners, and hands drags on to a ScrollRect above it. Input goes in as taps and
 * pointer moves on a canvas, with frames stepped in between so that the events are delivered.
 */
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UI_SwitchAnimation.h"
#include "core/ui/UI_Tips.h"
#include "engine/ui/ScrollRect.h"
#include "tests/core_ui/UiFixture.h"

namespace {
using namespace DiruRori;

class BindingTest : public UiTest {};

TEST_F(BindingTest, AHandleLooksEachComponentUpOnceAndAgainAfterItIsGone) {
    GameObject* go = GameObject::CreateWith<RectTransform>("label");
    E handle(go);
    EXPECT_EQ(handle.eText(), nullptr);
    EXPECT_EQ(handle.eText(), nullptr);  // a missing component is looked for again
    // Both misses are counted because a null result isn't cached. The first hit makes it 3, and
    // the repeated call after that is served from the cache.
    EXPECT_EQ(handle.lookups(), 2);
    Text* text = go->AddComponent<Text>();
    EXPECT_EQ(handle.eText(), text);
    EXPECT_EQ(handle.eText(), text);
    EXPECT_EQ(handle.lookups(), 3);
    Object::Destroy(text);
    Text* again = go->AddComponent<Text>();
    // No frame runs between the destroy and this call, so the handle has to notice at once that
    // its cached Text is gone and look for the new one.
    EXPECT_EQ(handle.eText(), again);
    EXPECT_EQ(handle.eRectTransform(), go->transform());
}

TEST_F(BindingTest, GeneratedBindingsFindTheirChildrenByPath) {
    MakeManager();
    UI_SwitchAnimation* curtain = UIMgr::Instance()->switchAni.Get();
    curtain->gameObject()->SetActive(true);  // binds on its first activation
    // The size is asserted before the array is indexed. Indexes start at 0, so entry 2 is the
    // handle named ani3, and both must lead to the same object.
    ASSERT_EQ(curtain->aniArray.size(), 4u);
    EXPECT_EQ(curtain->aniArray[2].gObject.Get(), curtain->ani3.gObject.Get());
    EXPECT_EQ(curtain->ani1.gObject->name, "ani1");
    EXPECT_EQ(curtain->icon.gObject->transform()->GetPath(), "UIMgr/UI_SwitchAnimation/icon");
    EXPECT_EQ(UI_SwitchAnimationBase::path_prefab, "UIPrefabs/UI_SwitchAnimation");

    UI_Tips::Create("x", {0, 0, 0});
    UI_Tips* tips = UI_Tips::Instance();
    // The tips widget sits below ani and not directly below the panel, so its binding has to
    // follow a nested path.
    EXPECT_EQ(tips->tips.gObject->transform()->parent(), tips->ani.gObject->transform());
    EXPECT_NE(tips->tips.eText(), nullptr);
}

class RelayTest : public UiTest {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    // A full-screen image under `parent`, hit by every tap.
    GameObject* Target(GameObject* parent) {
        // The parent is set at creation and the rectangle then stretched over it, so the target's
        // size follows whatever it is placed in.
        GameObject* go = GameObject::CreateWith<RectTransform>("target", parent);
        go->GetComponent<RectTransform>()->StretchToParent();
        go->AddComponent<Image>();
        return go;
    }
};

TEST_F(RelayTest, ATapRaisesTheSlotAndEveryListenerInOrder) {
    PlinthEventListener* relay = PlinthEventListener::Get(Target(canvas));
    // Get adds the relay on the first call and returns the same one afterwards, so callers share
    // its slot and listeners.
    EXPECT_EQ(PlinthEventListener::Get(relay->gameObject()), relay);
    std::vector<std::string> calls;
    relay->onPointerClickNoParameter.AddListener([&] { calls.push_back("a"); });
    relay->onPointerClickNoParameter.AddListener([&] { calls.push_back("b"); });
    Step();
    Tap({100, 100});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));  // an empty slot does not stop them
    relay->onPointerClick = [&](PointerEventData&) { calls.push_back("first"); };
    relay->onPointerClick = [&](PointerEventData&) { calls.push_back("slot"); };  // replaces
    calls.clear();
    Tap({100, 100});
    // The slot runs before the listeners. Assigning it twice leaves only the second function, so
    // "first" never shows up, whereas AddListener keeps adding.
    EXPECT_EQ(calls, (std::vector<std::string>{"slot", "a", "b"}));
}

TEST_F(RelayTest, DragsReachTheEnclosingScrollViewAsWell) {
    GameObject* view = GameObject::CreateWith<RectTransform>("view", canvas);
    view->GetComponent<RectTransform>()->StretchToParent();
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateWith<RectTransform>("content", view);
    auto* contentRect = content->GetComponent<RectTransform>();
    // Anchored to the view's top edge with its pivot at the top, the content is as wide as the
    // view and 4000 high, which leaves plenty to scroll.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 4000});
    scroll->SetContent(contentRect);
    GameObject* cell = Target(content);
    PlinthEventListener* relay = PlinthEventListener::Get(cell);
    // The enclosing scroll view is known as soon as Get returns, before any frame has run, so the
    // cell must already be in its place in the hierarchy.
    EXPECT_EQ(relay->scrollRect.Get(), scroll);
    int drags = 0, begins = 0;
    relay->onDrag = [&](PointerEventData&) { ++drags; };
    relay->onBeginDragNoParameter.AddListener([&] { ++begins; });
    Step();
    float before = contentRect->anchoredPosition().y;
    Input::PointerDown({270, 300});
    Step();
    // Ten moves of 20 from 320 to 500, with a frame after each, so that the event system sees a
    // drag under way and not a single jump.
    for (float y = 320; y <= 500; y += 20) {
        Input::PointerMove({270, y});
        Step();
    }
    Input::PointerUp({270, 500});
    Step();
    EXPECT_EQ(begins, 1);
    EXPECT_GT(drags, 3);
    // The finger travels 200 upwards and the content's y grows with it. The margin of 100 leaves
    // room for the distance used up before the drag begins.
    EXPECT_GT(contentRect->anchoredPosition().y, before + 100);  // the list scrolled

    // Made only after the drag, because a full-screen image added later to the canvas would lie
    // over the list and take the input.
    PlinthEventListener* outside = PlinthEventListener::Get(Target(canvas));
    EXPECT_EQ(outside->scrollRect.Get(), nullptr);
}
}  // namespace
