// The sign-in screens end to end against the development account server,
// driven as a player would: taps through the view toolkit's hit testing
// (ViewOverlay::Tap at a control's centre) and text typed into the
// on-screen keyboard that a tapped field opens.
#include <regex>

#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "native/QelnDataBase.h"
#include "native/SignInChain.h"
#include "native/SignInScreens.h"
#include "platform/UIApplication.h"
#include "platform/ViewOverlay.h"

using namespace native;
using native::test::AccountDevServer;
using native::test::GameMessages;

namespace {

// The screens are looked for below the game's GL view. The tests only borrow the pointer.
platform::UIView* ScreensE2eRoot() { return platform::UnityGetGLView(); }

// Gives the first view of the type that is really shown, since a hidden one may still be in the
// tree. Null means that no such screen is up, and the tests use that as proof that one has closed.
// Derived types are found too: a search for QelnForgetView also finds the e-mail form.
template <typename T>
T* ScreensE2eShown() {
    for (T* v : ScreensE2eRoot()->FindAll<T>())
        if (v->isShownIn(ScreensE2eRoot())) return v;
    return nullptr;
}

// A tap at the centre of the view, where the player sees it.
void ScreensE2eTap(platform::UIView* view) {
    // A failed ASSERT leaves only this helper and the calling test goes on. Tests that use the
    // pointer afterwards assert it themselves.
    ASSERT_NE(view, nullptr);
    // With nullptr as the target the point is given in the coordinates that the overlay's hit
    // testing uses.
    platform::CGPoint c = view->convertPointToView({view->frame.width / 2, view->frame.height / 2}, nullptr);
    // The tap goes to whatever lies on top at that point. True only says that something of the
    // toolkit took it, not that it was the wanted view, so a covering overlay must be gone before
    // a test taps.
    ASSERT_TRUE(platform::ViewOverlay::Tap(c)) << "nothing of the toolkit at " << c.x << "," << c.y;
}

// Several screens have a button with the same title, such as "登录", so the search starts from one
// screen and skips buttons that are not shown. Null makes the following tap fail.
platform::UIButton* ButtonTitled(platform::UIView* in, const std::string& title) {
    for (auto* b : in->FindAll<platform::UIButton>())
        if (b->currentTitle() == title && b->isShownIn(ScreensE2eRoot())) return b;
    return nullptr;
}

// Taps the field and types into the keyboard it opened.
void ScreensE2eType(platform::UITextField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    ScreensE2eTap(field);
    auto kb = engine::TouchScreenKeyboard::current();
    ASSERT_TRUE(kb && kb->active());
    // The keyboard may open with the field's present text. It is emptied first, so the typed text
    // replaces the old and is not added to it.
    kb->SetText("");
    kb->Type(text);
    // Brings the typed text into the field now, so it can be checked without running the main
    // thread.
    platform::UITextField::SyncKeyboard();
    EXPECT_EQ(field->text(), text);
}

bool ScreensE2eToasted(const std::string& text) { return native::test::ToastShown(text); }

// Sandbox, log and server are new for each test. A test opens the first screen, drives it by taps,
// and then compares three things: the requests the server received, the messages the game got and
// the accounts saved on the device.
struct ScreensTest : ::testing::Test {
    void SetUp() override {
        // Without a port the server has not started. Its first line of output is shown as the
        // reason.
        ASSERT_GT(server.port, 0) << server.firstLine;
        ASSERT_TRUE(native::test::Launch(sandbox, server));
        InstallSignInScreens();
        // Messages shown during the launch are forgotten, so a toast check sees only what the test
        // itself caused.
        platform::ProgressHUD::ClearShownLabels();
    }
    void TearDown() override {
        // Timer mode, alerts and keyboard are shared by the whole process. They are reset here
        // even when a test stops early.
        platform::NSTimer::SetManualTimers(false);
        platform::UIAlertView::DismissAll();
        engine::TouchScreenKeyboard::CloseAll();
        // No typed password or code ever reached the log.
        for (const auto& secret : secrets)
            for (const auto& line : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // The launch's first screen, when it is a T.
    template <typename T>
    T* FirstScreen() {
        // The screen depends on the device's accounts: QelnQuickLogin with an empty store and
        // QelnDefaultLogin with a saved one. Asking for the wrong type gives null.
        Plugin_Init();
        Plugin_Login();
        return ScreensE2eShown<T>();
    }
    // The game got its n-th code 2 (signed in) and the requests are done.
    ::testing::AssertionResult SignedIn(size_t n = 1) {
        // n counts from the start of the test and not from the last call. The second sign-in of a
        // test therefore waits with n = 2.
        if (!native::test::Pump([&] { return messages.WithCode(2).size() >= n; }, 20))
            return ::testing::AssertionFailure() << native::test::Describe(log, messages);
        // Code 2 may arrive while requests are still running. They are awaited so that the request
        // counts read next are final.
        Idle();
        return ::testing::AssertionSuccess();
    }
    // The result of the wait is dropped: if requests are still open when it times out, the
    // caller's own checks have to notice.
    void Idle() {
        native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
    }
    // Taps the button titled `button` on the view and expects the toast.
    void ExpectToastAfterTapping(platform::UIView* view, const char* button, const char* toast) {
        // Cleared right before the tap, so the same text from an earlier step cannot pass for a
        // new message.
        platform::ProgressHUD::ClearShownLabels();
        ScreensE2eTap(ButtonTitled(view, button));
        EXPECT_TRUE(ScreensE2eToasted(toast)) << toast;
    }
    // An account on the server (not on the device).
    void RegisterOnServer(const std::string& name, const std::string& password) {
        bool done = false;
        // The password goes out as its MD5, in the form in which the login screens send it later.
        // Both callbacks end the wait, so a refused registration shows only at the login that
        // follows.
        QelnCommonApi::sharedInstance().normalRegister(
            name, QelnSdkMd5::md5(password), [&](const std::string&, const ReplyHeaders&) { done = true; },
            [&](const std::string&) { done = true; });
        ASSERT_TRUE(native::test::Pump([&] { return done; }));
    }
    // An account on the server and saved on the device.
    void SavedAccount(const std::string& name, const std::string& password) {
        // The macro stops this helper if the registration did not finish, since an ASSERT inside a
        // called function does not do so by itself.
        ASSERT_NO_FATAL_FAILURE(RegisterOnServer(name, password));
        // The device stores the plain password while the server was given its MD5.
        QelnSdkImp::sharedInstance().addUser(name, password, "0", "0");
    }

    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    GameMessages messages;
    AccountDevServer server;
    // Texts that no log line may contain. TearDown compares them with the log of the whole test,
    // so one may be added late, even at the end. An empty text would be found in every line and
    // must not be added.
    std::vector<std::string> secrets;
};

}  // namespace

TEST_F(ScreensTest, QuickPlayFromAnEmptyStoreEndsWithCodeTwoAndRegistersOneGuest) {
    // No account is saved in the new sandbox, so the quick-login screen comes first.
    auto* quick = FirstScreen<QelnQuickLogin>();
    ASSERT_NE(quick, nullptr);
    platform::UIButton* play = ButtonTitled(quick, "快速登录");
    // The guest registration's overlay takes the touches; once it has its
    // answer the overlay goes, and quick play pressed again while the guest
    // is being signed in registers no second guest.
    server.Fault("user/me", "delay", "2500");
    ScreensE2eTap(play);
    // The request for the user id follows the guest's registration. Once it has arrived, the
    // delayed answer leaves time for the second press during the sign-in.
    ASSERT_TRUE(native::test::Pump([&] { return !server.Requests("user/me").empty(); }));
    EXPECT_FALSE(quick->SHOWPROCESS());
    ASSERT_TRUE(native::test::Pump([&] { return !quick->process->isShown(); }));
    ScreensE2eTap(play);
    ASSERT_TRUE(SignedIn());
    auto codeTwo = messages.WithCode(2);
    ASSERT_EQ(codeTwo.size(), 1u);
    // The message must match as a whole: a token of 40 hexadecimal digits followed by a user id
    // made of digits only.
    EXPECT_TRUE(std::regex_match(codeTwo[0], std::regex("2;r=morvakapp&token=[0-9a-f]{40}&userId=[0-9]+")))
        << codeTwo[0];
    // Two presses, but one registration and one guest login: the second press started nothing new.
    EXPECT_EQ(server.Requests("oauth2/fast_register_v04").size(), 1u);
    EXPECT_EQ(server.Requests("data/login").size(), 1u);
    EXPECT_EQ(ScreensE2eShown<QelnQuickLogin>(), nullptr);  // closed
    // The guest alert is up; its button closes it.
    auto alerts = platform::UIAlertView::VisibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    // The rectangle of the alert's first button. The tap goes five points inside its corner.
    auto box = alerts[0]->ButtonRectsIn(platform::UIScreen::bounds())[0];
    EXPECT_TRUE(platform::ViewOverlay::Tap({box.x + 5, box.y + 5}));
    EXPECT_TRUE(platform::UIAlertView::VisibleAlerts().empty());
}

TEST_F(ScreensTest, RegistrationRefusesEachBrokenRuleOnceAndThenSignsIn) {
    auto* quick = FirstScreen<QelnQuickLogin>();
    ASSERT_NE(quick, nullptr);
    ScreensE2eTap(ButtonTitled(quick, "注册"));
    auto* reg = ScreensE2eShown<QelnRegisterView>();
    ASSERT_NE(reg, nullptr);
    struct Case {
        const char* name;
        const char* password;
        const char* second;
        const char* toast;
    };
    // Each row breaks one rule and keeps those before it, so the message belongs to that rule.
    // "-123456" has seven characters and is refused as a number, sign included. "play1" and
    // "12345" have five characters where six are needed. The last pair differs only in the case of
    // one letter.
    const Case cases[] = {
        {"", "secret1", "secret1", "用户名为空"},
        {"abc 123", "secret1", "secret1", "用户名中不能有空格"},
        {"player01", "", "", "密码为空"},
        {"-123456", "secret1", "secret1", "账户不能为纯数字"},
        {"play1", "secret1", "secret1", "账户长度为6到20位"},
        {"player01", "12345", "12345", "密码长度为6到20位"},
        {"player01", "secret1", "Secret1", "对不起你两次输入的密码不匹配"},
    };
    for (const Case& c : cases) {
        // The refused rows set the fields directly. Only the accepted registration below goes
        // through the keyboard.
        reg->username->setText(c.name);
        reg->password->setText(c.password);
        reg->secondPassword->setText(c.second);
        ExpectToastAfterTapping(reg, "注册", c.toast);
    }
    // All seven refusals were made on the device, before any request.
    EXPECT_TRUE(server.Requests("oauth2/register").empty());
    secrets = {"s3cretPass"};
    ScreensE2eType(reg->username.get(), "player01");
    ScreensE2eType(reg->password.get(), "s3cretPass");
    ScreensE2eType(reg->secondPassword.get(), "s3cretPass");
    ScreensE2eTap(ButtonTitled(reg, "注册"));
    ASSERT_TRUE(SignedIn());
    auto sent = server.Requests("oauth2/register");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].get("username").stringValue(), "player01");
    // Registering does not sign in by itself: a login with the new account follows, again with the
    // MD5 of the password.
    auto logins = server.Requests("oauth2/login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].get("password").stringValue(), QelnSdkMd5::md5("s3cretPass"));
    auto saved = QelnDataBase().getTestList();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].username, "player01");
    EXPECT_EQ(ScreensE2eShown<QelnRegisterView>(), nullptr);
    // The quick-login screen from which the form was opened has closed as well.
    EXPECT_EQ(ScreensE2eShown<QelnQuickLogin>(), nullptr);
}

