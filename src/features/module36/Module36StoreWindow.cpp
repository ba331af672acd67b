/*
 * Shows the stored items in a paged grid beside the bag panel and keeps both in step with change
 * notifications. The window builds the two panels and registers a mediator, which turns
 * notifications into calls on the window, and the window passes them on to the grid or the bag.
 * The grid draws from the static map Module36Data::store, keyed by position, and finds its cells
 * and markers by object name in two maps that are filled as pages are registered. Until then
 * FillPage only remembers its mode and filter. Selection mode and the requested page live in the
 * shared dispatcher, so Release resets the page state for the next opening.
 */
#include "features/module36/Module36StoreWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module36/ItemGridPage.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36Names.h"
#include "features/module36/Module36Window.h"
#include "features/module38/Module38.h"
#include "features/module38/Module38State.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ProgressItemCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kArrangeText = 110418, kFooterText = 110419, kActionText = 100201;
// The select button's caption is also its state: OnSelectButtonClick compares it with these three
// texts, so they must stay different from each other.
constexpr int32_t kSelectOffText = 100223, kSelectOnText = 100204, kSelectThirdText = 100203;
constexpr int32_t kBagUseRequest = 6;
constexpr float kStepBDelay = 0.8f, kArrangeDelay = 0.1f;

FeatureJumpDispatcher& Dispatcher() { return FeatureJumpDispatcher::Instance(); }

// The item class of an id text; ids the item helpers cannot read have none.
int32_t ClassOf(const std::string& id) {
    try {
        return ui::ItemUtil::KindClass(id);
    } catch (const std::exception&) {
        // An exception let through here would break off ApplyChanges in the middle of its entries.
        return -1;
    }
}

// FillPage looks cells up by this name and Register stores them under their object names, so both
// must come from the same naming rule.
std::string CellName(int32_t p) { return ItemGridPage::CellName(p); }

}  // namespace

// ---------------------------------------------------------------- grid view

Module36GridView::~Module36GridView() {
    if (grid) grid->Destroy();
}

// pageSize must stay columns times rows (5 x 4 = 20), because FillPage turns page numbers into
// positions with it.
void Module36GridView::Awake() {
    columns = 5;
    rows = 4;
    pageSize = 20;
}

// Builds the view's parts and then applies what was asked for earlier. The window calls SetDepth,
// SetRect and BuildFooter right after adding the component; as long as the panel and background
// are missing, those calls only keep their values, and this method puts them to use.
void Module36GridView::Start() {
    engine::GameObject* go = gameObject();
    panel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(go);
    panel->gameObject()->SetName(n::kModule36StorePanelName);
    panel->transform()->SetLocalPosition(Vector3(0, 0, 0.1f));
    panel->transform()->SetLocalScale(Vector3(1, 1, 1));
    // The background lies on the child panel, behind the pages; the footer
    // lies on the view's own panel, over the background's top edge.
    background = UIFactory::CreateButton(panel->gameObject(), n::kModule36StoreBackgroundSprite, backgroundRect[0],
                                         backgroundRect[1]);
    background->SetDimensions(int32_t(backgroundRect[2]), int32_t(backgroundRect[3]));
    background->SetDepth(0);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    marked.clear();
    extraRecords.clear();
    cells.clear();
    slotViews.clear();
    ownPanel = go->GetComponent<uikit::UIRenderPanel>();
    if (!ownPanel) ownPanel = go->AddComponent<uikit::UIRenderPanel>();
    if (!grid) {
        // Ten pages side by side, a page width apart, turned one at a time
        // by a sideways drag.
        grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::HORIZONTAL, n::kModule36StoreGridName, 51, -157,
                                                446, 384);
        grid->SetupCells<ItemGridPage>(350, 448, 1, 1, -145, 55.0f);
        grid->SetLayout(128, -2, -2);
        grid->SetPaged(true);
        grid->pageChanged += engine::Callback<void(int32_t, bool)>(this, &Module36GridView::OnPageChanged);
        grid->SetOffset(16, -338, 0, 30);
        grid->SetDepth(0);
        grid->SetScrollBarVisible(false);
    }
    // The page values are empty because the list only needs to know how many pages to make; the
    // items come from the store map through FillPage.
    grid->Reload(std::vector<engine::Value>(std::size_t(pageCount)));
    arrangeButton = UIFactory::CreateWidget(go, TextTable::GetTextById(kArrangeText), 190, -392, 125, 60, 24);
    arrangeButton->gameObject()->SetName(n::kModule36ArrangeButtonName);
    arrangeButton->SetSize(125, 60);
    arrangeButton->SetLabelEffect(0, 1, 1, 1, 1);
    arrangeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module36GridView::OnArrangeClick);
    SetDepth(depth);
    if (footerPending) {
        footerPending = false;
        BuildFooter();
    }
}

