/*
 * Shows a paged grid of slots beside a bag list. Opening registers the mediator and asks for the
 * state; the mediator hands the reply to OnList, which stores the flags and the item table in
 * Module09Data and builds the panels on the first message. Each grid page announces itself when
 * built, and once enough have done so Step registers their cells by name and fills page 1. Fill
 * draws from the shared table by position. FeatureJumpDispatcher and GuideSession can bring in a
 * requested page or item, and Close resets the panels and removes the mediator.
 */
#include "features/module09/Module09Window.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module09/Module09Data.h"
#include "features/module09/Module09Names.h"
#include "features/module09/Module09RecordsWindow.h"
#include "features/module38/Module38State.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/TextPopup.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0755.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kActionText = 100201, kTitleText = 110286, kWindowCounterText = 110047, kDisabledText = 110039;
constexpr int32_t kRecordsText = 110032, kHelpText = 107512, kHelpTitle = 110055, kHelpBody = 110058;
// With fill mode 0, surplus slots below this position get state 2 and those from it on get state
// 0.
constexpr int32_t kFreeBelow = 300;

// The names double as lookup keys: OnBuild gives them to the objects, Register stores the cells
// under them, and Fill finds a cell by building the name again from its position.
std::string IconName(int32_t position) { return n::kModule09IconPrefix + std::to_string(position); }
std::string SlotName(int32_t position) { return n::kModule09SlotPrefix + std::to_string(position); }

}  // namespace

// ---------------------------------------------------------------- slot and page

void Module09SlotCell::Build() {
    sprite = UIFactory::CreateButton(gameObject(), n::kModule09SlotSprite, 0, 0);
    sprite->SetDimensions(FeatureJumpDispatcher::slotCellWidth + 8, FeatureJumpDispatcher::slotCellHeight + 8);
    sprite->SetDepth(1);
}

// The state is stored even before the sprite exists. Any value but 0 draws the open sprite, so
// states 1 and 2 look alike and differ in the number SlotState returns.
void Module09SlotCell::SetState(int32_t value) {
    state = value;
    if (sprite) sprite->SetSpriteName(value == 0 ? n::kModule09SlotSprite : n::kModule09SlotOpenSprite);
}

void Module09PageView::OnBuild() {
    ListCell::Build();
    // Pages count from 1, grid cells from 0. Positions run on across pages, so page 2 starts at
    // position kPerPage.
    pageNumber = index + 1;
    auto container = UIFactory::AddChildAt(gameObject(), -125, -10, 0);
    for (int32_t i = 0; i < Module09ItemPanel::kPerPage; ++i) {
        const int32_t position = Module09ItemPanel::kPerPage * (pageNumber - 1) + i;
        // Five columns to a row: i = 7 lands in column 2 of row 1, both counted from 0. The
        // negative y makes the rows run downwards.
        const float x = float((i % 5) * (FeatureJumpDispatcher::columnStepBase + 20));
        const float y = -float((i / 5) * (FeatureJumpDispatcher::rowStepBase + 20));
        auto slot = UIFactory::AddChildComponent<Module09SlotCell>(container.get(), x, y, 0);
        slot->gameObject()->SetName(SlotName(position));
        slot->Build();
        slotCells.push_back(slot);
        auto cellObject = engine::GameObject::Create(IconName(position));
        cellObject->transform()->SetParent(container->transform(), false);
        cellObject->SetLayer(container->layer());
        auto cell = cellObject->AddComponent<ui::ItemIconCell>();
        cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        cell->SetPosition(x, y, -1);
        // The icon stays hidden until Fill reaches its position.
        cellObject->SetActive(false);
        iconCells.push_back(cell);
    }
    // The page tells the window holding its grid that one more page exists.
    framework::Send(framework::AppFacade::Instance(), SharedNote::AnimationStep);
}

// ---------------------------------------------------------------- item panel

int32_t Module09ItemPanel::PagesFor(int32_t slotCount) { return std::max(1, (slotCount + kPerPage - 1) / kPerPage); }

// The page count is read from the shared data at construction, so OnList must store SlotCount
// before BuildPanels adds this component.
Module09ItemPanel::Module09ItemPanel() : pageCount(PagesFor(Module09Data::SlotCount)) {}

Module09ItemPanel::~Module09ItemPanel() = default;

