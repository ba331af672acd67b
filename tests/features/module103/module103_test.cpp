// Module103's entity records: what a player's appear record fills, the
// kind of an actor by its type id, the own character's records ignored,
// and the own character's paths held back until the registry follows them.
#include "features/module103/Module103.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "boot/start/SDKInterface.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Gzip.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/guidance/GuideEntries.h"
#include "features/guide/GuideController.h"
#include "features/items/ItemNoticeWindow.h"
#include "features/module100/Module100Data.h"
#include "features/module43/Module43Tracker.h"
#include "features/module65/Module65Data.h"
#include "features/module73/Module73.h"
#include "features/module75/Module75Data.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Window.h"
#include "features/module93/Module93Data.h"
#include "features/module94/TargetListPanel.h"
#include "features/module98/Module98Data.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubSignal.h"
#include "features/world/EffectToggleFlags.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0057.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg0059.h"
#include "net/messages/Msg0060.h"
#include "net/messages/Msg0061.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0150.h"
#include "net/messages/Msg0151.h"
#include "net/messages/Msg0190.h"
#include "net/messages/Msg0232.h"
#include "net/messages/Msg0351.h"
#include "net/messages/Msg0373.h"
#include "net/messages/Msg0376.h"
#include "net/messages/Msg0412.h"
#include "net/messages/Msg0419.h"
#include "net/messages/Msg0492.h"
#include "net/messages/Msg0541.h"
#include "net/messages/Msg0563.h"
#include "net/messages/Msg0583.h"
#include "net/messages/Msg0594.h"
#include "net/messages/Msg0621.h"
#include "net/messages/Msg0622.h"
#include "net/messages/Msg0649.h"
#include "net/messages/Msg0731.h"
#include "net/messages/Msg0736.h"
#include "net/messages/Msg0747.h"
#include "net/messages/Msg0762.h"
#include "net/messages/Msg0792.h"
#include "net/messages/Msg0832.h"
#include "net/messages/Msg0834.h"
#include "net/messages/Msg0864.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1021.h"
#include "net/messages/Msg1023.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1080.h"
#include "net/messages/Msg1128.h"
#include "scene/SceneServices.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/TargetHealthBar.h"
#include "scene/entry/MapEntryNotes.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/ActionProgressBar.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/popup/PopupServices.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

using features::Module103Proxy;
using ui::EntityRegistry;

namespace {

// Records what the registry is asked to make, without making scene objects.
struct RecordingActor : scene::ActorEntity {
    // Keeps the paths in the order they arrive, so a test can tell a path that was passed on from
    // one that was held back, and can count how often an entity was sent walking.
    std::vector<std::vector<engine::Vector2>> paths;
    void SetPath(const std::vector<engine::Vector2>& path) override { paths.push_back(path); }
    // With nothing loaded the entity has no model. Tests that need one create a GameObject and put
    // it into modelObject themselves, which lets them check the behaviour before and after the
    // model is there.
    void Load() override {}
};

// A linked actor is a companion, as the scene's are.
struct RecordingLinkedActor : scene::CompanionActorEntity {
    std::vector<std::vector<engine::Vector2>> paths;
    void SetPath(const std::vector<engine::Vector2>& path) override { paths.push_back(path); }
    void Load() override {}
    bool IsLinkedActorEntity() const override { return true; }
};

// Only the loading is cut out. The data, look, selection and attached object the tests read are
// handled by the scene's own player code.
struct RecordingPlayer : scene::PlayerEntity {
    void Load() override {}
};

// The registry asks these hooks for the object of each entity it creates. They hand out the
// recording types and note the requested class in made, so a test can check which class a handler
// chose as well as what it did with the object.
class Hooks : public ui::IEntityRegistryHooks {
public:
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
        made.push_back(kind);
        if (kind == ui::EntityClass::Player) return std::make_shared<RecordingPlayer>();
        // Both linked classes get the same type. A class that is neither a player nor one of these
        // two falls through to the plain recording actor, so an ActorAlt is told apart by its
        // entry in made and not by its object.
        if (kind == ui::EntityClass::LinkedActor || kind == ui::EntityClass::LinkedActorBase)
            return std::make_shared<RecordingLinkedActor>();
        return std::make_shared<RecordingActor>();
    }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
    std::vector<ui::EntityClass> made;
};

// The handlers run against the static registry and data manager, with the own character known by
// the id 7 alone; any other id in these tests is somebody else. The hooks member is declared
// before the service that holds its address, so the service is taken down first when the fixture
// is destroyed.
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
    void TearDown() override {
        // The entities are destroyed while the registry still lists them, because after the reset
        // there is no way left to reach them. Both steps come before the engine shuts down, as an
        // entity may own engine objects.
        for (const auto& [key, entity] : EntityRegistry::All())
            if (entity) entity->Destroy();
        EntityRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::MessageHub::Clear();
        engine::test::Shutdown();
    }
    Hooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> installed{&hooks};
    // Keeps its default header. The handlers act on messages that come with it, so it serves as
    // the header of a successful reply; the one test of a refusal sets a header of its own.
    framework::NetPacket packet;
};

TEST_F(Module103Records, APlayerRecordFillsTheDataAndTheLook) {
    net::Msg0006 m;
    m.entityId = 41;
    m.name = "侠客";
    m.level = 33;
    m.modelNumber = 3;
    m.mapX = 12;
    m.mapY = 34;
    m.speed = 250;
    m.groupId = 4;
    // 1 << 36 needs more than 32 bits, so an id narrowed on its way into the look or the data
    // would fail the two group checks below.
    m.affiliationId = int64_t(1) << 36;
    m.affiliationName = "青龙";
    m.lookStep = 25;
    m.displayMode = 2;
    m.playerValue11 = 111;
    m.playerValue12 = 112;
    m.playerValue13 = 113;
    m.playerValue14 = 114;
    m.playerValue16 = 116;
    m.playerValue28 = 128;
    auto d = Module103Proxy::PlayerRecordOf(m);
    ASSERT_TRUE(d);
    // Fields 10 to 14 land where the own character's record keeps the same values.
    EXPECT_EQ((std::vector<int32_t>{d->Field13, d->Field14, d->Field15, d->Field16, d->Field17}),
              (std::vector<int32_t>{2, 111, 112, 113, 114}));
    EXPECT_EQ(features::ValuesOf(*d).F16, 116);
    EXPECT_EQ(features::ValuesOf(*d).F28, 128);
    EXPECT_FALSE(features::ValuesOf(*d).ConfigFlag2);
    EXPECT_EQ(d->EntityId, 41);
    EXPECT_EQ(*d->ExtraText, "侠客");
    EXPECT_EQ(d->Level, 33);
    EXPECT_EQ(d->Kind, framework::EntityKind::Kind259);
    // The model number 3 is used twice: in the text role_3, and as the body class of the look
    // further down.
    EXPECT_EQ(*d->ModelName, "role_3");
    EXPECT_EQ(d->MapX, 12);
    EXPECT_EQ(d->MapY, 34);
    // The speed arrives in hundredths, so 250 becomes 2.5.
    EXPECT_DOUBLE_EQ(d->Field19Fraction, 2.5);
    EXPECT_EQ(d->Field34, 4);
    // The step is lookStep / 10 + 1 in whole numbers: 25 / 10 is 2, plus 1 gives 3.
    EXPECT_EQ(d->Field41Step, 3);
    EXPECT_TRUE(d->ItemsA.empty() && d->ItemsB.empty()) << "no appearance items for fields 17-20 all 0";
    EXPECT_EQ(d->LinkedEntry, nullptr) << "no entry record for field 21 = 0";
    const scene::PlayerLook& look = scene::LookOf(*d);
    EXPECT_EQ(look.bodyClass, 3);
    EXPECT_EQ(look.groupId, int64_t(1) << 36);
    EXPECT_EQ(d->GroupId, int64_t(1) << 36) << "the group id the hostility rules compare";
    EXPECT_EQ(look.groupName, "青龙");

    // -15 / 10 is -1, and plus 1 that gives 0. Rounding down instead would give -2 and a step of
    // -1, so this value tells the two apart.
    m.lookStep = -15;
    m.entryValue = 5;
    m.entryExtra = 9;
    d = Module103Proxy::PlayerRecordOf(m);
    EXPECT_EQ(d->Field41Step, 0) << "-15 / 10 truncates toward zero";
    // The entry value 5 becomes the model name as a text and the entry extra 9 becomes Value. With
    // the entry value left at 0, as in the first half, there is no linked record at all, so a
    // reader has to check the pointer.
    ASSERT_NE(d->LinkedEntry, nullptr);
    EXPECT_EQ(*d->LinkedEntry->ModelName, "5");
    EXPECT_EQ(d->LinkedEntry->Kind, framework::EntityKind::Kind260);
    EXPECT_EQ(d->LinkedEntry->Value, 9);

    // The own character has its own record in the data manager, so for its id the function returns
    // null instead of a second record. A caller has to check the result before using it.
    m.entityId = 7;
    EXPECT_EQ(Module103Proxy::PlayerRecordOf(m), nullptr) << "the own character";
}

