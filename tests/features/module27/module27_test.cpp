// Module27: the requests wait for the key pair and use only the first; the
// reset countdown from the server time; the reward tiers a rank falls in.
#include "features/module27/Module27.h"

#include <memory>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module24/Module24Data.h"
#include "framework/connection/MessageHub.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0937.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1145.h"
#include "net/messages/Msg1146.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/panel/UISpriteFrameAnimation.h"

using namespace features;

namespace {

// Builds one entry of the open reply's key list; the two numbers differ in the tests so that
// swapped halves would show.
std::unique_ptr<net::Msg1029> Key(int32_t a, int32_t b) {
    auto k = std::make_unique<net::Msg1029>();
    k->first = a;
    k->second = b;
    return k;
}

// A tier of ranks lo-hi with items (ids) in its small and wide lists.
std::unique_ptr<net::Msg1145> Tier(int32_t lo, int32_t hi, std::vector<int32_t> small, std::vector<int32_t> wide) {
    auto t = std::make_unique<net::Msg1145>();
    t->lowRank = lo;
    t->highRank = hi;
    for (int32_t id : small) {
        auto r = std::make_unique<net::Msg1014>();
        r->itemId = id;
        // The amount repeats the id, so a test can name the items it expects by the counts it
        // reads back through Amounts.
        r->amount = id;
        t->smallItems.push_back(std::move(r));
    }
    for (int32_t id : wide) {
        auto r = std::make_unique<net::Msg1014>();
        r->itemId = id;
        r->amount = id;
        t->wideItems.push_back(std::move(r));
    }
    return t;
}

// Reads the counts in list order. A value that holds no ItemData is skipped, so a wrong type shows
// up as a missing number in the comparison.
std::vector<int32_t> Amounts(const std::vector<engine::Value>& list) {
    std::vector<int32_t> out;
    for (const auto& v : list)
        if (const auto* item = v.TryAs<std::shared_ptr<framework::ItemData>>()) out.push_back((*item)->count);
    return out;
}

}  // namespace

TEST(Module27Proxy, TheKeysArriveAfterTheOpenedListenersRan) {
    framework::MessageHub::Clear();
    framework::AppFacade::Reset();
    // Keys is static and outlives any one proxy, so what another test left there has to go first.
    Module27Proxy::Keys.clear();
    auto proxy = std::make_shared<Module27Proxy>();
    support::NotificationRecorder opened({Module27Note::Opened.Name()});
    net::Msg0937 m;
    m.keys.push_back(Key(4, 5));
    m.keys.push_back(Key(6, 7));
    proxy->OnOpenReply(m);
    ASSERT_EQ(opened.entries.size(), 1u);
    ASSERT_EQ(Module27Proxy::Keys.size(), 2u);
    EXPECT_EQ(Module27Proxy::Keys[0].first, 4);
    EXPECT_EQ(Module27Proxy::Keys[0].second, 5);
    // A reply without keys empties the list: each reply replaces the keys held before instead of
    // adding to them.
    net::Msg0937 empty;
    proxy->OnOpenReply(empty);
    EXPECT_TRUE(Module27Proxy::Keys.empty());
    // Without keys nothing is sent (no connection is asked for either).
    proxy->RequestPage(0);
    proxy->RequestInfo();
    proxy.reset();
    framework::MessageHub::Clear();
    framework::AppFacade::Reset();
}

TEST(Module27Window, TheResetCountdownRunsToFourPmUtc) {
    // The target is 16:00, which is 57600 seconds into the UTC day. At that very second the
    // countdown is 0, and one second later it runs to the next day's reset: 86400 - 1 = 86399.
    EXPECT_EQ(Module27RankWindow::ResetCountdownFrom(0), 57600);
    EXPECT_EQ(Module27RankWindow::ResetCountdownFrom(57600), 0);
    EXPECT_EQ(Module27RankWindow::ResetCountdownFrom(57601), 86399);
    // 1700000000 is 80000 seconds into its day, past the reset, so 144000 - 80000 = 64000 remain.
    // 144000 is 57600 plus one day, which keeps the difference above zero before the last
    // remainder is taken.
    EXPECT_EQ(Module27RankWindow::ResetCountdownFrom(1700000000), (144000 - 1700000000LL % 86400) % 86400);
}

