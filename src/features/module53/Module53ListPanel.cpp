/*
 * Builds a scrolling list out of engine objects and drives its scrolling, page slides and pull
 * callbacks. The constructor nests root, content and scroll area, hangs the bar on the root and
 * hooks the drag panel's end event, from which OnDragFinished starts a pull and then lets SnapPage
 * settle the page. Slides, pull delays and repeated view resets run as main channel listeners that
 * count ticks in a field and take themselves off when done. Paged mode needs an order: SetPaged,
 * then the cell setup, then SetData, because the geometry copies the paged flag and SetData
 * divides by the items per page.
 */
#include "features/module53/Module53ListPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module53/Module53Names.h"
#include "framework/channels/EventChannel.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/GridParts.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interaction/UIGridLayout.h"

namespace features {

namespace n = names;
using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using engine::Vector4;

// Makes the whole object tree at once but leaves it without cell sizes or bar lengths, which
// SetupCells and SetPosition supply. The four clip values are kept, since ResetView and the page
// slides rebuild the clip region from them.
Module53Panel::Module53Panel(GameObject* parent, int32_t direction, const std::string& name, float x, float y,
                             float width, float height)
    : orientation(direction), clipX(x), clipY(y), clipWidth(width), clipHeight(height) {
    const bool vertical = orientation == Vertical;
    const int layer = parent->layer();

    rootObject = ui::grid::MakeChild(parent, name, layer);
    rootObject->transform()->SetLocalPosition(Vector3(1, 1, 0));
    contentObject = ui::grid::MakeChild(rootObject.get(), n::kModule53ListContentName, layer);

    // The hint goes with the parent, not with the panel's root.
    hintLabel = ui::UIFactory::CreateLabel(parent, n::kModule53ListHintPlaceholder, 0, 0, 100, 30, 20);
    hintLabel->gameObject()->SetName(n::kModule53ListHintName);
    hintLabel->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    hintLabel->transform()->SetLocalPosition(Vector3(50, -2, -2));
    hintLabel->SetText(framework::TextTable::GetText(n::kModule53TextListHint));
    // Stays hidden until StartPull moves it to the place given to SetHintPosition and shows it.
    hintLabel->gameObject()->SetActive(false);

    scrollArea = ui::grid::MakeChild(contentObject.get(), n::kModule53ListScrollName, layer);
    clipPanel = scrollArea->AddComponent<uikit::UIRenderPanel>();
    clipPanel->SetBaseClipRegion(Vector4(clipX, clipY, clipWidth, clipHeight));
    clipPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    clipPanel->SetClipSoftness(2, 2);
    clipPanel->SetClipOffset(0, 0);
    // Cleared before the add, so that this panel's handler is the sole one; the drag panel's end
    // event below is treated the same way.
    clipPanel->clipMoved.Clear();
    clipPanel->clipMoved.Add(
        uikit::UIRenderPanel::PanelClipMovedHandler::CallbackType(this, &Module53Panel::OnClipMoved));

    dragPanel = scrollArea->AddComponent<uikit::UILegacyDragPanel>();
    // The wheel's sign is flipped for a horizontal list, and axisScale below confines the movement
    // to one axis: (0, 1, 0) when vertical, (1, 0, 0) when horizontal.
    dragPanel->wheelFactor = vertical ? 2.0f : -2.0f;
    dragPanel->dragResponse = dragEffect;
    dragPanel->dragFinished.Clear();
    dragPanel->dragFinished.Add(uikit::DragPanelFinishedHandler::CallbackType(this, &Module53Panel::OnDragFinished));
    dragPanel->ClampToPanel(false);
    dragPanel->axisScale = vertical ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    UpdateDragFit();

    list = ui::UIFactory::CreateScrollList(scrollArea.get(), 0, 0);
    list->gameObject()->SetName(n::kModule53ListItemsName);
    list->transform()->SetLocalPosition(Vector3(-2, -2, 0));
    // Vertical lists fill rows of the list's items per line, horizontal ones
    // columns.
    list->arrangement =
        vertical ? uikit::UIGridLayout::Arrangement::Horizontal : uikit::UIGridLayout::Arrangement::Vertical;
    list->sorting = uikit::UIGridLayout::Sorting::Alphabetic;

    scrollBarObject = ui::grid::MakeChild(rootObject.get(), n::kModule53ListBarName, layer);
    scrollBarPanel = scrollBarObject->AddComponent<uikit::UIRenderPanel>();
    scrollBar = scrollBarObject->AddComponent<uikit::UIScrollBarMeter>();
    barBackground = ui::grid::BarSprite<uikit::UIAtlasSprite>(scrollBarObject.get(), n::kModule53ListBarBackName,
                                                              n::kModule53ListBarBackSprite, 4, 1);
    scrollBar->SetBackground(barBackground.get());
    barThumb = ui::grid::BarSprite<uikit::UIAtlasSprite>(scrollBarObject.get(), n::kModule53ListBarThumbName,
                                                         n::kModule53ListBarThumbSprite, 6, 0);
    scrollBar->SetForeground(barThumb.get());
    if (vertical) {
        dragPanel->verticalBar = scrollBar;
        scrollBar->SetFillDirection(uikit::MeterFillDirection::TopToBottom);
    } else {
        dragPanel->horizontalBar = scrollBar;
        scrollBar->SetFillDirection(uikit::MeterFillDirection::LeftToRight);
    }
    // Comes after the sprites and the fill direction are set, so that the forced update works with
    // them.
    scrollBar->ForceUpdate();
}

// Cuts the ties that could call back into this object; the engine objects themselves are taken
// down by Destroy. After a Destroy both handles tested below are empty and their removals are
// skipped.
Module53Panel::~Module53Panel() {
    for (auto method : {&Module53Panel::EndHintTick, &Module53Panel::StartHintTick, &Module53Panel::StartPullTick,
                        &Module53Panel::EndPullTick, &Module53Panel::PageSlideTick, &Module53Panel::ResetView})
        Unsubscribe(method);
    // Parts that outlive a panel not destroyed first must not call it.
    if (dragPanel)
        dragPanel->dragFinished.Remove(
            uikit::DragPanelFinishedHandler::CallbackType(this, &Module53Panel::OnDragFinished));
    if (clipPanel)
        clipPanel->clipMoved.Remove(
            uikit::UIRenderPanel::PanelClipMovedHandler::CallbackType(this, &Module53Panel::OnClipMoved));
}

void Module53Panel::Subscribe(void (Module53Panel::*method)()) {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(0, -1, framework::ChannelListener(this, method));
}

// Builds a new listener from the same object and method pair, so the panel keeps no record of what
// it added. It is also called for methods that may not be subscribed at the moment, as in GoToPage
// and the destructor.
void Module53Panel::Unsubscribe(void (Module53Panel::*method)()) {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, method));
}