TEST_F(Module103Records, TheActorKindFollowsTheTypeId) {
    Module103Proxy proxy;
    // Kind100 covers the ids from 503040101 to 503040106, both ends included. The cases take each
    // end and its neighbour just outside, then ids far away on both sides, where a range test by
    // subtraction would leave the range of a 32-bit number.
    const struct {
        int32_t typeId;
        int32_t kind;
    } cases[] = {{503040100, framework::EntityKind::Kind261},
                 {503040101, framework::EntityKind::Kind100},
                 {503040106, framework::EntityKind::Kind100},
                 {503040107, framework::EntityKind::Kind261},
                 {-5, framework::EntityKind::Kind261},
                 // The range test overflowed for the lowest ids (found by fuzz_scene_entities).
                 {INT32_MIN, framework::EntityKind::Kind261},
                 {INT32_MAX, framework::EntityKind::Kind261}};
    int64_t id = 100;
    for (const auto& c : cases) {
        net::Msg0142 m;
        // A new entity id for each case, so that the lookup finds the actor just made and not one
        // an earlier case left in the registry.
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
    // An actor with the id 7 is enough for this test, because the path handler goes by the id in
    // the own character's record and not by the type of the entity.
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
    auto* own = dynamic_cast<RecordingActor*>(EntityRegistry::Get(7).get());
    auto* other = dynamic_cast<RecordingActor*>(EntityRegistry::Get(8).get());
    ASSERT_TRUE(own && other);
    path(7);
    path(8);
    // The same path was sent to both. While actionBlock is false the server's path does not move
    // the own character, whereas the other actor gets it at once.
    EXPECT_TRUE(own->paths.empty());
    ASSERT_EQ(other->paths.size(), 1u);
    EXPECT_EQ(other->paths[0], std::vector<engine::Vector2>{engine::Vector2(3, 4)});
    EntityRegistry::actionBlock = true;
    path(7);
    // One path and not two: the path sent before the switch was dropped, not stored and delivered
    // later.
    EXPECT_EQ(own->paths.size(), 1u);
}

// While the server walks the own character, the own character and its
// companion hide and the player may not act; another actor stays as it is.
TEST_F(Module103Records, TheOwnPathSwitchHidesTheOwnCharacterAndItsCompanion) {
    Module103Proxy proxy;
    auto ownRecord = framework::DataManager::Instance().LocalPlayer;
    ownRecord->Kind = framework::EntityKind::Kind262;
    auto* own = dynamic_cast<scene::SceneEntity*>(EntityRegistry::CreatePlayer(ownRecord).get());
    net::Msg0151 called;
    called.entityId = 71;
    // The owner id 7 is what ties this linked actor to the own character, so it is hidden and
    // shown together with it. The plain actor 8 has no such tie.
    called.ownerId = 7;
    proxy.OnLinkedActorAppear(called, packet);
    auto* companion = dynamic_cast<scene::SceneEntity*>(EntityRegistry::Get(71).get());
    net::Msg0142 appear;
    appear.entityId = 8;
    proxy.OnActorAppear(appear, packet);
    auto* other = dynamic_cast<scene::SceneEntity*>(EntityRegistry::Get(8).get());
    ASSERT_TRUE(own && companion && other);
    // The visibility is checked on the root objects. Load does nothing in the recording types, so
    // the roots are asked for here, before the first message.
    for (scene::SceneEntity* e : {own, companion, other}) e->EnsureRoot();
    // Mode 1 comes first and mode 0 second, so the second pass proves that the hidden objects come
    // back, and the test ends with actionBlock false again.
    for (int32_t mode : {1, 0}) {
        net::Msg0563 m;
        m.mode = mode;
        proxy.OnMsg0563(m);
        const bool shown = mode == 0;
        EXPECT_EQ(EntityRegistry::actionBlock, !shown);
        EXPECT_EQ(own->rootObject->activeSelf(), shown) << mode;
        EXPECT_EQ(companion->rootObject->activeSelf(), shown) << mode;
        EXPECT_TRUE(other->rootObject->activeSelf()) << mode;
    }
}

TEST_F(Module103Records, AHostilePathIsCutToItsFirstCellsWithOneLine) {
    Module103Proxy proxy;
    net::Msg0142 appear;
    appear.entityId = 8;
    proxy.OnActorAppear(appear, packet);
    auto* actor = dynamic_cast<RecordingActor*>(EntityRegistry::Get(8).get());
    ASSERT_TRUE(actor);
    // The cases are built from the proxy's own limit. A path of exactly that length passes whole,
    // one cell more is cut with a warning, and 20000 cells still write one line, not one for each
    // cell that was dropped.
    const std::size_t limit = Module103Proxy::kMaxPathCells;
    // cells sent, cells walked, warning lines
    const struct {
        std::size_t sent, walked;
        int lines;
    } cases[] = {{limit, limit, 0}, {limit + 1, limit, 1}, {20000, limit, 1}};
    for (const auto& c : cases) {
        net::Msg0009 m;
        m.entityId = 8;
        for (std::size_t i = 0; i < c.sent; ++i) {
            auto cell = std::make_unique<net::Msg1011>();
            // x counts up from 0, so the last kept cell must have x = walked - 1. This shows that
            // the path is cut at its end and keeps its order.
            cell->x = int32_t(i);
            cell->y = 1;
            m.points.push_back(std::move(cell));
        }
        // The capture lives for one case, so the warnings counted below belong to this message
        // alone.
        engine::test::LogCapture log;
        actor->paths.clear();
        proxy.OnEntityPath(m, packet);
        ASSERT_EQ(actor->paths.size(), 1u) << c.sent;
        ASSERT_EQ(actor->paths[0].size(), c.walked) << c.sent;
        EXPECT_EQ(actor->paths[0].front(), engine::Vector2(0, 1)) << c.sent;
        EXPECT_EQ(actor->paths[0].back(), engine::Vector2(float(c.walked - 1), 1)) << "the first cells, in order";
        EXPECT_EQ(log.Count(engine::LogType::Warning, "entity path: "), c.lines) << c.sent;
    }
}

TEST_F(Module103Records, AnActorTakesItsConfigurationRowAndItsOwner) {
    // Row 4001 fills many of the columns and row 4002 has just a name. The first actor shows which
    // column goes where, the second what takes the place of a missing one.
    framework::ConfigTables::Instance().SetTableForTests(
        features::module103_names::kActorTable,
        framework::Json::Deserialize(R"({"4001": {"name": "山魈", "level": 12, "model": "monster_a", "scale": 1.5,
            "text2": "b", "text3": "c", "value": 7, "disabled": 1, "nomarker": 1, "death": 4, "deathsound": 2},
            "4002": {"name": "无名"}})"));
    // The owner is matched by name: the message's ownerName is compared with this text. It has to
    // be set before the actor appears, or the actor would not be taken as the own character's.
    framework::DataManager::Instance().LocalPlayer->ExtraText = "主角";
    Module103Proxy proxy;
    net::Msg0142 m;
    m.entityId = 50;
    m.typeId = 4001;
    m.ownerName = "主角";
    m.actorValue7 = 3;
    m.actorValue15 = int64_t(1) << 40;
    proxy.OnActorAppear(m, packet);
    auto* d = dynamic_cast<scene::ActorData*>(EntityRegistry::Get(50)->GetData());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(*d->ExtraText, "山魈");
    EXPECT_EQ(d->level, 12);
    EXPECT_EQ(*d->ModelName, "monster_a");
    EXPECT_EQ(d->ConfigText1, "monster_a");
    // The row has a single scale number, and it fills all three axes. Without one, as in row 4002,
    // the scale is 1 on each axis.
    EXPECT_EQ(d->Scale, engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(d->ConfigText2, "b");
    EXPECT_EQ(d->ConfigText3, "c");
    EXPECT_EQ(d->ConfigText4, "monster_a") << "without its own text: the model name";
    EXPECT_EQ(d->configValue, 7);
    // The column says disabled and the field says enabled, so the value is turned round: disabled
    // 1 is stored as false.
    EXPECT_FALSE(d->enabledFlag);
    EXPECT_TRUE(d->canBeKnockedBack) << "its switch absent";
    EXPECT_TRUE(d->noMarker);
    EXPECT_TRUE(d->playsHitPose) << "its switch absent";
    EXPECT_EQ(d->deathReaction, 4);
    EXPECT_EQ(d->deathSound, 2);
    EXPECT_EQ(d->ActorF07, 3);
    // The large value shows that this field keeps its 64 bits.
    EXPECT_EQ(d->ActorF15, int64_t(1) << 40);
    EXPECT_EQ(features::TargetMemory::OwnSideIdB, 50) << "owned by the own character";

    m.entityId = 51;
    m.typeId = 4002;
    m.ownerName = "别人";
    proxy.OnActorAppear(m, packet);
    d = dynamic_cast<scene::ActorData*>(EntityRegistry::Get(51)->GetData());
    EXPECT_EQ(d->Scale, engine::Vector3(1, 1, 1));
    EXPECT_FALSE(d->ConfigText2.has_value());
    EXPECT_EQ(d->ConfigText4, "4002") << "the model name falls back to the key";
    // An actor with another owner leaves the stored id alone: it is still 50, neither 51 nor
    // cleared.
    EXPECT_EQ(features::TargetMemory::OwnSideIdB, 50);
    // The target memory and the table set above are static, and the fixture's own code does not
    // clear them, so the test does it here for the tests that follow.
    features::TargetMemory::Reset();
    framework::ConfigTables::Instance().Reset();
}

// The appear records carry the health maximum the bars and the target frame
// divide by: an actor's field 10, a player's field 11; each hit's new value
// then takes the share down.
TEST_F(Module103Records, TheHealthMaximumComesWithTheAppearanceAndHitsTakeTheShareDown) {
    Module103Proxy proxy;
    net::Msg0142 wolf;
    wolf.entityId = 52;
    wolf.typeId = 4004;
    wolf.playerValue11 = 1000;
    proxy.OnActorAppear(wolf, packet);
    net::Msg0006 player;
    player.entityId = 42;
    player.playerValue11 = 3600;
    proxy.OnPlayerAppear(player, packet);
    struct Case {
        int64_t entity;
        int32_t health;
        int32_t maximum;
        float share;
    } cases[] = {{52, 1000, 1000, 1.0f}, {52, 400, 1000, 0.4f}, {42, 900, 3600, 0.25f}};
    // The cases run in order on the same two entities. The maximum stays the one from the
    // appearance while the health moves: 400 / 1000 gives 0.4 and 900 / 3600 gives 0.25.
    for (const Case& c : cases) {
        net::Msg0058 hit;
        hit.entityId = c.entity;
        hit.change->changeKind = 1;
        // The hit carries the health that is left and not the damage, so 400 means that 400 remain
        // of 1000. Taking it as a difference would give 600.
        hit.change->newValue = c.health;
        proxy.OnActorAction(hit, packet);
        // The player is looked up as an ActorEntity as well: the cast succeeds for both entities,
        // so the same checks serve the actor and the player.
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(EntityRegistry::Get(c.entity));
        ASSERT_NE(actor, nullptr) << c.entity;
        EXPECT_EQ(actor->Values().hp, c.health) << c.entity;
        EXPECT_EQ(actor->Values().maxHp, c.maximum) << c.entity;
        EXPECT_FLOAT_EQ(actor->healthScale, c.share) << c.entity << " at " << c.health;
    }
}

TEST_F(Module103Records, OwnVariantsOfOutfitAndHeldItemAndTheExtraEntry) {
    net::Msg0006 m;
    m.entityId = 41;
    m.characterVariant = 3;
    m.appearanceB2 = 203001;
    m.appearanceB11 = 213001;
    // The same id goes into the first table and, as appearanceB2, into the second. The variant
    // text missing from ItemsA below therefore comes from the table the item is in and not from
    // its id.
    m.appearanceA2 = 203001;
    m.extraEntryId = 77;
    auto d = Module103Proxy::PlayerRecordOf(m);
    auto* outfit = scene::SlotItem(d->ItemsB, scene::PlayerLook::kOutfitSlot);
    auto* held = scene::SlotItem(d->ItemsB, scene::PlayerLook::kHeldSlot);
    ASSERT_TRUE(outfit && held);
    // The character's variant 3 is part of these texts. With variant 4 the same item ids give no
    // text further down, as they belong to variant 3.
    EXPECT_EQ(outfit->variantText, "3_robe");
    EXPECT_EQ(d->ConfigText2, "3_robe_cfg");
    EXPECT_EQ(held->variantText, "held_3_blade");
    EXPECT_EQ(held->secondVariantText, "3_trail");
    EXPECT_FALSE(scene::SlotItem(d->ItemsA, scene::PlayerLook::kOutfitSlot)->variantText)
        << "the first table's outfit has no variant";
    // The extra entry's id is kept in two places, as the title of slot 22 here and as a Module73
    // record below. Code that changes one of them has to keep the other in step.
    EXPECT_EQ(scene::LookOf(*d).titles.at(22), 77);
    // The extra entry is the player's Module73 record of slot 22, held and listed.
    const auto& entries = features::Module73ItemsOf(*d).Items;
    ASSERT_EQ(entries.count(features::kModule73OwnItemKey), 1u);
    const features::Module73DataPtr& extra = entries.at(features::kModule73OwnItemKey);
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->Id, 77);
    EXPECT_EQ(extra->Owned, 1);
    EXPECT_EQ(extra->FromIdList, 1);

    // Nothing but the variant and the extra entry differs from the first record, so the texts and
    // the entry that are gone can have no other cause.
    m.characterVariant = 4;
    m.extraEntryId = 0;
    d = Module103Proxy::PlayerRecordOf(m);
    EXPECT_FALSE(scene::SlotItem(d->ItemsB, scene::PlayerLook::kOutfitSlot)->variantText) << "another variant's id";
    EXPECT_FALSE(d->ConfigText2);
    EXPECT_TRUE(features::Module73ItemsOf(*d).Items.empty()) << "no extra entry without its id";
}

