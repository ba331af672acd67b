// Module88's command and mediator on the application facade: the change
// note that always follows a bag change, the bag list's count-only case,
// the window reactions the mediator routes, the store container's list
// and changes that reach Module36's store, and the bag window's reactions
// that reach the open view of Module79.
#include "features/module88/Module88.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module36/Module36Data.h"
#include "features/module38/Module38State.h"
#include "features/module88/Module88Window.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1017.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1090.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"
#include "ui/util/ItemUtil.h"

using namespace features;
using framework::AppFacade;

namespace {

// Records each call the mediator makes as one line of text, with the argument appended, so a test
// can compare calls, values and order in a single vector. A null body or change set is written as
// "none" instead of being dereferenced.
struct Window : IModule88Window {
    void OnListDone() override { calls.push_back("listDone"); }
    void OnSlotInfo(const BodyTable* body) override {
        calls.push_back("slotInfo " + (body ? std::to_string(BodyInt(*body, keys::Index)) : std::string("none")));
    }
    void OnSlotCount() override { calls.push_back("slotCount"); }
    void OnRefreshAll() override { calls.push_back("refreshAll"); }
    void OnCountChanged() override { calls.push_back("countChanged"); }
    void OnItemChanged(const ItemChangeSet* set) override {
        calls.push_back("itemChanged " + (set ? set->tag : std::string("none")));
    }
    void OnBalances() override { calls.push_back("balances"); }
    void OnTimer(int32_t v) override { calls.push_back("timer " + std::to_string(v)); }
    void OnItemPlaced(int32_t id) override { calls.push_back("placed " + std::to_string(id)); }
    void OnDelayedRefresh() override { calls.push_back("delayedRefresh"); }
    void OnOpenPanel() override { calls.push_back("openPanel"); }
    void OnRefreshView() override { calls.push_back("refreshView"); }
    void OnLoadBundle(int32_t v) override { calls.push_back("bundle " + std::to_string(v)); }
    std::vector<std::string> calls;
};

// Fixture that drives the mediator through the real facade. The facade, its table and the item
// catalog are process-wide, so they are reset both before and after each test. The first test
// relies on this: it expects the catalog to be uninitialised at the start.
class Module88OnTheFacade : public ::testing::Test {
protected:
    void SetUp() override {
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        ItemCatalog::ResetForTests();
        RegisterModule88();
        // The mediator is given the same window object the fixture holds, so whatever it routes
        // can be read from window->calls as soon as a notification has been sent.
        AppFacade::Instance().RegisterMediator(std::make_shared<Module88Mediator>(window));
    }
    void TearDown() override {
        AppFacade::Instance().RemoveMediator(Module88Mediator::NAME);
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        ItemCatalog::ResetForTests();
    }
    std::shared_ptr<Window> window = std::make_shared<Window>();
};

}  // namespace

TEST_F(Module88OnTheFacade, ABagChangeIsAlwaysFollowedByTheChangeNote) {
    AppFacade& f = AppFacade::Instance();
    for (const std::string& name : features::item_names::CommandNames()) EXPECT_TRUE(f.HasCommand(name)) << name;
    ItemChangeSet set{ItemChangeTags::Added, 1, 2, {std::make_shared<ItemGroupEntry>(2, 0, "22001", 1, 0)}};
    // Sent while the catalog has had no list yet. The window must still hear of the change, and
    // the change alone must not mark the catalog as initialised.
    framework::Send(f, features::item_names::ItemChangeKind2, set);
    EXPECT_EQ(window->calls, (std::vector<std::string>{"itemChanged added"})) << "also before the bag list";
    EXPECT_FALSE(ItemCatalog::Instance().IsInitialised());

    // The body has a count but no Entries key. That sets the capacity to 40 and leaves the catalog
    // uninitialised. What separates this case from the next send is the presence of the key, not
    // the length of the list: an empty ItemGroupList still counts as a full list.
    framework::Send(f, features::item_names::ItemListKind2, BodyTable{{keys::Count, int32_t{40}}});
    EXPECT_EQ(ItemCatalog::Instance().GetCount(), 40) << "a count alone sets the capacity";
    EXPECT_FALSE(ItemCatalog::Instance().IsInitialised());
    framework::Send(f, features::item_names::ItemListKind2,
                    BodyTable{{keys::Count, int32_t{40}}, {keys::Entries, ItemGroupList{}}});
    EXPECT_TRUE(ItemCatalog::Instance().IsInitialised()) << "an empty list rebuilds the tables";
    framework::Send(f, features::item_names::ItemListKind2, BodyTable{{keys::Kind, int32_t{2}}});
    EXPECT_EQ(ItemCatalog::Instance().GetCount(), 40) << "no count: nothing happens";
    // Three bodies were sent. The count alone and the count with an empty list each give one
    // refreshAll; the body with just a Kind gives none, which makes 2.
    EXPECT_EQ(std::count(window->calls.begin(), window->calls.end(), "refreshAll"), 2)
        << "each applied bag list refreshes the bag views";
}

