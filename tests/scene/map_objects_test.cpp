// The map's configured objects (against the development map's tables), the
// map markers and the clean-up of a map's entities.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundSettings.h"
#include "scene/SceneNames.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/ConfiguredSceneEntity.h"
#include "scene/entity/EntityFactory.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/PlacedEntities.h"
#include "ui/util/EntityRegistry.h"

namespace {

// Checks how map objects become registry entities, using the real spawner against a fake registry
// side. The hooks hand out bare entities that keep the record they are given, so the tests read
// results back through the registry by id and cast the record to its concrete type. The spawner
// fixture adds an own character on the development map and that map's configuration tables, which
// must be in place before spawning. Registry, tables, sound settings and the surroundings lists
// are static state shared between tests, so the fixtures reset much of it around each test. The
// last tests leave the registry out and drive real entities by hand through root, load callback
// and collider.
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

// The registry asks this service for an entity when it takes a record. Each request is noted in
// order and answered with a bare Entity, so no model is loaded and the sequence of classes can be
// compared afterwards.
class Hooks : public ui::IEntityRegistryHooks {
public:
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
        made.push_back(kind);
        return std::make_shared<Entity>();
    }
    // Classes in order of creation. It is filled by the registry's calls alone, so a record that
    // never reaches the registry leaves no entry here.
    std::vector<ui::EntityClass> made;
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

// Gives each test an empty registry with the fake hooks installed as its service.
class MapObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::EntityRegistry::ResetForTests();
    }
    // The registry is emptied before the engine shuts down, so entities are released while the
    // engine still runs.
    void TearDown() override {
        ui::EntityRegistry::ResetForTests();
        engine::test::Shutdown();
    }
    Hooks hooks;
    // Declared after hooks on purpose: members are destroyed in reverse order, so the service is
    // withdrawn before the object it points to goes away.
    engine::ScopedService<ui::IEntityRegistryHooks> slot{&hooks};
};

// Ids 0, 1 and 2 index the table of points directly, so a marker spawned in another order fails
// here too: id 1 must stand at (2115, 705).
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

// Clears twice: first with just the kept entity present, then with the markers added. After the
// second pass id 0 is gone and id 10 remains, so the clean-up decides by kind and doesn't simply
// empty the registry.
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

// The development data's table of that name.
framework::JsonValue DevTable(const std::string& name) {
    // The tables are stored compressed, so the file is read as raw bytes and unpacked before
    // parsing.
    const auto path = std::filesystem::path(DEVDATA_DIR) / "res" / "config" / (name + ".json.gz");
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a vector.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return framework::Json::Deserialize(framework::ConfigTables::Decompress(bytes));
}

// Puts an own character on the development map and loads the four tables. Tests change the map
// through own->MapId, or replace a single table before they spawn.
class SpawnerTest : public MapObjectsTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets the engine state that the following lines
        // build on.
        MapObjectsTest::SetUp();
        saved_ = framework::DataManager::Instance().LocalPlayer;
        own->MapId = scene::names::kDevMapId;
        framework::DataManager::Instance().LocalPlayer = own;
        auto& tables = framework::ConfigTables::Instance();
        // Starts from no tables, so a table replaced by an earlier test can't leak in. The tables
        // are marked as loaded after the four are set.
        tables.Reset();
        for (const char* name : {"scenery", "idmap", "npc", "entity"}) tables.SetTableForTests(name, DevTable(name));
        tables.SetLoadedForTests();
    }
    void TearDown() override {
        framework::ConfigTables::Instance().Reset();
        // The data manager outlives the test, so the player it held before is put back; otherwise
        // later tests would see this fixture's character.
        framework::DataManager::Instance().LocalPlayer = saved_;
        MapObjectsTest::TearDown();
    }
    // Returns null both for an unknown id and for a record of another type, so a null check in a
    // test covers presence and type at once.
    template <class T>
    T* DataOf(int64_t id) {
        auto entity = ui::EntityRegistry::Get(id);
        return entity ? dynamic_cast<T*>(entity->GetData()) : nullptr;
    }
    // The same object the data manager holds during the test, so a change of MapId here is seen by
    // the spawner directly.
    std::shared_ptr<framework::LocalPlayerData> own = std::make_shared<framework::LocalPlayerData>();

