// Module43 end to end against the development game server: the main window
// asks for the entry list, the reply fills the groups and the window's
// detail (name, countdown, owner, rewards), the group request goes out byte
// for byte, a tap on the owner opens the player view about the owner; the
// player lists window asks for its lists and pages them; failed
// replies change nothing.
#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module43/Module43.h"
#include "features/module43/Module43Data.h"
#include "features/module43/Module43Names.h"
#include "features/module43/Module43Tracker.h"
#include "features/module43/Module43Windows.h"
#include "features/module79/Module79.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0519.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/window/UIRoots.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Group 1 holds 1001 (ready, owned) and 1002 (ten minutes left); group 2
// holds 2001.
constexpr const char* kListScript =
    "on message kModule43ListCommand\n"
    "  reply Msg0521 0 entries=[{\"1\":1001,\"2\":501,\"3\":0,\"4\":{\"1\":601},\"5\":\"云天行\",\"6\":77,\"7\":1},"
    "{\"1\":2001,\"2\":502,\"3\":30,\"7\":2},{\"1\":1002,\"2\":503,\"3\":600,\"7\":1}]\n"
    "on message 519\n"
    "  expect Msg0519 kind=1\n";

// The first list holds seven records, one more than a page of six, so it must spill onto a second
// page, while the second list holds one. Later records leave out fields such as 3, 5 and 9, so the
// reply also covers records with missing fields.
constexpr const char* kPlayersScript =
    "on message kModule43PlayerListsCommand\n"
    "  reply Msg0620 0 firstList=[{\"1\":11,\"2\":\"甲\",\"3\":100,\"4\":30,\"5\":2,\"7\":1,\"8\":3,\"9\":\"在线\"},"
    "{\"1\":12,\"2\":\"乙\",\"3\":90,\"4\":31,\"5\":1,\"8\":4},{\"1\":13,\"2\":\"丙\",\"4\":32,\"8\":5},"
    "{\"1\":14,\"2\":\"丁\",\"4\":33,\"8\":6},{\"1\":15,\"2\":\"戊\",\"4\":34,\"8\":7},{\"1\":16,\"2\":\"己\",\"4\":35,"
    "\"8\":8},{\"1\":17,\"2\":\"庚\",\"4\":36,\"8\":9}] secondList=[{\"1\":21,\"2\":\"辛\",\"4\":40,\"8\":1}]\n";

