// What the main scene installs for the scene's own parts and the areas
// below: the drops' and the effects' hosts, the targeting's, the actors'
// rules, the own character's host and the automatic play's view of the
// scene, each over a scene with an own character and registered entities.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/effects/EffectRecords.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/main/SceneLookupServices.h"
#include "scene/player/PlayerLook.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/PopupServices.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/CountdownNoticeWindow.h"

namespace {

using engine::Vector2;
using scene::LocalPlayer;

// Puts each slot back as it was before the test installed the scene's own.
class Slots {
public:
    template <class I>
    void Keep() {
        // May be null when nothing was installed; installing null again then leaves the slot
        // empty, as it was. The pointer is plain and not owned, so the earlier service has to
        // outlive this object.
        I* before = engine::Service<I>::Find();
        restore_.push_back([before] { engine::Service<I>::Install(before); });
    }
    ~Slots() {
        // Runs in the order of the Keep calls. Were a slot kept twice, the value captured last
        // would win.
        for (auto& r : restore_) r();
    }

private:
    std::vector<std::function<void()>> restore_;
};

// Fixture around one own character, id 7 on map 1001 at 300,300, with the scene's services
// installed over it. The tests reach the code through the service slots and check the shared state
// behind them.
class SceneServices : public ::testing::Test {
protected:
    // The order matters: the state is reset, the slots are remembered, five of them are emptied,
    // the scene's services go in, and then the own character is spawned.
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        ui::EntityRegistry::ResetForTests();
        ui::PeriodicActionService::ResetForTests();
        framework::ConfigTables::Instance().Reset();
        slots_.Keep<scene::ILocalPlayerView>();
        slots_.Keep<scene::ITargetingHost>();
        slots_.Keep<scene::IEffectHost>();
        slots_.Keep<scene::IDropHost>();
        slots_.Keep<ui::IEntityNavigation>();
        slots_.Keep<ui::ISceneNoticeState>();
        slots_.Keep<ui::IAutoPlayScene>();
        slots_.Keep<scene::ILocalPlayerHost>();
        slots_.Keep<scene::IActorRules>();
        slots_.Keep<scene::ICombatWorld>();
        slots_.Keep<scene::ICastStage>();
        slots_.Keep<scene::IPlayerNameRules>();
        // The unary plus turns each lambda without captures into a plain function pointer, giving
        // the braced list one element type that auto can deduce. The five slots are emptied after
        // Keep has noted them, so a service found there later comes from the installs below and
        // not from an earlier test.
        for (auto* uninstall : {+[] { engine::Service<scene::ILocalPlayerHost>::Install(nullptr); },
                                +[] { engine::Service<scene::IActorRules>::Install(nullptr); },
                                +[] { engine::Service<scene::ICombatWorld>::Install(nullptr); },
                                +[] { engine::Service<scene::ICastStage>::Install(nullptr); },
                                +[] { engine::Service<scene::IPlayerNameRules>::Install(nullptr); }})
            uninstall();
        scene::InstallOwnCharacterServices();
        scene::InstallSceneLookupServices();
        scene::InstallAutoPlayScene();
        own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 7;
        own->MapId = 1001;
        own->MapX = 300;
        own->MapY = 300;
        // The data manager and the fixture share this one record, so a later change through own is
        // what the services read.
        framework::DataManager::Instance().LocalPlayer = own;
        player = &LocalPlayer::Spawn(own);
    }
    // Runs before the fixture's members are destroyed. The slots therefore get their earlier
    // services back after the engine's shutdown, when slots_ goes, which is the last of the three
    // members to be destroyed.
    void TearDown() override {
        LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        ui::PeriodicActionService::ResetForTests();
        framework::ConfigTables::Instance().Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        scene::SkillTargetState::Reset();
        engine::test::Shutdown();
    }
    // Builds an actor and registers it under the given id. The registry keeps it alive too, so a
    // caller may drop the returned pointer and still find the actor by its id.
    std::shared_ptr<scene::ActorEntity> Monster(int64_t id, float x, float y) {
        auto actor = std::make_shared<scene::ActorEntity>();
        auto record = std::make_shared<scene::ActorData>();
        record->EntityId = id;
        record->Kind = framework::EntityKind::Kind261;
        // As a map object comes into view: with its configuration row's key.
        record->ConfigKey = "505000025";
        // The cast cuts off fractions, so a position of 400.9 would be stored as 400; the tests
        // pass whole numbers.
        record->MapX = int32_t(x);
        record->MapY = int32_t(y);
        actor->SetEntityData(record);
        actor->rootObject = engine::GameObject::Create("root");
        ui::EntityRegistry::Add(actor);
        return actor;
    }
    // Changes the record in place after the services were installed, so a map rule passes its test
    // only if it reads the map at the time of the call.
    void SetMap(int32_t id) { own->MapId = id; }

