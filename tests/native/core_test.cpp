// The account service core and facade without a server: configuration,
// error texts, screens chosen, floating centre, logout and times.
#include <fstream>

#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "PlatformTestSupport.h"
#include "native/QelnSdk.h"

using namespace native;

namespace {

// Both callbacks capture a pointer to this object, so a Results must stay in place and outlive
// each call they were handed to. Keeping lists instead of flags lets a test tell a missing answer
// from a double one.
struct Results {
    std::vector<platform::Value> successes;
    std::vector<int32_t> failures;
    QelnSuccess success() {
        return [this](const platform::Value& v) { successes.push_back(v); };
    }
    QelnFailure failure() {
        return [this](int32_t c) { failures.push_back(c); };
    }
};

// A screen factory that records what the core asks for.
struct RecordingScreens : ScreenFactory {
    std::vector<std::string> made;
    std::vector<std::shared_ptr<QelnScreen>> screens;
    // Each call adds to both lists, so made[i] names screens[i]. That pairing holds only until a
    // pop window is made, since makePopWindow adds to made alone.
    std::shared_ptr<QelnScreen> Make(const std::string& what) {
        made.push_back(what);
        auto s = std::make_shared<QelnScreen>();
        s->name = what;
        screens.push_back(s);
        return s;
    }
    // The two callbacks are dropped, so a recorded login screen never answers. Only the kind of
    // screen and the landscape flag are left to check.
    std::shared_ptr<QelnScreen> makeDefaultLogin(QelnSuccess, QelnFailure, bool l) override {
        return Make(std::string("default") + (l ? " landscape" : ""));
    }
    std::shared_ptr<QelnScreen> makeQuickLogin(QelnSuccess, QelnFailure, bool l) override {
        return Make(std::string("quick") + (l ? " landscape" : ""));
    }
    std::shared_ptr<QelnScreen> makeCheckUpdate(bool, const std::string& url) override { return Make("update " + url); }
    // Unlike the login makers, this one attaches the view to the controller itself, which is what
    // the subview counts below rely on. A missing token is recorded as "(none)", so it can't be
    // mistaken for an empty one: landscape without a token reads "pop landscape (none)".
    std::shared_ptr<platform::UIView> makePopWindow(platform::CGRect frame, platform::UIViewController* c, bool l,
                                                    const std::optional<std::string>& token) override {
        made.push_back(std::string("pop ") + (l ? "landscape " : "") + token.value_or("(none)"));
        // A frame mismatch is reported against whichever test asked for the window.
        EXPECT_EQ(frame, (platform::CGRect{0, 0, 50, 50}));
        auto v = std::make_shared<platform::UIView>(frame);
        c->view->addSubview(v);
        return v;
    }
};

}  // namespace

TEST(Core, ServerErrorValuesTranslateToTheirTextsAndEverythingElseToInternalError) {
    native::test::NativeSandbox sandbox;
    auto& imp = QelnSdkImp::sharedInstance();
    // This value is chosen because its two answers differ: the fallback "内部错误" while the table is
    // empty, and "系统错误" once initPart has filled it. Moving the check below initPart would make it
    // fail.
    EXPECT_EQ(imp.translate(platform::Value("server_error")), "内部错误");  // table empty before initialisation
    imp.initPart(nullptr, nullptr);
    const std::pair<const char*, const char*> table[] = {
        {"invalid_request", "错误的请求"},      {"unauthorized_client", "无法识别的客户端"},
        {"access_denied", "拒绝访问"},          {"server_error", "系统错误"},
        {"temporarily_unavailable", "系统忙"},  {"duplicate_username", "用户名已存在"},
        {"username_not_exist", "用户名不存在"}, {"username_or_password_error", "用户名或者密码错误"},
        {"duplicate_order", "重复的订单"},      {"duplicate_email", "邮箱已绑定"},
        {"duplicate_phone", "手机已绑定"},      {"unset_email", "未绑定邮箱"},
        {"unset_phone", "未绑定手机"},
    };
    for (const auto& [value, text] : table) EXPECT_EQ(imp.translate(platform::Value(value)), text) << value;
    // Holds the container to insertion order; sorted keys would put "access_denied" first.
    EXPECT_EQ(imp.errors.keys().front(), "invalid_request");  // filled in table order
    // An unknown string, a null value and a number all take the same fallback, so callers needn't
    // check the type of a server's error field first.
    EXPECT_EQ(imp.translate(platform::Value("no_such_error")), "内部错误");
    EXPECT_EQ(imp.translate(platform::Value()), "内部错误");
    EXPECT_EQ(imp.translate(platform::Value(3)), "内部错误");
}

