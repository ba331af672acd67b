// Module46's outcome views, its camera sequence and the window's taps: the
// result splash's two sequences and what its close opens, the result
// panel's rows by map and values, the start splash and the camera's way
// back, and the first action button's guide, cost and confirm steps.
#include "features/module46/Module46.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Testing.h"
#include "features/guidance/GuideSession.h"
#include "features/module26/Module26.h"
#include "features/module26/Module26Page.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Names.h"
#include "features/module46/Module46Outcome.h"
#include "features/module46/Module46Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0472.h"
#include "net/messages/Msg0479.h"
#include "net/messages/Msg1085.h"
#include "scene/entity/ActorEntity.h"
#include "scene/map/MapBounds.h"
#include "scene/state/SceneState.h"
#include "tween/TweenEngine.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// An empty handle counts as not shown. activeSelf looks at the object's own flag and says nothing
// about a hidden parent.
bool Shown(const engine::Handle<ui::TextureView>& p) { return p && p->gameObject()->activeSelf(); }
// An empty handle gives false here as well, so a test that expects false should first assert that
// the component was made, as the result panel's test does for its rows.
template <class T>
bool Active(const engine::Handle<T>& c) {
    return c && c->gameObject()->activeSelf();
}

// Runs the module's views without a server: tests call the proxy's handlers or the views directly
// and watch notifications in place of network frames. The own character is always set up with id
// 77 on map 10001, and tests that need another map change it through Own().
class Module46Views : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module46Data::ResetForTests();
        scene::SceneState::Module46Joined = false;
        scene::SceneState::InputBlocked = false;
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 77;
        own->MapId = 10001;
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule46();
        // The result panel's button opens Module26's window.
        RegisterModule26();
    }
    // No proxy is registered, so requests end at the recorders. Tests that need a reply handled
    // make a Module46Proxy of their own.
    void RegisterProxies() override {}
    void Unregister() override {
        // A test may leave any of the three views open. Their objects are destroyed through the
        // static handles, so this has to come before the handles are cleared.
        for (auto* view : std::initializer_list<ui::RegisteredView*>{Module46ResultSplash::instance.get(),
                                                                     Module46StartSplash::instance.get(),
                                                                     Module46ResultPanel::instance.get()})
            if (view) engine::Object::Destroy(view->gameObject());
        Module46ResultSplash::instance = {};
        Module46StartSplash::instance = {};
        Module46ResultPanel::instance = {};
        // The guide's state is static, and a guide still running would hold back the buttons in
        // the next test.
        GuideSession::Reset();
        AppFacade::Instance().RemoveMediator(Module46Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module46Data::ResetForTests();
        scene::SceneState::Module46Joined = false;
        scene::SceneState::InputBlocked = false;
    }
    // Gives the live record, so a change is seen by the module at once. It must not be called
    // after a test has reset LocalPlayer.
    static framework::LocalPlayerData& Own() { return *framework::DataManager::Instance().LocalPlayer; }

    Module46OutcomeViews outcomeViews_;
    // Declared after outcomeViews_ because it takes that member's address: members are built in
    // this order and destroyed in the reverse, so the service never outlives the object behind it.
    engine::ScopedService<IModule46OutcomeViews> outcomeSlot_{&outcomeViews_};
};

}  // namespace