TEST_F(ScreensTest, ALoginDroppedTwiceSucceedsAndDroppedThreeTimesShowsTheToast) {
    RegisterOnServer("player02", "pw123456");
    secrets = {"pw123456"};
    auto* quick = FirstScreen<QelnQuickLogin>();
    ASSERT_NE(quick, nullptr);
    ScreensE2eTap(ButtonTitled(quick, "登录"));
    auto* login = ScreensE2eShown<QelnLoginView>();
    ASSERT_NE(login, nullptr);
    ScreensE2eType(login->username.get(), "player02");
    ScreensE2eType(login->password.get(), "pw123456");

    // A login is tried three times in all. Three drops use up every try and end in the message,
    // while two drops, further down, leave the third try to succeed.
    server.Fault("oauth2/login", "drop", "", 3);
    ScreensE2eTap(ButtonTitled(login, "登录"));
    // The flag falls when the last try has failed, so this also waits through the repeats.
    ASSERT_TRUE(native::test::Pump([&] { return !login->logining(); }, 20));
    Idle();
    EXPECT_TRUE(ScreensE2eToasted("网络不太好，请重试！！！"));
    EXPECT_TRUE(messages.WithCode(2).empty());
    EXPECT_EQ(ScreensE2eShown<QelnLoginView>(), login);  // stays up
    // The waiting overlay goes at its next check.
    ASSERT_TRUE(native::test::Pump([&] { return !login->process->isShown(); }));

    server.Fault("oauth2/login", "drop", "", 2);
    ScreensE2eTap(ButtonTitled(login, "登录"));
    ASSERT_TRUE(SignedIn());
    EXPECT_EQ(server.Requests("oauth2/login").size(), 6u);  // three dropped, two dropped, one answered
    EXPECT_EQ(messages.WithCode(2).size(), 1u);
    EXPECT_EQ(ScreensE2eShown<QelnLoginView>(), nullptr);
    EXPECT_EQ(ScreensE2eShown<QelnQuickLogin>(), nullptr);
    // The greeting names the account that signed in.
    EXPECT_TRUE(ScreensE2eToasted("player02，欢迎归来"));
}

