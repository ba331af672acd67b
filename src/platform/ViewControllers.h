// Container controllers of the view toolkit: the navigation controller
// (a bar on top carrying the shown controller's left bar button, the
// controller's view under it) and the page view controller (one page at a
// time, the neighbours asked of a data source when the player swipes).
#pragma once

#include <memory>

#include "platform/View.h"

namespace platform {

class UINavigationController : public UIViewController {
public:
    static constexpr double kBarHeight = 44;

    explicit UINavigationController(std::shared_ptr<UIViewController> root);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    UIViewController* topViewController() const { return root_.get(); }
    // The bar; its frame is (0, 0, screen width, kBarHeight).
    std::shared_ptr<UIView> navigationBar;

private:
    std::shared_ptr<UIViewController> root_;
};

class UIPageViewController;
class UIPanGestureRecognizer;

class UIPageViewControllerDataSource {
public:
    virtual ~UIPageViewControllerDataSource() = default;
    virtual std::shared_ptr<UIViewController> viewControllerBefore(UIPageViewController& pages,
                                                                   UIViewController& current) = 0;
    virtual std::shared_ptr<UIViewController> viewControllerAfter(UIPageViewController& pages,
                                                                  UIViewController& current) = 0;
};

enum class UIPageViewControllerNavigationDirection { Forward, Reverse };

class UIPageViewController : public UIViewController {
public:
    enum class TransitionStyle { PageCurl = 0, Scroll = 1 };
    enum class NavigationOrientation { Horizontal = 0, Vertical = 1 };

    UIPageViewController(TransitionStyle style, NavigationOrientation orientation)
        : transitionStyle(style), navigationOrientation(orientation) {}

    // Shows the page alone (its view goes under this controller's other
    // views) and tells it that it appears.
    void setViewController(std::shared_ptr<UIViewController> page, UIPageViewControllerNavigationDirection direction,
                           bool animated);
    UIViewController* currentPage() const { return current_.get(); }
    // A swipe towards the next (or previous) page: the data source decides;
    // answers whether a page was turned. A drag along the controller's
    // orientation that ends at least kSwipeDistance points from where it
    // began swipes: towards the next page when the finger moved left (or
    // up), towards the previous one when it moved right (or down).
    bool SwipeToNext();
    bool SwipeToPrevious();
    static constexpr double kSwipeDistance = 40;

    UIPageViewControllerDataSource* dataSource = nullptr;  // not owned
    TransitionStyle transitionStyle;
    NavigationOrientation navigationOrientation;

private:
    void OnDrag(UIPanGestureRecognizer& drag);

    std::shared_ptr<UIViewController> current_;
    std::shared_ptr<UIPanGestureRecognizer> swipe_;
};

}  // namespace platform
