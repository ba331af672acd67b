#include "features/instance/InstanceLobby.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/instance/InstancePanels.h"
#include "features/messages/MessageCopy.h"
#include "features/module01/Module01Data.h"
#include "features/module19/Module19Window.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/DropListSelector.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0323.h"
#include "net/messages/Msg0413.h"
#include "net/messages/Msg1063.h"
#include "net/messages/Msg1081.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::JsonValue;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

engine::Handle<engine::Object> gLobby;

std::string Text(const char* key) { return TextTable::GetText(key); }

framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

int32_t OwnLevel() { return Own() ? Own()->Level : 0; }

// The own team (none without the party module).
const ITeamRoster* Team() { return engine::Service<ITeamRoster>::Find(); }

bool InTeam() { return Team() && Team()->InTeam(); }
bool Leads() { return InTeam() && Team()->IsLeader(); }
bool LeadsOrAlone() { return !InTeam() || Team()->IsLeader(); }

int32_t ParseId(const std::string& text) {
    int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

// ---------------------------------------------------------------- member card

void TeamMemberCard::Build() {
    engine::GameObject* go = gameObject();
    auto art = [&](const char* sprite, float x, float y, int32_t w, int32_t h, int32_t depth) {
        auto s = UIFactory::CreateSprite(
            go, framework::AssetPaths::BundlePathMapped(n::kInstanceCardBundle, sprite, n::kInstanceCardFolder), x, y,
            0, w, h);
        s->SetDepth(depth);
        return engine::Handle<uikit::UIAtlasSprite>(s.get());
    };
    frame = art(n::kInstanceCardEmptySprite, 0, 0, 160, 300, 1);
    readyMark = art(n::kInstanceCardReadySprite, 55, 125, 30, 30, 3);
    readyMark->gameObject()->SetActive(false);
    nameLabel = UIFactory::CreateLabel(go, "", 0, 40, 100, 30, 22);
    nameLabel->SetPivot(Pivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(0, 40, 0));
    nameLabel->SetDepth(3);
    levelLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    levelLabel->SetPivot(Pivot::Center);
    levelLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    levelLabel->SetDepth(3);
    go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(160, 300, 0));
    uikit::UIEventRelay::Get(go)->onClick += uikit::UIObjectEventHandler::Callback(this, &TeamMemberCard::OnClick);
    SetMember(member);
}

void TeamMemberCard::OnClick(engine::GameObject*) {
    // An empty slot of a leader (or of a player without a team) adds players.
    if (member || !LeadsOrAlone()) return;
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kInstanceCandidateWindow, 0, 0, {}});
}

void TeamMemberCard::SetMember(const std::optional<TeamRosterMember>& m) {
    member = m;
    if (!nameLabel) return;
    nameLabel->SetText(m ? m->name : Text(n::kInstanceTextEmptySlot));
    levelLabel->SetText(m ? InstanceRules::LevelText(m->level) : "");
    if (!m) SetReady(false);
}

void TeamMemberCard::SetReady(bool flag) {
    ready = flag;
    if (readyMark) readyMark->gameObject()->SetActive(flag);
}

void TeamMemberCard::ShowDetail(int32_t value) { detail = value; }

// ---------------------------------------------------------------- mediator

