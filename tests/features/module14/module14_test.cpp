// Module14's rules: the merge of hub entries by name, the thousands format
// of a board value, window A's entries of an item list, and the item cell's
// price and stock texts for the two currency kinds and for neither.
#include "features/module14/Module14.h"

#include <map>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/module14/Module14Data.h"
#include "features/module14/Module14Names.h"
#include "features/module14/Module14Window.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0912.h"
#include "net/messages/Msg0917.h"
#include "net/messages/Msg0918.h"
#include "net/messages/Msg1141.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ItemIconCell.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// Shortens a hub entry to the fields the merge tests vary. The count is text, as in the real
// entries, and the last field stays 0, so a comparison of whole entries turns on number, name,
// count and x.
HubViewEntry Entry(int32_t number, const char* name, const char* count, float x = 0) {
    return HubViewEntry{number, name, count, x, 0};
}

// Widget tests and those that read texts share this fixture. The merge and item list tests are
// plain TESTs because they need neither an engine nor the text table.
class Module14Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::TextTable::ResetForTests();
        // The two prefixes differ, so a price text shows which currency branch wrote it. The
        // thousands text takes its two halves as arguments, 110279 is followed by a number, and
        // 100933 takes two numbers.
        framework::TextTable::Load(
            "module14.thousands={0},{1}\nmodule14.prefix_a=A:\nmodule14.prefix_b=B:\n110279=剩余：\n"
            "100933=剩余{0}/{1}\n");
        root_ = uikit::UITools::CreateUI(false);
    }
    // The text table is static and would carry these short texts into the next test if it were not
    // reset here.
    void TearDown() override {
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Each call adds a fresh cell under the root. BuildParts runs before the cell is returned, so
    // the labels the tests read exist before SetEntry writes to them.
    engine::Handle<Module14ItemCell> Cell() {
        auto cell = ui::UIFactory::AddChildComponent<Module14ItemCell>(root_->gameObject(), 0, 0, 0);
        cell->BuildParts();
        return cell;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

// Counts are parsed, added and written back as text: "2" + "5" gives "7". The other values come
// from the first entry of the name, so x stays 5 and the later entry's 9 is dropped.
TEST(Module14Merge, SumsTheCountsOfANameIntoItsFirstEntry) {
    // 1001 (A) x2, 1002 (B) x1, 1001 (A) x5: A 7 with number 0, then B 1 with number 1.
    EXPECT_EQ(Module14Data::MergeByName({Entry(0, "A", "2", 5), Entry(1, "B", "1"), Entry(2, "A", "5", 9)}),
              (std::vector<HubViewEntry>{Entry(0, "A", "7", 5), Entry(1, "B", "1")}));
    EXPECT_EQ(Module14Data::MergeByName({}), std::vector<HubViewEntry>{});
    // A count that is no number counts 0.
    EXPECT_EQ(Module14Data::MergeByName({Entry(0, "A", ""), Entry(1, "A", "3"), Entry(2, "A", "x")}),
              (std::vector<HubViewEntry>{Entry(0, "A", "3")}));
}

// Below 1000 the value is printed plainly, negatives included. From 1000 up it is split into value
// / 1000 and the remainder, which must keep three digits: 1005 splits into 1 and 5 and reads
// "1,005", not "1,5". The split form comes from the text table, so the test needs the fixture.
TEST_F(Module14Test, ThousandsSplitFromOneThousandUp) {
    struct Case {
        int32_t value;
        const char* text;
    } cases[] = {{999, "999"}, {-5, "-5"}, {0, "0"}, {1000, "1,000"}, {123456, "123,456"}, {1005, "1,005"}};
    for (const Case& c : cases) EXPECT_EQ(Module14BoardRow::FormatThousands(c.value), c.text) << c.value;
}

// Each field gets a different value, so two swapped fields would fail: used 3 goes to extra10,
// valueC 4 to extra3, price 50 to price8 and limit 10 to extra11. The numeric item id becomes
// text.
TEST(Module14ItemList, EntriesOfAnItemListAreOfKindA) {
    net::Msg0912 m;
    auto& e = m.entries.emplace_back(std::make_unique<net::Msg1141>());
    e->itemId = 200001;
    e->used = 3;
    e->valueC = 4;
    e->price = 50;
    e->limit = 10;
    const std::vector<Module92Entry> list = Module14ItemWindowA::EntriesOf(m);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ItemId, "200001");
    EXPECT_EQ(list[0].extra10, 3);
    EXPECT_EQ(list[0].extra3, 4);
    EXPECT_EQ(list[0].price8, 50);
    EXPECT_EQ(list[0].extra11, 10);
    // The test sets no kind on the message entry; EntriesOf itself marks the result as kind 1, the
    // kind for which the cell shows price8.
    EXPECT_EQ(list[0].Kind, 1);
    EXPECT_NE(list[0].Extra, nullptr);
}

// Kind 1 shows price8 and what is left, 10 - 3 = 7. Kind 2 shows price9 and what is left over the
// limit, 10 - 10 = 0 of 10. Kind 7 still gets the plain stock text, 5 - 2 = 3, but no price.
TEST_F(Module14Test, TheCellShowsPriceAndStockByCurrencyKind) {
    struct Case {
        int32_t kind, used, limit;
        const char *price, *stock;
    } cases[] = {
        {1, 3, 10, "A:50", "剩余：7"},
        {2, 10, 10, "B:80", "剩余0/10"},
        {7, 2, 5, "", "剩余：3"},  // neither kind: the price stays as it was
    };
    for (const Case& c : cases) {
        // A new cell for each case matters: an unknown kind does not touch the price label, so a
        // reused cell would still read "B:80" in the last case.
        auto cell = Cell();
        Module92Entry e;
        e.ItemId = "999999";  // no item data: icon and name stay
        e.Kind = c.kind;
        e.extra10 = c.used;
        e.extra11 = c.limit;
        // Both prices are set in every case, so the amount shown tells which of them the kind
        // picked.
        e.price8 = 50;
        e.price9 = 80;
        cell->SetEntry(engine::Value(e));
        EXPECT_EQ(cell->priceLabel->GetText(), c.price) << c.kind;
        EXPECT_EQ(cell->stockLabel->GetText(), c.stock) << c.kind;
        EXPECT_EQ(cell->nameLabel->GetText(), "") << c.kind;
    }
    // Data of another kind clears the entry and leaves the labels.
    auto cell = Cell();
    // SetEntry takes a type-erased value, so an int compiles and has to be turned away at run
    // time.
    cell->SetEntry(engine::Value(7));
    EXPECT_FALSE(cell->entry);
    // A press on the picture or the icon still drags the grid.
    EXPECT_TRUE(cell->background->gameObject()->GetComponent<uikit::UILegacyDragContents>());
    EXPECT_TRUE(cell->icon->gameObject()->GetComponent<uikit::UILegacyDragContents>());
}

// NextPage raises the page number first and sends a request only while the new number is within
// pageCount: 1 becomes 2 of 3 and is asked for, 3 becomes 4 and is not.
TEST_F(Module14Test, PullingPastTheLastPageAsksForNothingButStillCountsThePage) {
    support::NotificationRecorder requests({Module14Note::RequestPage.Name()});
    auto page = ui::UIFactory::AddChildComponent<Module14BoardPageA>(root_->gameObject(), 0, 0, 0);
    page->pageCount = 3;
    page->pageNumber = 1;
    page->NextPage();
    ASSERT_EQ(requests.entries.size(), 1u);
    // The body is read as the exact type it was sent with, a shared pointer to a const message.
    // Both the lookup and the pointer inside are checked before use.
    const auto* sent = requests.entries[0].body.TryAs<std::shared_ptr<const net::Msg0917>>();
    ASSERT_TRUE(sent && *sent);
    EXPECT_EQ((*sent)->boardKind, 1);
    EXPECT_EQ((*sent)->pageNumber, 2);
    page->pageNumber = 3;
    page->NextPage();
    EXPECT_EQ(requests.entries.size(), 1u) << "page 3 of 3 asks for no more";
    EXPECT_EQ(page->pageNumber, 4);
    // A reply before the page is built (no grid) is ignored.
    auto reply = std::make_shared<net::Msg0918>();
    // Page 2 of 5 differs from the page's own 4 of 3, so a count that stays 3 shows that the reply
    // was dropped.
    reply->pageNumber = 2;
    reply->pageCount = 5;
    page->SetData(*reply, reply);
    EXPECT_EQ(page->pageCount, 3);
}

// The buttons ask the view registry whether their window is open, so a fake registry that
// remembers open flags stands behind them. The board button is pressed twice to see both
// directions; the other two once.
TEST_F(Module14Test, TheEntryWindowsButtonsToggleTheirWindowsAndItsBundleIsOneName) {
    // Views that open and close as the window command asks.
    struct View : framework::IRegisteredView {
        bool open = false;
        bool IsOpen() const override { return open; }
        engine::Vector3 OpenPosition() const override { return {}; }
        void SetOpenPosition(float, float, float) override {}
        void Open(int32_t) override { open = true; }
        void Close() override { open = false; }
        void SetObjectName(const std::string&) override {}
    };
    struct Views : framework::IViewRegistry {
        std::map<std::string, View> views;
        // Without create, an unseen name gives null. A std::map never moves its elements, so
        // pointers handed out earlier stay valid when further views are added.
        framework::IRegisteredView* Get(const std::string& name, bool create) override {
            if (!create && !views.count(name)) return nullptr;
            return &views[name];
        }
    } registry;
    // Declared after the registry, so it goes out of scope first and the service slot never points
    // at a destroyed object.
    engine::ScopedService<framework::IViewRegistry> slot(&registry);
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    Module14Window::OpenBoard(nullptr);
    Module14Window::OpenBoard(nullptr);
    Module14Window::OpenRewardList(nullptr);
    Module14Window::OpenItemWindowA(nullptr);
    // Comparing the whole list checks the order and the number of requests too: a closing press
    // sends the same open request as an opening one, and the window's state decides what it does.
    std::vector<framework::WindowOpenRequest> requests;
    for (const auto& e : opened.entries) requests.push_back(e.body.As<framework::WindowOpenRequest>());
    EXPECT_EQ(requests, (std::vector<framework::WindowOpenRequest>{{names::kModule14BoardWindowName, 0, 0, {}},
                                                                   {names::kModule14BoardWindowName, 0, 0, {}},
                                                                   {names::kModule13RewardListWindowName, 0, 0, {}},
                                                                   {names::kModule14ItemWindowAName, 0, 0, {}}}));
    const std::string path = Module14Window::BundleLoadPath();
    EXPECT_NE(path.find(names::kModule14WindowName), std::string::npos) << path;
    EXPECT_EQ(path.find(names::kModule14RemovedPathPart), std::string::npos) << path;
    // Indexing creates a closed view for an unknown name, so this check belongs with the two board
    // requests compared above.
    EXPECT_FALSE(registry.views[names::kModule14BoardWindowName].open) << "opened, then closed";
    EXPECT_TRUE(registry.views[names::kModule14ItemWindowAName].open);
}
