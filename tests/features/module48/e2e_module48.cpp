// Module48 end to end against the development game server: the window's
// search page searches at once and the reply lands in its list, each
// request of the command goes out byte for byte, the acknowledgements
// refresh the pages, and a failed search changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "features/module48/Module48.h"
#include "features/module48/Module48Data.h"
#include "features/module48/Module48Names.h"
#include "features/module48/Module48Windows.h"
#include "features/notes/SharedNotes.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0070.h"
#include "net/messages/Msg0071.h"
#include "net/messages/Msg0072.h"
#include "net/messages/Msg0073.h"
#include "net/messages/Msg0074.h"
#include "net/messages/Msg0075.h"
#include "net/messages/Msg0089.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The keys of an entry are, in order: entry id, item id, count, price kind, unit price and
// remaining time. Entry 72 is 2 pieces at 150 each, which the buy window test turns into a total
// of 300. Entry 73 leaves out the last key, so its remaining time must read as 0. The expect line
// fixes the window's opening search: page 1 with the third filter at 2.
constexpr const char* kModule48Script =
    "on message 70\n"
    "  expect Msg0070 categoryId=0 subCategoryId=0 page=1 filter1=0 filter2=0 filter3=2 filter4=0\n"
    "  reply Msg0076 0 page=1 pageCount=2 entries=[{\"1\":71,\"2\":200101,\"3\":5,\"4\":1,\"5\":20,\"6\":3600},"
    "{\"1\":72,\"2\":200102,\"3\":2,\"4\":3,\"5\":150,\"6\":3600},{\"1\":73,\"2\":200103,\"3\":9,\"4\":1,\"5\":8}]\n";

// Opens the module's window over a real connection, once for each backend. Tests that need art
// call UseDevelopmentResources before they connect; the others run without it.
class Module48OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The category cells' sprites load from the module's bundle.
    Module48OnTheServer() { tickLoader_ = true; }
    // Turns an address in the loaded bundle into a sprite atlas. The module's cells get their
    // sprites through this service, so without it they would stay blank.
    struct SkinAtlasDecoder : framework::IAtlasDecoder {
        engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
            return ui::SkinAtlas::FromAddress(bundle, address);
        }
    } decoder;
    // Declared after the decoder on purpose: members are destroyed in reverse order, so the
    // service slot lets go of the pointer before the decoder itself is gone.
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    std::vector<std::string> Tables() const override { return {n::kModule48Table, ui::ItemUtil::kItemTable}; }
    void Register() override {
        // The statics are cleared before the module registers, so a search or config left by an
        // earlier test cannot shape this window's first request.
        Module48Config::ResetForTests();
        Module48SearchPanel::ResetStatics();
        RegisterModule48();
    }
    // The development resources, given back when the test ends.
    void UseDevelopmentResources() { engine::Application::SetPersistentDataPath(DEVDATA_DIR); }
    // The destructor runs after TearDown and for every test, also those that never set the path.
    // The loader is reset first, so nothing loaded from the development folder outlives the path
    // it came from.
    ~Module48OnTheServer() override {
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module48Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module48Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module48Mediator::NAME);
        Module48SearchPanel::ResetStatics();
        Module48Config::ResetForTests();
        // The table pointer is static and outlives the window, so it is cleared here to keep the
        // next test from reading this one's table.
        Module48Window::configTable = nullptr;
    }
};

// The entry's item as a search cell gives it to a window: the catalogue's
// item with the record's count and the record itself. False when the
// catalogue has no such item.
bool WithItem(Module48EntryItem& entry) {
    // The record must be set before the call, as it is read without a check. Its item id is text,
    // as in the search results.
    entry.item = ui::ItemUtil::GetItemData(entry.record->itemId);
    if (!entry.item) return false;
    // The catalogue knows nothing of the amount on offer, so the count comes from the record. The
    // windows take their starting amount and total from it.
    entry.item->count = entry.record->count;
    entry.item->shopRecord = entry.record;
    return true;
}

}  // namespace