// The setters may have run before this, so it builds from the stored rectangle and depth and then
// catches up on a title that was asked for too early.
void Module09ItemPanel::Start() {
    innerPanel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(gameObject());
    innerPanel->gameObject()->SetName(n::kModule09InnerPanelName);
    innerPanel->transform()->SetLocalPosition(Vector3(0, 0, 0.1f));
    background = UIFactory::CreateButton(innerPanel->gameObject(), n::kModule09BackgroundSprite, backgroundRect[0],
                                         backgroundRect[1]);
    background->SetDimensions(int32_t(backgroundRect[2]), int32_t(backgroundRect[3]));
    background->SetDepth(0);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    secondPanel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    if (!grid) {
        // Pages side by side, one a drag: the grid runs sideways and turns a
        // page at a time.
        grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::HORIZONTAL, n::kModule09PanelGridName, 51,
                                                -157, 446, 384);
        grid->SetPaged(true);
        grid->SetupCells<Module09PageView>(350, 448, 1, 1, -145, 55);
        grid->SetLayout(128, -2, -2);
        grid->pageChanged += engine::Callback<void(int32_t, bool)>(this, &Module09ItemPanel::OnPage);
        // The first offset shrinks by 15 with each page: 151 for one page, 121 for three.
        grid->SetOffset(float(166 - 15 * pageCount), -338, 0, 30);
        grid->SetDepth(0);
        grid->SetScrollBarVisible(false);
    }
    // The values are empty because the grid needs just one cell per page; a page finds its content
    // through its own number.
    grid->Reload(std::vector<engine::Value>(size_t(pageCount)));
    recordsButton = UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(kRecordsText), 190, -392, 125, 60, 24);
    recordsButton->onClick = uikit::UIObjectEventHandler::Callback(&Module09ItemPanel::OnRecordsClick);
    recordsButton->SetLabelEffect(0, 0, 0, 0, 1);
    helpLabel = UIFactory::CreateLabel(gameObject(), TextTable::GetTextById(kHelpText), -49, -401, 100, 30, 20);
    helpLabel->SetEffectStyle(0);
    helpLabel->SetColor(engine::Color(0, 0, 0, 1));
    auto box = helpLabel->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(100, 30, 0));
    box->SetCenter(Vector3(50, 0, 0));
    uikit::UIEventRelay::Get(helpLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(&Module09ItemPanel::OnHelpClick);
    // The counter is made while the feature is off; without it UpdateCounterText does nothing.
    if (Module09Data::Enabled == 0) {
        counterLabel = UIFactory::CreateLabel(gameObject(), "", -49, -375, 100, 30, 20);
        counterLabel->SetEffectStyle(0);
        counterLabel->SetColor(engine::Color(1, 0, 0, 1));
        UpdateCounterText();
    }
    // Applies the stored depth now that the panels and the grid exist, replacing the grid's 0 from
    // above.
    SetDepth(depth);
    if (titlePending) {
        titlePending = false;
        // The call gets past AddTitle's own test because innerPanel is set by now, though built is
        // not yet true.
        AddTitle();
    }
    built = true;
}

// The content panel and the grid sit one above the panel with the background, so the slots are
// drawn over it. Parts that do not exist yet are skipped and get the stored depth at the end of
// Start.
void Module09ItemPanel::SetDepth(int32_t value) {
    depth = value;
    if (innerPanel) innerPanel->SetDepth(value);
    if (secondPanel) secondPanel->SetDepth(value + 1);
    if (grid) grid->SetDepth(value + 1);
}

void Module09ItemPanel::SetButtons(int32_t, int32_t) {
    // A repeated call keeps the first button, so no second one is stacked on it.
    if (actionButton) return;
    actionButton = UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(kActionText), 345, -395, 125, 60, 24);
    actionButton->SetFontSize(28);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module09ItemPanel::OnActionClick);
}

void Module09ItemPanel::SetBackgroundRect(float x, float y, float w, float h) {
    backgroundRect[0] = x, backgroundRect[1] = y, backgroundRect[2] = w, backgroundRect[3] = h;
    // Before Start there is no sprite to move, and the stored numbers are used when it is created.
    if (!background) return;
    background->transform()->SetLocalPosition(Vector3(x, y, 0));
    background->SetDimensions(int32_t(w), int32_t(h));
}

