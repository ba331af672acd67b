/*
 * Builds the grid's object tree once, in the constructor, and afterwards mostly passes settings
 * and data through to those parts. Work that needs several frames is registered as a listener on
 * the widgets' channel and counts its own ticks until it removes itself. The clip rectangle and
 * the content position are stored as well as applied, because the delayed position reset applies
 * them again. Cell geometry must be set before the layout, which places a vertical bar by cell
 * width and cells per line. Destroy empties the handles, after which only methods that test them
 * may be called.
 */
#include "ui/grid/ScrollGrid.h"

#include "engine/core/Object.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/GridParts.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using engine::Vector4;

ScrollGrid::ScrollGrid(GameObject* parent, int32_t direction, const std::string& name, float clipX, float clipY,
                       float clipWidth, float clipHeight)
    : direction_(direction), parent_(parent), clip_(clipX, clipY, clipWidth, clipHeight) {
    currentDirection = direction;
    // TickCulling looks up the name of the object above the parent in this list. A match skips its
    // test for the top window, so such a grid goes on culling by position alone.
    nestedNames_ = {kListName, kContentName, kNestedHolderName, kNestedPanelName};
    const bool vertical = direction_ == VERTICAL;
    const int layer = parent->layer();

    root_ = ui::grid::MakeChild(parent, name, layer);
    root_->transform()->SetLocalPosition(Vector3(1, 1, 0));
    content_ = ui::grid::MakeChild(root_.get(), kContentName, layer);

    // The label is a child of the parent, not of the root, so SetRootActive does not switch it.
    loadingLabel_ = UIFactory::CreateLabel(parent, kLoadingPlaceholder, 0, 0, 100, 30, 20);
    loadingLabel_->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    loadingLabel_->gameObject()->SetName(kLoadingLabelName);
    loadingLabel_->transform()->SetLocalPosition(Vector3(50, -2, -2));
    loadingLabel_->SetText(framework::TextTable::GetTextById(kLoadingTextId));
    loadingLabel_->gameObject()->SetActive(false);

    panelObject_ = ui::grid::MakeChild(content_.get(), kPanelName, layer);
    clipPanel_ = panelObject_->AddComponent<uikit::UIRenderPanel>();
    clipPanel_->SetBaseClipRegion(clip_);
    clipPanel_->SetClipping(uikit::PanelClipping::SoftEdge);
    clipPanel_->SetClipSoftness(2, 2);
    clipPanel_->SetClipOffset(0, 0);
    clipPanel_->clipMoved.Clear();
    clipPanel_->clipMoved.Add(
        uikit::UIRenderPanel::PanelClipMovedHandler::CallbackType(this, &ScrollGrid::OnClipMoved));

    dragPanel_ = panelObject_->AddComponent<uikit::UILegacyDragPanel>();
    dragPanel_->wheelFactor = vertical ? 2.0f : -2.0f;
    dragPanel_->dragResponse = dragEffect_;
    dragPanel_->dragFinished.Clear();
    dragPanel_->dragFinished.Add(uikit::DragPanelFinishedHandler::CallbackType(this, &ScrollGrid::OnDragFinished));
    dragPanel_->ClampToPanel(false);
    // The zero on the other axis confines dragging to the grid's own direction.
    dragPanel_->axisScale = vertical ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    UpdateDragFit();

    listView_ = UIFactory::CreateScrollList(panelObject_.get(), 0, 0);
    listView_->gameObject()->SetName(kListName);
    listView_->builtHandler = listChanged;
    listView_->transform()->SetLocalPosition(Vector3(-2, -2, 0));
    // The arrangement names how a line is filled, not how the grid scrolls: a vertical grid fills
    // each line across and stacks the lines downwards. TickCulling reads this value back to choose
    // between x and y.
    listView_->arrangement =
        vertical ? uikit::UIGridLayout::Arrangement::Horizontal : uikit::UIGridLayout::Arrangement::Vertical;
    listView_->sorting = uikit::UIGridLayout::Sorting::Alphabetic;

    scrollBarObject_ = ui::grid::MakeChild(root_.get(), kScrollBarName, layer);
    scrollBarObject_->SetActive(false);
    scrollBarPanel_ = scrollBarObject_->AddComponent<uikit::UIRenderPanel>();
    scrollBar_ = scrollBarObject_->AddComponent<uikit::UIScrollBarMeter>();
    scrollBarBack_ = ui::grid::BarSprite<uikit::UILegacySlicedSprite>(scrollBarObject_.get(), kScrollBarBackName,
                                                                      widgets::kScrollBarBackSprite, 4, 1);
    scrollBar_->SetBackground(scrollBarBack_.get());
    scrollBarFront_ = ui::grid::BarSprite<uikit::UILegacySlicedSprite>(scrollBarObject_.get(), kScrollBarFrontName,
                                                                       widgets::kScrollBarFrontSprite, 6, 0);
    scrollBar_->SetForeground(scrollBarFront_.get());
    // The bar's value also steers pull-to-load: OnDragFinished takes 1 as the end of the content
    // and 0 as its start.
    if (vertical) {
        dragPanel_->verticalBar = scrollBar_;
        scrollBar_->SetFillDirection(uikit::MeterFillDirection::TopToBottom);
    } else {
        dragPanel_->horizontalBar = scrollBar_;
        scrollBar_->SetFillDirection(uikit::MeterFillDirection::LeftToRight);
    }
    scrollBar_->ForceUpdate();
}

