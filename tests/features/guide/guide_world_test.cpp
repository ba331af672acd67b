// The game's guide world: each operation the guide asks for reaches the
// part of the running game that does it (Module82's HUD, the movement
// pad, the camera rig, the map assets, the periodic action service and
// the item panels).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/start/CameraRig.h"
#include "boot/start/VirtualJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideRecords.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/GuideWorld.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Panel.h"
#include "features/module82/Module82PlayerInfo.h"
#include "features/module82/Module82Ui.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/main/MainScene.h"
#include "scene/services/ActionIndicator.h"
#include "scene/state/SceneState.h"
#include "tween/TweenEngine.h"
#include "ui/RegisterTypes.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/effects/CameraShake.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;

namespace {

// The touch mask as the guide session hands it a marker.
struct RecordingMask final : ITouchMask {
    // These fields keep the arguments of the last Place call. The null region and the delay of -1
    // are starting values that show Place has not run yet.
    std::shared_ptr<TouchRegion> region;
    engine::GameObject* target = nullptr;
    float delay = -1;
    void Place(const std::shared_ptr<TouchRegion>& r, engine::GameObject* t, float d) override {
        region = r;
        target = t;
        delay = d;
    }
};

// The item panels as the guide shows one.
struct RecordingPanels final : IGuideItemPanels {
    // The panels only store what the guide passes. Nothing calls done by itself, so a test plays
    // the closing of the panel by calling it.
    std::string title, id, text;
    std::function<void()> done;
    std::vector<bool> flags;
    // The guide's detail panel goes through ShowGuidedTitled. The other operations exist to
    // satisfy the interface and answer with fixed values.
    void Show(const std::string&, const std::string&, bool, bool, bool) override {}
    bool RefreshOpen(const std::string&) override { return false; }
    bool IsUsable(const std::string&) override { return true; }
    void ShowGuidedTitled(const std::string& h, const std::string& i, const std::string& t, std::function<void()> d,
                          bool a, bool b, bool c) override {
        title = h;
        id = i;
        text = t;
        done = std::move(d);
        // The three flags are kept in argument order, so one vector comparison checks them all,
        // including two that were swapped.
        flags = {a, b, c};
    }
};

// The main scene's camera rig: the rig is the parent of the scene
// controller's object.
struct RigScene final : framework::ICameraRigScene {
    // Not owned, and null until the test sets it. The test's own handle must keep the object alive
    // while the scene is installed.
    engine::GameObject* controller = nullptr;
    // The scene context holds the camera while the guide places it.
    RigScene() { framework::SceneContext::CameraHold = true; }
    // CameraHold is static and outlives this object, so it is put back here. Otherwise the next
    // test would start with the camera still held.
    ~RigScene() override { framework::SceneContext::CameraHold = false; }
    // No map bounds and no player path are offered, so the position the guide asks for can be
    // compared exactly with the rig's position.
    std::optional<framework::MapRect> MapBounds() const override { return std::nullopt; }
    bool LocalPlayerHasPath() const override { return false; }
    engine::GameObject* MainSceneObject() override { return controller; }
};

// Builds a whole HUD under a UI root for each test and drives it through the IGuideWorld service.
// Much of the state touched is static (session, services, scene context, channels), so SetUp and
// TearDown both reset it. Anything new that a test changes globally needs a reset here or at the
// end of that test.
class GuideWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // The size decides numbers expected further down. With the origin in the middle of the
        // screen, the top-right corner is at half of 1136 by 640, which is (568, 320). SceneMath
        // gets the same size below, and the two must stay equal.
        engine::Screen::SetResolution(1136, 640, false);
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        framework::ConfigTables::Instance().Reset();
        // The tip table is present but has no rows, so code that looks for it finds an empty table
        // instead of none.
        framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kTipTableName,
                                                             framework::Json::Deserialize("{}"));
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->Level = 10;
        // Map 60100 is the one on which LoadMapAssets does its work. The map asset test moves the
        // player away from it and back.
        own_->MapId = 60100;
        framework::DataManager::Instance().LocalPlayer = own_;
        uikit::InstallInputServices();
        root_ = uikit::UITools::CreateUI(false);
        // The root, the player data and the screen anchors are all set before the HUD is created
        // further down, so the HUD is built into a complete surrounding.
        ui::UIRoots::SetUIRoot(root_->gameObject());
        framework::SceneMath::ScreenWidth = 1136;
        framework::SceneMath::ScreenHeight = 640;
        framework::SceneContext::UiScale = 1.0f;
        framework::SceneContext::PeriodicActionRunning = false;
        // The fixture's handles hold the six anchors, while Place receives plain pointers.
        // TearDown therefore resets HudScreenAnchors before the engine shuts down.
        for (auto& a : anchors_) a = engine::GameObject::Create("Anchor");
        ui::HudScreenAnchors::Place(anchors_[0].get(), anchors_[1].get(), anchors_[2].get(), anchors_[3].get(),
                                    anchors_[4].get(), anchors_[5].get());
        RegisterModule82();
        hud_ = &Module82Controller::Create();
        // These resets come after the HUD has been created, so a test does not start with session,
        // shake or indicator state left by building it.
        GuideSession::ResetForTests();
        ui::PeriodicActionService::ResetForTests();
        ui::CameraShake::ResetForTests();
        scene::ActionIndicator::Reset();
    }
    void TearDown() override {
        // Session and HUD go first, while the registries, the UI root and the engine they were
        // built on still exist. The engine's shutdown stays last for the same reason.
        GuideSession::ResetForTests();
        Module82Controller::Destroy();
        // The controller's globals measured the screen: the next windows start at scale 1.
        framework::SceneContext::ContentScale = framework::SceneContext::DesignScale = 1;
        ui::HudScreenAnchors::Reset();
        ui::PeriodicActionService::ResetForTests();
        ui::CameraShake::ResetForTests();
        scene::ActionIndicator::Reset();
        framework::SceneContext::PeriodicActionRunning = false;
        framework::ResourceLoader::Instance().Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ConfigTables::Instance().Reset();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // Valid only between SetUp and TearDown: hud_ is a plain pointer to the controller that
    // Module82Controller::Destroy ends.
    Module82Panel& Panel() const { return *hud_->sidePanel; }
    engine::GameObject* Slot(int32_t i) const { return Panel().slots[i]->gameObject(); }
    // A request may still wait in the queue or may already be loading, so both places are
    // searched. Loads that have left both are not reported, which is why the test asks directly
    // after the operation, without an engine step in between.
    static bool Requested(const std::string& path) {
        const auto& loader = framework::ResourceLoader::Instance();
        if (loader.queued().count(path)) return true;
        for (const auto& request : loader.loading())
            if (request->path() == path) return true;
        return false;
    }

    // Must be declared before world_. Members are initialised in declaration order, and
    // IGuideWorld::Get() has to find the service already installed.
    engine::ScopedService<IGuideWorld> installed_{&GameGuideWorld()};
    IGuideWorld& world_ = IGuideWorld::Get();
    std::shared_ptr<framework::LocalPlayerData> own_;
    engine::Handle<uikit::UIRenderPanel> root_;
    engine::Handle<engine::GameObject> anchors_[6];
    Module82Controller* hud_ = nullptr;
};

}  // namespace