TEST_P(Module46Views, TheResultSplashPlaysOneSequenceAndOpensThePanel) {
    // Clear flag: the plain pictures one after the other, no tween.
    Module46Data::outcomeFlag = false;
    // The splash is not handed these values. They wait in the module's data until its close passes
    // them to the result panel.
    Module46Data::outcomeValues = {3, 2, 4, 0, 6};
    // Instance() makes the view when there is none, while the instance handle only tells whether
    // one exists. The checks below use the handle so that looking does not create a view.
    Module46ResultSplash* splash = Module46ResultSplash::Instance();
    splash->ShowOutcome(false);
    EXPECT_TRUE(Shown(splash->plainFirst));
    EXPECT_FALSE(Shown(splash->flaggedFirst));
    EXPECT_EQ(tween::TweenEngine::CountAll(), 0);
    // Each picture stands for one second, and the extra 0.05 carries the clock safely past the
    // step. The second such wait reaches 2.1 seconds, by which time the splash has closed itself.
    engine::test::StepFor(1.05);
    EXPECT_FALSE(Shown(splash->plainFirst));
    EXPECT_TRUE(Shown(splash->plainSecond));
    engine::test::StepFor(1.05);
    EXPECT_FALSE(Module46ResultSplash::instance) << "closed and destroyed";
    ASSERT_TRUE(Module46ResultPanel::instance) << "the close opens the result panel";
    Module46ResultPanel* panel = Module46ResultPanel::instance.get();
    EXPECT_EQ(panel->value1, 3);
    EXPECT_EQ(panel->value4, 0);
    // The way through the splash takes the map from the own record. An outcome shown without the
    // splash uses 50001 instead.
    EXPECT_EQ(panel->mapId, 10001) << "the own character's map";

    // Set flag: the flagged pictures shrink; closing early cancels the rest.
    engine::Object::Destroy(panel->gameObject());
    // Cleared so that the panel found after the second close is known to be a new one.
    Module46ResultPanel::instance = {};
    Module46ResultSplash* again = Module46ResultSplash::Instance();
    EXPECT_NE(again, splash) << "a new view after the close";
    again->ShowOutcome(true);
    EXPECT_TRUE(Shown(again->flaggedFirst));
    EXPECT_FALSE(Shown(again->plainFirst));
    EXPECT_GT(tween::TweenEngine::CountAll(), 0);
    again->Close();
    ASSERT_TRUE(Module46ResultPanel::instance);
    Module46ResultPanel* first = Module46ResultPanel::instance.get();
    // Longer than both one-second steps together, so a step that survived the early close would
    // have run by now and closed the splash a second time.
    engine::test::StepFor(2.5);
    EXPECT_EQ(Module46ResultPanel::instance.get(), first) << "no second close after the cancelled steps";
}

