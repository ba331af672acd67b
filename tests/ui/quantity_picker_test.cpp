// The quantity picker: the wheels shown at the maximum, reading dragged
// wheels (capped at the maximum, between digits as 0), the spring back past
// 9, the half-second read, and the order of the callbacks on confirm.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/CodeBuiltPanel.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleGroup.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

using engine::Vector3;
using ui::CodeBuiltPanel;

namespace {

// Drives the quantity picker through a headless engine, setting its three digit wheels by position
// and checking the value read from them. Each wheel encodes a digit d as a local y of 5 + 80 * d,
// so y 165 is 2 and y 725 is 9. Most tests open the picker through Open, move the wheels with
// Place, then trigger a read or a button and compare the static currentValue and the logged
// callbacks. The value, the callbacks and the UI registries are static, so the fixture clears the
// registries around every test.
class Picker : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        ui::ToggleGroup::ResetAll();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        framework::EventChannels::ClearAll();
        atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // skin.
        ASSERT_TRUE(atlas);
        root = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root->gameObject());
    }
    void TearDown() override {
        // The static registries are emptied while the engine is still up; Shutdown comes last.
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::ToggleGroup::ResetAll();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    static void Frame(int n = 1) { ui::test::Frame(n); }
    // Both callbacks append to calls. The confirm one reads currentValue when it runs, so the log
    // keeps the value seen then, even though the picker sets it back to 0 afterwards.
    CodeBuiltPanel* Open(int32_t max) {
        CodeBuiltPanel* p = CodeBuiltPanel::Instance();
        CodeBuiltPanel::CodeBuiltPanelCallback confirm, close;
        confirm += engine::Callback<void()>(
            [this] { calls.push_back("confirm " + std::to_string(CodeBuiltPanel::currentValue)); });
        close += engine::Callback<void()>([this] { calls.push_back("close"); });
        p->Show(max, 1, std::move(confirm), std::move(close));
        Frame(2);
        return p;
    }
    // Gives where the wheel is heading, not where it is, so tests need not wait for the spring to
    // settle. The wheel must already have a spring.
    static Vector3 SpringTarget(CodeBuiltPanel* p, std::size_t n) {
        return p->wheels[n]->GetComponent<uikit::UIPanelSpring>()->target;
    }
    static void Place(CodeBuiltPanel* p, float h, float t, float u) {
        const float ys[3] = {h, t, u};
        for (std::size_t n = 0; n < 3; ++n) {
            // A spring left running would pull the wheel towards its old target on later frames
            // and undo the placement.
            if (auto spring = p->wheels[n]->GetComponent<uikit::UIPanelSpring>()) spring->SetEnabled(false);
            Vector3 pos = p->wheels[n]->transform()->localPosition();
            p->wheels[n]->transform()->SetLocalPosition(Vector3(pos.x, ys[n], 0));
        }
    }
    std::vector<std::string> calls;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;
};

TEST_F(Picker, OpensAtTheMaximumWithTheHundredsWheelAtThirty) {
    CodeBuiltPanel* p = Open(250);
    ASSERT_TRUE(p->wheels[0]);
    EXPECT_EQ(p->gameObject()->name(), CodeBuiltPanel::kWindowName);
    EXPECT_EQ(CodeBuiltPanel::currentValue, 250);
    // 250 splits into 2, 5 and 0, giving y values 5 + 160 = 165, 5 + 400 = 405 and 5. The x values
    // are the fixed columns of the wheels.
    EXPECT_EQ(SpringTarget(p, 0), Vector3(30, 165, 0));
    EXPECT_EQ(SpringTarget(p, 1), Vector3(125, 405, 0));
    EXPECT_EQ(SpringTarget(p, 2), Vector3(215, 5, 0));
    EXPECT_EQ(p->wheelPanels[2]->GetBaseClipRegion(), engine::Vector4(33, -30, 74, 82));
    EXPECT_EQ(p->grids[1]->transform()->childCount(), 10);
    EXPECT_EQ(p->GetParentTransform()->localPosition(), Vector3(0, 0, -150));
    EXPECT_EQ(p->transform()->localPosition(), Vector3(-162, 112, -400));
    EXPECT_EQ(p->confirmButton->transform()->localPosition(), Vector3(160, -132, -10));
}

