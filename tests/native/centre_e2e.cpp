// The account centre end to end against the development account server:
// signed in through the saved-account screen, the floating button opens
// the centre, whose account page leads to the bind-phone and
// change-password screens, all driven by taps through the toolkit's hit
// testing and text typed into the on-screen keyboard.
#include <algorithm>

#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "native/AccountCentre.h"
#include "native/ImageCache.h"
#include "native/MoreGames.h"
#include "native/SignInScreens.h"
#include "platform/UIApplication.h"
#include "platform/ViewOverlay.h"

using namespace native;
using native::test::AccountDevServer;
using native::test::GameMessages;

namespace {

platform::UIView* Root() { return platform::UnityGetGLView(); }

template <typename T>
T* Shown() {
    for (T* v : Root()->FindAll<T>())
        if (v->isShownIn(Root())) return v;
    return nullptr;
}

void Tap(platform::UIView* view) {
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isShownIn(Root())) << view->name;
    platform::CGPoint c = view->convertPointToView({view->frame.width / 2, view->frame.height / 2}, nullptr);
    ASSERT_TRUE(platform::ViewOverlay::Tap(c)) << "nothing of the toolkit at " << c.x << "," << c.y;
}

void Type(platform::UITextField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    Tap(field);
    auto kb = engine::TouchScreenKeyboard::current();
    ASSERT_TRUE(kb && kb->active());
    kb->SetText("");
    kb->Type(text);
    platform::UITextField::SyncKeyboard();
    EXPECT_EQ(field->text(), text);
}

bool Toasted(const std::string& text) { return native::test::ToastShown(text); }

