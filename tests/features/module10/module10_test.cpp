// Module10's data: the candidate list from the reply (and a short flag list
// refused), the tried-on items by slot key (a second item of a key
// replaces the first, other keys stay; an item without a slot part or no
// item changes nothing), the own worn items of the two slot keys, and the
// preview's height by class.
#include "features/module10/Module10.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/Testing.h"
#include "features/module10/Module10Data.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0895.h"

using namespace features;

namespace {

class Module10DataTest : public ::testing::Test {
protected:
    // The facade and the module's data are singletons, so each test starts by clearing what an
    // earlier one put there.
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
        Module10Data::ResetForTests();
    }
    void TearDown() override {
        Module10Data::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // The slot key travels in the item's Extra record as a Module10SlotPart; SetItem files the
    // item under the key found there.
    static std::shared_ptr<framework::GeneralItemData> Item(const std::string& id, int32_t slotKey) {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->IdText = id;
        item->Extra = Module10SlotPart::Make(slotKey);
        return item;
    }
    support::NotificationRecorder recorder{{Module10Notes::ListReceived.Name(), Module10Notes::ItemsChanged.Name()}};
};

TEST_F(Module10DataTest, TheReplyBecomesTheCandidateListInOrder) {
    struct Case {
        std::vector<int32_t> ids, flags;
        bool sent;
        std::vector<Module10Pair> list;
    };
    // The ids decide the length of the list. With ids {11} and flags {0, 1} the surplus flag is
    // dropped and {11, 0} remains; ids {11, 12} with a single flag would leave 12 without one, so
    // the whole reply is refused and no notification goes out. An empty reply is valid and still
    // notifies.
    const std::vector<Case> cases = {
        {{11, 12, 13}, {1, 0, 2}, true, {{11, 1}, {12, 0}, {13, 2}}},
        {{}, {}, true, {}},
        {{11}, {0, 1}, true, {{11, 0}}},
        {{11, 12}, {1}, false, {}},  // fewer flags than ids: refused
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the expected count is 1 or 0 and not a running total.
        recorder.entries.clear();
        net::Msg0895 m;
        m.itemIds = c.ids;
        m.flags = c.flags;
        Module10Data::Instance().OnList(m);
        ASSERT_EQ(recorder.entries.size(), c.sent ? 1u : 0u) << c.ids.size() << " ids";
        // A refused reply sends nothing, so there is no body to compare.
        if (!c.sent) continue;
        const auto* list = recorder.Last<std::vector<Module10Pair>>(Module10Notes::ListReceived.Name());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(*list, c.list);
    }
}

TEST_F(Module10DataTest, ASecondItemOfASlotKeyReplacesTheFirstAndOtherKeysStay) {
    Module10Data& data = Module10Data::Instance();
    auto first = Item("200001", 2), second = Item("200002", 2), other = Item("200003", 11);
    data.SetItem(first);
    data.SetItem(other);
    // Comes after the item of key 11, so the replacement happens in a table that already holds
    // another key.
    data.SetItem(second);
    ASSERT_EQ(data.Items->size(), 2u);
    EXPECT_EQ(data.Items->at(2), second);
    EXPECT_EQ(data.Items->at(11), other);
    ASSERT_EQ(recorder.entries.size(), 3u);
    const auto* body = recorder.Last<std::shared_ptr<Module10Items>>(Module10Notes::ItemsChanged.Name());
    ASSERT_NE(body, nullptr);
    // Compares addresses, not contents: the notification shares the live table, so a receiver that
    // keeps it also sees later changes.
    EXPECT_EQ(body->get(), data.Items.get()) << "the same table every time";

    recorder.entries.clear();
    auto plain = std::make_shared<framework::GeneralItemData>();
    // The value 2 equals a slot key used above, yet it must not count as one: the type of the
    // record decides, and SlotKeyOf answers -1.
    plain->Extra = std::make_shared<int>(2);  // another record, no slot part
    data.SetItem(plain);
    data.SetItem(nullptr);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(data.Items->size(), 2u);
    EXPECT_EQ(Module10Data::SlotKeyOf(*plain), -1);
}

TEST_F(Module10DataTest, TheOwnItemsOfTheTwoSlotKeysAreLoadedWithoutANotification) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    auto worn = std::make_shared<framework::ItemData>();
    own->ItemsA[11] = worn;
    // Key 5 is worn but belongs to neither of the module's two slot keys, 2 and 11, so loading has
    // to pass over it.
    own->ItemsA[5] = std::make_shared<framework::ItemData>();
    framework::DataManager::Instance().LocalPlayer = own;
    Module10Data& data = Module10Data::Instance();
    (*data.Items)[7] = std::make_shared<framework::ItemData>();
    // The table holds a tried-on item under key 7 at this point. The size of 1 afterwards shows
    // that loading drops earlier entries as well as adding the worn ones.
    data.LoadOwnItems();
    ASSERT_EQ(data.Items->size(), 1u) << "key 2 is missing, key 11 is still read, key 5 is not one of them";
    EXPECT_EQ(data.Items->at(11), worn);
    // Loading is silent, unlike SetItem, so a caller cannot count on ItemsChanged to redraw after
    // it.
    EXPECT_TRUE(recorder.entries.empty());
}

// Only class 3 differs: -430 - 10 = -440. Class 0 is checked along with 1 and 2, so it takes the
// common height too.
TEST(Module10PreviewTest, ClassThreeStandsTenUnitsLower) {
    EXPECT_EQ(Module10PreviewView::PreviewY(3), -440);
    for (int32_t c : {0, 1, 2}) EXPECT_EQ(Module10PreviewView::PreviewY(c), -430) << c;
}

}  // namespace