TEST_F(ScreensTest, AUserIdReplyWithoutAnIdLeavesTheLoginScreenOpenWithAnError) {
    RegisterOnServer("player03", "pw123456");
    // The account exists on the server only, so the quick-login screen comes first and the login
    // form is opened from it.
    ScreensE2eTap(ButtonTitled(FirstScreen<QelnQuickLogin>(), "登录"));
    auto* login = ScreensE2eShown<QelnLoginView>();
    ASSERT_NE(login, nullptr);
    login->username->setText("player03");
    login->password->setText("pw123456");
    // The login itself succeeds here. Only the last step, the question for the user id, is
    // answered without an id.
    server.Fault("user/me", "noid");
    ScreensE2eTap(ButtonTitled(login, "登录"));
    ASSERT_TRUE(native::test::Pump([&] { return ScreensE2eToasted("内部错误"); }, 20));
    Idle();
    EXPECT_TRUE(messages.WithCode(2).empty());
    EXPECT_EQ(ScreensE2eShown<QelnLoginView>(), login);
    // The account is saved only after a complete sign-in, so nothing may be on the device here.
    EXPECT_TRUE(QelnDataBase().getTestList().empty());
}

TEST_F(ScreensTest, TheSavedAccountListShowsNamesAndSignsInAfterADeletion) {
    SavedAccount("player04", "pw444444");
    SavedAccount("player05", "pw555555");
    auto* screen = FirstScreen<QelnDefaultLogin>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->dataList.size(), 2u);
    // This button opens the list of saved accounts, and the same button closes it again below.
    ScreensE2eTap(screen->defaultButton.get());
    ASSERT_FALSE(screen->scroll->hidden);
    ASSERT_EQ(screen->myTableView->visibleCells().size(), 2u);
    for (const auto& cell : screen->myTableView->visibleCells()) {
        std::string title = cell->textLabel().text;
        EXPECT_TRUE(title == "player04" || title == "player05") << title;
    }
    // The delete control of the first row (the newest account).
    const std::string first = screen->dataList[0].username;
    auto del = screen->myTableView->deleteControlRect(0);
    // The control's rectangle is in the table's coordinates. The point 11 points inside it is
    // converted to screen coordinates, so the tap takes the same way as a finger.
    platform::CGPoint at = screen->myTableView->convertPointToView({del.x + 11, del.y + 11}, nullptr);
    ASSERT_TRUE(platform::ViewOverlay::Tap(at));
    auto saved = QelnDataBase().getTestList();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NE(saved[0].username, first);
    // The deleted account was the selected one, so the screen must have moved its selection to the
    // one that is left.
    EXPECT_EQ(screen->loginInfo.username, saved[0].username);
    ASSERT_FALSE(screen->scroll->hidden);  // the list stays open over the buttons
    // The open list covers the login button, so it is closed before the next tap.
    ScreensE2eTap(screen->defaultButton.get());
    ScreensE2eTap(ButtonTitled(screen, "登录"));
    ASSERT_TRUE(SignedIn());
    auto logins = server.Requests("oauth2/login");
    ASSERT_EQ(logins.size(), 1u);
    // The sign-in uses the remaining account and not the deleted one, whose data the screen held
    // before.
    EXPECT_EQ(logins[0].get("username").stringValue(), saved[0].username);
    EXPECT_EQ(ScreensE2eShown<QelnDefaultLogin>(), nullptr);
}

