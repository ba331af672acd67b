#include "native/Screens.h"

#include <algorithm>
#include <atomic>

#include "native/QelnDataBase.h"
#include "native/QelnSdkImp.h"
#include "native/SignInChain.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

namespace native {

void QelnScreen::show(platform::UIView* parent) {
    if (parent) parent->addSubview(shared_from_this());
}

void QelnScreen::dismissWithAnimation(bool) { removeFromSuperview(); }

namespace {

class HeadlessScreenFactory : public ScreenFactory {
public:
    std::shared_ptr<QelnScreen> makeDefaultLogin(QelnSuccess success, QelnFailure failed, bool landscape) override {
        return std::make_shared<HeadlessSignInScreen>(HeadlessSignInScreen::Kind::DefaultLogin, std::move(success),
                                                      std::move(failed), landscape);
    }
    std::shared_ptr<QelnScreen> makeQuickLogin(QelnSuccess success, QelnFailure failed, bool landscape) override {
        return std::make_shared<HeadlessSignInScreen>(HeadlessSignInScreen::Kind::QuickLogin, std::move(success),
                                                      std::move(failed), landscape);
    }
    std::shared_ptr<QelnScreen> makeCheckUpdate(bool landscape, const std::string& url) override {
        platform::NSLog("forced update required: " + url);
        return std::make_shared<HeadlessUpdateScreen>(landscape, url);
    }
    std::shared_ptr<platform::UIView> makePopWindow(platform::CGRect frame, platform::UIViewController* controller,
                                                    bool landscape,
                                                    const std::optional<std::string>& accessToken) override {
        auto button = std::make_shared<HeadlessPopWindow>(frame, controller, landscape, accessToken);
        if (controller && controller->view) controller->view->addSubview(button);
        return button;
    }
};

std::shared_ptr<ScreenFactory>& Factory() {
    static auto* f = new std::shared_ptr<ScreenFactory>();
    return *f;
}

std::atomic<bool>& AutoStart() {
    static auto* a = new std::atomic<bool>(true);
    return *a;
}

}  // namespace

void SetScreenFactory(std::shared_ptr<ScreenFactory> factory) { Factory() = std::move(factory); }

ScreenFactory& Screens() {
    if (!Factory()) Factory() = std::make_shared<HeadlessScreenFactory>();
    return *Factory();
}

void SetHeadlessAutoStart(bool on) { AutoStart() = on; }
bool HeadlessAutoStart() { return AutoStart(); }

HeadlessSignInScreen::HeadlessSignInScreen(Kind kind, QelnSuccess success, QelnFailure failed, bool landscape)
    : QelnScreen(platform::CGRect{0, 0, 260, 260}),
      kind_(kind),
      success_(std::move(success)),
      failed_(std::move(failed)),
      landscape_(landscape) {
    name = kind == Kind::QuickLogin ? "QelnQuickLogin" : "QelnDefaultLogin";
}

void HeadlessSignInScreen::show(platform::UIView* parent) {
    QelnScreen::show(parent);
    platform::NSLog(name + " shown (headless)");
    if (!HeadlessAutoStart()) return;
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    platform::MainThread::Post([weak] {
        if (auto self = std::static_pointer_cast<HeadlessSignInScreen>(weak.lock())) self->Start();
    });
}

void HeadlessSignInScreen::Start() {
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    // The rules of the screen it stands in for.
    SignInChain::Rules rules;
    rules.networkToastOnNonObject = kind_ == Kind::QuickLogin;
    // As the saved-account screen, every user-id answer is logged; as quick play, the accepted one.
    rules.userIdLog =
        kind_ == Kind::QuickLogin ? SignInChain::Rules::UserIdLog::Accepted : SignInChain::Rules::UserIdLog::Every;
    auto chain = SignInChain::Make(
        rules, nullptr, [weak, done = success_](const std::string& result, const QelnUserInfo& record) {
            if (done) done(platform::Value(result));
            QelnSdkImp::sharedInstance().addUser(record.username, record.password, record.bind, record.tourist);
            if (auto self = std::static_pointer_cast<HeadlessSignInScreen>(weak.lock()))
                self->dismissWithAnimation(true);
        });
    auto accounts = QelnDataBase().getTestList();
    if (kind_ == Kind::QuickLogin) {
        // Quick play: a guest when nothing is saved, else the first record
        // that carries a guest flag.
        if (accounts.empty()) {
            chain->fastRegister();
            return;
        }
        for (const auto& r : accounts) {
            if (!r.tourist.empty()) {
                chain->startLogin(r);
                return;
            }
        }
        return;
    }
    if (accounts.empty()) return;
    std::stable_sort(accounts.begin(), accounts.end(), &QelnUserInfo::NewerFirst);
    chain->startLogin(accounts.front());
}

HeadlessPopWindow::HeadlessPopWindow(platform::CGRect frame, platform::UIViewController* controller, bool landscape,
                                     std::optional<std::string> token)
    : platform::UIView(frame), controller_(controller), landscape_(landscape), token_(std::move(token)) {
    name = "PopWindow";
}

}  // namespace native
