// Scroll areas: scroll-bar values and sizes for content larger and smaller
// than the window, clamping, momentum from a drag step, the wheel, the
// conversion of older data, and a drag through the event camera that
// springs back and settles.
#include <vector>

#include "UikitTestSupport.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"

using namespace uikit::test;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::PanelClipping;
using uikit::ScrollDragResponse;
using uikit::ScrollMoveKind;
using uikit::UIScrollArea;
using uikit::UIScrollBarMeter;

namespace {

// Builds scroll areas with a centred window and items whose positions are known, so that every
// expected offset can be worked out by hand. Moving the content changes the area's local position
// and gives the panel's clip offset the opposite change, which keeps the window still on screen.
// Bars and area are linked both ways: a refresh writes the bars, and a bar set by hand moves the
// content. Most tests call the handlers directly with UICamera's static pointer state filled in.
// The last one sends real touches, for which the forwarder on each item passes the drag on to the
// area.
class Scroll : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        uikit::InstallInteractionServices();
        root = Root();
    }
    // An area with a w x h window centred on its object.
    Handle<UIScrollArea> Area(int moveKind, float w = 200, float h = 100) {
        auto go = uikit::UITools::AddChild(root->gameObject());
        go->SetName("Area");
        auto panel = go->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(1);
        panel->SetClipping(PanelClipping::CullOutside);
        panel->SetBaseClipRegion(Vector4(0, 0, w, h));
        Handle<UIScrollArea> area = go->AddComponent<UIScrollArea>();
        area->moveKind = moveKind;
        return area;
    }
    // A w x h item centred at (x, y) in the area.
    Handle<engine::GameObject> Item(UIScrollArea* area, const char* name, float x, float y, int w, int h) {
        auto go = Button(area->gameObject(), name, x, y, w, h, 2);
        go->AddComponent<uikit::UIScrollDragForwarder>();
        return go;
    }
    Handle<UIScrollBarMeter> Bar(int direction) {
        auto go = uikit::UITools::AddChild(root->gameObject());
        auto fg = uikit::UITools::CreateWidget<uikit::UITextureQuad>(go.get());
        auto bar = go->AddComponent<UIScrollBarMeter>();
        bar->SetForeground(fg.get());
        // The field is written directly, without the redraw of the setter; the direction takes
        // effect when the bar is next drawn.
        bar->fillDirection = direction;
        return bar;
    }
    Handle<uikit::UIRenderPanel> root;
};

}  // namespace

// For larger content the value is the hidden part before the window divided by all that is hidden,
// and the size is 1 - hidden / content. The tall item at y = -200 spans -450..50: 0 units are
// hidden above and 400 below, so the value is 0 and the size 1 - 400/500 = 0.2. For smaller
// content the value comes from the free space instead: 50 units on either side give 0.5.
TEST_F(Scroll, BarsFollowContentLargerAndSmallerThanTheWindow) {
    struct Case {
        int moveKind;
        float windowW, windowH;
        float itemX, itemY;
        int itemW, itemH;
        float value;
        float barSize;
        const char* why;
    } cases[] = {
        // The window spans -100..100 and -50..50.
        {ScrollMoveKind::Horizontal, 200, 100, 50, 0, 300, 20, 0.0f, 1 - 100.0f / 300, "wide, left edges aligned"},
        {ScrollMoveKind::Horizontal, 200, 100, -50, 0, 300, 20, 1.0f, 1 - 100.0f / 300, "wide, right edges aligned"},
        {ScrollMoveKind::Horizontal, 201, 100, 50, 0, 300, 20, 0.0f, 1 - 100.0f / 300, "an odd width loses a unit"},
        {ScrollMoveKind::Vertical, 200, 100, 0, -200, 20, 500, 0.0f, 0.2f, "tall, top edges aligned"},
        {ScrollMoveKind::Vertical, 200, 100, 0, 200, 20, 500, 1.0f, 0.2f, "tall, scrolled to the bottom"},
        {ScrollMoveKind::Horizontal, 200, 100, 0, 0, 100, 20, 0.5f, 0.99f, "narrow content in the middle"},
        {ScrollMoveKind::Horizontal, 200, 100, -50, 0, 100, 20, 0.0f, 0.99f, "narrow content at the left"},
    };
    for (const Case& c : cases) {
        auto area = Area(c.moveKind, c.windowW, c.windowH);
        Item(area.get(), "Item", c.itemX, c.itemY, c.itemW, c.itemH);
        const bool horizontal = c.moveKind == ScrollMoveKind::Horizontal;
        // Direction 3 runs from the top, so that value 0 means the top of the content.
        auto bar = Bar(horizontal ? 0 : 3);
        (horizontal ? area->horizontalBar : area->verticalBar) = bar.get();
        area->RefreshScrollBars(true);
        EXPECT_NEAR(bar->GetValue(), c.value, 1e-4f) << c.why;
        EXPECT_NEAR(bar->GetBarSize(), c.barSize, 1e-3f) << c.why;
        // Area and bar are switched off so that they take no part in the next case.
        area->gameObject()->SetActive(false);
        bar->gameObject()->SetActive(false);
    }
}

