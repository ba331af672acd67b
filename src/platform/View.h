// The phone OS's view toolkit, as a small stand-in: views in points with
// children (later children lie above earlier ones), hit testing and touch
// handling, background colour or a repeating pattern picture, border and
// corner radius, transparency and a scale/rotation transform; view
// controllers (a root view), alerts and the progress overlay. The controls
// (labels, buttons, text fields, table views, pictures, tap recognisers)
// are in Controls.h; ViewOverlay.h paints the views over the game frame and
// feeds them the touches.
//
// Coordinates: points, origin at the top-left, y down; a view's frame is in
// its parent's coordinates. The main screen's bounds are the engine screen
// divided by the screen scale (UIScreen).
//
// The engine's main view and root view controller (UnityGetGLView,
// UnityGetGLViewController) are created on first use and live for the run.
// Main thread only, except where said.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct CGPoint {
    double x = 0, y = 0;
};
struct CGSize {
    double width = 0, height = 0;
};
struct CGRect {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const CGRect&, const CGRect&) = default;
    bool contains(CGPoint p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
};

struct UIColor {
    float r = 0, g = 0, b = 0, a = 0;
    static UIColor rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
    static UIColor clear() { return {}; }
    static UIColor white() { return {1, 1, 1, 1}; }
    static UIColor black() { return {0, 0, 0, 1}; }
    static UIColor red() { return {1, 0, 0, 1}; }
    static UIColor blue() { return {0, 0, 1, 1}; }
    static UIColor lightGray() { return {2.0f / 3, 2.0f / 3, 2.0f / 3, 1}; }
    static UIColor darkGray() { return {1.0f / 3, 1.0f / 3, 1.0f / 3, 1}; }
    bool visible() const { return a > 0; }
    friend bool operator==(const UIColor&, const UIColor&) = default;
};

// Scale and rotation about the view's centre.
struct CGAffineTransform {
    double sx = 1, sy = 1;
    double rotation = 0;  // radians, clockwise on the screen
    static CGAffineTransform Identity() { return {}; }
    static CGAffineTransform MakeScale(double x, double y) { return {x, y, 0}; }
    static CGAffineTransform MakeRotation(double a) { return {1, 1, a}; }
    friend bool operator==(const CGAffineTransform&, const CGAffineTransform&) = default;
};

// The main screen: bounds in points and the points-to-pixels scale.
class UIScreen {
public:
    // The engine screen in points (its pixels divided by the scale).
    static CGRect bounds();
    static double scale();
    static void SetScale(double scale);  // 2 at first
};

// The device's system version text ("8.0" unless set) and its leading
// number; its orientation (UIDeviceOrientation values), whose changes are
// posted as kUIDeviceOrientationDidChangeNotification once something has
// begun generating them.
enum UIDeviceOrientation {
    UIDeviceOrientationUnknown = 0,
    UIDeviceOrientationPortrait = 1,
    UIDeviceOrientationPortraitUpsideDown = 2,
    UIDeviceOrientationLandscapeLeft = 3,
    UIDeviceOrientationLandscapeRight = 4,
    UIDeviceOrientationFaceUp = 5,
    UIDeviceOrientationFaceDown = 6,
};
inline constexpr const char* kUIDeviceOrientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";

class UIDevice {
public:
    static std::string systemVersion();
    static void SetSystemVersion(std::string version);
    static double systemVersionNumber();

    static int orientation();
    static void beginGeneratingDeviceOrientationNotifications();
    static bool generatesDeviceOrientationNotifications();
    // The device turned (the window's rotation, or a test).
    static void SetOrientation(int orientation);
};

enum class NSTextAlignment { Left, Center, Right };

class Painter;
class UIGestureRecognizer;
class UIView;

// A view that shows a touch to the views under it (the event it handles).
struct UITouch {
    CGPoint location;  // in the receiving view's coordinates
    int tapCount = 1;
};

