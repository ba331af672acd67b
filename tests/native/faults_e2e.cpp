// Retries, time-outs and broken replies on the sign-in chain and the
// install report, against the development account server's faults.
#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "native/SignInChain.h"

using namespace native;
using native::test::AccountDevServer;
using native::test::GameMessages;

namespace {

constexpr const char* kNetworkTrouble = "网络不太好，请重试！！！";
constexpr const char* kInternalError = "内部错误";

// Launches, starts the quick login and waits until it either signed in or
// stopped with a toast; true when it signed in.
struct SignInRun {
    // The messages member is built before this body runs, so it already exists when Launch and
    // Plugin_Login start to produce messages. Running out of time isn't reported here; signedIn
    // simply stays false.
    SignInRun(native::test::NativeSandbox& sandbox, AccountDevServer& server) {
        launched = native::test::Launch(sandbox, server);
        Plugin_Login();
        native::test::Pump(
            [&] {
                if (!messages.WithCode(2).empty()) return true;
                auto labels = platform::ProgressHUD::ShownLabels();
                // A toast alone doesn't mean the run is over: requests may still be out and
                // main-thread tasks still queued. All three conditions together show that the
                // chain has stopped.
                return !labels.empty() && platform::HttpClient::InFlight() == 0 &&
                       platform::MainThread::PendingTasks() == 0;
            },
            30);
        // Lets the remaining requests finish after a sign-in too, so the request counts a test
        // reads next no longer change.
        native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
    }
    bool signedIn() const { return !messages.WithCode(2).empty(); }
    GameMessages messages;
    bool launched = false;
};

// An account on the server (not on the device).
void RegisterAccount(const std::string& name, const std::string& password) {
    // Both callbacks set done, so it only tells that an answer came. The assertion on the wait
    // ends this helper alone, and the calling test carries on.
    bool done = false;
    QelnCommonApi::sharedInstance().normalRegister(
        name, QelnSdkMd5::md5(password), [&](const std::string&, const ReplyHeaders&) { done = true; },
        [&](const std::string&) { done = true; });
    ASSERT_TRUE(native::test::Pump([&] { return done; }));
}

}  // namespace

TEST(Retries, EachStepIsTriedThreeTimesBeforeTheChainGivesUp) {
    // drops is how many requests in a row the server leaves unanswered. Two drops leave the third
    // try to succeed; three use up all the tries.
    struct Case {
        const char* op;
        int drops;
        bool signedIn;
    };
    const Case cases[] = {
        {"oauth2/fast_register_v04", 2, true},
        {"oauth2/login", 2, true},
        {"oauth2/token", 2, true},
        {"user/me", 2, true},
        {"oauth2/login", 3, false},
        {"user/me", 3, false},
    };
    AccountDevServer server;
    for (const auto& c : cases) {
        server.Reset();
        native::test::NativeSandbox sandbox;
        // The count is taken as a difference, so only the requests of this run matter, whatever
        // the server had logged before.
        size_t before = server.Requests(c.op).size();
        server.Fault(c.op, "drop", "", c.drops);
        SignInRun run(sandbox, server);
        ASSERT_TRUE(run.launched);
        EXPECT_EQ(run.signedIn(), c.signedIn) << c.op << " x" << c.drops;
        // With 2 drops, min(2 + 1, 3) gives 3 requests, the last one answered. With 3 drops,
        // min(4, 3) is again 3, because no fourth try is made.
        EXPECT_EQ(server.Requests(c.op).size() - before, size_t(std::min(c.drops + 1, 3))) << c.op;
        if (!c.signedIn) {
            EXPECT_TRUE(native::test::ToastShown(kNetworkTrouble)) << c.op;
            // An account is saved on the device only when the whole chain succeeds, so even a
            // failure at the last step, user/me, leaves the list empty.
            EXPECT_TRUE(QelnDataBase().getTestList().empty()) << "not recorded: " << c.op;
        }
    }
}

TEST(Retries, AReplySlowerThanTheTimeOutCountsAsAFailedTry) {
    AccountDevServer server({"--slow-ms", "2500"});
    native::test::NativeSandbox sandbox;
    // The one-second limit has to be well below the server's 2500 ms delay, and the fault has to
    // cover all three tries, or a later one would be answered in time.
    NativeSettings::Set("HttpTimeoutSeconds", "1");
    server.Fault("user/me", "delay", "", 3);
    SignInRun run(sandbox, server);
    EXPECT_FALSE(run.signedIn());
    EXPECT_EQ(server.Requests("user/me").size(), 3u);
    EXPECT_TRUE(native::test::ToastShown(kNetworkTrouble));
    // The token step had succeeded: its token is kept; the account is not.
    auto list = QelnTokenList::read();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->contains(QelnTokenList::kAccessToken));
    EXPECT_TRUE(QelnDataBase().getTestList().empty());
}

