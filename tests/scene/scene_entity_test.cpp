// The scene entity base: map position and shade cells, facing, showing and
// hiding near the view, the model loaded from its bundle (the development
// character) with the statuses played on it, and destroying.
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/effects/FloatingNumbers.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/ConfiguredSceneEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/SceneEntity.h"
#include "scene/entity/SceneLookups.h"
#include "scene/map/MapBounds.h"
#include "scene/player/PlayerLook.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/WalkGrid.h"
#include "uikit/text/UILabel.h"

using engine::Vector2;

namespace {

// Show counts and then runs the real work, so models still load. Tick only counts and leaves the
// base version out, so these tests see when an entity is ticked but not what a tick does.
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
        // Entity 31 stands at (12, 7) and faces 90. Tests change this shared record in place, and
        // the entity reads it through the same pointer.
        record = std::make_shared<framework::EntityData>();
        record->EntityId = 31;
        record->MapX = 12;
        record->MapY = 7;
        record->Direction = 90;
    }
    void TearDown() override {
        // The entity goes first, while the effect registry, the loader and the engine it may still
        // refer to are up.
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

    // The grid is put in place only after the first checks, which is why the entity starts
    // unshaded. One row of three cells is enough, as the cases move along x only.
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
    } cases[] = {{10, true}, {40, true}, {-40, false}, {10, true}, {70, false}, {100, false}};  // -40: left of the map
    // The order of the cases is part of the test. Going from 10 to 40 keeps the shade, -40 must
    // clear it, the second 10 must bring it back, and 70 must clear it again.
    for (const auto& c : cases) {
        entity->SetMapPosition(c.x, 5);
        EXPECT_EQ(entity->shaded, c.shaded) << c.x;
    }
    // A move is written back into the record, which now holds the x of the last case. On the root,
    // the map's y becomes the world's z, so (100, 5) stands at (100, 0, 5).
    EXPECT_EQ(record->MapX, 100);
    EXPECT_EQ(entity->rootObject->transform()->localPosition(), engine::Vector3(100, 0, 5));

    entity->SetDirection(30);
    EXPECT_EQ(entity->GetDirection(), 30);
    // A facing turns the root by the negative angle about the y axis, and the fixed tilt is
    // multiplied on the right. Swapping the two factors would give another rotation.
    const engine::Quaternion q = engine::Quaternion::Euler(0, -30, 0) * scene::FacingRotations::kRootTilt;
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(
        std::fabs(engine::Quaternion::Dot(entity->rootObject->transform()->rotation().normalized(), q.normalized())), 1,
        1e-4);
}

// A server's coordinate near the int32 limits becomes a float past them
// (2147483647 is 2^31 as a float): the record keeps the nearest int32, with
// one log line, and the facing of the lowest angle is no overflow either.
TEST_F(SceneEntityTest, ACoordinateNearTheInt32LimitsIsClampedNotOverflowed) {
    // The memory of fields already logged outlasts a single test, so it is emptied first;
    // otherwise an earlier clamp of the same field would swallow the line counted below.
    engine::ForgetLoggedOutsideNumbers();
    engine::test::LogCapture log;
    entity->rootObject = engine::GameObject::Create("root");
    record->MapX = INT32_MAX;
    // INT32_MIN is exactly -2^31 and survives the trip through float, so unlike the x value it
    // needs no clamp and logs nothing. The first y warning comes from -1.0e20 further down.
    record->MapY = INT32_MIN;
    // Facing uses the negated angle, and +2147483648 has no int32, so the negation must not be
    // done in int32.
    record->Direction = INT32_MIN;
    entity->SetEntityData(record);
    EXPECT_EQ(record->MapX, INT32_MAX);
    EXPECT_EQ(record->MapY, INT32_MIN);
    entity->SetMapPosition(3.0e9f, -1.0e20f);
    EXPECT_EQ(record->MapX, INT32_MAX);
    EXPECT_EQ(record->MapY, INT32_MIN);
    // NaN cannot be clamped to a nearest value and becomes 0. The y of 8 in the same call is
    // stored normally, so the two fields are handled apart.
    entity->SetMapPosition(std::nanf(""), 8);
    EXPECT_EQ(record->MapX, 0);
    EXPECT_EQ(record->MapY, 8);
    // Once for each field, however often.
    EXPECT_EQ(log.Count(engine::LogType::Warning,
                        "number from outside: scene entity.map x 2.14748365e+09 does not fit int32; clamped to "
                        "2147483647"),
              1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "number from outside: scene entity.map y -1.00000002e+20"), 1);
    // Two lines in all, one for x and one for y, although x was out of range both at 2^31 and at
    // 3.0e9.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "scene entity.map"), 2);
}

