// The hub's action bar (which buttons each mode shows, where the leave
// button sits, the mask and the hub cards held or let run, the start
// overlay holding everything still; the leave dialog's text and what a
// confirmed leave sends on each kind of map), the slot card (slots opened
// and closed, the slot request, the countdown text and stage line) and the scene controller (its
// countdown text, stage markers and stage walk); the text bubble over a
// character (only a ready one, sized to its text, closing by itself).
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/HubTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/module01/Module01StageHud.h"
#include "features/module08/Module08Data.h"
#include "features/module33/Module33State.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/EntityTextBubble.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubSceneController.h"
#include "features/requesthub/HubSlotPanel.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0355.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/state/SceneState.h"
#include "ui/GameServices.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/SceneConstants.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using scene::SceneState;

namespace {

// One object serves both interfaces, and the fixture installs it twice. Suspends and resumes are
// counted, while the module calls go into one list in the order they come, so a test can compare
// the whole sequence at once.
struct Neighbours : IHubBarNeighbours, IInstanceTickPanel {
    int32_t suspended = 0, resumed = 0;
    std::vector<std::string> calls;
    void SuspendInstanceTickPanel() override { ++suspended; }
    void ResumeInstanceTickPanel() override { ++resumed; }
    void StartInstanceTickPanelRun() override {}
    void Module82SetHidden(bool hidden) override { calls.push_back(hidden ? "hide" : "unhide"); }
    // The argument is dropped, so an "expand" entry proves that the call was made but not which
    // value it carried.
    void Module82SetExpanded(bool) override { calls.push_back("expand"); }
    void Module32Leave() override { calls.push_back("module32-leave"); }
};

// Load does nothing, so an entity never becomes ready by itself; the tests set its model object,
// ready flag or name label by hand where they need them.
struct PlacedModel : scene::ActorEntity {
    void Load() override {}
};
// The registry asks this hook to create its entities. It answers with the same model type for any
// entity class, and the other hooks do nothing or refuse.
struct Models : ui::IEntityRegistryHooks {
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass) override { return std::make_shared<PlacedModel>(); }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

// Walks to a point are written down and reported as accepted; the other two kinds of move are
// accepted without a trace, so the point list shows only MoveToPoint calls.
struct Mover : ui::ITravelMover {
    std::vector<engine::Vector2> points;
    bool MoveTo(const framework::IndexPair&, int32_t) override { return true; }
    bool MoveToPoint(engine::Vector2 p, int32_t) override {
        points.push_back(p);
        return true;
    }
    bool MovePlayerTo(float, float) override { return true; }
};

// False for a missing sprite as well as for a hidden one, and it looks at the object's own flag,
// not at its parents.
bool Shown(const engine::Handle<uikit::UIAtlasSprite>& s) { return s && s->gameObject()->activeSelf(); }
// Needs an existing sprite. The mode table calls it for the leave button even in modes that hide
// the button, so the button has to be built there too.
engine::Vector3 At(const engine::Handle<uikit::UIAtlasSprite>& s) { return s->transform()->localPosition(); }

class HubActionBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        features::test::ResetHubViews();
        // The texts are short and mostly distinct so that an expected string shows which key was
        // read: "T 1:04" can only start with the slot card's time caption.
        framework::TextTable::Load(
            "hub.bar.leave=general\nhub.bar.leave_40005=event\nhub.slot.time_caption=T \nhub.bubble.format={0}\n"
            "hub.slot.stage_caption=S \nhub.slot.start_caption=S \nhub.scene.countdown_caption=C>\n");
        ui::EntityRegistry::Clear();
        // These flags are static and change what the bar shows, so a value left by an earlier test
        // would alter the mode table.
        SceneState::SeventyBandFlag = SceneState::Band20500Flag = SceneState::Map40001Flag = false;
        Module33Data::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->MapId = 20210;
        // The Module33 rows in the leave text test are matched against this id to find the
        // player's own entry.
        own_->EntityId = 5001;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        // The scene controller's markers use these ids: step 2 places 101, step 3 places 102, and
        // so on, one id for each step.
        for (const int64_t id : {100, 101, 102, 103, 104}) ui::EntityRegistry::Remove(id);
        ui::EntityRegistry::Clear();
        HubActionBar::Instance = {};
        SceneState::SeventyBandFlag = false;
        Module33Data::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        // The marker test replaces this table, and config tables outlast the fixture, so it is
        // emptied here for whichever test comes next.
        framework::ConfigTables::Instance().SetTableForTests("entity", framework::Json::Deserialize("{}"));
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        // The engine goes down last, after the player, facade and channels are cleared. The
        // neighbour and model hooks are fixture members, so they are still installed while this
        // runs.
        engine::test::Shutdown();
    }
    // Puts the component under the UI root and, unless start is false, runs one step so that its
    // start code has built its parts. The pointer returned is not owning and is good only until
    // the game object is destroyed.
    template <class T>
    T* Add(bool start = true) {
        auto c = ui::UIFactory::AddChildComponent<T>(root_->gameObject(), 0, 0, 0);
        if (start) engine::test::Step(1);
        return c.get();
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
    // Each recorder is declared before the slots that hold its address. Members are destroyed in
    // reverse order, so a slot is released before the object it points to.
    Neighbours neighbours_;
    engine::ScopedService<IHubBarNeighbours> neighbourSlot_{&neighbours_};
    engine::ScopedService<IInstanceTickPanel> tickSlot_{&neighbours_};
    Models models_;
    engine::ScopedService<ui::IEntityRegistryHooks> modelSlot_{&models_};
};

