/*
 * Builds and drives three list windows: a popup list, a filtered list whose ticked rows can be
 * sent, and a paged list of records to choose from. Each asks for its rows by sending a
 * notification through the facade and lays them out later, when the answer comes back. The
 * filtered and record lists get the answer through a mediator they register themselves, while the
 * popup list gets it through the views service installed at the end. What a window sets up on
 * opening (mediator, open flag, singleton handle, hidden HUD) is undone in its Close before the
 * base Close, so the next opening starts fresh.
 */
#include "features/module65/Module65ListWindows.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/module65/Module65Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowRequests.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/GameDelegates.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0637.h"
#include "net/messages/Msg1038.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// ---- the popup list
constexpr float kPopupZ = -5;
constexpr float kPopupContentX = 508, kPopupContentY = -320;
constexpr int32_t kPopupContentW = 868, kPopupContentH = 440;
// This Y is in the content panel's own space, because the header bar is created under
// contentSprite. Moving the panel carries the bar along.
constexpr float kPopupBarY = 193;
constexpr int32_t kPopupBarW = 840, kPopupBarH = 40;
constexpr int32_t kOpenMainX = 860, kOpenMainY = -511, kOpenMainW = 105, kOpenMainH = 45;
constexpr float kCaptionX = 87, kCaptionY = -514, kOwnValueX = 232, kOwnValueY = -513, kPopupHeaderX = 160,
                kPopupHeaderY = -126;
constexpr int32_t kCaptionW = 153;
// The scroll bar's position, handed to the grid. It is apart from kPopupBarY above, which places
// the header bar.
constexpr int32_t kPopupBarPosX = 923, kPopupBarPosY = -321;
// ---- the filtered list
constexpr float kFilteredContentX = 500, kFilteredContentY = -296;
constexpr int32_t kFilteredContentW = 920, kFilteredContentH = 406;
constexpr float kFilteredBarY = 170;
constexpr int32_t kFilteredBarW = 898;
constexpr float kInnerX = 500, kInnerY = -321;
constexpr int32_t kInnerW = 870, kInnerH = 338;
constexpr int32_t kActionAX = 550, kActionBX = 710, kActionY = -536, kActionW = 125, kActionH = 60;
constexpr int32_t kFilterX = 63, kFilterY = -535;
constexpr float kFilteredHeaderX = 163, kFilteredHeaderY = -128;
// Rows whose RowValue2 equals this are left out while the filter toggle is on: of rows with 1, 2
// and 3, the rows with 1 and 3 stay.
constexpr int32_t kFilteredKind = 2;
constexpr float kFilteredClipX = 335, kFilteredClipY = -143, kFilteredClipW = 886, kFilteredClipH = 342;
constexpr int32_t kFilteredBarPosX = 891, kFilteredBarPosY = -280;
// ---- the record list
constexpr int32_t kRecordW = 974, kRecordH = 535;
constexpr float kRecordRootX = 178, kRecordRootY = -121;
constexpr float kRecordClipX = 0, kRecordClipY = -188, kRecordClipW = 862, kRecordClipH = 440;
// The row height and width go to SetupCells, while the grid X and Y place the grid through
// SetLayout.
constexpr int32_t kRecordRowH = 70, kRecordRowW = 580, kRecordGridX = 497, kRecordGridY = -169;
constexpr int32_t kRecordLoadingX = 323, kRecordLoadingY = -435;
// Ids in the text table, looked up when the window or a cell is built. The neighbouring windows
// mostly use string keys instead, hence the two overloads of ListWindowsText.
constexpr int32_t kRecordHeaderText = 110267, kRecordNameText = 107489, kRecordChooseText = 110266;
// ---- shared
const engine::Color kListWindowsBrown{96.0f / 255, 36.0f / 255, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};
// Colour channels run from 0 to 1, so byte values are divided by 255 as floats: 77 becomes about
// 0.302. With an integer 77 the division would give 0.
const engine::Color kTextColour{4.0f / 255, 77.0f / 255, 131.0f / 255, 1};

std::string ListWindowsText(int32_t id) { return TextTable::GetTextById(id); }
std::string ListWindowsText(const char* key) { return TextTable::GetText(key); }
void Note(const char* name, engine::Value body = {}) { AppFacade::Instance().SendNotification(name, std::move(body)); }

