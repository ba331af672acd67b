// The touch mask: a region shown before the engine starts the mask, the
// hole's shape and collider, the picture with the hole kept free of the
// overlay, a hole placed on its anchor, a tap in the hole
// that reaches the anchor once and never the hole again, the callback, a
// delayed show, a close that also cancels a show still waiting, and the
// running guide marking a dialog's button on it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/BackendParam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/guidance/GuidanceServices.h"
#include "features/names/FeatureNames.h"
#include "features/windows/TouchMask.h"
#include "framework/channels/EventChannel.h"
#include "scene/main/MainScene.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/PopupServices.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

using features::TouchMask;
using features::TouchRegion;
namespace n = features::names;

namespace {

struct Logger {
    std::vector<std::string>* log;
    void Press(engine::GameObject*, bool down) { log->push_back(down ? "down" : "up"); }
    void Click(engine::GameObject*) { log->push_back("click"); }
    void Done() { log->push_back("done"); }
    // A handler that taps the hole again while the mask forwards a tap.
    void TapHoleAgain(engine::GameObject*) {
        log->push_back("click");
        TouchMask* mask = TouchMask::instance.get();
        uikit::UIEventRelay::Get(mask->hole.get())->onClick(mask->hole.get());
    }
};

class TouchMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        features::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        framework::EventChannels::ClearAll();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        ui::GameGlobals::CoverWidth = 1236;
        ui::GameGlobals::CoverHeight = 740;
        TouchMask::instance = {};
        TouchMask::IsShowing = false;
        TouchMask::IsClosed = true;
    }
    void TearDown() override {
        TouchMask::Close();
        framework::EventChannels::ClearAll();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    static void Frames(int k) {
        for (int i = 0; i < k; ++i) {
            engine::test::Step();
            framework::EventChannels::TickAll();
        }
    }
    // A button under the UI root that logs its press and click.
    engine::GameObject* Button(bool tapsAgain = false) {
        auto go = ui::UIFactory::AddChildAt(root_->gameObject(), 200, -100, 0);
        go->AddComponent<engine::BoxCollider>();
        auto* relay = uikit::UIEventRelay::Get(go.get());
        relay->onPress = uikit::UIBoolEventHandler::Callback(&logger_, &Logger::Press);
        relay->onClick = tapsAgain ? uikit::UIObjectEventHandler::Callback(&logger_, &Logger::TapHoleAgain)
                                   : uikit::UIObjectEventHandler::Callback(&logger_, &Logger::Click);
        return go.get();
    }
    TouchRegion Region(int32_t kind, int32_t w, int32_t h) {
        TouchRegion r;
        r.Kind = kind;
        r.Width = w;
        r.Height = h;
        r.Callback = engine::Callback<void()>(&logger_, &Logger::Done);
        return r;
    }
    static void TapHole() {
        TouchMask* mask = TouchMask::instance.get();
        uikit::UIEventRelay::Get(mask->hole.get())->onClick(mask->hole.get());
    }

    engine::Handle<uikit::UIRenderPanel> root_;
    std::vector<std::string> log_;
    Logger logger_{&log_};
};

}  // namespace

