// The floating account button in a window of its own above the game's
// views: the window (QelnWindowTouch) follows a drag and docks to the
// nearest screen edge or corner, forwards taps to its pop-up controller
// (PopwidowViewController), which draws the logo and the menu and opens
// the account centre, and moves to a screen corner when the device turns.
// FloatWindow is the process-wide owner of one such window. Nothing in the
// client creates the pair: the floating button in use is PopWindow
// (AccountCentre.h); a host that wants this one creates the window, hands
// it to FloatWindow::shareInstance().popOverWindow and shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "native/AccountCentre.h"
#include "platform/Controls.h"
#include "platform/View.h"

namespace native {

class QelnWindowTouch;

// Told about each tap on the window.
class QelnWindowTouchDelegate {
public:
    virtual ~QelnWindowTouchDelegate() = default;
    virtual void assistiveTocuhs() {}
};

class PopwidowViewController : public platform::UIViewController {
public:
    static constexpr double kLogoSize = 50;
    static constexpr double kOpenLength = 145;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr const char* kNoControllerLog = "请初始化ViewController信息";

    static std::shared_ptr<PopwidowViewController> initWithPopWindow(QelnWindowTouch* window);
    void setViewController(platform::UIViewController* from, bool isLandscape, const std::string& token,
                           QelnShowController* showDelegate);
    // Builds the logo and the menu turned by the angle (degrees).
    void addView(float angle);
    void removeView();
    void setPopView();
    // Opens or closes the menu, resizing the window to fit.
    void showTap();
    void serviceClick() { Open(0); }
    void accountClick() { Open(1); }
    bool prefersStatusBarHidden() const { return true; }

    int32_t show = 0;
    QelnWindowTouch* popOverWindow = nullptr;                  // not owned: the window owns this controller
    platform::UIViewController* fromViewController = nullptr;  // not owned; the game's
    AccountCentre centre;                                      // destionController and destionNavController
    QelnShowController* delegate = nullptr;                    // not owned
    std::string accessToken;                                   // never logged
    std::shared_ptr<platform::UIImageView> floatButton;
    std::shared_ptr<platform::UIView> ButtonBackground;
    std::shared_ptr<platform::UIButton> serviceButton;
    std::shared_ptr<platform::UIButton> accountButton;
    bool landscape = false;

private:
    void Open(uint64_t page);
};

class QelnWindowTouch : public platform::UIView {
public:
    // A window at the alert level, above the application's views; made
    // hidden, as every window is.
    static std::shared_ptr<QelnWindowTouch> initWithFrame(platform::CGRect frame);
    ~QelnWindowTouch() override;

    void setViewController(platform::UIViewController* from, bool isLandscape, const std::string& token,
                           QelnShowController* showDelegate);
    void locationChange(platform::UIPanGestureRecognizer& pan);
    void click();
    void orientationChanged();
    void rotation_icon(platform::CGRect frame, float angle);
    // Stops the window's animation where it stands.
    void pauseLayer();

    // Shows the window above everything else; hides it again.
    void makeKeyAndVisible();
    void resignKeyWindow() {}

    // The centre the window moves to when the finger lifts at p (screen
    // points) on a screen of the given size.
    static platform::CGPoint DockedCentre(platform::CGPoint p, platform::CGSize window, platform::CGSize screen);

    std::shared_ptr<PopwidowViewController> popcontroller;
    QelnWindowTouchDelegate* assistiveDelegate = nullptr;  // not owned

private:
    using platform::UIView::UIView;
    uint64_t orientationObserver_ = 0;
};

class FloatWindow : public QelnShowController {
public:
    static FloatWindow& shareInstance();
    void setViewController(platform::UIViewController* from, bool isLandscape, const std::string& token);
    void show(const void*, const void*) {}
    void dismissPop();
    void setPosition(platform::CGPoint origin);
    void showController() override { dismissPop(); }

    std::shared_ptr<QelnWindowTouch> popOverWindow;

private:
    FloatWindow() = default;
};

}  // namespace native