InstanceEnterMediator::InstanceEnterMediator(InstanceEnterWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> InstanceEnterMediator::ListNotificationInterests() {
    std::vector<std::string> names{HubReplyNote::Msg0323Arrived.Name(), InstanceLobbyNote::TargetMap.Name(),
                                   SharedNote::CloseWindows.Name(), HubReplyNote::Msg0413List.Name()};
    if (const ITeamRoster* team = Team()) names.insert(names.begin(), team->ChangedNote());
    return names;
}

void InstanceEnterMediator::HandleNotification(framework::INotification& notification) {
    InstanceEnterWindow* window = Window();
    if (!window) return;
    if (Team() && notification.Name() == Team()->ChangedNote()) {
        window->OnTeamChanged();
    } else if (InstanceLobbyNote::TargetMap.Matches(notification)) {
        if (const std::string* text = framework::BodyOf(InstanceLobbyNote::TargetMap, notification))
            window->OnTargetMap(*text);
    } else if (SharedNote::CloseWindows.Matches(notification)) {
        window->Close();
    } else if (HubReplyNote::Msg0323Arrived.Matches(notification)) {
        // The request hub's proxy passes the server's ready states and
        // member details on as its replies.
        const auto* m = framework::BodyOf(HubReplyNote::Msg0323Arrived, notification);
        window->OnReadyStates(m && *m ? m->get() : nullptr);
    } else if (HubReplyNote::Msg0413List.Matches(notification)) {
        const auto* m = framework::BodyOf(HubReplyNote::Msg0413List, notification);
        std::vector<std::shared_ptr<const net::Msg1081>> list;
        if (m && *m)
            for (const auto& e : (*m)->updates)
                if (e) list.push_back(CopyMessage(*e));
        window->OnMemberDetails(list);
    }
}

// ---------------------------------------------------------------- window

InstanceEnterWindow* InstanceEnterWindow::Instance() { return dynamic_cast<InstanceEnterWindow*>(gLobby.get()); }

InstanceEnterWindow::InstanceEnterWindow() { gLobby = engine::Handle<engine::Object>(this); }
// The engine knows the component from its Awake on.
void InstanceEnterWindow::Awake() { gLobby = engine::Handle<engine::Object>(this); }
InstanceEnterWindow::~InstanceEnterWindow() = default;

int32_t InstanceEnterWindow::TierMapId(int32_t target, int32_t tier) {
    if (target == 20800) return tier == 3 ? target + 40 : target + 10 * tier;
    if (target >= 28100 && target < 28200) return target / 100 * 100 + 10 + 10 * tier;
    return target / 100 * 100 + 10 * tier;
}

void InstanceEnterWindow::OnBuilt() {
    ApplyPanelDepth(kPanelDepth);
    Init(873, 595);
    engine::GameObject* root = contentRoot.get();
    root->transform()->SetLocalPosition(Vector3(3, -60, 0));
    auto sprite = [&](const char* name, float x, float y, int w, int h, int depth) {
        return SizedSprite(root, name, x, y, w, h, depth);
    };
    sprite(n::kInstanceMenuSprite, 694, -242, 294, 514, 0);
    sprite(n::kInstanceBackSprite, 432, -238, 825, 546, -1);
    // The frame's place is taken by the divider, turned upside down.
    frame = UIFactory::CreateButton(root, n::kInstanceDividerSprite, 635, -159);
    frame->SetDepth(1);
    frame->transform()->SetLocalScale(Vector3(1, -1, 1));
    frame->SetDimensions(0, 0);
    mapSelector = UIFactory::AddChildComponent<DropListSelector>(root, 0, 0, 0);
    mapSelector->SetPosition(694, -118, 0.5f);
    mapSelector->SetSize(280, 250);
    mapSelector->nameField = n::kInstanceKeyName;
    mapSelector->SetCellType<InstanceBlankCell>();
    mapSelector->clickHandler = uikit::UIObjectEventHandler::Callback(this, &InstanceEnterWindow::OnMapClicked);
    mapSelector->depth = GetPanelDepth() + 1;
    // The picture over the list's header: the remembered map's or the plain one.
    const bool remembered = !Module01Data::Instance().StageMapId.empty();
    picture = UIFactory::CreateTextureView(
        gameObject(),
        framework::AssetPaths::SimplePath(remembered ? n::kInstanceLobbyRememberedPicture : n::kInstanceLobbyPicture),
        696, -178, 0, 0, 0);
    const float cardX[kTeamSize] = {112, 290, 462};
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i] = UIFactory::AddChildComponent<TeamMemberCard>(root, cardX[i], -200, 0);
        cards[i]->gameObject()->SetName(n::kInstanceMemberCardPrefix + std::to_string(i));
        cards[i]->Build();
    }
    rewardGrid = UIFactory::AddChildAt(root, 611, -378, 0);
    rewardLayout = rewardGrid->AddComponent<uikit::UIGridLayout>();
    rewardLayout->SetMaxPerLine(3);
    rewardLayout->cellWidth = 83;
    rewardLayout->cellHeight = 75;
    for (int32_t i = 0; i < kRewardSlots; ++i) {
        const float x = 611.0f + float(i % 3) * 85, y = -378.0f - float(i / 3) * 75;
        rewardFrames[size_t(i)] = sprite(n::kInstanceSlotSprite, x, y, 68, 68, 2);
    }
    auto button = [&](const char* text, int x, void (InstanceEnterWindow::*handler)(engine::GameObject*)) {
        auto b = UIFactory::CreateWidget(root, Text(text), x, -462, 128, 64, 24);
        b->onPress = uikit::UIObjectEventHandler::Callback(this, handler);
        return b;
    };
    inviteButton = button(n::kInstanceTextInvite, 160, &InstanceEnterWindow::OnInvite);
    inviteButton->gameObject()->SetName(n::kInstanceInviteButtonName);
    startButton = button(n::kInstanceTextStart, 360, &InstanceEnterWindow::OnStart);
    readyButton = button(n::kInstanceTextReady, 160, &InstanceEnterWindow::OnReady);
    leaveButton = button(n::kInstanceTextLeave, 360, &InstanceEnterWindow::OnLeave);
    // The title and the rewards caption on a panel of their own, one above
    // the window's, with the bars behind them.
    engine::GameObject* labels = UIFactory::AddChildAt(root, 0, 0, 0).get();
    labels->AddComponent<uikit::UIRenderPanel>()->SetDepth(GetPanelDepth() + 1);
    titleLabel = UIFactory::CreateLabel(labels, "", 0, 0, 100, 30, 20);
    titleLabel->SetPivot(Pivot::Center);
    titleLabel->transform()->SetLocalPosition(Vector3(692, -14, 0));
    titleLabel->SetDepth(3);
    titleLabel->SetGradient(true);
    titleLabel->SetGradientBottom(engine::Color(0.96078f, 0.77255f, 0.38039f, 1));
    auto rewards = UIFactory::CreateLabel(labels, Text(n::kInstanceTextRewards), 0, 0, 100, 30, 20);
    rewards->SetPivot(Pivot::Center);
    rewards->transform()->SetLocalPosition(Vector3(703, -319, 0));
    rewards->SetDepth(3);
    const float tabX[4] = {590, 661, 732, 803};
    for (int32_t k = 0; k < 4; ++k) {
        // The last tier's caption is a text of its own.
        const std::string caption = k == 3 ? framework::TextTable::GetTextById(kLastTierTextId)
                                           : Text((std::string(n::kInstanceTextTier) + std::to_string(k)).c_str());
        tabs[size_t(k)] = UIFactory::CreateWidget(root, caption, int(tabX[k]), -273, 60, 50, 24);
        tabs[size_t(k)]->onPress = uikit::UIObjectEventHandler::Callback(this, &InstanceEnterWindow::OnTabClick);
        highlights[size_t(k)] = UIFactory::CreateButton(tabs[size_t(k)]->gameObject(), n::kInstanceStripSprite, 0, 0);
        highlights[size_t(k)]->SetDimensions(68, 50);
        highlights[size_t(k)]->gameObject()->SetActive(false);
    }
    SizedSprite(labels, n::kInstanceStripSprite, 695, -15, 163, 32, 1);
    SizedSprite(labels, n::kInstanceStripSprite, 695, -320, 163, 27, 1);
    if (SceneInstanceWindow::TargetMapId >= 28110 && SceneInstanceWindow::TargetMapId <= 28140)
        for (size_t k = 0; k < tabs.size(); ++k) tabs[k]->SetText(n::kInstanceFloorCaptions[k]);
    if (LeadsOrAlone())
        LoadMaps();
    else
        ReloadMaps();
    requestedMapId = SceneInstanceWindow::TargetMapId;
    mediator = std::make_shared<InstanceEnterMediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    FirstOpen();
    OnTeamChanged();
    // Module19's marker stays hidden while the lobby is open.
    if (Module19Window* module19 = Module19Window::instance.get()) module19->SetMarkerVisible(false);
}

