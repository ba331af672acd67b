// The main scene: the screen metrics of its start, the map point of a
// ground tap and the walk it starts, the joystick's step and clamp, the
// listeners of a map change, the automatic targeting's keep and reach
// rules, the own character's movement entry, the session values' default
// profile and the component bootstraps' fixed table.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "SceneTestSupport.h"
#include "boot/start/VirtualJoystick.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Services.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "scene/main/LocalPlayerEntry.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/main/PathHelper.h"
#include "scene/main/SceneComponentBootstrap.h"
#include "scene/main/SessionGlobals.h"
#include "scene/map/MapData.h"
#include "scene/player/PlayerEntity.h"
#include "ui/RegisterTypes.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/WalkGrid.h"
#include "uikit/UIDebugOverlay.h"

using engine::Vector2;
using scene::MainScene;

namespace {

// ---------------------------------------------------------------- screen metrics

struct MetricsCase {
    int32_t w, h;
    float scale;
    int32_t width, height;
    float ortho;
    int32_t layoutWidth, layoutHeight, viewHeight;
};

TEST(MainSceneMetrics, ScaleLayoutCameraAndViewOfTheScreen) {
    const MetricsCase cases[] = {
        {2048, 1536, 2.1333334f, 959, 719, 381, 1018, 763, 1188},
        {1136, 640, 1.0f, 1136, 640, 340, 1207, 680, 1059},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const scene::ScreenMetrics m = scene::ComputeScreenMetrics(c.w, c.h);
        EXPECT_FLOAT_EQ(m.scale, c.scale);
        EXPECT_EQ(m.width, c.width);
        EXPECT_EQ(m.height, c.height);
        EXPECT_EQ(m.orthographicSize, c.ortho);
        EXPECT_EQ(m.layoutWidth, c.layoutWidth);
        EXPECT_EQ(m.layoutHeight, c.layoutHeight);
        EXPECT_EQ(m.viewWidth, c.layoutWidth);
        EXPECT_EQ(m.viewHeight, c.viewHeight);
    }
}

// ---------------------------------------------------------------- the scene with a local player

class FakeHost : public scene::IMainSceneHost {
public:
    float lastNavigation = -1.0e9f;
    float interval = 0;
    int suspends = 0;
    float LastNavigationTime() const override { return lastNavigation; }
    float NavigationInterval() const override { return interval; }
    void SuspendAutoPlay() override { ++suspends; }
};

class FakeTargets : public scene::ITargetingHost {
public:
    std::shared_ptr<scene::ActorEntity> entity;
    std::shared_ptr<scene::ActorEntity> FindEntity(int64_t id) const override {
        return entity && entity->data && entity->data->EntityId == id ? entity : nullptr;
    }
};

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        engine::Screen::SetResolution(960, 640, false);
        framework::SceneContext::UiScale = 1;
        scene::TargetSelection::Reset();
        MainScene::autoTargetEnabled = true;
        boot::VirtualJoystick::direction = Vector2(0, 0);
        // A 60 x 60 walkable grid of 30-unit cells on a 1800 x 1800 map.
        auto grid = std::make_shared<ui::WalkData>();
        grid->columns = grid->rows = 60;
        grid->cells.assign(60, std::vector<int32_t>(60, 5));
        ui::WalkGrid::grid = grid;
        framework::SceneMath::MapWidth = framework::SceneMath::MapHeight = 1800;

        scene = scene::test::StartMainScene(own);
    }
    void TearDown() override {
        scene::ResetLocalPlayer();
        MainScene::Destroy();
        framework::DataManager::Instance().LocalPlayer.reset();
        boot::VirtualJoystick::direction = Vector2(0, 0);
        engine::test::Shutdown();
        engine::Screen::SetResolution(1136, 640, true);
    }

    void PointerAt(float x, float y) {
        engine::InputEvent move;
        move.type = engine::InputEvent::Type::MouseMove;
        move.position = Vector2(x, y);
        engine::InputEvents::Push(move);
        engine::test::Step(1);
    }
    std::shared_ptr<scene::ActorEntity> Player() { return scene->localPlayer->Entity(); }

    std::shared_ptr<framework::LocalPlayerData> own;
    MainScene* scene = nullptr;
    // The entities' selection writes the selected target through the scene's rules.
    scene::SceneActorRules rules;
    engine::ScopedService<scene::IActorRules> rulesSlot{&rules};
    FakeHost host;
    engine::ScopedService<scene::IMainSceneHost> hostSlot{&host};
    scene::SceneLocalPlayerHost ownHost;
    engine::ScopedService<scene::ILocalPlayerHost> ownHostSlot{&ownHost};
};

