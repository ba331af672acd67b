/*
 * Builds the account centre and the floating button that opens it, on a UIKit-like view layer.
 * PopWindow opens an AccountCentre, whose shell shows a contact page and an account page; the
 * account page in turn presents the screens for binding a phone, binding an e-mail and changing
 * the password. The access token travels the same way, copied from each level to the next before
 * that level is shown. Requests go through QelnCommonApi with callbacks that hold their screen
 * weakly and resend by calling the sending method with attempt + 1. Flags such as verifing,
 * binding and changing link a pending request to its waiting spinner.
 */
#include "native/AccountCentre.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Text.h"
#include "native/Md5.h"
#include "native/QelnCommonApi.h"
#include "native/QelnDataBase.h"
#include "native/QelnSdkImp.h"
#include "native/SignInScreens.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/PropertyList.h"
#include "platform/UIApplication.h"

namespace native {

using platform::CGRect;
using platform::UIColor;

namespace {

// These are SignInChain's own values, so changing them there changes this code too. The support
// request and the password change do not follow kTries: they stop after two attempts.
constexpr int kTries = SignInChain::kTries;
constexpr const char* kNetworkTrouble = SignInChain::kNetworkTrouble;
constexpr const char* kInternalError = SignInChain::kInternalError;

const UIColor kBarColour = UIColor::rgba(70 / 255.0f, 130 / 255.0f, 180 / 255.0f, 1);
const UIColor kMarker = UIColor::rgba(0, 0.576f, 1, 1);
const UIColor kGrey = UIColor::rgba(0.8392f, 0.8392f, 0.8392f, 1);
const UIColor kBox = UIColor::rgba(0.9176f, 0.9176f, 0.9176f, 1);
const UIColor kBlueButton = UIColor::rgba(0.0588f, 0.525f, 0.902f, 1);
const UIColor kOrangeButton = UIColor::rgba(0.91f, 0.498f, 0, 1);
const UIColor kRow = UIColor::rgba(0.1294f, 0.5294f, 0.8588f, 1);

// The screen width the centre lays out by: the bounds' height on old
// systems in landscape.
double ScreenWidth(bool landscape) {
    // Before system version 8 the screen bounds did not turn with the device. A 320 x 568 screen
    // held in landscape still reports width 320 there, so the height, 568, is the real width.
    const CGRect b = platform::UIScreen::bounds();
    return platform::UIDevice::systemVersionNumber() < 8.0 && landscape ? b.height : b.width;
}

// An image view without an image serves as a plain coloured bar. Most callers drop the result and
// leave the bar to its parent.
std::shared_ptr<platform::UIImageView> Rule(platform::UIView& parent, CGRect f, UIColor colour) {
    auto v = std::make_shared<platform::UIImageView>(f);
    v->backgroundColor = colour;
    parent.addSubview(v);
    return v;
}

std::shared_ptr<platform::UIButton> FormButton(platform::UIView& parent, CGRect f, const char* title, UIColor colour,
                                               std::function<void()> action) {
    auto b = std::make_shared<platform::UIButton>(f);
    // The name is the title the button starts with and is set once here. The setTitle calls of the
    // screens, such as the countdown's, do not assign it again.
    b->name = title;
    b->setTitle(title);
    b->titleFontSize = 10;
    b->backgroundColor = colour;
    b->setTitleColor(UIColor::white());
    b->setTitleColor(UIColor::white(), platform::UIControlState::Highlighted);
    b->addTarget(std::move(action));
    parent.addSubview(b);
    return b;
}

std::shared_ptr<platform::UILabel> Caption(platform::UIView& parent, CGRect f, const char* text) {
    auto l = std::make_shared<platform::UILabel>(f);
    l->text = text;
    l->fontSize = 12;
    l->textAlignment = platform::NSTextAlignment::Center;
    parent.addSubview(l);
    return l;
}

std::shared_ptr<platform::UITextField> FormField(platform::UIView& parent, CGRect f, const char* fieldName,
                                                 const char* placeholder, double fontSize,
                                                 platform::UIReturnKeyType key, bool secure,
                                                 platform::UITextFieldDelegate* delegate) {
    auto t = std::make_shared<platform::UITextField>(f);
    t->name = fieldName;
    t->placeholder = placeholder;
    t->fontSize = fontSize;
    t->clearButtonMode = platform::UITextFieldViewMode::WhileEditing;
    t->returnKeyType = key;
    t->secureTextEntry = secure;
    // The delegate is passed as a raw pointer. Callers pass the screen that also holds the field,
    // and that screen must stay alive as long as the field can report to it.
    t->delegate = delegate;
    parent.addSubview(t);
    return t;
}

// The back button of the centre's bars.
std::shared_ptr<platform::UIButton> BackButton(std::function<void()> action) {
    auto b = std::make_shared<platform::UIButton>(CGRect{0, 0, 30, 30});
    b->name = "back";
    b->setImage(SdkPicture("back.png"));
    b->setImage(SdkPicture("back_cl.png"), platform::UIControlState::Highlighted);
    b->addTarget(std::move(action));
    return b;
}

// The header strip of a centre screen: grey rule, blue rule under the
// title picture, the title picture.
std::shared_ptr<platform::UIView> HeaderStrip(platform::UIView& view, double width, const char* title) {
    const double y = platform::UINavigationController::kBarHeight + 20;
    auto strip = std::make_shared<platform::UIView>(CGRect{0, y, width, 30});
    strip->backgroundColor = UIColor::white();
    Rule(*strip, {0, 28, width, 2}, kGrey);
    // The blue rule is added after the grey one and covers its first 86 points, which is where the
    // title picture ends (10 + 76). Both rules fill the bottom of the strip, 28 + 2 = 30.
    Rule(*strip, {0, 28, 86, 2}, kMarker);
    strip->addSubview(std::make_shared<platform::UIImageView>(CGRect{10, 6, 76, 17}, SdkPicture(title)));
    view.addSubview(strip);
    return strip;
}

void ColourBar(platform::UIViewController* controller) {
    // Does nothing for a null controller or one that is not inside a navigation controller. The
    // call has to come after the screen was wrapped in its navigation controller, which is why the
    // screens make it while loading or appearing and not in their constructors.
    if (auto* nav =
            dynamic_cast<platform::UINavigationController*>(controller ? controller->parentViewController() : nullptr))
        nav->navigationBar->backgroundColor = kBarColour;
}

// A new overlay over `view` showing `text` beside the checkmark for
// `seconds`, then removed; `then` runs after.
void Notice(platform::UIView* view, const std::string& text, double seconds, std::function<void()> then = {}) {
    auto hud = platform::ProgressHUD::initWithView(view);
    view->addSubview(hud);
    view->bringSubviewToFront(hud.get());
    hud->labelText = text;
    hud->mode = platform::ProgressHUD::Mode::CustomView;
    hud->customViewImage = "Checkmark";
    hud->show(true);
    // The delayed call holds the overlay itself and does not touch view, so the screen may be gone
    // by then. The follow-up runs in that case too, so callers must capture their screen weakly.
    platform::MainThread::After(seconds, [hud, then] {
        hud->hide(true);
        hud->removeFromSuperview();
        if (then) then();
    });
}

// The message overlays of a screen that keeps the one it showed last in
// `process`. A plain message shows in the kept overlay again (a new one when
// there is none yet) and leaves its mode alone: a new overlay shows a
// spinner, one last used for a checkmark still shows its picture. A
// checkmark message and a waiting spinner are new overlays that take its
// place. Each showing ends its own overlay only, so every message stays for
// its full time: a wait that ends while a message has taken its overlay
// over leaves it to that message.
void PlainMessage(platform::UIView* view, std::shared_ptr<platform::ProgressHUD>& process, const std::string& text,
                  double seconds) {
    if (!process) process = platform::ProgressHUD::initWithView(view);
    // The overlay leaves its parent when it hides (removeFromSuperViewOnHide below), so a kept
    // overlay has to be added again for each message.
    view->addSubview(process);
    view->bringSubviewToFront(process.get());
    process->labelText = text;
    process->removeFromSuperViewOnHide = true;
    process->show(true);
    process->hide(true, seconds);
}

void CheckmarkMessage(platform::UIView* view, std::shared_ptr<platform::ProgressHUD>& process, const std::string& text,
                      double seconds) {
    process = platform::ProgressHUD::initWithView(view);
    process->mode = platform::ProgressHUD::Mode::CustomView;
    process->customViewImage = "Checkmark";
    PlainMessage(view, process, text, seconds);
}

// A spinner over `view` while `running` answers true, looked at every
// `interval` seconds.
void WaitWhile(platform::UIView* view, std::shared_ptr<platform::ProgressHUD>& process, const std::string& label,
               std::function<bool()> running, double interval) {
    // The timer holds this overlay and not the process slot, because a checkmark message may put
    // another overlay into the slot while the wait runs.
    auto hud = platform::ProgressHUD::initWithView(view);
    process = hud;
    view->addSubview(hud);
    view->bringSubviewToFront(hud.get());
    hud->labelText = label;
    hud->show(true);
    // The callback has to cancel its own timer, but the timer's id is known only once Every
    // returns. The shared holder is created first and receives the id afterwards.
    auto timer = std::make_shared<uint64_t>(0);
    *timer = platform::MainThread::Every(interval, [hud, running, timer] {
        if (running()) return;
        platform::MainThread::Cancel(*timer);
        if (hud->hideScheduled()) return;  // a message shows in it now
        hud->hide(true);
        hud->removeFromSuperview();
    });
}

// A reply as the object the screens read keys of: nothing when the text is
// not JSON; JSON of another kind (an array, a number) throws, as reading a
// key of it would, and the screen's guard takes it.
std::optional<platform::Value> ReplyObject(const std::string& reply) {
    auto json = platform::JSONSerialization::Parse(reply);
    if (json && !json->isDictionary()) throw std::invalid_argument("the reply is not a JSON object");
    return json;
}

std::string Translate(const platform::Value& error) { return QelnSdkImp::sharedInstance().translate(error); }

// Any `error` entry is a refusal, a null one too (it translates to the
// internal error).
const platform::Value* ErrorOf(const platform::Value& json) { return json.find("error"); }

// A screen's own view: a touch that no control takes (the background, a
// panel, a caption) runs onTouch instead of going on to the views below.
class EndEditingView : public platform::UIView {
public:
    using platform::UIView::UIView;
    void touchesBegan(const platform::UITouch&) override {
        if (onTouch) onTouch();
    }
    std::function<void()> onTouch;
};

// Gives the screen a view whose background touches end its editing.
void EndEditingOnTouch(platform::UIViewController& screen, std::function<void()> endEditing) {
    // This swaps the screen's whole view for a new one of the same frame. It must run before
    // anything is added to the view, so the screens call it in their constructors and fill the
    // view in viewDidLoad. The callback holds the screen by raw pointer, which works because the
    // screen owns the view.
    auto background = std::make_shared<EndEditingView>(screen.view->frame);
    background->onTouch = std::move(endEditing);
    screen.view = std::move(background);
}

}  // namespace

std::optional<QelnUserInfo> LatestStoredAccount() {
    auto list = QelnDataBase().getTestList();
    if (list.empty()) return std::nullopt;
    // The sort is stable, so accounts that NewerFirst ranks equal keep the order of the store and
    // the first of them is returned.
    std::stable_sort(list.begin(), list.end(), QelnUserInfo::NewerFirst);
    return list.front();
}

// ---------------------------------------------------------------- pages

void FloatViewController::viewWillAppear(bool) {
    // Tells the shell which page is coming up, so that the marker bar follows a swipe as well as a
    // tap. The shell sets the delegate just before it shows or hands over a page.
    if (delegate) delegate->showPage(pageIndex);
}

void ServiceViewController::viewDidLoad() {
    pageIndex = 0;
    view->name = "ServiceViewController";
    // The panel is only created here. Build puts it into the view once a reply has come, so the
    // page stays empty until then and also after an error reply.
    panel = std::make_shared<platform::UIView>(landscape ? CGRect{200, 100, 200, 400} : CGRect{60, 200, 200, 400});
    Request(1);
}

// The callbacks hold the page weakly because the shell makes new pages on each appearance and an
// old one may be gone when its reply arrives. A failed first attempt is repeated once.
void ServiceViewController::Request(int attempt) {
    auto weak =
        std::weak_ptr<ServiceViewController>(std::static_pointer_cast<ServiceViewController>(shared_from_this()));
    QelnCommonApi::sharedInstance().getSupport(
        QelnSdkImp::sharedInstance().appId().value_or(""),
        [weak](const std::string& reply, const ReplyHeaders&) {
            auto self = weak.lock();
            if (!self) return;
            // A reply that is not a JSON object reads as one without
            // `error` and without `support`.
            auto json = platform::JSONSerialization::ParseObject(reply);
            platform::NSLog("di " + (json ? json->Description() : platform::Value().Description()));
            if (json && json->find("error")) return;
            // Without a support entry the page is still built, from an absent value, and each
            // contact then shows that value's text.
            const platform::Value* found = json ? json->find("support") : nullptr;
            const platform::Value support = found ? *found : platform::Value();
            platform::NSLog("obj " + support.Description());
            self->Build(support);
        },
        [weak, attempt](const std::string&) {
            if (auto self = weak.lock(); self && attempt < 2) self->Request(attempt + 1);
        });
}

// Lays the contacts out from top to bottom, each label placed by the frame of the one before it,
// so the order of the statements is the layout. It adds to the panel without clearing it and is
// meant to run once per page; Request sends again only after a failure, not after a reply.
void ServiceViewController::Build(const platform::Value& support) {
    // A missing contact shows as the text of an absent value.
    auto text = [&](const char* key) {
        const platform::Value* v = support.find(key);
        return v ? v->Description() : platform::Value().Description();
    };
    homePage = text("home");
    phone = text("phone");
    message = text("message");
    qq = text("qq");
    qqgroup = text("qq_group");
    auto label = [this](CGRect f, const std::string& value, bool fitted, UIColor colour = UIColor::black()) {
        auto l = std::make_shared<platform::UILabel>(f);
        l->text = value;
        l->fontSize = 13;
        l->textColor = colour;
        // Fitting shrinks or widens the frame to the text before the next label reads maxX or
        // maxY. Labels that are not fitted keep the frame they were given.
        if (fitted) l->sizeToFit();
        panel->addSubview(l);
        return l;
    };
    auto qqCaption = label({20, 0, 20, 30}, "客服QQ:", true);
    label({qqCaption->frame.maxX() + 10, qqCaption->frame.y, 50, 50}, qq, true);
    auto groupCaption = label({20, qqCaption->frame.maxY() + 10, 50, 30}, "QQ群:", false, UIColor::blue());
    groupCaption->textAlignment = platform::NSTextAlignment::Center;
    auto group =
        label({groupCaption->frame.maxX() + 10, groupCaption->frame.y, 150, 30}, qqgroup, false, UIColor::blue());
    group->name = "qqgroup";
    // Labels ignore touches by default; without this the tap recogniser added below would not
    // fire.
    group->userInteractionEnabled = true;
    // The underline is as wide as the text but no wider than the label: a text of 80 points gets
    // 80, one of 200 points gets the label's 150.
    auto line =
        std::make_shared<platform::UIView>(CGRect{0, 22, std::min(group->textSize().width, group->frame.width), 1});
    line->backgroundColor = UIColor::blue();
    group->addSubview(line);
    group->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([] { platform::NSLog("qqgrouptouch"); }));
    auto hotline = label({20, groupCaption->frame.maxY() + 10, 50, 50}, "客服热线", true);
    label({hotline->frame.maxX() + 10, hotline->frame.y, 50, 50}, phone, true);
    callButton = std::make_shared<platform::UIButton>(CGRect{0, hotline->frame.maxY() + 10, 175, 36});
    callButton->name = "call";
    callButton->setImage(SdkPicture("icon_call_phone_default.png"));
    callButton->setImage(SdkPicture("icon_call_phone_cl.png"), platform::UIControlState::Highlighted);
    callButton->addTarget([this] { buttonClick(); });
    panel->addSubview(callButton);
    view->addSubview(panel);
    platform::UIView::SetNeedsDisplay();
}