void InstanceEnterWindow::Show() {
    WindowBase::Show();
    // Shown again: the mediator back in the facade and the first-open step.
    if (!mediator) return;
    AppFacade::Instance().RegisterMediator(mediator);
    FirstOpen();
}

void InstanceEnterWindow::FirstOpen() {
    if (FirstOpenDone && InTeam() && Team()->Mode() == 2) {
        framework::Send(AppFacade::Instance(), HubNote::Command10100301);
        return;
    }
    FirstOpenDone = true;
    if (LeadsOrAlone()) framework::Send(AppFacade::Instance(), HubNote::Msg0293, SceneInstanceWindow::TargetMapId);
}

void InstanceEnterWindow::LoadMaps() {
    ReloadMaps();
    Invoke(kRefreshTiersMethod, 1.0f);
    Invoke(kSelectTargetMapMethod, 0.5f);
}

void InstanceEnterWindow::ReloadMaps() {
    std::vector<DropListSelector::Entry> entries;
    const JsonValue& table = InstanceTable::Get();
    if (const framework::JsonObject* object = table.TryObject()) {
        const std::string kind = Text(n::kInstanceTextGroupKind);
        for (const auto& [key, node] : *object) {
            if (key.size() < 3 || ConfigPath::GetString(&node, n::kInstanceKeyKind).value_or("") != kind) continue;
            // The list's copy of the node carries its key as its map id.
            auto entry = std::make_shared<JsonValue>(node);
            if (entry->IsObject()) entry->AsObject().Set(n::kInstanceKeyMapId, JsonValue(ParseId(key)));
            entries.push_back(std::move(entry));
        }
    }
    if (mapSelector) mapSelector->SetData(std::move(entries));
}

