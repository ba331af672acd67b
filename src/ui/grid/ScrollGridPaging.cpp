// The scroll grid's page mode, the end of every drag, pull-to-load and
// visibility culling.
#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/text/Texts.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;
using engine::Vector4;

void ScrollGrid::SetPaged(bool paged) {
    pageMode_ = paged;
    dragEffect_ = paged ? 0 : 2;
}

void ScrollGrid::ScrollToPage(int32_t page, bool notify) {
    currentPage_ = page;
    notifyPageChange_ = notify;
    RemoveListener(&ScrollGrid::TickPageScroll);
    pageScrollTicks_ = 0;
    // Pages lie along the grid's own direction: side by side one cell width
    // apart in a horizontal grid, one under the other one cell height apart
    // in a vertical one, where the content moves up to show a later page.
    const bool vertical = direction_ == VERTICAL;
    pageOffset_ = float(vertical ? cellHeight_ : cellWidth_) * float(page - 1);
    pageTarget_ = vertical ? Vector3(0, pageOffset_, 0) : Vector3(-pageOffset_, 0, 0);
    AddListener(&ScrollGrid::TickPageScroll);
}

void ScrollGrid::TickPageScroll() {
    pageScrollTicks_ += 1;
    if (dragPanel_ && panelObject_) uikit::UIPanelSpring::Begin(panelObject_.get(), pageTarget_, kPageSpringStrength);
    if (pageScrollTicks_ < kPageScrollTicks) return;
    RemoveListener(&ScrollGrid::TickPageScroll);
    pageOrigin_ = pageTarget_;
    if (pageChanged && notifyPageChange_) pageChanged(currentPage_, true);
    UpdatePageDots();
}

void ScrollGrid::SettleAfterDrag() {
    if (!panelObject_) return;
    const Vector3 position = panelObject_->transform()->localPosition();
    if (pageMode_) {
        // The distance dragged along the pages, positive towards later ones.
        const bool vertical = direction_ == VERTICAL;
        const float moved = vertical ? position.y - pageOrigin_.y : pageOrigin_.x - position.x;
        if (std::fabs(moved) < kShortDrag) {
            panelObject_->transform()->SetLocalPosition(pageOrigin_);
            if (clipPanel_) {
                clipPanel_->SetBaseClipRegion(vertical ? Vector4(clip_.x, clip_.y - pageOffset_, clip_.z, clip_.w)
                                                       : Vector4(clip_.x + pageOffset_, clip_.y, clip_.z, clip_.w));
                clipPanel_->SetClipOffset(0, 0);
            }
            if (pageChanged) pageChanged(currentPage_, false);
        } else if (moved > 0) {
            if (currentPage_ < pageCount_) {
                currentPage_ = std::min(currentPage_ + 1, pageCount_);
                ScrollToPage(currentPage_, true);
            } else if (pageChanged) {
                pageChanged(currentPage_, false);
            }
        } else if (currentPage_ > 1) {
            currentPage_ = std::min(currentPage_ - 1, pageCount_);
            ScrollToPage(currentPage_, true);
        } else if (pageChanged) {
            pageChanged(1, false);
        }
        return;
    }
    if (!dragPanel_ || dragPanel_->lockWhenContentFits || pageOrigin_.y > 1.0f || !(position.y < pageOrigin_.y)) return;
    // Pulled below its start: spring back with the bounds switch off, which
    // the spring's end turns on again. Without a spring to run, it is
    // turned on at once so that the content stays bounded.
    dragPanel_->keepInsidePanel = false;
    SpringBack();
    if (!spring_ || spring_->gameObject() != panelObject_.get()) dragPanel_->keepInsidePanel = true;
}

void ScrollGrid::OnDragFinished() {
    if (!panelObject_) return;
    const float y = panelObject_->transform()->localPosition().y;
    const float value = scrollBar_ ? scrollBar_->GetValue() : -1.0f;
    if (loadNextEnabled && value == 1.0f && !loadBusy_) {
        const int32_t perLine = listView_ && listView_->GetMaxPerLine() != 0 ? listView_->GetMaxPerLine() : 1;
        const int32_t contentLength = cellHeight_ * CellCount() / perLine;
        const uikit::UIPointerState* touch = uikit::UICamera::currentPointer;
        if (y > float(contentLength) - clip_.w && touch != nullptr && touch->totalDelta.y > kNextPullDrag && onLoadNext)
            StartLoad(true);
    }
    if (loadPreviousEnabled && value == 0.0f && !loadBusy_ && y < -pullThreshold && onLoadPrevious) StartLoad(false);
    SettleAfterDrag();
}

