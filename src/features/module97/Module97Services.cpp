// What Module97 installs: the own party as the scene-instance lobby's team
// roster, the party panel for Module82's main UI and the party's leader
// flag for Module95's choice window.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "features/module95/Module95Notes.h"
#include "features/module97/Module97.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Panel.h"
#include "features/world/TeamRoster.h"
#include "framework/data/DataManager.h"

namespace features {

namespace {

const Module97State* OwnParty() {
    framework::LocalPlayerData* own = framework::DataManager::Instance().LocalPlayer.get();
    return own ? &Module97StateOf(*own) : nullptr;
}

// The own team as the party module keeps it, for the scene-instance lobby.
class PartyRoster final : public ITeamRoster {
public:
    bool InTeam() const override { return OwnParty() && OwnParty()->InParty; }
    bool IsLeader() const override { return OwnParty() && OwnParty()->IsLeader; }
    int32_t Mode() const override { return OwnParty() ? OwnParty()->PartyMode : 0; }
    std::vector<TeamRosterMember> Members() const override {
        std::vector<TeamRosterMember> out;
        if (const Module97State* party = OwnParty())
            for (const Module97Member& m : party->Members) out.push_back({m.Id, m.Name, m.Level});
        return out;
    }
    std::string ChangedNote() const override { return kModule97MembersChanged.Name(); }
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

// Module95's choice window reads the own character's party flag (the
// party's leader).
struct Module95PartyFlag final : IModule95Neighbours {
    bool PartyFlag() const override { return OwnParty() && OwnParty()->IsLeader; }
};

}  // namespace

void InstallModule97Services() {
    static PartyRoster partyRoster;
    engine::Service<ITeamRoster>::Install(&partyRoster);
    static PanelHost host;
    if (!engine::Service<IModule97PanelHost>::Installed()) engine::Service<IModule97PanelHost>::Install(&host);
    static Module95PartyFlag module95;
    if (!engine::Service<IModule95Neighbours>::Installed()) engine::Service<IModule95Neighbours>::Install(&module95);
}

}  // namespace features