void InstanceEnterWindow::SelectMap(int32_t mapId) {
    const std::string& remembered = Module01Data::Instance().StageMapId;
    if (!remembered.empty()) mapId = ParseId(remembered);
    SelectEntryOf(mapId);
    const JsonValue* selected = mapSelector ? mapSelector->SelectedItem() : nullptr;
    if (!remembered.empty() && selected && titleLabel)
        titleLabel->SetText(ConfigPath::GetString(selected, n::kInstanceKeyName).value_or(""));
    // The entry the instance windows chose; where they left none, the one
    // the list selected.
    selectedEntry = InstanceEnterTarget::entry;
    if (selectedEntry.empty() && selected)
        selectedEntry = std::to_string(ConfigPath::GetInt(selected, n::kInstanceKeyMapId));
    const JsonValue* node = InstanceTable::Node(selectedEntry);
    if (const auto name = ConfigPath::GetString(node, n::kInstanceKeyName)) {
        if (titleLabel) titleLabel->SetText(*name);
        SelectTier(kNoTab);
    }
}

void InstanceEnterWindow::SelectEntryOf(int32_t mapId) {
    const auto& entries = mapSelector ? mapSelector->Entries() : std::vector<DropListSelector::Entry>{};
    for (size_t i = 0; i < entries.size(); ++i)
        if (ConfigPath::GetInt(entries[i].get(), n::kInstanceKeyMapId) == mapId) {
            mapSelector->Select(int32_t(i));
            return;
        }
}

void InstanceEnterWindow::SelectTargetMap() { SelectMap(SceneInstanceWindow::TargetMapId); }

void InstanceEnterWindow::RefreshTiers() {
    const int32_t tier = SceneInstanceWindow::TargetLevel;
    if (tier >= 0 && tier <= 4) SelectTier(std::min(tier, 3));
    const JsonValue* entry = InstanceTable::Node(selectedEntry);
    for (size_t k = 0; k < tabs.size(); ++k)
        if (tabs[k] && OwnLevel() < InstanceRules::TierLevel(entry, int32_t(k) + 1)) tabs[k]->SetEnabled(false);
    // The map list is locked: its header takes no more taps and the list
    // is closed.
    if (mapSelector) {
        if (mapSelector->header)
            if (auto c = mapSelector->header->gameObject()->GetComponentInChildren<engine::BoxCollider>(true))
                c->SetEnabled(false);
        mapSelector->SetOpen(false);
    }
}

void InstanceEnterWindow::OnMapClicked(engine::GameObject*) {
    const JsonValue* entry = mapSelector ? mapSelector->SelectedItem() : nullptr;
    if (!entry) return;
    if (titleLabel) titleLabel->SetText(ConfigPath::GetString(entry, n::kInstanceKeyName).value_or(""));
    const bool hasTiers = ConfigPath::GetNode(entry, n::kInstanceKeyTierMaps) != nullptr;
    for (auto& tab : tabs)
        if (tab) tab->gameObject()->SetActive(hasTiers);
    const int32_t tier = SceneInstanceWindow::TargetLevel;
    if (!hasTiers)
        SelectTier(kNoTab);
    else if (tier >= 0 && tier <= 3)
        SelectTier(tier);
    delayCounter = 5;
}

void InstanceEnterWindow::OnDelayTick() {
    const int32_t d = delayCounter--;
    if (d >= 2) return;
    framework::Send(AppFacade::Instance(), HubNote::Msg0302, SceneInstanceWindow::TargetMapId);
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnDelayTick));
}

void InstanceEnterWindow::OnTabClick(engine::GameObject* button) {
    for (size_t k = 0; k < tabs.size(); ++k)
        if (tabs[k] && tabs[k]->gameObject() == button) SelectTier(int32_t(k));
}

void InstanceEnterWindow::HighlightTier(int32_t tier) {
    for (int32_t k = 0; k < 4; ++k)
        if (highlights[size_t(k)]) highlights[size_t(k)]->gameObject()->SetActive(k == std::min(tier, 3));
}

