// The world between players: each role's lists of other players (its
// friends, list 1, and the players it blocks, list 3), kept in the store,
// and parties, kept while their members are signed in.
//
// Lists (Module75's requests; a record is Msg1020: id, name, level, the
// portrait as the class, online as its active flag, the list's kind):
//   62 kind 1 or 3    the list (Msg0066)
//   63 ids, kind      each id that is a player, not the role itself and not
//                     on the list yet goes on it: Msg0067 (the ids, the list they came from
//                     (the other list, or 0), the kind); the client then
//                     asks each record (77 -> Msg0078) and the list again
//   64 ids, kind      off the list: the acknowledgement kModule75RemoveAckReplyId
//   65 text           the players whose names hold it: Msg0069, and the
//                     first one's record (Msg0068) for the search page's card
// Lists 5 and 6 (the ranked targets, the players with their places) are the
// module script's.
//
// Parties (Module97's requests; of kPartyMembers members at most):
//   194 player        a role in a party invites the player (who gets the
//                     request Msg0198 kind 1 from the role); a role in none
//                     asks to join the player's party (its leader gets
//                     Msg0198 kind 0), or, when the player is in none
//                     either, invites the player into a party it will lead.
//                     A player in a party already: kModule97NoticeAReplyId;
//                     a full party: kModule97NoticeBReplyId; a player who is
//                     not signed in: kModule97NoticeCReplyId; the map's
//                     development players answer no (Msg0199)
//   195 / 196 choice  the answer to an application (kind 0) or an invitation
//                     (kind 1): 1 yes, the asking role joins (or the party is
//                     formed) and every member gets the party (Msg0197);
//                     0 no, the asking role is told (Msg0199: the answer's
//                     kind, 0, the answering role's name); the request leaves
//                     the answering leader's applications (Msg0300)
//   10100302          a party led by the role alone (kModule97FormedReplyId,
//                     Msg0197)
//   10100306          the role leaves (kModule97LeftReplyId); the others get
//                     the party without it, a new leader when it led, or no
//                     party (Msg0197 with its no-party flag) when one is left
// The instance lobby (the request hub's requests, in place of the scripts'
// rows for a role of the world):
//   293 entry         the lobby's rows of the role's party: each member's
//                     detail (Msg0413: the attempts it has, 1) and readiness
//                     (Msg0323); a role in no party has no members to list,
//                     so both lists are empty (its cards stay empty)
//   301 ready         a member's ready switch: every member gets the
//                     party's readiness (Msg0323); a role in no party has
//                     none to switch: refused (Msg0323's id, bad request)
// A role that leaves the game leaves its party the same way; one entering
// the map gets its friends' list and, in a party, the party, and none of
// the scripts' party requests or team invitations (World::
// RepliesInPlaceOfScript): the party-request entry holds only the requests
// the world keeps. A new role's
// list holds the start's friends (world.json: the map's development
// players).
#include <algorithm>

#include "features/module103/Module103DevEntities.h"
#include "features/module75/Module75Names.h"
#include "features/module97/Module97Names.h"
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
#include "net/messages/Msg0194.h"
#include "net/messages/Msg0195.h"
#include "net/messages/Msg0196.h"
#include "net/messages/Msg0197.h"
#include "net/messages/Msg0198.h"
#include "net/messages/Msg0199.h"
#include "net/messages/Msg0293.h"
#include "net/messages/Msg0300.h"
#include "net/messages/Msg0301.h"
#include "net/messages/Msg0323.h"
#include "net/messages/Msg0413.h"
#include "net/messages/Msg1020.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1063.h"
#include "net/messages/Msg1081.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace dev = features::module103_dev;
namespace fn = features::names;

constexpr int32_t kListPlayers = 62, kListAdd = 63, kListRemove = 64, kListSearch = 65, kListRecord = 77;
constexpr int32_t kPartyInvite = 194, kAnswerApplication = 195, kAnswerInvitation = 196;
// The attempts a member's lobby card shows it has (the world keeps no
// instance attempts).
constexpr int32_t kLobbyAttempts = 1;
// The two lists the world keeps.
constexpr int32_t kFriends = 1, kBlocked = 3;
// The kinds of a party request: an application to join the answering
// role's party, an invitation into the asking role's.
constexpr int32_t kApplication = 0, kInvitation = 1;
// The party list's mode (the party panel's) and its no-party flag.
constexpr int32_t kPartyMode = 2, kNoParty = 1;
// The most members a party takes.
constexpr size_t kPartyMembers = 5;