// ------------------------------------------------------------------ plain list

void Module53Panel::SetupGeometry(int32_t height, int32_t width, int32_t columns, int32_t rows, float gapX,
                                  int32_t gapY) {
    // SetData divides by this in paged mode, so rows and columns must both be above zero there.
    itemsPerPage = rows * columns;
    rowHeight = height;
    columnWidth = width;
    list->SetMaxPerLine(columns);
    list->cellHeight = float(height);
    list->cellWidth = float(width);
    // Copies the flag as it stands now; a later SetPaged does not reach the list until the
    // geometry is set up again.
    list->vertical = paged;
    list->cellOffset = engine::Vector2(gapX, float(gapY));
}

// Moves the content and fits the bar to it. The position is stored because ResetView puts the
// content back there. The vertical branch reads the cell width and the items per line, so the
// cells must be set up first.
void Module53Panel::SetPosition(int32_t x, int32_t y, int32_t z) {
    positionX = x;
    positionY = y;
    positionZ = z;
    contentObject->transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
    barBackground->transform()->SetLocalScale(Vector3(1, 1, 1));
    barThumb->transform()->SetLocalScale(Vector3(1, 1, 1));
    if (orientation == Vertical) {
        const Vector3 area = scrollArea->transform()->localPosition();
        scrollBarObject->transform()->SetLocalPosition(
            Vector3(list->cellWidth * float(list->GetMaxPerLine()) + area.x - 55, area.y + 55, float(scrollBarZ)));
        barBackground->SetDimensions(4, int32_t(clipHeight) - 7);
        barThumb->SetDimensions(6, int32_t(clipHeight) - 7);
    } else {
        // With position (198, -377) and a clip of 575 by 100, the bar lands at (143, -477) and its
        // sprites get a length of 568.
        scrollBarObject->transform()->SetLocalPosition(
            Vector3(float(x) - 55, float(y) - clipHeight, float(scrollBarZ)));
        barBackground->SetDimensions(4, int32_t(clipWidth) - 7);
        barThumb->SetDimensions(6, int32_t(clipWidth) - 7);
    }
}

