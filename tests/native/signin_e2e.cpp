// The native side end to end against the development account server:
// launch, device report, headless sign-in, saved accounts, logout, the
// update check, statistics and the server's own checks.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "NativeTestSupport.h"

using namespace native;
using native::test::AccountDevServer;
using native::test::GameMessages;

// The whole chain is driven through the plugin calls a game makes, and each link is then checked
// from the outside: the messages the game got, the requests the server recorded, the stored data
// and the log. The log capture is set up before the launch, so the token search at the end covers
// launch and sign-in alike.
TEST(SignIn, AHeadlessQuickLoginEndsWithCodeTwoAndTheTokenInNoLogLine) {
    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    GameMessages messages;
    AccountDevServer server;
    ASSERT_GT(server.port, 0) << server.firstLine;
    ASSERT_TRUE(native::test::Launch(sandbox, server));

    Plugin_Init();
    Plugin_Login();
    // The condition is polled while pending work runs, since the replies arrive asynchronously.
    // The explicit limit of 20 covers a chain of several requests, each waiting for the one
    // before; single-request waits in these tests use the helper's default.
    ASSERT_TRUE(native::test::Pump([&] { return !messages.WithCode(2).empty(); }, 20))
        << native::test::Describe(log, messages);
    // Code two can reach the game while statistics are still on their way. The server's counts are
    // read only after nothing is in flight, otherwise a slow report would look like a missing one.
    native::test::Pump([] { return platform::HttpClient::InFlight() == 0; });

    ASSERT_EQ(messages.WithCode(3).size(), 1u);
    auto codeTwo = messages.WithCode(2);
    ASSERT_EQ(codeTwo.size(), 1u);
    std::smatch m;
    // regex_match has to cover the whole message, so extra text before or after the token and user
    // id fails too. The match results point into codeTwo[0], which is why that vector is a named
    // local that outlives them.
    ASSERT_TRUE(std::regex_match(codeTwo[0], m, std::regex("2;r=morvakapp&token=([0-9a-f]{40})&userId=([0-9]+)")))
        << codeTwo[0];
    // The pattern guarantees a token of 40 characters. That matters for the searches below: an
    // empty string is found at position 0 of any text, so they would say nothing about a leak.
    std::string token = m[1], userId = m[2];

    // The server saw the chain: guest registration, login, token, user id
    // with that token, then the statistics with that user id.
    auto me = server.Requests("user/me");
    // The size is asserted, not just expected, because the next line indexes the first element.
    // The exact count also catches a request that was sent twice.
    ASSERT_EQ(me.size(), 1u);
    EXPECT_EQ(me[0].get("access_token").stringValue(), token);
    EXPECT_EQ(server.Requests("oauth2/fast_register_v04").size(), 1u);
    EXPECT_EQ(server.Requests("oauth2/login").size(), 1u);
    for (const char* stat : {"data/active", "data/login"}) {
        auto r = server.Requests(stat);
        ASSERT_EQ(r.size(), 1u) << stat;
        EXPECT_EQ(r[0].get("user_id").stringValue(), userId);
        EXPECT_EQ(r[0].get("gateway").stringValue(), "1");
    }
    EXPECT_EQ(server.Requests("data/loading").size(), 2u);
    EXPECT_EQ(server.Requests("data/install").size(), 1u);

    // Kept: the token in the credential store, the guest in the account
    // store, the floating button holding the token.
    EXPECT_EQ(QelnTokenList::read()->getString(QelnTokenList::kAccessToken), token);
    // The list is read through a newly made object, so the account has to come from storage that
    // outlives a single QelnDataBase instance.
    auto accounts = QelnDataBase().getTestList();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].tourist, "1");
    EXPECT_EQ(accounts[0].bind, "0");
    auto buttons = platform::UnityGetGLViewController()->view->FindAll<HeadlessPopWindow>();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->accessToken(), token);
    // The guest was told to bind the account.
    ASSERT_FALSE(platform::UIAlertView::VisibleAlerts().empty());
    EXPECT_EQ(platform::UIAlertView::VisibleAlerts()[0]->title, "该账号为游客账号,请尽快绑定,以免账号丢失!");

    // The token is in no log line.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
    // And neither in any file but the credential store.
    EXPECT_EQ(platform::test::AllFileBytes(sandbox.dir(), platform::CredentialStore::FilePath()).find(token),
              std::string::npos);
}

