/*
 * Builds and drives Module73's window: a main view with a model preview, a level summary and a tab
 * bar of two item pages and one data page. Cells turn clicks into notifications, and the window's
 * public methods pass incoming data down to the main view, which hands it to the page it belongs
 * to. The entries, the look snapshot drawn by the preview and the selected item are static members
 * of Module73Controller, shared by cells, pages and view. The mediator is registered after the
 * content is built and removed again in Close.
 */
#include "features/module73/Module73Window.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module20/Module20Data.h"
#include "features/module73/Module73Names.h"
#include "features/module73/Module73Popups.h"
#include "features/text/IndexedFormat.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0948.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kPivotTopLeft = 0, kWindowPivotTop = 1, kWindowPivotCentre = 4;
const engine::Color kStateColour{1, 0.5f, 0.25f, 1};
const engine::Color kGreyColour{0.5f, 0.5f, 0.5f, 1};

// ---- the window
constexpr int32_t kWindowW = 974, kWindowH = 535;
constexpr float kShortcutX = -140, kShortcutY = 30;
constexpr int32_t kShortcutGroup = 9;
constexpr float kMainViewX = -1, kMainViewY = -7;
constexpr float kTitleX = 176, kTitleY = -79;
constexpr int32_t kTitleW = 70, kTitleH = 34;
constexpr float kPanelFrameX = 223, kPanelFrameY = -336;
constexpr int32_t kPanelFrameW = 382, kPanelFrameH = 478;
constexpr float kFooterX = 230, kFooterY = -443;
constexpr int32_t kDataIconW = 235, kDataIconH = 65;
constexpr int32_t kModelTurn = 30;
// ---- the main view
constexpr int kLevelX = 129, kLevelY = -532, kWindowButtonW = 125, kWindowButtonH = 60, kWindowButtonFont = 24;
constexpr int32_t kLevelSizeW = 120, kLevelSizeH = 55;
constexpr int kSummaryX = 42, kSummaryY = -489;
constexpr float kBarX = 110, kBarY = -488;
constexpr int32_t kBarW = 270, kBarH = 25;
constexpr float kValueX = 214, kValueY = -119;
constexpr float kDataIconX = 222, kDataIconY = -162;
constexpr int32_t kStatsW = 125, kStatsH = 55;
constexpr int32_t kStatsX = 318, kStatsY = -532, kStatsDataX = 221, kStatsDataY = -515;
constexpr float kModelX = 230, kModelY = -430, kModelLowY = -440, kModelZ = -250;
constexpr int32_t kPagesX = 434, kPagesY = -104, kPagesW = 544, kPagesH = 406;
constexpr float kStatsPanelX = 220, kStatsPanelY = -345, kStatsPanelZ = -500;
// ---- the attribute panel
constexpr int32_t kPanelW = 315, kPanelH = 262, kTitleBarW = 285, kTitleBarH = 35;
// Used for the bar and for the title label, so the text stays on the bar when this changes.
constexpr float kTitleBarY = 95;
constexpr int32_t kPanelQueue = 3400;
// ---- the list pages
constexpr float kListClipX = 264, kListClipY = -156, kListClipW = 528, kListClipH = 390;
// ---- the data page
constexpr float kDataClipX = 120, kDataClipY = -193, kDataClipW = 280, kDataClipH = 386;
// ---- the entry cell
constexpr float kCellFrameX = 88, kCellFrameY = -55;
constexpr int32_t kCellFrameW = 170, kCellFrameH = 178;
// Number of updates a state 3 cell keeps its placeholder while it waits for the item's counters;
// after that it shows the caption of its group.
constexpr int32_t kCaptionFrames = 30;

std::string WindowText(int32_t id) { return TextTable::GetTextById(id); }
std::string WindowDec(int64_t v) { return std::to_string(v); }
// Empty text, text that does not start with a number and numbers too large for an int all give 0
// instead of an exception. std::stoi stops at the first character that is no digit, so "12ab"
// gives 12.
int32_t WindowIdNumber(const std::string& text) {
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

void Post(const framework::NotificationDef<>& def) { framework::Send(AppFacade::Instance(), def); }
// The argument is converted explicitly to the body type T of the definition, so a call may pass
// anything T can be constructed from.
template <class T, class B>
void Post(const framework::NotificationDef<T>& def, B&& body) {
    framework::Send(AppFacade::Instance(), def, T(std::forward<B>(body)));
}

void OpenNamedWindow(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// The result points into the own character's data and is null while there is no such character.
// Callers fetch it anew for each use and show 0 when it is missing.
Module73Items* OwnItems() {
    framework::LocalPlayerData* own = Module73Controller::Own();
    return own ? &Module73ItemsOf(*own) : nullptr;
}

// Null has three causes: no own character, nothing stored under the data slot, or an empty pointer
// stored there.
const Module73Data* OwnCurrent() {
    Module73Items* items = OwnItems();
    if (!items) return nullptr;
    auto it = items->Items.find(Module73Controller::DataSlot());
    return it == items->Items.end() ? nullptr : it->second.get();
}

}  // namespace

// ---------------------------------------------------------------- entry cell

void Module73EntryCell::Build() {
    // The handler, the released flag and the configuration nodes are set on each Build. The
    // widgets further down are created only while the cell has no frame button.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module73EntryCell::OnCellClick);
    released = false;
    ListCell::Build();
    itemConfig = ItemConfigRoot::Get().get();
    const framework::JsonValue* node = config::NodeAt(Module73Controller::GetViewConfig(), n::kModule73GroupListPath);
    // Only an array is kept; with a null groupNode FindGroup answers 2 for every id.
    groupNode = node && node->IsArray() ? node : nullptr;
    engine::GameObject* go = gameObject();
    if (frameButton) return;
    frameButton = UIFactory::CreateButton(go, n::kModule73CellFrameSprite, kCellFrameX, kCellFrameY);
    frameButton->SetDimensions(kCellFrameW, kCellFrameH);
    if (!iconCell) {
        iconCell = UIFactory::AddChildComponent<ui::ItemIconCell>(go, 0, 0, 0);
        iconCell->gameObject()->SetName(n::kModule73CellIconName);
        iconCell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        iconCell->SetShowMode(2);
        iconCell->SetPosition(85, -50, -1);
        iconCell->ShowCountLabel(false);
        iconCell->SetContextKind(7);
        iconCell->tapEnabled = false;
        iconCell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module73EntryCell::OnIconClick);
    }
    if (!nameLabel) {
        nameLabel = UIFactory::CreateLabel(go, n::kModule73CellPlaceholder, 0, 0, 100, 30, 20);
        nameLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
        nameLabel->gameObject()->SetName(n::kModule73CellNameLabel);
        nameLabel->SetPivot(kWindowPivotCentre);
        nameLabel->SetAlignment(2);
        nameLabel->SetEffectStyle(1);
        nameLabel->transform()->SetLocalPosition(Vector3(85, 10, 0));
    }
    if (!stateLabel) {
        stateLabel = UIFactory::CreateLabel(go, n::kModule73CellPlaceholder, 0, 0, 100, 30, 20);
        stateLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
        stateLabel->gameObject()->SetName(n::kModule73CellStateLabel);
        stateLabel->SetFontSize(18);
        stateLabel->SetPivot(kWindowPivotTop);
        stateLabel->SetAlignment(2);
        stateLabel->SetOverflowMethod(0);
        stateLabel->SetDimensions(150, 40);
        stateLabel->SetEffectStyle(1);
        stateLabel->SetSpacingX(-1);
        stateLabel->transform()->SetLocalPosition(Vector3(85, -99, 0));
    }
}

void Module73EntryCell::HookB(const engine::Value& row) { SetData(row); }