TEST_P(Module46Views, TheResultPanelShowsItsRowsByMapAndCloses) {
    Module46ResultPanel* panel = Module46ResultPanel::Instance();
    // The arguments are the flag, values 1 to 5 and the map. Value 4 and the map decide which
    // parts of the rows are visible.
    panel->Show(false, 120, 340, 7, 0, 9, 50001);
    ASSERT_TRUE(panel->itemRow && panel->valueRow && panel->mapLabel);
    // The row shows the two values crossed: its first label takes value 2, here 340, and its
    // second takes value 1, here 120.
    EXPECT_EQ(panel->valueRow->firstValue->GetText(), std::string(n::kModule46NumberPrefix) + "340");
    EXPECT_EQ(panel->valueRow->secondValue->GetText(), std::string(n::kModule46NumberPrefix) + "120");
    // Value 4 = 0, flag clear: the button and one number.
    EXPECT_TRUE(Active(panel->itemRow->button));
    EXPECT_FALSE(Active(panel->itemRow->icon));
    EXPECT_TRUE(Active(panel->itemRow->firstNumber));
    EXPECT_FALSE(Active(panel->itemRow->secondNumber));
    EXPECT_FALSE(Active(panel->mapLabel));
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module46_result_panel", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A tap opens Module26's window and closes the panel at once.
    support::NotificationRecorder opens({framework::kWindowOpen.Name(), Module46Note::Request01.Name()});
    panel->itemRow->OnButton(nullptr);
    // Last gives a pointer to the newest payload, or null when none was recorded, so it is
    // asserted before it is read.
    const auto* open = opens.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowName, n::kModule26PanelName);
    EXPECT_EQ(open->mode, 0);
    EXPECT_TRUE(Module46Data::skipReopen);
    EXPECT_EQ(Module26Page::OpenPage, 1) << "Module26's window opens on its category page";
    EXPECT_EQ(Module26Page::PresetIcon, 0) << "with its first icon chosen";
    // The tap left its choice of page and icon in static fields, which are put back here for later
    // tests.
    Module26Page::OpenPage = 0;
    Module26Page::PresetIcon = -1;
    EXPECT_FALSE(panel->isOpen);
    EXPECT_EQ(opens.Names(), std::vector<std::string>{framework::kWindowOpen.Name()})
        << "no state request without the window";
    Pump(2);

    // On map 30102 only the background and the text line.
    panel = Module46ResultPanel::Instance();
    // Value 4 is not 0 in this call, yet neither row shows: the map is decided before the values.
    panel->Show(true, 1, 2, 3, 4, 5, 30102);
    EXPECT_FALSE(Active(panel->itemRow));
    EXPECT_FALSE(Active(panel->valueRow));
    EXPECT_TRUE(Active(panel->mapLabel));
    EXPECT_FALSE(panel->mapLabel->GetText().empty());
    // Value 4 set: both numbers and the second icon, no button (on another map).
    panel->mapId = 10001;
    // Refresh lays the panel out again from what Show stored, so value 4 is still 4 and only the
    // map differs.
    panel->Refresh();
    EXPECT_TRUE(Active(panel->itemRow->secondIcon));
    EXPECT_TRUE(Active(panel->itemRow->secondNumber));
    EXPECT_FALSE(Active(panel->itemRow->button));
    // Three one-second ticks close it.
    engine::test::StepFor(2.1);
    EXPECT_TRUE(panel->isOpen);
    // 2.1 and 1.0 seconds make 3.1, just past the third tick, while the check at 2.1 falls between
    // the second and the third.
    engine::test::StepFor(1.0);
    // Either an emptied handle or a panel marked as closed is accepted, since the object may go
    // later than the close.
    EXPECT_FALSE(Module46ResultPanel::instance && Module46ResultPanel::instance->isOpen);
}

TEST_P(Module46Views, TheOutcomeGoesToTheSplashOnlyWhenJoined) {
    net::Msg0479 m;
    // Handled through the proxy's handler without a connection.
    auto handler = std::make_shared<Module46Proxy>();
    // 2 is neither 0 nor 1, so it tells a comparison with 1 from a plain test for non-zero.
    m.outcome = 2;
    m.valueA = 11;
    m.valueB = 22;
    m.valueC = 33;
    m.valueD = 44;
    m.valueE = 55;
    handler->HandleMsg0479(m);
    EXPECT_FALSE(Module46Data::outcomeFlag) << "only 1 is a set flag";
    // The values are stored in the order A to E before a view is chosen, so both ways start from
    // the same data.
    EXPECT_EQ(Module46Data::outcomeValues, (std::array<int32_t, 5>{11, 22, 33, 44, 55}));
    ASSERT_TRUE(Module46ResultPanel::instance) << "not joined: the panel at once";
    // The own character stands on 10001, so this shows that the direct way does not take the map
    // from the record.
    EXPECT_EQ(Module46ResultPanel::instance->mapId, 50001);
    EXPECT_FALSE(Module46ResultSplash::instance);
    scene::SceneState::Module46Joined = true;
    m.outcome = 1;
    handler->HandleMsg0479(m);
    EXPECT_TRUE(Module46Data::outcomeFlag);
    ASSERT_TRUE(Module46ResultSplash::instance) << "joined: the splash";
    EXPECT_TRUE(Module46ResultSplash::instance->outcomeFlag);
}