void Module09ItemPanel::AddTitle() {
    if (!built && !innerPanel) {
        // It is too early to create the widgets, so the request is remembered for Start.
        titlePending = true;
        return;
    }
    titleLabel = UIFactory::CreateLabel(gameObject(), TextTable::GetTextById(kTitleText), 134, 43, 100, 30, 24);
    titleLabel->SetEffectStyle(0);
    titleLabel->SetDepth(3);
    header = UIFactory::CreateButton(gameObject(), n::kModule09HeaderSprite, 185, 44);
    header->SetDimensions(216, 34);
    header->SetDepth(2);
    // With a title the button moves a little, which needs SetButtons to have run first.
    if (actionButton) actionButton->transform()->SetLocalPosition(Vector3(341, -392, -10));
}

void Module09ItemPanel::UpdateCounterText() {
    if (!counterLabel) return;
    counterLabel->SetText(
        framework::FormatIndexedSafe(TextTable::GetTextById(kWindowCounterText),
                                     {std::to_string(Module09Data::Used), std::to_string(Module09Data::Total)}));
}

// emplace keeps an existing key, so registering a page twice changes nothing. Null handles are
// left out.
void Module09ItemPanel::Register(Module09PageView& view) {
    for (auto& cell : view.iconCells)
        if (cell) iconCells.emplace(cell->gameObject()->name(), cell);
    for (auto& slot : view.slotCells)
        if (slot) slotCells.emplace(slot->gameObject()->name(), slot);
}

// Takes page numbers from 1 and ignores those out of range, so callers may ask for the neighbour
// of the last page without a test. The prepared flag keeps a view from being registered and filled
// here more than once.
void Module09ItemPanel::PreparePage(int32_t page) {
    if (!grid || page < 1 || page > pageCount) return;
    const auto& cells = grid->GetList()->cells;
    if (size_t(page) > cells.size()) return;
    auto* view = dynamic_cast<Module09PageView*>(cells[size_t(page - 1)].get());
    if (!view || view->prepared) return;
    view->prepared = true;
    Register(*view);
    Fill(kind, page, 0);
}

void Module09ItemPanel::OnPage(int32_t page, bool selected) {
    if (selected) currentPage = page;
    // The first report is passed over if it is for page 1, whose first fill Step does once the
    // pages are there. Other reports also prepare the next page, so its icons are ready when it is
    // dragged in.
    if (!(page <= 1 && firstCallback)) {
        PreparePage(page);
        PreparePage(page + 1);
        Fill(kind, currentPage, 0);
    }
    firstCallback = false;
    ApplySelectionMarks();
}

void Module09ItemPanel::ApplySelectionMarks() {
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    if (!d.selectionMode) return;
    for (auto& [name, cell] : iconCells) {
        if (!cell || cell->IsEmpty() || !cell->GetData()) continue;
        const int32_t position = cell->GetData()->Index;
        // Items with price 0 enter their position in markedPositions, and OnActionClick refuses to
        // act while that holds anything. Another price at the same position takes the entry out
        // again.
        if (cell->GetData()->price == 0)
            markedPositions[position] = position;
        else
            markedPositions.erase(position);
        cell->ShowCheckBox(true, d.selection.count(cell->GetItemKey()) > 0);
    }
}

void Module09ItemPanel::ResetPageSlots(int32_t page) {
    auto clear = [&](int32_t position) {
        auto it = slotCells.find(SlotName(position));
        if (it != slotCells.end() && it->second) it->second->flag = false;
    };
    if (page >= 1) {
        for (int32_t p = kPerPage * (currentPage - 1); p < kPerPage * currentPage && p < int32_t(slotCells.size()); ++p)
            clear(p);
    } else {
        for (auto& [name, slot] : slotCells)
            if (slot) slot->flag = false;
    }
}

