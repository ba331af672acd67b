// The world's chat with the development scripts.
#include "WorldFixture.h"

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

}  // namespace
