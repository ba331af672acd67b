#include "features/Services.h"

#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "features/GuideWorldServices.h"
#include "features/HubViewServices.h"
#include "features/Module68To75Services.h"
#include "features/Module77To85Services.h"
#include "features/Module86To100Services.h"
#include "features/chat/ChatInputBar.h"
#include "features/chat/ChatLists.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatTextFilter.h"
#include "features/chat/ChatWindow.h"
#include "features/chat/WordFilter.h"
#include "features/externallink/ExternalLink.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/Guide.h"
#include "features/instance/Instance.h"
#include "features/instance/InstanceLobby.h"
#include "features/instance/InstancePanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/WindowOpenHelper.h"
#include "features/messages/MessageCopy.h"
#include "features/module03/Module03.h"
#include "features/module10/Module10Data.h"
#include "features/module100/Module100.h"
#include "features/module103/Module103.h"
#include "features/module19/Module19Command.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module22/Module22.h"
#include "features/module24/Module24Windows.h"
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
#include "features/module53/Module53Data.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/module53/Module53Panels.h"
#include "features/module53/PanelSetManager.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65EventPanel.h"
#include "features/module65/Module65ListWindows.h"
#include "features/module65/Module65PagedListWindow.h"
#include "features/module65/Module65Ranking.h"
#include "features/module65/Module65Records.h"
#include "features/module65/Module65Swipe.h"
#include "features/module66/Module66.h"
#include "features/module66/Module66Data.h"
#include "features/module67/Module67.h"
#include "features/module68/Module68.h"
#include "features/module68/Module68Data.h"
#include "features/module68/Module68Panel.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module69/Module69Views.h"
#include "features/module70/Module70Data.h"
#include "features/module71/Module71.h"
#include "features/module71/Module71Window.h"
#include "features/module72/Module72.h"
#include "features/module73/Module73.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Picker.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module77/Module77Data.h"
#include "features/module78/Module78Data.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Windows.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82NameInput.h"
#include "features/module88/Module88.h"
#include "features/module94/Module94Data.h"
#include "features/module95/Module95Notes.h"
#include "features/module95/Module95Scene.h"
#include "features/module96/Module96State.h"
#include "features/module97/Module97.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Panel.h"
#include "features/module99/Module99.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/RequestHub.h"
#include "features/settings/GameSettings.h"
#include "features/settings/GameSettingsServices.h"
#include "features/windows/PageDots.h"
#include "features/windows/TouchBlocker.h"
#include "features/windows/TouchMask.h"
#include "features/world/FlyToTargetEntity.h"
#include "features/world/MapOverlay.h"
#include "features/world/TeamRoster.h"
#include "features/world/TravelOffer.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0308.h"
#include "net/messages/Msg0615.h"
#include "net/messages/Msg0666.h"
#include "net/messages/Msg1045.h"
#include "platform/Microphone.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/FeatureEntryList.h"
#include "ui/GameServices.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/PopupServices.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"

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
// The next-feature hint on the main screen: its view under the UI root (the
// main screen's panel object when that exists), the guide's feature icons,
// two of the switch message's switches, the window manager's dimming mask
// and the own character's attachment value.
class FeatureEntryHost : public scene::IFeatureEntryHost {
public:
    engine::GameObject* ViewParent() override { return ui::UIRoots::UIRoot(); }
    std::optional<std::string> FeatureIcon(const std::string& name) const override {
        return GuideSession::GetFeatureIcon(name);
    }
    bool FeatureSwitch(int32_t which) const override {
        return which == 0 ? ui::GameGlobals::ShowSwitchEntryA : ui::GameGlobals::ShowSwitchEntryB;
    }
    void SetMask(bool show) override { ui::WindowManager::ShowBackdrop(0, show); }
    int32_t AttachmentValue() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own ? scene::LookOf(*own).attachmentValue : 0;
    }
};

// The game globals' and the start-up's view of the guide session: the
// openings they report go to the next-feature hint once the server's list
// of open features has arrived.
class GuideHooks : public ui::IGuideHooks {
public:
    void LoadSettings() override { GuideSession::LoadConfig(); }
    void RunDeferredStep() override { GuideSession::RunDeferred(); }
    bool FeatureEntryListActive() const override { return scene::FeatureEntryList::ready; }
    void OnFeatureOpened(const std::string& name) override {
        scene::FeatureEntryList::Instance().OnFeatureOpened(name);
    }
};