// With a width of 300 the left edge lies at itemX - 150. At 50.9 it is -99.1, within one unit of
// the window's edge at -100 and left alone; at 60 it is -90 and the content moves by -10.
TEST_F(Scroll, ClampingPullsContentInsideBeyondOneUnit) {
    struct Case {
        float itemX;
        bool instant;
        bool clamped;
        float afterX;
        const char* why;
    } cases[] = {
        {50.0f, true, false, 0.0f, "left edges aligned: inside"},
        {50.9f, true, false, 0.0f, "0.9 units out counts as inside"},
        {60.0f, true, true, -10.0f, "10 units out moves back at once"},
        {60.0f, false, true, 0.0f, "not instant: a spring starts, nothing moves yet"},
    };
    for (const Case& c : cases) {
        auto area = Area(ScrollMoveKind::Horizontal);
        Item(area.get(), "Item", c.itemX, 0, 300, 20);
        EXPECT_EQ(area->ClampToPanel(c.instant, true, true), c.clamped) << c.why;
        EXPECT_NEAR(area->transform()->localPosition().x, c.afterX, 1e-4f) << c.why;
        EXPECT_NEAR(area->GetPanel()->GetClipOffset().x, -c.afterX, 1e-4f) << c.why << ": the window stays";
        auto spring = area->GetComponent<uikit::UIPanelSpring>();
        // A spring is expected only when there is something to correct and the correction is not
        // instant. A missing spring counts as a disabled one.
        EXPECT_EQ(bool(spring && spring->enabled()), c.clamped && !c.instant) << c.why;
        area->gameObject()->SetActive(false);
    }
}

TEST_F(Scroll, ADragStepFeedsMomentumAlongTheAllowedAxis) {
    auto area = Area(ScrollMoveKind::Horizontal);
    Item(area.get(), "Item", 50, 0, 300, 20);
    // Without easing the first drag step moves the content in full, so a single call is enough to
    // check the numbers.
    area->easeDragStart = false;
    area->elasticEdges = false;
    engine::test::Step();  // the screen root scales the UI
    engine::Camera* cam = uikit::UICamera::GetMainCamera();
    // Finds where a screen point meets the plane through the area, so that expected movements are
    // in the same world units as the momentum.
    auto world = [&](Vector2 s) {
        engine::Ray ray = cam->ScreenPointToRay(Vector3(s.x, s.y, 0));
        float d = 0;
        engine::Plane(Vector3(0, 0, -1), area->transform()->position()).Raycast(ray, d);
        return ray.GetPoint(d);
    };
    uikit::UIPointerState pointer;
    // UICamera refers to this local object until the pointer is cleared at the end of the test.
    uikit::UICamera::currentPointer = &pointer;
    uikit::UICamera::currentCamera = cam;
    uikit::UICamera::currentPointerId = 0;
    // The press takes its starting point from the last hit, so it has to be set before
    // HandlePress.
    uikit::UICamera::lastHit.point = world({568, 320});
    area->HandlePress(true);
    pointer.position = Vector2(548, 330);
    area->HandleDrag();
    const Vector3 offset = world({548, 330}) - world({568, 320});
    // Momentum starts at zero, and one step adds 0.35 * 0.67 = 0.2345 of the world movement. The
    // local position below moves by the full 20 units.
    EXPECT_NEAR(area->GetMomentum().x, offset.x * 0.35f * 0.67f, 1e-6f);
    EXPECT_EQ(area->GetMomentum().y, 0.0f) << "vertical movement is dropped";
    EXPECT_EQ(area->GetDragTouchId(), 0);
    EXPECT_EQ(pointer.clickMode, uikit::UIClickMode::WithinThreshold);
    // In local units the content moved 20 to the left.
    EXPECT_NEAR(area->transform()->localPosition().x, -20.0f, 0.01f);
    EXPECT_NEAR(area->GetPanel()->GetClipOffset().x, 20.0f, 0.01f);
    uikit::UICamera::currentPointer = nullptr;
}