struct CentreTest : ::testing::Test {
    void SetUp() override {
        ASSERT_GT(server.port, 0) << server.firstLine;
        ASSERT_TRUE(native::test::Launch(sandbox, server));
        InstallSignInScreens();
        platform::ProgressHUD::ClearShownLabels();
    }
    void TearDown() override {
        // The shared downloader's workers write the pictures they fetched
        // into the disk cache after their views have them: a test that
        // ended while one still wrote left it running into the program's
        // exit, past the crypto library's own clean-up.
        native::QelnAsyncImageDownloader::sharedImageDownloader().waitUntilIdle();
        platform::NSTimer::SetManualTimers(false);
        platform::UIAlertView::DismissAll();
        engine::TouchScreenKeyboard::CloseAll();
        for (const auto& secret : secrets)
            for (const auto& line : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    void RegisterOnServer(const std::string& user, const std::string& password) {
        bool done = false;
        QelnCommonApi::sharedInstance().normalRegister(
            user, QelnSdkMd5::md5(password), [&](const std::string&, const ReplyHeaders&) { done = true; },
            [&](const std::string&) { done = true; });
        ASSERT_TRUE(native::test::Pump([&] { return done; }));
    }
    // Signs the stored account in; the floating button appears.
    PopWindow* SignIn() {
        Plugin_Init();
        Plugin_Login();
        auto* saved = Shown<QelnDefaultLogin>();
        if (!saved) return nullptr;
        for (auto* b : saved->FindAll<platform::UIButton>())
            if (b->currentTitle() == "登录" && b->isShownIn(Root())) Tap(b);
        EXPECT_TRUE(native::test::Pump([&] { return Shown<PopWindow>() != nullptr; }, 20))
            << native::test::Describe(log, messages);
        native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
        platform::UIAlertView::DismissAll();
        return Shown<PopWindow>();
    }
    // Signs in and opens the centre's account page from the floating button.
    void OpenAccountPage() {
        auto* button = SignIn();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(
            native::test::Pump([&] { return button->alpha == 0.2 && !platform::UIViewIsAnimating(button); }, 5));
        // The resting logo lies 30 points beyond the right edge: tapped
        // where it shows.
        ASSERT_TRUE(platform::ViewOverlay::Tap(button->floatButton->convertPointToView({10, 25}, nullptr)));
        EXPECT_EQ(button->show, 1);
        EXPECT_EQ(button->frame.x, button->kScreenWidth - 150);
        Tap(button->accountButton.get());
        ASSERT_NE(button->centre.shell, nullptr);
        centre = button->centre.shell.get();
        ASSERT_TRUE(centre->view->isShownIn(Root()));
        ASSERT_EQ(centre->currentPage(), centre->accountController.get());
        EXPECT_EQ(centre->blueBar->superview(), centre->accountContainer.get());
    }

    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    GameMessages messages;
    AccountDevServer server;
    std::vector<std::string> secrets;
    QelnSettingViewController* centre = nullptr;
};

}  // namespace

TEST_F(CentreTest, BindingAPhoneRequestsACodeCountsDownAndBindsWithIt) {
    RegisterOnServer("player21", "oldpass1");
    QelnSdkImp::sharedInstance().addUser("player21", "oldpass1", "0", "0");
    secrets = {"oldpass1"};
    OpenAccountPage();
    ASSERT_NE(centre, nullptr);
    auto* page = centre->accountController.get();
    // The tabs switch pages; the swipe data source has two pages only.
    Tap(centre->serviceContainer.get());
    EXPECT_EQ(centre->currentPage(), centre->serviceViewController.get());
    EXPECT_EQ(centre->pageIndex, 0u);
    // Its contacts were asked for; the call button dials the client's
    // own hotline after the confirmation.
    // (The request travels on its own thread: the server may see it a
    // moment after the tap.)
    EXPECT_TRUE(native::test::Pump([&] { return !server.Requests("game/support").empty(); }));
    ASSERT_TRUE(native::test::Pump([&] { return centre->serviceViewController->callButton != nullptr; }));
    // The contacts the development server sends; the underlined group
    // number takes its tap and opens nothing.
    auto* service = centre->serviceViewController.get();
    EXPECT_EQ(service->qq, "800012345");
    EXPECT_EQ(service->qqgroup, "123456789");
    EXPECT_EQ(service->phone, "4008123123");
    EXPECT_TRUE(log.Contains("obj {")) << log.LineWith("obj");
    const size_t openedBefore = platform::UIApplication::sharedApplication().openedURLs().size();
    Tap(service->panel->FindNamed("qqgroup"));
    EXPECT_TRUE(log.Contains("qqgrouptouch"));
    EXPECT_EQ(platform::UIApplication::sharedApplication().openedURLs().size(), openedBefore);
    const size_t opened = platform::UIApplication::sharedApplication().openedURLs().size();
    for (int answer : {0, 1}) {
        Tap(centre->serviceViewController->callButton.get());
        auto alerts = platform::UIAlertView::VisibleAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        auto box = alerts[0]->ButtonRectsIn(platform::UIScreen::bounds())[size_t(answer)];
        EXPECT_TRUE(platform::ViewOverlay::Tap({box.x + 5, box.y + 5}));
    }
    auto urls = platform::UIApplication::sharedApplication().openedURLs();
    ASSERT_EQ(urls.size(), opened + 1);
    EXPECT_EQ(urls.back(), std::string("tel://") + ServiceViewController::kServiceHotline);
    // A drag across the centre turns its pages; there is no page before the
    // first and none after the last, and a short or mostly upright drag
    // turns nothing.
    const auto screen = platform::UIScreen::bounds();
    const double y = screen.height - 40;
    auto drag = [&](double dx, double dy) {
        EXPECT_TRUE(platform::ViewOverlay::Drag({screen.width / 2, y}, {screen.width / 2 + dx, y + dy}));
    };
    drag(200, 0);
    EXPECT_EQ(centre->currentPage(), centre->serviceViewController.get());
    drag(-30, 0);
    drag(-60, -100);
    EXPECT_EQ(centre->currentPage(), centre->serviceViewController.get());
    drag(-200, 0);
    EXPECT_EQ(centre->currentPage(), page);
    EXPECT_EQ(centre->pageIndex, 1u);
    drag(-200, 0);
    EXPECT_EQ(centre->currentPage(), page);

    // A check the service refuses shows its error and opens nothing; a null
    // error entry is a refusal too, even beside "ok".
    server.Fault("user/check_phone", "error", "unset_phone");
    Tap(page->bindPhoneRow.get());
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("未绑定手机"); }));
    EXPECT_EQ(page->bindPhoneViewController, nullptr);
    platform::MainThread::RunFor(1.2);
    server.Fault("user/check_phone", "nullerror", "");
    Tap(page->bindPhoneRow.get());
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("内部错误"); }));
    EXPECT_FALSE(Toasted("已经绑定过手机"));
    EXPECT_EQ(page->bindPhoneViewController, nullptr);
    platform::MainThread::RunFor(1.2);
    // Not bound ("ok" 0): the binding screen.
    Tap(page->bindPhoneRow.get());
    ASSERT_TRUE(native::test::Pump([&] { return page->bindPhoneViewController != nullptr; }));
    auto* bind = page->bindPhoneViewController.get();
    ASSERT_TRUE(bind->view->isShownIn(Root()));
    platform::NSTimer::SetManualTimers(true);
    Tap(bind->verifyButton.get());  // no number typed: nothing sent
    EXPECT_TRUE(Toasted("请输入手机号"));
    Type(bind->phoneNumberField.get(), "13800000021");
    // A touch on the form's background ends the editing.
    ASSERT_TRUE(bind->phoneNumberField->isFirstResponder());
    // (The panel beside the cancel button.)
    EXPECT_TRUE(platform::ViewOverlay::Tap(
        bind->cancelButton->convertPointToView({bind->cancelButton->frame.width + 20, 12}, nullptr)));
    EXPECT_FALSE(bind->phoneNumberField->isFirstResponder());
    Tap(bind->verifyButton.get());
    ASSERT_TRUE(native::test::Pump([&] { return bind->buttonTimer != nullptr; }));
    EXPECT_TRUE(Toasted("获取验证码成功"));
    EXPECT_EQ(bind->verifyButton->currentTitle(), "60秒");
    auto sends = server.Requests("user/bind_phone");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].get("phone").stringValue(), "13800000021");
    Tap(bind->verifyButton.get());  // counting down: nothing sent
    platform::MainThread::RunFor(0.2);
    EXPECT_EQ(server.Requests("user/bind_phone").size(), 1u);
    bind->buttonTimer->fire();
    EXPECT_EQ(bind->verifyButton->currentTitle(), "59秒");

    Type(bind->verifyField.get(), "000000");  // a wrong code
    Tap(bind->okButton.get());
    platform::ProgressHUD* waiting = bind->process.get();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->labelText, "验证中");
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("错误的请求"); }));
    // The refusal shows in the waiting overlay itself.
    EXPECT_EQ(bind->process.get(), waiting);
    EXPECT_EQ(waiting->labelText, "错误的请求");
    platform::MainThread::RunFor(1.2);
    Type(bind->verifyField.get(), "123456");
    Tap(bind->okButton.get());
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("绑定成功"); }));
    EXPECT_EQ(server.Requests("user/active_phone").size(), 2u);
    EXPECT_TRUE(bind->view->isShownIn(Root()));  // stays open

    // Back to the account page; the phone check now finds it bound.
    native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
    platform::MainThread::RunFor(0.2);  // the waiting overlay has gone
    Tap(bind->cancelButton.get());
    EXPECT_FALSE(bind->view->isShownIn(Root()));
    EXPECT_EQ(bind->verifyButton->currentTitle(), "获取验证码");
    EXPECT_EQ(bind->buttonTimer, nullptr);
    platform::MainThread::RunFor(2.2);
    Tap(page->bindPhoneRow.get());
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("已经绑定过手机"); }));
    EXPECT_EQ(page->process->mode, platform::ProgressHUD::Mode::CustomView);
    EXPECT_FALSE(bind->view->isShownIn(Root()));
    Tap(centre->leftBarButtonItem.get());
    EXPECT_FALSE(centre->view->isShownIn(Root()));
}

