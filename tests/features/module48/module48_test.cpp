// Module48 without a server: the search page's paging, filters and category
// tree, the sub-category ids of the rows, the price lines (64-bit totals),
// the posted page's paging, the shortfall reply, the item id checks of the
// requests and the posting window's prices and checks.
#include "features/module48/Module48.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "features/module48/Module48Data.h"
#include "features/module48/Module48Names.h"
#include "features/module48/Module48Windows.h"
#include "features/module78/Module78Data.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1024.h"
#include "net/messages/Msg1037.h"
#include "ui/RegisterTypes.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"

using namespace features;
namespace n = features::names;

namespace {

// The unfolding test leans on category 3 being the one with four children: its cell gains four
// rows, while categories 4 and 5 have none. The option lists are of different lengths, so an index
// that is valid in one list can be outside another.
const char* kModule48Table = R"({
  "categories": ["1", "2", "3", "4", "5"],
  "1": {"children": ["101"]}, "2": {"children": ["201"]},
  "3": {"children": ["301", "302", "303", "304"]}, "4": {}, "5": {},
  "101": {"name": "a"}, "201": {"name": "b"}, "301": {"name": "c"}, "302": {"name": "d"},
  "303": {"name": "e"}, "304": {"name": "f"},
  "filterOptions1": ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"],
  "filterOptions2": ["0", "1", "2", "3", "4"],
  "filterOptions3": ["0", "1", "2"],
  "filterOptions4": ["0", "1", "2"]
})";

// All records share item 200101, the one item that the pop-up tests put in the item table, and
// price kind 1. The default remaining time is above zero, so a posted cell made from such a record
// shows its time and not the repost button.
Module48Record Record(int32_t entryId, int32_t unitPrice, int32_t count, int32_t remaining = 3600) {
    Module48Record r;
    r.itemId = "200101";
    r.entryId = entryId;
    r.unitPrice = unitPrice;
    r.count = count;
    r.remainingTime = remaining;
    r.priceKind = 1;
    return r;
}

// The page statics, the config, the event channels and the facade are process-wide, so they are
// reset both before and after each test. Otherwise a category or row chosen in one test would
// still be chosen in the next.
class Module48Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        Module48Config::ResetForTests();
        Module48SearchPanel::ResetStatics();
        // The table has to be in place before Module48Config::Table() is asked for below, and
        // after the config's own reset above.
        framework::ConfigTables::Instance().SetTableForTests(n::kModule48Table,
                                                             framework::Json::Deserialize(kModule48Table));
        // No Module48Window is opened in these tests, so its static table pointer is set by hand.
        Module48Window::configTable = Module48Config::Table();
    }
    void TearDown() override {
        Module48SearchPanel::ResetStatics();
        Module48Config::ResetForTests();
        // The pointer was taken from the config that has just been reset, so it is cleared rather
        // than left for a later test. The engine goes down last, after everything that was built
        // on it.
        Module48Window::configTable = nullptr;
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Build is called by hand and two frames are run. By the time this returns, the page has
    // already sent its first search. The caller gets a plain pointer and does not own the page,
    // which belongs to its game object.
    Module48SearchPanel* BuildSearchPage() {
        auto page = engine::GameObject::Create("search")->AddComponent<Module48SearchPanel>();
        page->Build();
        engine::test::Step(2);
        return page.get();
    }
    // Only the notes listed here are of interest, so an empty sent.entries says that none of these
    // went out, not that nothing at all did. A test for a new note has to add its name.
    support::NotificationRecorder sent{{Module48Notes::Search.Name(), Module48Notes::PostedPage.Name(),
                                        Module48Notes::AckB.Name(), Module48Notes::CategoryToggled.Name(),
                                        Module48Notes::SubCategoryChosen.Name(), Module48Notes::Buy.Name(),
                                        Module48Notes::Repost.Name(), Module48Notes::Post.Name(),
                                        Module48Notes::PriceQuery.Name(), ItemDetailRequests::Module48Withdraw.Name()}};
    support::NoticeLog notices;
};