    Slots slots_;
    std::shared_ptr<framework::LocalPlayerData> own;
    LocalPlayer* player = nullptr;
};

TEST_F(SceneServices, DropsFollowTheAutomaticPlayAndWalkTheOwnCharacterThere) {
    auto* host = engine::Service<scene::IDropHost>::Get();
    ASSERT_NE(host, nullptr);
    ui::PeriodicActionService& service = ui::PeriodicActionService::Instance();
    ui::PeriodicActionSettings::MinimumDropQuality = 3;
    framework::SceneContext::PeriodicActionRunning = true;
    service.pickupEnabled = false;
    // Any value other than -1 would do; it makes the reset below visible.
    service.nextPickTime = 40;
    EXPECT_TRUE(host->AutoPlayRunning());
    EXPECT_FALSE(host->AutoPlayPicksAll());
    EXPECT_EQ(host->AutoPlayMinimumQuality(), 3);
    host->ResetAutoPlayScan();
    EXPECT_EQ(service.nextPickTime, -1) << "a new drop is considered at once";
    framework::SceneContext::PeriodicActionRunning = false;
    EXPECT_FALSE(host->AutoPlayRunning());
    // Without the bag's catalog nothing has room.
    EXPECT_FALSE(host->HasRoomFor("100001"));

    // The drop lies 300 to the right of the own character and is not registered. The host gets it
    // by reference alone, and the player must still end up with this same object as its target.
    auto drop = std::make_shared<scene::DropItemEntity>();
    auto record = std::make_shared<scene::DropItemData>();
    record->EntityId = 55;
    record->MapX = 600;
    record->MapY = 300;
    drop->SetEntityData(record);
    host->WalkToDrop(*drop);
    EXPECT_EQ(player->GetActionMode(), LocalPlayer::kModePickup);
    EXPECT_EQ(player->TargetEntity(), drop);
}

TEST_F(SceneServices, EffectsReadTheSkillTableTheOwnCharacterAndTheSelection) {
    auto* host = engine::Service<scene::IEffectHost>::Get();
    ASSERT_NE(host, nullptr);
    // Three ways to a false answer are covered: 501 has the field at 0, 502 has a row without the
    // field, and 999 has no row at all.
    framework::ConfigTables::Instance().SetTableForTests(
        scene::combat_names::kSkillTable,
        framework::Json::Deserialize(R"({"500": {"back": 1}, "501": {"back": 0}, "502": {}})"));
    EXPECT_TRUE(host->ReturnsOnce("500"));
    EXPECT_FALSE(host->ReturnsOnce("501"));
    EXPECT_FALSE(host->ReturnsOnce("502"));
    EXPECT_FALSE(host->ReturnsOnce("999"));

    // The hit code's third character against the two flag characters ("1").
    struct Code {
        const char* text;
        bool marked;
    };
    // "ab1" matches at its third character. "a1" also ends in 1 but has just two characters, so
    // there is no third one to compare and the answer must be false rather than a read past the
    // end.
    for (const Code c : {Code{"ab1", true}, Code{"ab2", false}, Code{"a1", false}, Code{"", false}})
        EXPECT_EQ(host->IsMarkedCode(c.text), c.marked) << c.text;

    EXPECT_EQ(host->OwnCharacterId(), 7);
    // Differs from the entity id 7, so mixing up the two numbers would show.
    player->companionId = 88;
    EXPECT_EQ(host->OwnCharacterFixedId(), 88) << "the own companion's numbers";
    EXPECT_EQ(host->LocalPlayerEntity().get(), player);
    EXPECT_TRUE(host->IsLocalPlayer(*player));
    auto monster = Monster(61, 400, 300);
    EXPECT_FALSE(host->IsLocalPlayer(*monster));
    EXPECT_EQ(host->FindEntity(61), monster);

    struct Band {
        int32_t map;
        bool inBands;
    };
    // 70100 and 70299 are the outer ends of the accepted range and 70300 is the first map above
    // it.
    for (const Band b : {Band{70100, true}, Band{70299, true}, Band{70300, false}, Band{1001, false}}) {
        SetMap(b.map);
        EXPECT_EQ(host->MapInStatusBands(), b.inBands) << b.map;
    }
    // The monster is already registered here, so the null shows that an entity in the registry is
    // not enough. Once the selected id is 61, the host looks that id up and returns the same
    // object.
    EXPECT_EQ(host->SelectedTarget(), nullptr);
    scene::SkillTargetState::selectedTargetId = 61;
    EXPECT_EQ(host->SelectedTarget(), monster);
}

