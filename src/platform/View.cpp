/*
 * Keeps a tree of views in which parents own their children and children point back unowned, and
 * builds animations, modal controllers, alerts and a progress overlay on it. Visible changes made
 * through these methods bump one global generation counter, so a painter can tell that the picture
 * is stale by comparing numbers. Touches go down the tree through hitTest and back up through the
 * touch handlers, shifted by each frame's origin on the way. Animations sit in a table keyed by
 * view, at most one per view. Alerts live outside the tree in a mutex-guarded list, which shares
 * its lock with the overlay's label record.
 */
#include "platform/View.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>

#include "engine/input/Screen.h"
#include "platform/Controls.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "platform/Painter.h"

namespace platform {

namespace {

struct ScreenState {
    double scale = 2;
    std::string version = "8.0";
    int orientation = UIDeviceOrientationPortrait;
    bool orientationNotifications = false;
};

// Allocated once and never freed, so the state stays usable while other static objects are being
// destroyed at exit.
ScreenState& Scr() {
    static auto* s = new ScreenState();
    return *s;
}

// Starts at 1, so a reader that remembers 0 sees a change the first time it looks. Being atomic,
// it can be bumped from any thread.
std::atomic<uint64_t>& Generation() {
    static std::atomic<uint64_t> g{1};
    return g;
}

}  // namespace

CGRect UIScreen::bounds() {
    // An engine screen 960 pixels wide at scale 2 gives 480 points.
    return {0, 0, engine::Screen::width() / Scr().scale, engine::Screen::height() / Scr().scale};
}
double UIScreen::scale() { return Scr().scale; }
void UIScreen::SetScale(double scale) {
    // Zero and negative scales are ignored because bounds() divides by this value.
    if (scale > 0) Scr().scale = scale;
}

std::string UIDevice::systemVersion() { return Scr().version; }
void UIDevice::SetSystemVersion(std::string version) { Scr().version = std::move(version); }
// atof stops at the second dot, so "8.1.2" gives 8.1; a text with no leading number gives 0.
double UIDevice::systemVersionNumber() { return std::atof(Scr().version.c_str()); }
int UIDevice::orientation() { return Scr().orientation; }
void UIDevice::beginGeneratingDeviceOrientationNotifications() { Scr().orientationNotifications = true; }
bool UIDevice::generatesDeviceOrientationNotifications() { return Scr().orientationNotifications; }
// The new value is stored before the post, so observers that ask for orientation() read the new
// one. A turn made before notifications were begun is stored but not posted afterwards.
void UIDevice::SetOrientation(int orientation) {
    if (orientation == Scr().orientation) return;
    Scr().orientation = orientation;
    if (Scr().orientationNotifications)
        NotificationCenter::defaultCenter().post(kUIDeviceOrientationDidChangeNotification);
}

// ---------------------------------------------------------------- views

UIView::~UIView() {
    // Others may still hold a child after its parent ends; without this its raw parent pointer
    // would dangle.
    for (auto& s : subviews_) s->superview_ = nullptr;
}

void UIView::SetNeedsDisplay() { ++Generation(); }
uint64_t UIView::DisplayGeneration() { return Generation(); }

void UIView::addSubview(std::shared_ptr<UIView> view) {
    if (!view || view.get() == this) return;
    // Detaching first keeps a view in one parent's list at a time. Adding a view again to the same
    // parent therefore moves it to the top.
    view->removeFromSuperview();
    view->superview_ = this;
    subviews_.push_back(std::move(view));
    SetNeedsDisplay();
}

void UIView::removeFromSuperview() {
    UIView* parent = superview_;
    if (!parent) return;
    // The parent link is cut before the list is touched. The view's own subtree stays intact,
    // which the focus check further down relies on.
    superview_ = nullptr;
    auto& list = parent->subviews_;
    auto it =
        std::find_if(list.begin(), list.end(), [this](const std::shared_ptr<UIView>& v) { return v.get() == this; });
    if (it == list.end()) return;
    std::shared_ptr<UIView> keep = std::move(*it);  // this view may end with the erase
    list.erase(it);
    // A text field holding the focus within the removed subtree gives it up, since it can no
    // longer be seen or typed into there.
    if (auto* field = UITextField::FirstResponder(); field && (field == this || field->isDescendantOfView(this)))
        field->resignFirstResponder();
    SetNeedsDisplay();
}

// Reorders in place instead of removing and adding, so a text field inside keeps its focus.
// Bringing A forward in A, B, C gives B, C, A; a view that is not a direct child changes nothing.
void UIView::bringSubviewToFront(UIView* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [view](const auto& v) { return v.get() == view; });
    if (it == subviews_.end()) return;
    auto keep = std::move(*it);
    subviews_.erase(it);
    subviews_.push_back(std::move(keep));
    SetNeedsDisplay();
}