TEST_F(SceneEntityTest, ShownOnceNearTheViewAndTicked) {
    // Subscribing is what connects the entity to the scene steps; Destroy must undo it, which the
    // last two steps check.
    entity->Subscribe();
    entity->SetEntityData(record);
    entity->loadPending = true;  // no model load here
    scene::MapBounds::SetView(0, 0);
    entity->UpdateVisibility();
    // The second call finds the entity already in view and must not show it again, or every update
    // would start the work of Show anew.
    entity->UpdateVisibility();
    EXPECT_EQ(entity->shows, 1);
    // Three steps give two ticks: the first step only marks the entity as seen, the second and
    // third tick it.
    scene::test::StepScene(3);  // seen by the first tick, then every tick
    EXPECT_EQ(entity->ticks, 2);
    entity->Destroy();
    scene::test::StepScene(2);
    EXPECT_EQ(entity->ticks, 2);
}

TEST_F(SceneEntityTest, ModelFromItsBundleWithTheStatusesPlayed) {
    // The data path and the platform together decide where bundles are looked for, so both are set
    // before Show starts a load.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto tpl = engine::GameObject::Create("status");
    // The template is kept inactive so that it does not show itself. The copy played on the entity
    // must be switched on, as checked at the end.
    tpl->SetActive(false);
    // Templates are keyed by the status id as text, so "42" here matches the number 42 in the
    // status record below.
    scene::SceneEffectRegistry::Instance().templates["42"] = tpl;
    record->ModelName = "character";
    entity->SetEntityData(record);
    // The status is listed before there is a model to play it on; it has to wait in the list and
    // start once the model is ready.
    entity->statusList.push_back(scene::StatusRecord{31, 42, 0});
    entity->Show();
    // Loading is asynchronous: right after Show the root exists and bears the entity id as its
    // name, while the model arrives only in a later step.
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
    // The kind is changed on the shared record after loading, and Hide reads it at the time of the
    // call. For this kind it drops both root and model instead of only switching them off.
    entity->Hide();
    EXPECT_FALSE(entity->rootObject);
    EXPECT_FALSE(entity->modelObject);
}

TEST_F(SceneEntityTest, TheExtraModelHangsUnderTheModel) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    record->ModelName = "character";
    // One bundle serves for both the body and the attachment, so a single development asset covers
    // the two loads.
    record->AttachmentBundle = "character";
    entity->SetEntityData(record);
    entity->Show();
    // The two loads are separate and either may finish first, so the wait needs both before the
    // parent can be checked.
    scene::test::StepSceneUntil([&] { return entity->extraModel && entity->modelReady; });
    ASSERT_TRUE(entity->extraModel);
    EXPECT_EQ(entity->extraModel->transform()->parent(), entity->modelObject->transform());
    EXPECT_EQ(entity->extraModel->transform()->localPosition(), engine::Vector3(0, 0, 0));
}