void ServiceViewController::buttonClick() {
    // The answer reaches the page only while the centre still holds it.
    auto alert = platform::UIAlertView::initWithTitle("提醒", "您确定要拨打电话？", nullptr, "取消", {"拨打"});
    auto weak =
        std::weak_ptr<ServiceViewController>(std::static_pointer_cast<ServiceViewController>(shared_from_this()));
    // The callback is stored in the alert itself. A shared pointer captured there would keep the
    // alert alive for good, so it takes a raw one, which is valid whenever the alert calls it.
    auto* raw = alert.get();
    alert->onButton = [weak, raw](int index) {
        if (auto self = weak.lock()) self->alertView(*raw, index);
    };
    alert->show();
}

// Index 0 is the cancel button and index 1 the first of the other titles, 拨打. Any other index
// leaves the dialler closed.
void ServiceViewController::alertView(platform::UIAlertView&, int buttonIndex) {
    // The number is the client's own, never one the server sent.
    if (buttonIndex == 1) platform::UIApplication::sharedApplication().openURL(std::string("tel://") + kServiceHotline);
}

// Builds the rows at construction, from the account that is newest in the local store at that
// moment. The access token is not needed for the layout; the shell sets it right afterwards,
// before a row can be tapped.
AccountViewController::AccountViewController(bool isLandscape) : landscape(isLandscape) {
    view->name = "AccountViewController";
    const double w = ScreenWidth(landscape);
    auto latest = LatestStoredAccount();
    const bool guestLayout = latest && latest->isUnboundTourist();
    container = std::make_shared<platform::UIView>(CGRect{20, 100, w - 40, 300});
    container->backgroundColor = UIColor::white();
    view->addSubview(container);
    const double rw = w - 40;
    auto row = [&](double y, const char* title, const char* rowName, std::function<void()> action) {
        auto r = std::make_shared<platform::UIView>(CGRect{0, y, rw, 40});
        r->name = rowName;
        r->backgroundColor = kRow;
        r->cornerRadius = 4;
        r->addSubview(std::make_shared<platform::UIImageView>(CGRect{10, 9, 82, 22}, SdkPicture(title)));
        r->addSubview(std::make_shared<platform::UIImageView>(CGRect{rw - 30, 10, 20, 20}, SdkPicture("ac_down.png")));
        if (action) r->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>(std::move(action)));
        return r;
    };
    // The password row is built in both layouts, so the member is set even for an unbound guest,
    // but only the other accounts get it on screen.
    changePasswordRow = row(0, "ac_menu_change.png", "changePassword", [this] { goToChangePassword(); });
    if (!guestLayout) container->addSubview(changePasswordRow);
    // An unbound guest sees two rows at 0 and 80. Other accounts see three, at 0, 80 and 160.
    const double y2 = guestLayout ? 0 : 80;
    bindPhoneRow = row(y2, "ac_menu_bang.png", "bindPhone", [this] { goToBind(); });
    container->addSubview(bindPhoneRow);
    bindEmailRow = row(y2 + 80, "ac_menu_email.png", "bindEmail", [this] { goToEmail(); });
    container->addSubview(bindEmailRow);
}