TEST_F(Module48Test, TheFirstSearchAndThePagingOfTheResults) {
    Module48SearchPanel* page = BuildSearchPage();
    const auto* first = sent.Last<Module48SearchBody>(Module48Notes::Search.Name());
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (Module48SearchBody{0, 0, 1, 0, 0, 2, 0}));
    // A first page without entries shows the hint.
    page->ShowResult({0, 0, 0, 1, 0, {}});
    EXPECT_TRUE(page->emptyHint->gameObject()->activeSelf());
    // The fourth and fifth numbers are the page and the page count. Page 1 of 3 brings two records
    // and page 2 brings one more, so shown ends up with 2 + 1 = 3.
    page->ShowResult({0, 0, 0, 1, 3, {Record(1, 5, 1), Record(2, 5, 1)}});
    EXPECT_FALSE(page->emptyHint->gameObject()->activeSelf());
    page->ShowResult({0, 0, 0, 2, 3, {Record(3, 5, 1)}});
    EXPECT_EQ(page->shown.size(), 3u) << "page 2 of 3 is appended";
    sent.entries.clear();
    page->LoadMore();
    ASSERT_TRUE(sent.Last<Module48SearchBody>(Module48Notes::Search.Name()));
    EXPECT_EQ(sent.Last<Module48SearchBody>(Module48Notes::Search.Name())->page, 3);
    // The last reply gave 3 pages, so 4 is past the end: LoadMore must send no search and show the
    // notice instead.
    page->page = 4;
    sent.entries.clear();
    page->LoadMore();
    EXPECT_TRUE(sent.entries.empty());
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0], framework::TextTable::GetText(n::kModule48TextNoMorePages));
}

// The cases run in order on one page and build on each other: a choice made in one list stays in
// the searches that follow. The value sent is not always the option's index, as option 1 of the
// last list sends 3 and option 2 sends 1.
TEST_F(Module48Test, FilterOptionsSendTheirTableValues) {
    Module48SearchPanel* page = BuildSearchPage();
    struct Case {
        size_t list;
        int32_t option;
        int32_t filter1, filter2, filter3, filter4;
    } cases[] = {
        {2, 2, 0, 0, 2, 0},
        {3, 1, 0, 0, 2, 3},
        {3, 2, 0, 0, 2, 1},
        {0, 9, n::kModule48Filter1Value9, 0, 2, 1},
        {1, 4, n::kModule48Filter1Value9, n::kModule48Filter2Value4, 2, 1},
    };
    for (const Case& c : cases) {
        page->filters[c.list]->SetSelectedIndex(c.option);
        // Setting the index does not stand in for the user's choice, so the handler is called by
        // hand. It is given the list's game object, which tells it which of the four filters
        // changed.
        page->OnFilterChanged(page->filters[c.list]->gameObject());
        const auto* body = sent.Last<Module48SearchBody>(Module48Notes::Search.Name());
        ASSERT_TRUE(body);
        const std::array<int32_t, 4> got{body->filter1, body->filter2, body->filter3, body->filter4};
        const std::array<int32_t, 4> want{c.filter1, c.filter2, c.filter3, c.filter4};
        EXPECT_EQ(got, want) << c.list << " " << c.option;
        // A changed filter starts again from page 1, since the pages loaded so far answered a
        // different search.
        EXPECT_EQ(body->page, 1);
    }
    // An option outside its table sends nothing.
    sent.entries.clear();
    page->filters[3]->SetSelectedIndex(7);
    page->OnFilterChanged(page->filters[3]->gameObject());
    EXPECT_TRUE(sent.entries.empty());
}

