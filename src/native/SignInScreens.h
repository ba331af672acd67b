// The account service's sign-in screens on the phone-OS view toolkit: the
// screen base view (a full-size view holding one card; touches outside the
// card go to the card), the forced-update prompt, login, registration,
// quick (guest) login, guest binding, the saved-account login, the
// password reset by phone or e-mail code and the recovery chooser.
// InstallSignInScreens makes them the screens the core opens.
//
// Every sign-in runs through SignInChain. A press while a request of the
// screen runs sends another one, except quick play while the guest account
// it registered is still being signed in: a second guest would take the
// first one's place in the store while the game plays the first. Texts
// typed into the fields (passwords and codes above all) are never written
// to the log.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "native/QelnUserInfo.h"
#include "native/Screens.h"
#include "native/SignInChain.h"
#include "platform/Controls.h"
#include "platform/View.h"

namespace native {

// Pictures of the screens, by their path relative to the resource folder.
inline constexpr const char* kSdkBundle = "halvexsdkresources.bundle/";
inline std::string SdkPicture(const char* name) { return std::string(kSdkBundle) + name; }

// One second of a verification code's resend countdown on its button: the
// seconds left as its title, and when they run out the timer stops and the
// button asks for a code again.
void TickCodeCountdown(int& secondsLeft, std::shared_ptr<platform::NSTimer>& timer, platform::UIButton& button);

class QelnBaseView : public QelnScreen {
public:
    QelnBaseView(platform::CGSize size, bool landscape);
    void show(platform::UIView* parent) override;
    platform::UIView* hitTest(platform::CGPoint point) override;
    bool pointInside(platform::CGPoint point) override;

    bool landscape = false;
    platform::UIView* parent = nullptr;
    std::shared_ptr<platform::UIView> alertContainer;
    std::vector<std::shared_ptr<platform::UIView>> viewList;
    platform::CGSize size;

protected:
    // Shorthands for building the card.
    std::shared_ptr<platform::UIImageView> AddPicture(platform::CGRect frame, const std::string& picture);
    std::shared_ptr<platform::UIButton> AddButton(platform::CGRect frame, const std::string& title,
                                                  std::function<void()> action);
    std::shared_ptr<platform::UITextField> AddField(platform::CGRect frame, const std::string& placeholder,
                                                    const std::string& icon, bool secure,
                                                    platform::UIReturnKeyType returnKey, double fontSize,
                                                    platform::CGRect leftView, platform::CGRect iconFrame,
                                                    const std::string& background);
    // The back control in the card's corner, named "back", drawn with
    // `picture` and its pressed picture.
    std::shared_ptr<platform::UIButton> AddBackButton(platform::CGRect frame, std::function<void()> action,
                                                      const std::string& picture);
    // The name, password and repeated password fields of a new account, one
    // under the other from `top`, each answering to `delegate`.
    void AddAccountFields(double top, const std::string& background, platform::UITextFieldDelegate* delegate,
                          std::shared_ptr<platform::UITextField>& username,
                          std::shared_ptr<platform::UITextField>& password,
                          std::shared_ptr<platform::UITextField>& secondPassword);
    // The progress overlay on the card while `running` answers true, checked
    // every `interval` seconds; with a limit, after that many checks
    // `onTimeout` (the network toast when none is given) and the end.
    void Wait(std::shared_ptr<platform::ProgressHUD>& hud, const std::string& label, std::function<bool()> running,
              double interval, int limit, std::function<void()> onTimeout = {});
    // Wait() while `busy` holds: a flag or a question of this screen as a T,
    // asked only while the screen lives.
    template <typename T, typename Busy>
    void WaitWhile(std::shared_ptr<platform::ProgressHUD>& hud, const std::string& label, Busy busy, double interval,
                   int limit, std::function<void()> onTimeout = {}) {
        Wait(
            hud, label,
            [weak = Weak<T>(), busy] {
                auto self = weak.lock();
                return self && std::invoke(busy, *self);
            },
            interval, limit, std::move(onTimeout));
    }
    // A message of the screen's own: an overlay on the card with the
    // picture "Checkmark" and the text for one second, then `then`.
    void CardMessage(const std::string& text, std::function<void()> then = {});
    // A weak pointer to this screen as its own type.
    template <typename T>
    std::weak_ptr<T> Weak() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
};

class QelnCheckUpdate : public QelnBaseView {
public:
    QelnCheckUpdate(bool landscape, std::string url);
    void checkUpdate();
    bool landScape;
    std::string url;
};

class QelnQuickLogin;
class QelnDefaultLogin;

class QelnLoginView : public QelnBaseView, public platform::UITextFieldDelegate {
public:
    QelnLoginView(QelnSuccess success, QelnFailure failed, bool landscape, QelnBaseView* opener);
    void loginPressed();
    void startLogin();
    void back();
    bool textFieldShouldReturn(platform::UITextField& field) override;
    void touchesBegan(const platform::UITouch& touch) override;
    // A login request is outstanding (from its sending to its answer).
    bool logining() const { return *logining_; }

