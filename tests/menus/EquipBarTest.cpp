/*
 * Tests how equipment gets onto the five-slot bar of the workshop panel, off it and between its
 * slots. The placement rules are checked from a table that sets the drag component's fields and
 * calls CheckHasNullPos, CheckEndPos and EndDrag in that order, without a gesture. Two further
 * tests reach the same component through simulated taps and drags, and the last two check what the
 * bar shows and repairs when it is made. Results are read from the live account and, where saving
 * matters, from the stored one.
 */
#include <algorithm>
#include <array>
#include <string>

#include "core/ConfigLoadMgr.h"
#include "core/WordStork.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/UI_Teach.h"
#include "menus/UIEquip.h"
#include "menus/UIEquipDrag.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "tests/menus/MenuFixture.h"

namespace {
using Bar = std::array<int, 5>;

constexpr int A = 2001, B = 2003;  // weapons
constexpr int W = 2004;            // a second weapon
constexpr int C = 2034, D = 2037;  // cloths
constexpr int kFar = -1;           // a drop well above the bar

// Owns all five test items from the start, so a test can put any of them on the bar without making
// it first.
class EquipBarTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        UI_Teach::nextTeachTag = -1;
        for (int id : {A, B, W, C, D}) LocalSaveMgr::BuyAddEquipment(id);
    }
    UIEquip* Open() {
        ui->UICreate(UIEquip::path_prefab, false);
        Step();
        return FindObjectOfType<UIEquip>();
    }
    static UIPart_common_bottomMenu* Menu(UIEquip* w) { return w->bottomMenu.eBottomMenu(); }
    // A drop over a slot's icon, `dx` canvas units beside it, or well above the bar.
    struct Drop {
        // Not explicit on purpose: the case table can then write a bare slot, kFar, or a pair such
        // as {1, -0.4f * gap}.
        constexpr Drop(int p_slot, float p_dx = 0) : slot(p_slot), dx(p_dx) {}
        int slot;
        float dx;
    };
    static Vector3 DropPoint(UIEquip* w, Drop drop) {
        // Canvas units become world units through the panel's scale, so the same offsets work at
        // any screen size.
        const float unit = w->transform()->lossyScale().x;
        if (drop.slot == kFar) {
            Vector3 p = Menu(w)->icons[0]->transform()->position();
            return {p.x, p.y + 700 * unit, 0};
        }
        Vector3 p = Menu(w)->icons[drop.slot]->transform()->position();
        return {p.x + drop.dx * unit, p.y, 0};
    }
    // The distance between two neighbouring slots, in canvas units.
    static float SlotGap(UIEquip* w) {
        return (Menu(w)->icons[1]->transform()->position().x - Menu(w)->icons[0]->transform()->position().x) /
               w->transform()->lossyScale().x;
    }
    // Returns the live list by reference, so assigning to it changes the bar at once. Despite the
    // name, nothing is stored by that; SavedAccount() reads the stored copy.
    static Bar& Saved() { return LocalSaveMgr::accountDat->equipmentUseList; }
};