// The lists the world keeps (the others are the script's).
bool KeptKind(int32_t kind) { return kind == kFriends || kind == kBlocked; }
bool TakesKind62(const World::Bytes& p) {
    auto m = Read<net::Msg0062>(p);
    return m && KeptKind(m->kind);
}
bool TakesKind63(const World::Bytes& p) {
    auto m = Read<net::Msg0063>(p);
    return m && KeptKind(m->kind);
}
bool TakesKind64(const World::Bytes& p) {
    auto m = Read<net::Msg0064>(p);
    return m && KeptKind(m->kind);
}

const dev::DevEntity* DevPlayer(int64_t id) {
    for (const auto& e : dev::kDevEntities)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace

void World::SocialRoutes(Routes& routes) {
    const auto inPlace = [](Handler h, bool (*takes)(const Bytes&) = nullptr, bool bodyless = false) {
        Route r;
        r.handler = h;
        r.bodyless = bodyless;
        r.turn = Turn::kInPlaceOfScripts;
        r.takes = takes;
        return r;
    };
    Add(routes, kListPlayers, inPlace(&World::PlayerListRequest, &TakesKind62));
    Add(routes, kListAdd, inPlace(&World::AddToPlayerList, &TakesKind63));
    Add(routes, kListRemove, inPlace(&World::RemoveFromPlayerList, &TakesKind64));
    Add(routes, kListSearch, inPlace(&World::SearchPlayers));
    Add(routes, kListRecord, inPlace(&World::PlayerRecordRequest));
    Add(routes, kPartyInvite, inPlace(&World::InviteOrApply));
    Add(routes, kAnswerApplication, inPlace(&World::AnswerApplication));
    Add(routes, kAnswerInvitation, inPlace(&World::AnswerInvitation));
    Add(routes, fn::kModule97CreateCommand, inPlace(&World::FormParty, nullptr, true));
    Add(routes, fn::kModule97LeaveCommand, inPlace(&World::LeaveParty, nullptr, true));
    Add(routes, net::Msg0293::kMessageId, inPlace(&World::LobbyRows));
    Add(routes, net::Msg0301::kMessageId, inPlace(&World::LobbyReady));
}

World::Link* World::GameLinkOf(int64_t roleId) {
    for (const auto& l : links_)
        if (!l->chat && l->roleId == roleId && roleId != 0) return l.get();
    return nullptr;
}

// ---------------------------------------------------------------- lists

namespace {

// A player's record as the lists show it: a role of the world, or one of
// the map's development players; none for any other id.
std::unique_ptr<net::Msg1020> RecordOf(WorldStore& store, int64_t id, int32_t kind, bool online) {
    auto r = std::make_unique<net::Msg1020>();
    r->id = id;
    r->kind = kind;
    if (auto role = store.RoleById(id)) {
        r->name = role->name;
        r->level = role->level;
        r->iconIndex = role->job;
        r->active = online ? 1 : 0;
        return r;
    }
    if (const dev::DevEntity* e = DevPlayer(id)) {
        r->name = e->name;
        r->level = dev::kDevLevel;
        r->iconIndex = e->modelNumber;
        r->active = 1;
        return r;
    }
    return nullptr;
}

}  // namespace

void World::SendPlayerList(Link& link, int32_t kind) {
    net::Msg0066 out;
    out.kind = kind;
    for (int64_t id : store_.PlayerList(link.roleId, kind))
        if (auto r = RecordOf(store_, id, kind, GameLinkOf(id) != nullptr)) out.records.push_back(std::move(r));
    Send(link, FrameOf(out));
}

void World::PlayerListRequest(Link& link, const Bytes& payload) {
    auto m = Read<net::Msg0062>(payload);
    if (m) SendPlayerList(link, m->kind);
}

void World::AddToPlayerList(Link& link, const Bytes& payload) {
    auto m = Read<net::Msg0063>(payload);
    if (!m) return;
    const int32_t other = m->kind == kFriends ? kBlocked : kFriends;
    // The ids by the list they came from: the other list, or none.
    net::Msg0067 moved, added;
    moved.sourceKind = other;
    added.sourceKind = 0;
    moved.targetKind = added.targetKind = m->kind;
    const std::vector<int64_t> onOther = store_.PlayerList(link.roleId, other);
    const std::vector<int64_t> onTarget = store_.PlayerList(link.roleId, m->kind);
    for (int64_t id : m->ids) {
        if (id == link.roleId || !RecordOf(store_, id, m->kind, false)) continue;
        if (std::find(onTarget.begin(), onTarget.end(), id) != onTarget.end()) continue;
        if (std::find(onOther.begin(), onOther.end(), id) != onOther.end()) {
            store_.TakeFromList(link.roleId, other, id);
            moved.ids.push_back(id);
        } else {
            added.ids.push_back(id);
        }
        store_.PutInList(link.roleId, m->kind, id);
        Log("role " + std::to_string(link.roleId) + " puts " + std::to_string(id) + " on its list " +
            std::to_string(m->kind));
    }
    if (!moved.ids.empty()) Send(link, FrameOf(moved));
    if (!added.ids.empty()) Send(link, FrameOf(added));
}

void World::RemoveFromPlayerList(Link& link, const Bytes& payload) {
    auto m = Read<net::Msg0064>(payload);
    if (!m) return;
    for (int64_t id : m->ids) store_.TakeFromList(link.roleId, m->kind, id);
    Send(link, MakeFrame(fn::kModule75RemoveAckReplyId, 0, {}));
}

void World::SearchPlayers(Link& link, const Bytes& payload) {
    auto m = Read<net::Msg0065>(payload);
    if (!m) return;
    net::Msg0069 found;
    for (const WorldRole& role : store_.RolesNamed(m->name))
        if (role.id != link.roleId)
            found.records.push_back(RecordOf(store_, role.id, 4, GameLinkOf(role.id) != nullptr));
    for (const auto& e : dev::kDevEntities)
        if (!m->name.empty() && std::string(e.name).find(m->name) != std::string::npos)
            found.records.push_back(RecordOf(store_, e.id, 4, true));
    const int64_t first = found.records.empty() ? 0 : found.records[0]->id;
    Send(link, FrameOf(found));
    if (first != 0) {
        net::Msg0068 card;
        card.record = RecordOf(store_, first, 4, GameLinkOf(first) != nullptr);
        Send(link, FrameOf(card));
    }
}

void World::PlayerRecordRequest(Link& link, const Bytes& payload) {
    auto m = Read<net::Msg0077>(payload);
    if (!m) return;
    net::Msg0078 out;
    out.record = RecordOf(store_, m->playerId, kFriends, GameLinkOf(m->playerId) != nullptr);
    if (!out.record) {
        // No such player: a record without a name, which no list takes.
        out.record = std::make_unique<net::Msg1020>();
        out.record->id = m->playerId;
    }
    Send(link, FrameOf(out));
}

// ---------------------------------------------------------------- parties

World::Party* World::PartyOf(int64_t roleId) {
    for (auto& [leader, party] : parties_)
        if (std::find(party.members.begin(), party.members.end(), roleId) != party.members.end()) return &party;
    return nullptr;
}

void World::SendParty(const Party& party) {
    net::Msg0197 list;
    list.characterId = party.leader;
    list.partyMode = kPartyMode;
    for (int64_t id : party.members) {
        auto role = store_.RoleById(id);
        if (!role) continue;
        auto e = std::make_unique<net::Msg1045>();
        e->name = role->name;
        e->entryId = role->id;
        e->level = role->level;
        e->shownValue = Power(*role);
        e->portraitKey = role->job;
        list.entries.push_back(std::move(e));
    }
    const Bytes frame = FrameOf(list);
    for (int64_t id : party.members)
        if (Link* l = GameLinkOf(id)) Send(*l, frame);
}

void World::InviteOrApply(Link& link, const Bytes& payload) {
    auto m = Read<net::Msg0194>(payload);
    if (!m || m->targetId == link.roleId) return;
    auto own = RoleOf(link);
    if (!own) return;
    if (const dev::DevEntity* e = DevPlayer(m->targetId)) {
        // The map's development players keep to themselves.
        net::Msg0199 no;
        no.answerKind = PartyOf(link.roleId) ? kInvitation : kApplication;
        no.answerText = e->name;
        Send(link, FrameOf(no));
        return;
    }
    Link* target = GameLinkOf(m->targetId);
    if (!target) {
        Send(link, MakeFrame(fn::kModule97NoticeCReplyId, 0, {}));
        return;
    }
    Party* mine = PartyOf(link.roleId);
    Party* theirs = PartyOf(m->targetId);
    int64_t answering = m->targetId;
    int32_t kind = kInvitation;
    if (mine) {
        if (theirs) {
            Send(link, MakeFrame(fn::kModule97NoticeAReplyId, 0, {}));
            return;
        }
        if (mine->members.size() >= kPartyMembers) {
            Send(link, MakeFrame(fn::kModule97NoticeBReplyId, 0, {}));
            return;
        }
    } else if (theirs) {
        if (theirs->members.size() >= kPartyMembers) {
            Send(link, MakeFrame(fn::kModule97NoticeBReplyId, 0, {}));
            return;
        }
        answering = theirs->leader;
        kind = kApplication;
    }
    Link* to = GameLinkOf(answering);
    if (!to) return;
    // One request of a kind from a role waits at a time.
    auto range = partyRequests_.equal_range(answering);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.from == link.roleId) {
            partyRequests_.erase(it);
            break;
        }
    partyRequests_.emplace(answering, PartyRequest{link.roleId, kind});
    net::Msg0198 request;
    request.kind = kind;
    request.requesterId = own->id;
    request.requesterName = own->name;
    request.first = own->level;
    request.second = Power(*own);
    Send(*to, FrameOf(request));
    Log("role " + std::to_string(own->id) + (kind == kInvitation ? " invites " : " asks to join the party of ") +
        std::to_string(answering));
}