TEST_F(Module88OnTheFacade, TheMediatorRoutesEachInterestToItsWindowReaction) {
    AppFacade& f = AppFacade::Instance();
    framework::Send(f, features::item_names::SlotInfoReply, BodyTable{{keys::Index, int32_t{25}}});
    framework::Send(f, features::item_names::TimerNote, 7);
    framework::Send(f, features::item_names::LoadBundleNote, 3);
    framework::Send(f, features::item_names::ItemListKind2Done);
    framework::Send(f, OwnCharacterNote::OwnBalancesChanged);
    // No notification is sent by hand here. Changing the catalog's count raises the note that ends
    // up as "countChanged".
    ItemCatalog::Instance().SetCount(12);
    // The calls are compared right after the sends with no pumping in between, so routing has to
    // be synchronous and keep the order of the sends.
    EXPECT_EQ(window->calls,
              (std::vector<std::string>{"slotInfo 25", "timer 7", "bundle 3", "listDone", "balances", "countChanged"}));
    // A second mediator is built just to read its interest list; it is never registered, so it
    // does not receive the notes above. The 13 equals the number of reactions the Window struct
    // overrides, so a new interest means updating this number too.
    EXPECT_EQ(Module88Mediator(window).ListNotificationInterests().size(), 13u);
}

namespace {

// Builds one row of a slot list. It returns a unique_ptr because the message's entries vector owns
// its rows, and callers move the result straight into it.
std::unique_ptr<net::Msg1014> Entry(int32_t index, int32_t itemId, int32_t amount) {
    auto e = std::make_unique<net::Msg1014>();
    e->index = index;
    e->itemId = itemId;
    e->amount = amount;
    return e;
}

}  // namespace