private:
    std::shared_ptr<framework::LocalPlayerData> saved_;
};

// Runs the whole spawn and checks each group's id range: sceneries count up from 50, actors use
// their configured ids such as 3001, and configured objects count up from 100.
TEST_F(SpawnerTest, DevelopmentMapGetsItsSceneryActorsAndObjects) {
    scene::MapObjectSpawner spawner;
    spawner.Spawn();

    // Three scenery entries: ids 50, 51 and 52 in list order.
    ASSERT_EQ(spawner.sceneryData.size(), 3u);
    for (int64_t i = 0; i < 3; ++i) {
        auto* s = DataOf<scene::PlacedSceneryData>(50 + i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->sceneryIndex, i);
        EXPECT_EQ(s->Kind, 0x901);
        EXPECT_EQ(s->ModelName, scene::names::kSceneryModel);
    }
    EXPECT_EQ(DataOf<scene::PlacedSceneryData>(51)->MapX, 1300);

    auto* chief = DataOf<scene::ActorData>(3001);
    ASSERT_NE(chief, nullptr);
    EXPECT_EQ(chief->Kind, 0x101);
    EXPECT_EQ(chief->ConfigKey, "3001");
    EXPECT_EQ(chief->ExtraText, "村长");
    EXPECT_EQ(chief->SecondaryName, "npc_elder");  // none configured: the model name
    EXPECT_FLOAT_EQ(chief->Scale.x, 1.2f);
    EXPECT_EQ(chief->configValue, 3);
    EXPECT_EQ(chief->hp, 1);
    EXPECT_EQ(chief->maxHp, 1);
    EXPECT_EQ(chief->Direction, 90);
    // A scale factor of 0 gives (1, 1, 1).
    auto* smith = DataOf<scene::ActorData>(3002);
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->Scale, engine::Vector3(1, 1, 1));
    EXPECT_EQ(smith->SecondaryName, "smith");

    // Types 0 and 1 become entities; 2 and 3 wait in the pending list.
    auto* model = DataOf<scene::PlacedObjectData>(100);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Direction, 180);
    EXPECT_FLOAT_EQ(model->Scale.y, 1.5f);
    auto* configured = DataOf<scene::PlacedObjectData>(101);
    ASSERT_NE(configured, nullptr);
    EXPECT_TRUE(configured->IsConfiguredEntity());
    EXPECT_EQ(configured->ModelFolder, scene::names::kSpawnFolder2);
    EXPECT_EQ(configured->Offset, engine::Vector3(0, 10, 0));
    EXPECT_TRUE(configured->ConfigFlag);
    EXPECT_EQ(configured->valueB, 760);
    // It stands where its map point is.
    EXPECT_EQ(std::pair(configured->placeX, configured->placeZ), std::pair(configured->MapX, configured->MapY));
    EXPECT_FALSE(ui::EntityRegistry::Get(102));
    EXPECT_FALSE(ui::EntityRegistry::Get(103));
    // The two pending entries have no entity, so their records are reachable through this list
    // alone, in configuration order: type 2 first, then type 3.
    ASSERT_EQ(spawner.pendingObjects.size(), 2u);
    EXPECT_EQ(spawner.pendingObjects[0]->Direction, 0);
    EXPECT_EQ(spawner.pendingObjects[0]->valueA, 5);
    EXPECT_EQ(spawner.pendingObjects[1]->Direction, 1);
    EXPECT_EQ(spawner.pendingObjects[1]->valueC, 9);
    // What the own character checks while it walks: the sceneries, and the
    // pending objects as its screen-effect regions (type 2 a rectangle to
    // its two values, type 3 a circle of its third); a configured entity's
    // two values are the point its map-point request asks for.
    EXPECT_EQ(scene::MapSurroundings::scenery, spawner.sceneryData);
    EXPECT_EQ(scene::MapSurroundings::effectRegions, spawner.pendingObjects);
    // Shape 0 is the rectangle. The second corner comes from the entry's values: valueA 5 is read
    // back as secondX 5, and for the circle valueC 9 becomes the radius.
    EXPECT_EQ(spawner.pendingObjects[0]->shape, 0);
    EXPECT_EQ(spawner.pendingObjects[0]->secondX, 5);
    EXPECT_NE(spawner.pendingObjects[1]->shape, 0);
    EXPECT_EQ(spawner.pendingObjects[1]->radius, 9);
    EXPECT_EQ(configured->secondY, 760);
    // Three sceneries, two actors and two objects make seven creations, in that order.
    EXPECT_EQ(hooks.made, (std::vector<ui::EntityClass>{ui::EntityClass::PlacedScenery, ui::EntityClass::PlacedScenery,
                                                        ui::EntityClass::PlacedScenery, ui::EntityClass::PlacedActor,
                                                        ui::EntityClass::PlacedActor, ui::EntityClass::PlacedModel,
                                                        ui::EntityClass::Configured}));
}