TEST_F(Module48Test, UnfoldingACategoryMovesTheCellsBelowIt) {
    Module48SearchPanel* page = BuildSearchPage();
    // The grid makes its cells over several frames, so enough are run for all five categories
    // before the cells are collected.
    features::test::Frames(features::test::ListBuildFrames(5));
    auto cells = page->categoryGrid->GetList()->GetComponentsInChildren<Module48CategoryCell>();
    ASSERT_EQ(cells.size(), 5u);
    // Clicks are ignored until this flag is set. The test sets it itself, and clears it again at
    // the end to check the ignored click.
    Module48SearchPanel::listReady = true;
    std::vector<float> before;
    for (auto& c : cells) before.push_back(c->transform()->localPosition().y);
    cells[2]->OnClick(nullptr);
    ASSERT_TRUE(sent.Last<Module48ToggleBody>(Module48Notes::CategoryToggled.Name()));
    const Module48ToggleBody toggle = *sent.Last<Module48ToggleBody>(Module48Notes::CategoryToggled.Name());
    // The first field is 1 for unfolding and the second is the number of child rows, four for
    // category 3.
    EXPECT_EQ(toggle, (Module48ToggleBody{1, 4}));
    // This fixture registers no mediator for the module, so the recorded note is handed to the
    // page directly. The click alone sends the note; the positions are checked after the page has
    // handled it.
    page->OnCategoryToggled(toggle);
    EXPECT_EQ(Module48SearchPanel::categoryId, 3);
    EXPECT_EQ(cells[2]->rows.size(), 4u);
    EXPECT_FLOAT_EQ(cells[1]->transform()->localPosition().y, before[1]);
    // Each child row takes 55 units, so the cells below move down by 4 * 55 = 220, while the cell
    // above keeps its place. Down is towards smaller y.
    EXPECT_FLOAT_EQ(cells[3]->transform()->localPosition().y, before[3] - 4 * 55);
    EXPECT_FLOAT_EQ(cells[4]->transform()->localPosition().y, before[4] - 4 * 55);
    cells[2]->OnClick(nullptr);
    const Module48ToggleBody fold = *sent.Last<Module48ToggleBody>(Module48Notes::CategoryToggled.Name());
    EXPECT_EQ(fold.expanded, 0);
    page->OnCategoryToggled(fold);
    // Folding must bring the cell back to exactly where it started, or repeated clicks would make
    // the list drift.
    EXPECT_FLOAT_EQ(cells[4]->transform()->localPosition().y, before[4]);
    EXPECT_TRUE(cells[2]->rows.empty());
    // Before the list is ready a click does nothing.
    Module48SearchPanel::listReady = false;
    sent.entries.clear();
    cells[0]->OnClick(nullptr);
    EXPECT_TRUE(sent.entries.empty());
}

// The id is read from positions 1 and 2 of the name, counted from 0: "107" gives "07", which is 7,
// and "x12y" gives 12. The first character and whatever follows the third play no part.
TEST_F(Module48Test, ARowsSubCategoryIsItsSecondAndThirdCharacter) {
    struct Case {
        const char* name;
        int32_t sub;
    } cases[] = {{"107", 7}, {"x12y", 12}, {"a00", 0}};
    engine::Handle<Module48SubCategoryRow> first;
    for (const Case& c : cases) {
        auto row = engine::GameObject::Create(c.name)->AddComponent<Module48SubCategoryRow>();
        row->Init(4, c.name);
        row->Build();
        // The first row is kept because it is chosen and then loses the choice to the later rows,
        // which is what the sprite check below needs.
        if (!first) first = row;
        row->OnClick(nullptr);
        EXPECT_EQ(Module48SearchPanel::subCategoryId, c.sub) << c.name;
        EXPECT_EQ(Module48SearchPanel::categoryId, 4);
    }
    // One note for each of the three clicks. The same count is checked again after the click on
    // the badly named row.
    EXPECT_EQ(sent.entries.size(), 3u);
    // The rows' sprites are the module bundle's.
    auto path = [](const char* sprite) {
        return framework::AssetPaths::BundlePathMapped(n::kModule48Table, sprite, n::kModule48BundleFolder);
    };
    // The chosen row is held in a static shared by all rows, so choosing a later row also has to
    // give the earlier one its plain sprite back.
    EXPECT_EQ(first->background->GetSpritePath(), path(n::kModule48RowSprite)) << "deselected";
    auto* chosen = dynamic_cast<Module48SubCategoryRow*>(Module48SearchPanel::selectedRow.get());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->background->GetSpritePath(), path(n::kModule48RowSelectedSprite));
    // A name without digits there chooses nothing.
    auto bad = engine::GameObject::Create("abc")->AddComponent<Module48SubCategoryRow>();
    bad->Build();
    bad->OnClick(nullptr);
    EXPECT_EQ(sent.entries.size(), 3u);
}

