// Drag movers, resizers and draggable views: the first drag step only sets
// the reference point, per-axis drag scales, plain drags leave no momentum,
// the wheel impulse, resizing by a handle within the limits, and a camera
// panned against the finger.
#include "UikitTestSupport.h"
#include "uikit/interact/UIDragMovers.h"
#include "uikit/interact/UIInteractionServices.h"

using namespace uikit::test;
using engine::Vector2;
using engine::Vector3;

namespace {

// Sends touches through the event camera to movers and resizers, and checks how far their targets
// follow while held and after the release. Each touch event gets a frame of its own, so that it is
// handled before the next one arrives. Part of a drag is used up before a target moves: the camera
// waits for its threshold, and the mover or resizer then takes its reference point. The expected
// distances are therefore shorter than the finger's path. The wheel and the draggable view are
// called directly, without a finger.
class Movers : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        uikit::InstallInteractionServices();
        root = Root();
    }
    // Press at `at`, then drag steps through `steps` with finger 0.
    void Drag(Vector2 at, std::initializer_list<Vector2> steps, bool release = true) {
        // The steps are offsets from the press point, not from one another: {20, 20}, {40, 40}
        // moves by 20 twice. With release set the list must not be empty, as the finger is lifted
        // at its last entry.
        Finger(engine::InputEvent::Type::TouchDown, 0, at);
        engine::test::Step();
        for (Vector2 s : steps) {
            Finger(engine::InputEvent::Type::TouchMove, 0, at + s);
            engine::test::Step();
        }
        if (release) {
            Finger(engine::InputEvent::Type::TouchUp, 0, at + *(steps.end() - 1));
            engine::test::Step();
        }
    }
    Handle<uikit::UIRenderPanel> root;
};

}  // namespace

TEST_F(Movers, DragMoverFollowsTheFingerAlongItsAllowedAxes) {
    struct Case {
        Vector3 dragScale;
        int response;
        bool movesY;
        bool coasts;
    } cases[] = {
        {{1, 1, 0}, uikit::ScrollDragResponse::Momentum, true, true},
        {{1, 0, 0}, uikit::ScrollDragResponse::Momentum, false, true},
        {{1, 1, 0}, uikit::ScrollDragResponse::Plain, true, false},
    };
    for (const Case& c : cases) {
        auto go = Button(root->gameObject(), "Handle", 0, 0, 120, 120, 1);
        auto mover = go->AddComponent<uikit::UIDragMover>();
        mover->target = go->transform();
        mover->SetDragScale(c.dragScale);
        mover->dragResponse = c.response;
        engine::test::Step(2);
        // Read after two frames of settling, so that only the drag counts as movement.
        const Vector3 start = go->transform()->localPosition();
        const Vector2 at = At(go.get());
        // The event camera's drag starts beyond its threshold; the first
        // step the mover sees only sets its reference point.
        Drag(at, {{0, 0}, {20, 20}, {40, 40}, {60, 60}, {80, 80}}, false);
        const Vector3 moved = go->transform()->localPosition() - start;
        // The finger travels 80 pixels per axis. The target must clearly follow, but the part
        // spent on the threshold and the reference point is not made up later.
        EXPECT_GT(moved.x, 10.0f);
        EXPECT_LT(moved.x, 80.5f) << "never more than the finger";
        if (c.movesY)
            EXPECT_NEAR(moved.y, moved.x, 1.0f);
        else
            EXPECT_EQ(moved.y, 0.0f);
        // The finger lifts where it last was, so the release adds no movement and whatever follows
        // is momentum.
        Finger(engine::InputEvent::Type::TouchUp, 0, at + Vector2(80, 80));
        engine::test::Step();
        const Vector3 released = go->transform()->localPosition();
        engine::test::Step(10);
        EXPECT_EQ(go->transform()->localPosition() != released, c.coasts);
        // The next case puts its button in the same place, so this one must be gone at once or it
        // could take the touch.
        engine::Object::DestroyImmediate(go.get());
    }
}

