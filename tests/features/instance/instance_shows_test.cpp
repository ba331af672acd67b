// The scene-instance feature's timed shows on the development bundles: the
// model show a map entry starts (what it hides and moves, the overlay wait,
// its clip timeline, the skip and the end that restores the scene), the
// stage show (the models' chain onto the seats, the failures, the guide's
// hook) and the paged card selector (pages, cards, swipes).
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstanceNames.h"
#include "features/instance/InstanceServices.h"
#include "features/instance/InstanceShows.h"
#include "features/instance/PagedCardSelector.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHub.h"
#include "features/settings/GameSettings.h"
#include "features/windows/TouchMask.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/entity/SceneLookups.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;
namespace n = features::names;

namespace {

// A path counts as requested while it waits in the queue or is already loading, so the answer does
// not depend on how far the loader has got. After a Reset of the loader an old request is no
// longer found here.
bool Requested(const std::string& path) {
    const auto& loader = framework::ResourceLoader::Instance();
    if (loader.queued().count(path)) return true;
    for (const auto& request : loader.loading())
        if (request->path() == path) return true;
    return false;
}

// Drives the main channel by hand, with no frame of the engine in between. What needs a frame,
// such as the removal of a destroyed object, needs engine::test::Step as well.
void Ticks(int32_t count) {
    for (int32_t i = 0; i < count; ++i) framework::EventChannels::Get(framework::kMainChannelName)->Tick();
}

// A bundle of the development sample as the loader hands it over, under the
// path the show asked for.
framework::LoadParam DevBundle(const char* folder, const char* name) {
    // The file is read from the sample at once, without going through the loader. A test therefore
    // decides on which tick a load arrives, by passing the result to the show's own load callback.
    framework::LoadParam p;
    p.path = framework::AssetPaths::BundlePath(name, folder);
    std::string error;
    p.bundle = engine::AssetBundle::LoadFromFile(
        std::filesystem::path(DEVDATA_DIR) / "res" / folder / (std::string(name) + ".iphone.assetbundle"), &error);
    // An ASSERT needs a function returning void, so a file that cannot be read is recorded as a
    // failure here and the caller still gets a param, with an empty bundle.
    EXPECT_TRUE(p.bundle) << name << ": " << error;
    return p;
}

// The scene, the local player, the settings and the loader are reached through process-wide
// objects, so this fixture sets them up before a test and clears them after it. Derived fixtures
// run this SetUp first and this TearDown last, because their own objects need the engine and the
// UI root.
class ShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own_;
        framework::ResourceLoader::Instance().Reset();
        GameSettings::Reset();
        // Switched on explicitly, so that a test which finds it off during a show sees the show's
        // muting and not a starting value.
        GameSettings::Instance().Data().SetChannel1On(true);
        ui::LoadingOverlay::showing = false;
        scene::SceneState::ResetAllForTests();
    }
    // The order matters: bundles are unloaded and the shows dropped while the engine still runs,
    // and the engine's shutdown comes last because the steps before it may still touch game
    // objects.
    void TearDown() override {
        // Empty bundles are passed over, so a test may load neither of them, or may unload one
        // itself and clear the member.
        for (auto* bundle : {&stage_.bundle, &model_.bundle})
            if (*bundle) (*bundle)->Unload(true);
        ModelShowSequence::ResetForTests();
        StageShowSequence::ResetForTests();
        ui::LoadingOverlay::showing = false;
        scene::SceneState::ResetAllForTests();
        GameSettings::Reset();
        framework::ResourceLoader::Instance().Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        ui::GameObjectUtil::ResetCache();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    static bool Channel1() { return GameSettings::Instance().Data().IsChannel1On(); }

    // Parent of the widgets the tests add by hand, and the object registered as the UI root.
    engine::Handle<uikit::UIRenderPanel> root_;
    // Shared with the DataManager, so a test can change the player's map after SetUp and the code
    // under test sees it.
    std::shared_ptr<framework::LocalPlayerData> own_;
    framework::LoadParam stage_, model_;
};

// ---------------------------------------------------------------- model show

class ModelShowTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        // The tests use these by index: 0 and 2 are the objects the show hides, 1 is the one it
        // moves aside. The show gets no handle to them, so they must carry these names before it
        // is launched.
        for (const char* name : {n::kModelShowHiddenA, n::kModelShowMoved, n::kModelShowHiddenB})
            objects_.push_back(engine::GameObject::Create(name));
        // The skip button stands under the anchor's parent.
        skipParent_ = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
        // The anchor is a child of skipParent_, and the skip button is expected beside the anchor,
        // not under it.
        ui::UIFactory::AddChildAt(skipParent_.get(), 0, 0, 0)->SetName(n::kModelShowSkipAnchor);
    }
    // Looked up afresh on each call, because the model arrives late and is dropped at the end.
    // Without a model the result is null, so a test asserts on it once before using it.
    engine::Animation* Clips() {
        return show_->model ? show_->model->GetComponent<engine::Animation>().get() : nullptr;
    }
    // The show begun, the overlay gone, the stage placed.
    void StageUp() {
        // Launches the show directly, without the map entry's hook. The two ticks let the overlay
        // wait run before the stage is handed over. Later tick counts start at OnStageLoaded, not
        // at the launch.
        show_ = ModelShowSequence::Launch();
        Ticks(2);
        stage_ = DevBundle(n::kModelShowStageFolder, n::kModelShowStageBundle);
        show_->OnStageLoaded(stage_);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(show_->stage);
    }

    std::vector<engine::Handle<engine::GameObject>> objects_;
    engine::Handle<engine::GameObject> skipParent_;
    std::shared_ptr<ModelShowSequence> show_;
};

TEST_F(ModelShowTest, TheMapEntryStartsItAndTheStageLoadsOnceTheOverlayHasGone) {
    support::NotificationRecorder windows({framework::kWindowOpen.Name()});
    // Started first, so that finding the automatic play stopped further down is the work of the
    // show.
    ui::PeriodicActionService::Instance().Start();
    InstallInstanceViewServices();
    scene::SceneState::PendingViewName = scene::names::kPendingSceneInstanceView;
    ui::LoadingOverlay::showing = true;
    RequestHubSceneHooks hooks;
    hooks.ShowSceneInstanceView();
    // The hook returns nothing, so the running show is fetched through Current.
    show_ = ModelShowSequence::Current();
    ASSERT_TRUE(show_) << "the scene-instance view is the model show";
    EXPECT_FALSE(objects_[0]->activeSelf());
    EXPECT_EQ(objects_[1]->transform()->localPosition(), engine::Vector3(2000, 0, 0)) << "moved aside";
    EXPECT_FALSE(objects_[2]->activeSelf());
    EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning) << "the automatic play stops for the show";

    // Far more ticks than the two that suffice once the overlay has gone, so it is the overlay
    // that holds the load back and not a delay.
    Ticks(40);
    EXPECT_FALSE(Requested(ModelShowSequence::StagePath())) << "nothing while the overlay shows";
    EXPECT_TRUE(windows.entries.empty());
    ui::LoadingOverlay::showing = false;
    Ticks(1);
    Ticks(1);
    EXPECT_TRUE(Requested(ModelShowSequence::StagePath())) << "on the first poll after it went";
    ASSERT_EQ(windows.entries.size(), 1u);
    const auto* close = windows.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(*close, (framework::WindowOpenRequest{n::kModule42WindowName, -1, 2, {}})) << "Module42's closed";
    // Empties the loader, so the first request cannot be mistaken for a second one. If the poll
    // went on after its first success, the path would turn up again within the next 20 ticks.
    framework::ResourceLoader::Instance().Reset();
    Ticks(20);
    EXPECT_FALSE(Requested(ModelShowSequence::StagePath())) << "only once";
    EXPECT_EQ(windows.entries.size(), 1u);
}