// A state reply replaces both lists and tells the window also while the
// own character's record is not there.
TEST_P(Module46Views, AStateWithoutTheOwnRecordStillReplacesTheListsAndTells) {
    // From here on LocalPlayer is null and Own() may not be used.
    framework::DataManager::Instance().LocalPlayer.reset();
    // One stale item goes into each list. If the handler appended, the players would number two
    // and the old entry would still be there.
    Module46Data::players.emplace_back();
    Module46Data::entries.push_back(Module46ListEntry{1, 2, false, "old", 3, false});
    support::NotificationRecorder recorder({Module46Note::StateChanged.Name()});
    net::Msg0472 m;
    m.headerNumber = 5;
    // The message owns its players through unique pointers, so this one is moved into the list and
    // the local pointer is empty afterwards.
    auto player = std::make_unique<net::Msg1085>();
    player->entityId = 9;
    player->value = 4;
    m.players.push_back(std::move(player));
    auto handler = std::make_shared<Module46Proxy>();
    handler->HandleMsg0472(m);
    EXPECT_EQ(Module46Data::headerNumber, 5);
    ASSERT_EQ(Module46Data::players.size(), 1u);
    EXPECT_EQ(Module46Data::players[0].entityId, 9);
    EXPECT_TRUE(Module46Data::entries.empty()) << "the reply's empty second list";
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{Module46Note::StateChanged.Name()});
}

TEST_P(Module46Views, TheStartSplashReturnsTheCameraExceptOnTheSeventyMaps) {
    // The own character is still on 10001 when the pan begins and moves to 50001 only afterwards.
    // The splash appears all the same, so the map is looked at when the pan ends and not when it
    // starts.
    Module46Data::BeginCameraPan();
    EXPECT_TRUE(scene::SceneState::InputBlocked) << "the pan holds the player";
    Own().MapId = 50001;
    // 91 frames are enough to carry the pan to its end.
    Pump(91);
    ASSERT_TRUE(Module46StartSplash::instance) << "the pan's end shows the start splash";
    Module46StartSplash* splash = Module46StartSplash::instance.get();
    EXPECT_TRUE(Shown(splash->firstPicture));
    EXPECT_FALSE(Shown(splash->secondPicture));
    engine::test::StepFor(1.05);
    EXPECT_TRUE(Shown(splash->secondPicture));
    engine::test::StepFor(1.05);
    EXPECT_FALSE(Module46StartSplash::instance) << "closed";
    // The input block stays through the splash and the camera's way back, and is lifted when the
    // camera has arrived, within these 31 frames.
    Pump(31);
    EXPECT_FALSE(scene::SceneState::InputBlocked) << "the way back frees the player";

    // On a map of 70100-70299 the close leaves the camera alone.
    Own().MapId = 70102;
    // Set by hand because no pan ran on this map. A way back started by the close would clear it,
    // so the flag staying set shows that none was started.
    scene::SceneState::InputBlocked = true;
    Module46StartSplash::Instance()->Display();
    Module46StartSplash::instance->Close();
    Pump(31);
    EXPECT_TRUE(scene::SceneState::InputBlocked);
    // 10001 is outside the contest maps: the pan still runs there, but its end brings no splash.
    Own().MapId = 10001;
    Module46Data::BeginCameraPan();
    Pump(91);
    EXPECT_FALSE(Module46StartSplash::instance) << "no splash off the contest maps";
}

// The pan wakes the objects the view's culling hid: at its start and on each
// of its three steps, and no more after them.
TEST_P(Module46Views, ThePanWakesTheHiddenSceneObjectsOnItsThreeSteps) {
    auto actor = std::make_shared<scene::ActorEntity>();
    auto data = std::make_shared<scene::ActorData>();
    data->EntityId = 501;
    actor->SetEntityData(data);
    actor->rootObject = engine::GameObject::Create("culled");
    actor->rootObject->SetActive(false);
    // The pan has to find hidden objects through the registry; the test gives it no other link to
    // this one.
    ui::EntityRegistry::Add(actor);
    engine::Handle<engine::GameObject> culled = actor->rootObject;

    Module46Data::BeginCameraPan();
    // No frame has been pumped yet, so the first waking happens inside BeginCameraPan itself.
    EXPECT_TRUE(culled->activeSelf()) << "woken at the start";
    for (int step = 1; step <= 3; ++step) {
        // Hidden again before each step; otherwise the object would still be active from the step
        // before and the check would prove nothing.
        culled->SetActive(false);
        Pump(11);
        EXPECT_TRUE(culled->activeSelf()) << "woken on step " << step;
    }
    culled->SetActive(false);
    // Three steps took 33 frames, so 40 would have room for several more if the timer had gone on.
    Pump(40);
    EXPECT_FALSE(culled->activeSelf()) << "three steps only";
    // The registry is static and the fixture does not clear it, so the actor is taken out here.
    ui::EntityRegistry::Clear();
}

