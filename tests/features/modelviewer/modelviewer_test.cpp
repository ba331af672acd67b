// The model viewer's drag on the fixed clock: the angle's wrap, the touch
// and mouse steps, the pick's decisions, and the open-feature switch.
#include "features/modelviewer/ModelViewer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/models/ModelSwapReveal.h"
#include "features/modelviewer/ModelViewerNames.h"
#include "features/module98/Module98Data.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0507.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/GameGlobals.h"

using namespace features;
namespace n = features::names;

namespace {

// Each test gets a newly reset engine and an empty facade, one window on its own object and a
// separate object as the model to turn. SetUp runs no frame, so the tests call the window's
// handlers directly, and a test that needs the window built must call Build or step a frame
// itself.
class ModelViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        window_ = engine::GameObject::Create("viewer")->AddComponent<ModelViewerWindow>();
        window_->model = engine::GameObject::Create("model");
    }
    void TearDown() override {
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    float ModelX() const { return window_->model->transform()->localEulerAngles().x; }
    engine::Handle<ModelViewerWindow> window_;
};

// Sets only the phase and the sideways movement; the vertical part stays 0, so a turn seen in a
// test comes from dx alone.
engine::Touch TouchOf(engine::TouchPhase phase, float dx) {
    engine::Touch t;
    t.phase = phase;
    t.deltaPosition = engine::Vector2(dx, 0);
    return t;
}

}  // namespace

TEST_F(ModelViewerTest, TheAngleWrapsAtBothEnds) {
    // Both ends are kept as separate values, so the wrap is not a plain modulo: 355 + 5 stays at
    // 360, 360 + 5 gives 0 rather than 5, and 0 - 5 gives 360 rather than 355.
    const std::tuple<int32_t, int32_t, int32_t> cases[] = {{355, 5, 360}, {360, 5, 0},    {0, -5, 360},
                                                           {5, -5, 0},    {360, -5, 355}, {120, 0, 120}};
    for (auto [from, step, to] : cases) EXPECT_EQ(ModelViewerWindow::TurnAngle(from, step), to) << from << step;
}

TEST_F(ModelViewerTest, TouchesTurnOnlyWhileDraggingAndAnEndStopsIt) {
    window_->OnTouch(TouchOf(engine::TouchPhase::Moved, -3));
    EXPECT_EQ(window_->angle, 0) << "not dragging";
    window_->dragging = true;
    window_->angle = 355;
    // Movement to the left raises the angle by 5 and movement to the right lowers it. From 355, -3
    // gives 360, -40 takes one more step and wraps to 0, and +2 wraps back to 360.
    window_->OnTouch(TouchOf(engine::TouchPhase::Moved, -3));
    EXPECT_EQ(window_->angle, 360);
    window_->OnTouch(TouchOf(engine::TouchPhase::Moved, -40));
    EXPECT_EQ(window_->angle, 0) << "one step a frame whatever the movement";
    window_->OnTouch(TouchOf(engine::TouchPhase::Moved, 2));
    EXPECT_EQ(window_->angle, 360);
    window_->OnTouch(TouchOf(engine::TouchPhase::Moved, 0));
    EXPECT_EQ(window_->angle, 360) << "no movement keeps the angle";
    // A finger resting on the screen must not count as released: a Stationary touch leaves the
    // drag on, and only the Ended one after it switches it off.
    window_->OnTouch(TouchOf(engine::TouchPhase::Stationary, 0));
    EXPECT_TRUE(window_->dragging);
    window_->OnTouch(TouchOf(engine::TouchPhase::Ended, 0));
    EXPECT_FALSE(window_->dragging);
}

TEST_F(ModelViewerTest, TheMouseTurnsWhileHeldAndItsReleaseKeepsTheDrag) {
    window_->dragging = true;
    // The second argument says the button is held and the third is the movement, of which only the
    // sign matters: three frames of 0.7 make three whole steps of 5 downwards, the first one
    // wrapping from 0 to 360.
    for (int frame = 0; frame < 3; ++frame) window_->OnMouse(false, true, 0.7f);
    EXPECT_EQ(window_->angle, 350) << "right: 0, 360, 355, 350";
    // 350 lies away from the wrap, so it can be compared directly; 0 and 360 are the same rotation
    // and would not tell the two ends apart.
    EXPECT_NEAR(ModelX(), 350, 0.01) << "the model carries the angle on its x axis";
    window_->OnMouse(false, false, -1);
    EXPECT_EQ(window_->angle, 350) << "released: no turn";
    EXPECT_TRUE(window_->dragging) << "a release does not end the drag";
}