void AccountViewController::viewDidLoad() { pageIndex = 1; }

// A checkmark message puts a new overlay into process, a plain one reuses what is there.
void AccountViewController::Overlay(const std::string& text, bool checkmark, double seconds) {
    if (checkmark)
        CheckmarkMessage(view.get(), process, text, seconds);
    else
        PlainMessage(view.get(), process, text, seconds);
}

void AccountViewController::goToChangePassword() {
    // Screen and navigation controller are made on the first tap and reused afterwards, so the
    // token is copied on every opening and the screen resets its fields in viewWillAppear.
    if (!changePasswordController) {
        changePasswordController = std::make_shared<ChangePasswordViewController>(landscape);
        changePasswordNavController = std::make_shared<QelnNavViewController>(changePasswordController);
    }
    changePasswordController->accessToken = accessToken;
    presentViewController(changePasswordNavController, true);
}

void AccountViewController::goToBind() { CheckPhone(1); }

// Passes itself along as the retry method, so a failed request comes back here with attempt + 1
// and the same texts and callbacks.
void AccountViewController::CheckPhone(int attempt) {
    // The lambda captures nothing because CheckBinding takes a plain function pointer; all it
    // needs comes from self. It runs only when the reply reports neither an error nor an existing
    // binding.
    CheckBinding(attempt, "已经绑定过手机", &QelnCommonApi::checkPhone, &AccountViewController::CheckPhone,
                 [](AccountViewController& self) {
                     if (!self.bindPhoneViewController) {
                         self.bindPhoneViewController = std::make_shared<BindPhoneViewController>(self.landscape);
                         self.bindPhoneNavViewController =
                             std::make_shared<QelnNavViewController>(self.bindPhoneViewController);
                     }
                     self.bindPhoneViewController->accessToken = self.accessToken;
                     self.presentViewController(self.bindPhoneNavViewController, true);
                 });
}

void AccountViewController::goToEmail() { CheckMail(1); }

// The same flow as CheckPhone with the e-mail request, text and screen.
void AccountViewController::CheckMail(int attempt) {
    CheckBinding(attempt, "已经绑定过邮箱", &QelnCommonApi::checkMail, &AccountViewController::CheckMail,
                 [](AccountViewController& self) {
                     if (!self.bindEmailViewController) {
                         self.bindEmailViewController = std::make_shared<BindEmailViewController>(self.landscape);
                         self.bindEmailNavController =
                             std::make_shared<QelnNavViewController>(self.bindEmailViewController);
                     }
                     self.bindEmailViewController->accessToken = self.accessToken;
                     self.presentViewController(self.bindEmailNavController, true);
                 });
}

// Asks the server whether something is bound and picks one of three ways. An error entry shows its
// translation for one second, an ok of 1 shows the alreadyBound text with a checkmark for two
// seconds, and any other reply opens the binding screen. The account page stays in place for the
// first two.
void AccountViewController::CheckBinding(int attempt, const char* alreadyBound, BindingCheck check,
                                         void (AccountViewController::*retry)(int),
                                         void (*openBinding)(AccountViewController&)) {
    auto weak =
        std::weak_ptr<AccountViewController>(std::static_pointer_cast<AccountViewController>(shared_from_this()));
    // A reply that is not a JSON object reads as "not bound".
    auto onReply = [weak, alreadyBound, openBinding](const std::string& reply, const ReplyHeaders&) {
        auto self = weak.lock();
        if (!self) return;
        try {
            auto json = platform::JSONSerialization::ParseObject(reply);
            if (json) {
                if (const platform::Value* error = ErrorOf(*json)) {
                    // The value is compared in its printed form, so an ok entry that prints as
                    // anything but 1, for example 0, counts as not bound.
                    return self->Overlay(Translate(*error), false, 1);
                } else if (const platform::Value* ok = json->find("ok"); ok && ok->Description() == "1") {
                    return self->Overlay(alreadyBound, true, 2);
                }
            }
            // Opening happens inside the try block as well, so an exception thrown while the
            // screen is built ends here instead of reaching the network callback's caller.
            openBinding(*self);
        } catch (const std::exception&) {}
    };
    auto onFail = [weak, attempt, retry](const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        // Attempts count from 1, so the request goes out at most kTries times before the error
        // text shows.
        if (attempt < kTries) return ((*self).*retry)(attempt + 1);
        self->Overlay(kInternalError, false, 1);
    };
    (QelnCommonApi::sharedInstance().*check)(accessToken, onReply, onFail);
}