TEST_F(Module48Test, PriceLinesCarryTotalsBeyondThirtyTwoBits) {
    // The line holds both the unit price and the total: 150 * 4 = 600.
    const std::string line = Module48PriceLine(Record(1, 150, 4), n::kModule48SeparatorA);
    EXPECT_NE(line.find("150"), std::string::npos);
    EXPECT_NE(line.find("600"), std::string::npos);
    // The product 2000000000 * 3 is above the 32-bit limit of 2147483647. The factors are 32-bit,
    // so one has to be widened before the multiplication; widening the result would come too late.
    EXPECT_EQ(Record(1, 2000000000, 3).Total(), 6000000000LL);
    EXPECT_NE(Module48PriceLine(Record(1, 2000000000, 3), "").find("6000000000"), std::string::npos);
}

TEST_F(Module48Test, AnEntrysDetailOutlivesTheReplyAndIsMadeOnce) {
    Module48Record r;
    {
        // The message is destroyed at the end of this block. The record is read only afterwards,
        // so its detail must not be a bare pointer into the message.
        auto m = std::make_unique<net::Msg1024>();
        m->itemId = 200101;
        m->detail->starLevel = 4;
        m->detail->itemRecord->itemValue = 77;
        r = Module48Record::From(*m);
    }
    ASSERT_TRUE(r.detail);
    // The message carries the id as a number, while the record keeps it as decimal text.
    EXPECT_EQ(r.itemId, "200101");
    EXPECT_EQ(r.detail->starLevel, 4);
    ASSERT_TRUE(r.detail->itemRecord);
    EXPECT_EQ(r.detail->itemRecord->itemValue, 77);
    const Module48Record copy = r;
    EXPECT_EQ(copy.detail.get(), r.detail.get()) << "copies share the one detail";
    EXPECT_EQ(copy, r);
    // A record that did not come from a message has no detail, so code that reads one has to check
    // for it first.
    EXPECT_FALSE(Module48Record().detail);
}

// On this page, page holds the number to ask for next and not the one last shown: after page 1 of
// 3 it is 2, and LoadMore asks for 2.
TEST_F(Module48Test, ThePostedPageFollowsTheReplies) {
    auto page = engine::GameObject::Create("posted")->AddComponent<Module48PostedPanel>();
    page->Build();
    page->Refresh();
    EXPECT_EQ(*sent.Last<int32_t>(Module48Notes::PostedPage.Name()), 1);
    std::vector<Module48Record> five;
    for (int i = 0; i < 5; ++i) five.push_back(Record(i, 10, 1));
    page->ShowPage({0, 0, 0, 1, 3, five});
    EXPECT_EQ(page->page, 2);
    EXPECT_FALSE(page->emptyHint->gameObject()->activeSelf());
    page->LoadMore();
    EXPECT_EQ(*sent.Last<int32_t>(Module48Notes::PostedPage.Name()), 2);
    page->ShowPage({0, 0, 0, 2, 3, {Record(9, 1, 1)}});
    EXPECT_EQ(page->page, 3);
    // The five records of page 1 stay and one is added: 5 + 1 = 6.
    EXPECT_EQ(page->shown.size(), 6u);
    page->ShowPage({0, 0, 0, 3, 3, {}});
    EXPECT_EQ(page->page, 3) << "an empty appended page leaves the page";
    // An empty first page is treated differently from an empty later one: it shows the hint and
    // still moves page on to 2. As 2 is past the single page, the LoadMore below sends nothing and
    // gives a notice.
    page->ShowPage({0, 0, 0, 1, 1, {}});
    EXPECT_TRUE(page->emptyHint->gameObject()->activeSelf());
    EXPECT_EQ(page->page, 2);
    sent.entries.clear();
    page->LoadMore();
    EXPECT_TRUE(sent.entries.empty());
    EXPECT_EQ(notices.shown.size(), 1u);
}