TEST_F(MainSceneTest, TapAt320x320WalksToThePointInMode6) {
    const Vector2 p = MainScene::MapPointOf(Vector2(320, 320), 1, 640, Vector2(0, 0));
    EXPECT_FLOAT_EQ(p.x, 340);
    EXPECT_NEAR(p.y, 320.0 * 340 / 320 / 0.642, 0.01);  // 529.6

    scene::LocalPlayer::moveReported = false;
    scene::LocalPlayer::lastReportedPoints.clear();
    PointerAt(320, 320);
    scene->OnGroundTap(nullptr);
    const auto& move = scene->localPlayer->Movement();
    EXPECT_EQ(move.moveMode, scene::MoveMode::k6);
    EXPECT_FLOAT_EQ(move.targetPoint.x, p.x);
    EXPECT_FLOAT_EQ(move.targetPoint.y, p.y);
    // The walk runs to the point: the planned path ends there.
    ASSERT_TRUE(Player()->HasPath() || Player()->IsMoving());
    EXPECT_EQ(Player()->destination, p);
    EXPECT_EQ(host.suspends, 1);
    // The own character reports its walk (Msg0008) from its first step,
    // the centre of a cell next to where it stands.
    EXPECT_TRUE(scene::LocalPlayer::moveReported);
    ASSERT_FALSE(scene::LocalPlayer::lastReportedPoints.empty());
    EXPECT_EQ(scene::LocalPlayer::lastReportedPoints.front(), Vector2(135, 135));
}

// The server refuses a walk and puts the character back (Msg0056): it
// stands at the given place, and its walk goes on from there to the same
// point, reported anew from there (it does not stand still).
TEST_F(MainSceneTest, APutBackCarriesTheWalkOnFromTheNewPlace) {
    PointerAt(320, 320);
    scene->OnGroundTap(nullptr);
    const Vector2 to = Player()->destination;
    for (int i = 0; i < 10; ++i) engine::test::Step(1);
    ASSERT_TRUE(Player()->HasPath() || Player()->IsMoving());
    auto* player = scene::LocalPlayer::Instance();
    ASSERT_TRUE(player);
    scene::LocalPlayer::lastReportedPoints.clear();
    player->PutBack(255, 255);
    ASSERT_TRUE(Player()->HasPath() || Player()->IsMoving()) << "the walk goes on";
    EXPECT_EQ(Player()->destination, to);
    ASSERT_FALSE(scene::LocalPlayer::lastReportedPoints.empty());
    EXPECT_LE(Vector2::Distance(scene::LocalPlayer::lastReportedPoints.front(), Vector2(255, 255)), 45)
        << "reported from the new place";
    // Standing, a put-back only places it.
    player->StopMoving();
    player->PutBack(405, 405);
    EXPECT_EQ(player->GetPosition(), Vector2(405, 405));
    EXPECT_FALSE(Player()->HasPath() || Player()->IsMoving());
}

TEST_F(MainSceneTest, TapSoonerThanTheNavigatorIntervalDoesNothing) {
    host.lastNavigation = engine::Time::realtimeSinceStartup();
    host.interval = 10;
    MainScene::travelActive = true;
    PointerAt(320, 320);
    scene->OnGroundTap(nullptr);
    EXPECT_FALSE(MainScene::travelActive);  // the statics are cleared first
    EXPECT_EQ(scene->localPlayer->Movement().moveMode, 0);
    EXPECT_FALSE(Player()->HasPath());
    EXPECT_EQ(host.suspends, 0);
}