// On maps 21101-21107 a selected entity tells when its model is in.
TEST_F(SceneEntityTest, ASelectedEntityAnnouncesItsModelOnItsMaps) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The own character's map decides here, not the entity's record, so a local player has to be
    // published.
    own->MapId = 21105;
    framework::DataManager::Instance().LocalPlayer = own;
    // The recorder must exist before Show, or a notification sent during the load would be missed.
    support::NotificationRecorder log({scene::entity_names::kEntityModelReady});
    record->ModelName = "character";
    entity->SetEntityData(record);
    // The flag is set directly, without SetSelected, so the announcement cannot come from the act
    // of selecting.
    entity->selected = true;
    entity->Show();
    scene::test::StepSceneUntil([&] { return entity->modelReady; });
    // The whole list is compared, so a second announcement for the same model would fail as well.
    ASSERT_EQ(log.Names(), std::vector<std::string>{scene::entity_names::kEntityModelReady});
    const auto* body = log.Last<std::shared_ptr<framework::EntityData>>(scene::entity_names::kEntityModelReady);
    ASSERT_TRUE(body);
    // The body carries the shared record itself; comparing the pointers rules out a copy with
    // equal values.
    EXPECT_EQ(body->get(), record.get());
    framework::DataManager::Instance().LocalPlayer = nullptr;
}

// The model takes the record's scale; on map 50001 every new model faces
// -175 degrees, elsewhere the record's facing stays.
TEST_F(SceneEntityTest, TheModelTakesItsScaleAndMap50001TurnsIt) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    // Each map gets its own entity and record, since on map 50001 the facing of 90 is overwritten
    // by the turn.
    for (int32_t map : {50001, 1001}) {
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = map;
        framework::DataManager::Instance().LocalPlayer = own;
        auto e = std::make_shared<Counted>();
        auto d = std::make_shared<framework::EntityData>();
        d->EntityId = 70;
        d->ModelName = "character";
        d->Direction = 90;
        // Three different factors, so that axes swapped by mistake would show.
        d->Scale = engine::Vector3(2, 3, 4);
        e->SetEntityData(d);
        e->Show();
        scene::test::StepSceneUntil([&] { return e->modelReady; });
        ASSERT_TRUE(e->modelReady) << map;
        EXPECT_EQ(e->modelObject->transform()->localScale(), engine::Vector3(2, 3, 4)) << map;
        EXPECT_EQ(e->GetDirection(), map == 50001 ? -175 : 90) << map;
        e->Destroy();
    }
    framework::DataManager::Instance().LocalPlayer = nullptr;
}

// The model the load asks for: the fallback of a failed load, else the
// record's second model name, else its model name.
TEST_F(SceneEntityTest, TheModelNameOfTheLoad) {
    struct Case {
        std::optional<std::string> fallback, second;
        std::string expected;
    } cases[] = {{std::nullopt, std::nullopt, "npc_elder"},
                 {std::nullopt, "npc_smith", "npc_smith"},
                 {"npc_default", "npc_smith", "npc_default"}};
    for (const Case& c : cases) {
        // The record is written anew for each case, and the fallback is kept on the entity. The
        // last case sets all three sources at once to show that the fallback wins over both names.
        record->ModelName = "npc_elder";
        record->AlternateAssetName = c.second;
        entity->SetEntityData(record);
        entity->fallbackModelName = c.fallback;
        // Choosing the name is a step of its own and starts no load, so these names need no
        // bundles.
        entity->SetModelName();
        EXPECT_EQ(entity->modelName, c.expected);
    }
}

// The head point undoes the model's scale, so that the label keeps its
// size over a scaled model.
TEST_F(SceneEntityTest, TheNameLabelKeepsItsSizeOverAScaledModel) {
    // The head point gets the inverse of each factor: 2 gives 0.5 and 4 gives 0.25. For 0 there is
    // no inverse, and the axis stays at 1 instead of becoming infinite.
    record->Scale = engine::Vector3(2, 4, 0);
    entity->SetEntityData(record);
    entity->modelObject = engine::GameObject::Create("model");
    auto point = engine::GameObject::Create(scene::entity_names::kOtherHeadPoint);
    // The point must hang under the model before CreateNameLabel runs, because its own scale is
    // what that call changes.
    point->transform()->SetParent(entity->modelObject->transform(), false);
    entity->CreateNameLabel();
    EXPECT_EQ(point->transform()->localScale(), engine::Vector3(0.5f, 0.25f, 1)) << "an axis of scale 0 keeps 1";
}

