// Screen roots (active height, pixel size, scale), screen anchors, screen
// stretches and the two camera fits, on several screen sizes.
#include "UikitTestSupport.h"
#include "engine/core/Reflection.h"
#include "engine/render/Model.h"
#include "uikit/UIScreenAnchor.h"
#include "uikit/panel/UICameraFit.h"
#include "uikit/panel/UIScreenStretch.h"

using namespace uikit::test;
using engine::GameObject;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::ScreenScalingStyle;
using uikit::StretchStyle;
using uikit::UIScreenAnchor;
using uikit::UIScreenAnchorSide;
using uikit::UIScreenRoot;
using uikit::UIScreenStretch;
using uikit::UITools;

namespace {

class Screens : public KitTest {};

// The distance has to stay strictly below eps. The default of 0.001 absorbs rounding from the
// root's small scale while still telling apart positions that differ by a thousandth of a unit or
// more.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) { return (a - b).magnitude() < eps; }

// Records the messages broadcast to it.
class Listener : public engine::MonoBehaviour {
public:
    // Each call adds one, so the counter can show both a missing call and a repeated one.
    int localized = 0;
    std::string last;
    void OnLocalize() { ++localized; }
    void OnNamed(std::string s) { last = std::move(s); }
};
// Broadcast names its target method as a string, so the two names given here must match the
// strings in the broadcast test. Renaming a method in the class alone does not change the name it
// is called by.
const engine::ClassRegistrar kListener = engine::Class<Listener>("ScreenTestListener")
                                             .Base<engine::MonoBehaviour>()
                                             .Method("OnLocalize", &Listener::OnLocalize)
                                             .Method("OnNamed", &Listener::OnNamed);

}  // namespace

// GetActiveHeight is the height of the virtual screen in units, and the pixel size is the number
// of units one screen pixel stands for. For most rows the second is the first divided by the
// screen height: 1136x640 gives 640 / 640 = 1, and with a fixed height of 720 it gives 720 / 640 =
// 1.125.
TEST_F(Screens, ActiveHeightAndPixelSizeForScreenShapes) {
    struct Case {
        int w, h, style, manual;
        int active;
        float pixel;
    };
    // Screens narrower than 3:2 are fitted to 960 units of width: 1024x768 gives 960 * 768 / 1024
    // = 720. Wider ones take their own height, held between 320 and 1536, so 200 becomes 320 and
    // 1600 becomes 1536. The 400x300 row combines both corrections in its pixel size: 320 / 300 *
    // 960 / 400 = 2.56, which is not 720 / 300. The manual height of 720 has no influence on the
    // FitScreen rows.
    const Case cases[] = {
        {1136, 640, ScreenScalingStyle::FitScreen, 720, 640, 1.0f},
        {960, 640, ScreenScalingStyle::FitScreen, 720, 640, 1.0f},  // exactly 1.5 counts as wide
        {1024, 768, ScreenScalingStyle::FitScreen, 720, 720, 960.0f / 1024},
        {2048, 1536, ScreenScalingStyle::FitScreen, 720, 720, 960.0f / 2048},
        {400, 300, ScreenScalingStyle::FitScreen, 720, 720, 2.56f},
        {600, 480, ScreenScalingStyle::FitScreen, 720, 768, 960.0f / 600},
        {480, 200, ScreenScalingStyle::FitScreen, 720, 320, 1.6f},
        {3000, 1600, ScreenScalingStyle::FitScreen, 720, 1536, 1536.0f / 1600},
        {1136, 640, ScreenScalingStyle::FixedHeight, 720, 720, 1.125f},
        {1024, 768, ScreenScalingStyle::FixedHeightAlt, 640, 640, 640.0f / 768},
    };
    // One root serves all rows, so each row has to set the resolution, the style and the manual
    // height before it reads a result. No frame is stepped in between: both getters answer from
    // the current values.
    auto root = GameObject::Create("root")->AddComponent<UIScreenRoot>();
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h, false);
        root->scalingStyle = c.style;
        root->manualHeight = c.manual;
        EXPECT_EQ(root->GetActiveHeight(), c.active) << c.w << "x" << c.h << " style " << c.style;
        EXPECT_NEAR(root->GetPixelSizeAdjustment(), c.pixel, 1e-5f) << c.w << "x" << c.h << " style " << c.style;
    }
    root->scalingStyle = ScreenScalingStyle::FixedHeight;
    root->manualHeight = 720;
    // The division is 720 / 2 = 360, so a height of zero never divides by zero.
    EXPECT_FLOAT_EQ(root->PixelSizeAdjustment(0), 360.0f) << "a height below 2 counts as 2";
    // An object with no root above it gets the neutral factor 1.
    EXPECT_EQ(UIScreenRoot::GetPixelSizeAdjustmentFor(GameObject::Create("outside").get()), 1.0f);
}

