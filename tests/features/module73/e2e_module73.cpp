// Module73 end to end against the development game server: the window's
// first page asks for its item group and shows the list reply (golden
// image), a tap on an item not worn tries it on and sends its request byte
// for byte, each drawing of an entry asks for its counters; the development
// world fills both list pages and counts a tapped record down; a failed data
// list leaves the data table as it was; a failed data result shows its code
// and changes nothing.
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "features/items/ItemCatalog.h"
#include "features/items/StatKeys.h"
#include "features/module73/Module73.h"
#include "features/module73/Module73Names.h"
#include "features/module73/Module73Popups.h"
#include "features/module73/Module73Window.h"
#include "features/text/TextFormat.h"
#include "framework/data/DataManager.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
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

// These two ids are the ones the list page test's reply names. The world test puts the development
// item table in their place.
constexpr const char* kItems = R"({
    "1300101": {"name": "青衫", "quality": 3, "type": 2, "tag": "coat"},
    "1300201": {"name": "玉佩", "quality": 5, "type": 11, "tag": "jade"}})";

// Keeps each notice's text instead of drawing it, so a test can look for an error code such as
// "-5".
struct Module73Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

class Module73OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The item table is absent from this list because Register sets it by hand from kItems.
    std::vector<std::string> Tables() const override { return {n::kModule73WindowName, n::kModule62Table}; }
    void Register() override {
        // Controller, popup and item data live in statics, so they are reset before a test as well
        // as after it. Otherwise one test's rows or selected item could show up in the next.
        Module62Data::ResetForTests();
        Module73Controller::ResetForTests();
        Module73DataPopup::ResetForTests();
        // The table is replaced before the item configuration is reset, so that what is read after
        // the reset comes from the new rows. The world test keeps the same order.
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                             framework::Json::Deserialize(kItems));
        ItemConfigRoot::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The window's value label must later read "1280", which ties the label to this field of
        // the local player.
        Module73ItemsOf(*own_).Value = 1280;
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule73();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module73Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module73Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module73Mediator::NAME);
        Module73Controller::ResetForTests();
        Module73DataPopup::ResetForTests();
        // The tried item is a static of the view and is cleared separately, apart from the
        // controller and popup resets.
        Module73MainView::triedItem.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        ItemConfigRoot::ResetForTests();
        Module62Data::ResetForTests();
    }
    // The entry cells the page's grid has built.
    static std::vector<Module73EntryCell*> Cells(Module73PageBase& page) {
        std::vector<Module73EntryCell*> cells;
        // Tests poll this helper before the page has built its grid. An empty result then means
        // "not yet", and the caller keeps pumping.
        if (!page.grid || !page.grid->GetList()) return cells;
        // Cells of another type, or with no item assigned yet, are skipped. The result follows the
        // grid's own cell list, so a caller that needs entry order sorts by index.
        for (const auto& cell : page.grid->GetList()->cells)
            if (auto* c = dynamic_cast<Module73EntryCell*>(cell.get()); c && c->item) cells.push_back(c);
        return cells;
    }
    // Shared with DataManager: a record the test puts in here is the one the module sees.
    std::shared_ptr<framework::LocalPlayerData> own_;
    Module73Notices notices_;
    // Declared after notices_ on purpose: members are destroyed in reverse order, so the service
    // slot is gone before the recorder it points to.
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
};

}  // namespace

TEST_P(Module73OnTheServer, TheListPageShowsItsGroupAndTriesOnATappedItem) {
    // The scripted row can be followed through the test: its "2" is item 1300201, its "1" of 4
    // returns as the position in Msg0147, and the nested 45 appears in the state label. Level 3
    // ends the summary label.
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
    EXPECT_TRUE(window->subclassFlag) << "its show raises it";
    auto request = server.WaitForFrame(143, [&] { Pump(); });
    ASSERT_TRUE(request) << "no list request";
    net::Msg0143 asked;
    asked.group = 2;
    // Comparing whole payloads checks the encoding of every field, not only the group.
    EXPECT_EQ(request->payloadHex, features::test::HexOf(asked));
    ASSERT_TRUE(window->mainView);
    Module73MainView& view = *window->mainView;
    ASSERT_TRUE(view.pages);
    auto page = view.pages->GetPage(0)->GetComponent<Module73ListPage>();
    ASSERT_TRUE(page);
    // The cells exist only after the reply has arrived and the grid has been built, so the test
    // polls for them. The extra pumping afterwards lets the labels be drawn before they are read.
    ASSERT_TRUE(RunUntil([&] { return Cells(*page).size() == 2; })) << "no cells";
    Pump(10);
    std::vector<Module73EntryCell*> cells = Cells(*page);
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
    // The two first drawings account for frames one and two, so the third frame must come from
    // this change, and its payload must name 1300201.
    page->OnItemChanged("1300201");
    Pump(10);
    auto again = server.WaitForFrame(
        451, [&] { Pump(); }, 3);
    ASSERT_TRUE(again) << "a redrawn cell asks again";
    net::Msg0451 asked451;
    asked451.itemId = 1300201;
    EXPECT_EQ(again->payloadHex, features::test::HexOf(asked451));

    // The recorder has to exist before the click, or the notification would pass unrecorded.
    support::NotificationRecorder shown({Module73Note::ShowItem.Name()});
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
    // The snapshot is keyed by the page's group, 2, and not by the item's type, which is 11 in
    // kItems.
    EXPECT_EQ(Module73Controller::lookSnapshot.at(2)->IdText, "1300201") << "tried in the cell's group";
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0143 ok", "expect Msg0147 ok"}));
    window->Close();
}