// An entry without a record counts as state 0, which matches no case in SetData's switch and so
// leaves the caption empty.
int32_t Module73EntryCell::State() const {
    const Module73Item* record = Module73ItemOf(entry.get());
    return record ? record->state : 0;
}

// Draws one row: asks for counters, makes an item from the entry, clears what the previous row
// left and then sets the caption for the state. A row that holds no entry, or a cell already
// released, returns before anything is requested or drawn.
void Module73EntryCell::SetData(const engine::Value& row) {
    const auto* e = row.TryAs<std::shared_ptr<ItemGroupEntry>>();
    entry = e ? *e : nullptr;
    if (!entry || released) return;
    Module73Item* record = Module73ItemOf(entry.get());
    // Each drawing of an entry asks for its item's current counters.
    Post(Module73Note::SendMsg0451, WindowIdNumber(entry->id));
    // The counters known at this moment travel with the item as its shop record.
    // RefreshDetailRecord writes newer ones into the same record before a click opens a window.
    auto detail = std::make_shared<Module20Record>();
    detail->itemId = WindowIdNumber(entry->id);
    detail->kind = 3;
    if (record) {
        detail->remaining = record->counterA;
        detail->limitTotal = record->counterB;
    }
    // An item marked as coming from the server is fetched by its id; the other entries, including
    // those without a record, are wrapped by the catalog.
    std::shared_ptr<framework::ItemData> made;
    if (record && record->fromServer)
        made = ui::ItemUtil::GetItemDataFor(entry->id);
    else
        made = ItemCatalog::Instance().WrapItem(entry);
    if (made) made->shopRecord = detail;
    item = made;
    // Every part is set on every row: a reused cell shows nothing of its
    // previous row.
    captionFrames = -1;
    iconFrames = -1;
    if (stateLabel) stateLabel->SetText("");
    // Without an item the row is blanked completely and nothing below runs, so the code after this
    // may use item freely.
    if (!item) {
        if (iconCell) iconCell->SetOrClearData(nullptr);
        if (nameLabel) nameLabel->SetText("");
        return;
    }
    // Drawing the row of the item the character already wears in this group posts TryItem for it.
    // The slot may be absent or hold an empty pointer, so both are checked before the ids are
    // compared.
    if (record) {
        if (framework::LocalPlayerData* own = Module73Controller::Own()) {
            auto worn = own->ItemsA.find(record->groupId);
            if (worn != own->ItemsA.end() && worn->second && worn->second->IdText == item->IdText)
                Post(Module73Note::TryItem, item);
        }
    }
    if (auto* general = dynamic_cast<framework::GeneralItemData*>(item.get())) general->generalValues[10] = 0;
    if (iconCell) iconCell->SetOrClearData(item);
    if (nameLabel) nameLabel->SetText(ui::ItemUtil::ColoredNameById(item->IdText));
    const int32_t value = record ? record->value : 0;
    // In state 2 a value of 45 is printed as it stands with text 101007, while 60 and above go
    // through the hour formatter with text 101008. States 5 and 6 both show the configured line, 6
    // in grey. State 0 and unknown numbers keep the empty caption set above.
    switch (State()) {
        case 2:
            stateLabel->SetColor(kStateColour);
            stateLabel->SetText(
                value > 59 ? TextFormat(WindowText(101008),
                                        {framework::DateTimeText::Instance().FormatDurationHours(value, false)})
                           : TextFormat(WindowText(101007), {WindowDec(value)}));
            if (iconCell) iconCell->SetHighlight(false);
            break;
        case 3:
            // The placeholder marks the caption as pending. Setting captionFrames to 0 starts the
            // wait in Update, and FinishCaption later replaces only this exact text.
            stateLabel->SetText(n::kModule73CellPlaceholder);
            captionFrames = 0;
            iconFrames = 0;
            break;
        case 4:
            stateLabel->SetColor(kStateColour);
            stateLabel->SetText(WindowText(101006));
            if (iconCell) iconCell->SetHighlight(false);
            break;
        case 5:
            stateLabel->SetColor(kStateColour);
            stateLabel->SetText(GetConfigLine(item->IdText));
            if (iconCell) iconCell->SetHighlight(false);
            break;
        case 6:
            stateLabel->SetColor(kGreyColour);
            stateLabel->SetText(GetConfigLine(item->IdText));
            iconFrames = 0;
            break;
        default:
            break;
    }
    // This stands after the switch because the worn item gets its frame and badge in whatever
    // state it is.
    if (Module73Controller::WornInLookSlot(item->IdText)) {
        Module73Controller::ShowTallFrame(gameObject(), true, 0);
        Module73Controller::ShowBadge(gameObject(), true, 0);
    }
}

void Module73EntryCell::Update() {
    ListItemView::Update();
    // From 0 the first Update counts to 1 and the second to 2, which applies the selected look
    // once and parks the counter at -1. The icon has thus had its data for a full update before
    // the look is set.
    if (iconFrames >= 0 && ++iconFrames > 1) {
        iconFrames = -1;
        if (iconCell) iconCell->SetSelectedLook(true);
    }
    // A negative captionFrames means no caption is pending, so most cells stop here.
    if (captionFrames < 0 || !entry) return;
    // The record is looked up by id instead of being read from entry, so it is also found when the
    // table's entry was replaced after this row was drawn.
    auto it = Module73Controller::entryTable.find(entry->id);
    const Module73Item* record =
        it != Module73Controller::entryTable.end() ? Module73ItemOf(it->second.get()) : nullptr;
    // A positive counter ends the wait with the group caption, and 0 or -1 ends it with an empty
    // one. Without a record, or with another negative counter, the cell waits until the 30th
    // update and then takes the group caption.
    if (record && record->counterA > 0) {
        FinishCaption();
    } else if (record && (record->counterA == 0 || record->counterA == -1)) {
        // The text is cleared first, so FinishCaption no longer finds the placeholder and only
        // stops the wait.
        if (stateLabel) stateLabel->SetText("");
        FinishCaption();
    } else if (++captionFrames >= kCaptionFrames) {
        FinishCaption();
    }
}

// Ends the wait in any case, but writes the group caption only over the placeholder. A caption set
// by something else in the meantime is kept.
void Module73EntryCell::FinishCaption() {
    captionFrames = -1;
    if (!stateLabel || !entry || stateLabel->GetText() != n::kModule73CellPlaceholder) return;
    const int32_t group = FindGroup(entry->id);
    // The clamp keeps the index within 0 to 2 even when the configuration has more than three
    // groups: an id in the fifth one has index 4 and takes caption 2.
    stateLabel->SetText(WindowText(kGroupCaptions[std::clamp(group, 0, 2)]));
}

// Brings the shop record that SetData attached up to the counters now in entryTable, so that a
// window opened by the click is given current amounts. If either the shop record or the table's
// record is missing, nothing is written.
void Module73EntryCell::RefreshDetailRecord() {
    if (!item) return;
    auto record = Module20RecordOf(*item);
    auto it = Module73Controller::entryTable.find(item->IdText);
    const Module73Item* state = it != Module73Controller::entryTable.end() ? Module73ItemOf(it->second.get()) : nullptr;
    if (!record || !state) return;
    record->remaining = state->counterA;
    record->limitTotal = state->counterB;
    record->fromModule73 = true;
}

