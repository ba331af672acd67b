// Status effects: stack objects under their slots as the count grows, the
// kind-42 gate on the own character, the label move on the timer, and the
// end object of a kept bundle for 30 ticks.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "scene/SceneNames.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/SceneEntity.h"

using engine::Vector3;
using scene::SceneEffectRegistry;
using scene::StatusRecord;

namespace {

// A scene entity whose name label is a plain handle. It stays empty unless a test fills it, as
// only the label test does, so the others run on an owner without a label.
class Labelled : public scene::SceneEntity {
public:
    engine::Handle<engine::GameObject> label;
    engine::Handle<engine::GameObject> GetNameLabel() const override { return label; }
};

// Both answers start as false, and the two have to be on together for the kind-42 test.
class StatusHost : public scene::test::EffectHostBase {
public:
    bool local = false, bands = false;
    bool IsLocalPlayer(const scene::SceneEntity&) const override { return local; }
    bool MapInStatusBands() const override { return bands; }
};

class StatusEffectTest : public ::testing::Test {
protected:
    // The resets come before the templates are made, so each test starts with an empty registry
    // holding just these four entries.
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        SceneEffectRegistry::Instance().Reset();
        // A key with a template here can be played at once. The loading test erases one entry to
        // get the other path, where no instance exists until a bundle arrives.
        for (const char* key :
             {scene::names::kStatusStackKey, scene::names::kStatusLabelKey1, scene::names::kStatusFixedKey1, "42"}) {
            auto tpl = engine::GameObject::Create("template");
            // Slot names count from 1, and Children looks them up by the same prefix and number.
            for (int i = 1; i <= 5; ++i)
                engine::GameObject::Create(scene::names::kStatusSlotPrefix + std::to_string(i))
                    ->transform()
                    ->SetParent(tpl->transform(), false);
            engine::GameObject::Create(scene::names::kStatusLabelChild)
                ->transform()
                ->SetParent(tpl->transform(), false);
            // The template itself is off, so an instance found active has been switched on by the
            // play.
            tpl->SetActive(false);
            SceneEffectRegistry::Instance().templates[key] = tpl;
        }
        owner = std::make_shared<Labelled>();
        // The second map coordinate becomes z in the scene: (40, 50) is expected as (40, 0, 50)
        // further down.
        owner->position = engine::Vector2(40, 50);
        owner->rootObject = engine::GameObject::Create("root");
    }
    // The registry lets go of its templates and running effects while the engine is still up.
    void TearDown() override {
        SceneEffectRegistry::Instance().Reset();
        engine::test::Shutdown();
    }

    // Reads a real bundle from the development data. A failed load is reported with EXPECT because
    // ASSERT cannot be used in a function that returns a value, so the caller goes on with an
    // empty bundle.
    std::shared_ptr<framework::LoadParam> DevBundle(const std::string& key = scene::names::kStatusStackKey) {
        auto param = std::make_shared<framework::LoadParam>();
        const auto file =
            std::filesystem::path(DEVDATA_DIR) / "res" / scene::names::kEffectFolder / (key + ".iphone.assetbundle");
        std::string error;
        param->bundle = engine::AssetBundle::LoadFromFile(file, &error);
        EXPECT_TRUE(param->bundle) << error;
        return param;
    }
    // The slot must be one of the five made in SetUp, as the result of Find is used directly.
    static int Children(scene::StatusEffect& e, int slot) {
        return e.instance->transform()->Find(scene::names::kStatusSlotPrefix + std::to_string(slot))->childCount();
    }

    StatusHost host;
    // Declared after the host, so it is destroyed first and the service never outlives the object
    // it points to.
    engine::ScopedService<scene::IEffectHost> slot{&host};
    std::shared_ptr<Labelled> owner;
};

TEST_F(StatusEffectTest, StacksGrowUnderTheirSlots) {
    auto& registry = SceneEffectRegistry::Instance();
    const int32_t stackKind = std::stoi(scene::names::kStatusStackKey);
    auto effect = registry.GetStatus(scene::names::kStatusStackKey, StatusRecord{9, stackKind, 0});
    // The effect is played directly here, so the test sets by hand the mode, the bundle and the
    // count that Play works from.
    effect->statusMode = 1;
    effect->keptBundle = DevBundle();
    effect->record->stackCount = 3;
    effect->Play(owner, {}, 1, 0);
    // A plain pointer that owns nothing; the local shared pointer keeps the effect alive. The
    // PlayStatus calls below must update this effect, and the stop must clear the pointer.
    owner->stackEffect = effect.get();
    EXPECT_EQ(effect->shownCount, 3);
    // A count of 3 gives one child each to slots 1 to 3 and none to slots 4 and 5.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Children(*effect, i), i <= 3 ? 1 : 0) << i;

    // Going from 3 to 5 fills slots 4 and 5 only. Exactly one child in slots 1 to 3 shows that the
    // earlier stacks are not added twice.
    registry.PlayStatus(owner, StatusRecord{9, stackKind, 5});
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Children(*effect, i), 1) << i;
    EXPECT_EQ(effect->shownCount, 5);
    registry.PlayStatus(owner, StatusRecord{9, stackKind, 2});  // fewer: nothing removed
    EXPECT_EQ(effect->shownCount, 2);
    EXPECT_EQ(Children(*effect, 5), 1);

    // The stack key ends at once without a selected target.
    registry.StopStatus(9, scene::names::kStatusStackKey);
    EXPECT_FALSE(effect->instance->activeSelf());
    EXPECT_EQ(owner->stackEffect, nullptr);
    EXPECT_TRUE(registry.runningStatus.empty());
}

