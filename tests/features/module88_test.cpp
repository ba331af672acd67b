// Module88's command and mediator on the application facade: the change
// note that always follows a bag change, the bag list's count-only case,
// the window reactions the mediator routes, and the store container's list
// and changes that reach Module36's store.
#include "features/module88/Module88.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "FeaturesTestSupport.h"
#include "features/common/ItemCatalog.h"
#include "features/common/ItemNames.h"
#include "features/common/Module36Data.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1017.h"
#include "ui/util/ItemUtil.h"

using namespace features;
using framework::AppFacade;
namespace n = features::item_names;

namespace {

// Turns each callback into one line of text, so a single vector comparison checks which reactions
// ran, in what order and with what argument. A null body or change set is written as "none"
// instead of being dereferenced.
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

class Module88OnTheFacade : public ::testing::Test {
protected:
    // The facade and the catalogue are shared by the whole process, so they are reset first and
    // filled afterwards; clearing after RegisterModule88 would undo its registration. The mediator
    // gets the recording window, which is new for each test because the fixture object is.
    void SetUp() override {
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        ItemCatalog::ResetForTests();
        RegisterModule88();
        AppFacade::Instance().RegisterMediator(std::make_shared<Module88Mediator>(window));
    }
    // The mediator is removed while the facade that knows it still stands; only then are the
    // table, the facade and the catalogue reset for the next test.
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
    for (const std::string& name : n::CommandNames()) EXPECT_TRUE(f.HasCommand(name)) << name;
    ItemChangeSet set{ItemChangeTags::Added, 1, 2, {std::make_shared<ItemGroupEntry>(2, 0, "22001", 1, 0)}};
    // The change arrives before any bag list, so the catalogue is not initialised. The window must
    // hear of it regardless, and the change must not mark the catalogue as initialised.
    framework::Send(f, n::ItemChangeKind2, set);
    EXPECT_EQ(window->calls, (std::vector<std::string>{"itemChanged added"})) << "also before the bag list";
    EXPECT_FALSE(ItemCatalog::Instance().IsInitialised());