// A click on the item already tried takes it off again: the frame, the badge and its place in the
// snapshot go, and message 0380 is posted. A click on any other item puts it on. States 3 and 6
// never take the first path, so repeated clicks there just show the item again.
void Module73EntryCell::OnCellClick(engine::GameObject*) {
    if (!item) return;
    RefreshDetailRecord();
    const Module73Item* record = Module73ItemOf(entry.get());
    const int32_t group = record ? record->groupId : 0;
    const int32_t state = State();
    const auto& tried = Module73MainView::triedItem;
    if (tried && tried->IdText == item->IdText && state != 3 && state != 6) {
        Module73Controller::ShowTallFrame(gameObject(), false, 0);
        Module73Controller::ShowBadge(gameObject(), false, 0);
        Module73Controller::lookSnapshot.erase(group);
        Post(Module73Note::SendMsg0380, item);
        Module73MainView::triedItem.reset();
        return;
    }
    // The snapshot has to be written before ShowItem is posted, because the preview draws from the
    // snapshot and not from the item it is given. An item that is no general item leaves an empty
    // pointer for its group.
    Module73Controller::lookSnapshot[group] =
        dynamic_cast<framework::GeneralItemData*>(item.get()) ? item : std::shared_ptr<framework::ItemData>();
    Module73Controller::ShowTallFrame(gameObject(), true, 0);
    // Items in state 3 or 6 and the one already worn are only shown on the model: no message 0147
    // goes out and no badge is set.
    if (state == 3 || state == 6 || Module73Controller::WornInLookSlot(item->IdText)) {
        Post(Module73Note::ShowItem, item);
        return;
    }
    Post(Module73Note::SendMsg0147, item);
    Module73Controller::ShowBadge(gameObject(), true, 0);
    Post(Module73Note::ShowItem, item);
}

// The configured group decides first: group 0 opens with kind 20 and group 1 with 21. Only for the
// remaining items does the state count, so state 2 gives 16, states 4 and 5 give 13, state 6 gives
// 18, and the others keep 9.
void Module73EntryCell::OnIconClick(engine::GameObject*) {
    if (!item) return;
    RefreshDetailRecord();
    int32_t kind = 9;
    switch (FindGroup(item->IdText)) {
        case 0:
            kind = 20;
            break;
        case 1:
            kind = 21;
            break;
        default:
            switch (State()) {
                case 4:
                case 5:
                    kind = 13;
                    break;
                case 2:
                    // The exchange that follows a purchase sends whatever is in selectedItem, so
                    // the item is left there before the window opens.
                    Module73Controller::selectedItem = item;
                    kind = 16;
                    break;
                case 6:
                    kind = 18;
                    break;
                default:
                    break;
            }
    }
    WindowOpenHelper::OpenForItem(kind, item);
}

void Module73EntryCell::OpenDetail(engine::GameObject*) {
    // The open request carries only the window's name and two numbers, so the item has to be left
    // in selectedItem before it is sent.
    Module73Controller::selectedItem = item;
    OpenNamedWindow(n::kModule73ItemWindowName, 0, 0);
}

void Module73EntryCell::HookC() {
    // The flag makes a late SetData return before it draws or posts anything. Build clears it when
    // the cell is used again.
    released = true;
    if (iconCell) {
        iconCell->Release();
        iconCell = {};
    }
    ListCell::HookC();
}

// The ids are compared as decimal text, so an id written with leading zeros does not match.
bool Module73EntryCell::IsSpecialId(const std::string& idText) {
    for (int32_t id : kSpecialIds)
        if (idText == WindowDec(id)) return true;
    return false;
}

// Gives the position of the first configured list that holds the id. With the lists [a] and [b], b
// gives 1 and c gives 2, because 2 also stands for "found nowhere" and for a missing
// configuration.
int32_t Module73EntryCell::FindGroup(const std::string& idText) const {
    if (!groupNode) return 2;
    const framework::JsonArray* groups = groupNode->TryArray();
    if (!groups) return 2;
    int32_t index = 0;
    for (const framework::JsonValue& group : *groups) {
        if (const framework::JsonArray* ids = group.TryArray()) {
            for (const framework::JsonValue& id : *ids)
                if (id.ToText() == idText) return index;
        }
        // An element that is no array is counted too, so the index stays the position in the
        // configuration.
        ++index;
    }
    return 2;
}

// Only the first line of the configured text fits the caption: "abc", a line break and "def" gives
// "abc". A missing path or a lookup that throws gives an empty text, so the drawing of the row
// goes on.
std::string Module73EntryCell::GetConfigLine(const std::string& idText) const {
    std::optional<std::string> text;
    try {
        text = itemConfig ? ui::ConfigPath::GetString(itemConfig, idText + n::kModule73ConfigLineSuffix) : std::nullopt;
    } catch (const std::exception&) {
        text.reset();
    }
    const std::string whole = text.value_or("");
    const size_t end = whole.find('\n');
    return end == std::string::npos ? whole : whole.substr(0, end);
}

// ---------------------------------------------------------------- pages

Module73PageBase::Module73PageBase() = default;
Module73PageBase::~Module73PageBase() = default;

void Module73PageBase::Start() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // A second Start finds the grid and only resets the scale, so the rows already shown survive
    // it.
    if (grid) return;
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule73ListGridName,
                                            kListClipX, kListClipY, kListClipW, kListClipH);
    grid->SetupCells<Module73EntryCell>(Module73EntryCell::kHeight, Module73EntryCell::kWidth, 3, 1, -60, 88);
    grid->SetLayout(0, -53, 0);
    grid->SetScrollBarVisible(false);
    grid->SetDepth(Module73Controller::baseDepth);
    grid->ResetList();
}

// A list that arrives before Start has made the grid is dropped, not kept for later.
void Module73PageBase::ShowList(const std::vector<engine::Value>& list) {
    if (grid) grid->Reload(list);
}

// Redraws the one cell that shows the item, with the entry now in the table. When the item is
// unknown or not among this page's cells nothing happens, so a caller may tell every page about a
// change.
void Module73PageBase::OnItemChanged(const std::string& idText) {
    auto it = Module73Controller::entryTable.find(idText);
    if (it == Module73Controller::entryTable.end() || !grid || !grid->GetList()) return;
    for (const auto& cell : grid->GetList()->cells) {
        auto* entryCell = dynamic_cast<Module73EntryCell*>(cell.get());
        if (!entryCell || !entryCell->item || entryCell->item->IdText != idText) continue;
        // The qualified name calls ListItemView's SetData without virtual dispatch, so the row
        // passes through the base class and not straight into the cell's own method. The loop ends
        // here, as an id is expected once per page.
        entryCell->ui::ListItemView::SetData(engine::Value(it->second));
        return;
    }
}

void Module73PageBase::OnDestroy() {
    // A page that keeps its grid leaves it untouched. For the others Destroy has to come before
    // reset, which deletes the object it is called on.
    if (KeepsGridOnDestroy() || !grid) return;
    grid->Destroy();
    grid.reset();
}

// The number requested is also the group the list is matched by: the main view hands group 2 to
// this page and group 11 to the second one, so a change here needs the same change in
// Module73MainView::ShowList.
void Module73ListPage::SendRequest() { Post(Module20OtherNotes::Module73SendMsg0143, 2); }
std::string Module73ListPage::GetTitle() const { return WindowText(101002); }
std::string Module73ListPage::GetName() const { return n::kModule73ListPageName; }

void Module73SecondPage::SendRequest() { Post(Module20OtherNotes::Module73SendMsg0143, 11); }
std::string Module73SecondPage::GetTitle() const { return WindowText(101003); }
std::string Module73SecondPage::GetName() const { return n::kModule73SecondPageName; }

// ---------------------------------------------------------------- data cell