TEST_F(GuideWorld, ASlotHighlightPutsTheHintOnTheSlotAndTheTapRunsTheCallbackOnce) {
    // Confirms that the service lookup gives the game's own world, so the tests below exercise the
    // real operations and not a replacement.
    ASSERT_EQ(&world_, &GameGuideWorld());
    // The attack button, built, holds the class's basic attack: it is ready.
    engine::test::Step();
    Panel().slots[0]->SetData(31);
    int runs = 0;
    world_.HighlightSlot(0, [&] { ++runs; });
    ASSERT_TRUE(Panel().hint);
    // The hint becomes a child of the slot, so the position checked next is relative to the slot:
    // 260 units to its left, at the same height.
    EXPECT_EQ(Panel().hint->transform()->parent(), Slot(0)->transform());
    EXPECT_EQ(Panel().hint->transform()->localPosition(), engine::Vector3(-260, 0, 0));

    // The attack button's tap ends the hint and hands control back.
    Panel().OnAttackClick(Slot(0));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Panel().hint);
    // Neither a second tap nor a clear may run the callback again. Clearing does run a callback
    // that is still waiting, as the next test shows, but here the first tap has used it up.
    Panel().OnAttackClick(Slot(0));
    world_.ClearPanelGuide();
    EXPECT_EQ(runs, 1) << "the callback is kept for one tap";

    // The last highlight of a run carries no callback; the skip clears it.
    world_.HighlightSlot(0, nullptr);
    ASSERT_TRUE(Panel().hint);
    world_.ClearPanelGuide();
    EXPECT_FALSE(Panel().hint);
}

