// The world's sign-in: a game login holds only with the ticket of its
// account's sign-in (the server list hands it for the account server's
// access token), a second sign-in of an account replaces the first, and a
// chat login holds only for the role signed in on a game link, with what
// that link's chat endpoint gave it.
#include "WorldFixture.h"
#include "boot/login/LoginNames.h"
#include "boot/start/StartNames.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0015.h"
#include "net/messages/Msg0725.h"
#include "net/messages/Msg0726.h"

namespace {

using namespace support;
namespace session = devserver::session;

class WorldLogin : public WorldFixture {
protected:
    static std::string Key() {
        std::string key, why;
        EXPECT_TRUE(session::LoadOrMakeKey(TicketFolder(), &key, &why)) << why;
        return key;
    }
    // A login with the texts given; the reply's code (99: no reply).
    static int32_t LoginCode(Player& p, const std::string& account, const std::string& text19,
                             const std::string& text20) {
        net::Msg0002 login;
        login.account = account;
        login.sessionText19 = text19;
        login.sessionText20 = text20;
        p.Send(login);
        auto reply = p.WaitFor(3);
        return reply ? reply->code : 99;
    }
    // The body of an HTTP GET on loopback (empty when none came).
    static std::string HttpGet(int port, const std::string& target) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string reply;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            const std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
            ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
            char chunk[4096];
            for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) reply.append(chunk, size_t(n));
        }
        ::close(fd);
        const size_t body = reply.find("\r\n\r\n");
        return body == std::string::npos ? std::string() : reply.substr(body + 4);
    }
    // The value of the first "name": "value" pair of a JSON text.
    static std::string JsonText(const std::string& json, const std::string& name) {
        const std::string key = "\"" + name + "\": \"";
        const size_t at = json.find(key);
        if (at == std::string::npos) return {};
        const size_t from = at + key.size();
        return json.substr(from, json.find('"', from) - from);
    }
};

// A login holds only with its account's ticket, before it expires: a
// connection that names another account, brings no ticket, a forged one or
// an old one is refused with the error table's code and has no role to
// enter or money to spend.
TEST_F(WorldLogin, AGameLoginHoldsOnlyWithTheTicketOfItsAccountsSignIn) {
    WorldServer server(folder_);
    {
        Player owner(server.port());
        ASSERT_TRUE(Enter(owner, "account-a", "青云剑客", 1));
    }
    const std::string key = Key();
    const session::LoginTicket ofA = session::MakeLoginTicket(key, "account-a", session::NowSeconds() + 600);
    const session::LoginTicket old = session::MakeLoginTicket(key, "account-a", session::NowSeconds() - 1);
    std::string forged = ofA.text20;
    forged[0] = forged[0] == '0' ? '1' : '0';
    const struct {
        const char* name;
        std::string account, text19, text20;
    } refused[] = {
        {"no ticket", "account-a", "", ""},
        {"another account's ticket", "account-b", ofA.text19, ofA.text20},
        {"a forged signature", "account-a", ofA.text19, forged},
        {"an expired ticket", "account-a", old.text19, old.text20},
        {"the development list's texts", "account-a", "dev19", "dev20"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        Player p(server.port());
        EXPECT_EQ(LoginCode(p, c.account, c.text19, c.text20), boot::login::kCodeBadTicket);
        // Nothing of a role: the role query finds none, the map gives nothing.
        p.SendRaw(kRoleQuery, {});
        auto query = p.WaitFor(kRoleQuery);
        ASSERT_TRUE(query);
        EXPECT_EQ(query->code, boot::login::kCodeNoRole);
        EXPECT_EQ(Create(p, "冒名者", 1), boot::login::kCodeBadName) << "no role made for no account";
        p.SendRaw(kSceneReady, {});
        Buy(p, 11, 200101);
        p.SendRaw(kRoleQuery, {});
        ASSERT_TRUE(p.WaitFor(kRoleQuery));
        for (int32_t id : {net::Msg0005::kMessageId, net::Msg0035::kMessageId, net::Msg0041::kMessageId, 368})
            EXPECT_EQ(std::count(p.arrived().begin(), p.arrived().end(), id), 0) << "message " << id;
    }
    Player a(server.port());
    auto reply = Login(a, "account-a");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->serverListState, 1) << "the account's own ticket finds its role";
    a.SendRaw(kRoleQuery, {});
    auto session = a.Next<net::Msg0005>();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->name, "青云剑客");
}

