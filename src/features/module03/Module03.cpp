#include "features/module03/Module03.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/items/StatKeys.h"
#include "features/items/WindowOpenHelper.h"
#include "features/messages/MainConnection.h"
#include "features/module03/Module03Names.h"
#include "features/module65/Module65Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg0519.h"
#include "net/messages/Msg0521.h"
#include "net/messages/Msg0724.h"
#include "net/messages/Msg1089.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

// The container that a reward item shown in the grid claims to be in.
constexpr int32_t kRewardContainer = 4;

// A tap area on a label: a box collider and the click handler on its relay.
void TapArea(engine::GameObject* go, engine::Vector3 size, engine::Vector3 centre,
             uikit::UIObjectEventHandler::Callback onClick) {
    auto collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(size);
    collider->SetCenter(centre);
    uikit::UIEventRelay::Get(go)->onClick = onClick;
}

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

constexpr int32_t kWidth = 1060, kHeight = 590;
constexpr int32_t kFixedIdA = 502000002, kFixedIdB = 502000003, kFixedSeconds = 90;
constexpr int32_t kTitles[6] = {110442, 110447, 110446, 110444, 110443, 110445};
// Over the top right corner of each tab.
constexpr int32_t kDotX[6] = {109, 240, 371, 502, 633, 764};
constexpr int32_t kTabW = 130, kTabSelectedW = 145, kTabH = 50, kTabX = 80, kTabGap = 1;
constexpr int32_t kPageW = 1028, kPageH = 501;
constexpr int32_t kEmptyText = 110515, kLevelFormatShow = 110516, kDetail3Text = 110517, kNoCountdownText = 110518;
constexpr int32_t kLine1Text = 107803, kDetail1Text = 107804, kLinkText = 107805, kLevelText = 107806,
                  kCountText = 107807;
constexpr int32_t kLine2Texts[5] = {107808, 107809, 107810, 107811, 107812};
constexpr int32_t kActionTexts[5] = {107813, 107814, 107815, 107814, 107813};
constexpr int32_t kNoticeLocked = 110512, kNoticeNoCount = 110511, kNoticeBlocked = 110510, kNoticeLevel = 110513,
                  kNoticeCost = 110514, kNoticeLastPage = 100715;
constexpr int32_t kEnterLevel = 101, kEnterCost = 10;
constexpr size_t kDragFrom = 8;
constexpr float kRetrySeconds = 0.5f;

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

const framework::JsonValue* EntryTable() {
    static std::shared_ptr<const framework::JsonValue> kept;
    kept = framework::ConfigTables::Instance().Get(n::kModule03EntryTable);
    return kept.get();
}

std::string Cfg(const Module03Entry& e, const char* suffix) {
    return ConfigPath::GetString(EntryTable(), std::to_string(e.Id) + suffix).value_or("");
}

std::string FormatText(int32_t id, std::vector<std::optional<std::string>> args) {
    args.insert(args.begin(), TextTable::GetTextById(id));
    return TextTable::Format(args);
}

void Notice(int32_t text) { ui::NoticeManager::Instance().Show(TextTable::GetTextById(text)); }

IModule03Overlay* Overlay() { return engine::Service<IModule03Overlay>::Find(); }

}  // namespace

// ---------------------------------------------------------------- proxy

Module03Proxy::Module03Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module03Proxy");
    framework::OnPacketReply(this, net::Msg0724::kMessageId, &Module03Proxy::OnTrackPacket);
    framework::OnPacketReply(this, net::Msg0521::kMessageId, &Module03Proxy::OnEntryPacket);
}

void Module03Proxy::OnTrackPacket(const framework::NetPacket& packet) {
    Module03Data::Instance().ClearTrackLists();
    auto m = framework::MessageHub::Deserialize<net::Msg0724>(packet.Payload());
    if (!m) {
        engine::Debug::LogWarning("Module03Proxy: the tracked list does not decode");
        return;
    }
    OnTrackList(*m);
}

void Module03Proxy::OnEntryPacket(const framework::NetPacket& packet) {
    Module03Data::Instance().ClearEntryLists();
    auto m = framework::MessageHub::Deserialize<net::Msg0521>(packet.Payload());
    if (!m) {
        engine::Debug::LogWarning("Module03Proxy: the entry list does not decode");
        return;
    }
    OnEntryList(*m);
}

void Module03Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module03Proxy::RequestEntries() {
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    connection_->Send(framework::CommandRequest(n::kModule03EntriesCommand));
}

void Module03Proxy::SendAction(const Module03Enter& enter) {
    net::Msg0519 m;
    m.kind = enter.kind;
    m.entryId = enter.entryId;
    SendOn(m);
}

void Module03Proxy::SendMsg0173(int32_t value) {
    net::Msg0173 m;
    m.page = value;
    SendOn(m);
}

void Module03Proxy::ForwardSelection(int32_t id) {
    framework::Send(framework::AppFacade::Instance(), Module03Note::Selection, id);
}

void Module03Proxy::SetOverlayMode(bool flag) {
    if (IModule03Overlay* overlay = Overlay())
        overlay->SetOverlayMode(flag);
    else
        engine::Debug::Log(std::string("Module03: overlay mode ") + (flag ? "on" : "off") + " (no main screen)");
}

void Module03Proxy::ShowTracker(bool flag) {
    if (IModule03Overlay* overlay = Overlay()) overlay->ShowTracker(flag);
}

void Module03Proxy::LoadFixedEntries() {
    std::vector<Module03Entry> list(2);
    list[0].Id = kFixedIdA;
    list[1].Id = kFixedIdB;
    for (Module03Entry& e : list) {
        e.Tab = 0;
        e.Local = true;
        e.Seconds = kFixedSeconds;
    }
    ApplyFixedEntries(std::move(list));
}

void Module03Proxy::ApplyFixedEntries(std::vector<Module03Entry> list) {
    Module03Data::Instance().StoreEntryList(std::move(list));
    framework::Send(framework::AppFacade::Instance(), Module03Note::EntriesChanged, 0);
}

void Module03Proxy::OnTrackList(const net::Msg0724& m) {
    Module03Data& d = Module03Data::Instance();
    d.ClearTrackLists();
    std::vector<Module03Entry> list;
    list.reserve(m.entries.size());
    for (const auto& e : m.entries)
        if (e) list.push_back(Module03Entry::From(*e));
    if (!d.StoreTrackList(std::move(list))) return;
    if (Module03SidePanel* side = Module03SidePanel::Current()) side->RefreshFromTracked();
    framework::Send(framework::AppFacade::Instance(), Module03Note::Tracker, true);
}

void Module03Proxy::OnEntryList(const net::Msg0521& m) {
    Module03Data& d = Module03Data::Instance();
    d.ClearEntryLists();
    const int32_t tab = Module03Start::StartTab;
    std::vector<Module03Entry> list;
    list.reserve(m.entries.size());
    for (const auto& e : m.entries)
        if (e) list.push_back(Module03Entry::From(*e));
    if (!d.StoreEntryList(std::move(list))) return;
    framework::Send(framework::AppFacade::Instance(), Module03Note::EntriesChanged, tab);
}

// ---------------------------------------------------------------- command

void Module03Command::Execute(framework::INotification& notification) {
    if (!proxy) proxy = framework::RetrieveProxy<Module03Proxy>();
    if (!proxy) return;
    if (const int32_t* id = framework::TryBodyOf(Module03Note::PickEntry, notification))
        proxy->ForwardSelection(*id);
    else if (Module03Note::RequestEntries.Matches(notification))
        proxy->RequestEntries();
    else if (Module03Note::LoadFixedEntries.Matches(notification))
        proxy->LoadFixedEntries();
    else if (const Module03Enter* enter = framework::TryBodyOf(Module03Note::Enter, notification))
        proxy->SendAction(*enter);
    else if (const bool* on = framework::TryBodyOf(Module03Note::OverlayMode, notification))
        proxy->SetOverlayMode(*on);
    else if (const bool* show = framework::TryBodyOf(Module03Note::Tracker, notification))
        proxy->ShowTracker(*show);
}