// ---------------------------------------------------------------- modes

TEST_F(HubActionBarTest, EachModeShowsItsButtons) {
    struct Case {
        int32_t map, mode;
        bool modeOne, modeTwo, leave, request, window, requestTwo, mask;
        float leaveX, leaveY;
    };
    // The leave button has three places: (0, -26) by default, (0, 65) in modes 5 and 6, and (67,
    // 36) in mode 7. Mode 6 still moves the button although it hides it, and mode 4 hides it at
    // the default place.
    const Case cases[] = {
        {20210, 2, false, true, true, false, false, false, false, 0, -26},
        {20210, 1, true, false, true, false, false, false, true, 0, -26},
        {20210, 4, false, false, false, false, true, true, false, 0, -26},
        {20210, 5, false, false, true, true, true, false, false, 0, 65},
        {20210, 6, false, false, false, false, false, false, false, 0, 65},
        {20210, 7, false, false, true, false, false, false, false, 67, 36},
        // The mode-two button stays hidden on these maps whatever the mode.
        {22010, 2, false, false, true, false, false, false, false, 0, -26},
        {40007, 2, false, false, true, false, false, false, false, 0, -26},
        {28710, 2, false, false, true, false, false, false, false, 0, -26},
    };
    for (const Case& c : cases) {
        // The map is set before the bar is built because it changes the outcome of the same mode:
        // mode 2 shows the mode-two button on 20210 but not on 22010.
        own_->MapId = c.map;
        HubActionBar* bar = Add<HubActionBar>();
        bar->SetMode(c.mode);
        SCOPED_TRACE("map " + std::to_string(c.map) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(Shown(bar->modeOneButton), c.modeOne);
        EXPECT_EQ(Shown(bar->modeTwoButton), c.modeTwo);
        EXPECT_EQ(Shown(bar->leaveButton), c.leave);
        EXPECT_EQ(Shown(bar->requestButton), c.request);
        EXPECT_EQ(Shown(bar->windowButton), c.window);
        EXPECT_EQ(Shown(bar->requestTwoButton), c.requestTwo);
        EXPECT_EQ(Shown(bar->mask), c.mask);
        EXPECT_EQ(At(bar->leaveButton).x, c.leaveX);
        EXPECT_EQ(At(bar->leaveButton).y, c.leaveY);
        // The step lets the destroyed bar go before the next case builds its own, so two bars
        // never stand under the root together.
        engine::Object::Destroy(bar->gameObject());
        engine::test::Step(1);
    }
}

TEST_F(HubActionBarTest, ModeBeforeStartIsAppliedByTheBuild) {
    HubActionBar* bar = Add<HubActionBar>(false);
    bar->SetMode(5);
    // The handle is empty rather than hidden: before the start step there are no buttons, so
    // SetMode can only keep the number 5 for the build to apply.
    EXPECT_FALSE(bar->requestButton);
    engine::test::Step(1);
    EXPECT_TRUE(Shown(bar->requestButton));
    EXPECT_TRUE(Shown(bar->windowButton));
    EXPECT_TRUE(Shown(bar->leaveButton));
    EXPECT_EQ(At(bar->leaveButton).y, 65);
}

TEST_F(HubActionBarTest, ModeOneHoldsTheCardsAndOnlyTheResumingModesLetThemRun) {
    HubActionBar* bar = Add<HubActionBar>();
    neighbours_.resumed = 0;  // the build applied mode 2
    bar->SetMode(1);
    // The suspend count was not reset after the build, so exactly 1 also shows that the build's
    // own mode did not hold the cards.
    EXPECT_EQ(neighbours_.suspended, 1);
    // The mask covers the bar's surroundings in this mode, so the mode-one button is given a depth
    // above it and is not covered as well.
    EXPECT_EQ(bar->modeOneButton->GetDepth(), HubActionBar::kModeOneAboveMask);
    // Skill input held elsewhere (a placed entity's hold) stays held until a
    // resuming mode.
    scene::SkillTargetState::skillInputEnabled = false;
    // Mode 4 leaves the mask and the held cards as they are.
    bar->SetMode(4);
    EXPECT_TRUE(Shown(bar->mask));
    EXPECT_EQ(neighbours_.resumed, 0);
    bar->SetMode(7);
    // Mode 7 is not a resuming mode: it leaves the skill input off. The resume count of 1 checked
    // after mode 0 covers this step too, since a resume by mode 7 would have made it 2.
    EXPECT_FALSE(scene::SkillTargetState::skillInputEnabled);
    bar->SetMode(0);
    EXPECT_FALSE(Shown(bar->mask));
    EXPECT_EQ(neighbours_.resumed, 1);
    EXPECT_TRUE(scene::SkillTargetState::skillInputEnabled);
    // Mode 7 had moved the button to (67, 36), so this shows that mode 0 also puts it back at the
    // default place.
    EXPECT_EQ(At(bar->leaveButton).x, 0);
    EXPECT_EQ(At(bar->leaveButton).y, -26);
}

// Module01's stage panel counts down with the hub's cards: the bar's mask
// (mode 1) takes its tick off the ticker, a resuming mode puts it back and
// the modes between leave it held.
TEST_F(HubActionBarTest, TheMaskHoldsModule01sStagePanelUntilAResumingMode) {
    // The ticker is static and the checks below compare absolute counts, so entries from an
    // earlier test would spoil them.
    framework::SecondTicker::Reset();
    // The fixture's neighbours only count calls. Installing the hub's services for this test lets
    // the bar's hold reach the stage panel and its ticker entry.
    test::InstalledHubServices hub;
    Module01StageHud* stage = Add<Module01StageHud>();
    net::Msg0228 record;
    record.remainingSeconds = 30;
    record.totalSeconds = 60;
    stage->OnStageStart(record);
    ASSERT_EQ(framework::SecondTicker::ActiveCount(), 1u);
    HubActionBar* bar = Add<HubActionBar>();
    EXPECT_EQ(framework::SecondTicker::RemovalQueueSize(), 0u) << "the build's mode 2 lets it run";
    bar->SetMode(1);
    // Holding the panel queues its tick for removal instead of dropping it at once, so the queue
    // size is what tells held from running. Nothing in this test runs the ticker between the
    // modes.
    EXPECT_EQ(framework::SecondTicker::RemovalQueueSize(), 1u) << "held";
    bar->SetMode(4);
    EXPECT_EQ(framework::SecondTicker::RemovalQueueSize(), 1u) << "still held";
    bar->SetMode(0);
    // Resuming takes the pending removal back out of the queue. The active count must still be 1:
    // a second entry would make the panel count down twice as fast.
    EXPECT_EQ(framework::SecondTicker::RemovalQueueSize(), 0u) << "running again";
    EXPECT_EQ(framework::SecondTicker::ActiveCount(), 1u) << "once";
    framework::SecondTicker::Reset();
}

TEST_F(HubActionBarTest, SeventyBandMapsShowOnlyTheLeaveButtonOnMapsEndingInOne) {
    SceneState::SeventyBandFlag = true;
    // The last digit of the map decides: 70101 ends in 1 and keeps the leave button, 70102 does
    // not. Mode 1 is used because elsewhere it raises the mask and holds the cards, and here it
    // must do neither.
    for (const auto& [map, leave] : {std::pair{70101, true}, std::pair{70102, false}}) {
        own_->MapId = map;
        HubActionBar* bar = Add<HubActionBar>();
        // Cleared after the build, so the zero expected below speaks only for the SetMode call.
        neighbours_.suspended = 0;
        bar->SetMode(1);
        EXPECT_FALSE(Shown(bar->modeOneButton));
        EXPECT_FALSE(Shown(bar->modeTwoButton));
        EXPECT_EQ(Shown(bar->leaveButton), leave) << map;
        EXPECT_FALSE(Shown(bar->mask));
        EXPECT_EQ(neighbours_.suspended, 0);
        engine::Object::Destroy(bar->gameObject());
        engine::test::Step(1);
    }
}

TEST_F(HubActionBarTest, UnderTheStartOverlayTheModeIsOnlyStored) {
    HubActionBar* bar = Add<HubActionBar>();
    auto overlay = ui::UIFactory::AddChildComponent<StartCountdownOverlay>(root_->gameObject(), 0, 0, 0);
    // The overlay has to start before the bar can find it through Instance(); without this step
    // SetMode would act as usual.
    engine::test::Step(1);
    ASSERT_TRUE(StartCountdownOverlay::Instance());
    neighbours_.suspended = 0;
    bar->SetMode(1);
    // The number is kept although nothing is applied: the mask stays down and the cards are not
    // suspended.
    EXPECT_EQ(bar->mode, 1);
    EXPECT_FALSE(Shown(bar->mask));
    EXPECT_EQ(neighbours_.suspended, 0);
    // The leave button is ignored too.
    bar->OnLeaveClicked(nullptr);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);
}