// One server object spans both launches, so its request counts add up: one registration and one
// install report in total, but two logins. The sandbox stands for the device and keeps its files
// across the restart.
TEST(SignIn, AfterARestartTheSavedAccountSignsInWithoutRegisteringAgain) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    std::string firstUser;
    {
        // The first collector lives only in this block. Had it been shared, its code-two message
        // from the first run would satisfy the second wait at once and the restart would go
        // untested.
        GameMessages messages;
        ASSERT_TRUE(native::test::Launch(sandbox, server));
        Plugin_Login();
        ASSERT_TRUE(native::test::Pump([&] { return !messages.WithCode(2).empty(); }, 20));
        // Only the part from "userId=" to the end is kept, because the token in front of it
        // belongs to one login and may differ in the next. If the marker were absent, substr would
        // throw and the test would fail here.
        firstUser = messages.WithCode(2)[0].substr(messages.WithCode(2)[0].find("userId="));
    }
    sandbox.Restart();
    GameMessages messages;
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    // The configuration copy is used: no second install report.
    EXPECT_EQ(server.Requests("data/install").size(), 1u);
    Plugin_Login();
    ASSERT_TRUE(native::test::Pump([&] { return !messages.WithCode(2).empty(); }, 20));
    EXPECT_EQ(messages.WithCode(2)[0].substr(messages.WithCode(2)[0].find("userId=")), firstUser);
    EXPECT_EQ(server.Requests("oauth2/fast_register_v04").size(), 1u);
    EXPECT_EQ(server.Requests("oauth2/login").size(), 2u);
    EXPECT_EQ(QelnDataBase().getTestList().size(), 1u);
    EXPECT_EQ(QelnSdkImp::sharedInstance().defaultLogin != nullptr, true);
}

TEST(SignIn, TheConfigurationCopyKeepsNoSecretAndTheSignsAreAccepted) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    auto copy = platform::PropertyList::ReadFile(platform::Paths::Documents() / "qeln_inner.plist");
    // ReadFile gives an optional result, so a missing or unreadable copy stops the test before the
    // checks below dereference it.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->keys().size(), 5u);
    EXPECT_FALSE(copy->contains("QELN_APPSECRET"));
    EXPECT_FALSE(copy->contains("QELN_APPPRIVATEKEY"));
    auto& imp = QelnSdkImp::sharedInstance();
    // A value that is not set becomes an empty string, and the assertion that follows stops on it.
    // The file searches need a secret with content, because find reports an empty text at position
    // 0.
    std::string secret = imp.appSecret().value_or("");
    std::string privateKey = imp.appPrivateKey().value_or("");
    ASSERT_FALSE(secret.empty());
    // The private key is not stored anywhere but derived: the lowercase MD5 of key, "#" and
    // secret. For a key "k" and a secret "s" the hashed text is "k#s". The request helper further
    // down builds its signing key in the same way.
    EXPECT_EQ(privateKey, Md5Lower(imp.appKey().value_or("") + "#" + secret));
    std::string files = platform::test::AllFileBytes(sandbox.dir(), platform::CredentialStore::FilePath());
    EXPECT_EQ(files.find(secret), std::string::npos);
    EXPECT_EQ(files.find(privateKey), std::string::npos);
    EXPECT_EQ(files.find(NativeSettings::Get("PaySigningKey")), std::string::npos);

    // The server checks signs by the same rule: a forged one is refused.
    auto forged = platform::HttpClient::SendSynchronous(platform::HttpRequest::FormPost(
        server.Url("/qeln/oauth2/logout"),
        {{"username", "x"}, {"client_id", imp.appKey().value_or("")}, {"sign", "0123456789ABCDEF0123456789ABCDEF"}}));
    // The forged sign has a plausible shape, 32 hexadecimal digits, so the refusal rests on its
    // value and not on its length or alphabet. The call is synchronous, so the reply is complete
    // here without pumping.
    EXPECT_NE(forged.body.find("invalid_request"), std::string::npos) << forged.body;
    bool ok = false;
    // The same operation through the client's own signing is the counterpart: without it, a server
    // that refused every logout would pass the forged check too. The handler writes to the local
    // flag by reference, so the test waits for it before leaving.
    QelnCommonApi::sharedInstance().logout(
        "x", [&](const std::string& reply, const ReplyHeaders&) { ok = reply.find("\"ok\"") != std::string::npos; },
        nullptr);
    native::test::Pump([&] { return ok; });
    EXPECT_TRUE(ok);
}

