// The screens the account service core opens: the saved-account login
// screen, the quick (guest) login screen, the forced-update prompt and the
// floating account-centre button. The sign-in screens and the account
// centre are built elsewhere and installed with SetScreenFactory; until then
// (and in headless runs) the headless screens below stand in:
//
//   quick login     on show, plays "quick play": registers a guest when the
//                   store is empty, else signs in with the first stored
//                   record, through SignInChain;
//   saved accounts  on show, signs in with the newest saved account;
//   forced update   records its address and stays shown;
//   floating button a plain view on the controller's view holding the token.
//
// Headless screens start their sign-in on the main thread after show()
// returns; SetHeadlessAutoStart(false) keeps them waiting for Start().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Value.h"
#include "platform/View.h"

namespace native {

using QelnSuccess = std::function<void(const platform::Value& result)>;
using QelnFailure = std::function<void(int32_t code)>;

// Base of the account service's screens: a view shown over a parent view.
class QelnScreen : public platform::UIView {
public:
    using platform::UIView::UIView;
    // Adds the screen on top of the parent's views.
    virtual void show(platform::UIView* parent);
    virtual void dismissWithAnimation(bool animated);
};

class ScreenFactory {
public:
    virtual ~ScreenFactory() = default;
    // The saved-account login screen (initWithBlock:failed:landScape:).
    virtual std::shared_ptr<QelnScreen> makeDefaultLogin(QelnSuccess success, QelnFailure failed, bool landscape) = 0;
    // The quick-login screen (initWithBlock:failed:landScape:).
    virtual std::shared_ptr<QelnScreen> makeQuickLogin(QelnSuccess success, QelnFailure failed, bool landscape) = 0;
    // The forced-update prompt (initWithBlock:url:).
    virtual std::shared_ptr<QelnScreen> makeCheckUpdate(bool landscape, const std::string& url) = 0;
    // The floating centre button (initWithFramePopWindow:controller:landspace:accessToken:):
    // adds itself to the controller's view on top and returns itself.
    virtual std::shared_ptr<platform::UIView> makePopWindow(platform::CGRect frame,
                                                            platform::UIViewController* controller, bool landscape,
                                                            const std::optional<std::string>& accessToken) = 0;
};

// Nothing: back to the headless screens.
void SetScreenFactory(std::shared_ptr<ScreenFactory> factory);
ScreenFactory& Screens();

void SetHeadlessAutoStart(bool on);
bool HeadlessAutoStart();

class HeadlessSignInScreen : public QelnScreen {
public:
    enum class Kind { QuickLogin, DefaultLogin };
    HeadlessSignInScreen(Kind kind, QelnSuccess success, QelnFailure failed, bool landscape);
    void show(platform::UIView* parent) override;
    // Runs the screen's sign-in (quick play, or the newest saved account).
    void Start();
    Kind kind() const { return kind_; }
    bool landscape() const { return landscape_; }

private:
    Kind kind_;
    QelnSuccess success_;
    QelnFailure failed_;
    bool landscape_;
};

class HeadlessUpdateScreen : public QelnScreen {
public:
    HeadlessUpdateScreen(bool landscape, std::string url) : landscape_(landscape), url_(std::move(url)) {}
    const std::string& url() const { return url_; }
    bool landscape() const { return landscape_; }

private:
    bool landscape_;
    std::string url_;
};

class HeadlessPopWindow : public platform::UIView {
public:
    HeadlessPopWindow(platform::CGRect frame, platform::UIViewController* controller, bool landscape,
                      std::optional<std::string> token);
    platform::UIViewController* controller() const { return controller_; }
    bool landscape() const { return landscape_; }
    bool hasToken() const { return token_.has_value(); }
    // For the centre it would open; never logged.
    const std::optional<std::string>& accessToken() const { return token_; }

private:
    platform::UIViewController* controller_;
    bool landscape_;
    std::optional<std::string> token_;
};

}  // namespace native