// The registry's hide-all flag decides whether the entity shows.
TEST_F(SceneEntityTest, TheHideAllFlagHidesTheRoot) {
    entity->SetEntityData(record);
    // EnsureRoot makes the root without loading a model, which is all that visibility needs.
    entity->EnsureRoot();
    // Hiding comes first and showing second, so the same root must also come back.
    for (bool hidden : {true, false}) {
        ui::EntityRegistry::actionBlock = hidden;
        // The flag is a plain static value that notifies nobody; an entity follows a change only
        // when it is refreshed.
        entity->RefreshVisibility();
        EXPECT_EQ(entity->GetRootObject()->activeSelf(), !hidden);
    }
    ui::EntityRegistry::actionBlock = false;
}

// A fresh record, and its model name and folder: the configured model at
// the key (else the key), the fixed model when asked for always, the
// folder by the name's first character unless one was given.
TEST_F(SceneEntityTest, TheRecordsModelNameAndFolder) {
    namespace n = framework::entity_data_names;
    // A line or serial of -1 stands for none, so a fresh record is bound to no line and may build
    // its model on whichever line the own character is.
    framework::EntityData fresh;
    EXPECT_EQ(fresh.Direction, 5);
    EXPECT_EQ(fresh.lineId, -1);
    EXPECT_EQ(fresh.serial, -1);
    EXPECT_TRUE(fresh.enabledFlag);
    EXPECT_EQ(fresh.Scale, engine::Vector3(1, 1, 1));
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModelTable, framework::Json::Deserialize(R"({"3001": {"model": "npc_elder"}})"));
    // The folder follows the resolved name and not the key: "3001" becomes npc_elder and lands in
    // the NPC folder, "pet_a" in the actor folder, and "wolf" in the monster folder.
    struct Case {
        std::string key;
        bool fixed;
        std::optional<std::string> folder;
        std::string name, expectedFolder;
    } cases[] = {{"3001", false, std::nullopt, "npc_elder", n::kNpcFolder},
                 {"pet_a", false, std::nullopt, "pet_a", n::kActorFolder},
                 {"wolf", false, std::nullopt, "wolf", n::kMonsterFolder},
                 {"3001", true, std::nullopt, n::kFixedModel, n::kNpcFolder},
                 {"3001", false, "scenery", "npc_elder", "scenery"}};
    for (const Case& c : cases) {
        framework::EntityData d;
        d.ConfigKey = c.key;
        d.useFixedModel = c.fixed;
        // A name is set on purpose in the fixed case, to show that the fixed model wins over it as
        // well as over the configured one.
        if (c.fixed) d.SetModelName("npc_smith");
        d.ModelFolder = c.folder;
        EXPECT_EQ(d.GetModelName(), c.name) << c.key;
        EXPECT_EQ(d.GetModelFolder(), c.expectedFolder) << c.key;
    }
    // The table was placed in a singleton; resetting it keeps the test's one entry from other
    // tests.
    framework::ConfigTables::Instance().Reset();
}

// A player, monster or companion of another line than the own character's
// builds no model; the same line, or no line, does.
TEST_F(SceneEntityTest, AnEntityOfAnotherLineBuildsNoModel) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 1001;
    own->lineId = 2;
    framework::DataManager::Instance().LocalPlayer = own;
    struct Case {
        int32_t kind, line;
        bool built;
    } cases[] = {{0x103, 3, false}, {0x105, 3, false}, {0x107, 3, false},
                 {0x103, 2, true},  {0x103, -1, true}, {0x101, 3, true}};
    std::vector<std::shared_ptr<Counted>> entities;
    for (const Case& c : cases) {
        auto e = std::make_shared<Counted>();
        auto d = std::make_shared<framework::EntityData>();
        // The size before the push gives the ids 80 to 85, one for each entity.
        d->EntityId = 80 + int64_t(entities.size());
        d->Kind = c.kind;
        d->lineId = c.line;
        d->ModelName = "character";
        e->SetEntityData(d);
        e->Show();
        entities.push_back(e);
    }
    // The wait watches entities that do build a model, since the first three cases never become
    // ready. All loads were started together, so the refused ones have had the same steps when
    // they are checked.
    scene::test::StepSceneUntil([&] { return entities[3]->modelReady && entities[4]->modelReady; });
    for (std::size_t i = 0; i < entities.size(); ++i) {
        EXPECT_EQ(entities[i]->modelReady, cases[i].built) << "kind " << cases[i].kind << " line " << cases[i].line;
        entities[i]->Destroy();
    }
    framework::DataManager::Instance().LocalPlayer = nullptr;
}