TEST(SignIn, LogoutClearsTheAccountShowsTheSignInAgainAndRemovesTheButton) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    GameMessages messages;
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    Plugin_Login();
    ASSERT_TRUE(native::test::Pump([&] { return !messages.WithCode(2).empty(); }, 20));
    auto& imp = QelnSdkImp::sharedInstance();
    // This shows there is a name to clear; without it the check for an empty name after the logout
    // would hold even if logout did nothing.
    EXPECT_FALSE(imp.username.empty());
    // The switch comes after the first sign-in has finished and before the logout. The logout
    // brings up a new sign-in screen, and the checks below need to find it still waiting, with the
    // user name still empty.
    SetHeadlessAutoStart(false);

    std::vector<platform::Value> ok;
    std::vector<int32_t> failed;
    QelnSdk::logout(
        platform::UnityGetGLView(), [&](const platform::Value& v) { ok.push_back(v); },
        [&](int32_t c) { failed.push_back(c); });
    // Waiting for either handler lets a failed logout end the wait at once, and the size check
    // after it then reports the failure in place of a timeout.
    ASSERT_TRUE(native::test::Pump([&] { return !ok.empty() || !failed.empty(); }));
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0].stringValue(), "logout success");
    EXPECT_TRUE(imp.username.empty());
    EXPECT_EQ(imp.window, nullptr);
    EXPECT_TRUE(platform::UnityGetGLViewController()->view->FindAll<HeadlessPopWindow>().empty());
    auto labels = platform::ProgressHUD::ShownLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "注销成功"), labels.end());
    auto shown = platform::UnityGetGLView()->FindAll<HeadlessSignInScreen>();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back()->kind(), HeadlessSignInScreen::Kind::DefaultLogin);

    // Logged out: a second logout fails at once.
    QelnSdk::logout(platform::UnityGetGLView(), nullptr, [&](int32_t c) { failed.push_back(c); });
    // There is no pump between the call and this check, so the failure handler must have run
    // before logout returned. Comparing the whole list also proves that the first logout added no
    // code of its own.
    EXPECT_EQ(failed, (std::vector<int32_t>{-30005}));
}