// The bar gets the next depth up, so that it is drawn over the list's items.
void Module53Panel::SetDepth(int32_t depth) {
    if (clipPanel) clipPanel->SetDepth(depth);
    if (scrollBarPanel) scrollBarPanel->SetDepth(depth + 1);
}

// Replaces the stored clip values as well as the live region, since later resets and slides start
// from the stored ones.
void Module53Panel::SetClipRect(float x, float y, float width, float height) {
    clipX = x;
    clipY = y;
    clipWidth = width;
    clipHeight = height;
    clipPanel->SetBaseClipRegion(Vector4(x, y, width, height));
    clipPanel->SetClipOffset(0, 0);
    ResetList();
    // Restarting the count gives ResetView two ticks on the channel before it takes itself off.
    resetRuns = 0;
    Subscribe(&Module53Panel::ResetView);
}

void Module53Panel::SetData(std::vector<engine::Value> items, bool reset) {
    // Counted before the move below, after which the vector can no longer be relied on for its
    // size.
    const auto count = int32_t(items.size());
    list->SetData(std::move(items));
    // An empty set still reaches the list, but the page state, the dots and the scroll position
    // stay as they were.
    if (count == 0) return;
    if (paged) {
        currentPage = 1;
        itemCount = count;
        // Rounds up: 7 items at 3 per page give 2 + 1 = 3 pages, while 6 items give exactly 2.
        pageCount = itemCount / itemsPerPage + (itemCount % itemsPerPage != 0 ? 1 : 0);
        // Wheel and momentum are turned off so that an area let go of is moved by the page slide
        // and not by them as well.
        dragPanel->dragResponse = 0;
        dragPanel->wheelFactor = 0;
        dragPanel->momentumGain = 0;
        // Page 1 is reached through a slide, so pageChanged hears of it when the slide ends and
        // not during this call.
        GoToPage(1, true);
        if (dotsEnabled) BuildDots();
    }
    UpdateDragFit();
    if (reset) {
        ResetList();
        // The direct call counts as the first run. If SetClipRect has left ResetView on the
        // channel, the next tick is then the second and removes it.
        resetRuns = 0;
        ResetView();
    }
}

void Module53Panel::ResetList() { list->Reposition(); }

// The target is the same place to which ResetView moves the area. A scroll area without a spring
// is left alone.
void Module53Panel::ResetSpring() {
    if (!scrollArea) return;
    Handle<uikit::UIPanelSpring> found = scrollArea->GetComponent<uikit::UIPanelSpring>();
    if (!found) return;
    // A running spring must not pull the area back to an old place.
    spring = found;
    spring->target = Vector3(1, 1, 0);
}

// Brings the list back to its start: bar at zero, area at its first place, clip region without a
// page offset, content at the stored position. It serves both as a direct call and as a channel
// listener.
void Module53Panel::ResetView() {
    ResetSpring();
    SetScrollValue(0);
    // Written after the bar's value, so this place stands whatever the bar did to the area. Owners
    // can keep the area where it is by clearing resetPosition.
    if (resetPosition && scrollArea) scrollArea->transform()->SetLocalPosition(Vector3(1, 1, 0));
    if (clipPanel) {
        clipPanel->SetBaseClipRegion(Vector4(clipX, clipY, clipWidth, clipHeight));
        clipPanel->SetClipOffset(0, 0);
    }
    if (contentObject)
        contentObject->transform()->SetLocalPosition(Vector3(float(positionX), float(positionY), float(positionZ)));
    if (++resetRuns == 2) Unsubscribe(&Module53Panel::ResetView);
}

void Module53Panel::EnableDragArea(bool enabled) { dragPanel->SetEnabled(enabled); }

void Module53Panel::SetScrollBarVisible(bool visible) { scrollBarObject->SetActive(visible); }

