// What Module97 installs: the own party as the scene-instance lobby's team
// roster and as the request hub's replies read it, the party flag the chat
// server switches, the invitation or application the player menus and
// Module75's record popup send, the party panel for Module82's main UI and
// the party's leader flag for Module95's choice window, and the party
// panel's object as the third content Module03's side panel adopts.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "features/chat/ChatProxy.h"
#include "features/module03/Module03Data.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module95/Module95Notes.h"
#include "features/module97/Module97.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Panel.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/world/TeamRoster.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0308.h"
#include "net/messages/Msg1045.h"
#include "ui/popup/PopupServices.h"

namespace features {

namespace {

const Module97State* OwnParty() { return Module97Helper::Own(); }

// The own team as the party module keeps it, for the scene-instance lobby:
// a record's field 4 is the member's power.
class PartyRoster final : public ITeamRoster {
public:
    bool InTeam() const override { return OwnParty() && OwnParty()->InParty; }
    bool IsLeader() const override { return OwnParty() && OwnParty()->IsLeader; }
    int32_t Mode() const override { return OwnParty() ? OwnParty()->PartyMode : 0; }
    std::vector<TeamRosterMember> Members() const override {
        std::vector<TeamRosterMember> out;
        if (const Module97State* party = OwnParty())
            for (const Module97Member& m : party->Members)
                out.push_back({m.Id, m.Name, m.Level, m.Extra1, m.PortraitKey, m.State, m.IsLeader});
        return out;
    }
    std::string ChangedNote() const override { return Module97Note::MembersChanged.Name(); }
    std::string LeaveNote() const override { return Module97Note::Leave.Name(); }
    std::string MemberCardNote() const override { return Module97Note::SendMsg0193.Name(); }
    // An application's record: its field 3 is the power, its field 4 the level.
    std::vector<TeamRosterApplicant> Applicants() const override {
        std::vector<TeamRosterApplicant> out;
        if (const Module97State* party = OwnParty())
            for (const Module97Member& m : party->Applications) out.push_back({m.Id, m.Name, m.Level, m.Extra1});
        return out;
    }
    std::string ApplicantsChangedNote() const override { return Module97Note::ApplicationsChanged.Name(); }
};

// The party panel, built by Module82's main UI under its parent.
struct PanelHost final : IModule97PanelHost {
    void CreatePanel(engine::GameObject* parent) override {
        panel.reset();
        panel = std::make_unique<Module97Manager>(parent);
    }
    void SetPosition(int32_t x, int32_t y, int32_t z) override {
        if (panel) panel->SetPosition(x, y, z);
    }
    void SetVisible(bool visible) override { Module97Manager::SetVisible(visible); }
    std::unique_ptr<Module97Manager> panel;
};

// The chat server switches the own character's party flag.
struct PartyChatFlag final : IChatPartyFlag {
    void SetFlag(framework::LocalPlayerData& own, bool on) override { SetInParty(own, on); }
    bool GetFlag(framework::LocalPlayerData& own) const override { return Module97StateOf(own).InParty; }
};

// The player menus' and Module75's record popup's action on another player:
// the invitation to the own party or the application to the player's.
struct PartyRequests final : ui::IPartyRequests {
    void SendForId(int64_t id) override { Module97Helper::InviteOrApply(id); }
};
struct PartyInvitation final : IPartyInvitation {
    void ActOnPlayer(int64_t id) override { Module97Helper::InviteOrApply(id); }
};

// The request hub's replies read the own character's party state; its party
// request queues a request of kind 0 for the answer.
struct HubPartyState final : IHubPartyState {
    void Module97ShowEntry(const net::Msg0308& m) override {
        if (!m.requester) return;
        const net::Msg1045& r = *m.requester;
        Module97Helper::AddRequest(0, r.entryId, r.name, r.level, r.shownValue);
    }
    bool PartyMember() override { return OwnParty() && OwnParty()->InParty; }
    bool PartyLeader() override { return OwnParty() && OwnParty()->IsLeader; }
};

// Module95's choice window reads the own character's party flag (the
// party's leader).
struct Module95PartyFlag final : IModule95Neighbours {
    bool PartyFlag() const override { return OwnParty() && OwnParty()->IsLeader; }
};

// Module03's side panel shows the party panel as its mode-3 content. Its
// mode-1 and mode-2 panels belong to features not named to it: none.
struct SidePanelContents final : IModule03AdoptedPanels {
    engine::GameObject* Panel1() override { return nullptr; }
    engine::GameObject* Panel2() override { return nullptr; }
    engine::GameObject* Object3() override { return Module97Manager::root.get(); }
};

}  // namespace

void InstallModule97Services() {
    static PartyRoster partyRoster;
    engine::Service<ITeamRoster>::Install(&partyRoster);
    static PartyChatFlag chatFlag;
    engine::Service<IChatPartyFlag>::Install(&chatFlag);
    static PanelHost host;
    if (!engine::Service<IModule97PanelHost>::Installed()) engine::Service<IModule97PanelHost>::Install(&host);
    static PartyRequests requests;
    if (!engine::Service<ui::IPartyRequests>::Installed()) engine::Service<ui::IPartyRequests>::Install(&requests);
    static PartyInvitation invitation;
    if (!engine::Service<IPartyInvitation>::Installed()) engine::Service<IPartyInvitation>::Install(&invitation);
    static HubPartyState hubParty;
    if (!engine::Service<IHubPartyState>::Installed()) engine::Service<IHubPartyState>::Install(&hubParty);
    static Module95PartyFlag module95;
    if (!engine::Service<IModule95Neighbours>::Installed()) engine::Service<IModule95Neighbours>::Install(&module95);
    static SidePanelContents sidePanel;
    engine::Service<IModule03AdoptedPanels>::Install(&sidePanel);
}

}  // namespace features