// The server list asked with the account server's access token names the
// token's user and hands it a ticket its login holds with; a token that is
// not that user's (another user's, forged, none) gets no ticket.
TEST_F(WorldLogin, TheServerListHandsATicketOnlyForTheTokensUser) {
    WorldServer server(folder_, {}, {"--lists-port", "0"});
    const std::string address = server.LineWith("lists at http://127.0.0.1:");
    ASSERT_FALSE(address.empty());
    const int lists = std::atoi(address.c_str() + address.find("127.0.0.1:") + 10);
    const std::string key = Key();
    const std::string token = session::MakeAccessToken(key, "100001", session::NowSeconds() + 600);
    auto list = [&](const std::string& user, const std::string& t) {
        return HttpGet(lists,
                       std::string(boot::login::kServerListPath) + "?r=morvakapp&token=" + t + "&userId=" + user);
    };
    const std::string mine = list("100001", token);
    EXPECT_EQ(JsonText(mine, "userId"), "100001");
    const std::string text19 = JsonText(mine, "sessionText19"), text20 = JsonText(mine, "sessionText20");
    EXPECT_TRUE(session::LoginTicketHolds(key, "100001", text19, text20, session::NowSeconds()));
    std::string forged = token;
    forged.back() = forged.back() == '0' ? '1' : '0';
    for (const auto& [user, t] :
         {std::pair<std::string, std::string>{"100002", token}, {"100001", forged}, {"100001", ""}}) {
        SCOPED_TRACE(user + " " + t);
        const std::string other = list(user, t);
        EXPECT_EQ(JsonText(other, "userId"), user);
        EXPECT_EQ(JsonText(other, "sessionText20"), "") << "no ticket";
    }
    // The list's ticket signs in.
    Player p(server.port());
    EXPECT_EQ(LoginCode(p, "100001", text19, text20), 0);
}

// A role's information (asked after entering, for the platform's report)
// holds the time the world made the role, by the server's clock, not a
// fixed one from before it; a role the world does not know gets the
// development role's.
TEST_F(WorldLogin, TheRolesInformationHoldsTheTimeItWasMade) {
    const int64_t made = 1900000000;
    WorldServer server(folder_, {}, {"--lists-port", "0", "--clock-at", std::to_string(made)});
    const std::string address = server.LineWith("lists at http://127.0.0.1:");
    ASSERT_FALSE(address.empty());
    const int lists = std::atoi(address.c_str() + address.find("127.0.0.1:") + 10);
    Player p(server.port());
    auto session = Enter(p, "account-a", "青云剑客", 1);
    ASSERT_TRUE(session);
    const std::string path(framework::DataManager::kRoleInfoPath);
    auto createdOf = [&](const std::string& roleId) {
        const std::string info = HttpGet(lists, path + "1" + framework::DataManager::kRoleInfoIdKey + roleId);
        const size_t colon = info.rfind(':');
        return colon == std::string::npos ? int64_t{-1} : std::atoll(info.c_str() + colon + 1);
    };
    const int64_t created = createdOf(std::to_string(session->entityId));
    EXPECT_GE(created, made);
    EXPECT_LE(created, made + 30) << "the test's own run takes a few seconds of the server's clock";
    for (const char* unknown : {"99999", "x1", ""}) EXPECT_LT(createdOf(unknown), made) << unknown;
}

// A second sign-in of an account replaces the first: the first connection
// is told its session ended (the heartbeat reply's code) and closed, its
// chat link with it, its character leaves the others' view, and the new
// connection plays the role.
TEST_F(WorldLogin, ASecondSignInOfAnAccountClosesTheFirst) {
    WorldServer server(folder_);
    Player first(server.port()), other(server.port());
    auto session = Enter(first, "account-a", "青云剑客", 1);
    ASSERT_TRUE(session);
    const ChatPass pass = ChatPassOf(first, session->entityId);
    Player chat(server.port());
    ChatLogin(chat, pass);
    ASSERT_TRUE(Enter(other, "account-b", "紫霞道长", 2));
    ASSERT_TRUE(other.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == session->entityId; }));
    // The chat link is taken: its line comes back.
    net::Msg0014 hello;
    hello.channel = 1;
    hello.text = "在";
    chat.Send(hello);
    ASSERT_TRUE(chat.Next<net::Msg0020>());

    Player second(server.port());
    auto reply = Login(second, "account-a");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->serverListState, 1) << "the account's role";
    auto ended = first.WaitFor(boot::StartNames::kHeartbeatReplyId,
                               [](const Frame& f) { return f.code == boot::StartNames::kSessionEndedCode; });
    EXPECT_TRUE(ended) << "the first connection is told";
    EXPECT_TRUE(first.WaitClosed());
    EXPECT_TRUE(chat.WaitClosed()) << "and its chat link closes";
    EXPECT_TRUE(other.Next<net::Msg0007>([&](const net::Msg0007& m) { return m.entityId == session->entityId; }));
    // The new connection enters the role's map and is seen again.
    second.SendRaw(kRoleQuery, {});
    auto again = second.Next<net::Msg0005>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->entityId, session->entityId);
    second.SendRaw(kSceneReady, {});
    EXPECT_TRUE(other.Next<net::Msg0006>([&](const net::Msg0006& m) { return m.entityId == session->entityId; }));
}