// A view counts as its own descendant. A null argument gives false, because the walk ends before
// null is ever compared.
bool UIView::isDescendantOfView(const UIView* view) const {
    for (const UIView* v = this; v; v = v->superview_)
        if (v == view) return true;
    return false;
}

// Adds up frame origins from this view up to, but not including, the target. With this view at
// (10, 20) in a root at (100, 50), the point (5, 5) becomes (15, 25) in the root and (115, 75) for
// null. Scale and rotation transforms play no part.
CGPoint UIView::convertPointToView(CGPoint p, const UIView* view) const {
    for (const UIView* v = this; v && v != view; v = v->superview_) {
        p.x += v->frame.x;
        p.y += v->frame.y;
    }
    return p;
}

CGPoint UIView::convertPointFromView(CGPoint p, const UIView* view) const {
    // The forward conversion is a pure shift, so subtracting where this view's origin lands undoes
    // it.
    CGPoint origin = convertPointToView({0, 0}, view);
    return {p.x - origin.x, p.y - origin.y};
}

bool UIView::isShownIn(const UIView* root) const {
    for (const UIView* v = this; v; v = v->superview_) {
        // Tested before the root comparison, so a hidden root also gives false. A null root is
        // never matched and gives false too.
        if (v->hidden) return false;
        if (v == root) return true;
    }
    return false;
}

// Depth first, parents before children and lower siblings before higher ones; with duplicate names
// the first in that order wins.
UIView* UIView::FindNamed(const std::string& viewName) {
    if (name == viewName) return this;
    for (auto& s : subviews_)
        if (UIView* v = s->FindNamed(viewName)) return v;
    return nullptr;
}

bool UIView::pointInside(CGPoint p) { return bounds().contains(p); }

UIView* UIView::hitTest(CGPoint p) {
    // A view that fails here blocks its whole subtree, since the children are not asked.
    if (hidden || !userInteractionEnabled || alpha < 0.01) return nullptr;
    // Children are tried only once the point is inside the parent, so the part of a child that
    // sticks out of its parent gets no touches, whatever clipsToBounds says.
    if (!pointInside(p)) return nullptr;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        UIView* child = it->get();
        // The point is moved into the child's coordinates by its frame origin alone; the child's
        // transform does not move its touch area.
        if (UIView* hit = child->hitTest({p.x - child->frame.x, p.y - child->frame.y})) return hit;
    }
    return this;
}

void UIView::touchesBegan(const UITouch& t) {
    // Adding this frame's origin puts the location into the parent's coordinates, as the receiver
    // expects. A root view drops the touch.
    if (superview_) superview_->touchesBegan({{t.location.x + frame.x, t.location.y + frame.y}, t.tapCount});
}
void UIView::touchesMoved(const UITouch& t) {
    if (superview_) superview_->touchesMoved({{t.location.x + frame.x, t.location.y + frame.y}, t.tapCount});
}
void UIView::touchesEnded(const UITouch& t, bool inside) {
    // The flag is handed up unchanged, not worked out again for the parent's bounds.
    if (superview_) superview_->touchesEnded({{t.location.x + frame.x, t.location.y + frame.y}, t.tapCount}, inside);
}
void UIView::touchesCancelled() {
    if (superview_) superview_->touchesCancelled();
}

void UIView::addGestureRecognizer(std::shared_ptr<UIGestureRecognizer> recognizer) {
    if (recognizer) recognizers_.push_back(std::move(recognizer));
}