TEST_F(Module103Records, EffectsWaitOnAnEntityWithoutItsModel) {
    // Notes each switch of the effect slots. The tests below expect one call when the lock begins
    // and one when it ends, not one for each effect that comes or goes.
    struct Views : features::IEffectSlotViews {
        std::vector<bool> enabled;
        void SetSlotsEnabled(bool on) override { enabled.push_back(on); }
        void FillSlots(const std::vector<int32_t>&) override {}
    } views;
    engine::ScopedService<features::IEffectSlotViews> installed{&views};
    Module103Proxy proxy;
    net::Msg0142 actor;
    actor.entityId = 7;  // the own character's id
    proxy.OnActorAppear(actor, packet);
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(EntityRegistry::Get(7));
    // The value in the detail ends up as the stack count of the stored effect.
    auto add = [&](int32_t effect, int32_t value) {
        net::Msg0150 m;
        m.entityId = 7;
        m.effectId = effect;
        m.detail->value = value;
        proxy.OnEntityEffectAdd(m, packet);
    };
    add(9, 1);
    add(5006, 2);
    add(9, 3);
    add(4, 4);
    EXPECT_TRUE(features::EffectToggleFlags::Effect5006Active);
    EXPECT_TRUE(features::Module93Data::Blocked) << "the slot lock blocks every skill";
    EXPECT_EQ(views.enabled, std::vector<bool>{false});
    ASSERT_EQ(entity->statusList.size(), 4u);
    // The waiting effects keep the order they arrived in, so index 1 is effect 5006 with its value
    // 2. The same effect can be listed twice, as 9 is here with 1 and 3.
    EXPECT_EQ(entity->statusList[1].stackCount, 2);

    net::Msg0060 remove;
    remove.entityId = 7;
    remove.effectId = 9;
    proxy.OnEntityEffectRemove(remove, packet);
    ASSERT_EQ(entity->statusList.size(), 2u) << "both of effect 9 and only they go";
    EXPECT_EQ(entity->statusList[0].kind, 5006);
    EXPECT_EQ(entity->statusList[1].kind, 4);
    // Without a model the effect leaves the list, which goes from two entries to one, but the lock
    // it set stays on. The own skills remain blocked until the removal is handled with the model
    // present.
    remove.effectId = 5006;
    proxy.OnEntityEffectRemove(remove, packet);
    EXPECT_TRUE(features::EffectToggleFlags::Effect5006Active) << "the flag stays while the model is missing";
    EXPECT_TRUE(features::Module93Data::Blocked);
    EXPECT_EQ(entity->statusList.size(), 1u);
    // With its model the lock's end frees the slots and the skills.
    entity->modelObject = engine::GameObject::Create("OwnModel");
    // The same removal is sent a second time, although 5006 is no longer in the list. Releasing
    // the lock therefore hangs on the model being there and not on finding a list entry.
    proxy.OnEntityEffectRemove(remove, packet);
    EXPECT_FALSE(features::EffectToggleFlags::Effect5006Active);
    EXPECT_FALSE(features::Module93Data::Blocked);
    EXPECT_EQ(views.enabled, (std::vector<bool>{false, true}));
    // With the model gone again the effect list below goes back to the waiting list, as at the
    // start of the test.
    engine::Object::DestroyImmediate(entity->modelObject.get());
    entity->modelObject = {};

    net::Msg0059 list;
    list.entityId = 7;
    proxy.OnEntityEffectList(list, packet);
    EXPECT_TRUE(entity->statusList.empty()) << "an empty list clears the waiting effects";
    // Two ids with one detail: the id 6 would have nothing to be paired with. The handler refuses
    // the list as a whole and does not store the first pair either.
    list.effectIds = {5, 6};
    list.details.push_back(std::make_unique<net::Msg1023>());
    proxy.OnEntityEffectList(list, packet);
    EXPECT_TRUE(entity->statusList.empty()) << "fewer details than ids: the list is not replaced";
    // The flags are static and would otherwise carry over into the next test.
    features::EffectToggleFlags::ResetForTests();
}

TEST_F(Module103Records, MarkerEffectsStayInAPlayersState) {
    Module103Proxy proxy;
    net::Msg0006 appear;
    appear.entityId = 41;
    proxy.OnPlayerAppear(appear, packet);
    net::Msg0142 actor;
    actor.entityId = 42;
    proxy.OnActorAppear(actor, packet);
    auto* player = dynamic_cast<scene::PlayerEntity*>(EntityRegistry::Get(41).get());
    ASSERT_NE(player, nullptr);
    // The marker is added twice, and the state below still holds it once. Markers are kept as a
    // set of ids in the player's look, apart from the effects in statusList.
    for (int i = 0; i < 2; ++i) {
        net::Msg0150 m;
        m.entityId = 41;
        m.effectId = 1201;
        proxy.OnEntityEffectAdd(m, packet);
    }
    EXPECT_EQ(scene::LookOf(*player->GetPlayerData()).stateIds, std::vector<int32_t>{1201});
    EXPECT_TRUE(player->statusList.empty()) << "no scene effect for a marker";
    net::Msg0060 remove;
    // Entity 42 is an actor and no player, so it has no look from which a marker could be taken.
    // The removal has to pass without touching it.
    remove.entityId = 42;
    remove.effectId = 1101;
    proxy.OnEntityEffectRemove(remove, packet);
    EXPECT_TRUE(dynamic_cast<scene::SceneEntity*>(EntityRegistry::Get(42).get())->statusList.empty());
    remove.entityId = 41;
    remove.effectId = 1201;
    proxy.OnEntityEffectRemove(remove, packet);
    EXPECT_TRUE(scene::LookOf(*player->GetPlayerData()).stateIds.empty());
}

TEST_F(Module103Records, TheOwnPathSwitchAndTheIntPairNotify) {
    namespace n = features::module103_names;
    // One message sends three notifications in a fixed order: the map record, the switch as a bool
    // and a number. That is why the checks below read the entries at 3 * i, 3 * i + 1 and 3 * i +
    // 2.
    support::NotificationRecorder log(
        {scene::kMapInfoBNote.Name(), scene::kMapArenaNote.Name(), scene::kMapKindNote.Name(), n::kIntPair});
    Module103Proxy proxy;
    // The mode is read as zero or not zero: 7 switches the own path on just as 1 does. Off gives
    // kind 5, false and 4; on gives kind 4, true and 0.
    for (int32_t mode : {0, 7}) {
        net::Msg0563 m;
        m.mode = mode;
        proxy.OnMsg0563(m);
    }
    ASSERT_EQ(log.entries.size(), 6u);
    const int32_t kinds[2] = {5, 4};
    const bool switches[2] = {false, true};
    const int32_t values[2] = {4, 0};
    for (int i = 0; i < 2; ++i) {
        const auto& record = log.entries[3 * i].body.As<scene::MapInfoPtr>();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->kind, kinds[i]);
        EXPECT_EQ(record->id, 1);
        EXPECT_EQ(log.entries[3 * i + 1].body.As<bool>(), switches[i]);
        EXPECT_EQ(log.entries[3 * i + 2].body.As<int32_t>(), values[i]);
    }
    EXPECT_TRUE(EntityRegistry::actionBlock);
    // The last mode left the static switch on, so it is put back before the rest of the test.
    EntityRegistry::actionBlock = false;

    net::Msg0419 pair;
    pair.valueA = 3;
    pair.valueB = 9;
    proxy.OnMsg0419(pair, packet);
    const auto* args = log.Last<scene::IntPairArgs>(n::kIntPair);
    ASSERT_NE(args, nullptr);
    // The pair changes places on its way: valueB becomes first and valueA becomes second.
    EXPECT_EQ(args->first, 9);
    EXPECT_EQ(args->second, 3);
}

TEST_F(Module103Records, GainNoticesByKind) {
    // The last text is a list split at its commas, and an entry of kind 1 picks from it by its
    // value, counted from 0: value 0 is 甲 and value 3 is 丁, so 4 is the first value outside.
    framework::TextTable::Load("110001=金币\n110003=获得\n110005=经验{1}点\n110017=声望\n110006=甲,乙,丙,丁\n");
    features::ConfigCache::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(features::ConfigCache::kNames[4],
                                                         framework::Json::Deserialize(R"({"3001": {"name": "小狐"}})"));
    support::NoticeLog notices;
    // The first gain notification (list entry 3, the top-up currency) is the
    // level record's change the top-up and reward windows refresh on.
    support::NotificationRecorder log(
        {features::names::kLevelRecordChangedNote, features::module103_names::kGainSecond});
    Module103Proxy proxy;
    net::Msg0412 m;
    auto entry = [&](int32_t kind, int32_t value, int32_t amount) {
        auto e = std::make_unique<net::Msg1080>();
        e->kind = kind;
        e->value = value;
        e->amount = amount;
        m.noticeEntries.push_back(std::move(e));
    };
    // The two entries of kind 2 differ in their amount alone: 0 is shown without a plus sign and 5
    // with one.
    entry(2, 0, 0);
    entry(2, 0, 5);
    entry(6, 0, 5);
    entry(9, 0, 5);
    entry(7, 0, 5);
    // For kind 4 the value is a key into the name table loaded above, and the notice shows the
    // name found there instead of a number.
    entry(4, 3001, 1);
    entry(1, 0, 4);
    entry(1, 3, 2);
    m.noticeTexts = {"额外"};
    proxy.OnGainNotices(m, packet);
    // The notices keep the order of the entries, and the free texts follow last. Eight entries and
    // one text give eight notices, so an entry may well show nothing.
    EXPECT_EQ(notices.shown,
              (std::vector<std::string>{"金币0", "金币+5", "经验5点", "声望5", "获得小狐", "甲+4", "丁+2", "额外"}));
    EXPECT_EQ(log.Names(), (std::vector<std::string>{features::module103_names::kGainSecond,
                                                     features::names::kLevelRecordChangedNote,
                                                     features::module103_names::kGainSecond}));

    // A list entry outside the list ends the handler after what was shown.
    m.noticeEntries.clear();
    m.noticeTexts.clear();
    notices.shown.clear();
    // The entry that fails stands between two good ones. The first is shown and the third is never
    // reached, which means the entries are handled one by one, with no check of the whole list
    // beforehand.
    entry(2, 0, 1);
    entry(1, 4, 1);
    entry(2, 0, 2);
    EXPECT_THROW(proxy.OnGainNotices(m, packet), std::out_of_range);
    EXPECT_EQ(notices.shown, std::vector<std::string>{"金币+1"});
}

TEST_F(Module103Records, ActorNoticesPlayerListAndBoard) {
    framework::TextTable::Load("110473={0}来了\n");
    support::NoticeLog notices;
    // The id of the last announced actor is static, so it is cleared here to let the first 20
    // count as new.
    Module103Proxy::LastNoticeActorId = 0;
    Module103Proxy proxy;
    // Just the last id is remembered: the second 20 in a row is silent, but after 21 the same 20
    // is announced again. The own id 7 at the end shows nothing.
    for (int64_t id : {int64_t(20), int64_t(20), int64_t(21), int64_t(20), int64_t(7)}) {
        net::Msg0731 m;
        m.actorId = id;
        m.name = "客" + std::to_string(id);
        proxy.OnActorNotice(m);
    }
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"客20来了", "客21来了", "客20来了"}));

    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    // The list message is given no map id. The entries take it from the own character's record,
    // which is why 1001 turns up in them below.
    own->MapId = 1001;
    net::Msg0792 list;
    for (int64_t id : {int64_t(7), int64_t(30), int64_t(31)}) {
        auto e = std::make_unique<net::Msg1128>();
        e->entityId = id;
        e->name = "p" + std::to_string(id);
        e->point->x = 10;
        e->point->y = 20;
        e->value = 2;
        e->secondValue = 3;
        list.entries.push_back(std::move(e));
    }
    proxy.OnPlayerEntryList(list, packet);
    ASSERT_EQ(own->PlayerEntries.size(), 2u) << "the own character is not listed";
    EXPECT_EQ(own->PlayerEntries[0].Id, 30);
    EXPECT_EQ(own->PlayerEntries[0].Kind, 6);
    EXPECT_EQ(own->PlayerEntries[0].MapId, 1001);
    EXPECT_EQ(own->PlayerEntries[1].PosY, 20);
    EXPECT_TRUE(own->PlayerEntries[1].Active);
    // A new list replaces the old one as a whole, so an empty message clears the entries.
    proxy.OnPlayerEntryList(net::Msg0792(), packet);
    EXPECT_TRUE(own->PlayerEntries.empty());

    auto& board = features::EntryBoard::Instance();
    board.Clear();
    int refreshed = 0;
    board.onChanged = [&](int64_t) { ++refreshed; };
    // The first two entries share the key 5 and the first value 1. The earlier one wins, so b
    // stays 10 and the 11 is not stored; the third has another first value and is added beside it.
    board.AddEntry(5, 1, 10, 100);
    board.AddEntry(5, 1, 11, 101);
    board.AddEntry(5, 2, 12, 102);
    ASSERT_EQ(board.Entries(5)->size(), 2u) << "one entry per first value";
    EXPECT_EQ(board.Entries(5)->at(0).b, 10);
    board.RemoveEntry(5, 1);
    EXPECT_EQ(board.Entries(5)->size(), 1u);
    // Three adds and one removal give four refreshes, so the add that stored nothing tells the
    // listener as well.
    EXPECT_EQ(refreshed, 4);
    // The board is shared and the callback refers to a local counter, so it has to be taken off
    // before the test returns. A later change to the board would otherwise write to a variable
    // that no longer exists.
    board.onChanged = nullptr;
    board.Clear();
}