ScrollGrid::~ScrollGrid() {
    // RemoveListeners leaves culling out, hence the separate removal after it.
    RemoveListeners();
    RemoveListener(&ScrollGrid::TickCulling);
    // The parts may outlive a grid that was not destroyed first; they must
    // not call back into it.
    if (dragPanel_)
        dragPanel_->dragFinished.Remove(
            uikit::DragPanelFinishedHandler::CallbackType(this, &ScrollGrid::OnDragFinished));
    if (clipPanel_)
        clipPanel_->clipMoved.Remove(
            uikit::UIRenderPanel::PanelClipMovedHandler::CallbackType(this, &ScrollGrid::OnClipMoved));
    if (spring_)
        spring_->onFinished.Remove(
            uikit::UIPanelSpring::PanelSpringFinishedHandler::CallbackType(this, &ScrollGrid::OnSpringFinished));
}

void ScrollGrid::AddListener(void (ScrollGrid::*method)()) {
    framework::EventChannels::Get(widgets::kChannel)->AddListener(1, 0, framework::ChannelListener(this, method));
}

// The listener is rebuilt from the same object and method that AddListener used. Callers remove
// without checking that it was ever added, as ScrollToPage does before each scroll.
void ScrollGrid::RemoveListener(void (ScrollGrid::*method)()) {
    framework::EventChannels::Get(widgets::kChannel)->RemoveListener(framework::ChannelListener(this, method));
}

// With a load enabled the panel must stay draggable even when the content fits, or a short list
// could not be pulled. The two flags are plain fields, so a change counts only from the next
// Reload or a direct call.
void ScrollGrid::UpdateDragFit() {
    if (dragPanel_) dragPanel_->lockWhenContentFits = !(loadNextEnabled || loadPreviousEnabled);
}

void ScrollGrid::SetupGeometry(int32_t cellHeight, int32_t cellWidth, int32_t itemsPerLine, int32_t rows,
                               int32_t offsetY, float offsetX) {
    // With 4 items a line and 3 rows a page holds 12 cells; Reload divides the item count by this.
    cellsPerPage_ = rows * itemsPerLine;
    cellHeight_ = cellHeight;
    cellWidth_ = cellWidth;
    listView_->SetMaxPerLine(itemsPerLine);
    // The rows of a page are the page width of the list's paged layout.
    listView_->pageColumns = rows;
    listView_->cellHeight = float(cellHeight);
    // The mode is read here once, so SetPaged has to come before SetupCells.
    listView_->cellWidth = float(cellWidth);
    // The cells take the grid's page mode from the list's direction switch.
    listView_->vertical = pageMode_;
    listView_->cellOffset = engine::Vector2(offsetX, float(offsetY));
}

void ScrollGrid::SetLayout(int32_t x, int32_t y, int32_t z) {
    contentX_ = x;
    contentY_ = y;
    contentZ_ = z;
    content_->transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
    scrollBarBack_->transform()->SetLocalScale(Vector3(1, 1, 1));
    scrollBarFront_->transform()->SetLocalScale(Vector3(1, 1, 1));
    // Each grid places its bar by its own direction.
    if (direction_ == VERTICAL) {
        // With cells 100 wide, 4 a line and the panel at (1, 1), the bar stands at x = 400 + 1 -
        // 55 = 346 and y = 56. A clip height of 300 gives it a length of 293.
        const Vector3 panel = panelObject_->transform()->localPosition();
        scrollBarObject_->transform()->SetLocalPosition(Vector3(
            listView_->cellWidth * float(listView_->GetMaxPerLine()) + panel.x - 55, panel.y + 55, float(scrollBarZ_)));
        const int length = int32_t(clip_.w) - 7;
        scrollBarBack_->SetDimensions(4, length);
        scrollBarFront_->SetDimensions(6, length);
    } else {
        // Here the bar lies under the clip area: content at (20, -80) with a clip height of 300
        // puts it at (-35, -380). Its length follows the clip width instead.
        scrollBarObject_->transform()->SetLocalPosition(
            Vector3(float(contentX_) - 55, float(contentY_) - clip_.w, float(scrollBarZ_)));
        const int length = int32_t(clip_.z) - 7;
        scrollBarBack_->SetSize(4, float(length));
        scrollBarFront_->SetSize(6, float(length));
    }
}

