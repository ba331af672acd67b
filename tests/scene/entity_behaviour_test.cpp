// The actors' behaviour on the fixed clock: attribute changes from the
// server, the floating text styles, followers and revival; the target health
// bar's layers; the bar pair's widths; the drop records and their pick-up;
// the own character's reach, view offset, move reports and death rules.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "PlayerTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/connection/SceneRequests.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg1022.h"
#include "scene/combat/SkillRecords.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/BarPairWidget.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "scene/entity/TargetHealthBar.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/map/MapBounds.h"
#include "scene/player/PlayerHost.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/util/EntityRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"

namespace {

using scene::ActorEntity;
using scene::DeathOutcome;
using scene::LocalPlayer;

// Builds the server's attribute record. For health, value is the difference and newValue the
// health afterwards, so a loss of 20 from 100 is Change(1, -20, 80). Used as *Change(...), the
// temporary record lives until the call it is passed to has returned.
std::unique_ptr<net::Msg1022> Change(int32_t kind, int32_t value, int32_t newValue = 0, int32_t hitKind = 0,
                                     int64_t source = 0, int32_t skill = 0) {
    auto made = std::make_unique<net::Msg1022>();
    net::Msg1022& c = *made;
    c.changeKind = kind;
    c.value = value;
    c.newValue = newValue;
    c.hitKind = hitKind;
    c.sourceId = source;
    c.skillId = skill;
    return made;
}

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        // Gives the tests a map of 2000 by 2000 that holds the positions they use.
        scene::MapBounds::mapRect = engine::Rect(0, 0, 2000, 2000);
        own_ = std::make_shared<framework::LocalPlayerData>();
        // 7 is the own character's id throughout: as source of a hit, as owner of a drop and in
        // the list a drop is hidden from.
        own_->EntityId = 7;
        own_->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    // The player instance, the registry and the data manager's record outlive the fixture. They
    // are dropped before the engine shuts down, so nothing of one test reaches the next.
    void TearDown() override {
        LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }

    // Makes an actor of Kind261 with the given health. Every actor made here has id 50, so a test
    // that needs to tell two apart must change one id itself. SetEntityData already works out the
    // health scale.
    std::shared_ptr<ActorEntity> Actor(int32_t hp, int32_t maxHp) {
        auto actor = std::make_shared<ActorEntity>();
        auto d = std::make_shared<scene::ActorData>();
        d->EntityId = 50;
        d->Kind = framework::EntityKind::Kind261;
        d->hp = hp;
        d->maxHp = maxHp;
        d->speed = 1.0;
        actor->SetEntityData(d);
        return actor;
    }

    std::shared_ptr<framework::LocalPlayerData> own_;
};

// ---------------------------------------------------------------- attribute changes

TEST_F(EntityTest, AttributeChangesSetSpeedHealthAndDeath) {
    auto actor = Actor(100, 200);
    EXPECT_FLOAT_EQ(actor->healthScale, 0.5f);

    // Kind 6 sends the speed in hundredths: 250 becomes 2.5. The mover gets the same speed times
    // its own factor.
    actor->ApplyAttributeChange(*Change(6, 250));
    EXPECT_DOUBLE_EQ(actor->GetActorData()->speed, 2.5);
    EXPECT_DOUBLE_EQ(actor->mover.speed, 2.5 * scene::ActorMover::kSpeedFactor);

    // During a leap the mover keeps its old speed; the record takes the new one.
    actor->movementLocked = true;
    actor->ApplyAttributeChange(*Change(6, 400));
    EXPECT_DOUBLE_EQ(actor->GetActorData()->speed, 4.0);
    EXPECT_DOUBLE_EQ(actor->mover.speed, 2.5 * scene::ActorMover::kSpeedFactor);

    int died = 0;
    actor->moveListeners.push_back({nullptr, [&](ActorEntity&) { ++died; }});
    // The new health of 0 makes the actor dead and calls the listener. The same record sent again
    // must not call it a second time.
    actor->ApplyAttributeChange(*Change(1, -100, 0));
    EXPECT_TRUE(actor->IsDead());
    EXPECT_FLOAT_EQ(actor->healthScale, 0.0f);
    actor->ApplyAttributeChange(*Change(1, -100, 0));
    EXPECT_EQ(died, 1) << "listeners are told once";

    actor->ApplyAttributeChange(*Change(1, 5, 5));
    EXPECT_FALSE(actor->IsDead()) << "health back above 0 clears dead";

    actor->ApplyAttributeChange(*Change(4, 3));
    EXPECT_EQ(actor->GetActorData()->actionLock, 3);
    // Kind 2 takes newValue, here 44, and not value, which is 0; kind 4 just above takes value.
    actor->ApplyAttributeChange(*Change(2, 0, 44));
    EXPECT_EQ(actor->GetActorData()->secondStat, 44);
}

// The bar under the name follows every health change, not only a new record.
TEST_F(EntityTest, AHealthChangeRescalesTheShownBar) {
    auto actor = Actor(200, 200);
    auto bar = engine::GameObject::Create("bar");
    actor->healthBarFill = bar->AddComponent<uikit::UIAtlasSprite>();
    // 50 of 200 gives a bar scale of 0.25. Only the change record arrives here; the entity data is
    // not set again.
    actor->ApplyAttributeChange(*Change(1, -150, 50));
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.25f);
    actor->ApplyAttributeChange(*Change(1, -50, 0));
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.0f);
}

// A maximum of 0 must not be divided by, neither when the data is set nor when a later change
// brings health 10.
TEST_F(EntityTest, AMaximumOfZeroGivesAnEmptyBarNotInfinity) {
    auto actor = Actor(30, 0);
    EXPECT_EQ(actor->healthScale, 0.0f);
    actor->ApplyAttributeChange(*Change(1, 0, 10));
    EXPECT_EQ(actor->healthScale, 0.0f);
}

TEST_F(EntityTest, OwnHealthIsPostedForTheOwnCharacterKind) {
    support::NotificationRecorder log({scene::entity_names::kOwnHealth.Name()});
    auto actor = Actor(100, 100);
    // The kind alone makes this actor count as the own character; it is still a plain ActorEntity
    // with id 50.
    actor->GetActorData()->Kind = framework::EntityKind::Kind262;
    actor->ApplyAttributeChange(*Change(1, -20, 80));
    // The entry is checked for null first, since the next line reads through the pointer. The
    // posted number is the health after the change, 80, not the difference.
    ASSERT_NE(log.Last<int32_t>(scene::entity_names::kOwnHealth.Name()), nullptr);
    EXPECT_EQ(*log.Last<int32_t>(scene::entity_names::kOwnHealth.Name()), 80);
}