// The background's panel takes d, while the view's own panel and the grid take d + 1, which keeps
// the footer and the pages above the background. Before Start only the number is kept.
void Module36GridView::SetDepth(int32_t d) {
    depth = d;
    if (!panel) return;
    panel->SetDepth(d);
    if (ownPanel) ownPanel->SetDepth(d + 1);
    if (grid) grid->SetDepth(d + 1);
}

void Module36GridView::SetRect(float x, float y, float width, float height) {
    backgroundRect[0] = x;
    backgroundRect[1] = y;
    backgroundRect[2] = width;
    backgroundRect[3] = height;
    if (!background) return;
    background->transform()->SetLocalPosition(Vector3(x, y, 0));
    background->SetDimensions(int32_t(width), int32_t(height));
}

// Without the panel the call is put off through footerPending, and Start repeats it.
void Module36GridView::BuildFooter() {
    if (!panel) {
        footerPending = true;
        return;
    }
    engine::GameObject* go = gameObject();
    footerLabel = UIFactory::CreateLabel(go, TextTable::GetTextById(kFooterText), 134, 43, 100, 30, 20);
    footerLabel->SetFontSize(24);
    footerLabel->SetEffectStyle(0);
    footerLabel->SetDepth(2);
    auto strip = UIFactory::CreateButton(go, n::kModule36StoreFooterSprite, 185, 44);
    strip->SetDimensions(216, 34);
    strip->SetDepth(1);
    // The action button, if already made, moves slightly from its first place at (345, -395) to
    // line up with the footer.
    if (actionButton) actionButton->SetPosition(341, -392, 0);
}

// A list cell of another type gives a null entry instead of being dropped, so that index p - 1
// still belongs to page p.
std::vector<ItemGridPage*> Module36GridView::Pages() const {
    std::vector<ItemGridPage*> pages;
    if (!grid || !grid->GetList()) return pages;
    for (const auto& cell : grid->GetList()->cells) pages.push_back(dynamic_cast<ItemGridPage*>(cell.get()));
    return pages;
}

// emplace keeps an entry that is already there, so a page may be registered twice, once by
// EnsurePage and again by OnPageLoaded.
void Module36GridView::Register(ItemGridPage& page) {
    for (const auto& cell : page.cells)
        if (cell) cells.emplace(cell->gameObject()->name(), cell);
    for (const auto& slot : page.slotViews)
        if (slot) slotViews.emplace(slot->gameObject()->name(), slot);
}

// Builds page p (counted from 1) if that has not happened yet, then registers and fills it.
// Numbers out of range are ignored, which lets callers ask for the page after the last one without
// a check.
void Module36GridView::EnsurePage(int32_t p) {
    if (!grid || !grid->GetList()) return;
    const std::vector<ItemGridPage*> pages = Pages();
    if (p < 1 || int32_t(pages.size()) < p) return;
    ItemGridPage* page = pages[std::size_t(p - 1)];
    if (!page || page->IsBuilt()) return;
    page->Build(page->pageNumber, page->cells, page->slotViews);
    Register(*page);
    FillPage(tipMode, p, 0);
}

// With a class filter an empty slot gets state 1, the same state FillPage gives filled positions.
// Without one, positions below kOpenPositions get 2 and the rest 0.
int32_t Module36GridView::EmptySlotState(int32_t position, int32_t filter) {
    if (filter != 0) return 1;
    return position < kOpenPositions ? 2 : 0;
}

