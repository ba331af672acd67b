// Drag and drop: which drags may start, an item dropped onto a container
// (or a child of one) and outside every container, dragging a copy, and the
// tools the items use.
#include "UikitTestSupport.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/interact/UIDragDrop.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/interaction/UITableLayout.h"
#include "uikit/tween/UIPositionSpring.h"
#include "uikit/tween/UIPropertyTweens.h"

using namespace uikit::test;
using engine::Vector2;
using engine::Vector3;
using uikit::UIDraggableItem;
using uikit::UIDragRestriction;

namespace {

// Tests drive the items in two ways. Some send finger events and step frames, so that the whole
// input path decides what is pressed, dragged and dropped on; others call the item's handlers
// directly with a hand-made pointer in `UICamera::currentPointer`, which they clear before it goes
// out of scope.
class DragDrop : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        root = Root();
    }
    Handle<UIDraggableItem> Item(engine::GameObject* parent, const char* name, float x, float y) {
        auto go = Button(parent, name, x, y, 60, 60, 5);
        return go->AddComponent<UIDraggableItem>();
    }
    // Drags with finger 0 from the object's centre by `by` in `steps` frames.
    void DragBy(engine::GameObject* go, Vector2 by, int steps = 5) {
        Vector2 at = At(go);
        Finger(engine::InputEvent::Type::TouchDown, 0, at);
        engine::test::Step();
        for (int i = 1; i <= steps; ++i) {
            // The finger moves in equal parts, one per frame: for a drag of (0, -60) in 5 steps it
            // is at -12, -24, -36, -48 and -60. The last part is the full distance, so the release
            // comes where the finger already is.
            Finger(engine::InputEvent::Type::TouchMove, 0, at + by * (float(i) / float(steps)));
            engine::test::Step();
        }
        Finger(engine::InputEvent::Type::TouchUp, 0, at + by);
        engine::test::Step();
    }
    Handle<uikit::UIRenderPanel> root;
};

}  // namespace

TEST_F(DragDrop, RestrictionsDecideWhichDragsStart) {
    // An exact diagonal such as {20, 20} satisfies both the horizontal and the vertical
    // restriction; only a drag that leans the other way is refused. For press and hold the time
    // since the press decides, and the small movement of {5, 5} plays no part in the direction.
    struct Case {
        int restriction;
        Vector2 totalDelta;
        int holdFrames;
        bool starts;
        const char* why;
    } cases[] = {
        {UIDragRestriction::None, {0, 30}, 0, true, "no restriction"},
        {UIDragRestriction::Horizontal, {30, 10}, 0, true, "mostly horizontal"},
        {UIDragRestriction::Horizontal, {10, 30}, 0, false, "mostly vertical"},
        {UIDragRestriction::Horizontal, {20, 20}, 0, true, "exactly diagonal"},
        {UIDragRestriction::Vertical, {20, 20}, 0, true, "exactly diagonal"},
        {UIDragRestriction::Vertical, {30, 10}, 0, false, "mostly horizontal"},
        {UIDragRestriction::PressAndHold, {5, 5}, 27, false, "0.9 s after the press"},
        {UIDragRestriction::PressAndHold, {5, 5}, 30, true, "1.0 s after the press"},
    };
    for (const Case& c : cases) {
        auto item = Item(root->gameObject(), "Item", 0, 0);
        item->restriction = c.restriction;
        engine::test::Step();
        item->OnPress(true);
        // A step advances the clock by 1/30 s, so 27 frames make 0.9 s and 30 frames 1.0 s. The
        // hold is counted from the `OnPress` before it.
        engine::test::Step(c.holdFrames);
        uikit::UIPointerState pointer;
        pointer.totalDelta = c.totalDelta;
        uikit::UICamera::currentPointer = &pointer;
        // The drag is bound to the pointer id that is current when it starts, so the id is set
        // along with the pointer.
        uikit::UICamera::currentPointerId = 0;
        item->OnDragStart();
        uikit::UICamera::currentPointer = nullptr;
        EXPECT_EQ(item->IsDragging(), c.starts) << c.why;
        // Some cases leave an item in mid-drag. It is destroyed at once, so the next case starts
        // with a fresh item at the same place.
        engine::Object::DestroyImmediate(item->gameObject());
    }
}