// Changes the affected cells in place where it can and refills at most once at the end, however
// many entries the set has.
void Module09ItemPanel::OnItemsChanged(const ItemChangeSet& set) {
    // Searches by the Index of the item shown, so a cell without data is not found and the result
    // is null.
    auto cellOf = [this](int32_t uid) -> ui::ItemIconCell* {
        for (auto& [name, cell] : iconCells)
            if (cell && cell->GetData() && cell->GetData()->Index == uid) return cell.get();
        return nullptr;
    };
    // With fill mode 0 every item counts. Otherwise its class must equal the mode, and an id that
    // makes KindClass throw counts as no match, so it does not stop the remaining entries.
    auto refills = [this](const std::string& id) {
        if (fillMode == 0) return true;
        try {
            return ui::ItemUtil::KindClass(id) == fillMode;
        } catch (const std::exception&) {
            return false;
        }
    };
    bool refill = false;
    const bool added = set.tag == ItemChangeTags::Added;
    for (const auto& entry : set.entries) {
        if (!entry) continue;
        ui::ItemIconCell* cell = cellOf(entry->index);
        if (added) {
            ItemPtr item = ItemCatalog::Instance().GetById(entry->index);
            // An added item that the catalogue does not return is passed over.
            if (!item) continue;
            if (cell)
                cell->SetData(item);
            else
                refill |= refills(entry->id.empty() ? item->IdText : entry->id);
        } else if (cell) {
            const std::string id = entry->id.empty() && cell->GetData() ? cell->GetData()->IdText : entry->id;
            // A count of 5 less an amount of 2 leaves 3 and changes just the number; an amount of
            // 5 leaves 0 and may ask for a refill.
            cell->SetCount(cell->GetCount() - entry->amount);
            if (cell->GetCount() < 1) refill |= refills(id);
        }
    }
    // Page 0 stands for all registered cells, since the changes may lie on different pages.
    if (refill) Fill(kind, 0, 0);
}

// Draws positions from start up to last as slots in use and from last up to end as surplus. For
// page 2 with kPerPage + 3 positions, start is kPerPage, last is kPerPage + 3 and end is 2 *
// kPerPage. A page past the end has last equal to start, so its icons are all hidden. A kind below
// 1 keeps the earlier one.
void Module09ItemPanel::Fill(int32_t kindValue, int32_t page, int32_t mode) {
    if (kindValue >= 1) kind = kindValue;
    fillMode = mode;
    // Kind and mode are stored before this return, so a call made before the pages are registered
    // still sets the kind for later fills.
    if (iconCells.empty() || !Module09Data::Entries) return;
    const auto& entries = *Module09Data::Entries;
    // OnList makes a key for each position, empty ones too, so the size is the number of slots and
    // not of items.
    const int32_t total = int32_t(entries.size());
    int32_t start = 0, end = int32_t(iconCells.size()), last = total;
    if (page >= 1) {
        ResetPageSlots(page);
        start = kPerPage * (page - 1);
        end = kPerPage * page;
        last = start + std::clamp(total - start, 0, kPerPage);
    }
    for (int32_t p = start; p < last; ++p) {
        auto cell = iconCells.find(IconName(p));
        if (cell != iconCells.end() && cell->second) {
            auto entry = entries.find(p);
            // A position without an item has its icon cleared, but the cell stays active.
            cell->second->SetOrClearData(entry != entries.end() ? entry->second : nullptr);
            cell->second->SetContextKind(kind);
            cell->second->gameObject()->SetActive(true);
        }
        auto slot = slotCells.find(SlotName(p));
        if (slot != slotCells.end() && slot->second) {
            slot->second->SetState(1);
            slot->second->secondId = p;
            slot->second->kind = kind;
        }
    }
    for (int32_t p = last; p < end; ++p) {
        auto cell = iconCells.find(IconName(p));
        if (cell != iconCells.end() && cell->second) cell->second->gameObject()->SetActive(false);
        auto slot = slotCells.find(SlotName(p));
        if (slot != slotCells.end() && slot->second)
            slot->second->SetState(fillMode != 0 ? 1 : (p < kFreeBelow ? 2 : 0));
    }
}

void Module09ItemPanel::SetSlotValues(int32_t position, int32_t state, int32_t secondId) {
    auto it = slotCells.find(SlotName(position));
    if (it == slotCells.end() || !it->second) return;
    it->second->SetState(state);
    it->second->secondId = secondId;
}

int32_t Module09ItemPanel::SlotState(int32_t position) const {
    auto it = slotCells.find(SlotName(position));
    // -1 means that the slot is not registered, apart from the states 0 to 2 that Fill sets.
    return it != slotCells.end() && it->second ? it->second->state : -1;
}

