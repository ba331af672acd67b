/*
 * Runs the content of one Module03 tab and keeps details, rewards, model and countdown in step
 * with the selected entry. ShowKind copies the tab's list from Module03Data, selects its first
 * entry and fills the grid; SelectEntry then switches within that copy without a reload. Both stop
 * the running countdown before they start the next. The action button turns the entry's kind into
 * a dialog, a trip or an Enter note, and enterArgs carries the request across the dialog.
 * BuildLayout has to run before ShowKind, which writes straight to the labels, so BuildPanel sends
 * its note only after the layout stands.
 */
#include "features/module03/Module03PanelBase.h"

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
#include "features/module03/Module03.h"
#include "features/module03/Module03EntryCell.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03Window.h"
#include "features/module03/Module03WindowKit.h"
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
#include "framework/text/IndexedFormat.h"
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
    // The tap area is this box in the label's local space, not the extent of its text, so the
    // centre has to suit the way the label is anchored.
    auto collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(size);
    collider->SetCenter(centre);
    uikit::UIEventRelay::Get(go)->onClick = onClick;
}

using ui::ConfigPath;
// Indexed by tab. The ids do not rise with the tab, so a title has to be changed at its tab's own
// position.
constexpr int32_t kTitles[6] = {110442, 110447, 110446, 110444, 110443, 110445};
constexpr int32_t kEmptyText = 110515, kLevelFormatShow = 110516, kDetail3Text = 110517, kNoCountdownText = 110518;
constexpr int32_t kLine1Text = 107803, kDetail1Text = 107804, kLinkText = 107805, kLevelText = 107806,
                  kCountText = 107807;
// This table and the next are indexed by an entry's kind, not by tab. In the next one kinds 1 and
// 3, which both travel, share a text, and so do kinds 0 and 4.
constexpr int32_t kLine2Texts[5] = {107808, 107809, 107810, 107811, 107812};
constexpr int32_t kActionTexts[5] = {107813, 107814, 107815, 107814, 107813};
constexpr int32_t kNoticeLocked = 110512, kNoticeNoCount = 110511, kNoticeBlocked = 110510, kNoticeLevel = 110513,
                  kNoticeCost = 110514, kNoticeLastPage = 100715;
// Both limits are inclusive: a level of 101 and a balance of 10 pass, 100 and 9 do not.
constexpr int32_t kEnterLevel = 101, kEnterCost = 10;
constexpr size_t kDragFrom = 8;
constexpr float kRetrySeconds = 0.5f;

// The static pointer keeps the table alive behind the raw pointer returned. A later call may
// replace it, so use the result at once and do not store it.
const framework::JsonValue* EntryTable() {
    static std::shared_ptr<const framework::JsonValue> kept;
    kept = framework::ConfigTables::Instance().Get(n::kModule03EntryTable);
    return kept.get();
}

// The path is the id followed by the suffix: id 12 with ".level" reads "12.level". A missing value
// comes back as an empty string, which LevelText shows as "--".
std::string Cfg(const Module03Entry& e, const char* suffix) {
    return ConfigPath::GetString(EntryTable(), std::to_string(e.Id) + suffix).value_or("");
}

std::string FormatText(int32_t id, const std::vector<std::string>& args) {
    return framework::FormatIndexedSafe(TextTable::GetTextById(id), args);
}

void Notice(int32_t text) { ui::NoticeManager::Instance().Show(TextTable::GetTextById(text)); }

}  // namespace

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

// A number up to 999 is shown as it stands, while a larger one is split at the thousands for the
// format text: 12045 gives the arguments "12" and "45". The remainder is not padded with zeros.
std::string Module03PanelBase::LevelText(const std::string& configured, int32_t formatText) {
    if (configured.empty()) return n::kModule03NoLevel;
    const int32_t v = int32_t(ConfigPath::ParseInteger(configured, INT32_MIN, INT32_MAX));
    if (v >= -999 && v <= 999) return std::to_string(v);
    return FormatText(formatText, {std::to_string(v / 1000), std::to_string(v % 1000)});
}