// The left edge starts at 60 - 150 = -90, so dragging to the right only widens the gap.
// elasticEdges keeps its default here, unlike in the test above.
TEST_F(Scroll, ElasticEdgesHalveDragsBeyondAnEdge) {
    auto area = Area(ScrollMoveKind::Horizontal);
    Item(area.get(), "Item", 60, 0, 300, 20);  // already 10 units beyond the left edge
    area->easeDragStart = false;
    // Keeping the content inside is turned off so that the position read afterwards is the result
    // of the drag alone.
    area->keepInsidePanel = false;
    engine::test::Step();
    uikit::UIPointerState pointer;
    uikit::UICamera::currentPointer = &pointer;
    uikit::UICamera::currentCamera = uikit::UICamera::GetMainCamera();
    engine::Camera* cam = uikit::UICamera::GetMainCamera();
    engine::Ray r0 = cam->ScreenPointToRay(Vector3(568, 320, 0));
    float d = 0;
    engine::Plane(Vector3(0, 0, -1), area->transform()->position()).Raycast(r0, d);
    uikit::UICamera::lastHit.point = r0.GetPoint(d);
    area->HandlePress(true);
    pointer.position = Vector2(588, 320);
    area->HandleDrag();
    EXPECT_NEAR(area->transform()->localPosition().x, 10.0f, 0.01f) << "20 units of drag move 10";
    uikit::UICamera::currentPointer = nullptr;
}

TEST_F(Scroll, WheelStepsOfAlternatingSignResetTheAccumulator) {
    auto area = Area(ScrollMoveKind::Vertical);
    Item(area.get(), "Item", 0, -200, 20, 500);
    struct Case {
        float delta;
        float accumulated;
    } cases[] = {{1, 0.25f}, {1, 0.5f}, {-1, -0.25f}, {-2, -0.75f}, {0, 0.0f}, {0.5f, 0.125f}};
    for (const Case& c : cases) {
        area->HandleScroll(c.delta);
        EXPECT_FLOAT_EQ(area->GetWheelAccumulator(), c.accumulated) << "delta " << c.delta;
    }
    area->wheelFactor = 0;
    area->HandleScroll(1);
    // The sum keeps its last value: with factor 0 the call neither adds to it nor clears it.
    EXPECT_FLOAT_EQ(area->GetWheelAccumulator(), 0.125f) << "wheel factor 0 turns the wheel off";
}

// An axis of all zeros means there is nothing to convert and the kind stays as it was. Scales
// other than 0 and 1 become Custom and are copied to customAxes. The older reset offset counts y
// from the top, so (1, 1) becomes pivot 8, the bottom right.
TEST_F(Scroll, OlderDataIsConvertedOnAwake) {
    struct Case {
        Vector3 axis;
        Vector2 reset;
        int moveKind;
        Vector2 customAxes;
        int restPivot;
    } cases[] = {
        {{0, 1, 0}, {0, 0}, ScrollMoveKind::Vertical, {1, 0}, 0},
        {{1, 1, 0}, {0, 0}, ScrollMoveKind::Both, {1, 0}, 0},
        {{0.5f, 1, 0}, {0, 0}, ScrollMoveKind::Custom, {0.5f, 1}, 0},
        {{1, 0, 0}, {0.5f, 0.5f}, ScrollMoveKind::Horizontal, {1, 0}, 4},
        {{0, 0, 0}, {1, 1}, ScrollMoveKind::Horizontal, {1, 0}, 8},
    };
    for (const Case& c : cases) {
        auto area = Area(ScrollMoveKind::Horizontal);
        area->legacyAxisScale = c.axis;
        area->legacyResetOffset = c.reset;
        // Adding the component has already run Awake once, before the older fields were filled in,
        // so it is called again by hand.
        area->Awake();
        EXPECT_EQ(area->moveKind, c.moveKind);
        EXPECT_EQ(area->customAxes, c.customAxes);
        EXPECT_EQ(area->restPivot, c.restPivot);
        // The older fields are cleared after conversion, so that a later Awake does not overwrite
        // newer settings with them.
        EXPECT_EQ(area->legacyAxisScale, Vector3(0, 0, 0));
        EXPECT_EQ(area->legacyResetOffset, Vector2(0, 0));
    }
    // A panel without clipping keeps its region for constraining.
    auto go = uikit::UITools::AddChild(root->gameObject());
    go->AddComponent<uikit::UIRenderPanel>();
    go->AddComponent<UIScrollArea>();
    EXPECT_EQ(go->GetComponent<uikit::UIRenderPanel>()->GetClipping(), PanelClipping::RegionOnly);
}