TEST_F(Module48Test, TheShortfallCodeAsksInsteadOfAcknowledging) {
    Module48Proxy proxy;
    // Builds a reply that is only a header: the command in bytes 0 to 3 and the result code in
    // bytes 4 to 7, lowest byte first. The cast to uint32_t keeps the shifts well defined for
    // negative codes, so -5 becomes FB FF FF FF.
    auto packet = [](int32_t code) {
        framework::NetPacket p;
        framework::NetPacket::HeaderBytes h{};
        for (int i = 0; i < 4; ++i) {
            h[size_t(i)] = uint8_t(uint32_t(n::kModule48AckB) >> (8 * i));
            h[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
        }
        p.SetHeader(h);
        return p;
    };
    // An ordinary failure code neither acknowledges nor asks; only the shortfall code opens the
    // dialog, and of the three codes tried only 0 sends the note.
    proxy.OnAckB(packet(-5));
    EXPECT_TRUE(sent.entries.empty());
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);
    proxy.OnAckB(packet(n::kModule48ShortfallCode));
    EXPECT_TRUE(sent.entries.empty());
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    // Accepting opens the shop on its currency page, whichever page was last.
    // (Module20's window is not registered here: its open logs and opens
    // nothing after the page is set.)
    Module20Window::currentKind = n::kModule20Kind2;
    ui::ConfirmDialog::Instance()->OnFirstButton(nullptr);
    EXPECT_EQ(Module20Window::currentKind, n::kModule20Kind5);
    // The dialog is a shared instance, so it is dismissed if accepting has left it open, and the
    // last reply is then handled without it.
    if (ui::ConfirmDialog::isShowing) ui::ConfirmDialog::Instance()->Dismiss();
    sent.entries.clear();
    proxy.OnAckB(packet(0));
    EXPECT_EQ(sent.Names(), (std::vector<std::string>{Module48Notes::AckB.Name()}));
}

// The whole text has to be digits and fit the number. Leading zeros are accepted, so "0042" is 42,
// but a leading space, a stray letter, an empty text or the eleven-digit 99999999999 gives no
// value.
TEST_F(Module48Test, ItemIdsMustBeDecimalNumbers) {
    EXPECT_EQ(Module48ParseId("0042"), 42);
    EXPECT_EQ(Module48ParseId("200101"), 200101);
    for (const char* bad : {"", "4x", "x4", "99999999999", " 4"}) EXPECT_FALSE(Module48ParseId(bad)) << bad;
    Module48Proxy proxy;
    // A bad id makes the request return false, so a caller can tell that it was refused.
    EXPECT_FALSE(proxy.Buy({7, "12a", 1}));
    EXPECT_FALSE(proxy.QueryPrice({"-"}));
}

}  // namespace

namespace {

// The pop-ups open on the UI root, built by the frame.
class Module48Popups : public Module48Test {
protected:
    void SetUp() override {
        // The base set-up goes first because it resets the facade; registering the module before
        // it would be undone.
        Module48Test::SetUp();
        RegisterModule48();
        // The table holds this one item only. That makes 999999 an unknown item in the last test,
        // and 1057 is the number that the posted cell shows.
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
            "200101": {"name": "剑", "number1": 1057}})"));
    }
};

// Pairs a record with an item of the same id and count, the form in which the buy and repost
// windows take an entry.
Module48EntryItem EntryItem(const Module48Record& r) {
    Module48EntryItem e;
    e.record = std::make_shared<Module48Record>(r);
    e.item = std::make_shared<framework::ItemData>();
    e.item->IdText = r.itemId;
    e.item->count = r.count;
    return e;
}

}  // namespace

