// Module73's rules: the data records of its configuration, the shared
// markers, the worn-item changes, the item list reply (entries by id and by
// tag, untagged items sharing the empty tag), a look item's expiry, the data list
// reply (hidden ids, the first record selected), the attribute lines, the
// entry cell (groups, state lines, a counter request each drawing), the
// detail window's exchange or purchase, the data countdown and toggles, the
// data notice queue and the level window's values.
#include "features/module73/Module73.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Gzip.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/items/StatKeys.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module73/Module73Names.h"
#include "features/module73/Module73Popups.h"
#include "features/module73/Module73Window.h"
#include "features/module88/Module88.h"
#include "features/module92/Module92Shared.h"
#include "features/notes/SharedNotes.h"
#include "features/text/TextFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/NetworkSession.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0144.h"
#include "net/messages/Msg0149.h"
#include "net/messages/Msg0209.h"
#include "net/messages/Msg0948.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1046.h"
#include "ui/RegisterTypes.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Type is the number under which a worn item is kept in ItemsA, so the coats use 2 and the
// ornaments 11. The tag decides which items stand in for one another in the item list: 1300101 and
// 1300102 share "coat", while 1300103 and 1300104 have none and so match through the empty tag.
// The price of 200022 comes back as the purchase record's remaining, 12.
constexpr const char* kItems = R"({
    "1300101": {"name": "青衫", "quality": 3, "type": 2, "tag": "coat"},
    "1300102": {"name": "白袍", "quality": 4, "type": 2, "tag": "coat"},
    "1300103": {"name": "布衣", "quality": 1, "type": 2},
    "1300104": {"name": "麻衣", "quality": 1, "type": 2},
    "1300201": {"name": "玉佩", "quality": 5, "type": 11, "tag": "jade"},
    "1300202": {"name": "银戒", "quality": 2, "type": 11, "tag": "ring"},
    "200022": {"name": "灵石", "quality": 1, "type": 4, "price": 12}})";

// Binary mode matters because the file is compressed, and a newline translation would spoil its
// bytes. The extra parentheses around the first iterator keep the line from being parsed as a
// function declaration. A file that does not open leaves the vector empty, and that empty vector
// is what the decompressor gets.
std::string DevTable(const std::string& file) {
    std::ifstream in(std::string(DEVDATA_DIR) + "/res/config/" + file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Gzip::DecompressText(bytes);
}

struct Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

// Window-open requests reach the component registry, as in the game.
struct RegistryViews : framework::IViewRegistry {
    framework::IRegisteredView* Get(const std::string& name, bool create) override {
        return ui::ComponentRegistry::Instance().Get(name, create);
    }
};

// The code under test keeps much of its state in statics and singletons, so the fixture resets
// them both before and after a test. What it does not reset, such as ItemCatalog, Module62Data and
// Module20Window::currentKind, a test that changes it must put back itself.
class Module73Test : public ::testing::Test {
protected:
    // The engine reset comes first because the UI root and the later objects are created in it.
    // The tables are set before ItemConfigRoot, the controller and the popup are reset, so
    // whatever these read afterwards comes from the tables of this test.
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(DevTable("texts.gz"));
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule73WindowName, framework::Json::Deserialize(DevTable("Module73Window.json.gz")));
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                             framework::Json::Deserialize(kItems));
        ItemConfigRoot::ResetForTests();
        framework::ConnectionRegistry::ResetForTests();
        framework::AppFacade::Reset();
        RegisterModule73();
        Module73Controller::ResetForTests();
        Module73DataPopup::ResetForTests();
        // The test keeps the same shared object that the DataManager holds, so a change the module
        // makes to the local player's worn items can be read through own_ at once.
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        // The tests call the proxy's message handlers directly, so a server message is played by
        // filling a struct, with no connection involved.
        proxy_ = std::make_shared<Module73Proxy>();
    }
    void TearDown() override {
        proxy_.reset();
        // Both services are looked up rather than named, since some tests install them through
        // InstallModule73Services and others do not. Leaving one installed would let the next test
        // start with a neighbour it did not ask for.
        engine::Service<IKind3ItemChanges>::Uninstall(engine::Service<IKind3ItemChanges>::Find());
        engine::Service<IModule73Neighbours>::Uninstall(engine::Service<IModule73Neighbours>::Find());
        framework::DataManager::Instance().LocalPlayer.reset();
        Module73Controller::ResetForTests();
        Module73DataPopup::ResetForTests();
        // A static shared pointer would otherwise carry its item over into the next test.
        Module73MainView::triedItem.reset();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        ItemConfigRoot::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    static void Frame(int count = 1) {
        // One step is one engine frame. Widgets built by a component's start, and objects marked
        // for destruction, need at least one before a test can check the result.
        for (int i = 0; i < count; ++i) engine::test::Step();
    }
    // An entry of the item list with its record.
    static std::shared_ptr<ItemGroupEntry> Entry(const std::string& id, int32_t state, int32_t value, int32_t group) {
        auto entry = std::make_shared<ItemGroupEntry>();
        // Container 3 is the same number the change sets below carry, which makes these entries
        // fit the kind-3 path.
        entry->container = 3;
        entry->id = id;
        auto record = Module73Item::Make();
        record->state = state;
        record->value = value;
        record->groupId = group;
        entry->details = std::make_shared<ItemListPair>();
        // The record hangs on the pair's extraRecord, and Module73ItemOf reads it back from there.
        // A test can therefore change or check state, value and counters through the entry after
        // it has been handed on.
        entry->details->extraRecord = record;
        // The entry is also put into the controller's static table, where the expiry message looks
        // ids up. A second call with the same id replaces the first entry in the table, though the
        // earlier pointer stays valid for whoever holds it.
        Module73Controller::entryTable[id] = entry;
        return entry;
    }
    static std::unique_ptr<net::Msg1014> Record(int32_t position, int32_t id) {
        auto r = std::make_unique<net::Msg1014>();
        // The position given here turns up as the index of the list entry, which lets a test tell
        // which record filled a place even when two records name the same item.
        r->index = position;
        r->itemId = id;
        return r;
    }
    // The ids of the list notification's entries, in order.
    static std::vector<std::string> ListedIds(const Module73ListBody& body) {
        std::vector<std::string> ids;
        // A value of another type is skipped, so it shows up as a shorter id list in the
        // comparison instead of a null dereference here.
        for (const auto& v : body.items)
            if (const auto* e = v.TryAs<std::shared_ptr<ItemGroupEntry>>()) ids.push_back((*e)->id);
        return ids;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
    std::shared_ptr<Module73Proxy> proxy_;
    RegistryViews views_;
    // Members are destroyed in reverse order, so declaring the slot after views_ takes the service
    // out before the object it points to is gone.
    engine::ScopedService<framework::IViewRegistry> viewSlot_{&views_};
};

}  // namespace

