// Module58B's reply body (the result id, and an entry a row of the reply's
// entry record) and the item family entry's configured pair.
#include "features/module58b/Module58B.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/Testing.h"
#include "features/module58b/ItemFamilyEntry.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0673.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"

using namespace features;

namespace {

class Module58BReplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
    }
    void TearDown() override {
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
};

}  // namespace

TEST_F(Module58BReplyTest, TheReplyBodyHoldsTheResultAndAnEntryARow) {
    struct Case {
        const char* what;
        int rows;
    };
    const Case cases[] = {{"a record without rows", 0}, {"two rows", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net::Msg0673 m;
        m.resultId = 100301;
        m.entries = std::make_unique<net::Msg1114>();
        for (int i = 0; i < c.rows; ++i) {
            auto row = std::make_unique<net::Msg1113>();
            row->statIndex = 3 + i;
            m.entries->entries.push_back(std::move(row));
        }
        framework::NetPacket packet;
        packet.SetPayload(framework::MessageEncoder::Serialize(m));
        support::NotificationRecorder recorder({Module58BNote::Reply.Name()});
        Module58BProxy().OnReply(packet);
        const auto* body = recorder.Last<Module58BReply>(Module58BNote::Reply.Name());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->resultId, 100301);
        ASSERT_TRUE(body->entries.has_value());
        ASSERT_EQ(body->entries->size(), size_t(c.rows));
        for (int i = 0; i < c.rows; ++i) EXPECT_EQ((*body->entries)[size_t(i)].Key, 3 + i);
    }
}

// The configured pair is read only from an array node at the prefix and the
// key; any other node leaves the two values as they were.
TEST(Module58BItemFamilyEntry, TheConfiguredPairComesOnlyFromAnArrayNode) {
    const auto table =
        framework::Json::Deserialize(R"({"p": {"3": [11, 12], "4": 7, "5": [21], "6": {"0": 1}, "7": [2.9, "x"]}})");
    struct Case {
        int32_t key;
        int32_t configA, configB;
    };
    const Case cases[] = {
        {3, 11, 12},  // a pair
        {4, -1, -1},  // a plain value
        {5, 21, -1},  // one element
        {6, -1, -1},  // an object
        {7, 2, -1},   // a fraction is cut, a text skipped
        {8, -1, -1},  // no node
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ItemFamilyEntry e;
        e.Key = c.key;
        e.ConfigA = e.ConfigB = -1;
        e.LookUp(&table, "p.");
        EXPECT_EQ(e.ConfigA, c.configA);
        EXPECT_EQ(e.ConfigB, c.configB);
    }
    ItemFamilyEntry none;
    none.LookUp(nullptr, "p.");
    EXPECT_EQ(none, ItemFamilyEntry{}) << "no table yet";
}