// The HUD service is optional. With none installed the call does nothing, so the popup can open
// and close without it.
void HudVisible(bool visible) {
    if (auto* hud = engine::Service<IModule65Hud>::Find()) hud->SetVisible(visible);
}

// Null until there is a local player, so callers must test the result. The pointer refers to the
// player's own state and is fetched anew for each use instead of being kept.
const Module65State* ListWindowsOwnState() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &Module65StateOf(*own) : nullptr;
}

// The label is created empty at the origin, then given its depth, name and position, and its text
// last. The depth is worked out from the parent at the time of the call, so the order in which
// labels are created can matter.
engine::Handle<uikit::UILabel> ListWindowsLabel(engine::GameObject* parent, const std::string& text, float x, float y,
                                                const char* name) {
    auto label = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    label->gameObject()->SetName(name);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    label->SetText(text);
    return label;
}

// A depth of 0 means that the depth given by the factory is kept, so an explicit depth of 0 cannot
// be asked for here.
engine::Handle<uikit::UIAtlasSprite> ListSprite(engine::GameObject* parent, const char* sprite, float x, float y, int w,
                                                int h, int32_t depth = 0) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    s->SetDimensions(w, h);
    if (depth) s->SetDepth(depth);
    return s;
}

// The widget starts at the factory size of 125 by 60 and is then placed and resized, so the w and
// h passed in decide the final size. The brown colour is passed for every labelEffect, including
// the default 0.
engine::Handle<ui::SpriteButton> ListWindowsButton(engine::GameObject* parent, const std::string& caption,
                                                   const char* name, int32_t x, int32_t y, int32_t z, int32_t w,
                                                   int32_t h, uikit::UIObjectEventHandler::Callback onPress,
                                                   int32_t labelEffect = 0) {
    auto b = UIFactory::CreateWidget(parent, caption, 0, 0, 125, 60, 24);
    b->SetPosition(x, y, z);
    b->SetSize(w, h);
    b->gameObject()->SetName(name);
    b->SetLabelEffect(labelEffect, kListWindowsBrown.r, kListWindowsBrown.g, kListWindowsBrown.b, kListWindowsBrown.a);
    b->onClick = std::move(onPress);
    return b;
}

// The live cells of the grid that hold an entry.
template <class F>
void ForEachCell(ui::ScrollGrid* grid, F f) {
    // A missing grid or list counts as having no cells, so button handlers and failure notices can
    // call this before the list is built or after Close has dropped it.
    if (!grid || !grid->GetList()) return;
    for (const auto& cell : grid->GetList()->cells)
        if (cell && !cell->data.IsNull()) f(*cell);
}

}  // namespace

// ================================================================ popup list

Module65PopupListWindow* Module65PopupListWindow::Instance() {
    // Creates the window on first use and again after a Close, which clears instance_. The caller
    // still has to show it. Code that merely wants to know whether the popup is there must ask
    // Exists, since this call would create one.
    if (!instance_) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule65PopupListName);
        instance_ = go->AddComponent<Module65PopupListWindow>();
        go->transform()->SetLocalPosition(Vector3(0, 0, kPopupZ));
    }
    return instance_.get();
}

bool Module65PopupListWindow::Exists() { return bool(instance_); }