TEST(Retries, ADelayWithinTheTimeOutIsJustAReply) {
    AccountDevServer server;
    native::test::NativeSandbox sandbox;
    // Here the time-out keeps its normal setting, and a single logged request proves that the 300
    // ms delay led to no retry.
    server.Fault("oauth2/login", "delay", "300");
    SignInRun run(sandbox, server);
    EXPECT_TRUE(run.signedIn());
    EXPECT_EQ(server.Requests("oauth2/login").size(), 1u);
}

TEST(BrokenReplies, RepliesWithoutWhatTheNextStepNeedsAreFailuresNotSuccess) {
    // nextOp is the step that would follow the broken one. It is null for user/me, the last
    // request of the chain.
    struct Case {
        const char* op;
        const char* kind;
        const char* value;
        const char* toast;
        const char* nextOp;  // must not have been asked
    };
    // Two kinds of failure are told apart. A reply that parses but lacks the needed field gives
    // the internal error, while one that isn't a JSON object, such as plain text or an array,
    // counts as network trouble. A status 500 has a text of its own.
    const Case cases[] = {
        {"user/me", "noid", "", kInternalError, nullptr},
        {"oauth2/token", "notoken", "", kInternalError, "user/me"},
        {"oauth2/login", "omit", "code", kInternalError, "oauth2/token"},
        {"oauth2/fast_register_v04", "omit", "user_id", kInternalError, "oauth2/login"},
        {"oauth2/login", "nonjson", "", kNetworkTrouble, "oauth2/token"},
        {"oauth2/login", "array", "", kNetworkTrouble, "oauth2/token"},
        {"user/me", "nonjson", "", kNetworkTrouble, nullptr},
        {"oauth2/token", "status", "500", "系统错误", "user/me"},
    };
    AccountDevServer server;
    for (const auto& c : cases) {
        server.Reset();
        // Each case needs its own sandbox, so that an empty account list and a missing pop window
        // say something about this run alone.
        native::test::NativeSandbox sandbox;
        server.Fault(c.op, c.kind, c.value);
        SignInRun run(sandbox, server);
        std::string what = std::string(c.op) + " " + c.kind + " " + c.value;
        EXPECT_FALSE(run.signedIn()) << what;
        EXPECT_TRUE(native::test::ToastShown(c.toast)) << what;
        // The chain must stop at the broken reply and not go on with a missing code, token or user
        // id.
        if (c.nextOp) EXPECT_TRUE(server.Requests(c.nextOp).empty()) << what;
        EXPECT_TRUE(QelnDataBase().getTestList().empty()) << what;
        // The floating centre belongs to a finished sign-in, so no window of it may be found in
        // the view.
        EXPECT_TRUE(platform::UnityGetGLViewController()->view->FindAll<HeadlessPopWindow>().empty()) << what;
    }
}

TEST(StepFlag, IsSetOnlyWhileTheGuestRegistrationOrTheLoginRequestIsOutstanding) {
    // The wait overlay of a screen polls the flag: it covers the step it was
    // shown for, and the later requests of the chain run without it.
    AccountDevServer server;
    // One sandbox and one launch serve all the cases here, because the chain is driven directly
    // and not through the quick login screen.
    native::test::NativeSandbox sandbox;
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    RegisterAccount("flagplayer", "pw123456");
    struct Case {
        bool guest;          // guest registration first, else a saved account's login
        const char* slowOp;  // held back by the server while the flag is read
        bool flagSet;
    };
    // The same request can give different answers: oauth2/login sets the flag when it starts a
    // saved account's sign-in, but not when it follows a guest registration.
    const Case cases[] = {
        {true, "oauth2/fast_register_v04", true},
        {true, "oauth2/login", false},
        {true, "user/me", false},
        {false, "oauth2/login", true},
        {false, "oauth2/token", false},
        {false, "user/me", false},
    };
    for (const Case& c : cases) {
        server.Reset();
        // The step is held for 600 ms so that the flag can be read while the request is surely
        // still open; the 0.05 second run below uses up only a small part of that.
        server.Fault(c.slowOp, "delay", "600");
        // The flag is shared between the chain and the test, as it would be with a polling
        // overlay, so it lives as long as either of them needs it.
        auto flag = std::make_shared<std::atomic<bool>>(false);
        bool finished = false;
        auto chain = SignInChain::Make({}, flag, [&](const std::string&, const QelnUserInfo&) { finished = true; });
        if (c.guest)
            chain->fastRegister();
        else
            chain->startLogin(QelnUserInfo::initWithInfo("flagplayer", "pw123456", "0", "0", ""));
        std::string what = std::string(c.guest ? "guest " : "saved ") + c.slowOp;
        // Once the server has logged the slow request, the chain has reached that step and is
        // waiting for its answer.
        ASSERT_TRUE(native::test::Pump([&] { return !server.Requests(c.slowOp).empty(); })) << what;
        platform::MainThread::RunFor(0.05);  // the answers before it are all handled
        EXPECT_EQ(flag->load(), c.flagSet) << what;
        // The chain counts as running even where the flag is already clear, so the flag can't be
        // used to tell whether a sign-in is over.
        EXPECT_TRUE(chain->running()) << what;
        ASSERT_TRUE(native::test::Pump([&] { return finished; })) << what;
        EXPECT_FALSE(flag->load()) << what;
        EXPECT_FALSE(chain->running()) << what;
        // Nothing may be left in flight when the next pass resets the server, or a late request
        // would be counted in the wrong case.
        native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
    }
}