// The two secrets are absent from the copied property list and come from the credential store,
// while the other values come from the file. Both places must be filled before init runs.
TEST(Core, WithAConfigurationCopyInitialisationSendsNothingAndSucceedsAtOnce) {
    native::test::NativeSandbox sandbox;
    platform::Value copy = platform::Value::Dictionary();
    copy.set("QELN_APPID", "1");
    copy.set("QELN_APPKEY", "k");
    copy.set("QELN_CHANNEL", "c");
    copy.set("QELN_GAMENAME", "g");
    copy.set("QELN_IMEI", "i");
    ASSERT_TRUE(platform::PropertyList::WriteFile(platform::Paths::Documents() / "qeln_inner.plist", copy));
    platform::CredentialStore::Set(QelnSdkImp::kConfigService, "QELN_APPSECRET", "secret-from-store");
    platform::CredentialStore::Set(QelnSdkImp::kConfigService, "QELN_APPPRIVATEKEY", "pk-from-store");
    Results r;
    QelnSdk::init(0, r.success(), r.failure());
    // The assertion comes straight after init with no pumping, so a success delivered later
    // through the main loop would fail here. It also guards the index on the next line.
    ASSERT_EQ(r.successes.size(), 1u);  // before init returned
    EXPECT_EQ(r.successes[0].stringValue(), "success");
    // Nothing in flight shows that the existing copy made the install report unnecessary.
    EXPECT_EQ(platform::HttpClient::InFlight(), 0);
    auto& imp = QelnSdkImp::sharedInstance();
    EXPECT_EQ(imp.appKey(), "k");
    EXPECT_EQ(imp.appSecret(), "secret-from-store");
    EXPECT_EQ(imp.appPrivateKey(), "pk-from-store");
    EXPECT_EQ(QelnSdk::getChannel(), "c");
}

TEST(Core, WithoutAnyConfigurationInitialisationFailsWithMinus10001) {
    native::test::NativeSandbox sandbox;
    auto bundle = sandbox.OwnBundle();
    // The sandbox starts without a configuration copy, so taking away the bundle's file leaves
    // init no source at all.
    std::filesystem::remove(bundle / "qeln.plist");
    Results r;
    QelnSdk::init(0, r.success(), r.failure());
    EXPECT_EQ(r.failures, (std::vector<int32_t>{-10001}));
    EXPECT_TRUE(r.successes.empty());
    // With nothing configured the getters give no value at all, which is different from an empty
    // string.
    EXPECT_EQ(QelnSdk::getImei(), std::nullopt);
    EXPECT_EQ(QelnSdk::getChannel(), std::nullopt);
    // The crash report needs the bundle configuration too.
    Results e;
    QelnSdk::error("log", e.success(), e.failure());
    EXPECT_EQ(e.failures, (std::vector<int32_t>{-10001}));
}