// The first call builds the panel. The rest waits for modelLoaded, which LoadModelAt sets as soon
// as it has created a view, whether or not the model itself has arrived.
void Module03PanelBase::Activate() {
    if (!built) BuildPanel();
    // The countdown and the refresh once a model has been placed.
    if (!modelLoaded) return;
    // The time left is worked out anew from the server's clock instead of resuming the old count.
    // With Seconds 600, TimeBase 1000 and ServerTime 1240 it is 360 seconds.
    if (const Module03Entry* e = Selected()) {
        StopCountdown();
        StartCountdown(e->Seconds + Module03Data::Instance().TimeBase - framework::SceneContext::ServerTime,
                       e->EndFlag);
    }
    if (NeedsRefresh()) {
        // The flag is cleared before the refresh, so a request raised while RefreshKind runs is
        // kept for the next activation.
        SetNeedsRefresh(false);
        RefreshKind(GetKind());
    }
}

void Module03PanelBase::BuildLayout() {
    // The coordinates below are local to the panel; a scale of 1 lets them count in the parent's
    // units.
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
    // The position is written again after the pivot change, so the label's top left corner stands
    // at 753, -67 whatever that change did. The fourth detail line and the empty text are handled
    // the same way, the latter by its centre.
    countdownLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    countdownLabel->transform()->SetLocalPosition(engine::Vector3(753, -67, 0));
    countdownLabel->SetOverflowMethod(2);
    frameA = sprite(n::kModule03FrameA, 443, -258, 508, 470, 1);
    frameB = sprite(n::kModule03FrameB, 442, -204, 490, 348, 2);
    frameC = sprite(n::kModule03FrameA, 862, -256, 300, 470, 2);
    // The button starts with kind 0's text; SetKindLook replaces it to suit the entry shown.
    actionButton = UIFactory::CreateWidget(go, TextTable::GetTextById(kActionTexts[0]), 628, -423, 103, 60, 22);
    actionButton->SetDepth(1);
    actionButton->SetLabelEffect(0, 0, 0, 0, 0);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module03PanelBase::OnActionClicked);
    levelLabel = label(753, -108, 3, n::kModule03LevelName);
    countLabel = label(753, -139, 3, n::kModule03CountName);
    detailLabel1 = label(753, -46, 3, n::kModule03Detail1Name);
    itemLinkLabel = label(753, -135, 3, n::kModule03LinkName);
    // A box 138 wide centred at 70 reaches from 1 to 139 to the right of the label's position. The
    // note's box below is centred at 0 and reaches 100 to either side.
    TapArea(itemLinkLabel->gameObject(), engine::Vector3(138, 40, 0), engine::Vector3(70, 0, 0),
            uikit::UIObjectEventHandler::Callback(this, &Module03PanelBase::OnItemLinkClicked));
    detailLabel3 = label(753, -77, 3, n::kModule03Detail3Name);
    detailLabel3->SetDimensions(251, 40);
    detailLabel3->SetOverflowMethod(3);
    detailLabel4 = label(857, -67, 3, n::kModule03Detail4Name);
    detailLabel4->SetDimensions(134, 40);
    detailLabel4->SetPivot(uikit::UIElementPivot::TopLeft);
    detailLabel4->transform()->SetLocalPosition(engine::Vector3(857, -67, 0));
    detailLabel4->SetOverflowMethod(3);
    emptyLabel = label(447, -201, 3, n::kModule03EmptyName);
    emptyLabel->SetPivot(uikit::UIElementPivot::Center);
    emptyLabel->transform()->SetLocalPosition(engine::Vector3(447, -201, 0));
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
    // These lie at depth 2, so dividers 4 and 5, placed at almost the same spots with depth 3, are
    // drawn over them.
    tabButtonA = sprite(n::kModule03TabButtonSprite, 872, -273, 195, 32, 2);
    tabButtonB = sprite(n::kModule03TabButtonSprite, 872, -179, 195, 32, 2);
    // The order has to match the columns of kKindVisibility, because ApplyVisibility pairs the two
    // by index. A label added or moved here needs the same change in every row of that table.
    detailLabels = {detailLabel1, itemLinkLabel, detailLabel3, detailLabel4, levelLabel, countLabel, countdownLabel};
    // From here on Activate no longer builds, and OnDestroy knows that there are dividers to
    // destroy and a bundle to release.
    built = true;
}

