// The framed window view: its frame by size (the top strip from 801 wide),
// the start placement, the one re-layout after size changes, and the layout
// of switchable and standard-size frames.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleGroup.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/FramedWindowView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIKitServices.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/panel/UISpriteFrameAnimation.h"

using engine::Vector3;
using ui::FramedWindowView;

namespace {

// Places framed windows under a fresh UI root, steps the engine so that their start and per-frame
// work runs, and compares the resulting local positions, sizes and active flags. Frames come
// either as loose components or through the component registry, which also gives them a name and
// opens them. The name matters because the list of feature windows decides which frames are
// switchable. A mediator on the shared facade records the depths that layouts announce. Registry,
// window manager, channels and lists are global, so the fixture resets or restores them on both
// sides of a test.
class Relayouts : public FramedWindowView {
public:
    int frames = 0;
    // Replaces the base's hook without calling it, so a test can tell that frames keep reaching
    // the view.
    void OnFrame() override { ++frames; }
};

// Listens on the facade for the entry bar notification and keeps the depths it carries, in the
// order they arrive.
class EntryBar : public framework::Mediator {
public:
    EntryBar() : Mediator(std::string("test.framed.entrybar")) {}
    std::vector<std::string> ListNotificationInterests() override {
        return {FramedWindowView::kShowEntryBarNotification};
    }
    void HandleNotification(framework::INotification& n) override {
        // A body of another type is skipped, so the list holds integer depths and nothing else.
        if (const auto* d = n.Body().TryAs<int32_t>()) depths.push_back(*d);
    }
    std::vector<int32_t> depths;
};

class Framed : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        // The registry creates views by this class name, so it has to be registered before Shown
        // adds an entry that uses it.
        engine::Class<Relayouts>("TestFramedRelayouts").Base<FramedWindowView>();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        ui::ToggleGroup::ResetAll();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        // The list is saved and emptied so that no frame counts as switchable until a test names
        // it; TearDown puts the saved list back.
        savedFeatureWindows = ui::GameGlobals::FeatureWindows;
        ui::GameGlobals::FeatureWindows.clear();
        framework::EventChannels::ClearAll();
        atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas);
        root = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root->gameObject());
        entryBar = std::make_shared<EntryBar>();
        // The facade is shared between tests, so TearDown takes the mediator off again by its
        // name.
        framework::Facade::InstanceBase().RegisterMediator(entryBar);
    }
    void TearDown() override {
        framework::Facade::InstanceBase().RemoveMediator(entryBar->MediatorName());
        ui::GameGlobals::FeatureWindows = savedFeatureWindows;
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::ToggleGroup::ResetAll();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
        // The golden image test changes the resolution, so the usual 1136 x 640 is put back for
        // whatever runs next.
        engine::Screen::SetResolution(1136, 640, true);
    }
    // Makes a frame without the registry and without opening it. A width of 0 skips SetSize
    // altogether, which is how a test gets a frame that was never sized.
    engine::Handle<Relayouts> Loose(int32_t w, int32_t h) {
        auto v = engine::GameObject::Create("framed")->AddComponent<Relayouts>();
        // Passing false keeps the local values as they are, so positions read later are relative
        // to the root.
        v->transform()->SetParent(root->transform(), false);
        if (w > 0) v->SetSize(w, h);
        return v;
    }
    // Takes a frame through the registry as a real window would go: name and size are set before
    // Open, then two steps let its start and first layout finish. The caller does not own the
    // returned pointer.
    Relayouts* Shown(const std::string& name, int32_t w, int32_t h) {
        ui::ComponentRegistry::Instance().AddEntry(name, "TestFramedRelayouts");
        auto* v = dynamic_cast<Relayouts*>(ui::ComponentRegistry::Instance().Get(name, true));
        v->SetObjectName(name);
        v->SetSize(w, h);
        v->Open(0);
        engine::test::Step(2);
        return v;
    }
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;
    std::shared_ptr<EntryBar> entryBar;
    std::vector<std::string> savedFeatureWindows;
};

