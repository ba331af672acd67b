// The entity registry on its own: slices (the own character on every
// call), the update filter, replacement, clearing, map loads, paths, the
// player attachment and the collider look-ups.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/NavigationFlags.h"

using engine::Vector2;
using engine::Vector3;
using ui::EntityRegistry;
using namespace ui::test;

namespace {

// The registry is static, so it is emptied before and after each test. The hooks supply fake
// entities that count what the registry does to them, and Player returns the fake so that a test
// can read those counts.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { EntityRegistry::ResetForTests(); }
    void TearDown() override { EntityRegistry::ResetForTests(); }
    FakeEntity* Player(int64_t id, int32_t kind = framework::EntityKind::Kind261) {
        return Fake(EntityRegistry::CreatePlayer(PlayerRecord(id, kind)));
    }
    // It must outlive the installed service, which holds its address, and so stands before it.
    FakeRegistryHooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> installed{&hooks};
};

TEST_F(Registry, SlicesVisitEachEntityOncePerPassAndTheOwnCharacterEveryCall) {
    // Kind 262 marks the own character. By its id, 5 would belong to slice 5 alone, while 26 and
    // 27 leave the remainders 0 and 1 when divided by 13.
    FakeEntity* own = Player(5, framework::EntityKind::Kind262);
    FakeEntity* a = Player(26);
    FakeEntity* b = Player(27);
    EntityRegistry::TickSlice();  // slice 0
    EXPECT_EQ(a->placements, 1);
    EXPECT_EQ(b->placements, 0);
    EntityRegistry::TickSlice();  // slice 1
    EXPECT_EQ(b->placements, 1);
    // With the two calls above this makes 13, a full pass. The counter then stands at 13, not 0,
    // because the wrap takes place at the start of the next call.
    for (int i = 0; i < 11; ++i) EntityRegistry::TickSlice();
    EXPECT_EQ(EntityRegistry::slice, 13);
    EntityRegistry::TickSlice();  // wraps to 0
    EXPECT_EQ(a->placements, 2);
    EXPECT_EQ(b->placements, 1);
    // 1 + 1 + 11 + 1 = 14 calls so far.
    EXPECT_EQ(own->placements, 14) << "the own character: every call";

    // A filter holds back everything it does not list, but the always-updated folder.
    EntityRegistry::updateFilter = std::vector<int64_t>{5};
    // Id 27 is missing from the filter, so only this folder lets b through. In the next pass b
    // goes from 1 to 2, while a, unlisted and without the folder, stays at 2.
    b->modelFolder = EntityRegistry::kAlwaysUpdatedFolder;
    for (int i = 0; i < 13; ++i) EntityRegistry::TickSlice();
    EXPECT_EQ(a->placements, 2);
    EXPECT_EQ(b->placements, 2);
    EXPECT_EQ(own->placements, 27);
    // The optional still holds a list, only an empty one, and that counts as no filter: a is
    // placed again in the next pass.
    EntityRegistry::updateFilter->clear();  // empty: limits nothing
    for (int i = 0; i < 13; ++i) EntityRegistry::TickSlice();
    EXPECT_EQ(a->placements, 3);
}

TEST_F(Registry, ReplacingClearingAndMapLoads) {
    // Reading the counters of a destroyed fake is fine, because the hooks keep the entities they
    // made.
    FakeEntity* first = Player(40);
    FakeEntity* second = Player(40);
    EXPECT_EQ(first->destroyed, 1) << "a second entity under the id destroys the first";
    EXPECT_EQ(Fake(EntityRegistry::Get(40)), second);
    EXPECT_EQ(Fake(EntityRegistry::GetByKey(40)), second);
    Fake(EntityRegistry::CreateActor(PlayerRecord(41)));
    Player(5, framework::EntityKind::Kind262);

    // Of the ids 40, 41 and 5 only the last remains, since it has the own character's kind.
    EntityRegistry::RemoveAllExceptKept();
    EXPECT_EQ(EntityRegistry::All().size(), 1u);
    EXPECT_TRUE(EntityRegistry::Get(5));
    EXPECT_EQ(second->destroyed, 1);

    EntityRegistry::updateFilter = std::vector<int64_t>{5};
    EntityRegistry::Clear();
    EXPECT_EQ(EntityRegistry::Table().Count(), 0u);
    EXPECT_EQ(EntityRegistry::Table().PlayerCount(), 0u);
    // Clear empties the filter's list but does not remove the list itself, hence the two separate
    // checks.
    ASSERT_TRUE(EntityRegistry::updateFilter);
    EXPECT_TRUE(EntityRegistry::updateFilter->empty());
    EXPECT_FALSE(EntityRegistry::Get(5));
}