TEST_F(ScreensTest, APhoneCodeResetCountsDownAndTheSavedAccountSignsInWithTheNewPassword) {
    SavedAccount("player06", "oldpass1");
    // The account's phone, bound with a token of its own.
    {
        // Three requests, each started in the answer to the one before: login gives a code, the
        // code gives a token, and the token binds the phone. Each failure also sets done, so the
        // wait ends, and a token still empty then shows that one of the first two steps failed.
        std::string token;
        bool done = false;
        QelnCommonApi::sharedInstance().login(
            "player06", QelnSdkMd5::md5("oldpass1"),
            [&](const std::string& reply, const ReplyHeaders&) {
                auto code = platform::JSONSerialization::ParseObject(reply)->get("code").Description();
                QelnCommonApi::sharedInstance().getAccessToken(
                    code,
                    [&](const std::string& r, const ReplyHeaders&) {
                        token = platform::JSONSerialization::ParseObject(r)->get("access_token").Description();
                        QelnCommonApi::sharedInstance().bindPhone(
                            token, "13800000006", [&](const std::string&, const ReplyHeaders&) { done = true; },
                            [&](const std::string&) { done = true; });
                    },
                    [&](const std::string&) { done = true; });
            },
            [&](const std::string&) { done = true; });
        ASSERT_TRUE(native::test::Pump([&] { return done; }));
        ASSERT_FALSE(token.empty());
    }
    secrets = {"newpass9", "oldpass1"};
    // From here a timer moves only when the test fires it, so sixty seconds of countdown pass at
    // once. It is switched on before the screen creates its timer.
    platform::NSTimer::SetManualTimers(true);
    auto* saved = FirstScreen<QelnDefaultLogin>();
    ASSERT_NE(saved, nullptr);
    ScreensE2eTap(ButtonTitled(saved, "忘记密码"));
    auto* chooser = ScreensE2eShown<QelnForgetAccount>();
    ASSERT_NE(chooser, nullptr);
    ScreensE2eTap(chooser->FindNamed("phone"));
    auto* reset = ScreensE2eShown<QelnForgetView>();
    ASSERT_NE(reset, nullptr);
    ScreensE2eType(reset->username.get(), "player06");
    ScreensE2eTap(reset->getVerify.get());
    // The timer is created when the server has accepted the request for a code, so its presence is
    // the sign to go on.
    ASSERT_TRUE(native::test::Pump([&] { return reset->buttonTimer != nullptr; }));
    EXPECT_TRUE(ScreensE2eToasted("获取验证码成功"));
    EXPECT_EQ(reset->getVerify->currentTitle(), "60秒");
    ScreensE2eTap(reset->getVerify.get());  // during the countdown: nothing sent
    // Gives a request sent by mistake time to arrive. The count of one then proves that the button
    // was closed.
    platform::MainThread::RunFor(0.2);
    EXPECT_EQ(server.Requests("user/cp_phone").size(), 1u);
    reset->buttonTimer->fire();
    EXPECT_EQ(reset->getVerify->currentTitle(), "59秒");
    // The label starts at 60. One firing gives 59, these 58 more give 1, and the next one brings
    // the old title back and drops the timer: sixty firings in all.
    for (int i = 0; i < 58; ++i) reset->buttonTimer->fire();
    EXPECT_EQ(reset->getVerify->currentTitle(), "1秒");
    reset->buttonTimer->fire();
    EXPECT_EQ(reset->getVerify->currentTitle(), "获取验证码");
    EXPECT_EQ(reset->buttonTimer, nullptr);

    ScreensE2eType(reset->verify.get(), "123456");
    ScreensE2eType(reset->password.get(), "newpass9");
    ScreensE2eTap(ButtonTitled(reset, "确定"));
    ASSERT_TRUE(native::test::Pump([&] { return ScreensE2eToasted("密码重设成功"); }));
    // The form closes some time after its message appears, so this is a second wait.
    ASSERT_TRUE(native::test::Pump([&] { return ScreensE2eShown<QelnForgetView>() == nullptr; }));
    auto ccp = server.Requests("user/ccp_phone");
    ASSERT_EQ(ccp.size(), 1u);
    EXPECT_EQ(ccp[0].get("password").stringValue(), QelnSdkMd5::md5("newpass9"));
    // The saved account now holds the new password.
    EXPECT_EQ(QelnDataBase().getTestList().at(0).password, "newpass9");
    // The chooser is still open under the closed form and has to be left before the saved-account
    // screen can be used. That screen is the same object as before.
    ScreensE2eTap(chooser->FindNamed("back"));
    ASSERT_EQ(ScreensE2eShown<QelnDefaultLogin>(), saved);
    ScreensE2eTap(ButtonTitled(saved, "登录"));
    ASSERT_TRUE(SignedIn());
    // back() takes the latest login request. The first one belongs to the setup that bound the
    // phone.
    EXPECT_EQ(server.Requests("oauth2/login").back().get("password").stringValue(), QelnSdkMd5::md5("newpass9"));
}