TEST_F(Framed, TheTopStripShowsFrom801Wide) {
    struct Case {
        int32_t width;
        bool shown;
        float x;
    } cases[] = {{800, false, 0}, {801, true, 240}, {1000, true, 340}};
    // The strip's x is half the width less half of its own 320: 801 / 2 = 400, less 160, gives
    // 240, and 1000 gives 500 - 160 = 340. At 800 the strip is hidden and its position is not
    // checked.
    for (const Case& c : cases) {
        auto v = Loose(c.width, 400);
        engine::test::Step();
        ASSERT_TRUE(v->decoration);
        EXPECT_EQ(v->decoration->gameObject()->activeSelf(), c.shown) << c.width;
        if (c.shown) EXPECT_EQ(v->decoration->transform()->localPosition(), Vector3(c.x, -8, -0.01f)) << c.width;
        // The strip is stretched over 320 x 41, never sliced.
        EXPECT_EQ(v->decoration->spriteType, uikit::UISpriteType::Simple) << c.width;
        EXPECT_EQ(v->decoration->GetWidth(), 320);
        EXPECT_EQ(v->decoration->GetHeight(), 41);
        EXPECT_EQ(v->background->GetWidth(), c.width);
        // The half width is a whole number: a frame 801 wide sits at -400, not -400.5. The 200 is
        // half of the height of 400, so the frame is centred on the root.
        EXPECT_EQ(v->transform()->localPosition(), Vector3(float(-(c.width / 2)), 200, 0));
        EXPECT_EQ(v->content->transform()->localPosition(), Vector3(0, -50, 0));
    }
}

// A frame 1000 wide, drawn at half size: the top strip stretched over
// 320 x 41 at its centre, the close button at the top right.
TEST_F(Framed, AWideFrameMatchesTheGoldenImage) {
    backendtest::UseBackend(engine::RendererKind::Software);
    // With the height fixed at 640 units, a screen 320 pixels high draws one unit as half a pixel.
    // The frame of 1000 units then takes 500 pixels and fits into the 568.
    engine::Screen::SetResolution(568, 320, false);
    engine::Display::SetRasterEnabled(true);
    root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
    root->GetScreenRoot()->manualHeight = 640;
    auto v = Loose(1000, 400);
    engine::test::Step(3);
    // Checked before the image, so a missing strip is reported as such and not merely as a pixel
    // difference.
    ASSERT_TRUE(v->decoration->gameObject()->activeSelf());
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "framed_window", {8, 0.01});
}