// Order matters: the pattern goes down first, an opaque background colour then covers it, and the
// border is painted last over both.
void UIView::Draw(Painter& painter) {
    CGRect b = bounds();
    if (!patternImage.empty()) {
        if (auto img = UIImageNamed(patternImage)) painter.TileImage(*img, b, cornerRadius);
    }
    if (backgroundColor.visible()) painter.FillRect(b, backgroundColor, cornerRadius);
    if (borderWidth > 0 && borderColor.visible()) painter.StrokeRect(b, borderColor, borderWidth, cornerRadius);
}

// ---------------------------------------------------------------- animations

namespace {

// The repeating timer that drives one view's animation, and what to call when that animation ends
// or is cut short.
struct Running {
    uint64_t timer = 0;
    std::function<void(bool)> completion;
};

// An entry here is what makes a view count as animating. The pointer serves only as a key and is
// not followed, so it may outlive its view until the next step removes the entry.
std::map<UIView*, Running>& Animations() {
    static auto* m = new std::map<UIView*, Running>();
    return *m;
}

// Exactly the target at the end, so that finished animations leave exact values.
double Lerp(double a, double b, double t) { return t >= 1 ? b : a + (b - a) * t; }

}  // namespace

void UIViewAnimate(const std::shared_ptr<UIView>& view, double duration, UIViewAnimationTarget target,
                   std::function<void(bool)> completion) {
    if (!view) return;
    auto& all = Animations();
    if (auto it = all.find(view.get()); it != all.end()) {
        MainThread::Cancel(it->second.timer);
        // Moved out and the entry erased before the call, so the old completion already sees the
        // view as not animating.
        auto done = std::move(it->second.completion);
        all.erase(it);
        if (done) done(false);
    }
    // Read after the replaced animation's completion has run, so whatever that completion changed
    // becomes the new starting point.
    const CGAffineTransform fromT = view->transform;
    const double fromA = view->alpha;
    const CGRect fromF = view->frame;
    const auto start = std::chrono::steady_clock::now();
    // The timer holds the view weakly, so an animation does not keep it alive. The raw key is
    // still needed to find the table entry once the view is gone.
    std::weak_ptr<UIView> weak = view;
    UIView* key = view.get();
    auto step = [weak, key, fromT, fromA, fromF, target, duration, start] {
        auto v = weak.lock();
        double t = duration <= 0
                       ? 1
                       : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / duration;
        // With a duration of 0.5 s and 0.125 s elapsed, t is 0.25, and an alpha going from 1 to 0
        // stands at 0.75. A zero or negative duration gives 1, so the first step lands on the
        // target.
        t = std::clamp(t, 0.0, 1.0);
        if (v) {
            if (target.transform) {
                v->transform.sx = Lerp(fromT.sx, target.transform->sx, t);
                v->transform.sy = Lerp(fromT.sy, target.transform->sy, t);
                v->transform.rotation = Lerp(fromT.rotation, target.transform->rotation, t);
            }
            if (target.alpha) v->alpha = Lerp(fromA, *target.alpha, t);
            if (target.frame)
                v->frame = {Lerp(fromF.x, target.frame->x, t), Lerp(fromF.y, target.frame->y, t),
                            Lerp(fromF.width, target.frame->width, t), Lerp(fromF.height, target.frame->height, t)};
            UIView::SetNeedsDisplay();
        }
        // Goes on to the clean-up when the time is up, or early when the view no longer exists.
        if (t < 1 && v) return;
        auto& m = Animations();
        auto it = m.find(key);
        if (it == m.end()) return;
        MainThread::Cancel(it->second.timer);
        auto done = std::move(it->second.completion);
        // Erased before the completion runs, so the completion can start another animation of the
        // same view without its entry being wiped out here.
        m.erase(it);
        if (done) done(true);
    };
    Running r;
    r.completion = std::move(completion);
    r.timer = MainThread::Every(1.0 / 60, step);
    all[key] = std::move(r);
}

// The view keeps the values of its last step; nothing jumps to the target or back to the start.
void UIViewStopAnimation(UIView* view) {
    auto& all = Animations();
    auto it = all.find(view);
    if (it == all.end()) return;
    MainThread::Cancel(it->second.timer);
    auto done = std::move(it->second.completion);
    all.erase(it);
    if (done) done(false);
}