// Row 7 has just one of the texts and row 8 is a bare number. A text the row lacks stays an empty
// optional, which is not the same as an empty string, while a row that is no object gives no
// record at all.
TEST_F(Module73Test, DataRecordsTakeTheTextsTheirRowHas) {
    EXPECT_EQ(Module73Controller::CreateData(999), nullptr) << "no row";
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule73WindowName, framework::Json::Deserialize(R"({"7": {"desc": "只有描述"}, "8": 3})"));
    // The controller is reset after the table is swapped, so that the rows are taken from the new
    // table and not from one read before.
    Module73Controller::ResetForTests();
    auto d = Module73Controller::CreateData(7);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Id, 7);
    EXPECT_FALSE(d->TextA.has_value());
    EXPECT_EQ(d->TextB, "只有描述");
    EXPECT_FALSE(d->TextC.has_value());
    EXPECT_EQ(Module73Controller::CreateData(8), nullptr) << "a row that is no object";
    // The comparison covers the order as well as the values. The data list test depends on 1000055
    // being among them.
    EXPECT_EQ(Module73Controller::hiddenIds, (std::vector<int32_t>{1000055, 1000056, 1000059, 1000060}));
}

TEST_F(Module73Test, AMarkerIsOneWidgetThatMovesToItsNewParent) {
    auto p1 = uikit::UITools::AddChild(root_->gameObject());
    auto p2 = uikit::UITools::AddChild(root_->gameObject());
    Module73Controller::ShowTallFrame(p1.get(), true, 0);
    // The handle is kept from the first call, so that the check after the second call can tell a
    // moved widget from a newly made one.
    auto first = Module73Controller::tallFrame;
    Module73Controller::ShowTallFrame(p2.get(), true, 0);
    ASSERT_TRUE(Module73Controller::tallFrame);
    EXPECT_EQ(Module73Controller::tallFrame.get(), first.get());
    EXPECT_EQ(Module73Controller::tallFrame->transform()->parent(), p2->transform());
    // No child is left behind under the old parent, which rules out a copy.
    EXPECT_EQ(p1->transform()->childCount(), 0);
    // Passing false still creates and places the badge but leaves it inactive, so its position can
    // be checked. The last argument, 3, becomes the z of the local position.
    Module73Controller::ShowBadge(p2.get(), false, 3);
    EXPECT_FALSE(Module73Controller::badge->gameObject()->activeSelf());
    EXPECT_EQ(Module73Controller::badge->transform()->localPosition(), engine::Vector3(120, -65, 3));
}

TEST_F(Module73Test, ItemChangesAddOrRemoveTheWornLooks) {
    // The two items go to slots 2 and 11, the types the item table gives them. The worn looks are
    // keyed by that number, so one slot holds one item.
    ItemChangeSet added{ItemChangeTags::Added, 2, 3, {Entry("1300101", 3, 0, 2), Entry("1300201", 3, 0, 11)}};
    Module73Controller::ApplyItemChanges(added);
    ASSERT_EQ(own_->ItemsA.size(), 2u);
    EXPECT_EQ(own_->ItemsA.at(2)->IdText, "1300101");
    EXPECT_EQ(own_->ItemsA.at(11)->IdText, "1300201");
    // The removed item is 1300102 while slot 2 holds 1300101. The slot is emptied all the same,
    // because removal goes by the item's type and does not compare ids.
    ItemChangeSet removed{ItemChangeTags::Removed, 1, 3, {Entry("1300102", 3, 0, 2)}};
    Module73Controller::ApplyItemChanges(removed);
    EXPECT_EQ(own_->ItemsA.count(2), 0u) << "the slot of the removed item's kind";
    EXPECT_EQ(own_->ItemsA.count(11), 1u);
}

// The item command hands the kind-3 change sets to Module73, which then
// refreshes its model with 0.
TEST_F(Module73Test, TheItemCommandPutsKind3ChangesOnTheLooksAndRefreshesTheModel) {
    // Both calls are needed: one installs the services of Module73, the other registers the side
    // that receives the item command and hands the set over.
    InstallModule73Services();
    RegisterModule88();
    support::NotificationRecorder heard({Module73Shared::RefreshModel.Name()});
    ItemChangeSet added{ItemChangeTags::Added, 1, 3, {Entry("1300101", 3, 0, 2)}};
    framework::Send(framework::AppFacade::Instance(), item_names::ItemChangeKind3, added);
    ASSERT_EQ(own_->ItemsA.count(2), 1u);
    EXPECT_EQ(own_->ItemsA.at(2)->IdText, "1300101");
    ASSERT_EQ(heard.Names(), std::vector<std::string>{Module73Shared::RefreshModel.Name()});
    // The null check is fatal because the next line dereferences the payload. It also separates a
    // refresh sent without an int32_t from one sent with a wrong value.
    ASSERT_NE(heard.Last<int32_t>(Module73Shared::RefreshModel.Name()), nullptr);
    EXPECT_EQ(*heard.Last<int32_t>(Module73Shared::RefreshModel.Name()), 0);
}