TEST_F(ScreensTest, BindingAGuestSignsInWithTheNewName) {
    ScreensE2eTap(ButtonTitled(FirstScreen<QelnQuickLogin>(), "快速登录"));
    ASSERT_TRUE(SignedIn());
    // The guest's alert would otherwise still be up during the second run.
    platform::UIAlertView::DismissAll();
    // Restart starts the app's next run on the same device data. The server and the collected
    // messages stay, so the next sign-in is the second code 2.
    sandbox.Restart();
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    InstallSignInScreens();
    auto* saved = FirstScreen<QelnDefaultLogin>();
    // The guest was saved in the first run, so the saved-account screen now comes first and offers
    // the binding.
    ASSERT_NE(saved, nullptr);
    ASSERT_TRUE(saved->loginInfo.isUnboundTourist());
    // A copy, because the screen's account may change once the binding has gone through.
    const std::string guest = saved->loginInfo.username;
    // rfind with position 0 looks only at the beginning, so this reads as "starts with".
    EXPECT_EQ(QelnDefaultLogin::AccountLabel(saved->loginInfo).rfind("@游客", 0), 0u);
    ScreensE2eTap(ButtonTitled(saved, "绑定（注册为正式用户）"));
    auto* bind = ScreensE2eShown<QelnBind>();
    ASSERT_NE(bind, nullptr);
    secrets = {"bindpass1"};
    ScreensE2eType(bind->username.get(), "boundplayer");
    ScreensE2eType(bind->password.get(), "bindpass1");
    ScreensE2eTap(ButtonTitled(bind, "注册(绑定为正式账号)"));
    ASSERT_TRUE(SignedIn(2));
    auto binds = server.Requests("oauth2/bind_username");
    ASSERT_EQ(binds.size(), 1u);
    // The request carries both names: the guest's as the account to change and the new one as the
    // name to give it.
    EXPECT_EQ(binds[0].get("username").stringValue(), guest);
    EXPECT_EQ(binds[0].get("bind_username").stringValue(), "boundplayer");
    EXPECT_TRUE(ScreensE2eToasted("绑定成功"));
    EXPECT_EQ(server.Requests("oauth2/login").back().get("username").stringValue(), "boundplayer");
}

// No fixture is used because each round needs a server and a launch of its own, once with the
// result as text and once as a number.
TEST(UpdatePrompt, AResultOfOneAsTextOrNumberShowsThePromptWhoseButtonOpensOnlyWebManifests) {
    for (bool asText : {true, false}) {
        native::test::NativeSandbox sandbox;
        AccountDevServer server;
        InstallSignInScreens();
        // Clears the list of opened addresses, so the count of two holds in both rounds.
        platform::UIApplication::ResetForTesting();
        // The screens are installed and the answer is prepared before the launch, since the launch
        // itself asks for updates.
        server.SetUpdate("1", "https://dl.example/manifest.plist", asText);
        ASSERT_TRUE(native::test::Launch(sandbox, server));
        ASSERT_TRUE(native::test::Pump([] { return QelnSdkImp::ForcedUpdatePending(); }));
        auto* prompt = ScreensE2eShown<QelnCheckUpdate>();
        ASSERT_NE(prompt, nullptr) << asText;
        // A touch outside the card goes nowhere else.
        EXPECT_TRUE(platform::ViewOverlay::Tap({2, 2}));
        // Pressed twice on purpose: the prompt stays up and each press opens the address again.
        ScreensE2eTap(ButtonTitled(prompt, "确认更新"));
        ScreensE2eTap(ButtonTitled(prompt, "确认更新"));
        auto opened = platform::UIApplication::sharedApplication().openedURLs();
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0], "itms-services://?action=download-manifest&url=https://dl.example/manifest.plist");
        EXPECT_EQ(ScreensE2eShown<QelnCheckUpdate>(), prompt);  // stays
        // The button reads the prompt's address at each press. One that is no web address opens
        // nothing, so the count stays at two.
        prompt->url = "javascript:alert(1)";
        ScreensE2eTap(ButtonTitled(prompt, "确认更新"));
        EXPECT_EQ(platform::UIApplication::sharedApplication().openedURLs().size(), 2u);
    }
}