TEST_F(SceneServices, TheTargetingFindsActorsAndKnowsTheArenaAndTheGatherPrefix) {
    auto* targets = engine::Service<scene::ITargetingHost>::Get();
    ASSERT_NE(targets, nullptr);
    auto monster = Monster(61, 400, 300);
    EXPECT_EQ(targets->FindEntity(61), monster);
    EXPECT_EQ(targets->FindEntity(62), nullptr);
    // Both ends belong to the arena range; 28099 and 28741 miss it by one.
    for (int32_t map : {28100, 28740}) EXPECT_TRUE(targets->IsArenaMap(map)) << map;
    for (int32_t map : {28099, 28741, 40003}) EXPECT_FALSE(targets->IsArenaMap(map)) << map;
    // The record's ConfigKey stays "505000025" throughout. "col_stone" is nevertheless refused, so
    // a KindText that is set decides alone, and the configuration key counts only after KindText
    // has been reset.
    monster->GetData()->KindText = "50501";
    EXPECT_TRUE(targets->HasFixedPrefix(*monster)) << "a gatherable object's key";
    monster->GetData()->KindText = "col_stone";
    EXPECT_FALSE(targets->HasFixedPrefix(*monster));
    monster->GetData()->KindText.reset();
    EXPECT_TRUE(targets->HasFixedPrefix(*monster)) << "a herb known by its configuration row's key only";
    EXPECT_FALSE(targets->Chasing());
    scene::ChaseState::chaseObject = monster;
    EXPECT_TRUE(targets->Chasing());
    // The chase target is static and outlives the fixture, so the test takes it back itself.
    scene::ChaseState::chaseObject.reset();
}

TEST_F(SceneServices, TheActorsMapBandRuleAndTheOwnCharactersHost) {
    auto* rules = engine::Service<scene::IActorRules>::Get();
    ASSERT_NE(rules, nullptr);
    // The automatic play's third flag on the maps 10000-19999.
    struct Case {
        bool flag;
        int32_t map;
        bool applies;
    };
    // Flag and map must both fit: 10000 and 19999 are the ends of the band, 20000 is one too far,
    // and 10500 lies inside it but fails because the flag is off.
    for (const Case c :
         {Case{true, 10000, true}, Case{true, 19999, true}, Case{true, 20000, false}, Case{false, 10500, false}}) {
        ui::PeriodicActionSettings::FlagThree = c.flag;
        SetMap(c.map);
        EXPECT_EQ(rules->MapBandRuleApplies(), c.applies) << c.flag << " " << c.map;
    }
    ui::PeriodicActionSettings::FlagThree = false;
    player->companionId = 88;
    EXPECT_EQ(rules->OwnCompanionId(), 88);

    auto* host = engine::Service<scene::ILocalPlayerHost>::Get();
    ASSERT_NE(host, nullptr);
    // Taking reads the flag and clears it in one step: false with nothing pending, then true once
    // after it is set.
    EXPECT_FALSE(host->TakeSpecialPending());
    scene::SkillTargetState::SetSpecialPending(true);
    EXPECT_TRUE(host->TakeSpecialPending());
    EXPECT_FALSE(scene::SkillTargetState::specialSkillPending) << "taken once";
    // The map is still 10500 from the last case above, so the flag alone changes the answer.
    scene::SceneState::SeventyBandFlag = true;
    EXPECT_TRUE(host->SpecialMap());
    scene::SceneState::SeventyBandFlag = false;
    EXPECT_FALSE(host->SpecialMap());
    host->StartAutoPlay();
    EXPECT_TRUE(framework::SceneContext::PeriodicActionRunning);
    // The play has to be paused first, since the call below is checked by the pause being lifted
    // and not by the play stopping.
    ui::PeriodicActionService::Instance().Pause();
    host->InterruptAutoPlay();
    EXPECT_FALSE(ui::PeriodicActionService::Instance().paused) << "a reached action takes the paused play up";
    host->ScheduleAutoPlayGather(10);
    EXPECT_TRUE(ui::PeriodicActionService::gatherListenerOn);
    host->StopPeriodicAction();
    EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning);
}

