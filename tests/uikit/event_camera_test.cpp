// The event camera: the order of notifications for taps, drags and
// selections, click and drag thresholds, double clicks, the raycast's order
// by panel and element depth with clipping, the camera list, keys, the
// controller, scrolling, tooltips, pauses and touches that lose their
// finger.
#include <cmath>
#include <limits>

#include "UikitTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIRealClock.h"

using namespace uikit::test;
using engine::GameObject;
using engine::InputEvent;
using engine::KeyCode;
using engine::RuntimePlatform;
using engine::Vector2;
using engine::Vector3;
using uikit::UICamera;
using uikit::UIControlScheme;
using T = engine::InputEvent::Type;

namespace {

// Puts one space between entries, none before the first. An empty list gives "", so comparing with
// "" checks that a frame sent no notifications at all.
std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

}  // namespace

// --- taps and selection ----------------------------------------------------------------

TEST_F(EventTest, TapOnBWhileASelectedNotifiesInOrder) {
    // Each row gives the exact notes of the press frame and of the release frame. In both schemes
    // A loses the selection with the press, while B gets it only with the release. The mouse rows
    // add hover: A's ends before B is pressed, and B's is announced only once the button is up.
    struct Case {
        const char* scheme;
        RuntimePlatform platform;
        const char* pressFrame;
        const char* releaseFrame;
    } cases[] = {
        {"touch", RuntimePlatform::IPhonePlayer, "B:OnPress(true) A:OnSelect(false)",
         "B:OnPress(false) B:OnSelect(true) B:OnClick"},
        {"mouse", RuntimePlatform::LinuxPlayer, "A:OnHover(false) B:OnPress(true) A:OnSelect(false)",
         "B:OnPress(false) B:OnHover(true) B:OnSelect(true) B:OnClick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        // Every case starts over and builds its own root, because the platform passed to Root
        // decides whether the same Mouse calls run as touch or as mouse.
        Fresh();
        auto root = Root(c.platform);
        auto a = Button(root->gameObject(), "A", -150, 0);
        auto b = Button(root->gameObject(), "B", 150, 0);
        engine::test::Step();
        // A has to hold the selection first, otherwise there would be no OnSelect(false) to place
        // in the order.
        Tap(At(a.get()));
        ASSERT_EQ(UICamera::GetSelectedObject(), a.get());
        engine::test::Step(15);  // half a second: the next click is no double click
        TakeNotes();

        // Move and press are queued before a single Step, so the camera handles both in one frame.
        // That is why the mouse row expects A's hover end and B's press together.
        Mouse(T::MouseMove, At(b.get()));
        Mouse(T::MouseDown, At(b.get()));
        engine::test::Step();
        EXPECT_EQ(Join(TakeNotes()), c.pressFrame);
        // Between press and release nothing is selected: the press has cleared A and only the
        // release will select B.
        EXPECT_EQ(UICamera::GetSelectedObject(), nullptr);
        EXPECT_TRUE(UICamera::IsPressed(b.get()));
        Mouse(T::MouseUp, At(b.get()));
        engine::test::Step();
        EXPECT_EQ(Join(TakeNotes()), c.releaseFrame);
        EXPECT_EQ(UICamera::GetSelectedObject(), b.get());
        EXPECT_FALSE(UICamera::IsPressed(b.get()));

        // B again, already selected: no selection notifications.
        Tap(At(b.get()));
        // Searched for rather than compared whole, since hover notes differ between the schemes
        // and a tap this soon after the last one can add an OnDoubleClick.
        std::string again = Join(TakeNotes());
        EXPECT_EQ(again.find("OnSelect"), std::string::npos) << again;
        EXPECT_NE(again.find("B:OnPress(true) B:OnPress(false)"), std::string::npos) << again;
        EXPECT_NE(again.find("B:OnClick"), std::string::npos) << again;
    }
}

TEST_F(EventTest, PressAndReleaseInOneFrameLeavesNothingSelected) {
    auto root = Root();
    auto a = Button(root->gameObject(), "A", -150, 0);
    auto b = Button(root->gameObject(), "B", 150, 0);
    engine::test::Step();
    Tap(At(a.get()));
    TakeNotes();
    // The input service never gives a press and its release in one frame;
    // the state machine is driven directly here.
    camera->customInputHandler.Add([b] {
        UICamera::currentPointer = UICamera::GetPointer(7);
        UICamera::currentPointer->currentTarget = b;
        UICamera::currentScheme = UIControlScheme::Touch;
        UICamera::GetMainEventCamera()->ProcessTouch(true, true);
        // The record and the current pointer are taken back before the handler returns, so pointer
        // 7 is not left behind as a touch with no finger.
        UICamera::RemovePointer(7);
        UICamera::currentPointer = nullptr;
    });
    engine::test::Step();
    camera->customInputHandler.Clear();
    // The clearing of the selection that belongs to the press comes last, after the release has
    // already selected B. B is therefore clicked and then deselected, and the frame ends with no
    // selection.
    EXPECT_EQ(Join(TakeNotes()), "B:OnPress(true) B:OnPress(false) B:OnSelect(true) B:OnClick B:OnSelect(false)");
    EXPECT_EQ(UICamera::GetSelectedObject(), nullptr);
}

TEST_F(EventTest, TwoSelectionRequestsInAFrameSelectTheLast) {
    auto root = Root();
    auto a = Button(root->gameObject(), "A", -150, 0);
    auto b = Button(root->gameObject(), "B", 0, 0);
    auto c = Button(root->gameObject(), "C", 150, 0);
    engine::test::Step();
    Tap(At(a.get()));
    TakeNotes();
    // The second request replaces the first before either is applied, so B hears nothing, neither
    // a selection nor a deselection.
    UICamera::SetSelectedObject(b.get());
    UICamera::SetSelectedObject(c.get());
    EXPECT_EQ(UICamera::GetSelectedObject(), a.get());  // applied at the end of the frame
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "A:OnSelect(false) C:OnSelect(true)");
    EXPECT_EQ(UICamera::GetSelectedObject(), c.get());
}