// ---------------------------------------------------------------- entry cell

void Module03EntryCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module03EntryCell::OnClick);
    ListCell::Build();
    engine::Handle<engine::GameObject> content = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    auto sprite = [&](const char* name, int32_t w, int32_t h, float x, float y, int32_t depth) {
        auto s = UIFactory::CreateSprite(content.get(), SpritePath(name), x, y, 0, w, h);
        s->SetDepth(depth);
        return s;
    };
    if (!nameLabel) {
        nameLabel = UIFactory::CreateLabel(content.get(), "", 0, 0, 100, 30, 20);
        nameLabel->gameObject()->SetName(n::kModule03CellNameName);
        nameLabel->SetPivot(uikit::UIElementPivot::Center);
        nameLabel->SetAlignment(1);
        nameLabel->SetDepth(uikit::UITools::NextWidgetDepth(content.get()) + 5);
        nameLabel->transform()->SetLocalPosition(Vector3(0, -2, 0));
    }
    if (!kindIcon) kindIcon = sprite(n::kModule03KindSprite0, 165, 60, 0, 0, 3);
    if (!openMark) openMark = sprite(n::kModule03OpenSprite, 30, 30, -64, 11, 4);
    if (!lockMark) lockMark = sprite(n::kModule03LockSprite, 22, 28, -67, 13, 4);
    if (!selectionFrame) selectionFrame = sprite(n::kModule03FrameSprite, 171, 72, 0, 0, 4);
    selectionFrame->gameObject()->SetActive(false);
    openMark->gameObject()->SetActive(false);
    lockMark->gameObject()->SetActive(false);
}

void Module03EntryCell::SetData(const engine::Value& item) {
    const Module03Entry* e = item.TryAs<Module03Entry>();
    if (!e || !nameLabel) return;
    nameLabel->SetText(e->Name);
    entryId = e->Id;
    SetSelected(e->Id == e->SelectedId);
    if (e->State == 2) {
        lockMark->gameObject()->SetActive(true);
        openMark->gameObject()->SetActive(false);
    } else if (e->State == 1) {
        openMark->gameObject()->SetActive(true);
        lockMark->gameObject()->SetActive(false);
    } else if (e->State == 0) {
        openMark->gameObject()->SetActive(false);
        lockMark->gameObject()->SetActive(false);
    }
    static constexpr const char* kKinds[5] = {n::kModule03KindSprite0, n::kModule03KindSprite1, n::kModule03KindSprite2,
                                              n::kModule03KindSprite3, n::kModule03KindSprite4};
    if (e->Kind >= 0 && e->Kind <= 4) kindIcon->SetSpriteName(SpritePath(kKinds[e->Kind]));
}

std::string Module03EntryCell::SpritePath(const char* sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule03UiBundle, sprite, n::kModule03DividerFolder);
}

void Module03EntryCell::HookC() {
    ListCell::HookC();
    for (auto* s : {&kindIcon, &openMark, &lockMark, &selectionFrame}) {
        if (*s) (*s)->DestroySprite();
        *s = {};
    }
    framework::ResourceLoader::Instance().Release(Module03Window::UiBundlePath());
}

void Module03EntryCell::SetSelected(bool selected) {
    if (selectionFrame) selectionFrame->gameObject()->SetActive(selected);
}

void Module03EntryCell::OnClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module03Note::PickEntry, entryId);
}

// ---------------------------------------------------------------- place cell

std::string Module03PlaceCell::TimeText(int32_t value) {
    return value >= 1 ? framework::DateTimeText::Instance().FormatHourMinSec(value)
                      : TextTable::GetText(n::kModule03TextTimeOut);
}

void Module03PlaceCell::Build() {
    ListCell::Build();
    nameLabel = UIFactory::CreateLabel(gameObject(), "", -134, 0, 100, 30, 20);
    auto box = uikit::UITools::AddBoxCollider(nameLabel->gameObject());
    box->SetSize(Vector3(172, 31, 0));
    box->SetCenter(Vector3(84, 0, 0));
    uikit::UIEventRelay::Get(nameLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module03PlaceCell::OnClick);
    // A drag that starts on the name scrolls the side list (the forwarder
    // finds the list's drag panel above it once it starts).
    nameLabel->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    timeLabel = UIFactory::CreateLabel(gameObject(), "", 46, 0, 100, 30, 20);
}

void Module03PlaceCell::SetData(const engine::Value& item) {
    const Module03Place* p = item.TryAs<Module03Place>();
    if (!p) return;
    if (nameLabel)
        nameLabel->SetText(
            TextTable::Format({TextTable::GetText(n::kModule03TextPlaceValue), std::to_string(p->ConfigValue)}) +
            TextTable::Format({TextTable::GetText(n::kModule03TextPlaceName), p->Name}));
    if (timeLabel) timeLabel->SetText(TimeText(p->Seconds));
    position = {p->X, p->Y};
    targetMapId = p->TargetMapId;
    seconds = p->Seconds;
}

void Module03PlaceCell::SetSeconds(int32_t value) {
    seconds = value;
    if (timeLabel) timeLabel->SetText(TimeText(value));
}

void Module03PlaceCell::OnClick(engine::GameObject*) {
    // The walk starts here; the travel below takes over on another map.
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance())
        player->MoveTo(engine::Vector2(position[0], position[1]), scene::LocalPlayer::kModeMapPoint);
    framework::IndexPair target;
    target.First = targetMapId;
    target.X = position[0];
    target.Y = position[1];
    target.Last = scene::LocalPlayer::kModeMapPoint;
    ui::AutoTravel::pendingRequest = target;
    ui::AutoTravel::GoTo(target);
}

// ---------------------------------------------------------------- panel base

// Rows: kinds 0-4; columns: detail line 1, item link, line 3, line 4, level,
// count, countdown.
const std::array<std::array<bool, 7>, 5> Module03PanelBase::kKindVisibility = {{
    {true, true, false, true, false, false, true},
    {true, false, true, true, true, false, true},
    {true, false, false, true, true, true, true},
    {true, false, true, true, false, false, true},
    {true, true, false, true, true, false, false},
}};

Module03PanelBase::Module03PanelBase() = default;
Module03PanelBase::~Module03PanelBase() = default;

std::string Module03PanelBase::LevelText(const std::string& configured, int32_t formatText) {
    if (configured.empty()) return n::kModule03NoLevel;
    const int32_t v = int32_t(ConfigPath::ParseInteger(configured, INT32_MIN, INT32_MAX));
    if (v >= -999 && v <= 999) return std::to_string(v);
    return FormatText(formatText, {std::to_string(v / 1000), std::to_string(v % 1000)});
}

void Module03PanelBase::Activate() {
    if (!built) BuildPanel();
    // The countdown and the refresh once a model has been placed.
    if (!modelLoaded) return;
    if (const Module03Entry* e = Selected()) {
        StopCountdown();
        StartCountdown(e->Seconds + Module03Data::Instance().TimeBase - framework::SceneContext::ServerTime,
                       e->EndFlag);
    }
    if (NeedsRefresh()) {
        SetNeedsRefresh(false);
        RefreshKind(GetKind());
    }
}