namespace {

struct Answer {
    int32_t choice = 0;
    int64_t from = 0;
};
template <class M>
std::optional<Answer> AnswerOf(const World::Bytes& payload) {
    auto m = Read<M>(payload);
    if (!m || m->ids.empty()) return std::nullopt;
    return Answer{m->choice, m->ids[0]};
}

}  // namespace

void World::AnswerApplication(Link& link, const Bytes& payload) {
    auto answer = AnswerOf<net::Msg0195>(payload);
    if (!answer) return;
    // The application leaves the leader's list whatever the answer.
    net::Msg0300 gone;
    gone.ids.push_back(answer->from);
    Send(link, FrameOf(gone));
    bool asked = false;
    auto range = partyRequests_.equal_range(link.roleId);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.from == answer->from && it->second.kind == kApplication) {
            partyRequests_.erase(it);
            asked = true;
            break;
        }
    Link* asking = GameLinkOf(answer->from);
    if (!asked || !asking) return;
    Party* party = PartyOf(link.roleId);
    if (answer->choice != 1 || !party || party->leader != link.roleId) {
        auto own = RoleOf(link);
        net::Msg0199 no;
        no.answerKind = kApplication;
        no.answerText = own ? own->name : std::string();
        Send(*asking, FrameOf(no));
        return;
    }
    if (PartyOf(answer->from)) {
        Send(link, MakeFrame(fn::kModule97NoticeAReplyId, 0, {}));
        return;
    }
    if (party->members.size() >= kPartyMembers) {
        Send(link, MakeFrame(fn::kModule97NoticeBReplyId, 0, {}));
        return;
    }
    party->members.push_back(answer->from);
    Log("role " + std::to_string(answer->from) + " joins the party of " + std::to_string(party->leader));
    SendParty(*party);
}