// The grid comes from BuildList and must exist before the cells and scroll bar are set up. The
// null tests on the widgets let a repeated call reuse those already made. The page is requested
// last, when the widgets that surround the rows are in place.
void Module65PopupListWindow::OnBuilt() {
    BuildList();
    SetupStateCells(false);
    if (grid) grid->SetScrollBarPosition(kPopupBarPosX, kPopupBarPosY, -1);
    engine::GameObject* go = gameObject();
    // The panel goes under the background object when the window has one, else straight under the
    // window.
    engine::GameObject* back = GetBackgroundObject() ? GetBackgroundObject() : go;
    if (!contentSprite) {
        contentSprite = ListSprite(back, n::kModule65ListPanelSprite, kPopupContentX, kPopupContentY, kPopupContentW,
                                   kPopupContentH);
        headerBar = ListSprite(contentSprite->gameObject(), n::kModule65ListHeaderSprite, 0, kPopupBarY, kPopupBarW,
                               kPopupBarH);
    }
    if (!openMainButton) {
        openMainButton = ListWindowsButton(
            go, ListWindowsText(n::kModule65TextOpenMain), n::kModule65OpenMainButtonName, kOpenMainX, kOpenMainY, 0,
            kOpenMainW, kOpenMainH,
            uikit::UIObjectEventHandler::Callback(this, &Module65PopupListWindow::OnOpenMainClicked), 2);
        openMainButton->SetDepth(2);
    }
    if (!captionLabel) {
        captionLabel = ListWindowsLabel(go, ListWindowsText(n::kModule65TextOwnCaption), kCaptionX, kCaptionY,
                                        n::kModule65CaptionName);
        captionLabel->SetDimensions(kCaptionW, 30);
        captionLabel->SetEffectStyle(0);
        captionLabel->SetColor(kTextColour);
    }
    if (!ownValueLabel) {
        const Module65State* own = ListWindowsOwnState();
        // The number is read once, when the label is made, and is left blank without a local
        // player. This function does not refresh it on later calls, because the label then already
        // exists.
        ownValueLabel = ListWindowsLabel(go, own ? std::to_string(own->Number) : "", kOwnValueX, kOwnValueY,
                                         n::kModule65OwnValueName);
        ownValueLabel->SetEffectStyle(0);
        ownValueLabel->SetColor(kTextColour);
    }
    if (!headerLabel) {
        headerLabel = ListWindowsLabel(go, ListWindowsText(n::kModule65TextListHeader), kPopupHeaderX, kPopupHeaderY,
                                       n::kModule65HeaderName);
        headerLabel->SetColor(kWhite);
        TextTable::BuildLabelBlock(headerLabel.get(), go);
    }
    // Paired with HudVisible(true) in Close. A way of leaving the window that skipped Close would
    // leave the HUD hidden.
    HudVisible(false);
    RequestPage();
}

// The body is the page followed by a flag, here 0 for the unfiltered list: page 3 sends {3, 0}.
// RequestFilteredPage in the other window sends the same note with 1.
void Module65PopupListWindow::RequestPage() { Note(Module65Notes::RequestMsg0157, std::vector<int32_t>{page, 0}); }

void Module65PopupListWindow::OnOpenMainClicked(engine::GameObject*) {
    // Closing first brings the HUD back before the main window is asked for. Nothing of this
    // object is used after Close, so the order holds even if closing destroys it.
    Close();
    SendWindowRequest(n::kModule65WindowName, 0, 1);
}

void Module65PopupListWindow::Close() {
    HudVisible(true);
    // The grid is taken down before its pointer is dropped, and both happen before the base Close.
    // ForEachCell and the grid tests then see null.
    if (grid) grid->Destroy();
    grid.reset();
    // Cleared only when the handle still points at this window, so closing an older one cannot
    // drop a newer instance. From here on Exists is false and a late rank list is turned away.
    if (instance_.get() == this) instance_ = {};
    // Runs after the grid and the instance handle have been let go, so that what they alone held
    // can count as unused.
    framework::ResourceLoader::Instance().UnloadUnused();
    Module65PagedListWindow::Close();
}

// ================================================================ filtered list

std::vector<std::string> Module65FilteredListMediator::ListNotificationInterests() {
    return {Module65Notes::RankListArrived, Module65Notes::RequestFailed};
}

// An arriving list goes to SetPageData, and a body of another type arrives there as null. A failed
// request puts the cells back to pending, which undoes the done mark SendSelected set before the
// answer was known.
void Module65FilteredListMediator::HandleNotification(framework::INotification& notification) {
    Module65FilteredListWindow* w = Window();
    if (!w) return;
    if (notification.Name() == Module65Notes::RankListArrived)
        w->SetPageData(notification.Body().TryAs<Module65Body>());
    else if (notification.Name() == Module65Notes::RequestFailed)
        w->ResetCells();
}