// --- thresholds -----------------------------------------------------------------------------

TEST_F(EventTest, ClickAndDragThresholdsByScheme) {
    // The distances lie on either side of the limits. For touch both change between 39 and 41: the
    // drag starts and the click is lost. The mouse has two separate limits: 3 does nothing, 5
    // starts a drag but still clicks on release, 11 drags and no longer clicks. An empty moveFrame
    // means the move sends nothing.
    struct Case {
        const char* what;
        RuntimePlatform platform;
        float move;
        const char* moveFrame;
        const char* releaseFrame;
    } cases[] = {
        {"touch 39", RuntimePlatform::IPhonePlayer, 39, "", "B:OnPress(false) B:OnSelect(true) B:OnClick"},
        {"touch 41", RuntimePlatform::IPhonePlayer, 41, "B:OnDragStart B:OnDragOver(B) B:OnDrag(41,0)",
         "B:OnDragOut(B) B:OnDragEnd B:OnPress(false) B:OnSelect(true)"},
        {"mouse 3", RuntimePlatform::LinuxPlayer, 3, "", "B:OnPress(false) B:OnHover(true) B:OnSelect(true) B:OnClick"},
        {"mouse 5", RuntimePlatform::LinuxPlayer, 5, "B:OnDragStart B:OnDragOver(B) B:OnDrag(5,0)",
         "B:OnDragOut(B) B:OnDragEnd B:OnPress(false) B:OnHover(true) B:OnSelect(true) B:OnClick"},
        {"mouse 11", RuntimePlatform::LinuxPlayer, 11, "B:OnDragStart B:OnDragOver(B) B:OnDrag(11,0)",
         "B:OnDragOut(B) B:OnDragEnd B:OnPress(false) B:OnHover(true) B:OnSelect(true)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        auto root = Root(c.platform);
        // The button is large enough that even the longest move, 41, stays on it. The drag notes
        // then name B throughout, and a missing click can only come from the distance.
        auto b = Button(root->gameObject(), "B", 0, 0, 300, 300);
        engine::test::Step();
        Vector2 at = At(b.get());
        Mouse(T::MouseMove, at);
        Mouse(T::MouseDown, at);
        engine::test::Step();
        // Drops the hover and press notes, so that the next comparison holds only what the move
        // caused.
        TakeNotes();
        Mouse(T::MouseMove, at + Vector2(c.move, 0));
        engine::test::Step();
        EXPECT_EQ(Join(TakeNotes()), c.moveFrame);
        Mouse(T::MouseUp, at + Vector2(c.move, 0));
        engine::test::Step();
        EXPECT_EQ(Join(TakeNotes()), c.releaseFrame);
    }
}

TEST_F(EventTest, DraggingOntoAnotherObject) {
    // Both rows leave A for B; they differ in whether the total distance passes the touch
    // threshold, 20 in the first and 20 + 60 = 80 in the second. Only the second counts as a drop,
    // and it leaves A unselected.
    struct Case {
        const char* what;
        float beyond;  // extra movement over B before the release
        const char* releaseFrame;
    } cases[] = {
        // Under the drag threshold: a click path (A is selected) but no click.
        {"short", 0, "B:OnDragOut(A) A:OnDragEnd A:OnPress(false) A:OnSelect(true)"},
        // Past it: a drop on B.
        {"long", 60, "B:OnDragOut(A) A:OnDragEnd A:OnPress(false) B:OnDrop(A)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        auto root = Root();
        auto a = Button(root->gameObject(), "A", 0, 0, 40, 100);
        auto b = Button(root->gameObject(), "B", 120, 0, 200, 100);
        engine::test::Step();
        // The start is 10 right of A's centre. A reaches from -20 to 20 and B from 20 to 220, so a
        // move of 20 ends at 30, just inside B.
        Vector2 at = At(a.get(), Vector2(10, 0));
        Finger(T::TouchDown, 2, at);
        engine::test::Step();
        EXPECT_EQ(Join(TakeNotes()), "A:OnPress(true)");
        // 20 pixels: onto B, well under the touch threshold.
        Finger(T::TouchMove, 2, at + Vector2(20, 0));
        engine::test::Step();
        // Leaving the pressed object starts the drag even though 20 pixels alone would not. A is
        // first told that the drag is over itself, then that it left, then B that it arrived. The
        // argument is the object being dragged, the name in front is the receiver.
        EXPECT_EQ(Join(TakeNotes()), "A:OnDragStart A:OnDragOver(A) A:OnDragOut(A) B:OnDragOver(A) A:OnDrag(20,0)");
        if (c.beyond > 0) {
            Finger(T::TouchMove, 2, at + Vector2(20 + c.beyond, 0));
            engine::test::Step();
            // OnDrag carries the movement since the previous frame, so this is 60 and not the 80
            // travelled since the press.
            EXPECT_EQ(Join(TakeNotes()), "A:OnDrag(60,0)");
        }
        Finger(T::TouchUp, 2, at + Vector2(20 + c.beyond, 0));
        engine::test::Step();
        EXPECT_EQ(Join(TakeNotes()), c.releaseFrame);
        // The lift has to end the press and remove the touch record as well; a record left over
        // would count as a held finger.
        EXPECT_EQ(UICamera::CountPressedPointers(), 0);
        EXPECT_TRUE(UICamera::touchPointers.empty());
    }
}

TEST_F(EventTest, ReleaseOverEmptySpace) {
    auto root = Root();
    auto a = Button(root->gameObject(), "A", 0, 0, 40, 40);
    engine::test::Step();
    // The finger starts at the centre of a 40-wide button, so a move of 100 ends over nothing.
    Vector2 at = At(a.get());
    Finger(T::TouchDown, 1, at);
    engine::test::Step();
    TakeNotes();
    Finger(T::TouchMove, 1, at + Vector2(100, 0));
    engine::test::Step();
    // OnDrag still goes to A although the finger is no longer over it. No other object gets an
    // OnDragOver, as there is none under the finger.
    EXPECT_EQ(Join(TakeNotes()), "A:OnDragStart A:OnDragOver(A) A:OnDragOut(A) A:OnDrag(100,0)");
    Finger(T::TouchUp, 1, at + Vector2(100, 0));
    engine::test::Step();
    // With nothing under the finger there is no OnDrop, and 100 pixels is past the touch
    // threshold, so A is neither selected nor clicked.
    EXPECT_EQ(Join(TakeNotes()), "A:OnDragEnd A:OnPress(false)");
    EXPECT_EQ(UICamera::GetSelectedObject(), nullptr);
}

// --- double clicks ---------------------------------------------------------------------------

TEST_F(EventTest, DoubleClickTiming) {
    // The first click of the run is no double click, however early it comes.
    {
        auto root = Root(RuntimePlatform::LinuxPlayer);
        auto b = Button(root->gameObject(), "B", 0, 0);
        engine::test::Step();
        // Precondition of this part: the clock must still be near zero, where a last click time
        // that starts at 0 would look like a click a moment ago.
        ASSERT_LT(uikit::UIRealClock::GetTime(), 0.1f);
        Tap(At(b.get()));
        EXPECT_EQ(Join(TakeNotes()), "B:OnPress(true) B:OnPress(false) B:OnHover(true) B:OnSelect(true) B:OnClick");
    }
    // The limit lies between the second and third rows: 6 frames of 0.05 s are 0.30 s and still
    // count, 8 frames are 0.40 s and do not.
    struct Case {
        int framesBetween;  // 0.05 s each, release to release
        bool doubleClick;
    } cases[] = {{2, true}, {6, true}, {8, false}, {20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesBetween);
        Fresh(0.05);
        auto root = Root(RuntimePlatform::LinuxPlayer);
        auto b = Button(root->gameObject(), "B", 0, 0);
        engine::test::Step(2);
        Vector2 at = At(b.get());
        Tap(at);
        TakeNotes();
        // The second Tap spends two frames itself, one for the press and one for the release. For
        // 6 frames between releases this waits 4, and for 2 it waits none.
        engine::test::Step(c.framesBetween - 2);
        Tap(at);
        std::string notes = Join(TakeNotes());
        EXPECT_EQ(notes.find("OnDoubleClick") != std::string::npos, c.doubleClick) << notes;
        // The plain click is sent in each case; a double click comes in addition to it, not in its
        // place.
        EXPECT_NE(notes.find("B:OnClick"), std::string::npos) << notes;
    }
}

TEST_F(EventTest, ARepeatedTapOfTheFingerIsADoubleClick) {
    auto root = Root();
    auto b = Button(root->gameObject(), "B", 0, 0);
    engine::test::Step();
    Vector2 at = At(b.get());
    Tap(at);
    EXPECT_EQ(Join(TakeNotes()), "B:OnPress(true) B:OnPress(false) B:OnSelect(true) B:OnClick");
    engine::test::Step(5);  // a new touch record: only the tap count can tell
    Tap(at);
    // No OnSelect this time because B is already selected, and OnClick comes before OnDoubleClick.
    // A handler for both therefore runs for the click first.
    EXPECT_EQ(Join(TakeNotes()), "B:OnPress(true) B:OnPress(false) B:OnClick B:OnDoubleClick");
}

// --- raycast -----------------------------------------------------------------------------------

TEST_F(EventTest, RaycastRanksByPanelAndElementDepth) {
    // Handles to the objects that a case's change may alter. All three buttons share one centre,
    // so a single point tests them against each other.
    struct Scene {
        Handle<GameObject> near, under, over, high;
    };
    auto build = [&] {
        Scene sc;
        auto root = Root();
        auto panelOf = [&](int depth) {
            Handle<GameObject> go = uikit::UITools::AddChild(root->gameObject());
            go->AddComponent<uikit::UIRenderPanel>()->SetDepth(depth);
            return go;
        };
        // The rank is the panel's depth times 1000 plus the element's depth. Near gets 1000 + 50 =
        // 1050 and Under 2000 + 1 = 2001, so a high element depth in a lower panel does not lift
        // it over the next panel.
        Handle<GameObject> low = panelOf(1);
        sc.high = panelOf(2);
        // Nearer to the camera but in the lower panel: depth decides, not distance.
        sc.near = Button(low.get(), "Near", 0, 0, 200, 200, 50);
        sc.near->transform()->SetLocalPosition(Vector3(0, 0, -5));
        sc.under = Button(sc.high.get(), "Under", 0, 0, 200, 200, 1);
        sc.over = Button(sc.high.get(), "Over", 0, 0, 200, 200, 3);
        return sc;
    };
    // Raycast reports its winner through the static hoveredObject. It is cleared first, so the
    // name returned comes from this call and not from an earlier one.
    auto hitAt = [&](Vector2 p) {
        engine::RaycastHit hit;
        UICamera::hoveredObject = nullptr;
        bool ok = UICamera::Raycast(Vector3(p.x, p.y, 0), hit);
        return ok ? UICamera::hoveredObject->name() : std::string("nothing");
    };
    // Each change takes away or reorders one thing in the scene as built. Raising Under to element
    // depth 9 gives it 2009 against Over's 2003; switching off the higher panel's object removes
    // both and leaves Near.
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        const char* winner;
    } cases[] = {
        {"as built", [](Scene&) {}, "Over"},  // 2003 > 2001 > 1050
        {"hidden by alpha", [](Scene& sc) { sc.over->GetComponent<uikit::UIElement>()->SetAlpha(0); }, "Under"},
        {"hit check refuses",
         [](Scene& sc) {
             sc.over->GetComponent<uikit::UIElement>()->hitCheck.Add([](const Vector3&) { return false; });
         },
         "Under"},
        {"the last of two hit checks accepts",
         [](Scene& sc) {
             // The answers are not combined. With several checks the one added last decides, so
             // false then true accepts and the reverse order refuses.
             auto& checks = sc.over->GetComponent<uikit::UIElement>()->hitCheck;
             checks.Add([](const Vector3&) { return false; });
             checks.Add([](const Vector3&) { return true; });
         },
         "Over"},
        {"the last of two hit checks refuses",
         [](Scene& sc) {
             auto& checks = sc.over->GetComponent<uikit::UIElement>()->hitCheck;
             checks.Add([](const Vector3&) { return true; });
             checks.Add([](const Vector3&) { return false; });
         },
         "Under"},
        {"disabled element", [](Scene& sc) { sc.over->GetComponent<uikit::UIElement>()->SetEnabled(false); }, "Under"},
        {"element depths swapped", [](Scene& sc) { sc.under->GetComponent<uikit::UIElement>()->SetDepth(9); }, "Under"},
        {"higher panel gone", [](Scene& sc) { sc.high->SetActive(false); }, "Near"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Scene sc = build();
        engine::test::Step();
        // The point is taken before the change, because the change may disable Over or deactivate
        // the panel it sits in.
        Vector2 centre = At(sc.over.get());
        c.change(sc);
        // One more frame lets the panels take up the change before the raycast asks them.
        engine::test::Step();
        EXPECT_EQ(hitAt(centre), c.winner);
    }
}

TEST_F(EventTest, RaycastPassesOverWhatAClippedPanelCutsAway) {
    auto root = Root();
    Handle<GameObject> clipGo = uikit::UITools::AddChild(root->gameObject());
    Handle<uikit::UIRenderPanel> clipped = clipGo->AddComponent<uikit::UIRenderPanel>();
    // The higher depth ranks this panel's button above Behind, so Behind can win only where
    // clipping removes the other.
    clipped->SetDepth(5);
    clipped->SetClipping(uikit::PanelClipping::SoftEdge);
    // The region is centre and size, so the window reaches from -50 to 50 on each axis, while the
    // button's collider is 300 wide and reaches from -150 to 150.
    clipped->SetBaseClipRegion(engine::Vector4(0, 0, 100, 100));
    auto inside = Button(clipGo.get(), "Clipped", 0, 0, 300, 100);
    auto behind = Button(root->gameObject(), "Behind", 0, 0, 300, 100);
    engine::test::Step(2);
    // Offsets are measured from the clipped button's centre. hoveredObject is read only after a
    // successful raycast, so it needs no clearing here.
    auto hitAt = [&](Vector2 offset) {
        engine::RaycastHit hit;
        Vector2 p = At(inside.get(), offset);
        return UICamera::Raycast(Vector3(p.x, p.y, 0), hit) ? UICamera::hoveredObject->name() : std::string("nothing");
    };
    EXPECT_EQ(hitAt(Vector2(0, 0)), "Clipped");
    EXPECT_EQ(hitAt(Vector2(120, 0)), "Behind");  // outside the 100-wide clip window
    // With Behind gone, the point at 120 still lies on the clipped button's collider. This covers
    // the case of a single hit, which must pass the clipping test just as several do.
    behind->SetActive(false);
    engine::test::Step();
    // The only hit, clipped away: nothing.
    EXPECT_EQ(hitAt(Vector2(120, 0)), "nothing");
    EXPECT_EQ(hitAt(Vector2(0, 0)), "Clipped");
}

TEST_F(EventTest, RaycastDepthOfObjectsWithoutTheirOwnElement) {
    auto root = Root();
    // A collider with no element on or below it ranks at depth 0.
    Handle<GameObject> bare = uikit::UITools::AddChild(root->gameObject());
    bare->SetName("Bare");
    auto box = bare->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(100, 100, 0));
    // At depth -1 this button ranks below the bare collider's 0, so the two share a point and Bare
    // wins.
    auto negative = Button(root->gameObject(), "Negative", 0, 0, 100, 100, -1);
    engine::test::Step();
    engine::RaycastHit hit;
    Vector2 p = At(negative.get());
    ASSERT_TRUE(UICamera::Raycast(Vector3(p.x, p.y, 0), hit));
    EXPECT_EQ(UICamera::hoveredObject->name(), "Bare");

    // A collider whose child elements are all disabled is passed over.
    auto child = uikit::UITools::CreateWidget<uikit::UITextureQuad>(bare.get());
    child->SetMaterial(material.get());
    child->SetEnabled(false);
    engine::test::Step();
    ASSERT_TRUE(UICamera::Raycast(Vector3(p.x, p.y, 0), hit));
    EXPECT_EQ(UICamera::hoveredObject->name(), "Negative");
}

TEST_F(EventTest, AContainerTiedWithAnElementInsideItLeavesThePressToTheElement) {
    auto root = Root();
    // A drag area's collider (made first, no element of its own) over two
    // rows: it ranks at its lowest element's depth, the first row's.
    Handle<GameObject> area = uikit::UITools::AddChild(root->gameObject());
    area->SetName("Area");
    area->AddComponent<engine::BoxCollider>()->SetSize(Vector3(400, 400, 0));
    // Low's depth of 3 is also the lowest in the area, so the area ranks at 3 as well and the tie
    // must go to Low. High's 6 beats the area without a tie.
    auto low = Button(area.get(), "Low", 0, 0, 100, 100, 3);
    auto high = Button(area.get(), "High", 150, 0, 100, 100, 6);
    engine::test::Step();
    engine::RaycastHit hit;
    // The third point lies 120 above Low's centre, outside both 100-high rows but inside the
    // 400-high area, which shows that the area can still be hit where no row covers it.
    const struct {
        Vector2 at;
        const char* reached;
    } cases[] = {{At(low.get()), "Low"}, {At(high.get()), "High"}, {At(low.get(), {0, 120}), "Area"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(UICamera::Raycast(Vector3(c.at.x, c.at.y, 0), hit));
        EXPECT_EQ(UICamera::hoveredObject->name(), c.reached);
    }
}

TEST_F(EventTest, RaycastModesAndTheViewportEdge) {
    auto root = Root();
    // The button is larger than the 1136 by 640 screen, so there is something to hit at every
    // point on it and a miss can only come from the viewport test.
    auto b = Button(root->gameObject(), "B", 0, 0, 2000, 2000);
    engine::test::Step();
    engine::RaycastHit hit;
    // Both corners of the screen count as inside, one pixel beyond does not. A NaN coordinate has
    // to be refused too, although comparisons with it are false whichever way they are written.
    struct Case {
        Vector2 point;
        bool hits;
    } cases[] = {
        {{0, 0}, true},  // the edges are inside
        {{1136, 640}, true}, {{-1, 0}, false},
        {{0, 641}, false},   {{std::numeric_limits<float>::quiet_NaN(), 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(UICamera::Raycast(Vector3(c.point.x, c.point.y, 0), hit), c.hits);
        // The hit is shared by all the cases, so a miss has to reset it; otherwise the collider of
        // the last success would still be in it.
        if (!c.hits) EXPECT_EQ(hit.collider, nullptr);
    }
    // The point is the middle of the screen. The same one is used for the rest of the test, so
    // only the mode or the mask can change the result.
    camera->raycastMode = uikit::UIRaycastMode::Physics3D;
    EXPECT_TRUE(UICamera::Raycast(Vector3(568, 320, 0), hit));
    camera->raycastMode = 3;  // no such mode: hits nothing
    EXPECT_FALSE(UICamera::Raycast(Vector3(568, 320, 0), hit));
    // The event layer mask is and-ed with the camera's culling mask.
    camera->raycastMode = uikit::UIRaycastMode::ElementDepth;
    // An empty event mask leaves no layer whatever the culling mask holds, so nothing can be hit.
    camera->eventLayerMask = 0;
    EXPECT_FALSE(UICamera::Raycast(Vector3(568, 320, 0), hit));
}

// --- the camera list --------------------------------------------------------------------------

TEST_F(EventTest, CameraListOrderAndTheMainEventCamera) {
    // The depth is set before the UICamera is added, so it is already there when the event camera
    // joins the sorted list.
    auto makeCam = [](const char* name, float depth, int mask) {
        Handle<GameObject> go = GameObject::Create(name);
        auto cam = go->AddComponent<engine::Camera>();
        cam->SetDepth(depth);
        cam->SetCullingMask(mask);
        return go->AddComponent<UICamera>();
    };
    auto a = makeCam("a", 1, 1 << 3);
    auto b = makeCam("b", 5, 1 << 4);
    auto c = makeCam("c", 1, 1 << 3);  // same depth as a, enabled later
    ASSERT_EQ(UICamera::cameraList.size, 3);
    // Highest depth first: b with 5, then a and c with 1 each. Equal depths keep the order in
    // which they were enabled.
    EXPECT_EQ(UICamera::cameraList.buffer[0], b);
    EXPECT_EQ(UICamera::cameraList.buffer[1], a);
    EXPECT_EQ(UICamera::cameraList.buffer[2], c);
    EXPECT_EQ(UICamera::GetMainEventCamera(), b.get());
    // Both a and c show layer 3; the first match in list order answers, which is a.
    EXPECT_EQ(UICamera::FindCameraForLayer(3), a.get());
    EXPECT_EQ(UICamera::FindCameraForLayer(35), a.get());  // layers wrap at 32
    EXPECT_EQ(UICamera::FindCameraForLayer(4), b.get());
    // No camera's mask contains layer 7, and the lookup then gives null instead of falling back to
    // the main camera.
    EXPECT_EQ(UICamera::FindCameraForLayer(7), nullptr);
    // The kit's camera lookup goes through the same list.
    EXPECT_EQ(uikit::UITools::FindCameraForLayer(4), b->GetCachedCamera());

    // Deactivating the object and disabling the component both take a camera off the list, and the
    // next one in order becomes the main event camera.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(UICamera::GetMainEventCamera(), a.get());
    a->SetEnabled(false);
    EXPECT_EQ(UICamera::GetMainEventCamera(), c.get());
    EXPECT_EQ(UICamera::cameraList.size, 1);
    EXPECT_EQ(UICamera::GetMainCamera(), c->GetCachedCamera());
}

TEST_F(EventTest, AUIRootBuiltAboveAnotherEventCameraIsAskedFirst) {
    // An event camera that exists before the root, at depth 5. The new root's camera is expected
    // at 6, one above it, which puts it in front although it was added later.
    Handle<GameObject> other = GameObject::Create("other ui");
    other->AddComponent<engine::Camera>()->SetDepth(5);
    auto older = other->AddComponent<UICamera>();
    auto root = Root();
    UICamera* newer = root->gameObject()->GetComponentInChildren<UICamera>().get();
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(newer->GetCachedCamera()->depth(), 6.0f);
    ASSERT_EQ(UICamera::cameraList.size, 2);
    EXPECT_EQ(UICamera::cameraList.buffer[0].get(), newer) << "highest camera depth first";
    EXPECT_EQ(UICamera::cameraList.buffer[1], older);
    EXPECT_EQ(UICamera::GetMainEventCamera(), newer);
}

// --- keys and the controller --------------------------------------------------------------------

TEST_F(EventTest, SubmitAndCancelKeysOnTheSelection) {
    auto root = Root(RuntimePlatform::LinuxPlayer);
    auto b = Button(root->gameObject(), "B", 0, 0);
    engine::test::Step();
    UICamera::SetSelectedObject(b.get());
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "B:OnSelect(true)");

    // Return acts on the selected object like a pointer: key down presses it, key up releases and
    // clicks it. No OnSelect follows, as B is already selected.
    Key(T::KeyDown, KeyCode::Return);
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "B:OnPress(true)");
    Key(T::KeyUp, KeyCode::Return);
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "B:OnPress(false) B:OnClick");

    // A cancel key configured as joystick button 1 still reports Escape,
    // while the current key is the button; the selection goes at the end of
    // the frame.
    int keySeen = -1;
    camera->cancelKeyPrimary = 0;
    camera->cancelKeySecondary = 331;
    // Reads currentKey from inside the handler, since the notes record only the argument that
    // OnKey was given.
    struct KeyWatch : engine::MonoBehaviour {
        int* seen = nullptr;
        void OnKey(int) { *seen = UICamera::currentKey; }
    };
    // OnKey is registered under its name so that the notification can find it. The registrar is
    // static, so the class is registered once however often the test body runs.
    static const engine::ClassRegistrar kWatch =
        engine::Class<KeyWatch>("KitTestKeyWatch").Base<engine::MonoBehaviour>().Method("OnKey", &KeyWatch::OnKey);
    // The component writes through a pointer to a local of this test, so keySeen has to outlive
    // the last OnKey it can receive.
    b->AddComponent<KeyWatch>()->seen = &keySeen;
    Key(T::KeyDown, 331);
    engine::test::Step();
    // The key is reported before the selection is dropped, so B is still the selected object when
    // it hears of the cancel.
    EXPECT_EQ(Join(TakeNotes()), "B:OnKey(27) B:OnSelect(false)");
    EXPECT_EQ(keySeen, 331);
    EXPECT_EQ(UICamera::GetSelectedObject(), nullptr);
}

TEST_F(EventTest, ArrowKeysWasdAndTab) {
    auto root = Root(RuntimePlatform::LinuxPlayer);
    auto b = Button(root->gameObject(), "B", 0, 0);
    engine::test::Step();
    UICamera::SetSelectedObject(b.get());
    engine::test::Step();
    TakeNotes();
    camera->controllerEnabled = false;  // the keys' own axes would add nothing new here
    // The letter codes follow one another from KeyCode::A, so W is A + 22. W, S, A and D give the
    // same codes as the arrows, in the order up, down, left, right, and they stop doing so while a
    // text field has the focus.
    struct Case {
        int key;
        bool textFocus;
        const char* notes;
    } cases[] = {
        {KeyCode::UpArrow, false, "B:OnKey(273)"},
        {KeyCode::A + ('w' - 'a'), false, "B:OnKey(273)"},
        {KeyCode::A + ('s' - 'a'), false, "B:OnKey(274)"},
        {KeyCode::A, false, "B:OnKey(276)"},
        {KeyCode::A + ('d' - 'a'), false, "B:OnKey(275)"},
        {KeyCode::Tab, false, "B:OnKey(9)"},
        // A text field has the focus: letters type, arrows still move.
        {KeyCode::A + ('w' - 'a'), true, ""},
        {KeyCode::A, true, ""},
        {KeyCode::DownArrow, true, "B:OnKey(274)"},
        {KeyCode::LeftArrow, true, "B:OnKey(276)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The flag is static and carries over from row to row, so it is set for each row, before
        // the key goes down.
        UICamera::inputHasFocus = c.textFocus;
        Key(T::KeyDown, c.key);
        engine::test::Step();
        EXPECT_EQ(Join(TakeNotes()), c.notes);
        // The key is let go and its notes dropped, so that no row starts with the last one's key
        // still held.
        Key(T::KeyUp, c.key);
        engine::test::Step();
        TakeNotes();
    }
}

TEST_F(EventTest, ControllerAxesRepeatAndShareOneDelay) {
    // Frames of 0.04 s do not divide the 0.25 s repeat evenly, which makes the frame of the second
    // report depend on how the delay is compared.
    Fresh(0.04);
    auto root = Root(RuntimePlatform::LinuxPlayer);
    auto b = Button(root->gameObject(), "B", 0, 0);
    engine::test::Step();
    UICamera::SetSelectedObject(b.get());
    engine::test::Step();
    TakeNotes();
    // With the keyboard off, only the stick can produce the OnKey notes counted below.
    camera->keyboardEnabled = false;

    Stick("Vertical", 0.75f);  // exactly the threshold: nothing
    engine::test::Step(3);
    EXPECT_EQ(Join(TakeNotes()), "");
    Stick("Vertical", 1.0f);
    // Records which of 12 frames brought a note. They cover 0.48 s, enough for the first report
    // and one repeat.
    std::vector<int> framesWithKey;
    for (int f = 0; f < 12; ++f) {
        engine::test::Step();
        if (!TakeNotes().empty()) framesWithKey.push_back(f);
    }
    // Every 0.25 s of real time, counted from the kit's clock.
    ASSERT_GE(framesWithKey.size(), 2u);
    // Six frames are 0.24 s, still short of the delay, so the repeat comes with the seventh.
    EXPECT_EQ(framesWithKey[1] - framesWithKey[0], 7);  // 0.28 s: the first frame past 0.25 s

    // Both sticks at once: only the vertical direction is reported.
    Stick("Vertical", 0.0f);
    // Ten centred frames are 0.4 s, longer than the repeat delay, so the next direction is not
    // held back by the last report.
    engine::test::Step(10);
    TakeNotes();
    Stick("Vertical", -1.0f);
    Stick("Horizontal", 1.0f);
    engine::test::Step();
    // 274 is down, from the vertical stick at -1. The horizontal stick is past its threshold too,
    // but gives no 275 in the same frame.
    EXPECT_EQ(Join(TakeNotes()), "B:OnKey(274)");
}

// --- scroll and tooltips --------------------------------------------------------------------------

TEST_F(EventTest, HoverScrollAndTooltips) {
    // Frames of 0.1 s, so that the wait for the tooltip can be counted in whole frames.
    Fresh(0.1);
    auto root = Root(RuntimePlatform::LinuxPlayer);
    auto a = Button(root->gameObject(), "A", -150, 0);
    auto b = Button(root->gameObject(), "B", 150, 0);
    engine::test::Step();
    Mouse(T::MouseMove, At(a.get()));
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "A:OnHover(true)");
    InputEvent wheel;
    wheel.type = T::MouseWheel;
    wheel.scroll = Vector2(0, -2);
    engine::InputEvents::Push(wheel);
    engine::test::Step();
    // The wheel's movement reaches the handler at a tenth of its size, with the sign kept: -2
    // arrives as -0.2.
    EXPECT_EQ(Join(TakeNotes()), "A:OnScroll(-0.2)");

    // The tooltip after a second of hovering, and hidden on the way out.
    engine::test::Step(8);
    EXPECT_EQ(Join(TakeNotes()), "");
    engine::test::Step(3);
    EXPECT_EQ(Join(TakeNotes()), "A:OnTooltip(true)");
    Mouse(T::MouseMove, At(b.get()));
    engine::test::Step();
    // The old object's tooltip goes first, then its hover, and only then does the new object hear
    // that it is hovered.
    EXPECT_EQ(Join(TakeNotes()), "A:OnTooltip(false) A:OnHover(false) B:OnHover(true)");

    // Shift shows a pending tooltip at once; a press hides it.
    Key(T::KeyDown, KeyCode::LeftShift);
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "B:OnTooltip(true)");
    // The tooltip is hidden before the press is announced, so a press handler no longer has it on
    // screen.
    Mouse(T::MouseDown, At(b.get()));
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "B:OnTooltip(false) B:OnPress(true)");
}