void Module03PanelBase::BuildLayout() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    engine::GameObject* go = gameObject();
    auto label = [&](int x, int y, int depth, const char* name) {
        auto l = UIFactory::CreateLabel(go, "", x, y, 100, 30, 20);
        l->SetEffectStyle(0);
        l->SetDepth(depth);
        l->gameObject()->SetName(name);
        return l;
    };
    auto sprite = [&](const char* name, float x, float y, int32_t w, int32_t h, int32_t depth) {
        auto s = UIFactory::CreateButton(go, name, x, y);
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        return s;
    };
    headerLabel = UIFactory::CreateLabel(go, n::kModule03HeaderName, 318, -163, 100, 30, 20);
    headerLabel->SetEffectStyle(0);
    headerLabel->gameObject()->SetName(n::kModule03HeaderName);
    entryList = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule03ListName, 0, -194, 183, 470);
    entryList->SetupCells<Module03EntryCell>(65, 156, 1, 1, 0, 0);
    entryList->SetLayout(90, -56, -1);
    entryList->SetDepth(Module03Window::Depth);
    entryList->SetScrollBarVisible(false);
    countdownLabel = label(753, -67, 3, n::kModule03CountdownName);
    countdownLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    countdownLabel->SetOverflowMethod(2);
    frameA = sprite(n::kModule03FrameA, 443, -258, 508, 470, 1);
    frameB = sprite(n::kModule03FrameB, 442, -204, 490, 348, 2);
    frameC = sprite(n::kModule03FrameA, 862, -256, 300, 470, 2);
    actionButton = UIFactory::CreateWidget(go, TextTable::GetTextById(kActionTexts[0]), 628, -423, 103, 60, 22);
    actionButton->SetDepth(1);
    actionButton->SetLabelEffect(0, 0, 0, 0, 0);
    actionButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module03PanelBase::OnActionClicked);
    levelLabel = label(753, -108, 3, n::kModule03LevelName);
    countLabel = label(753, -139, 3, n::kModule03CountName);
    detailLabel1 = label(753, -46, 3, n::kModule03Detail1Name);
    itemLinkLabel = label(753, -135, 3, n::kModule03LinkName);
    TapArea(itemLinkLabel->gameObject(), engine::Vector3(138, 40, 0), engine::Vector3(70, 0, 0),
            uikit::UIObjectEventHandler::Callback(this, &Module03PanelBase::OnItemLinkClicked));
    detailLabel3 = label(753, -77, 3, n::kModule03Detail3Name);
    detailLabel3->SetDimensions(251, 40);
    detailLabel3->SetOverflowMethod(3);
    detailLabel4 = label(857, -67, 3, n::kModule03Detail4Name);
    detailLabel4->SetDimensions(134, 40);
    detailLabel4->SetPivot(uikit::UIElementPivot::TopLeft);
    detailLabel4->SetOverflowMethod(3);
    emptyLabel = label(447, -201, 3, n::kModule03EmptyName);
    emptyLabel->SetPivot(uikit::UIElementPivot::Center);
    emptyLabel->SetOverflowMethod(2);
    emptyLabel->gameObject()->SetActive(false);
    noteLabel = label(820, -227, 3, n::kModule03NoteName);
    TapArea(noteLabel->gameObject(), engine::Vector3(200, 30, 0), engine::Vector3(0, 0, 0),
            uikit::UIObjectEventHandler::Callback(this, &Module03PanelBase::OnDetailClicked));
    line1Label = label(348, -420, 3, n::kModule03Line1Name);
    line2Label = label(193, -473, 3, n::kModule03Line2Name);
    line2Label->SetFontSize(18);
    auto divider = [&](const char* picture, float x, float y, int32_t w, int32_t h) {
        auto d = UIFactory::CreateSprite(go, DividerPath(picture), x, y, 0, w, h);
        d->SetDepth(3);
        return d;
    };
    divider1 = divider(n::kModule03Divider1, 875, -153, 239, 4);
    divider2 = divider(n::kModule03Divider1, 875, -249, 239, 4);
    divider3 = divider(n::kModule03Divider2, 721, -255, 40, 476);
    divider4 = divider(n::kModule03Divider3, 872, -273, 84, 24);
    divider5 = divider(n::kModule03Divider4, 872, -180, 104, 24);
    tabButtonA = sprite(n::kModule03TabButtonSprite, 872, -273, 195, 32, 2);
    tabButtonB = sprite(n::kModule03TabButtonSprite, 872, -179, 195, 32, 2);
    detailLabels = {detailLabel1, itemLinkLabel, detailLabel3, detailLabel4, levelLabel, countLabel, countdownLabel};
    built = true;
}

void Module03PanelBase::RefreshKind(int32_t tab) {
    DestroyModels();
    ShowKind(tab);
}

void Module03PanelBase::OnItemLinkClicked(engine::GameObject*) {
    // The item as configured (the player need not own it), in the container
    // the item window shows it from.
    std::shared_ptr<framework::ItemData> item = ui::ItemUtil::GetItemDataFor(n::kModule03CostItem);
    if (!item) {
        engine::Debug::LogWarning(std::string("Module03: no configured item ") + n::kModule03CostItem);
        return;
    }
    item->Container = kItemLinkContainer;
    WindowOpenHelper::OpenForItem(ui::ItemUtil::kDetailWindowMode, item);
}

void Module03PanelBase::OnDetailClicked(engine::GameObject*) {
    const Module03Entry* e = Selected();
    if (!e || e->DetailId == 0) return;
    if (!ui::ComponentRegistry::Instance().Contains(n::kModule03DetailWindowName)) {
        engine::Debug::Log("Module03: no detail window to show detail " + std::to_string(e->DetailId));
        return;
    }
    DetailWindowArgs::Id = e->DetailId;
    DetailWindowArgs::Mode = 2;
    if (auto it = models.find(selectedId); it != models.end() && it->second) it->second->gameObject()->SetActive(false);
    framework::WindowOpenRequest request;
    request.windowName = n::kModule03DetailWindowName;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

const Module03Entry* Module03PanelBase::Selected() {
    if (listData.empty()) return nullptr;
    return &listData[size_t(IndexOfEntry(selectedId))];
}

void Module03PanelBase::FillDetails(const Module03Entry& e, int32_t levelFormat) {
    const std::string level = LevelText(Cfg(e, n::kModule03LevelPath), levelFormat);
    line1Label->SetText(FormatText(kLine1Text, {Cfg(e, n::kModule03Line1Path)}));
    detailLabel1->SetText(FormatText(kDetail1Text, {Cfg(e, n::kModule03Detail1Path)}));
    detailLabel4->SetText(Cfg(e, n::kModule03Detail4Path));
    itemLinkLabel->SetText(FormatText(kLinkText, {Cfg(e, n::kModule03LinkPath)}));
    levelLabel->SetText(FormatText(kLevelText, {level}));
    levelLabel->SetColor(e.State == 2 ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
    countLabel->SetText(FormatText(kCountText, {std::to_string(e.Count), Cfg(e, n::kModule03CountPath)}));
    noteLabel->SetText(e.Note);
}

std::shared_ptr<framework::ItemData> Module03PanelBase::RewardItem(const framework::JsonValue& element) {
    std::shared_ptr<framework::ItemData> item;
    try {
        item = ui::ItemUtil::GetItemData(ConfigPath::GetString(&element, n::kModule03RewardIdKey).value_or(""));
    } catch (const std::exception&) {}
    if (!item) return nullptr;
    item->Container = kRewardContainer;
    auto stat = std::make_shared<net::Msg1090>();
    stat->setLevel = item->level;
    stat->setGrade = item->quality;
    stat->pieceCount = 1;
    stat->statKeyIndex = StatKeys::IsListedId(item->IdText) ? 1 : 0;
    stat->value5 = 0;
    item->StatRecord = std::move(stat);
    return item;
}

void Module03PanelBase::ShowRewards(const Module03Entry& e) {
    const framework::JsonArray* list = e.Rewards ? e.Rewards->TryArray() : nullptr;
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        if (!rewardCells[i]) {
            const float x = 788 + 86 * float(i % 3), y = -345 - 86 * float(i / 3);
            rewardCells[i] = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), x, y, 0);
            rewardCells[i]->SetContextKind(12);
            rewardCells[i]->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
            rewardCells[i]->SetDepth(3);
        }
        // A reward list shorter than six leaves the other icons empty.
        std::shared_ptr<framework::ItemData> item;
        if (list && i < list->size()) item = RewardItem((*list)[i]);
        rewardCells[i]->SetOrClearData(item);
    }
}

