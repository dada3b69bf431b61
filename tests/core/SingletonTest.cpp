/*
 * Runs the singleton base templates and a behaviour base class inside a live test engine. A test
 * gets an instance either by asking the type for it or by adding the component to an object by
 * hand, then may load a scene or destroy the object, and asks again. Scene loads and destroys are
 * followed by a flush, so the second lookup sees their result. The derived types are nearly empty
 * because the bases under test need little more than a type argument.
 */
#include <set>

#include "core/NetworkFrame/Singleton.h"
#include "core/QuillBehaviourBase.h"
#include "core/QuillSingleton.h"
#include "core/Singleton.h"
#include "engine/input/Input.h"
#include "tests/core/CoreFixture.h"

struct Pooled : QuillSingleton<Pooled> {};
struct Hub : NetworkFrame::Singleton<Hub> {};

namespace {
struct Counter : Singleton<Counter> {
    // Runs for each object constructed and raises the shared count, so the first Counter gets made
    // == 1 and a second one would get 2.
    int made = ++constructed;
    static inline int constructed = 0;
};
struct Script : QuillBehaviourBase {};

using SingletonTest = CoreTest;

TEST_F(SingletonTest, QuillSingletonIsMadeOnceAndFoundAgainAfterASceneLoad) {
    SceneManager::RegisterScene("GameScene", [](Scene&) {});
    Pooled* first = Pooled::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Singleton of Pooled");
    EXPECT_EQ(Pooled::GetInstance(), first);

    SceneManager::LoadScene("GameScene");
    Engine::Flush();
    // Only a live object and a count of one are required after the load. Whether it is the same
    // object as before is left open.
    Pooled* second = Pooled::GetInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(FindObjectsOfType<Pooled>().size(), 1u);
}

TEST_F(SingletonTest, QuillSingletonKeepsTheFirstOfTwoComponents) {
    // GetInstance has not been called yet, so the lookup has two components to choose from.
    Pooled* a = GameObject::Create("a")->AddComponent<Pooled>();
    GameObject::Create("b")->AddComponent<Pooled>();
    EXPECT_EQ(Pooled::GetInstance(), a);
}

TEST_F(SingletonTest, NetworkSingletonSurvivesLoadsAndTheLaterComponentWins) {
    SceneManager::RegisterScene("GameScene", [](Scene&) {});
    Hub* made = Hub::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "Hub");
    SceneManager::LoadScene("GameScene");
    Engine::Flush();
    EXPECT_EQ(Hub::Instance(), made);

    // A component added by hand replaces the stored instance, the opposite of the Quill rule,
    // where the first one stays.
    Hub* later = GameObject::Create("later")->AddComponent<Hub>();
    EXPECT_EQ(Hub::RawInstance(), later);
}

TEST_F(SingletonTest, NetworkSingletonMakesNothingOnceOneWasDestroyed) {
    Hub* made = Hub::Instance();
    Object::Destroy(made->gameObject());
    Engine::Flush();
    EXPECT_TRUE(Hub::ApplicationIsQuit());
    EXPECT_EQ(Hub::Instance(), nullptr);
    // Searched after the call to Instance, so it also proves that the call left no new object
    // behind.
    EXPECT_TRUE(FindObjectsOfType<Hub>().empty());
}

TEST_F(SingletonTest, NetworkSingletonReportsASecondComponentAndUsesTheFirst) {
    LogCapture log;
    Hub* a = GameObject::Create("a")->AddComponent<Hub>();
    GameObject::Create("b")->AddComponent<Hub>();
    NetworkFrame::SingletonStates::ResetAll();  // forget the stored one: the search decides
    EXPECT_EQ(Hub::Instance(), a);
    EXPECT_TRUE(log.Contains("there should never be more than 1 singleton"));
}

TEST_F(SingletonTest, PlainSingletonIsMadeOnce) {
    Counter& c = Counter::GetInstance();
    EXPECT_EQ(&Counter::GetInstance(), &c);
    // The count is static and nothing here resets it, so it covers the whole process run and not
    // just this test.
    EXPECT_EQ(Counter::constructed, 1);
}

TEST_F(SingletonTest, RandomSortKeepsTheElementsAndCanGiveEveryOrder) {
    Script* s = GameObject::Create("s")->AddComponent<Script>();
    EXPECT_EQ(s->RandomSort(std::vector<int>{7}), std::vector<int>{7});
    std::vector<int> input{1, 2, 3};
    std::set<std::vector<int>> seen;
    // Three elements have 3! = 6 orders. With a fair shuffle the chance of missing a given one in
    // 200 draws is (5/6)^200, about 1e-16, so the check for six does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        auto out = s->RandomSort(input);
        EXPECT_TRUE(std::is_permutation(out.begin(), out.end(), input.begin()));
        seen.insert(out);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3}));
}

TEST_F(SingletonTest, ClickInTheUINeedsANewPressOverTheUI) {
    Script* s = GameObject::Create("s")->AddComponent<Script>();
    bool overUI = false;
    // The hook is static but holds a reference to a local, so it must be cleared before the test
    // returns.
    QuillBehaviourBase::isPointerOverUI = [&] { return overUI; };
    EXPECT_FALSE(s->ClickInTheUI());  // no press
    // No frame passes between this press and the two calls after it, so only the pointer's place
    // differs between them.
    Input::FeedMouseButton(0, true);
    EXPECT_FALSE(s->ClickInTheUI());  // press outside the UI
    overUI = true;
    EXPECT_TRUE(s->ClickInTheUI());
    QuillBehaviourBase::isPointerOverUI = nullptr;
}

TEST_F(SingletonTest, CallAndroidMethodFailsWithoutADeviceBridge) {
    Script* s = GameObject::Create("s")->AddComponent<Script>();
    EXPECT_THROW(s->CallAndroidMethod("Vibrator", {}), std::runtime_error);
}
}  // namespace