// Hidden scenery and configured objects go (they are made again in view);
// other entities keep their models.
TEST_F(SceneEntityTest, HiddenSceneryAndConfiguredObjectsGo) {
    // The two spawn folders lose their root on Hide; "model" is the counterexample whose root
    // stays.
    for (const char* folder : {scene::names::kSpawnFolder1, scene::names::kSpawnFolder2, "model"}) {
        auto e = std::make_shared<Counted>();
        auto d = std::make_shared<framework::EntityData>();
        d->ModelName = "tree";
        d->ModelFolder = folder;
        e->SetEntityData(d);
        // A root is enough to tell the two outcomes apart, so no bundle called tree is needed.
        e->EnsureRoot();
        e->Hide();
        // The folder is wrapped in a string because == on two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(bool(e->rootObject), std::string(folder) == "model") << folder;
    }
}

// Leaving the view: a running character stops running and is hidden; on
// map 40001 a configured scene entity stays on screen.
TEST_F(SceneEntityTest, LeavingTheViewStopsARunAndKeepsMap40001Scenery) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 40001;
    framework::DataManager::Instance().LocalPlayer = own;
    auto actor = std::make_shared<scene::ActorEntity>();
    auto configured = std::make_shared<scene::ConfiguredSceneEntity>();
    auto actorRecord = std::make_shared<scene::ActorData>();
    actorRecord->MapX = 12;
    actorRecord->MapY = 7;
    // Health and maximum are both set so that the actor counts as alive; a dead one would bring
    // the death pose into a test about running.
    actorRecord->hp = actorRecord->maxHp = 1;
    actor->SetEntityData(actorRecord);
    configured->SetEntityData(record);
    for (scene::SceneEntity* e :
         {static_cast<scene::SceneEntity*>(actor.get()), static_cast<scene::SceneEntity*>(configured.get())}) {
        e->loadPending = true;  // no model load here
        e->rootObject = engine::GameObject::Create("root");
        // The view is first put near both entities at (12, 7). Leaving acts on the change from in
        // view to out of view, so they must have been in view before.
        scene::MapBounds::SetView(0, 0);
        e->UpdateVisibility();
    }
    // State 2 is the run and 0 is standing. It is set while the actor is in view, so the later 0
    // can only come from leaving.
    actor->SetAnimState(2, 1, false);
    // A view a million units off in both directions puts both entities far outside it.
    scene::MapBounds::SetView(1.0e6f, 1.0e6f);
    actor->UpdateVisibility();
    configured->UpdateVisibility();
    EXPECT_EQ(actor->animState, 0);
    EXPECT_FALSE(actor->rootObject->activeSelf());
    EXPECT_TRUE(configured->rootObject->activeSelf());
    framework::DataManager::Instance().LocalPlayer = nullptr;
}

// A dead actor's new model takes the death pose; a record without a
// maximum is no dead actor.
TEST_F(SceneEntityTest, ALoadedModelShowsTheDeathOfADeadActor) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    // The health is not set in either pass, so only the maximum differs: 100 makes a dead actor,
    // while 0 means that no health is known and the normal pose stays.
    for (int32_t maxHp : {100, 0}) {
        auto actor = std::make_shared<scene::ActorEntity>();
        auto d = std::make_shared<scene::ActorData>();
        d->EntityId = 40 + maxHp;
        d->ModelName = "character";
        d->maxHp = maxHp;
        d->deathReaction = 3;
        actor->SetEntityData(d);
        actor->Show();
        scene::test::StepSceneUntil([&] { return actor->modelReady; });
        ASSERT_TRUE(actor->modelReady);
        // State 4 is the death pose. It must be in place once the model is ready, with no further
        // event to trigger it.
        EXPECT_EQ(actor->animState == 4, maxHp > 0) << maxHp;
        actor->Destroy();
    }
}