bool UIViewIsAnimating(const UIView* view) { return Animations().count(const_cast<UIView*>(view)) > 0; }

// ---------------------------------------------------------------- controllers

UIViewController::UIViewController() : view(std::make_shared<UIView>(UIScreen::bounds())) {}

void UIViewController::loadViewIfNeeded() {
    if (loaded_) return;
    // Set before the call, so a viewDidLoad that leads back here does not run twice.
    loaded_ = true;
    viewDidLoad();
}

void UIViewController::presentViewController(std::shared_ptr<UIViewController> controller, bool,
                                             std::function<void()> completion) {
    if (!controller || controller.get() == this) return;
    // Presented from a page or a navigation root: the container presents.
    UIViewController* from = this;
    while (from->parent_) from = from->parent_;
    // A presented controller whose view was taken off the screen (the
    // main view cleared) no longer counts.
    if (from->presented_ && !from->presented_->view->superview()) {
        from->presented_->presenting_ = nullptr;
        from->presented_.reset();
    }
    // The request is dropped silently and its completion does not run.
    if (from->presented_) return;  // one presented controller at a time
    from->presented_ = controller;
    controller->presenting_ = from;
    controller->loadViewIfNeeded();
    // Set after loading, so it overrides a frame chosen in viewDidLoad, and before viewWillAppear,
    // which can lay out with the final size.
    controller->view->frame = UIScreen::bounds();
    controller->viewWillAppear(true);
    UnityGetGLView()->addSubview(controller->view);
    UIView::SetNeedsDisplay();
    if (completion) completion();
}

// The link is recorded on the controller that was handed to presentViewController, so a page
// inside a container has to ask its outermost container.
UIViewController* UIViewController::presentingViewController() const {
    const UIViewController* at = this;
    while (at->parent_) at = at->parent_;
    return at->presenting_;
}

void UIViewController::dismissViewControllerAnimated(bool, std::function<void()> completion) {
    UIViewController* at = this;
    while (at->parent_ && !at->presented_) at = at->parent_;
    // Holds the dismissed controller until the end of the method. Moving it out of presented_ also
    // leaves the presenter free to present again.
    std::shared_ptr<UIViewController> gone;
    if (at->presented_) {
        gone = std::move(at->presented_);
    } else if (at->presenting_) {
        // When a page lies in a container that was presented, the walk above ends at the
        // container, and its presenter gives it up here.
        gone = std::move(at->presenting_->presented_);
    }
    if (gone) {
        // Whatever the dismissed controller presents goes first: if A presents B and B presents C,
        // dismissing from A takes C off the screen, then B.
        if (gone->presented_) gone->dismissViewControllerAnimated(false);
        gone->view->removeFromSuperview();
        gone->presenting_ = nullptr;
        UIView::SetNeedsDisplay();
    }
    // Runs even when there was nothing to dismiss.
    if (completion) completion();
}

UIView* UnityGetGLView() { return UnityGetGLViewController()->view.get(); }

UIViewController* UnityGetGLViewController() {
    static UIViewController* c = new UIViewController();
    return c;
}

// ---------------------------------------------------------------- alerts

namespace {

// One mutex guards both lists: the alerts on show and the labels that the progress overlay has
// recorded.
struct AlertState {
    std::mutex mutex;
    std::vector<std::shared_ptr<UIAlertView>> visible;
    std::vector<std::string> labels;
};

AlertState& Al() {
    static AlertState* a = new AlertState();
    return *a;
}

constexpr double kAlertWidth = 270;
constexpr double kAlertButtonHeight = 44;
// The title's and the message's lines, within the box's side margins.
constexpr double kAlertTextInset = 16;
constexpr double kAlertTitleSize = 16, kAlertTitleLine = 24;
constexpr double kAlertMessageSize = 13, kAlertMessageLine = 20;
constexpr double kAlertTop = 14;

struct AlertText {
    std::vector<std::string> title, message;
    // From the box's top to the buttons.
    double Height() const {
        // One title line and one message line give 14 + 24 + 2 + 20 + 18 = 78 points; without a
        // message it is 14 + 24 + 20 = 58. Draw steps through the same amounts, so the two must
        // change together.
        return kAlertTop + double(title.size()) * kAlertTitleLine +
               (message.empty() ? 20 : 2 + double(message.size()) * kAlertMessageLine + 18);
    }
};

// Both the box's size and its drawing wrap the text here, at 270 - 32 = 238 points, so the lines
// drawn match the height reserved.
AlertText AlertLines(const UIAlertView& alert) {
    const double width = kAlertWidth - 2 * kAlertTextInset;
    AlertText t;
    t.title = Painter::WrapText(alert.title, kAlertTitleSize, width);
    if (!alert.message.empty()) t.message = Painter::WrapText(alert.message, kAlertMessageSize, width);
    return t;
}

}  // namespace

