// Server integers at the edge of their type reach the handlers that count
// from them: the values counted from them stay in range (no overflow, which
// the sanitizer build traps) and a value with nothing in range is left out.
#include <cstdint>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/Testing.h"
#include "features/items/ItemNames.h"
#include "features/module01/Module01Data.h"
#include "features/module02/Module02.h"
#include "features/module43/Module43Data.h"
#include "features/module52/Module52.h"
#include "features/module62/Module62.h"
#include "features/module88/Module88.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0234.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0430.h"
#include "net/messages/Msg0459.h"
#include "net/messages/Msg0569.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1097.h"
#include "scene/entity/DropItemEntity.h"

using namespace features;

namespace {

// The ends of the 32-bit range, where kMin - 1 and kMax + 1 cannot be represented. Expected
// results below are written as values that still fit, such as kMax - 1 or -1, so the test itself
// does not overflow.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class ServerIntegerEdges : public ::testing::Test {
protected:
    void SetUp() override { engine::test::Reset(); }
    // Only the first test registers this proxy, but the removal runs after each one, so a failed
    // ASSERT cannot leave it in the facade for the next test.
    void TearDown() override { framework::AppFacade::Instance().RemoveProxy(Module88Proxy::NAME); }
};

TEST_F(ServerIntegerEdges, TheDrawsTargetSlotCountsFromOneAndTheLowestNamesNone) {
    auto proxy = std::make_shared<Module88Proxy>();
    framework::AppFacade::Instance().RegisterProxy(proxy);
    support::NotificationRecorder replies({item_names::Msg0430Reply.Name()});
    struct Case {
        int32_t slot;
        bool named;
        int32_t less1;
    };
    // The body carries slot - 1 under the key C: 1 gives 0, 0 gives -1 and kMax gives kMax - 1.
    // For kMin the subtraction has no 32-bit result, so the key is absent instead of holding a
    // wrapped number.
    for (const Case c : {Case{1, true, 0}, Case{kMax, true, kMax - 1}, Case{0, true, -1}, Case{kMin, false, 0}}) {
        SCOPED_TRACE(c.slot);
        net::Msg0430 m;
        m.targetSlot = c.slot;
        m.valueA = kMax;
        m.index2 = kMin;
        proxy->OnMsg0430(m);
        const BodyTable* body = replies.Last<BodyTable>(item_names::Msg0430Reply.Name());
        ASSERT_NE(body, nullptr);
        auto it = body->find(keys::C);
        // This has to be an ASSERT: the next line dereferences the iterator when a slot is
        // expected, which is undefined at the end of the map.
        ASSERT_EQ(it != body->end(), c.named);
        if (c.named) EXPECT_EQ(it->second.As<int32_t>(), c.less1);
    }
}

TEST_F(ServerIntegerEdges, ListLevelsCountFromOneAndTheLowestStaysTheLowest) {
    Module02Proxy proxy;
    net::Msg0569 m;
    // The entries are checked by position below, so this order and the indices 0 to 3 must change
    // together.
    for (int32_t level : {1, 5, kMax, kMin}) {
        auto e = std::make_unique<net::Msg1097>();
        e->level = level;
        m.entries.push_back(std::move(e));
    }
    proxy.OnListReply(m);
    const auto& entries = Module01Data::Instance().Entries;
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 4u);
    EXPECT_EQ((*entries)[0].index3, 0);
    EXPECT_EQ((*entries)[1].index3, 4);
    EXPECT_EQ((*entries)[2].index3, kMax - 1);
    // kMin stays kMin here. The level has no optional form in the entry, so unlike the draw's slot
    // it is kept rather than left out.
    EXPECT_EQ((*entries)[3].index3, kMin);
}

TEST_F(ServerIntegerEdges, SummedCostsAndProtectionTimesAreClampedToTheirType) {
    auto proxy = std::make_shared<Module62Proxy>();
    support::NotificationRecorder states({Module62Note::ItemState.Name()});
    struct Case {
        int32_t a, b, sum;
    };
    // kMax + kMax is held at kMax and kMin + kMin at kMin, while kMax + kMin is -1, which fits and
    // must come through unclamped.
    for (const Case c : {Case{1, 2, 3}, Case{kMax, kMax, kMax}, Case{kMin, kMin, kMin}, Case{kMax, kMin, -1}}) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        net::Msg0234 m;
        m.costs->amount = c.a;
        m.costs->amountD = c.b;
        proxy->OnItemState(m);
        const Module62ItemState* body = states.Last<Module62ItemState>(Module62Note::ItemState.Name());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->costB, c.sum);

        net::Msg0250 drop;
        drop.entityId = 7;
        drop.dropKind = 1;
        drop.protectTime = c.a;
        // The same pair goes through a second sum, the protect time plus the third argument, so
        // one table of cases covers both handlers.
        auto record = scene::DropItemData::FromMessage(drop, 1, c.b);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->protectedUntil, c.sum);
    }
}

TEST_F(ServerIntegerEdges, FormCategoriesCountFromOneAndTheLowestStaysTheLowest) {
    Module52Proxy proxy;
    support::NotificationRecorder forms({Module52Notes::FormArrived.Name()});
    // Category 1 becomes index 0 and kMax becomes kMax - 1; kMin has no predecessor in range and
    // arrives unchanged.
    for (const auto& [category, index] : {std::pair{1, 0}, std::pair{kMax, kMax - 1}, std::pair{kMin, kMin}}) {
        SCOPED_TRACE(category);
        net::Msg0459 m;
        m.category = category;
        proxy.OnForm(m);
        const Module52FormArrival* body = forms.Last<Module52FormArrival>(Module52Notes::FormArrived.Name());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->category, index);
    }
}

TEST_F(ServerIntegerEdges, AGroupOutsideTheThreeRefusesTheList) {
    // Both inclusive ends, 1 and 3, are taken. 0 is the nearest refused value below them, and the
    // two extremes show that the range check itself does not depend on arithmetic that could wrap.
    for (const auto& [group, taken] : {std::pair{1, true}, std::pair{3, true}, std::pair{0, false},
                                       std::pair{kMin, false}, std::pair{kMax, false}}) {
        SCOPED_TRACE(group);
        Module43Record r;
        r.group = group;
        EXPECT_EQ(Module43Data::Fill({r}), taken);
    }
}

}  // namespace