void ScrollGrid::StartLoad(bool next) {
    // The busy flag is cleared, not set: windows answer a load with a new
    // page or with a reload, and either way the next pull must start a load
    // again. A pull while a load waits only restarts the wait.
    loadBusy_ = false;
    if (loadingLabel_) {
        loadingLabel_->transform()->SetLocalPosition(Vector3(loadingX_, loadingY_, -2));
        loadingLabel_->gameObject()->SetActive(false);
    }
    NoticeManager::Instance().Show(framework::TextTable::GetTextById(next ? kLoadNextTextId : kLoadingTextId));
    if (loadingLabel_ && clipPanel_) loadingLabel_->SetDepth(clipPanel_->GetDepth() + 1);
    loadWaitTicks_ = 0;
    AddListener(next ? &ScrollGrid::WaitLoadNext : &ScrollGrid::WaitLoadPrevious);
}

void ScrollGrid::WaitLoadNext() {
    if (++loadWaitTicks_ < kLoadWaitTicks) return;
    RemoveListener(&ScrollGrid::WaitLoadNext);
    if (onLoadNext) onLoadNext();
    loadWaitTicks_ = 0;
    AddListener(&ScrollGrid::WaitAfterLoadNext);
}

void ScrollGrid::WaitAfterLoadNext() {
    if (++loadWaitTicks_ < kAfterLoadTicks) return;
    RemoveListener(&ScrollGrid::WaitAfterLoadNext);
    if (loadingLabel_) loadingLabel_->gameObject()->SetActive(false);
}

void ScrollGrid::WaitLoadPrevious() {
    if (++loadWaitTicks_ < kLoadWaitTicks) return;
    RemoveListener(&ScrollGrid::WaitLoadPrevious);
    if (onLoadPrevious) onLoadPrevious();
    loadWaitTicks_ = 0;
    AddListener(&ScrollGrid::WaitAfterLoadPrevious);
}

void ScrollGrid::WaitAfterLoadPrevious() {
    if (++loadWaitTicks_ < kAfterLoadTicks) return;
    RemoveListener(&ScrollGrid::WaitAfterLoadPrevious);
    if (loadingLabel_) loadingLabel_->gameObject()->SetActive(false);
}

void ScrollGrid::SetLoadingLabelPosition(int32_t x, int32_t y) {
    loadingX_ = float(x);
    loadingY_ = float(y);
}

void ScrollGrid::AppendPage(const std::vector<engine::Value>& list) {
    if (listView_) listView_->paged = pageLayout;
    loadBusy_ = false;
    if (loadNextEnabled) {
        if (loadingLabel_) loadingLabel_->gameObject()->SetActive(false);
        if (!list.empty() && listView_) {
            listView_->AppendItems(list);
            ResetList();
        }
    }
    ComputeScrollExtent();
}

void ScrollGrid::SetOffset(float x, float y, float z, int32_t spacing) {
    pageDotsEnabled_ = true;
    pageDotsPosition_ = Vector3(x, y, z);
    pageDotSpacing_ = spacing;
}

void ScrollGrid::EnableCulling(int32_t startMargin, int32_t endMargin) {
    cullStart_ = startMargin;
    cullEnd_ = endMargin == INT32_MIN ? startMargin : endMargin;
    framework::EventChannels::Get(widgets::kChannel)
        ->AddListener(1, INT32_MAX, framework::ChannelListener(this, &ScrollGrid::TickCulling));
}

void ScrollGrid::TickCulling() {
    if (!panelObject_) {
        RemoveListener(&ScrollGrid::TickCulling);
        return;
    }
    const std::vector<engine::Handle<ListItemView>>& cells = listView_->cells;
    auto setAll = [&](auto visibleAt) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (auto* cell = dynamic_cast<ListCell*>(cells[i].get())) cell->SetCellVisible(visibleAt(int32_t(i)));
    };
    // The grid's window is the parent of the object it was built under.
    // Anything missing on the way counts as a pass.
    engine::Transform* window = parent_ ? parent_->transform()->parent() : nullptr;
    const auto& shown = WindowManager::ShownWindows();
    if (window != nullptr && !shown.empty() && shown.back()) {
        const std::string& name = window->gameObject()->name();
        const bool nested = std::find(nestedNames_.begin(), nestedNames_.end(), name) != nestedNames_.end();
        if (shown.back()->name() != name && !nested) {
            setAll([](int32_t) { return false; });
            return;
        }
    }
    const bool columns = listView_->arrangement == uikit::UIGridLayout::Arrangement::Vertical;
    const float viewLength = columns ? clip_.z : clip_.w;
    const int32_t cellLength = columns ? cellWidth_ : cellHeight_;
    const float position =
        columns ? -panelObject_->transform()->localPosition().x : panelObject_->transform()->localPosition().y;
    if (cellLength == 0) return;
    const int32_t first = (int32_t(position) + cullStart_) / cellLength;
    const int32_t last = (int32_t(position) + int32_t(viewLength) - cullEnd_) / cellLength;
    // The range counts lines of cells; a grid with several cells a line
    // shows or hides each line whole.
    const int32_t perLine = listView_->GetMaxPerLine() > 0 ? listView_->GetMaxPerLine() : 1;
    setAll([&](int32_t i) { return first <= i / perLine && i / perLine <= last; });
}

}  // namespace ui