TEST_F(Module88OnTheFacade, TheStoreListReplacesModule36sStoreAndOnlyItsChangesReachIt) {
    test::SetItemConfig();
    framework::MessageHub::Clear();
    Module36Data::ResetForTests();
    // Slot 9 is filled beforehand and is absent from the list below. If the list were merged into
    // the store instead of replacing it, this slot would survive.
    Module36Data::store[9] = ui::ItemUtil::GetItemData("22001");
    // Both the general notes and the store's own notes are recorded together, so the comparisons
    // below check the order between the two kinds as well as their presence.
    support::NotificationRecorder recorder(
        {features::item_names::ItemTableKind6Ready.Name(), Module36StoreNote::StoreReplaced.Name(),
         features::item_names::ItemChangeKind5or6.Name(), Module36StoreNote::StoreChanges.Name()});
    // The proxy is a local object whose handlers are called directly, without packets or
    // registration. Its notifications still go out through the shared facade, which is where the
    // recorder picks them up.
    Module88Proxy proxy;
    net::Msg0035 list;
    list.container = Module36StoreNote::kContainer;
    list.count = 30;
    list.entries.push_back(Entry(0, 22001, 3));
    list.entries.push_back(Entry(12, 21039, 1));
    proxy.OnItemList(list);
    // The whole store is replaced, then the store window hears of it.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{features::item_names::ItemTableKind6Ready.Name(),
                                                          Module36StoreNote::StoreReplaced.Name()}));
    ASSERT_EQ(Module36Data::store.size(), 2u);
    EXPECT_FALSE(Module36Data::store.contains(9)) << "the earlier store is gone";
    ASSERT_NE(Module36Data::store.at(0), nullptr);
    EXPECT_EQ(Module36Data::store.at(0)->IdText, "22001");
    EXPECT_EQ(Module36Data::store.at(0)->Container, Module36StoreNote::kContainer);
    ASSERT_NE(Module36Data::store.at(12), nullptr);
    // The count comes from the highest filled slot, not from the message: slots 0 and 12 are
    // filled, so 12 + 1 = 13, although the list announced 30 and holds two entries.
    EXPECT_EQ(Module36Data::PositionCount(), 13) << "a gap below the last position still counts";

    // The store's changes go to the store window with their entries; those
    // of container 5 do not.
    recorder.entries.clear();
    net::Msg0040 added;
    added.container = Module36StoreNote::kContainer;
    added.entries.push_back(Entry(4, 22001, 2));
    proxy.OnItemsChanged(added, framework::NetPacket{});
    net::Msg0039 removed;
    removed.container = 5;
    auto used = std::make_unique<net::Msg1017>();
    used->index = 0;
    used->amount = 1;
    removed.entries.push_back(std::move(used));
    proxy.OnItemsRemoved(removed, framework::NetPacket{});
    // The addition to the store's container accounts for the first two names: the general note,
    // then the store's own. The removal from container 5 adds the general note and nothing after
    // it.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{features::item_names::ItemChangeKind5or6.Name(),
                                                          Module36StoreNote::StoreChanges.Name(),
                                                          features::item_names::ItemChangeKind5or6.Name()}));
    // Last finds the most recent note of that name, so this is the addition's set even though the
    // removal was announced later.
    const ItemChangeSet* set = recorder.Last<ItemChangeSet>(Module36StoreNote::StoreChanges.Name());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->tag, ItemChangeTags::Added);
    ASSERT_EQ(set->entries.size(), 1u);
    EXPECT_EQ(set->entries[0]->index, 4);
    EXPECT_EQ(set->entries[0]->container, Module36StoreNote::kContainer);

    // An empty list of the store's container still empties and announces it.
    recorder.entries.clear();
    // Both the count and the entries are emptied. The store was still filled by the first list, so
    // an empty result shows that the empty list was applied and not skipped.
    list.count = 0;
    list.entries.clear();
    proxy.OnItemList(list);
    EXPECT_TRUE(Module36Data::store.empty());
    EXPECT_EQ(Module36Data::PositionCount(), 0);
    EXPECT_EQ(recorder.Names().back(), Module36StoreNote::StoreReplaced.Name());
    // The hub and the store are static and the fixture's TearDown does not touch them, so they are
    // cleared here to keep this test's data out of the next one.
    framework::MessageHub::Clear();
    Module36Data::ResetForTests();
}