// Fills one page, or all registered cells when page is below 1. A mode below 1 keeps the former
// tip mode. With 27 positions, page 2 starts at 20, draws 20 to 26 from the store and treats 27 to
// 39 as empty; for page 4 the clamp gives 0, so 60 to 79 are all empty.
void Module36GridView::FillPage(int32_t mode, int32_t page, int32_t filter) {
    if (mode >= 1) tipMode = mode;
    classFilter = filter;
    // The mode and filter are stored before this return on purpose: the window's first call comes
    // before any page is registered, and OnPageLoaded later fills with the tip mode kept here.
    if (cells.empty()) return;
    // The store keeps only the listed positions, so the filled range runs to
    // the highest one; past the registered cells there is nothing to fill.
    const int32_t count = Module36Data::PositionCount();
    int32_t start = 0, filledEnd = std::min(count, int32_t(std::max(cells.size(), slotViews.size()))),
            emptyEnd = int32_t(cells.size());
    if (page >= 1) {
        ClearMarkers(page);
        start = pageSize * (page - 1);
        filledEnd = start + std::clamp(count - start, 0, pageSize);
        emptyEnd = pageSize * page;
    }
    for (int32_t p = start; p < filledEnd; ++p) {
        auto it = Module36Data::store.find(p);
        FillSlot(CellName(p), it == Module36Data::store.end() ? nullptr : it->second, tipMode);
        // FillSlot leaves the cell it found in lastCell, or an empty handle for an unknown name,
        // so the key cannot land on the wrong cell. FindCellByIndex relies on this key.
        if (lastCell) lastCell->SetItemKey(p);
        SetMarkerState(p, 1, p);
    }
    for (int32_t q = std::max(start, filledEnd); q < emptyEnd; ++q) {
        ShowSlot(CellName(q), false);
        SetMarkerState(q, EmptySlotState(q, classFilter), q);
    }
    // The marks are worked out over all registered cells, not just the page filled above.
    ApplyKindMarks();
}

ui::ProgressItemCell* Module36GridView::FindSlotCell(const std::string& name) {
    auto it = cells.find(name);
    lastCell = it == cells.end() ? engine::Handle<ui::ProgressItemCell>() : it->second;
    return lastCell.get();
}

// A null entry, such as a gap between stored positions, clears the cell but leaves it visible;
// positions past the last one are hidden through ShowSlot instead.
void Module36GridView::FillSlot(const std::string& name, const std::shared_ptr<framework::ItemData>& entry,
                                int32_t mode) {
    ui::ProgressItemCell* cell = FindSlotCell(name);
    if (!cell) return;
    cell->SetOrClearData(entry);
    cell->SetContextKind(mode);
    if (entry) ApplyCellMarks(cell);
    cell->gameObject()->SetActive(true);
}

void Module36GridView::ShowSlot(const std::string& name, bool active) {
    if (ui::ProgressItemCell* cell = FindSlotCell(name)) cell->gameObject()->SetActive(active);
}

// Finds the marker by its slot name and skips positions whose page is not registered yet. The
// second id set here is what SetMarkerValues searches by.
void Module36GridView::SetMarkerState(int32_t position, int32_t state, int32_t secondId) {
    auto it = slotViews.find(ItemGridPage::SlotName(position));
    if (it == slotViews.end() || !it->second) return;
    lastSlotView = it->second;
    it->second->SetState(state);
    it->second->SetSecondId(secondId);
    it->second->SetTipMode(tipMode);
}

// A page below 1 clears all markers. Otherwise the page's range counts, 20 to 39 for page 2,
// limited to positions below the number of registered markers.
void Module36GridView::ClearMarkers(int32_t page) {
    const int32_t count = int32_t(slotViews.size());
    for (auto& [name, slot] : slotViews) {
        if (!slot) continue;
        const int32_t p = slot->position;
        if (page < 1 || (p >= pageSize * (page - 1) && p < pageSize * page && p < count)) slot->Clear();
    }
}

void Module36GridView::ClearCells() {
    for (auto& [name, cell] : cells)
        if (cell && cell->GetData()) cell->SetOrClearData(nullptr);
}