TEST_F(Module103Records, OwnStatsRaiseTheLevelOnlyUpwards) {
    namespace n = features::module103_names;
    support::NotificationRecorder log({n::kLevelUp, features::OwnCharacterNote::PlayerValuesChanged.Name()});
    support::NoticeLog notices;
    // The level record goes to the native side on each shown rise, with the
    // running client's own role values.
    boot::OwnRoleValues roleValues;
    engine::ScopedService<framework::IRoleReportValues> roleSlot{&roleValues};
    std::vector<std::string> levelRecords;
    // The sink is static and this callback fills a local vector, so the sink is emptied again
    // further down, before the vector goes away.
    boot::SDKInterface::sink.level = [&](const std::string& record) { levelRecords.push_back(record); };
    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    own->Level = 10;
    Module103Proxy proxy;
    net::Msg0061 m;
    m.entityId = 8;
    m.level = 11;
    // The level 11 is above the own 10, so it is the foreign id 8 alone that keeps the record from
    // being applied.
    proxy.OnOwnStatsUpdate(m, packet);
    EXPECT_TRUE(log.entries.empty()) << "another character's record";
    m.entityId = 7;
    m.level = 10;
    m.statsValue6 = 66;
    m.statsValue21 = 2.5;
    m.playerValue11 = 411;
    m.playerValue13 = 413;
    m.statsValue3 = 5400;
    own->Field13 = 1;
    // The level is equal to the own one: the values are taken over and their change is announced,
    // but there is no level-up.
    proxy.OnOwnStatsUpdate(m, packet);
    EXPECT_EQ(own->Field18, 5400) << "the experience";
    EXPECT_EQ(own->Field14, 411);
    EXPECT_EQ(own->Field16, 413);
    EXPECT_EQ(own->Field13, 1) << "the display mode is not one of the stat record's values";
    EXPECT_EQ(log.Names(), std::vector<std::string>{features::OwnCharacterNote::PlayerValuesChanged.Name()});
    EXPECT_EQ(own->OwnStats.StatsF06, 66);
    EXPECT_EQ(own->OwnStats.StatsF21, 2.5);
    m.level = 12;
    // A rise from 10 to 12 is one level-up and not two. Its notification goes out before the one
    // about the values.
    proxy.OnOwnStatsUpdate(m, packet);
    EXPECT_EQ(own->Level, 12);
    EXPECT_EQ(log.Names(),
              (std::vector<std::string>{features::OwnCharacterNote::PlayerValuesChanged.Name(), n::kLevelUp,
                                        features::OwnCharacterNote::PlayerValuesChanged.Name()}));
    // On the map of the timed text the level rises without its show.
    framework::SceneMath::MapIdText = n::kTimedTextMapKey;
    m.level = 13;
    proxy.OnOwnStatsUpdate(m, packet);
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
    EXPECT_EQ(own->Level, 13);
    EXPECT_EQ(log.Names(),
              (std::vector<std::string>{features::OwnCharacterNote::PlayerValuesChanged.Name(), n::kLevelUp,
                                        features::OwnCharacterNote::PlayerValuesChanged.Name(),
                                        features::OwnCharacterNote::PlayerValuesChanged.Name()}));
    ASSERT_EQ(levelRecords.size(), 1u) << "only the shown rise is reported";
    // The record begins with the own id, and the level stands between two bars. The test looks for
    // these two parts and leaves the other role values open.
    EXPECT_EQ(levelRecords[0].rfind("7|", 0), 0u) << levelRecords[0];
    EXPECT_NE(levelRecords[0].find("|12|"), std::string::npos) << levelRecords[0];
    boot::SDKInterface::sink = {};
    framework::NetPacket refused;
    refused.SetHeader({61, 0, 0, 0, 0xf9, 0xff, 0xff, 0xff});
    // A reply whose header carries a failure code shows a notice, and here that notice is the code
    // itself, -7.
    proxy.OnOwnStatsUpdate(m, refused);
    EXPECT_EQ(notices.shown, std::vector<std::string>{"-7"});
}

// The stat record's fields 6 to 11 and the character info reply's six
// attributes are one set of values: whichever came last is what the
// character window shows (an equipment change's attack arrives in the stat
// record after the info reply).
TEST_F(Module103Records, TheStatRecordAndTheCharacterInfoShareTheAttributes) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    ASSERT_TRUE(own);
    features::Module78Proxy character;
    net::Msg0232 info;
    info.stat1 = 1, info.stat2 = 2, info.stat3 = 45, info.stat4 = 860, info.stat5 = 38, info.stat6 = 420;
    character.OnMsg0232(info);
    // The attributes are counted from 1, so number 4 is what the message calls stat4.
    EXPECT_EQ(features::Module78Stat(*own, 4), 860);
    Module103Proxy proxy;
    net::Msg0061 m;
    m.entityId = own->EntityId;
    // The level is left equal to the own one, so that no level-up gets into this comparison.
    m.level = own->Level;
    // Fields 6 to 11 as the info reply's fields 1, 2, 6, 4, 3 and 5 hold them.
    m.statsValue6 = 1, m.statsValue7 = 2, m.statsValue8 = 905, m.statsValue9 = 431, m.statsValue10 = 46,
    m.statsValue11 = 39;
    proxy.OnOwnStatsUpdate(m, packet);
    // The record holds the attributes in another order than the info reply: its 8 is attribute 4
    // (860 becomes 905), its 9 attribute 6 (420 becomes 431), its 10 attribute 3 (45 becomes 46)
    // and its 11 attribute 5 (38 becomes 39).
    EXPECT_EQ((std::vector<int32_t>{features::Module78Stat(*own, 1), features::Module78Stat(*own, 2),
                                    features::Module78Stat(*own, 3), features::Module78Stat(*own, 4),
                                    features::Module78Stat(*own, 5), features::Module78Stat(*own, 6)}),
              (std::vector<int32_t>{1, 2, 46, 905, 39, 431}))
        << "the attack the stat record brings is the window's";
    info.stat4 = 870;
    character.OnMsg0232(info);
    // The other direction: attribute 4 and StatsF08 are the same stored value, so no copying
    // between the two messages is needed.
    EXPECT_EQ(own->OwnStats.StatsF08, 870) << "and the info reply's is the stat record's";
}

TEST_F(Module103Records, ALinkedActorTakesItsModelNameFromTheLinkedActorTable) {
    features::ConfigCache::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        features::ConfigCache::kNames[4], framework::Json::Deserialize(R"({"3001": {"model": "fox_red"}})"));
    Module103Proxy proxy;
    struct Case {
        int64_t id, owner;
        int32_t key;
        std::optional<std::string> model;
        bool own;
    };
    // The first case has a row in the table and the own character as owner. The second has
    // neither: key 3002 gives no model name but keeps its ConfigKey, and the actor is made
    // although its owner 41 is not in the registry.
    for (const Case& c : {Case{62, 7, 3001, "fox_red", true}, Case{63, 41, 3002, std::nullopt, false}}) {
        net::Msg0151 m;
        m.entityId = c.id;
        m.ownerId = c.owner;
        m.modelKey = c.key;
        m.name = "小狐";
        m.grade = 4;
        m.band = 2;
        m.x = 11;
        m.y = 12;
        m.field9 = 99;
        m.speed = 250;
        m.groupValue = 5;
        proxy.OnLinkedActorAppear(m, packet);
        auto* d = dynamic_cast<scene::LinkedActorData*>(EntityRegistry::Get(c.id)->GetData());
        ASSERT_NE(d, nullptr) << c.id;
        EXPECT_EQ(d->ConfigKey, std::to_string(c.key));
        EXPECT_EQ(d->ModelName, c.model) << "the key's text and the fixed suffix";
        EXPECT_EQ(d->ExtraText, "小狐");
        EXPECT_EQ(d->Kind, framework::EntityKind::Kind263);
        EXPECT_EQ(d->KindText, features::module103_names::kLinkedActorKindText);
        EXPECT_EQ(d->MapX, 11);
        EXPECT_EQ(d->MapY, 12);
        // The message's grade is kept twice, as the grade and as the level, so both have to be set
        // when it changes.
        EXPECT_EQ(d->grade, 4);
        EXPECT_EQ(d->level, 4);
        EXPECT_EQ(d->band, 2);
        EXPECT_DOUBLE_EQ(d->speed, 2.5) << "hundredths";
        EXPECT_EQ(d->Field34, 5);
        EXPECT_EQ(d->ownerId, c.owner);
        EXPECT_EQ(d->ownCompanion, c.own);
    }
    framework::ConfigTables::Instance().Reset();
    features::ConfigCache::ResetForTests();
}

TEST_F(Module103Records, TheDevelopmentActorsReadTheirRows) {
    const auto path = std::filesystem::path(DEVDATA_DIR) / "res" / "config" /
                      (std::string(features::module103_names::kActorTable) + ".json.gz");
    // The table is read from the development data in binary mode, because it is compressed and has
    // to reach the decompressor byte for byte. A missing file makes the test fail with its path.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    framework::ConfigTables::Instance().SetTableForTests(
        features::module103_names::kActorTable, framework::Json::Deserialize(engine::Gzip::DecompressText(bytes)));
    Module103Proxy proxy;
    hooks.made.clear();
    for (int32_t type : {4001, 4002, 4005}) {
        net::Msg0142 m;
        // The type id also serves as the entity id, so each actor can be found below by the number
        // of its row.
        m.entityId = type;
        m.typeId = type;
        proxy.OnActorAppear(m, packet);
    }
    // The spirit child's model makes him the alternate kind, which carries
    // the extra models.
    using ui::EntityClass;
    // The hooks note the class the registry asked for, which is how the alternate kind can be seen
    // here: the object made for it is the same recording type as for the other two.
    EXPECT_EQ(hooks.made, (std::vector<EntityClass>{EntityClass::Actor, EntityClass::Actor, EntityClass::ActorAlt}));
    auto* beast = dynamic_cast<scene::ActorData*>(EntityRegistry::Get(4001)->GetData());
    auto* statue = dynamic_cast<scene::ActorData*>(EntityRegistry::Get(4002)->GetData());
    ASSERT_TRUE(beast && statue);
    EXPECT_EQ(*beast->ExtraText, "山魈");
    EXPECT_EQ(beast->level, 12);
    EXPECT_EQ(beast->ConfigText2, "beast");
    EXPECT_EQ(beast->configValue, 2);
    EXPECT_TRUE(beast->enabledFlag && beast->canBeKnockedBack && beast->noMarker && beast->playsHitPose);
    EXPECT_EQ(beast->deathReaction, 1) << "the default reaction";
    EXPECT_EQ(*statue->ModelName, "monster_default");
    EXPECT_FALSE(statue->enabledFlag || statue->canBeKnockedBack || statue->noMarker || statue->playsHitPose);
    EXPECT_EQ(statue->deathReaction, 5);
    EXPECT_EQ(statue->deathSound, 6);
    // The statue's row leaves it out of selection: its actor cannot be
    // targeted, the beast can.
    for (const auto& [id, targetable] : {std::pair{int64_t(4001), true}, std::pair{int64_t(4002), false}}) {
        auto record = EntityRegistry::Get(id);
        scene::ActorEntity actor;
        // This form of shared_ptr points at the record's data but shares the ownership of the
        // whole entity. The data therefore stays alive while this actor uses it, and it is not
        // deleted on its own.
        actor.data = std::shared_ptr<framework::EntityData>(record, record->GetData());
        EXPECT_EQ(actor.IsTargetable(), targetable) << id;
    }
    framework::ConfigTables::Instance().Reset();
}