void Module73DataCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module73DataCell::OnClick);
    engine::GameObject* go = gameObject();
    // Each part is checked on its own, so building the cell again adds only what is missing.
    if (!toggle) {
        toggle = UIFactory::CreateGroupedToggle(go, "", 0, 0);
        toggle->SetText("");
        toggle->gameObject()->SetActive(true);
        toggle->SetPosition(225, -38, -2);
        toggle->stateHandler = engine::Callback<void(bool)>(this, &Module73DataCell::OnToggleClick);
    }
    if (!frame) {
        frame = UIFactory::CreateButton(go, n::kModule73FrameSprite, 120, -38);
        frame->gameObject()->SetName(n::kModule73DataCellFrameName);
        frame->SetDimensions(270, 76);
    }
    if (!image) {
        engine::Handle<engine::GameObject> child = uikit::UITools::AddChild(go);
        image = child->AddComponent<uikit::UIAtlasSprite>();
        image->transform()->SetLocalPosition(Vector3(120, -38, -1));
        image->SetDimensions(235, 65);
        image->SetAtlas(ui::UIAssets::GetAtlasC());
        image->SetDepth(2);
    }
    ListCell::Build();
}

// Changing the toggle from code can run its state handler just as a tap does. The flag makes
// OnToggleClick ignore that call, so drawing a row posts no message. It covers only a handler that
// runs inside SetState.
void Module73DataCell::SetToggle(bool on) {
    if (!toggle) return;
    settingToggle_ = true;
    toggle->SetState(on);
    settingToggle_ = false;
}

void Module73DataCell::SetData(const engine::Value& row) {
    const auto* d = row.TryAs<Module73DataPtr>();
    // A row without a record leaves the cell and its previous record as they were.
    if (!d || !*d) return;
    data = *d;
    // The bundle sprite was made for the previous row's record. It is destroyed before the new row
    // is drawn, or a reused cell would show two images on top of each other.
    if (bundleImage) {
        bundleImage->DestroySprite();
        bundleImage = {};
    }
    // A record that is not owned gets an image of its own from the bundle, and the shared atlas
    // sprite is hidden. An owned one uses the atlas sprite named after its id, for example
    // "1000001".
    if (data->Owned != 1) {
        if (image) image->gameObject()->SetActive(false);
        bundleImage =
            UIFactory::CreateSprite(gameObject(),
                                    framework::AssetPaths::BundlePathMapped(
                                        n::kModule73ImageBundle, WindowDec(data->Id), n::kModule73ImageFolder),
                                    120, -38, 0, 235, 65);
        bundleImage->SetDepth(2);
    } else if (image) {
        image->gameObject()->SetActive(true);
        image->SetSpriteName(WindowDec(data->Id));
        image->gameObject()->SetName(n::kModule73DataImagePrefix + WindowDec(data->Id));
        image->SetDimensions(235, 65);
        image->SetAlpha(1.0f);
    }
    if (data->Current == 1) {
        currentId = data->Id;
        SetToggle(true);
        Module73Controller::ShowWideFrame(gameObject(), true, -1);
    } else {
        SetToggle(false);
    }
}

// A tap on the row only looks at a record and never changes which one is in use. For one not owned
// the text and countdown start here; for an owned one its id is posted with message 0222 instead.
void Module73DataCell::OnClick(engine::GameObject*) {
    if (!data) return;
    Module73Controller::ShowWideFrame(gameObject(), true, -1);
    Post(Module73Note::DataChanged, data);
    if (data->Owned != 1)
        Module73DataPage::StartCountdown(data);
    else
        Post(Module73Note::SendMsg0222, data->Id);
}

// The new toggle position passed in is ignored. What happens follows from the record's Owned and
// Current fields, and each path sets the toggle itself to match the outcome.
void Module73DataCell::OnToggleClick(bool) {
    if (settingToggle_ || !data) return;
    // While the record last drawn as current is 1000034 no toggle takes effect: the player gets a
    // notice and the toggle goes back off.
    if (currentId == 1000034) {
        ShowNotice(WindowText(110287));
        SetToggle(false);
        return;
    }
    Module73Controller::ShowWideFrame(gameObject(), true, -1);
    // A record that is not owned cannot be put in use; the toggle is switched back and a notice is
    // shown.
    if (data->Owned != 1) {
        SetToggle(false);
        ShowNotice(WindowText(101015));
        Module73Controller::ShowWideFrame(gameObject(), true, -1);
    } else {
        Module73DataPage::StartCountdown(data);
        Module73DataPage* page = Module73DataPage::Instance();
        if (data->Current != 1) {
            Post(Module73Note::SendMsg0210, data);
            // ResetCurrent clears the Current flag and the toggle of every row, this one included.
            // The flag and the toggle of the new record must therefore be set after it.
            if (page) page->ResetCurrent();
            data->Current = 1;
            // The own character's slot is filled at once, without waiting for an answer, so
            // OwnCurrent already finds the new record.
            if (Module73Items* items = OwnItems()) items->Items[Module73Controller::DataSlot()] = data;
            SetToggle(true);
        } else {
            Post(Module73Note::SendMsg0220, data);
            if (page) page->ResetCurrent();
            // Giving up the current record turns its toggle off, except for these two ids: 1000001
            // ends with the toggle off, 1000033 with it on.
            SetToggle(data->Id == 1000033 || data->Id == 1000034);
        }
    }
    Module73DataPage::StartCountdown(data);
}

void Module73DataCell::OpenPopup() {
    // Only a record that is owned and not in use is offered in the popup.
    if (!data || data->Owned != 1 || data->Current != 0) return;
    OpenNamedWindow(n::kModule73DataPopupName, 0, 0);
    Module73DataPopup::AddNotice(data);
    // This switches off the toggles of all rows, so the toggle of this one is set afterwards.
    if (Module73DataPage* page = Module73DataPage::Instance()) page->ResetCurrent();
    SetToggle(data->Owned == 1);
}

void Module73DataCell::HookC() {
    // The bundle sprite is created while a row is drawn and not in Build, so the cell has to
    // destroy it itself when it is given up.
    if (bundleImage) {
        bundleImage->DestroySprite();
        bundleImage = {};
    }
    ListCell::HookC();
}

// ---------------------------------------------------------------- data page

Module73DataPage::Module73DataPage() = default;
Module73DataPage::~Module73DataPage() = default;

// The page that woke last is the one Instance returns and the one StartCountdown requires before
// it writes any text.
void Module73DataPage::Awake() { instance = engine::Handle<Module73DataPage>(this); }

// When no page is alive, one is created on a new object of its own, so callers need not have
// opened the data tab first.
Module73DataPage* Module73DataPage::Instance() {
    if (!instance) instance = engine::GameObject::Create(n::kModule73DataPageName)->AddComponent<Module73DataPage>();
    return instance.get();
}

void Module73DataPage::Start() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    auto bar = [&](float y) {
        auto b = UIFactory::CreateButton(go, n::kModule73HeadBarSprite, 405, y);
        b->SetDimensions(240, 35);
        b->gameObject()->SetName(n::kModule73DataHeadBarName);
        b->SetDepth(1);
        return b;
    };
    auto head = [&](int32_t text, int y) {
        auto l = UIFactory::CreateLabel(go, WindowText(text), 365, y, 100, 30, 20);
        l->gameObject()->SetName(n::kModule73DataHeadLabelName);
        l->SetDepth(2);
        return l;
    };
    auto frameAt = [&](float y, int32_t h) {
        auto f = UIFactory::CreateButton(go, n::kModule73FrameSprite, 405, y);
        f->SetDimensions(245, h);
        f->gameObject()->SetName(n::kModule73DataFrameName);
        f->SetDepth(0);
        return f;
    };
    // A rebuild replaces the page's fixed parts instead of adding more.
    for (engine::Component* old :
         {static_cast<engine::Component*>(headBar.get()), static_cast<engine::Component*>(headLabel1.get()),
          static_cast<engine::Component*>(headLabel2.get()), static_cast<engine::Component*>(frameTop.get()),
          static_cast<engine::Component*>(frameBottom.get())})
        if (old) engine::Object::Destroy(old->gameObject());
    bar(-31);
    headLabel1 = head(100920, -31);
    headBar = bar(-278);
    headLabel2 = head(100921, -278);
    frameTop = frameAt(-130, 240);
    frameBottom = frameAt(-328, 144);
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule73DataGridName, kDataClipX,
                                                kDataClipY, kDataClipW, kDataClipH);
        grid->SetupCells<Module73DataCell>(80, 265, 1, 1, -38, 121);
        grid->SetLayout(15, -15, 0);
        grid->SetScrollBarVisible(false);
        grid->SetPaged(false);
        grid->SetDepth(Module73Controller::baseDepth);
    }
    // infoLabel stands for all three labels. They are created together, so a rebuild that finds it
    // makes none of them again.
    if (!infoLabel) {
        auto label = [&](const std::string& text, int32_t w, int32_t h, float x, float y, bool spacing) {
            auto l = UIFactory::CreateLabel(go, text, 0, 0, 100, 30, 20);
            l->SetPivot(kPivotTopLeft);
            l->SetDimensions(w, h);
            l->gameObject()->SetName(n::kModule73DataInfoLabelName);
            if (spacing) l->SetSpacingY(4);
            l->SetEffectStyle(0);
            l->transform()->SetLocalPosition(Vector3(x, y, 0));
            l->SetOverflowMethod(1);
            return l;
        };
        infoLabel = label("", 230, 200, 290, -50, true);
        descLabel = label("", 230, 90, 290, -300, true);
        titleLabel = label(WindowText(101031), 230, 30, 290, -225, false);
    }
}

