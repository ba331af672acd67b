#include "features/module97/Module97.h"

#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0197.h"
#include "net/messages/Msg0251.h"
#include "net/messages/Msg1045.h"

namespace features {

Module97State& Module97StateOf(framework::PlayerData& player) { return player.Modules.Get<Module97State>(); }

namespace {

// The own character's data; none before login.
framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

void SyncTeamRecord(framework::LocalPlayerData& own) {
    const Module97State& party = Module97StateOf(own);
    own.TeamActive = party.InParty;
    own.TeamMembers.clear();
    for (const Module97Member& member : party.Members) own.TeamMembers.push_back(member.Id);
}

// Out of the party: the flags cleared and the member list emptied.
void ResetParty(framework::LocalPlayerData& own) {
    Module97State& party = Module97StateOf(own);
    party.InParty = false;
    party.IsLeader = false;
    party.Members.clear();
    SyncTeamRecord(own);
}

}  // namespace

void SetInParty(framework::LocalPlayerData& own, bool inParty) {
    Module97StateOf(own).InParty = inParty;
    SyncTeamRecord(own);
}

Module97Proxy::Module97Proxy() : framework::Proxy(std::string(NAME)) {
    framework::OnReply(this, &Module97Proxy::OnPartyList);
    framework::OnReply(this, &Module97Proxy::OnRemoved);
}

void Module97Proxy::OnPartyList(const net::Msg0197& m) {
    framework::LocalPlayerData* own = Own();
    if (!own) return;
    Module97State& party = Module97StateOf(*own);
    if (m.resetFlag != 0) {
        ResetParty(*own);
        framework::Send(kModule97ShowCreate, true);
        return;
    }
    party.IsLeader = own->EntityId == m.characterId;
    std::vector<Module97Member> members;
    for (const auto& entry : m.entries) {
        if (!entry) continue;
        const net::Msg1045& e = *entry;
        Module97Member member;
        member.Id = e.entryId;
        member.Name = e.name;
        member.Level = e.level;
        member.Extra1 = e.shownValue;
        member.PortraitKey = e.portraitKey;
        member.Extra2 = e.extraValue;
        member.State = e.state;
        member.IsLeader = e.entryId == m.characterId;
        members.push_back(std::move(member));
    }
    party.InParty = true;
    party.PartyMode = m.partyMode;
    party.Members = members;
    SyncTeamRecord(*own);
    framework::Send(kModule97MembersChanged, members);
}

void Module97Proxy::OnRemoved(const net::Msg0251&) {
    framework::LocalPlayerData* own = Own();
    if (!own) return;
    ResetParty(*own);
    framework::Send(kModule97ShowCreate, true);
}

void RegisterModule97() {
    framework::DataManager::AddOwnCharacterReader(
        "Module97", [](const net::Msg0005& m, framework::LocalPlayerData& d) { SetInParty(d, m.module97Value > 0); });
    framework::AppFacade::SetProxyEntry<Module97Proxy>(framework::ProxySlot::Module97Proxy);
}

}  // namespace features