// A stack status that arrives while its bundle is still loading shows its
// stacks when the bundle comes: the replayed play already has the bundle.
TEST_F(StatusEffectTest, StacksOfAPlayWhileLoadingShowWhenTheBundleComes) {
    auto& registry = SceneEffectRegistry::Instance();
    // Without the template, Play has nothing to copy, so the effect must wait with an empty
    // instance.
    registry.templates.erase(scene::names::kStatusStackKey);
    const int32_t stackKind = std::stoi(scene::names::kStatusStackKey);
    auto effect = registry.GetStatus(scene::names::kStatusStackKey, StatusRecord{9, stackKind, 3});
    effect->statusMode = 1;
    effect->Play(owner, {}, 1, 0);
    ASSERT_FALSE(effect->instance);
    // Stands in for the loader's answer. The count of 3 comes from the record given to GetStatus,
    // so it must survive the wait.
    effect->OnTemplateLoaded(*DevBundle());
    ASSERT_TRUE(effect->instance);
    EXPECT_EQ(effect->shownCount, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Children(*effect, i), 1) << i;
}

TEST_F(StatusEffectTest, KindFortyTwoOnTheOwnCharacterNeedsItsRecord) {
    host.local = host.bands = true;
    auto& registry = SceneEffectRegistry::Instance();
    registry.PlayStatus(owner, StatusRecord{9, 42, 0});
    // The effect is listed as running even though the gate keeps its instance hidden.
    ASSERT_EQ(registry.runningStatus.size(), 1u);
    EXPECT_FALSE(registry.runningStatus[0]->instance->activeSelf());

    // An entry with the same id and kind in the owner's own list opens the gate for the next play.
    owner->statusList.push_back(StatusRecord{9, 42, 0});
    registry.PlayStatus(owner, StatusRecord{9, 42, 0});
    // Index 1 is the second play; the hidden first one still holds index 0.
    EXPECT_TRUE(registry.runningStatus[1]->instance->activeSelf());
    EXPECT_EQ(registry.runningStatus[1]->instance->transform()->localPosition(), Vector3(40, 0, 50));
}

TEST_F(StatusEffectTest, LabelStatusMovesUnderTheLabelOnTheTimer) {
    owner->label = engine::GameObject::Create("label");
    auto& registry = SceneEffectRegistry::Instance();
    registry.PlayStatus(owner, StatusRecord{9, std::stoi(scene::names::kStatusLabelKey1), 0});
    auto effect = registry.runningStatus.back();
    // The label exists already, yet the effect starts at height 244 and changes parent only when
    // the timer runs.
    EXPECT_EQ(effect->instance->transform()->localPosition(), Vector3(0, 244, 0));
    scene::test::StepScene(30 * 5);
    EXPECT_EQ(effect->instance->transform()->parent(), owner->label->transform());
    // The position is now relative to the label, so 71 replaces 244 rather than adding to it.
    EXPECT_EQ(effect->instance->transform()->localPosition(), Vector3(0, 71, 0));
    EXPECT_EQ(effect->instance->transform()->Find(scene::names::kStatusLabelChild)->localPosition(), Vector3(0, 10, 0));
}

TEST_F(StatusEffectTest, EndShowsTheEndObjectForThirtyTicks) {
    auto& registry = SceneEffectRegistry::Instance();
    const std::string key = scene::names::kStatusFixedKey1;
    auto effect = registry.GetStatus(key, StatusRecord{9, std::stoi(key), 0});
    // Mode 1 together with the kept bundle gives the stop an end object to show; the last part of
    // this test stops without that mode.
    effect->statusMode = 1;
    effect->keptBundle = DevBundle(key);
    effect->Play(owner, {}, 1, 0);
    EXPECT_TRUE(effect->instance->GetComponent<scene::FixedRotation>());
    registry.StopStatus(9, key);
    // The instance goes off at once and the end object takes over at the owner's position.
    EXPECT_FALSE(effect->instance->activeSelf());
    ASSERT_TRUE(effect->extraObject);
    EXPECT_EQ(effect->extraObject->transform()->localPosition(), Vector3(40, 0, 50));
    // Checks both sides of the limit: still shown after 30 steps, hidden on step 31. Only then are
    // the record and the running entry released.
    scene::test::StepScene(30);
    EXPECT_TRUE(effect->extraObject->activeSelf());
    scene::test::StepScene(1);
    EXPECT_FALSE(effect->extraObject->activeSelf());
    EXPECT_FALSE(effect->record);
    EXPECT_TRUE(registry.runningStatus.empty());

    // Without mode 1 the stop is at once.
    registry.PlayStatus(owner, StatusRecord{9, 42, 0});
    // Stops by id alone, without a key.
    registry.StopStatusOf(9);
    EXPECT_TRUE(registry.runningStatus.empty());
}

}  // namespace