TEST_F(ModelShowTest, TheClipsAndTheSkipFollowTheirTicksAndTheEndRestoresTheScene) {
    support::NotificationRecorder sent({HubNote::Command10400915.Name()});
    // Filled in although StageUp bypasses the hook: the check at the end that the name is empty
    // proves something only if it was set before.
    scene::SceneState::PendingViewName = scene::names::kPendingSceneInstanceView;
    StageUp();
    EXPECT_EQ(show_->stage->name(), n::kModelShowStageObject);
    engine::Transform* eye = show_->stage->transform()->Find(n::kModelShowCameraChild);
    ASSERT_NE(eye, nullptr);
    EXPECT_FLOAT_EQ(eye->gameObject()->GetComponent<engine::Camera>()->depth(), -1);
    // A frame has to pass before the removed listener is really gone; right after the stage's
    // placement its handle could still be valid.
    engine::test::Step(1);
    EXPECT_FALSE(eye->gameObject()->GetComponent<engine::AudioListener>()) << "the stage's listener goes";
    EXPECT_FALSE(Channel1()) << "muted while the show plays";
    EXPECT_EQ(objects_[1]->transform()->localPosition(), engine::Vector3(0, 0, 0)) << "back once the stage is up";
    EXPECT_TRUE(Requested(ModelShowSequence::ModelPath()));
    ASSERT_TRUE(show_->skipButton);
    EXPECT_EQ(show_->skipButton->gameObject()->transform()->parent(), skipParent_->transform());
    EXPECT_FALSE(show_->skipButton->gameObject()->activeSelf());

    // Separates the two time bases: from here a tick counted from the model's load is ten less
    // than the same tick counted from the stage's placement.
    Ticks(10);
    model_ = DevBundle(n::kModelShowModelFolder, n::kModelShowModel);
    show_->OnModelLoaded(model_);
    ASSERT_NE(Clips(), nullptr);
    // Ticks counted from the model's load for the clips, from the stage's
    // placement for the skip and the end; a listener fires on the tick after
    // its interval (its first tick starts the count).
    struct Step {
        int32_t ticks;
        const char* clip;
        bool skipShown;
    } steps[] = {{45, n::kModelShowClipB, false}, {1, n::kModelShowClipA, false},  {29, n::kModelShowClipA, false},
                 {1, n::kModelShowClipB, false},  {14, n::kModelShowClipB, false}, {1, n::kModelShowClipB, true}};
    // Running total of ticks since the model. The rows stop at 45, 46, 75, 76, 90 and 91, the last
    // tick before a change and the change itself: clip B up to 45, clip A from 46 to 75, clip B
    // again from 76. The skip is still hidden at 90 + 10 = 100 ticks after the stage and shows at
    // 101.
    int32_t at = 0;
    for (const Step& s : steps) {
        Ticks(s.ticks);
        at += s.ticks;
        EXPECT_TRUE(Clips()->IsPlaying(s.clip)) << "tick " << at << " after the model";
        EXPECT_EQ(show_->skipButton->gameObject()->activeSelf(), s.skipShown) << "tick " << at + 10;
    }
    // The loop ended at 91 + 10 = 101 ticks after the stage. Another 331 - 101 - 1 = 229 make 330,
    // where the show must still run; the single tick below is the 331st and ends it.
    Ticks(331 - 101 - 1);
    EXPECT_FALSE(show_->finished);
    EXPECT_TRUE(sent.entries.empty());
    Ticks(1);
    EXPECT_TRUE(show_->finished) << "330 ticks after the stage (its listener's 331st)";
    EXPECT_FALSE(show_->stage);
    EXPECT_FALSE(show_->model);
    EXPECT_FALSE(show_->skipButton);
    EXPECT_TRUE(objects_[0]->activeSelf());
    EXPECT_TRUE(objects_[2]->activeSelf());
    EXPECT_TRUE(Channel1()) << "channel 1 as it was";
    EXPECT_TRUE(scene::SceneState::PendingViewName.empty()) << "the next entry does not play it again";
    EXPECT_EQ(sent.entries.size(), 1u);
}

TEST_F(ModelShowTest, ASkipEndsItOnceAndNoClipPlaysAfterTheEnd) {
    support::NotificationRecorder sent({HubNote::Command10400915.Name()});
    StageUp();
    model_ = DevBundle(n::kModelShowModelFolder, n::kModelShowModel);
    show_->OnModelLoaded(model_);
    // Copied before the end, since the show clears its own handle when it finishes. The copy shows
    // when the object itself is destroyed.
    engine::Handle<engine::GameObject> model = show_->model;
    // No tick passed between the stage and the model here, so 101 ticks from either bring up the
    // skip button.
    Ticks(101);
    ASSERT_TRUE(show_->skipButton->gameObject()->activeSelf());
    show_->skipButton->onClick(show_->skipButton->gameObject());
    EXPECT_TRUE(show_->finished);
    // The handler is called directly because the button is already gone from the show. A press
    // that arrives after the end must neither crash nor send the note again.
    show_->SkipClicked(nullptr);
    // Reaches tick 501 after the stage, well past the 331st, where the end listener would fire if
    // it were still registered.
    Ticks(400);
    EXPECT_EQ(sent.entries.size(), 1u) << "the skip, a second press and the end listener: one end";
    engine::test::Step(1);
    EXPECT_FALSE(model) << "the model is gone at the frame's end";
}