TEST_F(Framed, AnUnsizedFrameAndTheOneRelayoutAfterSizeChanges) {
    // A frame without a size stays at the origin and has a close button place of its own, (-9,
    // -20), which is not what the sized layout would give for a width of 0.
    auto v = Loose(0, 0);
    engine::test::Step();
    EXPECT_EQ(v->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(v->closeButton->transform()->localPosition(), Vector3(-9, -20, -0.01f));
    EXPECT_FALSE(v->layoutDirty);
    // The setters mark the layout as dirty and leave the work to the next step, so changing width
    // and height together costs one layout. For 900 x 300 it puts the close button at 900 - 20 =
    // 880.
    v->SetWidth(900);
    v->SetHeight(300);
    EXPECT_TRUE(v->layoutDirty);
    engine::test::Step();
    EXPECT_FALSE(v->layoutDirty);
    EXPECT_EQ(v->closeButton->transform()->localPosition(), Vector3(880, -25, -0.01f));
    EXPECT_EQ(v->background->GetHeight(), 300);
    EXPECT_TRUE(v->decoration->gameObject()->activeSelf());
    v->SetWidth(700);
    engine::test::Step();
    EXPECT_TRUE(v->decoration->gameObject()->activeSelf()) << "a narrower frame leaves the strip until the layout";
    // Still the place worked out for the width of 900: 450 - 160 = 290. A strip placed for 700
    // would be at 190.
    EXPECT_EQ(v->decoration->transform()->localPosition(), Vector3(290, -8, -0.01f));
    // An explicit call does what the step did not: it measures the width of 700 against the
    // strip's limit and hides the strip.
    v->Layout();
    EXPECT_FALSE(v->decoration->gameObject()->activeSelf());
    EXPECT_EQ(v->background->transform()->localPosition(), Vector3(20, -52, -0.01f));
    EXPECT_GT(v->frames, 2);
}

TEST_F(Framed, StandardAndSwitchableFramesArePlacedByTheLayout) {
    // The size alone makes this frame a standard one, as its name is not in FeatureWindows. Its
    // place is 14 less half the width, 14 - 487 = -473, and half the height plus 60, 267 + 60 =
    // 327.
    Relayouts* standard = Shown("FramedStandard", 974, 535);
    standard->Layout();
    EXPECT_EQ(standard->transform()->localPosition(), Vector3(-473, 327, 0));
    EXPECT_EQ(standard->closeButton->transform()->localPosition(), Vector3(760, -84, -0.01f));
    EXPECT_EQ(standard->closeButton->depth, 5);
    // Standard frames announce no depth to the entry bar; that is left to switchable ones.
    EXPECT_TRUE(entryBar->depths.empty());

    // Set before the frame is shown, since the name is looked up here to tell whether the frame is
    // switchable.
    ui::GameGlobals::FeatureWindows = std::vector<std::string>{"FramedSwitchable"};
    Relayouts* sw = Shown("FramedSwitchable", 600, 300);
    // Drops whatever opening the window has announced, so that the check below sees the one depth
    // sent by the explicit layout.
    entryBar->depths.clear();
    sw->Layout();
    // The same offsets as for the standard frame: 14 less half of 600, and half of 300 plus 60,
    // which is 210.
    EXPECT_EQ(sw->transform()->localPosition(), Vector3(14 - 300, 210, 0));
    // One above the panel's own depth, where a standard frame has the fixed depth 5.
    EXPECT_EQ(sw->closeButton->depth, sw->GetPanelDepth() + 1);
    EXPECT_EQ(entryBar->depths, std::vector<int32_t>{sw->GetPanelDepth()});
    EXPECT_EQ(sw->GetParentTransform()->localScale(), Vector3(1, 1, 1));

    Relayouts* other = Shown("FramedOther", 600, 300);
    // Taken after the start has placed the frame, so the comparison shows that a layout by itself
    // does not move a frame that is neither standard nor switchable.
    const Vector3 placed = other->transform()->localPosition();
    other->Layout();
    EXPECT_EQ(other->transform()->localPosition(), placed) << "other frames keep the start's place";
}

TEST_F(Framed, CloseTellsTheSwitchableBookkeepingFirst) {
    // A switchable window that was open is dropped from the open ones and
    // remembered as the last one closed; another frame changes neither.
    ui::GameGlobals::FeatureWindows = std::vector<std::string>{"FramedClosing"};
    // Of the GameGlobals lists the fixture handles FeatureWindows alone, so these two are emptied
    // here; a name left by another test could otherwise decide the result.
    ui::GameGlobals::OpenNameListOne.clear();
    ui::GameGlobals::LastClosedExclusiveWindow.clear();
    Relayouts* v = Shown("FramedClosing", 600, 300);
    // Whatever Open has already recorded, the list must hold the name exactly once after this
    // call.
    ui::GameGlobals::OnExclusiveWindowOpened("FramedClosing");
    ASSERT_EQ(ui::GameGlobals::OpenNameListOne, std::vector<std::string>{"FramedClosing"});
    EXPECT_TRUE(v->isOpen);
    // The click handler does both parts, the bookkeeping and the close itself, and needs no
    // sender.
    v->OnCloseClicked(nullptr);
    EXPECT_TRUE(ui::GameGlobals::OpenNameListOne.empty());
    EXPECT_EQ(ui::GameGlobals::LastClosedExclusiveWindow, "FramedClosing");
    EXPECT_FALSE(v->isOpen);

    Relayouts* other = Shown("FramedNotSwitchable", 600, 300);
    // This name is not a feature window, so the frame closes but the last closed name stays that
    // of the earlier window.
    other->OnCloseClicked(nullptr);
    EXPECT_EQ(ui::GameGlobals::LastClosedExclusiveWindow, "FramedClosing");
    EXPECT_FALSE(other->isOpen);
}

// A window on the window base nearly as tall as the screen has the close
// button of its frame on a corner the screen's top would cut: the button
// moves in by what the edge cuts. Smaller windows keep it where the frame's
// layout puts it.
TEST_F(Framed, TheWindowFramesCloseButtonStaysOnTheScreen) {
    // The UI root's camera takes presses (an event camera), as the game's.
    uikit::InstallInputServices();
    // Picks the camera that draws the root's layer; it is also the one that turns the button's
    // corners into screen pixels below.
    engine::Camera* camera = uikit::UITools::FindCameraForLayer(root->gameObject()->layer());
    ASSERT_TRUE(camera && engine::Service<uikit::IUIEventCameras>::Get());
    engine::Service<uikit::IUIEventCameras>::Get()->AddEventCamera(*camera->gameObject());
    struct Case {
        const char* name;
        int32_t width, height;
        bool cut;  // the screen's top would cut its close button
    } cases[] = {{"BaseSmall", 600, 300, false}, {"BaseTall", 1058, 618, true}};
    for (const Case& c : cases) {
        ui::ComponentRegistry::Instance().AddEntry(c.name, "WindowBase");
        // The static cast relies on the entry added just above, which names WindowBase as the
        // class to create.
        auto* w = static_cast<ui::WindowBase*>(ui::ComponentRegistry::Instance().Get(c.name, true));
        w->SetObjectName(c.name);
        w->Init(c.width, c.height);
        w->Open(0);
        engine::test::Step(3);
        ASSERT_TRUE(w->closeButton && w->closeButton->background) << c.name;
        // Corners 0 and 2 lie diagonally opposite, so the two together bound the button. Taking
        // the minimum and maximum makes the checks independent of which of them is the upper one.
        const Vector3* corners = w->closeButton->background->GetWorldCorners();
        const Vector3 a = camera->WorldToScreenPoint(corners[0]), b = camera->WorldToScreenPoint(corners[2]);
        const float h = float(engine::Screen::height()), wide = float(engine::Screen::width());
        // Half a pixel of slack on all four sides absorbs rounding in the projection.
        EXPECT_GE(std::min(a.y, b.y), -0.5f) << c.name;
        EXPECT_LE(std::max(a.y, b.y), h + 0.5f) << c.name;
        EXPECT_GE(std::min(a.x, b.x), -0.5f) << c.name;
        EXPECT_LE(std::max(a.x, b.x), wide + 0.5f) << c.name;
        const Vector3 at = w->closeButton->transform()->localPosition();
        const float x = float(c.width);
        if (c.cut) {
            // Down from the frame's corner by what the top would cut: its
            // top on the screen's.
            EXPECT_NEAR(std::max(a.y, b.y), h, 1.0f) << c.name;
            // The correction is vertical: x keeps one of the two values a layout gives, 1058 or
            // 1048 for the tall window.
            EXPECT_TRUE(at.x == x || at.x == x - 10) << c.name << " " << at.x;
        } else {
            // Where one of the frame's layouts puts it.
            EXPECT_TRUE(at == Vector3(x - 10, -20, -0.01f) || at == Vector3(x, 0, -0.01f) ||
                        at == Vector3(x, -54, -0.01f))
                << c.name << " " << at.x << ", " << at.y;
        }
        // Closed and stepped before the next case, so the small window is out of the way when the
        // tall one is measured.
        w->Close();
        engine::test::Step(2);
    }
}

}  // namespace