TEST_F(Registry, PathsPlaceStillActorsAndHandFollowersTheSharedList) {
    FakeEntity* still = Player(50);
    FakeEntity* walkerA = Player(51);
    FakeEntity* walkerB = Player(52, framework::EntityKind::Kind261);
    // This flag decides how a path is applied: a still actor is placed at once, a following one is
    // handed the list to walk along.
    walkerA->following = walkerB->following = true;
    walkerA->data->Kind = framework::EntityKind::Kind257;

    // Only the last point counts for a still actor, and its fractions are cut off, not rounded:
    // (9.9, 12.2) becomes (9, 12).
    EntityRegistry::ApplyPath(50, {Vector2(3.7f, 4), Vector2(9.9f, 12.2f)}, 6);
    EXPECT_EQ(still->placedAt, (std::vector<Vector2>{Vector2(9, 12)}));
    EXPECT_EQ(still->data->MapX, 9);
    EXPECT_EQ(still->data->Direction, 6);

    EntityRegistry::ApplyPath(51, {Vector2(1, 1), Vector2(2, 2)}, 0);
    EntityRegistry::ApplyPath(52, {Vector2(7, 7)}, 0);
    // The second call overwrote the points of the first, so (1, 1) and (2, 2) are gone although
    // they were meant for another actor.
    EXPECT_EQ(EntityRegistry::pendingPath, (std::vector<Vector2>{Vector2(7, 7)}));
    EXPECT_EQ(walkerA->pathList, walkerB->pathList) << "one list for all actors";
    EXPECT_EQ(walkerA->pathClears, 1);
    EXPECT_EQ(walkerB->pathClears, 0) << "kind 261 keeps its path";

    // An empty path: a still actor stays where it is; a following one
    // stops (the shared list emptied, its path cleared, none set).
    EntityRegistry::ApplyPath(50, {}, 1);
    EXPECT_EQ(still->placedAt.size(), 1u);
    // The direction 1 passed with the empty path is dropped as well, so the 6 from the first path
    // stands.
    EXPECT_EQ(still->data->Direction, 6);
    // Remembered before the call, to show that stopping the walker clears its path without setting
    // a new one.
    const auto pathsSet = walkerA->pathsSet;
    EntityRegistry::ApplyPath(51, {}, 1);
    EXPECT_TRUE(EntityRegistry::pendingPath.empty());
    EXPECT_EQ(walkerA->pathClears, 2);
    EXPECT_EQ(walkerA->pathsSet, pathsSet);
    EntityRegistry::ApplyPath(999, {Vector2(1, 1)}, 1);  // unknown: nothing

    EntityRegistry::MoveActorTo(51, 3, 4);
    // The map position is passed on as x and y, and the z of the move is 200.
    EXPECT_EQ(walkerA->moves, (std::vector<Vector3>{Vector3(3, 4, 200)}));
}

TEST_F(Registry, PlayerAttachmentAndLinkedActors) {
    FakeEntity* p = Player(60);
    // Value 0 refreshes the appearance and makes no attachment.
    EntityRegistry::SetPlayerAttachment(60, 0);
    EXPECT_EQ(p->appearances, 1);
    EXPECT_FALSE(p->attachment);
    EntityRegistry::SetPlayerAttachment(60, 3001);
    ASSERT_TRUE(p->attachment);
    EXPECT_EQ(p->attachment->ModelName, std::optional<std::string>("3001"));
    // The first attachment leaves the appearance count at the 1 from the call with 0. Only
    // replacing one, as below, raises it.
    EXPECT_EQ(p->appearances, 1);
    EntityRegistry::SetPlayerAttachment(60, 3002);
    EXPECT_EQ(p->appearances, 2) << "an attachment already there: the appearance first";
    EntityRegistry::SetAttachmentState(60, 4);
    EXPECT_EQ(p->attachmentState, 4);
    // The state is kept in two places, on the entity and in the linked entry of the player's
    // record, and they have to agree.
    EXPECT_EQ(p->playerData->LinkedEntry->Value, 4);

    auto linked = EntityRegistry::CreateLinkedActor(PlayerRecord(61), 60, true);
    // The new actor is an entity in the registry under its own id, 61, and is also handed to its
    // owner, 60.
    EXPECT_EQ(p->linked.size(), 1u);
    EXPECT_EQ(EntityRegistry::Get(61), linked);
    EntityRegistry::ClearLinkedActor(60, 61);
    EXPECT_EQ(p->linkedId, 0);
}

