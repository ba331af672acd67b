/*
 * Shows a small floating window over the game's view that can be dragged, docks at a screen edge
 * and opens into a strip with two buttons. The owner passes the view controller, orientation and
 * token to the window, which hands them to its pop-up controller; they are kept there until an
 * account page is opened. Gestures arrive at the window: a pan moves it, while a tap lets the
 * controller toggle the strip. A device rotation puts the window in a corner and rebuilds its
 * pictures. The window starts hidden and appears through makeKeyAndVisible.
 */
#include "native/FloatWindow.h"

#include <cmath>

#include "native/SignInScreens.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/UIApplication.h"

namespace native {

using platform::CGPoint;
using platform::CGRect;
using platform::CGSize;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDockSeconds = 0.2;
constexpr double kCornerSize = 50;

// Converts a centre to a frame with a top-left origin: centre (100, 60) with size 50 x 50 gives
// {75, 35, 50, 50}.
CGRect CentredAt(CGPoint c, CGSize size) {
    return {c.x - size.width / 2, c.y - size.height / 2, size.width, size.height};
}

}  // namespace

// --------------------------------------------------------- the pop-up controller

std::shared_ptr<PopwidowViewController> PopwidowViewController::initWithPopWindow(QelnWindowTouch* window) {
    auto c = std::make_shared<PopwidowViewController>();
    // A plain back pointer: the window owns this controller, and a shared pointer here would keep
    // both alive for good.
    c->popOverWindow = window;
    if (platform::UIDevice::systemVersionNumber() > 6.0) {
        c->view->frame.y = 20;
        // The height loses what the top edge moved down, so the bottom edge stays where it was.
        c->view->frame.height -= 20;
        platform::UIApplication::sharedApplication().setStatusBarStyle(1);
    } else {
        c->view->frame.x = 0;
    }
    return c;
}

void PopwidowViewController::setViewController(platform::UIViewController* from, bool isLandscape,
                                               const std::string& token, QelnShowController* showDelegate) {
    fromViewController = from;
    landscape = isLandscape;
    delegate = showDelegate;
    accessToken = token;
}

void PopwidowViewController::setPopView() {
    floatButton = std::make_shared<platform::UIImageView>(CGRect{0, 0, kLogoSize, kLogoSize},
                                                          SdkPicture("halvex_company_logo.png"));
    floatButton->userInteractionEnabled = true;
    view->addSubview(floatButton);

    ButtonBackground = std::make_shared<platform::UIView>(CGRect{50, 0, 95, 50});
    view->addSubview(ButtonBackground);
    auto plate =
        std::make_shared<platform::UIImageView>(CGRect{0, 0, 95, 50}, SdkPicture("halvex_float_background.png"));
    plate->backgroundColor = platform::UIColor::clear();
    ButtonBackground->addSubview(plate);

    auto button = [this](double x, const char* normal, const char* pressed, void (PopwidowViewController::*action)()) {
        auto b = std::make_shared<platform::UIButton>(CGRect{x, 0, 47, 47});
        b->setImage(SdkPicture(normal));
        b->setImage(SdkPicture(pressed), platform::UIControlState::Highlighted);
        // The controller owns the buttons, so a strong capture in their action would form a cycle.
        // shared_from_this also means the controller must already be held by a shared pointer when
        // setPopView runs.
        std::weak_ptr<PopwidowViewController> weak =
            std::static_pointer_cast<PopwidowViewController>(shared_from_this());
        b->addTarget([weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
        });
        ButtonBackground->addSubview(b);
        return b;
    };
    // Positions are relative to the strip: the first button spans 10 to 57, and the second starts
    // at 57.
    serviceButton = button(10, "icon_ser.png", "icon_ser_cl.png", &PopwidowViewController::serviceClick);
    accountButton = button(57, "icon_ac.png", "icon_ac_cl.png", &PopwidowViewController::accountClick);

    // The flag and the strip's hidden state must agree, since showTap decides by the flag alone. A
    // rebuild therefore always ends closed.
    show = 0;
    ButtonBackground->hidden = true;
}

void PopwidowViewController::addView(float angle) {
    view->backgroundColor = platform::UIColor::clear();
    setPopView();
    // The angle is in degrees and the transform in radians: 90 becomes about 1.571. setPopView has
    // just made new views, so turns from earlier calls do not add up.
    const double radians = double(angle) * kPi / 180;
    floatButton->transform.rotation += radians;
    ButtonBackground->transform.rotation += radians;
    platform::UIView::SetNeedsDisplay();
}

void PopwidowViewController::removeView() {
    // Both are null until the first addView, so removing before anything was built does nothing.
    if (ButtonBackground) ButtonBackground->removeFromSuperview();
    if (floatButton) floatButton->removeFromSuperview();
}