// ---------------------------------------------------------------- leaving

TEST_F(HubActionBarTest, LeaveTextDependsOnTheMapAndTheOwnModule33Entry) {
    own_->MapId = 40005;
    EXPECT_EQ(HubActionBar::LeaveText(), "event");
    // The first row carries the player's id 5001 and state 4, which turns the text of map 40005
    // from the event wording back to the general one. The row of id 7 is there to be passed over.
    Module33Data::Members = std::make_shared<std::vector<Module33Member>>(
        std::vector<Module33Member>{{1, 5001, "own", 4}, {2, 7, "other", 1}});
    EXPECT_TRUE(HubActionBar::IsOwnModule33EntryInState4());
    EXPECT_EQ(HubActionBar::LeaveText(), "general");
    // The last entry of the own id decides.
    Module33Data::Members = std::make_shared<std::vector<Module33Member>>(
        std::vector<Module33Member>{{1, 5001, "own", 4}, {2, 5001, "own", 1}});
    // Both rows match id 5001, with state 4 and then state 1. Stopping at the first match would
    // give true; the later state 1 has to win.
    EXPECT_FALSE(HubActionBar::IsOwnModule33EntryInState4());
    own_->MapId = 40008;
    // Map 40008 has a fixed text of its own, taken from the names and not from the text table.
    EXPECT_EQ(HubActionBar::LeaveText(), names::kHubBarLeave40008Text);
    own_->MapId = 20210;
    EXPECT_EQ(HubActionBar::LeaveText(), "general");
}

