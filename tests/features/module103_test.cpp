// Module103's entity records: what a player's appear record fills, the
// kind of an actor by its type id, the own character's records ignored,
// and the own character's paths held back until the registry follows them.
#include "features/module103/Module103.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/connection/MessageHub.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg1011.h"
#include "scene/entity/ActorEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/util/EntityRegistry.h"

using features::Module103Proxy;
using ui::EntityRegistry;

namespace {

// Records what the registry is asked to make, without making scene objects.
struct RecordingActor : scene::ActorEntity {
    // Each SetPath call adds one element, so a test can tell from the size how many paths were
    // handed over and from the element which points they held.
    std::vector<std::vector<engine::Vector2>> paths;
    void SetPath(const std::vector<engine::Vector2>& path) override { paths.push_back(path); }
    void Load() override {}
};

// Create answers any kind with a RecordingActor, which is why a test may cast what the registry
// holds back to that type.
class Hooks : public ui::IEntityRegistryHooks {
public:
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
        made.push_back(kind);
        return std::make_shared<RecordingActor>();
    }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
    std::vector<ui::EntityClass> made;
};

class Module103Records : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::MessageHub::Clear();
        EntityRegistry::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 7;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    // Entities are destroyed while the registry, the local player and the engine are still there;
    // clearing any of these first would leave Destroy running against a torn-down world. A
    // registry slot may hold null, hence the check.
    void TearDown() override {
        for (const auto& [key, entity] : EntityRegistry::All())
            if (entity) entity->Destroy();
        EntityRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::MessageHub::Clear();
        engine::test::Shutdown();
    }
    Hooks hooks;
    // Must stay below hooks: it is built from the address of hooks, and members are destroyed in
    // reverse order, so the service slot is released before the object it points to.
    engine::ScopedService<ui::IEntityRegistryHooks> installed{&hooks};
    framework::NetPacket packet;
};

TEST_F(Module103Records, APlayerRecordFillsTheDataAndTheLook) {
    net::Msg0006 m;
    m.entityId = 41;
    m.name = "侠客";
    m.level = 33;
    // One number feeds two places: 3 becomes the model name "role_3" in the data and body class 3
    // in the look.
    m.modelNumber = 3;
    m.mapX = 12;
    m.mapY = 34;
    m.speed = 250;
    m.groupId = 4;
    // A value above 32 bits, so an id narrowed on its way into the look would arrive as 0 and fail
    // the check.
    m.affiliationId = int64_t(1) << 36;
    m.affiliationName = "青龙";
    // The step is the tenth part plus one, in integer arithmetic: 25 / 10 = 2, and 2 + 1 = 3.
    m.lookStep = 25;
    auto d = Module103Proxy::PlayerRecordOf(m);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->EntityId, 41);
    EXPECT_EQ(*d->ExtraText, "侠客");
    EXPECT_EQ(d->Level, 33);
    EXPECT_EQ(d->Kind, framework::EntityKind::Kind259);
    EXPECT_EQ(*d->ModelName, "role_3");
    EXPECT_EQ(d->MapX, 12);
    EXPECT_EQ(d->MapY, 34);
    // The speed arrives in hundredths: 250 / 100 = 2.5.
    EXPECT_DOUBLE_EQ(d->Field19Fraction, 2.5);
    // The two group-like ids must not be mixed up: groupId 4 lands here, while affiliationId lands
    // in the look's groupId.
    EXPECT_EQ(d->Field34, 4);
    EXPECT_EQ(d->Field41Step, 3);
    EXPECT_TRUE(d->ItemsA.empty() && d->ItemsB.empty()) << "no appearance items for fields 17-20 all 0";
    EXPECT_EQ(d->LinkedEntry, nullptr) << "no entry record for field 21 = 0";
    const scene::PlayerLook& look = scene::LookOf(*d);
    EXPECT_EQ(look.bodyClass, 3);
    EXPECT_EQ(look.groupId, int64_t(1) << 36);
    EXPECT_EQ(look.groupName, "青龙");

    // Rounding down instead would give -2 + 1 = -1, so a negative input tells the two kinds of
    // division apart.
    m.lookStep = -15;
    // A nonzero entryValue is what brings the linked record into being; the number itself becomes
    // its model name as text, and entryExtra its value.
    m.entryValue = 5;
    m.entryExtra = 9;
    d = Module103Proxy::PlayerRecordOf(m);
    EXPECT_EQ(d->Field41Step, 0) << "-15 / 10 truncates toward zero";
    ASSERT_NE(d->LinkedEntry, nullptr);
    EXPECT_EQ(*d->LinkedEntry->ModelName, "5");
    EXPECT_EQ(d->LinkedEntry->Kind, framework::EntityKind::Kind260);
    EXPECT_EQ(d->LinkedEntry->Value, 9);

    // 7 is the id SetUp gave the local player. The result is a null pointer, so callers have to
    // check it.
    m.entityId = 7;
    EXPECT_EQ(Module103Proxy::PlayerRecordOf(m), nullptr) << "the own character";
}