// ---------------------------------------------------------------- shell

QelnSettingViewController::QelnSettingViewController()
    : platform::UIPageViewController(TransitionStyle::Scroll, NavigationOrientation::Horizontal) {
    view->name = "QelnSettingViewController";
}

bool QelnSettingViewController::shouldAutorotate() const {
    platform::NSLog("shouldAutorotate  NO");
    return false;
}

// Builds the bar with the two tabs. It needs landscape set and the shell inside its navigation
// controller, for the width and the bar colour, and so runs at the first appearance and not in the
// constructor.
void QelnSettingViewController::initNavigation() {
    const double w = ScreenWidth(landscape);
    leftBarButtonItem = BackButton([this] { back(); });
    ColourBar(this);
    const double barBottom = platform::UINavigationController::kBarHeight;
    container = std::make_shared<platform::UIView>(CGRect{0, barBottom, w, 30});
    container->backgroundColor = UIColor::white();
    // With a width of 320 a tab is 160 wide and its picture starts at 320 / 4 - 25 = 55 and ends
    // at 104, which centres it to within half a point.
    auto tab = [&](double x, const char* title, const char* tabName, std::function<void()> action) {
        auto t = std::make_shared<platform::UIView>(CGRect{x, 0, w / 2, 30});
        t->name = tabName;
        t->backgroundColor = UIColor::white();
        Rule(*t, {0, 28, w / 2, 2}, UIColor::lightGray());
        t->addSubview(std::make_shared<platform::UIImageView>(CGRect{w / 4 - 25, 6, 49, 17}, SdkPicture(title)));
        t->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>(std::move(action)));
        return t;
    };
    serviceContainer = tab(0, "icon_meun_ser.png", "serviceTab", [this] { serviceTap(); });
    container->addSubview(serviceContainer);
    Rule(*container, {w / 2 - 1, 0, 3, 30}, UIColor::lightGray());
    accountContainer = tab(w / 2, "icon_meun_ac.png", "accountTab", [this] { accountTap(); });
    container->addSubview(accountContainer);
    // One bar serves both tabs. Its frame is relative to a tab, and adding it to one tab takes it
    // out of the other, so moving the marker is a single addSubview. It gets its first parent in
    // viewWillAppear.
    blueBar = std::make_shared<platform::UIImageView>(CGRect{0, 28, w / 2, 2});
    blueBar->backgroundColor = kMarker;
    view->addSubview(container);
}

void QelnSettingViewController::viewWillAppear(bool) {
    if (isFirstTime == 0) {
        initNavigation();
        isFirstTime = 1;
    }
    // Both pages are made anew on every appearance, so they pick up the current token, the
    // orientation and the account that is newest in the store now.
    serviceViewController = std::make_shared<ServiceViewController>(landscape);
    serviceViewController->pageIndex = 0;
    // Loading the view here sends the support request at once, even when the account page is shown
    // first, so the contacts may be ready by the time the player changes over.
    serviceViewController->loadViewIfNeeded();
    accountController = std::make_shared<AccountViewController>(landscape);
    accountController->accessToken = accessToken;
    accountController->pageIndex = 1;
    std::shared_ptr<FloatViewController> current;
    if (pageIndex == 0)
        current = serviceViewController;
    else
        current = accountController;
    (pageIndex == 0 ? serviceContainer : accountContainer)->addSubview(blueBar);
    // Only the page shown first gets its delegate here. The other one gets it from the tap or
    // swipe that brings it up.
    current->delegate = this;
    dataSource = this;
    setViewController(current, platform::UIPageViewControllerNavigationDirection::Forward, false);
    view->backgroundColor = UIColor::white();
}

// The marker and pageIndex are set before the page changes. The page's own viewWillAppear then
// reports to showPage, which puts the marker on the same tab again and changes nothing.
void QelnSettingViewController::serviceTap() {
    serviceContainer->addSubview(blueBar);
    pageIndex = 0;
    serviceViewController->delegate = this;
    setViewController(serviceViewController, platform::UIPageViewControllerNavigationDirection::Forward, false);
}

void QelnSettingViewController::accountTap() {
    accountContainer->addSubview(blueBar);
    pageIndex = 1;
    accountController->delegate = this;
    setViewController(accountController, platform::UIPageViewControllerNavigationDirection::Forward, false);
}

// Moves the marker only and leaves pageIndex alone. An index other than 0 or 1 is ignored.
void QelnSettingViewController::showPage(uint64_t index) {
    if (index == 0) serviceContainer->addSubview(blueBar);
    if (index == 1) accountContainer->addSubview(blueBar);
}

std::shared_ptr<platform::UIViewController> QelnSettingViewController::viewControllerBefore(
    platform::UIPageViewController&, platform::UIViewController& current) {
    // Two pages exist in a fixed order, service (0) and account (1), so only the account page has
    // one before it. Null tells the page controller that there is nothing on that side.
    auto* page = dynamic_cast<FloatViewController*>(&current);
    if (!page || page->pageIndex != 1) return nullptr;
    serviceViewController->delegate = this;
    pageIndex = 0;
    return serviceViewController;
}

std::shared_ptr<platform::UIViewController> QelnSettingViewController::viewControllerAfter(
    platform::UIPageViewController&, platform::UIViewController& current) {
    auto* page = dynamic_cast<FloatViewController*>(&current);
    if (!page || page->pageIndex != 0) return nullptr;
    // The delegate has to be set before the page is handed over, because its viewWillAppear
    // reports through it and a page without one would leave the marker on the old tab.
    accountController->delegate = this;
    pageIndex = 1;
    return accountController;
}

void QelnSettingViewController::back() {
    // The shell dismisses itself first and then informs myDelegate, which is optional.
    dismissViewControllerAnimated(true);
    if (myDelegate) myDelegate->dismissController();
}

AccountCentre AccountCentre::Create() {
    AccountCentre c;
    // The shell sits inside the navigation controller, and that controller is what gets presented.
    // Both are kept, since Open writes to the shell and presents nav.
    c.shell = std::make_shared<QelnSettingViewController>();
    c.nav = std::make_shared<QelnNavViewController>(c.shell);
    return c;
}

// The shell's fields must be set before it is presented, because its viewWillAppear reads all
// three. A page other than 0 counts as 1, so 7 opens the account page. Without a presenting
// controller, or on a centre that Create did not make, nothing happens.
void AccountCentre::Open(platform::UIViewController* from, bool landscape, const std::string& token, uint64_t page) {
    if (!from || !shell) return;
    shell->landscape = landscape;
    shell->accessToken = token;
    shell->pageIndex = page == 0 ? 0 : 1;
    from->presentViewController(nav, true);
}

// ---------------------------------------------------------------- bind phone

BindPhoneViewController::BindPhoneViewController(bool isLandscape) : landscape(isLandscape) {
    EndEditingOnTouch(*this, [this] { touchesBegan(); });
}

void BindPhoneViewController::touchesBegan() {
    // The fields exist only after viewDidLoad, while the touch callback is installed in the
    // constructor, hence the null tests.
    if (verifyField) verifyField->resignFirstResponder();
    if (phoneNumberField) phoneNumberField->resignFirstResponder();
}