// Holds until the next SetPosition, which works out the bar's place anew and takes its z from
// scrollBarZ, a field not touched here.
void Module53Panel::SetScrollBarPosition(int32_t x, int32_t y, int32_t z) {
    scrollBarObject->transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

// Keeps the bar's x and y, and stores z so that a later SetPosition uses it too.
void Module53Panel::SetScrollBarZ(int32_t z) {
    scrollBarZ = z;
    Vector3 p = scrollBarObject->transform()->localPosition();
    p.z = float(z);
    scrollBarObject->transform()->SetLocalPosition(p);
}

void Module53Panel::SetScrollValue(float value) {
    if (scrollBar) scrollBar->SetValue(value);
}

// Replaces whatever dragBegan held, and keeps a copy in the panel.
void Module53Panel::SetDragNotifyHandler(uikit::DragPanelNotifyHandler handler) {
    dragNotify = std::move(handler);
    if (dragPanel) dragPanel->dragBegan = dragNotify;
}

// Takes down the list and empties the handles. SetPosition, SetData and SetClipRect use those
// handles unchecked, so they must not be called afterwards.
void Module53Panel::Destroy() {
    Unsubscribe(&Module53Panel::ResetView);
    if (list) {
        // A copy, so that the loop stays valid if a cell's HookC changes the list's own vector.
        const std::vector<Handle<ui::ListItemView>> cells = list->cells;
        for (const Handle<ui::ListItemView>& cell : cells)
            if (cell) cell->HookC();
    }
    if (scrollArea) engine::Object::Destroy(scrollArea.get());
    if (list) engine::Object::Destroy(list->gameObject());
    if (scrollBarObject) engine::Object::Destroy(scrollBarObject.get());
    if (contentObject) engine::Object::Destroy(contentObject.get());
    scrollArea = {};
    list = {};
    scrollBarObject = {};
    contentObject = {};
    ClearDots();
    dragPanel = {};
    clipPanel = {};
    scrollBar = {};
    scrollBarObject = {};
    for (auto method : {&Module53Panel::EndHintTick, &Module53Panel::StartHintTick, &Module53Panel::StartPullTick,
                        &Module53Panel::EndPullTick, &Module53Panel::PageSlideTick, &Module53Panel::ResetView})
        Unsubscribe(method);
}

// ------------------------------------------------------ paging and pull actions

void Module53Panel::SetPaged(bool on) {
    paged = on;
    dragEffect = on ? 0 : 2;
    ApplyDragEffect();
}

void Module53Panel::ApplyDragEffect() {
    if (dragPanel) dragPanel->dragResponse = dragEffect;
}

// Also switches the dots on. SetData is what builds them, so this has to come first.
void Module53Panel::SetDotsPosition(float x, float y, float z) {
    dotsPosition = Vector3(x, y, z);
    dotsEnabled = true;
}

void Module53Panel::SetHintPosition(int32_t x, int32_t y) {
    hintX = float(x);
    hintY = float(y);
}

// Reads two public flags, so an owner that changes them must call this, or SetData with items, for
// the change to take effect.
void Module53Panel::UpdateDragFit() {
    // A pull must be possible even when the items fit.
    if (dragPanel) dragPanel->lockWhenContentFits = !pullAtStart && !pullAtEnd;
}

// Lasts until the next UpdateDragFit, which SetData runs whenever it gets items.
void Module53Panel::SetDisableDragIfFits(bool on) { dragPanel->lockWhenContentFits = on; }

// Meant for the answer to a pull at the end, and does nothing while that pull is off. The hint
// goes away even when no items came, and the view is not reset, so the scroll position is kept.
void Module53Panel::AppendData(const std::vector<engine::Value>& items) {
    if (!pullAtEnd) return;
    if (hintLabel) hintLabel->gameObject()->SetActive(false);
    if (items.empty()) return;
    list->AppendItems(items);
    ResetList();
}

void Module53Panel::OnDragFinished() {
    // Without a bar the value is -1, which matches neither end, so no pull can start.
    const float value = scrollBar ? scrollBar->GetValue() : -1.0f;
    const float y = scrollArea ? scrollArea->transform()->localPosition().y : 0.0f;
    if (pullAtEnd && value == 1.0f) {
        const auto cells = list ? int32_t(list->cells.size()) : 0;
        const uikit::UIPointerState* touch = uikit::UICamera::currentPointer;
        // The area must have passed the last row: 10 cells of height 95 in a clip height of 400
        // need y above 950 - 400 = 550. The pointer must also have moved up by more than
        // kEndPullDrag in this drag.
        if (y > float(rowHeight * cells) - clipHeight && touch != nullptr && touch->totalDelta.y > kEndPullDrag &&
            endCallback)
            StartPull(&Module53Panel::EndPullTick);
    }
    // At the start the area is pulled the other way, so with the default distance y must be below
    // -40.
    if (pullAtStart && value == 0.0f && y < -startPullDistance && startCallback)
        StartPull(&Module53Panel::StartPullTick);
    SnapPage();
}

// Shows the hint and starts the wait. The tick passed in carries which end was pulled, and so
// which callback will run.
void Module53Panel::StartPull(void (Module53Panel::*tick)()) {
    const std::string hint = framework::TextTable::GetText(n::kModule53TextListHint);
    if (hintLabel) {
        hintLabel->transform()->SetLocalPosition(Vector3(hintX, hintY, -2));
        hintLabel->gameObject()->SetActive(true);
    }
    ui::NoticeManager::Instance().Show(hint);
    // Above the list it is pulled from.
    if (hintLabel && clipPanel) hintLabel->SetDepth(clipPanel->GetDepth() + 1);
    pullFrames = 0;
    Subscribe(tick);
}

// The first 50 ticks just count; the 51st leaves the channel and runs the callback. The callback
// must not destroy the panel, whose fields are used right after it. The counter then starts again
// for the hint, which goes 251 ticks later.
void Module53Panel::EndPullTick() {
    if (++pullFrames < kPullTicks) return;
    Unsubscribe(&Module53Panel::EndPullTick);
    endCallback();
    pullFrames = 0;
    Subscribe(&Module53Panel::EndHintTick);
}

// Same course as EndPullTick for the other end. Both share pullFrames, which is why it is set to
// zero at each hand-over.
void Module53Panel::StartPullTick() {
    if (++pullFrames < kPullTicks) return;
    Unsubscribe(&Module53Panel::StartPullTick);
    startCallback();
    pullFrames = 0;
    Subscribe(&Module53Panel::StartHintTick);
}

void Module53Panel::EndHintTick() {
    if (++pullFrames < kHintTicks) return;
    Unsubscribe(&Module53Panel::EndHintTick);
    if (hintLabel) hintLabel->gameObject()->SetActive(false);
}

void Module53Panel::StartHintTick() {
    if (++pullFrames < kHintTicks) return;
    Unsubscribe(&Module53Panel::StartHintTick);
    if (hintLabel) hintLabel->gameObject()->SetActive(false);
}

// The area moves left by the page offset and the clip region moves right by as much inside it, so
// the window stays still on screen. With a column width of 290, page 3 has the area at -580 and
// the clip at clipX + 580.
void Module53Panel::SetClipRegionAtPage() {
    if (!clipPanel) return;
    clipPanel->SetBaseClipRegion(Vector4(clipX + pageOffset, clipY, clipWidth, clipHeight));
    clipPanel->SetClipOffset(0, 0);
}

// Settles a finished drag by comparing the area's x with homePosition, where the last slide ended.
// With home at -290, x = -295 is a short drag and snaps back, x = -320 goes on a page and x = -250
// goes back one.
void Module53Panel::SnapPage() {
    if (!paged || !scrollArea) return;
    const float x = scrollArea->transform()->localPosition().x;
    if (std::fabs(x - homePosition.x) < kShortDrag) {
        scrollArea->transform()->SetLocalPosition(homePosition);
        SetClipRegionAtPage();
        if (pageChanged) pageChanged(currentPage, false);
        return;
    }
    const auto clamp = [&](int32_t page) { return std::max(std::min(page, pageCount), 1); };
    if (x < homePosition.x) {
        // On the last page, as on the first one below, there is nowhere to slide to, so the
        // handler is told at once with slid false.
        if (currentPage < pageCount)
            GoToPage(clamp(currentPage + 1), true);
        else if (pageChanged)
            pageChanged(currentPage, false);
    } else if (currentPage <= 1) {
        if (pageChanged) pageChanged(1, false);
    } else {
        GoToPage(clamp(currentPage - 1), true);
    }
}

// Starts a slide from wherever the area is now. The page is not checked here, so callers pass 1 to
// pageCount. currentPage changes at once, while homePosition follows when the slide ends.
void Module53Panel::GoToPage(int32_t page, bool notify) {
    currentPage = page;
    notifyPage = notify;
    // Drops a slide still running, so that PageSlideTick is not on the channel twice.
    Unsubscribe(&Module53Panel::PageSlideTick);
    slideFrames = 0;
    pageOffset = float(columnWidth) * float(page - 1);
    slideTarget = Vector3(-pageOffset, 0, 0);
    const float x = scrollArea ? scrollArea->transform()->localPosition().x : 0.0f;
    // From x = 0 to page 2 with a column width of 290 this is -290 / 5 = -58 a tick. A drag that
    // already reached -40 leaves -250 / 5 = -50.
    positionStep = (-pageOffset - x) / float(kSlideTicks);
    const float clipCentre = clipPanel ? clipPanel->GetBaseClipRegion().x : clipX;
    clipStep = (clipX + pageOffset - clipCentre) / float(kSlideTicks);
    Subscribe(&Module53Panel::PageSlideTick);
}

// Ticks 1 to 4 add a step and the fifth writes the exact target, so rounding, or a ResetView
// during the slide, leaves no error behind.
void Module53Panel::PageSlideTick() {
    if (++slideFrames < kSlideTicks) {
        if (scrollArea) {
            const float x = scrollArea->transform()->localPosition().x;
            scrollArea->transform()->SetLocalPosition(Vector3(x + positionStep, 0, 0));
        }
        if (clipPanel) {
            const float centre = clipPanel->GetBaseClipRegion().x + clipStep;
            clipPanel->SetBaseClipRegion(Vector4(centre, clipY, clipWidth, clipHeight));
            clipPanel->SetClipOffset(0, 0);
        }
        return;
    }
    Unsubscribe(&Module53Panel::PageSlideTick);
    if (scrollArea) scrollArea->transform()->SetLocalPosition(slideTarget);
    SetClipRegionAtPage();
    // Set before the handler runs, so that a handler asking for another page finds this slide
    // finished.
    homePosition = slideTarget;
    if (pageChanged && notifyPage) pageChanged(currentPage, true);
    UpdateDots();
}

// Reuses the dots it has and adds the ones lacking. Going from 5 pages to 3 hides the last two and
// keeps them for later.
void Module53Panel::BuildDots() {
    if (!rootObject) return;
    if (!dotsRoot) dotsRoot = ui::grid::MakeChild(rootObject.get(), n::kModule53ListDotsName, rootObject->layer());
    dotsRoot->transform()->SetLocalPosition(dotsPosition);
    for (int32_t i = 1; i <= pageCount; ++i) {
        if (std::size_t(i) > dots.size()) {
            Handle<ui::SpriteButton> dot =
                ui::UIFactory::CreateWidget(dotsRoot.get(), n::kModule53ListDotCaption, 0, 0, 125, 60, 24);
            dot->spriteName = n::kModule53ListDotStyle;
            dot->SetText("");
            dot->SetSize(kDotSize, kDotSize);
            dot->SetDepth(1);
            dots.push_back(dot);
        }
        const Handle<ui::SpriteButton>& dot = dots[std::size_t(i - 1)];
        if (!dot) continue;
        dot->gameObject()->SetName(std::to_string(i));
        // Pages count from 1, so the first dot sits at x = 30 and the third at 90.
        dot->SetPosition(i * kDotSpacing, 0, -10);
        dot->gameObject()->SetActive(true);
    }
    // A negative count is raised to 0 first, as it would turn into a huge unsigned index.
    for (std::size_t j = std::size_t(std::max(pageCount, 0)); j < dots.size(); ++j)
        if (dots[j]) dots[j]->gameObject()->SetActive(false);
    UpdateDots();
}

void Module53Panel::UpdateDots() {
    // Dots are indexed from 0 and pages from 1: on page 3 the dot at index 2 is the marked one.
    for (std::size_t j = 0; j < dots.size(); ++j)
        if (dots[j]) dots[j]->SetSingleSprite(int32_t(j) == currentPage - 1);
}

// Also switches the dots off, so SetDotsPosition must be called again before SetData builds new
// ones.
void Module53Panel::ClearDots() {
    dotsEnabled = false;
    if (dotsRoot) engine::Object::Destroy(dotsRoot.get());
    for (const Handle<ui::SpriteButton>& dot : dots)
        if (dot) engine::Object::Destroy(dot.get());
    dots.clear();
    dotsRoot = {};
}

}  // namespace features