void InstanceEnterWindow::SelectTier(int32_t tier) {
    // A tab's tier; with none (kNoTab) the tier stays.
    if (tier >= 0 && tier <= 3) SceneInstanceWindow::TargetLevel = tier;
    const int32_t k = SceneInstanceWindow::TargetLevel;
    HighlightTier(k);
    // A member shows the entry of the leader's target map.
    const JsonValue* entry = InTeam() && !Leads() ? InstanceTable::Node(std::to_string(targetMap / 100 * 100))
                                                  : InstanceTable::Node(selectedEntry);
    const bool remembered = !Module01Data::Instance().StageMapId.empty();
    const JsonValue* rows =
        remembered ? nullptr : ConfigPath::GetNode(entry, std::string(n::kInstanceKeyRewards) + std::to_string(k));
    const int32_t count = rows && rows->IsArray() ? int32_t(rows->AsArray().size()) : 0;
    shownRewards = std::min(count, kRewardSlots);
    for (int32_t i = 0; i < shownRewards && rewardGrid; ++i) {
        const JsonValue& row = rows->AsArray()[size_t(i)];
        auto item = ui::ItemUtil::GetItemData(ConfigPath::GetString(&row, n::kInstanceKeyItem).value_or(""));
        if (item) item->count = ConfigPath::GetInt(&row, n::kInstanceKeyCount);
        if (size_t(i) >= rewardCells.size())
            rewardCells.push_back(UIFactory::AddChildComponent<ui::ItemIconCell>(rewardGrid.get(), 0, 0, 0));
        const auto& cell = rewardCells[size_t(i)];
        cell->gameObject()->SetActive(true);
        cell->SetSize(65, 65);
        cell->SetDepth(3);
        cell->SetOrClearData(item);
        cell->ShowCountLabel(false);
        cell->SetContextKind(12);
        cell->SetPosition(float(i % 3) * 85, -float(i / 3) * 75, 0);
    }
    // Cells left from a tier with more rewards are hidden.
    for (size_t i = rewardCells.size(); i > size_t(shownRewards); --i)
        if (rewardCells[i - 1]) rewardCells[i - 1]->gameObject()->SetActive(false);
    const int32_t target = SceneInstanceWindow::TargetMapId;
    if ((requestedMapId == 0 && k == 0) || target == 0) return;
    if (remembered) {
        // The remembered map is a tier map, which no row of the list
        // equals: the entry's tier maps name the tier's map.
        const int32_t t = ConfigPath::GetInt(entry, std::string(n::kInstanceKeyTierMap) + std::to_string(k));
        if (t != requestedMapId) RequestTarget(t);
    } else {
        const int32_t t = TierMapId(target, k);
        const JsonValue* selected = mapSelector ? mapSelector->SelectedItem() : nullptr;
        if (t != requestedMapId && OwnLevel() >= InstanceRules::TierLevel(selected, k + 1)) RequestTarget(t);
    }
    if (rewardLayout) rewardLayout->RequestReposition(true);
}

void InstanceEnterWindow::RequestTarget(int32_t mapId) {
    requestedMapId = mapId;
    framework::Send(AppFacade::Instance(), HubNote::Msg0302, mapId);
}

void InstanceEnterWindow::OnTeamChanged() {
    const bool leads = LeadsOrAlone();
    inviteButton->gameObject()->SetActive(leads);
    startButton->gameObject()->SetActive(leads);
    readyButton->gameObject()->SetActive(!leads);
    leaveButton->gameObject()->SetActive(!leads);
    // The cards show a padded copy: the team's own list stays as it is.
    std::vector<std::optional<TeamRosterMember>> slots;
    if (const ITeamRoster* team = Team())
        for (const TeamRosterMember& m : team->Members()) slots.emplace_back(m);
    FreeSlots = kTeamSize - int32_t(std::min<size_t>(slots.size(), kTeamSize));
    while (slots.size() < size_t(kTeamSize)) slots.emplace_back(std::nullopt);
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetMember(slots[i]);
}

void InstanceEnterWindow::OnReadyStates(const net::Msg0323* m) {
    if (!m) return;
    framework::LocalPlayerData* own = Own();
    for (const auto& r : m->entries) {
        if (!r) continue;
        for (auto& card : cards)
            if (card->member && card->member->id == r->memberId) card->SetReady(r->ready);
        if (own && r->memberId == own->EntityId)
            readyButton->SetText(Text(r->ready ? n::kInstanceTextUnready : n::kInstanceTextReady));
    }
}

