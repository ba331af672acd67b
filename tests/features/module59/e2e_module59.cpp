// Module59 end to end against the development game server: items chosen in
// the item list panel fill the slots in order, the submit goes out byte for
// byte (equipment first, general items second), its reply empties the
// slots and lists the received items in the result popup, the item list
// window's request goes out byte for byte and its payload-less reply is
// announced; failed replies change nothing. Also the yield preview's table
// and the guide's first step on the panel's cell.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemListPanel.h"
#include "features/items/StatKeys.h"
#include "features/module59/Module59.h"
#include "features/module59/Module59Names.h"
#include "features/module59/Module59Window.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0768.h"
#include "net/messages/Msg0769.h"
#include "net/messages/Msg0927.h"
#include "net/messages/Msg1014.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// In each scripted row field 1 is the item's key, 2 its id, 3 the amount and 4 the state. The last
// row thus shows up in the popup as item 200012 with Index 5 and State 1.
constexpr const char* kSubmitScript =
    "on message 768\n"
    "  reply Msg0769 0 items=[{\"1\":3,\"2\":200010,\"3\":2,\"4\":0},{\"1\":4,\"2\":200011,\"3\":1,\"4\":0},"
    "{\"1\":5,\"2\":200012,\"3\":6,\"4\":1}]\n"
    "on message 927\n"
    "  send kModule59ItemReplyId 0\n";
// Answers the same two requests with result -1 and no items, so a test can tell a handled failure
// from a success by what stays unchanged.
constexpr const char* kFailScript =
    "on message 768\n"
    "  reply Msg0769 -1\n"
    "on message 927\n"
    "  send kModule59ItemReplyId -1\n";

// Key and class are set after Fill so that the test's values are the ones that stand. Class 1 ends
// up in the request's general list and class 2 in its equipment list.
std::shared_ptr<framework::GeneralItemData> Item(const char* id, int32_t key, int32_t itemClass) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill(id);
    item->IdText = id;
    item->Index = key;
    item->Container = itemClass;
    return item;
}

class Module59OnTheServer : public features::test::ModuleWindowTest {
protected:
    // Only the item table is loaded for the whole fixture. The yield test puts its own small
    // Module62 table in place.
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module62Data::ResetForTests();
        RegisterModule59();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module59Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module59Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module59Mediator::NAME);
        // The list panel keeps static state, which would otherwise reach into the next test.
        ItemListPanel::ResetStatics();
    }
    Module59Window* Open() {
        auto* window = OpenWindow<Module59Window>(n::kModule59WindowName);
        Pump(3);
        return window;
    }
    // Sends the notification of a tapped list cell, so a test can choose items that are not in the
    // bag or on screen.
    static void Choose(const ui::ItemRef& item) {
        framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped, item);
    }
    // Counts the slots that hold an item. A slot without a cell counts as empty instead of
    // stopping the test.
    static size_t Filled(const Module59Window& w) {
        size_t filled = 0;
        for (const auto& s : w.slots)
            if (s && s->GetData()) ++filled;
        return filled;
    }
};

}  // namespace