void PopwidowViewController::showTap() {
    if (!popOverWindow) return;
    const CGRect screen = platform::UIScreen::bounds();
    // A copy, so the position from before the tap is still at hand after the window's frame is
    // changed below.
    const CGRect f = popOverWindow->frame;
    if (show == 1) {
        // Closing keeps the current origin, so a window that slid away from an edge to open does
        // not slide back.
        popOverWindow->frame = {f.x, f.y, kLogoSize, kLogoSize};
        if (ButtonBackground) ButtonBackground->hidden = true;
        show = 0;
        platform::UIView::SetNeedsDisplay();
        return;
    }
    const std::shared_ptr<platform::UIView> window = popOverWindow->shared_from_this();
    // The strip grows downwards in landscape and to the right otherwise. If it would pass the
    // screen edge, the window slides back until it just fits: at y 300 on a screen 320 high, an
    // open length above 20 ends at 320 minus that length.
    if (landscape) {
        popOverWindow->frame = {f.x, f.y, kLogoSize, kOpenLength};
        if (f.y + kOpenLength > screen.height)
            platform::UIViewAnimate(window, kSlideSeconds,
                                    {.frame = CGRect{f.x, screen.height - kOpenLength, kLogoSize, kOpenLength}});
    } else {
        popOverWindow->frame = {f.x, f.y, kOpenLength, kLogoSize};
        if (f.x + kOpenLength > screen.width)
            platform::UIViewAnimate(window, kSlideSeconds,
                                    {.frame = CGRect{screen.width - kOpenLength, f.y, kOpenLength, kLogoSize}});
    }
    if (ButtonBackground) ButtonBackground->hidden = false;
    show = 1;
    platform::UIView::SetNeedsDisplay();
}

void PopwidowViewController::Open(uint64_t page) {
    if (!fromViewController) {
        platform::NSLog(kNoControllerLog);
        return;
    }
    // Created at the first opening and kept for later ones. Controller, orientation and token are
    // passed at every opening, so values from a later setViewController take effect.
    if (!centre.shell) {
        centre = AccountCentre::Create();
        centre.shell->myDelegate = delegate;
    }
    if (delegate) delegate->showController();
    centre.Open(fromViewController, landscape, accessToken, page);
}

// ------------------------------------------------------------------ the window

std::shared_ptr<QelnWindowTouch> QelnWindowTouch::initWithFrame(CGRect frame) {
    std::shared_ptr<QelnWindowTouch> w(new QelnWindowTouch(frame));
    w->name = "QelnWindowTouch";
    w->backgroundColor = platform::UIColor::clear();
    w->hidden = true;
    // The controller's view is attached here, but its pictures come only with addView.
    w->popcontroller = PopwidowViewController::initWithPopWindow(w.get());
    w->addSubview(w->popcontroller->view);
    w->userInteractionEnabled = true;
    // The window owns its gesture recognizers, so their handlers hold it weakly; a strong capture
    // would keep it from ever being destroyed.
    std::weak_ptr<QelnWindowTouch> weak = w;
    auto pan = std::make_shared<platform::UIPanGestureRecognizer>([weak](platform::UIPanGestureRecognizer& p) {
        if (auto self = weak.lock()) self->locationChange(p);
    });
    // Holds touches back from the views while a pan may still be recognized, so a drag that begins
    // on a button does not first press it.
    pan->delaysTouchesBegan = true;
    w->addGestureRecognizer(pan);
    w->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak] {
        if (auto self = weak.lock()) self->click();
    }));
    return w;
}

QelnWindowTouch::~QelnWindowTouch() {
    // Zero means that no observer was registered.
    if (orientationObserver_ != 0) platform::NotificationCenter::defaultCenter().removeObserver(orientationObserver_);
}

void QelnWindowTouch::setViewController(platform::UIViewController* from, bool isLandscape, const std::string& token,
                                        QelnShowController* showDelegate) {
    platform::UIDevice::beginGeneratingDeviceOrientationNotifications();
    // Registered once; later calls only pass the new values on to the controller.
    if (orientationObserver_ == 0) {
        std::weak_ptr<QelnWindowTouch> weak = std::static_pointer_cast<QelnWindowTouch>(shared_from_this());
        orientationObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
            platform::kUIDeviceOrientationDidChangeNotification, [weak](const platform::Notification&) {
                if (auto self = weak.lock()) self->orientationChanged();
            });
    }
    popcontroller->setViewController(from, isLandscape, token, showDelegate);
}

void QelnWindowTouch::click() {
    popcontroller->view->alpha = 0.8;
    popcontroller->showTap();
    if (assistiveDelegate) assistiveDelegate->assistiveTocuhs();
}