// The voice recorder's microphone: the device's.
class DeviceMicrophone : public IChatMicrophone {
public:
    bool Authorised() const override { return platform::TheMicrophone().Authorised(); }
    bool HasDevice() const override { return platform::TheMicrophone().HasDevice(); }
    void Start(int32_t seconds, int32_t frequency) override { platform::TheMicrophone().Start(seconds, frequency); }
    std::shared_ptr<engine::AudioClip> End() override { return platform::TheMicrophone().End(); }
    float Now() const override { return platform::TheMicrophone().Now(); }
};

// The text entry's check: the chat's word filter, spaces refused.
class TextEntryFilter : public ITextEntryFilter {
public:
    bool Refuses(const std::string& text) const override { return WordFilter::Instance().Filter(text, true, 0); }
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

// Module21's extra view is Module20's info overlay.
class Module21ExtraView : public IModule21ExtraView {
public:
    void Open() override { Module20InfoOverlay::Instance(); }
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

// The own team as the party module keeps it, for the scene-instance lobby.
class PartyRoster final : public ITeamRoster {
public:
    bool InTeam() const override { return Party() && Party()->InParty; }
    bool IsLeader() const override { return Party() && Party()->IsLeader; }
    int32_t Mode() const override { return Party() ? Party()->PartyMode : 0; }
    std::vector<TeamRosterMember> Members() const override {
        std::vector<TeamRosterMember> out;
        if (const Module97State* party = Party())
            for (const Module97Member& m : party->Members) out.push_back({m.Id, m.Name, m.Level});
        return out;
    }
    std::string ChangedNote() const override { return kModule97MembersChanged.Name(); }

private:
    static const Module97State* Party() {
        framework::LocalPlayerData* own = framework::DataManager::Instance().LocalPlayer.get();
        return own ? &Module97StateOf(*own) : nullptr;
    }
};

// The scene-instance panels as the request hub's replies reach them: the
// progress view takes the stage goals, the record and the stage update;
// the timer panel takes the record.
class InstanceHubViews final : public IHubInstanceViews {
public:
    bool ProgressPanelAlive() override { return InstanceProgressView::Instance() != nullptr; }
    void ProgressPanelApply(const net::Msg0229& m) override {
        if (InstanceProgressView* view = InstanceProgressView::Instance()) view->SetStage(m);
    }
    void ApplyRecord(const net::Msg0228& m) override {
        if (InstanceProgressView* view = InstanceProgressView::Instance()) view->SetProgress(m);
        if (InstanceTimerPanel* panel = InstanceTimerPanel::Instance()) panel->ApplyProgress(m);
    }
    void ApplyStageUpdate(const net::Msg0241& m) override {
        if (InstanceProgressView* view = InstanceProgressView::Instance()) view->SetScore(m);
    }
    bool EnterWindowExists() override { return InstanceEnterWindow::Instance() != nullptr; }
    // The tick panel of the request hub's cards is the timer panel: the
    // goal reply gives its number, the wave reply its progress line (the
    // line of the full record's wave numbers).
    bool TickPanelAlive() override { return InstanceTimerPanel::Instance() != nullptr; }
    void TickPanelShowGoals(const net::Msg0229& m) override {
        if (InstanceTimerPanel* panel = InstanceTimerPanel::Instance()) panel->SetNumber(m);
    }
    void TickPanelShowWave(int32_t wave, int32_t waves) override {
        if (InstanceTimerPanel* panel = InstanceTimerPanel::Instance()) panel->ShowWave(wave, waves);
    }
    // The attempt window takes the entry's price kept by the hub.
    void AttemptWindowRefresh() override {
        const HubEntryInfo& info = HubViewState::EntryInfo;
        AttemptPurchaseWindow::quotedCost = info.RequiredValue;
        AttemptPurchaseWindow::quotedMax = info.ExtraValue;
        if (AttemptPurchaseWindow* window = AttemptPurchaseWindow::Instance()) window->Refresh();
    }
    // The enter window selects the entry's map and highlights the tier of
    // the entry's digit (3 and 4 both the fourth). The hub asks only for a
    // party member who does not lead, who cannot switch tiers.
    void EnterWindowApplySelection(int32_t id) override {
        InstanceEnterWindow* window = InstanceEnterWindow::Instance();
        if (!window) return;
        for (auto& tab : window->tabs)
            if (tab)
                if (auto collider = tab->gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
        window->SelectMap(id);
        const int32_t digit = HubViewState::EntryDigit;
        window->HighlightTier(digit >= 0 && digit <= 4 ? digit : -1);
    }
};

}  // namespace

void InstallServices() {
    static PartyRoster partyRoster;
    engine::Service<ITeamRoster>::Install(&partyRoster);
    static FeatureEntryHost featureEntryHost;
    engine::Service<scene::IFeatureEntryHost>::Install(&featureEntryHost);
    static GuideHooks guideHooks;
    engine::Service<ui::IGuideHooks>::Install(&guideHooks);
    engine::Service<scene::ITravelOffer>::Install(&TheTravelOffer());
    static ChatPlayerFlags chatFlags;
    engine::Service<IChatPlayerFlags>::Install(&chatFlags);
    static DeviceMicrophone microphone;
    engine::Service<IChatMicrophone>::Install(&microphone);
    engine::Service<framework::IChatConnection>::Install(&ChatConnectionService());
    engine::Service<ui::IChatViewParts>::Install(&ChatViewPartsService());
    engine::Service<framework::IServerTimeListener>::Install(&Module65ServerTimeListener());
    engine::Service<ui::IItemCatalog>::Install(&TheItemCatalogService());
    engine::Service<ui::IItemCellHooks>::Install(&TheItemCellHooks());
    InstallModule103Services();
    InstallModule19Services();
    InstallGuideServices();
    InstallGuideWorldServices();
    InstallModule82Services();
    InstallGameSettingsServices();
    // Module24's category window lists the game settings' category table.
    struct SettingsCategorySource final : IModule24CategorySource {
        std::shared_ptr<const framework::JsonValue> SettingsTable() override {
            return GameSettings::GetSettingsTableShared();
        }
    };
    static SettingsCategorySource categorySource;
    engine::Service<IModule24CategorySource>::Install(&categorySource);
    InstallChatTextFilter();
    InstallExternalLinkServices();
    InstallModule33Services();
    InstallModule34Services();
    InstallModule47Services();
    static FeatureJumpTargets jumpTargets;
    if (!engine::Service<IFeatureJumpTargets>::Installed()) engine::Service<IFeatureJumpTargets>::Install(&jumpTargets);
    static TextEntryFilter textEntryFilter;
    engine::Service<ITextEntryFilter>::Install(&textEntryFilter);
    static FeatureSessionReset sessionReset;
    engine::Service<framework::ISessionReset>::Install(&sessionReset);
    engine::Service<scene::IModelObjectPools>::Install(&Module28Pools());
    static ItemModuleHooks itemHooks;
    engine::Service<IItemModuleHooks>::Install(&itemHooks);
    static Module21ExtraView module21ExtraView;
    engine::Service<IModule21ExtraView>::Install(&module21ExtraView);
    InstallModule29Services();
    InstallModule42Services();
    InstallModule03SidePanels();
    InstallActionLockServices();
    InstallModule53PanelSetViews();
    // Module53's member cells show their records in the panel set.
    InstallPanelSetServices();
    InstallModule53PanelServices();
    InstallModule53CellViews();
    InstallModule49Services();
    InstallModule51Services();
    InstallInstanceServices();
    InstallModule43Services();
    InstallModule68MapEntry();
    InstallSceneServices();
    InstallPlayerActions();
    InstallModule46Services();
    InstallRequestHubServices();
    InstallModule66Services();
    InstallModule78FamilyServices();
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
    InstallModule67Services();
    InstallModule68Services();
    // Module65's popup list takes the ranking lists while the own flag is
    // set; the lists show Module71's model again when they close.
    InstallModule65ListServices();
    InstallModule71Services();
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
    InstallInstanceHubViews();
    InstallHubBarNeighbours();
    InstallHubViewServices();
    InstallModule65FamilyServices();
    InstallModule69NeighbourServices();
    InstallModule86To100Services();
    InstallModule95Services();
    InstallModule97Services();
    InstallModule75PopupServices();
    InstallGuideViewServices();
    InstallGuidePanelServices();
    // Module100's window takes the own stage that Module103's paired-value
    // reply keeps when it says the stage changed.
    struct Module100Stage final : IModule100Neighbours {
        std::optional<int32_t> OwnStage() override { return Module100State::FirstValue; }
    };
    static Module100Stage module100Stage;
    engine::Service<IModule100Neighbours>::Install(&module100Stage);
    // Module99's shortfalls open the top-up window only while the game-wide
    // top-up switch is on.
    struct Module99Host final : IModule99Neighbours {
        bool TopUpAllowed() override { return Module21PayEntry::Enabled; }
    };
    static Module99Host module99Host;
    if (!engine::Service<IModule99Neighbours>::Installed())
        engine::Service<IModule99Neighbours>::Install(&module99Host);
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

// Module95's choice window reads the own character's party flag (the
// party's leader) from Module97's state.
// The server's random name goes to the name input window, and Module77's
// claim of an entry's last reward shows the instance feature's popup.
void InstallModule78FamilyServices() {
    struct NameSink final : IModule78NameSink {
        void SetRandomName(const std::string& name) override {
            if (NameInputWindow* window = NameInputWindow::Instance()) window->SetRandomName(name);
        }
    };
    static NameSink nameSink;
    if (!engine::Service<IModule78NameSink>::Installed()) engine::Service<IModule78NameSink>::Install(&nameSink);
    struct Popup final : IModule77Popup {
        void ShowPopup(int32_t index) override { Module77Popup::Instance()->ShowIndex(index); }
    };
    static Popup popup;
    if (!engine::Service<IModule77Popup>::Installed()) engine::Service<IModule77Popup>::Install(&popup);
}

void InstallModule95Services() {
    struct Neighbours final : IModule95Neighbours {
        bool PartyFlag() const override {
            auto& own = framework::DataManager::Instance().LocalPlayer;
            return own && Module97StateOf(*own).IsLeader;
        }
    };
    static Neighbours neighbours;
    if (!engine::Service<IModule95Neighbours>::Installed()) engine::Service<IModule95Neighbours>::Install(&neighbours);
}

// Module97's party panel, built by Module82's main UI under its parent.
void InstallModule97Services() {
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
    static PanelHost host;
    if (!engine::Service<IModule97PanelHost>::Installed()) engine::Service<IModule97PanelHost>::Install(&host);
}

// Module65's proxy reaches its single windows and Module66's shared data
// and the map overlay through these; the ranking pulls its pages from
// Module66's page position.
void InstallModule65FamilyServices() {
    struct SingleWindows final : IModule65SingleWindows {
        bool SwipeIsOpen() const override { return Module65SwipeWindow::Instance() != nullptr; }
        void SwipeOpen() override { Module65SwipeWindow::Open(); }
        void SwipeShowScores(int32_t a, int32_t b, int32_t c) override { Module65SwipeWindow::ShowScores(a, b, c); }
        void SwipeShowEntries(const std::vector<Module69Entry>& entries) override {
            Module65SwipeWindow::ShowEntries(entries);
        }
        void SwipeStartCountdown(int32_t seconds) override { Module65SwipeWindow::StartCountdown(seconds); }
        void SwipeStartSwiping() override { Module65SwipeWindow::StartSwiping(); }
        void SwipeShowResult() override { Module65SwipeWindow::ShowResult(); }
        void SwipeCloseLater() override { Module65SwipeWindow::CloseLater(); }
        void UpdateEventPanel(const net::Msg0615& message) override {
            if (Module65EventPanel::Instance()) Module65EventPanel::Update(CopyMessage(message));
        }
    };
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
    struct RankPages final : IModule65RankPages {
        int32_t Page() const override { return Module66Data::Page; }
        int32_t PageCount() const override { return Module66Data::PageCount; }
        int32_t StepPage(int32_t step) override { return Module66Data::StepPage(step); }
    };
    static SingleWindows single;
    static FamilyViews family;
    static RankPages pages;
    engine::Service<IModule65SingleWindows>::Install(&single);
    engine::Service<IModule65FamilyViews>::Install(&family);
    engine::Service<IModule65RankPages>::Install(&pages);
}

// The map entry reads Module46's flags and runs Module68's arena switch.
void InstallModule68MapEntry() {
    struct MapEntry final : scene::IMapEntryFeatures {
        scene::IMapEntryFeatures& module46 = Module46MapEntryFeatures();
        bool Module46ReturnFlag() const override { return module46.Module46ReturnFlag(); }
        void ClearModule46ReturnFlag() override { module46.ClearModule46ReturnFlag(); }
        bool Module46SecondFlag() const override { return module46.Module46SecondFlag(); }
        void ClearModule46SecondFlag() override { module46.ClearModule46SecondFlag(); }
        float Module44Boundary() const override { return module46.Module44Boundary(); }
        void ClearModule44Pending() override { module46.ClearModule44Pending(); }
        bool Module01ListContains(int32_t id) const override { return module46.Module01ListContains(id); }
        void Module68UpdateForMap() override { Module68Data::UpdateForMap(); }
        int32_t Module69Value(int32_t value) const override { return module46.Module69Value(value); }
    };
    static MapEntry entry;
    if (!engine::Service<scene::IMapEntryFeatures>::Installed())
        engine::Service<scene::IMapEntryFeatures>::Install(&entry);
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

    // Module69's group result shows on Module68's board.
    struct Board final : IModule68Board {
        void Show(const Module69Result& result) override {
            Module68BoardState state;
            state.Stage = result.Stage;
            state.Mode = result.Mode;
            state.MarkedName = result.MarkedName;
            state.MarkedId = result.MarkedId;
            for (const Module65State& member : result.Members) state.Members.push_back({member.Name, member.Id});
            state.Ids = result.Ids;
            if (Module68Panel* panel = Module68Panel::Instance()) panel->Show(state);
        }
        bool IsLive() const override { return bool(Module68Panel::Current); }
        void StartTimer(int32_t seconds) override {
            if (Module68Panel::Current) Module68Panel::Current->StartTimer(seconds);
        }
        void Close() override {
            if (Module68Panel::Current) Module68Panel::Current->Close();
        }
    };
    static Board board;
    if (!engine::Service<IModule68Board>::Installed()) engine::Service<IModule68Board>::Install(&board);

    // Module72's close shows Module71's model again.
    struct Module72Neighbours final : IModule72Neighbours {
        void ShowModule71Model() override {
            auto* view = engine::Service<IModule71WindowView>::Find();
            if (view && view->Exists()) view->SetModelVisible(true);
        }
    };
    static Module72Neighbours module72;
    if (!engine::Service<IModule72Neighbours>::Installed()) engine::Service<IModule72Neighbours>::Install(&module72);
}

void InstallInstanceHubViews() {
    static InstanceHubViews instanceViews;
    if (!engine::Service<IHubInstanceViews>::Installed()) engine::Service<IHubInstanceViews>::Install(&instanceViews);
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

void InstallGuideViewServices() {
    // The touch blocker for the guide's mask (closed before a delayed mask
    // shows) and for the flying entities.
    struct MaskHooks final : ITouchMaskHooks {
        void CloseTouchBlocker() override {
            if (TouchBlocker::shown) TouchBlocker::Close();
        }
    };
    static MaskHooks maskHooks;
    if (!engine::Service<ITouchMaskHooks>::Installed()) engine::Service<ITouchMaskHooks>::Install(&maskHooks);
    struct FlightHost final : IFlyToTargetHost {
        void ShowTouchBlocker() override { TouchBlocker::Instance()->Show(); }
        void CloseTouchBlocker() override { TouchBlocker::Close(); }
    };
    static FlightHost flightHost;
    if (!engine::Service<IFlyToTargetHost>::Installed()) engine::Service<IFlyToTargetHost>::Install(&flightHost);
}

}  // namespace features