// Goes through what can hold the button back, one at a time: no cooldown to clear, too small a
// balance, a running guide. With none of them left, the button asks for confirmation.
TEST_P(Module46Views, TheActionButtonWaitsForGuideCooldownAndCost) {
    Module46Window* window = OpenWindow<Module46Window>(n::kModule46WindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    auto notices = [] {
        auto& m = ui::NoticeManager::Instance();
        // Waiting and visible notices are added up, so a notice that moves from the queue to the
        // screen does not change the count.
        return m.queue.size() + m.active.size();
    };
    ui::ConfirmDialog::isShowing = false;
    Module46Data::cooldownSeconds = 0;
    window->OnRequest05Tapped(nullptr);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing) << "no cooldown, nothing to clear";
    Module46Data::cooldownSeconds = 30;
    // The first two balances are added together: 2 and 2 make 4, one short of the 5 needed.
    test::ServerSendsBalances(2, 2, 0, 0);
    const size_t before = notices();
    window->OnRequest05Tapped(nullptr);
    EXPECT_EQ(notices(), before + 1) << "4 of 5: the not-enough notice";
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);
    // 3 and 2 make exactly 5, which is enough. The balance stays like this for the rest of the
    // test.
    test::ServerSendsBalances(3, 2, 0, 0);
    GuideSession::guideName = "guide";
    window->OnRequest05Tapped(nullptr);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing) << "a guided sequence holds the button";
    GuideSession::guideName.reset();
    window->OnRequest05Tapped(nullptr);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    support::NotificationRecorder requests({Module46Note::Request05.Name()});
    // This is what the dialog runs on confirming. The recorder is set up after the dialog opened,
    // and the request is sent only from this callback.
    ui::ConfirmDialog::firstCallback();
    EXPECT_EQ(requests.Names(), std::vector<std::string>{Module46Note::Request05.Name()});
    // The tap run for the button from elsewhere asks the same, and holds
    // back the same way while the cooldown is over.
    ui::ConfirmDialog::isShowing = false;
    window->TapRequest05Button(nullptr);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    ui::ConfirmDialog::isShowing = false;
    // The balance is still enough, so the dialog stays away because of the cooldown alone.
    Module46Data::cooldownSeconds = 0;
    window->TapRequest05Button(nullptr);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);
}