// The scene's own host: the skill caster's request gap holds off a tap, a
// tap pauses the running automatic play, walks in its mode and ends the
// journey's target.
TEST_F(MainSceneTest, TheScenesHostHoldsOffTapsAndPausesAutomaticPlay) {
    engine::ScopedService<scene::IMainSceneHost> sceneHost{&scene::SceneOwnHost()};
    ui::PeriodicActionService::ResetForTests();
    framework::SceneContext::PeriodicActionRunning = true;
    auto& autoplay = ui::PeriodicActionService::Instance();
    ui::AutoTravel::currentTarget = std::make_shared<ui::TravelTarget>();
    PointerAt(320, 320);

    scene::SkillCaster::lastRequestTime = engine::Time::realtimeSinceStartup();
    scene::SkillCaster::requestGap = 10;
    scene->OnGroundTap(nullptr);
    EXPECT_FALSE(Player()->HasPath());
    EXPECT_FALSE(autoplay.paused);
    EXPECT_TRUE(ui::AutoTravel::currentTarget);

    scene::SkillCaster::requestGap = 0;
    scene->OnGroundTap(nullptr);
    EXPECT_TRUE(autoplay.paused);
    EXPECT_EQ(scene->localPlayer->Movement().moveMode, scene::MoveMode::k8);
    EXPECT_FALSE(ui::AutoTravel::currentTarget);

    scene::SkillCaster::lastRequestTime = 0;
    framework::SceneContext::PeriodicActionRunning = false;
    ui::PeriodicActionService::ResetForTests();
}

class Notifications : public framework::Mediator {
public:
    Notifications() : framework::Mediator("MainSceneTestLog") {}
    std::vector<std::string> ListNotificationInterests() override { return {scene::mainnames::kIdleHint}; }
    void HandleNotification(framework::INotification& n) override { received.push_back(n.Name()); }
    std::vector<std::string> received;
};

TEST_F(MainSceneTest, IdleHintOncePerIdlePeriodBelowLevel34) {
    auto log = std::make_shared<Notifications>();
    framework::Facade::InstanceBase().RegisterMediator(log);
    for (int32_t level : {1, 34}) {
        SCOPED_TRACE(level);
        own->Level = level;
        log->received.clear();
        PointerAt(float(10 + level), 10);
        scene->PollInput();                          // the pointer moved: its time is taken
        for (int i = 0; i < 2 * 30 * 5 + 30; ++i) {  // 11 s still
            engine::test::Step(1);
            scene->PollInput();
        }
        EXPECT_EQ(log->received.size(), level < 34 ? 1u : 0u);
    }
    framework::Facade::InstanceBase().RemoveMediator("MainSceneTestLog");
}

TEST(MainSceneJoystick, StepIsTwelveCellsAlongTheDirectionClampedToTheMap) {
    struct Case {
        Vector2 from;
        float dx, dy;
        Vector2 to;
    } cases[] = {
        {{500, 500}, 1, 0, {860, 500}},     // 360 to the right
        {{500, 500}, 0, 1, {500, 140}},     // 360 up the screen: y decreases
        {{500, 500}, 1, 1, {752, 248}},     // 12 x trunc(30 / sqrt 2) = 252 each way
        {{1300, 100}, 1, 0, {1360, 100}},   // clamped at the map width
        {{1300, 100}, 0, 1, {1300, 0}},     // and at 0
        {{100, 1200}, 0, -1, {100, 1271}},  // and at the map height
    };
    for (const auto& c : cases) {
        const Vector2 t = MainScene::JoystickTarget(c.from, c.dx, c.dy, 30, 1360, 1271);
        EXPECT_EQ(t, c.to) << c.dx << ", " << c.dy;
    }
}

TEST_F(MainSceneTest, JoystickWalksAndItsReleaseStopsOnlyADiagonalWalk) {
    Player()->destination = Vector2(500, 500);
    boot::VirtualJoystick::direction = Vector2(1, 0);
    scene->PollInput();
    EXPECT_EQ(scene->localPlayer->Movement().moveMode, scene::MoveMode::k6);
    EXPECT_EQ(scene->localPlayer->Movement().targetPoint, Vector2(860, 500));

    // A push along one axis only: the release leaves the walk running.
    Player()->remainingPath = {Vector2(600, 500), Vector2(860, 500)};
    boot::VirtualJoystick::direction = Vector2(0, 0);
    scene->PollInput();
    EXPECT_EQ(Player()->remainingPath.size(), 2u);

    // A diagonal push: the release clears the rest of the walk.
    boot::VirtualJoystick::direction = Vector2(0.6f, 0.8f);
    scene->PollInput();
    Player()->remainingPath = {Vector2(600, 400), Vector2(700, 300)};
    boot::VirtualJoystick::direction = Vector2(0, 0);
    scene->PollInput();
    EXPECT_TRUE(Player()->remainingPath.empty());
}

