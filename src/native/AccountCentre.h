// The account centre that the floating account button opens over the game:
// the shell (a page view controller with a navigation bar whose back button
// closes it and a two-tab strip: customer service, account), its pages,
// and the screens the account page opens (bind phone, change password),
// each in a navigation controller of its own, presented modally.
//
// Typed passwords and codes are never written to the log; the current
// password is asked of the player, never taken from the local store, which
// changes only when the server has accepted the new one.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "native/QelnCommonApi.h"
#include "native/QelnUserInfo.h"
#include "platform/Controls.h"
#include "platform/Value.h"
#include "platform/ViewControllers.h"

namespace native {

class QelnSwitchDelegate {
public:
    virtual ~QelnSwitchDelegate() = default;
    virtual void showPage(uint64_t pageIndex) = 0;
};

class QelnShowController {
public:
    virtual ~QelnShowController() = default;
    virtual void dismissController() {}
    virtual void showController() {}
};

// Base of both pages: its place in the centre and the shell to tell.
class FloatViewController : public platform::UIViewController {
public:
    void viewWillAppear(bool animated) override;
    uint64_t pageIndex = 0;
    QelnSwitchDelegate* delegate = nullptr;  // not owned
};

class QelnNavViewController : public platform::UINavigationController {
public:
    using platform::UINavigationController::UINavigationController;
    bool shouldAutorotate() const { return false; }
};

// The newest account of the local store (greatest login time), if any.
std::optional<QelnUserInfo> LatestStoredAccount();

// Page 0: the support contacts the service sends (QQ, QQ group, hotline)
// and a call button that dials the hotline after a confirmation.
class ServiceViewController : public FloatViewController, public platform::UIAlertViewDelegate {
public:
    // The hotline the call button dials.
    static constexpr const char* kServiceHotline = "4008123123";

    explicit ServiceViewController(bool landscape) : landscape(landscape) {}
    void viewDidLoad() override;
    void buttonClick();
    void alertView(platform::UIAlertView& alert, int buttonIndex) override;
    bool prefersStatusBarHidden() const { return true; }

    std::string homePage, phone, qq, qqgroup, message;
    bool landscape;
    std::shared_ptr<platform::UIView> panel;
    std::shared_ptr<platform::UIButton> callButton;

private:
    void Request(int attempt);
    void Build(const platform::Value& support);
};

class BindPhoneViewController;
class BindEmailViewController;
class ChangePasswordViewController;

class AccountViewController : public FloatViewController {
public:
    explicit AccountViewController(bool landscape);
    void viewDidLoad() override;
    void goToChangePassword();
    void goToBind();
    void goToEmail();
    bool prefersStatusBarHidden() const { return true; }

    bool landscape;
    std::string accessToken;
    std::shared_ptr<platform::UIView> container;
    std::shared_ptr<platform::UIView> changePasswordRow, bindPhoneRow, bindEmailRow;
    std::shared_ptr<BindPhoneViewController> bindPhoneViewController;
    std::shared_ptr<QelnNavViewController> bindPhoneNavViewController;
    std::shared_ptr<BindEmailViewController> bindEmailViewController;
    std::shared_ptr<QelnNavViewController> bindEmailNavController;
    std::shared_ptr<ChangePasswordViewController> changePasswordController;
    std::shared_ptr<QelnNavViewController> changePasswordNavController;
    std::shared_ptr<platform::ProgressHUD> process;

private:
    void CheckPhone(int triesLeft);
    void CheckMail(int triesLeft);
    // The phone and e-mail rows' shared check: an error is shown, "ok" 1
    // shows the already-bound text, anything else opens the binding screen;
    // a failed request is tried again up to three times.
    using BindingCheck = void (QelnCommonApi::*)(const std::string& accessToken, ApiCompletion, ApiFailure);
    void CheckBinding(int attempt, const char* alreadyBound, BindingCheck check,
                      void (AccountViewController::*retry)(int), void (*openBinding)(AccountViewController&));
    void Overlay(const std::string& text, bool checkmark, double seconds);
};

class QelnSettingViewController : public platform::UIPageViewController,
                                  public platform::UIPageViewControllerDataSource,
                                  public QelnSwitchDelegate {
public:
    QelnSettingViewController();
    void viewWillAppear(bool animated) override;
    void initNavigation();
    void serviceTap();
    void accountTap();
    void showPage(uint64_t index) override;
    void back();
    std::shared_ptr<platform::UIViewController> viewControllerBefore(platform::UIPageViewController&,
                                                                     platform::UIViewController& current) override;
    std::shared_ptr<platform::UIViewController> viewControllerAfter(platform::UIPageViewController&,
                                                                    platform::UIViewController& current) override;
    bool shouldAutorotate() const;
    unsigned supportedInterfaceOrientations() const { return landscape ? 24u : 2u; }
    // Presented in portrait (1) in either mode; turns only within its mode:
    // landscape right and left (3, 4), or portrait and upside down (1, 2).
    int preferredInterfaceOrientationForPresentation() const { return 1; }
    bool shouldAutorotateToInterfaceOrientation(int orientation) const {
        return landscape ? orientation == 3 || orientation == 4 : orientation == 1 || orientation == 2;
    }

    std::shared_ptr<ServiceViewController> serviceViewController;
    std::shared_ptr<AccountViewController> accountController;
    std::shared_ptr<platform::UIView> container, serviceContainer, accountContainer;
    std::shared_ptr<platform::UIImageView> blueBar;
    int32_t isFirstTime = 0;
    uint64_t pageIndex = 0;
    QelnShowController* myDelegate = nullptr;  // not owned
    std::string accessToken;
    bool landscape = false;
};

class BindPhoneViewController : public platform::UIViewController, public platform::UITextFieldDelegate {
public:
    explicit BindPhoneViewController(bool landscape);
    void viewDidLoad() override;
    // A touch on the background (no control takes it) hides the keyboard.
    void touchesBegan();
    void verifyPressed();
    void timerFired();
    void normalPressed();
    void back();
    bool textFieldShouldReturn(platform::UITextField& field) override;