// The bar's panel is one above the cells' panel so that it draws over them; a window therefore has
// to count both depths as taken.
void ScrollGrid::SetDepth(int32_t depth) {
    if (clipPanel_) clipPanel_->SetDepth(depth);
    if (scrollBarPanel_) scrollBarPanel_->SetDepth(depth + 1);
}

int32_t ScrollGrid::CellCount() const { return listView_ ? int32_t(listView_->cells.size()) : 0; }

// With one cell a line, 12 cells of height 100, a clip height of 300 and the content at y = -80,
// the extent is 1200 - 300 - 80 = 820. Content shorter than the clip area gives a negative extent.
void ScrollGrid::ComputeScrollExtent() {
    scrollExtent = int32_t(float(cellHeight_) * float(CellCount()) - clip_.w + float(contentY_));
}

void ScrollGrid::Reload(std::vector<engine::Value> list) {
    UpdateDragFit();
    ResetList();
    resetTicks_ = 0;
    // Only a list without cells is sent back to its start; reloading a filled one keeps the scroll
    // position. The test has to precede SetData, which may change the cells.
    if (listView_->cells.empty()) AddListener(&ScrollGrid::TickResetPosition);
    // Emptiness and size are taken now because the list is moved from below.
    const bool empty = list.empty();
    const auto count = int32_t(list.size());
    listView_->SetData(std::move(list));
    // An empty list still reaches the list view, but the page number and page count keep their
    // previous values.
    if (empty) return;
    // A window can set listChanged only after construction, so the list view is given the current
    // handler here.
    listView_->builtHandler = listChanged;
    listView_->paged = pageLayout;
    if (pageMode_) {
        currentPage_ = 1;
        itemCount_ = count;
        // Rounds up: 25 items at 12 a page give 36 / 12 = 3 pages, 24 give 35 / 12 = 2. Before the
        // geometry is set cellsPerPage_ is 0, and one page is assumed instead of dividing by it.
        pageCount_ = cellsPerPage_ > 0 ? (itemCount_ + cellsPerPage_ - 1) / cellsPerPage_ : 1;
        // In page mode the spring started by TickPageScroll moves the panel, so the panel's own
        // drag response, wheel and momentum are turned off.
        dragPanel_->dragResponse = 0;
        dragPanel_->wheelFactor = 0;
        dragPanel_->momentumGain = 0;
        ScrollToPage(currentPage_, true);
        // The dots need currentPage_ and pageCount_ from above, and are enabled only once
        // SetOffset has been called.
        if (pageDotsEnabled_) BuildPageDots();
    }
    // Restores the bounds in case SettleAfterDrag switched them off and its spring has not
    // finished.
    if (clipPanel_) dragPanel_->keepInsidePanel = true;
}

void ScrollGrid::ResetList() {
    if (listView_) listView_->Reposition();
}

void ScrollGrid::TickResetPosition() {
    if (!clipPanel_ || !content_ || !listView_) return;
    SpringBack();
    SetScrollValue(0);
    // When resetPanelPosition is false the panel object is not put back here, though the clip
    // region and the content still are.
    if (resetPanelPosition) panelObject_->transform()->SetLocalPosition(Vector3(1, 1, 0));
    // This is where a rectangle kept by StoreClipRect reaches the panel.
    clipPanel_->SetBaseClipRegion(clip_);
    clipPanel_->SetClipOffset(0, 0);
    content_->transform()->SetLocalPosition(Vector3(float(contentX_), float(contentY_), float(contentZ_)));
    ComputeScrollExtent();
    // The whole reset runs on two ticks in a row. Reload and SetClipRect set the counter back to
    // 0, which gives a running reset two more.
    if (++resetTicks_ >= 2) RemoveListener(&ScrollGrid::TickResetPosition);
}