void Module65FilteredListWindow::OnBuilt() {
    BuildList();
    // Read from outside through Module65EntryWindowIsOpen. It is static state, so Close has to
    // reset it.
    isOpen = true;
    gameObject()->SetName(n::kModule65EntryWindowName);
    // The stored clip only: the panel keeps the base's until the list is
    // reset.
    if (grid) grid->StoreClipRect(kFilteredClipX, kFilteredClipY, kFilteredClipW, kFilteredClipH);
    SetupStateCells(true);
    if (grid) grid->SetScrollBarPosition(kFilteredBarPosX, kFilteredBarPosY, 0);
    engine::GameObject* go = gameObject();
    engine::GameObject* back = GetBackgroundObject() ? GetBackgroundObject() : go;
    if (!contentSprite) {
        contentSprite = ListSprite(back, n::kModule65ListPanelSprite, kFilteredContentX, kFilteredContentY,
                                   kFilteredContentW, kFilteredContentH);
        headerBar =
            ListSprite(contentSprite->gameObject(), n::kModule65ListHeaderSprite, 0, kFilteredBarY, kFilteredBarW, 40);
        innerPanel = ListSprite(back, n::kModule65ListInnerSprite, kInnerX, kInnerY, kInnerW, kInnerH);
    }
    if (!actionButtonA)
        actionButtonA = ListWindowsButton(
            go, ListWindowsText(n::kModule65TextActionA), n::kModule65ActionAName, kActionAX, kActionY, 0, kActionW,
            kActionH, uikit::UIObjectEventHandler::Callback(this, &Module65FilteredListWindow::OpenOtherWindow));
    if (!actionButtonB)
        actionButtonB = ListWindowsButton(
            go, ListWindowsText(n::kModule65TextActionB), n::kModule65ActionBName, kActionBX, kActionY, -10, kActionW,
            kActionH, uikit::UIObjectEventHandler::Callback(this, &Module65FilteredListWindow::SendSelected));
    if (!filterToggle) {
        filterToggle = UIFactory::CreateGroupedToggle(go, ListWindowsText(n::kModule65TextFilter), kFilterX, kFilterY);
        // The handler reloads the rows at once when the toggle changes. Pages that arrive later
        // are filtered in SetPageData, which reads the toggle's state for itself.
        filterToggle->stateHandler = engine::Callback<void(bool)>(this, &Module65FilteredListWindow::OnFilterChanged);
    }
    if (!headerLabel) {
        headerLabel = ListWindowsLabel(go, ListWindowsText(n::kModule65TextEntryHeader), kFilteredHeaderX,
                                       kFilteredHeaderY, n::kModule65HeaderName);
        headerLabel->SetColor(kWhite);
        TextTable::BuildLabelBlock(headerLabel.get(), go);
    }
    // Opening this window ends a guide session that is still running.
    if (GuideSession::IsActive()) GuideSession::End();
}

void Module65FilteredListWindow::Layout() {
    Module65PagedListWindow::Layout();
    // Once per opening: the list area's panels, the mediator and the first
    // page.
    if (registered_) return;
    // Set before the steps below, so a Layout call made during them returns early and does not
    // register a second mediator. Close clears it for the next opening.
    registered_ = true;
    ShowBackPanels(true);
    mediator = std::make_shared<Module65FilteredListMediator>(this);
    // The mediator must be registered before the page is requested, or an answer that comes
    // straight back would find no listener.
    AppFacade::Instance().RegisterMediator(mediator);
    RequestPage();
}

void Module65FilteredListWindow::RequestPage() { Note(Module65Notes::RequestMsg0157, std::vector<int32_t>{page, 0}); }

// Asks for the same page number with the flag at 1. It is sent when the filter leaves nothing of
// the stored rows to show.
void Module65FilteredListWindow::RequestFilteredPage() {
    Note(Module65Notes::RequestMsg0157, std::vector<int32_t>{page, 1});
}

void Module65FilteredListWindow::SetPageData(const Module65Body* data) {
    // Without a grid, data or a ticked toggle there is nothing to filter, and the base gets the
    // data as it came, null included.
    if (!grid || !data || !filterToggle || !filterToggle->GetState()) return Module65PagedListWindow::SetPageData(data);
    // Works on a copy: only the Items entry is replaced, so the paging values and other entries
    // reach the base unchanged. With RowValue2 of 1, 2 and 2, a single row is passed on.
    Module65Body filtered = *data;
    std::vector<engine::Value> rows;
    for (engine::Value& row : Module65PageRows(*data)) {
        const auto* s = row.TryAs<Module65State>();
        // A row that does not hold a Module65State is dropped as well, so the filtered page
        // contains nothing but readable states.
        if (s && s->RowValue2 != kFilteredKind) rows.push_back(std::move(row));
    }
    filtered[Module65Keys::Items] = std::move(rows);
    Module65PagedListWindow::SetPageData(&filtered);
}

