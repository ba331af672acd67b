// The world between players: each role's friends' and blocked lists, kept
// in the store, and parties formed by an invitation or an application and
// its answer.
#include <fstream>
#include <iterator>

#include "WorldFixture.h"
#include "features/module09/Module09Names.h"
#include "features/module103/Module103DevEntities.h"
#include "features/module65/Module65Names.h"
#include "features/module75/Module75Names.h"
#include "features/module97/Module97Names.h"
#include "net/messages/Msg0017.h"
#include "net/messages/Msg0020.h"
#include "net/messages/Msg0062.h"
#include "net/messages/Msg0063.h"
#include "net/messages/Msg0064.h"
#include "net/messages/Msg0065.h"
#include "net/messages/Msg0066.h"
#include "net/messages/Msg0067.h"
#include "net/messages/Msg0068.h"
#include "net/messages/Msg0069.h"
#include "net/messages/Msg0077.h"
#include "net/messages/Msg0078.h"
#include "net/messages/Msg0082.h"
#include "net/messages/Msg0083.h"
#include "net/messages/Msg0157.h"
#include "net/messages/Msg0162.h"
#include "net/messages/Msg0163.h"
#include "net/messages/Msg0168.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg0174.h"
#include "net/messages/Msg0183.h"
#include "net/messages/Msg0194.h"
#include "net/messages/Msg0195.h"
#include "net/messages/Msg0196.h"
#include "net/messages/Msg0197.h"
#include "net/messages/Msg0198.h"
#include "net/messages/Msg0199.h"
#include "net/messages/Msg0232.h"
#include "net/messages/Msg0293.h"
#include "net/messages/Msg0300.h"
#include "net/messages/Msg0301.h"
#include "net/messages/Msg0323.h"
#include "net/messages/Msg0326.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0330.h"
#include "net/messages/Msg0413.h"
#include "net/messages/Msg0584.h"
#include "net/messages/Msg0725.h"
#include "net/messages/Msg0726.h"
#include "net/messages/Msg0757.h"
#include "net/messages/Msg0786.h"
#include "net/messages/Msg0828.h"
#include "net/messages/Msg1020.h"
#include "net/messages/Msg1038.h"
#include "net/messages/Msg1039.h"
#include "net/messages/Msg1041.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1065.h"
#include "net/messages/Msg1100.h"