    // Three bodies separate a missing key from an empty value. Count alone sets the capacity to 40
    // but leaves the catalogue uninitialised, Count with an empty Entries list initialises it, and
    // a body without Count changes nothing, so 40 stays.
    framework::Send(f, n::ItemListKind2, BodyTable{{keys::Count, int32_t{40}}});
    EXPECT_EQ(ItemCatalog::Instance().GetCount(), 40) << "a count alone sets the capacity";
    EXPECT_FALSE(ItemCatalog::Instance().IsInitialised());
    framework::Send(f, n::ItemListKind2, BodyTable{{keys::Count, int32_t{40}}, {keys::Entries, ItemGroupList{}}});
    EXPECT_TRUE(ItemCatalog::Instance().IsInitialised()) << "an empty list rebuilds the tables";
    framework::Send(f, n::ItemListKind2, BodyTable{{keys::Kind, int32_t{2}}});
    EXPECT_EQ(ItemCatalog::Instance().GetCount(), 40) << "no count: nothing happens";
}

TEST_F(Module88OnTheFacade, TheMediatorRoutesEachInterestToItsWindowReaction) {
    AppFacade& f = AppFacade::Instance();
    framework::Send(f, n::SlotInfoReply, BodyTable{{keys::Index, int32_t{25}}});
    framework::Send(f, n::TimerNote, 7);
    framework::Send(f, n::LoadBundleNote, 3);
    framework::Send(f, n::ItemListKind2Done);
    framework::Send(f, n::OwnBalancesChanged);
    // No note is sent by hand here: the catalogue itself announces the new count, and
    // "countChanged" reaches the window through the same mediator.
    ItemCatalog::Instance().SetCount(12);
    EXPECT_EQ(window->calls,
              (std::vector<std::string>{"slotInfo 25", "timer 7", "bundle 3", "listDone", "balances", "countChanged"}));
    // Thirteen equals the number of callbacks that Window overrides, of which six are exercised
    // above. A new interest has to raise this number. The mediator built here is only asked for
    // its list and is not registered.
    EXPECT_EQ(Module88Mediator(window).ListNotificationInterests().size(), 13u);
}

namespace {

// Builds one list entry for the container messages, which own their entries through unique_ptr;
// each call therefore hands over a fresh object.
std::unique_ptr<net::Msg1014> Entry(int32_t index, int32_t itemId, int32_t amount) {
    auto e = std::make_unique<net::Msg1014>();
    e->index = index;
    e->itemId = itemId;
    e->amount = amount;
    return e;
}

}  // namespace

TEST_F(Module88OnTheFacade, TheStoreListReplacesModule36sStoreAndOnlyItsChangesReachIt) {
    // The item configuration comes first because GetItemData looks up 22001 a few lines below.
    // Position 9 is then filled with an item that the incoming list does not have, so its absence
    // later proves a replacement, not a merge.
    test::SetItemConfig();
    framework::MessageHub::Clear();
    Module36Data::ResetForTests();
    Module36Data::store[9] = ui::ItemUtil::GetItemData("22001");
    support::NotificationRecorder recorder({n::ItemTableKind6Ready.Name(), Module36StoreNote::StoreReplaced.Name(),
                                            n::ItemChangeKind5or6.Name(), Module36StoreNote::StoreChanges.Name()});
    // The proxy's handlers are called directly with filled messages, so no connection is needed;
    // what they do is read from the notes and from Module36Data.
    Module88Proxy proxy;
    net::Msg0035 list;
    list.container = Module36StoreNote::kContainer;
    list.count = 30;
    list.entries.push_back(Entry(0, 22001, 3));
    list.entries.push_back(Entry(12, 21039, 1));
    proxy.OnItemList(list);
    // The whole store is replaced, then the store window hears of it.
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{n::ItemTableKind6Ready.Name(), Module36StoreNote::StoreReplaced.Name()}));
    ASSERT_EQ(Module36Data::store.size(), 2u);
    EXPECT_FALSE(Module36Data::store.contains(9)) << "the earlier store is gone";
    ASSERT_NE(Module36Data::store.at(0), nullptr);
    EXPECT_EQ(Module36Data::store.at(0)->IdText, "22001");
    EXPECT_EQ(Module36Data::store.at(0)->Container, Module36StoreNote::kContainer);
    ASSERT_NE(Module36Data::store.at(12), nullptr);
    // Positions are counted as highest index + 1: entries at 0 and 12 give 13, although only two
    // are stored and the list states a count of 30.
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
    // The addition gives two notes, the general one and then the store's; the removal from
    // container 5 gives the general one alone. The last StoreChanges note is therefore still the
    // addition, which the checks below rely on.
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{n::ItemChangeKind5or6.Name(), Module36StoreNote::StoreChanges.Name(),
                                        n::ItemChangeKind5or6.Name()}));
    const ItemChangeSet* set = recorder.Last<ItemChangeSet>(Module36StoreNote::StoreChanges.Name());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->tag, ItemChangeTags::Added);
    ASSERT_EQ(set->entries.size(), 1u);
    EXPECT_EQ(set->entries[0]->index, 4);
    EXPECT_EQ(set->entries[0]->container, Module36StoreNote::kContainer);

    // An empty list of the store's container still empties and announces it.
    recorder.entries.clear();
    // The same message is reused with its container unchanged. An empty list is a real state, not
    // a missing one: the store is cleared, the position count falls to 0 rather than 1, and the
    // replacement is still announced.
    list.count = 0;
    list.entries.clear();
    proxy.OnItemList(list);
    EXPECT_TRUE(Module36Data::store.empty());
    EXPECT_EQ(Module36Data::PositionCount(), 0);
    EXPECT_EQ(recorder.Names().back(), Module36StoreNote::StoreReplaced.Name());
    // The hub and Module36Data are not covered by the fixture's TearDown, so this test clears them
    // itself.
    framework::MessageHub::Clear();
    Module36Data::ResetForTests();
}