class UIView : public std::enable_shared_from_this<UIView> {
public:
    explicit UIView(CGRect frame = {}) : frame(frame) {}
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    // Adds on top of the other subviews, taking the view from its earlier parent.
    void addSubview(std::shared_ptr<UIView> view);
    void removeFromSuperview();
    void bringSubviewToFront(UIView* view);
    UIView* superview() const { return superview_; }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    bool isDescendantOfView(const UIView* view) const;
    // The view's own coordinates: origin 0, 0 and the frame's size.
    CGRect bounds() const { return {0, 0, frame.width, frame.height}; }
    // A point of this view in the coordinates of `view` (an ancestor, or
    // null for the root of the tree), and back.
    CGPoint convertPointToView(CGPoint p, const UIView* view) const;
    CGPoint convertPointFromView(CGPoint p, const UIView* view) const;
    // Shown: not hidden itself, nor any ancestor, and attached to `root`.
    bool isShownIn(const UIView* root) const;

    // This view and every view below it that is of type T.
    template <typename T>
    std::vector<T*> FindAll() {
        std::vector<T*> out;
        Collect<T>(this, out);
        return out;
    }
    // The first view below this one (itself included) with that name.
    UIView* FindNamed(const std::string& viewName);

    // Hit testing: the deepest visible, interactive view that contains the
    // point (in this view's coordinates), topmost child first; null when
    // the point is outside.
    virtual UIView* hitTest(CGPoint point);
    virtual bool pointInside(CGPoint point);

    // Touch handling; a view that does not handle a touch passes it on to
    // its parent (the responder chain). `inside` tells whether a touch
    // ended within the view.
    virtual void touchesBegan(const UITouch& touch);
    virtual void touchesMoved(const UITouch& touch);
    virtual void touchesEnded(const UITouch& touch, bool inside);
    virtual void touchesCancelled();

    void addGestureRecognizer(std::shared_ptr<UIGestureRecognizer> recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return recognizers_; }

    // Paints this view's own content in its coordinates (the painter holds
    // the transform); children are painted after it by the caller.
    virtual void Draw(Painter& painter);
    // The view wants to be painted again (cheap; any change may call it).
    static void SetNeedsDisplay();
    static uint64_t DisplayGeneration();

    CGRect frame;
    bool hidden = false;
    bool userInteractionEnabled = true;
    bool clipsToBounds = false;
    double alpha = 1;
    CGAffineTransform transform;
    UIColor backgroundColor;
    // A picture by its named-image path, repeated over the view (drawn
    // under the background colour's place when set).
    std::string patternImage;
    UIColor borderColor = UIColor::black();
    double borderWidth = 0;
    double cornerRadius = 0;
    int tag = 0;
    std::string name;  // for logs and tests

private:
    template <typename T>
    static void Collect(UIView* v, std::vector<T*>& out) {
        if (auto* t = dynamic_cast<T*>(v)) out.push_back(t);
        for (auto& s : v->subviews_) Collect<T>(s.get(), out);
    }
    UIView* superview_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers_;
};

// Timed changes of a view's transform and transparency: from what the view
// has now to the target over `duration` seconds (main-thread timers), then
// the completion. A new animation of the same view replaces the running one
// (which then completes with false).
struct UIViewAnimationTarget {
    std::optional<CGAffineTransform> transform = {};
    std::optional<double> alpha = {};
    std::optional<CGRect> frame = {};
};
void UIViewAnimate(const std::shared_ptr<UIView>& view, double duration, UIViewAnimationTarget target,
                   std::function<void(bool finished)> completion = {});
// Stops the view's running animation where it stands (its completion runs
// with false).
void UIViewStopAnimation(UIView* view);
bool UIViewIsAnimating(const UIView* view);