void Module03PanelBase::ShowKind(int32_t kind) {
    shownKind = kind;
    if (kind < 0 || kind >= Module03Data::TabCount) return;
    entries = Module03Data::Instance().EntriesByKind()[size_t(kind)];
    if (entries.empty()) {
        emptyLabel->gameObject()->SetActive(true);
        emptyLabel->SetText(TextTable::GetTextById(kEmptyText));
        if (Module03Window* window = Module03Window::Instance(); window && window->TabDots.size() > 3)
            window->TabDots[3]->gameObject()->SetActive(false);
        if (!retried) Invoke("RetryShowKind", kRetrySeconds);
        return;
    }
    emptyLabel->gameObject()->SetActive(false);
    for (size_t i = 0; i < entries.size(); ++i) {
        const framework::JsonValue* node =
            ConfigPath::GetNode(EntryTable(), std::to_string(entries[i].Id) + n::kModule03RewardPath);
        entries[i].Rewards = node && node->IsArray() ? std::make_shared<framework::JsonValue>(*node) : nullptr;
    }
    FillDetails(entries[0], kLevelFormatShow);
    selectedId = entries[0].Id;
    SetKindLook(entries[0].Kind);
    listData.clear();
    for (Module03Entry e : entries) {
        e.SelectedId = entries[0].Id;
        listData.push_back(std::move(e));
    }
    std::vector<engine::Value> rows;
    for (const Module03Entry& e : listData) rows.emplace_back(e);
    entryList->Reload(std::move(rows));
    entryList->ResetList();
    if (entries.size() < kDragFrom) entryList->EnableDragArea(false);
    ShowModel(entries[0].Id);
    ShowRewards(entries[0]);
    StopCountdown();
    StartCountdown(entries[0].Seconds + Module03Data::Instance().TimeBase - framework::SceneContext::ServerTime,
                   entries[0].EndFlag);
}

void Module03PanelBase::RetryShowKind() {
    retried = true;
    emptyLabel->gameObject()->SetActive(false);
    ShowKind(shownKind);
}

void Module03PanelBase::SelectEntry(int32_t id) {
    if (selectedEntryId == id) return;
    selectedEntryId = id;
    selectedId = id;
    ShowModel(id);
    if (entryList && entryList->GetList())
        for (const auto& cell : entryList->GetList()->GetComponentsInChildren<Module03EntryCell>())
            cell->SetSelected(cell->entryId == id);
    const Module03Entry* e = Selected();
    if (!e) return;
    FillDetails(*e, kLevelFormatShow);
    SetKindLook(e->Kind);
    StopCountdown();
    StartCountdown(e->Seconds + Module03Data::Instance().TimeBase - framework::SceneContext::ServerTime, e->EndFlag);
    ShowRewards(*e);
}

void Module03PanelBase::SetKindLook(int32_t kind) {
    if (kind < 0 || kind > 4) return;
    ApplyVisibility(kind);
    detailLabel3->SetText(TextTable::GetTextById(kDetail3Text));
    line2Label->SetText(TextTable::GetTextById(kLine2Texts[kind]));
    actionButton->SetText(TextTable::GetTextById(kActionTexts[kind]));
}

void Module03PanelBase::ApplyVisibility(int32_t kind) {
    if (kind < 0 || kind > 4) return;
    for (size_t i = 0; i < detailLabels.size(); ++i)
        if (detailLabels[i]) detailLabels[i]->gameObject()->SetActive(kKindVisibility[size_t(kind)][i]);
}

int32_t Module03PanelBase::IndexOfEntry(int64_t id) {
    for (size_t i = 0; i < listData.size(); ++i)
        if (listData[i].Id == id) {
            selectedIndex = int32_t(i);
            return int32_t(i);
        }
    return 0;
}

void Module03PanelBase::StartCountdown(int32_t seconds, int64_t endFlag) {
    remainingSeconds = seconds;
    endFlag_ = endFlag;
    if (!countdownLabel) return;
    if (seconds < 1) {
        countdownLabel->SetText(endFlag != 0 ? TextTable::GetText(n::kModule03TextEnded)
                                             : TextTable::GetTextById(kNoCountdownText));
        return;
    }
    countdownLabel->SetText(TextTable::Format({TextTable::GetText(n::kModule03TextCountdown),
                                               framework::DateTimeText::Instance().FormatHourMinSec(seconds)}));
    MainChannel()->AddListener(framework::EventChannel::TicksPerSecond, 0,
                               framework::ChannelListener(this, &Module03PanelBase::OnCountdownTick), nullptr, -1);
}

void Module03PanelBase::StopCountdown() {
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module03PanelBase::OnCountdownTick));
}

void Module03PanelBase::OnCountdownTick() {
    const int32_t before = remainingSeconds--;
    if (!countdownLabel) return;
    if (before < 1) {
        countdownLabel->SetText(TextTable::GetText(n::kModule03TextEnded));
        StopCountdown();
        return;
    }
    countdownLabel->SetText(
        TextTable::Format({TextTable::GetText(n::kModule03TextCountdown),
                           framework::DateTimeText::Instance().FormatHourMinSec(remainingSeconds)}));
}

void Module03PanelBase::OnActionClicked(engine::GameObject*) {
    const Module03Entry* e = Selected();
    if (!e) return;
    Module03Data::SelectedKind = e->Kind;
    engine::PlayerPrefs::SetInt(n::kModule03PrefSelectedKind, e->Kind);
    enterArgs = Module03Enter{e->Id, e->Kind + 1};
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    auto travel = [&] {
        if (!e->Position) return;
        framework::IndexPair target;
        target.First = e->TargetMapId;
        target.X = float((*e->Position)[0]);
        target.Y = float((*e->Position)[1]);
        target.Last = scene::LocalPlayer::kModeMapPoint;
        ui::AutoTravel::pendingRequest = target;
        ui::AutoTravel::GoTo(target);
    };
    switch (e->Kind) {
        case 0: {
            const auto row = ItemCatalog::Instance().GetRow(n::kModule03CostItem);
            const bool owned = row && row->amount != 0;
            ui::DialogCallback confirm;
            confirm += engine::Callback<void()>(
                this, owned ? &Module03PanelBase::ConfirmEnter : &Module03PanelBase::ConfirmEnterWithCost);
            if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
                dialog->Show(TextTable::GetText(owned ? n::kModule03TextConfirmA : n::kModule03TextConfirmB), confirm,
                             "", ui::DialogCallback(), 0, false, 24, 400, 250);
            break;
        }
        case 1:
            travel();
            break;
        case 3:
            if (e->Position) TravelPosition = engine::Vector2(float((*e->Position)[0]), float((*e->Position)[1]));
            travel();
            break;
        case 2:
            if (e->State == 2)
                Notice(kNoticeLocked);
            else if (e->Count < 1)
                Notice(kNoticeNoCount);
            else if (e->Blocked != 0)
                Notice(kNoticeBlocked);
            else
                framework::Send(framework::AppFacade::Instance(), Module03Note::Enter, *enterArgs);
            break;
        case 4:
            if (own && own->Field21 >= kEnterLevel) {
                framework::Send(framework::AppFacade::Instance(), Module03Note::Enter, *enterArgs);
                framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                                framework::WindowOpenRequest{Module03Start::kWindowName, -1, 2, {}});
            } else {
                Notice(kNoticeLevel);
            }
            break;
        default:
            break;
    }
}

void Module03PanelBase::ConfirmEnter() {
    if (enterArgs) framework::Send(framework::AppFacade::Instance(), Module03Note::Enter, *enterArgs);
}

void Module03PanelBase::ConfirmEnterWithCost() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t amount = own ? own->OwnBalances.value1 : 0;
    if (amount >= kEnterCost && enterArgs)
        framework::Send(framework::AppFacade::Instance(), Module03Note::Enter, *enterArgs);
    else
        Notice(kNoticeCost);
}