void Module36GridView::RequestList() {
    framework::Send(framework::AppFacade::Instance(), ItemDetailRequests::Module36RequestStorage);
}

// Setting requestedPage to 1 makes the delayed BuildRequestedNextPage build page 2, so the
// neighbour is ready for the first turn without holding up page 1.
void Module36GridView::ShowFirstPage() {
    currentPage = 1;
    Dispatcher().requestedPage = 1;
    EnsurePage(1);
    if (grid) grid->ScrollToPage(1, false);
    Invoke(kRequestedNextMethod, kStepBDelay);
}

// Counts the pages that have started and goes on only when all have reported: with ten pages the
// first nine calls just count. The guide step follows FillPage because it needs an item in the
// first cell.
void Module36GridView::OnPageLoaded() {
    if (++pagesLoaded < pageCount) return;
    for (ItemGridPage* page : Pages())
        if (page) Register(*page);
    FillPage(tipMode, 1, 0);
    StartGuideStep();
    // A page requested before the grid was ready is shown at once. In both branches the
    // neighbouring page is left to a delayed call.
    const int32_t target = Dispatcher().requestedPage;
    if (target != kNoTarget) {
        currentPage = target;
        EnsurePage(target);
        if (grid) grid->ScrollToPage(target, false);
        Invoke(kRequestedNextMethod, kStepBDelay);
    } else {
        Invoke(kSecondPageMethod, kStepBDelay);
    }
}

// The requested page is read when the delayed call runs, not when it was scheduled, and is then
// used up. A request for page 3 builds page 4.
void Module36GridView::BuildRequestedNextPage() {
    EnsurePage(Dispatcher().requestedPage + 1);
    Dispatcher().requestedPage = kNoTarget;
}

// Only a final change moves currentPage and fills pages; the page after it is built ahead of the
// next turn. While firstPageChange is set, arriving on page 1 is skipped, since OnPageLoaded fills
// that page itself.
void Module36GridView::OnPageChanged(int32_t page, bool final) {
    if (final) {
        currentPage = page;
        if (!(firstPageChange && page == 1)) {
            EnsurePage(page);
            EnsurePage(page + 1);
            FillPage(tipMode, currentPage, 0);
        }
        firstPageChange = false;
    }
    // This has to follow FillPage, whose kind marks may remove marks that selection mode sets
    // again here.
    RefreshSelectBoxes();
}

// Points the running guide at the first cell of page 1. If that cell has no item the guide ends;
// if the page itself is not built, only a log line is written and the guide stays active.
void Module36GridView::StartGuideStep() {
    if (!GuideSession::IsActive()) return;
    const std::vector<ItemGridPage*> pages = Pages();
    ItemGridPage* first = pages.empty() ? nullptr : pages.front();
    if (!first || first->cells.empty()) {
        engine::Debug::Log("Module36: the store grid has no first page for the guide");
        return;
    }
    ui::ProgressItemCell* cell = first->cells.front().get();
    if (cell && cell->GetData()) {
        GuideSession::guideItemId = cell->GetData()->IdText;
        GuideSession::Start(cell->gameObject(), nullptr, 1, 0.01f);
    } else {
        GuideSession::End();
    }
}

// Lets go of the cells and the grid and empties the name maps, whose handles would otherwise point
// at cells of a destroyed grid.
void Module36GridView::Release() {
    CancelInvoke(kSecondPageMethod);
    background = {};
    if (lastCell) lastCell->Release();
    if (lastSlotView) lastSlotView->Clear();
    actionButton = {};
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    cells.clear();
    slotViews.clear();
    pagesLoaded = 0;
    // These values belong to shared state that outlives the view, so they are put back for the
    // next grid, which counts its pages from zero again.
    Module38State::PageCounter = 0;
    Dispatcher().pagesAtCreation = 1;
    Dispatcher().requestedPage = kNoTarget;
}

// ---------------------------------------------------------------- select mode and marks

std::string Module36GridView::SelectCaption() const { return selectButton ? selectButton->GetText() : ""; }