// A controller of one view. Its view exists from the start; viewDidLoad
// runs once, when the view is first shown (loadViewIfNeeded), and
// viewWillAppear before each showing. Modal presentation lays the presented
// controller's view over the whole screen (on top of the main view) until
// it is dismissed; a controller inside a container (navigation or page
// controller) presents and dismisses through its container.
class UIViewController : public std::enable_shared_from_this<UIViewController> {
public:
    UIViewController();
    virtual ~UIViewController() = default;
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    void loadViewIfNeeded();
    bool isViewLoaded() const { return loaded_; }
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool) {}

    void presentViewController(std::shared_ptr<UIViewController> controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this controller presents, or else the presented
    // controller this one is (or lies in).
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    UIViewController* presentedViewController() const { return presented_.get(); }
    UIViewController* presentingViewController() const;
    // The container this controller lies in, if any.
    UIViewController* parentViewController() const { return parent_; }
    void setParentViewController(UIViewController* parent) { parent_ = parent; }

    std::shared_ptr<UIView> view;
    // The custom view of the navigation item's left bar button.
    std::shared_ptr<UIView> leftBarButtonItem;

private:
    bool loaded_ = false;
    UIViewController* parent_ = nullptr;      // not owned
    UIViewController* presenting_ = nullptr;  // not owned
    std::shared_ptr<UIViewController> presented_;
};

UIView* UnityGetGLView();
UIViewController* UnityGetGLViewController();

class UIAlertView;

class UIAlertViewDelegate {
public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertView(UIAlertView& alert, int buttonIndex) = 0;
};

// Alerts lie above every view while shown; a shown alert takes every touch.
class UIAlertView : public std::enable_shared_from_this<UIAlertView> {
public:
    // The cancel button, when given, has index 0; the other buttons follow.
    static std::shared_ptr<UIAlertView> initWithTitle(std::string title, std::string message,
                                                      UIAlertViewDelegate* delegate, std::string cancelButtonTitle,
                                                      std::vector<std::string> otherButtonTitles = {});
    void show();
    void dismiss();
    bool visible() const { return visible_; }
    // The user taps a button: the alert goes away and the delegate hears of it.
    void clickButton(int index);

    // The alert's box and its buttons' boxes, centred in `screen` (points).
    CGRect BoxIn(CGRect screen) const;
    std::vector<CGRect> ButtonRectsIn(CGRect screen) const;
    void Draw(Painter& painter, CGRect screen) const;

    std::string title;
    std::string message;
    std::vector<std::string> buttonTitles;
    UIAlertViewDelegate* delegate = nullptr;  // not owned
    // Called with the button index after the delegate (where no delegate
    // object fits).
    std::function<void(int)> onButton;

    static std::vector<std::shared_ptr<UIAlertView>> VisibleAlerts();
    static void DismissAll();

private:
    bool visible_ = false;
};

// The progress overlay: a label with a spinner, or a picture in custom-view
// mode, in a dark rounded box over a view; while a spinner is shown it takes
// the touches of the view it covers (messages let them through). Every label it shows is recorded for tests
// (ShownLabels).
class ProgressHUD : public UIView {
public:
    enum class Mode { Indeterminate, CustomView, Text };

    explicit ProgressHUD(CGRect frame) : UIView(frame) {}
    static std::shared_ptr<ProgressHUD> initWithView(UIView* view);

    void show(bool animated);
    void hide(bool animated);
    void hide(bool animated, double afterDelay);
    // Shown while `task` runs on a background thread; then hidden, and
    // `completion` runs on the main thread.
    void showWhileExecuting(std::function<void()> task, bool animated, std::function<void()> completion = {});
    bool isShown() const { return shown_; }
    // A hide(animated, afterDelay) is pending (a later show cancels it).
    bool hideScheduled() const { return hideTimer_ != 0; }

    UIView* hitTest(CGPoint point) override;
    void Draw(Painter& painter) override;

    std::string labelText;
    double labelFontSize = 0;
    Mode mode = Mode::Indeterminate;
    std::string customViewImage;
    bool removeFromSuperViewOnHide = false;

    static std::vector<std::string> ShownLabels();
    static void ClearShownLabels();

private:
    bool shown_ = false;
    uint64_t hideTimer_ = 0;
};

}  // namespace platform
