/*
 * Shows a value bar, an action button and a scrolling list of reward rows, built from a
 * configuration table joined with the states in Module40SecondState::Current. Opening the window
 * asks for its entry through Module40's SelectEntry note; the proxy stores the answer as the
 * record and sends Refresh, which the mediator passes to the window. Refresh fills the bar and
 * rebuilds the whole list, and it also runs once the scroll box is built, so answer and box may
 * come in either order. A row's button sends its table index to Module06. The record is static and
 * outlives the window.
 */
#include "features/module40/Module40SecondWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module06/Module06.h"
#include "features/module40/Module40.h"
#include "features/module40/Module40Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::JsonValue;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

// The box is 740 wide and centred on x 410, the panel's x, so its left edge is 410 - 370 = 40. It
// reaches from y -163 down to -508.
constexpr int32_t kAreaW = 740, kAreaH = 345;
constexpr float kAreaX = 410 - kAreaW / 2.0f, kAreaY = -163;
// The rows' grid inside the box: cells centred on the box's width, the
// first one its half height down.
constexpr float kGridX = kAreaW / 2.0f, kGridY = -52;

int32_t IntAt(const JsonValue* node, const char* key) { return ConfigPath::GetInt(node, key); }

}  // namespace

// ---------------------------------------------------------------- mediator

Module40SecondMediator::Module40SecondMediator(Module40SecondWindow* window) : WindowMediator(NAME, window) {}

// Refresh is the one note listened to; the proxy sends it after it has replaced the record.
std::vector<std::string> Module40SecondMediator::ListNotificationInterests() {
    return {Module40SecondNote::Refresh.Name()};
}

void Module40SecondMediator::HandleNotification(framework::INotification& notification) {
    if (!Module40SecondNote::Refresh.Matches(notification)) return;
    if (Module40SecondWindow* window = Window()) window->Refresh();
}

// ---------------------------------------------------------------- row

std::string Module40SecondRow::ItemIdKey(const JsonValue& entry, int32_t ownValue) {
    // An item's id is either one value or a list with one id per own value, counted from 1. For a
    // list the key gets a zero-based index: own value 2 gives "id.1", the second id. A single
    // value keeps the plain key "id".
    const JsonValue* id = ConfigPath::GetNode(&entry, n::kModule40SecondKeyItemId);
    if (id && id->IsArray())
        return std::string(n::kModule40SecondKeyItemId) + n::kModule40SecondIdPrefix + std::to_string(ownValue - 1);
    return n::kModule40SecondKeyItemId;
}