TEST_F(TouchMaskTest, ARegionShownBeforeTheStartGetsItsHoleAndShape) {
    for (auto [kind, shape] : {std::pair{0, n::kTouchMaskEllipseName}, {1, n::kTouchMaskRectangleName}}) {
        TouchMask* mask = TouchMask::Instance();
        mask->Show(Region(kind, 100, 60), nullptr, 0);
        EXPECT_TRUE(TouchMask::IsShowing);
        Frames(1);
        ASSERT_TRUE(mask->started);
        ASSERT_TRUE(mask->primitive);
        EXPECT_EQ(mask->primitive->name(), shape);
        EXPECT_EQ(mask->primitive->transform()->parent(), mask->hole->transform());
        EXPECT_EQ(mask->primitive->transform()->localScale(), engine::Vector3(100, 60, 1));
        EXPECT_EQ(mask->holeCollider->size(), engine::Vector3(100, 60, 0));
        // The unit sphere or cube with the collider of its shape, drawn with
        // the shipped material on the shader that keeps the overlay off it.
        auto filter = mask->primitive->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->sharedMesh().get(),
                  engine::PrimitiveMesh(kind == 0 ? engine::PrimitiveType::Sphere : engine::PrimitiveType::Cube).get());
        EXPECT_EQ(bool(mask->primitive->GetComponent<engine::SphereCollider>()), kind == 0);
        EXPECT_EQ(bool(mask->primitive->GetComponent<engine::BoxCollider>()), kind == 1);
        auto renderer = mask->primitive->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->enabled());
        auto material = renderer->sharedMaterial();
        ASSERT_TRUE(material);
        EXPECT_EQ(material.get(), engine::Resources::Load<engine::Material>(n::kTouchMaskMaterialName).get());
        ASSERT_TRUE(material->shader());
        EXPECT_EQ(material->shader()->name(), n::kTouchMaskShaderName);
        EXPECT_LT(material->renderQueue(), TouchMask::kQueue) << "drawn before the overlay";
        TouchMask::Close();
        EXPECT_FALSE(TouchMask::instance);
        Frames(1);
    }
}

TEST_F(TouchMaskTest, AKindOtherThanRoundOrRectangularKeepsTheShapeTheHoleHas) {
    TouchMask* mask = TouchMask::Instance();
    Frames(1);
    struct Step {
        int32_t kind;
        const char* shape;
    };
    for (const Step& s : {Step{0, n::kTouchMaskEllipseName}, Step{2, n::kTouchMaskEllipseName},
                          Step{1, n::kTouchMaskRectangleName}, Step{7, n::kTouchMaskRectangleName}}) {
        mask->Show(Region(s.kind, 80 + s.kind, 40), nullptr, 0);
        ASSERT_TRUE(mask->primitive) << s.kind;
        EXPECT_EQ(mask->primitive->name(), s.shape) << s.kind;
        EXPECT_EQ(mask->primitive->transform()->localScale(), engine::Vector3(float(80 + s.kind), 40, 1))
            << "sized to the new region";
    }
}

TEST_F(TouchMaskTest, ThePointerStandsOnItsOwnPointOrOnTheHoleAxisByAxis) {
    TouchMask* mask = TouchMask::Instance();
    mask->Show(Region(0, 50, 50), nullptr, 0);
    Frames(1);
    // The pointer as its bundle would have made it.
    mask->pointer = ui::UIFactory::AddChildAt(mask->gameObject(), 0, 0, 0);
    struct Row {
        int32_t pointerX, pointerY;
        engine::Vector3 at;
    };
    for (const Row& row : {Row{30, 0, {30, 20, -100}}, Row{0, -5, {10, -5, -100}}, Row{0, 0, {10, 20, -100}}}) {
        TouchRegion r = Region(1, 80, 40);
        r.X = 10;
        r.Y = 20;
        r.PointerX = row.pointerX;
        r.PointerY = row.pointerY;
        mask->Show(r, nullptr, 0);
        EXPECT_EQ(mask->pointer->transform()->localPosition(), row.at) << row.pointerX << "," << row.pointerY;
    }
}

// A target still sliding into place when its mask comes up (the main
// screen's parts move in as a guide step starts): the hole and the pointer
// follow it, each frame at the target plus the region's own offset.
TEST_F(TouchMaskTest, TheHoleKeepsToATargetThatMovesWhileTheMaskShows) {
    engine::GameObject* target = Button();
    TouchMask* mask = TouchMask::Instance();
    TouchRegion r = Region(0, 60, 60);
    r.X = 5;
    mask->Show(r, target, 0);
    Frames(1);
    mask->pointer = ui::UIFactory::AddChildAt(mask->gameObject(), 0, 0, 0);
    auto at = [&] { return mask->transform()->InverseTransformPoint(target->transform()->position()); };
    for (const engine::Vector3& place : {engine::Vector3(200, -100, 0), engine::Vector3(-150, 240, 0)}) {
        target->transform()->SetLocalPosition(place);
        Frames(2);
        const engine::Vector3 hole = mask->hole->transform()->localPosition();
        EXPECT_NEAR(hole.x, at().x + 5, 1) << place.x;
        EXPECT_NEAR(hole.y, at().y, 1) << place.y;
        EXPECT_NEAR(mask->pointer->transform()->localPosition().x, at().x + 5, 1) << place.x;
    }
    TapHole();
    EXPECT_EQ(log_, (std::vector<std::string>{"down", "up", "click", "done"}));
}