TEST_F(Module103Records, APlayersAttributeChangesAndNameText) {
    Module103Proxy proxy;
    net::Msg0006 appear;
    appear.entityId = 41;
    appear.appearanceA11 = 5001;
    appear.appearanceA11Extra = 3;
    appear.appearanceA2 = 5002;
    proxy.OnPlayerAppear(appear, packet);
    auto* player = dynamic_cast<scene::PlayerEntity*>(EntityRegistry::Get(41).get());
    ASSERT_NE(player, nullptr);
    framework::PlayerData* d = player->GetPlayerData();
    // Each call changes the fields of one kind and leaves the others at their defaults. That is
    // why kind 3 with an empty fill carries four ids of 0.
    auto change = [&](int32_t kind, auto fill) {
        net::Msg0190 m;
        m.entityId = 41;
        m.kind = kind;
        fill(m);
        proxy.OnPlayerAttributeChange(m, packet);
    };
    // Kind 13: the step is value / 10 + 1, truncated toward zero.
    change(13, [](net::Msg0190& m) { m.ornamentStep = 25; });
    EXPECT_EQ(d->Field41Step, 3);
    change(13, [](net::Msg0190& m) { m.ornamentStep = -5; });
    EXPECT_EQ(d->Field41Step, 1);
    // Kind 3: an unchanged id keeps its item; a new id a new one; 0 removes.
    const auto heldBefore = d->ItemsA.at(scene::PlayerLook::kHeldSlot);
    // The held item's id 5001 is the one the player already has, but its extra value is now 9. The
    // id alone decides: the item object stays the same one, and its extra value stays 3.
    change(3, [](net::Msg0190& m) {
        m.appearanceA11 = 5001;
        m.appearanceA11Extra = 9;
        m.appearanceA2 = 6002;
        m.appearanceB11 = 7001;
    });
    EXPECT_EQ(d->ItemsA.at(scene::PlayerLook::kHeldSlot), heldBefore);
    EXPECT_EQ(scene::SlotItem(d->ItemsA, scene::PlayerLook::kHeldSlot)->general4, 3) << "its extra value unchanged";
    EXPECT_EQ(d->ItemsA.at(scene::PlayerLook::kOutfitSlot)->IdText, "6002");
    EXPECT_EQ(d->ItemsB.at(scene::PlayerLook::kHeldSlot)->IdText, "7001");
    change(3, [](net::Msg0190&) {});
    EXPECT_TRUE(d->ItemsA.empty() && d->ItemsB.empty()) << "all four 0 remove the four slots";
    // Kind 8: the level; kind 5: the group.
    change(8, [](net::Msg0190& m) { m.level = 44; });
    EXPECT_EQ(d->Level, 44);
    // The id goes to the data and the name to the look, so both have to be checked after a change
    // of group.
    change(5, [](net::Msg0190& m) {
        m.affiliationId = 12;
        m.affiliationName = "白虎";
    });
    EXPECT_EQ(d->GroupId, 12);
    EXPECT_EQ(scene::LookOf(*d).groupName, "白虎");

    net::Msg0376 name;
    name.entityId = 41;
    name.extraText = "新名";
    proxy.OnEntityNameText(name, packet);
    EXPECT_EQ(d->ExtraText, "新名");
}

// The hub scene's signal puts its name in a bubble over the character it
// names.
TEST_F(Module103Records, TheHubSignalShowsItsNameOverTheCharacter) {
    framework::TextTable::Load("hub.bubble.format={0}\n");
    Module103Proxy proxy;
    net::Msg0142 actor;
    actor.entityId = 1000042;
    proxy.OnActorAppear(actor, packet);
    auto* entity = dynamic_cast<RecordingActor*>(EntityRegistry::Get(1000042).get());
    ASSERT_NE(entity, nullptr);
    // The bubble hangs on the entity's model. The recording actor loads none, so an empty object
    // is put in its place and marked as ready before the signal comes.
    entity->modelObject = engine::GameObject::Create("model");
    entity->modelReady = true;
    net::Msg0832 signal;
    signal.name = "看我的";
    // The signal's value is the id of the entity that speaks, while its name is the text to show.
    signal.value = 1000042;
    proxy.OnHubSceneSignal(signal);
    auto label = entity->modelObject->GetComponentInChildren<uikit::UILabel>();
    ASSERT_TRUE(label);
    // The test looks for the name inside the label's text, so it does not depend on what the
    // bubble puts around it.
    EXPECT_NE(label->GetText().find("看我的"), std::string::npos) << label->GetText();
}

TEST_F(Module103Records, ARestingPoseWaitsForTheIdleModel) {
    Module103Proxy proxy;
    net::Msg0142 actor;
    actor.entityId = 42;
    proxy.OnActorAppear(actor, packet);
    auto* entity = dynamic_cast<RecordingActor*>(EntityRegistry::Get(42).get());
    ASSERT_NE(entity, nullptr);
    entity->modelObject = engine::GameObject::Create("model");
    // A state other than 0 means that the entity is busy with another animation, so the pose asked
    // for below cannot begin yet.
    entity->animState = 2;
    net::Msg0762 pose;
    pose.entityId = 42;
    pose.state = 1;
    proxy.OnEntityPose(pose, packet);
    // The waiting runs on the main event channel. Nothing ticks it here but the test itself, so
    // each Tick is one look at the entity's state.
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    channel->Tick();
    EXPECT_EQ(entity->animState, 2) << "busy: it waits";
    entity->animState = 0;
    channel->Tick();
    EXPECT_EQ(entity->animState, 7);
    // The state goes back to 0 on purpose: a listener that was still there would set 7 again at
    // the next tick.
    entity->animState = 0;
    channel->Tick();
    EXPECT_EQ(entity->animState, 0) << "the listener left after setting the pose";
    entity->animState = 7;
    pose.state = 0;
    // Ending the pose does not wait for a tick; the handler sets the state back itself.
    proxy.OnEntityPose(pose, packet);
    EXPECT_EQ(entity->animState, 0);

    // The server's end of an action clears it only for the action it names.
    auto action = std::make_shared<scene::ActionRecord>();
    action->actionId = 5;
    entity->Values().currentAction = action;
    entity->busy = true;
    entity->animState = 3;
    net::Msg0351 end;
    end.entityId = 42;
    end.actionId = 6;
    // The id 6 does not match the running action 5. The entity stops being busy all the same, but
    // the record of its action stays until an end with the id 5 arrives.
    proxy.OnActorValuePair(end, packet);
    EXPECT_FALSE(entity->busy);
    EXPECT_EQ(entity->Values().currentAction, action);
    end.actionId = 5;
    proxy.OnActorValuePair(end, packet);
    EXPECT_EQ(entity->Values().currentAction, nullptr);
    EXPECT_EQ(entity->animState, 0);
    // The channels are shared between tests, so no listener may stay behind in them.
    framework::EventChannels::ClearAll();
}

TEST_F(Module103Records, TheOtherAttributeKindsKeepTheirValues) {
    Module103Proxy proxy;
    net::Msg0006 appear;
    appear.entityId = 41;
    appear.playerValue25 = 2;
    appear.badgeB = 6;
    appear.piece = std::make_unique<net::Msg1029>();
    appear.piece->first = 1;
    appear.piece->second = 10;
    proxy.OnPlayerAppear(appear, packet);
    auto* player = dynamic_cast<scene::PlayerEntity*>(EntityRegistry::Get(41).get());
    ASSERT_NE(player, nullptr);
    framework::PlayerData* d = player->GetPlayerData();
    // This reference and the look's below are taken once and read after each change. The handler
    // has to write into these objects; putting new ones in their place would leave the references
    // behind.
    features::Module103PlayerValues& v = features::ValuesOf(*d);
    EXPECT_EQ(v.F25, 2);
    scene::PlayerLook& look = scene::LookOf(*d);
    EXPECT_EQ(look.badgeB, 6) << "the overhead icon is the second badge";
    ASSERT_TRUE(v.F44);
    // Of the piece's two fields the look takes the second, 10, and not the first.
    EXPECT_EQ(look.piece, 10);
    const auto own =
        std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    // The own list needs an entry for player 41, so that the change of kind 11 further down has
    // something to carry its value to.
    own->PlayerEntries.push_back(framework::Module75Data{});
    own->PlayerEntries.back().Id = 41;
    auto change = [&](int32_t kind, auto fill) {
        net::Msg0190 m;
        m.entityId = 41;
        m.kind = kind;
        fill(m);
        proxy.OnPlayerAttributeChange(m, packet);
    };
    change(6, [](net::Msg0190& m) { m.playerValue25 = 250; });
    EXPECT_EQ(v.F25, 250);
    change(9, [](net::Msg0190& m) { m.flagValue = 1; });
    EXPECT_TRUE(v.AttrF16);
    change(9, [](net::Msg0190& m) { m.flagValue = 2; });
    EXPECT_FALSE(v.AttrF16) << "only 1 is set";
    change(11, [](net::Msg0190& m) { m.headLabelValue = 31; });
    EXPECT_EQ(v.F35, 31);
    EXPECT_EQ(own->PlayerEntries.back().Value, 31) << "the own list's entry of the player follows";
    change(14, [](net::Msg0190& m) { m.backPartId = 4; });
    EXPECT_EQ(d->Field42, 4);
    EXPECT_EQ(look.backPartId, 4);
    change(15, [](net::Msg0190& m) { m.badgeB = 8; });
    EXPECT_EQ(look.badgeB, 8);
    change(17, [](net::Msg0190& m) { m.trailId = 12; });
    EXPECT_EQ(v.F45, 12);
    EXPECT_EQ(look.trailId, 12);
    // The extra entry of slot 22: a new record of the id, or none for 0.
    auto& entries = features::Module73ItemsOf(*d).Items;
    for (int32_t id : {91, 92, 0}) {
        change(4, [id](net::Msg0190& m) { m.extraEntryId = id; });
        if (id == 0) {
            EXPECT_EQ(entries.count(features::kModule73OwnItemKey), 0u);
            continue;
        }
        ASSERT_TRUE(entries[features::kModule73OwnItemKey]) << id;
        EXPECT_EQ(entries[features::kModule73OwnItemKey]->Id, id);
        EXPECT_EQ(entries[features::kModule73OwnItemKey]->Owned, 1);
    }
    // Kind 13 brings two values: ornamentA is taken as it comes, while the step 25 becomes
    // ornamentB = 25 / 10 + 1 = 3.
    change(13, [](net::Msg0190& m) {
        m.ornamentA = 3;
        m.ornamentStep = 25;
    });
    EXPECT_EQ(look.ornamentA, 3);
    EXPECT_EQ(look.ornamentB, 3);
    change(2, [](net::Msg0190& m) { m.badgeA = 5; });
    EXPECT_EQ(look.badgeA, 5);
    // Kind 16: the same second field keeps the record; another replaces it;
    // without its record nothing changes.
    const auto before = v.F44;
    // The first field differs, 5 against 1, but the second is 10 as before, so the record object
    // is kept. The next change has 11 there and puts a new record in its place.
    change(16, [](net::Msg0190& m) {
        m.piece = std::make_unique<net::Msg1029>();
        m.piece->first = 5;
        m.piece->second = 10;
    });
    EXPECT_EQ(v.F44, before);
    change(16, [](net::Msg0190& m) {
        m.piece = std::make_unique<net::Msg1029>();
        m.piece->first = 5;
        m.piece->second = 11;
    });
    ASSERT_NE(v.F44, before);
    EXPECT_EQ(v.F44->first, 5);
    EXPECT_EQ(look.piece, 11);
    // A message of this kind without its piece must leave the record and its 11 alone, so the
    // handler has to check the pointer before it reads the fields.
    change(16, [](net::Msg0190& m) { m.piece.reset(); });
    EXPECT_EQ(v.F44->second, 11);
    // Kind 10 and kinds out of range change nothing.
    for (int32_t kind : {10, 0, 18})
        change(kind, [](net::Msg0190& m) {
            m.playerValue25 = 1;
            m.headLabelValue = 1;
        });
    // The 250 comes from kind 6 and the 31 from kind 11 above. The messages just sent carried 1
    // for both fields, so a kind that was wrongly handled would show here.
    EXPECT_EQ(v.F25, 250);
    EXPECT_EQ(v.F35, 31);
}