void Module73DataPage::ShowList(const std::vector<engine::Value>& list) {
    if (grid) grid->Reload(list);
}

void Module73DataPage::SendRequest() { Post(Module73Note::RequestInfo); }

void Module73DataPage::OnDestroy() {
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    // The listener is a static function and is not tied to this object. Left in the channel, it
    // would go on being called after the page is gone.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(&Module73DataPage::OnTick));
    // The data cells take the images of records that are not owned from this bundle; the hold on
    // it ends with the page.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule73ImageBundle, n::kModule73ImageFolder));
}

std::string Module73DataPage::GetTitle() const { return WindowText(101004); }
std::string Module73DataPage::GetName() const { return n::kModule73DataPageName; }

// Every row's record loses its in-use flag and its toggle, and the rows are
// redrawn from the cells' own records.
static void ResetDataRows(ui::ScrollGrid* grid) {
    // Both data page layouts call this, and either may do so before its grid or the grid's list
    // exists.
    if (!grid || !grid->GetList()) return;
    // The records are collected first and Reload is called after the loop, because it may change
    // the very cells being walked. Cells without a record are left out of the new list.
    std::vector<engine::Value> rows;
    for (const auto& cell : grid->GetList()->cells) {
        auto* dataCell = dynamic_cast<Module73DataCell*>(cell.get());
        if (!dataCell) continue;
        if (dataCell->data) dataCell->data->Current = 0;
        // A toggle switched off here is no player's tap on it.
        dataCell->SetToggle(false);
        if (dataCell->data) rows.emplace_back(dataCell->data);
    }
    grid->Reload(rows);
}

void Module73DataPage::ResetCurrent() { ResetDataRows(grid.get()); }

// ---------------------------------------------------------------- data page, second layout

Module73DataPageB::Module73DataPageB() = default;
// The grid's parts are children of the page and go with it.
Module73DataPageB::~Module73DataPageB() = default;

void Module73DataPageB::Start() {
    engine::GameObject* go = gameObject();
    // Grid and labels are each created only once, so Start may run again without doubling them.
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule73DataGridName, 100, -190, 200,
                                                380);
        grid->SetupCells<Module73DataCell>(60, 200, 1, 1, -30, 100);
        grid->SetLayout(25, 0, -2);
        grid->RootObject()->transform()->SetLocalPosition(Vector3(225, -190, 0));
        grid->SetDepth(Module73Controller::baseDepth);
    }
    // The handle is taken by reference: an existing label is kept, and a new one is stored
    // straight into the page's member.
    auto label = [&](engine::Handle<uikit::UILabel>& slot, float y) {
        if (slot) return;
        slot = UIFactory::CreateLabel(go, "", 270, y, 100, 30, 20);
        slot->SetDepth(uikit::UITools::NextWidgetDepth(go));
        slot->SetPivot(kPivotTopLeft);
        slot->transform()->SetLocalPosition(Vector3(270, y, 0));
    };
    label(label1, -50);
    label(label2, -295);
}

void Module73DataPageB::ShowList(const std::vector<engine::Value>& list) {
    if (grid) grid->Reload(list);
}

void Module73DataPageB::SendRequest() { Post(Module73Note::RequestInfo); }

void Module73DataPageB::ResetCurrent() { ResetDataRows(grid.get()); }

void Module73DataPage::StartCountdown(const Module73DataPtr& d) {
    // Without a page, a record or the label the call has no effect at all, so a countdown that is
    // already running goes on.
    if (!instance || !d || !infoLabel) return;
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    // Every place that stops the countdown builds its own ChannelListener from the same function.
    // Removal therefore goes by the function and not by this particular object.
    const framework::ChannelListener tick(&Module73DataPage::OnTick);
    // One countdown at a time: a new record restarts it.
    channel->RemoveListener(tick);
    infoLabel->SetText(d->TextA.value_or(""));
    // OnTick rebuilds the whole label from this copy each time, and shows it alone once the time
    // is over.
    savedText = d->TextA.value_or("");
    remaining = d->Amount;
    // An amount of 0 or less shows the bare text and adds no listener, so nothing ticks for a
    // record without a time limit.
    if (remaining >= 1) {
        infoLabel->SetText(
            savedText + n::kModule73CountdownSeparator +
            TextFormat(WindowText(101001), {framework::DateTimeText::Instance().FormatDuration(remaining, 1)}));
        remaining -= 1;
        channel->AddListener(framework::EventChannel::TicksPerSecond, 0, tick);
    }
    if (descLabel) descLabel->SetText(d->TextB.value_or(""));
}

// Runs once a second while a countdown is active. With an Amount of 3, StartCountdown shows 3 and
// leaves 2; the first tick shows 2 and leaves 1; the second brings the count to 0, removes the
// listener and leaves the label with the bare text.
void Module73DataPage::OnTick() {
    if (remaining >= 1) {
        if (infoLabel)
            infoLabel->SetText(
                savedText + n::kModule73CountdownSeparator +
                TextFormat(WindowText(101001), {framework::DateTimeText::Instance().FormatDuration(remaining, 1)}));
        remaining -= 1;
    }
    // Tested after the decrement, so the tick that uses up the last second also ends the
    // countdown, without needing another one.
    if (remaining == 0) {
        framework::EventChannels::Get(framework::kMainChannelName)
            ->RemoveListener(framework::ChannelListener(&Module73DataPage::OnTick));
        if (infoLabel) infoLabel->SetText(savedText);
    }
}

// ---------------------------------------------------------------- small views

void Module73ItemCell::Build() {
    engine::GameObject* go = gameObject();
    auto back = UIFactory::CreateSpriteScaled(go, 0, 0);
    back->SetDepth(2);
    if (!icon) {
        icon = UIFactory::AddChildComponent<ui::ItemIconCell>(go, 0, 0, 0);
        icon->gameObject()->SetName(n::kModule73CellIconName);
        icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        icon->SetShowMode(3);
        icon->SetPosition(0, 0, 0);
        icon->ShowCountLabel(false);
        icon->SetContextKind(7);
    }
}

// The icon is given an item looked up by the id, not the object passed in. A null argument leaves
// the icon showing what it had.
void Module73ItemCell::SetItem(const std::shared_ptr<framework::ItemData>& data) {
    if (!data) return;
    item = ui::ItemUtil::GetItemData(data->IdText);
    data->count = 1;
    if (icon) icon->SetOrClearData(item);
}