void Module03PanelBase::RequestNextPage() {
    const int32_t before = pageCounter++;
    if (before < pageLimit)
        framework::Send(framework::AppFacade::Instance(),
                        framework::NotificationDef<int32_t>{Module65Notes::RequestEntryPage}, pageCounter);
    else
        Notice(kNoticeLastPage);
}

Module03Placement Module03PanelBase::PlacementOf(int64_t id) {
    struct Row {
        std::vector<int64_t> ids;
        Module03Placement placement;
    };
    static const std::vector<Row> kRows = {
        {{503001001, 506003001, 506004001}, {0.6f, {3, -140, 7}, {444, -312, -213}}},
        {{503001002, 506001001, 506003009}, {0.7f, {7, -130, 13}, {411, -288, -213}}},
        {{503001004, 506001003}, {1.3f, {15, -180, 0}, {444, -330, -213}}},
        {{503001005, 506001005, 506003008}, {0.8f, {15, -137, 10}, {444, -300, -284}}},
        {{503001006, 506001006}, {1.0f, {10, -158, 0}, {461, -303, -60}}},
        {{503001007, 506001004, 506003010}, {0.7f, {11, -138, 11}, {416, -319, -330}}},
        {{506002001, 506003007}, {0.7f, {13, -157, 4}, {442, -311, -200}}},
        {{506003005, 506004005}, {1.0f, {8, 130, -8}, {444, -347, -213}}},
    };
    for (const Row& row : kRows)
        for (int64_t rowId : row.ids)
            if (rowId == id) return row.placement;
    return {};
}

void Module03PanelBase::ShowModel(int64_t id) {
    if (models.find(id) == models.end()) {
        LoadModel(id);
        return;
    }
    for (auto& [key, model] : models)
        if (model) model->gameObject()->SetActive(key == id);
}

void Module03PanelBase::LoadModel(int64_t id) {
    modelData.assign(1, std::make_shared<framework::EntityData>());
    LoadModelAt(0, id);
}

void Module03PanelBase::LoadModelAt(size_t index, int64_t id) {
    if (index >= modelData.size()) modelData.resize(index + 1);
    auto record = std::make_shared<framework::EntityData>();
    modelData[index] = record;
    auto table = framework::ConfigTables::Instance().Get(n::kModule03ModelTable);
    const std::string key = std::to_string(id);
    record->ConfigKey = key;
    if (auto second = ConfigPath::GetString(table.get(), key + n::kModule03ModelSecondNamePath))
        record->SecondaryName = *second;
    // Without a row of its own the model is named by its id.
    record->ModelName = ConfigPath::GetString(table.get(), key + n::kModule03ModelNamePath).value_or(key);
    const std::string prefab =
        ConfigPath::GetString(table.get(), key + n::kModule03ModelPrefabPath).value_or(*record->ModelName);
    const Module03Placement p = PlacementOf(id);
    engine::Handle<engine::GameObject> holder = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    auto view = holder->AddComponent<ui::ScalableView>();
    view->prefabName = prefab;
    view->SetAssetPath(framework::AssetPaths::BundlePath(*record->ModelName, record->GetModelFolder()));
    view->SetLocalPosition(p.position.x, p.position.y, p.position.z);
    view->transform()->SetLocalScale(Vector3(p.scale, p.scale, p.scale));
    view->transform()->SetLocalRotation(engine::Quaternion::Euler(p.rotation.x, p.rotation.y, p.rotation.z));
    view->onLoaded = engine::Callback<void()>(this, &Module03PanelBase::OnModelPlaced);
    models[id] = view;
    modelLoaded = true;
    for (auto& [other, shown] : models)
        if (shown) shown->gameObject()->SetActive(other == id);
}

// A placed model takes the panel's layer, which the window's camera draws.
void Module03PanelBase::OnModelPlaced() {
    for (auto& [id, view] : models)
        if (view && view->modelInstance) uikit::UITools::SetLayer(view->modelInstance.get(), gameObject()->layer());
}

void Module03PanelBase::ShowCurrentModel() {
    auto it = models.find(selectedId);
    if (it != models.end() && it->second)
        it->second->gameObject()->SetActive(true);
    else
        engine::Debug::Log("Module03: no model loaded for the selected entry");
}

void Module03PanelBase::DestroyModels() {
    for (auto& [id, model] : models)
        if (model) engine::Object::Destroy(model->gameObject());
    models.clear();
}

std::string Module03PanelBase::DividerBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule03DividerBundle, n::kModule03DividerFolder);
}

std::string Module03PanelBase::DividerPath(const char* picture) {
    return framework::AssetPaths::BundlePathMapped(n::kModule03DividerBundle, picture, n::kModule03DividerFolder);
}

void Module03PanelBase::OnDestroy() {
    StopCountdown();
    if (entryList) entryList->Destroy();
    entryList.reset();
    if (!built) return;
    for (auto* d : {&divider1, &divider2, &divider4, &divider5, &divider3}) {
        if (*d) (*d)->DestroySprite();
        *d = {};
    }
    framework::ResourceLoader::Instance().Release(DividerBundlePath());
}

std::string Module03PanelBase::GetTitle() const {
    const int32_t kind = GetKind();
    return kind >= 0 && kind < Module03Data::TabCount ? TextTable::GetTextById(kTitles[kind]) : std::string();
}

std::string Module03PanelBase::GetName() const {
    const int32_t kind = GetKind();
    return kind >= 0 ? n::kModule03PanelClassPrefix + std::to_string(kind) : std::string();
}

template <int32_t Tab>
void Module03Panel<Tab>::BuildPanel() {
    BuildLayout();
    if (Tab == 0 || Module03Start::StartTab != 0)
        framework::Send(framework::AppFacade::Instance(), Module03Note::RequestEntries);
    else
        framework::Send(framework::AppFacade::Instance(), Module03Note::ShowPanel, Tab);
    // The third tab's guided step points at the entry's action button.
    if constexpr (Tab == 3) {
        if (GuideSession::IsActive() && actionButton)
            GuideSession::Start(
                actionButton->gameObject(), [] { GuideSession::Continue(); }, 1, 0.01f);
    }
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> Module03Mediator::ListNotificationInterests() {
    return {Module03Note::Selection.Name(), Module03Note::EntriesChanged.Name(), Module03Note::ShowPanel.Name(),
            Module03Note::ShowModel.Name()};
}

void Module03Mediator::HandleNotification(framework::INotification& notification) {
    Module03Window* window = Window();
    if (!window) return;
    if (const int32_t* id = framework::TryBodyOf(Module03Note::Selection, notification))
        window->OnSelection(*id);
    else if (const int32_t* kind = framework::TryBodyOf(Module03Note::EntriesChanged, notification))
        window->OnEntries(*kind);
    else if (const int32_t* tab = framework::TryBodyOf(Module03Note::ShowPanel, notification))
        window->OnEntries(*tab);
    else if (Module03Note::ShowModel.Matches(notification))
        window->OnShowModel();
}

// ---------------------------------------------------------------- window

void Module03Window::Start() {
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module03Mediator>(this));
    WindowBase::Start();
    StartGuideStep();
    instance_ = engine::Handle<engine::Object>(this);
}

void Module03Window::StartGuideStep() {
    if (GuideSession::IsActive()) GuideSession::PlaceRegion(GuideRegion(3), 0.01f);
}

std::shared_ptr<TouchRegion> Module03Window::GuideRegion(int32_t tab) {
    const float s = ui::RegisteredView::ScreenScale();
    auto region = std::make_shared<TouchRegion>();
    region->Kind = 1;
    region->Width = int32_t(float(kTabW) * s);
    region->Height = int32_t(float(kTabH) * s);
    region->X = int32_t(s * float((kTabSelectedW + kTabGap) * tab - 423));
    region->Y = int32_t(s * 253);
    return region;
}

void Module03Window::OnBuilt() {
    Init(kWidth, kHeight);
    Build();
}