TEST_F(Module103Records, AnAttackOnTheOwnSideChoosesTheTarget) {
    namespace n = features::module103_names;
    support::NotificationRecorder log({scene::entity_names::kTargetSelected});
    Module103Proxy proxy;
    features::TargetMemory::Reset();
    net::Msg0142 actor;
    actor.entityId = 60;
    proxy.OnActorAppear(actor, packet);
    net::Msg0006 owner;
    owner.entityId = 61;
    proxy.OnPlayerAppear(owner, packet);
    // The linked actor 62 belongs to the player 61, and both are in the registry. This pair is
    // used below to tell the one who attacks from the one who is held responsible.
    net::Msg0151 linked;
    linked.entityId = 62;
    linked.ownerId = 61;
    proxy.OnLinkedActorAppear(linked, packet);
    auto attack = [&](int64_t caster, std::vector<int64_t> targets) {
        net::Msg0057 m;
        m.casterId = caster;
        for (int64_t t : targets) {
            m.targets.push_back(std::make_unique<net::Msg1021>());
            m.targets.back()->entityId = t;
        }
        proxy.OnActionStart(m, packet);
    };
    // Two targets, even with the own character: nothing.
    attack(60, {7, 8});
    EXPECT_EQ(features::TargetMemory::LastAttackerId, 0);
    EXPECT_TRUE(log.entries.empty());
    // The own character alone, no current target: the attacker.
    attack(60, {7});
    EXPECT_EQ(features::TargetMemory::LastAttackerId, 60);
    EXPECT_EQ(scene::SkillTargetState::selectedTargetId, 60) << "the target the own actions are sent at";
    EXPECT_TRUE(dynamic_cast<scene::SceneEntity*>(EntityRegistry::Get(60).get())->IsSelected());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].body.As<std::shared_ptr<framework::EntityData>>()->EntityId, 60);
    // A linked actor on a member of the own side: its owner is the attacker
    // and the one selected, the current target the linked actor's own id.
    features::TargetMemory::SetCurrentTargetId(0);
    // The id 9 is just remembered as one of the own side. No entity with this id is in the
    // registry, and the attack is recognised all the same.
    features::TargetMemory::OwnSideIdA = 9;
    attack(62, {9});
    EXPECT_EQ(features::TargetMemory::LastAttackerId, 61);
    EXPECT_EQ(features::TargetMemory::CurrentTargetId(), 62);
    EXPECT_TRUE(dynamic_cast<scene::SceneEntity*>(EntityRegistry::Get(61).get())->IsSelected());
    EXPECT_EQ(log.entries.back().body.As<std::shared_ptr<framework::EntityData>>()->EntityId, 61);
    // Another target than the own side: nothing.
    attack(60, {12});
    EXPECT_EQ(features::TargetMemory::LastAttackerId, 61);
    (void)n::kPairChanged;
    features::TargetMemory::Reset();
}

// The slow motion the scene starts at an actor.
struct SlowMotionLog : scene::ISlowMotion {
    // The list belongs to the test and has to be set before the first call. Sharing one list keeps
    // the order of calls visible, so the scale can be seen to come before the trigger.
    std::vector<std::string>* calls = nullptr;
    void SetScale(float scale) override { calls->push_back("scale " + std::to_string(scale)); }
    void Trigger(const std::shared_ptr<scene::SceneEntity>& target) override {
        // A missing target is logged as 0, so that the log line does not read through an empty
        // pointer.
        calls->push_back("slow " + std::to_string(target ? target->data->EntityId : 0));
    }
};

// The hub signal widget's starts.
struct SignalLog : features::IHubSignalWidget {
    std::vector<std::string>* calls = nullptr;
    void Start(int32_t kind, int32_t seconds) override {
        // Start writes to the same list as the guide double, so the test sees the order in which
        // the two were called.
        calls->push_back("signal " + std::to_string(kind) + " " + std::to_string(seconds));
    }
    void Close() override {}
};

// The walks the local player's host is asked for.
struct WalkLog : scene::ILocalPlayerHost {
    std::vector<engine::Vector2> walks;
    // Keeps the point the walk was asked for and moves nobody, so a test can check that a route
    // goes on without running the movement.
    void WalkTo(float x, float y) override { walks.emplace_back(x, y); }
};

TEST_F(Module103Records, PopupsGoToTheirWindowsOrWait) {
    framework::TextTable::Load("107605={0}出现了\n107606={0}攻击了你\n");
    support::NoticeLog notices;
    std::vector<std::string> calls;
    Module103Proxy proxy;
    net::Msg0622 overlay;
    overlay.entityId = 44;
    overlay.name = "首领";
    // No entity 44 exists here. The notice takes the name from the message, so it works for
    // somebody who is not in the scene.
    proxy.OnMsg0622(overlay, packet);
    net::Msg0649 warning;
    warning.name = "刺客";
    warning.attackerId = 45;
    proxy.OnMsg0649(warning, packet);
    // The attacker's id goes to two places: the target memory, and the mark that the skill
    // targeting reads.
    EXPECT_EQ(features::TargetMemory::LastAttackerId, 45);
    EXPECT_EQ(scene::SkillTargetState::markedEntityId, 45) << "the marked PK mode may hit the attacker back";
    struct Guide : features::IGuideEntries {
        std::vector<std::string>& calls;
        explicit Guide(std::vector<std::string>& c) : calls(c) {}
        void StartGuideOverlay() override { calls.push_back("overlay"); }
        void CloseGuideOverlay() override {}
    } guideEntries{calls};
    // The guide and the signal widget are installed as services, and the proxy looks them up when
    // a signal comes. They have to be in place before the first OnGuideSignal.
    engine::ScopedService<features::IGuideEntries> guideInstalled{&guideEntries};
    SignalLog signals;
    signals.calls = &calls;
    engine::ScopedService<features::IHubSignalWidget> signalInstalled{&signals};
    namespace n = features::module103_names;
    support::NotificationRecorder posted({n::kGuideSignal});
    auto guide = std::make_shared<net::Msg0373>();
    guide->signal = 10;
    proxy.OnGuideSignal(guide);
    // Signal 10 starts the overlay first and then the widget with kind 10 and 0 seconds.
    EXPECT_EQ(calls, (std::vector<std::string>{"overlay", "signal 10 0"}));
    EXPECT_TRUE(posted.entries.empty()) << "signal 10 is the overlay's alone";
    // Any other signal posts the message itself, the fields the proxy does
    // not read as they came.
    auto other = std::make_shared<net::Msg0373>();
    other->value1 = 5;
    other->signal = 30;
    other->value3 = 7;
    other->value4 = 9;
    proxy.OnGuideSignal(other);
    const auto* body = posted.Last<std::shared_ptr<const net::Msg0373>>(n::kGuideSignal);
    ASSERT_TRUE(body);
    // The pointers are compared, so it is the very message object that travels on and not a copy
    // of it.
    EXPECT_EQ(body->get(), other.get());
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"首领出现了", "刺客攻击了你"}));

    // The revive popup's records wait while it is closed; an empty list is dropped.
    ui::ConfigDetailPopup::killer.reset();
    ui::ConfigDetailPopup::droppedItems.reset();
    net::Msg0621 killer;
    killer.name = "恶人";
    proxy.OnMsg0621(killer, packet);
    ASSERT_TRUE(ui::ConfigDetailPopup::killer);
    EXPECT_EQ(ui::ConfigDetailPopup::killer->name, "恶人");
    net::Msg0747 dropped;
    // The first message has no items. It must leave the record unset, not set it to an empty one,
    // so the pointer alone tells whether something was dropped.
    proxy.OnMsg0747(dropped, packet);
    EXPECT_FALSE(ui::ConfigDetailPopup::droppedItems);
    dropped.items.push_back(std::make_unique<net::Msg1014>());
    dropped.items.back()->itemId = 3001;
    dropped.items.back()->amount = 2;
    proxy.OnMsg0747(dropped, packet);
    ASSERT_TRUE(ui::ConfigDetailPopup::droppedItems);
    EXPECT_EQ(ui::ConfigDetailPopup::droppedItems->entries, (std::vector<std::pair<int64_t, int32_t>>{{3001, 2}}));
    // The waiting records and the target memory are cleared again, as the popup and later tests
    // read the same static places.
    ui::ConfigDetailPopup::killer.reset();
    ui::ConfigDetailPopup::droppedItems.reset();
    features::TargetMemory::Reset();
}

// The server's item notice opens the item notice window with the item and
// its text on the one map that has it; elsewhere nothing opens.
TEST_F(Module103Records, TheItemNoticeOpensOnlyOnItsMap) {
    framework::TextTable::Load("110438=获得了新物品\n");
    Module103Proxy proxy;
    net::Msg0736 notice;
    notice.value = 200001;
    // The message is the same for both maps, so the map id text alone decides whether the window
    // opens.
    for (const auto& [map, opens] : std::vector<std::pair<std::string, bool>>{{"40005", false}, {"40006", true}}) {
        features::ItemNoticeWindow::instance = {};
        framework::SceneMath::MapIdText = map;
        proxy.OnMsg0736(notice);
        ASSERT_EQ(bool(features::ItemNoticeWindow::instance), opens) << map;
        if (!opens) continue;
        EXPECT_EQ(features::ItemNoticeWindow::instance->itemIdText, "200001");
        EXPECT_EQ(features::ItemNoticeWindow::instance->text, "获得了新物品");
        // The window is destroyed at once, and its static handle is cleared after the loop, so
        // that no open window reaches the next test.
        engine::Object::DestroyImmediate(features::ItemNoticeWindow::instance->gameObject());
    }
    features::ItemNoticeWindow::instance = {};
    framework::SceneMath::MapIdText.clear();
}

TEST_F(Module103Records, AReportedPlayerFliesIntoTheTrackerPanelWhenOneIsShown) {
    framework::TextTable::Load("107605={0}出现了\n");
    support::NoticeLog notices;
    Module103Proxy proxy;
    net::Msg0622 reported;
    reported.entityId = 44;
    reported.name = "首领";
    // The first report comes while no tracker panel exists. The portrait has to be skipped then,
    // and the notice must still be shown.
    proxy.OnMsg0622(reported, packet);
    EXPECT_EQ(notices.shown, std::vector<std::string>{"首领出现了"}) << "without a panel only the notice";

    ui::GameObjectUtil::ResetCache();
    // The portrait needs a UI root to fly across. The lookup cache is emptied first, so that the
    // object made here under the fixed name is found and not an older one.
    engine::Handle<engine::GameObject> uiRoot = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[1]);
    ui::UIRoots::SetUIRoot(uiRoot.get());
    engine::Handle<engine::GameObject> panelObject = engine::GameObject::Create("Tracker");
    engine::Handle<features::Module43TrackerPanel> panel = panelObject->AddComponent<features::Module43TrackerPanel>();
    panel->Build();
    features::Module43TrackerPanel::Instance = panel.get();
    ASSERT_TRUE(panel->listButton);
    // The children are counted after the panel was built, so the one that is added later can only
    // be the portrait.
    const int before = panel->listButton->transform()->childCount();
    proxy.OnMsg0622(reported, packet);
    EXPECT_EQ(panel->listButton->transform()->childCount(), before + 1)
        << "the player's portrait flies into the list button";
    EXPECT_EQ(notices.shown.size(), 2u);
    // The static pointer is cleared before the test ends, together with the root and the lookup
    // cache, because later tests would otherwise find the objects of this one.
    features::Module43TrackerPanel::Instance = nullptr;
    ui::UIRoots::Reset();
    ui::GameObjectUtil::ResetCache();
}