TEST_F(GuideWorld, AHighlightOutsideTheSlotsOnlyLogsAndAGuidedSkillKeepsTheHintHidden) {
    int runs = 0;
    // One index below the range, the first one past its end, and one far beyond it. kSlots is a
    // count, so the last valid index is kSlots - 1.
    for (int32_t slot : {-1, Module82Panel::kSlots, 40}) {
        world_.HighlightSlot(slot, [&] { ++runs; });
        EXPECT_FALSE(Panel().hint) << slot;
    }
    // Clearing would run a stored callback, so a count that stays at zero proves that the refused
    // highlights stored nothing.
    world_.ClearPanelGuide();
    EXPECT_EQ(runs, 0) << "no callback was kept";

    // While the guide session names a guided skill the clearing only hides.
    world_.HighlightSlot(2, [&] { ++runs; });
    ASSERT_TRUE(Panel().hint);
    // With a target item set, clearing leaves the hint object alive but inactive and keeps the
    // callback. Once the item is reset, the same call removes the hint and runs the callback, so
    // runs goes from 0 to 1.
    GuideSession::targetItem = "1001";
    world_.ClearPanelGuide();
    ASSERT_TRUE(Panel().hint);
    EXPECT_FALSE(Panel().hint->gameObject()->activeSelf());
    EXPECT_EQ(runs, 0);
    GuideSession::targetItem.reset();
    world_.ClearPanelGuide();
    EXPECT_FALSE(Panel().hint);
    EXPECT_EQ(runs, 1);
}

TEST_F(GuideWorld, EachOperationReachesItsPartOfTheGame) {
    // SetMainHudActive is given no object. The one made here carries the fixed name at index 15,
    // by which the operation can find it.
    auto mainHud = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[15]);
    auto pad = engine::GameObject::Create("Pad");
    pad->transform()->SetParent(root_->transform(), false);
    pad->AddComponent<boot::VirtualJoystick>();
    // The pad gets one engine step before its static instance is expected to be set. The hint rows
    // of the table read that instance.
    engine::test::Step();
    ASSERT_TRUE(boot::VirtualJoystick::instance);
    Module82Ui& tabs = *hud_->ui;

    // The rows run in order on the same objects, so the order matters: each row that shows or
    // removes something starts from the state left by the row before it. An empty act marks a row
    // that only checks what a getter returns.
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<bool()> reached;
    } cases[] = {
        {"the tab panel hidden", [&] { world_.SetModule82Hidden(true); },
         [&] { return !tabs.gameObject()->activeSelf(); }},
        {"the tab panel shown", [&] { world_.SetModule82Hidden(false); },
         [&] { return tabs.gameObject()->activeSelf(); }},
        {"the tab panel moved away and its rest position kept", [&] { world_.PlaceModule82Panel(0, -2000, 0); },
         [&] {
             // Both halves are needed: the panel itself must have moved, and the world must report
             // the new place as the rest position, without the z value.
             return tabs.transform()->localPosition() == engine::Vector3(-2000, 0, 0) &&
                    world_.Module82RestPosition() == engine::Vector2(-2000, 0);
         }},
        {"the skip button's anchor is the top-right screen anchor", [] {},
         [&] { return world_.SkipAnchor() == engine::Vector3(568, 320, 0); }},
        {"the hints' parent is the tab panel's page", [] {},
         [&] { return world_.HintParent() == tabs.ContentObject() && world_.HintParent() != nullptr; }},
        {"the main HUD object off", [&] { world_.SetMainHudActive(false); }, [&] { return !mainHud->activeSelf(); }},
        {"the main HUD object on", [&] { world_.SetMainHudActive(true); }, [&] { return mainHud->activeSelf(); }},
        {"the HUD overlay panel off", [&] { world_.SetHudOverlayActive(false); },
         [] { return !Module82PlayerInfo::Instance()->gameObject()->activeSelf(); }},
        {"the HUD overlay panel on", [&] { world_.SetHudOverlayActive(true); },
         [] { return Module82PlayerInfo::Instance()->gameObject()->activeSelf(); }},
        {"the action indicator's end state", [&] { world_.SetIndicatorState(3, false); },
         [] { return scene::ActionIndicator::Instance().GetState() == 3; }},
        {"the movement pad's hint shown", [&] { world_.ShowHint(); },
         [] { return boot::VirtualJoystick::instance->hint() != nullptr; }},
        {"the movement pad's hint removed", [&] { world_.HideHint(); },
         [] { return boot::VirtualJoystick::instance->hint() == nullptr; }},
    };
    // The check is an EXPECT, so a failing row is reported by its text and the remaining rows
    // still run.
    for (const auto& c : cases) {
        c.act();
        EXPECT_TRUE(c.reached()) << c.what;
    }
}