void BindPhoneViewController::viewDidLoad() {
    view->name = "BindPhoneViewController";
    view->backgroundColor = UIColor::white();
    const double w = ScreenWidth(landscape);
    leftBarButtonItem = BackButton([this] { back(); });
    ColourBar(this);
    container = HeaderStrip(*view, w, "icon_meun_bangding.png");
    // The layout fits a width of 320 exactly. The panel is then 300 wide, the code field ends at
    // 72 + 226 = 298 where the right border begins, and the phone field ends at 228, nine points
    // before the code button at 237. Wider screens leave more room between them.
    const double pw = w - 20;
    auto panel = std::make_shared<platform::UIView>(CGRect{10, container->frame.maxY() + 30, pw, 300});
    panel->backgroundColor = UIColor::white();
    view->addSubview(panel);
    auto block = std::make_shared<platform::UIView>(CGRect{0, 0, pw, 80});
    block->backgroundColor = kBox;
    panel->addSubview(block);
    // Three rules across and three down draw a box of two rows, each 40 high. The captions fill
    // the column up to 70 and the fields start at 72, behind the two-point divider.
    for (double y : {0.0, 40.0, 80.0}) Rule(*block, {0, y, pw, 2}, kGrey);
    Rule(*block, {0, 0, 2, 80}, kGrey);
    Rule(*block, {70, 0, 2, 80}, kGrey);
    Rule(*block, {pw - 2, 0, 2, 80}, kGrey);
    Caption(*block, {2, 2, 68, 38}, "手机号码");
    Caption(*block, {2, 42, 68, 38}, "验证码");
    phoneNumberField = FormField(*block, {72, 2, 156, 38}, "phone", "请输入手机号码", 13,
                                 platform::UIReturnKeyType::Next, false, this);
    verifyButton = FormButton(*block, {pw - 63, 7, 60, 28}, "验证码", kBlueButton, [this] { verifyPressed(); });
    verifyField = FormField(*block, {72, 42, 226, 38}, "verify", "", 13, platform::UIReturnKeyType::Done, false, this);
    cancelButton = FormButton(*panel, {0, 102, 125, 25}, "取消", kBlueButton, [this] { back(); });
    okButton = FormButton(*panel, {pw - 125, 102, 125, 25}, "确定", kOrangeButton, [this] { normalPressed(); });
}

void BindPhoneViewController::Message(const std::string& text, bool checkmark, double seconds) {
    if (checkmark)
        CheckmarkMessage(view.get(), process, text, seconds);
    else
        PlainMessage(view.get(), process, text, seconds);
}

void BindPhoneViewController::Waiting(const std::string& text, std::atomic<bool>& flag) {
    auto weak = std::weak_ptr<UIViewController>(shared_from_this());
    // The flag is a member of this screen, so its address is valid only while the screen lives.
    // The callback tests the weak pointer first and reads the flag only if that test passes.
    std::atomic<bool>* f = &flag;
    WaitWhile(
        view.get(), process, text, [weak, f] { return !weak.expired() && f->load(); }, 0.05);
}

void BindPhoneViewController::verifyPressed() {
    // A set buttonTimer means that the countdown is still running, and the press is ignored.
    if (buttonTimer) return;
    const std::string phone = phoneNumberField->text();
    if (phone.empty()) return Message("请输入手机号", true);
    // The button stays disabled until a reply or the last failure, so a second press cannot start
    // a parallel request.
    verifyButton->enabled = false;
    cooldown = 60;
    // The flag is raised before the request goes out, because the reply clears it. Raised
    // afterwards, it could overwrite a reply that had already come, and the spinner would not end.
    verifing = true;
    SendCode(phone, 1);
    Waiting("获取验证码", verifing);
}

void BindPhoneViewController::SendCode(const std::string& phone, int attempt) {
    auto weak =
        std::weak_ptr<BindPhoneViewController>(std::static_pointer_cast<BindPhoneViewController>(shared_from_this()));
    auto onReply = [weak](const std::string& reply, const ReplyHeaders&) {
        auto self = weak.lock();
        if (!self) return;
        // Flag and button are reset before the reply is read, so an unreadable or refused reply
        // still ends the spinner and allows another try.
        self->verifing = false;
        self->verifyButton->enabled = true;
        try {
            auto json = ReplyObject(reply);
            if (!json) return;
            if (const platform::Value* error = ErrorOf(*json)) return self->Message(Translate(*error), true);
            // The title matches the 60 that verifyPressed put into cooldown, and timerFired counts
            // on from there each second. A refused request returns above and starts no countdown.
            self->verifyButton->setTitle("60秒");
            // The screen owns the timer, so the timer's callback holds the screen weakly; a strong
            // pointer would make the two keep each other alive.
            std::weak_ptr<BindPhoneViewController> w = self;
            self->buttonTimer = platform::NSTimer::scheduledTimer(1.0, [w](platform::NSTimer&) {
                if (auto s = w.lock()) s->timerFired();
            });
            self->Message("获取验证码成功", true);
        } catch (const std::exception&) {}
    };
    auto onFail = [weak, phone, attempt](const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        // The flag and the disabled button are left as they are between attempts, so one spinner
        // covers all of them.
        if (attempt < kTries) return self->SendCode(phone, attempt + 1);
        self->verifing = false;
        self->verifyButton->enabled = true;
    };
    QelnCommonApi::sharedInstance().bindPhone(accessToken, phone, onReply, onFail);
}

// The shared helper receives the counter, the timer and the button to work on. verifyPressed takes
// presses again only when buttonTimer is empty.
void BindPhoneViewController::timerFired() { TickCodeCountdown(cooldown, buttonTimer, *verifyButton); }

void BindPhoneViewController::normalPressed() {
    const std::string code = verifyField->text();
    if (code.empty()) return Message("请输入验证码", false);
    // As with the code request, the flag goes up before sending and the spinner starts last.
    binding = true;
    SendBind(code, 1);
    Waiting("验证中", binding);
}

void BindPhoneViewController::SendBind(const std::string& code, int attempt) {
    auto weak =
        std::weak_ptr<BindPhoneViewController>(std::static_pointer_cast<BindPhoneViewController>(shared_from_this()));
    auto onReply = [weak](const std::string& reply, const ReplyHeaders&) {
        auto self = weak.lock();
        if (!self) return;
        self->binding = false;
        try {
            auto json = ReplyObject(reply);
            if (!json) return;
            if (const platform::Value* error = ErrorOf(*json)) return self->Message(Translate(*error), false);
            // The mere presence of ok counts as success here, whatever its value. A reply with
            // neither error nor ok is shown as a wrong code.
            if (json->find("ok")) return self->Message("绑定成功", true, 2);
            self->Message("验证码错误", false);
        } catch (const std::exception&) {}
    };
    auto onFail = [weak, code, attempt](const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        if (attempt < kTries) return self->SendBind(code, attempt + 1);
        // The plain message takes over the overlay that the spinner is using and schedules its
        // hiding. When the wait then finds the flag cleared, it sees the scheduled hide and leaves
        // the overlay alone, so the text stays for its full time.
        self->Message(kInternalError, false);
        self->binding = false;
    };
    QelnCommonApi::sharedInstance().confirmPhone(accessToken, code, onReply, onFail);
}

bool BindPhoneViewController::textFieldShouldReturn(platform::UITextField& field) {
    // The return key leads from the phone field to the code field and closes the keyboard there.
    if (&field == phoneNumberField.get())
        verifyField->becomeFirstResponder();
    else
        field.resignFirstResponder();
    return true;
}

void BindPhoneViewController::back() {
    // The account page keeps this screen and shows it again, so the countdown must not carry over.
    // The timer is stopped before its pointer is dropped, and the empty pointer lets verifyPressed
    // work at once on the next visit.
    if (buttonTimer) buttonTimer->invalidate();
    buttonTimer.reset();
    verifyButton->setTitle("获取验证码");
    dismissViewControllerAnimated(true);
}

// ---------------------------------------------------------------- bind e-mail

BindEmailViewController::BindEmailViewController(bool isLandscape) : landscape(isLandscape) {
    EndEditingOnTouch(*this, [this] { touchesBegan(); });
}