// A purchase exchanges the item the detail window offered, when one is
// selected; the hint panel's jump leaves its page key with the shop.
TEST_F(Module73Test, APurchaseExchangesTheSelectedItemAndTheHintLeavesTheShopsPageKey) {
    InstallModule73Services();
    IModule73PendingExchange* exchange = engine::Service<IModule73PendingExchange>::Get();
    ASSERT_NE(exchange, nullptr);
    support::NotificationRecorder heard({Module73Note::SendMsg0145.Name()});
    // With no selected item the call reports false and sends nothing, so a caller can tell that no
    // exchange was started.
    EXPECT_FALSE(exchange->SendModule73Pending()) << "nothing selected";
    EXPECT_TRUE(heard.entries.empty());
    auto item = std::make_shared<framework::ItemData>();
    item->IdText = "1300101";
    Module73Controller::selectedItem = item;  // as the entry cell's detail button leaves it
    EXPECT_TRUE(exchange->SendModule73Pending());
    ASSERT_EQ(heard.Names(), std::vector<std::string>{Module73Note::SendMsg0145.Name()});
    const auto* sent = heard.Last<std::shared_ptr<framework::ItemData>>(Module73Note::SendMsg0145.Name());
    ASSERT_NE(sent, nullptr);
    // This compares pointers, not contents: the notification must carry the very object that was
    // selected.
    EXPECT_EQ(*sent, item);

    // The shop opens on the page the hint names.
    Module73Neighbours().SetModule20PageKey(n::kModule73HintPageKey);
    EXPECT_EQ(Module20Window::currentKind, n::kModule73HintPageKey);
    // The page key is a static that the fixture does not reset, so it is put back here for the
    // tests that follow.
    Module20Window::currentKind = n::kModule20Kind1;
}

// The cost is 5 of item 200022. Holding 5 sends the exchange and opens no purchase. Holding 4
// sends no exchange and opens a purchase for 5 - 4 = 1 of the cost item.
TEST_F(Module73Test, TheDetailWindowExchangesWithEnoughAndBuysWhatIsMissing) {
    struct Recorder : IModule73Neighbours {
        std::vector<std::shared_ptr<framework::ItemData>> bought;
        void OpenPurchaseView(const std::shared_ptr<framework::ItemData>& item) override { bought.push_back(item); }
    } neighbours;
    // The recorder is declared before the slot, so the service is uninstalled before the recorder
    // goes out of scope.
    engine::ScopedService<IModule73Neighbours> slot(&neighbours);
    // The first row gives the cost of exchanging 1300201. The second, a plain number under the
    // cost item's id, is the 30 that later appears as limitTotal in the purchase record.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule62Table, framework::Json::Deserialize(
                               R"({"module73": {"1300201": {"costId": "200022", "costAmount": 5}, "200022": 30}})"));
    // The data and the catalog are reset after the table is set, so they cannot go on with values
    // from an earlier one.
    Module62Data::ResetForTests();
    ItemCatalog::ResetForTests();
    ItemCatalog& bag = ItemCatalog::Instance();
    bag.items = ItemTable{};
    // The tabs are filled with empty tables up to kTabCount, which makes tabs[0] valid to index
    // below and leaves the cost item as the one thing in the bag.
    bag.tabs.assign(ItemCatalog::kTabCount, ItemTable{});
    auto held = ui::ItemUtil::GetItemDataFor("200022");
    ASSERT_TRUE(held);
    // The bag shares this object with the test, so changing held->count in the loop changes what
    // the window finds without refilling the bag.
    bag.tabs[0][0] = held;
    Module73Controller::selectedItem = ui::ItemUtil::GetItemDataFor("1300201");
    support::NotificationRecorder exchanged({Module73Note::SendMsg0145.Name()});
    struct Case {
        int32_t held;
        size_t exchanges, purchases;
    };
    for (const Case& c : {Case{5, 1, 0}, Case{4, 0, 1}}) {
        // Both recorders are emptied per case, so the expected counts are those of one
        // confirmation and not a running total.
        exchanged.entries.clear();
        neighbours.bought.clear();
        held->count = c.held;
        // Opened by its registry name, as the item detail window's button does.
        ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(names::kModule73ItemWindowName, true);
        auto* window = dynamic_cast<Module73DetailWindow*>(view);
        ASSERT_NE(window, nullptr);
        view->Open(0);
        // The widgets asserted next are read after two frames, when the opened window has had time
        // to build them.
        Frame(2);
        ASSERT_TRUE(window->confirmButton);
        ASSERT_TRUE(window->closeButton);
        ASSERT_TRUE(window->costLabel);
        ASSERT_TRUE(window->ownedLabel);
        EXPECT_FALSE(window->closeButton->gameObject()->activeSelf()) << "the close button is built hidden";
        // The label shows the name of the cost item and the amount held, not the amount needed.
        EXPECT_EQ(window->ownedLabel->GetText(),
                  TextFormat(framework::TextTable::GetTextById(101021), {"灵石", std::to_string(c.held)}));
        window->OnConfirm(nullptr);
        EXPECT_EQ(exchanged.entries.size(), c.exchanges) << "holding " << c.held << " of 5";
        // This check is fatal because the block below indexes bought[0].
        ASSERT_EQ(neighbours.bought.size(), c.purchases) << "holding " << c.held << " of 5";
        if (c.purchases) {
            EXPECT_EQ(neighbours.bought[0]->IdText, "200022");
            EXPECT_EQ(neighbours.bought[0]->count, 1) << "the one missing";
            // The purchase is for the cost item, but the record attached to it names 1300201, the
            // item the player wanted in the first place. That link tells the purchase side what
            // the buying is for.
            auto record = Module20RecordOf(*neighbours.bought[0]);
            ASSERT_TRUE(record);
            EXPECT_EQ(record->itemId, 1300201);
            EXPECT_EQ(record->kind, 3);
            EXPECT_EQ(record->remaining, 12) << "the cost item's price";
            EXPECT_EQ(record->limitTotal, 30);
        }
        Frame(2);
    }
    // The fixture resets neither of these singletons, so the bag and the cost rows made here are
    // dropped by hand.
    ItemCatalog::ResetForTests();
    Module62Data::ResetForTests();
}