// --- pauses and lost touches ------------------------------------------------------------------------

TEST_F(EventTest, PauseReleasesEveryPressWithoutAClick) {
    auto root = Root();
    auto b = Button(root->gameObject(), "B", 0, 0);
    engine::test::Step();
    Finger(T::TouchDown, 3, At(b.get()));
    engine::test::Step();
    TakeNotes();
    ASSERT_TRUE(UICamera::IsPressed(b.get()));
    // The pause message is sent straight to the camera and no Step follows; the releases have to
    // be complete when the call returns.
    camera->SendMessage("OnApplicationPause", true);
    std::string notes = Join(TakeNotes());
    EXPECT_NE(notes.find("B:OnPress(false)"), std::string::npos) << notes;
    EXPECT_EQ(notes.find("OnClick"), std::string::npos) << notes;
    EXPECT_FALSE(UICamera::IsPressed(b.get()));
    // The touch records go too, not just their pressed state, so the finger that is still down
    // does not carry on as the old press.
    EXPECT_TRUE(UICamera::touchPointers.empty());
}

// Minimising the window while the mouse holds a button (the window goes to
// the background, then loses the focus, which lets the button go) releases
// the button without a click.
TEST_F(EventTest, GoingToTheBackgroundReleasesAHeldButtonWithoutAClick) {
    auto root = Root();
    auto b = Button(root->gameObject(), "B", 0, 0);
    engine::test::Step();
    Mouse(T::MouseDown, At(b.get()));
    engine::test::Step();
    TakeNotes();
    ASSERT_TRUE(UICamera::IsPressed(b.get()));
    // The release happens inside this call, before another frame runs, which is why the notes can
    // be read straight after it.
    engine::Application::SetInBackground(true);
    std::string notes = Join(TakeNotes());
    EXPECT_NE(notes.find("B:OnPress(false)"), std::string::npos) << notes;
    EXPECT_FALSE(UICamera::IsPressed(b.get()));
    // The focus loss arrives after the button has already been released. It must not release it a
    // second time or turn the release into a click.
    engine::InputEvent focusLost;
    focusLost.type = T::FocusLost;
    engine::InputEvents::Push(focusLost);
    engine::test::Step(2);
    engine::Application::SetInBackground(false);
    engine::test::Step();
    // The notes from the background call are kept and the later ones appended, so both searches
    // cover the whole sequence. They are joined without a space, which does not matter to a search
    // for one name.
    notes += Join(TakeNotes());
    EXPECT_EQ(notes.find("OnClick"), std::string::npos) << notes;
    EXPECT_EQ(notes.find("OnPress(true)"), std::string::npos) << notes;
}