TEST_F(Module103Records, PairedValuesAndMarks) {
    namespace n = features::module103_names;
    support::NotificationRecorder log({n::kPairChanged, scene::entity_names::kTargetSelected});
    std::vector<std::string> calls;
    // The open equipment view of the character window takes the own look.
    engine::Handle<engine::GameObject> viewObject = engine::GameObject::Create("EquipView");
    engine::Handle<features::Module78EquipView> equipView = viewObject->AddComponent<features::Module78EquipView>();
    features::Module78EquipView::current = engine::Handle<engine::Object>(equipView.get());
    // The 6 is a mark to recognise the own data by: the equipment view's preview has to show the
    // same value once the own pair arrives.
    framework::DataManager::Instance().LocalPlayer->Field31 = 6;
    Module103Proxy proxy;
    for (int64_t id : {int64_t(7), int64_t(41), int64_t(42)}) {
        net::Msg0006 appear;
        appear.entityId = id;
        appear.name = "甲";
        // The appear record does not make the own character, so its entity is created from the
        // data manager's record. The pair of id 7 below needs that entity in the registry.
        if (id == 7) {
            // The own character's entity comes from its own record.
            auto own = framework::DataManager::Instance().LocalPlayer;
            EntityRegistry::CreatePlayer(std::static_pointer_cast<framework::PlayerData>(own));
            continue;
        }
        proxy.OnPlayerAppear(appear, packet);
    }
    features::Module100Data::ResetForTests();
    net::Msg0583 pair;
    // The pair is sent for another player first, to prove that it stays away from the own stage,
    // the notification and the equipment view. The same message with the id 7 then reaches all
    // three.
    pair.entityId = 41;
    pair.firstValue = 3;
    pair.secondValue = 4;
    proxy.OnPlayerValuePair(pair);
    auto* other = dynamic_cast<scene::PlayerEntity*>(EntityRegistry::Get(41).get());
    EXPECT_EQ(features::ValuesOf(*other->GetPlayerData()).F30, 3);
    EXPECT_EQ(features::ValuesOf(*other->GetPlayerData()).F31, 4);
    EXPECT_EQ(scene::LookOf(*other->GetPlayerData()).attachmentValue, 3) << "the attachment the model shows";
    EXPECT_EQ(scene::LookOf(*other->GetPlayerData()).attachmentLevel, 4);
    EXPECT_TRUE(log.entries.empty()) << "another player's pair tells nobody";
    EXPECT_EQ(features::Module100Data::SelectedStage, 0) << "nor sets the own stage";
    EXPECT_FALSE(equipView->preview) << "nor refreshes the own equipment view";
    pair.entityId = 7;
    pair.firstValue = 5;
    proxy.OnPlayerValuePair(pair);
    auto& own = *framework::DataManager::Instance().LocalPlayer;
    EXPECT_EQ(features::ValuesOf(own).F30, 5);
    EXPECT_EQ(features::Module100Data::SelectedStage, 5) << "the own stage";
    EXPECT_EQ(log.Names(), std::vector<std::string>{n::kPairChanged});
    ASSERT_TRUE(equipView->preview) << "the own pair refreshes the open equipment view's model";
    EXPECT_EQ(equipView->preview->Field31, 6);
    features::Module78EquipView::current = {};
    features::Module100Data::ResetForTests();

    // The own character's kill slows the scene at the target; another's does not.
    SlowMotionLog slowMotion;
    slowMotion.calls = &calls;
    engine::ScopedService<scene::ISlowMotion> slowMotionSlot{&slowMotion};
    net::Msg0541 kill;
    kill.entityId = 41;
    kill.targetId = 42;
    // The kill by player 41 comes first. Had it slowed the scene, its lines would stand before the
    // two that are expected below.
    proxy.OnKillSlowMotion(kill, packet);
    kill.entityId = 7;
    proxy.OnKillSlowMotion(kill, packet);
    // The expected text is made from 0.15f with the same conversion the log uses, so the
    // comparison does not depend on how the number is written out.
    EXPECT_EQ(calls, (std::vector<std::string>{"scale " + std::to_string(0.15f), "slow 42"}));

    // Mode 0 marks 41; mode 1 unmarks 41, renames 42 and selects it.
    auto* second = dynamic_cast<scene::PlayerEntity*>(EntityRegistry::Get(42).get());
    other->EnsureRoot();
    second->EnsureRoot();
    // The second player is hidden on purpose, so that the check after mode 1 can tell that nothing
    // shows it again.
    second->GetRootObject()->SetActive(false);
    net::Msg0834 mark;
    mark.entityId = 41;
    // The mode is left at its default, 0: the entity is marked and selected, and no previous one
    // is involved.
    proxy.OnEntityMark(mark);
    EXPECT_TRUE(features::ValuesOf(*other->GetPlayerData()).Marked);
    EXPECT_TRUE(other->IsSelected());
    mark.entityId = 42;
    mark.previousEntityId = 41;
    mark.name = "乙";
    mark.mode = 1;
    // Mode 1 deals with two entities: the previous one, 41, loses its mark and is hidden, while 42
    // gets the name in brackets and the selection.
    proxy.OnEntityMark(mark);
    EXPECT_FALSE(features::ValuesOf(*other->GetPlayerData()).Marked);
    EXPECT_FALSE(other->GetRootObject()->activeSelf());
    EXPECT_FALSE(second->GetRootObject()->activeSelf()) << "mode 1 does not show the new one";
    EXPECT_EQ(second->GetData()->ExtraText, "[乙]");
    EXPECT_TRUE(second->IsSelected());
    // The three entries are the own pair's change from above and one selection for each of the two
    // marks, so the last one belongs to 42.
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[2].body.As<std::shared_ptr<framework::EntityData>>()->EntityId, 42);
}

TEST_F(Module103Records, MountsModelChangesAndTheLinkedActorOfAPlayer) {
    Module103Proxy proxy;
    net::Msg0006 appear;
    appear.entityId = 41;
    appear.entryValue = 3;
    appear.entryExtra = 2;
    proxy.OnPlayerAppear(appear, packet);
    auto* player = dynamic_cast<scene::PlayerEntity*>(EntityRegistry::Get(41).get());
    ASSERT_NE(player, nullptr);
    scene::PlayerLook& look = scene::LookOf(*player->GetPlayerData());
    ASSERT_TRUE(look.mount) << "the appear record's entry is the mount it rides";
    EXPECT_EQ(look.mount->GetModelName(), "3");
    EXPECT_EQ(look.mount->level, 2);
    auto change = [&](int32_t kind, int32_t modelId, int32_t modelValue) {
        net::Msg0190 m;
        m.entityId = 41;
        m.kind = kind;
        m.modelId = modelId;
        m.modelValue = modelValue;
        proxy.OnPlayerAttributeChange(m, packet);
    };
    // Kind 1 changes the mount by its model id. The look's mount and the data's linked entry
    // describe the same thing, so both must name model 7 afterwards.
    change(1, 7, 0);
    ASSERT_TRUE(look.mount);
    EXPECT_EQ(look.mount->GetModelName(), "7");
    EXPECT_EQ(*player->GetPlayerData()->LinkedEntry->ModelName, "7");
    // Kind 12 brings the mount's value alone. The model id sent with it is 0, and that does not
    // end the ride as it does for kind 1.
    change(12, 0, 5);
    EXPECT_EQ(look.mount->level, 5);
    EXPECT_EQ(player->GetPlayerData()->LinkedEntry->Value, 5);
    change(1, 0, 0);
    EXPECT_FALSE(look.mount) << "below 1: off the mount";

    // The linked actor of the player joins it, and Msg0492 drops it.
    net::Msg0151 linked;
    linked.entityId = 62;
    linked.ownerId = 41;
    proxy.OnLinkedActorAppear(linked, packet);
    // The tie to the linked actor is kept twice, as the id in the look and as the attached object.
    // Msg0492 has to clear both, or one of them would still lead to an actor that no longer
    // belongs to the player.
    EXPECT_EQ(look.companionId, 62);
    ASSERT_TRUE(player->GetAttachedObject());
    net::Msg0492 unlink;
    unlink.playerId = 41;
    unlink.linkedId = 62;
    proxy.OnMsg0492(unlink, packet);
    EXPECT_EQ(look.companionId, 0);
    EXPECT_FALSE(player->GetAttachedObject());
    EXPECT_NE(EntityRegistry::Get(62), nullptr) << "the linked actor stays in the registry";
}

TEST_F(Module103Records, TheOwnFinishedActionNotifiesAndListedOnesShowANotice) {
    namespace n = features::module103_names;
    framework::TextTable::Load("106526=采集完成\n");
    support::NoticeLog notices;
    support::NotificationRecorder log({n::kOwnActionFinished});
    Module103Proxy proxy;
    auto finish = [&](int64_t actor, int32_t action, int32_t outcome) {
        net::Msg0594 m;
        m.entityId = actor;
        m.skillId = action;
        m.castEffectMode = outcome;
        proxy.OnActionFinish(m, packet);
    };
    // Each of the first two calls fails one condition: the first has the own id with the outcome
    // 1, the second the outcome 0 with another actor.
    finish(7, 420000003, 1);
    finish(8, 420000003, 0);
    EXPECT_TRUE(log.entries.empty()) << "an outcome of 1, or another actor: nothing";
    EXPECT_TRUE(notices.shown.empty());
    finish(7, 420000003, 0);
    // This action is not on the list. It is still announced as finished, so there are two
    // notifications but one notice.
    finish(7, 420000007, 0);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].body.As<int32_t>(), 420000003);
    EXPECT_EQ(notices.shown, std::vector<std::string>{"采集完成"}) << "only the six listed actions";
}

TEST_F(Module103Records, AnActionBarOverAnEntityResumesTheRouteWhenFull) {
    WalkLog host;
    engine::ScopedService<scene::ILocalPlayerHost> hostInstalled{&host};
    Module103Proxy proxy;
    net::Msg0142 actor;
    actor.entityId = 42;
    proxy.OnActorAppear(actor, packet);
    auto* entity = dynamic_cast<RecordingActor*>(EntityRegistry::Get(42).get());
    ASSERT_NE(entity, nullptr);
    net::Msg0864 progress;
    // The mode is left at 0 for the first message. The three messages add what is missing one at a
    // time: first the mode, then an entity that exists.
    progress.entityId = 42;
    proxy.OnActionProgress(progress);
    EXPECT_FALSE(scene::ActionProgressBar::Instance().IsRunning()) << "mode 0";
    progress.mode = 1;
    progress.entityId = 43;
    proxy.OnActionProgress(progress);
    EXPECT_FALSE(scene::ActionProgressBar::Instance().IsRunning()) << "no such entity";
    progress.entityId = 42;
    // The bar is shown over the entity, so its root object has to be there before the message that
    // starts the bar.
    entity->EnsureRoot();
    proxy.OnActionProgress(progress);
    ASSERT_TRUE(scene::ActionProgressBar::Instance().IsRunning());
    // The bar counts in steps and not in seconds; here it runs for three seconds' worth of them.
    EXPECT_FLOAT_EQ(scene::ActionProgressBar::Instance().total, 3 * scene::ActionProgressBar::kStepsPerSecond);
    scene::LocalPlayer& player = scene::LocalPlayer::Create();
    player.EnsureRoot();
    // A planned route is set up by hand: the ground mode and a target point. Ending the bar has to
    // send the player on to this point.
    player.target = engine::Vector2(900, 600);
    player.actionMode = scene::LocalPlayer::kModeGround;
    // Walks asked for while the test was set up are dropped, so the one expected below can only
    // come from the bar's end.
    host.walks.clear();
    scene::ActionProgressBar::Instance().End(true, false);
    EXPECT_EQ(host.walks, std::vector<engine::Vector2>{engine::Vector2(900, 600)})
        << "when full, the planned route goes on to its target";
    EXPECT_EQ(player.GetActionMode(), scene::LocalPlayer::kModeGround);
    scene::LocalPlayer::ResetInstance();
    framework::EventChannels::ClearAll();
}

}  // namespace