TEST_P(Module48OnTheServer, TheSearchPageShowsTheFirstResults) {
    UseDevelopmentResources();
    support::ModuleServer server(DEVSERVER_PATH, kModule48Script);
    Connect(server);
    // Set up before the window opens, because the search goes out by itself and its reply could
    // otherwise arrive unrecorded.
    support::NotificationRecorder recorder({Module48Notes::SearchResult.Name()});
    Module48Window* window = OpenWindow<Module48Window>(n::kModule48Table);
    ASSERT_NE(window, nullptr);
    // Nothing is clicked: opening the window is enough to send the search. The pump keeps the
    // client running while the test waits for the server.
    auto frame = server.WaitForFrame(70, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no search";
    // All other fields keep their defaults, so this message matches the script's expect line,
    // where everything but the page and the third filter is 0.
    net::Msg0070 search;
    search.filter3 = 2;
    search.page = 1;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(search));
    // Waits for the notification rather than for a set number of frames, as the reply's travel
    // time varies. The frames after it give the list time to fill.
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no result";
    Pump(30);
    ASSERT_TRUE(window->searchPage);
    ASSERT_EQ(window->searchPage->shown.size(), 3u);
    EXPECT_EQ(window->searchPage->shown[1].entryId, 72);
    EXPECT_EQ(window->searchPage->shown[1].itemId, "200102");
    EXPECT_EQ(window->searchPage->shown[1].priceKind, 3);
    EXPECT_EQ(window->searchPage->shown[2].remainingTime, 0);
    EXPECT_EQ(window->searchPage->shown[0].fourthValue, 3);
    EXPECT_EQ(window->searchPage->pageCount, 2);
    EXPECT_FALSE(window->searchPage->emptyHint->gameObject()->activeSelf());
    // A few more frames before the server's verdict on its expect line is read.
    Pump(6);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0070 ok"}));
    // The category cells draw from the module's bundle once it has loaded.
    auto cells = window->searchPage->categoryGrid->GetList()->GetComponentsInChildren<Module48CategoryCell>();
    ASSERT_FALSE(cells.empty());
    // The sprite name stays empty until the bundle has loaded, so it serves as the sign that the
    // art is there. Comparing the picture any earlier would catch cells without their sprites.
    ASSERT_TRUE(RunUntil([&] { return !cells[0]->background->GetSpriteName().empty(); })) << "no bundle";
    EXPECT_EQ(cells[0]->icon->GetSpriteName(), "m48_cat_1") << "the category's own icon";
    Pump(2);
    support::CompareWithGolden(GoldenDir(), "module48_search", {8, 0.015}, support::GoldenWriter::SoftwareOnly);
}