TEST_F(Picker, ReadingTheWheels) {
    CodeBuiltPanel* p = Open(250);
    struct Case {
        float h, t, u;
        int32_t value;
    } cases[] = {
        {5, 85, 165, 12},      // 0 1 2
        {165, 405, 5, 250},    // 2 5 0
        {725, 725, 725, 250},  // 9 9 9, capped at the maximum
        {85, 45, 9, 100},      // tens between digits reads 0; units within 5 of 5
        {-85, 5, 5, 100},      // the absolute y
    };
    for (const Case& c : cases) {
        Place(p, c.h, c.t, c.u);
        // Called directly, this reads at once, without the wait that follows a drag.
        p->ReadValue();
        EXPECT_EQ(CodeBuiltPanel::currentValue, c.value) << c.h << " " << c.t << " " << c.u;
    }
}

TEST_F(Picker, PastNineSpringsBackAndTheReadWaitsHalfASecond) {
    CodeBuiltPanel* p = Open(500);
    // The hundreds wheel now stands on 1 and the units wheel lies 15 past the 9 at 725.
    Place(p, 85, 5, 740);
    p->OnDragFinished();
    EXPECT_EQ(SpringTarget(p, 2), Vector3(215, 5, 0));
    EXPECT_FALSE(p->wheels[2]->GetComponent<uikit::UIPanelSpring>() == nullptr);
    // An immediate read would have given a value in the one hundreds, so 500 shows that the read
    // is still pending.
    EXPECT_EQ(CodeBuiltPanel::currentValue, 500) << "not read yet";
    // A confirm now reports the value from before the drag; the press alone
    // confirms nothing, the click does.
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(p->confirmButton->gameObject());
    relay->OnPress(true);
    EXPECT_TRUE(calls.empty());
    relay->OnPress(false);
    relay->OnClick();
    // Comparing the whole log checks the order, and that each callback ran exactly once.
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm 500", "close"}));
    EXPECT_EQ(CodeBuiltPanel::currentValue, 0);
    EXPECT_FALSE(CodeBuiltPanel::confirmCallback);
}

TEST_F(Picker, TheDelayedReadRunsAfterTheDrag) {
    CodeBuiltPanel* p = Open(999);
    Place(p, 5, 85, 165);
    p->OnDragFinished();
    // Steps just past the half-second wait; the wheels at 0, 1 and 2 then read as 12.
    engine::test::StepFor(0.6);
    EXPECT_EQ(CodeBuiltPanel::currentValue, 12);
    p->OnCornerButton(nullptr);
    // The corner button closes without confirming, so the log holds no confirm entry.
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    EXPECT_EQ(p->wheels[0]->transform()->localPosition(), Vector3(30, 5, 0));
    Frame();
    EXPECT_FALSE(CodeBuiltPanel::Exists()) << "every close destroys the picker";
}

TEST_F(Picker, OpenedByTheRegistryItShowsZero) {
    ui::RegisteredView* v = ui::ComponentRegistry::Instance().Get("CodeBuiltPanel", true);
    ASSERT_NE(v, nullptr);
    v->SetObjectName("CodeBuiltPanel");
    // This path never calls Show, so no maximum is passed in and the hundreds wheel aims at y 5,
    // the digit 0.
    v->Open(0);
    Frame(2);
    // The registry hands out the base view type, so the cast also proves that the name maps to the
    // picker.
    auto* p = dynamic_cast<CodeBuiltPanel*>(v);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CodeBuiltPanel::currentValue, 0);
    EXPECT_EQ(SpringTarget(p, 0), Vector3(30, 5, 0));
}

}  // namespace