void Module09ItemPanel::Step() {
    // Waits until as many notes have come in as there are pages: with 3 pages the first two calls
    // return and the third goes on.
    if (++stepCount < pageCount) return;
    if (grid)
        for (const auto& cell : grid->GetList()->cells)
            if (auto* view = dynamic_cast<Module09PageView*>(cell.get())) {
                // Set here so that PreparePage does not register and fill the view again.
                view->prepared = true;
                Register(*view);
            }
    Fill(kind, 1, 0);
    // Must come before requestedPage is read, because it may set that page for a guide item
    // further on.
    GuideStep();
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    // -1 means that no page was asked for, so the grid stays where it is.
    if (d.requestedPage == -1) {
        Invoke(kSecondPageMethod, 0.8f);
        return;
    }
    currentPage = d.requestedPage;
    PreparePage(currentPage);
    if (grid) grid->ScrollToPage(currentPage, true);
    // Runs later than the neighbour call below. ShowPageAfterTarget still needs the requested
    // page, and clears it when done.
    Invoke(kTargetPageMethod, 1.5f);
    Invoke(kNeighbourPageMethod, 0.8f);
}

void Module09ItemPanel::GuideStep() {
    const std::optional<std::string>& id = GuideSession::targetItem;
    if (!id || id->empty()) return;
    ItemPtr item = ItemCatalog::Instance().CreateItem(*id);
    if (!item) {
        // The target is dropped, so a later step does not look for it again.
        GuideSession::targetItem.reset();
        engine::Debug::Log(TextTable::GetTextById(kNoGuideItemText));
        return;
    }
    // old keeps the position counted from 0, and the increment turns Index into a count from 1 for
    // the rounding below. For old = kPerPage, the first position of page 2, Index is kPerPage + 1
    // and 2 * kPerPage / kPerPage gives 2.
    const int32_t old = item->Index++;
    if (old < kPerPage) {
        HighlightGuideItem();
        return;
    }
    FeatureJumpDispatcher::Instance().requestedPage = (item->Index + kPerPage - 1) / kPerPage;
    // The delay gives Step time to scroll to the page before the cell is highlighted.
    Invoke(kHighlightMethod, 1.4f);
}

void Module09ItemPanel::HighlightGuideItem() {
    const std::string id = GuideSession::targetItem.value_or("");
    // Cleared before the search, so the target is used up even if no cell shows it.
    GuideSession::targetItem.reset();
    ui::ItemIconCell* found = nullptr;
    for (auto& [name, cell] : iconCells)
        if (cell && cell->GetData() && cell->GetData()->IdText == id) {
            found = cell.get();
            break;
        }
    if (!found) {
        engine::Debug::Log(TextTable::GetTextById(kNoGuideCellText));
        return;
    }
    const Vector3 p = found->transform()->localPosition();
    // Only z changes, so the cell keeps its place in the grid.
    found->transform()->SetLocalPosition(Vector3(p.x, p.y, p.z - 90));
    GuideSession::Start(found->gameObject(), nullptr, 1, 0.01f);
}

void Module09ItemPanel::ShowPageAfterTarget() {
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    // With no page requested this asks for page 0, which PreparePage ignores.
    PreparePage(d.requestedPage + 1);
    d.requestedPage = -1;
}

// Empties the icons but keeps the cells registered, so a later Fill can use them again.
void Module09ItemPanel::ClearCells() {
    for (auto& [name, cell] : iconCells)
        if (cell && cell->GetData()) cell->SetOrClearData(nullptr);
}

void Module09ItemPanel::OnActionClick(engine::GameObject*) {
    // Marked positions are tested first, so their notice appears whether the feature is on or off.
    if (!markedPositions.empty()) {
        ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule09BusyText));
        return;
    }
    if (Module09Data::Enabled != 0)
        framework::Send(framework::AppFacade::Instance(), Module09Note::RequestAction);
    else
        ui::NoticeManager::Instance().Show(TextTable::GetTextById(kDisabledText));
}

void Module09ItemPanel::OnRecordsClick(engine::GameObject*) { Module08TabbedWindow::Instance()->Show(); }

void Module09ItemPanel::OnHelpClick(engine::GameObject*) {
    ui::PositionedPopup::Instance()->Show(TextTable::GetTextById(kHelpBody), TextTable::GetTextById(kHelpTitle), 489,
                                          357, 20, 0, 0, false);
}

void Module09ItemPanel::Reset() {
    CancelInvoke(kTargetPageMethod);
    CancelInvoke(kSecondPageMethod);
    background = {};
    actionButton = {};
    if (grid) grid->Destroy();
    grid.reset();
    stepCount = 0;
    // The dispatcher outlives this panel, so a page request left in it would make the next opening
    // jump there.
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    d.pagesAtCreation = 1;
    d.requestedPage = -1;
}