TEST_F(CentreTest, ChangingThePasswordAsksForTheOldOneAndStoresTheNewOneOnlyWhenAccepted) {
    RegisterOnServer("player22", "oldpass1");
    QelnSdkImp::sharedInstance().addUser("player22", "oldpass1", "0", "0");
    secrets = {"oldpass1", "wrongold", "newpass22"};
    OpenAccountPage();
    ASSERT_NE(centre, nullptr);
    auto* page = centre->accountController.get();
    Tap(page->changePasswordRow.get());
    auto* change = page->changePasswordController.get();
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(change->view->isShownIn(Root()));
    // Nothing is filled in from the store.
    EXPECT_EQ(change->oldPasswordField->text(), "");
    EXPECT_TRUE(change->oldPasswordField->secureTextEntry);

    struct Case {
        const char* old;
        const char* fresh;
        const char* confirm;
        const char* notice;
    };
    const Case cases[] = {
        {"", "newpass22", "newpass22", "当前密码不能为空"},
        {"oldpass1", "", "", "新密码不能为空"},
        {"oldpass1", "newpass22", "", "确认密码不能为空"},
        {"oldpass1", "short", "short", "新密码长度不合法"},
        {"oldpass1", "abc", "abd", "新密码长度不合法"},
        {"oldpass1", "123456789012345678901", "123456789012345678901", "新密码长度不合法"},
        {"oldpass1", "newpass22", "NEWPASS22", "请确认两次密码输入是否一至"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangePasswordViewController::CheckInput(c.old, c.fresh, c.confirm).value_or(""), c.notice)
            << c.fresh;
    EXPECT_FALSE(ChangePasswordViewController::CheckInput("x", "12345678901234567890", "12345678901234567890"));

    Tap(change->okButton.get());
    EXPECT_TRUE(Toasted("当前密码不能为空"));
    EXPECT_TRUE(server.Requests("user/change_password").empty());

    // A wrong current password: the server refuses, the store keeps the old one.
    Type(change->oldPasswordField.get(), "wrongold");
    // A touch on the form's background ends the editing.
    ASSERT_TRUE(change->oldPasswordField->isFirstResponder());
    EXPECT_TRUE(platform::ViewOverlay::Tap(
        change->cancelButton->convertPointToView({change->cancelButton->frame.width + 20, 12}, nullptr)));
    EXPECT_FALSE(change->oldPasswordField->isFirstResponder());
    Type(change->nowPasswordField.get(), "newpass22");
    Type(change->nowConfirmPasswordField.get(), "newpass22");
    Tap(change->okButton.get());
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("用户名或者密码错误"); }));
    EXPECT_EQ(QelnDataBase().getTestList().at(0).password, "oldpass1");
    EXPECT_TRUE(change->view->isShownIn(Root()));

    // A reply that is JSON but not an object, or whose error entry is null:
    // the internal error.
    for (const char* fault : {"array", "nullerror"}) {
        server.Fault("user/change_password", fault, "");
        platform::MainThread::RunFor(1.2);
        Tap(change->okButton.get());
        ASSERT_TRUE(native::test::Pump([&] { return Toasted("内部错误"); })) << fault;
        EXPECT_EQ(QelnDataBase().getTestList().at(0).password, "oldpass1");
    }

    // A dropped request (twice: both attempts) leaves the store alone too.
    server.Fault("user/change_password", "drop", "", 2);
    platform::MainThread::RunFor(1.2);  // the refusal's notice and the spinner have gone
    Type(change->oldPasswordField.get(), "oldpass1");
    Tap(change->okButton.get());
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("网络不太好，请重试！！！"); }, 15));
    EXPECT_EQ(QelnDataBase().getTestList().at(0).password, "oldpass1");

    Tap(change->okButton.get());
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("修改成功"); }));
    native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
    auto sent = server.Requests("user/change_password").back();
    EXPECT_EQ(sent.get("old_password").stringValue(), QelnSdkMd5::md5("oldpass1"));
    EXPECT_EQ(sent.get("new_password").stringValue(), QelnSdkMd5::md5("newpass22"));
    EXPECT_EQ(QelnDataBase().getTestList().at(0).password, "newpass22");
    ASSERT_TRUE(native::test::Pump([&] { return !change->view->isShownIn(Root()); }));
    EXPECT_TRUE(centre->view->isShownIn(Root()));
    // The centre's back button closes it.
    Tap(centre->leftBarButtonItem.get());
    EXPECT_FALSE(centre->view->isShownIn(Root()));
}

