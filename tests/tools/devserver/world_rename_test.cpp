// The world's item used with a text: the name dialog's item renames the
// role with the text and one of it is spent; a slot without that item, a
// name that breaks the role name's rule or one a role has is refused with
// nothing spent; the name goes into the store as a value, whatever it
// holds; a restart keeps the new name.
#include <fstream>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "boot/login/LoginNames.h"
#include "features/module88/Module88Names.h"
#include "net/messages/Msg0038.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0618.h"

namespace rename_test {
namespace {

using namespace support;
namespace fn = features::names;
namespace login = boot::login;
using Json = nlohmann::json;

constexpr int32_t kBag = 2;
// The name dialog's item (its jump opens the dialog) and an item without one.
constexpr int32_t kNameItem = 209005, kStone = 200003;

class WorldRename : public WorldFixture {
protected:
    // Two name items in slot 0, stones in slot 1.
    std::vector<std::string> Start() {
        return StartFile(folder_, [&](Json& start) { start["bag"] = Json{{0, kNameItem, 2}, {1, kStone, 5}}; });
    }
    // The entry's lists (the store of marked items' last) have come: what
    // follows answers the test's own requests.
    static void Entered(Player& p) {
        EXPECT_TRUE(p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 7; }));
        p.Forget();
    }
    static int32_t NameItems(Player& p) {
        net::Msg0027 ask;
        ask.value = kBag;
        p.Send(ask);
        auto list = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == kBag; });
        int32_t n = -1;
        if (list) {
            n = 0;
            for (const auto& e : list->entries)
                if (e && e->itemId == kNameItem) n += e->amount;
        }
        return n;
    }
};

TEST_F(WorldRename, TheNameItemRenamesTheRoleAndIsSpentOnlyForAGoodName) {
    const std::vector<std::string> start = Start();
    struct Step {
        const char* what;
        int32_t slot;
        std::string text;
        int32_t code;
        int32_t left;  // name items after it
    };
    const std::vector<Step> steps = {
        {"a slot of stones", 1, "新名字", fn::kModule88CodeNoNameItem, 2},
        {"an empty slot", 7, "新名字", fn::kModule88CodeNoNameItem, 2},
        {"an empty name", 0, "", login::kCodeBadName, 2},
        {"thirteen characters", 0, "一二三四五六七八九十一二三", login::kCodeBadName, 2},
        {"a space", 0, "新 名", login::kCodeBadName, 2},
        {"the forbidden text", 0, "GM新名", login::kCodeBadName, 2},
        {"a quote and SQL", 0, "x'; DROP TABLE roles; --", login::kCodeBadName, 2},
        {"another role's name", 0, "先来", login::kCodeNameTaken, 2},
        {"its own name", 0, "改名者", login::kCodeNameTaken, 2},
        {"a good name", 0, "新名字", 0, 1},
    };
    {
        WorldServer server(folder_, {}, start);
        Player other(server.port());
        ASSERT_TRUE(Enter(other, "account-a", "先来", 1));
        Player p(server.port());
        ASSERT_TRUE(Enter(p, "account-r", "改名者", 1));
        Entered(p);
        ASSERT_EQ(NameItems(p), 2);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            p.Forget();
            net::Msg0618 use;
            use.value = s.slot;
            use.text = s.text;
            p.Send(use);
            auto answer = p.WaitFor(net::Msg0038::kMessageId);
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->code, s.code);
            if (s.code == 0) {
                // One item leaves the slot; the refresh that closes the
                // dialog follows.
                auto removed = p.Next<net::Msg0039>();
                ASSERT_TRUE(removed);
                ASSERT_EQ(removed->entries.size(), 1u);
                EXPECT_EQ(removed->entries[0]->index, s.slot);
                EXPECT_EQ(removed->entries[0]->amount, 1);
                EXPECT_TRUE(p.WaitFor(fn::kModule88DelayedRefreshReplyId));
            } else {
                EXPECT_FALSE(p.Kept(39));
            }
            EXPECT_EQ(NameItems(p), s.left);
        }
    }
    // A restart finds the new name (the old one free for a new role) and
    // the item spent.
    WorldServer server(folder_, {}, start);
    Player p(server.port());
    auto session = Return(p, "account-r");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->name, "新名字");
    Entered(p);
    EXPECT_EQ(NameItems(p), 1);
    Player newcomer(server.port());
    EXPECT_TRUE(Enter(newcomer, "account-n", "改名者", 1));
}

}  // namespace
}  // namespace rename_test
