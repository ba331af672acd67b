// The world's chat with the development scripts.
#include "WorldFixture.h"
#include "features/chat/ChatNames.h"
#include "net/messages/Msg0015.h"
#include "net/messages/Msg0018.h"
#include "net/messages/Msg0021.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0750.h"

namespace {

using namespace support;

class WorldChat : public WorldFixture {};

// The development world's chat login with its scripts: the private lines
// other players sent while the player was away come as private lines (each
// shows in its sender's conversation), none of them from a name the
// random-name button gives, so a role that took one never talks to itself.
TEST_F(WorldChat, TheChatLoginsWaitingPrivateLinesComeFromPlayersNoRoleIs) {
    WorldServer server(folder_, WORLD_DIR);
    Player p(server.port());
    ASSERT_TRUE(Login(p, "dev-waiting"));
    std::vector<std::string> given;
    for (int32_t sex : {1, 2})
        for (int i = 0; i < 8; ++i) {
            net::Msg0725 ask;
            ask.sex = sex;
            p.Send(ask);
            auto name = p.Next<net::Msg0726>();
            ASSERT_TRUE(name);
            given.push_back(name->name);
        }
    ASSERT_EQ(Create(p, given[2], 1), 0);
    p.SendRaw(kRoleQuery, {});
    auto session = p.Next<net::Msg0005>();
    ASSERT_TRUE(session);

    Player chat(server.port());
    ChatLogin(chat, ChatPassOf(p, session->entityId));
    std::vector<std::pair<int64_t, std::string>> senders;
    for (int i = 0; i < 3; ++i) {
        auto line = chat.Next<net::Msg0022>();
        ASSERT_TRUE(line) << "line " << i;
        ASSERT_EQ(line->lines.size(), 1u);
        EXPECT_EQ(line->lines[0]->channel, 5);
        senders.emplace_back(line->lines[0]->senderId, line->lines[0]->senderName);
    }
    for (const auto& [id, name] : senders) {
        SCOPED_TRACE(name);
        EXPECT_NE(id, session->entityId);
        EXPECT_EQ(std::count(given.begin(), given.end(), name), 0) << "a name a role can be given";
    }
    // Two players: three of the five conversations stay free for the players
    // who write now.
    std::vector<int64_t> ids;
    for (const auto& s : senders) ids.push_back(s.first);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()) - ids.begin(), 2);
    // Nothing comes as a history list, whose lines a conversation does not show.
    ASSERT_TRUE(chat.WaitFor(269));
    EXPECT_EQ(std::count(chat.arrived().begin(), chat.arrived().end(), 24), 0);
}

// A line's text is passed on no longer than the chat input takes (30
// UTF-16 units), cut at a whole character; the receiver and the sender get
// the same line.
TEST_F(WorldChat, ALineIsPassedOnNoLongerThanTheChatInputTakes) {
    WorldServer server(folder_);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    auto sessionB = Enter(b, "account-b", "紫霞道长", 2);
    ASSERT_TRUE(sessionA && sessionB);
    Player chatA(server.port()), chatB(server.port());
    ChatLogin(chatA, ChatPassOf(a, sessionA->entityId));
    ChatLogin(chatB, ChatPassOf(b, sessionB->entityId));
    // Each login taken (its own line back) before the lines to look at.
    const std::string hello = "在";
    for (Player* chat : {&chatA, &chatB}) {
        net::Msg0014 line;
        line.channel = 1;
        line.text = hello;
        chat->Send(line);
        ASSERT_TRUE(chat->Next<net::Msg0020>());
    }
    auto notHello = [&](const auto& m) { return !m.lines.empty() && m.lines[0]->text != hello; };
    auto repeat = [](const std::string& unit, size_t times) {
        std::string out;
        for (size_t i = 0; i < times; ++i) out += unit;
        return out;
    };
    struct Case {
        std::string text, passed;
    } cases[] = {
        {repeat("a", 30), repeat("a", 30)},
        {repeat("a", 100000), repeat("a", 30)},
        {repeat("狼", 1000), repeat("狼", 30)},
        {"a" + repeat("😀", 20), "a" + repeat("😀", 14)},  // two units each: the 15th would make 31
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        for (bool priv : {false, true}) {
            if (priv) {
                net::Msg0015 line;
                line.targetId = sessionB->entityId;
                line.text = c.text;
                chatA.Send(line);
                auto heard = chatB.Next<net::Msg0022>(notHello);
                ASSERT_TRUE(heard);
                EXPECT_EQ(heard->lines[0]->text, c.passed);
                auto own = chatA.Next<net::Msg0022>(notHello);
                ASSERT_TRUE(own);
                EXPECT_EQ(own->lines[0]->text, c.passed);
            } else {
                net::Msg0014 line;
                line.channel = 1;
                line.text = c.text;
                chatA.Send(line);
                auto heard = chatB.Next<net::Msg0020>(notHello);
                ASSERT_TRUE(heard);
                EXPECT_EQ(heard->lines[0]->text, c.passed);
                EXPECT_EQ(heard->lines[0]->senderName, "青云剑客");
                ASSERT_TRUE(chatA.Next<net::Msg0020>(notHello));
            }
        }
    }
}