TEST_F(Module48Popups, TheBuyWindowTotalsTheCountAndSendsTheChoice) {
    Module48BuyWindow* window = Module48BuyWindow::Instance();
    engine::test::Step(2);
    EXPECT_EQ(Module48BuyWindow::Instance(), window) << "one instance";
    window->Open(EntryItem(Record(88, 20, 5)));
    engine::test::Step(8);
    // The stepper starts at the entry's full count, so the first total is 20 * 5 = 100. After the
    // count is set to 2 it becomes 20 * 2 = 40.
    EXPECT_EQ(window->stepper->GetValue(), 5);
    EXPECT_NE(window->totalCaption->GetText().find("100"), std::string::npos);
    window->stepper->SetValue(2);
    window->OnCountChanged();
    EXPECT_NE(window->totalCaption->GetText().find("40"), std::string::npos);
    // Confirming is called directly, without the question that a click on the buy button may ask
    // first. It sends the entry's id, its item id and the count now in the stepper, then closes
    // the window.
    window->OnConfirm();
    const auto* buy = sent.Last<Module48BuyBody>(Module48Notes::Buy.Name());
    ASSERT_TRUE(buy);
    EXPECT_EQ(*buy, (Module48BuyBody{88, "200101", 2}));
    EXPECT_FALSE(Module48BuyWindow::Exists()) << "closed";
}

TEST_F(Module48Popups, TheRepostWindowStartsFromTheEntry) {
    Module48Record r = Record(88, 40, 3);
    Module48RepostWindow* window = Module48RepostWindow::Instance();
    engine::test::Step(2);
    window->Open(EntryItem(r));
    engine::test::Step(8);
    // The entry's price kind 1 switches on the matching toggle, and its price and count give the
    // total 40 * 3 = 120.
    EXPECT_TRUE(window->kind1->GetState());
    EXPECT_FALSE(window->kind3->GetState());
    EXPECT_EQ(window->priceInput->GetValue(), 40);
    EXPECT_NE(window->totalCaption->GetText().find("120"), std::string::npos);
    window->priceInput->SetValue(50);
    window->OnPriceChanged();
    EXPECT_NE(window->totalCaption->GetText().find("150"), std::string::npos);
    window->kind3->SetState(true);
    window->kind1->SetState(false);
    // The price handler is not called after this change, so the 55 in the sent body shows that
    // confirming reads the input itself and not a value remembered from the last change.
    window->priceInput->SetValue(55);
    window->OnConfirm(nullptr);
    const auto* repost = sent.Last<Module48RepostBody>(Module48Notes::Repost.Name());
    ASSERT_TRUE(repost);
    EXPECT_EQ(*repost, (Module48RepostBody{88, 3, 55, 0}));
}

TEST_F(Module48Popups, ThePostingWindowTakesTheDefaultPricesAndChecksTheOffer) {
    Module48SecondWindow* window = Module48SecondWindow::Instance();
    engine::test::Step(2);
    auto item = std::make_shared<framework::ItemData>();
    item->IdText = "200101";
    item->count = 4;
    item->Index = 9;
    window->Open(item);
    const auto* query = sent.Last<Module48PriceQueryBody>(Module48Notes::PriceQuery.Name());
    ASSERT_TRUE(query);
    EXPECT_EQ(query->itemKey, "200101");
    // The reply reaches the window through its mediator.
    framework::Send(framework::AppFacade::Instance(), Module48Notes::PriceInfo, Module48PriceInfoBody{30, 5, 2});
    engine::test::Step(2);
    EXPECT_TRUE(window->kind1->GetState());
    EXPECT_EQ(window->priceInput->GetValue(), 30);
    EXPECT_EQ(window->infoLabel->GetText().back(), '2');
    window->OnKind3(true);
    EXPECT_EQ(window->priceInput->GetValue(), 5);
    // A price below 2 is refused with the notice.
    window->priceInput->SetValue(1);
    window->OnConfirm(nullptr);
    EXPECT_FALSE(sent.Last<Module48PostBody>(Module48Notes::Post.Name()));
    EXPECT_EQ(notices.shown.size(), 1u);
    // 2 is the lowest price that passes. The refusal left the window open, so the same window can
    // be confirmed again.
    window->priceInput->SetValue(2);
    window->stepper->SetValue(1);
    window->OnConfirm(nullptr);
    const auto* post = sent.Last<Module48PostBody>(Module48Notes::Post.Name());
    ASSERT_TRUE(post);
    EXPECT_EQ(post->unitPrice, 2);
    EXPECT_EQ(post->count, 1);
    // The item's Index travels as itemValue, next to the price and the count picked from its four
    // pieces.
    EXPECT_EQ(post->itemValue, 9);
    EXPECT_FALSE(Module48SecondWindow::Exists());
}