std::shared_ptr<UIAlertView> UIAlertView::initWithTitle(std::string title, std::string message,
                                                        UIAlertViewDelegate* delegate, std::string cancelButtonTitle,
                                                        std::vector<std::string> otherButtonTitles) {
    auto a = std::make_shared<UIAlertView>();
    a->title = std::move(title);
    a->message = std::move(message);
    a->delegate = delegate;
    // Without a cancel title nothing is reserved for it, and the first of the other buttons takes
    // index 0.
    if (!cancelButtonTitle.empty()) a->buttonTitles.push_back(std::move(cancelButtonTitle));
    for (auto& b : otherButtonTitles) a->buttonTitles.push_back(std::move(b));
    return a;
}

void UIAlertView::show() {
    if (visible_) return;
    visible_ = true;
    {
        std::lock_guard<std::mutex> lock(Al().mutex);
        // The list shares ownership, so a shown alert lives on when its creator lets go. The alert
        // must already be held by a shared_ptr, or shared_from_this throws.
        Al().visible.push_back(shared_from_this());
    }
    UIView::SetNeedsDisplay();
    NSLog("alert: " + title + (message.empty() ? "" : " / " + message));
}

void UIAlertView::dismiss() {
    if (!visible_) return;
    visible_ = false;
    // Declared before the lock, so it is released after the mutex is unlocked; if it is the last
    // reference, the alert is destroyed outside the lock.
    std::shared_ptr<UIAlertView> keep;
    std::lock_guard<std::mutex> lock(Al().mutex);
    auto& v = Al().visible;
    auto it = std::find_if(v.begin(), v.end(), [this](const auto& a) { return a.get() == this; });
    if (it != v.end()) {
        keep = *it;
        v.erase(it);
    }
    UIView::SetNeedsDisplay();
}

void UIAlertView::clickButton(int index) {
    if (index < 0 || index >= int(buttonTitles.size())) return;
    // Dismissing drops the list's reference, which may be the last; this one keeps the alert alive
    // through both callbacks.
    auto self = shared_from_this();
    // Comes before the callbacks, so a handler can show the same alert again without it being
    // taken down afterwards.
    dismiss();
    if (delegate) delegate->alertView(*this, index);
    if (onButton) onButton(index);
}

CGRect UIAlertView::BoxIn(CGRect screen) const {
    double h = AlertLines(*this).Height();
    size_t n = buttonTitles.size();
    // Two buttons share one row; any other number is stacked, so three add 132 points. One title
    // line, one message line and two buttons make 78 + 44 = 122, which on a 320 by 480 screen puts
    // the box at (25, 179).
    h += (n == 2 ? 1 : double(n)) * kAlertButtonHeight;
    return {screen.x + (screen.width - kAlertWidth) / 2, screen.y + (screen.height - h) / 2, kAlertWidth, h};
}

// Rectangles come in the order of buttonTitles, so a position in the result is the index
// clickButton takes. With no buttons the result is empty.
std::vector<CGRect> UIAlertView::ButtonRectsIn(CGRect screen) const {
    CGRect box = BoxIn(screen);
    std::vector<CGRect> out;
    size_t n = buttonTitles.size();
    if (n == 2) {
        double y = box.maxY() - kAlertButtonHeight;
        out.push_back({box.x, y, box.width / 2, kAlertButtonHeight});
        out.push_back({box.x + box.width / 2, y, box.width / 2, kAlertButtonHeight});
        return out;
    }
    double y = box.maxY() - double(n) * kAlertButtonHeight;
    for (size_t i = 0; i < n; ++i)
        out.push_back({box.x, y + double(i) * kAlertButtonHeight, box.width, kAlertButtonHeight});
    return out;
}

