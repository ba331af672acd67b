// The skill slot view: its colliders and overlay by slot kind, the cooldown
// (seconds shown, the mask filling down, the end on the first tick past it,
// a grey asked for meanwhile applied then), dimming ignored on a greyed
// slot, and an emptied slot that ends its cooldown in the skill data.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93SlotView.h"
#include "framework/channels/EventChannel.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using features::Module93Data;
using features::Module93SlotView;

namespace {

// The event channels and the skill data are static, so the fixture clears both before and after
// each test; otherwise one test's cooldown state could reach the next.
class SlotViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::EventChannels::ClearAll();
        Module93Data::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        framework::EventChannels::ClearAll();
        Module93Data::ResetForTests();
        engine::test::Shutdown();
    }
    // Both ids are set before the first frame runs, so whatever the view does on that frame
    // already sees its slot and skill. The returned pointer owns nothing; the slot object has to
    // stay alive while a test uses it.
    Module93SlotView* View(int32_t slot, int32_t skill) {
        auto go = engine::GameObject::Create("slot");
        go->transform()->SetParent(root_->transform());
        auto view = go->AddComponent<Module93SlotView>();
        view->SlotIndex = slot;
        view->SkillId = skill;
        Frames(1);
        return view.get();
    }
    // A frame is one engine step followed by one tick of the channels, so work that hangs on
    // either of them moves forward at the same pace.
    static void Frames(int k) {
        for (int i = 0; i < k; ++i) {
            engine::test::Step();
            framework::EventChannels::TickAll();
        }
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module93SlotViewTest = SlotViewTest;

TEST_F(Module93SlotViewTest, ListAndBarSlotsDifferInColliderAndOverlay) {
    // Both views carry skill 7, so the slot index alone, 0 against 2, makes the difference in
    // collider size and overlay height.
    Module93SlotView* list = View(0, 7);
    Module93SlotView* bar = View(2, 7);
    EXPECT_EQ(list->Collider->size(), engine::Vector3(140, 140, 0));
    EXPECT_EQ(bar->Collider->size(), engine::Vector3(87, 87, 0));
    EXPECT_EQ(list->Overlay->transform()->localPosition().y, 15);
    EXPECT_EQ(bar->Overlay->transform()->localPosition().y, 8);
    EXPECT_TRUE(list->IsReady());
    EXPECT_EQ(list->gameObject()->name(), "7");
}

TEST_F(Module93SlotViewTest, ACooldownCountsDownAndAppliesTheGreyAtItsEnd) {
    Module93SlotView* view = View(1, 7);
    view->StartCooldown(0.5f);
    ASSERT_TRUE(view->CooldownMask);
    // Half a second reads 0 at the start. Three frames later less than that remains and the label
    // reads 1, so the ticks round a started second up.
    EXPECT_EQ(view->CooldownLabel->GetText(), "0");
    EXPECT_FALSE(view->IsReady());
    view->SetGreyed(true);
    EXPECT_EQ(view->Icon->GetColor(), engine::Color(1, 1, 1, 1)) << "not recoloured while cooling";
    Frames(3);
    EXPECT_EQ(view->CooldownLabel->GetText(), "1");
    EXPECT_LT(view->CooldownMask->GetFillAmount(), 1.0f);
    Frames(30);
    EXPECT_TRUE(view->IsReady());
    EXPECT_FALSE(view->CooldownMask->gameObject()->activeSelf());
    EXPECT_EQ(view->Icon->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    view->SetDimmed(true);
    EXPECT_FALSE(view->IsDimmed()) << "ignored on a greyed slot";
}

TEST_F(Module93SlotViewTest, EmptyingACoolingSlotMakesItsSkillReadyAgain) {
    features::Module93Skill skill;
    skill.Id = 7;
    Module93Data::PutSkill(7, skill);
    Module93Data::SetCoolingDown(7, true);
    Module93SlotView* view = View(1, 7);
    // No frame runs between this start and the checks below, so only the emptying itself can end
    // the cooldown.
    view->StartCooldown(5);
    view->SetData(0);
    EXPECT_TRUE(Module93Data::Skills.at(7).Ready);
    EXPECT_FALSE(view->CooldownMask->gameObject()->activeSelf());
    // With no skill left, the icon's object carries the slot's index as its name.
    EXPECT_EQ(view->Icon->gameObject()->name(), "1");
    Module93Data::SetCoolingDown(7, true);
    // Slot 2 never started a cooldown and holds no skill, so emptying it has nothing to end.
    View(2, 0)->SetData(0);
    EXPECT_FALSE(Module93Data::Skills.at(7).Ready) << "an idle slot leaves the data alone";
}