TEST_F(MainSceneTest, MapReadyRegistersOneTargetingListenerAndEntersTheMapOnce30TicksLater) {
    auto main = framework::EventChannels::Get(framework::kMainChannelName);
    const framework::ChannelListener general(scene, &MainScene::AutoTarget);
    const framework::ChannelListener arena(scene, &MainScene::AutoTargetArena);

    framework::SceneMath::MapIdText = "40003";
    scene->OnMapReady();
    EXPECT_TRUE(scene->IsReady());
    EXPECT_TRUE(main->HasListener(arena));
    EXPECT_FALSE(main->HasListener(general));

    framework::SceneMath::MapIdText = "1001";
    scene->OnMapReady();
    main->Tick();  // the removed entry leaves at the next tick
    EXPECT_TRUE(main->HasListener(general));
    EXPECT_FALSE(main->HasListener(arena));

    const int32_t before = MainScene::mapEntries;
    for (int i = 0; i < 29; ++i) main->Tick();
    EXPECT_EQ(MainScene::mapEntries, before);
    main->Tick();
    EXPECT_EQ(MainScene::mapEntries, before + 1);
    EXPECT_EQ(MainScene::enteredMapId, 1001);
    for (int i = 0; i < 90; ++i) main->Tick();
    EXPECT_EQ(MainScene::mapEntries, before + 1);
}

// The first entry tells the features the scene is entered: after the
// own character's values, the skill module is asked for the skill list.
TEST_F(MainSceneTest, TheFirstEntryAsksForTheOwnValuesAndTheSkillList) {
    support::NotificationRecorder log({scene::mainnames::kCharacterInfoRequest, scene::mainnames::kSkillListRequest});
    scene->SpawnLocalPlayer();
    EXPECT_EQ(log.Names(),
              (std::vector<std::string>{scene::mainnames::kCharacterInfoRequest, scene::mainnames::kSkillListRequest}));
}

// The scene's main channel checks the clock every 20 ticks: the
// once-a-second callbacks run when the second has changed.
TEST_F(MainSceneTest, TheMainChannelRunsTheOnceASecondCallbacks) {
    auto main = framework::EventChannels::Get(framework::kMainChannelName);
    struct Counter {
        int calls = 0;
        void OnSecond() { ++calls; }
    } counter;
    namespace m = scene::mainnames;
    for (const char* anchor : {m::kAnchorTopLeft, m::kAnchorTopRight, m::kAnchorTop, m::kAnchorBottomLeft,
                               m::kAnchorBottomRight, m::kAnchorBottom, m::kGround})
        engine::GameObject::Create(anchor);
    scene->Start();
    int64_t now = 1500000000000LL;  // a whole second
    engine::Clock::SetNow(now);
    for (int i = 0; i < 20; ++i) main->Tick();  // settles on the current second
    framework::SecondTicker::Subscribe(framework::SecondTickCallback(&counter, &Counter::OnSecond));
    engine::Clock::SetNow(now += 1000);
    for (int i = 0; i < 20; ++i) main->Tick();
    EXPECT_EQ(counter.calls, 1) << "the new second ran no callback";
    for (int i = 0; i < 20; ++i) main->Tick();
    EXPECT_EQ(counter.calls, 1) << "the same second runs them once";
    framework::SecondTicker::Reset();
    engine::Clock::UseSystemClock();
}

class TileSets : public scene::IMapTileHost {
public:
    int32_t TileSetId(int32_t) const override { return 77; }
};