// The placement rules: where a drop lands (CheckEndPos), the free slot it may use (CheckHasNullPos)
// and what the bar becomes (EndDrag). Slots 3 and 4 stay locked unless a case opens slot 3.
TEST_F(EquipBarTest, DropsLandByThePlacementRules) {
    UIEquip* w = Open();
    ASSERT_NE(w, nullptr);
    const float gap = SlotGap(w);
    const float reach = UIEquipDrag::kSlotHitRadius;
    ASSERT_LT(gap, reach);  // a drop on a slot is within reach of its neighbours too
    struct Case {
        const char* what;
        Bar before;
        bool slot3Open;
        // start is the slot the item was dragged from, or -1 for an item that is not on the bar
        // yet.
        int item, start;
        Drop drop;
        // free is the expected result of CheckHasNullPos and target that of CheckEndPos, with -1
        // for no slot. Slot 2 takes cloths and is never offered as free, so {A, B, 0, 0, 0} has no
        // free slot while 3 and 4 are locked.
        int free, target;
        Bar after;
    };
    // The nearest slot within reach wins: 0.4 of a gap left of slot 1 is 0.6 from slot 0 and lands
    // on 1, while 0.6 left of slot 1 lands on 0. The two cases at 10 units inside and outside the
    // reach pin its edge. A cloth that hits the bar goes to slot 2 wherever it lands.
    const Case cases[] = {
        {"new item on an occupied slot, none free: the old item leaves", {A, B, 0, 0, 0}, false, W, -1, 0, -1, 0, {W, B, 0, 0, 0}},
        {"new item on an occupied slot: the old item moves to the free slot", {A, 0, 0, 0, 0}, false, W, -1, 0, 1, 0, {W, A, 0, 0, 0}},
        {"new item on an empty slot", {A, 0, 0, 0, 0}, false, W, -1, 1, 1, 1, {A, W, 0, 0, 0}},
        {"a cloth near slot 0 replaces the cloth in the passive slot", {A, 0, C, 0, 0}, false, D, -1, 0, 1, 2, {A, 0, D, 0, 0}},
        {"a cloth near a locked slot goes to the passive slot", {0, 0, 0, 0, 0}, false, C, -1, 4, 0, 2, {0, 0, C, 0, 0}},
        {"a weapon dragged from slot 1 onto the passive slot stays", {A, B, 0, 0, 0}, false, B, 1, 2, -1, 1, {A, B, 0, 0, 0}},
        {"a new item on the passive slot takes the first free slot", {0, 0, 0, 0, 0}, false, W, -1, 2, 0, 0, {W, 0, 0, 0, 0}},
        {"a new item on a locked slot takes the first free slot", {A, 0, 0, 0, 0}, false, W, -1, 3, 1, 1, {A, W, 0, 0, 0}},
        {"a new item on a locked slot with none free is not installed", {A, B, 0, 0, 0}, false, W, -1, 3, -1, -1, {A, B, 0, 0, 0}},
        {"an opened slot 3 takes the item", {A, B, 0, 0, 0}, true, W, -1, 3, 3, 3, {A, B, 0, W, 0}},
        {"an installed item moved onto another swaps them", {A, B, 0, 0, 0}, false, A, 0, 1, -1, 1, {B, A, 0, 0, 0}},
        {"an installed item moved onto an empty slot", {A, 0, 0, 0, 0}, false, A, 0, 1, 1, 1, {0, A, 0, 0, 0}},
        {"an installed item dropped on its own slot", {A, B, 0, 0, 0}, false, A, 0, 0, -1, 0, {A, B, 0, 0, 0}},
        {"an installed item dragged away is taken off", {A, B, 0, 0, 0}, false, A, 0, kFar, -1, -1, {0, B, 0, 0, 0}},
        {"a new item dropped away is not installed", {A, 0, 0, 0, 0}, false, W, -1, kFar, 1, -1, {A, 0, 0, 0, 0}},
        {"a drop between two slots lands on the nearer", {0, 0, 0, 0, 0}, false, W, -1, {1, -0.4f * gap}, 0, 1, {0, W, 0, 0, 0}},
        {"a drop just on the far side of slot 0 still lands there", {A, 0, 0, 0, 0}, false, W, -1, {0, 10 - reach}, 1, 0, {W, A, 0, 0, 0}},
        {"a drop out of reach of slot 0 misses the bar", {A, 0, 0, 0, 0}, false, W, -1, {0, -10 - reach}, 1, -1, {A, 0, 0, 0, 0}},
        {"an installed item dropped nearer slot 0 than its own slot 1", {0, A, 0, 0, 0}, false, A, 1, {1, -0.6f * gap}, 0, 0, {A, 0, 0, 0, 0}},
    };
    UIEquipDrag* drag = w->equipDrag.Get();
    for (const Case& c : cases) {
        Saved() = c.before;
        auto& active = LocalSaveMgr::accountDat->functionActive;
        // All cases share one panel and account, so function 8, which opens slot 3, is removed
        // first; otherwise the case that opens it would change those after it.
        active.erase(std::remove(active.begin(), active.end(), 8), active.end());
        if (c.slot3Open) LocalSaveMgr::FunctionActive(8);
        // Comes after the setup, so that a key found later can come from EndDrag alone.
        KeyValueStore::Default().DeleteKey(LocalSaveMgr::AccountKey("p1"));
        drag->chooseEquipmentId = c.item;
        drag->floatIconStartPos = c.start;
        // Must run before EndDrag, which changes the bar that the search looks at.
        EXPECT_EQ(drag->CheckHasNullPos(), c.free) << c.what;
        const int target = drag->CheckEndPos(DropPoint(w, c.drop));
        EXPECT_EQ(target, c.target) << c.what;
        drag->EndDrag(target);
        EXPECT_EQ(Saved(), c.after) << c.what;
        // A change reaches the store at once; a drop that changes nothing writes nothing.
        const bool written = KeyValueStore::Default().HasKey(LocalSaveMgr::AccountKey("p1"));
        // A write is expected unless a new item finds no slot. Dropping an item back on its own
        // slot still writes: start 0 and target 0 leave {A, B, 0, 0, 0} as it was, yet the key
        // must exist.
        EXPECT_EQ(written, target != -1 || c.start != -1) << c.what;
        if (written) {
            EXPECT_EQ(SavedAccount().equipmentUseList, c.after) << c.what;
        }
    }
}