TEST(Core, ADamagedConfigurationCopyIsSetAsideBeforeANewOneIsMade) {
    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    // Without the bundle's file no new copy can be made, so init has to fail with -10001 and the
    // kept file can be checked on its own.
    std::filesystem::remove(sandbox.OwnBundle() / "qeln.plist");
    const auto copy = platform::Paths::Documents() / "qeln_inner.plist";
    std::filesystem::create_directories(copy.parent_path());
    // The text stops in the middle of a key, so it can't be parsed. The stream is a temporary: it
    // is flushed and closed at the end of this statement, before init reads the file.
    std::ofstream(copy, std::ios::trunc) << "<plist><dict><key>QELN_APPID";
    Results r;
    QelnSdk::init(0, r.success(), r.failure());
    EXPECT_EQ(r.failures, (std::vector<int32_t>{-10001}));
    // Each entry pairs a kept file with its content. The damaged bytes must survive unchanged
    // under the new name.
    const auto kept = platform::test::SetAsideCopies(copy);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].second, "<plist><dict><key>QELN_APPID");
    EXPECT_TRUE(log.Contains("QelnSdkImp: unreadable configuration copy, kept as qeln_inner.plist.unreadable-"));
}

TEST(Core, SignInShowsTheQuickScreenForAnEmptyStoreElseTheSavedAccountScreen) {
    native::test::NativeSandbox sandbox;
    auto screens = std::make_shared<RecordingScreens>();
    SetScreenFactory(screens);
    auto first = std::make_shared<platform::UIView>();
    auto second = std::make_shared<platform::UIView>();
    // The store is still empty here, so the quick screen is asked for, and the 1 adds " landscape"
    // to its entry.
    QelnSdk::login(first.get(), 1, nullptr, nullptr);
    // One saved account is enough to switch the next login to the default screen, whose entry has
    // no suffix because the direction passed is 0.
    QelnSdkImp::sharedInstance().addUser("alice", "pw", "0", "0");
    QelnSdk::login(second.get(), 0, nullptr, nullptr);
    EXPECT_EQ(screens->made, (std::vector<std::string>{"quick landscape", "default"}));
    EXPECT_EQ(screens->screens[0]->superview(), first.get());
    EXPECT_EQ(screens->screens[1]->superview(), second.get());
    // Toasts stay over the first view.
    EXPECT_EQ(QelnSdkImp::sharedInstance().rootControllerView, first.get());
}