TEST_P(Module46Views, TheGuidePointsAtTheLastOtherPlayer) {
    Module46Window* window = OpenWindow<Module46Window>(n::kModule46WindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    auto entry = [](int64_t id) {
        Module46PlayerEntry e;
        e.entityId = id;
        return e;
    };
    GuideSession::guideName = "guide";
    // 77 is the own character, so the last entry of someone else is the one with id 6.
    Module46Data::players = {entry(77), entry(5), entry(6)};
    window->OnStateChanged();
    // The target is the id as text. The window also rewrites the list in place, which ends as
    // filler, 6, 5, 77, so "last" means the order of the reply and not the order on screen.
    EXPECT_EQ(GuideSession::targetItem, std::optional<std::string>("6"));
    EXPECT_TRUE(GuideSession::IsActive());
    ASSERT_EQ(Module46Data::players.size(), 4u) << "padded to four";
    EXPECT_TRUE(Module46Data::players[0].filler) << "and reversed";
    // Only the own character: no target, the guide ends.
    GuideSession::targetItem.reset();
    // A fresh list is assigned because the first state left the old one padded and reversed.
    Module46Data::players = {entry(77)};
    window->OnStateChanged();
    EXPECT_FALSE(GuideSession::IsActive());
}

TEST_P(Module46Views, CellTapsMoveTheFrameAndTheActionFollowsTheCounts) {
    auto go = engine::GameObject::Create("cell");
    engine::Handle<Module46Cell> cell = go->AddComponent<Module46Cell>();
    // Build makes the labels, the button and the portrait, so it has to run before they are read
    // or SetData fills them.
    cell->Build();
    // The texts lie over the portrait, whose picture is made later.
    for (const auto& label : {cell->numberLabel, cell->nameLabel, cell->valueLabel})
        EXPECT_GT(label->GetDepth(), cell->portrait->depth);
    Module46PlayerEntry filler;
    filler.value = 4;
    filler.filler = true;
    cell->SetData(engine::Value(filler));
    EXPECT_FALSE(Active(cell->actionButton));
    EXPECT_EQ(cell->nameLabel->GetText(), "");
    // A filler has no name, but its value is still shown.
    EXPECT_FALSE(cell->valueLabel->GetText().empty());
    EXPECT_FALSE(cell->portrait->gameObject()->activeSelf()) << "a filler shows no blank portrait";
    cell->OnClicked(nullptr);
    ASSERT_TRUE(Module46Data::selectionFrame) << "a tap on a filler only moves the frame";
    // There is one frame for all cells. A tap hangs it under the tapped cell instead of making
    // another.
    EXPECT_EQ(Module46Data::selectionFrame->transform()->parent(), cell->transform());
    EXPECT_FALSE(ui::ObjectPairPopup::instance);

    Module46PlayerEntry own;
    own.value = 2;
    own.entityId = 77;
    own.name = "[ff0000]云天行";
    // The same cell is filled again, as happens in a reused grid, so what the filler hid must come
    // back.
    cell->SetData(engine::Value(own));
    EXPECT_FALSE(Active(cell->actionButton)) << "no action on the own cell";
    EXPECT_TRUE(cell->portrait->gameObject()->activeSelf()) << "a player's portrait shows again";
    EXPECT_NE(cell->nameLabel->GetText(), "[ff0000]云天行") << "colour codes from the server are escaped";
    ASSERT_TRUE(cell->player);
    EXPECT_EQ(cell->player->EntityId, 77);
    EXPECT_EQ(cell->player->ExtraText, "") << "the record is a preview's now";
    EXPECT_FALSE(cell->player->InScene);
    const std::string shown = cell->nameLabel->GetText();
    // The escaping has to start from the entry's own name each time; working on the label's text
    // would escape it twice.
    cell->SetData(engine::Value(own));
    EXPECT_EQ(cell->nameLabel->GetText(), shown) << "a refilled cell keeps the name";
    cell->OnClicked(nullptr);
    EXPECT_FALSE(ui::ObjectPairPopup::instance) << "no popup for the own character";

    // Nothing left: the action asks for more, whatever the cooldown.
    support::NotificationRecorder sent(
        {Module46Note::Request06.Name(), Module46Note::SendValue.Name(), Module46Note::CellChosen.Name()});
    Module46Data::remainingCount = 0;
    Module46Data::cooldownSeconds = 30;
    // The three actions take three ways. With 0 left and a cooldown of 30 it is Request06; with 1
    // left and no cooldown the value is sent; with 1 left and a cooldown of 5 it is CellChosen.
    // The cell's value 2 is stored in chosenValue even on the first, where it is not sent.
    cell->OnAction(nullptr);
    EXPECT_EQ(Module46Data::chosenValue, 2);
    Module46Data::remainingCount = 1;
    Module46Data::cooldownSeconds = 0;
    cell->OnAction(nullptr);
    // The flag is what later leads an outcome to the splash instead of straight to the panel.
    EXPECT_TRUE(scene::SceneState::Module46Joined);
    Module46Data::cooldownSeconds = 5;
    cell->OnAction(nullptr);
    EXPECT_EQ(sent.Names(), (std::vector<std::string>{Module46Note::Request06.Name(), Module46Note::SendValue.Name(),
                                                      Module46Note::CellChosen.Name()}));
    ASSERT_NE(sent.Last<int32_t>(Module46Note::SendValue.Name()), nullptr);
    EXPECT_EQ(*sent.Last<int32_t>(Module46Note::SendValue.Name()), 2);
    // The frame hangs under this cell, so it is taken away before the cell's object is destroyed.
    Module46Data::ClearSelectionFrame();
    engine::Object::Destroy(go.get());
}

namespace {
// The camera rig is the parent of the main scene's controller object.
struct RigScene final : framework::ICameraRigScene {
    engine::Handle<engine::GameObject> rig = engine::GameObject::Create("rig");
    engine::Handle<engine::GameObject> controller = engine::GameObject::Create("controller");
    // The scene context holds the camera while the window places it.
    RigScene() {
        // The module is handed only the controller and has to go up to its parent to move the rig.
        // With false the controller keeps its local placement under the new parent.
        controller->transform()->SetParent(rig->transform(), false);
        framework::SceneContext::CameraHold = true;
    }
    // The hold is static, so it ends with the scene and does not reach the next test.
    ~RigScene() override { framework::SceneContext::CameraHold = false; }
    // No bounds are offered here; the limit this test relies on comes from
    // scene::MapBounds::mapRect.
    std::optional<framework::MapRect> MapBounds() const override { return std::nullopt; }
    bool LocalPlayerHasPath() const override { return false; }
    engine::GameObject* MainSceneObject() override { return controller.get(); }
};
}  // namespace

TEST_P(Module46Views, ThePanStartsBesideTheRigWithinTheMapAndComesBack) {
    RigScene scene;
    engine::ScopedService<framework::ICameraRigScene> slot(&scene);
    scene.rig->transform()->SetLocalPosition(engine::Vector3(100, 50, 400));
    // The rectangle's y of 200 is the limit for z. The rig starts at 100, 50, 400, so x becomes
    // 450, and z would become 100 but is held at 200.
    scene::MapBounds::mapRect = engine::Rect(0, 200, 2000, 1000);
    Own().MapId = 30102;
    Module46Data::BeginCameraPan();
    // 350 to the right (no own character on the map); z 300 nearer, but not
    // below the map rectangle's y.
    EXPECT_EQ(scene.rig->transform()->localPosition(), engine::Vector3(450, 50, 200));
    // During the pan only z travels, from 200 back to 400. x stays at 450 until the splash has
    // closed.
    engine::test::StepFor(4.2);
    EXPECT_NEAR(scene.rig->transform()->localPosition().z, 400, 0.5) << "the tween brings z home";
    EXPECT_NEAR(scene.rig->transform()->localPosition().x, 450, 0.5);
    Pump(91);
    ASSERT_TRUE(Module46StartSplash::instance);
    // Closing by hand skips the two pictures and starts the way back at once.
    Module46StartSplash::instance->Close();
    engine::test::StepFor(1.0);
    EXPECT_NEAR(scene.rig->transform()->localPosition().x, 100, 0.5) << "back home after the splash";
    Pump(31);
    EXPECT_FALSE(scene::SceneState::InputBlocked);
    scene::MapBounds::Reset();
    // The static handle still names this test's rig, so it is dropped before the next pan looks
    // for one.
    Module46Data::cameraRig = {};
}

INSTANTIATE_TEST_SUITE_P(Backends, Module46Views, backendtest::BothBackends(), backendtest::BackendName);