TEST_F(MainSceneTest, MapFilePathFromTheResourceNumberTwiceOrFixedForMap40001) {
    TileSets tiles;
    engine::ScopedService<scene::IMapTileHost> slot{&tiles};
    scene->LoadMap(1001);
    EXPECT_EQ(scene->mapFilePath, "/map/77/77.bytes");
    EXPECT_EQ(framework::SceneMath::MapIdText, "1001");
    EXPECT_FALSE(scene->IsReady());
    scene->LoadMap(40001);
    EXPECT_EQ(scene->mapFilePath, scene::mainnames::kFixedMapFile);
    EXPECT_EQ(scene->mapFile->mapId, 40001);
}

TEST_F(MainSceneTest, KeptTargetsByKindAndDistance) {
    FakeTargets targets;
    engine::ScopedService<scene::ITargetingHost> slot{&targets};
    // The switch an earlier cast may have left off.
    scene::MainScene::autoTargetEnabled = true;
    struct Case {
        int32_t kind;
        float distance;
        bool kept;
    } cases[] = {{0x101, 100.5f, false}, {0x101, 100.0f, true}, {0x105, 570.0f, true}, {0x105, 570.5f, false}};
    for (const auto& c : cases) {
        auto target = std::make_shared<scene::ActorEntity>();
        auto data = std::make_shared<framework::EntityData>();
        data->EntityId = 42;
        data->Kind = c.kind;
        target->data = data;
        target->position = Vector2(100 + c.distance, 100);
        targets.entity = target;
        scene::TargetSelection::selectedId = 42;
        scene->AutoTarget();
        EXPECT_EQ(scene::TargetSelection::selectedId, c.kept ? 42 : 0) << c.kind << " at " << c.distance;
        // The kept target is the skills' target and carries the selected flag.
        EXPECT_EQ(scene::SkillTargetState::selectedTargetId, scene::TargetSelection::selectedId);
        EXPECT_EQ(target->IsSelected(), c.kept) << c.kind << " at " << c.distance;
        // A guided move keeps the target the scene had, also one out of range.
        scene::TargetSelection::selectedId = 42;
        target->SetSelected(true);
        scene::SceneLookups::GuidedMove = true;
        scene->AutoTarget();
        scene::SceneLookups::GuidedMove = false;
        EXPECT_EQ(scene::TargetSelection::selectedId, 42) << c.kind << " at " << c.distance << " while guided";
        EXPECT_TRUE(target->IsSelected());
        target->SetSelected(false);
    }
}

TEST_F(MainSceneTest, ReachIs1000OnMaps30102And50001) {
    scene::ActorEntity candidate;
    candidate.position = Vector2(100 + 999, 100);
    for (const auto& [map, reach] :
         std::vector<std::pair<std::string, bool>>{{"30102", true}, {"50001", true}, {"1001", false}}) {
        framework::SceneMath::MapIdText = map;
        EXPECT_EQ(scene->IsInReach(candidate), reach) << map;
    }
}

class HostilePlayers : public scene::ITargetingHost {
public:
    bool IsHostile(const scene::ActorEntity&) const override { return true; }
};

TEST_F(MainSceneTest, TappedEntities) {
    HostilePlayers targets;
    engine::ScopedService<scene::ITargetingHost> slot{&targets};
    scene::PathHelper helper(scene->localPlayer);
    EXPECT_EQ(scene::PathHelper::last, &helper);

    // Nothing for none and for the own character itself.
    EXPECT_FALSE(helper.OnEntityTapped(nullptr));
    EXPECT_FALSE(helper.OnEntityTapped(Player()));
    EXPECT_EQ(scene->localPlayer->Movement().moveMode, 0);

    // On map 40003 an unselected hostile player becomes the target unselected.
    framework::SceneMath::MapIdText = "40003";
    auto other = std::make_shared<scene::PlayerEntity>();
    auto data = std::make_shared<framework::PlayerData>();
    data->EntityId = 99;
    other->data = data;
    helper.OnEntityTapped(other);
    EXPECT_EQ(scene::TargetSelection::selectedId, 99);
    EXPECT_FALSE(other->IsSelected());
    other->SetSelected(true);
    helper.OnEntityTapped(other);
    EXPECT_EQ(scene::TargetSelection::selectedId, 0);
    EXPECT_FALSE(other->IsSelected());

    // Elsewhere it is selected too (its own selection, with its marker).
    framework::SceneMath::MapIdText = "1001";
    helper.OnEntityTapped(other);
    EXPECT_EQ(scene::TargetSelection::selectedId, 99);
    EXPECT_TRUE(other->IsSelected());
}

