// Module97, the party, as the other modules see it: one member or
// applicant (Module97Member), the own character's party state kept on its
// record (Module97State), the party's notifications, and Module97Helper,
// the queue of party requests waiting for an answer and the party queries
// (may the player use the party here, is a character a member).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module97/Module97Names.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"

namespace engine {
class GameObject;
}

namespace features {

// One member (or applicant) of the party.
struct Module97Member {
    int64_t Id = 0;
    std::string Name;
    int32_t Level = 0;
    int32_t Current = 0;
    int32_t Maximum = 0;
    int32_t Extra1 = 0;
    int32_t PortraitKey = 0;
    int32_t Extra2 = 0;
    int32_t State = 0;
    bool IsLeader = false;
    bool operator==(const Module97Member&) const = default;
};

struct Module97State {
    // The own character belongs to a party (the own-character record and the
    // chat server set it too).
    bool InParty = false;
    bool IsLeader = false;
    int32_t PartyMode = 0;
    // The whole party, the own character included, in server order.
    std::vector<Module97Member> Members;
    // Pending applications, oldest first.
    std::vector<Module97Member> Applications;
};
inline Module97State& Module97StateOf(framework::PlayerData& player) { return player.Modules.Get<Module97State>(); }

// A queued party request (and the body of the two answer requests): kind
// (int32), id (int64), name (string) and two int32 values under the keys
// kModule97Request...Key. Other modules' kind-2 requests carry the kind and
// their invitation record (kModule97RequestRecordKey).
using Module97Request = std::map<std::string, engine::Value>;

struct Module97Note {
    using Members = std::vector<Module97Member>;
    using Player = std::shared_ptr<framework::PlayerData>;
    // Requests (the command's eleven).
    static constexpr framework::NotificationDef<int32_t> Flagged{names::kModule97FlaggedNote};
    static constexpr framework::NotificationDef<> Create{names::kModule97CreateNote};
    static constexpr framework::NotificationDef<int64_t> SendMsg0192{names::kModule97SendMsg0192Note};
    static constexpr framework::NotificationDef<int64_t> SendMsg0193{names::kModule97SendMsg0193Note};
    static constexpr framework::NotificationDef<> Leave{names::kModule97LeaveNote};
    static constexpr framework::NotificationDef<Module97Request> SendMsg0195{names::kModule97SendMsg0195Note};
    static constexpr framework::NotificationDef<Module97Request> SendMsg0196{names::kModule97SendMsg0196Note};
    static constexpr framework::NotificationDef<int64_t> SendMsg0194{names::kModule97SendMsg0194Note};
    static constexpr framework::NotificationDef<std::string> SendMsg0297{names::kModule97SendMsg0297Note};
    static constexpr framework::NotificationDef<> Command10400009{names::kModule97Command10400009Note};
    static constexpr framework::NotificationDef<> Command10400008{names::kModule97Command10400008Note};
    // What the proxy tells the panel and the other modules.
    static constexpr framework::NotificationDef<Members> MembersChanged{names::kModule97MembersChangedNote};
    // True: no party, the create button shows.
    static constexpr framework::NotificationDef<bool> ShowCreate{names::kModule97ShowCreateNote};
    // Id, Current and Maximum of one member.
    static constexpr framework::NotificationDef<Module97Member> MemberProgress{names::kModule97MemberProgressNote};
    static constexpr framework::NotificationDef<> ApplicationsChanged{names::kModule97ApplicationsChangedNote};
    // Id, name, appearance key (Kind) and map position of a member.
    static constexpr framework::NotificationDef<Player> MemberInfo{names::kModule97MemberInfoNote};
    static constexpr framework::NotificationDef<int64_t> MemberGone{names::kModule97MemberGoneNote};
};

class Module97Helper {
public:
    // The party requests waiting for an answer, oldest first. Module82's
    // entry row takes the newest; other modules append kind-2 requests.
    static inline std::vector<Module97Request> PendingRequests;

    // Queues one request and adds the party-request entry to the entry row.
    static void AddRequest(int32_t kind, int64_t id, const std::string& name, int32_t first, int32_t second);
    // Drops the oldest request of the id (requests without an id are passed
    // over); clears the entry row's party entry once the queue is empty.
    static void RemoveRequest(int64_t id);
    // Invites the character to the own party or applies to its party.
    static void InviteOrApply(int64_t id);
    static bool IsPartyAllowed();
    static bool IsPartyMember(int64_t id);

    // The own character's party state; none before login.
    static Module97State* Own();
};

// The party panel of the main screen, for Module82's main UI (installed by
// the module's InstallModule97Services). Fallback: no panel.
class IModule97PanelHost {
public:
    static constexpr const char* kServiceName = "features::IModule97PanelHost";
    virtual ~IModule97PanelHost() = default;
    // Builds the panel under the parent (replacing an earlier one).
    virtual void CreatePanel(engine::GameObject* parent) = 0;
    virtual void SetPosition(int32_t x, int32_t y, int32_t z) = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace features