TEST_F(CentreTest, TheFloatingButtonFollowsADragDocksToTheNearerEdgeAndShowsTheUnboundPhone) {
    RegisterOnServer("player23", "oldpass1");
    QelnSdkImp::sharedInstance().addUser("player23", "oldpass1", "0", "0");
    auto* button = SignIn();
    ASSERT_NE(button, nullptr);
    const double w = button->kScreenWidth, h = button->kScreenHeight;
    // No phone bound: the reminder pictures.
    ASSERT_TRUE(
        native::test::Pump([&] { return button->floatButton->currentImage().find("nobind") != std::string::npos; }));
    // The check's traces, then its reply.
    const auto lines = log.lines();
    const auto one = std::find(lines.begin(), lines.end(), "1"), two = std::find(lines.begin(), lines.end(), "2");
    ASSERT_NE(two, lines.end());
    EXPECT_LT(one, two);
    EXPECT_TRUE(
        std::any_of(two, lines.end(), [](const std::string& l) { return l.find("failed") != std::string::npos; }));
    // Where the resting logo shows: its inner 20 points.
    auto grabX = [&] { return button->frame.x < 0 ? 40.0 : 10.0; };
    EXPECT_NE(button->accountButton->currentImage().find("nobind"), std::string::npos);
    auto logo = [&] { return button->floatButton->convertPointToView({grabX(), 25}, nullptr); };
    // Resting, half a second after the slide began: 30 points beyond the edge, faded.
    auto rested = [&] {
        return native::test::Pump([&] { return button->alpha == 0.2 && !platform::UIViewIsAnimating(button); }, 5);
    };
    ASSERT_TRUE(rested());
    EXPECT_DOUBLE_EQ(button->frame.x, w - 20);
    struct Case {
        platform::CGPoint drop;  // where the logo's grab point is released
        double x, y;             // the docked centre
    };
    const Case cases[] = {
        {{w / 2 - 40, 200}, 25, 200},        // left of the middle: the left edge at that height
        {{w / 2 + 60, 5}, w - 25, 25},       // over the top: the top corner
        {{w / 2 - 100, h - 2}, 25, h - 25},  // below the bottom: the bottom corner
    };
    for (const auto& c : cases) {
        const platform::CGPoint from = logo();
        ASSERT_TRUE(platform::ViewOverlay::Drag(from, c.drop));
        EXPECT_DOUBLE_EQ(button->alpha, 1.0) << "not resting while it docks";
        ASSERT_TRUE(rested());
        const double cy = button->frame.y + 25;
        if (c.x < w / 2) {
            EXPECT_DOUBLE_EQ(button->frame.x, -30) << c.drop.x;  // docked left, then rested
        } else {
            EXPECT_DOUBLE_EQ(button->frame.x, w - 20) << c.drop.x;
        }
        EXPECT_DOUBLE_EQ(cy, c.y) << c.drop.y;
        EXPECT_EQ(button->show, 0);  // a drag is not a tap
    }
    // A tap while the resting slide is pending cancels it and opens the menu at once.
    ASSERT_TRUE(platform::ViewOverlay::Drag(logo(), {w / 2 - 40, 200}));
    ASSERT_TRUE(native::test::Pump([&] { return !platform::UIViewIsAnimating(button); }, 5));
    ASSERT_TRUE(platform::ViewOverlay::Tap(button->floatButton->convertPointToView({25, 25}, nullptr)));
    ASSERT_EQ(button->show, 1);
    EXPECT_DOUBLE_EQ(button->alpha, 1.0);
    native::test::Pump([] { return false; }, 1.2);
    EXPECT_DOUBLE_EQ(button->alpha, 1.0) << "the cancelled slide never runs";
    EXPECT_DOUBLE_EQ(button->frame.x, 0);
    // With the menu open a drag moves nothing.
    button->showPop();
    ASSERT_TRUE(rested());
    ASSERT_TRUE(platform::ViewOverlay::Tap(logo()));
    ASSERT_EQ(button->show, 1);
    const platform::CGRect open = button->frame;
    EXPECT_DOUBLE_EQ(open.x, 0);  // docked left: the menu opens to the right of the logo
    ASSERT_TRUE(platform::ViewOverlay::Drag(button->floatButton->convertPointToView({25, 25}, nullptr), {100, 100}));
    EXPECT_EQ(button->frame, open);
}

