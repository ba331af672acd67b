// Module98 against the development game server: the request-all sends the
// detail before the record, the detail's acknowledgement asks for the
// record alone (once), a failed level claim asks for both again, and an
// item claim goes out once until its reply has come. The window asks once
// per opening, shows the status, its levels, rewards and markers, and its
// claims go out once until their answers come.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module98/Module98.h"
#include "features/module98/Module98Data.h"
#include "features/module98/Module98Names.h"
#include "features/module98/Module98Window.h"
#include "features/text/TextFormat.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0184.h"
#include "net/messages/Msg0450.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Drives Module98 over a connection to a scripted development server and judges it mainly by the
// frames that server received. A test supplies the script with its replies and expectations,
// connects, sends notes through the facade or works the window's widgets, then pumps the client
// until the awaited frame arrives. Module98State is static and the facade is a singleton, so the
// fixtures clear the state in both Register and Unregister and take the proxy out by name. The
// second fixture adds what the window reads: tables, a local player and the data store.
class Module98OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module98State::ResetForTests();
        RegisterModule98();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module98Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module98Proxy::NAME);
        Module98State::ResetForTests();
    }
    support::NoticeLog notices_;
};

}  // namespace

TEST_P(Module98OnTheServer, TheDetailComesFirstAndItsAcknowledgementAsksForTheRecordOnce) {
    // The script answers the detail request with its acknowledgement, and that reply is what
    // triggers the lone second record request.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule98DetailCommand\n  send kModule98DetailAckReplyId 0\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), PayNotes::Module98Request0804);
    // The pair of the request, then the record alone for the acknowledgement.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule98AllCommand, [&] { Pump(); }, 2));
    // Waiting stops at the second record request, so a third one or a repeated detail could still
    // be on its way. The extra pumping lets it reach the server before the frames are listed.
    Pump(20);
    // Other traffic of the connection is filtered out, so only the relative order of the two
    // commands is compared: detail and record for the request, record for the acknowledgement.
    std::vector<int32_t> order;
    for (const auto& frame : server.Frames())
        if (frame.id == n::kModule98DetailCommand || frame.id == n::kModule98AllCommand) order.push_back(frame.id);
    EXPECT_EQ(order, (std::vector<int32_t>{n::kModule98DetailCommand, n::kModule98AllCommand, n::kModule98AllCommand}))
        << "the detail once per request";
    EXPECT_TRUE(Module98State::active);
}

TEST_P(Module98OnTheServer, AFailedLevelClaimAsksAgainAndEveryItemClaimIsSent) {
    // The claim is answered with claimResult=0, the failure case. The two handlers for message 450
    // are numbered so that the first claim must carry 103 and the second 104; neither sends a
    // reply.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 184\n  expect Msg0184 levelId=103\n  reply Msg0208 0 claimResult=0\n"
                                 "on message 450 1\n  expect Msg0450 ids=[103]\n"
                                 "on message 450 2\n  expect Msg0450 ids=[104]\n");
    Connect(server);
    support::NotificationRecorder recorder({Module98Note::Level.Name(), Module98Note::ItemsClaimed.Name()});
    framework::Send(AppFacade::Instance(), Module98Note::ClaimLevel, 103);
    net::Msg0184 claim;
    claim.levelId = 103;
    auto sent = server.WaitForFrame(184, [&] { Pump(); });
    ASSERT_TRUE(sent);
    // Comparing the whole payload with a locally encoded message also catches a field that was set
    // in addition to levelId.
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(claim));
    ASSERT_TRUE(server.WaitForFrame(n::kModule98AllCommand, [&] { Pump(); }));
    // The detail goes out ahead of the record, so once the record request has arrived exactly one
    // detail must already be in the list.
    ASSERT_EQ(server.FramesOf(n::kModule98DetailCommand).size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    // The recorder listens to two notes, and whichever comes first after the failed claim has to
    // carry an int32 body of 0.
    EXPECT_EQ(recorder.entries[0].body.As<int32_t>(), 0);

    // Both claims are sent before the client is pumped. As the script leaves 450 unanswered, the
    // arrival of the second frame proves that no reply was needed to release it.
    framework::Send(AppFacade::Instance(), Module98Note::ClaimItems, 103);
    framework::Send(AppFacade::Instance(), Module98Note::ClaimItems, 104);
    net::Msg0450 items;
    items.ids = {103};
    sent = server.WaitForFrame(450, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(items));
    ASSERT_TRUE(server.WaitForFrame(
        450, [&] { Pump(); }, 2))
        << "a second claim goes out without waiting for the first one's reply";
    // The results hold one entry for each expectation that ran, in order, so an extra claim would
    // lengthen the list and fail the comparison.
    EXPECT_EQ(server.ExpectResults(),
              (std::vector<std::string>{"expect Msg0184 ok", "expect Msg0450 ok", "expect Msg0450 ok"}));
}