void BindEmailViewController::viewDidLoad() {
    view->name = "BindEmailViewController";
    view->backgroundColor = UIColor::white();
    const double w = ScreenWidth(landscape);
    leftBarButtonItem = BackButton([this] { back(); });
    ColourBar(this);
    container = HeaderStrip(*view, w, "icon_meun_bangemail.png");
    const double pw = w - 20;
    auto panel = std::make_shared<platform::UIView>(CGRect{10, container->frame.maxY() + 30, pw, 300});
    panel->backgroundColor = UIColor::white();
    view->addSubview(panel);
    auto row = std::make_shared<platform::UIView>(CGRect{0, 0, pw, 40});
    row->backgroundColor = kBox;
    panel->addSubview(row);
    // The phone screen's box reduced to one row of 40, with the same column positions.
    for (double y : {0.0, 40.0}) Rule(*row, {0, y, pw, 2}, kGrey);
    Rule(*row, {0, 0, 2, 40}, kGrey);
    Rule(*row, {70, 0, 2, 40}, kGrey);
    Rule(*row, {pw - 2, 0, 2, 40}, kGrey);
    Caption(*row, {2, 2, 68, 38}, "电子邮箱");
    // In this screen phoneNumberField holds the e-mail address.
    phoneNumberField =
        FormField(*row, {72, 2, 156, 38}, "email", "请输入电子邮件", 13, platform::UIReturnKeyType::Next, false, this);
    // The buttons stand 22 points below the box on all three form screens: 40 + 22 = 62 here, 80 +
    // 22 = 102 for the phone and 120 + 22 = 142 for the password.
    cancelButton = FormButton(*panel, {0, 62, 125, 25}, "取消", kBlueButton, [this] { back(); });
    okButton = FormButton(*panel, {pw - 125, 62, 125, 25}, "确定", kOrangeButton, [this] { normalPressed(); });
}

void BindEmailViewController::normalPressed() {
    const std::string email = phoneNumberField->text();
    if (email.empty()) return PlainMessage(view.get(), process, "请输入邮箱", 1);
    // The only test of form made here is for an @ sign, so "a@" passes and it is up to the server
    // to refuse it.
    if (email.find('@') == std::string::npos) return PlainMessage(view.get(), process, "请输入正确的邮箱的地址", 1);
    Send(email, 1);
}

void BindEmailViewController::Send(const std::string& email, int attempt) {
    auto weak =
        std::weak_ptr<BindEmailViewController>(std::static_pointer_cast<BindEmailViewController>(shared_from_this()));
    // Success does not finish the binding: the checkmark text asks the player to complete it from
    // the mailbox. An error entry is looked at first and wins over an ok in the same reply.
    auto onReply = [weak](const std::string& reply, const ReplyHeaders&) {
        auto self = weak.lock();
        if (!self) return;
        try {
            auto json = ReplyObject(reply);
            if (!json) return;
            if (const platform::Value* error = ErrorOf(*json))
                return PlainMessage(self->view.get(), self->process, Translate(*error), 1);
            if (json->find("ok"))
                return CheckmarkMessage(self->view.get(), self->process, "请尽快到邮箱绑定你的帐号", 2);
            PlainMessage(self->view.get(), self->process, "验证码错误", 1);
        } catch (const std::exception&) {}
    };
    auto onFail = [weak, email, attempt](const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        // The address is captured by value, so a retry sends what was entered at the press, even
        // if the field has changed since.
        if (attempt < kTries) return self->Send(email, attempt + 1);
        PlainMessage(self->view.get(), self->process, kInternalError, 1);
    };
    QelnCommonApi::sharedInstance().bindMail(accessToken, email, onReply, onFail);
}

// The return key does nothing of the screen's own.
bool BindEmailViewController::textFieldShouldReturn(platform::UITextField&) { return true; }

void BindEmailViewController::touchesBegan() {
    if (phoneNumberField) phoneNumberField->resignFirstResponder();
}

void BindEmailViewController::back() { dismissViewControllerAnimated(true); }

// ---------------------------------------------------------------- change password

ChangePasswordViewController::ChangePasswordViewController(bool isLandscape) : landscape(isLandscape) {
    EndEditingOnTouch(*this, [this] { touchesBegan(); });
}

void ChangePasswordViewController::touchesBegan() {
    // The list may hold null pointers, because a touch can be wired up before viewDidLoad has made
    // the fields.
    for (auto* field : {nowConfirmPasswordField.get(), nowPasswordField.get(), oldPasswordField.get()})
        if (field) field->resignFirstResponder();
}

void ChangePasswordViewController::viewDidLoad() {
    view->name = "ChangePasswordViewController";
    view->backgroundColor = UIColor::white();
    const double w = ScreenWidth(landscape);
    leftBarButtonItem = BackButton([this] { back(); });
    ColourBar(this);
    auto strip = HeaderStrip(*view, w, "icon_meun_change_pw.png");
    const double pw = w - 20;
    auto panel = std::make_shared<platform::UIView>(CGRect{10, strip->frame.maxY() + 30, pw, 300});
    panel->backgroundColor = UIColor::white();
    view->addSubview(panel);
    auto box = std::make_shared<platform::UIView>(CGRect{0, 0, pw, 120});
    box->backgroundColor = kBox;
    panel->addSubview(box);
    for (double y : {0.0, 40.0, 80.0, 120.0}) Rule(*box, {0, y, pw, 2}, kGrey);
    Rule(*box, {0, 0, 2, 120}, kGrey);
    Rule(*box, {70, 0, 2, 120}, kGrey);
    Rule(*box, {pw - 2, 0, 2, 120}, kGrey);
    Caption(*box, {2, 2, 68, 38}, "当前密码");
    Caption(*box, {2, 42, 68, 38}, "新的密码");
    Caption(*box, {2, 82, 68, 38}, "确认密码");
    using platform::UIReturnKeyType;
    // The fields are added to the panel, the captions to the box. The box starts at the panel's
    // origin, so both use the same coordinates, and the fields lie above the box because they are
    // added later.
    oldPasswordField =
        FormField(*panel, {72, 2, 226, 38}, "oldPassword", "请输入当前密码", 15, UIReturnKeyType::Next, true, this);
    nowPasswordField = FormField(*panel, {72, 42, 226, 38}, "newPassword", "请输入6-16位数字或字母新密码", 15,
                                 UIReturnKeyType::Next, true, this);
    nowConfirmPasswordField =
        FormField(*panel, {72, 82, 226, 38}, "confirmPassword", "请确认新密码", 15, UIReturnKeyType::Done, true, this);
    cancelButton = FormButton(*panel, {0, 142, 125, 25}, "取消", kBlueButton, [this] { back(); });
    okButton = FormButton(*panel, {pw - 125, 142, 125, 25}, "确定", kOrangeButton, [this] { changePassword(); });
}

void ChangePasswordViewController::viewWillAppear(bool) {
    // The account is read again on each appearance, so the change applies to the one that is
    // newest in the store when the screen opens. Clearing the fields matters because the screen is
    // reused; they must already exist, so viewDidLoad has to have run.
    userinfo = LatestStoredAccount();
    oldPasswordField->setText("");
    nowConfirmPasswordField->setText("");
    nowPasswordField->setText("");
}

// Returns the text of the first broken rule, or nothing when the input may be sent. The empty
// tests come first, so an empty confirmation is reported as missing and not as a mismatch.
std::optional<std::string> ChangePasswordViewController::CheckInput(const std::string& oldPassword,
                                                                    const std::string& newPassword,
                                                                    const std::string& confirmation) {
    if (oldPassword.empty()) return "当前密码不能为空";
    if (newPassword.empty()) return "新密码不能为空";
    if (confirmation.empty()) return "确认密码不能为空";
    // Length is counted in UTF-16 units, not in bytes. Six Chinese characters take 18 bytes in
    // UTF-8 but count as 6, while a character outside the basic plane counts as 2.
    const size_t length = engine::Utf8ToUtf16(newPassword).size();
    if (length < 6 || length > 20) return "新密码长度不合法";
    if (newPassword != confirmation) return "请确认两次密码输入是否一至";
    return std::nullopt;
}

void ChangePasswordViewController::Notice(const std::string& text, std::function<void()> then) {
    // The qualification is needed: inside the class the plain name finds this method, which hides
    // the free function.
    native::Notice(view.get(), text, 1, std::move(then));
}