// The cases sit on both sides of each border: 503040101 to 503040106 give Kind100, while their
// neighbours 503040100 and 503040107, like a negative id, fall back to Kind261.
TEST_F(Module103Records, TheActorKindFollowsTheTypeId) {
    Module103Proxy proxy;
    const struct {
        int32_t typeId;
        int32_t kind;
    } cases[] = {{503040100, framework::EntityKind::Kind261},
                 {503040101, framework::EntityKind::Kind100},
                 {503040106, framework::EntityKind::Kind100},
                 {503040107, framework::EntityKind::Kind261},
                 {-5, framework::EntityKind::Kind261}};
    int64_t id = 100;
    for (const auto& c : cases) {
        net::Msg0142 m;
        // Incremented first, so the cases use 101 to 105: a fresh entity each time, and no clash
        // with the local player's 7.
        m.entityId = ++id;
        m.typeId = c.typeId;
        m.mapX = 5;
        m.mapY = 6;
        proxy.OnActorAppear(m, packet);
        framework::EntityPtr e = EntityRegistry::Get(id);
        ASSERT_NE(e, nullptr) << c.typeId << ": a missing row still makes the actor";
        EXPECT_EQ(e->GetData()->Kind, c.kind) << c.typeId;
        EXPECT_EQ(*e->GetData()->ConfigKey, std::to_string(c.typeId));
    }
}

TEST_F(Module103Records, TheOwnPathsWaitForTheRegistrysSwitch) {
    Module103Proxy proxy;
    // Unlike a player record, an actor record with the local player's id is accepted, so both 7
    // and 8 end up in the registry.
    for (int64_t id : {int64_t(7), int64_t(8)}) {
        net::Msg0142 m;
        m.entityId = id;
        proxy.OnActorAppear(m, packet);
    }
    auto path = [&](int64_t id) {
        net::Msg0009 m;
        m.entityId = id;
        auto cell = std::make_unique<net::Msg1011>();
        cell->x = 3;
        cell->y = 4;
        m.points.push_back(std::move(cell));
        proxy.OnEntityPath(m, packet);
    };
    // The raw pointers outlive the temporary shared pointers only because the registry keeps the
    // entities.
    auto* own = dynamic_cast<RecordingActor*>(EntityRegistry::Get(7).get());
    auto* other = dynamic_cast<RecordingActor*>(EntityRegistry::Get(8).get());
    ASSERT_TRUE(own && other);
    path(7);
    path(8);
    EXPECT_TRUE(own->paths.empty());
    ASSERT_EQ(other->paths.size(), 1u);
    EXPECT_EQ(other->paths[0], std::vector<engine::Vector2>{engine::Vector2(3, 4)});
    // The earlier path is dropped rather than queued: after the switch one more path is sent, and
    // the count becomes 1, not 2.
    EntityRegistry::FollowOwnPaths = true;
    path(7);
    EXPECT_EQ(own->paths.size(), 1u);
}

}  // namespace