// A chat login holds only for a role signed in on a game link, with the
// account and the chat ticket that link's endpoint gave: a connection that
// names a signed-in role without them, or with another role's, is closed
// and hears nothing; the right one gets the role's private lines.
TEST_F(WorldLogin, AChatLoginHoldsOnlyWithWhatItsRolesGameLinkWasGiven) {
    WorldServer server(folder_);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    auto sessionB = Enter(b, "account-b", "紫霞道长", 2);
    ASSERT_TRUE(sessionA && sessionB);
    const ChatPass passA = ChatPassOf(a, sessionA->entityId), passB = ChatPassOf(b, sessionB->entityId);
    const struct {
        const char* name;
        ChatPass pass;
    } refused[] = {
        {"the id alone", {sessionA->entityId, "", ""}},
        {"another role's texts", {sessionA->entityId, passB.text13, passB.text20}},
        {"the account without the ticket", {sessionA->entityId, passA.text13, passB.text20}},
        {"a role not signed in", {sessionA->entityId + 100, passA.text13, passA.text20}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        Player spy(server.port());
        ChatLogin(spy, c.pass);
        EXPECT_TRUE(spy.WaitClosed());
        EXPECT_EQ(std::count(spy.arrived().begin(), spy.arrived().end(), net::Msg0022::kMessageId), 0);
    }
    Player chatA(server.port()), chatB(server.port());
    ChatLogin(chatA, passA);
    ChatLogin(chatB, passB);
    // B's channel line comes back once its link is taken; then A's private
    // line to B reaches B's chat link, signed with A's role.
    net::Msg0014 hello;
    hello.channel = 1;
    hello.text = "在";
    chatB.Send(hello);
    ASSERT_TRUE(chatB.Next<net::Msg0020>());
    chatA.Send(hello);
    ASSERT_TRUE(chatA.Next<net::Msg0020>());
    net::Msg0015 line;
    line.targetId = sessionB->entityId;
    line.kind = 1;
    line.text = "晚上一起打狼";
    chatA.Send(line);
    auto heard = chatB.Next<net::Msg0022>();
    ASSERT_TRUE(heard);
    ASSERT_EQ(heard->lines.size(), 1u);
    EXPECT_EQ(heard->lines[0]->senderId, sessionA->entityId);
    EXPECT_EQ(heard->lines[0]->senderName, "青云剑客");
    EXPECT_EQ(heard->lines[0]->receiverId, sessionB->entityId);
    EXPECT_EQ(heard->lines[0]->text, "晚上一起打狼");
}

// The random name offered to a new role is one no role bears: each of
// more new accounts than the pool has names takes the name it was offered,
// and every one is made.
TEST_F(WorldLogin, TheRandomNameOfferedIsOneNoRoleBears) {
    WorldServer server(folder_);
    std::vector<std::string> made;
    for (int i = 0; i < 6; ++i) {
        Player p(server.port());
        ASSERT_TRUE(Login(p, "guest-" + std::to_string(i)));
        net::Msg0725 ask;
        ask.sex = 1;
        p.Send(ask);
        auto offer = p.Next<net::Msg0726>();
        ASSERT_TRUE(offer);
        EXPECT_EQ(std::count(made.begin(), made.end(), offer->name), 0) << offer->name;
        EXPECT_EQ(Create(p, offer->name, 1), 0) << offer->name << " is taken";
        made.push_back(offer->name);
    }
}

// Guests making their roles at once: a name offered to one connection is
// offered to no other until that one makes its role or leaves, and a name
// a role bears is still refused to the creation that asks for it.
TEST_F(WorldLogin, ANameOfferedToOneConnectionIsOfferedToNoOtherUntilItIsMadeOrLeft) {
    WorldServer server(folder_);
    auto offer = [](Player& p) {
        net::Msg0725 ask;
        ask.sex = 1;
        p.Send(ask);
        auto reply = p.Next<net::Msg0726>();
        return reply ? reply->name : std::string();
    };
    auto numbered = [](const std::string& name) {
        return std::any_of(name.begin(), name.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
    };
    std::vector<std::unique_ptr<Player>> guests;
    std::vector<std::string> offered;
    // Four guests hold the pool's four names between them (an earlier
    // guest asking again keeps only its last offer); the fifth is offered
    // a numbered one.
    for (int i = 0; i < 5; ++i) {
        guests.push_back(std::make_unique<Player>(server.port()));
        ASSERT_TRUE(Login(*guests.back(), "guest-" + std::to_string(i)));
        if (i == 0) offer(*guests.back());
        offered.push_back(offer(*guests.back()));
        ASSERT_FALSE(offered.back().empty());
        EXPECT_EQ(std::count(offered.begin(), offered.end(), offered.back()), 1) << offered.back();
    }
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(numbered(offered[i])) << offered[i];
    EXPECT_TRUE(numbered(offered[4])) << offered[4];
    // The fourth leaves without a role: its name is offered again.
    guests[3].reset();
    ASSERT_FALSE(server.LineWith("the name " + offered[3] + " it was offered is free again").empty());
    Player late(server.port());
    ASSERT_TRUE(Login(late, "guest-late"));
    EXPECT_EQ(offer(late), offered[3]);
    // Each makes the role it was offered; a name a role bears stays refused.
    EXPECT_EQ(Create(*guests[0], offered[0], 1), 0);
    EXPECT_EQ(Create(*guests[1], offered[1], 1), 0);
    EXPECT_EQ(Create(late, offered[0], 1), boot::login::kCodeNameTaken);
    EXPECT_EQ(Create(late, offered[3], 1), 0);
}

}  // namespace