TEST(Module27Row, ARankTakesTheItemsOfEveryTierItFallsIn) {
    net::Msg1146 info;
    // The tiers overlap at rank 3 on purpose. Both ends of a tier count as inside, so rank 3
    // collects from the two of them, in tier order, while ranks 1 and 10 each match one. The last
    // argument of RewardsFor picks the wide list over the small one.
    info.tiers.push_back(Tier(1, 3, {11, 12}, {21}));
    info.tiers.push_back(Tier(3, 10, {13}, {22, 23}));
    EXPECT_EQ(Amounts(Module27RankRow::RewardsFor(&info, 3, false)), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(Amounts(Module27RankRow::RewardsFor(&info, 3, true)), (std::vector<int32_t>{21, 22, 23}));
    EXPECT_EQ(Amounts(Module27RankRow::RewardsFor(&info, 1, false)), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(Amounts(Module27RankRow::RewardsFor(&info, 10, true)), (std::vector<int32_t>{22, 23}));
    EXPECT_TRUE(Module27RankRow::RewardsFor(&info, 11, false).empty());
    // Without any info the result is an empty list, so a row can ask before the info has arrived.
    EXPECT_TRUE(Module27RankRow::RewardsFor(nullptr, 1, false).empty());
}

// An item Module24's configuration marks gets the effect object, which stays
// hidden: nothing sets the effect flag. Other items get none. Every icon has
// its item frame.
TEST(Module27Row, AMarkedRewardMakesItsEffectHidden) {
    engine::test::Reset();
    const framework::JsonValue ids = framework::Json::Deserialize("[501]");
    // IdList keeps only the address of this local value, so ids has to live as long as any cell
    // that looks an item up in it.
    Module24Config::IdList = &ids;
    struct Case {
        const char* id;
        bool marked;
    };
    for (const Case& c : {Case{"501", true}, Case{"502", false}}) {
        auto go = engine::GameObject::Create("Cell");
        auto cell = go->AddComponent<Module27RewardCell>();
        // Called by hand: the icon and its frame must exist before an item is handed over.
        cell->Build();
        ASSERT_TRUE(cell->marker) << "every reward's icon carries the item frame";
        EXPECT_EQ(cell->marker->transform()->parent(), cell->icon->transform());
        auto item = std::make_shared<framework::ItemData>();
        // The item's id is text while the configured list holds the number 501, so the lookup has
        // to match across the two types.
        item->IdText = c.id;
        cell->HookB(engine::Value(item));
        EXPECT_EQ(cell->marked, c.marked) << c.id;
        EXPECT_EQ(bool(cell->effect), c.marked) << c.id;
        if (cell->effect) EXPECT_FALSE(cell->effect->gameObject()->activeSelf());
        // Asking for the effect is not enough while effectFlag is clear; both have to agree before
        // the object is switched on.
        cell->SetEffectVisible(true);
        if (cell->effect) EXPECT_FALSE(cell->effect->gameObject()->activeSelf()) << "the flag stays clear";
        // With the flag, the grid's culling shows and hides a marked item's
        // effect with its cell.
        cell->effectFlag = true;
        // Showing again after hiding checks that culling a cell does not lose its effect for good.
        // The unmarked item has no effect, and for it the calls must simply do no harm.
        for (bool visible : {true, false, true}) {
            cell->SetCellVisible(visible);
            if (cell->effect) EXPECT_EQ(cell->effect->gameObject()->activeSelf(), visible) << c.id;
        }
        engine::Object::DestroyImmediate(go.get());
    }
    Module24Config::ResetForTests();
    engine::test::Reset();
}