// Rebuilds the rows from the stored StateList instead of asking for the page again. Turning the
// filter off therefore shows all stored rows, less the repeats, without a request.
void Module65FilteredListWindow::OnFilterChanged(bool on) {
    std::vector<const Module65State*> list;
    for (const Module65State& s : Module65Data::StateList)
        if (!on || s.RowValue2 != kFilteredKind) list.push_back(&s);
    // With the filter on and no stored row left, a filtered page is requested. The grid is still
    // reloaded below and stays empty until the answer comes.
    if (on && list.empty()) RequestFilteredPage();
    // Keeps the first row of each Number and the order of the list: Numbers 4, 7, 4 give 4 and 7.
    // StateList may hold the same Number more than once.
    std::unordered_set<int32_t> seen;
    std::vector<engine::Value> rows;
    for (const Module65State* s : list)
        if (seen.insert(s->Number).second) rows.emplace_back(*s);
    if (grid) grid->Reload(std::move(rows));
}

// Gathers the Ids of the selected cells into one request. The selection is read from the grid's
// cells, not from StateList, so a row without a live cell is not sent.
void Module65FilteredListWindow::SendSelected(engine::GameObject*) {
    std::vector<engine::Value> ids;
    ForEachCell(grid.get(), [&](ui::ListItemView& cell) {
        const auto* s = cell.data.TryAs<Module65State>();
        if (!s || !Module65StateCellSelected(cell)) return;
        ids.emplace_back(s->Id);
        // Marked done at once, before any answer. If the request fails, ResetCells puts the cells
        // back.
        Module65StateCellDone(cell);
    });
    // With nothing selected no request goes out, so an empty list of Ids is never sent.
    if (!ids.empty()) Note(Module65Notes::RequestMsg0159, std::move(ids));
}

void Module65FilteredListWindow::OpenOtherWindow(engine::GameObject*) {
    // Asks for the record list of this file, which is registered under this name in
    // RegisterModule65ListWindows.
    SendWindowRequest(n::kModule65PickViewName, 0, 1);
}

// Affects every live cell with an entry, not just those that were sent, because the failure notice
// is not matched to particular Ids.
void Module65FilteredListWindow::ResetCells() {
    ForEachCell(grid.get(), [](ui::ListItemView& cell) { Module65StateCellPending(cell); });
}

// The header bar is a child of contentSprite and so is hidden and shown with it. The panels may
// sit under the background object, so they are switched by themselves.
void Module65FilteredListWindow::ShowBackPanels(bool shown) {
    for (uikit::UIAtlasSprite* panel : {contentSprite.get(), innerPanel.get()})
        if (panel) panel->gameObject()->SetActive(shown);
}

void Module65FilteredListWindow::Close() {
    isOpen = false;
    ShowBackPanels(false);
    // The stored rows are shared static data. Cleared here, they cannot show up in the filter of
    // the next opening.
    Module65Data::StateList.clear();
    if (grid) grid->Destroy();
    grid.reset();
    // The facade finds the mediator by name, and its window pointer must not outlive the opening.
    // Clearing registered_ below lets the next Layout register a new one.
    AppFacade::Instance().RemoveMediator(Module65FilteredListMediator::NAME);
    mediator.reset();
    registered_ = false;
    Module65PagedListWindow::Close();
}

// ================================================================ record list

std::vector<std::string> Module65RecordListMediator::ListNotificationInterests() {
    return {Module65Notes::RowMessageArrived};
}