TEST_F(ModelShowTest, AFailedLoadEndsItAndLeavesChannel1AsItWas) {
    support::NotificationRecorder sent({HubNote::Command10400915.Name()});
    // The two rows for the stage differ in channel 1 alone: the end has to put back the earlier
    // value, and one that simply switched the channel on would fail the second row. The third row
    // fails with the stage already placed.
    const struct {
        const char* when;
        bool stageUp;
        bool channel1;
    } cases[] = {
        {"the stage's load", false, true}, {"the stage's load", false, false}, {"the model's load", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.when) + (c.channel1 ? ", channel 1 on" : ", channel 1 off"));
        // Set before the launch, so the show finds this value and has to return to it.
        GameSettings::Instance().Data().SetChannel1On(c.channel1);
        show_ = ModelShowSequence::Launch();
        Ticks(2);
        if (c.stageUp) {
            stage_ = DevBundle(n::kModelShowStageFolder, n::kModelShowStageBundle);
            show_->OnStageLoaded(stage_);
        }
        framework::LoadRequest failed(framework::LoadKind::Bundle, ModelShowSequence::StagePath(), 2);
        show_->OnLoadFailed(failed);
        EXPECT_TRUE(show_->finished);
        EXPECT_EQ(Channel1(), c.channel1);
        EXPECT_TRUE(objects_[0]->activeSelf());
        EXPECT_EQ(objects_[1]->transform()->localPosition(), engine::Vector3(0, 0, 0));
        // Longer than the 331 ticks of a full show, so an end listener left over from this round
        // would add a note to the count checked after the loop.
        Ticks(340);
        // A model that arrives after the end is not placed.
        model_ = DevBundle(n::kModelShowModelFolder, n::kModelShowModel);
        show_->OnModelLoaded(model_);
        EXPECT_FALSE(show_->model);
        // Each round loads its bundles anew, so they are unloaded here. The members are then
        // cleared, which keeps TearDown from unloading them a second time.
        model_.bundle->Unload(true);
        model_.bundle = {};
        if (stage_.bundle) stage_.bundle->Unload(true);
        stage_.bundle = {};
    }
    EXPECT_EQ(sent.entries.size(), 3u) << "one end each";
}

// ---------------------------------------------------------------- stage show

class StageShowTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        hub_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[4]);
        // Reuses an entity parent that the lookup already finds, so that the scene does not hold
        // two and the show hides the one the test looks at.
        entities_ = scene::SceneLookups::FindEntityParent();
        if (!entities_) entities_ = engine::GameObject::Create(scene::names::kEntityParent);
        // The main screen's skip host under its anchors.
        anchors_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[7]);
        engine::Handle<engine::GameObject> parent = anchors_;
        // Each new object becomes the parent of the next, which gives SkipHost with Anchor below
        // it. The check after the loop ties these literals to the path constant: if the constant
        // changes, this hierarchy has to change too.
        for (const char* part : {"SkipHost", "Anchor"}) {
            parent = ui::UIFactory::AddChildAt(parent.get(), 0, 0, 0);
            parent->SetName(part);
        }
        EXPECT_EQ(std::string(n::kGuideSkipHostPath), "SkipHost/Anchor");
    }
    void StageUp() {
        show_ = StageShowSequence::Launch();
        Ticks(2);
        stage_ = DevBundle(n::kStageShowStageFolder, n::kStageShowStageBundle);
        show_->OnStageLoaded(stage_);
        ASSERT_TRUE(show_->stage);
    }
    // Answers the load the show is waiting for now. currentModel has to be read before
    // OnModelLoaded, because that call moves the chain on to the next name.
    void LoadModel() {
        const bool main = show_->currentModel == n::kStageShowMainModel;
        framework::LoadParam p =
            DevBundle(main ? n::kStageShowMainFolder : n::kStageShowSecondaryFolder, show_->currentModel.c_str());
        show_->OnModelLoaded(p);
        // Kept until TearDown, since the placed models come from these bundles and the base
        // fixture looks after just one stage and one model bundle.
        bundles_.push_back(p.bundle);
    }
    // The bundles go before the base class shuts the engine down. The guide's values are static
    // and would otherwise carry over into the next test.
    void TearDown() override {
        for (auto& b : bundles_)
            if (b) b->Unload(true);
        GuideSession::guideName.reset();
        GuideSession::sceneGuideState = -1;
        ShowTest::TearDown();
    }

    engine::Handle<engine::GameObject> hub_, entities_, anchors_;
    std::vector<engine::Handle<engine::AssetBundle>> bundles_;
    std::shared_ptr<StageShowSequence> show_;
};