// remove wins over withSelect and takes away only the select button. With both flags false the
// action button is made, which is how the window calls it. A button that exists already is not
// made twice.
void Module36GridView::BuildActionButtons(bool withSelect, bool remove) {
    if (remove) {
        if (selectButton) engine::Object::Destroy(selectButton->gameObject());
        selectButton = {};
        return;
    }
    if (withSelect) {
        if (selectButton) return;
        selectButton =
            UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(kSelectOffText), 269, -362, 80, 50, 24);
        selectButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module36GridView::OnSelectButtonClick);
        return;
    }
    if (actionButton) return;
    actionButton = UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(kActionText), 345, -395, 125, 60, 24);
    actionButton->SetSize(125, 60);
    actionButton->SetFontSize(28);
    actionButton->SetLabelEffect(0, 1, 1, 1, 1);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module36GridView::OnActionButtonClick);
}

// Steps the button by its caption: the off text turns selection mode on, the on text turns it off,
// and the third text sends the selection request.
void Module36GridView::OnSelectButtonClick(engine::GameObject*) {
    const std::string caption = SelectCaption();
    if (caption == TextTable::GetTextById(kSelectOffText)) {
        selectButton->SetText(TextTable::GetTextById(kSelectOnText));
        Dispatcher().selectionMode = true;
        ShowSelectBoxes(true);
        MarkAll(true);
    } else if (caption == TextTable::GetTextById(kSelectOnText)) {
        SetSelectButtonState(-1);
        MarkAll(false);
    }
    // The caption was read before the branches above could change it, so one click takes only one
    // step.
    if (caption == TextTable::GetTextById(kSelectThirdText))
        framework::Send(framework::AppFacade::Instance(), item_names::RequestSelection);
}

// State 0 only changes the caption, -1 also ends selection mode and removes boxes and marks, and
// any other value shows the third text.
void Module36GridView::SetSelectButtonState(int32_t state) {
    if (!selectButton) return;
    if (state == 0) {
        selectButton->SetText(TextTable::GetTextById(kSelectOnText));
    } else if (state == -1) {
        selectButton->SetText(TextTable::GetTextById(kSelectOffText));
        Dispatcher().selectionMode = false;
        ShowSelectBoxes(false);
        MarkAll(false);
    } else {
        selectButton->SetText(TextTable::GetTextById(kSelectThirdText));
    }
}

// Boxes start unchecked, and cells without an item get none even when show is true.
void Module36GridView::ShowSelectBoxes(bool show) {
    for (auto& [name, cell] : cells) {
        if (!cell) continue;
        if (!cell->GetData() || cell->IsEmpty())
            cell->ShowCheckBox(false, false);
        else
            cell->ShowCheckBox(show, false);
    }
}

// Items with a price other than 0 are unmarked even when flag is true; with flag true, only items
// priced 0 end up marked.
void Module36GridView::MarkAll(bool flag) {
    for (auto& [name, cell] : cells) {
        if (!cell || !cell->GetData()) continue;
        SetMarked(cell->GetItemKey(), cell->GetData()->price != 0 ? false : flag);
    }
}

// Sets marks and boxes again after a page change. The ticks come from the dispatcher's selection,
// looked up by item key, and not from the marked map.
void Module36GridView::RefreshSelectBoxes() {
    if (!Dispatcher().selectionMode) return;
    MarkAll(true);
    for (auto& [name, cell] : cells) {
        if (!cell) continue;
        if (!cell->GetData() || cell->IsEmpty())
            cell->ShowCheckBox(false, false);
        else
            cell->ShowCheckBox(true, Dispatcher().selection.count(cell->GetItemKey()) > 0);
    }
}

void Module36GridView::OnActionButtonClick(engine::GameObject*) {
    if (RefuseWhileMarked()) return;
    ShowFirstPage();
    framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0030, int32_t{kBagUseRequest});
}

// Marks from MarkAll and from the kind rules count alike, so in tip mode 1 an item with State 2
// blocks the action button even outside selection mode.
bool Module36GridView::RefuseWhileMarked() {
    if (marked.empty()) return false;
    ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule36TextMarkedNotice));
    return true;
}

// Other tip modes leave the marks as they are.
void Module36GridView::ApplyKindMarks() {
    if (tipMode == 11)
        MarkForKind11();
    else if (tipMode == 1)
        MarkForKind1();
}