TEST_F(Module73Test, TheItemListTakesRecordsByIdOrTagAndTwoEmptyTagsMatch) {
    support::NotificationRecorder lists({Module73Note::ItemListReceived.Name(), Module73Note::SummaryChanged.Name()});
    net::Msg0144 m;
    m.group = 2;
    // The state-3 ids come first in the list and the state-6 ids follow, so the places start as
    // 1300101, 1300103, 1300201. A record then replaces the contents of a place without moving it.
    m.stateThreeIds = {1300101, 1300103};
    m.stateSixIds = {1300201};
    m.progress = 40;
    m.level = 2;
    m.entries.push_back(Record(4, 1300102));  // tag "coat": replaces 1300101
    m.entries.push_back(Record(5, 1300104));  // untagged: replaces 1300103 (untagged too)
    m.entries.push_back(Record(6, 1300202));  // tag "ring": matches nothing
    proxy_->OnMsg0144(m);
    auto body = lists.Last<Module73Note::List>(Module73Note::ItemListReceived.Name());
    ASSERT_TRUE(body && *body);
    EXPECT_EQ(ListedIds(**body), (std::vector<std::string>{"1300102", "1300104", "1300201"}));
    EXPECT_EQ(Module73Controller::entryTable.count("1300202"), 1u) << "kept in the table, not listed";
    EXPECT_EQ(Module73Controller::entryTable.count("1300104"), 1u);
    const auto& listed = (*body)->items;
    EXPECT_EQ((*listed[1].TryAs<std::shared_ptr<ItemGroupEntry>>())->index, 5);
    // No record matched 1300201, so its entry is the one built from the id list, and its state
    // tells which of the two lists it came from.
    EXPECT_EQ(Module73ItemOf(listed[2].TryAs<std::shared_ptr<ItemGroupEntry>>()->get())->state, 6);
    EXPECT_EQ((*listed[0].TryAs<std::shared_ptr<ItemGroupEntry>>())->index, 4);
    EXPECT_EQ(Module73Controller::summary->level, 2);
    EXPECT_EQ(Module73Controller::summary->progress, 40);
}

// The places start as 101, 103, 102, 103 (last three digits). Record 4 puts 102 in the first and
// third, and record 5 replaces both with 101. Record 6 renews the second and fourth, and record 7
// replaces them with 104. The result is 101, 104, 101, 104, so matching must look at what a place
// holds now, not at the ids it began with.
TEST_F(Module73Test, EachRecordOfTheItemListReplacesWhatTheRecordsBeforeItLeftInItsSlots) {
    support::NotificationRecorder lists({Module73Note::ItemListReceived.Name()});
    net::Msg0144 m;
    m.group = 2;
    m.stateThreeIds = {1300101, 1300103};
    m.stateSixIds = {1300102, 1300103};
    m.entries.push_back(Record(4, 1300102));  // both "coat" slots
    m.entries.push_back(Record(5, 1300101));  // the same two again, now holding 1300102
    m.entries.push_back(Record(6, 1300103));  // untagged: both of its own id
    m.entries.push_back(Record(7, 1300104));  // untagged too: the same two
    proxy_->OnMsg0144(m);
    auto body = lists.Last<Module73Note::List>(Module73Note::ItemListReceived.Name());
    ASSERT_TRUE(body && *body);
    EXPECT_EQ(ListedIds(**body), (std::vector<std::string>{"1300101", "1300104", "1300101", "1300104"}));
    std::vector<int32_t> indexes;
    for (const auto& item : (*body)->items) indexes.push_back((*item.TryAs<std::shared_ptr<ItemGroupEntry>>())->index);
    // The indexes show that the last matching record won in both pairs. The ids alone could not
    // show this for 1300101, which was in the first place from the start.
    EXPECT_EQ(indexes, (std::vector<int32_t>{5, 7, 5, 7}));
}