// Reads number, state and items from the row's table entry, so `row` has to be set before this
// runs; Refresh sets it right after adding the component.
void Module40SecondRow::Build() {
    engine::GameObject* go = gameObject();
    background =
        UIFactory::CreateSprite(go,
                                framework::AssetPaths::BundlePathMapped(
                                    n::kModule40SecondRowBundle, n::kModule40SecondRowImage, n::kModule40SecondFolder),
                                0, 0, 0, 740, 97);
    background->SetSpriteType(1);
    background->SetDepth(1);
    const JsonValue* table = row.get();
    const std::string text = FormatIndexedSafe(TextTable::GetText(n::kModule40SecondTextRow),
                                               {std::to_string(IntAt(table, n::kModule40SecondKeyNumber))});
    textLabel = UIFactory::CreateLabelB(go, text, -140, 8, 250, 50, 20);
    textLabel->SetPivot(uikit::UIElementPivot::TopRight);
    // The position is set again after the pivot change, so that (-140, 8) is where the label's
    // top-right corner stands.
    textLabel->transform()->SetLocalPosition(Vector3(-140, 8, 0));
    textLabel->SetColor(14 / 255.0f, 94 / 255.0f, 154 / 255.0f, 1);
    textLabel->SetDepth(2);
    // The state was written into this copy of the entry by OrderRows. In state 0 the button shows
    // the claim text but is disabled, in 1 it can be clicked, and above 1 it is disabled with the
    // claimed text.
    const int32_t state = IntAt(table, n::kModule40SecondKeyState);
    stateButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule40SecondTextClaim), 291, 0, 125, 60, 24);
    stateButton->SetDepth(2);
    stateButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module40SecondRow::OnButton);
    stateButton->SetEnabled(state == 1);
    if (state > 1) stateButton->SetText(TextTable::GetText(n::kModule40SecondTextClaimed));
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the value is 0, which makes the list key "id.-1"; items with a single
    // id do not depend on it.
    const int32_t ownValue = own ? own->Field5 : 0;
    const JsonValue* items = ConfigPath::GetNode(table, n::kModule40SecondKeyItems);
    // A row without an item list keeps its text and button and gets no icons.
    if (!items || !items->IsArray()) return;
    int32_t i = 0;
    for (const JsonValue& entry : items->AsArray()) {
        // An own value outside the id list leaves the icon empty.
        std::string id;
        // The exception is caught per item, so that one unreadable id does not stop the icons
        // after it; the id then stays empty.
        try {
            id = ConfigPath::GetString(&entry, ItemIdKey(entry, ownValue)).value_or("");
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("Module40: row item id: ") + e.what());
        }
        // Icons run to the right in steps of 85 from x -80: -80, 5, 90. An item that can't be
        // resolved still takes its place, as the cell is made before the lookup.
        auto icon = UIFactory::AddChildComponent<ui::ItemIconCell>(go, float(-80 + 85 * i), 0, 0);
        icon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        icon->SetDepth(2);
        icon->SetContextKind(12);
        std::shared_ptr<framework::ItemData> item;
        try {
            item = ui::ItemUtil::GetItemData(id);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning("Module40: row item " + id + ": " + e.what());
        }
        // Count and state belong to this table entry, not to the item's id, so they are filled in
        // after the lookup.
        if (item) {
            item->count = IntAt(&entry, n::kModule40SecondKeyFirst);
            item->State = IntAt(&entry, n::kModule40SecondKeyFourth);
        }
        icon->SetOrClearData(item);
        icons.push_back(icon);
        ++i;
    }
}

// Sends the row's place in the configuration table, not its place on screen. The two differ
// because OrderRows sorts: with states 0, 1, 2, 1 the top row sends index 1.
void Module40SecondRow::OnButton(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module06Note::ClaimById,
                    IntAt(row.get(), n::kModule40SecondKeyIndex));
}

// ---------------------------------------------------------------- window

void Module40SecondWindow::OnBuilt() {
    Init(kStandardWidth, kStandardHeight);
    mediator = std::make_shared<Module40SecondMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    Build();
    // Asked for last, when the mediator is registered and the parts exist, so that the Refresh
    // following the answer finds both. Until then a record left from an earlier opening may be on
    // show.
    framework::Send(framework::AppFacade::Instance(), Module40Note::SelectEntry, n::kModule40SecondEntryId);
}

