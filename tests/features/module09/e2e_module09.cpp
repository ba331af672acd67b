// Module09 end to end against the development game server: an item request
// goes out byte for byte from its item table; the list reply reaches the
// window's notification and the counter reply changes only the used count;
// the records window asks for page 1 and shows the records with their
// reward items, and its log page asks for the log; a failed list reply
// changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/BagGrid.h"
#include "features/module09/Module09.h"
#include "features/module09/Module09Data.h"
#include "features/module09/Module09Names.h"
#include "features/module09/Module09RecordsWindow.h"
#include "features/module09/Module09Window.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0751.h"
#include "net/messages/Msg0755.h"
#include "net/messages/Msg0760.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TabBar.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Runs each test against a scripted server process and once per graphics backend. The item table
// is loaded because the replies name items by id. Module state is cleared both before and after a
// test, as Module09Data is static and would carry one test's values into the next.
class Module09OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module09Data::ResetForTests();
        BagGridPanel::RegisterType();
        RegisterModule09();
    }
    // The facade is given the only reference to the proxy, so Unregister can remove it by name
    // alone.
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module09Proxy>()); }
    void Unregister() override {
        // The records window is closed before its proxy goes. Existing is used because Instance
        // would open a window during the cleanup.
        if (Module08TabbedWindow* window = Module08TabbedWindow::Existing()) window->Close();
        AppFacade::Instance().RemoveProxy(Module09Proxy::NAME);
        Module09Data::ResetForTests();
    }
};

}  // namespace

TEST_P(Module09OnTheServer, AnItemRequestGoesOutFromItsTable) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 751\n  expect Msg0751 position=3 itemId=1000123 count=5\n");
    Connect(server);
    // The id is handed over as text, while the message carries it as a number, so this also covers
    // the conversion from "1000123" to 1000123 on the way out.
    framework::Send(AppFacade::Instance(), Module09Note::ItemRequestA,
                    BodyTable{{ItemTableKeys::Number, int32_t{3}},
                              {ItemTableKeys::Id, std::string("1000123")},
                              {ItemTableKeys::Count, int32_t{5}}});
    net::Msg0751 m;
    m.position = 3;
    m.itemId = 1000123;
    m.count = 5;
    // The client moves only when it is pumped, so the wait is given Pump to run until the frame
    // has come in.
    auto frame = server.WaitForFrame(751, [&] { Pump(); });
    ASSERT_TRUE(frame);
    // The expected bytes come from encoding a message with the same three fields, so a change in
    // field order or width shows here, even if the server could still read the values.
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(m));
    // The server's own verdict on the frame needs a few more frames to arrive before it is read.
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0751 ok"}));
}

// One state request is answered by two replies, the list with used=2 and then the counter with
// used=4. The different numbers tell which reply set the count.
TEST_P(Module09OnTheServer, TheListReachesTheWindowAndTheCounterChangesOnlyTheUsedCount) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10100801\n"
                                 "  reply Msg0755 0 entries=[{\"1\":0,\"2\":200001,\"3\":2}] enabled=1 used=2 "
                                 "total=9 slotCount=3\n"
                                 "  reply Msg0774 0 used=4\n");
    Connect(server);
    // The recorder is in place before the request, so neither reply can arrive unheard.
    support::NotificationRecorder recorder({Module09Note::ListReceived.Name(), Module09Note::CounterChanged.Name()});
    framework::Send(AppFacade::Instance(), Module09Note::RequestState);
    auto frame = server.WaitForFrame(n::kModule09StateCommand, [&] { Pump(); });
    ASSERT_TRUE(frame);
    // The state request is a bare command: its payload is empty.
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; }));
    // The note's body is a shared pointer to the message, so two things can be null: the recorded
    // body and the pointer inside it. Both are checked.
    const auto* list = recorder.Last<std::shared_ptr<const net::Msg0755>>(Module09Note::ListReceived.Name());
    ASSERT_TRUE(list && *list);
    EXPECT_EQ((*list)->slotCount, 3);
    ASSERT_EQ((*list)->entries.size(), 1u);
    EXPECT_EQ(Module09Data::Used, 4);
    // No window is open here, and the list's total of 9 has not been stored. In the window test
    // below the same total does reach Module09Data.
    EXPECT_EQ(Module09Data::Total, 0) << "the counter reply sets only the used count";
}