// The development world fills both list pages with entries in every state
// the cells tell apart, and answers a tapped owned record with its time left,
// which the data page counts down.
TEST_P(Module73OnTheServer, TheWorldFillsBothListPagesAndCountsATappedRecordDown) {
    // The world's lists name items such as 1300301 that the fixture's two-row table lacks, so the
    // development table has to be in place before the window opens.
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable, framework::Json::Deserialize(features::test::DevConfigText("item.json.gz")));
    ItemConfigRoot::ResetForTests();
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/module73.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    Module73Window* window = OpenWindow<Module73Window>(n::kModule73WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->mainView && window->mainView->pages; }));
    ui::TabBar& pages = *window->mainView->pages;
    // Collects state texts by item id, which makes the comparisons independent of the order in
    // which the grid holds its cells.
    auto lines = [&](Module73PageBase& page) {
        std::map<std::string, std::string> byId;
        for (Module73EntryCell* cell : Cells(page)) byId[cell->item->IdText] = cell->stateLabel->GetText();
        return byId;
    };
    auto text = [](int32_t id) { return framework::TextTable::GetTextById(id); };
    auto first = pages.GetPage(0)->GetComponent<Module73ListPage>();
    ASSERT_TRUE(first);
    ASSERT_TRUE(RunUntil([&] { return Cells(*first).size() == 4; })) << "the first page's four entries";
    Pump(5);
    // The expected texts are built with the same text table and duration formatter as the game
    // uses, so a reworded text does not break the test. An entry with nothing to tell has an empty
    // line, as 1300101 does.
    EXPECT_EQ(lines(*first),
              (std::map<std::string, std::string>{
                  {"1300101", ""},
                  {"1300201", TextFormat(text(101007), {"45"})},
                  {"1300301",
                   TextFormat(text(101008), {framework::DateTimeText::Instance().FormatDurationHours(120, false)})},
                  {"1300302", TextFormat(text(101007), {"30"})}}));
    // Only texts 0, 1 and 4 get a line; limits the world does not give are left out rather than
    // shown as zero. Every line, the last included, finishes with the line end.
    EXPECT_EQ(Module73StatsPanel::LinesOf(Module73Controller::limitTable),
              text(Module73StatsPanel::kTexts[0]) + n::kModule73StatsSeparator + "120" + n::kModule73StatsLineEnd +
                  text(Module73StatsPanel::kTexts[1]) + n::kModule73StatsSeparator + "45" + n::kModule73StatsLineEnd +
                  text(Module73StatsPanel::kTexts[4]) + n::kModule73StatsSeparator + "8" + n::kModule73StatsLineEnd)
        << "the page's limits came with it";

    // The icon of an item of no configured group keeps it for the detail
    // window, which the item detail window's button opens by its name and
    // which prices it from Module62's table.
    Module73EntryCell* hairpin = nullptr;
    for (Module73EntryCell* cell : Cells(*first))
        if (cell->item->IdText == "1300301") hairpin = cell;
    ASSERT_TRUE(hairpin);
    hairpin->OnIconClick(nullptr);
    ASSERT_TRUE(Module73Controller::selectedItem);
    EXPECT_EQ(Module73Controller::selectedItem->IdText, "1300301");
    auto* detail = OpenWindow<Module73DetailWindow>(n::kModule73ItemWindowName);
    ASSERT_NE(detail, nullptr);
    Pump(3);
    // The price is five of item 200022. It can be found only because Tables() loads Module62's
    // table for this fixture.
    ASSERT_TRUE(detail->costItem);
    EXPECT_EQ(detail->costItem->IdText, "200022");
    EXPECT_EQ(detail->costItem->count, 5);
    detail->Close();

    pages.SetSelectedIndex(1);
    auto second = pages.GetPage(1)->GetComponent<Module73SecondPage>();
    ASSERT_TRUE(second);
    ASSERT_TRUE(RunUntil([&] { return Cells(*second).size() == 3; })) << "the second page's three entries";
    Pump(5);
    // Items 1300301 and 1300201 were on the first page too, with other texts: the line depends on
    // the entry's state in that page's list, not on the item alone.
    EXPECT_EQ(lines(*second), (std::map<std::string, std::string>{
                                  {"1300301", "限时商店出售"}, {"1300102", "节日活动兑换"}, {"1300201", text(101006)}}))
        << "states 6, 5 and 4: the first line of how the item is had, and the in-use text";

    pages.SetSelectedIndex(2);
    auto data = pages.GetPage(2)->GetComponent<Module73DataPage>();
    ASSERT_TRUE(data);
    // Looks a record's cell up by id and answers null while the grid, its list or the record is
    // not there yet, so RunUntil can poll it.
    auto dataCell = [&](int32_t id) -> Module73DataCell* {
        if (!data->grid || !data->grid->GetList()) return nullptr;
        for (const auto& cell : data->grid->GetList()->cells)
            if (auto* c = dynamic_cast<Module73DataCell*>(cell.get()); c && c->data && c->data->Id == id) return c;
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return dataCell(1000003) != nullptr; })) << "no data list";
    Module73DataCell* tapped = dataCell(1000003);
    // The tap below is expected to bring back a time left, which the world gives for an owned
    // record, so ownership is checked as a precondition.
    ASSERT_EQ(tapped->data->Owned, 1);
    tapped->OnClick(nullptr);
    // The line is the record's own text, if it has one, then the separator and the formatted 90
    // seconds.
    const std::string counting = tapped->data->TextA.value_or("") + n::kModule73CountdownSeparator +
                                 TextFormat(text(101001), {framework::DateTimeText::Instance().FormatDuration(90, 1)});
    // The label goes on counting, so the full 90 seconds show only for a moment. Polling catches
    // that moment, where a single look after a fixed wait could come too late.
    EXPECT_TRUE(RunUntil([&] { return Module73DataPage::infoLabel->GetText() == counting; }))
        << "the world's 90 seconds counted down; shown: " << Module73DataPage::infoLabel->GetText();
    window->Close();
}