void UIAlertView::Draw(Painter& p, CGRect screen) const {
    p.FillRect(screen, UIColor::rgba(0, 0, 0, 0.4f));
    CGRect box = BoxIn(screen);
    p.FillRect(box, UIColor::rgba(0.97f, 0.97f, 0.97f, 0.98f), 8);
    const AlertText text = AlertLines(*this);
    const double x = box.x + kAlertTextInset, width = box.width - 2 * kAlertTextInset;
    double y = box.y + kAlertTop;
    for (const std::string& line : text.title) {
        p.DrawText(line, {x, y, width, kAlertTitleLine}, kAlertTitleSize, UIColor::black(), NSTextAlignment::Center);
        y += kAlertTitleLine;
    }
    // The same gap of 2 that Height() counts between title and message.
    y += 2;
    for (const std::string& line : text.message) {
        p.DrawText(line, {x, y, width, kAlertMessageLine}, kAlertMessageSize, UIColor::black(),
                   NSTextAlignment::Center);
        y += kAlertMessageLine;
    }
    auto rects = ButtonRectsIn(screen);
    for (size_t i = 0; i < rects.size(); ++i) {
        p.FillRect({rects[i].x, rects[i].y, rects[i].width, 0.5}, UIColor::rgba(0.7f, 0.7f, 0.7f, 1));
        if (i > 0 && rects.size() == 2)
            p.FillRect({rects[i].x, rects[i].y, 0.5, rects[i].height}, UIColor::rgba(0.7f, 0.7f, 0.7f, 1));
        p.DrawText(buttonTitles[i], rects[i], 17, UIColor::rgba(0, 0.48f, 1, 1), NSTextAlignment::Center);
    }
}

// Returns a copy, so the caller can walk it without the lock, and the alerts in it stay alive
// meanwhile.
std::vector<std::shared_ptr<UIAlertView>> UIAlertView::VisibleAlerts() {
    std::lock_guard<std::mutex> lock(Al().mutex);
    return Al().visible;
}

void UIAlertView::DismissAll() {
    std::vector<std::shared_ptr<UIAlertView>> all;
    {
        std::lock_guard<std::mutex> lock(Al().mutex);
        // Takes the whole list in one step and leaves it empty. The alerts are released after the
        // lock is gone, and no delegate or onButton is called.
        all.swap(Al().visible);
    }
    for (auto& a : all) a->visible_ = false;
    UIView::SetNeedsDisplay();
}

// ---------------------------------------------------------------- overlay

std::shared_ptr<ProgressHUD> ProgressHUD::initWithView(UIView* view) {
    // Only takes the view's size; the overlay still has to be added as a subview. A null view
    // gives an empty frame.
    return std::make_shared<ProgressHUD>(view ? CGRect{0, 0, view->frame.width, view->frame.height} : CGRect{});
}

void ProgressHUD::show(bool) {
    // Without this, a delayed hide left from an earlier message would take down the new one.
    if (hideTimer_) {
        MainThread::Cancel(hideTimer_);
        hideTimer_ = 0;
    }
    shown_ = true;
    // Fits the overlay again, as the parent may have changed size since it was created.
    if (superview()) frame = superview()->bounds();
    SetNeedsDisplay();
    std::lock_guard<std::mutex> lock(Al().mutex);
    // Records the text as it stands now; changing labelText while the overlay is up adds no entry.
    Al().labels.push_back(labelText);
}

void ProgressHUD::hide(bool) {
    if (hideTimer_) {
        MainThread::Cancel(hideTimer_);
        hideTimer_ = 0;
    }
    shown_ = false;
    SetNeedsDisplay();
    // Kept last, because the parent may hold the only reference and the overlay may be gone when
    // this returns.
    if (removeFromSuperViewOnHide) removeFromSuperview();
}

void ProgressHUD::hide(bool animated, double afterDelay) {
    // A newer delay replaces the pending one, so only the latest counts.
    if (hideTimer_) MainThread::Cancel(hideTimer_);
    // Held weakly, so a waiting timer does not prolong the overlay's life.
    std::weak_ptr<UIView> weak = weak_from_this();
    hideTimer_ = MainThread::After(afterDelay, [weak, animated] {
        if (auto self = std::static_pointer_cast<ProgressHUD>(weak.lock())) {
            // The timer has fired, so its id is cleared before hide() could try to cancel it.
            self->hideTimer_ = 0;
            self->hide(animated);
        }
    });
}