// The views go first, so ShowModel finds none under the entry's id and loads it anew. ShowKind
// then selects the first entry again, whichever was selected before.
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
    // A DetailId of 0 marks an entry without a detail, and the tap does nothing.
    if (!e || e->DetailId == 0) return;
    if (!ui::ComponentRegistry::Instance().Contains(n::kModule03DetailWindowName)) {
        engine::Debug::Log("Module03: no detail window to show detail " + std::to_string(e->DetailId));
        return;
    }
    // The detail window's arguments travel in static fields, not in the request, so they have to
    // be set before the open note is sent.
    DetailWindowArgs::Id = e->DetailId;
    DetailWindowArgs::Mode = 2;
    // The model stays hidden until something activates it again, as ShowCurrentModel does.
    if (auto it = models.find(selectedId); it != models.end() && it->second) it->second->gameObject()->SetActive(false);
    framework::WindowOpenRequest request;
    request.windowName = n::kModule03DetailWindowName;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

// Null only while the list is empty: an id that is not in it falls back to the first entry, since
// IndexOfEntry then returns 0. The pointer leads into listData and must not be kept across
// ShowKind, which refills that list.
const Module03Entry* Module03PanelBase::Selected() {
    if (listData.empty()) return nullptr;
    return &listData[size_t(IndexOfEntry(selectedId))];
}

// Fills the labels whether or not the kind shows them; ApplyVisibility decides that on its own.
// State, count and note come from the entry itself, the other texts from the configuration by its
// id.
void Module03PanelBase::FillDetails(const Module03Entry& e, int32_t levelFormat) {
    const std::string level = LevelText(Cfg(e, n::kModule03LevelPath), levelFormat);
    line1Label->SetText(FormatText(kLine1Text, {Cfg(e, n::kModule03Line1Path)}));
    detailLabel1->SetText(FormatText(kDetail1Text, {Cfg(e, n::kModule03Detail1Path)}));
    detailLabel4->SetText(Cfg(e, n::kModule03Detail4Path));
    itemLinkLabel->SetText(FormatText(kLinkText, {Cfg(e, n::kModule03LinkPath)}));
    levelLabel->SetText(FormatText(kLevelText, {level}));
    // State 2 is an entry locked by the player's level, so the level line turns red for it and
    // white for the others.
    levelLabel->SetColor(e.State == 2 ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
    countLabel->SetText(FormatText(kCountText, {std::to_string(e.Count), Cfg(e, n::kModule03CountPath)}));
    noteLabel->SetText(e.Note);
}

std::shared_ptr<framework::ItemData> Module03PanelBase::RewardItem(const framework::JsonValue& element) {
    std::shared_ptr<framework::ItemData> item;
    // An exception ends here and counts as no item, so one bad reward element leaves its icon
    // empty and the other rewards still appear.
    try {
        item = ui::ItemUtil::GetItemData(ConfigPath::GetString(&element, n::kModule03RewardIdKey).value_or(""));
    } catch (const std::exception&) {}
    if (!item) return nullptr;
    item->Container = kRewardContainer;
    // The record is put together from the item's own level and quality, for a single piece;
    // statKeyIndex is 1 for ids that StatKeys lists and 0 for the others.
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
    // Without a reward list the pointer is null, and the loop below clears every icon.
    const framework::JsonArray* list = e.Rewards ? e.Rewards->TryArray() : nullptr;
    // The six icons are made once and refilled: making new ones on every
    // kind shown would stack them over the old ones.
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        if (!rewardCells[i]) {
            // Three icons to a row, 86 apart. Icon 4 lies in column 1 of row 1, at x = 788 + 86 =
            // 874 and y = -345 - 86 = -431.
            const float x = 788 + 86 * float(i % 3), y = -345 - 86 * float(i / 3);
            rewardCells[i] = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), x, y, 0);
            rewardCells[i]->SetContextKind(12);
            rewardCells[i]->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
            rewardCells[i]->SetDepth(3);
        }
        // A reward list shorter than six leaves the other icons empty.
        std::shared_ptr<framework::ItemData> item;
        if (list && i < list->size()) item = RewardItem((*list)[i]);
        // An empty item is passed on as well, because that is what removes the picture left by the
        // entry shown before.
        rewardCells[i]->SetOrClearData(item);
    }
}