TEST(SignIn, LogoutRepliesMapToTheirCodes) {
    struct Case {
        const char* kind;
        const char* value;
        int32_t code;
    };
    // The codes separate three stages. A JSON reply without "ok", or one carrying an error, gives
    // -30003; a body that is not JSON gives -30004; a connection dropped before any reply gives
    // -30001.
    const Case cases[] = {
        {"omit", "ok", -30003}, {"error", "access_denied", -30003}, {"nonjson", "", -30004}, {"drop", "", -30001}};
    AccountDevServer server;
    for (const auto& c : cases) {
        // Each case gets a new sandbox, so the name cleared by one logout does not carry over into
        // the next. The server is shared, because only its fault setting changes.
        native::test::NativeSandbox sandbox;
        sandbox.UseServer(server.port);
        auto& imp = QelnSdkImp::sharedInstance();
        imp.initPart(nullptr, nullptr);
        // The name is set by hand in place of a full sign-in. It must not be empty: a logout with
        // no account signed in fails at once with -30005 and never reaches the fault under test.
        imp.username = "someone";
        server.Fault("oauth2/logout", c.kind, c.value);
        std::vector<int32_t> failed;
        bool succeeded = false;
        QelnSdk::logout(
            platform::UnityGetGLView(), [&](const platform::Value&) { succeeded = true; },
            [&](int32_t code) { failed.push_back(code); });
        ASSERT_TRUE(native::test::Pump([&] { return !failed.empty() || succeeded; })) << c.kind;
        EXPECT_EQ(failed, (std::vector<int32_t>{c.code})) << c.kind << " " << c.value;
        // A reply of any kind signs the account out; a failed request does not.
        EXPECT_EQ(imp.username.empty(), std::string(c.kind) != "drop") << c.kind;
    }
}

TEST(SignIn, ReportingTheRoleSendsTheCreateRoleStatisticWithTheSignedInUser) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    GameMessages messages;
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    Plugin_Login();
    ASSERT_TRUE(native::test::Pump([&] { return !messages.WithCode(2).empty(); }, 20));
    // The role data travels as one string with blanks between its fields.
    Plugin_UpdatePlayerInfo("101 Hero 30 7 S7 5000 3 Guild 1700000000");
    ASSERT_TRUE(native::test::Pump([&] { return !server.Requests("data/create_role").empty(); }));
    auto create = server.Requests("data/create_role")[0];
    EXPECT_EQ(create.get("user_id").stringValue(), Bridge().currentUserId);
    // None of the fields passed above is a bare "1", so the gateway is not simply copied from one
    // of them. It is the same value the sign-in statistics carry.
    EXPECT_EQ(create.get("gateway").stringValue(), "1");
    EXPECT_EQ(create.get("app_id").stringValue(), "10086");
    EXPECT_EQ(create.get("imei").stringValue(), QelnSdkImp::getIdfa());
}

TEST(SignIn, AForcedUpdateAtLaunchBlocksTheSignIn) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    GameMessages messages;
    // The update has to be set before the launch, since it is the launch that asks for it.
    server.SetUpdate("1", "https://dl.example/manifest.plist", /*asText=*/true);
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    ASSERT_TRUE(native::test::Pump([] { return QelnSdkImp::ForcedUpdatePending(); }));
    auto prompts = platform::UnityGetGLView()->FindAll<HeadlessUpdateScreen>();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->url(), "https://dl.example/manifest.plist");
    Plugin_Login();
    // There is no event to wait for when nothing should happen. The main thread therefore runs for
    // a fixed time, giving a sign-in that was started by mistake the chance to show a screen or
    // reach the server.
    platform::MainThread::RunFor(0.3);
    EXPECT_TRUE(messages.WithCode(2).empty());
    EXPECT_TRUE(server.Requests("oauth2/fast_register_v04").empty());
    EXPECT_TRUE(platform::UnityGetGLView()->FindAll<HeadlessSignInScreen>().empty());
}

TEST(SignIn, ThePackageUrlReplySetsTheMarketLink) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    ASSERT_TRUE(native::test::Launch(sandbox, server));
    // The link is filled in by a reply that arrives after Launch has returned, so opening the
    // market has to wait for it.
    ASSERT_TRUE(native::test::Pump([] { return !Bridge().marketURL.empty(); }));
    auto package = server.Requests("package");
    ASSERT_EQ(package.size(), 1u);
    EXPECT_EQ(package[0].get("package").stringValue(), "1");
    Plugin_OpenMarket();
    EXPECT_EQ(platform::UIApplication::sharedApplication().openedURLs().back(), Bridge().marketURL);
}