namespace {

using namespace support;
namespace fn = features::names;

class WorldSocial : public WorldFixture {
protected:
    static std::vector<int64_t> IdsOf(const net::Msg0066& m) {
        std::vector<int64_t> ids;
        for (const auto& r : m.records) ids.push_back(r->id);
        return ids;
    }
    static std::unique_ptr<net::Msg0066> List(Player& p, int32_t kind) {
        net::Msg0062 ask;
        ask.kind = kind;
        p.Send(ask);
        return p.Next<net::Msg0066>([kind](const net::Msg0066& m) { return m.kind == kind; });
    }
    static void Put(Player& p, int32_t kind, std::vector<int64_t> ids) {
        net::Msg0063 m;
        m.ids = std::move(ids);
        m.kind = kind;
        p.Send(m);
    }
    static void Invite(Player& p, int64_t target) {
        net::Msg0194 m;
        m.targetId = target;
        p.Send(m);
    }
    template <class M>
    static void Answer(Player& p, int32_t choice, int64_t from) {
        M m;
        m.choice = choice;
        m.ids.push_back(from);
        p.Send(m);
    }
    static std::vector<int64_t> MembersOf(const net::Msg0197& m) {
        std::vector<int64_t> ids;
        for (const auto& e : m.entries) ids.push_back(e->entryId);
        return ids;
    }
};

// Each role's friends are its own and kept: adding takes players (not the
// role itself, not an unknown id), each record names its player and says
// whether it is signed in; blocking a friend moves it between the lists;
// the map's entry brings the role's own list, not the scripts' players;
// a restart keeps it.
TEST_F(WorldSocial, EachRoleKeepsItsOwnFriendsAndBlockedPlayers) {
    int64_t idA = 0, idB = 0;
    {
        WorldServer server(folder_, WORLD_DIR);
        Player a(server.port()), b(server.port());
        auto sessionA = Enter(a, "account-a", "青云剑客", 1);
        auto sessionB = Enter(b, "account-b", "紫霞道长", 2);
        ASSERT_TRUE(sessionA && sessionB);
        idA = sessionA->entityId;
        idB = sessionB->entityId;
        // The entry's list is the role's own: the start's two players of the
        // map, not the script's five.
        const std::vector<int64_t> start{20001, 20002};
        auto entry = a.Next<net::Msg0066>([](const net::Msg0066& m) { return m.kind == 1; });
        ASSERT_TRUE(entry);
        EXPECT_EQ(IdsOf(*entry), start);

        Put(a, 1, {idB, idA, 99999, 20001});
        auto added = a.Next<net::Msg0067>();
        ASSERT_TRUE(added);
        EXPECT_EQ(added->ids, (std::vector<int64_t>{idB}))
            << "not the role itself, not an unknown id, not one on the list";
        EXPECT_EQ(added->sourceKind, 0);
        EXPECT_EQ(added->targetKind, 1);
        net::Msg0077 ask;
        ask.playerId = idB;
        a.Send(ask);
        auto record = a.Next<net::Msg0078>();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->record->name, "紫霞道长");
        EXPECT_EQ(record->record->level, sessionB->level);
        EXPECT_EQ(record->record->active, 1) << "signed in";
        auto friends = List(a, 1);
        ASSERT_TRUE(friends);
        EXPECT_EQ(IdsOf(*friends), (std::vector<int64_t>{20001, 20002, idB}));
        auto ofB = List(b, 1);
        ASSERT_TRUE(ofB);
        EXPECT_EQ(IdsOf(*ofB), start) << "B's list is B's own";

        // Blocking B moves it from the friends to the blocked list.
        Put(a, 3, {idB});
        auto moved = a.Next<net::Msg0067>();
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->ids, (std::vector<int64_t>{idB}));
        EXPECT_EQ(moved->sourceKind, 1);
        EXPECT_EQ(moved->targetKind, 3);
        EXPECT_EQ(IdsOf(*List(a, 1)), start);
        EXPECT_EQ(IdsOf(*List(a, 3)), (std::vector<int64_t>{idB}));
        // And back.
        Put(a, 1, {idB});
        auto back = a.Next<net::Msg0067>();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->sourceKind, 3);
        net::Msg0064 remove;
        remove.ids = {20001};
        remove.kind = 1;
        a.Send(remove);
        EXPECT_TRUE(a.WaitFor(fn::kModule75RemoveAckReplyId));

        // The search finds the roles by a part of their names.
        net::Msg0065 search;
        search.name = "紫霞";
        a.Send(search);
        auto found = a.Next<net::Msg0069>();
        ASSERT_TRUE(found);
        ASSERT_EQ(found->records.size(), 1u);
        EXPECT_EQ(found->records[0]->id, idB);
        auto card = a.Next<net::Msg0068>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->record->id, idB);
    }
    WorldServer again(folder_, WORLD_DIR);
    Player a(again.port());
    ASSERT_TRUE(Login(a, "account-a"));
    auto kept = List(a, 1);
    ASSERT_TRUE(kept);
    ASSERT_EQ(IdsOf(*kept), (std::vector<int64_t>{20002, idB}));
    EXPECT_EQ(kept->records[1]->active, 0) << "B is not signed in now";
}