// The tests above are parameterised and run only through this instantiation, once for each
// backend. The second fixture needs its own.
INSTANTIATE_TEST_SUITE_P(Backends, Module98OnTheServer, backendtest::BothBackends(), backendtest::BackendName);

// ---------------------------------------------------------------- the window

namespace {

// Sets up the same proxy for tests that open the real window. Module98Data and the local player
// also outlive a single test, so both are renewed here and dropped afterwards; otherwise items
// claimed under one backend would still be there under the next.
class Module98WindowOnTheServer : public features::test::ModuleWindowTest {
protected:
    // The item table is needed besides the module's own, because the last checks look up an item's
    // configuration by its id.
    std::vector<std::string> Tables() const override { return {n::kModule98Name, ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module98State::ResetForTests();
        Module98Data::ResetForTests();
        // Starts with a new player, so that an item found in it at the end can be put down to the
        // claim.
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        RegisterModule98();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module98Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module98Proxy::NAME);
        // Opening the window involves a mediator as well as the proxy, and both are removed by
        // name before the static state is cleared.
        AppFacade::Instance().RemoveMediator(Module98Mediator::NAME);
        Module98State::ResetForTests();
        Module98Data::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    support::NoticeLog notices_;
};

// Level 4 (103) reached, 320 of 500 towards the next; level 1's rewards are
// taken, level 2's wait, the rest are not reached; the item list holds two
// items of level 2.
constexpr const char* kStatusScript =
    "on message kModule98AllCommand\n"
    "  reply Msg0185 0 level=103 required=500 current=320 levelRewards=["
    "{\"1\":[{\"2\":1300102,\"3\":2},{\"2\":1300201,\"3\":1}],\"2\":100,\"3\":2},"
    "{\"1\":[{\"2\":1300102,\"3\":3},{\"2\":1300201,\"3\":1},{\"2\":1300102,\"3\":5},{\"2\":1300201,\"3\":2}],"
    "\"2\":101,\"3\":1},"
    "{\"1\":[{\"2\":1300102,\"3\":4}],\"2\":102,\"3\":0}]\n"
    "  reply Msg0449 0 entries=[{\"1\":1300102,\"2\":101},{\"1\":1300201,\"2\":101}]\n"
    "on message 184\n"
    "  expect Msg0184 levelId=101\n"
    "on message 450\n"
    "  expect Msg0450 ids=[101]\n"
    "  send kModule98ItemsClaimedReplyId 0\n";

// Expected texts are read from the loaded table by id, so rewording a text does not break the
// checks.
std::string Text(int32_t id) { return framework::TextTable::GetTextById(id); }

}  // namespace

// Runs one window through its whole life: opening, status, focus, level claim, item claim,
// closing. The steps build on each other, and the item claim must stay last because its reply
// closes the window.
TEST_P(Module98WindowOnTheServer, TheOpeningAsksOnceAndTheStatusFillsLevelsRewardsAndMarkers) {
    support::ModuleServer server(DEVSERVER_PATH, kStatusScript);
    Connect(server);
    auto* window = OpenWindow<Module98Window>(n::kModule98Name);
    ASSERT_NE(window, nullptr);
    // The parts appear over several frames, so each handle is tested before it is used. Four
    // reward items mean level 101 is on show: the script gives 100 two rewards, 101 four and 102
    // one.
    ASSERT_TRUE(RunUntil([&] {
        return window->levelGrid && window->LevelCells().size() == 10 && window->selectedCell && window->rewardPanel &&
               window->rewardPanel->items.size() == 4;
    })) << "the status does not reach the window";
    // Leaves time for a surplus request to arrive before the frames are counted.
    Pump(10);
    EXPECT_EQ(server.FramesOf(n::kModule98DetailCommand).size(), 1u) << "the detail once per opening";
    EXPECT_EQ(server.FramesOf(n::kModule98AllCommand).size(), 1u);
    // The window's own close button stands in for the frame's.
    ASSERT_TRUE(window->closeButton);
    EXPECT_FALSE(window->closeButton->gameObject()->activeSelf());
    ASSERT_TRUE(window->ownCloseButton);
    EXPECT_TRUE(window->ownCloseButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(window->ownCloseButton->gameObject()->name(), n::kModule98CloseButtonName);

    // The own level 103 is shown as 4; the first level up to it whose
    // rewards wait (101) is selected.
    EXPECT_EQ(window->levelDigit1->GetSpriteName(), std::string(n::kModule98DigitPrefix) + "4");
    EXPECT_FALSE(window->levelDigit2->gameObject()->activeSelf());
    // The hint takes the missing amount, 500 - 320 = 180, and the number of the next level, 4 + 1
    // = 5.
    EXPECT_EQ(window->hintLabel->GetText(), TextFormat(Text(110362), {"180", "5"}));
    EXPECT_EQ(window->selectedLevel, 101);
    EXPECT_EQ(window->selectedDigit1->GetSpriteName(), std::string(n::kModule98DigitPrefix) + "2");
    const std::vector<Module98LevelCell*> cells = window->LevelCells();
    // Cells count from level 100, so level 101 sits at index 1.
    EXPECT_EQ(window->selectedCell.get(), cells[1]);
    EXPECT_TRUE(cells[1]->highlight->gameObject()->activeSelf());
    // Index 9 is level 109, shown as 10. Its leading one has a sprite name of its own instead of
    // the digit prefix with "1".
    EXPECT_EQ(cells[9]->digit1->GetSpriteName(), n::kModule98DigitOne);
    EXPECT_TRUE(cells[9]->digit2->gameObject()->activeSelf()) << "level 10 has two digits";
    std::vector<bool> markers;
    for (Module98LevelCell* cell : cells) markers.push_back(cell->MarkerShown());
    // Only index 1 is marked, which is level 101, the level carried by both item entries in the
    // script.
    EXPECT_EQ(markers, (std::vector<bool>{false, true, false, false, false, false, false, false, false, false}));
    EXPECT_FALSE(window->descriptionLabel->GetText().empty());
    EXPECT_EQ(window->rewardPanel->claimButton->text, Text(110428));
    // The picture is taken before the focus and claim steps, while the window still shows the
    // state it opened with.
    support::CompareWithGolden(GoldenDir(), "module98_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A focus on a level the grid has no cell for selects nothing.
    framework::Send(AppFacade::Instance(), Module98Note::FocusLevel, 150);
    Pump(20);
    // Level 150 would be index 50 in a grid of ten, so the earlier selection has to survive.
    EXPECT_EQ(window->selectedCell.get(), cells[1]);

    // Every press of the claim button sends the level claim.
    window->rewardPanel->SetLevel(101);
    window->rewardPanel->OnClaimClick(nullptr);
    window->rewardPanel->OnClaimClick(nullptr);
    net::Msg0184 claim;
    claim.levelId = 101;
    auto sent = server.WaitForFrame(184, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(claim));

    // The marker claims the level's items: the request byte for byte, the
    // pending copies; the answer closes the window and hands the items over.
    cells[1]->OnMarkerClick(cells[1]->marker->gameObject());
    cells[1]->OnMarkerClick(cells[1]->marker->gameObject());
    net::Msg0450 items;
    items.ids = {101};
    sent = server.WaitForFrame(450, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(items));
    // Looked at before pumping on to the items-claimed reply. The pending list holds both script
    // entries of level 101 as pairs of item id and level id.
    EXPECT_EQ(Module98State::pendingLevel, 101);
    ASSERT_TRUE(Module98State::pendingItems);
    EXPECT_EQ(*Module98State::pendingItems, (std::vector<Module98Item>{{1300102, 101}, {1300201, 101}}));
    // Closing may destroy the window, which would leave the raw pointer dangling. The handle
    // covers both outcomes, a destroyed window and one that is merely no longer open; window and
    // cells must not be used after this wait.
    engine::Handle<Module98Window> handle(window);
    ASSERT_TRUE(RunUntil([&] { return !handle || !handle->isOpen; }))
        << "the items-claimed reply does not close the window";
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    EXPECT_TRUE(own->ItemsA.count(ui::ItemUtil::ItemConfig("1300102")));
    // Gives late frames time to arrive, so that the counts of two below are final.
    Pump(5);
    EXPECT_EQ(server.FramesOf(184).size(), 2u) << "the second press sends its claim too";
    EXPECT_EQ(server.FramesOf(450).size(), 2u);
    // Both level claims were sent before the marker was clicked, hence the two 184 results come
    // ahead of the two 450 results.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0184 ok", "expect Msg0184 ok",
                                                                "expect Msg0450 ok", "expect Msg0450 ok"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module98WindowOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