std::string Module03Window::UiBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule03UiBundle, n::kModule03DividerFolder);
}

std::string Module03Window::DotPath() {
    return framework::AssetPaths::BundlePathMapped(n::kModule03UiBundle, n::kModule03TabDotSprite,
                                                   n::kModule03DividerFolder);
}

void Module03Window::Build() {
    Depth = GetPanelDepth() + 1;
    RootObject = engine::Handle<engine::GameObject>(gameObject());
    panels.clear();
    tabs = UIFactory::CreateTabBar(gameObject());
    tabs->selectedTabWidth = kTabSelectedW;
    tabs->tabWidth = kTabW;
    tabs->tabHeight = kTabH;
    tabs->firstTabX = kTabX;
    tabs->tabGap = kTabGap;
    tabs->hidePages = true;
    tabs->AddPage<Module03Panel<0>>();
    tabs->AddPage<Module03Panel<1>>();
    tabs->AddPage<Module03Panel<2>>();
    tabs->AddPage<Module03Panel<3>>();
    tabs->AddPage<Module03Panel<4>>();
    tabs->AddPage<Module03Panel<5>>();
    tabs->SetSelectedIndex(Module03Start::StartTab);
    tabs->SetUnderlineEnabled(true);
    tabs->SetPosition(24, -24);
    tabs->SetUnderlineSize(kPageW, kPageH);
    // The pages exist from here on (the strip selects its tab on its first
    // update), so that the window's handlers find the panels at once.
    tabs->Build();
    for (int32_t i = 0; i < Module03Data::TabCount; ++i) {
        engine::GameObject* page = tabs->GetPage(i);
        panels.push_back(page ? page->GetComponent<Module03PanelBase>() : engine::Handle<Module03PanelBase>());
    }
    engine::Handle<engine::GameObject> dots = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    dots->SetName(n::kModule03DotRowName);
    dots->transform()->SetLocalPosition(Vector3(21, -54, 0));
    TabDots.clear();
    for (int32_t i = 0; i < Module03Data::TabCount; ++i) {
        lastDot = UIFactory::CreateSprite(dots.get(), DotPath(), float(kDotX[i]), 28, 0, 15, 15);
        lastDot->SetDepth(3);
        TabDots.push_back(lastDot);
        lastDot->gameObject()->SetActive(false);
    }
}

void Module03Window::SelectTab(int32_t tab) {
    if (tabs) tabs->SelectTab(tab);
}

int32_t Module03Window::SelectedTab() const { return tabs ? tabs->GetSelectedIndex() : -1; }

void Module03Window::OnEntries(int32_t kind) {
    if (TabDots.empty() || !TabDots[0]) return;
    for (int32_t i = 0; i < Module03Data::TabCount; ++i)
        TabDots[size_t(i)]->gameObject()->SetActive(Module03Data::Badges[size_t(i)]);
    // Only the six tabs are shown.
    if (kind < 0 || kind >= Module03Data::TabCount) {
        engine::Debug::LogError("Module03Window: no tab for the kind " + std::to_string(kind));
        return;
    }
    TabDots[size_t(kind)]->gameObject()->SetActive(false);
    Module03Start::StartTab = 0;
    Module03Data::Badges[size_t(kind)] = false;
    if (panels[size_t(kind)] && panels[size_t(kind)]->built) panels[size_t(kind)]->ShowKind(kind);
}

void Module03Window::OnSelection(int32_t id) {
    Module03Start::StartTab = 0;
    const int32_t tab = SelectedTab();
    if (tab >= 0 && tab < int32_t(panels.size()) && panels[size_t(tab)]) panels[size_t(tab)]->SelectEntry(id);
}

void Module03Window::OnShowModel() {
    const int32_t tab = SelectedTab();
    engine::GameObject* page = tabs ? tabs->GetPage(tab) : nullptr;
    if (!page || tab < 0 || tab >= Module03Data::TabCount) return;
    const std::string className = n::kModule03PanelClassPrefix + std::to_string(tab);
    for (const auto& panel : page->GetComponents<Module03PanelBase>())
        if (panel && panel->GetName() == className) panel->ShowCurrentModel();
}

void Module03Window::Open(int32_t argument) {
    WindowBase::Open(argument);
    framework::Send(framework::AppFacade::Instance(), Module03Note::LoadFixedEntries);
}

void Module03Window::Close() {
    Module03Data::Instance().ClearEntryLists();
    framework::AppFacade::Instance().RemoveMediator(Module03Mediator::NAME);
    Module03Data::PanelBadges[3] = false;
    if (!TabDots.empty() && TabDots[0])
        if (uikit::UISpriteAtlas* atlas = TabDots[0]->GetAtlas())
            if (engine::Texture* texture = atlas->GetTexture())
                engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture));
    for (auto& dot : TabDots)
        if (dot) dot->DestroySprite();
    TabDots.clear();
    lastDot = {};
    framework::ResourceLoader::Instance().Release(UiBundlePath());
    WindowBase::Close();
}

// ---------------------------------------------------------------- detail window

void DetailWindow::OnBuilt() {
    Init(kWidth, kHeight);
    textLabel = UIFactory::CreateLabel(contentRoot.get(), "", kWidth / 2, -kHeight / 2, kWidth - 40, 40, 22);
    textLabel->gameObject()->SetName(n::kModule03DetailTextName);
}

void DetailWindow::Open(int32_t argument) {
    WindowBase::Open(argument);
    shownId = DetailWindowArgs::Id;
    shownMode = DetailWindowArgs::Mode;
    if (textLabel)
        textLabel->SetText(TextTable::Format({TextTable::GetText(n::kModule03TextDetail), std::to_string(shownId)}));
}

void DetailWindow::Close() {
    WindowBase::Close();
    framework::Send(framework::AppFacade::Instance(), Module03Note::ShowModel);
}

// ---------------------------------------------------------------- registration

void RegisterModule03() {
    framework::AppFacade::SetCommandEntry<Module03Command>(
        framework::CommandSlot::Module03Command,
        {Module03Note::PickEntry.Name(), Module03Note::RequestEntries.Name(), Module03Note::LoadFixedEntries.Name(),
         Module03Note::Enter.Name(), Module03Note::OverlayMode.Name(), Module03Note::Tracker.Name()});
    framework::AppFacade::SetProxyEntry<Module03Proxy>(framework::ProxySlot::Module03Proxy);
    framework::WindowNames::Provide(Module03Start::kWindowName, "Module03");
    engine::Class<Module03Window>(Module03Start::kWindowName).Base<ui::WindowBase>();
    engine::Class<DetailWindow>(n::kModule03DetailWindowName).Base<ui::WindowBase>();
    engine::Class<Module03SidePanel>(n::kModule03SidePanelClass).Base<engine::MonoBehaviour>();
    engine::Class<Module03PanelBase>("Module03PanelBase")
        .Base<engine::MonoBehaviour>()
        .Method("RetryShowKind", &Module03PanelBase::RetryShowKind);
    engine::Class<Module03Panel<0>>("Module03Panel0").Base<Module03PanelBase>();
    engine::Class<Module03Panel<1>>("Module03Panel1").Base<Module03PanelBase>();
    engine::Class<Module03Panel<2>>("Module03Panel2").Base<Module03PanelBase>();
    engine::Class<Module03Panel<3>>("Module03Panel3").Base<Module03PanelBase>();
    engine::Class<Module03Panel<4>>("Module03Panel4").Base<Module03PanelBase>();
    engine::Class<Module03Panel<5>>("Module03Panel5").Base<Module03PanelBase>();
}

}  // namespace features

// ---------------------------------------------------------------- side panel