// Picks the resting centre for a drag that ended at p. The examples below use a 50 x 50 window on
// a 320 x 480 screen.
CGPoint QelnWindowTouch::DockedCentre(CGPoint p, CGSize window, CGSize screen) {
    const double w = window.width, h = window.height, W = screen.width, H = screen.height;
    // The exact middle, x 160, counts as left.
    if (p.x <= W / 2) {
        // Near the top or bottom, but clear of the side, the window docks to that edge and keeps
        // its x: (100, 50) goes to (100, 25), and (100, 420) to (100, 455).
        if (p.y <= h / 2 + 40 && p.x >= w / 2 + 20) return {p.x, h / 2};
        if (p.y >= H - h / 2 - 40 && p.x >= w / 2 + 20) return {p.x, H - h / 2};
        // The last return on this side limits y at the top only, so the bottom corner has its own
        // test: (35, 470) goes to (25, 455).
        if (p.x < w / 2 + 15 && p.y > H - h / 2) return {w / 2, H - h / 2};
        return {w / 2, p.y < h / 2 ? h / 2 : p.y};
    }
    // Mirrors the left half. Here the top corner has its own test, (290, 10) going to (295, 25),
    // and the last return limits y at the bottom: (290, 470) goes to (295, 455).
    if (p.y <= h / 2 + 40 && p.x < W - w / 2 - 20) return {p.x, h / 2};
    if (p.y >= H - 40 - h / 2 && p.x < W - w / 2 - 20) return {p.x, H - h / 2};
    if (p.x > W - w / 2 - 15 && p.y < h / 2) return {W - w / 2, h / 2};
    return {W - w / 2, p.y > H - h / 2 ? H - h / 2 : p.y};
}

void QelnWindowTouch::locationChange(platform::UIPanGestureRecognizer& pan) {
    const CGPoint p = pan.location();
    const CGSize size{frame.width, frame.height};
    using State = platform::UIPanGestureRecognizer::State;
    if (pan.state == State::Changed) {
        // The finger becomes the window's centre. The size is kept, so an open strip stays open
        // while dragged.
        frame = CentredAt(p, size);
        SetNeedsDisplay();
    } else if (pan.state == State::Ended) {
        const CGRect screen = platform::UIScreen::bounds();
        const CGPoint c = DockedCentre(p, size, {screen.width, screen.height});
        platform::UIViewAnimate(shared_from_this(), kDockSeconds, {.frame = CentredAt(c, size)});
    }
}

void QelnWindowTouch::orientationChanged() {
    const CGRect screen = platform::UIScreen::bounds();
    const double W = screen.width, H = screen.height;
    switch (platform::UIDevice::orientation()) {
        case platform::UIDeviceOrientationPortrait:
            rotation_icon({0, 0, kCornerSize, kCornerSize}, 0);
            break;
        case platform::UIDeviceOrientationPortraitUpsideDown:
            rotation_icon({W - kCornerSize, H - kCornerSize, kCornerSize, kCornerSize}, 180);
            break;
        case platform::UIDeviceOrientationLandscapeLeft:
            rotation_icon({W - kCornerSize, 0, kCornerSize, kCornerSize}, 90);
            break;
        case platform::UIDeviceOrientationLandscapeRight:
            rotation_icon({0, H - kCornerSize, kCornerSize, kCornerSize}, 270);
            break;
        // Other orientations, such as lying flat, leave the window and its pictures as they are.
        default:
            break;
    }
}

void QelnWindowTouch::rotation_icon(CGRect f, float angle) {
    frame = f;
    // The old views must go first: addView overwrites the pointers to them, and they would stay
    // attached with no way to remove them.
    popcontroller->removeView();
    popcontroller->addView(angle);
}

void QelnWindowTouch::pauseLayer() { platform::UIViewStopAnimation(this); }

void QelnWindowTouch::makeKeyAndVisible() {
    platform::UIView* root = platform::UnityGetGLView();
    // Attached only when not already there, so repeated calls just raise the window and show it.
    if (superview() != root) root->addSubview(shared_from_this());
    root->bringSubviewToFront(this);
    hidden = false;
    SetNeedsDisplay();
}

// ------------------------------------------------------------------- the owner

FloatWindow& FloatWindow::shareInstance() {
    static FloatWindow* instance = new FloatWindow();
    return *instance;
}

void FloatWindow::setViewController(platform::UIViewController* from, bool isLandscape, const std::string& token) {
    // Nothing is remembered when there is no window yet, so the window has to exist before this
    // call.
    if (popOverWindow) popOverWindow->setViewController(from, isLandscape, token, this);
}

void FloatWindow::dismissPop() {
    if (!popOverWindow) return;
    popOverWindow->resignKeyWindow();
    // The window is hidden, not released, so its position and stored values survive until it is
    // shown again.
    popOverWindow->hidden = true;
    platform::UIView::SetNeedsDisplay();
}

void FloatWindow::setPosition(CGPoint origin) {
    if (!popOverWindow) return;
    // Only the origin changes, so an open strip keeps its size; the position is not checked
    // against the screen.
    popOverWindow->frame.x = origin.x;
    popOverWindow->frame.y = origin.y;
    platform::UIView::SetNeedsDisplay();
}

}  // namespace native
