// Server integers at the edge of their type reach the handlers that count
// from them: the values counted from them stay in range (no overflow, which
// the sanitizer build traps) and a value with nothing in range is left out.
#include <cstdint>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "engine/core/Testing.h"
#include "features/items/ItemNames.h"
#include "features/module01/Module01Data.h"
#include "features/module02/Module02.h"
#include "features/module88/Module88.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0430.h"
#include "net/messages/Msg0569.h"
#include "net/messages/Msg1097.h"

using namespace features;

namespace {

// At this end of the range, taking one away cannot be represented, so the tests expect special
// handling for kMin and plain arithmetic for the other inputs.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class ServerIntegerEdges : public ::testing::Test {
protected:
    void SetUp() override { engine::test::Reset(); }
    // The facade outlives a test, so the proxy registered by the first test is taken off by name
    // here, even when an assertion ended the test early. The second test registers none.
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
    // Slot 1 gives 0 and kMax gives kMax - 1. Slot 0 gives -1, which still fits and is therefore
    // present. For kMin the key must be absent, so its less1 of 0 is never compared.
    for (const Case c : {Case{1, true, 0}, Case{kMax, true, kMax - 1}, Case{0, true, -1}, Case{kMin, false, 0}}) {
        SCOPED_TRACE(c.slot);
        net::Msg0430 m;
        m.targetSlot = c.slot;
        m.valueA = kMax;
        m.index2 = kMin;
        proxy->OnMsg0430(m);
        const BodyTable* body = replies.Last<BodyTable>(item_names::Msg0430Reply.Name());
        // This has to be fatal, because the next line dereferences the body.
        ASSERT_NE(body, nullptr);
        auto it = body->find(keys::C);
        ASSERT_EQ(it != body->end(), c.named);
        if (c.named) EXPECT_EQ(it->second.As<int32_t>(), c.less1);
    }
}

TEST_F(ServerIntegerEdges, ListLevelsCountFromOneAndTheLowestStaysTheLowest) {
    Module02Proxy proxy;
    net::Msg0569 m;
    // The four levels map to 0, 4, kMax - 1 and, unlike the slot above, kMin itself instead of a
    // missing value.
    for (int32_t level : {1, 5, kMax, kMin}) {
        auto e = std::make_unique<net::Msg1097>();
        e->level = level;
        m.entries.push_back(std::move(e));
    }
    proxy.OnListReply(m);
    const auto& entries = Module01Data::Instance().Entries;
    ASSERT_TRUE(entries.has_value());
    // The indexing below is unchecked, so a wrong count must end the test here.
    ASSERT_EQ(entries->size(), 4u);
    EXPECT_EQ((*entries)[0].index3, 0);
    EXPECT_EQ((*entries)[1].index3, 4);
    EXPECT_EQ((*entries)[2].index3, kMax - 1);
    EXPECT_EQ((*entries)[3].index3, kMin);
}

}  // namespace