// ---------------------------------------------------------------- mediator

Module09Mediator::Module09Mediator(Module09Window* window) : WindowMediator(NAME, window) {}

// HandleNotification has a branch for each of these; a new note has to be added in both places.
std::vector<std::string> Module09Mediator::ListNotificationInterests() {
    return {Module09Note::ListReceived.Name(),    SharedNote::AnimationStep.Name(),
            item_names::OpenPanelNote.Name(),     item_names::RefreshAllNote.Name(),
            item_names::CatalogChangeNote.Name(), Module09Note::CounterChanged.Name()};
}

void Module09Mediator::HandleNotification(framework::INotification& notification) {
    Module09Window* window = Window();
    // Notes may come while there is no window, or before the first list has built the panels,
    // hence the null tests here and in the branches.
    if (!window) return;
    if (Module09Note::ListReceived.Matches(notification)) {
        const auto* list = framework::BodyOf(Module09Note::ListReceived, notification);
        if (list && *list) window->OnList(**list);
    } else if (SharedNote::AnimationStep.Matches(notification)) {
        if (window->itemPanel) window->itemPanel->Step();
    } else if (item_names::OpenPanelNote.Matches(notification)) {
        if (window->jumpList) window->jumpList->Open();
    } else if (item_names::RefreshAllNote.Matches(notification)) {
        if (window->jumpList) window->jumpList->Fill(window->jumpListKind, window->jumpList->currentPage, 0);
    } else if (item_names::CatalogChangeNote.Matches(notification)) {
        const auto* set = framework::BodyOf(item_names::CatalogChangeNote, notification);
        if (set && window->itemPanel) window->itemPanel->OnItemsChanged(*set);
        if (set && window->jumpList) window->jumpList->FillForItem(set);
    } else if (Module09Note::CounterChanged.Matches(notification)) {
        if (window->itemPanel) window->itemPanel->UpdateCounterText();
    }
}

// ---------------------------------------------------------------- window

void Module09Window::Start() {
    WindowBase::Start();
    // The mediator is registered before the state is requested, so that it is there to receive the
    // reply.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module09Mediator>(this));
    framework::Send(framework::AppFacade::Instance(), Module09Note::RequestState);
    framework::Send(framework::AppFacade::Instance(), Module09Note::WindowOpened);
}

void Module09Window::OnList(const net::Msg0755& m) {
    // These are stored before any panel is made: the item panel's constructor reads SlotCount, and
    // its Start reads Enabled, Used and Total.
    Module09Data::Enabled = m.enabled;
    Module09Data::Used = m.used;
    Module09Data::Total = m.total;
    Module09Data::SlotCount = m.slotCount;
    if (panelsBuilt)
        RefreshItemPanel();
    else
        BuildPanels();
    // Each position takes the first entry that names it; the list's
    // elements live only while the loop is on them, so each is read there.
    std::map<int32_t, std::shared_ptr<framework::ItemData>> table;
    // Every position gets a key, so Fill can tell the number of slots from the size of the table.
    for (int32_t i = 0; i < m.slotCount; ++i) table[i] = nullptr;
    std::set<int32_t> seen;
    for (const auto& e : m.entries) {
        const net::Msg1014& entry = *e;
        // With 3 slots and entries at 0, 2, 2 and 5, the second 2 and the 5 are skipped and
        // position 1 stays null. An entry uses up its position even if its kind is not handled
        // below.
        if (entry.index < 0 || entry.index >= m.slotCount || !seen.insert(entry.index).second) continue;
        const std::string id = std::to_string(entry.itemId);
        const int32_t itemKind = ui::ItemUtil::KindOf(id);
        std::shared_ptr<framework::ItemData> item;
        // Kinds other than 1 and 2 leave the position empty. A general item takes its table data
        // first and then the entry's details on top.
        if (itemKind == 1) {
            auto general = ui::ItemUtil::BuildItemData(id);
            if (!general) throw std::runtime_error("Module09: item " + id + " is no general item");
            general->Fill(id);
            if (entry.details) FeatureJumpDispatcher::FillItemExtras(*general, *entry.details);
            item = general;
        } else if (itemKind == 2) {
            item = ui::ItemUtil::BuildEquipmentData(id);
            if (!item) throw std::runtime_error("Module09: item " + id + " is no equipment");
        }
        if (item) {
            item->Container = 5;
            // Index carries the position, which is what OnItemsChanged and ApplySelectionMarks
            // match on.
            item->Index = entry.index;
            item->count = entry.amount;
            item->State = entry.state;
        }
        table[entry.index] = item;
    }
    // The table is replaced in one step at the end, so an exception in the loop leaves the former
    // one in place. The refresh after it then draws the new items.
    Module09Data::Entries = std::move(table);
    if (panelsBuilt)
        RefreshItemPanel();
    else
        BuildPanels();
}