void Module73ItemCell::HookB(const engine::Value& row) {
    // Unlike SetItem with null, a row without an item clears the icon, so a reused cell keeps
    // nothing of its previous row.
    const auto* data = row.TryAs<std::shared_ptr<framework::ItemData>>();
    if (data && *data)
        SetItem(*data);
    else if (icon)
        icon->SetOrClearData(nullptr);
}

void Module73ItemCell::SetPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module73BadgeView::Start() {
    // The view is made once; a second Start leaves it as it is.
    if (view) return;
    view = UIFactory::AddChildComponent<ui::CellGroupView>(gameObject(), 0, 0, 0);
    view->gameObject()->SetName(n::kModule73BadgeViewName);
    view->SetSize(110, 38);
    view->SetPosition(130, -80, 0);
    view->SetTextureName(framework::AssetPaths::SimplePath(n::kModule73BadgeAsset));
}

void Module73BadgeView::SetPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

// ---------------------------------------------------------------- attribute panel

void Module73StatsPanel::Start() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    panel = go->AddComponent<uikit::UIRenderPanel>();
    // The panel takes the next depth from the window manager and a fixed starting render queue, so
    // its drawing order does not depend on the panel of the view it sits in.
    panel->SetDepth(ui::WindowManager::NextDepth());
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kPanelQueue;
    // The collider measures 2000 by 1000 while the frame is only 315 by 262, so a click beside the
    // panel reaches OnClick as well and closes it.
    auto collider = go->AddComponent<engine::BoxCollider>();
    collider->SetTrigger(true);
    collider->SetSize(Vector3(2000, 1000, 0));
    collider->SetCenter(Vector3(200, 0, 0));
    uikit::UIEventRelay::Get(go)->onClick = uikit::UIObjectEventHandler::Callback(this, &Module73StatsPanel::OnClick);
    BuildFrame();
}

void Module73StatsPanel::BuildFrame() {
    engine::GameObject* go = gameObject();
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule73FrameSprite, 0, 0);
        background->gameObject()->SetName(n::kModule73StatsFrameName);
        background->SetDimensions(kPanelW, kPanelH);
    }
    if (!titleBar) {
        titleBar = UIFactory::CreateButton(go, n::kModule73HeadBarSprite, 0, kTitleBarY);
        titleBar->gameObject()->SetName(n::kModule73StatsTitleBarName);
        titleBar->SetDimensions(kTitleBarW, kTitleBarH);
    }
}

// Writes one line for each pair with a value other than 0. The key range must be checked before
// the text is looked up, because kTexts is indexed by the distance from kFirstKey: the first key
// reads element 0, the next one element 1. A table with nothing to show gives an empty text.
std::string Module73StatsPanel::LinesOf(const Module73PairTable& table) {
    std::string text;
    for (const auto& [key, value] : table.Pairs()) {
        if (value == 0 || key < kFirstKey || key > kLastKey) continue;
        text += WindowText(kTexts[key - kFirstKey]) + n::kModule73StatsSeparator + WindowDec(value) +
                n::kModule73StatsLineEnd;
    }
    return text;
}

// The two labels are created on the first call, and later calls only replace their texts, which
// lets one panel show either table. It relies on nothing that Start sets up, so it may be called
// right after the component was added.
void Module73StatsPanel::Show(const Module73PairTable& table, const std::string& title) {
    engine::GameObject* go = gameObject();
    if (!titleLabel) {
        titleLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        titleLabel->SetAlignment(2);
        titleLabel->SetPivot(kWindowPivotCentre);
        titleLabel->gameObject()->SetName(n::kModule73StatsTitleName);
        titleLabel->transform()->SetLocalPosition(Vector3(0, kTitleBarY, 0));
        titleLabel->SetFontSize(24);
        titleLabel->SetEffectStyle(0);
        titleLabel->SetColor(0, 0, 0, 1);
    }
    titleLabel->SetText(title);
    if (!textLabel) {
        textLabel = UIFactory::CreateLabelC(go, "", 0, 0, 100, 30, 20);
        textLabel->SetPivot(kPivotTopLeft);
        textLabel->SetDimensions(280, 200);
        textLabel->SetOverflowMethod(1);
        textLabel->SetSpacingY(3);
        textLabel->SetFontSize(24);
        textLabel->SetEffectStyle(0);
        textLabel->transform()->SetLocalPosition(Vector3(-140, 70, 0));
        textLabel->gameObject()->SetName(n::kModule73StatsTextName);
    }
    textLabel->SetText(LinesOf(table));
}

// Posts the wish to close instead of hiding the panel here; the hiding itself is done by
// SetDetailMode(false).
void Module73StatsPanel::OnClick(engine::GameObject*) { Post(Module73Note::ToggleView, false); }

void Module73StatsPanel::CleanUp() {
    if (background) engine::Object::Destroy(background->gameObject());
    background = {};
}

// ---------------------------------------------------------------- main view

Module73MainView::Module73MainView() = default;
Module73MainView::~Module73MainView() = default;