void World::AnswerInvitation(Link& link, const Bytes& payload) {
    auto answer = AnswerOf<net::Msg0196>(payload);
    if (!answer) return;
    bool asked = false;
    auto range = partyRequests_.equal_range(link.roleId);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.from == answer->from && it->second.kind == kInvitation) {
            partyRequests_.erase(it);
            asked = true;
            break;
        }
    Link* inviting = GameLinkOf(answer->from);
    if (!asked || !inviting) return;
    if (answer->choice != 1) {
        auto own = RoleOf(link);
        net::Msg0199 no;
        no.answerKind = kInvitation;
        no.answerText = own ? own->name : std::string();
        Send(*inviting, FrameOf(no));
        Log("role " + std::to_string(link.roleId) + " turns down the invitation of " + std::to_string(answer->from));
        return;
    }
    if (PartyOf(link.roleId)) {
        Send(link, MakeFrame(fn::kModule97NoticeAReplyId, 0, {}));
        return;
    }
    Party* party = PartyOf(answer->from);
    if (!party) {
        Party made;
        made.leader = answer->from;
        made.members.push_back(answer->from);
        party = &parties_.emplace(made.leader, made).first->second;
    }
    if (party->members.size() >= kPartyMembers) {
        Send(link, MakeFrame(fn::kModule97NoticeBReplyId, 0, {}));
        return;
    }
    party->members.push_back(link.roleId);
    Log("role " + std::to_string(link.roleId) + " joins the party of " + std::to_string(party->leader));
    SendParty(*party);
}