namespace {

// A reply as the connection hands it to the hub: its packet, result code 0.
void Deliver(net::MessageBase& m) {
    const int32_t id = framework::MessageIdOf(m);
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    // Writes the id into the first four header bytes, lowest byte first: an id of 1014 becomes
    // 246, 3, 0, 0, since 3 * 256 + 246 = 1014. The cast to unsigned keeps the shift free of sign
    // bits. Other header bytes stay zero from the initialiser.
    for (int i = 0; i < 4; ++i) header[std::size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
    packet.SetHeader(header);
    // The message is serialised, so a proxy reached this way has to decode the payload itself.
    // Calling OnItemList directly, as the store test does, skips that step.
    packet.SetPayload(framework::MessageEncoder::Serialize(m));
    framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
}

}  // namespace

TEST_F(Module88OnTheFacade, AProxyReplacedInTheFacadeHearsTheServerNoMore) {
    // The older proxy goes when a newer one takes its name; its reply
    // handlers must not call into it afterwards.
    test::SetItemConfig();
    framework::MessageHub::Clear();
    Module36Data::ResetForTests();
    support::NotificationRecorder recorder({Module36StoreNote::StoreReplaced.Name()});
    auto older = std::make_shared<Module88Proxy>();
    AppFacade::Instance().RegisterProxy(older);
    AppFacade::Instance().RegisterProxy(std::make_shared<Module88Proxy>());
    // Drops the test's own reference. Once the facade has let go of the older proxy too, nothing
    // keeps it alive, and a handler still in the hub would be called on a destroyed object by the
    // delivery below.
    older.reset();
    net::Msg0035 list;
    list.container = Module36StoreNote::kContainer;
    list.count = 4;
    list.entries.push_back(Entry(1, 22001, 2));
    Deliver(list);
    // Each proxy that handles the list posts its own StoreReplaced, so two entries here would mean
    // that the older proxy's handler had run as well.
    EXPECT_EQ(recorder.entries.size(), 1u) << "only the registered proxy answers";
    ASSERT_EQ(Module36Data::store.size(), 1u);
    EXPECT_EQ(Module36Data::store.at(1)->count, 2);
    AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
    framework::MessageHub::Clear();
    Module36Data::ResetForTests();
}

TEST_F(Module88OnTheFacade, HostileSlotListsKeepTheTablesInRange) {
    test::SetItemConfig();
    framework::MessageHub::Clear();
    Module38State::ResetForTests();
    auto proxy = std::make_shared<Module88Proxy>();
    AppFacade::Instance().RegisterProxy(proxy);
    // The largest int32_t. As an index it lies outside a list of 5; as a count it makes kMax - 1
    // the last valid slot. Adding 1 to it would overflow.
    constexpr int32_t kMax = 2147483647;
    struct Case {
        const char* what;
        int32_t count;
        std::vector<std::array<int32_t, 3>> entries;  // index, item id, amount
        std::vector<int32_t> keys;                    // the slots kept
        int32_t positions;                            // the slot count shown
    };
    // The rule behind the expected keys: an entry is kept when its index is at least 0 and below
    // the count, and the first entry of a slot wins. With a count of 5, the indexes 5, -1 and kMax
    // are dropped and 4 stays. A count of -5 leaves no valid index and is shown as 0 positions.
    const std::vector<Case> cases = {
        {"empty list, no count", 0, {}, {}, 0},
        {"count without entries", 12, {}, {}, 12},
        {"negative count", -5, {{0, 22001, 1}}, {}, 0},
        {"gaps", 30, {{0, 22001, 1}, {7, 21039, 1}, {29, 100301, 2}}, {0, 7, 29}, 30},
        {"duplicate slots: the first wins", 10, {{3, 22001, 1}, {3, 21039, 9}}, {3}, 10},
        {"indexes past the end and below 0",
         5,
         {{5, 22001, 1}, {-1, 22001, 1}, {kMax, 22001, 1}, {4, 22001, 1}},
         {4},
         5},
        {"the last slot of a huge count", kMax, {{kMax - 1, 22001, 1}}, {kMax - 1}, kMax},
        {"ids without item data or not numbers", 3, {{0, -5, 1}, {1, 0, 1}, {2, 999999, 1}}, {0, 1, 2}, 3},
    };
    // The slots are not reset between cases, so each list must also clear what the one before it
    // left. Slots 0, 7 and 29 of the "gaps" case, for example, must be gone when the next case
    // expects slot 3 alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net::Msg0035 list;
        list.container = 5;
        list.count = c.count;
        for (const auto& [index, id, amount] : c.entries) list.entries.push_back(Entry(index, id, amount));
        Deliver(list);
        std::vector<int32_t> keys;
        // Keys are collected whether or not the slot holds an item. An id without item data still
        // occupies its slot, which is why the last case expects 0, 1 and 2, and why the loop
        // further down tests the pointer before reading Index.
        for (const auto& [k, item] : Module38State::Slots) keys.push_back(k);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(Module38State::SlotCount, c.positions);
        EXPECT_EQ(Module38State::PositionCount(), c.positions);
        // Every kept item knows its slot.
        for (const auto& [k, item] : Module38State::Slots)
            if (item) EXPECT_EQ(item->Index, k);
    }
    AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
    framework::MessageHub::Clear();
    Module38State::ResetForTests();
}

namespace {

// Builds one attribute row, owned by the list it is moved into. The order of the arguments
// matters, as all three are plain integers: stat, value, colour.
std::unique_ptr<net::Msg1113> StatRow(int32_t stat, int32_t value, int32_t colour) {
    auto row = std::make_unique<net::Msg1113>();
    row->statIndex = stat;
    row->value = value;
    row->colourIndex = colour;
    return row;
}

}  // namespace