void Module73MainView::Start() {
    Build();
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

// Before the tab bar exists this answers 0, the same as for the first item page.
int32_t Module73MainView::SelectedPage() const { return pages ? pages->GetSelectedIndex() : 0; }

void Module73MainView::Build() {
    engine::GameObject* go = gameObject();
    levelButton = UIFactory::CreateWidget(go, WindowText(100328) + WindowText(110519), kLevelX, kLevelY, kWindowButtonW,
                                          kWindowButtonH, kWindowButtonFont);
    levelButton->SetSize(kLevelSizeW, kLevelSizeH);
    levelButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module73MainView::OnLevelButton);
    summaryLabel = UIFactory::CreateLabel(go, "", kSummaryX, kSummaryY, 100, 30, 20);
    summaryLabel->SetEffectStyle(0);
    summaryLabel->gameObject()->SetName(n::kModule73SummaryLabelName);
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(go, 0, 0, 0);
    progressBar->gameObject()->SetName(n::kModule73ProgressBarName);
    progressBar->SetPosition(kBarX, kBarY);
    progressBar->SetSize(kBarW, kBarH);
    progressBar->SetDepth(2);
    progressBar->SetText(n::kModule73ProgressText);
    // The panel has to exist before the data icon and the attribute button: the icon takes its
    // layer from it, and the button is created as its child.
    if (!panel) {
        engine::Handle<engine::GameObject> child = uikit::UITools::AddChild(go);
        child->SetName(n::kModule73PanelName);
        panel = child->AddComponent<uikit::UIRenderPanel>();
        child->transform()->SetLocalPosition(Vector3(0, 0, 0));
        child->transform()->SetLocalScale(Vector3(1, 1, 1));
        panel->SetDepth(Module73Controller::baseDepth);
    }
    Module73Items* items = OwnItems();
    if (!valueLabel) {
        valueLabel = UIFactory::CreateLabel(go, WindowDec(items ? items->Value : 0), 0, 0, 100, 30, 20);
        valueLabel->transform()->SetLocalPosition(Vector3(kValueX, kValueY, 0));
        valueLabel->gameObject()->SetName(n::kModule73ValueLabelName);
        UIFactory::SetLabelFont(valueLabel.get());
        valueLabel->SetPivot(kPivotTopLeft);
        valueLabel->transform()->SetLocalPosition(Vector3(kValueX, kValueY, 0));
        valueLabel->SetEffectStyle(0);
        valueLabel->SetFontStyle(1);
        valueLabel->SetFontSize(28);
        valueLabel->SetEffectColor(engine::Color{1, 0.5f, 0, 1});
        valueLabel->SetDepth(2);
    }
    if (!dataIcon) {
        engine::Handle<engine::GameObject> child = uikit::UITools::AddChild(go);
        child->SetLayer(panel->gameObject()->layer());
        dataIcon = child->AddComponent<uikit::UIAtlasSprite>();
        dataIcon->SetAtlas(ui::UIAssets::GetAtlasC());
        child->transform()->SetLocalPosition(Vector3(kDataIconX, kDataIconY, 0));
        child->SetName(n::kModule73DataIconName);
        child->transform()->SetLocalScale(Vector3(1, 1, 1));
        dataIcon->SetDepth(1);
        // Without a current record the icon is created all the same but switched off, so ShowData
        // can later give it a sprite and show it.
        if (const Module73Data* own = OwnCurrent()) {
            dataIcon->SetSpriteName(WindowDec(own->Id));
            dataIcon->SetDimensions(kDataIconW, kDataIconH);
        } else {
            dataIcon->SetSpriteName("");
            child->SetActive(false);
        }
    }
    if (!statsButton) {
        statsButton = UIFactory::CreateWidget(panel->gameObject(), n::kModule73StatsButtonSprite, 0, 0, kWindowButtonW,
                                              kWindowButtonH, kWindowButtonFont);
        statsButton->SetText(WindowText(101011));
        statsButton->gameObject()->SetName(n::kModule73StatsButtonName);
        statsButton->SetSize(kStatsW, kStatsH);
        statsButton->SetPosition(kStatsX, kStatsY, -1);
        statsButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module73MainView::OnStatsButton);
    }
    if (!preview) {
        preview = std::make_unique<ModelPreview>(go, "", nullptr, nullptr, nullptr);
        framework::LocalPlayerData* own = Module73Controller::Own();
        // A character whose Field6 is 3 stands ten units lower, at -440 instead of -430. Without
        // an own character the usual height is used.
        preview->Place(kModelX, own && own->Field6 == 3 ? kModelLowY : kModelY, kModelZ);
        preview->SetColliderCenter(0, 110, 0);
        preview->Refresh();
    }
    if (!pages) {
        pages = UIFactory::CreateTabBar(go);
        pages->firstTabX = 60;
        pages->hidePages = false;
        pages->tabGap = 10;
        pages->SetPosition(kPagesX, kPagesY);
        pages->SetUnderlineSize(kPagesW, kPagesH);
        // The order of these calls fixes the page numbers: 0 and 1 are the item pages and 2 is the
        // data page. ShowList, OnItemChanged and SetDetailMode use the numbers directly, so a page
        // inserted here shifts their meaning.
        pages->AddPage<Module73ListPage>();
        pages->AddPage<Module73SecondPage>();
        pages->AddPage<Module73DataPage>();
        // A jump from elsewhere can ask for a certain page. Closing the window clears the request,
        // so the next ordinary opening starts on page 0 again.
        pages->SetSelectedIndex(FeatureJumpDispatcher::pagedWindowRequested ? FeatureJumpDispatcher::pagedWindowPage
                                                                            : 0);
        pages->SetUnderlineEnabled(true);
    }
}

void Module73MainView::ShowSummary(const net::Msg0948& record) {
    if (summaryLabel) summaryLabel->SetText(std::string(n::kModule73SummaryPrefix) + WindowDec(record.level));
    if (!progressBar) return;
    // The bar's maximum is the configured value of the next level, not of the current one. At
    // level 3 with a progress of 150 the entry for level 4 is read, and the text shows 150, the
    // separator and that maximum.
    const int32_t maximum = config::IntAt(Module73Controller::GetViewConfig(),
                                          std::string(n::kModule73LevelPath) + WindowDec(record.level + 1));
    progressBar->SetMax(maximum);
    progressBar->SetValue(record.progress);
    progressBar->SetText(WindowDec(record.progress) + n::kModule73ProgressSeparator + WindowDec(maximum));
}

// The item is only remembered as the one being tried. What the model wears comes from
// lookSnapshot, so a caller has to update the snapshot before this call.
void Module73MainView::ShowItem(const std::shared_ptr<framework::ItemData>& item) {
    triedItem = item;
    if (preview) preview->ShowOwnWithItem(Module73Controller::lookSnapshot);
}

void Module73MainView::ShowList(const Module73ListBody& body) {
    // A new list ends the try-on: the next click on the same item puts it on again instead of
    // taking it off. The frames in the view are cleared with it.
    triedItem.reset();
    Module73Controller::ShowTallFrame(gameObject(), false, 0);
    Module73Controller::ShowWideFrame(gameObject(), false, 0);
    const int32_t s = SelectedPage();
    engine::GameObject* page = pages ? pages->GetPage(s) : nullptr;
    const int32_t group = body.group;
    // Data mode holds only for group 22 while page 2 is selected; a list of any other group, or on
    // another page, brings the level parts back.
    SetDataMode(group == 22 && s == 2);
    if (!page) return;
    // A list is shown only when its group fits the page selected now. An answer to an earlier tab,
    // such as group 2 arriving while page 1 is open, is dropped.
    if (s == 0 && group == 2) {
        // An empty list leaves the rows of an item page as they are, while the data page below is
        // reloaded even with no rows.
        if (auto p = page->GetComponent<Module73ListPage>(); p && !body.items.empty()) p->ShowList(body.items);
    } else if (s == 1 && group == 11) {
        if (auto p = page->GetComponent<Module73SecondPage>(); p && !body.items.empty()) p->ShowList(body.items);
    } else if (s == 2 && group == 22) {
        if (auto p = page->GetComponent<Module73DataPage>()) p->ShowList(body.items);
    }
}

// The changed item may be on the item page that is not selected, so both are told. The page that
// does not show it does nothing, and the data page has no such items.
void Module73MainView::OnItemChanged(const std::string& idText) {
    if (!pages) return;
    if (engine::GameObject* page = pages->GetPage(0))
        if (auto p = page->GetComponent<Module73ListPage>()) p->OnItemChanged(idText);
    if (engine::GameObject* page = pages->GetPage(1))
        if (auto p = page->GetComponent<Module73SecondPage>()) p->OnItemChanged(idText);
}

void Module73MainView::SetValueText(int32_t value) {
    if (valueLabel) valueLabel->SetText(WindowDec(value));
}

void Module73MainView::ShowData(const Module73Data& data) {
    if (!dataIcon) return;
    dataIcon->SetSpriteName(WindowDec(data.Id));
    dataIcon->SetDimensions(kDataIconW, kDataIconH);
    // Visibility is set on each call, so an icon hidden for want of a record comes back here; a
    // record with Removed equal to 1 hides it again.
    dataIcon->gameObject()->SetActive(data.Removed != 1);
}

// The level button, the summary and the bar belong to the item pages and disappear in data mode.
// The attribute button stays in both modes but changes its text and its place, from (318, -532) to
// (221, -515) when data mode is on.
void Module73MainView::SetDataMode(bool on) {
    dataMode = on;
    if (summaryLabel) summaryLabel->gameObject()->SetActive(!on);
    if (levelButton) levelButton->gameObject()->SetActive(!on);
    if (progressBar) progressBar->gameObject()->SetActive(!on);
    if (!statsButton) return;
    statsButton->SetText(WindowText(on ? 101011 : 111407));
    statsButton->transform()->SetLocalPosition(on ? Vector3(kStatsDataX, kStatsDataY, 0)
                                                  : Vector3(float(kStatsX), float(kStatsY), 0));
}

void Module73MainView::OnStatsButton(engine::GameObject*) {
    // The panel is created on the first press and kept; later presses only switch it on and fill
    // it again.
    if (!statsPanel) {
        statsPanel =
            UIFactory::AddChildComponent<Module73StatsPanel>(gameObject(), kStatsPanelX, kStatsPanelY, kStatsPanelZ);
        statsPanel->gameObject()->SetName(n::kModule73StatsPanelName);
    }
    SetDetailMode(true);
}