TEST_F(DragDrop, AnItemDroppedOnAChildOfAContainerGoesUnderTheContainer) {
    auto home = uikit::UITools::AddChild(root->gameObject());
    home->SetName("Home");
    auto item = Item(home.get(), "Gem", -200, 0);
    auto slot = Button(root->gameObject(), "Slot", 200, 0, 120, 120, 1);
    slot->AddComponent<uikit::UIDragDropContainer>();
    auto inner = Button(slot.get(), "Slot Child", 0, 0, 60, 60, 2);
    engine::test::Step(2);
    // The release lands on the slot's child, which has no container of its own. The container is
    // therefore looked for upwards from the object that was hit.
    DragBy(item->gameObject(), At(inner.get()) - At(item->gameObject()));
    EXPECT_EQ(item->transform()->parent(), slot->transform());
    EXPECT_FALSE(item->IsDragging());
    // The collider is off during the drag, so that the pointer hits what lies beneath the item and
    // not the item itself. Left off after the drop, the item could not be picked up again.
    EXPECT_TRUE(item->GetComponent<engine::Collider>()->enabled()) << "the collider is back";
    EXPECT_EQ(item->transform()->localPosition().z, 0.0f);

    // Dropped where no container is, it goes back to where it came from.
    auto elsewhere = uikit::UITools::AddChild(root->gameObject());
    auto other = Item(elsewhere.get(), "Other", -200, 150);
    engine::test::Step();
    // The drop point is 60 below the item's start and far from the slot, the only container in the
    // scene.
    DragBy(other->gameObject(), Vector2(0, -60));
    EXPECT_EQ(other->transform()->parent(), elsewhere->transform());
}

TEST_F(DragDrop, TheNearestTableAndGridAboveAreAskedToReposition) {
    // table > grid > plain row > item: the layouts above the row hear of it.
    auto tableObject = uikit::UITools::AddChild(root->gameObject());
    auto table = tableObject->AddComponent<uikit::UITableLayout>();
    auto gridObject = uikit::UITools::AddChild(tableObject.get());
    auto grid = gridObject->AddComponent<uikit::UIGridLayout>();
    auto row = uikit::UITools::AddChild(gridObject.get());
    auto item = Item(row.get(), "Gem", 0, 0);
    engine::test::Step(2);
    // An enabled layout is one with work waiting. Both must have finished their first pass, or the
    // checks after the drag start would hold without the item having asked for anything.
    ASSERT_FALSE(table->enabled());
    ASSERT_FALSE(grid->enabled());
    uikit::UICamera::currentPointerId = 0;
    // Called directly, so that the start and the release of the drag can be checked one by one.
    item->OnDragDropStart();
    EXPECT_TRUE(table->enabled());
    EXPECT_TRUE(grid->enabled());
    engine::test::Step();
    EXPECT_FALSE(table->enabled()) << "laid out and done";
    EXPECT_FALSE(grid->enabled());
    // A null surface means that nothing was hit, so the item returns to its row. The layouts are
    // asked again because the row has its item back.
    item->OnDragDropRelease(nullptr);
    EXPECT_EQ(item->transform()->parent(), row->transform());
    EXPECT_TRUE(table->enabled());
    EXPECT_TRUE(grid->enabled());
    // An item under no layout asks nobody.
    auto loose = Item(root->gameObject(), "Loose", 100, 0);
    // These frames let the table and grid finish the pass asked for by the release above, so an
    // enabled layout afterwards could only come from the loose item.
    engine::test::Step(2);
    loose->OnDragDropStart();
    EXPECT_FALSE(table->enabled());
    EXPECT_FALSE(grid->enabled());
}

TEST_F(DragDrop, ReparentTargetReceivesTheDroppedItems) {
    auto item = Item(root->gameObject(), "Gem", -200, 0);
    auto slot = Button(root->gameObject(), "Slot", 200, 0, 120, 120, 1);
    auto holder = uikit::UITools::AddChild(root->gameObject());
    // The slot is still the object that is hit; only the new parent differs. The holder has no
    // collider or container of its own here.
    slot->AddComponent<uikit::UIDragDropContainer>()->reparentTarget = holder->transform();
    engine::test::Step(2);
    DragBy(item->gameObject(), At(slot.get()) - At(item->gameObject()));
    EXPECT_EQ(item->transform()->parent(), holder->transform());
}