void Module03PanelBase::ShowKind(int32_t kind) {
    // Kept before any check, since RetryShowKind has no argument and reads the tab from here.
    shownKind = kind;
    if (kind < 0 || kind >= Module03Data::TabCount) return;
    // This is a copy: the rewards attached below do not reach Module03Data, and lists stored there
    // later show up only when ShowKind runs again.
    entries = Module03Data::Instance().EntriesByKind()[size_t(kind)];
    if (entries.empty()) {
        emptyLabel->gameObject()->SetActive(true);
        emptyLabel->SetText(TextTable::GetTextById(kEmptyText));
        if (Module03Window* window = Module03Window::Instance(); window && window->TabDots.size() > 3)
            window->TabDots[3]->gameObject()->SetActive(false);
        // Gives the entries half a second to arrive. RetryShowKind sets retried, so a list that is
        // still empty then schedules no further attempt. The method is named by a string, which
        // has to follow if it is renamed.
        if (!retried) Invoke("RetryShowKind", kRetrySeconds);
        return;
    }
    emptyLabel->gameObject()->SetActive(false);
    for (size_t i = 0; i < entries.size(); ++i) {
        const framework::JsonValue* node =
            ConfigPath::GetNode(EntryTable(), std::to_string(entries[i].Id) + n::kModule03RewardPath);
        // The node is copied into a value of its own, so the entry does not depend on how long the
        // table behind EntryTable lives. A node that is missing or not an array gives null.
        entries[i].Rewards = node && node->IsArray() ? std::make_shared<framework::JsonValue>(*node) : nullptr;
    }
    FillDetails(entries[0], kLevelFormatShow);
    selectedId = entries[0].Id;
    SetKindLook(entries[0].Kind);
    listData.clear();
    // Taken by value on purpose: each copy gets the first entry's id as SelectedId, from which the
    // cells decide who shows the frame, and is then moved into listData.
    for (Module03Entry e : entries) {
        e.SelectedId = entries[0].Id;
        listData.push_back(std::move(e));
    }
    std::vector<engine::Value> rows;
    for (const Module03Entry& e : listData) rows.emplace_back(e);
    entryList->Reload(std::move(rows));
    entryList->ResetList();
    // Seven entries turn dragging off; eight leave it as it is.
    if (entries.size() < kDragFrom) entryList->EnableDragArea(false);
    ShowModel(entries[0].Id);
    ShowRewards(entries[0]);
    StopCountdown();
    StartCountdown(entries[0].Seconds + Module03Data::Instance().TimeBase - framework::SceneContext::ServerTime,
                   entries[0].EndFlag);
}

void Module03PanelBase::RetryShowKind() {
    // Set before ShowKind runs, which would otherwise schedule the next retry on an empty list.
    retried = true;
    emptyLabel->gameObject()->SetActive(false);
    ShowKind(shownKind);
}

void Module03PanelBase::SelectEntry(int32_t id) {
    // Picking the same id again ends here, so the model, the rewards and the countdown are not set
    // up a second time.
    if (selectedEntryId == id) return;
    selectedEntryId = id;
    selectedId = id;
    ShowModel(id);
    // The frame is moved directly on the cells present in the list, so the rows are not reloaded.
    if (entryList && entryList->GetList())
        for (const auto& cell : entryList->GetList()->GetComponentsInChildren<Module03EntryCell>())
            cell->SetSelected(cell->entryId == id);
    // Selected looks up selectedId, so it has to come after the assignment above.
    const Module03Entry* e = Selected();
    if (!e) return;
    FillDetails(*e, kLevelFormatShow);
    SetKindLook(e->Kind);
    StopCountdown();
    StartCountdown(e->Seconds + Module03Data::Instance().TimeBase - framework::SceneContext::ServerTime, e->EndFlag);
    ShowRewards(*e);
}