TEST_F(ScreensTest, TheEmailResetShowsARefusalAndStaysReadyAndTheChooserStacksItsScreens) {
    SavedAccount("player07", "pw777777");
    auto* saved = FirstScreen<QelnDefaultLogin>();
    ASSERT_NE(saved, nullptr);
    ScreensE2eTap(ButtonTitled(saved, "忘记密码"));
    auto* chooser = ScreensE2eShown<QelnForgetAccount>();
    ASSERT_NE(chooser, nullptr);
    ScreensE2eTap(chooser->FindNamed("email"));
    ScreensE2eTap(chooser->FindNamed("phone"));  // covered by the reset screen: goes to its card
    EXPECT_EQ(ScreensE2eRoot()->FindAll<QelnForgetView>().size(), 1u);
    // The phone entry is covered and a tap cannot reach it, so its handler is called directly to
    // put a second form on top of the first.
    chooser->mobilePhoneClick();
    // Both lie on the chooser's parent, the latest on top.
    auto resets = ScreensE2eRoot()->FindAll<QelnForgetView>();
    // The views come in the order in which they were added: index 0 is the e-mail form and index 1
    // the phone form above it.
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_EQ(resets[0]->name, "QelnForgetEmailView");
    EXPECT_EQ(resets[0]->superview(), chooser->superview());
    ScreensE2eTap(ButtonTitled(resets[1], "取消"));
    auto* mail = ScreensE2eShown<QelnForgetView>();
    // Cancelling removes only the top form, and the one below is shown again as the same object.
    ASSERT_EQ(mail, resets[0]);
    ScreensE2eType(mail->username.get(), "player07");
    // No e-mail address is bound: the refusal's text, and the button is ready at once.
    ScreensE2eTap(mail->getVerify.get());
    // Two conditions: the request has arrived at the server, and the form has dealt with the
    // answer. The first alone could be true while the button is still blocked.
    ASSERT_TRUE(native::test::Pump([&] { return server.Requests("user/cp_email").size() == 1 && !mail->verifing; }));
    platform::MainThread::RunFor(0.2);
    // A refusal starts no countdown. The button keeps its title and the next tap sends a second
    // request at once.
    EXPECT_EQ(mail->buttonTimer, nullptr);
    EXPECT_EQ(mail->getVerify->currentTitle(), "获取验证码");
    EXPECT_TRUE(server.Requests("user/cp_phone").empty());
    ScreensE2eTap(mail->getVerify.get());
    ASSERT_TRUE(native::test::Pump([&] { return server.Requests("user/cp_email").size() == 2 && !mail->verifing; }));
    platform::MainThread::RunFor(0.2);  // the waiting overlay goes at its next check
    // The reset's checks, in their order.
    struct Case {
        const char* account;
        const char* password;
        const char* code;
        const char* message;
    };
    // Each row fills one field more than the one before, so the checks must run in the order
    // account, password, code. No row is complete, so no reset may reach the server.
    const Case cases[] = {
        {"", "", "", "账户或手机号为空"}, {"player07", "", "", "密码为空"}, {"player07", "newpass7", "", "验证码为空"}};
    for (const Case& c : cases) {
        mail->username->setText(c.account);
        mail->password->setText(c.password);
        mail->verify->setText(c.code);
        ExpectToastAfterTapping(mail, "确定", c.message);
    }
    EXPECT_TRUE(server.Requests("user/ccp_email").empty());
}

TEST_F(ScreensTest, TheEmailResetOfTheDevelopmentAccountIsAcceptedAndCountsDown) {
    // The development world's account with an e-mail address (and a phone).
    QelnSdkImp::sharedInstance().addUser("devmail01", "devpass1", "0", "0");
    // The new password is typed on the keyboard below and must stay out of the log.
    secrets = {"devpass2"};
    // Without firing, the label stays at 60 however long the following steps take.
    platform::NSTimer::SetManualTimers(true);
    auto* saved = FirstScreen<QelnDefaultLogin>();
    ASSERT_NE(saved, nullptr);
    ScreensE2eTap(ButtonTitled(saved, "忘记密码"));
    ScreensE2eTap(ScreensE2eShown<QelnForgetAccount>()->FindNamed("email"));
    auto* mail = ScreensE2eShown<QelnForgetEmailView>();
    ASSERT_NE(mail, nullptr);
    ScreensE2eType(mail->username.get(), "devmail01");
    ScreensE2eTap(mail->getVerify.get());
    ASSERT_TRUE(native::test::Pump([&] { return mail->buttonTimer != nullptr; }));
    EXPECT_TRUE(ScreensE2eToasted("请到邮箱查看"));
    EXPECT_EQ(mail->getVerify->currentTitle(), "60秒");
    // Both forms share the reset's steps but not their requests: the e-mail form must not ask for
    // a code by phone.
    EXPECT_TRUE(server.Requests("user/cp_phone").empty());
    platform::MainThread::RunFor(0.1);  // the waiting overlay goes at its next check
    ScreensE2eType(mail->verify.get(), "123456");
    ScreensE2eType(mail->password.get(), "devpass2");
    ScreensE2eTap(ButtonTitled(mail, "确定"));
    ASSERT_TRUE(native::test::Pump([&] { return ScreensE2eToasted("密码重设成功"); }));
    ASSERT_TRUE(native::test::Pump([&] { return ScreensE2eShown<QelnForgetEmailView>() == nullptr; }));
    auto ccp = server.Requests("user/ccp_email");
    ASSERT_EQ(ccp.size(), 1u);
    EXPECT_EQ(ccp[0].get("password").stringValue(), QelnSdkMd5::md5("devpass2"));
    // The code is sent as typed, while the password goes out as its MD5.
    EXPECT_EQ(ccp[0].get("verify").stringValue(), "123456");
}

TEST_F(ScreensTest, ASlowResetShowsTheNoticeOnItsOwnCardAndAPressThenSendsAgain) {
    SavedAccount("player08", "pw888888");
    auto* saved = FirstScreen<QelnDefaultLogin>();
    ASSERT_NE(saved, nullptr);
    ScreensE2eTap(ButtonTitled(saved, "忘记密码"));
    ScreensE2eTap(ScreensE2eShown<QelnForgetAccount>()->FindNamed("phone"));
    auto* reset = ScreensE2eShown<QelnForgetView>();
    ASSERT_NE(reset, nullptr);
    ScreensE2eType(reset->username.get(), "player08");
    ScreensE2eType(reset->verify.get(), "123456");
    ScreensE2eType(reset->password.get(), "pw999999");
    secrets = {"pw888888", "pw999999"};
    // The answer takes 7.5 seconds, longer than the six after which the notice appears, so the
    // notice is shown while the request is still open.
    server.Fault("user/ccp_phone", "delay", "7500");
    ScreensE2eTap(ButtonTitled(reset, "确定"));
    // After six seconds the notice is a message of the reset card, with its
    // picture, not the service's toast; the reset still runs.
    auto notice = [&]() -> platform::ProgressHUD* {
        // Only the reset card's own container is searched. The same text shown by the service
        // elsewhere would not be found here.
        for (auto* hud : reset->alertContainer->FindAll<platform::ProgressHUD>())
            if (hud->isShown() && hud->labelText == SignInChain::kNetworkTrouble) return hud;
        return nullptr;
    };
    ASSERT_TRUE(native::test::Pump([&] { return notice() != nullptr; }, 15));
    EXPECT_EQ(notice()->mode, platform::ProgressHUD::Mode::CustomView);
    EXPECT_EQ(notice()->customViewImage, "Checkmark");
    // The notice does not end the request: the form still counts as busy when it appears.
    EXPECT_TRUE(reset->reseting);
    // The notice goes by itself, and only then can a tap reach the button again.
    ASSERT_TRUE(native::test::Pump([&] { return notice() == nullptr; }));
    // The overlay is gone: "确定" is pressed again and sends a second reset.
    ScreensE2eTap(ButtonTitled(reset, "确定"));
    // The second press sends its request although the form was still marked as busy.
    ASSERT_TRUE(native::test::Pump([&] { return server.Requests("user/ccp_phone").size() == 2; }));
    ASSERT_TRUE(native::test::Pump([&] { return ScreensE2eToasted("密码重设成功"); }, 15));
}