TEST_F(Movers, TheWheelPushesTheTargetAlongItsScrollMovement) {
    auto go = Button(root->gameObject(), "Handle", 0, 0, 120, 120, 1);
    auto mover = go->AddComponent<uikit::UIDragMover>();
    mover->target = go->transform();
    mover->scrollMovement = Vector3(0, 1, 0);
    engine::test::Step();
    const float before = go->transform()->position().y;
    mover->OnScroll(1);
    // The push is spread over frames as momentum, so several have to pass before the position is
    // compared.
    engine::test::Step(10);
    EXPECT_GT(go->transform()->position().y, before) << "positive wheel moves up";
    EXPECT_EQ(go->transform()->position().x, 0.0f);
}

// The handle sits on the quad's bottom right corner. A drag of (60, -40) starts counting at a
// quarter, (15, -10), which leaves 45 and 30 units: 200 + 45 = 245 and 100 + 30 = 130. For -150
// the rest is -112.5, and 87.5 is raised to the minimum of 150; for 300 it is 225, and 425 is cut
// to 280.
TEST_F(Movers, ResizerGrowsFromTheTopLeftCornerWithinItsLimits) {
    struct Case {
        Vector2 drag;
        int maxWidth;
        int width, height;
    } cases[] = {
        // The drag starts at the first step, a quarter of the way: the
        // element takes the movement from there on.
        {{60, -40}, 100000, 245, 130},
        {{-150, 0}, 100000, 150, 100},  // stops at the minimum width
        {{300, 0}, 280, 280, 100},      // and at the maximum
    };
    for (const Case& c : cases) {
        auto quad = uikit::UITools::CreateWidget<uikit::UITextureQuad>(root->gameObject());
        quad->SetDimensions(200, 100);
        quad->SetMaterial(material.get());
        auto handle = Button(root->gameObject(), "Corner", 100, -50, 30, 30, 3);
        auto resizer = handle->AddComponent<uikit::UIDragResizer>();
        resizer->target = quad;
        resizer->minWidth = 150;
        resizer->maxWidth = c.maxWidth;
        engine::test::Step(2);
        // Corner 1 is the top left. Taken in world space, it shows whether the position was
        // corrected along with the size.
        const Vector3 topLeft = quad->GetWorldCorners()[1];
        const Vector2 at = At(handle.get());
        Drag(at, {c.drag * 0.25f, c.drag * 0.5f, c.drag * 0.75f, c.drag, c.drag});
        EXPECT_NEAR(quad->width, c.width, 1) << c.drag.x;
        EXPECT_NEAR(quad->height, c.height, 1) << c.drag.y;
        EXPECT_NEAR((quad->GetWorldCorners()[1] - topLeft).magnitude(), 0.0f, 0.01f) << "the top-left corner stays";
        EXPECT_FALSE(resizer->IsDragging());
        engine::Object::DestroyImmediate(quad->gameObject());
        engine::Object::DestroyImmediate(handle.get());
    }
}

TEST_F(Movers, DraggableViewMovesAgainstTheFinger) {
    auto content = uikit::UITools::AddChild(root->gameObject());
    auto big = uikit::UITools::CreateWidget<uikit::UITextureQuad>(content.get());
    // The content is far larger than the view, so steps of ten pixels do not bring its edges into
    // play.
    big->SetDimensions(4000, 4000);
    auto camGo = uikit::UITools::AddChild(root->gameObject());
    camGo->SetName("View Camera");
    camGo->AddComponent<engine::Camera>();
    auto view = camGo->AddComponent<uikit::UIDraggableView>();
    EXPECT_FALSE(view->enabled()) << "no root for its bounds yet";
    view->rootForBounds = content->transform();
    // The view switched itself off when it was added without a root for its bounds, and setting
    // the root does not switch it on again.
    view->SetEnabled(true);
    engine::test::Step();
    // Drags are given in pixels and positions in UI units; this factor converts one into the
    // other.
    const float unit = root->GetScreenRoot()->GetPixelSizeAdjustment();
    view->Press(true);
    view->Drag(Vector2(10, 0));
    EXPECT_EQ(camGo->transform()->localPosition().x, 0.0f) << "the first step is eased";
    view->Drag(Vector2(10, 0));
    EXPECT_FLOAT_EQ(camGo->transform()->localPosition().x, -10.0f * unit);
    EXPECT_LT(view->GetMomentum().x, 0.0f);
    // The eased first step adds no momentum. The second adds its movement times 0.35 * 0.67 =
    // 0.2345, so -10 units give -2.345.
    EXPECT_NEAR(view->GetMomentum().x, -10.0f * unit * 0.35f * 0.67f, 1e-4f);
}