TEST_P(Module48OnTheServer, EveryRequestLeavesByteForByte) {
    // The script answers none of the requests sent below, so no reply can trigger a refresh and
    // slip an extra frame in between.
    support::ModuleServer server(DEVSERVER_PATH, "on message 1\n  session\n");
    Connect(server);
    // No window is opened in this test, so the module's commands have to be registered by hand
    // before anything is sent.
    RegisterModule48();
    auto& facade = AppFacade::Instance();
    // Each case pairs a notification with the id and the bytes it must produce. The expected
    // message is built separately, field by field, so a swapped pair of fields in the command
    // shows up as different bytes.
    struct Case {
        std::function<void()> send;
        int32_t id;
        std::function<std::string()> expected;
    };
    std::vector<Case> cases = {
        {[&] {
             // The page is the third value in the body, ahead of the filters: 3 and 7 are the
             // categories, 2 is the page, then come 10, 20, 1 and 3. All but one are chosen so
             // that a shift by one place changes the bytes.
             framework::Send(facade, Module48Notes::Search, Module48SearchBody{3, 7, 2, 10, 20, 1, 3});
         },
         70,
         [] {
             net::Msg0070 m;
             m.categoryId = 3, m.subCategoryId = 7, m.page = 2, m.filter1 = 10, m.filter2 = 20, m.filter3 = 1;
             m.filter4 = 3;
             return features::test::HexOf(m);
         }},
        {[&] {
             framework::Send(facade, Module48Notes::Post, Module48PostBody{0, 3, 2, 9, 1, 1});
         },
         71,
         [] {
             net::Msg0071 m;
             m.priceKind = 3, m.unitPrice = 2, m.itemValue = 9, m.count = 1, m.optionFlag = 1;
             return features::test::HexOf(m);
         }},
        {[&] {
             // The item id travels as a number, so the leading zeros of "0042" are lost and 42
             // goes out.
             framework::Send(facade, Module48Notes::Buy, Module48BuyBody{88, "0042", 2});
         },
         72,
         [] {
             net::Msg0072 m;
             m.entryId = 88, m.itemId = 42, m.count = 2;
             return features::test::HexOf(m);
         }},
        {[&] { framework::Send(facade, Module48Notes::PostedPage, 4); }, 73,
         [] {
             net::Msg0073 m;
             m.page = 4;
             return features::test::HexOf(m);
         }},
        {[&] { framework::Send(facade, ItemDetailRequests::Module48Withdraw, 57); }, 74,
         [] {
             // This request comes from the item detail's notes and not from the module's own, yet
             // it must end up as the module's message 74.
             net::Msg0074 m;
             m.entryId = 57;
             return features::test::HexOf(m);
         }},
        {[&] {
             // A repost names the entry and its new price but no item or count; the server is sent
             // just these four values.
             framework::Send(facade, Module48Notes::Repost, Module48RepostBody{88, 3, 55, 0});
         },
         75,
         [] {
             net::Msg0075 m;
             m.entryId = 88, m.priceKind = 3, m.unitPrice = 55, m.optionFlag = 0;
             return features::test::HexOf(m);
         }},
        {[&] { framework::Send(facade, Module48Notes::PriceQuery, Module48PriceQueryBody{"200101"}); }, 89,
         [] {
             net::Msg0089 m;
             m.itemId = 200101;
             return features::test::HexOf(m);
         }},
        {[&] { framework::Send(facade, Module48Notes::Command08); }, n::kModule48Command08,
         [] { return std::string(); }},
    };
    // Each frame is awaited before the next request goes out, so a failure is reported under the
    // id that caused it.
    for (const Case& c : cases) {
        c.send();
        auto frame = server.WaitForFrame(c.id, [&] { Pump(); });
        ASSERT_TRUE(frame) << c.id;
        // The last case is a bare command without a message body, so its payload must be an empty
        // text.
        EXPECT_EQ(frame->payloadHex, c.expected()) << c.id;
    }
}

TEST_P(Module48OnTheServer, AcknowledgementsRefreshThePagesAndAFailedSearchChangesNothing) {
    // A negative status means failure: the search fails with -3 and AckA with -2, while AckC and
    // AckB succeed with 0. Sending both kinds after message 74 shows that just the successful one
    // is passed on.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 70\n  reply Msg0076 -3\n"
                                 "on message 74\n  send kModule48AckC 0\n  send kModule48AckA -2\n"
                                 "on message 72\n  send kModule48AckB 0\n");
    Connect(server);
    support::NotificationRecorder recorder({Module48Notes::SearchResult.Name(), Module48Notes::AckC.Name(),
                                            Module48Notes::AckA.Name(), Module48Notes::PostedPage.Name()});
    Module48Window* window = OpenWindow<Module48Window>(n::kModule48Table);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(70, [&] { Pump(); }));
    // Time for the failed reply to arrive. The recorder also listens for search results, so an
    // empty log shows that the failure was not announced as a result.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty()) << "the failed search";
    ASSERT_TRUE(window->searchPage);
    EXPECT_TRUE(window->searchPage->shown.empty());
    // The posted page is not shown yet: the acknowledgement refreshes nothing.
    framework::Send(AppFacade::Instance(), ItemDetailRequests::Module48Withdraw, 57);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    Pump(10);
    // Two things are missing from the log: AckA, because it failed, and a request for the posted
    // page, because that tab has not been opened.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module48Notes::AckC.Name()})) << "AckA failed";
    window->tabs->SetSelectedIndex(1);
    // The log is cleared after the tab is chosen but before the frames run, because the posted
    // page asks for its contents in the frames that follow.
    recorder.entries.clear();
    Pump(3);
    ASSERT_TRUE(window->postedPage);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module48Notes::PostedPage.Name()}));
    recorder.entries.clear();
    // The refresh sends its request straight away, so no frame is pumped before the check. It asks
    // for page 1, the page on display.
    window->RefreshPosted();
    EXPECT_EQ(*recorder.Last<int32_t>(Module48Notes::PostedPage.Name()), 1);
    // A purchase acknowledged: the last search goes out again, as it was.
    auto first = server.WaitForFrame(70, [&] { Pump(); });
    ASSERT_TRUE(first);
    framework::Send(AppFacade::Instance(), Module48Notes::Buy, Module48BuyBody{71, "200101", 1});
    // The 2 asks for the second frame with this id. Without it the wait would end at once with the
    // opening search, and the comparison would match a frame against itself.
    auto again = server.WaitForFrame(
        70, [&] { Pump(); }, 2);
    ASSERT_TRUE(again) << "no repeated search";
    EXPECT_EQ(again->payloadHex, first->payloadHex);
}