TEST_F(Module73Test, AnExpiredLookLeavesItsSlotAndIsRequestedAgain) {
    support::NotificationRecorder sent(
        {Module20OtherNotes::Module73SendMsg0143.Name(), Module73Note::ItemChanged.Name()});
    auto entry = Entry("1300101", 2, 30, 2);
    // Two slots are filled so that the test can see the expiry clear slot 2 and leave slot 11
    // alone.
    own_->ItemsA[2] = ui::ItemUtil::GetItemData("1300101");
    own_->ItemsA[11] = ui::ItemUtil::GetItemData("1300201");
    net::Msg0149 unknown;
    unknown.itemId = 42;
    proxy_->OnMsg0149(unknown);
    EXPECT_TRUE(sent.entries.empty()) << "an id the table does not hold";
    net::Msg0149 m;
    m.itemId = 1300101;
    // A value of 0 is what marks the look as expired in this message.
    m.value = 0;
    // The item configuration asks for no popup here.
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable,
        framework::Json::Deserialize(R"({"1300101": {"name": "青衫", "type": 2, "noPopup": 1}})"));
    // The item configuration is reset after the swap so that the noPopup row is the one read.
    ItemConfigRoot::ResetForTests();
    proxy_->OnMsg0149(m);
    // The order is part of the check: the change is announced before the list is requested again.
    EXPECT_EQ(sent.Names(), (std::vector<std::string>{Module73Note::ItemChanged.Name(),
                                                      Module20OtherNotes::Module73SendMsg0143.Name()}));
    // The request carries 2, the group the entry was given above.
    EXPECT_EQ(*sent.Last<int32_t>(Module20OtherNotes::Module73SendMsg0143.Name()), 2);
    EXPECT_EQ(own_->ItemsA.count(2), 0u);
    EXPECT_EQ(own_->ItemsA.count(11), 1u);
    // The handler updates the record of the entry already in the table, so the pointer the test
    // holds sees the new value.
    EXPECT_EQ(Module73ItemOf(entry.get())->value, 0);
}

// The popup's use hands its item to the delayed item action with the shop
// entry the purchase popup reads: the item, tab 1, price 10 and the amount.
TEST_F(Module73Test, TheItemPopupsUseHandsTheItemWithItsShopEntryOn) {
    struct Recorder : IModule73Neighbours {
        std::vector<std::shared_ptr<framework::ItemData>> started;
        void StartDelayedItemAction(const std::shared_ptr<framework::ItemData>& item) override {
            started.push_back(item);
        }
    } neighbours;
    engine::ScopedService<IModule73Neighbours> slot(&neighbours);
    auto entry = Entry("1300101", 2, 30, 2);
    // The amount is 3, unlike the fixed tab and price, so the last check proves that it is taken
    // from the entry.
    entry->amount = 3;
    Module73ItemPopup* popup = Module73ItemPopup::Instance();
    popup->Show(entry);
    popup->OnUse(nullptr);
    ASSERT_EQ(neighbours.started.size(), 1u);
    ASSERT_TRUE(neighbours.started[0]);
    EXPECT_EQ(neighbours.started[0]->IdText, "1300101");
    // The cast does no type check at run time, and the assertion after it notices just a null
    // record. Whoever fills shopRecord for this path has to put a Module92Entry there.
    const auto* shop = static_cast<const Module92Entry*>(neighbours.started[0]->shopRecord.get());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ItemId, "1300101");
    EXPECT_EQ(shop->Tab, 1);
    EXPECT_EQ(shop->Price, 10);
    EXPECT_EQ(shop->extra11, 3);
}

TEST_F(Module73Test, TheDataListLeavesOutTheHiddenIdsAndSelectsTheFirst) {
    support::NotificationRecorder lists({Module73Note::DataListReceived.Name(),
                                         Module73Note::CurrentDataReceived.Name(), Module73Note::DataChanged.Name(),
                                         Module73Note::PairTableReceived.Name()});
    net::Msg0209 m;
    m.currentId = 1000002;
    // The first id is a hidden one and the second is also in removedIds below, so this list adds
    // nothing to the result. Being removed wins over being listed.
    m.idList = {1000055, 1000003};
    auto amount = std::make_unique<net::Msg1046>();
    amount->dataId = 1000033;
    amount->amount = 90;
    m.amounts.push_back(std::move(amount));
    auto pair = std::make_unique<net::Msg1029>();
    pair->first = 2001;
    pair->second = 12;
    m.pairs.push_back(std::move(pair));
    m.removedIds = {1000003};
    proxy_->OnMsg0209(m);
    // The list is announced last, after the current record, the data change and the pair table, so
    // a listener drawing the list can already rely on those.
    EXPECT_EQ(lists.Names(), (std::vector<std::string>{
                                 Module73Note::CurrentDataReceived.Name(), Module73Note::DataChanged.Name(),
                                 Module73Note::PairTableReceived.Name(), Module73Note::DataListReceived.Name()}));
    auto body = lists.Last<Module73Note::List>(Module73Note::DataListReceived.Name());
    ASSERT_TRUE(body && *body);
    std::vector<int32_t> ids;
    for (const auto& v : (*body)->items) ids.push_back((*v.TryAs<Module73DataPtr>())->Id);
    // The current one first, then the amounts, the id list and the rest the
    // configuration lists; 1000003 was removed, 1000055 is hidden.
    EXPECT_EQ(ids, (std::vector<int32_t>{1000002, 1000033, 1000001, 1000034}));
    // The list's group is 22, the same number under which the own current record is stored, as the
    // lookup further down shows.
    EXPECT_EQ((*body)->group, 22);
    const Module73Data& first = *(*(*body)->items[0].TryAs<Module73DataPtr>());
    EXPECT_EQ(first.Selected, 1);
    EXPECT_EQ(first.TextA, "称号：江湖豪客");
    // The amount reaches the row through its dataId, not through its position: it is the single
    // entry of amounts but the second row of the list.
    EXPECT_EQ((*(*body)->items[1].TryAs<Module73DataPtr>())->Amount, 90);
    // 1000001 was in none of the message's lists and comes from the configuration alone, so it is
    // shown as not owned.
    EXPECT_EQ((*(*body)->items[2].TryAs<Module73DataPtr>())->Owned, 0);
    // The new current record is the own one: the very row the list shows.
    EXPECT_EQ(Module73ItemsOf(*own_).Items.at(22), *(*body)->items[0].TryAs<Module73DataPtr>());
    EXPECT_EQ(Module73Controller::pairTable.Pairs(), (std::vector<std::pair<int32_t, int32_t>>{{2001, 12}}));
    auto pairs = lists.Last<Module73PairTable>(Module73Note::PairTableReceived.Name());
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->Pairs(), Module73Controller::pairTable.Pairs()) << "the notification carries the table";
}