TEST_F(EntityTest, ChangeStylesByHitKindAndValue) {
    struct Case {
        // The sign matters for hit kind 1: a loss of 5 gives style 6, a gain gives 1. Kinds
        // without a row of their own, such as -1 and 11, also end at style 1 for a gain.
        int32_t hitKind, value, style;
    } cases[] = {{0, 5, 0},  {2, 5, 2}, {3, 5, 3},  {9, -5, 7}, {10, 5, 8},
                 {1, -5, 6}, {1, 5, 1}, {-1, 5, 1}, {11, 5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ActorEntity::GetChangeStyle(*Change(1, c.value, 0, c.hitKind)), c.style) << "hit kind " << c.hitKind;
}

// Logs the style of every floating text asked for; the other rules keep the defaults of the
// interface.
class FloatingTexts : public scene::IActorRules {
public:
    std::vector<int32_t> styles;
    void ShowFloatingText(scene::SceneEntity&, int32_t style, int32_t, int64_t) override { styles.push_back(style); }
};

TEST_F(EntityTest, FloatingTextOnlyWhenTheOwnCharacterTakesPart) {
    FloatingTexts texts;
    engine::ScopedService<scene::IActorRules> installed(&texts);
    auto actor = Actor(100, 100);
    // Neither the source 99 nor the actor 50 is the own character 7, so nothing is shown.
    actor->ApplyAttributeChange(*Change(1, -5, 95, 1, /*source*/ 99));
    EXPECT_TRUE(texts.styles.empty()) << "between two others";
    // The source is now the own character. Hit kind 1 with a loss gives style 6, as in the table
    // of the style test.
    actor->ApplyAttributeChange(*Change(1, -5, 90, 1, /*source*/ 7));
    EXPECT_EQ(texts.styles, std::vector<int32_t>{6});
}

TEST_F(EntityTest, FollowersAreKeptOnceAndRevivalClearsDead) {
    auto actor = Actor(0, 100);
    auto other = Actor(10, 100);
    actor->AddFollower(other);
    actor->AddFollower(other);
    EXPECT_EQ(actor->followers.size(), 1u);
    // The actor is not among its own followers, so removing it must leave the list as it was.
    actor->RemoveFollower(actor.get());
    EXPECT_EQ(actor->followers.size(), 1u);
    actor->RemoveFollower(other.get());
    EXPECT_TRUE(actor->followers.empty());

    // The actor was made with health 0; CheckAlive marks it dead, and a dead actor is no target.
    actor->CheckAlive();
    EXPECT_TRUE(actor->IsDead());
    EXPECT_FALSE(actor->IsTargetable());
    actor->Revive();
    EXPECT_FALSE(actor->IsDead());
    EXPECT_TRUE(actor->IsTargetable());
    // This flag keeps even a living actor from being a target.
    actor->GetActorData()->untargetable = true;
    EXPECT_FALSE(actor->IsTargetable());
}

// ---------------------------------------------------------------- health bar layers

TEST(HealthLayersTest, LayersByMaximum) {
    struct Case {
        // A layer holds at most 50000. 200000 fits four layers, one point more needs a fifth, and
        // 200001 / 5 is cut to 40000. In the same way 50001 gives two layers of 25000, and a
        // maximum of 0 still has one layer.
        int32_t maximum, count, layerHealth;
    } cases[] = {{200000, 4, 50000}, {200001, 5, 40000}, {50000, 1, 50000}, {50001, 2, 25000}, {0, 1, 0}};
    for (const Case& c : cases) {
        const auto l = scene::HealthLayers::ForMaximum(c.maximum);
        EXPECT_EQ(l.count, c.count) << c.maximum;
        EXPECT_EQ(l.layerHealth, c.layerHealth) << c.maximum;
    }
}

TEST(HealthLayersTest, WhatAHealthValueShows) {
    const auto l = scene::HealthLayers::ForMaximum(200000);
    // With layers of 50000, a health of 120000 fills two and leaves 20000 in the third: layer 3 in
    // front at 0.4, layer 2 full behind it. The clip is 290 wide and shifted left by the missing
    // 0.6, which is 174.
    auto v = l.ForHealth(120000);
    EXPECT_TRUE(v.frontActive);
    EXPECT_EQ(v.layer, 3);
    EXPECT_TRUE(v.backActive);
    EXPECT_EQ(v.backLayer, 2);
    EXPECT_NEAR(v.fill, 0.4f, 1e-6);
    EXPECT_NEAR(v.clip.x, -174, 1e-3);
    EXPECT_EQ(v.clip.y, 0);
    EXPECT_EQ(v.clip.z, 290);
    EXPECT_EQ(v.clip.w, 30);

    EXPECT_FALSE(l.ForHealth(0).frontActive);
    EXPECT_EQ(l.ForHealth(900000).layer, 5) << "above the maximum: at most layer 5";
    // 30000 lies in the first layer, so no layer remains to be shown behind it.
    v = l.ForHealth(30000);
    EXPECT_EQ(v.layer, 1);
    EXPECT_FALSE(v.backActive);

    // A maximum of 0: no division by zero, no infinity made an int.
    v = scene::HealthLayers::ForMaximum(0).ForHealth(500);
    EXPECT_EQ(v.layer, 1);
    // The division is left out for a layer of 0 health, and a health above 0 shows as a full bar.
    EXPECT_EQ(v.fill, 1.0f);
}

TEST_F(EntityTest, TheHealthBarShowsItsTarget) {
    auto go = engine::GameObject::Create("targetFrame");
    auto bar = go->AddComponent<scene::TargetHealthBar>();
    // Build comes first: SetTarget then fills the sprites and the clip panel.
    bar->Build();
    auto d = std::make_shared<scene::ActorData>();
    d->ExtraText = "怪物";
    d->level = 12;
    d->maxHp = 200000;
    d->hp = 120000;
    bar->SetTarget(d);
    // The sprite names end in the layer number, so 120000 of 200000 shows layer 3 in front and
    // layer 2 behind, as in the calculation tested above.
    EXPECT_EQ(bar->layerSprite->GetSpriteName(), std::string(scene::entity_names::kHealthLayerPrefix) + "3");
    EXPECT_EQ(bar->frontBar->GetSpriteName(), std::string(scene::entity_names::kHealthBarPrefix) + "3");
    EXPECT_EQ(bar->backBar->GetSpriteName(), std::string(scene::entity_names::kHealthBarPrefix) + "2");
    EXPECT_NEAR(bar->frontBar->GetFillAmount(), 0.4f, 1e-6);
    EXPECT_NEAR(bar->frontClipPanel->GetBaseClipRegion().x, -174, 1e-3);
    // A new health value alone is enough to hide the front bar and switch to the empty layer's
    // sprite; the target stays the same.
    bar->SetHealth(0);
    EXPECT_FALSE(bar->frontBar->gameObject()->activeSelf());
    EXPECT_EQ(bar->layerSprite->GetSpriteName(), scene::entity_names::kHealthEmptyLayer);
}

// ---------------------------------------------------------------- bar pair

TEST(BarPairTest, WidthsOfValues) {
    // The full width is 68, so 1 of 200 gives 0.34, and 150 of 100 is held at 68. Without a
    // maximum any current value above 0 counts as full, and 0 or less as empty.
    struct Case {
        double current, maximum;
        float width;
    } cases[] = {{150, 100, 68}, {0, 100, 0}, {1, 200, 0.34f}, {50, 0, 68}, {0, 0, 0}, {-5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(scene::BarPairWidget::WidthFor(c.current, c.maximum, 68), c.width, 1e-5)
            << c.current << " of " << c.maximum;
}

TEST_F(EntityTest, BarPairShowsHidesAndIgnoresAMissingSecondBar) {
    auto go = engine::GameObject::Create("bars");
    auto bars = go->AddComponent<scene::BarPairWidget>();
    // Start is called by hand, so the bar exists without waiting for a frame.
    bars->Start();
    ASSERT_TRUE(bars->firstBar);
    bars->SetFirst(0, 100);
    EXPECT_FALSE(bars->firstBar->gameObject()->activeSelf());
    // 1 of 200 gives a width of 0.34, which becomes 0 in the sprite. The bar is shown all the
    // same, because visibility follows the value and not the width.
    bars->SetFirst(1, 200);
    EXPECT_TRUE(bars->firstBar->gameObject()->activeSelf());
    EXPECT_EQ(bars->firstBar->GetWidth(), 0) << "shown with width 0";
    bars->SetFirst(150, 100);
    EXPECT_EQ(bars->firstBar->GetWidth(), 68);
    // 5 of 10 would be a width of 34. The unchanged 68 shows that the call leaves early when there
    // is no second bar.
    bars->SetSecond(5, 10);
    EXPECT_NEAR(bars->lastWidth, 68, 1e-5) << "no second bar in build mode";
    // SetFull uses a width of 70, slightly more than the 68 that SetFirst reaches at most.
    bars->SetFull();
    EXPECT_EQ(bars->firstBar->GetWidth(), 70);
}

// ---------------------------------------------------------------- drops

std::unique_ptr<net::Msg0250> DropRecord(int64_t id) {
    // A complete record that tests then change in one point. With no owners and kind 1 it is
    // protected; id 7 has to be added to the owners to lift that for the own character.
    auto made = std::make_unique<net::Msg0250>();
    net::Msg0250& m = *made;
    m.entityId = id;
    m.dropKind = 1;
    m.keySource = 1;
    m.itemKey = 2;
    m.x = 300;
    m.y = 400;
    m.amount = 25;
    // Counted from the time passed to FromMessage: 100 + 10 gives 110.
    m.protectTime = 10;
    return made;
}

TEST_F(EntityTest, DropRecordsHiddenOwnedAndProtected) {
    auto hidden = DropRecord(50);
    hidden->hiddenFor.push_back(7);
    // The own id 7 is on the hidden list, so there is no data at all and a caller must be ready
    // for null.
    EXPECT_EQ(scene::DropItemData::FromMessage(*hidden, 7, 100), nullptr) << "hidden from the own character";

    // An id wider than 32 bits, so cutting it anywhere on the way would show.
    auto record = DropRecord(0x1234567890LL);
    net::Msg0250& m = *record;
    auto d = scene::DropItemData::FromMessage(m, 7, 100);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->dropId, 0x1234567890LL) << "the id keeps all 64 bits";
    EXPECT_EQ(d->itemKey, "2");
    EXPECT_EQ(d->protectedUntil, 110);
    EXPECT_EQ(d->MapX, 300);

    // Changes the record used above, so the only difference from the protected case is the own id
    // among the owners.
    m.ownerIds.push_back(7);
    EXPECT_EQ(scene::DropItemData::FromMessage(m, 7, 100)->protectedUntil, 0) << "an owner may pick at once";
    auto free = DropRecord(51);
    // A drop of kind 3 has no protection, even though the record still carries a protection time
    // and no owner.
    free->dropKind = 3;
    EXPECT_EQ(scene::DropItemData::FromMessage(*free, 7, 100)->protectedUntil, 0);
}

// Stands for the bag; room decides whether a drop finds space, whatever the item is.
class Bag : public scene::IDropHost {
public:
    bool room = true;
    bool HasRoomFor(const std::string&) const override { return room; }
};

TEST_F(EntityTest, DropsArePickableAfterTheirProtectionAndTapsTellWhy) {
    framework::SceneContext::ServerTime = 100;
    auto m = DropRecord(60);
    auto drop = std::make_shared<scene::DropItemEntity>();
    drop->SetEntityData(scene::DropItemData::FromMessage(*m, 7, 100));
    drop->LoadModel();
    EXPECT_EQ(drop->pickRank, 999) << "currency";
    EXPECT_FALSE(drop->IsPickable());
    // The comparison is strict. At 110, the stored end, the drop is still protected; from 111 on
    // it can be picked.
    framework::SceneContext::ServerTime = 110;
    EXPECT_FALSE(drop->IsPickable()) << "the protection ends exactly now";
    framework::SceneContext::ServerTime = 111;
    EXPECT_TRUE(drop->IsPickable());

    Bag bag;
    support::NoticeLog notices;
    engine::ScopedService<scene::IDropHost> bagInstalled(&bag);
    engine::ScopedService<framework::INoticeService> noticesInstalled(&notices);
    // Turns the clock back into the protection, so the drop is refused for both reasons at first.
    framework::SceneContext::ServerTime = 100;
    // A full bag is reported before the protection. Only when there is room does the second tap
    // name the protection.
    bag.room = false;
    drop->OnInteract();
    bag.room = true;
    drop->OnInteract();
    ASSERT_EQ(notices.shown.size(), 2u);
    EXPECT_EQ(notices.shown[0], framework::TextTable::GetTextById(scene::entity_names::kBagFullText));
    EXPECT_EQ(notices.shown[1], framework::TextTable::GetTextById(scene::entity_names::kDropProtectedText));
    drop->Destroy();
}

TEST_F(EntityTest, RemovalWaitsForTheFlight) {
    auto m = DropRecord(61);
    // The own character is an owner, so no protection stands in the way of the pick-up.
    m->ownerIds.push_back(7);
    auto drop = std::make_shared<scene::DropItemEntity>();
    drop->SetEntityData(scene::DropItemData::FromMessage(*m, 7, 0));
    drop->LoadModel();
    drop->PlayPickupFly();
    EXPECT_TRUE(drop->beingPicked);
    // Removing the drop during the flight only marks it; the model must stay until the flight is
    // over.
    drop->Remove();
    EXPECT_TRUE(drop->modelObject) << "still flying";
    // Thirty scene ticks are enough for the flight to end and carry out the removal asked for
    // before.
    for (int i = 0; i < 30; ++i) scene::test::StepScene();
    EXPECT_FALSE(drop->beingPicked);
    EXPECT_FALSE(drop->modelObject) << "the flight's end removed it";
}

// The pick-ups a drop asks the server for.
class PickUps : public framework::ISceneRequests {
public:
    std::vector<int64_t> asked;
    bool SendWalkPath(const std::vector<engine::Vector2>&, int32_t) override { return true; }
    // Logs the id and reports the request as sent. The answer, such as a refusal, is given by the
    // test itself.
    bool SendPickUp(int64_t id) override {
        asked.push_back(id);
        return true;
    }
    bool SendPointRequest(int64_t, float, float) override { return true; }
    bool SendTable(const engine::Value&) override { return true; }
    bool SendAction(const engine::Value&) override { return true; }
    void SendMsg0311(int64_t) override {}
    void SendMsg0863(int64_t) override {}
    bool SendCommand10400010() override { return true; }
    bool SendCommand10400011() override { return true; }
};

// A pick-up the server refuses lets the drop go: the automatic play passes
// it over for a while, then the drop, still beside the character, asks again
// (it does not wait on the refused one for ever). Its scene ticks counted.
TEST_F(EntityTest, ARefusedPickUpLetsTheDropGoAndAsksAgainLater) {
    Bag bag;
    PickUps requests;
    engine::ScopedService<scene::IDropHost> bagInstalled(&bag);
    engine::ScopedService<framework::ISceneRequests> requestsInstalled(&requests);
    framework::SceneContext::ServerTime = 100;
    auto m = DropRecord(62);
    m->ownerIds.push_back(7);
    auto drop = std::make_shared<scene::DropItemEntity>();
    drop->SetEntityData(scene::DropItemData::FromMessage(*m, 7, 0));
    drop->LoadModel();
    // Puts the own character exactly on the drop, so the distance check in OnTick passes at once.
    own_->MapX = m->x;
    own_->MapY = m->y;
    drop->OnTick();
    ASSERT_EQ(requests.asked, std::vector<int64_t>{62}) << "asked for once, standing beside it";
    drop->OnTick();
    EXPECT_EQ(requests.asked.size(), 1u) << "no second request while the first is out";

    drop->OnPickupRefused();
    EXPECT_FALSE(drop->IsPickable()) << "let go: the automatic play passes it over";
    // Runs one tick fewer than the waiting time, so the next tick is the one that frees the drop.
    // That tick does not ask yet; the request goes out on the one after it.
    for (int i = 0; i + 1 < scene::entity_names::kPickupRetryTicks; ++i) drop->OnTick();
    EXPECT_EQ(requests.asked.size(), 1u) << "not asked again before its ticks ran";
    drop->OnTick();
    EXPECT_TRUE(drop->IsPickable());
    drop->OnTick();
    EXPECT_EQ(requests.asked, (std::vector<int64_t>{62, 62})) << "asked again once";
    drop->Destroy();
}

// ---------------------------------------------------------------- the local player

TEST_F(EntityTest, ReachOfTheActionModes) {
    LocalPlayer& player = LocalPlayer::Create();
    // The player shares the record own_, so changing own_->MapId later in a test takes effect
    // without setting the data again.
    player.SetEntityData(own_);
    struct Case {
        // On map 1001 the modes 3, 7 and 12 all reach 90, and modes 0 and 2 have no reach.
        int32_t mode, reach;
    } cases[] = {{4, 300}, {8, 60}, {2, 0}, {3, 90}, {7, 90}, {12, 90}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(player.GetActionRange(c.mode), c.reach) << "mode " << c.mode;
    own_->MapId = 70301;
    // Mode 3 depends on the map: 90 on map 1001 but 240 on map 70301.
    EXPECT_EQ(player.GetActionRange(3), 240);
}

// A tap on a drop walks the own character to it; the walk must end where the
// drop's own check picks it up.
TEST_F(EntityTest, TheWalkToADropEndsWithinItsPickUpDistance) {
    LocalPlayer& player = LocalPlayer::Create();
    player.SetEntityData(own_);
    EXPECT_LT(player.GetActionRange(LocalPlayer::kModePickup), scene::entity_names::kPickupDistance);
}

TEST(LocalPlayerViewTest, TheViewOffsetKeepsTheCharacterInViewAndCentresSmallMaps) {
    struct Case {
        // The character's place and the map size, then the expected offset of a view of 960 by
        // 640. A map narrower than the view gets half the gap: (960 - 500) / 2 is 230. At the
        // right edge the offset stops at 3000 - 960, which is 2040.
        float x, y, mapW, mapH, ox, oy;
    } cases[] = {
        {100, 100, 960, 2000, 0, 0},          // a map as wide as the view: 0 everywhere
        {900, 100, 960, 2000, 0, 0},          //
        {10, 100, 500, 2000, 230, 0},         // a map narrower than the view: centred
        {490, 100, 500, 2000, 230, 0},        //
        {1500, 100, 3000, 2000, 1020, 0},     // 480 - 1500
        {2990, 1000, 3000, 2000, 2040, 580},  // clamped to the right edge; 320 - 900
        {100, 100, 3000, 500, 0, 70},         // a map lower than the view: (640 - 500) / 2
    };
    for (const Case& c : cases) {
        const engine::Vector2 o = LocalPlayer::ViewOffset(engine::Vector2(c.x, c.y), c.mapW, c.mapH, 960, 640);
        EXPECT_FLOAT_EQ(o.x, c.ox) << c.x << " on " << c.mapW;
        EXPECT_FLOAT_EQ(o.y, c.oy) << c.y << " on " << c.mapH;
    }
}

// Logs what a death shows: the two numbers of each popup, and the seconds and mode of each panel.
// The point passed to the panel is not kept. The counters show how often the map handler ran and
// the panel was closed.
class DeathHost : public scene::ILocalPlayerHost {
public:
    std::vector<std::pair<int32_t, int32_t>> popups;
    std::vector<std::pair<int32_t, int32_t>> panels;
    int handlers = 0;
    bool delay = false;
    bool ReviveDelayFlag() const override { return delay; }
    void ShowRevivePopup(int32_t a, int32_t b) override { popups.emplace_back(a, b); }
    void OpenRevivePanel(int32_t s, int32_t mode, float, float) override { panels.emplace_back(s, mode); }
    void RunMap30201Handler() override { ++handlers; }
    int closedPanels = 0;
    void CloseRevivePanel() override { ++closedPanels; }
};

TEST(LocalPlayerDeathTest, WhatADeathShowsMapByMap) {
    DeathHost host;
    using K = DeathOutcome::Kind;
    // The numbers a and b are the pair handed to the popup or panel. An empty notification means
    // that none is posted, which is different from posting false.
    struct Case {
        int32_t map;
        K kind;
        int32_t a, b;
        std::optional<bool> notification;
    } cases[] = {
        {30102, K::Nothing, 0, 0, std::nullopt},
        {30201, K::RevivePanel, 15, 0, std::nullopt},
        {22050, K::RevivePanel, 15, 0, std::nullopt},
        {20150, K::Popup, 10, 1, false},
        {20350, K::Nothing, 0, 0, true},
        {40001, K::Popup, 5, 3, std::nullopt},
        {20550, K::Popup, 10, 3, std::nullopt},
        {30001, K::Popup, 5, 5, std::nullopt},
        {20250, K::Nothing, 0, 0, std::nullopt},
        {40007, K::Popup, 5, 6, std::nullopt},
        {15000, K::Popup, 15, 6, std::nullopt},
        {1001, K::Popup, 15, 3, std::nullopt},
        {70301, K::Popup, 10, 2, std::nullopt},
        {60100, K::Nothing, 0, 0, std::nullopt},
    };
    // The host has its delay off here, so each result comes from the map's own row.
    for (const Case& c : cases) {
        const DeathOutcome o = LocalPlayer::DeathRule(c.map, host);
        EXPECT_EQ(o.kind, c.kind) << c.map;
        EXPECT_EQ(o.a, c.a) << c.map;
        EXPECT_EQ(o.b, c.b) << c.map;
        EXPECT_EQ(o.notification, c.notification) << c.map;
    }
    // Map 30201 has the same panel as 22050, so the extra handler is checked separately.
    EXPECT_TRUE(LocalPlayer::DeathRule(30201, host).map30201Handler);
}

// What the feature modules tell the scene's host about the maps whose
// revival rows depend on them.
class MapFeatures : public scene::test::PlayerFeaturesFake {
public:
    // Each member answers one question of the host and can be changed between cases while the
    // object stays installed.
    bool controller = false, delay = false;
    std::vector<int32_t> listed;
    int32_t state = 0;
    bool GuideControllerExists() const override { return controller; }
    // Only the maps that a test lists count as stage maps.
    bool Module01ListsMap(int32_t tag) const override {
        return std::find(listed.begin(), listed.end(), tag) != listed.end();
    }
    int32_t Module01State() const override { return state; }
    bool ReviveDelayFlag() const override { return delay; }
};

// The rows of the guide's map and of Module01's stage maps, as the running
// client's host reads them from the features.
TEST(LocalPlayerDeathTest, TheFeaturesDecideTheRowsOfTheirMaps) {
    MapFeatures features;
    engine::ScopedService<scene::IPlayerFeatures> installed(&features);
    scene::SceneLocalPlayerHost host;
    features.listed = {29110};
    using K = DeathOutcome::Kind;
    struct Case {
        const char* what;
        int32_t map;
        bool controller;
        int32_t state;
        K kind;
        int32_t a, b;
    } cases[] = {
        {"the guide's map with its controller", 60100, true, 0, K::Popup, 10, 1},
        {"the guide's map without one", 60100, false, 0, K::Nothing, 0, 0},
        {"a stage map", 29110, false, 0, K::Popup, 20, 3},
        {"a stage map of the counting chapter", 29110, false, 7, K::Nothing, 0, 0},
        {"a map no list holds", 1001, false, 7, K::Popup, 15, 3},
    };
    for (const Case& c : cases) {
        features.controller = c.controller;
        features.state = c.state;
        // The host may depend on the current map's text as well as on the number passed in, so
        // both are set to the same map for every case.
        framework::SceneMath::MapIdText = std::to_string(c.map);
        // With state 7 the listed map 29110 loses its popup of 20, 3, while map 1001, which is not
        // listed, keeps the ordinary 15, 3.
        const DeathOutcome o = LocalPlayer::DeathRule(c.map, host);
        EXPECT_EQ(o.kind, c.kind) << c.what;
        EXPECT_EQ(o.a, c.a) << c.what;
        EXPECT_EQ(o.b, c.b) << c.what;
    }
    // The text is static, so the default is put back for the tests that follow.
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
    EXPECT_FALSE(host.ReviveDelayFlag());
    features.delay = true;
    EXPECT_TRUE(host.ReviveDelayFlag()) << "the entity module's effect flag delays the popup";
}

// The running client's host: a death during automatic play is taken over
// by the revival item's request while the automatic-play settings' revival
// switch is on (and asked again 150 ticks later while the character lies
// dead); with the switch off the death goes to its map's row. The stage
// maps' row reads the scene state's hub count.
TEST_F(EntityTest, TheRunningHostTakesAnAutoPlayDeathOverAndCountsTheStageRevivals) {
    scene::test::PlayerFeaturesFake features;
    engine::ScopedService<scene::IPlayerFeatures> featuresInstalled(&features);
    scene::SceneLocalPlayerHost host;
    engine::ScopedService<scene::ILocalPlayerHost> installed(&host);
    LocalPlayer& player = LocalPlayer::Create();
    player.SetEntityData(own_);
    // With nothing shown by the map itself, the revival requests are the only trace a death
    // leaves.
    own_->MapId = 30102;  // a map whose row shows nothing
    framework::SceneContext::PeriodicActionRunning = true;

    ui::PeriodicActionSettings::FlagOne = true;
    features.revive = true;
    player.Die();
    EXPECT_EQ(features.reviveRequests, 1) << "taken over";
    player.Revive();
    // The feature now declines the request. The attempt is still counted, and the character stays
    // dead.
    features.revive = false;
    player.Die();
    EXPECT_EQ(features.reviveRequests, 2);
    // Goes from 2 to 4 because the repeat after 150 ticks asks once, and the death that then runs
    // again asks once more.
    scene::test::StepWithChannels(151);
    EXPECT_EQ(features.reviveRequests, 4) << "still dead after 150 ticks: asked again, and the death runs again";
    player.Revive();
    // Lets any repeat still waiting run out before the count is taken, so the next check sees only
    // requests made with the switch off.
    scene::test::StepWithChannels(151);
    const int32_t asked = features.reviveRequests;

    ui::PeriodicActionSettings::FlagOne = false;
    player.Die();
    scene::test::StepWithChannels(151);
    EXPECT_EQ(features.reviveRequests, asked) << "the switch is off: the map's row alone";
    player.Revive();
    framework::SceneContext::PeriodicActionRunning = false;
    // Both settings are static, so the switch and the running flag are put back for later tests.
    ui::PeriodicActionSettings::FlagOne = true;

    using K = DeathOutcome::Kind;
    for (int32_t map : {20250, 28150}) {
        // With no revivals counted these two maps show nothing; with a count of 2 the same maps
        // show the popup 5, 1. The counter is static and is set for both halves of each case.
        scene::SceneState::HubCounter = 0;
        EXPECT_EQ(LocalPlayer::DeathRule(map, host).kind, K::Nothing) << map;
        scene::SceneState::HubCounter = 2;
        const DeathOutcome o = LocalPlayer::DeathRule(map, host);
        EXPECT_EQ(o.kind, K::Popup) << map;
        EXPECT_EQ(o.a, 5) << map;
        EXPECT_EQ(o.b, 1) << map;
    }
    scene::SceneState::HubCounter = 0;
}

TEST_F(EntityTest, DyingShowsThePopupOfTheMapOrWaitsForTheDelay) {
    DeathHost host;
    engine::ScopedService<scene::ILocalPlayerHost> installed(&host);
    support::NotificationRecorder log({scene::entity_names::kOwnDeath.Name()});
    LocalPlayer& player = LocalPlayer::Create();
    player.SetEntityData(own_);

    // The record is shared with the player, so changing the map here selects the row for the next
    // death.
    own_->MapId = 30201;
    player.Die();
    EXPECT_EQ(host.panels, (std::vector<std::pair<int32_t, int32_t>>{{15, 0}}));
    EXPECT_EQ(host.handlers, 1);
    // The server's revival, a health record of hit kind 7, closes the panel.
    net::Msg1022 revival;
    revival.changeKind = 1;
    revival.newValue = 100;
    // Hit kind 7 marks the health record as a revival. It both clears the dead state and closes
    // the panel the death opened.
    revival.hitKind = 7;
    player.ApplyAttributeChange(revival);
    EXPECT_FALSE(player.IsDead());
    EXPECT_EQ(host.closedPanels, 1);

    own_->MapId = 30102;
    player.Die();
    EXPECT_TRUE(host.popups.empty());
    // Each death is followed by a revival, so the next Die again starts from a living character.
    player.Revive();

    own_->MapId = 20150;
    player.Die();
    EXPECT_EQ(host.popups, (std::vector<std::pair<int32_t, int32_t>>{{10, 1}}));
    // Map 20150 posts the death notification with the value false, so the test checks first that
    // an entry exists and then that it is false.
    ASSERT_NE(log.Last<bool>(scene::entity_names::kOwnDeath.Name()), nullptr);
    EXPECT_FALSE(*log.Last<bool>(scene::entity_names::kOwnDeath.Name()));
    player.Revive();

    host.popups.clear();
    host.delay = true;
    // The delayed popup has its own numbers: the map is still 20150, yet 5, 3 appears in place of
    // its 10, 1.
    player.Die();
    EXPECT_TRUE(host.popups.empty()) << "the revival delay waits two seconds";
    // The loop ends as soon as the popup appears. Its bound of 100 ticks is well above the 60 that
    // two seconds take at 30 ticks a second.
    for (int i = 0; i < 100 && host.popups.empty(); ++i) scene::test::StepScene();
    EXPECT_EQ(host.popups, (std::vector<std::pair<int32_t, int32_t>>{{5, 3}}));
}

TEST_F(EntityTest, AHealthChangeToZeroKillsTheOwnCharacter) {
    DeathHost host;
    engine::ScopedService<scene::ILocalPlayerHost> installed(&host);
    LocalPlayer& player = LocalPlayer::Create();
    player.SetEntityData(own_);
    own_->MapId = 40001;
    // A health record alone has to lead to the same death as Die, including the popup of map
    // 40001.
    player.ApplyAttributeChange(*Change(1, -10, 0));
    EXPECT_TRUE(player.IsDead());
    EXPECT_EQ(host.popups, (std::vector<std::pair<int32_t, int32_t>>{{5, 3}}));
}

}  // namespace

namespace {

// Holds the one selected id that all actors in a test share through the service.
class Selection : public scene::IActorRules {
public:
    int64_t id = 0;
    int64_t SelectedTargetId() const override { return id; }
    void SetSelectedTargetId(int64_t value) override { id = value; }
};

TEST_F(EntityTest, AtMostOneEntityIsSelected) {
    Selection selection;
    engine::ScopedService<scene::IActorRules> installed(&selection);
    auto a = Actor(10, 10);
    auto b = Actor(10, 10);
    // Both actors start with id 50; without an id of its own the second could not be told from the
    // first.
    b->GetActorData()->EntityId = 51;
    a->SetSelected(true);
    EXPECT_EQ(selection.id, 50);
    // Selecting b replaces the shared id, and a stops being selected without any call on it.
    b->SetSelected(true);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_EQ(selection.id, 51);
    // An actor may clear the shared id only while it is its own. Otherwise a late call on a would
    // undo the selection of b.
    a->SetSelected(false);
    EXPECT_EQ(selection.id, 51) << "deselecting another entity keeps the id";
    b->SetSelected(false);
    EXPECT_EQ(selection.id, 0);
}

TEST_F(EntityTest, TheHealthBarIsBuiltOnceAndScaled) {
    auto actor = Actor(10, 10);
    // The name label and the health bar are built on the model, so it is set first, and the label
    // is made before the bar.
    actor->modelObject = engine::GameObject::Create("model");
    actor->CreateNameLabel();
    ASSERT_TRUE(actor->nameLabel);
    actor->CreateHealthBar();
    auto fill = actor->healthBarFill;
    ASSERT_TRUE(fill);
    actor->CreateHealthBar();
    EXPECT_EQ(actor->healthBarFill, fill) << "built once";
    // The scale is health over maximum, 50 / 100. A maximum of 0 is caught and gives an empty bar.
    actor->SetHealthBar(50, 100);
    EXPECT_FLOAT_EQ(fill->transform()->localScale().x, 0.5f);
    actor->SetHealthBar(50, 0);
    EXPECT_FLOAT_EQ(fill->transform()->localScale().x, 0.0f) << "no infinity for a maximum of 0";
}

}  // namespace

namespace {

// Installed where only the default rules are needed; it counts how often the main panel is
// refreshed.
class LeapHost : public scene::IActorRules {
public:
    int refreshes = 0;
    void RefreshMainPanel() override { ++refreshes; }
};

TEST_F(EntityTest, LeapsOfTheOwnCharacterAndOfOthers) {
    LeapHost host;
    engine::ScopedService<scene::IActorRules> installed(&host);
    auto other = Actor(10, 10);
    other->StartLeap(400, 500, 0);
    EXPECT_EQ(other->GetPosition(), engine::Vector2(400, 500)) << "another actor is placed at once";
    EXPECT_FALSE(other->movementLocked);

    LocalPlayer& player = LocalPlayer::Create();
    player.SetEntityData(own_);
    // The root is made by hand, since no model is loaded that would bring the character into the
    // scene.
    player.EnsureRoot();
    player.StartLeap(600, 700, 0);
    EXPECT_TRUE(player.movementLocked);
    // The static flag stops the player's other actions for the time of the leap, in addition to
    // the lock on the actor itself.
    EXPECT_TRUE(scene::SceneLookups::leaping);
    EXPECT_FALSE(scene::SceneLookups::CanPlayerAct());
    // A second leap during the first moves the character but leaves the stored target alone. So
    // the leap still ends at (600, 700), not at (800, 800).
    player.StartLeap(800, 800, 0);
    EXPECT_EQ(player.GetPosition(), engine::Vector2(800, 800)) << "locked: only placed";
    EXPECT_EQ(player.leapTarget, engine::Vector3(600, 700, 0));
    // The loop stops when the lock opens; 70 ticks is only the bound, so a leap that never ends
    // fails the check below.
    for (int i = 0; i < 70 && player.movementLocked; ++i) scene::test::StepScene();
    EXPECT_FALSE(player.movementLocked) << "ended by its ticks";
    EXPECT_FALSE(scene::SceneLookups::leaping);
    EXPECT_EQ(player.GetPosition(), engine::Vector2(600, 700));

    // A target with x = 0 is not applied, the lock is released all the same.
    player.StartLeap(0, 50, 0);
    for (int i = 0; i < 70 && player.movementLocked; ++i) scene::test::StepScene();
    EXPECT_FALSE(player.movementLocked);
    EXPECT_EQ(player.GetPosition(), engine::Vector2(600, 700));
}

// Keeps the callback instead of running it, so the test decides when the camera step is over.
class RecordedLeapCamera : public scene::ILeapCameraStep {
public:
    std::string name;
    engine::Vector2 point;
    int32_t speed = 0;
    engine::Callback<void()> done;
    void Start(const std::string& n, engine::Vector2 p, int32_t s, engine::Callback<void()> d) override {
        name = n;
        point = p;
        speed = s;
        done = std::move(d);
    }
};

TEST_F(EntityTest, TheOwnLeapRunsTheCameraStepWhichEndsIt) {
    // Uses the scene's own rules, not a fake, so the way from the leap to the camera step is part
    // of the test.
    scene::SceneActorRules rules;
    engine::ScopedService<scene::IActorRules> installed(&rules);
    LocalPlayer& player = LocalPlayer::Create();
    player.SetEntityData(own_);
    player.EnsureRoot();

    // Without the camera step the leap still ends by its ticks.
    player.StartLeap(300, 310, 0);
    for (int i = 0; i < 70 && player.movementLocked; ++i) scene::test::StepScene();
    EXPECT_FALSE(player.movementLocked);

    RecordedLeapCamera camera;
    engine::ScopedService<scene::ILeapCameraStep> step(&camera);
    // The installed step receives the leap's target as its point, and the leap now waits for its
    // callback.
    player.StartLeap(600, 700, 0);
    EXPECT_EQ(camera.name, scene::entity_names::kLeapStepName);
    EXPECT_EQ(camera.point, engine::Vector2(600, 700));
    EXPECT_EQ(camera.speed, 50);
    ASSERT_TRUE(camera.done);
    // No scene tick runs between start and end here, so only the callback can have released the
    // lock and placed the character.
    camera.done();
    EXPECT_FALSE(player.movementLocked) << "the step's end ends the leap";
    EXPECT_EQ(player.GetPosition(), engine::Vector2(600, 700));
}

// Treats skill 100 as the only basic attack and logs the name of every sound.
class SoundRules : public scene::IActorRules {
public:
    std::vector<std::string> sounds;
    bool IsBasicAttack(int32_t skill) const override { return skill == 100; }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
};

TEST_F(EntityTest, TheOwnActionSoundBySkillOrByClassAndComboStep) {
    SoundRules rules;
    engine::ScopedService<scene::IActorRules> installed(&rules);
    LocalPlayer& player = LocalPlayer::Create();
    player.SetEntityData(own_);
    scene::ActorData record;
    player.PlayActionSound(record);  // no action: no sound
    record.currentCast = std::make_shared<scene::SkillRequest>();
    // 200 is not a basic attack, so the sound's name is simply the skill id as text.
    record.currentCast->skillId = 200;
    player.PlayActionSound(record);
    // For a basic attack the name is put together from the character's class and the combo step,
    // so the skill id does not appear in it.
    record.currentCast->skillId = 100;
    record.currentCast->comboStep = 2;
    player.PlayActionSound(record);
    EXPECT_EQ(rules.sounds, (std::vector<std::string>{"200", std::string(scene::entity_names::kActionSoundPrefix) +
                                                                 std::to_string(player.BodyClass()) +
                                                                 scene::entity_names::kActionSoundInfix + "2"}));
    // A cast reported for the own character sounds as it starts.
    rules.sounds.clear();
    auto cast = std::make_shared<scene::SkillRequest>();
    cast->skillId = 300;
    // StartAction plays the sound itself; no separate call to PlayActionSound is needed.
    player.StartAction(cast);
    EXPECT_EQ(rules.sounds, std::vector<std::string>{"300"});
}

TEST_F(EntityTest, ActionsEndByTheServerRecordOfTheirId) {
    LeapHost host;
    engine::ScopedService<scene::IActorRules> installed(&host);
    auto actor = Actor(10, 10);
    auto action = std::make_shared<scene::ActionRecord>();
    action->actionId = 5;
    actor->GetActorData()->currentAction = action;
    actor->busy = true;
    // An end for another id frees the actor but leaves its current action in place. Only the
    // matching id 5 removes the action.
    actor->OnActionFinished(6, 0);
    EXPECT_FALSE(actor->busy);
    EXPECT_EQ(actor->GetActorData()->currentAction, action) << "another id: ignored";
    actor->OnActionFinished(5, 0);
    EXPECT_EQ(actor->GetActorData()->currentAction, nullptr);

    // Sets the flag directly, so the pose checked next comes from OnActionFinished and not from
    // the steps of a death.
    actor->dead = true;
    actor->OnActionFinished(5, 0);
    EXPECT_EQ(actor->animState, 4) << "a dead actor only takes the death pose";
    EXPECT_EQ(scene::ActorEntity::Midpoint({0, 0}, {10, 20}), engine::Vector2(5, 10));
}

}  // namespace

namespace {

// Names 9 as the display mode that hides parts, and counts the requests for the nearest monster.
class FilterRules : public scene::IActorRules {
public:
    int64_t selected = 0;
    int nearest = 0;
    int32_t HiddenDisplayMode() const override { return 9; }
    int64_t SelectedTargetId() const override { return selected; }
    void SelectNearestMonster() override { ++nearest; }
};

TEST_F(EntityTest, TheDisplayFilterHidesAllButTheBodyAndTheMarkedParts) {
    FilterRules rules;
    engine::ScopedService<scene::IActorRules> installed(&rules);
    auto actor = Actor(10, 10);
    actor->modelObject = engine::GameObject::Create("model");
    std::vector<engine::Handle<engine::GameObject>> parts;
    // One part of each sort: the body, a part whose name carries the keep mark, and two ordinary
    // parts, so that more than one gets hidden.
    for (const char* name : {"body", "wing", "cape_keep", "tail"}) {
        parts.push_back(engine::GameObject::Create(name));
        parts.back()->transform()->SetParent(actor->modelObject->transform(), false);
    }
    // 9 is the mode the rules name as hiding, so the two ordinary parts go. Any change to the
    // order of the parts would change which one is remembered.
    actor->ApplyDisplayMode(9);
    EXPECT_TRUE(parts[0]->activeSelf());
    EXPECT_FALSE(parts[1]->activeSelf());
    EXPECT_TRUE(parts[2]->activeSelf());
    EXPECT_FALSE(parts[3]->activeSelf());
    actor->ApplyDisplayMode(1);
    EXPECT_TRUE(parts[3]->activeSelf()) << "the remembered part comes back";
    EXPECT_FALSE(parts[1]->activeSelf()) << "only the last hidden part is remembered";

    actor->AttachAnimationEvents();
    auto receiver = actor->eventReceiver;
    ASSERT_TRUE(receiver);
    // A second call must find the receiver already there; two receivers would handle each
    // animation event twice.
    actor->AttachAnimationEvents();
    EXPECT_EQ(actor->eventReceiver, receiver) << "once per model";
}

TEST_F(EntityTest, TheHealthBarFollowsTheSelection) {
    FilterRules rules;
    engine::ScopedService<scene::IActorRules> installed(&rules);
    auto go = engine::GameObject::Create("targetFrame");
    auto bar = go->AddComponent<scene::TargetHealthBar>();
    bar->Build();
    // The record is selected by its id, but no entity with id 77 was ever put into the scene.
    auto d = std::make_shared<scene::ActorData>();
    d->EntityId = 77;
    d->maxHp = 100;
    d->hp = 50;
    rules.selected = 77;
    bar->SetTarget(d);
    EXPECT_EQ(rules.nearest, 1) << "the shown target left the scene: the nearest monster";
}

}  // namespace

namespace {

// The marker point under the model along the anchor's path (a point on the
// body part); the last one made is the point itself.
engine::Transform* AddMarkerPoint(engine::GameObject* model) {
    engine::Transform* at = model->transform();
    const std::string_view path = scene::entity_names::kMarkerAnchor;
    // Makes one object for each name between the slashes, each under the one before. For a path
    // like a/b the first pass takes a and moves start to 2. The second finds no slash, so the
    // length 3 is used instead, takes b and sets start to 4, which ends the loop.
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        auto step = engine::GameObject::Create(std::string(path.substr(start, slash - start)));
        step->transform()->SetParent(at, false);
        at = step->transform();
        start = slash + 1;
    }
    return at;
}

TEST_F(EntityTest, TheFootMarkerStandsOnTheMarkerPointOnce) {
    auto monster = Actor(10, 10);
    monster->modelObject = engine::GameObject::Create("model");
    // The point must exist before OnModelReady, which looks for it under the model to place the
    // marker.
    engine::Transform* point = AddMarkerPoint(monster->modelObject.get());
    monster->OnModelReady();
    ASSERT_TRUE(monster->footMarker);
    EXPECT_EQ(monster->footMarker->transform()->parent(), point);
    EXPECT_EQ(monster->footMarker->GetSpriteName(), scene::entity_names::kFootMarkerSprite);
    const auto first = monster->footMarker;
    // A model can be reported ready more than once; the marker already there must be kept and not
    // doubled.
    monster->OnModelReady();
    EXPECT_EQ(monster->footMarker, first);

    auto unmarked = Actor(20, 20);
    // The model has the marker point here too, so only the flag can be the reason for the missing
    // marker.
    unmarked->Values().noMarker = true;
    unmarked->modelObject = engine::GameObject::Create("model");
    AddMarkerPoint(unmarked->modelObject.get());
    unmarked->OnModelReady();
    EXPECT_FALSE(unmarked->footMarker);
}

TEST_F(EntityTest, SelectionMarkersByKind) {
    support::NotificationRecorder log({scene::entity_names::kTargetSelected});
    // Gives an actor a model with the marker point and returns that point, so a test can check the
    // marker's parent.
    auto withAnchor = [](const std::shared_ptr<ActorEntity>& a) {
        a->modelObject = engine::GameObject::Create("model");
        return AddMarkerPoint(a->modelObject.get());
    };
    auto monster = Actor(10, 10);
    withAnchor(monster);
    // The refusal also keeps the notification back, so the log stays empty.
    monster->SetSelected(true);
    EXPECT_FALSE(monster->selectionMarker) << "refused by the skill caster: no marker";
    EXPECT_TRUE(log.entries.empty());

    auto npc = Actor(10, 10);
    // The kind is changed before selecting, since it decides which marker is shown.
    npc->GetActorData()->Kind = framework::EntityKind::Kind257;
    engine::Transform* npcPoint = withAnchor(npc);
    npc->SetSelected(true);
    ASSERT_TRUE(npc->selectionMarker) << "a non-player character: the neutral marker";
    EXPECT_EQ(npc->selectionMarker->transform()->parent(), npcPoint);
    npc->SetSelected(false);
    // The marker goes away during the scene steps after deselecting, not necessarily within the
    // call.
    for (int i = 0; i < 2; ++i) scene::test::StepScene();
    EXPECT_FALSE(npc->selectionMarker);
}

}  // namespace

namespace {

// Logs the names of the sounds asked for; reused by the death tests below.
class Sounds : public scene::IActorRules {
public:
    std::vector<std::string> played;
    void PlaySound(const std::string& name) override { played.push_back(name); }
};

TEST_F(EntityTest, HitFlashesByStyle) {
    struct Case {
        // Type 0 flashes in style 0 for 15 ticks; the types 1 and 5 use style 1 for 10.
        int32_t typeValue, style, ticks;
    } cases[] = {{0, 0, 15}, {1, 1, 10}, {5, 1, 10}};
    for (const Case& c : cases) {
        auto actor = Actor(10, 10);
        actor->GetActorData()->typeValue = c.typeValue;
        actor->modelObject = engine::GameObject::Create("model");
        actor->StartHitFlash();
        EXPECT_EQ(actor->flashStyle, c.style) << c.typeValue;
        EXPECT_EQ(actor->flashTicks, c.ticks) << c.typeValue;
        // 3 is neither of the two starting values, so a flash started afresh would show at once.
        actor->flashTicks = 3;
        actor->StartHitFlash();
        EXPECT_EQ(actor->flashTicks, 3) << "a running flash is left as it is";
        // Three updates use up the three ticks left, and the last one has to give the shaders
        // back.
        for (int i = 0; i < 3; ++i) actor->UpdateHitFlash();
        EXPECT_FALSE(actor->savedShaders) << "shaders back at the end";
    }
}

// The death reaction is also what a dead actor leaves: 4 vanishes when its
// death completes, 2 keeps its pose at the end of an action.
TEST_F(EntityTest, TheDeathReactionDecidesWhatADeadActorLeaves) {
    Sounds sounds;
    engine::ScopedService<scene::IActorRules> installed(&sounds);
    for (int32_t reaction : {1, 2, 4}) {
        auto actor = Actor(0, 100);
        // The root is needed because the test reads whether it is still active after the death.
        actor->EnsureRoot();
        actor->GetActorData()->deathReaction = reaction;
        actor->SetDead(true);
        actor->OnActionEnd();
        // Reaction 2 stays in the pose it had, 0, while the others go to the death pose 4.
        EXPECT_EQ(actor->animState, reaction == 2 ? 0 : 4) << reaction;
        actor->OnDeathComplete();
        EXPECT_EQ(actor->GetRootObject()->activeSelf(), reaction != 4) << reaction;
    }
}

TEST_F(EntityTest, DeathReactionsSoundsAndLowHealth) {
    Sounds sounds;
    engine::ScopedService<scene::IActorRules> installed(&sounds);
    auto actor = Actor(10, 100);
    actor->EnsureRoot();
    actor->GetActorData()->deathReaction = 3;
    // The number chooses the sound: 2 plays kDeathSound2, and 0, set further down, plays none.
    actor->GetActorData()->deathSound = 2;
    const engine::Vector2 at = actor->GetPosition();
    actor->PlayDeathReaction();
    EXPECT_EQ(actor->GetPosition(), at) << "reaction 3: no movement";
    EXPECT_EQ(actor->animState, 4) << "but the death pose";
    EXPECT_EQ(sounds.played, std::vector<std::string>{scene::entity_names::kDeathSound2});
    actor->GetActorData()->deathSound = 0;
    // Clears the pose left by the first call before the reaction is played again.
    actor->animState = 0;
    actor->PlayDeathReaction();
    EXPECT_EQ(sounds.played.size(), 1u) << "sound 0 plays nothing";

    support::NotificationRecorder log({scene::entity_names::kLowHealth});
    // The limit is a tenth of the maximum and includes it: 10 of 100 is reported, 11 is not. A
    // maximum of 0 is left out before any share is worked out.
    actor->NotifyLowHealth();
    EXPECT_EQ(log.entries.size(), 1u) << "10 of 100";
    actor->GetActorData()->hp = 11;
    actor->NotifyLowHealth();
    EXPECT_EQ(log.entries.size(), 1u) << "11 of 100";
    actor->GetActorData()->maxHp = 0;
    actor->NotifyLowHealth();
    EXPECT_EQ(log.entries.size(), 1u) << "no maximum: no share";

    // Direction 0 faces towards growing x, so the point 100 behind (500, 500) is (400, 500).
    actor->SetDirection(0);
    actor->SetMapPosition(500, 500);
    EXPECT_EQ(actor->PointBehind(100), engine::Vector2(400, 500));
}

}  // namespace