// gtest joins the suite and its parameters when the run starts, so the tests written below this
// line are run for both backends too.
INSTANTIATE_TEST_SUITE_P(Backends, Module48OnTheServer, backendtest::BothBackends(), backendtest::BackendName);

TEST_P(Module48OnTheServer, TheBuyWindowShowsTheEntrysPriceAndTotal) {
    UseDevelopmentResources();
    support::ModuleServer server(DEVSERVER_PATH, kModule48Script);
    Connect(server);
    support::NotificationRecorder recorder({Module48Notes::SearchResult.Name()});
    Module48Window* window = OpenWindow<Module48Window>(n::kModule48Table);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no result";
    Pump(10);
    ASSERT_TRUE(window->searchPage);
    ASSERT_EQ(window->searchPage->shown.size(), 3u);
    // The window behind the pop-up with its categories' art.
    auto cells = window->searchPage->categoryGrid->GetList()->GetComponentsInChildren<Module48CategoryCell>();
    ASSERT_FALSE(cells.empty());
    // The pop-up's picture includes the window behind it, so that window's art must have loaded
    // before the comparison.
    ASSERT_TRUE(RunUntil([&] { return !cells[0]->background->GetSpriteName().empty(); })) << "no bundle";
    Module48EntryItem entry;
    // A copy of the second result, so the entry given to the pop-up does not change if the search
    // page replaces its list.
    entry.record = std::make_shared<Module48Record>(window->searchPage->shown[1]);
    ASSERT_TRUE(WithItem(entry));
    // As the search cell opens it: made and opened in one go.
    Module48BuyWindow* buy = Module48BuyWindow::Instance();
    buy->Open(entry);
    Pump(30);
    // The amount starts at the record's full count, 2, and at 150 each the total is 300. The
    // caption is searched, not compared, because it may hold more than the number.
    EXPECT_EQ(buy->stepper->GetValue(), 2);
    EXPECT_NE(buy->totalCaption->GetText().find("300"), std::string::npos);
    support::CompareWithGolden(GoldenDir(), "module48_buy", {8, 0.02}, support::GoldenWriter::SoftwareOnly);
    buy->Close();
}

TEST_P(Module48OnTheServer, TheRepostAndPostingWindowsLayTheirPriceKindsSideBySide) {
    UseDevelopmentResources();
    support::ModuleServer server(DEVSERVER_PATH, "on message 1\n  session\n");
    Connect(server);
    // The record is filled in by hand, so this test needs no search and the script has nothing to
    // answer but the session.
    Module48EntryItem entry;
    entry.record = std::make_shared<Module48Record>();
    entry.record->entryId = 72;
    entry.record->itemId = "200102";
    entry.record->count = 3;
    entry.record->priceKind = 1;
    entry.record->unitPrice = 40;
    ASSERT_TRUE(WithItem(entry));
    Module48RepostWindow* repost = Module48RepostWindow::Instance();
    repost->Open(entry);
    Pump(30);
    // The record's price kind of 1 must be preselected. The total is count times unit price: 3 *
    // 40 = 120.
    EXPECT_TRUE(repost->kind1->GetState());
    EXPECT_NE(repost->totalCaption->GetText().find("120"), std::string::npos);
    support::CompareWithGolden(GoldenDir(), "module48_repost", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    repost->Close();
    // Gives the closed window a moment to go, so that it does not appear in the second picture.
    Pump(2);

    Module48SecondWindow* post = Module48SecondWindow::Instance();
    post->Open(entry.item);
    Pump(5);
    // The script does not answer a price query, so the price information is handed over directly.
    // Its first value, 30, must end up in the price field.
    post->ApplyPriceInfo(Module48PriceInfoBody{30, 5, 2});
    Pump(30);
    EXPECT_EQ(post->priceInput->GetValue(), 30);
    support::CompareWithGolden(GoldenDir(), "module48_post", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    post->Close();
}