// A party between players: A invites B, B's yes forms A's party and both
// get it; C asks to join it and A's no tells C; B leaving leaves A alone,
// with no party. A development player or a player not signed in answers
// through the world, never the script's canned party.
TEST_F(WorldSocial, AnInvitationAndItsAnswerFormAPartyBetweenTwoPlayers) {
    WorldServer server(folder_, WORLD_DIR);
    Player a(server.port()), b(server.port()), c(server.port());
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    auto sessionB = Enter(b, "account-b", "紫霞道长", 2);
    auto sessionC = Enter(c, "account-c", "寻路人", 3);
    ASSERT_TRUE(sessionA && sessionB && sessionC);
    const int64_t idA = sessionA->entityId, idB = sessionB->entityId, idC = sessionC->entityId;

    Invite(a, idB);
    auto request = b.Next<net::Msg0198>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, 1) << "an invitation";
    EXPECT_EQ(request->requesterId, idA);
    EXPECT_EQ(request->requesterName, "青云剑客");
    EXPECT_EQ(request->first, sessionA->level);
    Answer<net::Msg0196>(b, 1, idA);
    for (Player* p : {&a, &b}) {
        auto party = p->Next<net::Msg0197>();
        ASSERT_TRUE(party);
        EXPECT_EQ(party->characterId, idA) << "A leads";
        EXPECT_EQ(MembersOf(*party), (std::vector<int64_t>{idA, idB}));
        EXPECT_EQ(party->resetFlag, 0);
        EXPECT_EQ(party->entries[1]->name, "紫霞道长");
    }

    // C, in no party, asks to join B's: the leader A is asked; A says no.
    Invite(c, idB);
    auto application = a.Next<net::Msg0198>();
    ASSERT_TRUE(application);
    EXPECT_EQ(application->kind, 0) << "an application to A's party";
    EXPECT_EQ(application->requesterId, idC);
    Answer<net::Msg0195>(a, 0, idC);
    auto gone = a.Next<net::Msg0300>();
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->ids, (std::vector<int64_t>{idC}));
    auto no = c.Next<net::Msg0199>();
    ASSERT_TRUE(no);
    EXPECT_EQ(no->answerText, "青云剑客");
    EXPECT_EQ(no->answerCode, 0);
    // An answer to nothing asked forms nothing.
    Answer<net::Msg0196>(c, 1, idA);

    // B in a party: A's invitation to B again is refused; B leaves.
    Invite(a, idB);
    EXPECT_TRUE(a.WaitFor(fn::kModule97NoticeAReplyId));
    b.SendRaw(fn::kModule97LeaveCommand, {});
    EXPECT_TRUE(b.WaitFor(fn::kModule97LeftReplyId));
    auto alone = a.Next<net::Msg0197>([](const net::Msg0197& m) { return m.resetFlag != 0; });
    ASSERT_TRUE(alone) << "one member left: no party";

    // A development player says no; an id no one is signed in with is away.
    Invite(a, features::module103_dev::kDevEntities[0].id);
    auto dev = a.Next<net::Msg0199>();
    ASSERT_TRUE(dev);
    EXPECT_EQ(dev->answerText, features::module103_dev::kDevEntities[0].name);
    Invite(a, 99999);
    EXPECT_TRUE(a.WaitFor(fn::kModule97NoticeCReplyId));
    EXPECT_EQ(std::count(c.arrived().begin(), c.arrived().end(), net::Msg0197::kMessageId), 0)
        << "C was never in a party";
}

// The party-request entry (组队) holds only the requests the world keeps:
// the map's entry brings none of the scripts' canned ones (a party's
// application, a team's invitation, nor a trade's invitation, which the
// world does not keep either), so a role that joins a party through a real
// invitation has nothing else waiting there.
TEST_F(WorldSocial, TheMapsEntryBringsNoCannedPartyRequest) {
    WorldServer server(folder_, WORLD_DIR);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    auto sessionB = Enter(b, "account-b", "紫霞道长", 2);
    ASSERT_TRUE(sessionA && sessionB);
    // The entry's answers come before the list's.
    ASSERT_TRUE(List(a, 1));
    EXPECT_FALSE(a.Kept(net::Msg0828::kMessageId)) << "a scripted team invitation";
    EXPECT_FALSE(a.Kept(net::Msg0198::kMessageId)) << "a scripted party request";
    EXPECT_FALSE(a.Kept(net::Msg0786::kMessageId)) << "a scripted trade invitation";
    Invite(b, sessionA->entityId);
    auto request = a.Next<net::Msg0198>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->requesterId, sessionB->entityId);
    Answer<net::Msg0196>(a, 1, sessionB->entityId);
    ASSERT_TRUE(a.Next<net::Msg0197>());
    ASSERT_TRUE(List(a, 1));
    EXPECT_FALSE(a.Kept(net::Msg0828::kMessageId) || a.Kept(net::Msg0198::kMessageId))
        << "nothing else waits for the role in its party";
}

// A member who leaves the game leaves the party; a new leader leads the
// rest.
TEST_F(WorldSocial, AMemberLeavingTheGameLeavesTheParty) {
    WorldServer server(folder_);
    Player a(server.port()), c(server.port());
    auto b = std::make_unique<Player>(server.port());
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    auto sessionB = Enter(*b, "account-b", "紫霞道长", 2);
    auto sessionC = Enter(c, "account-c", "寻路人", 3);
    ASSERT_TRUE(sessionA && sessionB && sessionC);
    a.SendRaw(fn::kModule97CreateCommand, {});
    EXPECT_TRUE(a.WaitFor(fn::kModule97FormedReplyId));
    for (Player* p : {b.get(), &c}) {
        Invite(a, p == &c ? sessionC->entityId : sessionB->entityId);
        ASSERT_TRUE(p->Next<net::Msg0198>());
        Answer<net::Msg0196>(*p, 1, sessionA->entityId);
        ASSERT_TRUE(p->Next<net::Msg0197>());
    }
    a.SendRaw(fn::kModule97LeaveCommand, {});
    auto rest = b->Next<net::Msg0197>([&](const net::Msg0197& m) { return m.entries.size() == 2; });
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->characterId, sessionB->entityId) << "the next member leads";
    b.reset();
    auto alone = c.Next<net::Msg0197>([](const net::Msg0197& m) { return m.resetFlag != 0; });
    EXPECT_TRUE(alone);
}

