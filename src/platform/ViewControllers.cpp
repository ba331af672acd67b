/*
 * Both containers hold a child controller by shared pointer, give it a raw pointer back to
 * themselves as parent and place its view inside their own. The navigation controller keeps one
 * root for life and lays its bar over it. The page controller swaps its child: a finished drag
 * asks the data source for a neighbour, which goes through the same setter that outside callers
 * use.
 */
#include "platform/ViewControllers.h"

#include <cmath>

#include "platform/Controls.h"

namespace platform {

UINavigationController::UINavigationController(std::shared_ptr<UIViewController> root) : root_(std::move(root)) {
    navigationBar = std::make_shared<UIView>(CGRect{0, 0, UIScreen::bounds().width, kBarHeight});
    navigationBar->name = "navigationBar";
    navigationBar->backgroundColor = UIColor::rgba(0.97f, 0.97f, 0.97f, 1);
    if (root_) root_->setParentViewController(this);
}

void UINavigationController::viewDidLoad() {
    view->backgroundColor = UIColor::white();
    if (root_) {
        // The root fills the whole view, so the bar covers its top kBarHeight points; adding the
        // bar last puts it in front.
        root_->view->frame = view->bounds();
        view->addSubview(root_->view);
    }
    view->addSubview(navigationBar);
}

void UINavigationController::viewWillAppear(bool animated) {
    if (!root_) return;
    root_->loadViewIfNeeded();
    root_->viewWillAppear(animated);
    view->bringSubviewToFront(navigationBar.get());
    // The superview test makes repeated appearances harmless: the button is placed once, and one
    // 30 high gets y = (44 - 30) / 2 = 7.
    if (root_->leftBarButtonItem && root_->leftBarButtonItem->superview() != navigationBar.get()) {
        auto& item = root_->leftBarButtonItem;
        item->frame.x = 8;
        item->frame.y = (kBarHeight - item->frame.height) / 2;
        navigationBar->addSubview(item);
    }
}

// A null page leaves the current one in place. Direction and animation are ignored, so the swap is
// immediate. Setting the current page again skips the removal but still lays it out and calls
// viewWillAppear.
void UIPageViewController::setViewController(std::shared_ptr<UIViewController> page,
                                             UIPageViewControllerNavigationDirection, bool) {
    if (!page) return;
    if (current_ && current_ != page) {
        current_->view->removeFromSuperview();
        current_->setParentViewController(nullptr);
    }
    if (!swipe_) {
        // The recogniser is owned by this controller, so a strong capture would form a cycle and
        // keep both alive.
        std::weak_ptr<UIViewController> weak = weak_from_this();
        swipe_ = std::make_shared<UIPanGestureRecognizer>([weak](UIPanGestureRecognizer& drag) {
            if (auto self = std::static_pointer_cast<UIPageViewController>(weak.lock())) self->OnDrag(drag);
        });
        view->addGestureRecognizer(swipe_);
    }
    current_ = std::move(page);
    current_->setParentViewController(this);
    current_->loadViewIfNeeded();
    current_->view->frame = view->bounds();
    view->addSubview(current_->view);
    // Under the controller's own views (bars, strips).
    auto subviews = view->subviews();
    // Raising the others one by one keeps their order: [bar, strip, page] ends as [page, bar,
    // strip].
    for (auto& v : subviews)
        if (v != current_->view) view->bringSubviewToFront(v.get());
    current_->viewWillAppear(false);
    UIView::SetNeedsDisplay();
}

void UIPageViewController::OnDrag(UIPanGestureRecognizer& drag) {
    if (drag.state != UIPanGestureRecognizer::State::Ended) return;
    const CGPoint d = drag.translation();
    const bool horizontal = navigationOrientation == NavigationOrientation::Horizontal;
    const double along = horizontal ? d.x : d.y, across = horizontal ? d.y : d.x;
    // With horizontal orientation (-60, 20) turns to the next page, while (-60, 70) is dropped as
    // mostly vertical.
    if (std::abs(along) < kSwipeDistance || std::abs(along) < std::abs(across)) return;
    if (along < 0)
        SwipeToNext();
    else
        SwipeToPrevious();
}

bool UIPageViewController::SwipeToNext() {
    if (!dataSource || !current_) return false;
    auto next = dataSource->viewControllerAfter(*this, *current_);
    // A null neighbour marks the end of the pages: the current one stays and the caller gets
    // false.
    if (!next) return false;
    setViewController(std::move(next), UIPageViewControllerNavigationDirection::Forward, true);
    return true;
}

bool UIPageViewController::SwipeToPrevious() {
    if (!dataSource || !current_) return false;
    auto previous = dataSource->viewControllerBefore(*this, *current_);
    if (!previous) return false;
    setViewController(std::move(previous), UIPageViewControllerNavigationDirection::Reverse, true);
    return true;
}

}  // namespace platform