TEST_P(Module73OnTheServer, AFailedDataListResetsTheTableToTheOwnCurrentRecordOnly) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule73InfoCommand\n"
                                 "  reply Msg0209 -3 currentId=1000002 idList=[1000001]\n");
    Connect(server);
    // This record stands for an earlier list's contents. It is neither worn nor named in the
    // reply, and must be gone afterwards.
    auto kept = std::make_shared<Module73Data>();
    kept->Id = 1000003;
    Module73Controller::dataTable.Put("1000003", kept);
    auto worn = std::make_shared<Module73Data>();
    worn->Id = 1000004;
    // The slot in the player's items is what marks a record as the current one, and it is the
    // source from which the table is refilled.
    Module73ItemsOf(*own_).Items[Module73Controller::DataSlot()] = worn;
    // Listens for both list notifications from before the request, so the empty recorder at the
    // end covers the whole exchange.
    support::NotificationRecorder lists({Module73Note::DataListReceived.Name(), Module73Note::DataChanged.Name()});
    framework::Send(AppFacade::Instance(), Module73Note::RequestInfo);
    auto request = server.WaitForFrame(n::kModule73InfoCommand, [&] { Pump(); });
    ASSERT_TRUE(request);
    EXPECT_EQ(request->payloadHex, "") << "a request without a body";
    // Nothing visible marks the arrival of a failed list, so the test pumps for a while before
    // checking what did not happen.
    Pump(20);
    EXPECT_TRUE(lists.entries.empty()) << "a failed list sends nothing";
    // One row remains: 1000003 was cleared out, and neither 1000002 nor 1000001 from the failed
    // reply was let in.
    ASSERT_EQ(Module73Controller::dataTable.Rows().size(), 1u) << "the table holds the own current record only";
    ASSERT_TRUE(Module73Controller::dataTable.Contains("1000004"));
    EXPECT_EQ(Module73Controller::dataTable.Rows()[0].second, worn) << "the own record itself, not a copy";
    // The test never sets this field, so the 1 comes from the handling of the failed list, written
    // into the player's own record.
    EXPECT_EQ(worn->Current, 1);
    EXPECT_EQ(Module73ItemsOf(*own_).Items.size(), 1u) << "the failed list's current id is not taken";
}

TEST_P(Module73OnTheServer, AFailedDataResultShowsItsCodeOnly) {
    // The reply carries a mode, a record id and an amount beside its error code. The checks below
    // show that none of them is acted on.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 222\n"
                                 "  reply Msg0212 -5 mode=1 dataId=1000001 amount=60\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module73Note::SendMsg0222, 1000001);
    ASSERT_TRUE(server.WaitForFrame(222, [&] { Pump(); }));
    // The notice text is the bare result code, and it is searched for anywhere in the list, so
    // other notices before it do no harm.
    ASSERT_TRUE(RunUntil(
        [&] { return std::find(notices_.shown.begin(), notices_.shown.end(), "-5") != notices_.shown.end(); }));
    Pump(10);
    EXPECT_TRUE(Module73DataPopup::notices.empty());
    EXPECT_FALSE(Module73DataPopup::armed);
    // Here the wait has to end without a frame: a failed result must not make the client ask for
    // the data list again.
    EXPECT_FALSE(server.WaitForFrame(
        n::kModule73InfoCommand, [&] { Pump(); }, 1, std::chrono::seconds(5), 300))
        << "no info request";
}

// Runs every test above once for each backend, which is another reason for the fixture to leave no
// static state behind.
INSTANTIATE_TEST_SUITE_P(Backends, Module73OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