TEST_F(CentreTest, BindingAnEmailChecksForAnAtSignAndTheCheckThenFindsItBound) {
    RegisterOnServer("player24", "oldpass1");
    QelnSdkImp::sharedInstance().addUser("player24", "oldpass1", "0", "0");
    // Contacts without their object: each shows as an absent value's text.
    server.Fault("game/support", "omit", "support");
    OpenAccountPage();
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(native::test::Pump([&] { return centre->serviceViewController->callButton != nullptr; }));
    EXPECT_EQ(centre->serviceViewController->qq, "(null)");
    EXPECT_EQ(centre->serviceViewController->phone, "(null)");
    auto* page = centre->accountController.get();
    Tap(page->bindEmailRow.get());
    ASSERT_TRUE(native::test::Pump([&] { return page->bindEmailViewController != nullptr; }));
    auto* mail = page->bindEmailViewController.get();
    ASSERT_TRUE(mail->view->isShownIn(Root()));
    struct Case {
        const char* text;
        const char* notice;
    };
    for (const Case& c : {Case{"", "请输入邮箱"}, Case{"  player24.example", "请输入正确的邮箱的地址"}}) {
        if (*c.text) Type(mail->phoneNumberField.get(), c.text);
        Tap(mail->okButton.get());
        EXPECT_TRUE(Toasted(c.notice)) << c.text;
        platform::MainThread::RunFor(1.2);
    }
    EXPECT_TRUE(server.Requests("user/bind_email").empty());
    Type(mail->phoneNumberField.get(), "player24@example.com");
    Tap(mail->okButton.get());
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("请尽快到邮箱绑定你的帐号"); }));
    EXPECT_EQ(server.Requests("user/bind_email").at(0).get("email").stringValue(), "player24@example.com");
    EXPECT_TRUE(mail->view->isShownIn(Root()));  // stays open
    // The success's overlay shows the next plain message, picture and all.
    platform::ProgressHUD* shown = mail->process.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->mode, platform::ProgressHUD::Mode::CustomView);
    Type(mail->phoneNumberField.get(), "");
    Tap(mail->okButton.get());
    EXPECT_EQ(mail->process.get(), shown);
    EXPECT_EQ(shown->labelText, "请输入邮箱");
    EXPECT_EQ(shown->mode, platform::ProgressHUD::Mode::CustomView);
    // A touch on the form's background ends the editing.
    Type(mail->phoneNumberField.get(), "player24@example.com");
    EXPECT_TRUE(platform::ViewOverlay::Tap(
        mail->cancelButton->convertPointToView({mail->cancelButton->frame.width + 20, 12}, nullptr)));
    EXPECT_FALSE(mail->phoneNumberField->isFirstResponder());
    platform::MainThread::RunFor(2.2);
    Tap(mail->cancelButton.get());
    EXPECT_FALSE(mail->view->isShownIn(Root()));
    Tap(page->bindEmailRow.get());
    ASSERT_TRUE(native::test::Pump([&] { return Toasted("已经绑定过邮箱"); }));
    EXPECT_FALSE(mail->view->isShownIn(Root()));
}