// A companion's attachment hangs at its point; the listed paths are
// released by ReleaseAttachments only.
TEST_F(SceneEntityTest, CompanionAttachmentAtItsPoint) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto companion = std::make_shared<scene::CompanionActorEntity>();
    companion->modelObject = engine::GameObject::Create("model");
    // The point's name is a fixed prefix followed by the suffix from the load options, here
    // "back". It must exist under the model before the bundle arrives.
    auto point = engine::GameObject::Create(std::string(scene::entity_names::kCompanionAttachPointPrefix) + "back");
    point->transform()->SetParent(companion->modelObject->transform(), false);
    const std::string path =
        framework::AssetPaths::BundlePath("character", scene::entity_names::kCompanionAttachFolder);
    // The path is listed by hand because the test starts the load itself; ReleaseAttachments goes
    // by this list.
    companion->attachmentPaths.push_back(path);
    std::map<std::string, std::string> options{{"name", "character"}, {"point", "back"}};
    // The options travel with the request and come back to OnAttachmentLoaded, which takes from
    // them the asset to create and the point to hang it on.
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback(companion.get(), &scene::CompanionActorEntity::OnAttachmentLoaded),
        engine::Value(options));
    scene::test::StepSceneUntil([&] { return point->transform()->childCount() > 0; });
    ASSERT_EQ(point->transform()->childCount(), 1);
    EXPECT_EQ(point->transform()->GetChild(0)->gameObject()->name(), "character");
    // Releasing empties the list, so a second call finds no path and cannot release the bundle
    // twice.
    companion->ReleaseAttachments();
    EXPECT_TRUE(companion->attachmentPaths.empty());
    companion->ReleaseAttachments();  // nothing left to release twice
}

// A companion's cast icon rises from its label point; a refused name shows none.
// The filter's hidden mode hides a companion's label with its model; any
// other mode brings both back.
TEST_F(SceneEntityTest, TheHiddenDisplayModeHidesACompanionsLabelAndModel) {
    auto companion = std::make_shared<scene::CompanionActorEntity>();
    companion->SetEntityData(std::make_shared<scene::LinkedActorData>());
    // Model and label holder are made by hand and start active, so the first call has something to
    // hide without a load.
    companion->modelObject = engine::GameObject::Create("model");
    companion->labelHolder = engine::GameObject::Create("holder");
    // The hidden mode is asked from the default rules and not written as a number, so the test
    // follows if that value changes.
    const int32_t hidden = scene::IActorRules().HiddenDisplayMode();
    companion->ApplyDisplayMode(hidden);
    EXPECT_FALSE(companion->modelObject->activeSelf());
    EXPECT_FALSE(companion->labelHolder->activeSelf());
    // Two above the hidden mode stands for any other mode; the same objects must be switched on
    // again, not made anew.
    companion->ApplyDisplayMode(hidden + 2);
    EXPECT_TRUE(companion->modelObject->activeSelf());
    EXPECT_TRUE(companion->labelHolder->activeSelf());
}

TEST_F(SceneEntityTest, CompanionTitleIconOrNone) {
    auto companion = std::make_shared<scene::CompanionActorEntity>();
    companion->modelObject = engine::GameObject::Create("model");
    auto point = engine::GameObject::Create(scene::entity_names::kCompanionLabelPoint);
    point->transform()->SetParent(companion->modelObject->transform(), false);
    // The refused name comes first, while there is no icon yet, so an empty titleIcon proves that
    // none was made.
    companion->ShowTitleIcon("../x");
    EXPECT_FALSE(companion->titleIcon) << "a name with a path out of its folder is refused";
    companion->ShowTitleIcon("fire");
    ASSERT_TRUE(companion->titleIcon);
    // The icon hangs at the companion's label point, which therefore has to be under the model
    // before the call.
    EXPECT_EQ(companion->titleIcon->transform()->parent(), point->transform());
    EXPECT_EQ(companion->titleIcon->gameObject()->name(), scene::entity_names::kCompanionTitleIcon);
    EXPECT_NE(companion->titleIcon->GetSpritePath().find("fire"), std::string::npos);
}