void Module65RecordListMediator::HandleNotification(framework::INotification& notification) {
    if (notification.Name() != Module65Notes::RowMessageArrived) return;
    Module65RecordListWindow* w = Window();
    if (!w) return;
    const engine::Value& body = notification.Body();
    // The message may come as a shared pointer or as a plain value, and both lead to SetPage. A
    // null pointer, like any other body type, is ignored and the current rows stay.
    if (const auto* m = body.TryAs<std::shared_ptr<const net::Msg0637>>()) {
        if (*m) w->SetPage(**m);
    } else if (const auto* plain = body.TryAs<net::Msg0637>()) {
        w->SetPage(*plain);
    }
}

void Module65RecordCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    ListSprite(go, n::kModule65ListLineSprite, 0, -33, 875, 2);
    auto label = [&](const std::string& text, int x, int y, int w) {
        return UIFactory::CreateLabelB(go, text, x, y, w, 30, 20);
    };
    if (!column1Label) column1Label = label(n::kModule65RecordPlaceholder, -341, 7, 100);
    if (!column2Label) {
        column2Label = label(ListWindowsText(kRecordNameText), 0, 0, 200);
        // The position is set after the pivot, so the label's centre ends up at x -162 and names
        // of different lengths stay centred in their column.
        column2Label->SetPivot(uikit::UIElementPivot::Center);
        column2Label->transform()->SetLocalPosition(Vector3(-162, 0, -1));
    }
    if (!column3Label) column3Label = label(n::kModule65RecordPlaceholder, -13, 7, 100);
    if (!column4Label) column4Label = label(n::kModule65RecordPlaceholder, 114, 7, 100);
    if (!chooseButton) {
        chooseButton = UIFactory::CreateWidget(go, ListWindowsText(kRecordChooseText), 330, 0, 106, 52, 24);
        chooseButton->SetLabelEffect(0, kListWindowsBrown.r, kListWindowsBrown.g, kListWindowsBrown.b,
                                     kListWindowsBrown.a);
        chooseButton->SetDepth(1);
        chooseButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65RecordCell::OnChoose);
    }
}

void Module65RecordCell::Fill(const engine::Value& value) {
    const auto* row = value.TryAs<Module65RecordRow>();
    // A value of another type leaves the cell as it was, including filled and recordId.
    if (!row) return;
    filled = true;
    recordId = row->id;
    if (column1Label) column1Label->SetText(std::to_string(row->number));
    if (column2Label) column2Label->SetText(row->name);
    if (column3Label) column3Label->SetText(std::to_string(row->level));
    if (column4Label) column4Label->SetText(std::to_string(row->rowValue));
    const Module65State* own = ListWindowsOwnState();
    if (own && own->Id == row->id)
        for (auto* l : {column1Label.get(), column2Label.get(), column3Label.get(), column4Label.get()})
            if (l) l->SetColor(kGreen);
}

void Module65RecordCell::OnChoose(engine::GameObject*) {
    // Sends the id stored by Fill. A cell that has not been filled has no id to send, so its
    // button does nothing.
    if (filled) Note(Module65Notes::RequestMsg0638, recordId);
}

Module65RecordListWindow::Module65RecordListWindow() = default;
Module65RecordListWindow::~Module65RecordListWindow() = default;

void Module65RecordListWindow::OnBuilt() {
    gameObject()->SetName(n::kModule65PickViewName);
    Init(kRecordW, kRecordH);
    mediator = std::make_shared<Module65RecordListMediator>(this);
    // Registered here, before RequestPage at the end, so that the first page finds its listener.
    AppFacade::Instance().RegisterMediator(mediator);
    // The panels and header hang under contentRoot when there is one, else under the window
    // itself. The grid is always parented to the window, so with a contentRoot the offset set here
    // does not move the rows.
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    root->transform()->SetLocalPosition(Vector3(kRecordRootX, kRecordRootY, 0));
    ListSprite(root, n::kModule65ListPanelSprite, 319, -205, 920, 475);
    ListSprite(root, n::kModule65ListHeaderSprite, 323, 6, 845, 36, 2);
    ListSprite(root, n::kModule65ListInnerSprite, 318, -220, 885, 409, 2);
    auto header = UIFactory::CreateLabel(root, ListWindowsText(kRecordHeaderText), -32, 7, 100, 30, 20);
    header->SetDepth(3);
    header->gameObject()->SetName(n::kModule65HeaderName);
    TextTable::BuildLabelBlock(header.get(), root);
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule65RecordGridName,
                                            kRecordClipX, kRecordClipY, kRecordClipW, kRecordClipH);
    grid->SetupCells<Module65RecordCell>(kRecordRowH, kRecordRowW, 1, 1, 0, 0);
    grid->SetLayout(kRecordGridX, kRecordGridY, 0);
    grid->SetScrollBarVisible(false);
    grid->loadNextEnabled = true;
    // Reaching the end of the list calls OnScrollEnd, which is how pages after the first get
    // loaded.
    grid->onLoadNext = framework::GameDelegate(this, &Module65RecordListWindow::OnScrollEnd);
    grid->SetLoadingLabelPosition(kRecordLoadingX, kRecordLoadingY);
    // One above the window's own panel, so the rows draw over the panels built here.
    grid->SetDepth(GetPanelDepth() + 1);
    RequestPage();
}

