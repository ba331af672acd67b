#include "features/Services.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "features/HubViewServices.h"
#include "features/Module68To75Services.h"
#include "features/Module77To85Services.h"
#include "features/Module86To100Services.h"
#include "features/chat/ChatLists.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatProxy.h"
#include "features/externallink/ExternalLink.h"
#include "features/guidance/GuidanceServices.h"
#include "features/guide/Guide.h"
#include "features/instance/Instance.h"
#include "features/instance/InstancePanels.h"
#include "features/itempanel/ItemPanelServices.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemServices.h"
#include "features/models/ModelServices.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/module03/Module03.h"
#include "features/module10/Module10Data.h"
#include "features/module103/Module103.h"
#include "features/module19/Module19Command.h"
#include "features/module20/Module20.h"
#include "features/module20/Module20Names.h"
#include "features/module21/Module21.h"
#include "features/module21/Module21Data.h"
#include "features/module22/Module22.h"
#include "features/module24/Module24.h"
#include "features/module28/Module28.h"
#include "features/module28/Module28State.h"
#include "features/module29/Module29.h"
#include "features/module32/Module32Views.h"
#include "features/module33/Module33.h"
#include "features/module33/Module33Names.h"
#include "features/module34/Module34.h"
#include "features/module36/Module36StoreWindow.h"
#include "features/module42/Module42.h"
#include "features/module43/Module43.h"
#include "features/module44/Module44Data.h"
#include "features/module46/Module46.h"
#include "features/module47/Module47.h"
#include "features/module49/Module49.h"
#include "features/module51/Module51.h"
#include "features/module52/Module52.h"
#include "features/module53/Module53.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65ListWindows.h"
#include "features/module65/Module65PagedListWindow.h"
#include "features/module65/Module65Records.h"
#include "features/module66/Module66.h"
#include "features/module66/Module66Data.h"
#include "features/module67/Module67.h"
#include "features/module68/Module68.h"
#include "features/module68/Module68Data.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module69/Module69Views.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Data.h"
#include "features/module70/Module70RankCell.h"
#include "features/module71/Module71.h"
#include "features/module71/Module71Window.h"
#include "features/module73/Module73.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Picker.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module78/Module78.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Windows.h"
#include "features/module82/Module82.h"
#include "features/module88/Module88.h"
#include "features/module92/Module92.h"
#include "features/module93/Module93.h"
#include "features/module94/Module94Data.h"
#include "features/module97/Module97.h"
#include "features/module97/Module97Data.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/RequestHub.h"
#include "features/settings/GameSettingsServices.h"
#include "features/windows/WindowServices.h"
#include "features/world/MapOverlay.h"
#include "features/world/WorldServices.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0308.h"
#include "net/messages/Msg0666.h"
#include "net/messages/Msg1045.h"
#include "scene/entry/MapEntryHooks.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/PopupServices.h"