// A bag entry's details carry the item's gems, nested lists and extra
// attributes; the catalog's item has them, with the two pair lists.
TEST_F(Module88OnTheFacade, ABagEntrysStatListsReachItsItem) {
    test::SetItemConfig();
    net::Msg1015 details;
    details.starLevel = 2;
    // The nested messages are held by pointer, so each level has to be created before its fields
    // can be filled. Every list gets different numbers, so a list copied to the wrong place on the
    // item would show in the checks.
    details.statLists = std::make_unique<net::Msg1115>();
    details.statLists->listValue = 9;
    details.statLists->firstList = std::make_unique<net::Msg1114>();
    details.statLists->firstList->entries.push_back(StatRow(3, 40, 5));
    details.statLists->nestedLists.push_back(std::make_unique<net::Msg1114>());
    details.statLists->nestedLists[0]->entries.push_back(StatRow(1, 7, 0));
    details.attributes = std::make_unique<net::Msg1114>();
    details.attributes->entries.push_back(StatRow(6, 120, 2));
    auto pair = std::make_unique<net::Msg1029>();
    pair->first = 21039;
    pair->second = 4;
    details.extraListA.push_back(std::move(pair));

    auto entry = std::make_shared<ItemGroupEntry>(1, 0, "100301", 1, 0);
    entry->details = Module88Proxy::PairOf(details, true);
    // The fixture has reset the catalog and no bag list was applied, so wrapping an entry must
    // work without one. The result has to stay in a variable, because the cast pointer below does
    // not own the item.
    const auto wrapped = ItemCatalog::Instance().WrapItem(entry);
    // The attribute lists belong to GeneralItemData, so the wrapped item is cast down to it. The
    // cast gives null for another kind of item, and the assertion stops the test before the
    // pointer is used.
    auto* item = dynamic_cast<framework::GeneralItemData*>(wrapped.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->general3, 2);
    EXPECT_EQ(item->attributeLists.value, 9);
    ASSERT_EQ(item->attributeLists.first.size(), 1u);
    // Shows where a row's fields end up: StatRow(3, 40, 5) gives StatIndex 3, Value5 40 and Value4
    // 5, so the value goes to Value5 and the colour to Value4.
    EXPECT_EQ(item->attributeLists.first[0].StatIndex, 3);
    EXPECT_EQ(item->attributeLists.first[0].Value5, 40);
    EXPECT_EQ(item->attributeLists.first[0].Value4, 5);
    ASSERT_EQ(item->attributeLists.nested.size(), 1u);
    ASSERT_EQ(item->attributeLists.nested[0].size(), 1u);
    EXPECT_EQ(item->attributeLists.nested[0][0].Value5, 7);
    ASSERT_EQ(item->attributeList.size(), 1u);
    EXPECT_EQ(item->attributeList[0].StatIndex, 6);
    EXPECT_EQ(item->attributeList[0].Value5, 120);
    EXPECT_EQ(item->extraListA, (std::vector<std::pair<int32_t, int32_t>>{{21039, 4}}));
}

TEST(Module88Entries, AnEntryWithDetailsCarriesTheStatRecordOfItsItem) {
    // Loads a different item table from the other tests. The record below sets nothing but the
    // item id, so the differing grade and level can come only from this item data: 4 and 30 for
    // 100301, 1 and 1 for 100302.
    test::SetListedStatItemConfig();
    struct Case {
        int32_t itemId;
        int32_t listed;
        int32_t grade;
        int32_t level;
    };
    for (const Case& c : {Case{100301, 1, 4, 30}, Case{100302, 0, 1, 1}}) {
        net::Msg1014 record;
        record.itemId = c.itemId;
        auto entry = Module88Proxy::EntryOf(record, 2, true);
        ASSERT_TRUE(entry && entry->statRecord) << c.itemId;
        const net::Msg1090& stat = *entry->statRecord;
        EXPECT_EQ(stat.statKeyIndex, c.listed) << c.itemId;
        EXPECT_EQ(stat.setGrade, c.grade) << c.itemId;
        EXPECT_EQ(stat.setLevel, c.level) << c.itemId;
        EXPECT_EQ(stat.pieceCount, 1) << c.itemId;
        EXPECT_EQ(stat.value5, 0) << c.itemId;
    }
    // The item configuration is shared by the whole process, so the usual one is put back for the
    // tests that follow.
    test::SetItemConfig();
}