TEST_F(GuideWorld, TheMenuMarkerMarksTheAutoButtonAndItsTapRunsTheCallback) {
    // Declared before the scoped service so that it is destroyed after it. The service never
    // points to a mask that is already gone.
    RecordingMask mask;
    engine::ScopedService<ITouchMask> installedMask(&mask);
    int runs = 0;
    world_.MarkMenuButton(0.5f, [&] { ++runs; });
    ASSERT_TRUE(mask.region);
    EXPECT_EQ(mask.target, hud_->featureMenu->autoButton->gameObject());
    EXPECT_EQ(mask.region->Kind, 1);
    EXPECT_FLOAT_EQ(mask.delay, 0.5f);
    // The recording mask does not react to touches, so the test plays the tap by calling the
    // region's callback itself.
    mask.region->Callback();
    EXPECT_EQ(runs, 1);
}

TEST_F(GuideWorld, TheDetailPanelIsTheGuidedItemPanelWithItsCallback) {
    RecordingPanels panels;
    engine::ScopedService<IGuideItemPanels> installedPanels(&panels);
    int closed = 0;
    world_.ShowDetailPanel("title", "item7", "caption", [&] { ++closed; });
    EXPECT_EQ(panels.title, "title");
    EXPECT_EQ(panels.id, "item7");
    EXPECT_EQ(panels.text, "caption");
    // These are the three flags the world chooses on its own. ShowDetailPanel takes no flags from
    // its caller, so a change to them shows up here.
    EXPECT_EQ(panels.flags, (std::vector<bool>{false, true, true}));
    // Checked before the call because calling an empty std::function throws.
    ASSERT_TRUE(panels.done);
    panels.done();
    EXPECT_EQ(closed, 1);
}

TEST_F(GuideWorld, TheCameraRigIsPlacedAndShaken) {
    auto rig = engine::GameObject::Create("Rig");
    auto controller = engine::GameObject::Create("SceneController");
    // The rig is reached as the parent of the controller's object. Without this parent there would
    // be nothing for the operations to move or shake.
    controller->transform()->SetParent(rig->transform(), false);
    RigScene scene;
    scene.controller = controller.get();
    engine::ScopedService<framework::ICameraRigScene> installedScene(&scene);

    world_.PlaceCameraRig(engine::Vector3(4216, 0, 658));
    EXPECT_EQ(rig->transform()->localPosition(), engine::Vector3(4216, 0, 658));
    // Counted beforehand so that the check measures only what the shake adds: exactly one more
    // tween on the rig.
    const int32_t before = tween::TweenEngine::CountAll(rig);
    world_.ShakeCamera(3, 3.0f);
    EXPECT_EQ(tween::TweenEngine::CountAll(rig), before + 1) << "the shake runs on the rig";
}

TEST_F(GuideWorld, MapAssetsLoadOnTheIntroductoryMapOnly) {
    // The path stays that of map 60100, asset 2, in both halves; only the player's own map
    // changes. The refused case must come first, because after a successful request the path would
    // already be found in the loader.
    const std::string path = framework::AssetPaths::LocatePath(scene::SceneState::MapAssetPath(60100, 2));
    own_->MapId = 10100;
    world_.LoadMapAssets(60100, 2);
    EXPECT_FALSE(Requested(path)) << "another map asks for nothing";
    own_->MapId = 60100;
    world_.LoadMapAssets(60100, 2);
    EXPECT_TRUE(Requested(path));
}