namespace features {

namespace {
constexpr int32_t kKindMapA = 40103, kKindMapB = 40113, kKindMapC = n::kModule03SideMapId;
// The go button's fixed place and the timer value of its wait for idle.
constexpr int32_t kFixedPlaceMap = 10400, kIdleWaitValue = 6;
constexpr float kFixedPlaceX = 9275, kFixedPlaceY = 811;
constexpr float kModeX[4] = {-76, 76, 0, 152};
constexpr float kDimmed = 100.0f / 255.0f, kUnselected = 0.39f;
constexpr size_t kDragAbove = 6;

std::vector<Module03Entry>* TrackedOfKind(int32_t kind) {
    auto& lists = Module03Data::Instance().TrackedByKind();
    const int32_t index = kind + 1;
    if (index < 0 || index >= int32_t(lists.size())) return nullptr;
    return &lists[size_t(index)];
}
}  // namespace

Module03SidePanel::Module03SidePanel() = default;
Module03SidePanel::~Module03SidePanel() = default;

int32_t Module03SidePanel::KindForMap(int32_t mapId, int32_t remembered) {
    if (mapId == kKindMapA || mapId == kKindMapB) return 3;
    if (mapId == kKindMapC) return 4;
    return remembered;
}

bool Module03SidePanel::HasFrameOn(int32_t mapId) {
    const int32_t kind = KindForMap(mapId, engine::PlayerPrefs::GetInt(n::kModule03PrefSelectedKind, 0));
    return kind == 3 || kind == 4;
}

// Current from the moment it is added, so that a second overlay switch
// before the first frame adds no second panel.
void Module03SidePanel::Awake() { current_ = engine::Handle<engine::Object>(this); }

void Module03SidePanel::Start() {
    Build();
    current_ = engine::Handle<engine::Object>(this);
    if (!ticking) {
        ticking = true;
        MainChannel()->AddListener(framework::EventChannel::TicksPerSecond, 0,
                                   framework::ChannelListener(this, &Module03SidePanel::Tick), nullptr, -1);
    }
}

void Module03SidePanel::Build() {
    places.clear();
    const int32_t mapId = std::atoi(framework::SceneMath::MapIdText.c_str());
    Module03Data::SelectedKind = KindForMap(mapId, engine::PlayerPrefs::GetInt(n::kModule03PrefSelectedKind, 0));
    // The go button hangs under the main screen's root (the holder itself
    // sits under a screen corner's anchor); without a main screen, under the
    // holder's parent.
    if ((mapId == kKindMapA || mapId == kKindMapB) && !goButton) {
        engine::Transform* holder = gameObject()->transform()->parent();
        engine::GameObject* uiRoot = ui::GameObjectUtil::GetSlot18();
        if (!uiRoot) uiRoot = holder ? holder->gameObject() : gameObject();
        goButton =
            UIFactory::CreateButton(uiRoot, n::kModule03SideGoSprite, -44, -164,
                                    uikit::UIObjectEventHandler::Callback(this, &Module03SidePanel::GoToFixedPlace));
        goButton->SetDepth(7);
    }
    // The frame's objects draw on the layer of the object that holds the
    // panel (the UI layer): a new object starts on the default one.
    root = engine::GameObject::Create(n::kModule03SideRootName);
    root->SetLayer(gameObject()->layer());
    root->transform()->SetParent(gameObject()->transform(), false);
    root->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // Without a list (a kind other than 3 or 4) the panel has no frame to
    // hold the other features' panels: it takes nothing in, so they stay
    // where they are shown (the menu stays too, see the map panels).
    if (Module03Data::SelectedKind != 3 && Module03Data::SelectedKind != 4) return;
    // The other features' panels this frame takes in are theirs to build.
    AdoptPanel1(true);
    AdoptPanel2(true);
    AdoptObject3(true);
    background = UIFactory::CreateButton(root.get(), n::kModule03SideBackSprite, -5, 0);
    background->gameObject()->transform()->SetLocalPosition(Vector3(39, -25, 0));
    background->SetDepth(-10);
    background->SetDimensions(276, 224);
    scroller = UIFactory::CreatePartPlacer(root.get());
    scroller->SetSize(228, 100);
    scroller->SetPosition(20, 103, 0);
    scroller->colliderEnabled = true;
    scroller->onBuilt = uikit::UIObjectEventHandler::Callback(this, &Module03SidePanel::OnScrollerBuilt);
    scroller->SetDepth(scroller->depth);
    arrow = UIFactory::CreateButton(gameObject(), n::kModule03SideArrowOpenSprite, -320, 85,
                                    uikit::UIObjectEventHandler::Callback(this, &Module03SidePanel::ToggleSlide));
    arrow->SetDimensions(60, 60);
    arrow->SetDepth(3);
    root->transform()->SetLocalPosition(Vector3(kOutX, kFrameY, 0));
    list = std::make_unique<ui::ScrollGrid>(root.get(), ui::ScrollGrid::VERTICAL, n::kModule03SideListName, 0, -80, 291,
                                            190);
    list->SetupCells<Module03PlaceCell>(31, 74, 1, 1, 0, 83);
    list->SetLayout(51, 56, -1);
    list->SetScrollBarPosition(179, -259, -1);
    list->SetDepth(2);
    list->SetPaged(false);
    list->SetScrollBarVisible(false);
    if (auto* tracked = TrackedOfKind(Module03Data::SelectedKind)) shownEntries = *tracked;
    Reload();
}

void Module03SidePanel::OnScrollerBuilt(engine::GameObject*) {
    if (!scroller || !scroller->clipPanel) return;
    scroller->clipPanel->SetBaseClipRegion(engine::Vector4(0, 0, 230, 100));
    if (scroller->dragPanel) scroller->dragPanel->axisScale = Vector3(1, 0, 0);
    if (scroller->dragCollider) scroller->dragCollider->SetEnabled(false);
    BuildModeButtons();
    RefreshBadge();
}

void Module03SidePanel::BuildModeButtons() {
    static constexpr const char* kSprites[4] = {n::kModule03SideModeSprite0, n::kModule03SideModeSprite1,
                                                n::kModule03SideModeSprite2, n::kModule03SideModeSprite3};
    engine::GameObject* content = scroller->clipPanel->gameObject();
    for (int32_t m = 0; m < 4; ++m) {
        auto b =
            UIFactory::CreateButton(content, kSprites[m], kModeX[m], 0, [this, m](engine::GameObject*) { SetMode(m); });
        b->SetDimensions(76, 34);
        b->SetDepth(5);
        b->SetAlpha(m == 0 ? 1.0f : kDimmed);
        // A drag that starts on a button moves the strip.
        auto forward = b->gameObject()->AddComponent<uikit::UILegacyDragContents>();
        forward->dragPanel = scroller->dragPanel;
        modeButtons[size_t(m)] = b;
    }
    for (size_t slot = 0; slot < adopted.size(); ++slot) ShowAdopted(slot, false);
}

void Module03SidePanel::Adopt(size_t slot, engine::GameObject* object, bool adopt, const engine::Vector3& at) {
    Adopted& a = adopted[slot];
    if (adopt) {
        if (!object || !root) return;
        engine::Transform* from = object->transform()->parent();
        a.object = engine::Handle<engine::GameObject>(object);
        a.parent = from ? engine::Handle<engine::GameObject>(from->gameObject()) : engine::Handle<engine::GameObject>();
        a.position = object->transform()->localPosition();
        object->transform()->SetParent(root->transform(), false);
        object->transform()->SetLocalPosition(at);
        return;
    }
    // Back where it was; an object whose old parent went stays loose.
    if (!a.object) return;
    a.object->transform()->SetParent(a.parent ? a.parent->transform() : nullptr, false);
    a.object->transform()->SetLocalPosition(a.position);
    a = Adopted{};
}

void Module03SidePanel::ShowAdopted(size_t slot, bool show) {
    if (adopted[slot].object) adopted[slot].object->SetActive(show);
}

namespace {

IModule03AdoptedPanels* AdoptedPanels() { return engine::Service<IModule03AdoptedPanels>::Find(); }

}  // namespace

void Module03SidePanel::AdoptPanel1(bool adopt) {
    IModule03AdoptedPanels* panels = AdoptedPanels();
    Adopt(0, adopt && panels ? panels->Panel1() : nullptr, adopt, Vector3(-86, 50, 0));
}

void Module03SidePanel::AdoptPanel2(bool adopt) {
    IModule03AdoptedPanels* panels = AdoptedPanels();
    Adopt(1, adopt && panels ? panels->Panel2() : nullptr, adopt, Vector3(-86, 50, 0));
}

void Module03SidePanel::AdoptObject3(bool adopt) {
    IModule03AdoptedPanels* panels = AdoptedPanels();
    Adopt(2, adopt && panels ? panels->Object3() : nullptr, adopt, Vector3(0, 42, 0));
}

void Module03SidePanel::GiveBack() {
    engine::Handle<engine::GameObject> panel2 = adopted[1].object;
    AdoptPanel1(false);
    AdoptPanel2(false);
    AdoptObject3(false);
    if (panel2) panel2->SetActive(false);
    Teardown();
}

void Module03SidePanel::GiveBackAndRemove() {
    GiveBack();
    engine::Object::Destroy(gameObject());
}

void Module03SidePanel::Reload() {
    places.clear();
    std::vector<engine::Value> rows;
    for (const Module03Entry& e : shownEntries) {
        // A tracked entry without a place has nowhere to walk to: no row.
        if (!e.Position) continue;
        places.push_back(Module03Place{e.Name, e.Seconds, float((*e.Position)[0]), float((*e.Position)[1]),
                                       e.TargetMapId, e.ConfigValue});
        rows.emplace_back(places.back());
    }
    if (!list) return;
    list->Reload(std::move(rows));
    list->ResetList();
    dragEnabled = shownEntries.size() > kDragAbove;
    list->EnableDragArea(dragEnabled);
}

bool Module03SidePanel::HasChangedEntries() const {
    for (const Module03Entry& a : shownEntries)
        for (const Module03Entry& b : previousEntries)
            if (a.Id == b.Id && a.EndFlag != b.EndFlag) return true;
    return false;
}

void Module03SidePanel::RefreshFromTracked() {
    if (Module03Data::SelectedKind != 3 && Module03Data::SelectedKind != 4) return;
    auto* tracked = TrackedOfKind(Module03Data::SelectedKind);
    shownEntries = tracked ? *tracked : std::vector<Module03Entry>{};
    if (!previousEntries.empty()) rebuild = HasChangedEntries();
    previousEntries = shownEntries;
    if (rebuild) Reload();
    dragEnabled = shownEntries.size() > kDragAbove;
    if (list) list->EnableDragArea(dragEnabled);
}

void Module03SidePanel::SetBadge(bool shown) {
    NewsFlag = shown;
    RefreshBadge();
}

void Module03SidePanel::RefreshBadge() {
    if (!NewsFlag) {
        if (newsBadge) engine::Object::Destroy(newsBadge->gameObject());
        newsBadge = {};
        return;
    }
    if (newsBadge || !background || !modeButtons[1]) return;
    engine::Transform* t = modeButtons[1]->gameObject()->transform();
    engine::Transform* strip = t->parent();
    newsBadge = UIFactory::CreateButton(strip ? strip->gameObject() : root.get(), n::kModule03DotSprite, 0, 0);
    newsBadge->gameObject()->SetName(n::kModule03SideBadgeName);
    newsBadge->gameObject()->transform()->SetLocalPosition(t->localPosition() + Vector3(26, 6, 0));
    newsBadge->SetDepth(7);
    newsBadge->SetDimensions(15, 15);
}

void Module03SidePanel::SetMode(int32_t m) {
    mode = m;
    if (background) background->gameObject()->SetActive(m == 0);
    if (list) list->SetRootActive(m == 0);
    for (int32_t i = 0; i < 4; ++i)
        if (modeButtons[size_t(i)]) modeButtons[size_t(i)]->SetAlpha(i == m ? 1.0f : kUnselected);
    ShowAdopted(0, m == 1);
    ShowAdopted(1, m == 2);
    ShowAdopted(2, m == 3);
}

void Module03SidePanel::ToggleSlide(engine::GameObject*) {
    if (!root || !arrow) return;
    engine::Transform* arrowAt = arrow->gameObject()->transform();
    if (root->transform()->localPosition().x == kAwayX) {
        auto* tween = uikit::UIPositionTween::Begin(root.get(), 0.1f, Vector3(kOutX, kFrameY, 0));
        tween->method = uikit::UITweenEasing::EaseIn;
        tween->SetOnFinished(uikit::EventCallback([this] { SnapBack(); }, "SnapBack"));
        arrow->SetSpriteName(n::kModule03SideArrowOpenSprite);
        arrowAt->SetLocalPosition(Vector3(-320, 85, 0));
    } else {
        arrow->SetSpriteName(n::kModule03SideArrowClosedSprite);
        auto* tween = uikit::UIPositionTween::Begin(root.get(), 0.1f, Vector3(kAwayX, kFrameY, 0));
        tween->method = uikit::UITweenEasing::EaseIn;
        arrowAt->SetLocalPosition(Vector3(-538, 85, 0));
        if (scroller && scroller->clipPanel) restPosition = scroller->clipPanel->transform()->localPosition();
    }
}

void Module03SidePanel::SnapBack() {
    if (scroller && scroller->clipPanel)
        uikit::UIPanelSpring::Begin(scroller->clipPanel->gameObject(), restPosition, 100);
}

void Module03SidePanel::Nudge() {
    if (!modeButtons[0]) return;
    ++nudgeCount;
    const bool odd = nudgeCount % 2 == 1;
    // Modes 0, 3, 1, 2 in that order along the strip.
    const float at[4] = {odd ? -76.f : -75.f, odd ? 76.f : 77.f, odd ? 0.f : 1.f, odd ? 152.f : 153.f};
    for (size_t i = 0; i < 4; ++i) modeButtons[i]->gameObject()->transform()->SetLocalPosition(Vector3(at[i], 0, 0));
}

void Module03SidePanel::Tick() {
    // Without a list (a kind other than 3 or 4) there is nothing to count.
    if (!list || !list->ContentObject()) return;
    for (auto& cell : list->ContentObject()->GetComponentsInChildren<Module03PlaceCell>())
        if (cell) cell->SetSeconds(cell->seconds - 1);
}

void Module03SidePanel::GoToFixedPlace(engine::GameObject*) {
    if (framework::SceneContext::PeriodicActionRunning) {
        ui::PeriodicActionService::Instance().Stop();
        MainChannel()->AddListener(framework::EventChannel::TicksPerSecond, kIdleWaitValue,
                                   framework::ChannelListener(this, &Module03SidePanel::WaitIdleThenTravel), nullptr,
                                   -1);
        return;
    }
    TravelToFixedPlace();
}

void Module03SidePanel::WaitIdleThenTravel() {
    auto* scene = engine::Service<ui::IAutoPlayScene>::Find();
    if (scene && scene->LocalModelState() != 0) return;
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module03SidePanel::WaitIdleThenTravel));
    TravelToFixedPlace();
}

void Module03SidePanel::TravelToFixedPlace() {
    framework::IndexPair target;
    target.First = kFixedPlaceMap;
    target.X = kFixedPlaceX;
    target.Y = kFixedPlaceY;
    target.Last = scene::LocalPlayer::kModeMapPoint;
    ui::AutoTravel::pendingRequest = target;
    ui::AutoTravel::GoTo(target);
}

void Module03SidePanel::Teardown() {
    if (list) list->Destroy();
    list.reset();
    if (goButton) engine::Object::Destroy(goButton->gameObject());
    goButton = {};
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module03SidePanel::Tick));
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module03SidePanel::WaitIdleThenTravel));
    ticking = false;
}

void Module03SidePanel::OnDestroy() {
    Teardown();
    Module03Data::Instance().ClearTrackLists();
    if (current_.get() == this) current_ = {};
}

}  // namespace features
