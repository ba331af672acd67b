#include "native/SignInScreens.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Text.h"
#include "native/AccountCentre.h"
#include "native/Md5.h"
#include "native/QelnCommonApi.h"
#include "native/QelnDataBase.h"
#include "native/QelnSdkImp.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "platform/PropertyList.h"
#include "platform/UIApplication.h"

namespace native {

using platform::CGRect;
using platform::UIColor;
using platform::UIReturnKeyType;

namespace {

constexpr const char* kNetworkTrouble = SignInChain::kNetworkTrouble;
constexpr const char* kInternalError = SignInChain::kInternalError;

void Toast(const std::string& text) { QelnSdkImp::sharedInstance().showToast(text); }

size_t Utf16Length(const std::string& text) { return engine::Utf8ToUtf16(text).size(); }

// Only addresses of these schemes reach the URL opener.
bool PlainWebAddress(const std::string& url) {
    auto lower = url.substr(0, 8);
    for (auto& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

// ---------------------------------------------------------------- base view

QelnBaseView::QelnBaseView(platform::CGSize cardSize, bool isLandscape)
    : QelnScreen(CGRect{}), landscape(isLandscape), size(cardSize) {
    const CGRect screen = platform::UIScreen::bounds();
    const double w = screen.width, h = screen.height;
    platform::NSLog("with:" + std::to_string(w));
    platform::NSLog("height:" + std::to_string(h));
    CGRect card{(w - 260) / 2, (h - 260) / 2, cardSize.width, cardSize.height};
    if (platform::UIDevice::systemVersionNumber() < 8.0 && landscape)
        card = {(h - 260) / 2, (w - 260) / 2, cardSize.width, cardSize.height};
    alertContainer = std::make_shared<platform::UIView>(card);
    alertContainer->patternImage = SdkPicture("buttombackground.png");
    alertContainer->name = "alertContainer";
    addSubview(alertContainer);
}

void QelnBaseView::show(platform::UIView* p) {
    parent = p;
    if (!p) return;
    frame = p->bounds();
    p->addSubview(shared_from_this());  // on top; a second show leaves one copy
}

bool QelnBaseView::pointInside(platform::CGPoint point) { return alertContainer->frame.contains(point); }

platform::UIView* QelnBaseView::hitTest(platform::CGPoint point) {
    if (hidden) return nullptr;
    platform::UIView* hit = platform::UIView::hitTest(point);
    if (alertContainer->frame.contains(point)) return hit;
    // Outside the card nothing beneath the screen gets the touch.
    return alertContainer.get();
}

std::shared_ptr<platform::UIImageView> QelnBaseView::AddPicture(CGRect f, const std::string& picture) {
    auto v = std::make_shared<platform::UIImageView>(f, picture);
    alertContainer->addSubview(v);
    return v;
}

std::shared_ptr<platform::UIButton> QelnBaseView::AddButton(CGRect f, const std::string& title,
                                                            std::function<void()> action) {
    auto b = std::make_shared<platform::UIButton>(f);
    b->name = title;
    if (!title.empty()) b->setTitle(title);
    if (action) b->addTarget(std::move(action));
    alertContainer->addSubview(b);
    return b;
}

std::shared_ptr<platform::UITextField> QelnBaseView::AddField(CGRect f, const std::string& placeholder,
                                                              const std::string& icon, bool secure,
                                                              UIReturnKeyType returnKey, double fontSize,
                                                              CGRect leftView, CGRect iconFrame,
                                                              const std::string& background) {
    auto field = std::make_shared<platform::UITextField>(f);
    field->name = placeholder;
    field->placeholder = placeholder;
    field->secureTextEntry = secure;
    field->returnKeyType = returnKey;
    field->fontSize = fontSize;
    field->backgroundImage = background;
    field->clearButtonMode = platform::UITextFieldViewMode::WhileEditing;
    auto left = std::make_shared<platform::UIView>(leftView);
    left->userInteractionEnabled = false;
    left->addSubview(std::make_shared<platform::UIImageView>(iconFrame, icon));
    field->leftView = left;
    field->leftViewMode = platform::UITextFieldViewMode::Always;
    alertContainer->addSubview(field);
    alertContainer->bringSubviewToFront(field.get());
    return field;
}

std::shared_ptr<platform::UIButton> QelnBaseView::AddBackButton(CGRect f, std::function<void()> action,
                                                                const std::string& picture) {
    auto b = AddButton(f, "", std::move(action));
    b->name = "back";
    b->setImage(picture);
    b->setImage(SdkPicture("backbtn_port_c.png"), platform::UIControlState::Highlighted);
    return b;
}

void QelnBaseView::AddAccountFields(double top, const std::string& background, platform::UITextFieldDelegate* delegate,
                                    std::shared_ptr<platform::UITextField>& username,
                                    std::shared_ptr<platform::UITextField>& password,
                                    std::shared_ptr<platform::UITextField>& secondPassword) {
    username = AddField({15, top, 230, 38}, "请输入用户名", SdkPicture("halvex_logo_r.png"), false,
                        UIReturnKeyType::Next, 16, {0, 0, 25, 33}, {5, 6, 20, 20}, background);
    password = AddField({15, top + 43, 230, 38}, "请输入密码", SdkPicture("halvex_logo_s.png"), true,
                        UIReturnKeyType::Done, 16, {0, 0, 25, 33}, {5, 6, 20, 20}, background);
    secondPassword = AddField({15, top + 86, 230, 38}, "请重新输入密码", SdkPicture("halvex_logo_s.png"), true,
                              UIReturnKeyType::Done, 16, {0, 0, 25, 33}, {5, 6, 20, 20}, background);
    for (auto* f : {username.get(), password.get(), secondPassword.get()}) f->delegate = delegate;
}

void QelnBaseView::Wait(std::shared_ptr<platform::ProgressHUD>& hud, const std::string& label,
                        std::function<bool()> running, double interval, int limit, std::function<void()> onTimeout) {
    if (!onTimeout) onTimeout = [] { Toast(kNetworkTrouble); };
    // The checks run on main-thread timers, where the flags are written.
    if (!hud) hud = platform::ProgressHUD::initWithView(alertContainer.get());
    alertContainer->addSubview(hud);
    hud->labelText = label;
    hud->mode = platform::ProgressHUD::Mode::Indeterminate;
    hud->show(true);
    std::weak_ptr<platform::ProgressHUD> weak = hud;
    auto count = std::make_shared<int>(0);
    auto timer = std::make_shared<uint64_t>(0);
    *timer = platform::MainThread::Every(interval, [weak, running, limit, count, timer, onTimeout] {
        auto h = weak.lock();
        bool end = !h || !running();
        if (!end && limit > 0 && ++*count > limit) {
            onTimeout();
            end = true;
        }
        if (!end) return;
        platform::MainThread::Cancel(*timer);
        if (h) {
            h->hide(true);
            h->removeFromSuperview();
        }
    });
    if (!running()) {
        platform::MainThread::Cancel(*timer);
        hud->hide(true);
        hud->removeFromSuperview();
    }
}

void QelnBaseView::CardMessage(const std::string& text, std::function<void()> then) {
    auto hud = platform::ProgressHUD::initWithView(alertContainer.get());
    alertContainer->addSubview(hud);
    hud->mode = platform::ProgressHUD::Mode::CustomView;
    hud->customViewImage = "Checkmark";
    hud->labelText = text;
    hud->show(true);
    platform::MainThread::After(1.0, [hud, then] {
        hud->hide(true);
        hud->removeFromSuperview();
        if (then) then();
    });
}

// ---------------------------------------------------------------- forced update

QelnCheckUpdate::QelnCheckUpdate(bool isLandscape, std::string link)
    : QelnBaseView({260, 200}, isLandscape), landScape(isLandscape), url(std::move(link)) {
    name = "QelnCheckUpdate";
    auto title = std::make_shared<platform::UILabel>(CGRect{0, 25, 260, 38});
    title->text = "版本提示";
    title->textAlignment = platform::NSTextAlignment::Center;
    alertContainer->addSubview(title);
    auto message = std::make_shared<platform::UILabel>(CGRect{0, 73, 260, 38});
    message->text = "有新版本啦,更新后才能继续体验哦!";
    message->fontSize = 14;
    message->textAlignment = platform::NSTextAlignment::Center;
    alertContainer->addSubview(message);
    auto button = AddButton({15, 121, 230, 38}, "确认更新", [this] { checkUpdate(); });
    button->setTitleColor(UIColor::white());
    button->titleFontSize = 18;
    button->backgroundColor = UIColor::lightGray();
}

void QelnCheckUpdate::checkUpdate() {
    // The manifest address comes from the server: only a plain web address
    // goes into the installer link, and nothing else is handed on.
    if (!PlainWebAddress(url)) {
        platform::NSLog("update: the manifest address is not an http or https address; not opened");
        return;
    }
    platform::UIApplication::sharedApplication().openURL("itms-services://?action=download-manifest&url=" + url);
}

// ---------------------------------------------------------------- login

QelnLoginView::QelnLoginView(QelnSuccess onSuccess, QelnFailure onFailed, bool isLandscape, QelnBaseView* opener)
    : QelnBaseView({260, 260}, isLandscape),
      success(std::move(onSuccess)),
      failed(std::move(onFailed)),
      opener_(opener) {
    name = "QelnLoginView";
    AddPicture({85, 17, 95, 38}, SdkPicture("halvex_trel_logo.png"));
    AddBackButton(
        {10, 20, 40, 40}, [this] { back(); }, SdkPicture("backbtn_port.png"));
    username =
        AddField({15, 73, 230, 38}, "请输入用户名", SdkPicture("halvex_logo_r.png"), false, UIReturnKeyType::Next, 20,
                 {0, 0, 38, 38}, {8, 6, 25, 25}, SdkPicture("login_edit_background.png"));
    password =
        AddField({15, 121, 230, 38}, "请输入用户密码", SdkPicture("halvex_logo_s.png"), true, UIReturnKeyType::Done, 20,
                 {0, 0, 38, 38}, {8, 6, 25, 25}, SdkPicture("login_edit_background.png"));
    username->delegate = this;
    password->delegate = this;
    auto loginButton = AddButton({15, 169, 230, 38}, "登录", nullptr);
    loginButton->setBackgroundImage(SdkPicture("quicklogingreen.png"));
    loginButton->addTarget([this] { loginPressed(); });
}

void QelnLoginView::loginPressed() {
    if (username->text().empty()) return Toast("用户名不能为空");
    if (password->text().empty()) return Toast("密码不能为空");
    startLogin();
}

bool QelnLoginView::textFieldShouldReturn(platform::UITextField& field) {
    if (&field == username.get()) {
        password->becomeFirstResponder();
        return true;
    }
    password->resignFirstResponder();
    if (username->text().empty())
        Toast("用户名为空");
    else if (password->text().empty())
        Toast("密码为空");
    else
        startLogin();
    return true;
}

void QelnLoginView::touchesBegan(const platform::UITouch&) {
    username->resignFirstResponder();
    password->resignFirstResponder();
}

void QelnLoginView::startLogin() {
    const std::string name = username->text(), typed = password->text();
    auto weak = Weak<QelnLoginView>();
    SignInChain::Rules rules;
    rules.silentOnUnreadable = true;
    rules.toastOnLaterLastFailure = false;
    auto chain = SignInChain::Make(rules, logining_,
                                   [weak, name, typed, done = success](const std::string& result, const QelnUserInfo&) {
                                       // The account is recorded and the opener closed before the result
                                       // is handed on; a chain that outlives the screen still ends so.
                                       QelnSdkImp::sharedInstance().addUser(name, typed, "0", "0");
                                       auto self = weak.lock();
                                       if (self && self->opener_) self->opener_->dismissWithAnimation(true);
                                       if (done) done(platform::Value(result));
                                       QelnSdkImp::sharedInstance().showWelcome(name);
                                       if (self) self->QelnBaseView::dismissWithAnimation(true);
                                   });
    chain->startLogin(QelnUserInfo::initWithInfo(name, typed, "0", "0", ""));
    processShow();
}

void QelnLoginView::processShow() { WaitWhile<QelnLoginView>(process, "正在登录中", &QelnLoginView::logining, 1.0, 5); }

void QelnLoginView::back() { QelnBaseView::dismissWithAnimation(true); }

// ---------------------------------------------------------------- registration

QelnRegisterView::QelnRegisterView(Complete onComplete, bool isLandscape)
    : QelnBaseView({260, 260}, isLandscape), complete(std::move(onComplete)) {
    name = "QelnRegisterView";
    AddPicture({85, 15, 95, 38}, SdkPicture("halvex_trel_logo.png"));
    AddBackButton(
        {10, 15, 40, 40}, [this] { back(); }, SdkPicture("backbtn_port.png"));
    AddAccountFields(58, SdkPicture("login_edit_background.png"), this, username, password, secondPassword);
    auto button = AddButton({15, 187, 230, 38}, "注册", [this] { normalPressed(); });
    button->setBackgroundImage(SdkPicture("quickloginblue.png"));
    button->cornerRadius = 5;
}

bool QelnRegisterView::isPureInt(const std::string& text) {
    size_t i = 0, n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (digits == 0) return false;
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i == n;
}

std::optional<std::string> QelnRegisterView::CheckInput(const std::string& name, const std::string& pass,
                                                        const std::string& second) {
    if (name.empty()) return "用户名为空";
    if (name.find(' ') != std::string::npos) return "用户名中不能有空格";
    if (pass.empty()) return "密码为空";
    if (isPureInt(name)) return "账户不能为纯数字";
    if (size_t n = Utf16Length(name); n < 6 || n > 20) return "账户长度为6到20位";
    if (size_t n = Utf16Length(pass); n < 6 || n > 20) return "密码长度为6到20位";
    if (second != pass) return "对不起你两次输入的密码不匹配";
    return std::nullopt;
}

void QelnRegisterView::normalPressed() {
    if (auto broken = CheckInput(username->text(), password->text(), secondPassword->text())) return Toast(*broken);
    registering = true;
    Send(username->text(), QelnSdkMd5::md5(password->text()), SignInChain::kTries);
    WaitWhile<QelnRegisterView>(myProcess, "注册中", &QelnRegisterView::registering, 1.0, 5);
}

void QelnRegisterView::Send(const std::string& name, const std::string& digest, int triesLeft) {
    auto weak = Weak<QelnRegisterView>();
    QelnCommonApi::sharedInstance().normalRegister(
        name, digest,
        [weak, name](const std::string& reply, const ReplyHeaders&) {
            auto self = weak.lock();
            if (!self) return;
            self->registering = false;
            try {
                auto json = platform::JSONSerialization::Parse(reply);
                if (!json) return Toast(kNetworkTrouble);
                if (!json->isDictionary()) return Toast(kInternalError);
                if (const platform::Value* error = json->find("error"))
                    return Toast(QelnSdkImp::sharedInstance().translate(*error));
                platform::NotificationCenter::defaultCenter().post("registerOK", nullptr, platform::Value(name));
                self->dismissWithAnimationWitComplete();
            } catch (const std::exception&) {
                Toast(kInternalError);
            }
        },
        [weak, name, digest, triesLeft](const std::string&) {
            auto self = weak.lock();
            if (!self) return;
            if (triesLeft > 1) return self->Send(name, digest, triesLeft - 1);
            self->registering = false;
            Toast(kNetworkTrouble);
        });
}

void QelnRegisterView::dismissWithAnimationWitComplete() {
    const std::string name = username->text(), pass = password->text();
    alertContainer->transform = platform::CGAffineTransform::Identity();
    auto weak = Weak<QelnRegisterView>();
    platform::UIViewAnimate(alertContainer, 0.2, {platform::CGAffineTransform::MakeScale(0.01, 0.01), std::nullopt},
                            [weak, name, pass](bool) {
                                auto self = weak.lock();
                                if (!self) return;
                                auto keep = self;
                                if (self->complete) self->complete(name, pass);
                                self->removeFromSuperview();
                                // Shown again later, the card is whole.
                                self->alertContainer->transform = platform::CGAffineTransform::Identity();
                            });
}

void QelnRegisterView::back() { QelnBaseView::dismissWithAnimation(true); }

bool QelnRegisterView::textFieldShouldReturn(platform::UITextField& field) {
    if (&field == username.get())
        password->becomeFirstResponder();
    else
        field.resignFirstResponder();
    return true;
}

// ---------------------------------------------------------------- quick login

QelnQuickLogin::QelnQuickLogin(QelnSuccess onSuccess, QelnFailure onFailed, bool isLandscape)
    : QelnBaseView({260, 260}, isLandscape), success(std::move(onSuccess)), failed(std::move(onFailed)) {
    name = "QelnQuickLogin";
    AddPicture({85, 17, 95, 38}, SdkPicture("halvex_trel_logo.png"));
    auto quick = AddButton({15, 72, 230, 38}, "快速登录", [this] { quickQuickClick(); });
    quick->name = "quickButton";
    quick->setBackgroundImage(SdkPicture("quickloginyellow.png"));
    AddButton({15, 122, 230, 38}, "登录", [this] {
        loginQuickClicke();
    })->setBackgroundImage(SdkPicture("quicklogingreen.png"));
    AddButton({15, 172, 230, 38}, "注册", [this] {
        registerQuickClick();
    })->setBackgroundImage(SdkPicture("quickloginblue.png"));
    auto version = std::make_shared<platform::UILabel>(CGRect{15, 232, 100, 20});
    version->text = QelnSdkImp::version();
    version->fontSize = 13;
    version->sizeToFit();
    alertContainer->addSubview(version);
}

std::shared_ptr<SignInChain> QelnQuickLogin::NewChain() {
    auto weak = Weak<QelnQuickLogin>();
    SignInChain::Rules rules;
    rules.networkToastOnNonObject = true;
    rules.userIdLog = SignInChain::Rules::UserIdLog::Accepted;
    return SignInChain::Make(
        rules, SHOWPROCESS_, [weak, done = success](const std::string& result, const QelnUserInfo& record) {
            if (done) done(platform::Value(result));
            QelnSdkImp::sharedInstance().addUser(record.username, record.password, record.bind, record.tourist);
            if (auto self = weak.lock()) self->dismissWithAnimation(true);
        });
}

void QelnQuickLogin::quickQuickClick() {
    auto accounts = QelnDataBase().getTestList();
    if (accounts.empty()) return fastRegister();
    auto it = std::find_if(accounts.begin(), accounts.end(), [](const QelnUserInfo& r) { return !r.tourist.empty(); });
    if (it != accounts.end()) startLogin(*it);
}

void QelnQuickLogin::fastRegister() {
    // A second guest while the first is being signed in would take its
    // place in the store while the game plays the first.
    if (guestChain_ && guestChain_->running()) return;
    guestChain_ = NewChain();
    guestChain_->fastRegister();
    processShow();
}

void QelnQuickLogin::startLogin(const QelnUserInfo& record) {
    NewChain()->startLogin(record);
    // After the current work: shown from a registration answer, the
    // overlay finds the step flag already clear.
    auto weak = Weak<QelnQuickLogin>();
    platform::MainThread::Post([weak] {
        if (auto self = weak.lock()) self->processShow();
    });
}

void QelnQuickLogin::processShow() {
    WaitWhile<QelnQuickLogin>(process, "正在登录中", &QelnQuickLogin::SHOWPROCESS, 1.0, 5);
}

void QelnQuickLogin::loginQuickClicke() {
    if (!loginView) loginView = std::make_shared<QelnLoginView>(success, failed, landscape, this);
    loginView->show(this);
}

void QelnQuickLogin::registerQuickClick() {
    if (!registerView) {
        auto weak = Weak<QelnQuickLogin>();
        registerView = std::make_shared<QelnRegisterView>(
            [weak](const std::string& name, const std::string& pass) {
                if (auto self = weak.lock()) self->startLogin(QelnUserInfo::initWithInfo(name, pass, "0", "0", ""));
            },
            landscape);
    }
    registerView->show(this);
}

// ---------------------------------------------------------------- guest binding

QelnBind::QelnBind(Complete onComplete, bool isLandscape, std::string guest)
    : QelnBaseView({260, 260}, isLandscape), complete(std::move(onComplete)), bindname(std::move(guest)) {
    name = "QelnBind";
    AddPicture({85, 10, 95, 38}, SdkPicture("halvex_trel_logo.png"));
    AddBackButton(
        {10, 10, 40, 40}, [this] { back(); }, SdkPicture("backbtn_port.png"));
    AddAccountFields(48, SdkPicture("editbackground.png"), this, username, password, secondPassword);
    auto button = AddButton({15, 177, 230, 38}, "注册(绑定为正式账号)", [this] { bindPressed(); });
    button->setTitleColor(UIColor::white());
    button->setTitleColor(UIColor::white(), platform::UIControlState::Highlighted);
    button->backgroundColor = UIColor::blue();
    button->cornerRadius = 5;
}

std::optional<std::string> QelnBind::CheckInput(const std::string& name, const std::string& pass) {
    if (name.empty()) return "用户名为空";
    if (pass.empty()) return "密码为空";
    if (QelnRegisterView::isPureInt(name)) return "账户不能为纯数字";
    if (size_t n = Utf16Length(name); n < 6 || n > 20) return "账户长度为6到20位";
    if (size_t n = Utf16Length(pass); n < 6 || n > 20) return "密码长度为6到20位";
    return std::nullopt;
}

void QelnBind::bindPressed() {
    if (auto broken = CheckInput(username->text(), password->text())) return Toast(*broken);
    registering = true;
    Send(username->text(), QelnSdkMd5::md5(password->text()), SignInChain::kTries);
    WaitWhile<QelnBind>(myProcess, "绑定中", &QelnBind::registering, 1.0, 5);
}

void QelnBind::Send(const std::string& name, const std::string& digest, int triesLeft) {
    auto weak = Weak<QelnBind>();
    QelnCommonApi::sharedInstance().bindRegister(
        name, digest, bindname,
        [weak, name, digest](const std::string& reply, const ReplyHeaders&) {
            auto self = weak.lock();
            if (!self) return;
            self->registering = false;
            try {
                auto json = platform::JSONSerialization::ParseObject(reply);
                if (!json) return Toast(kNetworkTrouble);
                if (const platform::Value* error = json->find("error"))
                    return Toast(QelnSdkImp::sharedInstance().translate(*error));
                auto keep = self;
                if (self->complete) self->complete(name, digest);
                Toast("绑定成功");
                self->alertContainer->transform = platform::CGAffineTransform::Identity();
                std::weak_ptr<QelnBind> w = self;
                platform::UIViewAnimate(self->alertContainer, 0.2,
                                        {platform::CGAffineTransform::MakeScale(0.01, 0.01), std::nullopt}, [w](bool) {
                                            if (auto s = w.lock()) {
                                                auto k = s;
                                                s->removeFromSuperview();
                                                s->alertContainer->transform = platform::CGAffineTransform::Identity();
                                            }
                                        });
            } catch (const std::exception&) {
                Toast(kInternalError);
            }
        },
        [weak, name, digest, triesLeft](const std::string&) {
            auto self = weak.lock();
            if (!self) return;
            if (triesLeft > 1) return self->Send(name, digest, triesLeft - 1);
            self->registering = false;
            Toast(kNetworkTrouble);
        });
}

void QelnBind::back() { QelnBaseView::dismissWithAnimation(true); }

bool QelnBind::textFieldShouldReturn(platform::UITextField& field) {
    if (&field == username.get())
        password->becomeFirstResponder();
    else
        field.resignFirstResponder();
    return true;
}

// ---------------------------------------------------------------- saved accounts

std::string QelnDefaultLogin::AccountLabel(const QelnUserInfo& record) {
    if (!record.isUnboundTourist()) return record.username;
    return "@游客" + engine::Utf16Substring(record.username, 0, 6);
}

UIColor QelnDefaultLogin::AccountColor(const QelnUserInfo& record) {
    return record.isUnboundTourist() ? UIColor::red() : UIColor::black();
}

QelnDefaultLogin::QelnDefaultLogin(QelnSuccess onSuccess, QelnFailure onFailed, bool isLandscape)
    : QelnBaseView({260, 260}, isLandscape),
      landcape(isLandscape),
      success(std::move(onSuccess)),
      failed(std::move(onFailed)) {
    name = "QelnDefaultLogin";
    dataList = QelnDataBase().getTestList();
    std::stable_sort(dataList.begin(), dataList.end(), &QelnUserInfo::NewerFirst);
    if (!dataList.empty()) loginInfo = dataList.front();
    AddPicture({85, 15, 95, 38}, SdkPicture("halvex_trel_logo.png"));
    defaultButton = AddButton({15, 70, 230, 38}, "", [this] { accountClick(); });
    defaultButton->name = "defaultButton";
    defaultButton->setBackgroundImage(SdkPicture("login_edit_background.png"));
    accountLabel_ = std::make_shared<platform::UILabel>(CGRect{40, 0, 165, 38});
    accountLabel_->fontSize = 16;
    defaultButton->addSubview(accountLabel_);
    AddPicture({18, 72, 33, 33}, SdkPicture("company.png"));
    arrow = AddPicture({210, 74, 30, 30}, SdkPicture("arrow.png"));
    auto login = AddButton({15, 120, 230, 38}, "登录", [this] { loginClick(); });
    login->name = "loginButton";
    login->setBackgroundImage(SdkPicture("quicklogingreen.png"));
    registButton = AddButton({15, 170, 230, 38}, "", [this] { registerPressed(); });
    registButton->name = "registButton";
    registButton->setBackgroundImage(SdkPicture("quickloginblue.png"));
    auto forget = AddButton({180, 225, 80, 11}, "忘记密码", nullptr);
    forget->addTarget([this] { forgetButton(); }, platform::UIControlEvent::TouchDown);
    forget->setTitleColor(UIColor::rgba(70 / 255.0f, 130 / 255.0f, 180 / 255.0f, 1));
    forget->titleFontSize = 10;
    scroll = std::make_shared<platform::UIView>(CGRect{15, 108, 230, 150});
    scroll->name = "scroll";
    scroll->backgroundColor = UIColor::white();
    scroll->hidden = true;
    scroll->clipsToBounds = true;
    alertContainer->addSubview(scroll);
    myTableView = std::make_shared<platform::UITableView>(CGRect{0, 0, 230, 150});
    myTableView->dataSource = this;
    myTableView->editing = true;
    scroll->addSubview(myTableView);
    auto footer = std::make_shared<platform::UIButton>(CGRect{0, 5, 230, 40});
    footer->name = "用其他帐户";
    footer->setTitle("用其他帐户");
    footer->setTitleColor(UIColor::black());
    footer->titleFontSize = 16;
    footer->addTarget([this] { footClick(); });
    myTableView->setTableFooterView(footer);
    myTableView->reloadData();
    ApplyLabel();
}

void QelnDefaultLogin::ApplyLabel() {
    accountLabel_->text = AccountLabel(loginInfo);
    accountLabel_->textColor = AccountColor(loginInfo);
    registButton->setTitle(loginInfo.isUnboundTourist() ? "绑定（注册为正式用户）" : "注册");
    platform::UIView::SetNeedsDisplay();
}

std::shared_ptr<platform::UITableViewCell> QelnDefaultLogin::cellForRow(platform::UITableView& table, int row) {
    static constexpr const char* kCell = "account";
    auto cell = table.dequeueReusableCell(kCell);
    if (!cell) cell = std::make_shared<platform::UITableViewCell>(kCell, CGRect{0, 0, table.frame.width, 45});
    // Names only: the list never shows a stored password.
    const QelnUserInfo& record = dataList[size_t(row)];
    cell->textLabel().text = AccountLabel(record);
    cell->textLabel().textColor = AccountColor(record);
    cell->textLabel().fontSize = table.rowFontSize;
    return cell;
}

void QelnDefaultLogin::accountClick() {
    scroll->hidden = !scroll->hidden;
    auto target = arrow->transform;
    target.rotation += M_PI;
    platform::UIViewAnimate(arrow, 0.5, {target, std::nullopt});
}

void QelnDefaultLogin::didSelectRow(platform::UITableView&, int row) {
    accountClick();
    loginInfo = dataList[size_t(row)];
    ApplyLabel();
    scroll->hidden = true;
}

void QelnDefaultLogin::commitDelete(platform::UITableView& table, int row) {
    const std::string gone = dataList[size_t(row)].username;
    QelnSdkImp::sharedInstance().removeUser(gone);
    dataList.erase(dataList.begin() + row);
    if (!dataList.empty()) {
        loginInfo = dataList.front();
        ApplyLabel();
    } else {
        auto keep = shared_from_this();
        dismissWithAnimation(true);
        auto& core = QelnSdkImp::sharedInstance();
        core.login(core.rootControllerView ? core.rootControllerView : parent, landcape ? 1 : 0, success, failed);
    }
    table.reloadData();
}

void QelnDefaultLogin::loginClick() { startLogin(); }

void QelnDefaultLogin::startLogin() {
    auto weak = Weak<QelnDefaultLogin>();
    SignInChain::Rules rules;
    // Every user-id answer is logged, one that ends the sign-in too.
    rules.userIdLog = SignInChain::Rules::UserIdLog::Every;
    auto chain =
        SignInChain::Make(rules, login_, [weak, done = success](const std::string& result, const QelnUserInfo& record) {
            if (done) done(platform::Value(result));
            if (record.isUnboundTourist())
                platform::UIAlertView::initWithTitle("该账号为游客账号,请尽快绑定,以免账号丢失!", "", nullptr, "关闭")
                    ->show();
            QelnSdkImp::sharedInstance().addUser(record.username, record.password, record.bind, record.tourist);
            if (auto self = weak.lock()) self->dismissWithAnimation(true);
        });
    // The store's password of a saved account wins over the copy read when
    // the screen was made: a password reset since then has changed it.
    for (const auto& stored : QelnDataBase().getTestList())
        if (stored.username == loginInfo.username && stored.tourist == loginInfo.tourist)
            loginInfo.password = stored.password;
    chain->startLogin(loginInfo);
    processShow();
}

void QelnDefaultLogin::processShow() {
    WaitWhile<QelnDefaultLogin>(process, "正在登录中", &QelnDefaultLogin::login, 1.0, 5);
}

void QelnDefaultLogin::registerPressed() {
    auto weak = Weak<QelnDefaultLogin>();
    if (loginInfo.isUnboundTourist()) {
        if (!bindview)
            bindview = std::make_shared<QelnBind>(
                [weak](const std::string& name, const std::string& digest) {
                    if (auto self = weak.lock()) {
                        self->loginInfo = QelnUserInfo::initWithInfo(name, digest, "1", "1", "");
                        self->startLogin();
                    }
                },
                landscape, loginInfo.username);
        bindview->show(this);
        return;
    }
    if (!registerView)
        registerView = std::make_shared<QelnRegisterView>(
            [weak](const std::string& name, const std::string& pass) {
                if (auto self = weak.lock()) {
                    self->loginInfo = QelnUserInfo::initWithInfo(name, pass, "0", "0", "");
                    self->startLogin();
                }
            },
            landscape);
    registerView->show(this);
}

void QelnDefaultLogin::forgetButton() {
    if (!forgetView) forgetView = std::make_shared<QelnForgetAccount>(landscape);
    forgetView->show(this);
}

void QelnDefaultLogin::footClick() {
    if (!loginView) loginView = std::make_shared<QelnLoginView>(success, failed, landcape, this);
    loginView->show(this);
}

// ---------------------------------------------------------------- password reset

namespace {
const UIColor kBlue = UIColor::rgba(0, 0.44f, 0.93f, 1);
}

QelnForgetView::QelnForgetView(bool isLandscape, bool email) : QelnBaseView({256, 160}, isLandscape), email_(email) {
    name = email ? "QelnForgetEmailView" : "QelnForgetView";
    alertContainer->borderColor = kBlue;
    alertContainer->borderWidth = 2;
    alertContainer->patternImage.clear();
    alertContainer->backgroundColor = UIColor::white();
    alertContainer->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([this] { resign(); }));
    auto label = [this](double y, const char* text) {
        auto l = std::make_shared<platform::UILabel>(CGRect{10, y, 30, 30});
        l->text = text;
        l->textColor = kBlue;
        l->sizeToFit();
        alertContainer->addSubview(l);
        return l;
    };
    auto field = [this](CGRect f, UIReturnKeyType key, bool secure, const char* fieldName) {
        auto t = std::make_shared<platform::UITextField>(f);
        t->name = fieldName;
        t->borderStyle = platform::UITextBorderStyle::RoundedRect;
        t->fontSize = 15;
        t->clearButtonMode = platform::UITextFieldViewMode::WhileEditing;
        t->returnKeyType = key;
        t->secureTextEntry = secure;
        t->delegate = this;
        alertContainer->addSubview(t);
        return t;
    };
    auto button = [this](CGRect f, const char* title, std::function<void()> action) {
        auto b = AddButton(f, title, std::move(action));
        b->titleFontSize = 10;
        b->backgroundColor = kBlue;
        return b;
    };
    auto account = label(10, "账号");
    username = field({70, 5, 166, 30}, UIReturnKeyType::Next, false, "账号");
    auto code = label(account->frame.maxY() + 14, "验证码");
    verify = field({70, 40, 106, 30}, UIReturnKeyType::Done, false, "验证码");
    getVerify = button({181, 45, 55, 20}, "获取验证码", [this] { verifyPressed(); });
    getVerify->name = "getVerify";
    label(code->frame.maxY() + 14, "新密码");
    password = field({70, 75, 166, 30}, UIReturnKeyType::Done, true, "新密码");
    button({50, 115, 63, 20}, "确定", [this] { normalPressed(); });
    button({133, 115, 63, 20}, "取消", [this] { backPressed(); });
}

void QelnForgetView::verifyPressed() {
    if (buttonTimer) return;  // the countdown runs
    if (username->text().empty()) return Message("账户或手机号为空");
    cooldown = 60;
    verifing = true;
    SendCode(username->text(), SignInChain::kTries);
    WaitWhile<QelnForgetView>(verifyHud_, "获取验证码", &QelnForgetView::verifing, 0.05, 0);
}

void QelnForgetView::SendCode(const std::string& account, int triesLeft) {
    auto weak = Weak<QelnForgetView>();
    auto onReply = [weak](const std::string& reply, const ReplyHeaders&) {
        auto self = weak.lock();
        if (!self) return;
        self->verifing = false;
        try {
            auto json = platform::JSONSerialization::ParseObject(reply);
            if (!json) return;
            if (const platform::Value* error = json->find("error"))
                return self->Message(QelnSdkImp::sharedInstance().translate(*error));
            self->getVerify->setTitle("60秒");
            std::weak_ptr<QelnForgetView> w = self;
            self->buttonTimer = platform::NSTimer::scheduledTimer(1.0, [w](platform::NSTimer&) {
                if (auto s = w.lock()) s->timerFired();
            });
            self->Message(self->email_ ? "请到邮箱查看" : "获取验证码成功");
        } catch (const std::exception&) {}
    };
    auto onFail = [weak, account, triesLeft](const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        if (triesLeft > 1) return self->SendCode(account, triesLeft - 1);
        self->verifing = false;
    };
    if (email_)
        QelnCommonApi::sharedInstance().changePasswordByEmail(account, onReply, onFail);
    else
        QelnCommonApi::sharedInstance().changePasswordByPhone(account, onReply, onFail);
}

void TickCodeCountdown(int& secondsLeft, std::shared_ptr<platform::NSTimer>& timer, platform::UIButton& button) {
    --secondsLeft;
    if (secondsLeft > 0) {
        button.setTitle(std::to_string(secondsLeft) + "秒");
        return;
    }
    if (timer) timer->invalidate();
    timer.reset();
    button.setTitle("获取验证码");
}

void QelnForgetView::timerFired() { TickCodeCountdown(cooldown, buttonTimer, *getVerify); }

void QelnForgetView::normalPressed() {
    resign();
    if (username->text().empty()) return Message("账户或手机号为空");
    if (password->text().empty()) return Message("密码为空");
    if (verify->text().empty()) return Message("验证码为空");
    reseting = true;
    SendReset(username->text(), password->text(), verify->text(), SignInChain::kTries);
    // The notice after six seconds is this screen's own message.
    auto weak = Weak<QelnForgetView>();
    WaitWhile<QelnForgetView>(resetHud_, "重设密码中", &QelnForgetView::reseting, 1.0, 5, [weak] {
        if (auto self = weak.lock()) self->Message(kNetworkTrouble);
    });
}

void QelnForgetView::SendReset(const std::string& account, const std::string& newPassword, const std::string& code,
                               int triesLeft) {
    auto weak = Weak<QelnForgetView>();
    auto onReply = [weak, account, newPassword](const std::string& reply, const ReplyHeaders&) {
        auto self = weak.lock();
        if (!self) return;
        self->reseting = false;
        try {
            auto json = platform::JSONSerialization::ParseObject(reply);
            if (!json) return;
            if (const platform::Value* error = json->find("error"))
                return self->Message(QelnSdkImp::sharedInstance().translate(*error));
            // A saved account signs in with the new password from now on:
            // with the old one kept, the saved-account screen would be
            // refused until the row was deleted (a guest's record holds what
            // is sent as it is: the digest).
            QelnDataBase db;
            for (const auto& r : db.getTestList())
                if (r.username == account)
                    db.updatePassword(r.isTourist() ? QelnSdkMd5::md5(newPassword) : newPassword, account);
            std::weak_ptr<QelnForgetView> w = self;
            self->Message("密码重设成功", [w] {
                if (auto s = w.lock()) s->dismissWithAnimation(true);
            });
        } catch (const std::exception&) {}
    };
    auto onFail = [weak, account, newPassword, code, triesLeft](const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        if (triesLeft > 1) return self->SendReset(account, newPassword, code, triesLeft - 1);
        self->reseting = false;
    };
    const std::string digest = QelnSdkMd5::md5(newPassword);
    if (email_)
        QelnCommonApi::sharedInstance().confirmChangePasswordByEmail(account, digest, code, onReply, onFail);
    else
        QelnCommonApi::sharedInstance().confirmChangePasswordByPhone(account, digest, code, onReply, onFail);
}

void QelnForgetView::backPressed() {
    if (buttonTimer) buttonTimer->invalidate();
    buttonTimer.reset();
    dismissWithAnimation(true);
}

void QelnForgetView::resign() {
    username->resignFirstResponder();
    verify->resignFirstResponder();
    password->resignFirstResponder();
}

bool QelnForgetView::textFieldShouldReturn(platform::UITextField& field) {
    if (&field == username.get())
        password->becomeFirstResponder();
    else if (&field == password.get())
        verify->becomeFirstResponder();
    else
        field.resignFirstResponder();
    return true;
}

// ---------------------------------------------------------------- recovery chooser

QelnForgetAccount::QelnForgetAccount(bool isLandscape) : QelnBaseView({260, 260}, isLandscape) {
    name = "QelnForgetAccount";
    AddPicture({88, 5, 95, 38}, SdkPicture("halvex_trel_logo.png"));
    AddBackButton(
        {10, 5, 35, 35}, [this] { back(); }, SdkPicture("backbtn_port_c.png"));
    auto hint = std::make_shared<platform::UILabel>(CGRect{10, 68, 236, 30});
    hint->text = "提示，你可以通过以下方式找回密码";
    hint->textColor = kBlue;
    hint->fontSize = 15;
    hint->sizeToFit();
    alertContainer->addSubview(hint);
    auto line = std::make_shared<platform::UIView>(CGRect{10, hint->frame.maxY() + 3, 226, 1});
    line->backgroundColor = UIColor::rgba(0.886f, 0.901f, 0.914f, 1);
    alertContainer->addSubview(line);
    const double y = line->frame.maxY() + 20;
    auto phone = AddButton({35, y, 65, 65}, "", [this] { mobilePhoneClick(); });
    phone->name = "phone";
    phone->setImage(SdkPicture("telephone_click.png"));
    auto mail = AddButton({135, y, 65, 65}, "", [this] { phoneClick(); });
    mail->name = "email";
    mail->setImage(SdkPicture("emial_check.png"));
}

void QelnForgetAccount::back() { dismissWithAnimation(true); }

void QelnForgetAccount::getAccount() {
    std::string number = phoneField ? phoneField->text() : std::string();
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!number.empty() && blank(number.back())) number.pop_back();
    number.erase(number.begin(), std::find_if_not(number.begin(), number.end(), blank));
    if (number.empty()) {
        if (errorMessageField) errorMessageField->text = "请输入电话号码";
        platform::UIView::SetNeedsDisplay();
        return;
    }
    auto weak = Weak<QelnForgetAccount>();
    QelnCommonApi::sharedInstance().getAccount(
        number,
        [weak](const std::string& reply, const ReplyHeaders&) {
            auto self = weak.lock();
            if (!self) return;
            self->isGetting = false;
            try {
                auto json = platform::JSONSerialization::ParseObject(reply);
                if (!json) return;
                if (const platform::Value* error = json->find("error"))
                    return self->CardMessage(QelnSdkImp::sharedInstance().translate(*error));
                std::weak_ptr<QelnForgetAccount> w = self;
                self->CardMessage("账户已经发至您的手机\n请注意查收", [w] {
                    if (auto s = w.lock()) s->dismissWithAnimation(true);
                });
            } catch (const std::exception&) {}
        },
        nullptr);
    isGetting = true;
    WaitWhile<QelnForgetAccount>(getHud_, "获取账户中", &QelnForgetAccount::isGetting, 1.0, 5, [weak] {
        if (auto self = weak.lock()) self->CardMessage(kNetworkTrouble);
    });
}

void QelnForgetAccount::mobilePhoneClick() { std::make_shared<QelnForgetView>(landscape)->show(parent); }

void QelnForgetAccount::phoneClick() { std::make_shared<QelnForgetEmailView>(landscape)->show(parent); }

// ---------------------------------------------------------------- the factory

namespace {

class SignInScreenFactory : public ScreenFactory {
public:
    std::shared_ptr<QelnScreen> makeDefaultLogin(QelnSuccess success, QelnFailure failed, bool landscape) override {
        return std::make_shared<QelnDefaultLogin>(std::move(success), std::move(failed), landscape);
    }
    std::shared_ptr<QelnScreen> makeQuickLogin(QelnSuccess success, QelnFailure failed, bool landscape) override {
        return std::make_shared<QelnQuickLogin>(std::move(success), std::move(failed), landscape);
    }
    std::shared_ptr<QelnScreen> makeCheckUpdate(bool landscape, const std::string& url) override {
        return std::make_shared<QelnCheckUpdate>(landscape, url);
    }
    std::shared_ptr<platform::UIView> makePopWindow(platform::CGRect frame, platform::UIViewController* controller,
                                                    bool landscape,
                                                    const std::optional<std::string>& accessToken) override {
        return PopWindow::initWithFramePopWindow(frame, controller, landscape, accessToken.value_or(""));
    }
};

}  // namespace

void InstallSignInScreens() { SetScreenFactory(std::make_shared<SignInScreenFactory>()); }

}  // namespace native