TEST_P(Module59OnTheServer, TheSubmitGoesOutAndItsReplyFillsTheResultPopup) {
    support::ModuleServer server(DEVSERVER_PATH, kSubmitScript);
    Connect(server);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->slots.size(), 10u);
    auto general = Item("200003", 7, 1), equipA = Item("200004", 8, 2), equipB = Item("200005", 9, 2);
    // The general item is chosen first on purpose: it takes slot 0, yet the request must still
    // list it after the two pieces of equipment.
    for (const auto& item : {general, equipA, equipB}) Choose(item);
    Pump(3);
    EXPECT_EQ(window->slots[0]->GetData(), general);
    EXPECT_EQ(window->slots[2]->GetData(), equipB);
    // The set holds the items' Index values, not their ids or slot numbers.
    EXPECT_EQ(window->placedKeys, (std::set<int32_t>{7, 8, 9}));
    // A shown remove mark stands off its slot's top right corner.
    ASSERT_TRUE(window->marks[0]->gameObject()->activeSelf());
    EXPECT_EQ(window->marks[0]->transform()->localPosition(), engine::Vector3(40, 40, -10));
    // Taken while the three items are still placed, as the reply to the submit clears them.
    support::CompareWithGolden(GoldenDir(), "module59_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->Submit();
    net::Msg0768 sent;
    // Both equipment items keep the order in which they were chosen, and the general item goes to
    // its own list. The id is parsed from text to a number, as the message carries it.
    for (const auto& [list, item] : {std::pair{&sent.equipItems, equipA}, std::pair{&sent.equipItems, equipB},
                                     std::pair{&sent.generalItems, general}}) {
        auto r = std::make_unique<net::Msg1014>();
        r->index = item->Index;
        r->itemId = std::stoi(item->IdText);
        list->push_back(std::move(r));
    }
    auto frame = server.WaitForFrame(768, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no submit";
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(sent));
    // Sending alone does not empty the slots; a successful reply does. An empty window therefore
    // shows that the reply was handled.
    ASSERT_TRUE(RunUntil([&] { return Filled(*window) == 0; })) << "the reply did not empty the slots";
    Pump(5);
    Module59ResultPopup* popup = Module59ResultPopup::Instance();
    // The popup lists the scripted rows in reply order, so row 0 gives id 200010 with count 2.
    ASSERT_EQ(popup->items.size(), 3u);
    EXPECT_EQ(popup->items[0]->IdText, "200010");
    EXPECT_EQ(popup->items[0]->count, 2);
    EXPECT_EQ(popup->items[2]->Index, 5);
    EXPECT_EQ(popup->items[2]->State, 1);
    EXPECT_TRUE(window->placedKeys.empty());

    // The item list window's request, answered without a body.
    support::NotificationRecorder done({ItemListNote::Module59ItemDone.Name()});
    // The body's three values travel as itemId 2005, rowValue3 2 and itemKey 9. The recorder
    // already listens at this point, so the announcement cannot slip past it.
    framework::Send(AppFacade::Instance(), ItemListNote::Module59ItemRequest, Module59ItemBody{"2005", 2, 9});
    net::Msg0927 item;
    item.itemId = 2005;
    item.rowValue3 = 2;
    item.itemKey = 9;
    auto request = server.WaitForFrame(927, [&] { Pump(); });
    ASSERT_TRUE(request);
    EXPECT_EQ(request->payloadHex, features::test::HexOf(item));
    // The reply has no payload to compare, so the single notification is the whole proof that it
    // was taken as a success.
    EXPECT_TRUE(RunUntil([&] { return done.entries.size() == 1; }));
}

TEST_P(Module59OnTheServer, FailedRepliesChangeNothing) {
    support::ModuleServer server(DEVSERVER_PATH, kFailScript);
    Connect(server);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // One placed item with key 7 is enough to show later that a failure leaves both the slot and
    // its key alone.
    Choose(Item("200003", 7, 1));
    Pump(2);
    support::NotificationRecorder recorder({Module59Note::Result.Name(), ItemListNote::Module59ItemDone.Name()});
    window->Submit();
    ASSERT_TRUE(server.WaitForFrame(768, [&] { Pump(); }));
    framework::Send(AppFacade::Instance(), ItemListNote::Module59ItemRequest, Module59ItemBody{"2005", 2, 9});
    ASSERT_TRUE(server.WaitForFrame(927, [&] { Pump(); }));
    // Both requests have reached the server, but their replies may still be on the way. The extra
    // pumps let them be handled before the test claims that nothing was announced.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(Filled(*window), 1u);
    EXPECT_EQ(window->placedKeys, (std::set<int32_t>{7}));
}

TEST_P(Module59OnTheServer, SlotsFillInOrderAndAnEleventhItemPlacesNothing) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // The eleven items share an id but have keys 100 to 110, so they count as different items. The
    // one left over is key 110.
    for (int32_t i = 0; i < 11; ++i) Choose(Item("200003", 100 + i, 1));
    Pump(2);
    EXPECT_EQ(Filled(*window), 10u);
    EXPECT_EQ(window->placedKeys.count(110), 0u);
    // Removing slot 3 frees only that slot; the next choice fills it again.
    auto mark = engine::GameObject::Create("3");
    // The slot to clear is taken from the name of the object passed in, here "3". Any object with
    // that name will do, not just the window's own mark.
    window->OnSlotRemove(mark.get());
    EXPECT_FALSE(window->slots[3]->GetData());
    EXPECT_EQ(Filled(*window), 9u);
    auto next = Item("200006", 200, 1);
    Choose(next);
    Pump(1);
    // Slots 0 to 2 and 4 to 9 are still taken, so the new item lands in the gap and the others do
    // not move up.
    EXPECT_EQ(window->slots[3]->GetData(), next);
}