TEST_F(HubActionBarTest, ConfirmedLeaveSendsWhatTheMapAsks) {
    const std::string flag = SharedNote::Module82StateFlag.Name(), hubLeave = HubNote::Command10400902.Name(),
                      m08 = SharedNote::Module08Leave.Name(), m82 = HubActionBar::Module82LeaveNote.Name();
    struct Case {
        int32_t map;
        std::vector<std::string> sent;
        std::vector<std::string> calls;
    };
    // The state flag note goes out first in all five cases. Then 40005 adds the hub leave and
    // Module82's note, 40008 the hub leave alone, 40003 Module08's leave, and 40006 calls Module32
    // directly without a leave note. On 30101 the flag is sent twice, before the hub leave.
    const Case cases[] = {
        {40005, {flag, hubLeave, m82}, {"expand"}},
        {40008, {flag, hubLeave}, {"expand"}},
        {40003, {flag, m08}, {"unhide", "expand"}},
        {40006, {flag}, {"expand", "module32-leave"}},
        {30101, {flag, flag, hubLeave}, {"unhide", "expand"}},
    };
    for (const Case& c : cases) {
        own_->MapId = c.map;
        HubActionBar* bar = Add<HubActionBar>();
        // The recorder is made after the bar, so notes sent while building are not counted, and it
        // hears just the four names given to it.
        support::NotificationRecorder sent({flag, hubLeave, m08, m82});
        neighbours_.calls.clear();
        bar->ConfirmLeave();
        EXPECT_EQ(sent.Names(), c.sent) << c.map;
        // Notes and neighbour calls are kept in separate lists: the order inside each is checked,
        // but not how the two interleave.
        EXPECT_EQ(neighbours_.calls, c.calls) << c.map;
        engine::Object::Destroy(bar->gameObject());
        engine::test::Step(1);
    }
}