TEST_F(StageShowTest, TheLeadStandsAtTheRootAndTheGuardsTakeSeatsOneToFive) {
    EXPECT_EQ(StageShowSequence::SeatPath(1), "seats/seat1/spot1");
    EXPECT_EQ(StageShowSequence::SeatPath(5), "seats/seat5/spot5");
    // The list starts with six entries and has one left after the whole chain, so five names are
    // used up, one for each guard. The lead is not among them.
    StageShowSequence fresh;
    EXPECT_EQ(fresh.pendingModels,
              (std::vector<std::string>{"", n::kStageShowSecondaryModel, n::kStageShowSecondaryModel,
                                        n::kStageShowSecondaryModel, n::kStageShowSecondaryModel,
                                        n::kStageShowSecondaryModel}));

    StageUp();
    EXPECT_TRUE(scene::SceneState::InputBlocked) << "the scene holds the own character";
    EXPECT_FALSE(hub_->activeSelf());
    EXPECT_FALSE(entities_->activeSelf());
    EXPECT_FALSE(ui::GameObjectUtil::FindCached1()->activeSelf()) << "the UI root";
    EXPECT_EQ(show_->currentModel, n::kStageShowMainModel);
    EXPECT_TRUE(Requested(StageShowSequence::ModelPath(n::kStageShowMainModel)));
    // One lead and five guards. Each pass loads whatever the previous one made current, so the
    // calls cannot be reordered or made in parallel.
    for (int32_t i = 0; i < 6; ++i) LoadModel();
    ASSERT_EQ(show_->models.size(), 6u);
    ASSERT_TRUE(show_->mainModel);
    EXPECT_EQ(show_->mainModel->transform()->parent(), nullptr);
    EXPECT_EQ(show_->mainModel->transform()->localScale(), engine::Vector3(1, 1, 1));
    // Starts at 1 because models[0] is the lead, which loads first and has no seat. From there the
    // index in models is also the seat's number.
    for (int32_t k = 1; k <= 5; ++k) {
        engine::Transform* seat = show_->stage->transform()->Find(StageShowSequence::SeatPath(k));
        ASSERT_NE(seat, nullptr) << k;
        EXPECT_EQ(show_->models[size_t(k)]->transform()->parent(), seat) << k;
        // Checks the whole chain of parents, as a seat that is active itself would still be
        // invisible under a hidden one.
        EXPECT_TRUE(seat->gameObject()->activeInHierarchy()) << "the seat is shown " << k;
        EXPECT_EQ(show_->models[size_t(k)]->transform()->localScale(), engine::Vector3(0.01f, 0.01f, 0.01f));
    }
    for (const auto& m : show_->models)
        EXPECT_EQ(m->GetComponentInChildren<engine::Animator>(true)->GetInteger(n::kStageShowStateParameter), 0);
    EXPECT_EQ(show_->loadedPaths.size(), 6u);
    EXPECT_EQ(show_->pendingModels.size(), 1u) << "the chain ends with one name left";

    show_->PlayAnimationAll();
    for (const auto& m : show_->models) EXPECT_TRUE(m->GetComponent<engine::Animation>()->IsPlaying(n::kStageShowClip));
}

TEST_F(StageShowTest, ItEndsAt750TicksOnceAndRestoresTheScene) {
    support::NotificationRecorder sent({HubNote::Command10400915.Name()});
    StageUp();
    // Just the lead is loaded, so the show ends with guards still outstanding and has to clean up
    // a chain that is only partly done.
    LoadModel();
    Ticks(100);
    EXPECT_FALSE(show_->skipButton->gameObject()->activeSelf());
    Ticks(1);
    EXPECT_TRUE(show_->skipButton->gameObject()->activeSelf()) << "the skip after 100 ticks";
    // 100 + 1 + 649 = 750 ticks since the stage, and the show still runs; the next tick, the
    // 751st, ends it.
    Ticks(649);
    EXPECT_FALSE(show_->finished);
    Ticks(1);
    EXPECT_TRUE(show_->finished);
    EXPECT_FALSE(show_->stage);
    EXPECT_FALSE(show_->mainModel);
    EXPECT_TRUE(hub_->activeSelf());
    EXPECT_TRUE(entities_->activeSelf());
    EXPECT_TRUE(ui::GameObjectUtil::FindCached1()->activeSelf());
    EXPECT_FALSE(scene::SceneState::InputBlocked);
    EXPECT_TRUE(Channel1());
    EXPECT_TRUE(show_->loadedPaths.empty()) << "the models' bundles released";
    // A direct call after the timed end: it must return without sending a second note.
    show_->Finish();
    EXPECT_EQ(sent.entries.size(), 1u);
}

