/*
 * Pins down the life of objects and components: when handles go empty, in which order callbacks
 * arrive, what a scene load keeps, and how lookups, transforms and activation treat the hierarchy.
 * Destruction has two stages: handles read empty at once, while the memory stays until a flush or
 * the end of the frame. The callback tests compare the shared journal with an exact list, so an
 * extra callback fails them as surely as a missing one.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/object/Ref.h"
#include "engine/object/World.h"

namespace {
using Journal = std::vector<std::string>;

class ObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the engine reset, so that anything noted during the reset is dropped too.
        Recorder::Journal().clear();
    }
};

TEST_F(ObjectTest, HandlesReadEmptyAtOnceAndMemoryGoesAtFrameEnd) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    auto* rec = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> recRef(rec);

    Engine::Step(1.0f / 60.0f);
    Object::Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(recRef) << "a destroyed component counts as absent";
    // The count is of game objects: parent and child make 2, although each has a transform and the
    // child a recorder as well.
    EXPECT_EQ(World::LiveObjectCount(), 2u) << "memory is freed at the end of the frame";
    Engine::Flush();
    EXPECT_EQ(World::LiveObjectCount(), 0u);

    // A new object may reuse the slot; the old handle must not see it.
    GameObject* other = GameObject::Create("Other");
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(Ref<GameObject>(other));
}

TEST_F(ObjectTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("Go");
    auto* rec = go->AddComponent<Recorder>();
    Ref<Recorder> ref(rec);
    Object::Destroy(rec);
    EXPECT_FALSE(ref);
    // The lookup must already miss the component here, before the flush has freed it.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Engine::Flush();
    EXPECT_TRUE(Ref<GameObject>(go));
    EXPECT_EQ(go->components().size(), 1u);  // only the transform
}

TEST_F(ObjectTest, CallbackOrderThroughALife) {
    GameObject* go = GameObject::Create("Go");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Recorder::Journal(), (Journal{"r:Awake", "r:OnEnable"})) << "Awake and OnEnable run inside AddComponent";
    Step();
    Step();
    go->SetActive(false);
    go->SetActive(true);
    Object::Destroy(go);
    Step();
    // The first step brings Start and Update, the second just Update. Switching off and on adds
    // OnDisable and OnEnable but no second Awake or Start. Destroying an active object gives
    // OnDisable before OnDestroy, and the last step adds no Update.
    EXPECT_EQ(Recorder::Journal(), (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update", "r:OnDisable",
                                            "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(ObjectTest, InactiveObjectWaitsForItsFirstActivation) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    // The parent is already inactive, so AddComponent holds back Awake and OnEnable, which it
    // would otherwise run before returning.
    auto* rec = child->AddComponent<Recorder>();
    Step(3);
    EXPECT_TRUE(Recorder::Journal().empty()) << "nothing runs below an inactive parent";
    parent->SetActive(true);
    // Activation itself runs the two held callbacks, with no step in between; Start still waits
    // for a frame.
    EXPECT_EQ(Recorder::Journal(), (Journal{"r:Awake", "r:OnEnable"}));
    Step();
    EXPECT_EQ(rec->updates, 1);
    // Entries 0 and 1 are Awake and OnEnable, so index 2 shows that Start came before the first
    // Update.
    EXPECT_EQ(Recorder::Journal()[2], "r:Start");
}

TEST_F(ObjectTest, DisabledComponentGetsNoUpdateButKeepsAwake) {
    GameObject* go = GameObject::Create("Go");
    auto* rec = go->AddComponent<Recorder>();
    // Disabled before the first step, so Start has not run yet and stays pending until the
    // component is enabled again.
    rec->SetEnabled(false);
    Step(2);
    EXPECT_EQ(rec->updates, 0);
    rec->SetEnabled(true);
    Step();
    EXPECT_EQ(Recorder::Journal(), (Journal{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable", "r:Start", "r:Update"}));
}

TEST_F(ObjectTest, SceneLoadKeepsOnlyDontDestroyOnLoad) {
    SceneManager::RegisterScene("A", [](Scene&) {
        GameObject::Create("Kept");
        GameObject::Create("Dropped");
    });
    SceneManager::RegisterScene("B", [](Scene&) { GameObject::Create("New"); });
    SceneManager::LoadScene("A");
    // Handles rather than raw pointers, because one of these objects is destroyed by the next load
    // and must still be testable afterwards.
    Ref<GameObject> kept(GameObject::Find("Kept")), dropped(GameObject::Find("Dropped"));
    ASSERT_TRUE(kept && dropped);
    Object::DontDestroyOnLoad(kept.Get());

    Step();
    SceneManager::LoadScene("B");  // outside a frame: at once
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_NE(GameObject::Find("New"), nullptr);
    // The kept object is still found by name although the active scene is now B.
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
}

TEST_F(ObjectTest, SceneLoadDuringAFrameHappensAtItsEnd) {
    SceneManager::RegisterScene("Next", [](Scene&) { GameObject::Create("Built"); });
    struct Loader : Component {
        bool seenAfterCall = false;
        void Update() override {
            // Called from inside an update, the load is put off; tearing the scene down here would
            // destroy the component whose method is still running.
            SceneManager::LoadScene("Next");
            seenAfterCall = IsAlive();  // still here for the rest of the frame
        }
    };
    auto* l = GameObject::Create("Loader")->AddComponent<Loader>();
    // Taken before the step, since the raw pointer must not be used once the load has destroyed
    // its object.
    Ref<Loader> ref(l);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_NE(GameObject::Find("Built"), nullptr);
}

TEST_F(ObjectTest, FindByNameAndPathSeesActiveObjectsOnly) {
    GameObject* others = GameObject::Create("MapOthers");
    GameObject* tips = GameObject::Create("lxtipsPar", others);
    GameObject* hidden = GameObject::Create("hidden", others);
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("MapOthers/lxtipsPar"), tips);
    // A bare name also matches an object below a parent, while a name with a slash is followed
    // from parent to child.
    EXPECT_EQ(GameObject::Find("lxtipsPar"), tips);
    EXPECT_EQ(GameObject::Find("MapOthers/hidden"), nullptr);
    EXPECT_EQ(others->transform()->Find("hidden"), hidden->transform()) << "Transform::Find sees inactive children";
    EXPECT_EQ(GameObject::Find("MapOthers/none"), nullptr);
}

TEST_F(ObjectTest, FindObjectsOfTypeSkipsInactiveObjects) {
    GameObject::Create("A")->AddComponent<Recorder>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>();
    b->SetActive(false);
    GameObject* c = GameObject::Create("C");
    Object::DontDestroyOnLoad(c);
    c->AddComponent<Recorder>();
    // A and C are counted and the inactive B is not; C shows that objects kept across scene loads
    // are searched too.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
}

TEST_F(ObjectTest, TransformHierarchyAndWorldSpace) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    a->transform()->SetLocalEulerAngles({0, 0, 90});
    b->transform()->SetPosition({10, 2, 0});
    // With true the world position is kept and the local one is worked out anew.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_EQ(b->transform()->position(), Vector3(10, 2, 0)) << "world position kept";
    // The offset from a is (0, 2, 0). Turning it back by 90 degrees gives (2, 0, 0), and dividing
    // by the scale of 2 gives (1, 0, 0).
    EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(a->transform()->InverseTransformPoint(a->transform()->TransformPoint({3, 4, 0})), Vector3(3, 4, 0));

    GameObject* c = GameObject::Create("C", a);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    // c was added after b and then moved to the front, which pushes b from index 0 to 1.
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    a->transform()->SetParent(c->transform());  // would make a cycle: refused
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(ObjectTest, ActivationFollowsTheParent) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    b->AddComponent<Recorder>()->tagName = "b";
    a->SetActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    // An object's own flag is untouched by its parent; being active in the hierarchy needs the
    // flags above it as well.
    EXPECT_TRUE(b->activeSelf());
    GameObject* free = GameObject::Create("Free");
    free->SetActive(false);
    b->transform()->SetParent(free->transform());
    a->SetActive(true);
    EXPECT_FALSE(b->activeInHierarchy());
    free->SetActive(true);
    // Callbacks follow the effective state, not each call. Turning a off disables b; moving b
    // under the inactive object and turning a on again leave it inactive and add nothing;
    // activating the new parent enables it.
    EXPECT_EQ(Recorder::Journal(), (Journal{"r:Awake", "r:OnEnable", "b:OnDisable", "b:OnEnable"}));
}
}  // namespace