void Module65RecordListWindow::RequestPage() { Note(Module65Notes::RequestMsg0636, page); }

void Module65RecordListWindow::OnScrollEnd() {
    // The page is advanced before the request, which sends the new number. With 3 pages in all,
    // the end of page 2 requests page 3, and the end of page 3 shows the last-page notice instead.
    if (page < totalPages) {
        ++page;
        RequestPage();
        return;
    }
    ShowNotice(ListWindowsText(Module65PagedListWindow::kLastPageText));
}

void Module65RecordListWindow::SetPage(const net::Msg0637& m) {
    if (!grid) return;
    // The page and total in the answer replace the local values, so the paging follows the message
    // and not the local count.
    page = m.page;
    totalPages = m.pageCount;
    std::vector<engine::Value> rows;
    // Null rows are skipped, so the grid can receive fewer rows than the message lists.
    for (size_t i = 0; i < m.rows.size(); ++i)
        if (const auto& row = m.rows[i])
            rows.emplace_back(Module65RecordRow{row->number, row->id, row->name, row->level, row->rowValue});
    // Page 1 replaces the rows and any other page adds to them. Dragging is decided on page 1
    // alone: it is enabled for 2 pages or more and switched off for a single page.
    if (page != 1) {
        grid->AppendPage(rows);
    } else {
        grid->Reload(std::move(rows));
        grid->EnableDragArea(totalPages > 1);
    }
    grid->ResetList();
}

void Module65RecordListWindow::Close() {
    // The facade keeps the first mediator of a name: one left on this
    // closed window would stop the next opening's from taking the rows.
    AppFacade::Instance().RemoveMediator(Module65RecordListMediator::NAME);
    mediator.reset();
    WindowBase::Close();
}

// ================================================================ neighbours

bool Module65EntryWindowIsOpen() { return Module65FilteredListWindow::isOpen; }

void Module65ShowListWindow() { Module65PopupListWindow::Instance()->ShowWindow(); }

bool Module65ShowRankList(const engine::Value& body) {
    // Tests first because Instance would create the window. A list that arrives while the popup is
    // closed is refused with false, which tells the caller that nobody took it.
    if (!Module65PopupListWindow::Exists()) return false;
    Module65PopupListWindow::Instance()->SetPageData(body.TryAs<Module65Body>());
    return true;
}

namespace {
struct ListViews final : IModule65Views {
    bool ShowRankList(const engine::Value& body) override { return Module65ShowRankList(body); }
};
}  // namespace

void InstallModule65ListServices() {
    // The service keeps a pointer to this object, so it is static and lives until the program
    // ends. Views that are already installed are left in place.
    static ListViews views;
    if (!engine::Service<IModule65Views>::Installed()) engine::Service<IModule65Views>::Install(&views);
}

// Makes the two windows known by name, so that a window request can open them. The popup list is
// not registered here, since Instance creates its object and component directly.
void RegisterModule65ListWindows() {
    framework::WindowNames::Provide(n::kModule65EntryWindowName, "Module65");
    framework::WindowNames::Provide(n::kModule65PickViewName, "Module65");
    engine::Class<Module65FilteredListWindow>(n::kModule65EntryWindowName).Base<ui::WindowBase>();
    engine::Class<Module65RecordListWindow>(n::kModule65PickViewName).Base<ui::WindowBase>();
}

}  // namespace features