// A finger lifted while no event camera ran never shows its end to the
// camera; its record is released (no click) as soon as touches are
// processed again, and IsPressed does not stay true.
TEST_F(EventTest, ATouchThatLostItsFingerIsReleased) {
    auto root = Root();
    auto b = Button(root->gameObject(), "B", 0, 0);
    engine::test::Step();
    const Vector2 at = At(b.get());
    Finger(T::TouchDown, 3, at);
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "B:OnPress(true)");
    ASSERT_TRUE(UICamera::IsPressed(b.get()));

    // While the camera is disabled the finger's lift passes through the input service without it,
    // so the record keeps its press.
    camera->SetEnabled(false);
    Finger(T::TouchUp, 3, at);
    engine::test::Step(2);
    EXPECT_TRUE(UICamera::IsPressed(b.get()));  // nobody looked
    camera->SetEnabled(true);
    // The capture starts only here, so that the count below covers just the frame that finds the
    // lost touch.
    engine::test::LogCapture log;
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "B:OnPress(false) B:OnSelect(true)");  // released as a pause would: no click
    EXPECT_FALSE(UICamera::IsPressed(b.get()));
    EXPECT_TRUE(UICamera::touchPointers.empty());
    EXPECT_EQ(log.Count(engine::LogType::Log, "touch 3 went away without being lifted"), 1);

    // With multi-touch off the one record is id 1: a second finger is not
    // looked at, and when the first lifts, the second takes over as id 1.
    camera->multiTouchEnabled = false;
    Finger(T::TouchDown, 4, at);
    // The two fingers go down in the same frame and 500 pixels apart, so a second press or a
    // second record would be noticed.
    Finger(T::TouchDown, 5, at + Vector2(500, 0));
    engine::test::Step();
    EXPECT_EQ(Join(TakeNotes()), "B:OnPress(true)");
    EXPECT_EQ(UICamera::touchPointers.size(), 1u);
    // The record is stored under 1, not under the finger's own id of 4.
    EXPECT_EQ(UICamera::touchPointers.count(1), 1u);
}