TEST_F(ScreensTest, TheLoginScreenAndTheSavedAccountScreenEachShowTheirOwnMessages) {
    SavedAccount("player09", "pw999999");
    auto* saved = FirstScreen<QelnDefaultLogin>();
    ASSERT_NE(saved, nullptr);
    // The list is opened first because the entry for another account belongs to it. The login
    // screen then lies over the saved-account screen, and both stay usable for the table below.
    ScreensE2eTap(saved->defaultButton.get());
    ScreensE2eTap(ButtonTitled(saved, "用其他帐户"));
    auto* login = ScreensE2eShown<QelnLoginView>();
    ASSERT_NE(login, nullptr);
    login->username->setText("player09");
    login->password->setText("pw999999");
    enum class Screen { Login, Saved };
    struct Case {
        Screen screen;
        const char* op;
        const char* kind;
        int count;
        const char* toast;  // nullptr: no message at all
    };
    // The two screens differ in what they tell the player. An answer to the login that is no JSON
    // shows nothing on the login screen and the network message on the other. The counts tell how
    // often a step is asked: three times when the connection drops, once when an answer came that
    // cannot be used.
    const Case cases[] = {
        {Screen::Login, "oauth2/login", "nonjson", 1, nullptr},
        {Screen::Login, "oauth2/login", "array", 1, SignInChain::kInternalError},
        {Screen::Login, "oauth2/token", "nonjson", 1, nullptr},
        {Screen::Login, "oauth2/token", "drop", 3, nullptr},
        {Screen::Login, "user/me", "drop", 3, nullptr},
        {Screen::Login, "oauth2/login", "drop", 3, SignInChain::kNetworkTrouble},
        {Screen::Saved, "oauth2/login", "nonjson", 1, SignInChain::kNetworkTrouble},
        {Screen::Saved, "oauth2/login", "array", 1, SignInChain::kInternalError},
        {Screen::Saved, "oauth2/token", "drop", 3, SignInChain::kNetworkTrouble},
        {Screen::Saved, "user/me", "drop", 3, SignInChain::kNetworkTrouble},
    };
    for (const Case& c : cases) {
        std::string what = std::string(c.screen == Screen::Login ? "login " : "saved ") + c.op + " " + c.kind;
        server.Fault(c.op, c.kind, "", c.count);
        platform::ProgressHUD::ClearShownLabels();
        // Requests add up over the rows, so each row compares with the number before it.
        const size_t asked = server.Requests(c.op).size();
        // The handlers are called directly, because the saved-account screen is covered and a tap
        // would reach the wrong one.
        if (c.screen == Screen::Login)
            login->loginPressed();
        else
            saved->loginClick();
        // Waits until the step has been asked exactly as often as the row says. Waiting only for
        // no traffic could end between two tries.
        ASSERT_TRUE(native::test::Pump([&] { return server.Requests(c.op).size() == asked + size_t(c.count); }))
            << what;
        Idle();
        platform::MainThread::RunFor(0.05);
        // Both texts are checked in each row, so the wrong message fails the row as well as a
        // missing one. A null toast expects neither.
        for (const char* text : {SignInChain::kNetworkTrouble, SignInChain::kInternalError})
            EXPECT_EQ(ScreensE2eToasted(text), c.toast && std::string(c.toast) == text) << what << ": " << text;
        // The busy flag must have fallen after each failure, whichever step it was.
        EXPECT_FALSE(c.screen == Screen::Login ? login->logining() : saved->login()) << what;
        EXPECT_TRUE(messages.WithCode(2).empty()) << what;
    }
    // Pressed twice, the login screen runs two chains: each hands its
    // result on (the game takes the first).
    login->loginPressed();
    login->loginPressed();
    ASSERT_TRUE(SignedIn(2));
    EXPECT_EQ(messages.WithCode(2).size(), 2u);
    // Two chains for the same account still leave a single saved entry.
    EXPECT_EQ(QelnDataBase().getTestList().size(), 1u);
}

