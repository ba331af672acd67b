// Module44 without a server: the heights of the picture popups (taken by
// count, given back by finished popups once each and reused first in, first
// out), the placement of the event's object whatever its record says, the
// own character's one walk to entity 100, the map asset its leap and its
// place pick on map 40001, and its event step ended by a confirmed leave.
#include "features/module44/Module44.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../support/SceneEntityFixtures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/module44/Module44Data.h"
#include "features/requesthub/HubActionBar.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/NetworkSession.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/map/MapBounds.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/notice/NamedPopup.h"
#include "ui/util/EntityRegistry.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;

namespace {

std::shared_ptr<ui::NamedPopupEntry> Popup(int32_t y, bool active) {
    auto p = std::make_shared<ui::NamedPopupEntry>();
    p->y = y;
    p->active = active;
    return p;
}

class Module44DataTest : public ::testing::Test {
protected:
    void SetUp() override { Module44Data::ResetForTests(); }
    void TearDown() override { Module44Data::ResetForTests(); }
};

}  // namespace

TEST_F(Module44DataTest, PopupHeightsGoByCountAndFinishedOnesAreReused) {
    EXPECT_EQ(Module44Data::TakePopupHeight(), 150) << "no popups yet";
    Module44Data::popups.emplace();
    Module44Data::freeHeights.emplace();
    std::vector<int32_t> taken;
    for (int i = 0; i < 4; ++i) {
        const int32_t y = Module44Data::TakePopupHeight();
        taken.push_back(y);
        Module44Data::popups->push_back(Popup(y, true));
    }
    EXPECT_EQ(taken, (std::vector<int32_t>{150, 115, 90, 90}));
    // The first and the last two fade: 150 and 90 come back once each, in
    // the order the popups were made.
    (*Module44Data::popups)[0]->active = false;
    (*Module44Data::popups)[2]->active = false;
    (*Module44Data::popups)[3]->active = false;
    Module44Data::PurgePopups();
    ASSERT_EQ(Module44Data::popups->size(), 1u);
    EXPECT_EQ(*Module44Data::freeHeights, (std::vector<int32_t>{150, 90}));
    EXPECT_EQ(Module44Data::TakePopupHeight(), 150);
    EXPECT_EQ(Module44Data::TakePopupHeight(), 90);
    EXPECT_EQ(Module44Data::TakePopupHeight(), 115) << "by count again: one popup alive";
}

TEST(Module44PlacedObject, TheModelGoesToItsFixedPlaceOnlyOnce) {
    engine::test::Reset();
    auto record = std::make_shared<scene::PlacedSceneryData>();
    record->EntityId = 40001;
    record->MapX = 1190;
    record->MapY = 450;
    scene::PlacedModelEntityB entity;
    entity.data = record;
    entity.modelName = "tree";
    framework::LoadParam bundle;
    std::string error;
    bundle.bundle = engine::AssetBundle::LoadFromFile(
        std::filesystem::path(DEVDATA_DIR) / "res" / "model" / "tree.iphone.assetbundle", &error);
    ASSERT_TRUE(bundle.bundle) << error;
    entity.rootObject = engine::GameObject::Create("root");
    entity.OnModelLoaded(bundle);
    EXPECT_FALSE(entity.modelObject) << "no load was pending";
    entity.loadPending = true;
    entity.OnModelLoaded(bundle);
    auto model = entity.GetGameObject();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "40001");
    // The entity's root takes the fixed place, whatever the record's map
    // point; the model is not moved.
    const engine::Transform* root = entity.rootObject->transform();
    const engine::Vector3 p = root->position();
    EXPECT_NEAR(p.x, 1010, 1e-3);
    EXPECT_NEAR(p.y, 620, 1e-3);
    EXPECT_NEAR(p.z, -689.8, 1e-3);
    EXPECT_EQ(root->localScale(), engine::Vector3(1, 1, 0.3f));
    const engine::Vector3 e = root->localRotation().eulerAngles();
    const engine::Vector3 expected = engine::Quaternion::Euler(33.8f, -30, 178.7f).eulerAngles();
    EXPECT_NEAR(e.x, expected.x, 1e-2);
    EXPECT_NEAR(e.y, expected.y, 1e-2);
    EXPECT_NEAR(e.z, expected.z, 1e-2);
    // A second callback places nothing more.
    entity.OnModelLoaded(bundle);
    EXPECT_EQ(entity.GetGameObject(), model);
    entity.Destroy();
    bundle.bundle->Unload(true);
    engine::test::Shutdown();
}

namespace {

class Module44ApproachTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        Module44Data::ResetForTests();
        scene::MapBounds::mapRect = engine::Rect(0, 0, 3000, 3000);
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        framework::DataManager::Instance().LocalPlayer = own_;
        player_ = &scene::LocalPlayer::Spawn(own_);
        player_->PlaceAt(1000, 1000);
    }
    void TearDown() override {
        Module44Data::ResetForTests();
        scene::LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    static std::shared_ptr<scene::ActorEntity> AddActor(int64_t id) { return test::AddActorAt(id, 1300, 1000); }
    std::shared_ptr<framework::LocalPlayerData> own_;
    scene::LocalPlayer* player_ = nullptr;
};

}  // namespace