TEST_F(Module48Popups, APostedCellOffersTheRepostOnceTheEntryHasRunOut) {
    // Zero alone counts as run out; 1 is the boundary case and still shows the time. The repost
    // button and the time label are never shown together in these cases, while withdrawing is
    // offered in all of them.
    struct Case {
        int32_t remaining;
        bool repost, time;
    } cases[] = {{0, true, false}, {7200, false, true}, {1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        auto cell = engine::GameObject::Create("cell")->AddComponent<Module48PostedCell>();
        cell->Build();
        cell->SetData(engine::Value(Record(88, 20, 5, c.remaining)));
        EXPECT_TRUE(cell->withdrawButton->gameObject()->activeSelf());
        EXPECT_EQ(cell->repostButton->gameObject()->activeSelf(), c.repost);
        EXPECT_EQ(cell->timeLabel->gameObject()->activeSelf(), c.time);
    }
}

TEST_F(Module48Popups, APostedCellShowsTheItemsNumberAndWithdrawsItsEntry) {
    auto cell = engine::GameObject::Create("cell")->AddComponent<Module48PostedCell>();
    cell->Build();
    cell->SetData(engine::Value(Record(88, 20, 5)));
    // The expected text comes from the same formatter, so the test fixes which number is shown and
    // not how thousands are separated.
    EXPECT_EQ(cell->valueLabel->GetText(), Module78Helper::FormatThousands(1057));
    EXPECT_EQ(cell->nameLabel->GetEffectStyle(), uikit::UILabel::Effect::Shadow);
    cell->OnWithdrawClick(nullptr);
    const auto* withdrawn = sent.Last<int32_t>(ItemDetailRequests::Module48Withdraw.Name());
    ASSERT_TRUE(withdrawn);
    EXPECT_EQ(*withdrawn, 88);
    // Recycled, the cell lets its sprites and icon go.
    cell->HookC();
    EXPECT_FALSE(cell->kindA);
    EXPECT_FALSE(cell->background);
}

TEST_F(Module48Popups, ABuyOfAnUnnamedPriceKindAsksNothing) {
    Module48Record r = Record(88, 20, 5);
    r.priceKind = 99;
    Module48BuyWindow* window = Module48BuyWindow::Instance();
    engine::test::Step(2);
    window->Open(EntryItem(r));
    engine::test::Step(8);
    // Kind 99 stands for a price kind without a name. The click must stop before the question, and
    // so before any purchase is sent.
    window->OnBuyClick(nullptr);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);
    EXPECT_FALSE(sent.Last<Module48BuyBody>(Module48Notes::Buy.Name()));
    window->Close();
    // The window is read straight after Close, with no frame run in between.
    EXPECT_FALSE(window->popupTitle) << "the title's parts are let go on close";
}

TEST_F(Module48Popups, ThePostingWindowLeavesTheTotalOfAnItemTheCatalogueCannotMake) {
    Module48SecondWindow* window = Module48SecondWindow::Instance();
    engine::test::Step(2);
    auto item = std::make_shared<framework::ItemData>();
    item->IdText = "999999";
    item->count = 4;
    window->Open(item);
    framework::Send(framework::AppFacade::Instance(), Module48Notes::PriceInfo, Module48PriceInfoBody{30, 5, 2});
    engine::test::Step(2);
    // The total is noted after the price reply has been handled. A price of 7 for four pieces
    // would otherwise change it to 28, so an unchanged text shows that the update was skipped.
    const std::string total = window->totalCaption->GetText();
    window->priceInput->SetValue(7);
    window->OnValuesChanged();
    EXPECT_EQ(window->totalCaption->GetText(), total);
    window->Close();
}