// The module scripts' rows of the own character are the signed-in role's:
// each role finds its own id, name and level in a ranking, at the place
// the list marks as its own, whichever role it is.
TEST_F(WorldSocial, TheScriptsOwnRowsAreTheSignedInRolesOwn) {
    WorldServer server(folder_, WORLD_DIR);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "account-a", "青云剑客", 1);
    auto sessionB = Enter(b, "account-b", "紫霞道长", 2);
    ASSERT_TRUE(sessionA && sessionB);
    for (auto [p, session] : {std::pair{&a, sessionA.get()}, std::pair{&b, sessionB.get()}}) {
        SCOPED_TRACE(session->name);
        // Module33's ranking: the own place's row.
        p->SendRaw(10401205, {});
        auto ranking = p->Next<net::Msg0584>();
        ASSERT_TRUE(ranking);
        bool found = false;
        for (const auto& e : ranking->entries)
            if (e->rank == ranking->ownRank) {
                found = true;
                EXPECT_EQ(e->memberId, session->entityId);
                EXPECT_EQ(e->name, session->name);
            }
        EXPECT_TRUE(found);
        // Module08's score rows: the own entry is the role.
        p->SendRaw(10400801, {});
        auto scores = p->Next<net::Msg0330>();
        ASSERT_TRUE(scores);
        EXPECT_EQ(scores->ownEntry->id, session->entityId);
        EXPECT_EQ(scores->ownEntry->name, session->name);
        // The player query of the own id (Module22's own team slot shows
        // its model from it) is the role's record; another player's is not.
        for (int64_t asked : {session->entityId, int64_t(42)}) {
            net::Msg0326 query;
            query.playerId = asked;
            p->Send(query);
            auto record = p->Next<net::Msg0327>();
            ASSERT_TRUE(record) << asked;
            EXPECT_EQ(record->playerId, asked);
            EXPECT_EQ(record->playerName == session->name, asked == session->entityId) << asked;
        }
    }
}

// The guild's record of the role's joining tells the time since the role
// was made, by the server's clock, also after a restart of the server; the
// records stand newest first around it.
TEST_F(WorldSocial, TheGuildsRecordOfTheRolesJoiningIsAsOldAsTheRole) {
    const int64_t made = 1900000000;
    auto joinedAgo = [&](int64_t at, int64_t& seconds, bool& ordered) {
        WorldServer server(folder_, WORLD_DIR, {"--clock-at", std::to_string(at)});
        Player p(server.port());
        auto session = at == made ? Enter(p, "account-a", "青云剑客", 1) : Return(p, "account-a");
        ASSERT_TRUE(session);
        net::Msg0168 records;
        records.value = 1;
        p.Send(records);
        auto told = p.Next<net::Msg0183>();
        ASSERT_TRUE(told);
        seconds = -1;
        ordered = true;
        for (size_t i = 0; i < told->entries.size(); ++i) {
            if (told->entries[i]->name.rfind(session->name + "加入了", 0) == 0) seconds = told->entries[i]->seconds;
            if (i > 0) ordered = ordered && told->entries[i - 1]->seconds <= told->entries[i]->seconds;
        }
    };
    for (const int64_t later : {int64_t{0}, int64_t{36000}, int64_t{3 * 86400}}) {
        SCOPED_TRACE(later);
        int64_t seconds = -1;
        bool ordered = false;
        joinedAgo(made + later, seconds, ordered);
        // The test's own run takes a few seconds of the server's clock.
        EXPECT_GE(seconds, later);
        EXPECT_LE(seconds, later + 30);
        EXPECT_TRUE(ordered) << "the records stand newest first";
    }
}

