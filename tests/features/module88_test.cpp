// Module88's command and mediator on the application facade: the change
// note that always follows a bag change, the bag list's count-only case,
// and the window reactions the mediator routes.
#include "features/module88/Module88.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/common/ItemCatalog.h"
#include "features/common/ItemNames.h"
#include "framework/mvc/AppFacade.h"

using namespace features;
using framework::AppFacade;
namespace n = features::item_names;

namespace {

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
    void SetUp() override {
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        ItemCatalog::ResetForTests();
        RegisterModule88();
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
    for (const std::string& name : n::CommandNames()) EXPECT_TRUE(f.HasCommand(name)) << name;
    ItemChangeSet set{ItemChangeTags::Added, 1, 2, {std::make_shared<ItemGroupEntry>(2, 0, "22001", 1, 0)}};
    framework::Send(f, n::ItemChangeKind2, set);
    EXPECT_EQ(window->calls, (std::vector<std::string>{"itemChanged added"})) << "also before the bag list";
    EXPECT_FALSE(ItemCatalog::Instance().IsInitialised());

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
    ItemCatalog::Instance().SetCount(12);
    EXPECT_EQ(window->calls,
              (std::vector<std::string>{"slotInfo 25", "timer 7", "bundle 3", "listDone", "balances", "countChanged"}));
    EXPECT_EQ(Module88Mediator(window).ListNotificationInterests().size(), 13u);
}
