// The fixture of the scene-instance windows' tests on the development table
// and skin: the windows registered with their tables, the own team, the
// request hub's views, the windows' atlases; and the records more than one
// window's tests send.
#pragma once

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../../support/RecordingItemTaps.h"
#include "../support/ModuleWindowFixture.h"
#include "InstanceFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/Instance.h"
#include "features/instance/InstanceChoiceWindow.h"
#include "features/instance/InstanceData.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/instance/InstanceLobby.h"
#include "features/instance/InstanceNames.h"
#include "features/instance/InstanceProgressView.h"
#include "features/instance/InstanceRewardCell.h"
#include "features/instance/InstanceSidePanel.h"
#include "features/instance/InstanceTeam.h"
#include "features/instance/InstanceTierCard.h"
#include "features/instance/InstanceTimerPanel.h"
#include "features/instance/InstanceWindow.h"
#include "features/instance/MilestoneRewardWindow.h"
#include "features/items/ItemCatalog.h"
#include "features/module01/Module01Data.h"
#include "features/module77/Module77Popup.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/DropListSelector.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/StageMapWindow.h"
#include "features/world/TeamRoster.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0230.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0304.h"
#include "net/messages/Msg0323.h"
#include "net/messages/Msg0405.h"
#include "net/messages/Msg0413.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg0500.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0552.h"
#include "net/messages/Msg0984.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1050.h"
#include "net/messages/Msg1063.h"
#include "net/messages/Msg1079.h"
#include "net/messages/Msg1081.h"
#include "net/messages/Msg1086.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
using framework::JsonValue;
namespace n = features::names;

// The own team as a test sets it.
struct TestRoster : ITeamRoster {
    bool leads = true;
    int32_t mode = 0;
    std::vector<TeamRosterMember> members;
    std::vector<TeamRosterApplicant> applicants;
    bool InTeam() const override { return true; }
    bool IsLeader() const override { return leads; }
    int32_t Mode() const override { return mode; }
    std::vector<TeamRosterMember> Members() const override { return members; }
    std::string ChangedNote() const override { return "TeamChanged"; }
    std::string LeaveNote() const override { return "TeamLeave"; }
    std::string MemberCardNote() const override { return "TeamMemberCard"; }
    std::vector<TeamRosterApplicant> Applicants() const override { return applicants; }
    std::string ApplicantsChangedNote() const override { return "TeamApplicants"; }
};

// The request hub's start countdown and countdown ring as the instance
// panels see them.
struct FakeHubViews : IHubSceneViews {
    bool overlay = false;
    bool countdown = true;
    uikit::UISpriteAtlas* atlas = nullptr;
    std::vector<float> fills;
    bool StartOverlayExists() override { return overlay; }
    bool CountdownExists() override { return countdown; }
    void CountdownResetFill(float fraction) override { fills.push_back(fraction); }
    uikit::UISpriteAtlas* CountdownAtlas() override { return atlas; }
};

// A candidate list of the players of these ids, named "c" and the id.
inline std::shared_ptr<net::Msg0405> CandidateList(std::initializer_list<int64_t> ids) {
    auto list = std::make_shared<net::Msg0405>();
    for (int64_t id : ids) {
        auto m = std::make_unique<net::Msg1079>();
        m->playerId = id;
        m->name = "c" + std::to_string(id);
        m->kind = 2;
        list->entries.push_back(std::move(m));
    }
    return list;
}

using R = features::test::InstanceRecordRow;
using features::test::MakeInstanceRecords;
using features::test::SetOwnLevel;

// ---------------------------------------------------------------- windows

// The atlases of the windows' own picture bundles.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class InstanceWindows : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override {
        return {n::kInstanceConfigTable, n::kMilestoneRewardTable, ui::ItemUtil::kItemTable, n::kInstanceStageTable};
    }
    void Register() override {
        // The entry cells' pictures are files of the development data.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        // No atlas of an earlier test's objects is handed out again.
        framework::ResourceLoader::Instance().Reset();
        InstanceTable::ResetForTests();
        InstanceWindow::pendingId = InstanceRules::kNoPending;
        Module01Data::Instance().StageMapId.clear();
        SetOwnLevel(60);
        ItemCatalog::Instance().SetCount(30);
        RegisterInstance();
        InstallInstanceServices();  // as the client does after the registration
        // The instance window's own atlas bundle is read as the client's UI reads it.
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
    }
    void RegisterProxies() override {}
    void Unregister() override {
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
        AppFacade::Instance().RemoveMediator(Feature52MediatorC::NAME);
        AppFacade::Instance().RemoveMediator(Feature52MediatorB::NAME);
        AppFacade::Instance().RemoveMediator(Feature52MediatorA::NAME);
        AppFacade::Instance().RemoveMediator(InstanceEnterMediator::NAME);
        AppFacade::Instance().RemoveMediator(Feature52MediatorD::NAME);
        AppFacade::Instance().RemoveMediator(Feature52MediatorE::NAME);
        InstanceEnterWindow::FreeSlots = 2;
        InstanceEnterWindow::FirstOpenDone = false;
        SceneInstanceWindow::TargetMapId = 0;
        SceneInstanceWindow::TargetLevel = 0;
        framework::SecondTicker::Reset();
        InstanceTable::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        ItemCatalog::ResetForTests();
        engine::Application::SetPersistentDataPath("");
    }
    // Frames with the resource loader's step (the entry cells ask for their
    // bundle; without it they build their objects all the same).
    void PumpLoads(int frames) {
        for (int i = 0; i < frames; ++i) {
            framework::ResourceLoader::Instance().Tick();
            Pump(1);
        }
    }
    SkinAtlasDecoder decoder_;
    // Frames with the loader's step until the lobby's cards have their atlas
    // and show their entries (at most 20).
    bool PumpUntilCardsShown(InstanceEnterWindow* lobby) {
        for (int i = 0; i < 20; ++i) {
            PumpLoads(1);
            bool shown = true;
            for (const auto& card : lobby->cards) shown = shown && card && card->background && !card->dirty;
            if (shown) return true;
        }
        return false;
    }
    std::shared_ptr<net::Msg0478> DevRecords() {
        return MakeInstanceRecords(
            {{20100, 2, 3, 1, 1, 3}, {20110, 1}, {20140, 1, 3, 1}, {20500, 0, 0, 0, 1, 2}, {20200, 1}, {20300, 5}}, 7,
            4);
    }
};

// The windows with the request hub's command and proxy on a connection to
// the development game server.
class InstanceWindowsOnTheWorld : public InstanceWindows {
protected:
    void Register() override {
        InstanceWindows::Register();
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(HubNames());
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        for (const std::string& name : HubNames()) AppFacade::Instance().RemoveCommand(name);
        InstanceWindows::Unregister();
    }
    static std::vector<std::string> HubNames() {
        return std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll));
    }
};
