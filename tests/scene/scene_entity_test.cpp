// The scene entity base: map position and shade cells, facing, showing and
// hiding near the view, the model loaded from its bundle (the development
// character) with the statuses played on it, and destroying.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/effects/FloatingNumbers.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/SceneEntity.h"
#include "scene/map/MapBounds.h"
#include "ui/util/WalkGrid.h"

using engine::Vector2;

namespace {

class Counted : public scene::SceneEntity {
public:
    int shows = 0, ticks = 0;
    void Show() override {
        ++shows;
        SceneEntity::Show();
    }
    void Tick() override { ++ticks; }
};

class SceneEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        scene::SceneEffectRegistry::Instance().Reset();
        entity = std::make_shared<Counted>();
        record = std::make_shared<framework::EntityData>();
        record->EntityId = 31;
        record->MapX = 12;
        record->MapY = 7;
        record->Direction = 90;
    }
    void TearDown() override {
        entity.reset();
        scene::SceneEffectRegistry::Instance().Reset();
        framework::ResourceLoader::Instance().Reset();
        engine::test::Shutdown();
    }
    std::shared_ptr<Counted> entity;
    std::shared_ptr<framework::EntityData> record;
};

TEST_F(SceneEntityTest, PositionShadeAndFacing) {
    entity->SetEntityData(record);
    EXPECT_EQ(entity->position, Vector2(12, 7));
    EXPECT_FALSE(entity->shaded);

    auto grid = std::make_shared<ui::WalkData>();
    grid->columns = 3;
    grid->rows = 1;
    grid->cells = {{3, 6, 5}};
    ui::WalkGrid::grid = grid;
    entity->rootObject = engine::GameObject::Create("root");
    entity->modelObject = engine::GameObject::Create("model");
    const struct {
        float x;
        bool shaded;
    } cases[] = {{10, true}, {40, true}, {70, false}, {100, false}};
    for (const auto& c : cases) {
        entity->SetMapPosition(c.x, 5);
        EXPECT_EQ(entity->shaded, c.shaded) << c.x;
    }
    EXPECT_EQ(record->MapX, 100);
    EXPECT_EQ(entity->rootObject->transform()->localPosition(), engine::Vector3(100, 0, 5));

    entity->SetDirection(30);
    EXPECT_EQ(entity->GetDirection(), 30);
    const engine::Quaternion q = engine::Quaternion::Euler(0, -30, 0) * scene::FacingRotations::kRootTilt;
    EXPECT_NEAR(
        std::fabs(engine::Quaternion::Dot(entity->rootObject->transform()->rotation().normalized(), q.normalized())), 1,
        1e-4);
}

TEST_F(SceneEntityTest, ShownOnceNearTheViewAndTicked) {
    entity->Subscribe();
    entity->SetEntityData(record);
    entity->loadPending = true;  // no model load here
    scene::MapBounds::SetView(0, 0);
    entity->UpdateVisibility();
    entity->UpdateVisibility();
    EXPECT_EQ(entity->shows, 1);
    scene::test::StepScene(3);  // seen by the first tick, then every tick
    EXPECT_EQ(entity->ticks, 2);
    entity->Destroy();
    scene::test::StepScene(2);
    EXPECT_EQ(entity->ticks, 2);
}

TEST_F(SceneEntityTest, ModelFromItsBundleWithTheStatusesPlayed) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto tpl = engine::GameObject::Create("status");
    tpl->SetActive(false);
    scene::SceneEffectRegistry::Instance().templates["42"] = tpl;
    record->ModelName = "character";
    entity->SetEntityData(record);
    entity->statusList.push_back(scene::StatusRecord{31, 42, 0});
    entity->Show();
    EXPECT_TRUE(entity->loadPending);
    ASSERT_TRUE(entity->rootObject);
    EXPECT_EQ(entity->rootObject->name(), "31");
    scene::test::StepSceneUntil([&] { return entity->modelReady; });
    ASSERT_TRUE(entity->modelReady);
    EXPECT_EQ(entity->modelObject->transform()->parent(), entity->rootObject->transform());
    EXPECT_EQ(entity->modelObject->name(), "31");
    EXPECT_TRUE(entity->numberHolder);
    EXPECT_EQ(entity->rootObject->transform()->localPosition(), engine::Vector3(12, 0, 7));
    ASSERT_EQ(scene::SceneEffectRegistry::Instance().runningStatus.size(), 1u);
    EXPECT_TRUE(scene::SceneEffectRegistry::Instance().runningStatus[0]->instance->activeSelf());

    // Hidden kind-0x101 entities go.
    record->Kind = scene::EntityKinds::kDestroyedWhenHidden;
    entity->Hide();
    EXPECT_FALSE(entity->rootObject);
    EXPECT_FALSE(entity->modelObject);
}

}  // namespace