void Module09Window::RefreshItemPanel() {
    if (itemPanel) itemPanel->Fill(itemPanelKind, itemPanel->currentPage, 0);
}

void Module09Window::BuildPanels() {
    engine::GameObject* content = contentRoot.get();
    auto left = engine::GameObject::Create(n::kModule09ItemPanelName);
    left->transform()->SetParent(content->transform(), false);
    left->SetLayer(content->layer());
    left->transform()->SetLocalPosition(Vector3(83, -103, 0));
    itemPanel = left->AddComponent<Module09ItemPanel>();
    // These setters may come before the panel's Start; their values are kept and used when the
    // widgets are made.
    itemPanel->SetDepth(GetPanelDepth() + 2);
    itemPanel->Fill(itemPanelKind, 0, 0);
    itemPanel->SetButtons(0, 0);
    itemPanel->SetBackgroundRect(180, -144, 460, 417);
    itemPanel->AddTitle();
    auto right = engine::GameObject::Create(n::kModule09JumpListName);
    right->transform()->SetParent(content->transform(), false);
    right->SetLayer(content->layer());
    right->transform()->SetLocalPosition(Vector3(552, -103, 0));
    jumpList = right->AddComponent<BagGridPanel>();
    jumpList->layoutValueA = -2.0f;
    jumpList->layoutValueB = 1.3f;
    jumpList->SetDepth(GetPanelDepth() + 2);
    jumpList->Fill(jumpListKind, 0, 0);
    jumpList->CreateButton(0, false);
    jumpList->SetFrameRect(180, -144, 460, 417);
    jumpList->AddTitle();
    // Set last, so later lists refresh the panels and do not build a second pair.
    panelsBuilt = 1;
}

void Module09Window::OnBuilt() {
    Init(974, 535);
    // The on-screen panel is optional. Close shows it again, so the two calls belong together.
    if (auto* hud = engine::Service<IModule65Hud>::Find())
        hud->SetVisible(false);
    else
        engine::Debug::Log("Module09: no on-screen panel to hide");
}

void Module09Window::Close() {
    if (auto* hud = engine::Service<IModule65Hud>::Find()) hud->SetVisible(true);
    if (itemPanel) itemPanel->Reset();
    // Dropping the handles makes the mediator skip the panels if a note arrives while the window
    // is closing.
    itemPanel = {};
    if (jumpList) jumpList->Reset();
    jumpList = {};
    // A scene interaction that opened Module38's step ends here; at stage 0
    // its window leaves the open features.
    Module38State::EndSceneStep(n::kModule38WindowName);
    framework::Send(framework::AppFacade::Instance(), Module09Note::WindowClosed);
    // The mediator holds a pointer to this window, so it must go before the window does.
    framework::AppFacade::Instance().RemoveMediator(Module09Mediator::NAME);
    WindowBase::Close();
}

void RegisterModule09Window() {
    engine::Class<Module09Window>(n::kModule09WindowName).Base<ui::WindowBase>();
    // Invoke and CancelInvoke name their methods by these constants, so a delayed call needs its
    // entry here. Two names lead to ShowSecondPage, one for each branch of Step.
    engine::Class<Module09ItemPanel>(n::kModule09ItemPanelName)
        .Base<engine::MonoBehaviour>()
        .Method(Module09ItemPanel::kSecondPageMethod, &Module09ItemPanel::ShowSecondPage)
        .Method(Module09ItemPanel::kTargetPageMethod, &Module09ItemPanel::ShowPageAfterTarget)
        .Method(Module09ItemPanel::kClearMethod, &Module09ItemPanel::ClearCells)
        .Method(Module09ItemPanel::kNeighbourPageMethod, &Module09ItemPanel::ShowSecondPage)
        .Method(Module09ItemPanel::kHighlightMethod, &Module09ItemPanel::HighlightGuideItem);
}

}  // namespace features