// The top at 350 has to meet the window's top at 50, which takes -300. At bar value 1 the bottom
// at -150 meets -50, which takes +100. The difference of 400 is the hidden part, 500 - 100.
TEST_F(Scroll, ResetToPivotAndBarMovesPlaceTheContent) {
    auto area = Area(ScrollMoveKind::Vertical);
    Item(area.get(), "Item", 0, 100, 20, 500);  // spans -150..350
    auto bar = Bar(3);
    area->verticalBar = bar.get();
    engine::test::Step();  // Start hooks the bar up
    area->ResetToPivot();
    // Top-left rest: the content's top meets the window's top (50).
    EXPECT_NEAR(area->transform()->localPosition().y, -300.0f, 0.01f);
    EXPECT_NEAR(bar->GetValue(), 0.0f, 1e-4f);
    bar->SetValue(1.0f);
    EXPECT_NEAR(area->transform()->localPosition().y, 100.0f, 0.01f) << "the bar moved the content down to its end";
    // The area's own refresh does not move the content again.
    const Vector3 before = area->transform()->localPosition();
    // A refresh writes to the same bar whose changes move the content. The position must stay as
    // it is, or the two would keep driving each other.
    area->RefreshScrollBars(true);
    EXPECT_EQ(area->transform()->localPosition(), before);
    area->SetEnabled(false);
    area->transform()->SetLocalPosition(Vector3(0, 7, 0));
    area->ResetToPivot();
    EXPECT_EQ(area->transform()->localPosition().y, 7.0f) << "a disabled area does not reset";
}

TEST_F(Scroll, ADraggedListSpringsBackAndSettlesWithDragEndedTwice) {
    auto area = Area(ScrollMoveKind::Horizontal);
    for (int i = 0; i < 3; ++i)
        Item(area.get(), ("Cell" + std::to_string(i)).c_str(), -60.0f + 100 * float(i), 0, 80, 40);
    // The cells span -100..160; the window -100..100.
    int ended = 0;
    area->dragEnded.Add(engine::Callback<void()>([&ended] { ++ended; }));
    engine::test::Step(2);
    // The touch has to land on a cell, since the cell carries the forwarder that hands the drag to
    // the area.
    auto cell = area->transform()->GetChild(0)->gameObject();
    Vector2 at = At(cell);
    // Drag right by 120 pixels: beyond the left edge.
    Finger(engine::InputEvent::Type::TouchDown, 0, at);
    engine::test::Step();
    // Six moves of 20 pixels, each in its own frame, take the drag past its threshold and build up
    // momentum before the release.
    for (int i = 1; i <= 6; ++i) {
        Finger(engine::InputEvent::Type::TouchMove, 0, at + Vector2(20.0f * float(i), 0));
        engine::test::Step();
    }
    EXPECT_TRUE(area->IsDragInProgress());
    EXPECT_GT(area->transform()->localPosition().x, 0.0f);
    Finger(engine::InputEvent::Type::TouchUp, 0, at + Vector2(120, 0));
    engine::test::Step();
    EXPECT_EQ(ended, 1) << "the release";
    // The wait ends at the second notification; the limit of 240 frames keeps a missing one from
    // hanging the test.
    for (int i = 0; i < 240 && ended < 2; ++i) engine::test::Step();
    EXPECT_EQ(ended, 2) << "the momentum ran out";
    // The second notification does not mean that the content is back in place, so the spring gets
    // more frames to finish.
    engine::test::Step(90);
    // The tolerance is just over one unit because clamping accepts content that is up to about a
    // unit out.
    EXPECT_NEAR(area->transform()->localPosition().x, 0.0f, 1.01f) << "back with the left edges aligned";
    EXPECT_NEAR(area->GetPanel()->GetClipOffset().x, -area->transform()->localPosition().x, 1e-3f);
}