TEST_F(Module73Test, TheAttributeLinesListTheKnownNonZeroValuesInOrder) {
    // The line end closes the last line too, so two values give two line ends and an empty table
    // gives an empty string.
    const std::string sep = n::kModule73StatsSeparator, end = n::kModule73StatsLineEnd;
    auto text = [](int32_t id) { return framework::TextTable::GetTextById(id); };
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> pairs;
        std::string expected;
    };
    // Keys 2003 and 2007 share one caption but keep a line each, with 5 and 7 not summed. Key 2001
    // is known but is left out for its 0. Keys 1999 and 2016 have no caption and are left out
    // although their values are not 0.
    const std::vector<Case> cases = {
        {{{2003, 5}, {2007, 7}}, text(100515) + sep + "5" + end + text(100515) + sep + "7" + end},
        {{{2001, 0}, {2010, 12}}, text(101033) + sep + "12" + end},
        {{{1999, 4}, {2016, 4}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        Module73PairTable table;
        for (const auto& [k, v] : c.pairs) table.Put(k, v);
        EXPECT_EQ(Module73StatsPanel::LinesOf(table), c.expected);
    }
}

TEST_F(Module73Test, TheEntryCellShowsItsStateAndAsksForItsCountersEachTimeItIsDrawn) {
    support::NotificationRecorder sent({Module73Note::SendMsg0451.Name()});
    auto go = uikit::UITools::AddChild(root_->gameObject());
    auto cell = go->AddComponent<Module73EntryCell>();
    // The size is set before the first frame, so it is in place when the cell builds its parts.
    cell->width = 176;
    cell->height = 185;
    Frame();
    EXPECT_EQ(cell->FindGroup("1300101"), 0);
    EXPECT_EQ(cell->FindGroup("1300201"), 1);
    // The result 2 stands for no match, one past the two groups 0 and 1, so code that uses the
    // result as an index has to handle it first.
    EXPECT_EQ(cell->FindGroup("1300999"), 2) << "in no group";
    struct Case {
        int32_t state, value;
        std::string expected;
    };
    // State 2 switches its text at 60: 59 is shown as the plain number and 60 through the hour
    // format. State 4 has a fixed text. State 3 shows the placeholder here because the new
    // record's counters are still 0.
    const std::vector<Case> cases = {
        {2, 59, TextFormat(framework::TextTable::GetTextById(101007), {"59"})},
        {2, 60,
         TextFormat(framework::TextTable::GetTextById(101008),
                    {framework::DateTimeText::Instance().FormatDurationHours(60, false)})},
        {4, 0, framework::TextTable::GetTextById(101006)},
        {3, 0, n::kModule73CellPlaceholder},
    };
    for (const Case& c : cases) {
        auto entry = Entry("1300101", c.state, c.value, 2);
        cell->SetData(engine::Value(entry));
        EXPECT_EQ(cell->stateLabel->GetText(), c.expected) << "state " << c.state << " value " << c.value;
    }
    // The draws in the loop above asked for counters as well, so the recorder is emptied before
    // counting.
    sent.entries.clear();
    auto other = Entry("1300102", 4, 0, 2);
    cell->SetData(engine::Value(other));
    cell->SetData(engine::Value(other));
    EXPECT_EQ(sent.entries.size(), 2u) << "a redrawn entry asks for its counters again";
    cell->SetData(engine::Value(std::string("not an entry")));
    EXPECT_EQ(sent.entries.size(), 2u) << "a row that is no entry asks nothing";
    // A state-3 caption waits for counters above 0, then shows its group's text.
    auto waiting = Entry("1300201", 3, 0, 2);
    // A counter of 5 ends the wait. The caption is checked after 31 frames rather than right after
    // SetData, since it is filled in later. 1300201 belongs to group 1, and the expected text is
    // that group's.
    Module73ItemOf(waiting.get())->counterA = 5;
    cell->SetData(engine::Value(waiting));
    Frame(31);
    EXPECT_EQ(cell->stateLabel->GetText(), framework::TextTable::GetTextById(101032));
}

TEST_F(Module73Test, ADataCountdownRunsDownAndRestoresItsText) {
    auto go = uikit::UITools::AddChild(root_->gameObject());
    go->AddComponent<Module73DataPage>();
    Frame();
    // The page's labels are statics, which lets the static OnTick reach them. They exist once the
    // page has had its first frame.
    ASSERT_TRUE(Module73DataPage::infoLabel);
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    // This second listener is built from the same function and serves just for the lookups below.
    // HasListener finds the page's own one because the two compare equal.
    const framework::ChannelListener tick(&Module73DataPage::OnTick);
    auto shown = [](int32_t seconds) {
        return std::string("称号：天下第一") + n::kModule73CountdownSeparator +
               TextFormat(framework::TextTable::GetTextById(101001),
                          {framework::DateTimeText::Instance().FormatDuration(seconds, true)});
    };
    // Ticks the channel until the countdown's text changes (a second's
    // ticks at most, and a little more).
    auto firing = [&] {
        // The loop stops at the first change of text, so one call stands for one firing of the
        // countdown. If the text does not change within two seconds' worth of ticks, the call just
        // returns and the check after it fails.
        const std::string before = Module73DataPage::infoLabel->GetText();
        for (int i = 0; i < 2 * framework::EventChannel::TicksPerSecond; ++i) {
            channel->Tick();
            if (Module73DataPage::infoLabel->GetText() != before) return;
        }
    };
    auto d = Module73Controller::CreateData(1000033);
    // With an amount of 0 the plain text is set and no listener is added.
    d->Amount = 0;
    Module73DataPage::StartCountdown(d);
    EXPECT_EQ(Module73DataPage::infoLabel->GetText(), "称号：天下第一");
    EXPECT_FALSE(channel->HasListener(tick)) << "no countdown for no amount";
    // Starting at 3 shows 3 at once. The first firing shows 2 and leaves remaining at 1, and the
    // second brings remaining to 0, restores the plain text and removes the listener. The
    // remaining value is thus one below the number on the label.
    d->Amount = 3;
    Module73DataPage::StartCountdown(d);
    EXPECT_EQ(Module73DataPage::infoLabel->GetText(), shown(3));
    EXPECT_EQ(Module73DataPage::descLabel->GetText(), "比武夺魁者所得。");
    firing();
    EXPECT_EQ(Module73DataPage::infoLabel->GetText(), shown(2));
    firing();
    EXPECT_EQ(Module73DataPage::infoLabel->GetText(), "称号：天下第一") << "the last firing restores the text";
    EXPECT_EQ(Module73DataPage::remaining, 0);
    EXPECT_FALSE(channel->HasListener(tick));
    // The countdown is started twice in a row without a tick between. One firing must then leave
    // 1, as it does after a single start, whereas two running countdowns would take more off.
    Module73DataPage::StartCountdown(d);
    Module73DataPage::StartCountdown(d);
    firing();
    EXPECT_EQ(Module73DataPage::remaining, 1) << "a restart replaces the running countdown";
    // The listener is a static function on a shared channel, so it would outlive the page if the
    // page did not remove it when destroyed. The frame after this lets the destruction take place.
    engine::Object::Destroy(go.get());
    Frame();
    EXPECT_FALSE(channel->HasListener(tick)) << "the page takes its countdown with it";
}

// Turning one toggle on makes the group turn the other off. That second change must not be taken
// for a tap, or a second request would follow and could undo the first.
TEST_F(Module73Test, TogglingAnOwnedRecordMakesItAloneCurrentWithOneRequest) {
    auto go = uikit::UITools::AddChild(root_->gameObject());
    auto page = go->AddComponent<Module73DataPage>();
    Frame();
    auto worn = Module73Controller::CreateData(1000001), other = Module73Controller::CreateData(1000002);
    worn->Owned = other->Owned = 1;
    worn->Current = 1;
    // The worn record is also put in the player's own slot, so that the page, the record's flag
    // and the player data agree before the tap.
    Module73ItemsOf(*own_).Items[Module73Controller::DataSlot()] = worn;
    page->ShowList({engine::Value(worn), engine::Value(other)});
    // The list builds its cells over several frames. Looking for them earlier would find none.
    features::test::Frames(features::test::ListBuildFrames(2));
    ASSERT_TRUE(page->grid && page->grid->GetList());
    // Cells are found by the record they show, compared as a pointer, so the lookup does not
    // depend on their order. It returns null when no cell shows the record, which is asserted
    // before the first use.
    auto cellOf = [&](const Module73DataPtr& d) -> Module73DataCell* {
        for (const auto& cell : page->grid->GetList()->cells)
            if (auto* c = dynamic_cast<Module73DataCell*>(cell.get()); c && c->data == d) return c;
        return nullptr;
    };
    ASSERT_TRUE(cellOf(worn) && cellOf(other));
    ASSERT_TRUE(cellOf(worn)->toggle->GetState());
    // The recorder starts after the list is built, so notifications from setting up the toggles
    // are not counted as the tap's.
    support::NotificationRecorder sent({Module73Note::SendMsg0210.Name(), Module73Note::SendMsg0220.Name()});
    cellOf(other)->toggle->SetState(true);  // the player's tap on the other record's toggle
    ASSERT_EQ(sent.Names(), (std::vector<std::string>{Module73Note::SendMsg0210.Name()}))
        << "switching the worn record's toggle off is no tap of its own";
    EXPECT_EQ(other->Current, 1);
    EXPECT_EQ(worn->Current, 0);
    // The three places that say which record is current move together: the flags of both records
    // and the player's slot.
    EXPECT_EQ(Module73ItemsOf(*own_).Items[Module73Controller::DataSlot()], other);
    Frame();
    EXPECT_TRUE(cellOf(other)->toggle->GetState());
    EXPECT_FALSE(cellOf(worn)->toggle->GetState());
    engine::Object::Destroy(go.get());
    Frame();
}

TEST_F(Module73Test, TheSecondDataLayoutListsClearsAndAsksLikeTheFirst) {
    auto go = uikit::UITools::AddChild(root_->gameObject());
    auto page = go->AddComponent<Module73DataPageB>();
    Frame();
    ASSERT_TRUE(page->grid && page->label1 && page->label2);
    EXPECT_EQ(page->label1->transform()->localPosition(), engine::Vector3(270, -50, 0));
    EXPECT_EQ(page->label2->transform()->localPosition(), engine::Vector3(270, -295, 0));
    // The list's position is read from the grid's root object, since the grid itself is reached
    // through the page as a component.
    EXPECT_EQ(page->grid->RootObject()->transform()->localPosition(), engine::Vector3(225, -190, 0));
    EXPECT_TRUE(page->IsAvailable());
    EXPECT_EQ(page->GetTitle(), "");
    EXPECT_EQ(page->GetName(), "");

    auto a = Module73Controller::CreateData(1000033), b = Module73Controller::CreateData(1000002);
    a->Current = 1;
    page->ShowList({engine::Value(a), engine::Value(b)});
    features::test::Frames(features::test::ListBuildFrames(2));
    ASSERT_TRUE(page->grid->GetList());
    page->ResetCurrent();
    // The page works on the records it was given, not on copies, so the flag can be read through
    // the test's own pointer.
    EXPECT_EQ(a->Current, 0) << "the in-use flag is cleared on every row; cells "
                             << page->grid->GetList()->cells.size();
    support::NotificationRecorder asks({Module73Note::RequestInfo.Name()});
    page->SendRequest();
    EXPECT_EQ(asks.Names().size(), 1u);
    engine::Object::Destroy(go.get());
    Frame();
}

TEST_F(Module73Test, TheDataPopupsFrameGoesWithThePopup) {
    // The frame stands inside the popup, behind its notice (its place,
    // (180, -14) with the top pivot and 336 wide, is the popup's own inner
    // area): shown while the popup is, gone once it closes.
    auto panel = engine::GameObject::Create("Panel");
    // The popup stands under a panel of its own and not under root_, so this test has to destroy
    // the panel itself.
    auto go = engine::GameObject::Create(n::kModule73DataPopupName);
    go->transform()->SetParent(panel->transform(), false);
    auto popup = go->AddComponent<Module73DataPopup>();
    // Init is given the size before the first frame, and the frame widget is checked after it.
    popup->Init(360, 287);
    Frame();
    ASSERT_TRUE(popup->frame);
    EXPECT_EQ(popup->frame->transform()->parent(), go->transform());
    EXPECT_TRUE(popup->frame->gameObject()->activeSelf());
    // Closing deactivates the frame and does not destroy it, so the same handle can still be read
    // here and is shown again by Show.
    popup->Close();
    EXPECT_FALSE(popup->frame->gameObject()->activeSelf());
    popup->Show();
    EXPECT_TRUE(popup->frame->gameObject()->activeSelf());
    engine::Object::Destroy(panel.get());
    Frame();
}

TEST_F(Module73Test, TheNoticeQueueAdvancesAndDisarmsWhenEmpty) {
    for (int32_t id : {1000001, 1000002, 1000003}) Module73DataPopup::AddNotice(Module73Controller::CreateData(id));
    Module73DataPopup::armed = true;
    // Two calls take 1000001 and 1000002 off the front of the queue. One notice is left, so the
    // popup stays armed; the third call takes it and clears the flag.
    Module73DataPopup::ShowNext();
    Module73DataPopup::ShowNext();
    EXPECT_TRUE(Module73DataPopup::armed);
    ASSERT_EQ(Module73DataPopup::notices.size(), 1u);
    EXPECT_EQ(Module73DataPopup::notices.front()->data->Id, 1000003);
    Module73DataPopup::ShowNext();
    EXPECT_TRUE(Module73DataPopup::notices.empty());
    EXPECT_FALSE(Module73DataPopup::armed);

    auto holder = uikit::UITools::AddChild(root_->gameObject());
    Module73DataNotice notice;
    notice.data = Module73Controller::CreateData(1000001);
    // An owned record gets the longer text, with the separator, a second text and the closing. The
    // second record below is not marked as owned and gets the single text 101022.
    notice.data->Owned = 1;
    notice.Show(holder.get());
    EXPECT_EQ(notice.text, TextFormat(framework::TextTable::GetTextById(101000), {"初出茅庐"}) +
                               n::kModule73NoticeSeparator + framework::TextTable::GetTextById(100510) +
                               n::kModule73NoticeClosing);
    notice.data = Module73Controller::CreateData(1000002);
    // The same notice is shown again under the same holder with another record. The text is worked
    // out anew from the record on this call and put on the label.
    notice.Show(holder.get());
    EXPECT_EQ(notice.label->GetText(), TextFormat(framework::TextTable::GetTextById(101022), {"江湖豪客"}))
        << "a shown notice takes its new record's text";
}

TEST_F(Module73Test, TheLevelWindowReadsTheNextLevelUpToTheTop) {
    struct Case {
        int32_t level, next;
    };
    // The value grows by 12 a level: level 3 gives 36 and level 4 gives 48, level 14 gives 168 and
    // level 15 gives 180. Level 15 is the top, so it is paired with itself.
    for (const Case& c : {Case{3, 4}, Case{14, 15}, Case{15, 15}}) {
        const int32_t cur = Module73LevelWindow::ValueAt(n::kModule73LevelKey1, c.level);
        const int32_t nxt = Module73LevelWindow::ValueAt(n::kModule73LevelKey1, c.next);
        EXPECT_EQ(cur, 12 * c.level);
        EXPECT_EQ(nxt, 12 * c.next);
    }
    auto go = uikit::UITools::AddChild(root_->gameObject());
    auto window = go->AddComponent<Module73LevelWindow>();
    // The level is set before the first frame, so the window builds its rows for level 15 straight
    // away.
    window->level = 15;
    Frame();
    ASSERT_EQ(window->nameLabels.size(), 7u);
    EXPECT_EQ(window->nameLabels[0]->GetText(), framework::TextTable::GetTextById(110714) + "180");
    EXPECT_EQ(window->nextLabels[0]->GetText(), "180") << "the top level is its own next";
    // The child count is taken before the level changes, to compare with the count after the rows
    // are rebuilt.
    const int parts = window->contentRoot->transform()->childCount();
    window->ShowLevel(3);
    // The frame lets the old rows go before the children are counted again; until then they could
    // still be counted beside the new ones.
    Frame();
    EXPECT_EQ(window->nameLabels[0]->GetText(), framework::TextTable::GetTextById(110714) + "36")
        << "a new level replaces the value, it is not appended";
    EXPECT_EQ(window->nextLabels[0]->GetText(), "48");
    EXPECT_EQ(window->contentRoot->transform()->childCount(), parts) << "the rows are replaced, not added";
}