void ProgressHUD::showWhileExecuting(std::function<void()> task, bool animated, std::function<void()> completion) {
    show(animated);
    // A strong reference, so the overlay outlives the background task even if its view tree is
    // torn down meanwhile.
    auto self = std::static_pointer_cast<ProgressHUD>(shared_from_this());
    std::thread([self, task = std::move(task), completion = std::move(completion), animated]() mutable {
        try {
            if (task) task();
        } catch (...) {}
        // Views belong to the main thread, so hiding and the completion are handed back to it.
        MainThread::Post([self, completion = std::move(completion), animated] {
            self->hide(animated);
            if (completion) completion();
        });
    }).detach();
}

UIView* ProgressHUD::hitTest(CGPoint point) {
    // A waiting overlay covers the view it lies on; a message (picture or
    // text mode) and a hidden overlay let touches through.
    if (!shown_ || mode != Mode::Indeterminate) return nullptr;
    return UIView::hitTest(point);
}

void ProgressHUD::Draw(Painter& p) {
    if (!shown_) return;
    const double fontSize = labelFontSize > 0 ? labelFontSize : 16;
    CGSize text = Painter::MeasureText(labelText, fontSize);
    const bool picture = mode == Mode::CustomView || mode == Mode::Indeterminate;
    double w = std::max(text.width + 32, picture ? 90.0 : 60.0);
    // 44 for the picture row, the label with 8 points of room, and 14 of margin above and below. A
    // spinner with a label at size 16 gives 44 + 24 + 28 = 96.
    double h = (picture ? 44 : 0) + (labelText.empty() ? 0 : fontSize + 8) + 28;
    CGRect box{(frame.width - w) / 2, (frame.height - h) / 2, w, h};
    p.FillRect(box, UIColor::rgba(0, 0, 0, 0.8f), 10);
    double y = box.y + 14;
    if (mode == Mode::Indeterminate) {
        // A ring of twelve spokes, the first ones brighter.
        const double cx = box.x + w / 2, cy = y + 18;
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            // Falls evenly from 1.0 for the first dot to about 0.40 for the last.
            float shade = 0.35f + 0.65f * float(12 - i) / 12;
            // Subtracting 1.5 centres each 3-point square on a circle of radius 11, and the corner
            // radius of 1.5 rounds it into a dot.
            p.FillRect({cx + std::cos(a) * 11 - 1.5, cy + std::sin(a) * 11 - 1.5, 3, 3}, UIColor::rgba(1, 1, 1, shade),
                       1.5);
        }
        y += 44;
    } else if (mode == Mode::CustomView) {
        // An image name that cannot be resolved falls through to the drawn mark.
        if (auto img = UIImageNamed(customViewImage)) {
            p.DrawImage(*img, {box.x + (w - 37) / 2, y, 37, 37});
        } else {  // a drawn check mark
            const double cx = box.x + w / 2 - 12, cy = y + 6;
            // The short stroke runs down to the right for 8 dots; the long one takes over at (cx +
            // 8, cy + 22), where the first leaves off, and climbs.
            for (int i = 0; i < 8; ++i) p.FillRect({cx + i, cy + 14 + i, 3, 3}, UIColor::white(), 1);
            for (int i = 0; i < 16; ++i) p.FillRect({cx + 8 + i, cy + 22 - i * 1.3, 3, 3}, UIColor::white(), 1);
        }
        y += 44;
    }
    if (!labelText.empty())
        p.DrawText(labelText, {box.x + 8, y, w - 16, fontSize + 6}, fontSize, UIColor::white(),
                   NSTextAlignment::Center);
}

std::vector<std::string> ProgressHUD::ShownLabels() {
    std::lock_guard<std::mutex> lock(Al().mutex);
    return Al().labels;
}

void ProgressHUD::ClearShownLabels() {
    std::lock_guard<std::mutex> lock(Al().mutex);
    Al().labels.clear();
}

}  // namespace platform