// The scripts' other records of the role's own are no older than the role:
// the chest's log has its trade of 20 minutes ago only once the role is
// that old (before, it is as old as the role), and an item shared in the
// chat is said now.
TEST_F(WorldSocial, TheRolesOwnRecordsAreNoOlderThanTheRole) {
    const int64_t made = 1900000000;
    for (const int64_t later : {int64_t{0}, int64_t{600}, int64_t{3 * 86400}}) {
        SCOPED_TRACE(later);
        const int64_t now = made + later;
        WorldServer server(folder_, WORLD_DIR, {"--clock-at", std::to_string(now)});
        Player p(server.port());
        auto session = later == 0 ? Enter(p, "account-a", "青云剑客", 1) : Return(p, "account-a");
        ASSERT_TRUE(session);
        // The test's own run takes a few seconds of the server's clock.
        auto ago = [&](int64_t at) { return now + 30 - at; };
        p.SendRaw(fn::kModule09RecordsCommand, {});
        auto log = p.Next<net::Msg0757>();
        ASSERT_TRUE(log);
        int own = 0;
        for (const auto& r : log->records)
            if (r->firstName == session->name) {
                ++own;
                EXPECT_GE(r->time, made) << "a trade from before the role was made";
                EXPECT_LE(ago(r->time), std::min<int64_t>(later, 1200) + 30);
                EXPECT_GE(ago(r->time), std::min<int64_t>(later, 1200));
            }
        EXPECT_EQ(own, 1);
        net::Msg0017 share;
        share.itemId = 200003;
        share.channel = 5;
        p.Send(share);
        auto said = p.Next<net::Msg0020>(
            [&](const net::Msg0020& m) { return !m.lines.empty() && m.lines[0]->senderId == session->entityId; });
        ASSERT_TRUE(said);
        EXPECT_GE(int64_t(said->lines[0]->sendTime), now) << "the share is said now";
        EXPECT_LE(int64_t(said->lines[0]->sendTime), now + 30);
        // The letters came in the role's first minutes and keep their times.
        p.SendRaw(net::Msg0082::kMessageId, {});
        auto mails = p.Next<net::Msg0083>();
        ASSERT_TRUE(mails);
        ASSERT_FALSE(mails->mails.empty());
        for (const auto& m : mails->mails) {
            EXPECT_GE(int64_t(m->time), made);
            EXPECT_LE(int64_t(m->time), made + std::min<int64_t>(later, 480) + 30) << "a letter's time moved";
        }
    }
}

// The guild window's rows agree with the role and with each other: its own
// information is the role's, in the guild (所属) whose members' rows list it
// under its number and whose records tell it joined, and which the
// character window names too.
TEST_F(WorldSocial, TheGuildWindowsRowsPutTheRoleInTheGuildTheyName) {
    WorldServer server(folder_, WORLD_DIR);
    Player p(server.port());
    auto session = Enter(p, "account-a", "青云剑客", 1);
    ASSERT_TRUE(session);
    p.SendRaw(fn::kModule65Command10100606, {});
    auto own = p.Next<net::Msg0163>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->id, session->entityId);
    EXPECT_EQ(own->name, session->name);
    const std::string guild = own->groupName;
    EXPECT_NE(guild, session->name) << "所属 names the guild, not the role";
    net::Msg0173 members;
    members.page = 1;
    p.Send(members);
    auto page = p.Next<net::Msg0174>();
    ASSERT_TRUE(page);
    int listed = 0;
    for (const auto& m : page->entries)
        if (m->id == session->entityId) {
            ++listed;
            EXPECT_EQ(m->name, session->name);
            EXPECT_EQ(m->number, own->number);
            EXPECT_EQ(m->score, own->points);
        }
    EXPECT_EQ(listed, 1) << "the role is one of its guild's members";
    net::Msg0168 records;
    records.value = 1;
    p.Send(records);
    auto told = p.Next<net::Msg0183>();
    ASSERT_TRUE(told);
    bool joined = false;
    for (const auto& r : told->entries) {
        joined = joined || r->name == session->name + "加入了" + guild;
        // A record of joining names this guild.
        const auto at = r->name.find("加入了");
        if (at != std::string::npos) EXPECT_EQ(r->name.substr(at + std::string("加入了").size()), guild) << r->name;
    }
    EXPECT_TRUE(joined) << "no record of the role joining " << guild;
    // The members list, page by page: the guild's members, the role among
    // them as its own information gives it.
    int ownRows = 0;
    for (int32_t pageNumber : {1, 2}) {
        net::Msg0157 list;
        list.first = pageNumber;
        p.Send(list);
        auto rows = p.Next<net::Msg0162>();
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->page, pageNumber);
        ASSERT_FALSE(rows->rows.empty());
        for (const auto& r : rows->rows) {
            EXPECT_EQ(r->groupName, guild) << r->name;
            if (r->id != session->entityId) continue;
            ++ownRows;
            EXPECT_EQ(r->name, session->name);
            EXPECT_EQ(r->number, own->number);
            EXPECT_EQ(r->level, own->level);
            EXPECT_EQ(r->points, own->points);
        }
    }
    EXPECT_EQ(ownRows, 1) << "the role is one of the members listed";
    // The character window's guild is the same one.
    p.SendRaw(fn::kModule78InfoCommand, {});
    auto character = p.Next<net::Msg0232>();
    ASSERT_TRUE(character);
    EXPECT_EQ(character->groupName, guild);
}