TEST(Statistics, RepliesMapToTheHandlersValueOrCode) {
    struct Case {
        const char* kind;
        const char* value;
        // An empty optional means the case must fail, and only then is the code compared. In the
        // success cases the code is 0 and is not looked at.
        std::optional<std::string> ok;  // success with this "ok" text
        int32_t code;
    };
    // Success does not depend on the "ok" field being there: a reply without it, or one that is an
    // array, still calls the success handler, with the text "(null)". Only an error reply, a body
    // that is not JSON or a dropped connection gives a code. This differs from logout, where a
    // missing "ok" is a failure.
    const Case cases[] = {
        {"", "", "1", 0},
        {"omit", "ok", "(null)", 0},
        {"array", "", "(null)", 0},
        {"error", "server_error", std::nullopt, -30003},
        {"nonjson", "", std::nullopt, -30004},
        {"drop", "", std::nullopt, -30001},
    };
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    sandbox.UseServer(server.port);
    for (const auto& c : cases) {
        // The first case has an empty kind and sets no fault, so it shows the plain reply.
        if (*c.kind) server.Fault("data/level", c.kind, c.value);
        std::vector<std::string> ok;
        std::vector<int32_t> failed;
        QelnSdk::level(
            "30", "7", "10001", [&](const platform::Value& v) { ok.push_back(v.Description()); },
            [&](int32_t code) { failed.push_back(code); });
        ASSERT_TRUE(native::test::Pump([&] { return ok.size() + failed.size() > 0; })) << c.kind;
        if (c.ok)
            EXPECT_EQ(ok, (std::vector<std::string>{*c.ok})) << c.kind;
        else
            EXPECT_EQ(failed, (std::vector<int32_t>{c.code})) << c.kind;
    }
    // The first recorded request belongs to the case without a fault. It pins the order of the
    // arguments to level: "30" is sent as the level and "7" as the gateway.
    auto level = server.Requests("data/level").front();
    EXPECT_EQ(level.get("level").stringValue(), "30");
    EXPECT_EQ(level.get("gateway").stringValue(), "7");
}

TEST(Statistics, LogoutElapseCountsFromTheLastLoginReport) {
    native::test::NativeSandbox sandbox;
    AccountDevServer server;
    sandbox.UseServer(server.port);
    // The clock counts milliseconds while elapse is sent in seconds. With no login reported, the
    // first logout sends the full 1767225600000 / 1000 = 1767225600. The logins then fall at 0 and
    // 90 seconds and the second logout at 120, so it sends 120 - 90 = 30; counting from the first
    // login would give 120.
    engine::Clock::SetNow(1767225600000);
    int done = 0;
    auto count = [&](const platform::Value&) { ++done; };
    QelnSdk::logoutStat("1", "u", count, nullptr);  // no login report yet: elapse is now
    QelnSdk::loginStat("1", "u", count, nullptr);
    engine::Clock::Advance(90 * 1000);
    QelnSdk::loginStat("1", "u", count, nullptr);
    engine::Clock::Advance(30 * 1000);
    QelnSdk::logoutStat("1", "u", count, nullptr);
    // All four reports are started before anything is pumped, while the clock moves between the
    // calls. The expected numbers therefore need elapse to be taken at the call and not when the
    // request goes out.
    ASSERT_TRUE(native::test::Pump([&] { return done == 4; }));
    auto logouts = server.Requests("data/logout");
    ASSERT_EQ(logouts.size(), 2u);
    std::vector<std::string> elapses{logouts[0].get("elapse").stringValue(), logouts[1].get("elapse").stringValue()};
    // Requests started together may be recorded in any order, so the values are sorted before
    // comparing. They are sorted as text: "1767225600" comes before "30" because '1' is less than
    // '3'.
    std::sort(elapses.begin(), elapses.end());
    EXPECT_EQ(elapses, (std::vector<std::string>{"1767225600", "30"}));
}