TEST_F(EquipBarTest, ATapOnTheIconThenOnASlotInstalls) {
    UIEquip* w = Open();
    w->tgEquip3.eToggle()->SetIsOn(true);  // W, made and whole
    ASSERT_EQ(w->chooseEquipmentID, W);
    ASSERT_TRUE(w->equipIcon.eImage()->raycastTarget);
    UIEquipDrag* drag = w->equipDrag.Get();

    Tap(ScreenOf(Menu(w)->iconBgs[1]->gameObject()));  // no tap on the icon first: nothing
    EXPECT_EQ(Saved(), (Bar{0, 0, 0, 0, 0}));

    // The first tap arms install mode and the next one ends it, on a slot or not. That is why the
    // earlier tap on a slot alone had no effect.
    Tap(ScreenOf(w->equipIcon.gObject.Get()));
    EXPECT_EQ(drag->installMode, 1);
    Tap(ScreenOf(Menu(w)->iconBgs[1]->gameObject()));
    EXPECT_EQ(drag->installMode, 0);
    EXPECT_EQ(Saved(), (Bar{0, W, 0, 0, 0}));
    EXPECT_EQ(w->textTip.eText()->text(), WordStork::GetWord(UIEquip::kOnBarWord));
    // A filled slot shows its icon and hides its background; the two swap when it is empty.
    EXPECT_TRUE(Menu(w)->icons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(Menu(w)->iconBgs[1]->gameObject()->activeSelf());

    Tap(ScreenOf(w->equipIcon.gObject.Get()));
    Tap(ScreenOf(w->esc.gObject.Get()) - Vector2{0, 300});  // far from every slot: install mode ends
    EXPECT_EQ(drag->installMode, 0);
    EXPECT_EQ(Saved(), (Bar{0, W, 0, 0, 0}));
}

TEST_F(EquipBarTest, DraggingTheIconOntoASlotInstallsIt) {
    UIEquip* w = Open();
    w->tgEquip1.eToggle()->SetIsOn(true);  // C, a cloth
    ASSERT_EQ(w->chooseEquipmentID, C);
    UIEquipDrag* drag = w->equipDrag.Get();
    const Vector2 from = ScreenOf(w->equipIcon.gObject.Get());
    // The aim is slot 0 although C is a cloth, so the final check also proves the redirect to slot
    // 2.
    const Vector2 to = ScreenOf(Menu(w)->icons[0]->gameObject());
    Input::PointerDown(from);
    Step();
    // Moves in ten steps with a frame after each, so the drag is followed as it would be under a
    // real finger rather than as one jump.
    for (int i = 1; i <= 10; ++i) {
        Input::PointerMove(from + (to - from) * (static_cast<float>(i) / 10));
        Step();
    }
    ASSERT_TRUE(drag->floatIcon);
    // The drag began on the large icon, not on a slot, hence -1; the later drag from the bar
    // reports 2.
    EXPECT_EQ(drag->floatIconStartPos, -1);
    EXPECT_EQ(drag->floatIcon->GetComponent<Image>()->sprite(), w->equipIcon.eImage()->sprite());
    // The floating icon is placed in world space and the finger in screen space, so its position
    // is converted before the two are compared, with 2 pixels of tolerance.
    const Vector2 at = Menu(w)->GetComponent<RectTransform>()->GetComponentInParent<Canvas>()->WorldToScreen(
        drag->floatIcon->transform()->position());
    EXPECT_NEAR(at.x, to.x, 2);
    EXPECT_NEAR(at.y, to.y, 2);
    Step(2);
    Snapshot("workshop_bar_drag");
    Input::PointerUp(to);
    Step(2);
    EXPECT_FALSE(drag->floatIcon);
    EXPECT_EQ(Saved(), (Bar{0, 0, C, 0, 0}));  // a cloth always goes to the passive slot

    // Dragged from its slot and let go far from the bar, it comes off.
    const Vector2 slot = ScreenOf(Menu(w)->icons[2]->gameObject());
    Input::PointerDown(slot);
    Step();
    for (int i = 1; i <= 10; ++i) {
        Input::PointerMove(slot + Vector2{0, 60.0f * i});
        Step();
    }
    EXPECT_EQ(drag->floatIconStartPos, 2);
    Input::PointerUp(slot + Vector2{0, 600});
    Step(2);
    EXPECT_EQ(Saved(), (Bar{0, 0, 0, 0, 0}));
    EXPECT_EQ(SavedAccount().equipmentUseList, (Bar{0, 0, 0, 0, 0}));
}

TEST_F(EquipBarTest, TheBarShowsDurabilityEmptySlotsAndLocks) {
    // A spent item keeps its slot but is drawn faded and without a number, while B at 5 is opaque
    // and shows its count.
    LocalSaveMgr::accountDat->equipmentLibrary[A].durability = 0;
    LocalSaveMgr::accountDat->equipmentLibrary[B].durability = 5;
    Saved() = {A, B, 0, W, 0};  // W in slot 3, which function 8 has not opened
    UIEquip* w = Open();
    UIPart_common_bottomMenu* bar = Menu(w);
    EXPECT_FLOAT_EQ(bar->icons[0]->color().a, UIPart_common_bottomMenu::kSpentAlpha);
    EXPECT_EQ(bar->numbers[0]->text(), "");
    EXPECT_FLOAT_EQ(bar->icons[1]->color().a, 1.0f);
    EXPECT_EQ(bar->numbers[1]->text(), "<size=38>x</size>5");
    EXPECT_FALSE(bar->icons[2]->gameObject()->activeSelf());
    EXPECT_TRUE(bar->iconBgs[2]->gameObject()->activeSelf());
    EXPECT_EQ(bar->numbers[2]->text(), "");
    // A lock does not hide an item that already sits in the slot: icon and lock show together.
    EXPECT_TRUE(bar->icons[3]->gameObject()->activeSelf());
    EXPECT_TRUE(bar->locks[3]->gameObject()->activeSelf());
    EXPECT_TRUE(bar->locks[4]->gameObject()->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(bar->locks[i]->gameObject()->activeSelf()) << i;

    // Functions 8 and 9 open slots 3 and 4. The bar on screen is refreshed by hand after the
    // account changes.
    LocalSaveMgr::FunctionActive(8);
    LocalSaveMgr::FunctionActive(9);
    bar->Refresh();
    EXPECT_FALSE(bar->locks[3]->gameObject()->activeSelf());
    EXPECT_FALSE(bar->locks[4]->gameObject()->activeSelf());
}

// Opening the panel is enough to trigger the repair. It depends on the item: 2044 goes from 2 to
// 8, while A beside it stays at 2. The account itself changes, not just the number shown.
TEST_F(EquipBarTest, AMadeBarRepairsTheSelfRepairingItems) {
    const int kSelfRepairing = 2044;
    LocalSaveMgr::BuyAddEquipment(kSelfRepairing);
    LocalSaveMgr::accountDat->equipmentLibrary[kSelfRepairing].durability = 2;
    LocalSaveMgr::accountDat->equipmentLibrary[A].durability = 2;
    Saved() = {kSelfRepairing, A, 0, 0, 0};
    UIEquip* w = Open();
    Step();
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentLibrary[kSelfRepairing].durability, 8);
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentLibrary[A].durability, 2);
    EXPECT_EQ(Menu(w)->numbers[0]->text(), "<size=38>x</size>8");
}

}  // namespace