TEST_F(HubActionBarTest, LeaveCallbackRunsOnceOnItsMaps) {
    own_->MapId = 21103;
    HubActionBar* bar = Add<HubActionBar>();
    int32_t runs = 0;
    // On this map a set callback takes the place of the hub leave note. It is used up by the first
    // confirmation, so the second one finds none and sends the note: runs stays at 1 and one note
    // is recorded.
    bar->leaveCallback = HubActionBar::HubLeaveCallback([&runs] { ++runs; });
    const std::string hubLeave = HubNote::Command10400902.Name();
    support::NotificationRecorder sent({hubLeave});
    bar->ConfirmLeave();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(sent.Names().empty());
    bar->ConfirmLeave();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sent.Names(), std::vector<std::string>{hubLeave});
}

TEST_F(HubActionBarTest, InactiveBarIgnoresTheConfirmation) {
    HubActionBar* bar = Add<HubActionBar>();
    // A confirmation may arrive when the bar is no longer active. It must then send nothing and
    // leave the neighbours alone.
    bar->gameObject()->SetActive(false);
    support::NotificationRecorder sent({SharedNote::Module82StateFlag.Name(), HubNote::Command10400902.Name()});
    bar->ConfirmLeave();
    EXPECT_TRUE(sent.Names().empty());
    EXPECT_TRUE(neighbours_.calls.empty());
}

TEST_F(HubActionBarTest, ModeTwoButtonSendsNothingOnBand220) {
    own_->MapId = 22010;
    HubActionBar* bar = Add<HubActionBar>();
    support::NotificationRecorder sent({HubNote::Command10400904.Name()});
    bar->OnModeTwoClicked(nullptr);
    EXPECT_TRUE(sent.Names().empty());
    // The map is read at the moment of the click: the same bar that stayed silent on 22010 sends
    // its request once the player's map is 20210.
    own_->MapId = 20210;
    bar->OnModeTwoClicked(nullptr);
    EXPECT_EQ(sent.Names().size(), 1u);
}

// ---------------------------------------------------------------- the slot card