// A role's broadcast, with the development scripts beside the world: each
// one takes a broadcast item from the sender's own bag (the start's three in
// slot 38) and comes to every player signed with the sender's name, in place
// of the scripts' canned answer; once they are used up a broadcast is
// refused with its code and reaches nobody, until the item prompt's count
// brings more into the bag. A restart keeps the bag as they left it.
TEST_F(WorldChat, ABroadcastUsesUpTheSendersOwnBroadcastItems) {
    namespace chat = features::chat_names;
    constexpr int32_t kHornSlot = 38, kHorns = 3;
    auto broadcast = [](Player& p, const std::string& text) {
        net::Msg0018 m;
        m.text = text;
        p.Send(m);
        auto reply = p.WaitFor(chat::kBroadcastRequestId);
        return reply ? reply->code : 99;
    };
    {
        WorldServer server(folder_, WORLD_DIR);
        Player a(server.port()), b(server.port());
        ASSERT_TRUE(Enter(a, "account-h", "鸣锣人", 1));
        ASSERT_TRUE(Enter(b, "account-l", "听风者", 2));
        ASSERT_EQ(HoldingsOf(a).Count(chat::kBroadcastItem), kHorns);
        for (int i = 0; i < kHorns; ++i) {
            SCOPED_TRACE(i);
            const std::string text = "喊话" + std::to_string(i);
            EXPECT_EQ(broadcast(a, text), 0);
            auto taken = a.Next<net::Msg0039>([](const net::Msg0039& m) { return m.container == 2; });
            ASSERT_TRUE(taken);
            ASSERT_EQ(taken->entries.size(), 1u);
            EXPECT_EQ(taken->entries[0]->index, kHornSlot);
            EXPECT_EQ(taken->entries[0]->amount, 1);
            for (Player* p : {&a, &b}) {
                auto heard = p->Next<net::Msg0021>();
                ASSERT_TRUE(heard);
                ASSERT_EQ(heard->lines.size(), 1u);
                EXPECT_EQ(heard->lines[0]->text, text) << "the sender's own line, not a canned one";
                EXPECT_EQ(heard->lines[0]->senderName, "鸣锣人");
                EXPECT_EQ(heard->lines[0]->channel, chat::kBroadcastChannel);
            }
        }
        a.Forget();
        b.Forget();
        EXPECT_EQ(broadcast(a, "没有喇叭了"), chat::kCodeNoBroadcastItem);
        EXPECT_FALSE(a.Kept(net::Msg0039::kMessageId));
        // B's next frame of the line's kind would be this one: a line of B's
        // own shows nothing came before it.
        EXPECT_EQ(broadcast(b, "我还有"), 0);
        auto next = a.Next<net::Msg0021>();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->lines[0]->senderName, "听风者");
        // The item prompt's count brings broadcast items into A's own bag (a
        // count past a stack is refused), and A broadcasts again.
        auto ask = [&](int32_t count) {
            net::Msg0750 m;
            m.value = count;
            a.Send(m);
        };
        for (int32_t refused : {0, 100}) {
            ask(refused);
            auto reply = a.WaitFor(net::Msg0750::kMessageId);
            ASSERT_TRUE(reply) << refused;
            EXPECT_EQ(reply->code, -1001) << refused << ": the error table's 错误的请求";
        }
        ask(2);
        auto got = a.Next<net::Msg0040>([](const net::Msg0040& m) { return m.container == 2; });
        ASSERT_TRUE(got);
        ASSERT_EQ(got->entries.size(), 1u);
        EXPECT_EQ(got->entries[0]->itemId, chat::kBroadcastItem);
        EXPECT_EQ(got->entries[0]->amount, 2);
        EXPECT_EQ(broadcast(a, "又来了"), 0);
    }
    WorldServer again(folder_);
    Player a(again.port());
    ASSERT_TRUE(Return(a, "account-h"));
    EXPECT_EQ(HoldingsOf(a).Count(chat::kBroadcastItem), 1) << "the used ones stay used, the one left stays";
}

}  // namespace