// Marks items with State 2 or with number2 at 0, and unmarks the rest, including marks that
// MarkAll had set.
void Module36GridView::MarkForKind1() {
    for (auto& [name, cell] : cells) {
        if (!cell || !cell->GetData()) continue;
        const framework::ItemData& item = *cell->GetData();
        if (item.State == 2 || item.number2 == 0) {
            cell->EnsureFillSprite();
            SetMarked(cell->GetItemKey(), true);
        } else {
            SetMarked(cell->GetItemKey(), false);
        }
    }
}

// Here only State 2 counts: an item with State 0 and number2 0 is marked in tip mode 1 but not in
// 11.
void Module36GridView::MarkForKind11() {
    for (auto& [name, cell] : cells) {
        if (!cell || !cell->GetData()) continue;
        if (cell->GetData()->State == 2) {
            cell->EnsureFillSprite();
            SetMarked(cell->GetItemKey(), true);
        } else {
            SetMarked(cell->GetItemKey(), false);
        }
    }
}

// The lookup is made for its side effect: lastCell ends up on the cell at this position, or empty
// if there is none.
void Module36GridView::SetMarked(int32_t position, bool flag) {
    FindCellByIndex(position);
    if (flag)
        marked[position] = position;
    else
        marked.erase(position);
}

// Shows progress only for items that have a record under their id; without one the cell is left
// untouched.
void Module36GridView::ApplyCellMarks(ui::ProgressItemCell* cell) {
    if (!cell || !cell->GetData()) return;
    auto it = extraRecords.find(cell->GetData()->IdText);
    if (it == extraRecords.end() || it->second.id != cell->GetData()->IdText) return;
    cell->ShowProgress(it->second.percent, it->second.current, it->second.total);
}

// Searches by item key, not by name, and passes over cells without an item. An empty position
// therefore gives null, which ApplyChanges takes as a sign that a refill may be needed.
ui::ProgressItemCell* Module36GridView::FindCellByIndex(int32_t position) {
    for (auto& [name, cell] : cells)
        if (cell && cell->GetData() && cell->GetItemKey() == position) return (lastCell = cell).get();
    lastCell = {};
    return nullptr;
}

// Several positions can hold the same id; the first match in map order is returned.
ui::ProgressItemCell* Module36GridView::FindCellByKey(const std::string& id) {
    for (auto& [name, cell] : cells)
        if (cell && cell->GetData() && cell->GetData()->IdText == id) return (lastCell = cell).get();
    lastCell = {};
    return nullptr;
}

// Tells whether the cell has run out: 3 less 3 gives true, 5 less 3 gives false. A position
// without a filled cell gives false as well.
bool Module36GridView::ReduceCellCount(int32_t position, int32_t amount) {
    ui::ProgressItemCell* cell = FindCellByIndex(position);
    if (!cell) return false;
    cell->SetCount(cell->GetCount() - amount);
    return cell->GetCount() < 1;
}

void Module36GridView::SetMarkerValues(int32_t position, int32_t a, int32_t b) {
    for (auto& [name, slot] : slotViews) {
        if (!slot || slot->secondId != position) continue;
        slot->valueA = a;
        slot->valueB = b;
        return;
    }
}