class Module43OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule43EntryTable, n::kModule43WindowName}; }
    // Runs before the proxies are registered and puts the static state at known values. The tab
    // starts at 1 on purpose: the paging test expects 0 once the window is open, which proves that
    // opening the window selects the first tab.
    void Register() override {
        Module43Data::ResetForTests();
        Module43SecondWindow::currentTab = 1;
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The level must reach the selected group's required level, or the click on the request
        // button sends nothing and the wait for frame 519 fails.
        own_->Level = 20;
        framework::DataManager::Instance().LocalPlayer = own_;
        framework::SceneContext::ServerTime = 1000;
        RegisterModule43();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module43Proxy>()); }
    // Undoes what Register and RegisterProxies set up. The facade, the data manager, the server
    // time and Module43Data are shared by the whole process, so anything left here would reach the
    // next test or the next backend's run.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module43Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module43Mediator::NAME);
        AppFacade::Instance().RemoveMediator(Module43SecondMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::SceneContext::ServerTime = 0;
        Module43Data::ResetForTests();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(Module43OnTheServer, TheEntryListFillsTheGroupsAndTheDetail) {
    support::ModuleServer server(DEVSERVER_PATH, kListScript);
    Connect(server);
    // The recorder has to be in place before the window opens, because opening it sends the list
    // request and the reply's notification could otherwise pass unseen.
    support::NotificationRecorder recorder({Module43Note::DetailChanged.Name()});
    Module43Window* window = OpenWindow<Module43Window>(n::kModule43WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule43ListCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no list request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    Pump(20);
    // A filled reply engages all three slots. No entry names group 3, so the last slot holds an
    // empty list, which differs from a slot that was never filled.
    ASSERT_TRUE(Module43Data::groups[0] && Module43Data::groups[1] && Module43Data::groups[2]);
    EXPECT_EQ(Module43Data::groups[0]->size(), 2u);
    EXPECT_EQ(Module43Data::groups[1]->size(), 1u);
    EXPECT_TRUE(Module43Data::groups[2]->empty());
    // The look-up goes by entity id (field 2), not by key, and searches the current group only:
    // entity 501 sits in group 1 and its linked record carries 601.
    EXPECT_EQ(Module43Data::FindLinkedId(501), 601);
    // The first slot of group 1 is selected: the ready, owned entry.
    ASSERT_TRUE(window->slotGroups[0]);
    EXPECT_EQ(window->slotGroups[0]->slots.size(), 2u);
    EXPECT_EQ(window->nameLabel->GetText(), "灵木");
    EXPECT_EQ(window->countdownLabel->GetText(), "已成熟");
    EXPECT_EQ(window->ownerLabel->GetText(), "守护者：云天行");
    EXPECT_EQ(window->ownerId, 77);
    // These two lines check the edge between used and spare cells: index 2 is shown and index 3
    // hidden, as three rewards require.
    EXPECT_TRUE(window->rewardCells[2]->gameObject()->activeSelf());
    EXPECT_FALSE(window->rewardCells[3]->gameObject()->activeSelf());
    // The picture is compared while the first slot is still selected, so this has to stay ahead of
    // the click below, which changes the detail.
    support::CompareWithGolden(GoldenDir(), "module43_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The second slot counts down from its seconds left.
    engine::GameObject* second = window->slotGroups[0]->slots[1]->gameObject();
    window->slotGroups[0]->OnSlotClick(second);
    Pump(4);
    EXPECT_EQ(window->nameLabel->GetText(), "古剑");
    // Entry 1002 has neither field 5 nor field 6, so the owner line must be cleared and not keep
    // the name of the entry shown before.
    EXPECT_EQ(window->ownerLabel->GetText(), "");
    EXPECT_EQ(window->secondsLeft, 600);

    // Level 20 passes tab 1's level 10: the group request goes out.
    window->OnRequestClick(nullptr);
    // The expected bytes come from the same message type, encoded by the test itself, and are
    // compared with the raw payload that reached the server.
    net::Msg0519 request;
    request.kind = 1;
    auto sent = server.WaitForFrame(519, [&] { Pump(); });
    ASSERT_TRUE(sent) << "no group request";
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(request));
    EXPECT_FALSE(window->releaseOnClose);
    Pump(6);
    // The script's own expect line checks the request a second time, after the server has decoded
    // it. The frames pumped above give that result time to come back.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0519 ok"}));
}

TEST_P(Module43OnTheServer, TheSlotsModelsStandInTheSlotsLayer) {
    // The models come from the development bundles, in the layer of their
    // slots, which the window's camera draws.
    support::DevResources resources;
    support::ModuleServer server(DEVSERVER_PATH, kListScript);
    Connect(server);
    Module43Window* window = OpenWindow<Module43Window>(n::kModule43WindowName);
    ASSERT_NE(window, nullptr);
    // The models load over several frames and the group itself is null until the list reply
    // arrives, so the condition tests the group first, then the count, then each handle.
    ASSERT_TRUE(RunUntil(support::DevResources::Loading([&] {
        const auto& group = window->slotGroups[0];
        return group && group->modelObjects.size() == 2 && group->modelObjects[0] && group->modelObjects[1];
    }))) << "no models";
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(window->slotGroups[0]->modelObjects[i]->layer(),
                  window->slotGroups[0]->slots[i]->gameObject()->layer())
            << "slot " << i;
}

TEST_P(Module43OnTheServer, ATapOnTheOwnerOpensThePlayerViewAboutTheOwner) {
    support::ModuleServer server(DEVSERVER_PATH, kListScript);
    Connect(server);
    RegisterModule79();
    Module43Window* window = OpenWindow<Module43Window>(n::kModule43WindowName);
    ASSERT_NE(window, nullptr);
    // A tap needs an owner to be about. Owner 77 appears only once the reply has come and the
    // first entry is selected, so the wait must precede the click.
    ASSERT_TRUE(RunUntil([&] { return window->ownerId == 77; })) << "no owned entry shown";
    // Created after Module43's window is up, so requests sent while that window opened are not
    // recorded and the last one belongs to the tap.
    support::NotificationRecorder opens({framework::kWindowOpen.Name()});
    window->OnOwnerClick(nullptr);
    EXPECT_EQ(PlayerViewTarget::TargetId, 77);
    EXPECT_EQ(PlayerViewTarget::ViewKind, 2);
    const auto* open = opens.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(*open, (framework::WindowOpenRequest{n::kModule79WindowName, 0, 0, {}}));
    // Unregister does not touch this static target, so the test clears it itself.
    PlayerViewTarget::Reset();
}

TEST_P(Module43OnTheServer, TheTrackerPanelListsTheCurrentGroupByTimeLeft) {
    support::ModuleServer server(DEVSERVER_PATH, kListScript);
    Connect(server);
    // The panel is tested without Module43's window. The services are installed before it is
    // shown, and the list is then asked for by notification.
    InstallModule43Services();
    Module43TrackerPanel* panel = Module43TrackerPanel::Show(ui::UIRoots::UIRoot());
    ASSERT_NE(panel, nullptr);
    Pump(2);
    ASSERT_EQ(Module43TrackerPanel::Instance, panel);
    EXPECT_TRUE(panel->entries.empty()) << "no list yet";
    framework::Send(AppFacade::Instance(), Module43Note::RequestList);
    ASSERT_TRUE(RunUntil([&] { return !panel->entries.empty(); })) << "the reply refreshes the panel";
    std::vector<int32_t> keys;
    for (const auto& e : panel->entries) keys.push_back(e->configKey);
    // Entry 1001 has 0 seconds left and 1002 has 600. Entry 2001 has 30 and would stand between
    // them if the other group were let in, so this checks the group filter as well as the order.
    EXPECT_EQ(keys, (std::vector<int32_t>{1001, 1002}));
    ASSERT_TRUE(panel->grid);
    // The panel's static Instance must not outlive its object. The frames pumped next let the
    // destruction run before the pointer is checked.
    engine::Object::Destroy(panel->gameObject());
    Pump(2);
    EXPECT_EQ(Module43TrackerPanel::Instance, nullptr);
}

TEST_P(Module43OnTheServer, AFailedListChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message kModule43ListCommand\n  reply Msg0521 -2\n");
    Connect(server);
    support::NotificationRecorder recorder({Module43Note::DetailChanged.Name()});
    Module43Record kept;
    kept.key = 1001;
    // A list is put in place by hand, so that a failed reply which cleared or refilled the groups
    // would show as a changed size.
    Module43Data::groups[0].emplace(std::vector<Module43Record>{kept});
    framework::Send(AppFacade::Instance(), Module43Note::RequestList);
    ASSERT_TRUE(server.WaitForFrame(n::kModule43ListCommand, [&] { Pump(); }));
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // a wrong notification time to appear.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    ASSERT_TRUE(Module43Data::groups[0]);
    EXPECT_EQ(Module43Data::groups[0]->size(), 1u);
}

TEST_P(Module43OnTheServer, ThePlayerListsArePagedSixAPage) {
    support::ModuleServer server(DEVSERVER_PATH, kPlayersScript);
    Connect(server);
    support::NotificationRecorder recorder({Module43Note::PlayerListsArrived.Name()});
    Module43SecondWindow* window = OpenWindow<Module43SecondWindow>(n::kModule43SecondWindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule43PlayerListsCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no player lists request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no lists";
    Pump(20);
    EXPECT_EQ(Module43SecondWindow::currentTab, 0);
    ASSERT_TRUE(window->lists[0] && window->lists[1]);
    EXPECT_EQ(window->lists[0]->size(), 7u);
    EXPECT_EQ(window->lists[1]->size(), 1u);
    ASSERT_TRUE(window->grids[0]);
    EXPECT_FALSE(window->grids[1]) << "a tab's grid is built when the tab is shown";
    const auto pages = window->grids[0]->GetList()->GetComponentsInChildren<Module43PlayerPage>();
    ASSERT_FALSE(pages.empty());
    // Index 5 is the last of the six places on a page, so its view exists only if the first page
    // was filled completely.
    EXPECT_TRUE(pages[0]->views[5]);
    EXPECT_EQ(pages[0]->views[0]->record.name, "甲");
    support::CompareWithGolden(GoldenDir(), "module43_second_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // A second reply does not rebuild the built grid.
    ui::ScrollGrid* built = window->grids[0].get();
    // The empty lists replace the ones held although the built grid stays. That is why the second
    // tab, shown next, finds no records and builds no grid.
    window->SetData(Module43PlayerLists{});
    EXPECT_EQ(window->grids[0].get(), built);
    // The other tab builds its grid from the lists held.
    window->OnTabClick(window->tabButtons[1]->gameObject());
    EXPECT_EQ(Module43SecondWindow::currentTab, 1);
    EXPECT_FALSE(window->grids[1]) << "the lists held are empty now";
}

// Runs each test of the fixture once per backend, which is why the tests must leave no static
// state behind.
INSTANTIATE_TEST_SUITE_P(Backends, Module43OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