TEST_F(StageShowTest, AFailureBeforeTheSkipLeavesNoButtonToShow) {
    support::NotificationRecorder sent({HubNote::Command10400915.Name()});
    GameSettings::Instance().Data().SetChannel1On(false);
    StageUp();
    framework::LoadRequest failed(framework::LoadKind::Bundle, StageShowSequence::ModelPath(n::kStageShowMainModel), 2);
    show_->OnLoadFailed(failed);
    EXPECT_FALSE(show_->skipButton);
    EXPECT_FALSE(Channel1()) << "channel 1 as it was";
    // Passes both tick 101, where the skip button would be shown, and tick 751, where the timed
    // end would run. Neither may act on a show that has already finished.
    Ticks(800);
    EXPECT_EQ(sent.entries.size(), 1u) << "the 750-tick end does not run again";
    EXPECT_TRUE(scene::SceneState::PendingViewName.empty());
}

TEST_F(StageShowTest, TheGuideMarksTheMainScreensButtonOnlyWhenItsSceneStepWaits) {
    struct Button : IShowGuideButton {
        engine::Handle<engine::GameObject> button = engine::GameObject::Create("toggle");
        engine::GameObject* GuideButton() override { return button.get(); }
    } button;
    // Declared after the button, so it is destroyed first and the slot does not outlive the object
    // it points to.
    engine::ScopedService<IShowGuideButton> slot{&button};
    // The first row meets every condition. Each row below it breaks exactly one: the map, the
    // active guide, the waiting state, the jump block. A row that fails therefore names the
    // condition that is not respected.
    const struct {
        bool active;
        int32_t map, state;
        bool blocked, marked;
    } cases[] = {{true, 20001, 0, false, true},
                 {true, 20000, 0, false, false},
                 {false, 20001, 0, false, false},
                 {true, 20001, -1, false, false},
                 {true, 20001, 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << ", map " << c.map << ", state " << c.state
                                        << ", blocked " << c.blocked);
        // Cleared for each row, because the button marked by the first row would otherwise still
        // be the last target in the rows that expect no mark.
        GuideSession::lastTarget = {};
        if (c.active)
            GuideSession::guideName = "guide";
        else
            GuideSession::guideName.reset();
        own_->MapId = c.map;
        GuideSession::sceneGuideState = c.state;
        scene::SceneState::JumpBlocked = c.blocked;
        StageShowSequence::GuideHook();
        EXPECT_EQ(GuideSession::lastTarget.get() == button.button.get(), c.marked);
    }
    // The last row leaves the block on.
    scene::SceneState::JumpBlocked = false;
}

// ---------------------------------------------------------------- card selector

class CardSelectorTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        selector_ = ui::UIFactory::AddChildComponent<PagedCardSelector>(root_->gameObject(), 0, 0, 0);
        // Eight records fill two pages of four. Between them they cover a missing star or mark, a
        // zero, and a star count given as text, which are the inputs that decide what a card
        // shows.
        const char* rows[8] = {R"({"star":1,"mark":1})",   R"({"star":2})", R"({"star":3,"mark":0})", R"({"mark":1})",
                               R"({"star":"2","mark":1})", R"({"star":0})", R"({"star":3})",          R"({})"};
        for (const char* row : rows)
            items_.push_back(std::make_shared<framework::JsonValue>(framework::Json::Deserialize(row)));
        selector_->SetItems(items_);
        // Installed after SetItems, so a choice made while the items are being set is not recorded
        // in chosen_.
        selector_->selectionCallback =
            uikit::UIObjectEventHandler::Callback([this](engine::GameObject* card) { chosen_.push_back(card); });
        engine::test::Step(2);
    }
    // The last swipe test leaves the touch mask on, and the mask is static, so it is cleared here
    // along with the input state.
    void TearDown() override {
        engine::Input::Reset();
        TouchMask::IsShowing = false;
        ShowTest::TearDown();
    }
    // Takes a card's place on the page, not an item's index: on the second page Card(2) stands for
    // item 6.
    engine::GameObject* Card(int32_t i) { return selector_->cards[size_t(i)]->gameObject(); }
    // A widget that was not created counts as hidden, the same as one that is switched off.
    static bool Shown(const engine::Handle<ui::GameSprite>& s) { return s && s->gameObject()->activeSelf(); }
    std::vector<bool> Stars(int32_t i) {
        const SelectorCard& c = *selector_->cards[size_t(i)];
        return {Shown(c.star1), Shown(c.star2), Shown(c.star3)};
    }
    // A press at the screen's left edge (x, 5), moved by dx in the next
    // frame and let go in the one after.
    static void Swipe(float x, float dx) {
        // A negative dx asks for the next page, a positive one for the previous. The steps advance
        // frames and not the channel, so the tick counts in the tests begin after the release.
        for (auto [type, at] :
             {std::pair{engine::InputEvent::Type::MouseDown, x}, std::pair{engine::InputEvent::Type::MouseMove, x + dx},
              std::pair{engine::InputEvent::Type::MouseUp, x + dx}}) {
            engine::InputEvent e;
            e.type = type;
            e.position = engine::Vector2(at, 5);
            engine::InputEvents::Push(e);
            engine::test::Step(1);
        }
    }

    engine::Handle<PagedCardSelector> selector_;
    std::vector<SelectorItem> items_;
    std::vector<engine::GameObject*> chosen_;
};