void InstanceEnterWindow::OnMemberDetails(const std::vector<std::shared_ptr<const net::Msg1081>>& list) {
    for (const auto& r : list) {
        if (!r) continue;
        for (auto& card : cards)
            if (card->member && card->member->id == r->memberId) card->ShowDetail(r->detail);
    }
}

void InstanceEnterWindow::OnTargetMap(const std::string& text) {
    if (!InTeam() || Leads()) return;
    const int32_t id = ParseId(text);
    SceneInstanceWindow::TargetMapId = id;
    if (text.size() >= 4) SceneInstanceWindow::TargetLevel = std::clamp(text[3] - '0', 0, 4);
    SetTargetMap(id);
}

void InstanceEnterWindow::SetTargetMap(int32_t mapId) {
    targetMap = mapId;
    // The maps 28110-28140 name their tier in their fourth digit, one up.
    const std::string digits = std::to_string(mapId);
    if (mapId >= 28110 && mapId <= 28140 && digits.size() >= 4)
        SceneInstanceWindow::TargetLevel = std::clamp(digits[3] - '0' - 1, 0, 4);
    if (InTeam() && !Leads())
        for (auto& tab : tabs)
            if (tab)
                if (auto c = tab->gameObject()->GetComponentInChildren<engine::BoxCollider>(true)) c->SetEnabled(false);
    requestedMapId = mapId;
    SelectEntryOf(mapId);
    if (titleLabel)
        titleLabel->SetText(
            ConfigPath::GetString(InstanceTable::Node(std::to_string(mapId / 100 * 100)), n::kInstanceKeyName)
                .value_or(""));
    const int32_t tier = SceneInstanceWindow::TargetLevel;
    if (tier >= 0 && tier <= 4) SelectTier(std::min(tier, 3));
}

void InstanceEnterWindow::OnInvite(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kInstanceInviteWindow, 0, 0, {}});
}

void InstanceEnterWindow::OnStart(engine::GameObject*) {
    const JsonValue* entry = InstanceTable::Node(selectedEntry);
    const int32_t map = ConfigPath::GetInt(
        entry, std::string(n::kInstanceKeyTierMap) + std::to_string(SceneInstanceWindow::TargetLevel));
    framework::Send(AppFacade::Instance(), HubNote::Msg0303, std::vector<int32_t>{map, 0});
}

void InstanceEnterWindow::OnReady(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), HubNote::Msg0301, readyButton->GetText() == Text(n::kInstanceTextReady));
}

void InstanceEnterWindow::OnLeave(engine::GameObject*) {
    // The party module turns the note into the leave request.
    if (const ITeamRoster* team = Team()) AppFacade::Instance().SendNotification(team->LeaveNote());
    Close();
}

void InstanceEnterWindow::OnRecruit() {
    framework::Send(AppFacade::Instance(), HubNote::Command10100402);
    RecruitReadyAt = framework::SceneContext::ServerTime + kRecruitSeconds;
    recruitSeconds = RecruitReadyAt - framework::SceneContext::ServerTime;
    inviteButton->SetEnabled(false);
    inviteButton->SetText(Text(n::kInstanceTextInvite) + "(" + std::to_string(recruitSeconds) + ")");
    framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnRecruitTick));
}

void InstanceEnterWindow::OnRecruitTick() {
    const int32_t s = recruitSeconds--;
    if (s < 2) {
        inviteButton->SetText(Text(n::kInstanceTextInvite));
        inviteButton->SetEnabled(true);
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnRecruitTick));
        return;
    }
    inviteButton->SetText(Text(n::kInstanceTextInvite) + "(" + std::to_string(recruitSeconds) + ")");
}

void InstanceEnterWindow::Close() {
    if (Module19Window* module19 = Module19Window::instance.get()) module19->SetMarkerVisible(true);
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnRecruitTick));
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnDelayTick));
    Module01Data::Instance().StageMapId.clear();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kInstanceCardBundle, n::kInstanceCardFolder));
    WindowBase::Close();
    auto own = Own();
    const int32_t map = own ? own->MapId : 0;
    if (Leads() && (map < 20000 || map > 29999)) {
        FirstOpenDone = false;
        framework::Send(AppFacade::Instance(), HubNote::Command10100418);
    }
    gLobby = {};
    AppFacade::Instance().RemoveMediator(InstanceEnterMediator::NAME);
}

}  // namespace features