    std::shared_ptr<platform::UITextField> username, password;
    QelnSuccess success;
    QelnFailure failed;
    std::shared_ptr<platform::ProgressHUD> process;

private:
    void processShow();
    QelnBaseView* opener_;  // the screen this one lies on; closed on success
    SignInChain::StepFlag logining_ = std::make_shared<std::atomic<bool>>(false);
};

class QelnRegisterView : public QelnBaseView, public platform::UITextFieldDelegate {
public:
    using Complete = std::function<void(const std::string& username, const std::string& password)>;
    QelnRegisterView(Complete complete, bool landscape);
    void normalPressed();
    void back();
    bool textFieldShouldReturn(platform::UITextField& field) override;
    static bool isPureInt(const std::string& text);
    // The first input rule the texts break, or nothing.
    static std::optional<std::string> CheckInput(const std::string& name, const std::string& password,
                                                 const std::string& second);

    std::atomic<bool> registering{false};
    std::shared_ptr<platform::UITextField> username, password, secondPassword;
    Complete complete;
    std::shared_ptr<platform::ProgressHUD> myProcess;

private:
    void Send(const std::string& name, const std::string& digest, int triesLeft);
    void dismissWithAnimationWitComplete();
};

class QelnQuickLogin : public QelnBaseView {
public:
    QelnQuickLogin(QelnSuccess success, QelnFailure failed, bool landscape);
    void quickQuickClick();
    void loginQuickClicke();
    void registerQuickClick();
    void startLogin(const QelnUserInfo& record);
    void fastRegister();
    // A sign-in step is running.
    bool SHOWPROCESS() const { return *SHOWPROCESS_; }

    QelnSuccess success;
    QelnFailure failed;
    std::shared_ptr<QelnRegisterView> registerView;
    std::shared_ptr<QelnLoginView> loginView;
    std::shared_ptr<platform::ProgressHUD> process;

private:
    void processShow();
    std::shared_ptr<SignInChain> NewChain();
    SignInChain::StepFlag SHOWPROCESS_ = std::make_shared<std::atomic<bool>>(false);
    // The chain of the guest that quick play registered, until it ends.
    std::shared_ptr<SignInChain> guestChain_;
};

class QelnBind : public QelnBaseView, public platform::UITextFieldDelegate {
public:
    using Complete = std::function<void(const std::string& username, const std::string& passwordDigest)>;
    QelnBind(Complete complete, bool landscape, std::string bindname);
    void bindPressed();
    void back();
    bool textFieldShouldReturn(platform::UITextField& field) override;
    // The first binding rule the texts break, or nothing.
    static std::optional<std::string> CheckInput(const std::string& name, const std::string& password);

    std::atomic<bool> registering{false};
    std::shared_ptr<platform::UITextField> username, password, secondPassword;
    Complete complete;
    std::shared_ptr<platform::ProgressHUD> myProcess;
    std::string bindname;

private:
    void Send(const std::string& name, const std::string& digest, int triesLeft);
};

class QelnForgetAccount;

class QelnDefaultLogin : public QelnBaseView, public platform::UITableViewDataSource {
public:
    QelnDefaultLogin(QelnSuccess success, QelnFailure failed, bool landscape);
    void accountClick();
    void loginClick();
    void registerPressed();
    void forgetButton();
    void footClick();
    void startLogin();