TEST_F(ModelViewerTest, APickOnAnotherColliderEndsTheDragAMissKeepsIt) {
    // The two objects carry the same kind of collider and differ in their names, so it is the name
    // that makes a hit count as the model.
    auto pick = engine::GameObject::Create(n::kModelViewerPickName);
    auto other = engine::GameObject::Create("other");
    engine::RaycastHit onModel, onOther;
    onModel.collider = pick->AddComponent<engine::BoxCollider>();
    onOther.collider = other->AddComponent<engine::BoxCollider>();
    window_->OnPick(&onModel);
    EXPECT_TRUE(window_->dragging);
    // Null stands for a ray that met nothing. It leaves the drag as it was, unlike a hit on some
    // other object.
    window_->OnPick(nullptr);
    EXPECT_TRUE(window_->dragging) << "a miss keeps it";
    window_->OnPick(&onOther);
    EXPECT_FALSE(window_->dragging);
    engine::RaycastHit empty;
    // The pick before this one cleared the flag, so it is set again; otherwise the check below
    // would hold even if the empty hit did nothing.
    window_->dragging = true;
    window_->OnPick(&empty);
    EXPECT_FALSE(window_->dragging) << "a hit without a collider ends it";
}

TEST_F(ModelViewerTest, TheFeatureSwitchOpensAndClosesTheWindowsFeature) {
    ModelViewerProxy proxy;
    net::Msg0507 m;
    // Any reading of the field as "equals 1" would fail here, since 3 has to open the feature.
    // Opening comes first so that the later false is a change and not merely the starting state.
    m.featureOpen = 3;
    proxy.OnFeatureSwitch(m);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModelViewerWindowName, false));
    m.featureOpen = 0;
    proxy.OnFeatureSwitch(m);
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(n::kModelViewerWindowName, false));
}

TEST_F(ModelViewerTest, HidingSwitchesEveryShownObject) {
    auto a = engine::GameObject::Create("a"), b = engine::GameObject::Create("b");
    // The list is filled by hand, as no model has been loaded; SetModelsActive works on whatever
    // it holds.
    window_->shownObjects = {a, b};
    window_->SetModelsActive(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    window_->SetModelsActive(true);
    EXPECT_TRUE(b->activeSelf());

    // Module98's window hides the open viewer's models while it opens and
    // shows them again when it closes.
    InstallModelViewerServices();
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    // No frame has run, so the window has not built itself; Module98's calls below are meant to
    // reach an open viewer.
    window_->Build();
    // Module98 reaches the viewer through this interface, which has an implementation only after
    // InstallModelViewerServices has run.
    auto* module98 = engine::Service<IModule98Neighbours>::Get();
    module98->WindowOpening();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    module98->WindowClosing();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(ModelViewerTest, TheItemRevealCoversTheScreenOnlyWhileTheViewerIsClosed) {
    // As the client installs it; the reveal's catcher is the one child it
    // makes at its start.
    InstallModelViewerServices();
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    // Makes one reveal, gives it two frames to start and create its children, then counts them.
    // The extra frame after Destroy lets the removal finish, so the second call does not meet the
    // first reveal.
    auto reveal = [] {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create("reveal");
        object->AddComponent<ModelSwapReveal>()->SetFirstPair("a", "b");
        engine::test::Step(2);
        const int children = object->transform()->childCount();
        engine::Object::Destroy(object.get());
        engine::test::Step(1);
        return children;
    };
    engine::test::Step(1);  // the window builds itself when it starts
    // Checked first because the result of 0 below means something only if the viewer really counts
    // as open; the same holds for the null check after Close.
    ASSERT_EQ(ModelViewerWindow::Instance(), window_.get());
    EXPECT_EQ(reveal(), 0) << "the viewer is open";
    window_->Close();
    ASSERT_EQ(ModelViewerWindow::Instance(), nullptr);
    EXPECT_EQ(reveal(), 1) << "the viewer is closed";
    // The data manager outlives the test, so the player data is dropped here rather than left for
    // the next one.
    framework::DataManager::Instance().LocalPlayer.reset();
}