namespace {

// The open view of Module79 as the bag window calls it.
class FakeView final : public Module79View {
public:
    void Refresh() override { calls.push_back("refresh"); }
    void RefreshOwnValue() override { calls.push_back("ownValue"); }
    void LoadBundle(int32_t v) override { calls.push_back("bundle " + std::to_string(v)); }
    void RefreshSlots() override { calls.push_back("slots"); }
    void SetValue(int32_t v) override { calls.push_back("value " + std::to_string(v)); }
    std::vector<std::string> calls;
};

// Puts a real bag window and a recording view into the engine and links them through the static
// openView handle. The local player has to exist because placing an item writes to it.
class Module88WindowReactions : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        bag = engine::GameObject::Create("Bag")->AddComponent<Module88Window>();
        view = engine::GameObject::Create("View")->AddComponent<FakeView>();
        Module88Window::openView = engine::Handle<Module79View>(view.get());
    }
    void TearDown() override {
        // The handle and the Module63 flag are static and would carry over into the next test. The
        // handle is emptied before the shutdown, so it does not outlast the view it points to.
        Module88Window::openView = {};
        Module63State::active = false;
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    engine::Handle<Module88Window> bag;
    engine::Handle<FakeView> view;
};

}  // namespace

// The reactions that reach the open view of Module79, and the timer, whose
// value the bag keeps only while Module63 is active.
TEST_F(Module88WindowReactions, TheOpenViewFollowsTheBagsNotificationsAndTheTimerWaitsForModule63) {
    // Each row pairs one reaction with the exact calls the view should see. OnItemChanged and
    // OnTimer need the bag object; the other four are static and reach the view through openView
    // alone. The timer row expects nothing, because Module63 is still inactive at this point.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { bag->OnItemChanged(nullptr); }, {"refresh"}},
        {[] { Module88Window::OnDelayedRefresh(); }, {"ownValue"}},
        {[] { Module88Window::OnRefreshView(); }, {"refresh"}},
        {[] { Module88Window::OnLoadBundle(7); }, {"bundle 7"}},
        {[] { Module88Window::OnItemPlaced(100301); }, {"slots"}},
        {[&] { bag->OnTimer(9); }, {}},
    };
    for (const auto& [react, expected] : cases) {
        // All rows share one view, so its record is emptied first; otherwise the calls of earlier
        // rows would show up in the comparison.
        view->calls.clear();
        react();
        EXPECT_EQ(view->calls, expected);
    }
    EXPECT_EQ(bag->timerValue, 0) << "Module63 is not active: the bag's timer value stays";
    // Depends on the OnItemPlaced(100301) row of the loop above, which also stores the item in the
    // local player's ItemsB under key 2.
    ASSERT_TRUE(framework::DataManager::Instance().LocalPlayer->ItemsB.contains(2)) << "the placed item, no marker";

    Module63State::active = true;
    view->calls.clear();
    // The same call that had no effect in the table now does two things: the bag keeps 9 as its
    // timer value, and the view is given the value.
    bag->OnTimer(9);
    EXPECT_EQ(bag->timerValue, 9);
    EXPECT_EQ(view->calls, std::vector<std::string>{"value 9"});

    // Without an open view the reactions reach nothing.
    engine::Object::DestroyImmediate(view->gameObject());
    // openView has not been cleared by hand. Destroying the view's object is enough to make the
    // handle test false, so both calls must check it before use. The view's record must not be
    // read after this point.
    Module88Window::OnRefreshView();
    Module88Window::OnItemPlaced(100301);
    EXPECT_FALSE(Module88Window::openView);
}

// Closing the bag tells the server the new marks were seen (-1 for all of
// them) and asks for the bag's list again, in that order.
TEST_F(Module88WindowReactions, ClosingTheBagClearsItsNewMarksAndAsksForTheBagAgain) {
    // The recorder has to exist before Close, which sends both requests while it runs. Since it
    // listens to both names, the comparison covers their order too.
    support::NotificationRecorder sent(
        {features::item_names::RequestMsg0744.Name(), features::item_names::RequestMsg0027.Name()});
    bag->Close();
    ASSERT_EQ(sent.Names(), (std::vector<std::string>{features::item_names::RequestMsg0744.Name(),
                                                      features::item_names::RequestMsg0027.Name()}));
    // TryAs gives a null pointer when the body holds another type, so each body is checked before
    // it is read. The 2 in the second body is the bag's kind, the same number the bag lists above
    // carry.
    ASSERT_TRUE(sent.entries[0].body.TryAs<int32_t>());
    EXPECT_EQ(*sent.entries[0].body.TryAs<int32_t>(), -1);
    ASSERT_TRUE(sent.entries[1].body.TryAs<int32_t>());
    EXPECT_EQ(*sent.entries[1].body.TryAs<int32_t>(), 2);
}
