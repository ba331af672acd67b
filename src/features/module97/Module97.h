// Module97, the party: what it keeps on a player's record
// (PlayerData.Module97State; only the own character's copy is read and
// written) and the proxy part that follows the server's party list. The
// own character's team record (LocalPlayerData::TeamActive, TeamMembers),
// which the hostility rule reads, is kept in step with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/connection/Packet.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class PlayerData;
class LocalPlayerData;
}  // namespace framework
namespace net {
class Msg0197;
class Msg0251;
}  // namespace net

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
};
Module97State& Module97StateOf(framework::PlayerData& player);

// Sets the party flag and copies the party into the own team record.
void SetInParty(framework::LocalPlayerData& own, bool inParty);

inline constexpr framework::NotificationDef<std::vector<Module97Member>> kModule97MembersChanged{
    "Module97MembersChanged"};
inline constexpr framework::NotificationDef<bool> kModule97ShowCreate{"Module97ShowCreate"};

// The party replies: the party list and the removal from the party.
class Module97Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module97Proxy";

    Module97Proxy();

    void OnPartyList(const net::Msg0197& m);
    void OnRemoved(const net::Msg0251& m);
};

// Its part of the own-character record and the proxy in its start-up slot.
void RegisterModule97();

}  // namespace features