TEST_F(GuideWorld, TheHoldKeepsThePeriodicActionsFromStartingUntilTheyStop) {
    auto& service = ui::PeriodicActionService::Instance();
    world_.HoldPeriodicActions();
    EXPECT_TRUE(framework::SceneContext::PeriodicActionRunning);
    EXPECT_TRUE(service.paused);
    // A start would show by ending the pause. That paused stays true is the proof that the hold
    // wins.
    service.Start();
    EXPECT_TRUE(service.paused) << "a start while held does nothing";

    // Disabling also ends the pause. Enabling again before the stop means that the last two checks
    // cover a stop that follows an enable.
    world_.SetPeriodicEnabled(false);
    EXPECT_FALSE(service.paused);
    world_.SetPeriodicEnabled(true);
    world_.StopPeriodicActions();
    EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning);
    EXPECT_FALSE(service.paused);
}

TEST_F(GuideWorld, TheQuestWaitPausesTheMainScenesTargetingAndPutsItBackEveryTenTicks) {
    scene::MainScene* main = scene::MainScene::Create();
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    // Listeners compare equal by object and method, so these two values serve both to add an entry
    // and to find it again in the channel.
    const framework::ChannelListener everyday(main, &scene::MainScene::AutoTarget);
    const framework::ChannelListener arena(main, &scene::MainScene::AutoTargetArena);
    const struct {
        const char* map;
        framework::ChannelListener listener;
        framework::ChannelListener other;
    } cases[] = {{"10100", everyday, arena}, {"40003", arena, everyday}};
    for (const auto& c : cases) {
        // The map text selects which targeting method is paused and put back: AutoTarget for
        // "10100", AutoTargetArena for "40003".
        framework::SceneMath::MapIdText = c.map;
        // Added by hand so that the pause has something to remove. Without it the check after the
        // pause would pass even if nothing had been done.
        channel->AddListener(5, 0, c.listener, nullptr, -1);
        world_.SetMainScenePeriodic(false);
        EXPECT_FALSE(channel->HasListener(c.listener)) << c.map;
        world_.SetMainScenePeriodic(true);
        EXPECT_TRUE(channel->HasListener(c.listener)) << c.map;
        EXPECT_FALSE(channel->HasListener(c.other)) << c.map;
        // The loop checks only entries that match, and would pass with none. The HasListener check
        // above makes sure there is one.
        for (const auto& e : channel->Entries())
            if (e.Callback == c.listener) EXPECT_EQ(e.Interval, 10) << c.map;
        // Needed for the next row, which expects the other listener to be absent, and that is the
        // one this row has just put back.
        channel->RemoveListener(c.listener);
    }
    // MapIdText is static and the fixture does not reset it, so the default is restored here,
    // before the main scene is destroyed.
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
    scene::MainScene::Destroy();
}

TEST_F(GuideWorld, TheSkipButtonStandsOnTheMainUisHostBelowTheTopRightAnchor) {
    // The step is started directly, with an empty record, instead of through the guide session, so
    // only the placing of the button is tested.
    auto skip = std::make_shared<SkipButtonStep>();
    skip->Record = std::make_shared<Module96Params>();
    skip->Start();
    ASSERT_TRUE(skip->Button);
    EXPECT_EQ(skip->Button->gameObject()->name(), names::kGuideSkipButtonName);
    // The host is two levels above the button, and the HUD's root is one level above the host. An
    // extra object between them would break both checks.
    EXPECT_EQ(skip->Button->transform()->parent()->parent()->gameObject(), ui::GameObjectUtil::FindCached7());
    EXPECT_EQ(skip->Button->transform()->parent()->parent()->parent(), hud_->root->transform())
        << "the host goes with the HUD";
    // The anchor at (568, 320) less 100 on each axis gives (468, 220). The z of -10 sets the
    // button apart from the anchor's own depth of 0.
    EXPECT_EQ(skip->Button->transform()->localPosition(), engine::Vector3(468, 220, -10));
}