// A placed model of the map configuration shows what its entry gives: the
// scale, the rotation of its three-value text, and the tilt of its flag,
// which replaces the rotation.
TEST_F(SpawnerTest, APlacedModelTakesItsEntrysScaleRotationAndTilt) {
    // Replaces the development table with two entries under the own map's id. The first has a
    // scale and a rotation but no flag; the second has no scale, the same rotation text and the
    // flag.
    framework::ConfigTables::Instance().SetTableForTests(
        "entity", framework::Json::Deserialize("{\"" + std::to_string(scene::names::kDevMapId) +
                                               "\":[{\"type\":0,\"model\":\"tree\",\"x\":700,\"y\":300,"
                                               "\"scale\":1.5,\"offset\":\"0,90,0\"},"
                                               "{\"type\":0,\"model\":\"tree\",\"x\":100,\"y\":200,"
                                               "\"offset\":\"0,90,0\",\"flag\":1}]}"));
    scene::MapObjectSpawner spawner;
    // Spawns this one group by itself; the two entries get ids 100 and 101.
    spawner.SpawnConfiguredObjects();
    std::string error;
    auto tree = engine::AssetBundle::LoadFromFile(
        std::filesystem::path(DEVDATA_DIR) / "res" / "model" / "tree.iphone.assetbundle", &error);
    ASSERT_TRUE(tree) << error;
    struct Case {
        int64_t id;
        engine::Vector3 scale, angles;
    };
    // Entry 100 keeps its 90 degrees about y and its 1.5 scale. Entry 101 falls back to scale 1,
    // and its flag turns the same "0,90,0" into (-25, 0, 180).
    for (const Case& c : {Case{100, {1.5f, 1.5f, 1.5f}, {0, 90, 0}}, Case{101, {1, 1, 1}, {-25, 0, 180}}}) {
        auto record = std::dynamic_pointer_cast<Entity>(ui::EntityRegistry::Get(c.id));
        ASSERT_TRUE(record) << c.id;
        // The registry holds the fake entity, so its record is handed to a real placed model
        // below; this ties what the spawner read to what the model shows.
        auto data = std::dynamic_pointer_cast<scene::PlacedObjectData>(record->data);
        ASSERT_TRUE(data) << c.id;
        scene::PlacedModelEntity entity;
        entity.data = data;
        entity.modelName = "tree";
        // No load is requested here: the test marks one as pending and calls the load callback
        // itself.
        entity.loadPending = true;
        framework::LoadParam bundle;
        bundle.bundle = tree;
        entity.OnModelLoaded(bundle);
        auto model = entity.GetGameObject();
        ASSERT_TRUE(model) << c.id;
        EXPECT_EQ(model->transform()->localScale(), c.scale) << c.id;
        // The same rotation: the two quaternions' dot product is 1 or -1.
        const engine::Quaternion want = engine::Quaternion::Euler(c.angles);
        const engine::Quaternion got = model->transform()->rotation();
        EXPECT_NEAR(std::abs(got.x * want.x + got.y * want.y + got.z * want.z + got.w * want.w), 1.0f, 1e-4f) << c.id;
        // Each entity goes within its own turn of the loop, before the bundle its model came from
        // is unloaded.
        entity.Destroy();
    }
    tree->Unload(true);
}