// A timed actor's countdown: minutes and seconds, gone at the tick that
// finds fewer than two seconds left.
TEST_F(SceneEntityTest, CountdownCountsDownAndGoes) {
    auto actor = std::make_shared<scene::ActorData>();
    actor->EntityId = 32;
    // The time left is the end time minus the server time: 1065 - 1000 = 65 seconds, shown as
    // 01:05.
    framework::SceneContext::ServerTime = 1000;
    actor->endTime = 1065;
    entity->SetEntityData(actor);
    entity->modelObject = engine::GameObject::Create("model");
    engine::GameObject::Create(scene::entity_names::kOtherHeadPoint)
        ->transform()
        ->SetParent(entity->modelObject->transform(), false);
    entity->ShowCountdown();
    ASSERT_TRUE(entity->countdownLabel);
    EXPECT_EQ(entity->countdownLabel->GetText(), "01:05");
    EXPECT_EQ(entity->countdownLabel->transform()->parent()->name(), scene::entity_names::kOtherHeadPoint);
    // The tick is called by hand and the server time stays at 1000, so the step to 01:04 comes
    // from the countdown's own count and not from the clock.
    entity->countdown.Tick();
    EXPECT_EQ(entity->countdownLabel->GetText(), "01:04");

    // Now 1001 - 1000 leaves one second. ShowCountdown starts over on the running countdown, and
    // the next tick ends it and removes its label.
    actor->endTime = 1001;  // one second left
    entity->ShowCountdown();
    entity->countdown.Tick();
    EXPECT_FALSE(entity->countdownLabel) << "stopped, its label gone";
    framework::SceneContext::ServerTime = 0;
}

// The guild line of a tagged entity: the own guild in the own colour (and
// the entity is no opponent), another guild in the other colour.
TEST_F(SceneEntityTest, GuildLineOfTaggedEntities) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The own guild's name is kept as the group name in the look of the local player; the entity's
    // GuildName is compared with it.
    scene::LookOf(*own).groupName = "青龙";
    framework::DataManager::Instance().LocalPlayer = own;
    entity->modelObject = engine::GameObject::Create("model");
    entity->SetEntityData(record);
    entity->CreateNameLabel();
    ASSERT_TRUE(entity->nameLabelWidget);
    // This static id is cleared first so that the 31 expected later can only come from
    // SetNameText.
    ui::GameGlobals::ProtectedEntityB = 0;

    entity->SetNameText("旗");
    EXPECT_EQ(entity->nameLabelWidget->GetText(), "旗") << "untagged";
    record->KindText = "guildflag";
    record->GuildName = "青龙";
    entity->SetNameText("旗");
    // The markup colours only the guild's name: [00ff00] opens the green, [-] closes it, and the
    // entity's own name follows on a new line.
    EXPECT_EQ(entity->nameLabelWidget->GetText(), "[00ff00]青龙[-]\n旗");
    // Naming the own guild's flag has a side effect: its entity id, 31, is stored as protected.
    EXPECT_EQ(ui::GameGlobals::ProtectedEntityB, 31);
    // The attack rules never take the own guild's flag for an opponent.
    record->Kind = ui::GameGlobals::kProtectedKind;
    // The protection needs both the kind set just above and the id stored by SetNameText, so the
    // name must have been set before the attack rules are asked.
    EXPECT_FALSE(ui::GameGlobals::IsHostile(*record));
    record->GuildName = "白虎";
    entity->SetNameText("旗");
    EXPECT_EQ(entity->nameLabelWidget->GetText(), "[ff0000]白虎[-]\n旗");
    // The shop tag does not turn another guild red: 白虎 was red on the flag and is green here.
    record->KindText = "guildshop";
    entity->SetNameText("店");
    EXPECT_EQ(entity->nameLabelWidget->GetText(), "[00ff00]白虎[-]\n店");
    // Both globals are cleared, or entity 31 would stay protected and the own guild known in later
    // tests.
    ui::GameGlobals::ProtectedEntityB = 0;
    framework::DataManager::Instance().LocalPlayer = nullptr;
}

}  // namespace