// The current password is typed by the player and checked by the server
// instead of being read from the local store and shown masked: the store's
// password never reaches the screen or the request unasked.
void ChangePasswordViewController::changePassword() {
    const std::string oldPassword = oldPasswordField->text();
    const std::string newPassword = nowPasswordField->text();
    if (auto broken = CheckInput(oldPassword, newPassword, nowConfirmPasswordField->text())) return Notice(*broken);
    // Without a stored account there is no user name to save the new password under, so nothing is
    // sent.
    if (!userinfo) return Notice(kInternalError);
    // The flag must be up before Send and before the wait starts. The reply lowers it, and the
    // wait takes a lowered flag as finished.
    changing = true;
    // A guest's password is what the server gave it; it goes as it is.
    const std::string oldValue = userinfo->isTourist() ? oldPassword : QelnSdkMd5::md5(oldPassword);
    Send(*userinfo, oldValue, newPassword, 1);
    bindDespatch();
}

void ChangePasswordViewController::bindDespatch() {
    auto hud = platform::ProgressHUD::initWithView(view.get());
    view->addSubview(hud);
    view->bringSubviewToFront(hud.get());
    hud->labelText = "修改中";
    hud->show(true);
    // The timer's callback is not mutable, so the count of seconds lives in a shared integer
    // outside it.
    auto seconds = std::make_shared<int>(0);
    auto weak = std::weak_ptr<ChangePasswordViewController>(
        std::static_pointer_cast<ChangePasswordViewController>(shared_from_this()));
    // The flag is looked at as the wait starts (it is set) and after each of
    // the first kWaitLooks - 1 seconds; the second after the last look ends
    // in the network notice without a further look.
    waitTimer = platform::NSTimer::scheduledTimer(1.0, [weak, hud, seconds](platform::NSTimer& timer) {
        auto self = weak.lock();
        // If the screen is gone the wait ends as well, so that the overlay and the timer do not
        // outlive it for good.
        bool end = !self;
        // The count goes up on every tick and is tested before the flag. On tick number kWaitLooks
        // the network notice therefore shows whatever the flag says; on an earlier tick a lowered
        // flag ends the wait without a notice.
        if (self && ++*seconds >= kWaitLooks) {
            self->Notice(kNetworkTrouble);
            end = true;
        } else if (self && !self->changing) {
            end = true;
        }
        if (!end) return;
        hud->hide(true);
        hud->removeFromSuperview();
        timer.invalidate();
    });
}

// The account and both passwords are captured by value. Retries and the reply thus keep to the
// account the request was made for, even if the screen has appeared again and read another one.
void ChangePasswordViewController::Send(const QelnUserInfo& account, const std::string& oldValue,
                                        const std::string& newPassword, int attempt) {
    auto weak = std::weak_ptr<ChangePasswordViewController>(
        std::static_pointer_cast<ChangePasswordViewController>(shared_from_this()));
    // The reply stores the password that was sent, whatever the fields
    // hold by then.
    auto onReply = [weak, account, newPassword](const std::string& reply, const ReplyHeaders&) {
        auto self = weak.lock();
        if (!self) return;
        // Lowered before the reply is read, so the waiting overlay goes away at its next tick for
        // a refusal and an unreadable reply too.
        self->changing = false;
        try {
            auto json = ReplyObject(reply);
            if (!json) return;
            if (const platform::Value* error = ErrorOf(*json)) return self->Notice(Translate(*error));
            QelnDataBase().updatePassword(account.isTourist() ? QelnSdkMd5::md5(newPassword) : newPassword,
                                          account.username);
            self->oldPasswordField->setText("");
            self->nowPasswordField->setText("");
            self->nowConfirmPasswordField->setText("");
            // The screen closes after the one-second notice, so the player can read it. The weak
            // pointer covers a screen that has gone in the meantime.
            std::weak_ptr<ChangePasswordViewController> w = self;
            self->Notice("修改成功", [w] {
                if (auto s = w.lock()) s->dismissViewControllerAnimated(true);
            });
        } catch (const std::exception&) {
            // Unlike the binding screens, this one reports a reply it cannot use, such as a JSON
            // array, with the internal error text.
            self->Notice(kInternalError);
        }
    };
    auto onFail = [weak, account, oldValue, newPassword, attempt](const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        // After the second failure nothing is shown from here. The flag stays up, and the wait in
        // bindDespatch runs on until it ends in the network notice.
        if (attempt < 2) self->Send(account, oldValue, newPassword, attempt + 1);
    };
    // The new password goes out as its MD5 digest for every account, the current one in the form
    // changePassword has prepared.
    QelnCommonApi::sharedInstance().changePasswordWithToken(accessToken, oldValue, QelnSdkMd5::md5(newPassword),
                                                            onReply, onFail);
}

bool ChangePasswordViewController::textFieldShouldReturn(platform::UITextField& field) {
    // The return key walks from the current to the new password and on to the confirmation, where
    // it closes the keyboard.
    if (&field == oldPasswordField.get())
        nowPasswordField->becomeFirstResponder();
    else if (&field == nowPasswordField.get())
        nowConfirmPasswordField->becomeFirstResponder();
    else
        field.resignFirstResponder();
    return true;
}

void ChangePasswordViewController::back() { dismissViewControllerAnimated(true); }

// ---------------------------------------------------------------- floating button

PopWindow::PopWindow(CGRect f, platform::UIViewController* c, bool isLandscape, std::string token)
    : platform::UIView(f), landscape(isLandscape), controller(c), accessToken_(std::move(token)) {
    name = "PopWindow";
    floatButton = std::make_shared<platform::UIButton>(CGRect{0, 0, 50, 50});
    floatButton->name = "floatButton";
    floatButton->setImage(SdkPicture("halvex_company_logo.png"));
    floatButton->addTarget([this] { showPop(); });
    addSubview(floatButton);
    ButtonBackground = std::make_shared<platform::UIView>();
    leftBackground =
        std::make_shared<platform::UIImageView>(CGRect{0, 0, 100, 53}, SdkPicture("halvex_float_background.png"));
    rightBackground =
        std::make_shared<platform::UIImageView>(CGRect{0, 0, 100, 53}, SdkPicture("halvex_right_background.png"));
    auto menuButton = [](const char* buttonName, const char* normal, const char* highlighted,
                         std::function<void()> action) {
        auto b = std::make_shared<platform::UIButton>();
        b->name = buttonName;
        b->setImage(SdkPicture(normal));
        b->setImage(SdkPicture(highlighted), platform::UIControlState::Highlighted);
        b->addTarget(std::move(action));
        return b;
    };
    serviceButton = menuButton("serviceButton", "icon_ser.png", "icon_ser_cl.png", [this] { serviceClick(); });
    accountButton = menuButton("accountButton", "icon_ac.png", "icon_ac_cl.png", [this] { accountClick(); });
    const CGRect b = platform::UIScreen::bounds();
    // The same correction for old systems as in ScreenWidth, here for both sides. The two members
    // are set once and the docking arithmetic relies on them.
    const bool swap = platform::UIDevice::systemVersionNumber() < 8.0 && landscape;
    kScreenWidth = swap ? b.height : b.width;
    kScreenHeight = swap ? b.width : b.height;
    // Of the given frame only the size counts. The centre is put 28 points from the right edge and
    // 128 from the top: with a 50 x 50 frame on a 320-point screen that is x = 320 - 28 - 25 = 267
    // and y = 103.
    frame.x = kScreenWidth - 28 - frame.width / 2;
    frame.y = 128 - frame.height / 2;
    auto pan = std::make_shared<platform::UIPanGestureRecognizer>(
        [this](platform::UIPanGestureRecognizer& p) { locationChange(p); });
    // Holds touches back from the button until it is clear that they are no drag, so moving the
    // window does not also press it.
    pan->delaysTouchesBegan = true;
    addGestureRecognizer(pan);
}