void Module40SecondWindow::Build() {
    // Every part stands under the window's own object, not its content root:
    // the header sits at the frame's top, as the standard frame's title does.
    engine::GameObject* root = gameObject();
    // Counts the depths upwards in order of creation: header 1, title 2, bar caption 3, value bar
    // 4. The panel is set to 0 and so lies behind them.
    int32_t next = 1;
    header = UIFactory::CreateButton(root, n::kModule40SecondHeaderSprite, 411, -89);
    header->SetDimensions(763, 40);
    header->SetDepth(next++);
    panel = UIFactory::CreateButton(root, n::kModule40SecondPanelSprite, 410, -336);
    panel->SetDimensions(750, 350);
    panel->SetDepth(0);
    title = UIFactory::CreateLabelStyled(root, TextTable::GetText(n::kModule40SecondTextTitle), 340, -87, 100, 30, 20);
    title->SetFontSize(24);
    title->SetDepth(next++);
    barCaption = UIFactory::CreateLabelStyled(root, TextTable::GetTextById(107205), 60, -135, 100, 30, 20);
    barCaption->SetDepth(next++);
    valueBar = UIFactory::AddChildComponent<ui::ValueBar>(root, 0, 0, 0);
    // The main window's bar style.
    ui::LiteralTable::Add(n::kModule40BarStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
    ui::LiteralTable::Add(n::kModule40BarStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
    // The prefix is the style name under which the back and fill sprites were just entered in the
    // literal table.
    valueBar->spritePrefix = n::kModule40BarStyle;
    valueBar->SetPosition(180, -135);
    valueBar->SetSize(420, 25);
    valueBar->SetDepth(next++);
    actionButton = UIFactory::CreateAt(
        root, TextTable::GetText(n::kModule40SecondTextAction),
        framework::AssetPaths::BundlePathMapped(n::kModule40SecondButtonBundle, n::kModule40SecondButtonImage,
                                                n::kModule40SecondFolder),
        141, 46, 700, -135);
    actionButton->SetInt(next++);
    actionButton->SetPressedSprite(framework::AssetPaths::BundlePathMapped(
        n::kModule40SecondButtonBundleB, n::kModule40SecondButtonImageB, n::kModule40SecondFolder));
    actionButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module40SecondWindow::OnAction);
    rowArea = UIFactory::CreatePartPlacer(root);
    // The box is placed by its top-left corner: over the panel.
    rowArea->SetPosition(kAreaX, kAreaY, 0);
    rowArea->SetSize(kAreaW, kAreaH);
    // The box's depth is counted from the window's panel, one above it, and not from `next`.
    rowArea->SetDepth(GetPanelDepth() + 1);
    rowArea->colliderEnabled = true;
    rowArea->SetScrollBarVisible(true);
    // The rows hang under the box's clip panel, so they can't be made here; the callback sets up
    // the clipping and then draws them.
    rowArea->onBuilt = uikit::UIObjectEventHandler::Callback(this, &Module40SecondWindow::OnRowAreaBuilt);
}

void Module40SecondWindow::OnRowAreaBuilt(engine::GameObject*) {
    if (rowArea && rowArea->clipPanel) {
        engine::GameObject* clip = rowArea->clipPanel->gameObject();
        // With the clip panel at the box's origin and no offset, the region below is measured from
        // the top-left corner. It is given as centre and size: centre (370, -172.5) and size 740
        // by 345 cover x 0 to 740 and y 0 to -345.
        clip->transform()->SetLocalPosition(Vector3(0, 0, 0));
        rowArea->clipPanel->SetClipOffset(0, 0);
        rowArea->clipPanel->SetBaseClipRegion(
            engine::Vector4(kAreaW / 2.0f, -kAreaH / 2.0f, float(kAreaW), float(kAreaH)));
    }
    // A Refresh that came before the clip panel existed could fill only the bar; this one adds the
    // rows, provided a record is there.
    Refresh();
}

// Joins the table's rows with the states by position and returns them in display order. Each
// result is a copy with its state and index added, so the configuration table itself stays
// unchanged.
std::vector<std::shared_ptr<JsonValue>> Module40SecondWindow::OrderRows(const JsonValue& table,
                                                                        const std::vector<int32_t>& states) {
    std::vector<std::shared_ptr<JsonValue>> rows;
    if (!table.IsArray()) return rows;
    std::vector<std::shared_ptr<JsonValue>> all;
    const auto& list = table.AsArray();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // An entry that is not an object is left out but still uses up its position, so later rows
        // keep their own state and index.
        if (!list[i].IsObject()) continue;
        // A row past the record's states has none: it is left out.
        if (i >= states.size()) break;
        auto row = std::make_shared<JsonValue>(list[i]);
        row->AsObject().Set(n::kModule40SecondKeyState, JsonValue(states[i]));
        row->AsObject().Set(n::kModule40SecondKeyIndex, JsonValue(int32_t(i)));
        all.push_back(row);
    }
    // Claimable rows (1) come first, then open ones (0), then claimed ones (2); within a state the
    // table's order is kept. States 0, 1, 2, 1 give the indices 1, 3, 0, 2. A row in any other
    // state is not shown.
    for (int32_t state : {1, 0, 2})
        for (const auto& row : all)
            if (ConfigPath::GetInt(row.get(), n::kModule40SecondKeyState) == state) rows.push_back(row);
    return rows;
}