TEST(Core, UpdateRepliesForceTheUpdateOnlyForResultOneAndThenBlockSignIn) {
    // An empty failures list means the success callback is expected instead, with the raw reply
    // text. The result counts as a number or as a string, so 1 and "1" both force the update.
    struct Case {
        const char* reply;
        bool forced;
        std::vector<int32_t> failures;
    };
    const Case cases[] = {
        {R"({"result":0})", false, {}},
        {R"({"result":"0","url":"u"})", false, {}},
        {R"({"result":1,"url":"https://dl.example/m.plist"})", true, {}},
        {R"({"result":"1","url":"https://dl.example/m.plist"})", true, {}},
        {"<html>", false, {-30006}},
    };
    for (const auto& c : cases) {
        // A new sandbox for each case matters: the "<html>" case expects no pending forced update
        // straight after two cases that leave one pending.
        native::test::NativeSandbox sandbox;
        // The server's handler takes its own copy of the text, so it doesn't depend on the loop's
        // variables.
        std::string body = c.reply;
        platform::test::Server server([body](const platform::test::Request&) {
            platform::test::Reply r;
            r.body = body;
            return r;
        });
        NativeSettings::Set("AccountServiceBaseURL", server.url("/q/"));
        auto screens = std::make_shared<RecordingScreens>();
        SetScreenFactory(screens);
        auto view = std::make_shared<platform::UIView>();
        Results r;
        QelnSdk::checkUpdate(view.get(), r.success(), r.failure(), 1);
        ASSERT_TRUE(native::test::Pump([&] { return r.successes.size() + r.failures.size() > 0; })) << c.reply;
        EXPECT_EQ(r.failures, c.failures) << c.reply;
        // Success passes the body on as it came, so the comparison is with the unparsed JSON text.
        if (c.failures.empty()) EXPECT_EQ(r.successes.at(0).stringValue(), c.reply);
        EXPECT_EQ(QelnSdkImp::ForcedUpdatePending(), c.forced) << c.reply;
        if (c.forced) {
            EXPECT_EQ(screens->made, (std::vector<std::string>{"update https://dl.example/m.plist"}));
            EXPECT_EQ(screens->screens[0]->superview(), view.get());
            // A second forced update reuses the first prompt.
            QelnSdk::checkUpdate(view.get(), nullptr, nullptr, 1);
            // The second request has to be answered and handled before the count is read. Without
            // this wait, the check for a single prompt would pass simply because the reply hadn't
            // arrived yet.
            native::test::Pump([&] { return server.requests() == 2 && platform::HttpClient::InFlight() == 0; });
            EXPECT_EQ(screens->made.size(), 1u);
            // Sign-in now shows nothing and calls nothing.
            bool called = false;
            QelnSdk::login(
                view.get(), 1, [&](const platform::Value&) { called = true; }, [&](int32_t) { called = true; });
            EXPECT_EQ(screens->made.size(), 1u);
            EXPECT_FALSE(called);
        }
    }
}

TEST(Core, TheFloatingCentreNeedsATokenListAndAppearsOnce) {
    native::test::NativeSandbox sandbox;
    auto screens = std::make_shared<RecordingScreens>();
    SetScreenFactory(screens);
    platform::UIViewController controller;
    // With no token list at all the call ends in a toast and no window is made.
    QelnSdk::execute(&controller, 1);
    EXPECT_EQ(platform::ProgressHUD::ShownLabels(), (std::vector<std::string>{"Token错误"}));
    EXPECT_TRUE(screens->made.empty());

    // A list that lacks the access token is treated differently from no list: the window appears,
    // with no token passed to it.
    QelnTokenList::setEntry("OTHER", "x");  // a list without the entry
    QelnSdk::execute(&controller, 2);       // any non-zero byte is landscape
    QelnTokenList::setEntry(QelnTokenList::kAccessToken, "T");
    QelnSdk::execute(&controller, 1);  // already shown: nothing
    // One entry after two calls, still with "(none)": the token stored in between doesn't rebuild
    // a window that is already shown.
    EXPECT_EQ(screens->made, (std::vector<std::string>{"pop landscape (none)"}));
    EXPECT_EQ(controller.view->subviews().size(), 1u);
    // Hiding takes the view off its parent and clears the way for a new one, so the next execute
    // makes a window that picks up the stored "T".
    QelnSdk::hideFloat();
    EXPECT_TRUE(controller.view->subviews().empty());
    QelnSdk::execute(&controller, 0);
    EXPECT_EQ(screens->made.back(), "pop T");
    QelnSdk::destroy();
    // The window made by the last execute is still attached after destroy.
    EXPECT_EQ(controller.view->subviews().size(), 1u);
}

TEST(Core, LogoutBeforeAnySignInFailsAtOnceWithMinus30005) {
    native::test::NativeSandbox sandbox;
    Results r;
    QelnSdk::logout(platform::UnityGetGLView(), r.success(), r.failure());
    // The code is there as soon as logout returns, and with nothing in flight the refusal was
    // decided on the device.
    EXPECT_EQ(r.failures, (std::vector<int32_t>{-30005}));
    EXPECT_EQ(platform::HttpClient::InFlight(), 0);
}

TEST(Core, TimesFollowTheInjectedClockAndZone) {
    native::test::NativeSandbox sandbox;
    engine::Clock::SetTimeZoneOffsetMinutes(480);
    // The moment is chosen to cross a year: 16:05:09 UTC on 31 December plus 480 minutes is
    // 00:05:09 on 1 January 2026. A formatter that ignored the zone would get the year, day and
    // hour wrong.
    engine::Clock::SetNow(engine::Clock::FromUtc(engine::DateTime{2025, 12, 31, 16, 5, 9, 7}));
    EXPECT_EQ(QelnSdkImp::getTimeUserNow(), "20260101000509");
    // The payment time adds the milliseconds as three digits, so 7 becomes "007" and the text
    // keeps a fixed length.
    EXPECT_EQ(AppDelegate::PayTime(), "20260101000509007");
    EXPECT_EQ(QelnSdkImp::getTimeNow(), engine::Clock::NowUnixSeconds());
    EXPECT_EQ(QelnSdkImp::version(), "V1.4.0");
}
