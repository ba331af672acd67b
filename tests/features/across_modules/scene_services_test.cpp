// The main scene as Module69 asks about it: the nearest of its markers is
// walked to with the marker action, a dead own character walks nowhere,
// and party membership comes from the own team record. Also the player
// menus' list actions and the score rows' targeting.
#include <memory>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/instance/InfoPanel.h"
#include "features/instance/Instance.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Names.h"
#include "features/requesthub/HubTargetWalk.h"
#include "features/requesthub/RequestHub.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/map/MapBounds.h"
#include "ui/popup/PopupServices.h"
#include "ui/util/EntityRegistry.h"

namespace {

using features::Module69Data;

class SceneServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::MapBounds::mapRect = engine::Rect(0, 0, 3000, 3000);
        Module69Data::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        framework::DataManager::Instance().LocalPlayer = own_;
        player_ = &scene::LocalPlayer::Spawn(own_);
        player_->PlaceAt(1000, 1000);
        features::InstallModule69Services();
        features::InstallInstanceServices();
    }
    void TearDown() override {
        Module69Data::ResetForTests();
        scene::LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    static std::shared_ptr<scene::ActorEntity> AddMarker(int64_t id, float x, float y) {
        auto actor = std::make_shared<scene::ActorEntity>();
        auto data = std::make_shared<scene::ActorData>();
        data->EntityId = id;
        actor->SetEntityData(data);
        actor->SetMapPosition(x, y);
        ui::EntityRegistry::Add(actor);
        return actor;
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    scene::LocalPlayer* player_ = nullptr;
};

TEST_F(SceneServicesTest, TheOwnCharacterWalksToTheNearestMarkerOnce) {
    AddMarker(Module69Data::kMarkerIds[0], 1900, 1000);
    auto nearest = AddMarker(Module69Data::kMarkerIds[2], 1000, 1300);
    Module69Data::WalkToNearestMarker();
    EXPECT_EQ(player_->TargetEntity(), nearest);
    EXPECT_EQ(player_->GetActionMode(), Module69Data::kMarkerAction);
    EXPECT_TRUE(Module69Data::MarkerWalkStarted);
}

// A landing on Module69's map runs its map handler through the own
// character's host: the walk data is asked for again with the server's
// variant and the marker walk may start anew. Elsewhere nothing runs.
TEST_F(SceneServicesTest, ALandingOnMap30201ReloadsModule69sWalkData) {
    scene::SceneLocalPlayerHost host;
    engine::ScopedService<scene::ILocalPlayerHost> slot{&host};
    for (const auto& [map, reloaded] : {std::pair{30200, false}, std::pair{30201, true}}) {
        Module69Data::ResetForTests();
        Module69Data::MarkerWalkStarted = true;
        own_->MapId = map;
        player_->movementLocked = true;
        player_->leapTarget = engine::Vector3(1200, 1000, 0);
        player_->EndLeap();
        EXPECT_EQ(Module69Data::VariantLoaded, reloaded) << map;
        EXPECT_EQ(Module69Data::MarkerWalkStarted, !reloaded) << map;
    }
}

TEST_F(SceneServicesTest, NoMarkerOrADeadCharacterWalksNowhere) {
    Module69Data::WalkToNearestMarker();
    EXPECT_FALSE(Module69Data::MarkerWalkStarted) << "no marker on the map";
    AddMarker(Module69Data::kMarkerIds[1], 1200, 1000);
    player_->SetDead(true);
    Module69Data::WalkToNearestMarker();
    EXPECT_FALSE(Module69Data::MarkerWalkStarted) << "dead";
    EXPECT_EQ(player_->TargetEntity(), nullptr);
}

TEST_F(SceneServicesTest, PartyMembershipComesFromTheOwnTeamRecord) {
    framework::PlayerData other;
    other.EntityId = 42;
    own_->TeamMembers = {7, 42};
    EXPECT_FALSE(Module69Data::IsTeammate(&other)) << "no active party";
    own_->TeamActive = true;
    EXPECT_TRUE(Module69Data::IsTeammate(&other));
    other.EntityId = 43;
    EXPECT_FALSE(Module69Data::IsTeammate(&other));
}

// A score row's entity becomes the target only when it is in the scene and
// its record lets a touch target it; the own character's path helper walks
// it there.
TEST_F(SceneServicesTest, AScoreRowTargetsOnlyATargetableEntityInTheScene) {
    scene::SceneLocalPlayerHost host;
    engine::ScopedService<scene::ILocalPlayerHost> hostInstalled(&host);
    scene::LocalPlayerInstance();
    auto* targets = engine::Service<features::IInfoRowTargets>::Get();
    ASSERT_NE(targets, nullptr);
    scene::MainScene::tapOnEntity = false;
    EXPECT_FALSE(targets->TargetEntity(99)) << "not in the scene";
    auto actor = AddMarker(99, 1100, 1000);
    actor->GetData()->enabledFlag = false;
    EXPECT_FALSE(targets->TargetEntity(99)) << "its record does not allow it";
    EXPECT_EQ(player_->TargetEntity(), nullptr);
    EXPECT_FALSE(scene::MainScene::tapOnEntity);
    actor->GetData()->enabledFlag = true;
    EXPECT_TRUE(targets->TargetEntity(99));
    EXPECT_EQ(player_->TargetEntity(), actor);
    EXPECT_TRUE(scene::MainScene::tapOnEntity);
    scene::MainScene::tapOnEntity = false;
    scene::ResetLocalPlayer();
}

// The hub's target row walks the own character to the row's entity with the
// row's action; an entity not in the scene walks nowhere.
TEST_F(SceneServicesTest, TheHubsTargetWalkTakesTheOwnCharacterToTheEntity) {
    features::InstallRequestHubServices();
    auto* walk = engine::Service<features::IHubTargetWalk>::Get();
    ASSERT_NE(walk, nullptr);
    walk->MoveTo(55, 3);
    EXPECT_EQ(player_->TargetEntity(), nullptr) << "not in the scene";
    auto actor = AddMarker(55, 1400, 1000);
    walk->MoveTo(55, 3);
    EXPECT_EQ(player_->TargetEntity(), actor);
    EXPECT_EQ(player_->GetActionMode(), 3);
}

// The menus' value 0 adds to the first list, 1 to the third; others nothing.
TEST_F(SceneServicesTest, ThePlayerMenusAddToTheFirstOrTheThirdList) {
    features::InstallModule75Services();
    support::NotificationRecorder heard({features::Module75Note::AddToList.Name()});
    auto* lists = engine::Service<ui::IPlayerLists>::Get();
    ASSERT_NE(lists, nullptr);
    lists->PostList(42, 0);
    lists->PostList(43, 1);
    lists->PostList(44, 2);
    ASSERT_EQ(heard.entries.size(), 2u);
    std::vector<int32_t> kinds;
    for (const auto& e : heard.entries) {
        const auto* body = e.body.TryAs<features::Module75BodyTable>();
        ASSERT_NE(body, nullptr);
        kinds.push_back(body->at(features::names::kModule75KindKey).As<int32_t>());
    }
    EXPECT_EQ(kinds, (std::vector<int32_t>{features::Module75Helper::kind1, features::Module75Helper::kind3}));
}

}  // namespace