// --- delivery -----------------------------------------------------------------------------------------

TEST_F(EventTest, NotificationsFromHandlersAreDroppedUnlessDirect) {
    auto root = Root();
    auto a = Button(root->gameObject(), "A", -150, 0);
    auto b = Button(root->gameObject(), "B", 150, 0);
    // Calls back into the event camera from inside a notification, which is the situation that
    // separates Notify from NotifyDirect.
    struct Nested : engine::MonoBehaviour {
        engine::GameObject* other = nullptr;
        bool direct = false;
        void OnDragStart() {
            // As a drag that hands the gesture to a copy tells the original.
            if (direct)
                UICamera::NotifyDirect(other, "OnPress", false);
            else
                UICamera::Notify(other, "OnPress", false);
        }
    };
    static const engine::ClassRegistrar kNested = engine::Class<Nested>("KitTestNested")
                                                      .Base<engine::MonoBehaviour>()
                                                      .Method("OnDragStart", &Nested::OnDragStart);
    auto nested = a->AddComponent<Nested>();
    nested->other = b.get();
    UICamera::eventObserver = root->gameObject();  // copies go there too (it records nothing)
    engine::test::Step();
    // The plain call is tried first, then the direct one, with the same component and the same
    // gesture, so the only difference in the notes is B's line.
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        nested->direct = direct;
        Finger(T::TouchDown, 1, At(a.get()));
        engine::test::Step();
        TakeNotes();
        // 45 pixels is past the touch threshold, so the drag starts, and the move is vertical and
        // stays on A, so no OnDragOut mixes in.
        Finger(T::TouchMove, 1, At(a.get(), Vector2(0, 45)));
        engine::test::Step();
        std::string notes = Join(TakeNotes());
        // The direct notification is delivered on the spot: B hears it after A's OnDragStart and
        // before A's OnDragOver.
        EXPECT_EQ(notes, direct ? "A:OnDragStart B:OnPress(false) A:OnDragOver(A) A:OnDrag(0,45)"
                                : "A:OnDragStart A:OnDragOver(A) A:OnDrag(0,45)");
        // The flag must be down again once the frame is over; were it to stay up, later
        // notifications would be dropped as nested ones.
        EXPECT_FALSE(UICamera::notifying);
        Finger(T::TouchUp, 1, At(a.get(), Vector2(0, 45)));
        engine::test::Step();
        TakeNotes();
    }
    // Nothing reaches an inactive target, nor its observer copy.
    b->SetActive(false);
    UICamera::Notify(b.get(), "OnClick");
    UICamera::Notify(nullptr, "OnClick");
    EXPECT_EQ(Join(TakeNotes()), "");
}