TEST_F(TouchMaskTest, ATapInTheHoleReachesTheAnchorOnceHidesTheMaskAndRunsTheCallback) {
    engine::GameObject* target = Button();
    TouchMask* mask = TouchMask::Instance();
    TouchRegion r = Region(1, 80, 40);
    r.PointerX = 30;
    mask->Show(r, target, 0);
    Frames(1);
    const engine::Vector3 at = mask->transform()->InverseTransformPoint(target->transform()->position());
    EXPECT_EQ(mask->region->X, int32_t(at.x)) << "the hole's centre is written back";
    EXPECT_EQ(mask->region->Y, int32_t(at.y));
    TapHole();
    EXPECT_EQ(log_, (std::vector<std::string>{"down", "up", "click", "done"}));
    EXPECT_FALSE(TouchMask::IsShowing);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_TRUE(TouchMask::instance) << "hidden, not closed";
}

TEST_F(TouchMaskTest, AForwardedTapNeverComesBackIntoTheHole) {
    // The anchor's own handler taps the hole again: that is not a second tap.
    engine::GameObject* target = Button(true);
    TouchMask::Instance()->Show(Region(0, 50, 50), target, 0);
    Frames(1);
    TapHole();
    EXPECT_EQ(log_, (std::vector<std::string>{"down", "up", "click", "done"}));
    // A hole anchored on the mask's own hole forwards nothing.
    log_.clear();
    TouchMask* mask = TouchMask::instance.get();
    mask->Show(Region(0, 50, 50), mask->hole.get(), 0);
    Frames(1);
    TapHole();
    EXPECT_EQ(log_, (std::vector<std::string>{"done"}));
}

