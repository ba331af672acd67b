// The developer tools: nothing happens while the developer setting is off;
// with it on, the four command words and the transform tuner's texts,
// drag and reset.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Gui.h"
#include "engine/scene/Transform.h"
#include "scene/dev/DeveloperTools.h"

using scene::DeveloperCommands;
using scene::DeveloperSettings;
using scene::TransformTuner;

namespace {

// Implements both services and logs into one vector, so a test can check which commands ran and in
// what order. The numbers are only labels, and no override uses 2.
class Targets : public scene::IDeveloperCommandTargets, public scene::IQuestStateDump {
public:
    void DumpQuests() override { calls.push_back(0); }
    void ShowDeviceInfo() override { calls.push_back(1); }
    void AddDeveloperComponent() override { calls.push_back(3); }
    std::vector<int> calls;
};

class DeveloperToolsTest : public ::testing::Test {
protected:
    // Enabled is static, so it is cleared here too and no test depends on how the one before it
    // ended.
    void SetUp() override {
        engine::test::Reset();
        TransformTuner::RegisterTypes();
        DeveloperSettings::Enabled = false;
    }
    // Both flags outlive the fixture, so they are put back before the engine shuts down.
    void TearDown() override {
        DeveloperSettings::Enabled = false;
        engine::GuiPass::SetEnabled(false);
        engine::test::Shutdown();
    }
    // Only queues the event. The tests call Step afterwards, and the tuner acts on the event in
    // that step.
    static void Push(engine::InputEvent::Type type, float x, float y, int key = 0) {
        engine::InputEvent e;
        e.type = type;
        e.position = engine::Vector2(x, y);
        e.keyCode = key;
        engine::InputEvents::Push(e);
    }
    Targets targets;
    // Declared after targets on purpose: members are destroyed in reverse order, so both slots are
    // gone before the object they point to.
    engine::ScopedService<scene::IDeveloperCommandTargets> slot{&targets};
    engine::ScopedService<scene::IQuestStateDump> questSlot{&targets};
};

TEST_F(DeveloperToolsTest, CommandsRunOnTheExactWordWithoutTheSetting) {
    ASSERT_FALSE(DeveloperSettings::Enabled);
    for (const char* word : DeveloperCommands::kWords) DeveloperCommands::Run(word);
    // Near misses: other capitals, a trailing blank and an empty word must add nothing to the
    // list.
    DeveloperCommands::Run("DumpState");
    DeveloperCommands::Run("dumpstate ");
    DeveloperCommands::Run("");
    EXPECT_EQ(targets.calls, (std::vector<int>{0, 1, 3})) << "the update log's word changes nothing";
}

TEST_F(DeveloperToolsTest, TunerWorksWithoutTheSetting) {
    auto go = engine::GameObject::Create("tuned");
    go->transform()->SetLocalPosition(engine::Vector3(10.5f, 11.5f, -0.5f));
    auto tuner = go->AddComponent<TransformTuner>();
    engine::test::Step();
    // Halves go to the even neighbour: 10.5 becomes 10, 11.5 becomes 12 and -0.5 becomes 0. The
    // rounded values are also written back to the transform.
    EXPECT_EQ(tuner->Texts[0], "10");
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(10, 12, 0));
}

TEST_F(DeveloperToolsTest, TunerRoundsDragsAndResets) {
    DeveloperSettings::Enabled = true;
    engine::GuiPass::SetEnabled(true);
    auto go = engine::GameObject::Create("tuned");
    go->transform()->SetLocalPosition(engine::Vector3(10.5f, 11.5f, -0.5f));
    const engine::Quaternion turned = engine::Quaternion::Euler(0, 30, 0);
    go->transform()->SetLocalRotation(turned);
    auto tuner = go->AddComponent<TransformTuner>();
    engine::test::Step();
    EXPECT_EQ(tuner->Texts[0], "10");
    EXPECT_EQ(tuner->Texts[1], "12");
    EXPECT_EQ(tuner->Texts[2], "0");
    EXPECT_EQ(tuner->ScaleText, "1");
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(10, 12, 0));
    EXPECT_EQ(go->transform()->localRotation(), turned);  // empty rotation texts leave it

    // Left Control and the left button held, the mouse 5 right and 3 up.
    Push(engine::InputEvent::Type::KeyDown, 0, 0, engine::KeyCode::LeftControl);
    // The press gets a step of its own to set the starting point. The move then adds only the
    // difference: 10 + 5 and 12 + 3 both give 15.
    Push(engine::InputEvent::Type::MouseDown, 100, 100);
    engine::test::Step();
    Push(engine::InputEvent::Type::MouseMove, 105, 103);
    engine::test::Step();
    EXPECT_EQ(tuner->Texts[0], "15");
    EXPECT_EQ(tuner->Texts[1], "15");
    Push(engine::InputEvent::Type::MouseUp, 105, 103);
    engine::test::Step();
    // The release clears the remembered mouse point and must not move the object any further.
    EXPECT_EQ(tuner->LastMouse, engine::Vector3());
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(15, 15, 0));

    tuner->ScaleText = "2";
    // Reset has to undo both the drag to 15, 15 and the scale typed just above, and return to the
    // rounded starting place.
    engine::GuiPass::Click(TransformTuner::kResetCaption);
    engine::test::Step();
    engine::test::Step();
    EXPECT_EQ(tuner->ScaleText, "1");
    EXPECT_EQ(tuner->Texts[0], "10");
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(10, 12, 0));
}

TEST_F(DeveloperToolsTest, EnsureDisabledComponentAddsABoxOnce) {
    auto go = engine::GameObject::Create("panel");
    auto first = TransformTuner::EnsureDisabledComponent(go.get());
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->enabled());
    // The second call must find the first tuner although it is disabled, and return it instead of
    // adding another.
    auto second = TransformTuner::EnsureDisabledComponent(go.get());
    EXPECT_EQ(first.get(), second.get());
}

}  // namespace