// A stale region is planted first. Spawning on a map without configured objects must still replace
// the list, or the player would trigger regions of the map it left.
TEST_F(SpawnerTest, SomeMapsGetNoConfiguredObjects) {
    scene::MapSurroundings::effectRegions = {std::make_shared<scene::PlacedObjectData>()};
    own->MapId = 30201;
    scene::MapObjectSpawner().Spawn();
    EXPECT_TRUE(scene::MapSurroundings::effectRegions.empty()) << "no regions left from another map";

    // Of these ids just 1001 gets configured objects; the others are refused by id, before any
    // table matters.
    for (int32_t map : {30201, 40001, 20250, 20450, 70301, 1001}) {
        own->MapId = map;
        EXPECT_EQ(scene::MapObjectSpawner().ShouldSpawnObjects(), map == 1001) << map;
    }
}

TEST_F(SpawnerTest, TheMapMusicWaitsForThePlayersSettings) {
    // Before the settings' first application the map leaves the sound as it
    // is (that application starts the music); after it, entering a map ends
    // a quiet spell and asks for the map's music, also when it was muted.
    struct Case {
        bool firstApply, muted, wantSuppressed;
    };
    for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, false}}) {
        framework::SoundSettings::Reset();
        framework::SoundSettings::FirstApply = c.firstApply;
        framework::SoundSettings::Muted = c.muted;
        // Set in each case so that a cleared flag is visible. Case one must leave it true; the
        // other two must clear it.
        framework::SoundSettings::Suppressed = true;
        scene::MapObjectSpawner().PlayMapSound();
        // The two flags are printed side by side on failure: 10 is the case before the first
        // application, 01 the muted one.
        EXPECT_EQ(framework::SoundSettings::Suppressed, c.wantSuppressed) << c.firstApply << c.muted;
    }
    framework::SoundSettings::Reset();
}

// The entry at index 1 has no y. Index 0 has already become id 50 by then, and the complete entry
// at index 2 is dropped as well, so id 52 doesn't exist. The failure stays inside the scenery
// group.
TEST_F(SpawnerTest, AnEntryWithoutItsPositionEndsItsGroupOnly) {
    auto& tables = framework::ConfigTables::Instance();
    tables.SetTableForTests("scenery", framework::Json::Deserialize(
                                           R"({"1001": {"list": [{"index": 0, "x": 1, "y": 2}, {"index": 1, "x": 3},
                                                                  {"index": 2, "x": 5, "y": 6}]}})"));
    scene::MapObjectSpawner spawner;
    spawner.Spawn();
    EXPECT_EQ(spawner.sceneryData.size(), 1u);
    EXPECT_TRUE(ui::EntityRegistry::Get(50));
    EXPECT_FALSE(ui::EntityRegistry::Get(52));
    EXPECT_TRUE(ui::EntityRegistry::Get(3001));  // the actors still come
}

}  // namespace