// While a tap is forwarded through the hole the scene's ground tap area
// is off, so the tap reaches the element under the hole and not the
// ground; it is on again five ticks after the main channel first sees the
// restore.
TEST_F(TouchMaskTest, AForwardedTapTurnsTheGroundTapAreaOffForFiveTicks) {
    features::GuideMaskHooks hooks;
    engine::ScopedService<features::ITouchMaskHooks> slot{&hooks};
    auto ground = engine::GameObject::Create("TapArea");
    auto box = ground->AddComponent<engine::BoxCollider>();
    scene::MainScene::Create()->tapArea = ground;
    TouchMask::Instance()->Show(Region(1, 80, 40), Button(), 0);
    Frames(1);
    TapHole();
    EXPECT_FALSE(box->enabled());
    for (int i = 0; i < 5; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(box->enabled());
    framework::EventChannels::TickAll();
    EXPECT_TRUE(box->enabled());
    scene::MainScene::Destroy();
}

TEST_F(TouchMaskTest, ADelayedShowWaitsAndACloseCancelsIt) {
    TouchMask* mask = TouchMask::Instance();
    mask->Show(Region(1, 10, 10), nullptr, 0.5f);
    Frames(2);
    EXPECT_TRUE(TouchMask::IsShowing);
    EXPECT_FALSE(mask->gameObject()->activeSelf()) << "hidden until the delay ends";
    Frames(30);
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_TRUE(mask->region);

    // A fresh mask whose delayed show is still waiting: the close cancels it.
    TouchMask::Close();
    Frames(1);
    TouchMask::IsClosed = true;
    TouchMask* second = TouchMask::Instance();
    second->Show(Region(1, 10, 10), nullptr, 0.5f);
    TouchMask::Close();
    EXPECT_FALSE(TouchMask::instance);
    EXPECT_FALSE(TouchMask::IsShowing);
    Frames(30);
    EXPECT_FALSE(TouchMask::IsShowing) << "the show never comes";
    TouchMask::Close();
    TouchMask::Close();
}

TEST_F(TouchMaskTest, TheDialogsMarkTheirButtonForTheRunningGuideOnTheMask) {
    // The confirm dialog's guide hook: the running step is asked for by key,
    // its button is marked on the touch mask (a rectangle of its size) and
    // the step is ended; a tap in the hole still reaches the button.
    features::GuideSessionView session;
    features::GuideTouchMask mask;
    engine::ScopedService<ui::IGuideSession> sessionSlot(&session);
    engine::ScopedService<features::ITouchMask> maskSlot(&mask);
    engine::GameObject* target = Button();
    target->AddComponent<uikit::UIAtlasSprite>()->SetDimensions(82, 42);
    features::GuideSession::guideName = "ConfirmDialog";
    EXPECT_FALSE(ui::popup::GuideIsCurrent("Module53View"));
    ASSERT_TRUE(ui::popup::GuideIsCurrent("ConfirmDialog"));
    ui::popup::GuideStart(target, 1, 0);
    ui::popup::GuideEnd();
    EXPECT_FALSE(features::GuideSession::IsActive());
    ASSERT_TRUE(TouchMask::IsShowing);
    Frames(1);
    TouchMask* shown = TouchMask::instance.get();
    ASSERT_TRUE(shown && shown->primitive);
    EXPECT_EQ(shown->primitive->name(), n::kTouchMaskRectangleName);
    const float scale = ui::RegisteredView::ScreenScale();
    EXPECT_EQ(shown->region->Width, int32_t(80 * scale));
    EXPECT_EQ(shown->region->Height, int32_t(40 * scale));
    TapHole();
    EXPECT_EQ(log_, (std::vector<std::string>{"down", "up", "click"}));
}

// Drawn: the dark overlay everywhere but over the hole's shape, where what
// lies under the mask stays as it was (an ellipse leaves the hole's
// corners dark, a rectangle does not).
class TouchMaskPicture : public TouchMaskTest, public ::testing::WithParamInterface<engine::RendererKind> {
protected:
    static constexpr int W = 568, H = 320;
    void SetUp() override {
        engine::Screen::SetResolution(W, H, false);
        TouchMaskTest::SetUp();
        atlas_ = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas_);
        ui::UIAssets::SetAtlasA(atlas_.get());
        root_->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        root_->GetScreenRoot()->manualHeight = 640;
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
    }
    void TearDown() override {
        TouchMaskTest::TearDown();
        ui::UIAssets::Clear();
        engine::Display::SetRenderer(engine::RendererKind::GL);
        engine::Screen::SetResolution(1136, 640, true);
    }
    // The pixel at a point of the mask's units (the screen is 640 units high).
    static engine::Color32 At(float x, float y) {
        const float unit = float(H) / 640;
        return engine::Display::frame().GetPixel(int(W / 2 + x * unit), int(H / 2 + y * unit));
    }
    engine::Handle<uikit::UISpriteAtlas> atlas_;
};

TEST_P(TouchMaskPicture, TheOverlayDarkensAllButTheHolesShape) {
    TouchMask::MaskColor.a = 1;
    for (int32_t kind : {0, 1}) {
        TouchRegion r = Region(kind, 200, 120);
        r.X = 100;
        TouchMask::Instance()->Show(r, nullptr, 0);
        Frames(3);
        const engine::Color32 inside = At(100, 0), outside = At(-200, -100), corner = At(100 + 95, 55);
        EXPECT_GT(inside.r, 100) << "the hole shows what is under the mask, kind " << kind;
        EXPECT_LT(outside.r, 20) << "the overlay is dark, kind " << kind;
        if (kind == 0)
            EXPECT_LT(corner.r, 20) << "outside the ellipse";
        else
            EXPECT_GT(corner.r, 100) << "inside the rectangle";
        TouchMask::Close();
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, TouchMaskPicture, backendtest::BothBackends(), backendtest::BackendName);