// Brings the store map and the visible cells up to date with a change set. Added entries of this
// container replace the item in place when a filled cell shows the position, and otherwise ask for
// a refill. For other tags the amounts are taken off the store and the cells, and a cell that runs
// out can ask for a refill.
void Module36GridView::ApplyChanges(const ItemChangeSet& set) {
    const int32_t filter = classFilter;
    bool refill = false;
    if (set.tag == ItemChangeTags::Added) {
        for (const auto& entry : set.entries) {
            if (!entry || entry->container != Module36StoreNote::kContainer) continue;
            ItemRef ref;
            ref.index = entry->index;
            ref.entry = entry;
            auto item = ItemCatalog::Instance().CreateFromRef(ref);
            Module36Data::store[entry->index] = item;
            if (ui::ProgressItemCell* cell = FindCellByIndex(entry->index)) {
                cell->SetOrClearData(item);
            } else {
                const int32_t kind = ClassOf(entry->id);
                if (filter == 0 || kind == filter) refill = true;
            }
        }
    } else {
        bool classMatched = false;
        for (const auto& entry : set.entries) {
            if (!entry) continue;
            auto it = Module36Data::store.find(entry->index);
            if (it != Module36Data::store.end() && it->second) {
                it->second->count -= entry->amount;
                // The key stays in the map with a null item, which FillPage draws as a cleared
                // cell.
                if (it->second->count <= 0) it->second = nullptr;
            }
            ui::ProgressItemCell* cell = FindCellByIndex(entry->index);
            std::string id = entry->id;
            // An entry may come without an id; the cell at its position then supplies it. With
            // neither, only the store map is changed.
            if (cell && id.empty() && cell->GetData()) id = cell->GetData()->IdText;
            if (id.empty()) continue;
            if (ClassOf(id) == filter) classMatched = true;
            const bool ranOut = ReduceCellCount(entry->index, entry->amount);
            if (ranOut && (filter == 0 || classMatched)) refill = true;
        }
    }
    // One refill after the loop serves all entries, and page 0 covers every registered cell.
    if (refill) FillPage(tipMode, 0, 0);
}

// The list is requested a moment after the arrange request, so that the two go out in that order;
// meanwhile the view returns to page 1.
void Module36GridView::OnArrangeClick(engine::GameObject*) {
    RequestKeyTable keys{{n::kRequestKeyFirst, 1}, {n::kRequestKeySecond, 0}};
    framework::Send(framework::AppFacade::Instance(), ItemDetailRequests::Module36RequestArrange, std::move(keys));
    Invoke(kRequestListMethod, kArrangeDelay);
    ShowFirstPage();
}

// Invoke finds its target by method name, so a method meant for a delayed call has to be listed
// here. The static flag makes repeated calls harmless.
void Module36GridView::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    ItemGridPage::RegisterType();
    engine::Class<Module36GridView>("Module36GridView")
        .Base<engine::MonoBehaviour>()
        .Method(kRequestedNextMethod, &Module36GridView::BuildRequestedNextPage)
        .Method(kSecondPageMethod, &Module36GridView::BuildSecondPage)
        .Method(kRequestListMethod, &Module36GridView::RequestList);
}

// ---------------------------------------------------------------- mediator

Module36SecondMediator::Module36SecondMediator(Module36StorageWindow* window) : WindowMediator(NAME, window) {}

// This list and the tests in HandleNotification must be changed together, since a mediator
// receives only the notifications it names here.
std::vector<std::string> Module36SecondMediator::ListNotificationInterests() {
    return {ItemGridPage::PageStarted.Name(),        item_names::OpenPanelNote.Name(),
            Module38Note::SlotsChanged.Name(),       item_names::RefreshAllNote.Name(),
            Module36StoreNote::StoreReplaced.Name(), item_names::CatalogChangeNote.Name(),
            Module36StoreNote::StoreChanges.Name()};
}

// Both store notifications without changes to apply lead to the same refill, while the two change
// notifications pass their body on; the window checks that body for null.
void Module36SecondMediator::HandleNotification(framework::INotification& notification) {
    Module36StorageWindow* window = Window();
    if (!window) return;
    if (ItemGridPage::PageStarted.Matches(notification))
        window->OnStorePageBuilt();
    else if (item_names::OpenPanelNote.Matches(notification))
        window->OnBagPageBuilt();
    else if (Module38Note::SlotsChanged.Matches(notification) || Module36StoreNote::StoreReplaced.Matches(notification))
        window->RefillStore();
    else if (item_names::RefreshAllNote.Matches(notification))
        window->RefillBag();
    else if (item_names::CatalogChangeNote.Matches(notification))
        window->ApplyBagChanges(framework::BodyOf(item_names::CatalogChangeNote, notification));
    else if (Module36StoreNote::StoreChanges.Matches(notification))
        window->ApplyStoreChanges(framework::BodyOf(Module36StoreNote::StoreChanges, notification));
}

// ---------------------------------------------------------------- window