TEST_F(DragDrop, DraggingACopyLeavesTheSourceAndDestroysTheCopyOnRelease) {
    auto home = uikit::UITools::AddChild(root->gameObject());
    auto item = Item(home.get(), "Gem", -200, 0);
    item->cloneOnDrag = true;
    auto slot = Button(root->gameObject(), "Slot", 200, 0, 120, 120, 1);
    slot->AddComponent<uikit::UIDragDropContainer>();
    engine::test::Step(2);
    const Vector3 before = item->transform()->localPosition();
    // The drag is spelled out instead of using `DragBy`, because the copy has to be looked at
    // while the finger is still down.
    Vector2 at = At(item->gameObject());
    Finger(engine::InputEvent::Type::TouchDown, 0, at);
    engine::test::Step();
    for (int i = 1; i <= 4; ++i) {
        Finger(engine::InputEvent::Type::TouchMove, 0, at + Vector2(40.0f * float(i), 0));
        engine::test::Step();
    }
    ASSERT_EQ(home->transform()->childCount(), 2) << "the copy sits beside the source";
    // A raw pointer will do while the finger is down. The release destroys the copy, so it must
    // not be used after that.
    engine::GameObject* copy = home->transform()->GetChild(1)->gameObject();
    // The finger has moved 160 pixels by now. The bound is loose, so it does not depend on how
    // much of the way passed before the drag began.
    EXPECT_GT(copy->transform()->localPosition().x, before.x + 50) << "the copy follows the finger";
    EXPECT_EQ(item->transform()->localPosition(), before);
    bool sourceReleased = false;
    // The notes hold other events as well, so one match anywhere among them is enough.
    for (const std::string& n : TakeNotes()) sourceReleased |= n == "Gem:OnPress(false)";
    EXPECT_TRUE(sourceReleased) << "the source hears that it is no longer pressed";
    Finger(engine::InputEvent::Type::TouchUp, 0, at + Vector2(160, 0));
    engine::test::Step(2);
    EXPECT_EQ(home->transform()->childCount(), 1) << "the copy is gone";
    EXPECT_EQ(item->transform()->parent(), home->transform());
}

TEST_F(DragDrop, ADragStopsTheItemsTweenAndSpringAndACopyKeepsTheSourcesRestingTint) {
    auto home = uikit::UITools::AddChild(root->gameObject());
    auto item = Item(home.get(), "Gem", -200, 0);
    // A tween and a spring that keep running without moving the item.
    auto tween = item->gameObject()->AddComponent<uikit::UIPositionTween>();
    tween->style = uikit::UITweenStyle::Loop;
    // Equal ends and the loop style give a tween that never finishes and never shifts the item. If
    // it ended by itself, finding it disabled later would prove nothing about the drag.
    tween->from = tween->to = item->transform()->localPosition();
    auto spring = item->gameObject()->AddComponent<uikit::UIPositionSpring>();
    spring->target = Vector3(500, 500, 0);
    // With a strength of 0 the spring never gets nearer to its distant target, so it stays enabled
    // for the same reason.
    spring->strength = 0;
    auto tint = item->gameObject()->AddComponent<uikit::UIButtonTint>();
    const engine::Color resting(0.2f, 0.4f, 0.6f, 1);
    tint->SetDefaultColor(resting);
    auto copied = Item(home.get(), "Copied", 100, 0);
    copied->cloneOnDrag = true;
    auto copiedTint = copied->gameObject()->AddComponent<uikit::UIButtonTint>();
    copiedTint->SetDefaultColor(resting);
    // Clearly different from the resting colour, so a copy that took over the colour it was made
    // in would be noticed.
    copiedTint->pressedColor = engine::Color(0.9f, 0.1f, 0.1f, 1);
    engine::test::Step(2);
    ASSERT_TRUE(tween->enabled() && spring->enabled());

    // Presses, waits, drags 90 pixels to the right in three moves and leaves the finger down. The
    // caller gets the finger's last position and must send the release itself.
    auto dragStart = [&](engine::GameObject* go) {
        const Vector2 at = At(go);
        Finger(engine::InputEvent::Type::TouchDown, 0, at);
        engine::test::StepFor(0.3);  // the press tint has reached the pressed colour
        for (int i = 1; i <= 3; ++i) {
            Finger(engine::InputEvent::Type::TouchMove, 0, at + Vector2(30.0f * float(i), 0));
            engine::test::Step();
        }
        return at + Vector2(90, 0);
    };
    Vector2 end = dragStart(item->gameObject());
    EXPECT_FALSE(tween->enabled()) << "the tween no longer moves the dragged item";
    EXPECT_FALSE(spring->enabled()) << "nor does the spring";
    Finger(engine::InputEvent::Type::TouchUp, 0, end);
    engine::test::Step(2);

    end = dragStart(copied->gameObject());
    // The children are now the two items and the copy, which comes last at index 2.
    ASSERT_EQ(home->transform()->childCount(), 3);
    engine::GameObject* copy = home->transform()->GetChild(2)->gameObject();
    auto copyTint = copy->GetComponent<uikit::UIButtonTint>();
    ASSERT_TRUE(copyTint);
    // The copy is made while its source shows the pressed colour. Had it taken its resting tint
    // from that, it would be (0.9, 0.1, 0.1) here.
    EXPECT_EQ(copyTint->GetDefaultColor(), resting) << "not the pressed colour it was copied in";
    Finger(engine::InputEvent::Type::TouchUp, 0, end);
    engine::test::Step(2);
}