// The saved-account screen logs each user-id answer, also one that ends
// the sign-in; the sign-in's token is in no line.
TEST_F(ScreensTest, TheSavedAccountScreenLogsEveryUserIdAnswer) {
    SavedAccount("player11", "pw111111");
    secrets = {"pw111111"};
    auto* saved = FirstScreen<QelnDefaultLogin>();
    ASSERT_NE(saved, nullptr);
    // Collects the lines that start with the prefix, in the order they were logged, so the last
    // one belongs to the latest answer.
    auto logged = [&] {
        std::vector<std::string> lines;
        for (const auto& line : log.lines())
            if (line.rfind("getUserIdCompletionBlock ", 0) == 0) lines.push_back(line);
        return lines;
    };
    struct Case {
        const char* kind;   // the fault of the user-id answer; empty: none
        const char* shown;  // what its line shows
    };
    // A line is written for failed answers too. The answer without an id still carries the name
    // and shows it, and the one that is no JSON shows "(null)". The last row has no fault and ends
    // signed in.
    const Case cases[] = {{"error", "access_denied"}, {"nonjson", "(null)"}, {"noid", "player11"}, {"", "player11"}};
    for (const Case& c : cases) {
        // Only the error kind needs a text, which the server puts into its answer. The row without
        // a fault sets none.
        if (*c.kind) server.Fault("user/me", c.kind, c.kind == std::string("error") ? "access_denied" : "");
        const size_t before = logged().size();
        const size_t asked = server.Requests("user/me").size();
        saved->loginClick();
        ASSERT_TRUE(native::test::Pump([&] { return logged().size() > before; })) << c.kind;
        Idle();
        // An answer that arrives is not asked for again, however unusable it is.
        EXPECT_EQ(server.Requests("user/me").size(), asked + 1) << c.kind;
        auto lines = logged();
        ASSERT_EQ(lines.size(), before + 1) << c.kind;
        EXPECT_NE(lines.back().find(c.shown), std::string::npos) << lines.back();
    }
    ASSERT_TRUE(SignedIn());
    auto token = QelnTokenList::read()->getString(QelnTokenList::kAccessToken);
    // An empty token would be found in every log line when TearDown searches, so it is ruled out
    // before it joins the secrets.
    ASSERT_TRUE(token && !token->empty());
    // The token is known only now, but TearDown still looks for it in all lines of this test,
    // those from before this point included.
    secrets.push_back(*token);
}

// What the log shows of an answer: the members that name a secret masked,
// at any depth; an answer that is no JSON as "(null)".
TEST(SignInLog, AnAnswerIsLoggedWithItsSecretsMasked) {
    struct Case {
        const char* reply;
        const char* shown;
    };
    // Names are matched without regard to case and also as part of a longer name, as in Password
    // and refreshToken. Only the value is replaced: the name, the other members and their order
    // stay. The text is written anew from the parsed answer, which is why spaces appear after
    // colons and commas.
    for (const Case& c :
         {Case{R"({"id":5,"username":"u1"})", R"({"id": 5, "username": "u1"})"},
          Case{R"({"id":5,"access_token":"tk9","Password":"pw9"})",
               R"({"id": 5, "access_token": "***", "Password": "***"})"},
          Case{R"({"user":{"refreshToken":"tk9","name":"u1"}})", R"({"user": {"refreshToken": "***", "name": "u1"}})"},
          Case{R"([{"client_secret":"s9"}])", R"([{"client_secret": "***"}])"}, Case{"not json", "(null)"},
          Case{"", "(null)"}})
        EXPECT_EQ(SignInChain::LoggedAnswer(c.reply), c.shown) << c.reply;
}

TEST_F(ScreensTest, TheAccountLookupByPhoneSendsTheNamesToABoundPhone) {
    QelnSdkImp::sharedInstance().addUser("devmail01", "devpass1", "0", "0");
    auto* saved = FirstScreen<QelnDefaultLogin>();
    ASSERT_NE(saved, nullptr);
    ScreensE2eTap(ButtonTitled(saved, "忘记密码"));
    auto* chooser = ScreensE2eShown<QelnForgetAccount>();
    ASSERT_NE(chooser, nullptr);
    // The screen builds neither the number's field nor the message label.
    EXPECT_EQ(chooser->phoneField, nullptr);
    // Without the field the call returns before it sends anything.
    chooser->getAccount();
    EXPECT_TRUE(server.Requests("user/cp_Account").empty());
    // The test supplies both controls itself, so that the rest of the lookup can run.
    chooser->phoneField = std::make_shared<platform::UITextField>();
    chooser->errorMessageField = std::make_shared<platform::UILabel>();
    // Spaces and line breaks are trimmed, so this counts as empty. The hint goes into the label
    // and not into a toast.
    chooser->phoneField->setText(" \n ");
    chooser->getAccount();
    EXPECT_EQ(chooser->errorMessageField->text, "请输入电话号码");
    struct Case {
        const char* number;
        const char* sent;  // trimmed
        const char* message;
        bool closes;
    };
    // An unknown number leaves the chooser open for another try, while a bound one closes it. The
    // second number has a space and a line break around it, which must not reach the server.
    for (const Case& c : {Case{"13900000000", "13900000000", "用户名不存在", false},
                          Case{" 13800000001\n", "13800000001", "账户已经发至您的手机\n请注意查收", true}}) {
        platform::ProgressHUD::ClearShownLabels();
        chooser->phoneField->setText(c.number);
        chooser->getAccount();
        // The answer is handled only while the main thread runs, so right after the call the
        // lookup is still marked as open.
        EXPECT_TRUE(chooser->isGetting) << c.sent;
        ASSERT_TRUE(native::test::Pump([&] { return ScreensE2eToasted(c.message); })) << c.sent;
        EXPECT_FALSE(chooser->isGetting);
        EXPECT_EQ(server.Requests("user/cp_Account").back().get("telephone").stringValue(), c.sent);
        // The chooser closes only after its message has been up for a second, so looking earlier
        // would find it open in both rows.
        platform::MainThread::RunFor(1.1);  // the message's second
        EXPECT_EQ(ScreensE2eShown<QelnForgetAccount>() == nullptr, c.closes) << c.sent;
    }
}