TEST_F(HubActionBarTest, SlotsOpenOnceAndATapClosesAndRequests) {
    HubSlotPanel* card = Add<HubSlotPanel>();
    EXPECT_EQ(HubSlotPanel::Instance(), card);
    card->BuildOver(nullptr);
    // The list is read by position, a nonzero entry opening that slot. The last argument is the
    // effect flag, which is off here, so opening the first slot leaves the effect path empty.
    card->SetSlots({1, 0, 1}, 0);
    EXPECT_TRUE(card->SlotOpen(0));
    EXPECT_FALSE(card->SlotOpen(1));
    EXPECT_TRUE(card->SlotOpen(2));
    EXPECT_TRUE(card->effectPath.empty());
    // Slot 1 is open already: the effect flag loads nothing now.
    card->SetSlots({1, 1, 1}, 1);
    EXPECT_TRUE(card->SlotOpen(1));
    EXPECT_TRUE(card->effectPath.empty());
    // The first slot was given as open twice but holds one icon, so a repeated open state does not
    // add a second.
    EXPECT_EQ(card->slots[0]->transform()->childCount(), 1);

    support::NotificationRecorder sent({HubNote::Msg0356.Name()});
    // The tap handler takes the slot's object. Slots are numbered from 1 in the request, so index
    // 1 in the list sends 2.
    card->OnSlotClicked(card->slots[1]->gameObject());
    // The step lets the removed icon leave the slot before its state is looked at.
    engine::test::Step(1);
    ASSERT_NE(sent.Last<int32_t>(HubNote::Msg0356.Name()), nullptr);
    EXPECT_EQ(*sent.Last<int32_t>(HubNote::Msg0356.Name()), 2);
    EXPECT_FALSE(card->SlotOpen(1));
    // The collider goes off with the icon, so a closed slot cannot be tapped and requested a
    // second time.
    EXPECT_FALSE(card->slots[1]->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    // An object of another name is not one of the card's slots.
    auto stray = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    stray->SetName("7");
    card->OnSlotClicked(stray.get());
    // The count is still 1 after the stray tap, so an object whose name does not match a slot
    // sends no request.
    EXPECT_EQ(sent.Names().size(), 1u);

    // Leaving for the next stage only greys the card: an open slot keeps its
    // icon and stays tappable.
    card->GreySlots();
    for (const auto& slot : card->slots)
        EXPECT_EQ(slot->GetColor(), engine::Color(0.5647059f, 0.5647059f, 0.5647059f, 1));
    EXPECT_EQ(card->slots[0]->transform()->childCount(), 1);
    EXPECT_TRUE(card->slots[0]->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(HubActionBarTest, SlotsBeforeTheArtWaitAndShortListsLeaveSlotsClosed) {
    HubSlotPanel* card = Add<HubSlotPanel>();
    // No slot objects exist yet, so the list is kept and applied by BuildOver. It has two entries
    // for three slots, and the missing third one counts as closed.
    card->SetSlots({0, 1}, 1);
    card->BuildOver(nullptr);
    EXPECT_FALSE(card->SlotOpen(0));
    EXPECT_TRUE(card->SlotOpen(1));
    EXPECT_FALSE(card->SlotOpen(2));
    // The flag was on, but the slot that opened was not the first one, and the effect belongs to
    // the first slot alone.
    EXPECT_TRUE(card->effectPath.empty());
    card->SetSlots({1}, 1);
    EXPECT_TRUE(card->SlotOpen(0));
    EXPECT_FALSE(card->effectPath.empty());
}

TEST_F(HubActionBarTest, EveryOpeningOfSlotOneUnderTheFlagShowsTheEffectAgain) {
    HubSlotPanel* card = Add<HubSlotPanel>();
    card->BuildOver(nullptr);
    framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
    // Built from the same card and method as the card's own load request, so that ReleasePath can
    // find and drop that request.
    const framework::LoadCallback onLoaded(card, &HubSlotPanel::OnEffectLoaded);
    const std::string path = HubSlotPanel::EffectBundlePath();
    // A request may still be queued or already be loading when the test looks, so both places are
    // searched for the path.
    const auto requested = [&] {
        if (loader.queued().count(path)) return true;
        for (const auto& r : loader.loading())
            if (r && r->path() == path) return true;
        return false;
    };
    card->SetSlots({1, 0, 0}, 1);
    ASSERT_TRUE(requested());
    // The effect came (the load's own request gone) and is up.
    loader.ReleasePath(path, onLoaded);
    // An empty object plays the loaded effect. The same slot list under the flag must then ask for
    // nothing, because the first slot does not go from closed to open.
    card->effect = ui::UIFactory::AddChildAt(card->gameObject(), 0, 0, 0);
    card->SetSlots({1, 0, 0}, 1);
    EXPECT_FALSE(requested()) << "slot 1 is open already";
    // A tap takes the effect away; the next opening under the flag loads it again.
    card->OnSlotClicked(card->slots[0]->gameObject());
    EXPECT_FALSE(card->effect);
    card->SetSlots({1, 0, 0}, 1);
    EXPECT_TRUE(requested());
    // The card is closed and its last request withdrawn before the test ends, because the loader
    // is shared and would otherwise keep a callback to a destroyed card.
    card->SetSlots({0, 0, 0}, 0);
    loader.ReleasePath(path, onLoaded);
}

TEST_F(HubActionBarTest, SlotCardCountdownStageAndTicks) {
    own_->MapId = 20131;
    HubSlotPanel* card = Add<HubSlotPanel>();
    card->BuildOver(nullptr);
    // Before a stage message has come the line reads 0/6; Msg0241 then replaces both numbers,
    // giving 2/9.
    EXPECT_EQ(card->stageLabel->GetText(), "S 0/6");
    net::Msg0241 stage;
    stage.stage = 2;
    stage.stageTotal = 9;
    card->ShowStage(stage);
    EXPECT_EQ(card->stageLabel->GetText(), "S 2/9");
    net::Msg0228 m;
    m.remainingSeconds = 65;
    m.totalSeconds = 100;
    card->Refresh(m);
    // One tick takes 65 to 64 seconds, shown as 1:04. The seconds keep two digits, and the total
    // of 100 does not appear in the text.
    card->Tick();
    EXPECT_EQ(card->timeLabel->GetText(), "T 1:04");
}

// ---------------------------------------------------------------- the scene controller

TEST_F(HubActionBarTest, SceneControllerCountdownText) {
    // 65 seconds is one minute and 5, padded to 05, while 70 gives 10 and needs no padding.
    EXPECT_EQ(HubSceneController::CountdownText(65), "C>1:05");
    EXPECT_EQ(HubSceneController::CountdownText(70), "C>1:10");
}

TEST_F(HubActionBarTest, SceneControllerPlacesEachStageMarkerAndRemovesTheOneBefore) {
    // The list under the map id is read by step, step n taking entry n - 1. Coordinates are
    // strings, and the fourth entry has an x that is not a number, for the failing case below.
    framework::ConfigTables::Instance().SetTableForTests(
        "entity", framework::Json::Deserialize("{\"20210\":[{\"model\":\"s1\",\"x\":\"10\",\"y\":\"20\"},"
                                               "{\"model\":\"s2\",\"x\":\"11\",\"y\":\"21\"},"
                                               "{\"model\":\"s3\",\"x\":\"12\",\"y\":\"22\",\"triple\":\"0,90,0\"},"
                                               "{\"model\":\"s4\",\"x\":\"bad\",\"y\":\"23\"}]}"));
    Mover mover;
    engine::ScopedService<ui::ITravelMover> moverSlot(&mover);
    HubSceneController* c = Add<HubSceneController>();
    EXPECT_EQ(HubSceneController::Instance(), c);
    // Starting at step 2 skips the first marker: the second entry, s2, is placed under id 101.
    c->Step(2);
    EXPECT_TRUE(ui::EntityRegistry::Get(101));
    c->WalkToPoint();
    ASSERT_EQ(mover.points.size(), 1u);
    // The table's x of 11 reaches the mover as 5380, so the marker's coordinates are converted
    // before the walk is asked for.
    EXPECT_EQ(mover.points[0].x, 5380);
    // Placing the marker of step 3 also takes away the one of step 2, so a single marker stands at
    // a time.
    c->Step(3);
    EXPECT_TRUE(ui::EntityRegistry::Get(102));
    EXPECT_FALSE(ui::EntityRegistry::Get(101));
    // A coordinate that does not read places nothing.
    c->Step(4);
    EXPECT_FALSE(ui::EntityRegistry::Get(103));
    // Past the list: the marker before goes, nothing is placed.
    c->Step(5);
    EXPECT_FALSE(ui::EntityRegistry::Get(104));
    c->Step(6);
    // With no marker for step 6 there is nowhere to walk, so the mover keeps the single point from
    // step 2.
    c->WalkToPoint();
    EXPECT_EQ(mover.points.size(), 1u);
}

// The scene's target: its name carries the time left; when no time is left
// a notice names the map the target is in.
TEST_F(HubActionBarTest, SceneControllerTargetShowsItsTimeAndTheNoticeNamesTheMap) {
    framework::TextTable::Load("hub.scene.target_notice=出现于\nhub.scene.target_format={0} {1}:{2}\n");
    framework::ConfigTables::Instance().SetTableForTests(
        "map", framework::Json::Deserialize("{\"20300\":{\"name\":\"雁门关\"}}"));
    support::NoticeLog notices;
    auto data = std::make_shared<scene::PlacedObjectData>();
    data->EntityId = 1000001;
    data->Kind = framework::EntityKind::Kind2049;
    data->ExtraText = "巡山客";
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::CreatePlacedModel(data));
    ASSERT_TRUE(entity);
    // The test's model loads nothing and so gets no name label; one is attached here for the
    // controller to write the time into.
    entity->nameLabelWidget = ui::UIFactory::CreateLabel(root_->gameObject(), "", 0, 0, 100, 30, 20);
    HubSceneController* c = Add<HubSceneController>();
    // The arguments are the target's id, its map and the seconds left. 65 becomes 1:05 both in the
    // controller's own line, after the map's name, and in brackets behind the target's name.
    c->SetTarget(1000001, 20300, 65);
    EXPECT_EQ(c->targetLabel->GetText(), "雁门关 1:05");
    EXPECT_EQ(entity->nameLabelWidget->GetText(), "巡山客(1:05)");
    EXPECT_TRUE(notices.shown.empty());
    // At zero the name still shows 0:00, and one notice is raised, made of the notice text and the
    // map's name. With 65 seconds left there was none.
    c->SetTarget(1000001, 20300, 0);
    EXPECT_EQ(entity->nameLabelWidget->GetText(), "巡山客(0:00)");
    EXPECT_EQ(notices.shown, std::vector<std::string>{"出现于雁门关"});
    // TearDown empties just the entity table, so the map table set here has to be cleared by the
    // test itself.
    framework::ConfigTables::Instance().SetTableForTests("map", framework::Json::Deserialize("{}"));
}

// ---------------------------------------------------------------- the text bubble

TEST_F(HubActionBarTest, TextBubbleShowsOnlyOverAReadyCharacterSizedToItsText) {
    auto data = std::make_shared<scene::PlacedObjectData>();
    data->EntityId = 1000001;
    data->Kind = framework::EntityKind::Kind2049;
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::CreatePlacedModel(data));
    ASSERT_TRUE(entity);
    // A model object alone is not enough: the first Show below is refused until modelReady is set
    // as well.
    entity->modelObject = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto bubbleFor = [](int64_t id, const std::string& text) {
        auto b = std::make_shared<EntityTextBubble>();
        b->targetId = id;
        b->text = text;
        return b;
    };
    EXPECT_FALSE(EntityTextBubble::Show(bubbleFor(1000001, "x"))) << "not ready yet";
    entity->modelReady = true;
    EXPECT_FALSE(EntityTextBubble::Show(bubbleFor(3000001, "x"))) << "not a character id";
    auto shortOne = bubbleFor(1000001, "hi");
    auto longOne = bubbleFor(1000001, "a much longer line of text");
    ASSERT_TRUE(EntityTextBubble::Show(shortOne));
    ASSERT_TRUE(EntityTextBubble::Show(longOne));
    for (const auto& b : {shortOne, longOne}) {
        // The width follows the printed text plus a fixed margin while the height is constant, so
        // a longer line widens the bubble without making it taller.
        EXPECT_EQ(b->sprite->GetWidth(), int(b->label->GetPrintedSize().x) + EntityTextBubble::kWidthMargin);
        EXPECT_EQ(b->sprite->GetHeight(), EntityTextBubble::kHeight);
    }
    EXPECT_GT(longOne->sprite->GetWidth(), shortOne->sprite->GetWidth());
    // Two bubbles over one character close each on its own, each taking its
    // own timer entry out.
    auto timer = framework::EventChannels::GetTimer(framework::kMainChannelName);
    ASSERT_GE(timer->IndexOf(shortOne->timerEntry), 0);
    // Counted with both bubbles open, so that each Close can be seen to take out exactly one
    // entry. If closing removed the other bubble's entry, that bubble would no longer close by
    // itself.
    const int32_t entries = timer->EntryCount();
    shortOne->Close();
    EXPECT_FALSE(shortOne->root);
    EXPECT_TRUE(longOne->root);
    EXPECT_EQ(timer->EntryCount(), entries - 1);
    EXPECT_GE(timer->IndexOf(longOne->timerEntry), 0);
    longOne->Close();
    EXPECT_EQ(timer->EntryCount(), entries - 2);
    ui::EntityRegistry::Remove(1000001);

    // An effect id hangs the bubble under the first listed object of the id,
    // turned by the scene's bubble rotation; an unlisted one shows nothing.
    auto& effects = scene::SceneEffectRegistry::Instance();
    auto first = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto second = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    // Two objects share id 2000007. The parent check below expects the first of them, so the order
    // of this list matters.
    effects.objects = {{2000007, first}, {2000007, second}};
    EXPECT_FALSE(EntityTextBubble::Show(bubbleFor(2000008, "x")));
    auto onEffect = bubbleFor(2000007, "over the stone");
    ASSERT_TRUE(EntityTextBubble::Show(onEffect));
    EXPECT_EQ(onEffect->root->transform()->parent(), first->transform());
    EXPECT_EQ(onEffect->root->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(onEffect->root->transform()->localRotation(), ui::SceneConstants::EffectBubbleRotation);
    EXPECT_GE(timer->IndexOf(onEffect->timerEntry), 0);
    onEffect->Close();
    // The effect registry is shared between tests and would keep handles to objects that go away
    // with this one.
    effects.objects.clear();
}

}  // namespace