namespace features {

namespace {
// The feature jumps' settings of the windows they open.
class FeatureJumpTargets : public IFeatureJumpTargets {
public:
    // Jump 1004: Module47's window selects the piece's entry.
    void SetModule47ItemNumber(int32_t entryId) override { Module47Window::selectedId = entryId; }
    // Jump 1401: Module10's window opens on the item's position and slot key.
    void SetJumpHolder1401(int32_t index, int32_t slotKey) override {
        Module10Data::Instance().Selected = index;
        Module10Data::Instance().SlotKey = slotKey;
    }
    // The name entry jump opens Module82's name entry window.
    void OpenTextEntry(const std::string& kind, int32_t id, const std::string& sourceWindow) override {
        OpenTextEntryWindow(kind, id, sourceWindow);
    }
};
// Kind 2 is Module65's flag, kind 3 Module97's.
class ChatPlayerFlags : public IChatPlayerFlags {
public:
    void SetFlag(framework::LocalPlayerData& own, int32_t kind, bool on) override {
        if (kind == 2) Module65StateOf(own).Flag = on;
        if (kind == 3) SetInParty(own, on);
    }
    bool GetFlag(framework::LocalPlayerData& own, int32_t kind) const override {
        if (kind == 2) return Module65StateOf(own).GetFlag();
        if (kind == 3) return Module97StateOf(own).InParty;
        return false;
    }
};
// The item module's hooks: Module21's store (container 7) from its lists,
// Module36's storage window and Module73's looks.
class ItemModuleHooks : public IItemModuleHooks {
public:
    void StoreLoadAll(const net::Msg0035& m) override { Module21Data::LoadAll(m.entries); }
    void StoreUpdate(const ItemGroupList& list) override {
        for (const auto& e : list)
            if (e) Module21Data::Store(e->index, std::stoi(e->id), e->amount, e->state, nullptr);
        Module21Data::NotifyChanged();
    }
    void StoreRemove(const ItemGroupList& list) override {
        std::vector<int32_t> keys;
        for (const auto& e : list)
            if (e) keys.push_back(e->index);
        Module21Data::RemoveKeys(keys);
    }
    bool Module36SecondWindowOpen() override { return Module36StorageWindow::instance != nullptr; }
    // The kind-3 changes are Module73's looks on the own character.
    void Kind3ApplyChanges(const ItemChangeSet* set) override {
        if (set) Module73Controller::ApplyItemChanges(*set);
    }
};

// The features' steps of the session reset: so far the item containers the
// features keep (Module21's store) and Module28's pools of scene objects, so
// that a second login starts clean.
class FeatureSessionReset : public framework::ISessionReset {
public:
    void CloseTouchMask() override {}
    void ClearEntityRegistry() override {}
    void ResetSceneState() override {}
    void ResetGuide() override {}
    void ResetGuideSession() override {}
    void ClearItemsAndFeatureLists() override { Module21Data::Reset(); }
    void DestroyLocalPlayer() override {}
    void ClearSceneObjects() override {
        Module28State::ClearPools();
        Module94Registry::Instance().Clear();
    }
};

}  // namespace

void InstallServices() {
    // The shared folders first, in the order of their table.
    InstallGameSettingsServices();
    InstallWindowServices();
    InstallGuidanceServices();
    InstallItemServices();
    InstallItemPanelServices();
    InstallModelServices();
    InstallWorldServices();
    // Before Module46's own answers, which it installs only where none is.
    InstallModule68MapEntry();
    // The modules in their start-up order.
    InstallChatServices();
    InstallGuideServices();
    InstallModule103Services();
    InstallModule92Services();
    InstallModule75Services();
    InstallModule65Services();
    InstallModule97Services();
    InstallRequestHubServices();
    InstallModule69Services();
    InstallModule82Services();
    InstallModelViewerServices();
    InstallModule70Services();
    InstallModule24Services();
    InstallModule03Services();
    InstallExternalLinkServices();
    InstallModule21Services();
    InstallModule19Services();
    InstallModule20Services();
    InstallModule28Services();
    InstallModule29Services();
    InstallModule33Services();
    InstallModule34Services();
    InstallModule42Services();
    InstallModule43Services();
    InstallModule46Services();
    InstallModule53Services();
    InstallModule47Services();
    InstallModule49Services();
    InstallModule51Services();
    InstallModule93Services();
    InstallInstanceServices();
    InstallModule66Services();
    InstallModule67Services();
    InstallModule68Services();
    InstallModule71Services();
    InstallModule78Services();
    // The links that reach several modules at once.
    static ChatPlayerFlags chatFlags;
    engine::Service<IChatPlayerFlags>::Install(&chatFlags);
    static FeatureJumpTargets jumpTargets;
    if (!engine::Service<IFeatureJumpTargets>::Installed()) engine::Service<IFeatureJumpTargets>::Install(&jumpTargets);
    static FeatureSessionReset sessionReset;
    engine::Service<framework::ISessionReset>::Install(&sessionReset);
    static ItemModuleHooks itemHooks;
    engine::Service<IItemModuleHooks>::Install(&itemHooks);
    InstallPlayerActions();
    InstallModule77To85Services();
    // Module70's table window lists its rows with Module32's Msg1057 row cell;
    // its stage query and history rows ask through Module22's command.
    struct Module70Neighbours final : IModule70Neighbours {
        void QueryStage(int32_t stage) override {
            framework::Facade::InstanceBase().SendNotification(Module22Request::Send0883, engine::Value(stage));
        }
        void RequestEntryDetail(int64_t id) override {
            framework::Facade::InstanceBase().SendNotification(Module22Request::Send0806, engine::Value(id));
        }
        void SetupTableCells(ui::ScrollGrid& grid) override { grid.SetupCells<Module32Cell>(40, 725, 1, 1, 0, 170); }
    };
    static Module70Neighbours module70Neighbours;
    if (!engine::Service<IModule70Neighbours>::Installed())
        engine::Service<IModule70Neighbours>::Install(&module70Neighbours);
    InstallModule68To75Services();
    // The hub's replies read Module97's party state of the own character
    // and move the running guide sequences on.
    struct HubParty final : IHubNeighbours {
        void GuideServerAck() override { OnGuideFinalReply(); }
        void GuideApplyStep(int32_t step) override {
            OnGuideStageReply(step);
            OnQuestGuideHubEvent(step);
        }
        static Module97State* Own() {
            auto& own = framework::DataManager::Instance().LocalPlayer;
            return own ? &Module97StateOf(*own) : nullptr;
        }
        // The hub's party request queues a request of kind 0 for the answer.
        void Module97ShowEntry(const net::Msg0308& m) override {
            if (!m.requester) return;
            const net::Msg1045& r = *m.requester;
            Module97Helper::AddRequest(0, r.entryId, r.name, r.level, r.shownValue);
        }
        bool PartyMember() override { return Own() && Own()->InParty; }
        bool PartyLeader() override { return Own() && Own()->IsLeader; }
        // Module71's rank board.
        bool Module71ViewAlive() override { return Module71RankBoardAlive(); }
        void Module71Apply(const net::Msg0666& m) override { Module71RankBoardApply(m); }
        // Module82's map panels hold the hub's stats panel.
        bool Module82TeardownExists() override { return HubMapPanelsExist(); }
        void Module82SetHubPanelShown(bool shown, int32_t) override { SetHubStatsPanelShown(shown); }
    };
    static HubParty hubParty;
    if (!engine::Service<IHubNeighbours>::Installed()) engine::Service<IHubNeighbours>::Install(&hubParty);
    InstallHubBarNeighbours();
    InstallHubViewServices();
    InstallModule65FamilyServices();
    InstallModule69NeighbourServices();
    InstallModule86To100Services();
    InstallModule75PopupServices();
}

namespace {

// The record picked in Module75's picker comes back to Module81's compose
// window as the player's name, to the chat when the chat opened the list, or
// to Module20's gift window when its picker button did.
class PickRelay final : public framework::Mediator {
public:
    static constexpr const char* NAME = "Module75PickRelay";
    PickRelay() : framework::Mediator(NAME) {}
    std::vector<std::string> ListNotificationInterests() override { return {Module75PickerNote::RecordPicked.Name()}; }
    void HandleNotification(framework::INotification& notification) override {
        const Module75Record* record = framework::BodyOf(Module75PickerNote::RecordPicked, notification);
        if (!record || !*record) return;
        if (Module75View::GetOwner() == chat_names::kModule75Panel) {
            framework::Facade::InstanceBase().SendNotification(chat_names::kPrivateChatWithPlayer,
                                                               engine::Value(*record));
            return;
        }
        if (Module75View::GetOwner() == names::kModule20PickerButtonName) {
            framework::Facade::InstanceBase().SendNotification(names::kModule75EntryChosenNote,
                                                               engine::Value(framework::Module75Data(**record)));
            return;
        }
        framework::Send(Module81Note::PlayerChosen, (*record)->Name);
    }
};

}  // namespace

// The player menus' actions on another player: Module97's invitation or
// application, and adding to Module75's first list (value 0, the friends)
// or its third (value 1, the blocked players). The naming window's preset
// name and the shared player target have no window yet, and the menus'
// extra switches and the scene's trimming flag stay off.
void InstallPlayerActions() {
    struct Actions final : ui::IPlayerActions {
        void SendForId(int64_t id) override { Module97Helper::InviteOrApply(id); }
        void PostList(int64_t id, int32_t valueIndex) override {
            if (valueIndex != 0 && valueIndex != 1) return;
            Module75Helper::PostListNotification(id, valueIndex == 0 ? Module75Helper::kind1 : Module75Helper::kind3);
        }
        void SetPresetName(const std::string&) override {}
        void SetSharedTarget(int64_t, int32_t) override {}
        bool MenuSwitchA() const override { return false; }
        bool MenuSwitchB() const override { return false; }
        bool SceneStateFlag() const override { return false; }
    };
    static Actions actions;
    if (!engine::Service<ui::IPlayerActions>::Installed()) engine::Service<ui::IPlayerActions>::Install(&actions);
}

// Module75's record popup opens the chat's conversation with the player,
// hands Module81's compose window the player's name, invites the player or
// applies to the player's party (Module97) and sets the player view's target
// before its window opens. The server switch of the Module81 button is not
// part of the client yet: the button stays hidden.
// Module75's player list is the picker of Module81's compose window and of
// the chat's input bar.
void InstallModule75PopupServices() {
    struct Neighbours final : IModule75PopupNeighbours {
        void ChatWith(const std::string& name, const std::string& idText) override {
            ChatEntry entry;
            entry.name = name;
            entry.idText = idText;
            framework::Facade::InstanceBase().SendNotification(chat_names::kOpenPrivateChat, engine::Value(entry));
        }
        void ActOnPlayer(int64_t id) override { Module97Helper::InviteOrApply(id); }
        void PresetModule81Name(const std::string& name) override { Module81ComposeWindow::presetRecipient = name; }
        void SetModule79Target(int64_t id, int32_t mode) override {
            PlayerViewTarget::TargetId = id;
            PlayerViewTarget::ViewKind = mode;
        }
        bool Module81Enabled() const override { return false; }
    };
    static Neighbours neighbours;
    if (!engine::Service<IModule75PopupNeighbours>::Installed())
        engine::Service<IModule75PopupNeighbours>::Install(&neighbours);

    // Module81's compose window picks its recipient in Module75's picker.
    struct Picker final : IModule75Picker {
        void Open(const std::string& opener) override {
            auto& facade = framework::Facade::InstanceBase();
            if (!facade.HasMediator(PickRelay::NAME)) facade.RegisterMediator(std::make_shared<PickRelay>());
            Module75View::Open(opener);
        }
        std::string OpenedBy() const override {
            return Module75View::GetOpenInstance() ? Module75View::GetOwner() : "";
        }
        void Close() override {
            if (Module75View* view = Module75View::GetOpenInstance()) view->Close();
        }
    };
    static Picker picker;
    if (!engine::Service<IModule75Picker>::Installed()) engine::Service<IModule75Picker>::Install(&picker);
}

// Module65's proxy reaches Module66's shared data and the map overlay
// through these.
void InstallModule65FamilyServices() {
    struct FamilyViews final : IModule65FamilyViews {
        void SetModule66Page(int32_t page, int32_t pageCount) override {
            Module66Data::Page = page;
            Module66Data::PageCount = pageCount;
        }
        void SetModule66TargetId(int64_t id) override { Module66Target::TargetId = id; }
        void ShowMapOverlay(int32_t seconds, const std::string& first, const std::string& second,
                            int32_t kind) override {
            if (MapOverlay* overlay = MapOverlay::Open()) overlay->SetData(seconds, first, second, kind);
        }
    };
    static FamilyViews family;
    engine::Service<IModule65FamilyViews>::Install(&family);
}

// Module65's window and pages reach Module69's puzzle, lists, action menu
// and shortcut cells, Module68's panel, its own list windows, Module52's
// name panel (closed when the name is taken) and Module44's popup queue.
void InstallModule69NeighbourServices() {
    struct Neighbours final : IModule65Neighbours {
        void OpenPuzzle(const Module65Body& body) override { Module69OpenPuzzle(body); }
        void CloseModule52Panel() override {
            if (Module52NameDialog* panel = Module52NameDialog::instance.get()) panel->CloseDialog();
        }
        void AddModule44Popup(const std::string& text) override { Module44Data::ShowImagePopup(text); }
        bool EntryWindowIsOpen() const override { return Module65EntryWindowIsOpen(); }
        void ShowListWindow() override { Module65ShowListWindow(); }
        void ShowModule68Panel() override { features::ShowModule68Panel(); }
        void SetEntryListData(engine::GameObject* page, const Module65Body* body) override {
            Module69SetEntryListData(page, body);
        }
        void SetRecordListData(engine::GameObject* page, const Module65Body* body) override {
            Module69SetRecordListData(page, body);
        }
        void ShowEntryList(engine::GameObject* page) override { Module69ShowEntryList(page); }
        void ShowRecordList(engine::GameObject* page) override { Module69ShowRecordList(page); }
        void ShowDetailEntry(engine::GameObject* view, const Module69Entry* entry, int32_t depth) override {
            Module69ShowDetailEntry(view, entry, depth);
        }
        void AttachShortcut(engine::GameObject* entry, const framework::JsonValue& data) override {
            Module69AttachShortcut(entry, data);
        }
        void SetShortcutMark(engine::GameObject* entry, bool marked) override {
            Module69SetShortcutMark(entry, marked);
        }
        void ReleaseShortcut(engine::GameObject* entry) override { Module69ReleaseShortcut(entry); }
    };
    static Neighbours neighbours;
    if (!engine::Service<IModule65Neighbours>::Installed()) engine::Service<IModule65Neighbours>::Install(&neighbours);

    // Module65's state lists show Module69's rows.
    struct StateCells final : IModule65StateCells {
        void SetupRankCells(ui::ScrollGrid& grid, int32_t height, int32_t width, int32_t offsetX) override {
            grid.SetupCells<Module69StateRow>(height, width, 1, 1, 0, offsetX);
        }
        void SetupEntryCells(ui::ScrollGrid& grid, int32_t height, int32_t width, int32_t offsetX) override {
            grid.SetupCells<Module69StateToggleRow>(height, width, 1, 1, 0, offsetX);
        }
        void SetupModule70RankCells(ui::ScrollGrid& grid, int32_t height, int32_t width, int32_t offsetX) override {
            grid.SetupCells<Module70RankCell>(height, width, 1, 1, 0, offsetX);
        }
        bool IsSelected(ui::ListItemView& cell) override {
            auto* row = dynamic_cast<Module69StateToggleRow*>(&cell);
            return row && row->Toggled;
        }
        void MarkDone(ui::ListItemView& cell) override {
            if (auto* row = dynamic_cast<Module69StateToggleRow*>(&cell)) row->MarkOn();
        }
        void MarkPending(ui::ListItemView& cell) override {
            if (auto* row = dynamic_cast<Module69StateToggleRow*>(&cell)) row->MarkOff();
        }
    };
    static StateCells stateCells;
    if (!engine::Service<IModule65StateCells>::Installed()) engine::Service<IModule65StateCells>::Install(&stateCells);
}

void InstallHubBarNeighbours() {
    // The hub's action bar: Module33's join request and the scene-instance
    // tick panel held and let run with the hub's cards.
    struct BarNeighbours final : IHubBarNeighbours {
        void Module33Join(int32_t kind) override {
            framework::Send(Module33Note::Join,
                            BodyTable{{names::kModule33KeyId, int64_t(0)}, {names::kModule33KeyJoin, kind}});
        }
        void SuspendInstanceTickPanel() override {
            if (InstanceTimerPanel* p = InstanceTimerPanel::Instance()) p->Suspend();
        }
        void ResumeInstanceTickPanel() override {
            if (InstanceTimerPanel* p = InstanceTimerPanel::Instance()) p->Resume();
        }
    };
    static BarNeighbours barNeighbours;
    if (!engine::Service<IHubBarNeighbours>::Installed()) engine::Service<IHubBarNeighbours>::Install(&barNeighbours);
}

}  // namespace features