TEST(DevServerProgram, BadOptionsGiveOneLineAndStatusTwo) {
    // In turn: no port, a port that is not a number, an unknown option, a settings file that does
    // not exist, a state option without its value, and a state folder that cannot be created
    // because /dev/null is not a directory.
    for (std::vector<std::string> args : {std::vector<std::string>{"account"},
                                          {"account", "--port", "x"},
                                          {"account", "--port", "0", "--bogus"},
                                          {"account", "--port", "0", "--settings", "/nonexistent.json"},
                                          {"account", "--port", "0", "--state"},
                                          {"account", "--port", "0", "--state", "/dev/null/accounts"}}) {
        auto [status, err] = native::test::RunDevServer(args);
        EXPECT_EQ(status, 2) << args.back();
        // Counting newlines holds the program to a single finished line, so neither a usage text
        // nor a stack trace may follow the message.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

namespace {

// Signed account requests made by hand with the development key values.
class AccountRequests {
public:
    // The key and secret come from the server's development settings file. Text that does not
    // parse leaves a default Value to read from, so the trouble shows in the first request and not
    // here. The server is held by reference and must outlive this object.
    explicit AccountRequests(const AccountDevServer& server) : server_(server) {
        std::ifstream in(native::test::DevDir() / "account-server.json");
        std::stringstream text;
        text << in.rdbuf();
        auto settings = platform::JSONSerialization::Parse(text.str()).value_or(platform::Value());
        appKey_ = settings.get("appKey").stringValue();
        appSecret_ = settings.get("appSecret").stringValue();
    }

    // The fields are taken by value because this method adds to them. An empty signedNames means
    // the request goes out without a sign, as the token and user/me steps do. A reply that is not
    // JSON comes back as a default Value, so callers find no expected field in it.
    platform::Value Post(const std::string& op, platform::FormFields fields,
                         const std::vector<std::string>& signedNames) {
        // The client id is added before signing because it is itself one of the signed names.
        fields.emplace_back("client_id", appKey_);
        if (!signedNames.empty())
            fields.emplace_back("sign", QelnCommonApi::Sign(Md5Lower(appKey_ + "#" + appSecret_), fields, signedNames));
        auto reply = platform::HttpClient::SendSynchronous(
            platform::HttpRequest::FormPost(server_.Url("/qeln/" + op), std::move(fields)));
        return platform::JSONSerialization::Parse(reply.body).value_or(platform::Value());
    }

    platform::Value QuickRegister(const std::string& device) {
        // Every field sent is also named for the sign, including the client id that Post adds; the
        // names are listed alphabetically, as in the other signed calls.
        return Post("oauth2/fast_register_v04", {{"imei", device}, {"idfa", "idfa-" + device}, {"channel", "appstore"}},
                    {"channel", "client_id", "idfa", "imei"});
    }
    // The password is sent exactly as given, so callers pass the MD5 form and not the typed text.
    platform::Value Register(const std::string& name, const std::string& password) {
        return Post("oauth2/register",
                    {{"username", name}, {"password", password}, {"imei", "imei-1"}, {"channel", "appstore"}},
                    {"channel", "client_id", "imei", "password", "username"});
    }
    // The whole sign-in (login, code for token, user/me): the user id, or
    // the first error met.
    std::string SignIn(const std::string& name, const std::string& password) {
        auto login = Post("oauth2/login",
                          {{"username", name}, {"password", password}, {"imei", "imei-1"}, {"channel", "appstore"}},
                          {"channel", "client_id", "imei", "password", "username"});
        // The step is put in front of the error, so a test can tell where the chain broke, as in
        // "login: username_not_exist".
        if (!login.contains("code")) return "login: " + login.get("error").stringValue();
        // A refused exchange has no check of its own; the missing access token is passed on and
        // the failure surfaces at the user/me step.
        auto token = Post("oauth2/token",
                          {{"code", login.get("code").stringValue()},
                           {"client_secret", appSecret_},
                           {"grant_type", "authorization_code"}},
                          {});
        auto me = Post("user/me", {{"access_token", token.get("access_token").stringValue()}}, {});
        if (!me.contains("id")) return "user/me: " + me.get("error").stringValue();
        return std::to_string(me.get("id").integerValue());
    }

private:
    const AccountDevServer& server_;
    std::string appKey_, appSecret_;
};

}  // namespace

// Started on a state folder, the account server keeps its accounts across a
// restart: a returning guest and a registered account sign in again under
// the same user ids, the same device finds its guest again, and a new guest
// gets an id never given before (the world keys its game accounts by it).
// The folder keeps no password in the clear.
TEST(AccountServerState, ARestartOnTheSameFolderKeepsTheAccountsAndGivesNoIdTwice) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    // Clearing it first removes what an earlier process with the same id may have left, which
    // would otherwise turn "device-1" into a known device.
    const std::filesystem::path state =
        std::filesystem::path(testing::TempDir()) / ("account-state-" + std::to_string(::getpid()));
    std::filesystem::remove_all(state);
    // This is the form in which the client sends a password. The search at the end looks for both
    // this hash and the typed text it was made from.
    const std::string accountPassword = QelnSdkMd5::md5("keeper-password");
    std::string guest, guestPassword, guestId, accountId;
    {
        // The block ends the first server before the second one opens the same folder, so the
        // accounts can only come from the files.
        AccountDevServer server({"--state", state.string()});
        ASSERT_GT(server.port, 0) << server.firstLine;
        AccountRequests requests(server);
        auto registered = requests.QuickRegister("device-1");
        // In the guest's registration reply "user_id" is the name to sign in with, read as text.
        // In the reply for a named account it is the numeric id. The guest's number is learned
        // only by signing in.
        guest = registered.get("user_id").stringValue();
        guestPassword = registered.get("password").stringValue();
        ASSERT_FALSE(guest.empty()) << registered.Description();
        EXPECT_EQ(registered.get("is_register").integerValue(), 1);
        auto account = requests.Register("keeper01", accountPassword);
        ASSERT_EQ(account.get("ok").integerValue(), 1) << account.Description();
        accountId = std::to_string(account.get("user_id").integerValue());
        guestId = requests.SignIn(guest, guestPassword);
        EXPECT_EQ(requests.SignIn("keeper01", accountPassword), accountId);
    }
    AccountDevServer server({"--state", state.string()});
    ASSERT_GT(server.port, 0) << server.firstLine;
    AccountRequests requests(server);
    EXPECT_EQ(requests.SignIn(guest, guestPassword), guestId);
    EXPECT_EQ(requests.SignIn("keeper01", accountPassword), accountId);
    // A wrong password and an unknown name give different errors, so this answer also proves that
    // the account survived the restart.
    EXPECT_EQ(requests.SignIn("keeper01", QelnSdkMd5::md5("wrong")), "login: username_or_password_error");
    EXPECT_EQ(requests.Register("keeper01", accountPassword).get("error").stringValue(), "duplicate_username");

    // The same device: its guest again (with a new password: the old one was
    // kept only as its hash), under the same id.
    auto again = requests.QuickRegister("device-1");
    EXPECT_EQ(again.get("user_id").stringValue(), guest);
    EXPECT_EQ(again.get("is_register").integerValue(), 0);
    EXPECT_EQ(requests.SignIn(guest, again.get("password").stringValue()), guestId);

    // A new device: a new guest, named and numbered as no one before.
    auto fresh = requests.QuickRegister("device-2");
    ASSERT_EQ(fresh.get("is_register").integerValue(), 1) << fresh.Description();
    EXPECT_NE(fresh.get("user_id").stringValue(), guest);
    const std::string freshId =
        requests.SignIn(fresh.get("user_id").stringValue(), fresh.get("password").stringValue());
    ASSERT_FALSE(freshId.empty());
    // It is not enough for the id to differ: it must lie above both earlier ones, so numbering
    // went on from the stored accounts. SignIn returns error text when a step fails, and stoll
    // throws on that, so a failed sign-in cannot pass as an id.
    EXPECT_GT(std::stoll(freshId), std::max(std::stoll(guestId), std::stoll(accountId)));
    auto newAccount = requests.Register("keeper02", accountPassword);
    // Guests and named accounts draw from one rising sequence, so the account made after the new
    // guest gets the higher number.
    EXPECT_GT(newAccount.get("user_id").integerValue(), std::stoll(freshId));

    // No password as sent, nor as typed, in the folder.
    std::string bytes;
    for (const auto& file : std::filesystem::directory_iterator(state)) {
        std::ifstream in(file.path(), std::ios::binary);
        bytes += std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The name must be found first. This proves the files were read and hold the accounts in
    // searchable form; without it the password searches would pass on an empty buffer.
    EXPECT_NE(bytes.find("keeper01"), std::string::npos);
    for (const std::string& secret : {guestPassword, accountPassword, std::string("keeper-password")})
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    std::filesystem::remove_all(state);
}

// A write the store refuses (a full disk): the operation is answered
// "server_error" and nothing of it is kept, in the running server as after
// a restart (the name is free, the device has no guest); the next one is
// kept. An empty store file is refused, never taken for a new one.
TEST(AccountServerState, AWriteTheStoreRefusesIsAnsweredAsAFailureAndKeepsNothing) {
    const std::filesystem::path state =
        std::filesystem::path(testing::TempDir()) / ("account-full-" + std::to_string(::getpid()));
    std::filesystem::remove_all(state);
    const std::string password = QelnSdkMd5::md5("keeper-password");
    std::string accountId;
    {
        AccountDevServer server({"--state", state.string()});
        ASSERT_GT(server.port, 0) << server.firstLine;
        AccountRequests requests(server);
        // The fault applies to one request for the named operation: the same registration goes
        // through a few lines further down without the fault being cleared.
        server.Fault("oauth2/register", "full");
        EXPECT_EQ(requests.Register("keeper01", password).get("error").stringValue(), "server_error");
        server.Fault("oauth2/fast_register_v04", "full");
        EXPECT_EQ(requests.QuickRegister("device-1").get("error").stringValue(), "server_error");
        // This asks the server that is still running, so it shows that the refused account was not
        // left behind in memory either.
        EXPECT_EQ(requests.SignIn("keeper01", password), "login: username_not_exist");
        auto account = requests.Register("keeper01", password);
        ASSERT_EQ(account.get("ok").integerValue(), 1) << account.Description();
        accountId = std::to_string(account.get("user_id").integerValue());
    }
    {
        AccountDevServer server({"--state", state.string()});
        ASSERT_GT(server.port, 0) << server.firstLine;
        AccountRequests requests(server);
        EXPECT_EQ(requests.SignIn("keeper01", password), accountId);
        // A value of 1 means the device was registered as new. Had the refused write kept a guest,
        // the device would be known and the answer 0.
        EXPECT_EQ(requests.QuickRegister("device-1").get("is_register").integerValue(), 1) << "no guest was kept";
    }
    std::filesystem::remove_all(state);
    std::filesystem::create_directories(state);
    // The temporary stream creates the file and closes it at the end of the statement, leaving
    // zero bytes on disk before the server program starts.
    std::ofstream(state / "accounts.sqlite").flush();
    auto [status, err] = native::test::RunDevServer({"account", "--port", "0", "--state", state.string()});
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("is empty"), std::string::npos) << err;
    // The size is still zero, so the refusal came before anything was written: the program did not
    // set up a new store in the file and then complain.
    EXPECT_EQ(std::filesystem::file_size(state / "accounts.sqlite"), 0u);
    std::filesystem::remove_all(state);
}