TEST_F(CentreTest, TheOtherGamesListShowsTheServersGamesAndOpensTheirLinksOnly) {
    auto list = std::make_shared<MoreGameViewController>(true, "token");
    platform::UnityGetGLViewController()->presentViewController(list, false);
    ASSERT_TRUE(native::test::Pump([&] { return list->shopList->visibleCells().size() == 2; }));
    auto* second = dynamic_cast<MoreTableViewCell*>(list->shopList->visibleCells()[1].get());
    ASSERT_NE(second, nullptr);
    // The icons the server names are fetched and shown.
    ASSERT_TRUE(native::test::Pump([&] {
        for (const auto& cell : list->shopList->visibleCells())
            if (!dynamic_cast<MoreTableViewCell&>(*cell).icon->image) return false;
        return true;
    }));
    EXPECT_EQ(second->icon->image->width(), 180);
    EXPECT_EQ(second->title->text, "海岛物语");
    EXPECT_EQ(second->detial->text, "游戏简介：开发用的第二个游戏。");
    // "4,9": the kp picture, then an empty slot.
    ASSERT_EQ(second->typeImageView->subviews().size(), 2u);
    auto* kind = dynamic_cast<platform::UIImageView*>(second->typeImageView->subviews()[0].get());
    auto* unknown = dynamic_cast<platform::UIImageView*>(second->typeImageView->subviews()[1].get());
    EXPECT_EQ(kind->imagePath, std::string(kSdkBundle) + "kp.png");
    EXPECT_EQ(unknown->frame.x, 44);
    EXPECT_TRUE(unknown->imagePath.empty());

    const size_t opened = platform::UIApplication::sharedApplication().openedURLs().size();
    second->lbdhbutton->sendActionsForControlEvents(platform::UIControlEvent::TouchUpInside);
    EXPECT_EQ(platform::UIApplication::sharedApplication().openedURLs().size(), opened) << "the second does nothing";
    second->djxzbutton->sendActionsForControlEvents(platform::UIControlEvent::TouchUpInside);
    second->gfjsbutton->sendActionsForControlEvents(platform::UIControlEvent::TouchUpInside);
    auto urls = platform::UIApplication::sharedApplication().openedURLs();
    ASSERT_EQ(urls.size(), opened + 2);
    EXPECT_EQ(urls[opened],
              "itms-services://?action=download-manifest&url=https://games.example.com/haidao/manifest.plist");
    EXPECT_EQ(urls[opened + 1], "https://games.example.com/haidao");

    // A reload of another list reuses the cells and refills them.
    list->OnReply(R"({"code":"0","msg":[{"name":"一","type":"2"}]})");
    ASSERT_EQ(list->shopList->visibleCells().size(), 1u);
    auto* first = dynamic_cast<MoreTableViewCell*>(list->shopList->visibleCells()[0].get());
    EXPECT_EQ(first->detial->text, "游戏简介：(null)") << "a game without an introduction";
    ASSERT_EQ(first->typeImageView->subviews().size(), 1u);
    EXPECT_EQ(dynamic_cast<platform::UIImageView*>(first->typeImageView->subviews()[0].get())->imagePath,
              std::string(kSdkBundle) + "dz.png");

    // Other replies leave the list as it was.
    list->OnReply(R"({"code":1,"msg":"维护中"})");
    EXPECT_TRUE(Toasted("维护中"));
    list->OnReply("not json");
    EXPECT_EQ(list->shopList->visibleCells().size(), 1u);
    list->OnReply("[1,2,3]");  // no keys to read
    EXPECT_TRUE(Toasted("解析错误"));
    EXPECT_EQ(list->shopList->visibleCells().size(), 1u);
    list->backView();
    EXPECT_EQ(platform::UnityGetGLViewController()->presentedViewController(), nullptr);
}

TEST_F(CentreTest, TheOtherGamesListTriesThreeTimesThenSaysTheServerFailed) {
    server.Fault("game/get_list", "drop", {}, 3);
    auto list = std::make_shared<MoreGameViewController>(false, "token");
    platform::UnityGetGLViewController()->presentViewController(list, false);
    ASSERT_TRUE(native::test::Pump([] { return Toasted("服务器错误"); }));
    EXPECT_EQ(list->shopList->rowCount(), 0);
    auto labels = platform::ProgressHUD::ShownLabels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "服务器错误"), 1);
    list->backView();
}