// The scale is 2 divided by the active height, so the virtual screen is 2 world units high on any
// screen. At 640 units this is 2 / 640 = 0.003125; at 1024x768 the active height is 720. A frame
// has to run after the resolution changes before the new scale can be read.
TEST_F(Screens, TheRootScalesItselfToTheActiveHeight) {
    auto root = GameObject::Create("root")->AddComponent<UIScreenRoot>();
    engine::test::Step(1);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 0.003125f);
    Screen::SetResolution(1024, 768, false);
    engine::test::Step(1);
    EXPECT_FLOAT_EQ(root->transform()->localScale().y, 2.0f / 720);
}

// The listeners sit on children of the roots, so the message has to travel down the hierarchy. The
// disabled root keeps its whole branch from hearing it, which is why lb stays at zero.
TEST_F(Screens, BroadcastReachesEveryEnabledRoot) {
    auto a = GameObject::Create("a")->AddComponent<UIScreenRoot>();
    auto b = GameObject::Create("b")->AddComponent<UIScreenRoot>();
    auto la = UITools::AddChild(a->gameObject())->AddComponent<Listener>();
    auto lb = UITools::AddChild(b->gameObject())->AddComponent<Listener>();
    b->SetEnabled(false);
    UIScreenRoot::Broadcast("OnLocalize");
    UIScreenRoot::Broadcast("OnNamed", engine::Value(std::string("zh")));
    EXPECT_EQ(la->localized, 1);
    EXPECT_EQ(la->last, "zh");
    EXPECT_EQ(lb->localized, 0);
    engine::test::LogCapture log;
    // An empty value cannot be passed as the string parameter of OnNamed, and the failed call is
    // logged as an error. Only root a is enabled and it has one listener, hence exactly one entry.
    UIScreenRoot::Broadcast("OnNamed", engine::Value());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

// An anchor takes the rectangle of its container, picks the point named by side, then adds
// relativeOffset as a share of the rectangle's size and pixelOffset in units. A panel without
// clipping stands for the whole virtual screen, a clipped one for its clip region.
TEST_F(Screens, AnchorsOnPanelsAndTheVirtualScreen) {
    auto root = MakeRoot();
    // The anchor object is always a child of the root, whatever its container is, so the container
    // supplies only the rectangle and not the parent.
    auto put = [&](engine::GameObject* container, int side, Vector2 pixel, Vector2 relative = {}) {
        auto a = UITools::AddChild(root->gameObject())->AddComponent<UIScreenAnchor>();
        a->container = container;
        a->side = side;
        a->pixelOffset = pixel;
        a->relativeOffset = relative;
        return a;
    };
    // The screen is 1136 x 640 units around the origin, so its top right corner is (568, 320) and
    // the offset leads to (558, 310). For leftHalf the left edge at -568 plus half of 1136 gives
    // 0, the same place as the centre.
    auto topRight = put(root->gameObject(), UIScreenAnchorSide::TopRight, {-10, -10});
    auto centre = put(root->gameObject(), UIScreenAnchorSide::Center, {});
    auto leftHalf = put(root->gameObject(), UIScreenAnchorSide::Left, {}, {0.5f, 0});

    auto clipped = UITools::AddChild(root->gameObject())->AddComponent<uikit::UIRenderPanel>();
    clipped->SetClipping(uikit::PanelClipping::SoftEdge);
    // The region is given as centre and size: centre (0, 50) and size 400 x 300 span x from -200
    // to 200 and y from -100 to 200. The middle of the bottom edge is therefore (0, -100).
    clipped->SetBaseClipRegion(Vector4(0, 50, 400, 300));
    auto bottom = put(clipped->gameObject(), UIScreenAnchorSide::Bottom, {});
    engine::test::Step(1);
    // World positions are brought back into the root's units, so the expected numbers do not
    // depend on the root's current scale.
    auto local = [&](UIScreenAnchor& a) { return root->transform()->InverseTransformPoint(a.transform()->position()); };
    EXPECT_TRUE(Near(local(*topRight), Vector3(558, 310, 0))) << local(*topRight).ToString();
    EXPECT_TRUE(Near(local(*centre), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(local(*leftHalf), Vector3(0, 0, 0)));
    EXPECT_EQ(bottom->rect, engine::Rect(-200, -100, 400, 300));
    EXPECT_TRUE(Near(local(*bottom), Vector3(0, -100, 0)));
    EXPECT_FALSE(topRight->enabled()) << "placed once, then off";

    // On a 4:3 screen the virtual screen is 960 units wide.
    Screen::SetResolution(1024, 768, false);
    engine::test::Step(1);  // the root rescales
    // The anchor has switched itself off by now, so no frame update would move it. The event
    // places it again at once, without another step. The root must have rescaled first, because
    // the new place is computed through its scale. Half of 960 x 720 is (480, 360), less 10 on
    // each axis.
    uikit::ScreenResized().Invoke();
    EXPECT_EQ(topRight->rect, engine::Rect(-480, -360, 960, 720));
    EXPECT_TRUE(Near(local(*topRight), Vector3(470, 350, 0))) << local(*topRight).ToString();
}

// With runOnlyOnce cleared the anchor stays enabled and reads its container again in every frame.
// The 40 x 20 box is centred on its position, so its top left corner is (-20, 10), and moving the
// box by 100 carries the anchor to (80, 10).
TEST_F(Screens, AnchorsFollowEveryFrameUnlessRunOnce) {
    auto root = MakeRoot();
    auto box = UITools::CreateWidget<uikit::UIElement>(root->gameObject());
    box->SetDimensions(40, 20);
    auto a = UITools::AddChild(root->gameObject())->AddComponent<UIScreenAnchor>();
    a->container = box->gameObject();
    a->side = UIScreenAnchorSide::TopLeft;
    a->runOnlyOnce = false;
    engine::test::Step(1);
    EXPECT_TRUE(Near(a->transform()->localPosition(), Vector3(-20, 10, 0)));
    box->transform()->SetLocalPosition(Vector3(100, 0, 0));
    engine::test::Step(1);
    EXPECT_TRUE(Near(a->transform()->localPosition(), Vector3(80, 10, 0)));
    EXPECT_TRUE(a->enabled());

    auto none = UITools::AddChild(root->gameObject())->AddComponent<UIScreenAnchor>();
    none->uiCamera = nullptr;
    none->gameObject()->SetLayer(20);  // no camera draws it
    engine::test::Step(1);
    EXPECT_TRUE(none->enabled()) << "without container and camera nothing happens, and it stays on";
}

// While a legacy animation on the object plays, neither an anchor nor a
// stretch touches the object; once it has stopped they take over again.
TEST_F(Screens, APlayingAnimationHoldsOffAnchorsAndStretches) {
    // The clip slides x from 0 to 10 within one second and leaves y at zero. The anchor would give
    // (-20, 10), so a positive x together with a zero y can only come from the animation.
    auto clip = std::make_shared<engine::AnimationClip>("slide");
    engine::AnimationChannel channel;
    channel.property = engine::AnimationPath::Translation;
    channel.times = {0, 1};
    channel.values = {Vector4(0, 0, 0, 0), Vector4(10, 0, 0, 0)};
    clip->AddChannel(channel);
    // Automatic play is off, so the explicit Play call is what starts the clip. The shared pointer
    // above stays in scope for the whole test, which keeps the clip alive while both animations
    // hold handles to it.
    auto play = [&](engine::GameObject* go) {
        auto anim = go->AddComponent<engine::Animation>();
        anim->SetPlayAutomatically(false);
        anim->AddClip(engine::Handle<engine::AnimationClip>(clip.get()));
        anim->Play("slide");
        return anim;
    };
    auto root = MakeRoot();
    auto box = UITools::CreateWidget<uikit::UIElement>(root->gameObject());
    box->SetDimensions(40, 20);
    auto anchored = UITools::AddChild(root->gameObject());
    auto anchorAnimation = play(anchored.get());
    auto a = anchored->AddComponent<UIScreenAnchor>();
    a->container = box->gameObject();
    a->side = UIScreenAnchorSide::TopLeft;
    // The anchor must stay enabled to take over after the animation stops; the same goes for the
    // stretch below.
    a->runOnlyOnce = false;
    auto quad = UITools::CreateWidget<uikit::UIElement>(root->gameObject());
    quad->SetDimensions(10, 10);
    // The clip moves the quad but never changes its size, so a width and height still at 10 show
    // that the stretch has waited.
    auto stretchAnimation = play(quad->gameObject());
    auto st = quad->gameObject()->AddComponent<UIScreenStretch>();
    st->style = StretchStyle::Both;
    st->runOnlyOnce = false;

    engine::test::Step(3);
    const Vector3 sliding = anchored->transform()->localPosition();
    EXPECT_GT(sliding.x, 0.0f);
    EXPECT_EQ(sliding.y, 0.0f) << "the animation moves it, not the anchor";
    EXPECT_EQ(quad->width, 10);
    EXPECT_EQ(quad->height, 10);

    // One frame after the stop is enough for both to act: the anchor returns to the box's corner
    // and the stretch takes the full screen.
    anchorAnimation->Stop();
    stretchAnimation->Stop();
    engine::test::Step(1);
    EXPECT_TRUE(Near(anchored->transform()->localPosition(), Vector3(-20, 10, 0)));
    EXPECT_EQ(quad->width, 1136);
    EXPECT_EQ(quad->height, 640);
}

// A stretch without a container uses the screen, one with a container uses that element's size.
// Each runs once and then switches itself off, so every case below needs a new sprite with a new
// stretch.
TEST_F(Screens, StretchToTheScreenAndToContainers) {
    auto atlas = MakeAtlas(8, 8, {{"s", 0, 0, 8, 8}});
    auto root = MakeRoot();
    auto full = UITools::AddSprite(root->gameObject(), atlas.get(), "s");
    auto st = full->gameObject()->AddComponent<UIScreenStretch>();
    st->style = StretchStyle::Both;
    engine::test::Step(1);
    EXPECT_EQ(full->width, 1136);
    EXPECT_EQ(full->height, 640);
    EXPECT_FALSE(st->enabled());

    auto area = UITools::CreateWidget<uikit::UIElement>(root->gameObject());
    area->SetDimensions(1600, 900);
    struct Case {
        int style;
        Vector2 initial, padding;
        int w, h;
    };
    // The area is 1600 x 900. Filling at 4:3 keeps the width and needs 1600 * 3 / 4 = 1200 of
    // height, which overflows; fitting inside keeps the height and takes 900 * 4 / 3 = 1200 of
    // width. Horizontal and Vertical leave the other side at the sprite's starting 50 or 60.
    // BasedOnHeight multiplies the initial size by 900 on both axes. With padding the result is
    // 1600 - 10 * 2 and 900 - 20 * 2.
    const Case cases[] = {
        {StretchStyle::FillKeepingRatio, {4, 3}, {}, 1600, 1200},
        {StretchStyle::FitInsideKeepingRatio, {4, 3}, {}, 1200, 900},
        {StretchStyle::Horizontal, {1, 1}, {}, 1600, 50},
        {StretchStyle::Vertical, {1, 1}, {}, 60, 900},
        {StretchStyle::BasedOnHeight, {1, 1}, {}, 900, 900},
        {StretchStyle::Both, {1, 1}, {10, 20}, 1580, 860},  // pixel size 2 doubles the padding
    };
    atlas->pixelSize = 2;
    for (const Case& c : cases) {
        auto s = UITools::AddSprite(root->gameObject(), atlas.get(), "s");
        // The two sides start out different and match no stretched value, so a side that was left
        // alone can be recognised.
        s->SetDimensions(60, 50);
        auto str = s->gameObject()->AddComponent<UIScreenStretch>();
        str->container = area->gameObject();
        str->style = c.style;
        str->initialSize = c.initial;
        str->borderPadding = c.padding;
        engine::test::Step(1);
        EXPECT_EQ(s->width, c.w) << "style " << c.style;
        EXPECT_EQ(s->height, c.h) << "style " << c.style;
    }

    // A clipped panel gets its region sized, keeping the other side.
    auto panel = UITools::AddChild(root->gameObject())->AddComponent<uikit::UIRenderPanel>();
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    panel->SetBaseClipRegion(Vector4(5, 5, 100, 80));
    auto ps = panel->gameObject()->AddComponent<UIScreenStretch>();
    ps->container = area->gameObject();
    ps->style = StretchStyle::Horizontal;
    engine::test::Step(1);
    EXPECT_EQ(panel->GetBaseClipRegion(), Vector4(5, 5, 1600, 80));
}

// One pixel is 720 / 640 = 1.125 units here. The area field keeps the unconverted pixel rectangle,
// and the factor is applied only when the element gets its size.
TEST_F(Screens, StretchWithAFixedHeightRoot) {
    auto root = MakeRoot();
    root->GetScreenRoot()->scalingStyle = ScreenScalingStyle::FixedHeight;
    root->GetScreenRoot()->manualHeight = 720;
    auto e = UITools::CreateWidget<uikit::UIElement>(root->gameObject());
    auto st = e->gameObject()->AddComponent<UIScreenStretch>();
    st->style = StretchStyle::Both;
    engine::test::Step(1);
    EXPECT_EQ(st->area, engine::Rect(0, 0, 1136, 640)) << "the camera's pixels";
    EXPECT_EQ(e->width, 1278);  // 1136 * 720 / 640
    EXPECT_EQ(e->height, 720);
}

// The fit sets the orthographic size to half the camera's height in pixels: 640 / 2 = 320, and 160
// once the viewport covers half the screen. The viewport camera then turns two world markers, seen
// through a source camera, into its own viewport rectangle.
TEST_F(Screens, OrthographicFitAndViewportCamera) {
    auto go = GameObject::Create("cam");
    auto cam = go->AddComponent<engine::Camera>();
    go->AddComponent<uikit::UIOrthoCameraFit>();
    engine::test::Step(1);
    EXPECT_TRUE(cam->orthographic());
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 320);
    cam->SetRect(engine::Rect(0, 0, 1, 0.5f));
    engine::test::Step(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 160);

    // A source camera that maps world units to pixels around the screen centre.
    auto srcGo = GameObject::Create("source");
    // Centred at (568, 320) with a half height of 320, this camera shows x from 0 to 1136 and y
    // from 0 to 640, so one world unit is one pixel.
    srcGo->transform()->SetPosition(Vector3(568, 320, -10));
    auto src = srcGo->AddComponent<engine::Camera>();
    src->SetOrthographic(true);
    src->SetOrthographicSize(320);
    auto tl = GameObject::Create("tl"), br = GameObject::Create("br");
    tl->transform()->SetPosition(Vector3(100, 500, 0));
    br->transform()->SetPosition(Vector3(300, 200, 0));
    auto viewGo = GameObject::Create("view");
    auto view = viewGo->AddComponent<engine::Camera>();
    auto vc = viewGo->AddComponent<uikit::UIViewportCamera>();
    vc->sourceCamera = src;
    vc->topLeft = tl->transform();
    vc->bottomRight = br->transform();
    // The lower marker gives the bottom edge, 200 / 640 = 0.3125, and the distance between the
    // markers gives the size, 200 by 300 pixels. The orthographic size follows the window's share
    // of the screen height, 300 / 640.
    engine::test::Step(1);
    EXPECT_NEAR(view->rect().x, 100.0f / 1136, 1e-4f);
    EXPECT_NEAR(view->rect().y, 0.3125f, 1e-4f);
    EXPECT_NEAR(view->rect().width, 200.0f / 1136, 1e-4f);
    EXPECT_NEAR(view->rect().height, 300.0f / 640, 1e-4f);
    EXPECT_NEAR(view->orthographicSize(), 300.0f / 640, 1e-4f);
    tl->transform()->SetPosition(Vector3(0, 640, 0));
    engine::test::Step(1);
    EXPECT_NEAR(view->rect().x, 0.0f, 1e-4f) << "markers move the window in the same frame";
}

// The root already scales its content to 2 world units of height, which a camera of orthographic
// size 1 shows exactly. A pixel-sized fit below it would contradict that scale, so the root turns
// it off, sets the size to 1 and logs one warning.
TEST_F(Screens, ARootFindsAnOrthographicFitBelowAndSwitchesItOff) {
    auto root = GameObject::Create("root")->AddComponent<UIScreenRoot>();
    auto camGo = UITools::AddChild(root->gameObject());
    auto cam = camGo->AddComponent<engine::Camera>();
    auto fit = camGo->AddComponent<uikit::UIOrthoCameraFit>();
    // The capture has to exist before the frame runs, since the warning is logged during that
    // frame.
    engine::test::LogCapture log;
    engine::test::Step(1);
    EXPECT_FALSE(fit->enabled());
    EXPECT_EQ(cam->orthographicSize(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}