void Module40SecondWindow::Refresh() {
    const Module40SecondRecord* record = Module40SecondState::Current.get();
    // Before the first answer there is no record, and bar and list stay as Build left them.
    if (!record) return;
    if (valueBar) {
        valueBar->SetMax(int32_t(record->target));
        valueBar->SetValue(record->current);
        valueBar->SetText(std::to_string(record->current) + n::kModule40BarSeparator + std::to_string(record->target));
    }
    // The configuration tables are objects: the rows are the list under the
    // table's rows key.
    auto table = framework::ConfigTables::Instance().Get(n::kModule40SecondTable);
    const JsonValue* rows = ConfigPath::GetNode(table.get(), n::kModule40SecondRowsKey);
    // Without a row list the method ends before the old grid is touched, so rows already on show
    // remain.
    if (!rows || !rows->IsArray()) return;
    orderedRows = OrderRows(*rows, record->rowStates);
    // Refresh runs again with each answer, so the previous grid goes first, or the new rows would
    // be added on top of the old ones. The handle is cleared at once, as the return below may
    // leave the window without a grid.
    if (rowsGrid) engine::Object::Destroy(rowsGrid.get());
    rowsGrid = {};
    if (!rowArea || !rowArea->clipPanel) return;
    rowsGrid = UIFactory::AddChildAt(rowArea->clipPanel->gameObject(), kGridX, kGridY, 0);
    rowsGrid->SetName(n::kModule40SecondGridName);
    auto layout = rowsGrid->AddComponent<uikit::UIGridLayout>();
    layout->SetMaxPerLine(1);
    // One cell a line, 105 high for a background of 97, which leaves a gap of 8. The first cell is
    // centred at y -52, the next at -157.
    layout->cellWidth = 710;
    layout->cellHeight = 105;
    for (const auto& row : orderedRows) {
        auto cell = UIFactory::AddChildComponent<Module40SecondRow>(rowsGrid.get(), 0, 0, 0);
        cell->row = row;
    }
    // The cells were all added at (0, 0, 0), so the layout is asked to place them once the last
    // one is in.
    layout->RequestReposition(true);
}

void Module40SecondWindow::OnAction(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // Module21's window opens while its server switch is on.
    if (ui::GameGlobals::Switch06) {
        // Opening a window nothing registers would throw in the click.
        if (!ui::ComponentRegistry::Instance().Contains(n::kModule40GateWindow)) {
            // Returning here also skips the closing request below, so Module06's window stays open
            // when there is nothing to replace it.
            engine::Debug::LogWarning(std::string("Module40: no window ") + n::kModule40GateWindow + " to open");
            return;
        }
        auto& facade = framework::AppFacade::Instance();
        framework::Send(facade, framework::kWindowOpen, framework::WindowOpenRequest{n::kModule40GateWindow, 0, 0, {}});
        // Module06's window closes (the close-only open request).
        framework::Send(facade, framework::kWindowOpen, framework::WindowOpenRequest{n::kModule06WindowName, 0, 2, {}});
    } else {
        ShowNotice(TextTable::GetText(n::kModule40SecondTextGateClosed));
    }
}

void Module40SecondWindow::Close() {
    auto& loader = framework::ResourceLoader::Instance();
    loader.Release(framework::AssetPaths::BundlePath(n::kModule40SecondButtonBundleB, n::kModule40SecondFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kModule40SecondRowBundle, n::kModule40SecondFolder));
    // Once the mediator is removed, an answer that arrives later still updates the record but no
    // longer reaches this window.
    framework::AppFacade::Instance().RemoveMediator(Module40SecondMediator::NAME);
    mediator.reset();
    // The steps after the base close use no member of the window, just the static record and
    // Module82's hook, which is tested first because it may be unset.
    WindowBase::Close();
    // Every row taken: the side panel is handed the table.
    if (Module40SecondWindow::AllRowsTaken(Module40SecondState::Current.get()) && Module82UiCalls::SetPendingTable)
        Module82UiCalls::SetPendingTable(n::kModule40SecondTable);
}

// A missing or empty record counts as not taken, so closing the window before any answer hands
// nothing over. States 2, 2 give true; 2, 1 give false.
bool Module40SecondWindow::AllRowsTaken(const Module40SecondRecord* record) {
    if (!record || record->rowStates.empty()) return false;
    for (int32_t state : record->rowStates)
        if (state != 2) return false;
    return true;
}

void RegisterModule40SecondWindow() {
    // The row class is registered along with the window, since Refresh adds it as a component for
    // each row.
    engine::Class<Module40SecondRow>("Module40SecondRow").Base<engine::MonoBehaviour>();
    engine::Class<Module40SecondWindow>(n::kModule40SecondWindowName).Base<ui::WindowBase>();
}

}  // namespace features