TEST_F(CardSelectorTest, ItLaysOutFourCardsTwoDotsAndHiddenArrows) {
    ASSERT_EQ(selector_->cards.size(), 4u);
    // The outer cards share one portrait and the inner two the other; the second and fourth cards
    // are mirrored, which shows below as a scale of -1 in x.
    const struct {
        float x, y;
        const char* portrait;
        bool mirrored;
        engine::Vector2 portraitAt;
        float markerY;
    } cards[] = {{-181, 0, n::kSelectorPortraitA, false, {-25, 17}, 121},
                 {-57, -5, n::kSelectorPortraitB, true, {-11, 17}, -70},
                 {68, -5, n::kSelectorPortraitB, false, {9, 16}, 108},
                 {187, 2, n::kSelectorPortraitA, true, {28, 15}, -62}};
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SelectorCard& c = *selector_->cards[size_t(i)];
        EXPECT_EQ(c.transform()->localPosition(), engine::Vector3(cards[i].x, cards[i].y, 0));
        EXPECT_EQ(c.portraitName, cards[i].portrait);
        EXPECT_TRUE(c.ready);
        const engine::Vector3 p = c.portrait->transform()->localPosition();
        EXPECT_EQ(engine::Vector2(p.x, p.y), cards[i].portraitAt);
        EXPECT_EQ(c.portrait->transform()->localScale().x, cards[i].mirrored ? -1 : 1);
        EXPECT_EQ(c.portrait->GetSpritePath(), PagedCardSelector::ImagePath(cards[i].portrait))
            << "from the selector's own bundle";
        EXPECT_EQ(c.marker->transform()->localPosition().y, cards[i].markerY);
        EXPECT_EQ(c.gameObject()->GetComponent<engine::BoxCollider>()->size(), engine::Vector3(115, 320, 0));
    }
    const SelectorCard& second = *selector_->cards[1];
    EXPECT_EQ(second.star1->transform()->localPosition(), engine::Vector3(29, 111, 0));
    EXPECT_EQ(second.star3->transform()->localPosition(), engine::Vector3(29, 39, 0));
    ASSERT_EQ(selector_->pageDots.size(), 2u);
    EXPECT_EQ(selector_->pageDots[1]->transform()->localPosition(), engine::Vector3(30, -220, 0));
    // The next arrows are held as components and the previous ones as game objects, hence the
    // different ways to reach them.
    for (auto* arrow : {selector_->arrowNextA->gameObject(), selector_->arrowNextB->gameObject(),
                        selector_->arrowPrevA.get(), selector_->arrowPrevB.get()})
        EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(selector_->arrowPrevA->transform()->localScale(), engine::Vector3(-1, 1, 1));
}