// The own character goes to entity 100 once; not while it is dead, already
// on its way, or the entity is not on the map.
TEST_F(Module44ApproachTest, TheOwnCharacterGoesToEntity100Once) {
    AddActor(99);
    Module44Data::PickTarget();
    EXPECT_FALSE(Module44Data::approaching) << "no entity 100";
    EXPECT_EQ(player_->TargetEntity(), nullptr);
    auto target = AddActor(100);
    player_->SetDead(true);
    Module44Data::PickTarget();
    EXPECT_FALSE(Module44Data::approaching) << "dead";
    EXPECT_EQ(player_->TargetEntity(), nullptr);
    player_->SetDead(false);
    Module44Data::PickTarget();
    EXPECT_TRUE(Module44Data::approaching);
    EXPECT_EQ(player_->TargetEntity(), target);
    player_->ClearTarget();
    Module44Data::PickTarget();
    EXPECT_EQ(player_->TargetEntity(), nullptr) << "already on its way";
}

namespace {

// The map-40001 asset the resource loader was asked for: "base", "variant"
// or "" (none).
std::string AskedMapAsset() {
    const auto& loader = framework::ResourceLoader::Instance();
    std::vector<std::string> paths;
    for (const auto& [path, request] : loader.queued()) paths.push_back(path);
    for (const auto& request : loader.loading()) paths.push_back(request->path());
    std::string asked;
    for (const std::string& path : paths) {
        if (path.find("40001_v2.bytes") != std::string::npos)
            asked = "variant";
        else if (path.find("40001.bytes") != std::string::npos)
            asked = "base";
    }
    return asked;
}

class Module44MapTest : public Module44ApproachTest {
protected:
    void SetUp() override {
        Module44ApproachTest::SetUp();
        framework::ResourceLoader::Instance().Reset();
        InstallModule44Services();
    }
    void TearDown() override {
        framework::ResourceLoader::Instance().Reset();
        Module44ApproachTest::TearDown();
    }
};

}  // namespace

// The own character's leap on map 40001 picks the map's asset by where it
// lands: beside entity 101 the base asset (still on its way), beside entity
// 100 or elsewhere the variant, which ends the approach; off the map the
// leap asks for nothing.
TEST_F(Module44MapTest, TheLeapsLandingPicksTheMapsAsset) {
    struct Case {
        int32_t map;
        float x, y;
        const char* asked;
        bool stillApproaching;
    };
    const Case cases[] = {
        {40001, 1305, 1195, "base", true},      // entity 101 at (1300, 1200)
        {40001, 1291, 1009, "variant", false},  // entity 100 at (1300, 1000)
        {40001, 1310, 1100, "variant", false},  // 10 units off both: no match
        {40002, 1305, 1195, "", true},
    };
    AddActor(100);
    test::AddActorAt(101, 1300, 1200);
    for (const Case& c : cases) {
        framework::ResourceLoader::Instance().Reset();
        own_->MapId = c.map;
        Module44Data::approaching = true;
        player_->leapTarget = engine::Vector3(c.x, c.y, 0);
        player_->movementLocked = true;
        player_->EndLeap();
        EXPECT_EQ(AskedMapAsset(), c.asked) << c.map << " " << c.x << "," << c.y;
        EXPECT_EQ(Module44Data::approaching, c.stillApproaching) << c.map << " " << c.x << "," << c.y;
    }
}

// The walk-grid choice on map 40001 takes the variant west of the walk
// target's x less 50, and that ends the approach.
TEST_F(Module44MapTest, TheGridVariantStartsFiftyWestOfTheWalkTarget) {
    own_->MapId = 40001;
    for (const auto& [x, asked] : std::vector<std::pair<int32_t, std::string>>{{999, "variant"}, {1000, "base"}}) {
        framework::ResourceLoader::Instance().Reset();
        Module44Data::approaching = true;
        own_->MapX = x;
        scene::SceneState::RefreshMap40001Grid();
        EXPECT_EQ(AskedMapAsset(), asked) << x;
        EXPECT_EQ(Module44Data::approaching, asked == "base") << x;
    }
}

// The own character's event step runs on the shared channel until a
// confirmed leave of map 40001 takes it off: standing at the walk target
// then no longer ends the walk.
TEST_F(Module44MapTest, AConfirmedLeaveOfTheMapEndsTheOwnCharactersEventStep) {
    engine::ScopedService<IHubBarNeighbours> bar{nullptr};
    InstallModule44Services();
    auto root = uikit::UITools::CreateUI(false);
    ui::UIRoots::SetUIRoot(root->gameObject());
    own_->MapId = 40001;
    scene::SceneState::Map40001Flag = true;
    auto channel = framework::EventChannels::Get(framework::ConnectionRegistry::DefaultName);
    ASSERT_NE(channel, nullptr);
    const framework::ChannelListener step(&Module44Data::StepLocalPlayer);
    channel->AddListener(30, -1, step);
    Module44Data::walkTarget = engine::Vector2(1000, 1000);
    Module44Data::walking = true;
    for (int i = 0; i < 31; ++i) channel->Tick();
    ASSERT_FALSE(Module44Data::walking) << "the step ran before the leave";

    auto leaveBar = ui::UIFactory::AddChildComponent<HubActionBar>(root->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    leaveBar->ConfirmLeave();
    EXPECT_FALSE(channel->HasListener(step));
    Module44Data::walking = true;
    for (int i = 0; i < 61; ++i) channel->Tick();
    EXPECT_TRUE(Module44Data::walking) << "the step still ran after the leave";

    scene::SceneState::Map40001Flag = false;
    HubActionBar::Instance = {};
    engine::Object::DestroyImmediate(root->gameObject());
    ui::UIRoots::Reset();
    framework::EventChannels::ClearAll();
}