TEST_F(DragDrop, ASecondFingerDoesNotMoveADraggedItem) {
    auto item = Item(root->gameObject(), "Gem", 0, 0);
    engine::test::Step(2);
    item->Start();
    uikit::UIPointerState pointer;
    uikit::UICamera::currentPointer = &pointer;
    uikit::UICamera::currentPointerId = 0;
    item->OnDragStart();
    uikit::UICamera::currentPointerId = 1;
    const Vector3 before = item->transform()->localPosition();
    // The drag began under id 0, so a movement reported under id 1 is ignored. The same call under
    // id 0 further down does move the item, which shows that the id alone made the difference.
    item->OnDrag(Vector2(50, 0));
    EXPECT_EQ(item->transform()->localPosition(), before);
    uikit::UICamera::currentPointerId = 0;
    item->OnDrag(Vector2(50, 0));
    EXPECT_GT(item->transform()->localPosition().x, before.x);
    uikit::UICamera::currentPointer = nullptr;
}

TEST_F(DragDrop, ToolsPathAndCopy) {
    auto a = uikit::UITools::AddChild(root->gameObject());
    a->SetName("A");
    auto b = uikit::UITools::AddChild(a.get());
    b->SetName("B");
    // The path runs from the topmost object down, joined by slashes; a null object gives an empty
    // path.
    EXPECT_EQ(uikit::UITools::GetHierarchyPath(b.get()), root->gameObject()->name() + "/A/B");
    EXPECT_EQ(uikit::UITools::GetHierarchyPath(nullptr), "");
    // The source gets an offset and the new parent a layer, so the checks show that the copy's
    // position is reset to the origin and that it has its parent's layer.
    b->transform()->SetLocalPosition(Vector3(5, 6, 7));
    a->SetLayer(3);
    auto copy = uikit::UITools::AddChildCopy(a.get(), b.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform()->parent(), a->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(copy->layer(), 3);
    // Copying nothing returns an empty handle.
    EXPECT_FALSE(uikit::UITools::AddChildCopy(a.get(), nullptr));
}

TEST_F(DragDrop, AnItemUnderNoScreenRootDragsByScreenPixels) {
    auto loose = engine::GameObject::Create("Loose Parent");
    auto go = engine::GameObject::Create("Loose Item");
    go->transform()->SetParent(loose->transform(), false);
    auto item = go->AddComponent<UIDraggableItem>();
    // This test never steps a frame, so the item's start is called by hand before the drag.
    item->Start();
    uikit::UIPointerState pointer;
    uikit::UICamera::currentPointer = &pointer;
    uikit::UICamera::currentPointerId = 0;
    item->OnDragStart();
    ASSERT_TRUE(item->IsDragging());
    item->OnDrag(Vector2(10, -4));
    uikit::UICamera::currentPointer = nullptr;
    // Without a screen root there is no scale to apply, so a movement of (10, -4) pixels becomes
    // exactly (10, -4) local units.
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, -4, 0));
}