namespace {

TEST_F(MapObjectsTest, ConfiguredEntitiesGetTheirClassAndALargeCollider) {
    // Calls the real factory directly instead of going through the fixture's hooks, which would
    // return the fake entity.
    auto made = scene::EntityFactory::Create(ui::EntityClass::Configured);
    auto entity = std::dynamic_pointer_cast<scene::ConfiguredSceneEntity>(made);
    ASSERT_TRUE(entity);
    EXPECT_FALSE(entity->TicksOnChannel());
    EXPECT_FALSE(std::dynamic_pointer_cast<scene::ConfiguredSceneEntity>(
        scene::EntityFactory::Create(ui::EntityClass::PlacedModel)));

    auto data = std::make_shared<scene::PlacedObjectData>();
    data->EntityId = 101;
    data->type = 1;
    data->MapX = 300;
    data->MapY = 420;
    entity->data = data;
    entity->modelName = "no_such_model";
    // The root is made before the load, so it exists even when no model arrives; the collider is
    // attached to it further down.
    entity->EnsureRoot();
    // A bundle without the model: logged, no model, no collider yet.
    entity->loadPending = true;
    framework::LoadParam empty;
    entity->OnModelLoaded(empty);
    EXPECT_FALSE(entity->GetGameObject());
    EXPECT_FALSE(entity->modelReady);
    EXPECT_FALSE(entity->collider);

    // A model without a collider entry: centred at 0.9 up; 150 x 150 x 1,
    // added to a root that has none.
    entity->AddBoxCollider();
    ASSERT_TRUE(entity->collider);
    // The collider belongs to the root and not to the model, which is why it can be added here
    // although no model was loaded.
    EXPECT_EQ(entity->GetRootObject()->GetComponent<engine::BoxCollider>(), entity->collider);
    EXPECT_EQ(entity->collider->center(), engine::Vector3(0, 0.9f, 0));
    EXPECT_EQ(entity->collider->size(), engine::Vector3(150, 150, 1));
    entity->AddBoxCollider();  // the same collider again
    EXPECT_EQ(entity->GetRootObject()->GetComponent<engine::BoxCollider>(), entity->collider);
    entity->Destroy();
}

// The successful load: the callback alone must produce the model, mark it ready and add the
// collider, with no separate call to AddBoxCollider.
TEST_F(MapObjectsTest, AConfiguredEntitysModelSitsUnderItsPlacedRoot) {
    scene::ConfiguredSceneEntity entity;
    auto data = std::make_shared<scene::PlacedObjectData>();
    data->EntityId = 101;
    // The root stands at the record's placement, not at its map point.
    data->MapX = 7;
    data->MapY = 8;
    data->placeX = 300;
    data->placeZ = 420;
    entity.data = data;
    entity.modelName = "tree";
    entity.EnsureRoot();
    entity.loadPending = true;
    framework::LoadParam bundle;
    std::string error;
    bundle.bundle = engine::AssetBundle::LoadFromFile(
        std::filesystem::path(DEVDATA_DIR) / "res" / "model" / "tree.iphone.assetbundle", &error);
    ASSERT_TRUE(bundle.bundle) << error;
    entity.OnModelLoaded(bundle);
    auto model = entity.GetGameObject();
    ASSERT_TRUE(model);
    EXPECT_TRUE(entity.modelReady);
    // The model takes the entity id as its name, not the name of the asset "tree".
    EXPECT_EQ(model->name(), "101");
    EXPECT_EQ(model->transform()->parent(), entity.GetRootObject()->transform());
    // The model has no offset of its own; the position is carried by the root, with placeX 300 as
    // x, placeZ 420 as z and a fixed height of -35.
    EXPECT_EQ(model->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(model->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(entity.GetRootObject()->transform()->localPosition(), engine::Vector3(300, -35, 420));
    ASSERT_TRUE(entity.collider);
    EXPECT_EQ(entity.collider->size(), engine::Vector3(150, 150, 1));
    // The entity and its model go first, then the bundle that supplied the model.
    entity.Destroy();
    bundle.bundle->Unload(true);
}

}  // namespace