// What the revive popup reads through the installed state: Module98's free
// revives (none without its record), whether the current map is one of
// Module01's stage maps, the flag of the effect on the own character (read
// once), and whether the local player is up again.
TEST(Module103Revive, ThePopupReadsTheFeaturesAroundTheOwnCharacter) {
    // These tests run without the fixture, so they reset the engine and clean up the shared state
    // themselves.
    engine::test::Reset();
    // The service installed before is remembered, because installing the module's services
    // replaces it. It is put back at the end of the test.
    ui::IReviveState* before = engine::Service<ui::IReviveState>::Find();
    features::InstallModule103Services();
    ui::IReviveState* state = engine::Service<ui::IReviveState>::Find();
    ASSERT_NE(state, nullptr);

    features::Module98State::current.reset();
    EXPECT_EQ(state->FreeReviveCount(), std::nullopt) << "no record";
    // Without a record the new count is ignored: no record is made to hold it, so the next read
    // still finds none.
    state->SetFreeReviveCount(3);
    EXPECT_EQ(state->FreeReviveCount(), std::nullopt) << "nothing to count on";
    features::Module98State::current = std::make_shared<features::Module98Record>();
    EXPECT_EQ(state->FreeReviveCount(), 0);
    state->SetFreeReviveCount(2);
    EXPECT_EQ(state->FreeReviveCount(), 2);
    // The count is the status reply's eleventh field, and counting down
    // writes it back there.
    auto filled = std::make_shared<features::Module98Record>();
    filled->value11 = 3;
    features::Module98State::current = filled;
    EXPECT_EQ(state->FreeReviveCount(), 3);
    state->SetFreeReviveCount(1);
    EXPECT_EQ(features::Module98State::current->value11, 1);
    // The other field keeps its 0, which shows that the count is written to value11 alone.
    EXPECT_EQ(features::Module98State::current->spare, 0);
    features::Module98State::current.reset();
    // The popup's link opens the shop window on its special shop.
    features::Module92Start::SpecialOpen = false;
    state->SetLinkedWindowMode();
    EXPECT_TRUE(features::Module92Start::SpecialOpen);
    features::Module92Start::SpecialOpen = false;

    // The map's text has to match as a whole: 29110 is listed, but 29110x is not, although it
    // begins with a listed id.
    for (auto [text, listed] : {std::pair<const char*, bool>{"29110", true},
                                {"28700", true},
                                {"10400", false},
                                {"29110x", false},
                                {"", false}}) {
        framework::SceneMath::MapIdText = text;
        EXPECT_EQ(state->SharedIdListed(), listed) << text;
    }
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;

    // Reading this flag through the revive state also clears it, so the first call gets true and
    // the second false.
    features::Module103Proxy::OwnEffectPending = true;
    EXPECT_TRUE(state->TakeReviveFlag());
    EXPECT_FALSE(state->TakeReviveFlag()) << "taken once";

    EXPECT_FALSE(state->LocalPlayerRevived()) << "no local player";
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 7;
    framework::DataManager::Instance().LocalPlayer = own;
    scene::LocalPlayer& player = scene::LocalPlayer::Spawn(own);
    struct Case {
        int32_t hp;
        bool dead, revived;
    };
    // The player counts as up again with health left and the dead flag off. No health is not
    // enough, nor is a health of 5 while the flag is still set.
    for (const Case& c : {Case{0, false, false}, Case{5, true, false}, Case{1, false, true}}) {
        player.Values().hp = c.hp;
        player.dead = c.dead;
        EXPECT_EQ(state->LocalPlayerRevived(), c.revived) << c.hp << (c.dead ? " dead" : "");
    }
    // The local player goes first, then the record it was spawned from, then the service. The
    // engine is shut down last, as the player may hold engine objects.
    scene::LocalPlayer::ResetInstance();
    framework::DataManager::Instance().LocalPlayer.reset();
    engine::Service<ui::IReviveState>::Install(before);
    engine::test::Shutdown();
}

// A tapped entity that takes taps becomes the own character's target
// through the entity module's registry hooks: a non-player character is
// selected and talked to. The players' feature hooks answer from the
// modules: the picked target of the player list, the guide's controller,
// Module01's stage maps and the effect flag.
TEST(Module103Hooks, ATappedEntityBecomesTheOwnTargetAndTheFeaturesAnswerThePlayers) {
    engine::test::Reset();
    EntityRegistry::ResetForTests();
    ui::IEntityRegistryHooks* hooksBefore = engine::Service<ui::IEntityRegistryHooks>::Find();
    // The slot is emptied first, so the hooks found after the installation are certain to be the
    // module's own.
    engine::Service<ui::IEntityRegistryHooks>::Install(nullptr);
    features::InstallModule103Services();
    ui::IEntityRegistryHooks* hooks = engine::Service<ui::IEntityRegistryHooks>::Find();
    scene::IPlayerFeatures* players = engine::Service<scene::IPlayerFeatures>::Find();
    ASSERT_NE(hooks, nullptr);
    ASSERT_NE(players, nullptr);

    // The scene's real host is used here and not a recording one, since the death rule below takes
    // it as an argument too.
    scene::SceneLocalPlayerHost scene;
    engine::ScopedService<scene::ILocalPlayerHost> sceneInstalled(&scene);
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 7;
    own->MapX = own->MapY = 300;
    framework::DataManager::Instance().LocalPlayer = own;
    scene::LocalPlayer& player = scene::LocalPlayer::Spawn(own);
    auto npc = std::make_shared<scene::ActorEntity>();
    auto d = std::make_shared<scene::ActorData>();
    d->EntityId = 70;
    d->Kind = framework::EntityKind::Kind257;
    d->KindText = "3001";
    d->enabledFlag = true;
    d->MapX = 900;
    d->MapY = 300;
    npc->SetEntityData(d);
    EntityRegistry::Add(npc);
    scene::SkillTargetState::selectedTargetId = 0;
    hooks->SetLocalTarget(npc);
    // The player holds the selected entity weakly and has to lock it, so a selection does not keep
    // an entity alive that has left the scene.
    EXPECT_EQ(player.selectedEntity.lock(), npc);
    // The id is stored apart from the entity, and the two have to name the same target, because
    // skills are aimed by the id.
    EXPECT_EQ(scene::SkillTargetState::selectedTargetId, 70);
    EXPECT_EQ(player.GetActionMode(), scene::LocalPlayer::kModeTalk);

    features::Module75Helper::targetEntityId = 55;
    player.OnArrived();
    EXPECT_EQ(features::Module75Helper::targetEntityId, 0) << "an arrival drops the picked target";
    // The expected answer is worked out from the controller's pointer, so the check holds whether
    // or not a guide controller exists at this moment.
    EXPECT_EQ(players->GuideControllerExists(), features::GuideController::Instance != nullptr);
    EXPECT_TRUE(players->Module01ListsMap(29110));
    EXPECT_FALSE(players->Module01ListsMap(1001));
    features::Module103Proxy::OwnEffectPending = true;
    // The same flag as in the revive test, read through another service. This one leaves it set,
    // so the test has to clear it by hand.
    EXPECT_TRUE(players->ReviveDelayFlag());
    EXPECT_TRUE(players->ReviveDelayFlag()) << "read, not taken";
    features::Module103Proxy::OwnEffectPending = false;
    // Module65's detail mode decides the popup of a death on its map.
    struct DeathCase {
        int32_t detailMode, a, b;
    } deaths[] = {{-1, 5, 3}, {0, 5, 5}, {2, 5, 3}};
    // The outcome is a popup for all three modes and a stays 5. Mode 0 alone gives b = 5; both -1
    // and 2 give 3, so the test is for 0 and not for the sign.
    for (const DeathCase& c : deaths) {
        features::Module65Data::DetailMode = c.detailMode;
        const scene::DeathOutcome o = scene::LocalPlayer::DeathRule(30001, scene);
        EXPECT_EQ(o.kind, scene::DeathOutcome::Kind::Popup) << c.detailMode;
        EXPECT_EQ(o.a, c.a) << c.detailMode;
        EXPECT_EQ(o.b, c.b) << c.detailMode;
    }
    features::Module65Data::DetailMode = -1;

    // The character is destroyed before the registry is reset, and the hooks that were there
    // before come back after both, so they see none of this test's entities.
    npc->Destroy();
    scene::LocalPlayer::ResetInstance();
    EntityRegistry::ResetForTests();
    scene::SkillTargetState::selectedTargetId = 0;
    framework::DataManager::Instance().LocalPlayer.reset();
    engine::Service<ui::IEntityRegistryHooks>::Install(hooksBefore);
    engine::test::Shutdown();
}

// An open target list follows the server's player-entry list and the value
// changes of its players.
TEST_F(Module103Records, ThePlayerEntryListReloadsAndRefreshesTheOpenTargetList) {
    // The UI types and the panel's own type are registered before the panel is created, since the
    // factory and the panel's parts depend on them.
    ui::RegisterTypes();
    features::TargetListPanel::RegisterType();
    auto root = uikit::UITools::CreateUI(false);
    auto panel = ui::UIFactory::AddChildComponent<features::TargetListPanel>(root->gameObject(), 0, 0, 0);
    // The panel needs some frames to build itself, and its grid may not be used before that.
    engine::test::StepFor(0.5);
    ASSERT_TRUE(panel->grid);
    Module103Proxy proxy;
    net::Msg0792 list;
    for (int64_t id : {int64_t(30), int64_t(31)}) {
        auto e = std::make_unique<net::Msg1128>();
        e->entityId = id;
        e->name = "p" + std::to_string(id);
        e->value = 5;
        list.entries.push_back(std::move(e));
    }
    proxy.OnPlayerEntryList(list, packet);
    // The list builds its rows over several frames, so the test waits as long as two rows need
    // before it reads the cells.
    features::test::Frames(features::test::ListBuildFrames(2));
    const auto& cells = panel->grid->GetList()->cells;
    ASSERT_EQ(cells.size(), 2u);
    auto* second = dynamic_cast<features::TargetListCell*>(cells[1].get());
    ASSERT_TRUE(second && second->valueLabel);
    // The old text is kept and compared later, so the test does not depend on how the panel writes
    // the number.
    const std::string before = second->valueLabel->GetText();
    net::Msg0006 appear;
    // An entry in the list is not an entity. Player 31 has to appear in the registry first,
    // because an attribute change is applied to a registered player.
    appear.entityId = 31;
    proxy.OnPlayerAppear(appear, packet);
    net::Msg0190 change;
    change.entityId = 31;
    change.kind = 11;
    // The row was filled with the value 5 from the list; the change of kind 11 brings 1234 for the
    // same player.
    change.headLabelValue = 1234;
    proxy.OnPlayerAttributeChange(change, packet);
    engine::test::Step();
    EXPECT_NE(second->valueLabel->GetText(), before) << "the row of the changed player shows its new value";
    proxy.OnPlayerEntryList(net::Msg0792(), packet);
    // The rows go away over the next frames and not within the call, so the panel gets a moment
    // before its cells are checked.
    engine::test::StepFor(0.2);
    EXPECT_TRUE(panel->grid->GetList()->cells.empty()) << "an empty list empties the panel";
    engine::Object::DestroyImmediate(panel->gameObject());
}