TEST_P(Module59OnTheServer, TheYieldPreviewAddsUpTheRowsOfThePlacedItems) {
    // The table is replaced before the window opens. Its second upgrade row, [3], has no item or
    // amount and must be tolerated.
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table, framework::Json::Deserialize(R"({
        "module59": {"yieldItems": [205910001, 200020, 200021],
                     "upgradeYields": [[2, 200020, 4], [3]],
                     "tip": "TIP"}})"));
    framework::TextTable::Load("module59.yield_header=H\n107566=S\n");
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->YieldText(), "TIP");  // nothing placed
    auto upgraded = Item("200003", 7, 1);
    // With general3 at 2 this item meets the row [2, 200020, 4], which is where the count of 4 for
    // item 200020 comes from.
    upgraded->general3 = 2;
    Choose(upgraded);
    Choose(Item("200004", 8, 1));
    Pump(1);
    const std::string text = window->YieldText();
    // The table keeps one entry for each configured yield item in the configured order, even at
    // zero: 200021 stays in it with count 0.
    ASSERT_EQ(window->yieldTable.size(), 3u);
    EXPECT_EQ(window->yieldTable[1], (std::pair<int32_t, int32_t>{200020, 4}));
    EXPECT_EQ(window->yieldTable[2], (std::pair<int32_t, int32_t>{200021, 0}));
    // The first and the last line break being the same one means the text has no more than one, so
    // no line is written for the zero count.
    EXPECT_EQ(text.rfind('\n'), text.find('\n')) << "one line per item with a count, none after the last";
    EXPECT_NE(text.back(), '\n');
}

TEST_P(Module59OnTheServer, ASecondResultReusesThePopupAndAClosedOneIsBuiltAgain) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // Builds a reply in memory with an amount of 1 for each id, so the popup can be driven without
    // a server.
    auto reply = [](std::vector<int32_t> ids) {
        auto m = std::make_shared<net::Msg0769>();
        for (int32_t id : ids) {
            auto r = std::make_unique<net::Msg1014>();
            r->itemId = id;
            r->amount = 1;
            m->items.push_back(std::move(r));
        }
        return m;
    };
    window->ShowResult(*reply({200010, 200011}));
    Pump(3);
    Module59ResultPopup* first = Module59ResultPopup::Instance();
    ASSERT_TRUE(first->grid);
    window->ShowResult(*reply({200012}));
    Pump(3);
    // The open popup is kept and its content replaced: after two items and then one, it holds one,
    // not three.
    EXPECT_EQ(Module59ResultPopup::Instance(), first);
    ASSERT_EQ(first->items.size(), 1u);
    EXPECT_EQ(first->items[0]->IdText, "200012");
    // From here on the old pointer is not used again, because closing may end the popup's life.
    // The next one is fetched through Instance.
    first->Close();
    Pump(3);
    window->ShowResult(*reply({200013, 200014, 200015}));
    Pump(3);
    Module59ResultPopup* again = Module59ResultPopup::Instance();
    EXPECT_TRUE(again->grid) << "the reopened popup has no grid";
    EXPECT_EQ(again->items.size(), 3u);
}

// The suite may be instantiated before its last test is defined. GoogleTest expands parameterized
// tests when it is initialized, so the test below also runs on both backends.
INSTANTIATE_TEST_SUITE_P(Backends, Module59OnTheServer, backendtest::BothBackends(), backendtest::BackendName);

TEST_P(Module59OnTheServer, TheGuidePointsAtTheFirstNewListedItemWithItsMarkerMovedRight) {
    // While the guide runs here the list leaves out items below level 20.
    ItemCatalog& bag = ItemCatalog::Instance();
    // The catalog is a shared instance, so its tabs are replaced by empty ones first. Only the two
    // items placed below can then be listed.
    bag.tabs.assign(ItemCatalog::kTabCount, ItemTable{});
    auto low = Item("200003", 0, 1), high = Item("200006", 1, 1);
    // Level 10 falls under the limit of 20 and level 30 does not. The second bag item therefore
    // becomes the first listed one, and the guide must point at it.
    low->level = 10;
    high->level = 30;
    bag.tabs[0][0] = low;
    bag.tabs[0][1] = high;
    GuideSession::guideName = n::kModule59WindowName;
    GuideSession::step = 0;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // The guide's step moves from 0 to 1 some time after opening, so the test waits for it before
    // it looks at the cell.
    ASSERT_TRUE(RunUntil([&] { return GuideSession::step == 1; })) << "the guide never took its first step";
    ASSERT_TRUE(Module59Window::GuideItemCell) << "the list's cell was not handed to the window";
    ASSERT_TRUE(Module59Window::GuideItemCell->icon);
    EXPECT_EQ(Module59Window::GuideItemCell->icon->GetData(), high);
    EXPECT_EQ(GuideSession::lastTarget.get(), Module59Window::GuideItemCell->gameObject());
    ASSERT_TRUE(GuideSession::lastRegion);
    // The region's horizontal offset carries the shift to the right named in the test's title.
    EXPECT_EQ(GuideSession::lastRegion->X, 82);
    // Guide and catalog are both static, and a guide left running would filter the list in later
    // tests.
    GuideSession::Reset();
    ItemCatalog::ResetForTests();
}