// The script's numbered keys are the record's fields: key 2 becomes numberA, key 3 numberB and key
// 5 the reward's count. The first record therefore has to show 7 as numberB and a count of 3.
TEST_P(Module09OnTheServer, TheRecordsWindowShowsPageOneAndItsLog) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 760\n"
        "  expect Msg0760 choice=1\n"
        "  reply Msg0756 0 records=[{\"1\":\"云天行\",\"2\":1500,\"3\":7,\"4\":200001,\"5\":3,\"6\":88},"
        "{\"1\":\"雪见\",\"2\":999,\"3\":12,\"4\":200002,\"5\":1,\"6\":89}] page=1 pageCount=1\n"
        "on message 10100807\n"
        "  reply Msg0757 0 records=[{\"1\":0,\"2\":\"龙葵\",\"3\":200001,\"4\":2,\"6\":0}]\n");
    Connect(server);
    Module08TabbedWindow* window = Module08TabbedWindow::Instance();
    // Nothing but Show is called: the window has to send its request for page 1 by itself.
    window->Show();
    net::Msg0760 ask;
    ask.choice = 1;
    auto frame = server.WaitForFrame(760, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(ask));
    auto* page = window->pages->GetPage(0)->GetComponent<Module08RecordPage>().get();
    ASSERT_TRUE(page);
    ASSERT_TRUE(RunUntil([&] { return page->Rows().size() == 2; })) << "no records";
    // The rows are there as soon as the reply is read, but their cells take some frames more.
    Pump(4);
    std::vector<Module08RecordCell*> cells;
    // Cells without a record are left out, so the count is that of the shown records.
    for (const auto& cell : page->list->GetList()->GetComponentsInChildren<Module08RecordCell>())
        if (cell->record) cells.push_back(cell.get());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->numberBLabel->GetText(), "7");
    EXPECT_EQ(cells[1]->numberALabel->GetText(), "999");
    ASSERT_TRUE(cells[0]->item);
    EXPECT_EQ(cells[0]->item->count, 3);
    // No list reply arrives in this test, so the feature keeps the off state that the fixture's
    // reset left.
    EXPECT_FALSE(cells[0]->selectButton->gameObject()->activeSelf()) << "the feature is off";
    // The picture is compared after the cells are filled and before the tab changes, so it shows
    // the records page. Both backends are compared, and only the software one may write the
    // picture.
    support::CompareWithGolden(GoldenDir(), "module08_tabbed_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0760 ok"}));

    // The log is requested only when its tab is chosen. Its page is fetched afterwards and polled
    // until the reply has filled its text.
    window->pages->SetSelectedIndex(1);
    ASSERT_TRUE(server.WaitForFrame(n::kModule09RecordsCommand, [&] { Pump(); })) << "the log page asks for the log";
    auto* log = window->pages->GetPage(1)->GetComponent<Module08LogPage>().get();
    ASSERT_TRUE(RunUntil([&] { return !log->logText.empty(); })) << "no log";
}

// Both replies carry status -4 and otherwise ordinary values, so only the status can keep them
// from being applied.
TEST_P(Module09OnTheServer, AFailedListReplyChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10100801\n  reply Msg0755 -4 enabled=1 used=2 total=9 slotCount=3\n"
                                 "  reply Msg0774 -4 used=4\n");
    Connect(server);
    support::NotificationRecorder recorder({Module09Note::ListReceived.Name(), Module09Note::CounterChanged.Name()});
    framework::Send(AppFacade::Instance(), Module09Note::RequestState);
    ASSERT_TRUE(server.WaitForFrame(n::kModule09StateCommand, [&] { Pump(); }));
    // Something that must not happen cannot be waited for, so twenty frames are given for the
    // failed replies to arrive before the checks.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(Module09Data::Used, 0);
}

// The reply names positions 0, 2 and 7 with a slot count of 3. Position 7 is dropped and position
// 1 is added as an empty entry, which leaves exactly 0, 1 and 2.
TEST_P(Module09OnTheServer, TheWindowAsksForTheStateAndShowsThePositions) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10100801\n"
                                 "  reply Msg0755 0 entries=[{\"1\":0,\"2\":200001,\"3\":2},{\"1\":2,\"2\":200002,"
                                 "\"3\":5},{\"1\":7,\"2\":200003,\"3\":1}] enabled=0 used=2 total=9 slotCount=3\n");
    Connect(server);
    Module09Window* window = OpenWindow<Module09Window>(n::kModule09WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule09StateCommand, [&] { Pump(); })) << "no state request";
    ASSERT_TRUE(server.WaitForFrame(n::kModule09OpenedCommand, [&] { Pump(); })) << "no opened request";
    // The reply and the building of the item panel finish independently, so both are waited for.
    ASSERT_TRUE(RunUntil([&] { return window->panelsBuilt == 1 && Module09Data::Entries.has_value(); }));
    // The page and its item cells are built over further frames, and the picture below needs them
    // complete.
    Pump(40);
    const auto& entries = *Module09Data::Entries;
    ASSERT_EQ(entries.size(), 3u) << "the position beyond the slot count is left out";
    EXPECT_TRUE(entries.at(0));
    EXPECT_FALSE(entries.at(1)) << "a position without an entry is empty";
    ASSERT_TRUE(entries.at(2));
    EXPECT_EQ(entries.at(2)->count, 5);
    EXPECT_EQ(Module09Data::Total, 9);
    ASSERT_TRUE(window->itemPanel->counterLabel) << "the feature is off: the counter shows";
    // Position 1 is empty but lies within the three slots, so its state is 1. Position 3 is the
    // first one past them and has state 2.
    EXPECT_EQ(window->itemPanel->SlotState(1), 1);
    EXPECT_EQ(window->itemPanel->SlotState(3), 2) << "a free slot below 300";
    support::CompareWithGolden(GoldenDir(), "module09_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Closing also sends a command. The wait pumps the client after the window has gone, so the
    // command must not depend on the window still being there.
    window->Close();
    ASSERT_TRUE(server.WaitForFrame(n::kModule09ClosedCommand, [&] { Pump(); })) << "no closed request";
}

// The tests above are parameterised and run only through this line, once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, Module09OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