void Module03PanelBase::SetKindLook(int32_t kind) {
    // The bounds protect the two text tables, which have five places each. An entry of another
    // kind keeps the look of the one before it.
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

// A hit also records selectedIndex. A miss returns 0, which cannot be told from a hit on the first
// entry, so the caller has to make sure that the list is not empty before using the result.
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
    // With no time left no timer is started. The text then depends on the flag: nonzero says that
    // the entry has ended, 0 that it has no countdown.
    if (seconds < 1) {
        countdownLabel->SetText(endFlag != 0 ? TextTable::GetText(n::kModule03TextEnded)
                                             : TextTable::GetTextById(kNoCountdownText));
        return;
    }
    countdownLabel->SetText(
        framework::FormatIndexedSafe(TextTable::GetText(n::kModule03TextCountdown),
                                     {framework::DateTimeText::Instance().FormatHourMinSec(seconds)}));
    // Adds the tick without removing an earlier one, which is why callers run StopCountdown first;
    // a second listener would make the count run too fast.
    MainTimer()->Add(1, 0, framework::ChannelListener(this, &Module03PanelBase::OnCountdownTick));
}

void Module03PanelBase::StopCountdown() {
    // The listener is built afresh from the same object and method, and this pair is what
    // identifies the one to remove. The call also happens with no countdown running, as on the
    // first ShowKind.
    MainTimer()->Remove(framework::ChannelListener(this, &Module03PanelBase::OnCountdownTick));
}

void Module03PanelBase::OnCountdownTick() {
    // The test uses the value before the step. From 2 the ticks show 1, then 0, and the third
    // finds 0, writes the ended text and removes the timer.
    const int32_t before = remainingSeconds--;
    if (!countdownLabel) return;
    if (before < 1) {
        countdownLabel->SetText(TextTable::GetText(n::kModule03TextEnded));
        StopCountdown();
        return;
    }
    countdownLabel->SetText(
        framework::FormatIndexedSafe(TextTable::GetText(n::kModule03TextCountdown),
                                     {framework::DateTimeText::Instance().FormatHourMinSec(remainingSeconds)}));
}