TEST(BrokenReplies, EachServerErrorValueIsShownAsItsText) {
    // The last entry is a value the translation table doesn't know, so it shows that the fallback
    // text reaches the user as well.
    const std::pair<const char*, const char*> table[] = {
        {"invalid_request", "错误的请求"},      {"unauthorized_client", "无法识别的客户端"},
        {"access_denied", "拒绝访问"},          {"server_error", "系统错误"},
        {"temporarily_unavailable", "系统忙"},  {"duplicate_username", "用户名已存在"},
        {"username_not_exist", "用户名不存在"}, {"username_or_password_error", "用户名或者密码错误"},
        {"duplicate_order", "重复的订单"},      {"duplicate_email", "邮箱已绑定"},
        {"duplicate_phone", "手机已绑定"},      {"unset_email", "未绑定邮箱"},
        {"unset_phone", "未绑定手机"},          {"something_new", "内部错误"},
    };
    AccountDevServer server;
    for (const auto& [value, text] : table) {
        native::test::NativeSandbox sandbox;
        server.Fault("oauth2/login", "error", value);
        SignInRun run(sandbox, server);
        EXPECT_FALSE(run.signedIn()) << value;
        EXPECT_TRUE(native::test::ToastShown(text)) << value;
    }
}

TEST(InstallReport, IsRetriedAtOnceAndGivesUpAfterThreeFailures) {
    struct Case {
        int drops;
        bool succeeded;
    };
    AccountDevServer server;
    // Both cases send three requests. After 2 drops the third is answered and init succeeds; after
    // 3 drops init gives up with -10002.
    for (const Case c : {Case{2, true}, Case{3, false}}) {
        server.Reset();
        native::test::NativeSandbox sandbox;
        // Only the server address is set, without a launch, so the install report under test is
        // the one sent by the init call below.
        sandbox.UseServer(server.port);
        server.Fault("data/install", "drop", "", c.drops);
        std::vector<platform::Value> ok;
        std::vector<int32_t> failed;
        QelnSdk::init(
            0, [&](const platform::Value& v) { ok.push_back(v); }, [&](int32_t code) { failed.push_back(code); });
        ASSERT_TRUE(native::test::Pump([&] { return ok.size() + failed.size() > 0; }));
        // Waits for any leftover request, so that a fourth try, if there were one, would show up
        // in the count.
        native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });
        EXPECT_EQ(server.Requests("data/install").size(), 3u) << c.drops;
        EXPECT_EQ(ok.size(), c.succeeded ? 1u : 0u);
        EXPECT_EQ(failed, c.succeeded ? std::vector<int32_t>{} : std::vector<int32_t>{-10002});
        // The configuration copy exists only after a completed report. A failed one leaves no
        // copy, so the next init finds none and has to report again.
        EXPECT_EQ(std::filesystem::exists(platform::Paths::Documents() / "qeln_inner.plist"), c.succeeded);
    }
}

TEST(InstallReport, AnyReplyCompletesItEvenARefusal) {
    AccountDevServer server;
    native::test::NativeSandbox sandbox;
    sandbox.UseServer(server.port);
    // The server answers with an error value, yet init takes its success path and writes the copy:
    // for this report only a missing answer is a failure.
    server.Fault("data/install", "error", "server_error");
    bool ok = false;
    QelnSdk::init(
        0, [&](const platform::Value&) { ok = true; }, nullptr);
    ASSERT_TRUE(native::test::Pump([&] { return ok; }));
    EXPECT_TRUE(std::filesystem::exists(platform::Paths::Documents() / "qeln_inner.plist"));
    auto install = server.Requests("data/install").at(0);
    EXPECT_EQ(install.get("platform").stringValue(), "apple");
    // The field named imei carries the value of getIdfa().
    EXPECT_EQ(install.get("imei").stringValue(), QelnSdkImp::getIdfa());
}