// Starts the rest delay anew and cancels one still pending, so that at most one is running. After
// the delay the window fades and slides partly off its side.
void PopWindow::changeColor() {
    if (restTimer_ != 0) platform::MainThread::Cancel(restTimer_);
    std::weak_ptr<PopWindow> weak = std::static_pointer_cast<PopWindow>(shared_from_this());
    restTimer_ = platform::MainThread::After(kRestDelaySeconds, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The timer has fired and its id is spent; zero keeps a later call from cancelling it.
        self->restTimer_ = 0;
        self->floatButton->frame = {0, 0, 50, 50};
        const CGRect f = self->frame;
        // Both sides leave 20 of the 50 points visible. On a 320-point screen the right side rests
        // at x = 300 and the left one at -30, which shows the points from 30 to 50.
        const double x = f.x > self->kScreenWidth / 2 ? self->kScreenWidth - 20 : -30;
        platform::UIViewAnimate(self, kRestSeconds, {.alpha = 0.2, .frame = CGRect{x, f.y, 50, f.height}});
    });
}

// Has to come before any direct change of position. Otherwise a pending rest or a running slide
// would move the window again under the finger or the open menu.
void PopWindow::StopAnimations() {
    if (restTimer_ != 0) platform::MainThread::Cancel(restTimer_);
    restTimer_ = 0;
    platform::UIViewStopAnimation(this);
}

void PopWindow::locationChange(platform::UIPanGestureRecognizer& pan) {
    if (show == 1) return;  // the open menu stays put
    StopAnimations();
    using State = platform::UIPanGestureRecognizer::State;
    const platform::CGPoint t = pan.translation();
    const double w = frame.width, h = frame.height;
    switch (pan.state) {
        case State::Began:
            // Remembers the centre at the start of the drag. The translation counts from that
            // start and not from the last event, so each change is computed from these values and
            // errors do not add up.
            lastX = float(frame.x + w / 2);
            lastY = float(frame.y + h / 2);
            alpha = 1.0;
            break;
        case State::Changed:
            // With a starting centre of 295, a translation of -100 and a width of 50, x becomes
            // 295 - 100 - 25 = 170.
            frame.x = lastX + t.x - w / 2;
            frame.y = lastY + t.y - h / 2;
            break;
        case State::Ended: {
            const double cx = frame.x + w / 2, cy = frame.y + h / 2;
            // The window docks at the side its centre is nearer to. On a 320-point screen a centre
            // at 170 lies beyond 160, so the centre goes to 295 and the frame to x = 270.
            const double x = cx > kScreenWidth / 2 ? kScreenWidth - w / 2 : w / 2;
            double y = cy;
            // The height is kept unless the window would stick out: on a 568-point screen a centre
            // at 560 is pulled back to 543 for a window 50 high.
            if (cy <= h / 2)
                y = h / 2;
            else if (cy >= kScreenHeight - h / 2)
                y = kScreenHeight - h / 2;
            platform::UIViewAnimate(shared_from_this(), kDockSeconds,
                                    {.frame = CGRect{x - w / 2, y - h / 2, frame.width, frame.height}});
            // The drag has cancelled the rest delay, so it is started again once the window is
            // docked.
            changeColor();
            break;
        }
        default:
            break;
    }
    platform::UIView::SetNeedsDisplay();
}

std::shared_ptr<PopWindow> PopWindow::initWithFramePopWindow(CGRect f, platform::UIViewController* c, bool l,
                                                             std::string token) {
    // The object must be owned by a shared pointer before the next calls, since both changeColor
    // and the check use shared_from_this. Without a controller the window is still made, but it is
    // in no view and opens nothing.
    auto button = std::make_shared<PopWindow>(f, c, l, std::move(token));
    if (c && c->view) c->view->addSubview(button);
    button->changeColor();
    button->setFloatButtonBackground();
    return button;
}

void PopWindow::setFloatButtonBackground() { Check(1); }

// Asks whether a phone is bound in order to choose the pictures. It changes nothing else, so a
// failure after the last attempt leaves the normal pictures in place.
void PopWindow::Check(int attempt) {
    std::weak_ptr<PopWindow> weak = std::static_pointer_cast<PopWindow>(shared_from_this());
    // The traces and the reply hold no token or password.
    platform::NSLog("1");
    QelnCommonApi::sharedInstance().checkPhone(
        accessToken_,
        [weak](const std::string& reply, const ReplyHeaders&) {
            platform::NSLog("2");
            platform::NSLog(reply);
            auto self = weak.lock();
            if (!self) return;
            // The raw reply is searched as text and not parsed, so either word anywhere in it
            // switches the button and the account icon to their unbound pictures.
            if (reply.find("failed") != std::string::npos || reply.find("unknown") != std::string::npos) {
                self->floatButton->setImage(SdkPicture("halvex_company_logo_nobind.png"));
                self->accountButton->setImage(SdkPicture("icon_ac_nobind.png"));
            }
        },
        [weak, attempt](const std::string&) {
            if (auto self = weak.lock(); self && attempt < kTries) self->Check(attempt + 1);
        });
}

void PopWindow::showPop() {
    // A tap may come while the window rests or slides. The animation is stopped and the opacity
    // restored first, since the positions set next are computed from the frame.
    StopAnimations();
    alpha = 1.0;
    if (show == 0) {
        // The value 1 also blocks dragging in locationChange until the menu is closed.
        show = 1;
        setPositionShow();
    } else {
        show = 0;
        setPositonHidden();
    }
    platform::UIView::SetNeedsDisplay();
}

void PopWindow::setPositionShow() {
    // The side is taken from the frame before it is widened and decides everything below.
    const bool right = frame.x > kScreenWidth / 2;
    (right ? leftBackground : rightBackground)->removeFromSuperview();
    if (right) {
        // On a 320-point screen the window becomes 170 to 320, with the menu in its first 100
        // points and the button in the last 50, so the button stays at the edge. On the left the
        // order is reversed, the button first and the menu from 50 on.
        frame = {kScreenWidth - 150, frame.y, 150, frame.height};
        ButtonBackground->frame = {0, 0, 100, 53};
        ButtonBackground->addSubview(rightBackground);
    } else {
        frame = {0, frame.y, 150, frame.height};
        floatButton->frame = {0, 0, 50, 50};
        ButtonBackground->frame = {50, 0, 100, 53};
        ButtonBackground->addSubview(leftBackground);
    }
    addSubview(ButtonBackground);
    serviceButton->frame = right ? CGRect{0, 0, 45, 50} : CGRect{10, 0, 45, 50};
    accountButton->frame = right ? CGRect{45, 0, 45, 50} : CGRect{55, 0, 45, 50};
    ButtonBackground->addSubview(serviceButton);
    ButtonBackground->addSubview(accountButton);
    if (right) floatButton->frame = {100, 0, 50, 50};
}

void PopWindow::setPositonHidden() {
    // The two menu buttons are children of this background and disappear with it.
    ButtonBackground->removeFromSuperview();
    // Tested on the widened frame: an open window on the right starts at the width minus 150,
    // which lies beyond the middle only on screens wider than 300 points. On 320 points, 170 > 160
    // holds.
    const bool right = frame.x > kScreenWidth / 2;
    frame = {right ? kScreenWidth - 50 : 0, frame.y, 50, frame.height};
    floatButton->frame = {0, 0, 50, 50};
    addSubview(floatButton);
    // The rest delay was cancelled when the menu was opened and starts again now.
    changeColor();
}

void PopWindow::Open(uint64_t page) {
    if (!controller) return;
    // The centre is made on the first opening and reused, so its shell and tab bar persist.
    // Orientation, token and page are handed over again each time.
    if (!centre.shell) centre = AccountCentre::Create();
    centre.Open(controller, landscape, accessToken_, page);
}

// The page numbers are the shell's page indexes: 0 for the contacts, 1 for the account.
void PopWindow::serviceClick() { Open(0); }
void PopWindow::accountClick() { Open(1); }

}  // namespace native