TEST_F(CardSelectorTest, ChoosingAnIndexShowsItsPageAndHighlightsItsCard) {
    // With four cards to a page, index 6 is page 6 / 4 = 1 and card 6 % 4 = 2. Turning the page
    // chooses its first card, so the callback runs twice.
    selector_->SetSelectedIndex(6);
    EXPECT_EQ(selector_->currentPage, 1);
    EXPECT_EQ(selector_->SelectedIndex(), 6);
    EXPECT_EQ(selector_->SelectedItem(), items_[6]);
    EXPECT_EQ(chosen_, (std::vector<engine::GameObject*>{Card(0), Card(2)})) << "the page's first card, then card 2";
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(selector_->cards[size_t(i)]->portrait->GetColor().a, i == 2 ? 1.0f : 0.1f) << i;
    EXPECT_EQ(selector_->pageDots[1]->GetSpriteName(), n::kSelectorDotOn);
    EXPECT_EQ(selector_->pageDots[0]->GetSpriteName(), n::kSelectorDotOff);
    EXPECT_EQ(selector_->pagePicture->GetName(), framework::AssetPaths::SimplePath(n::kSelectorSecondPicture));

    // The page's records: stars by count (a text counts), the marker only at 1.
    const struct {
        // Card k on this page shows items_[4 + k]. Card 0 has the text "2" and gets two stars,
        // card 1 has a count of 0, card 2 has three stars and no mark, and card 3 has an empty
        // record and shows nothing.
        int32_t card;
        std::vector<bool> stars;
        bool marker;
    } cases[] = {{0, {true, true, false}, true},
                 {1, {false, false, false}, false},
                 {2, {true, true, true}, false},
                 {3, {false, false, false}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Stars(c.card), c.stars) << c.card;
        EXPECT_EQ(Shown(selector_->cards[size_t(c.card)]->marker), c.marker) << c.card;
    }
    // The same four cards are filled again for the first page. Card 0 goes from two stars to one,
    // so filling a card must also hide what the earlier record had shown.
    selector_->SetSelectedIndex(0);
    EXPECT_EQ(Stars(0), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Shown(selector_->cards[0]->marker));
    EXPECT_FALSE(Shown(selector_->cards[2]->marker)) << "marker 0 hides it";
}

TEST_F(CardSelectorTest, ASwipeTurnsOnePageOverSixTicksAndNotPastTheEnds) {
    selector_->SetSelectedIndex(0);
    // Drops the choice made by the line above, so that what is recorded later comes from the
    // swipes.
    chosen_.clear();
    Swipe(40, 9);
    Ticks(10);
    EXPECT_EQ(selector_->currentPage, 0) << "less than 10 units turns nothing";

    // A listener fires on the tick after its interval.
    Swipe(40, -12);
    EXPECT_TRUE(selector_->arrowNextB->gameObject()->activeSelf()) << "the first frame at once";
    Ticks(3);
    EXPECT_FALSE(selector_->arrowNextA->gameObject()->activeSelf());
    // The fourth tick after the release: the first starts the count and three more complete the
    // interval. In the same way the page turns on the seventh tick, 4 + 2 + 1, and not on the
    // sixth.
    Ticks(1);
    EXPECT_TRUE(selector_->arrowNextA->gameObject()->activeSelf()) << "the second frame after 3 ticks";
    Ticks(2);
    EXPECT_EQ(selector_->currentPage, 0);
    Ticks(1);
    EXPECT_EQ(selector_->currentPage, 1) << "the page after 6 ticks";
    // The turn chooses the new page's first card, so the index becomes 1 * 4 + 0 = 4 and the
    // callback runs once, with Card(0).
    EXPECT_EQ(selector_->SelectedIndex(), 4);
    EXPECT_EQ(chosen_, std::vector<engine::GameObject*>{Card(0)});
    EXPECT_FALSE(selector_->arrowNextA->gameObject()->activeSelf()) << "the arrows go with the turn";

    // Past the last page and before the first: no turn, no arrow.
    Swipe(40, -30);
    // Ten ticks are more than the seven a turn takes, so a turn that was merely late would be
    // noticed.
    Ticks(10);
    EXPECT_EQ(selector_->currentPage, 1);
    EXPECT_FALSE(selector_->arrowNextB->gameObject()->activeSelf());
    Swipe(40, 30);
    EXPECT_TRUE(selector_->arrowPrevB->activeSelf());
    Ticks(7);
    EXPECT_EQ(selector_->currentPage, 0) << "back towards the previous page";
    Swipe(40, 30);
    Ticks(10);
    EXPECT_EQ(selector_->currentPage, 0);
    EXPECT_FALSE(selector_->arrowPrevB->activeSelf());

    // Under the touch mask nothing turns.
    TouchMask::IsShowing = true;
    // From the first page this same swipe would turn to the next one, so the mask is what holds it
    // back.
    Swipe(40, -30);
    Ticks(10);
    EXPECT_EQ(selector_->currentPage, 0);
}

}  // namespace