// Uses a spring only if the panel object already has one and never adds it; SettleAfterDrag allows
// for that by restoring the bounds itself.
void ScrollGrid::SpringBack() {
    if (!panelObject_) return;
    Handle<uikit::UIPanelSpring> spring = panelObject_->GetComponent<uikit::UIPanelSpring>();
    if (!spring) return;
    spring_ = spring;
    spring_->target = Vector3(1, 1, 0);
    spring_->SetEnabled(true);
    // Cleared first, so repeated calls leave a single finish handler.
    spring_->onFinished.Clear();
    spring_->onFinished.Add(
        uikit::UIPanelSpring::PanelSpringFinishedHandler::CallbackType(this, &ScrollGrid::OnSpringFinished));
}

void ScrollGrid::OnSpringFinished() {
    if (dragPanel_) dragPanel_->keepInsidePanel = true;
}

void ScrollGrid::Destroy() {
    if (listView_) {
        // The loop runs over a copy, so a HookC that changes the list's cells cannot upset it. The
        // hooks run before any object is destroyed.
        const std::vector<Handle<ListItemView>> cells = listView_->cells;
        for (const Handle<ListItemView>& cell : cells)
            if (cell) cell->HookC();
    }
    if (panelObject_) engine::Object::Destroy(panelObject_.get());
    if (listView_) engine::Object::Destroy(listView_.get());
    if (scrollBarObject_) engine::Object::Destroy(scrollBarObject_.get());
    if (content_) engine::Object::Destroy(content_.get());
    panelObject_ = {};
    listView_ = {};
    scrollBarObject_ = {};
    content_ = {};
    RemovePageDots();
    scrollBar_ = {};
    clipPanel_ = {};
    dragPanel_ = {};
    // A page scroll or load wait already queued runs to its end and still
    // tells the window; the queued position reset finds no parts and does
    // nothing. RemoveListeners ends them all when the window asks.
}

// Unlike Reload, this queues the reset even when the list has cells, so a new rectangle sends the
// grid back to its start.
void ScrollGrid::SetClipRect(float x, float y, float width, float height) {
    clip_ = Vector4(x, y, width, height);
    clipPanel_->SetBaseClipRegion(clip_);
    clipPanel_->SetClipOffset(0, 0);
    ResetList();
    resetTicks_ = 0;
    AddListener(&ScrollGrid::TickResetPosition);
}

void ScrollGrid::SetScrollBarVisible(bool visible) { scrollBarObject_->SetActive(visible); }

// Nothing is stored here, so a later SetLayout replaces this position and takes z from
// SetScrollBarZ.
void ScrollGrid::SetScrollBarPosition(int32_t x, int32_t y, int32_t z) {
    scrollBarObject_->transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void ScrollGrid::SetScrollBarZ(int32_t z) {
    scrollBarZ_ = z;
    Vector3 p = scrollBarObject_->transform()->localPosition();
    p.z = float(z);
    scrollBarObject_->transform()->SetLocalPosition(p);
}

void ScrollGrid::SetScrollValue(float value) {
    if (scrollBar_) scrollBar_->SetValue(value);
}

// The setting lasts until the next UpdateDragFit, which Reload calls first and which works it out
// from the load flags.
void ScrollGrid::SetListFlag(bool flag) { dragPanel_->lockWhenContentFits = flag; }

void ScrollGrid::EnableDragArea(bool enabled) {
    if (Handle<uikit::UILegacyDragPanel> drag = panelObject_->GetComponent<uikit::UILegacyDragPanel>())
        drag->SetEnabled(enabled);
}

void ScrollGrid::SetDragNotify(uikit::DragPanelNotifyHandler handler) {
    dragNotify_ = std::move(handler);
    if (dragPanel_) dragPanel_->dragBegan = dragNotify_;
}

// SetPaged changes only the stored value, 0 for paged and 2 otherwise; this call carries it to the
// drag panel.
void ScrollGrid::ApplyDragEffect() {
    if (dragPanel_) dragPanel_->dragResponse = dragEffect_;
}

void ScrollGrid::SetRootActive(bool active) {
    if (root_) root_->SetActive(active);
}

// Stopping a page scroll or a load wait here also drops the window callback it would have made.
// TickCulling is not included: it ends by itself once the panel object is gone.
void ScrollGrid::RemoveListeners() {
    RemoveListener(&ScrollGrid::TickResetPosition);
    RemoveListener(&ScrollGrid::TickPageScroll);
    RemoveListener(&ScrollGrid::WaitLoadNext);
    RemoveListener(&ScrollGrid::WaitAfterLoadNext);
    RemoveListener(&ScrollGrid::WaitLoadPrevious);
    RemoveListener(&ScrollGrid::WaitAfterLoadPrevious);
}

}  // namespace ui
