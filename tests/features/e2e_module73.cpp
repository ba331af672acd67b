// Module73 end to end against the development game server: the window's
// first page asks for its item group and shows the list reply (golden
// image), a tap on an item not worn tries it on and sends its request byte
// for byte, each entry's counters are asked for once; a failed data list
// leaves the data table as it was; a failed data result shows its code and
// changes nothing.
#include <algorithm>

#include "../support/FacadeRecorders.h"
#include "../support/Golden.h"
#include "ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "features/items/ItemCatalog.h"
#include "features/module73/Module73.h"
#include "features/module73/Module73Names.h"
#include "features/module73/Module73Popups.h"
#include "features/module73/Module73Window.h"
#include "features/text/TextFormat.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0143.h"
#include "net/messages/Msg0147.h"
#include "net/messages/Msg0451.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The two ids match the stateThreeIds of the scripted list reply, so the grid can build a cell for
// each of them. Their type fields, 2 and 11, differ although the reply puts both into group 2.
constexpr const char* kItems = R"({
    "1300101": {"name": "青衫", "quality": 3, "type": 2, "tag": "coat"},
    "1300201": {"name": "玉佩", "quality": 5, "type": 11, "tag": "jade"}})";

// Stands in for the notice service and keeps the texts in order, so a test can search them
// afterwards.
struct Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

// The module keeps much of its state in statics, so the fixture clears it on both sides of a test.
// own_ is the same object the DataManager holds as LocalPlayer; a test changes the player by
// writing through it.
class Module73OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule73WindowName}; }
    // The statics are reset and the item table and the player are put in place before
    // RegisterModule73 runs, so that the module starts on this data and not on what an earlier
    // test left.
    void Register() override {
        Module73Controller::ResetForTests();
        Module73DataPopup::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                             framework::Json::Deserialize(kItems));
        ItemConfigRoot::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The window test reads this number back from valueLabel as "1280".
        Module73ItemsOf(*own_).Value = 1280;
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule73();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module73Proxy>()); }
    // triedItem is static and is set by the tap in the first test, so it has to be dropped here or
    // the next test would start with an item already tried on. Resetting LocalPlayer releases only
    // the DataManager's share; own_ keeps the object until the fixture is destroyed.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module73Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module73Mediator::NAME);
        Module73Controller::ResetForTests();
        Module73DataPopup::ResetForTests();
        Module73MainView::triedItem.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        ItemConfigRoot::ResetForTests();
    }
    // The entry cells the page's grid has built.
    static std::vector<Module73EntryCell*> Cells(Module73PageBase& page) {
        std::vector<Module73EntryCell*> cells;
        // A page without a grid or list yet gives an empty result, which lets RunUntil poll this
        // while the page is still being built. The pointers returned are borrowed from the list
        // and last only as long as its cells.
        if (!page.grid || !page.grid->GetList()) return cells;
        for (const auto& cell : page.grid->GetList()->cells)
            if (auto* c = dynamic_cast<Module73EntryCell*>(cell.get()); c && c->item) cells.push_back(c);
        return cells;
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    Notices notices_;
    // Declared after notices_ because members are destroyed in reverse order: the slot must let go
    // of the service before the object it points to is gone.
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
};

}  // namespace