Module36StorageWindow::~Module36StorageWindow() {
    // Another window may have taken over instance by now, so it is cleared only if it still points
    // here.
    if (instance == this) instance = nullptr;
}

// The mediator is registered after Build, so the notifications it handles find both panels in
// place. Close takes these steps back, including the centre effect.
void Module36StorageWindow::OnBuilt() {
    instance = this;
    Build();
    mediator = std::make_shared<Module36SecondMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    Module36Window::SetCentreEffectActive(false);
}

// Sets up the store grid on the left (x 83) and the bag panel on the right (x 552) with the same
// depth and frame. The grid's action button is made before its footer because BuildFooter moves
// it.
void Module36StorageWindow::Build() {
    Init(kStandardWidth, kStandardHeight);
    engine::GameObject* root = contentRoot.get();
    engine::Handle<engine::GameObject> gridObject = UIFactory::AddChildAt(root, 83, -103, 0);
    gridObject->SetName(n::kModule36StoreGridObjectName);
    gridObject->SetLayer(root->layer());
    grid = gridObject->AddComponent<Module36GridView>();
    grid->ownerValueA = -2.0f;
    grid->ownerValueB = 1.3f;
    grid->SetDepth(GetPanelDepth() + 2);
    grid->FillPage(storeKind, 0, 0);
    grid->BuildActionButtons(false, false);
    grid->SetRect(180, -144, 460, 417);
    grid->BuildFooter();
    engine::Handle<engine::GameObject> bagObject = UIFactory::AddChildAt(root, 552, -103, 0);
    bagObject->SetName(n::kModule36BagPanelName);
    bagObject->SetLayer(root->layer());
    bagPanel = bagObject->AddComponent<BagGridPanel>();
    bagPanel->layoutValueA = -2.0f;
    bagPanel->layoutValueB = 1.3f;
    bagPanel->SetDepth(GetPanelDepth() + 2);
    bagPanel->Fill(bagKind, 0, 0);
    bagPanel->CreateButton(0, false);
    bagPanel->SetFrameRect(180, -144, 460, 417);
    bagPanel->AddTitle();
    // The answer comes back as a notification, and the mediator then has RefillStore draw the
    // items.
    framework::Send(framework::AppFacade::Instance(), ItemDetailRequests::Module36RequestStorage);
}

void Module36StorageWindow::OnStorePageBuilt() {
    if (grid) grid->OnPageLoaded();
}

void Module36StorageWindow::OnBagPageBuilt() {
    if (bagPanel) bagPanel->Open();
}

void Module36StorageWindow::RefillBag() {
    if (bagPanel) bagPanel->Fill(bagKind, bagPanel->currentPage, 0);
}

// Only the current page is drawn again; the others are filled from the store when they are turned
// to.
void Module36StorageWindow::RefillStore() {
    if (grid) grid->FillPage(storeKind, grid->currentPage, 0);
}

void Module36StorageWindow::ApplyBagChanges(const ItemChangeSet* changes) {
    if (bagPanel && changes) bagPanel->FillForItem(changes);
}

void Module36StorageWindow::ApplyStoreChanges(const ItemChangeSet* changes) {
    if (grid && changes) grid->ApplyChanges(*changes);
}

// Clears the panel handles after releasing them, so that a notification arriving late is dropped
// by the null checks above. The base Close comes last, once nothing here needs the window's
// members any more.
void Module36StorageWindow::Close() {
    Module36Window::SetCentreEffectActive(true);
    if (grid) {
        grid->Release();
        grid = {};
    }
    if (bagPanel) {
        bagPanel->Reset();
        bagPanel = {};
    }
    Module38State::EndSceneStep(n::kModule36StoreWindowName);
    if (instance == this) instance = nullptr;
    framework::AppFacade::Instance().RemoveMediator(Module36SecondMediator::NAME);
    mediator.reset();
    WindowBase::Close();
}

// The window's type is registered under the same name constant that is used to open it.
void RegisterModule36StoreTypes() {
    Module36GridView::RegisterType();
    engine::Class<Module36StorageWindow>(n::kModule36StoreWindowName).Base<ui::WindowBase>();
}

}  // namespace features