    int numberOfRows(platform::UITableView&) override { return int(dataList.size()); }
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table, int row) override;
    double heightForRow(platform::UITableView&, int) override { return 45; }
    void didSelectRow(platform::UITableView&, int row) override;
    void commitDelete(platform::UITableView&, int row) override;

    // The label of a record: the name, or "@游客" and its first six
    // characters for an unbound guest.
    static std::string AccountLabel(const QelnUserInfo& record);
    // Red for an unbound guest, else black.
    static platform::UIColor AccountColor(const QelnUserInfo& record);

    // A login request is outstanding (from its sending to its answer).
    bool login() const { return *login_; }
    bool landcape;
    std::shared_ptr<QelnRegisterView> registerView;
    std::shared_ptr<QelnForgetAccount> forgetView;
    std::shared_ptr<QelnBind> bindview;
    std::shared_ptr<QelnLoginView> loginView;
    std::shared_ptr<platform::UIView> scroll;
    std::vector<QelnUserInfo> dataList;
    std::shared_ptr<platform::UITableView> myTableView;
    std::shared_ptr<platform::UIButton> defaultButton, registButton;
    std::shared_ptr<platform::UIImageView> arrow;
    QelnSuccess success;
    QelnFailure failed;
    QelnUserInfo loginInfo;
    std::shared_ptr<platform::ProgressHUD> process;

private:
    void ApplyLabel();
    void processShow();
    std::shared_ptr<platform::UILabel> accountLabel_;
    SignInChain::StepFlag login_ = std::make_shared<std::atomic<bool>>(false);
};

// The password reset by a code sent to the account's phone (or, with
// `email`, to its e-mail address).
class QelnForgetView : public QelnBaseView, public platform::UITextFieldDelegate {
public:
    explicit QelnForgetView(bool landscape, bool email = false);
    void verifyPressed();
    void normalPressed();
    void backPressed();
    void resign();
    void timerFired();
    bool textFieldShouldReturn(platform::UITextField& field) override;

    std::atomic<bool> verifing{false}, reseting{false};
    int cooldown = 0;
    std::shared_ptr<platform::UITextField> username, password, verify;
    std::shared_ptr<platform::UIButton> getVerify;
    std::shared_ptr<platform::NSTimer> buttonTimer;

private:
    void Message(const std::string& text, std::function<void()> then = {}) { CardMessage(text, std::move(then)); }
    void SendCode(const std::string& account, int triesLeft);
    void SendReset(const std::string& account, const std::string& newPassword, const std::string& code, int triesLeft);
    bool email_;
    std::shared_ptr<platform::ProgressHUD> verifyHud_, resetHud_;
};

class QelnForgetEmailView : public QelnForgetView {
public:
    explicit QelnForgetEmailView(bool landscape) : QelnForgetView(landscape, true) {}
};

class QelnForgetAccount : public QelnBaseView {
public:
    explicit QelnForgetAccount(bool landscape);
    void back();
    void mobilePhoneClick();
    void phoneClick();
    void touchesBegan(const platform::UITouch&) override {}
    // The account names of a phone number, sent to that phone. No control
    // of the screen starts it, and the screen builds neither the number's
    // field nor the message label: both stay empty unless given.
    void getAccount();
    void textFieldDidBeginEditing(platform::UITextField&) {}

    std::shared_ptr<platform::UITextField> phoneField;
    std::shared_ptr<platform::UILabel> errorMessageField;
    std::shared_ptr<platform::UIView> littleContainer;
    std::atomic<bool> isGetting{false};

private:
    std::shared_ptr<platform::ProgressHUD> getHud_;
};

// Makes the core open these screens and the floating account button of
// the account centre.
void InstallSignInScreens();

}  // namespace native