// ---------------------------------------------------------------- session values and bootstraps

TEST(SessionGlobals, DefaultProfile) {
    scene::SessionGlobals::SetString14(std::string("elsewhere"));
    scene::SessionGlobals::SetInt22(5);
    scene::SessionGlobals::ApplyDefaultProfile();
    EXPECT_EQ(scene::SessionGlobals::GetString28(), std::string(scene::SessionGlobals::kProfile28Prefix) +
                                                        *scene::SessionGlobals::GetString14() +
                                                        scene::SessionGlobals::kProfile28Suffix);
    EXPECT_EQ(scene::SessionGlobals::GetInt18(), 8080);
    EXPECT_EQ(scene::SessionGlobals::GetInt22(), 0);
    EXPECT_EQ(scene::SessionGlobals::GetInt26(), 0);
    EXPECT_EQ(scene::SessionGlobals::GetText(18), std::nullopt);
    EXPECT_EQ(scene::SessionGlobals::Service().GetInt(18), 8080);
    EXPECT_FALSE(scene::SessionGlobals::GetString16().has_value());  // the host comes from the login reply
}

class Resolver : public scene::ISceneTypeResolver {
public:
    std::optional<std::string> TypeByName(const std::string& name) const override {
        if (name == "unknown") return std::nullopt;
        if (name == "anything") return std::string("ConfirmDialog");  // a class outside the table
        return name;
    }
};

class BootstrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
    }
    void TearDown() override {
        scene::SessionGlobals::typeResolver.reset();
        engine::test::Shutdown();
    }
};

TEST_F(BootstrapTest, AResolverOnlyAddsClassesOfTheFixedTable) {
    scene::SessionGlobals::typeResolver = std::make_shared<Resolver>();
    auto go = engine::GameObject::Create("bootstrapped");
    auto boot = go->AddComponent<scene::SceneComponentBootstrap>();
    boot->componentNames = {"unknown", "anything", "FillBar"};
    boot->AddComponents();
    EXPECT_FALSE(go->GetComponent("ConfirmDialog"));  // never an arbitrary class
    EXPECT_TRUE(go->GetComponent("FillBar"));         // the name after a skipped one still comes
}

TEST_F(BootstrapTest, WithoutAResolverNamesGoToTheEngine) {
    auto go = engine::GameObject::Create("bootstrapped");
    auto boot = go->AddComponent<scene::SceneBootstrap03>();
    EXPECT_EQ(boot->componentNames, scene::BootstrapNames(3));
    EXPECT_EQ(boot->componentNames[1], scene::BootstrapNames(10)[1]);
    boot->componentNames.insert(boot->componentNames.begin(), "NoSuchComponent");
    engine::test::Step(1);  // Start adds them
    EXPECT_TRUE(go->GetComponent("FillBar"));
    EXPECT_TRUE(go->GetComponent("StepGauge"));
    EXPECT_FALSE(go->GetComponent("NoSuchComponent"));
}

TEST_F(BootstrapTest, EachKindIsMadeByNameAndAddsItsComponentsAtStart) {
    scene::RegisterBootstrapTypes();
    uikit::UIDebugOverlay::Reset();
    for (int kind = 1; kind <= 11; ++kind) {
        const std::string name = std::string(kind < 10 ? "SceneBootstrap0" : "SceneBootstrap") + std::to_string(kind);
        auto go = engine::GameObject::Create(name);
        ASSERT_TRUE(go->AddComponent(name)) << name;
        engine::test::Step(1);
        for (const std::string& component : scene::BootstrapNames(kind))
            EXPECT_TRUE(go->GetComponent(component)) << name << ": " << component;
    }
    // Kind 2 writes its line to the kit's debug log first.
    const auto& lines = uikit::UIDebugOverlay::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), scene::kBootstrap02Line), lines.end());
    uikit::UIDebugOverlay::Reset();
}

}  // namespace
