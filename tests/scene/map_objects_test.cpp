// The map markers and the clean-up of a map's entities.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/EntityData.h"
#include "scene/entity/MapObjectSpawner.h"
#include "ui/util/EntityRegistry.h"

namespace {

class Entity : public ui::IRegistryEntity {
public:
    framework::EntityData* GetData() const override { return data.get(); }
    void Destroy() override { ++destroyed; }
    void SetObjectName(const std::string&) override {}
    void Init(const std::shared_ptr<framework::EntityData>& record) override { data = record; }
    void ScreenDepthPosition() override {}
    void PlaceAt(int32_t, int32_t) override {}
    void SetMapPosition(float, float) override {}
    std::string GetModelFolder() const override { return ""; }
    std::shared_ptr<framework::EntityData> data;
    int destroyed = 0;
};

class Hooks : public ui::IEntityRegistryHooks {
public:
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass) override { return std::make_shared<Entity>(); }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

class MapObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::EntityRegistry::ResetForTests();
    }
    void TearDown() override {
        ui::EntityRegistry::ResetForTests();
        engine::test::Shutdown();
    }
    Hooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> slot{&hooks};
};

TEST_F(MapObjectsTest, MarkersTakeIdsZeroToTwoAtTheirPoints) {
    scene::MapObjectSpawner::SpawnMarkers();
    const int32_t expected[3][2] = {{2295, 615}, {2115, 705}, {1925, 826}};
    for (int64_t id = 0; id < 3; ++id) {
        auto entity = ui::EntityRegistry::Get(id);
        ASSERT_TRUE(entity) << id;
        auto* data = dynamic_cast<scene::PlacedMarkerData*>(entity->GetData());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->MapX, expected[id][0]);
        EXPECT_EQ(data->MapY, expected[id][1]);
        EXPECT_EQ(data->valueA, 3);
        EXPECT_EQ(data->valueB, 4);
        EXPECT_EQ(data->valueC, 3);
    }
}

TEST_F(MapObjectsTest, ClearingKeepsOnlyTheOwnCharactersKind) {
    auto keep = std::make_shared<framework::EntityData>();
    keep->EntityId = 10;
    keep->Kind = framework::EntityKind::Kind262;
    ui::EntityRegistry::CreateBasic(keep);
    scene::MapObjectSpawner::ClearEntities();
    EXPECT_TRUE(ui::EntityRegistry::Get(10));

    scene::MapObjectSpawner::SpawnMarkers();
    scene::MapObjectSpawner::ClearEntities();
    EXPECT_FALSE(ui::EntityRegistry::Get(0));
    EXPECT_TRUE(ui::EntityRegistry::Get(10));
}

}  // namespace