TEST_P(Module73OnTheServer, TheListPageShowsItsGroupAndTriesOnATappedItem) {
    // The values are picked up again below: the entry's position 4 returns in the Msg0147 request,
    // its 45 in the second cell's state label and level=3 in the summary label. Only item 1300201
    // has an entry; 1300101 is merely listed.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 143\n"
                                 "  expect Msg0143 group=2\n"
                                 "  reply Msg0144 0 group=2 stateThreeIds=[1300101,1300201] progress=150 level=3 "
                                 "entries=[{\"1\":4,\"2\":1300201,\"3\":1,\"5\":{\"1\":0,\"2\":{\"1\":2,\"2\":45}}}]\n"
                                 "on message 147\n"
                                 "  expect Msg0147 holderKind=3 position=4\n");
    Connect(server);
    Module73Window* window = OpenWindow<Module73Window>(n::kModule73WindowName);
    ASSERT_NE(window, nullptr);
    auto request = server.WaitForFrame(143, [&] { Pump(); });
    ASSERT_TRUE(request) << "no list request";
    net::Msg0143 asked;
    asked.group = 2;
    // The expected bytes come from encoding a message filled in by the test, so the comparison
    // covers the whole payload and not just the group.
    EXPECT_EQ(request->payloadHex, features::test::HexOf(asked));
    ASSERT_TRUE(window->mainView);
    Module73MainView& view = *window->mainView;
    ASSERT_TRUE(view.pages);
    auto page = view.pages->GetPage(0)->GetComponent<Module73ListPage>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(RunUntil([&] { return Cells(*page).size() == 2; })) << "no cells";
    Pump(10);
    std::vector<Module73EntryCell*> cells = Cells(*page);
    // Sorting by index makes cells[0] the first listed item whatever order the grid keeps its
    // cells in.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->index < b->index; });
    EXPECT_EQ(cells[0]->item->IdText, "1300101");
    EXPECT_EQ(cells[1]->item->IdText, "1300201");
    EXPECT_EQ(cells[1]->stateLabel->GetText(), TextFormat(framework::TextTable::GetTextById(101007), {"45"}));
    EXPECT_EQ(view.summaryLabel->GetText(), std::string(n::kModule73SummaryPrefix) + "3");
    EXPECT_EQ(view.valueLabel->GetText(), "1280");
    support::CompareWithGolden(GoldenDir(), "module73_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Each drawing of an entry asks for its counters: the two cells, then the
    // changed item's cell again.
    auto counters = server.WaitForFrame(
        451, [&] { Pump(); }, 2);
    ASSERT_TRUE(counters);
    // Reports a change of one item only. The frame count is a running total, so the third 451 is
    // the redraw's, and its payload must name 1300201, the changed item.
    page->OnItemChanged("1300201");
    Pump(10);
    auto again = server.WaitForFrame(
        451, [&] { Pump(); }, 3);
    ASSERT_TRUE(again) << "a redrawn cell asks again";
    net::Msg0451 asked451;
    asked451.itemId = 1300201;
    EXPECT_EQ(again->payloadHex, features::test::HexOf(asked451));

    // The recorder has to exist before the tap, since the notification goes out while the click is
    // handled.
    support::NotificationRecorder shown({Module73Note::ShowItem.Name()});
    // The cell pointer was collected before OnItemChanged, so this step also relies on the redraw
    // reusing the cell object instead of replacing it.
    cells[1]->OnCellClick(nullptr);
    auto tried = server.WaitForFrame(147, [&] { Pump(); });
    ASSERT_TRUE(tried) << "no try-on request";
    net::Msg0147 sent;
    sent.holderKind = 3;
    sent.position = 4;
    EXPECT_EQ(tried->payloadHex, features::test::HexOf(sent));
    EXPECT_EQ(shown.entries.size(), 1u);
    ASSERT_TRUE(Module73MainView::triedItem);
    EXPECT_EQ(Module73MainView::triedItem->IdText, "1300201");
    // The snapshot is keyed by group: the item sits under 2, the group asked for, and not under
    // 11, its type in the item table.
    EXPECT_EQ(Module73Controller::lookSnapshot.at(2)->IdText, "1300201") << "tried in the cell's group";
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0143 ok", "expect Msg0147 ok"}));
    window->Close();
}

// Two records are seeded in different places: 1000003 only in the data table, 1000004 only in the
// player's slot. After the failed reply the table has lost the first and gained the second, while
// the reply's own ids, 1000001 and 1000002, appear nowhere.
TEST_P(Module73OnTheServer, AFailedDataListResetsTheTableToTheOwnCurrentRecordOnly) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule73InfoCommand\n"
                                 "  reply Msg0209 -3 currentId=1000002 idList=[1000001]\n");
    Connect(server);
    auto kept = std::make_shared<Module73Data>();
    kept->Id = 1000003;
    Module73Controller::dataTable.Put("1000003", kept);
    auto worn = std::make_shared<Module73Data>();
    worn->Id = 1000004;
    Module73ItemsOf(*own_).Items[Module73Controller::DataSlot()] = worn;
    support::NotificationRecorder lists({Module73Note::DataListReceived.Name(), Module73Note::DataChanged.Name()});
    framework::Send(AppFacade::Instance(), Module73Note::RequestInfo);
    auto request = server.WaitForFrame(n::kModule73InfoCommand, [&] { Pump(); });
    ASSERT_TRUE(request);
    EXPECT_EQ(request->payloadHex, "") << "a request without a body";
    // No notification marks the end of a failed list, so the test gives the reply a fixed number
    // of ticks to arrive before it checks that nothing was sent.
    Pump(20);
    EXPECT_TRUE(lists.entries.empty()) << "a failed list sends nothing";
    ASSERT_EQ(Module73Controller::dataTable.Rows().size(), 1u) << "the table holds the own current record only";
    ASSERT_TRUE(Module73Controller::dataTable.Contains("1000004"));
    // Comparing shared pointers compares identity, so an equal copy would fail here.
    EXPECT_EQ(Module73Controller::dataTable.Rows()[0].second, worn) << "the own record itself, not a copy";
    // The reset marks the record current in place, which is visible through worn because the table
    // shares the object.
    EXPECT_EQ(worn->Current, 1);
    EXPECT_EQ(Module73ItemsOf(*own_).Items.size(), 1u) << "the failed list's current id is not taken";
}

// The reply carries a full set of result fields next to its code -5, so a handler that applied
// them despite the failure would leave traces in the popup state checked below.
TEST_P(Module73OnTheServer, AFailedDataResultShowsItsCodeOnly) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 222\n"
                                 "  reply Msg0212 -5 mode=1 dataId=1000001 amount=60\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module73Note::SendMsg0222, 1000001);
    ASSERT_TRUE(server.WaitForFrame(222, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil(
        [&] { return std::find(notices_.shown.begin(), notices_.shown.end(), "-5") != notices_.shown.end(); }));
    // The notice may come before other effects of the same reply, so some more ticks pass before
    // the checks for what must not happen.
    Pump(10);
    EXPECT_TRUE(Module73DataPopup::notices.empty());
    EXPECT_FALSE(Module73DataPopup::armed);
    // Passes only if the wait ends without such a frame.
    EXPECT_FALSE(server.WaitForFrame(n::kModule73InfoCommand, [&] { Pump(); })) << "no info request";
}

INSTANTIATE_TEST_SUITE_P(Backends, Module73OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