// No name the random-name button gives is a name a module script gives
// another player: a role's own row never has a namesake in their lists.
TEST_F(WorldSocial, NoRandomNameIsAnotherPlayersInTheScripts) {
    WorldServer server(folder_);
    Player p(server.port());
    ASSERT_TRUE(Login(p, "account-a"));
    std::string scripts;
    for (const auto& entry : std::filesystem::directory_iterator(WORLD_DIR)) {
        std::ifstream in(entry.path());
        scripts += std::string(std::istreambuf_iterator<char>(in), {});
    }
    for (int32_t sex : {1, 2})
        for (int i = 0; i < 4; ++i) {
            net::Msg0725 ask;
            ask.sex = sex;
            p.Send(ask);
            auto name = p.Next<net::Msg0726>();
            ASSERT_TRUE(name);
            EXPECT_EQ(scripts.find(name->name), std::string::npos) << name->name;
        }
}

// The instance lobby's rows are the role's own party's: a role in no
// party gets none (not the scripts' party of two development players) and
// its ready switch is refused; in a party, every member's row, and a
// member's ready switch reaches every member.
TEST_F(WorldSocial, TheInstanceLobbyListsTheRolesOwnPartyOrNone) {
    WorldServer server(folder_, WORLD_DIR);
    Player a(server.port()), b(server.port());
    auto sessionA = Enter(a, "lobby-a", "独行剑客", 1);
    auto sessionB = Enter(b, "lobby-b", "同行道长", 2);
    ASSERT_TRUE(sessionA && sessionB);
    const int64_t idA = sessionA->entityId, idB = sessionB->entityId;
    // The members the lobby lists (its details and readiness agree).
    auto rows = [](Player& p) {
        net::Msg0293 open;
        open.entryId = 20100;
        p.Send(open);
        auto details = p.Next<net::Msg0413>();
        auto states = p.Next<net::Msg0323>();
        std::vector<std::pair<int64_t, bool>> out;
        EXPECT_TRUE(details && states);
        if (!details || !states) return out;
        EXPECT_EQ(details->updates.size(), states->entries.size());
        for (size_t i = 0; i < states->entries.size() && i < details->updates.size(); ++i) {
            EXPECT_EQ(details->updates[i]->memberId, states->entries[i]->memberId);
            out.emplace_back(states->entries[i]->memberId, states->entries[i]->ready);
        }
        return out;
    };
    using Rows = std::vector<std::pair<int64_t, bool>>;
    EXPECT_EQ(rows(a), Rows{}) << "a role in no party lists no members";
    net::Msg0301 ready;
    ready.ready = true;
    a.Send(ready);
    auto refused = a.WaitFor(net::Msg0323::kMessageId);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, -1001);

    Invite(a, idB);
    ASSERT_TRUE(b.Next<net::Msg0198>());
    Answer<net::Msg0196>(b, 1, idA);
    ASSERT_TRUE(a.Next<net::Msg0197>());
    ASSERT_TRUE(b.Next<net::Msg0197>());
    EXPECT_EQ(rows(a), (Rows{{idA, false}, {idB, false}}));
    b.Send(ready);
    for (Player* p : {&a, &b}) {
        auto states = p->Next<net::Msg0323>();
        ASSERT_TRUE(states);
        ASSERT_EQ(states->entries.size(), 2u);
        EXPECT_FALSE(states->entries[0]->ready);
        EXPECT_TRUE(states->entries[1]->ready) << "B is ready";
    }
    EXPECT_EQ(rows(b), (Rows{{idA, false}, {idB, true}}));
}

}  // namespace