// The hostility rules see the item id of the own character's title record
// (none before it has one).
TEST_F(SceneServices, TheCombatWorldSeesTheOwnTitleItem) {
    // Own() is asked again after the title is written, so the combat world has to read the look of
    // the own record afresh and not keep the 0 it gave before.
    auto* world = engine::Service<scene::ICombatWorld>::Find();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Own().keyItemId, 0);
    scene::LookOf(*own).titles[scene::PlayerLook::kTitleKey] = scene::combat_names::kProtectingItem1;
    EXPECT_EQ(world->Own().keyItemId, scene::combat_names::kProtectingItem1);
}

TEST_F(SceneServices, TheAutomaticPlaySeesTheOwnCharacterTheRegistryAndTheSelection) {
    auto* view = engine::Service<ui::IAutoPlayScene>::Get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HasLocalPlayer());
    EXPECT_EQ(view->OwnId(), 7);
    EXPECT_EQ(view->LocalPosition(), player->GetPosition());
    EXPECT_FALSE(view->LocalStateFlagB());
    // The returned pointer is dropped on purpose; the view has to find the actor through the
    // registry.
    Monster(61, 400, 300);
    const std::vector<ui::AutoPlayActor> actors = view->Actors();
    const ui::AutoPlayActor* found = nullptr;
    // Searched by id because neither the order nor the size of the list is promised. The pointer
    // stays valid as actors is a const local that is not changed afterwards.
    for (const auto& a : actors)
        if (a.id == 61) found = &a;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->kind, framework::EntityKind::Kind261);
    EXPECT_EQ(found->key, "505000025") << "the key the fight rules read: the configuration row's";
    EXPECT_EQ(found->position, Vector2(400, 300));
    EXPECT_FALSE(found->stateFlagB);

    // The view and the skill targeting share one selection: the id written here is seen in the
    // static state and read back through the view. Routing below shares the pending flag in the
    // same way.
    view->SetSelectedEntity(61);
    EXPECT_EQ(scene::SkillTargetState::selectedTargetId, 61);
    EXPECT_EQ(view->SelectedEntity(), 61);
    view->SetRouting(true);
    EXPECT_TRUE(scene::SkillTargetState::specialSkillPending);
    view->SetRouting(false);
    EXPECT_FALSE(scene::SkillTargetState::specialSkillPending);
    // The marked opponent is Module24's protected entity, not the attacker
    // the PK rule remembers.
    scene::SkillTargetState::markedEntityId = 90;
    EXPECT_EQ(view->MarkedOpponentA(), 0);
    scene::SkillTargetState::markedEntityId = 0;
    // A and B get different ids, and A is cleared before B is set, so neither getter can pass by
    // reading the other's field.
    ui::GameGlobals::ProtectedEntityA = 92;
    EXPECT_EQ(view->MarkedOpponentA(), 92);
    ui::GameGlobals::ProtectedEntityA = 0;
    ui::GameGlobals::ProtectedEntityB = 91;
    EXPECT_EQ(view->MarkedOpponentB(), 91);
    ui::GameGlobals::ProtectedEntityB = 0;
    EXPECT_FALSE(view->OwnHasStatus(1000060));
    // The status is matched against the value stored under this key: with 1000060 there, asking
    // for 1000060 is true and asking for 1000056 is false.
    own->Stats[ui::GameGlobals::kGroupStatKey] = 1000060;
    EXPECT_TRUE(view->OwnHasStatus(1000060));
    EXPECT_FALSE(view->OwnHasStatus(1000056));
    own->Stats.clear();
    // Starts at 2 so that the 0 set through the view is a real change of the static counter.
    scene::DropItemEntity::dropCount = 2;
    view->SetDropCounter(0);
    EXPECT_EQ(scene::DropItemEntity::dropCount, 0);
    view->SetTargetLock(true);
    EXPECT_TRUE(view->TargetLock());
    view->SetTargetLock(false);
    scene::SceneState::Map30301Flag = true;
    EXPECT_TRUE(view->Map30301Flag());
    scene::SceneState::Map30301Flag = false;

    // The second argument must arrive as the player's action mode, here 6. The target lies 600 to
    // the right of the character, so there is a way to walk.
    view->MoveToPoint(Vector2(900, 300), 6);
    EXPECT_EQ(player->GetActionMode(), 6);
}

}  // namespace