TEST_F(Registry, ColliderLookUps) {
    // The sizes are given as strings. "tall" has no center entry and "placed" has one, so the
    // look-ups can be seen to take different ways.
    framework::ConfigTables::Instance().SetTableForTests(
        EntityRegistry::kColliderTable,
        framework::Json::Deserialize(R"({"tall": {"height": "2", "sx": "1", "sy": "2.5", "sz": "0.5"},
                                         "placed": {"center": 1, "cx": "1", "cy": "2", "cz": "3"}})"));
    // An unknown name gets a default body 1.8 high with its centre at half of that, 0.9.
    EXPECT_EQ(EntityRegistry::ColliderCenter("none"), Vector3(0, 0.9f, 0));
    // Without a center entry the centre is half the height: 2 / 2 = 1. With one, as in "placed",
    // it is read from cx, cy and cz.
    EXPECT_EQ(EntityRegistry::ColliderCenter("tall"), Vector3(0, 1, 0));
    EXPECT_EQ(EntityRegistry::ColliderCenter("placed"), Vector3(1, 2, 3));
    EXPECT_EQ(EntityRegistry::ColliderSize("none"), Vector3(0.8f, 1.8f, 0.8f));
    EXPECT_EQ(EntityRegistry::ColliderSize("tall"), Vector3(1, 2.5f, 0.5f));
}

TEST_F(Registry, PickingFindsTheEntityUnderTheTouch) {
    // The fixture does not start the engine, so this test resets it here and shuts it down at its
    // end.
    engine::test::Reset();
    auto cameraObject = engine::GameObject::Create("camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition(Vector3(0, 0, -10));
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the screen height as the orthographic size makes one world unit one pixel. The middle
    // of the screen then looks at x = 0, y = 0, where the boxes are put.
    camera->SetOrthographicSize(float(engine::Screen::height()) / 2);
    const Vector3 centre(float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2, 0);
    // The object's name matters: picking takes it as the key of the entity, so "70" leads to the
    // record with id 70.
    auto box = [](const char* name, float x) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition(Vector3(x, 0, 0));
        go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(20, 20, 2));
        return go;
    };

    EXPECT_FALSE(EntityRegistry::PickAt(centre)) << "nothing there";
    auto stranger = box("12345", 0);  // not a known key
    // The step runs before the pick, so that the new collider has been taken in by the physics.
    engine::test::Step(1);
    EXPECT_FALSE(EntityRegistry::PickAt(centre));
    // The target is put at the same place, so this box has to be gone before the next pick.
    engine::Object::DestroyImmediate(stranger.get());

    auto record = PlayerRecord(70, framework::EntityKind::Kind257);
    record->enabledFlag = true;
    EntityRegistry::CreatePlayer(record);
    auto target = box("70", 0);
    engine::test::Step(1);
    EXPECT_TRUE(EntityRegistry::PickAt(centre)) << "not hostile: true without any action";
    // The return value alone does not tell whether anything was done, so the target is checked as
    // well.
    EXPECT_FALSE(hooks.target);
    hooks.hostile = true;
    EXPECT_TRUE(EntityRegistry::PickAt(centre));
    EXPECT_EQ(hooks.stops, 1) << "kind 257 stops the automatic actions";
    EXPECT_EQ(hooks.target, EntityRegistry::Get(70));
    // While the navigation helpers suspend picking, a touch picks nothing.
    ui::NavigationFlags::SetPickSuspended(true);
    EXPECT_FALSE(EntityRegistry::PickAt(centre));
    // The count is still 1, so the suspended pick ended before it reached the actions.
    EXPECT_EQ(hooks.stops, 1);
    // The flag is static and would otherwise stay on for later tests.
    ui::NavigationFlags::SetPickSuspended(false);
    EXPECT_TRUE(EntityRegistry::PickAt(centre));
    engine::test::Shutdown();
}

}  // namespace