void Module03PanelBase::OnActionClicked(engine::GameObject*) {
    const Module03Entry* e = Selected();
    if (!e) return;
    Module03Data::SelectedKind = e->Kind;
    engine::PlayerPrefs::SetInt(n::kModule03PrefSelectedKind, e->Kind);
    // Kept in a member because the dialog's callbacks run after this method has returned. The
    // second value is the kind plus one: kind 0 sends 1, kind 4 sends 5.
    enterArgs = Module03Enter{e->Id, e->Kind + 1};
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    auto travel = [&] {
        // An entry without a position has nowhere to travel to, so kinds 1 and 3 then start no
        // trip.
        if (!e->Position) return;
        framework::IndexPair target;
        target.First = e->TargetMapId;
        target.X = float((*e->Position)[0]);
        target.Y = float((*e->Position)[1]);
        target.Last = scene::LocalPlayer::kModeMapPoint;
        // Stored before GoTo is called, so whatever that call sets off already finds the request.
        ui::AutoTravel::pendingRequest = target;
        ui::AutoTravel::GoTo(target);
    };
    switch (e->Kind) {
        case 0: {
            const auto row = ItemCatalog::Instance().GetRow(n::kModule03CostItem);
            // A row with an amount of 0 counts as not owned. The result picks both the question
            // asked and the method that answers it, so the two have to change together.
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
            // Kind 3 travels like kind 1 but also leaves its target in TravelPosition.
            if (e->Position) TravelPosition = engine::Vector2(float((*e->Position)[0]), float((*e->Position)[1]));
            travel();
            break;
        case 2:
            // The first condition that fails decides the notice, so a locked entry with no count
            // left reports the lock. The Enter note goes out only when none applies.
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
            // Without a local player the level notice appears, as it does for a level of 100 or
            // less.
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

// Compares the balance with the cost but takes nothing from it. A missing local player counts as a
// balance of 0 and leads to the cost notice.
void Module03PanelBase::ConfirmEnterWithCost() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t amount = own ? own->OwnBalances.value1 : 0;
    if (amount >= kEnterCost && enterArgs)
        framework::Send(framework::AppFacade::Instance(), Module03Note::Enter, *enterArgs);
    else
        Notice(kNoticeCost);
}

void Module03PanelBase::RequestNextPage() {
    // The test uses the counter before the step and the note carries it after. With a limit of 3,
    // a counter of 2 requests page 3, and the next call shows the last-page notice.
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
    // Built once, on the first call. Ids in one row share a placement, the first row holding the
    // id wins, and an id found in none gets a default Module03Placement.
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
    // A view made earlier is only switched on again, with the others switched off, so going back
    // to an entry loads nothing.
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
    // Read after ModelName because it falls back on it. Id 503001001 without a row gets
    // "503001001" as its model name and as its prefab name.
    const std::string prefab =
        ConfigPath::GetString(table.get(), key + n::kModule03ModelPrefabPath).value_or(*record->ModelName);
    const Module03Placement p = PlacementOf(id);
    // Each view has a holder object of its own, and this is the object that DestroyModels destroys
    // and that the selection switches on and off.
    engine::Handle<engine::GameObject> holder = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    auto view = holder->AddComponent<ui::ScalableView>();
    view->prefabName = prefab;
    view->SetAssetPath(framework::AssetPaths::BundlePath(*record->ModelName, record->GetModelFolder()));
    view->SetLocalPosition(p.position.x, p.position.y, p.position.z);
    view->transform()->SetLocalScale(Vector3(p.scale, p.scale, p.scale));
    view->transform()->SetLocalRotation(engine::Quaternion::Euler(p.rotation.x, p.rotation.y, p.rotation.z));
    view->onLoaded = engine::Callback<void()>(this, &Module03PanelBase::OnModelPlaced);
    // Entered whether or not the model has arrived, so another ShowModel for this id switches this
    // view instead of creating a second one.
    models[id] = view;
    modelLoaded = true;
    for (auto& [other, shown] : models)
        if (shown) shown->gameObject()->SetActive(other == id);
}

// A placed model takes the panel's layer, which the window's camera draws.
void Module03PanelBase::OnModelPlaced() {
    // The callback does not say which view has loaded, so all are gone through. Those still
    // without an instance are skipped, and setting the same layer again changes nothing.
    for (auto& [id, view] : models)
        if (view && view->modelInstance) uikit::UITools::SetLayer(view->modelInstance.get(), gameObject()->layer());
}

// Brings back the model that OnDetailClicked has hidden. It never loads one; with no view for the
// selected entry it only logs.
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
    // Destroying the objects leaves their ids in the map, where ShowModel would still find them
    // and load nothing.
    models.clear();
}

std::string Module03PanelBase::DividerBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule03DividerBundle, n::kModule03DividerFolder);
}

std::string Module03PanelBase::DividerPath(const char* picture) {
    return framework::AssetPaths::BundlePathMapped(n::kModule03DividerBundle, picture, n::kModule03DividerFolder);
}

void Module03PanelBase::OnDestroy() {
    // Comes first, so the timer holds no listener into a panel that is going away.
    StopCountdown();
    if (entryList) entryList->Destroy();
    entryList.reset();
    // A panel that was never built has no dividers and no divider bundle to give back.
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
    // Kind 2 gives "Module03Panel2"; a negative kind has no name.
    return kind >= 0 ? n::kModule03PanelClassPrefix + std::to_string(kind) : std::string();
}

template <int32_t Tab>
void Module03Panel<Tab>::BuildPanel() {
    // The widgets have to exist before either note goes out, since what the note sets off may lead
    // to ShowKind.
    BuildLayout();
    // Tab 0 always asks for the entries. Another tab asks only when the start tab is not 0: with
    // start tab 0, tab 2 sends ShowPanel with 2 instead.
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

// The six tabs the module registers.
template class Module03Panel<0>;
// BuildPanel is defined in this .cpp, so other sources can link only against the tabs instantiated
// here; a further tab needs its own line.
template class Module03Panel<1>;
template class Module03Panel<2>;
template class Module03Panel<3>;
template class Module03Panel<4>;
template class Module03Panel<5>;

}  // namespace features