// --- the services offered to the layer below ---------------------------------------------------------------------

TEST_F(EventTest, TheKitsServicesReachTheEventCamera) {
    int resized = 0;
    // Kept in a named callback so that the same one can be removed at the end. It refers to the
    // local counter and must not stay registered after the test.
    engine::Callback<void()> count([&] { ++resized; });
    uikit::ScreenResized().Add(count);
    auto root = Root();
    auto b = Button(root->gameObject(), "B", 0, 0);
    engine::test::Step();
    ASSERT_NE(camera, nullptr);  // UITools::CreateUI put one on its camera
    // The service hands out the engine cameras behind the event cameras, here exactly the one that
    // belongs to the root.
    EXPECT_EQ(engine::Service<uikit::IUIEventCameras>::Get()->Cameras(),
              std::vector<engine::Camera*>{camera->GetCachedCamera()});
    Finger(T::TouchDown, 0, At(b.get()));
    engine::test::Step();
    // The touched object counts as the hovered one, also when it is asked for through the service.
    EXPECT_EQ(engine::Service<uikit::IUIEventCameras>::Get()->HoveredObject(), b.get());
    engine::Screen::SetResolution(800, 600, false);
    engine::test::Step();
    // One change of resolution gives one call, made by the time the next frame has run.
    EXPECT_EQ(resized, 1);
    uikit::InstallInputServices();  // again: still one forwarder
    // A second forwarder would raise the count from 1 to 3 here instead of 2. The change also puts
    // back the 1136 by 640 screen that the raycast test's edge points are written for.
    engine::Screen::SetResolution(1136, 640, false);
    engine::test::Step();
    EXPECT_EQ(resized, 2);
    uikit::ScreenResized().Remove(count);
}