    bool landscape;
    std::string accessToken;
    std::shared_ptr<platform::UIView> container;
    std::shared_ptr<platform::UITextField> phoneNumberField, verifyField;
    std::shared_ptr<platform::UIButton> verifyButton, okButton, cancelButton;
    int cooldown = 0;
    std::shared_ptr<platform::NSTimer> buttonTimer;
    std::atomic<bool> verifing{false}, binding{false};
    // The overlay shown last: plain messages show in it again.
    std::shared_ptr<platform::ProgressHUD> process;

private:
    void SendCode(const std::string& phone, int attempt);
    void SendBind(const std::string& code, int attempt);
    void Message(const std::string& text, bool checkmark, double seconds = 1);
    void Waiting(const std::string& text, std::atomic<bool>& flag);
};

// Binds an e-mail address: the service mails a link to it.
class BindEmailViewController : public platform::UIViewController, public platform::UITextFieldDelegate {
public:
    explicit BindEmailViewController(bool landscape);
    void viewDidLoad() override;
    // A touch on the background (no control takes it) hides the keyboard.
    void touchesBegan();
    void normalPressed();
    void back();
    bool textFieldShouldReturn(platform::UITextField& field) override;

    bool landscape;
    std::string accessToken;
    std::shared_ptr<platform::UIView> container;
    std::shared_ptr<platform::UITextField> phoneNumberField;  // the e-mail address
    std::shared_ptr<platform::UIButton> okButton, cancelButton;
    // The message overlay shown last: plain messages show in it again.
    std::shared_ptr<platform::ProgressHUD> process;

private:
    void Send(const std::string& email, int attempt);
};

class ChangePasswordViewController : public platform::UIViewController, public platform::UITextFieldDelegate {
public:
    explicit ChangePasswordViewController(bool landscape);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A touch on the background (no control takes it) hides the keyboard.
    void touchesBegan();
    void changePassword();
    // The waiting overlay while the change is in flight: gone at the first
    // look that finds `changing` clear, else the network notice after
    // kWaitLooks seconds.
    void bindDespatch();
    void back();
    bool textFieldShouldReturn(platform::UITextField& field) override;
    static constexpr int kWaitLooks = 6;
    // The first rule the typed texts break, or nothing.
    static std::optional<std::string> CheckInput(const std::string& oldPassword, const std::string& newPassword,
                                                 const std::string& confirmation);

    bool landscape;
    std::string accessToken;
    std::optional<QelnUserInfo> userinfo;
    std::shared_ptr<platform::UITextField> oldPasswordField, nowPasswordField, nowConfirmPasswordField;
    std::shared_ptr<platform::UIButton> okButton, cancelButton;
    std::atomic<bool> changing{false};
    // The waiting overlay's clock: one tick a second.
    std::shared_ptr<platform::NSTimer> waitTimer;

private:
    void Send(const QelnUserInfo& account, const std::string& oldValue, const std::string& newPassword, int attempt);
    void Notice(const std::string& text, std::function<void()> then = {});
};

// A fresh shell in its navigation controller, as the floating button
// creates it.
struct AccountCentre {
    std::shared_ptr<QelnSettingViewController> shell;
    std::shared_ptr<QelnNavViewController> nav;
    static AccountCentre Create();
    // Sets the flag, token and page and presents it from `from`.
    void Open(platform::UIViewController* from, bool landscape, const std::string& token, uint64_t page);
};

// The floating account button over the game: the logo at a side edge;
// a tap opens a menu (customer service, account) that opens the centre on
// that page. Created by the account service after a sign-in.
class PopWindow : public platform::UIView {
public:
    PopWindow(platform::CGRect frame, platform::UIViewController* controller, bool landscape, std::string token);
    // Builds the button and lays it onto the controller's view, on top.
    static std::shared_ptr<PopWindow> initWithFramePopWindow(platform::CGRect frame,
                                                             platform::UIViewController* controller, bool landscape,
                                                             std::string token);
    void showPop();
    void serviceClick();
    void accountClick();
    void setPositionShow();
    void setPositonHidden();
    void setFloatButtonBackground();
    void dismissWithAnimation(bool) { removeFromSuperview(); }
    // The drag: follows the finger, then docks to the nearer side edge at
    // the height it was dropped (kept on the screen) and rests there.
    void locationChange(platform::UIPanGestureRecognizer& pan);
    // Slides to the resting place half a second later: 30 points beyond
    // its side edge, faded.
    void changeColor();
    // The resting slide waits this long and then takes this long; docking
    // after a drag takes kDockSeconds.
    static constexpr double kRestDelaySeconds = 0.5;
    static constexpr double kRestSeconds = 0.5;
    static constexpr double kDockSeconds = 0.4;

    bool landscape;
    int32_t show = 0;
    float lastX = 0, lastY = 0;
    std::shared_ptr<platform::UIButton> floatButton, serviceButton, accountButton;
    std::shared_ptr<platform::UIView> ButtonBackground;
    std::shared_ptr<platform::UIImageView> leftBackground, rightBackground;
    AccountCentre centre;
    platform::UIViewController* controller;  // not owned; the game's
    double kScreenWidth = 0, kScreenHeight = 0;

private:
    void Check(int attempt);
    void Open(uint64_t page);
    // Cancels a pending or running resting or docking animation.
    void StopAnimations();
    uint64_t restTimer_ = 0;
    std::string accessToken_;  // never logged
};

}  // namespace native