void Module73MainView::SetDetailMode(bool show) {
    // Until the button was pressed once there is no panel, and both showing and hiding do nothing.
    if (!statsPanel) return;
    statsPanel->gameObject()->SetActive(show);
    if (!show) return;
    // The table is chosen at each showing by the page selected at that moment: page 2 uses
    // pairTable, the item pages use limitTable. Changing the tab while the panel is open does not
    // refill it here.
    if (SelectedPage() != 2)
        statsPanel->Show(Module73Controller::limitTable, WindowText(101012));
    else
        statsPanel->Show(Module73Controller::pairTable, WindowText(101009));
}

void Module73MainView::OnLevelButton(engine::GameObject*) {
    // Before a summary has arrived the level window is opened for level 0.
    Module73LevelWindow::Instance()->ShowLevel(Module73Controller::summary ? Module73Controller::summary->level : 0);
}

void Module73MainView::Release() {
    // triedItem is static and would outlive the view. Left set, the first click on that item in
    // the next window could be taken as a wish to remove it.
    triedItem.reset();
    if (preview) {
        preview->Destroy();
        preview.reset();
    }
    if (pages) pages->SetSelectedIndex(0);
    // The data page's countdown ends with the window.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(&Module73DataPage::OnTick));
    if (statsPanel) statsPanel->CleanUp();
}

// ---------------------------------------------------------------- window

void Module73Window::OnBuilt() {
    // The snapshot starts from what the character wears in the two look slots, so trying an item
    // in one slot keeps the other as it is. It is filled before the content is built; a slot
    // without an entry is left out, not stored as empty.
    Module73Controller::lookSnapshot.clear();
    if (framework::LocalPlayerData* own = Module73Controller::Own()) {
        for (int32_t slot : {Module73Controller::LookSlotA(), Module73Controller::LookSlotB()}) {
            auto it = own->ItemsA.find(slot);
            if (it != own->ItemsA.end()) Module73Controller::lookSnapshot[slot] = it->second;
        }
    }
    BuildContent();
    // The mediator comes last, because the methods below ignore whatever reaches them while there
    // is no mainView, and data passed on too early would be lost.
    mediator = std::make_shared<Module73Mediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
}

void Module73Window::BuildContent() {
    // Init comes before everything else here, since the code below works with the base window's
    // frame panel, content root and panel depth.
    Init(kWindowW, kWindowH);
    gameObject()->SetName(n::kModule73WindowName);
    if (framePanel) framePanel->SetDepth(-2);
    engine::GameObject* content = contentRoot.get();
    engine::Handle<engine::GameObject> barObject = uikit::UITools::AddChild(content);
    barObject->SetName(n::kModule73ShortcutBarName);
    barObject->transform()->SetLocalPosition(Vector3(kShortcutX, kShortcutY, 0));
    auto bar = barObject->AddComponent<ui::WindowShortcutBar>();
    bar->SetTarget(kShortcutGroup, n::kModule73WindowName);
    engine::Handle<engine::GameObject> viewObject = uikit::UITools::AddChild(gameObject());
    viewObject->SetLayer(content->layer());
    viewObject->SetName(n::kModule73MainViewName);
    viewObject->transform()->SetLocalPosition(Vector3(kMainViewX, kMainViewY, 0));
    mainView = viewObject->AddComponent<Module73MainView>();
    // One above the window's own panel, so that the main view's panel and the grids, which take
    // this depth, lie over it.
    Module73Controller::baseDepth = GetPanelDepth() + 1;
    titleImage = UIFactory::CreateSprite(
        content, framework::AssetPaths::BundlePathMapped(n::kModule73WindowName, n::kModule73TitleImage, "ui"), kTitleX,
        kTitleY, 0, kTitleW, kTitleH);
    titleImage->SetDepth(2);
    panelFrame = UIFactory::CreateButton(gameObject(), n::kModule73PanelFrameSprite, kPanelFrameX, kPanelFrameY);
    panelFrame->SetDimensions(kPanelFrameW, kPanelFrameH);
    footer = UIFactory::CreateButton(gameObject(), n::kModule73FooterSprite, kFooterX, kFooterY);
    footer->SetDepth(1);
}

void Module73Window::Show() {
    // Set before the base class's Show, so the flag is already true while that runs.
    subclassFlag = true;
    WindowBase::Show();
}

void Module73Window::Close() {
    // With no item selected the exchange after a purchase has nothing to send, so closing this
    // window also drops a pending one.
    Module73Controller::selectedItem.reset();
    if (mainView) mainView->Release();
    // The mediator holds a plain pointer to this window. It is removed before the base class
    // closes the window, so no notification can reach a window that is gone.
    AppFacade::Instance().RemoveMediator(Module73Mediator::NAME);
    mediator.reset();
    FeatureJumpDispatcher::pagedWindowRequested = false;
    auto& loader = framework::ResourceLoader::Instance();
    loader.Release(framework::AssetPaths::BundlePath(n::kModule73WindowName, "ui"));
    // Unloading follows the release, so that the window's own bundle, just given up, can be
    // dropped with the rest.
    loader.UnloadUnused();
    WindowBase::Close();
}

void Module73Window::RotateLeft() {
    if (mainView && mainView->preview) mainView->preview->RotateBy(-kModelTurn);
}

void Module73Window::RotateRight() {
    if (mainView && mainView->preview) mainView->preview->RotateBy(kModelTurn);
}

void Module73Window::ShowSummary(const net::Msg0948& record) {
    if (mainView) mainView->ShowSummary(record);
}

void Module73Window::ShowItem(const std::shared_ptr<framework::ItemData>& item) {
    if (mainView) mainView->ShowItem(item);
}

void Module73Window::ShowItemList(const Module73ListBody& body) {
    if (mainView) mainView->ShowList(body);
}

void Module73Window::OnItemChanged(const std::string& idText) {
    if (mainView) mainView->OnItemChanged(idText);
}

// The value text is refreshed even when there is no preview. A value of 0 draws the model through
// Refresh; any other value draws it with the snapshot, so looks being tried stay on.
void Module73Window::RefreshModel(int32_t value) {
    if (!mainView) return;
    Module73Items* items = OwnItems();
    mainView->SetValueText(items ? items->Value : 0);
    if (!mainView->preview) return;
    if (value == 0)
        mainView->preview->Refresh();
    else
        mainView->preview->ShowOwnWithItem(Module73Controller::lookSnapshot);
}

// Takes the same way as ShowItemList; the main view tells data lists from item lists by the group
// in the body.
void Module73Window::ShowDataList(const Module73ListBody& body) {
    if (mainView) mainView->ShowList(body);
}

// Keeps the record and refreshes the value text only. The icon is changed separately, through
// ShowDataId.
void Module73Window::ShowCurrentData(const Module73DataPtr& data) {
    if (!mainView) return;
    mainView->currentData = data;
    Module73Items* items = OwnItems();
    mainView->SetValueText(items ? items->Value : 0);
}

void Module73Window::ShowDataId(const Module73DataPtr& data) {
    if (mainView && data) mainView->ShowData(*data);
}

// The snapshot is updated first, because ShowItem redraws the model from it. An item of another
// kind leaves the snapshot unchanged but still becomes the tried one.
void Module73Window::TryItem(const std::shared_ptr<framework::ItemData>& item) {
    if (!mainView) return;
    // Only a general item has a look slot to be tried in.
    if (auto* general = dynamic_cast<framework::GeneralItemData*>(item.get()))
        Module73Controller::lookSnapshot[ui::ItemUtil::ItemConfig(general->IdText)] = item;
    mainView->ShowItem(item);
}

void Module73Window::SetViewFlag(bool flag) {
    if (mainView) mainView->SetDetailMode(flag);
}

}  // namespace features