void World::FormParty(Link& link, const Bytes&) {
    if (Party* party = PartyOf(link.roleId)) {
        SendParty(*party);
        return;
    }
    Party made;
    made.leader = link.roleId;
    made.members.push_back(link.roleId);
    Send(link, MakeFrame(fn::kModule97FormedReplyId, 0, {}));
    SendParty(parties_.emplace(made.leader, made).first->second);
    Log("role " + std::to_string(link.roleId) + " forms a party");
}

void World::LeaveParty(Link& link, const Bytes&) {
    if (!PartyOf(link.roleId)) return;
    Send(link, MakeFrame(fn::kModule97LeftReplyId, 0, {}));
    LeavePartyOf(link.roleId, true);
}

void World::LeavePartyOf(int64_t roleId, bool told) {
    for (auto it = partyRequests_.begin(); it != partyRequests_.end();)
        it = it->first == roleId || it->second.from == roleId ? partyRequests_.erase(it) : std::next(it);
    Party* party = PartyOf(roleId);
    if (!party) return;
    Party left = *party;
    parties_.erase(party->leader);
    left.members.erase(std::remove(left.members.begin(), left.members.end(), roleId), left.members.end());
    left.ready.erase(roleId);
    Log("role " + std::to_string(roleId) + (told ? " leaves" : " leaves the game and") + " its party");
    if (left.members.size() <= 1) {
        // One left: no party.
        net::Msg0197 none;
        none.resetFlag = kNoParty;
        for (int64_t id : left.members)
            if (Link* l = GameLinkOf(id)) Send(*l, FrameOf(none));
        return;
    }
    if (left.leader == roleId) left.leader = left.members.front();
    SendParty(parties_.emplace(left.leader, left).first->second);
}

// ---------------------------------------------------------------- the instance lobby

namespace {

// The lobby's readiness rows of a party's members into the list.
void PutReadiness(net::Msg0323& states, const std::vector<int64_t>& members, const std::set<int64_t>& ready) {
    for (int64_t id : members) {
        auto e = std::make_unique<net::Msg1063>();
        e->memberId = id;
        e->ready = ready.count(id) > 0;
        states.entries.push_back(std::move(e));
    }
}

}  // namespace

void World::LobbyRows(Link& link, const Bytes&) {
    const Party* party = PartyOf(link.roleId);
    net::Msg0413 details;
    if (party)
        for (int64_t id : party->members) {
            auto e = std::make_unique<net::Msg1081>();
            e->memberId = id;
            e->detail = kLobbyAttempts;
            details.updates.push_back(std::move(e));
        }
    net::Msg0323 states;
    if (party) PutReadiness(states, party->members, party->ready);
    Send(link, FrameOf(details));
    Send(link, FrameOf(states));
}

void World::LobbyReady(Link& link, const Bytes& payload) {
    auto m = Read<net::Msg0301>(payload);
    Party* party = PartyOf(link.roleId);
    if (!m || !party) {
        Send(link, MakeFrame(net::Msg0323::kMessageId, kCodeBadRequest, {}));
        return;
    }
    if (m->ready)
        party->ready.insert(link.roleId);
    else
        party->ready.erase(link.roleId);
    net::Msg0323 states;
    PutReadiness(states, party->members, party->ready);
    const Bytes frame = FrameOf(states);
    for (int64_t id : party->members)
        if (Link* l = GameLinkOf(id)) Send(*l, frame);
}

void World::SendSocialOnEntry(Link& link) {
    SendPlayerList(link, kFriends);
    if (Party* party = PartyOf(link.roleId)) SendParty(*party);
}

}  // namespace devserver
