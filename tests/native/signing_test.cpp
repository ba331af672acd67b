// The request signing rule, the digests, and the signed fields on the wire.
#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "PlatformTestSupport.h"
#include "native/Md5.h"
#include "native/QelnCommonApi.h"

using native::QelnCommonApi;

namespace {

const char* kKey = "5f4dcc3b5aa765d61d8327deb882cf99";

platform::FormFields Fields(std::initializer_list<std::pair<std::string, std::string>> f) { return f; }

std::map<std::string, std::string> Form(const std::string& body) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    auto decode = [](std::string s) {
        std::string o;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '%' && i + 2 < s.size()) {
                o += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                o += s[i] == '+' ? ' ' : s[i];
            }
        }
        return o;
    };
    while (start <= body.size()) {
        size_t amp = body.find('&', start);
        std::string pair = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        size_t eq = pair.find('=');
        if (!pair.empty()) out[decode(pair.substr(0, eq))] = eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

}  // namespace

TEST(Md5, DigestsInBothCasesOnKnownInputs) {
    EXPECT_EQ(native::QelnSdkMd5::md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(native::QelnSdkMd5::md5("123456"), "E10ADC3949BA59ABBE56E057F20F883E");
    EXPECT_EQ(native::Md5Lower("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(native::Md5Lower("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
    // The text-class digests stop at a zero byte.
    EXPECT_EQ(native::NSStringMD5::MD5(std::string("abc\0def", 7)), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(native::NSStringMD5::md5HexDigest(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(Signing, SignsThePrivateKeyAndTheSignedFieldsInNameOrder) {
    struct Case {
        const char* what;
        platform::FormFields fields;
        std::vector<std::string> signedNames;
        const char* sign;
    };
    const Case cases[] = {
        {"login",
         Fields({{"username", "player_01"},
                 {"password", "E10ADC3949BA59ABBE56E057F20F883E"},
                 {"channel", "appstore"},
                 {"imei", "IDFA-1"},
                 {"client_id", "app-key"},
                 {"version", "V1.4.0"},
                 {"gamename", "vrtk"}}),
         {"channel", "client_id", "imei", "password", "username"},
         "D1A3E70F19CE7277BD9A5F1EF533C3EC"},
        // The new name is signed under bind_username, the guest's under username.
        {"bind",
         Fields({{"username", "G123"},
                 {"bind_username", "newname"},
                 {"bind_password", "NEWPW"},
                 {"client_id", "app-key"}}),
         {"bind_password", "bind_username", "client_id", "username"},
         "1561E1E96EE3CA687CBF9B093E7CBFAE"},
        {"fast register",
         Fields({{"channel", "appstore"}, {"imei", "dev-id"}, {"client_id", "app-key"}, {"idfa", "IDFA-1"}}),
         {"imei", "idfa", "client_id", "channel"},  // any order given
         "47EF1D4F296BDD2339B9C332B492AADE"},
    };
    for (const auto& c : cases) EXPECT_EQ(QelnCommonApi::Sign(kKey, c.fields, c.signedNames), c.sign) << c.what;

    // Fields outside the signed set do not change the sign.
    auto login = cases[0].fields;
    login[5].second = "V9.9.9";
    login[6].second = "othergame";
    EXPECT_EQ(QelnCommonApi::Sign(kKey, login, cases[0].signedNames), cases[0].sign);
    // A signed one does.
    login[0].second = "player_02";
    EXPECT_NE(QelnCommonApi::Sign(kKey, login, cases[0].signedNames), cases[0].sign);
}

TEST(Signing, OperationUrlsAreTheBaseUrlAndControllerWithAnEscapedQueryWhenGiven) {
    native::test::NativeSandbox sandbox;
    native::NativeSettings::Set("AccountServiceBaseURL", "https://account.example/api/");
    auto& api = QelnCommonApi::sharedInstance();
    EXPECT_EQ(api.getUrlWithController("oauth2/login"), "https://account.example/api/oauth2/login");
    EXPECT_EQ(api.getUrlWithController("user/me", platform::FormFields{{"a", "x y&z"}, {"b", "中"}}),
              "https://account.example/api/user/me?a=x%20y%26z&b=%E4%B8%AD");
}

TEST(Signing, ThePrivateKeyIsTheLowerCaseMd5OfKeyHashSecret) {
    EXPECT_EQ(native::Md5Lower("app-key#app-secret"), "f896f8bb0d24c5f5dbb68da41b9ae31b");
}

TEST(Signing, OperationsPostTheirFieldsWithTheSignOverTheSignedOnes) {
    native::test::NativeSandbox sandbox;
    platform::test::Server server([](const platform::test::Request&) {
        platform::test::Reply r;
        r.body = "{}";
        return r;
    });
    native::NativeSettings::Set("AccountServiceBaseURL", server.url("/base/"));
    auto& imp = native::QelnSdkImp::sharedInstance();
    imp.setting.set("QELN_APPPRIVATEKEY", kKey);
    imp.setting.set("QELN_APPKEY", "app-key");
    imp.setting.set("QELN_CHANNEL", "appstore");
    imp.setting.set("QELN_GAMENAME", "vrtk");
    imp.setting.set("QELN_IMEI", "dev-id");
    auto& api = QelnCommonApi::sharedInstance();
    int replies = 0;
    auto done = [&](const std::string&, const native::ReplyHeaders&) { ++replies; };
    api.login("player_01", "E10ADC3949BA59ABBE56E057F20F883E", done, nullptr);
    api.bindRegister("newname", "NEWPW", "G123", done, nullptr);
    api.logout("player_01", done, nullptr);
    api.getUserId("tok", done, nullptr);
    ASSERT_TRUE(native::test::Pump([&] { return replies == 4; }));

    std::map<std::string, std::map<std::string, std::string>> byPath;
    for (const auto& r : server.received()) byPath[r.target] = Form(r.body);
    auto login = byPath["/base/oauth2/login"];
    std::string idfa = native::QelnSdkImp::getIdfa();
    EXPECT_EQ(login["imei"], idfa);
    EXPECT_EQ(login["version"], "V1.4.0");
    EXPECT_EQ(login["gamename"], "vrtk");
    EXPECT_EQ(login["sign"], native::QelnSdkMd5::md5(std::string(kKey) + "channelappstoreclient_idapp-keyimei" + idfa +
                                                     "passwordE10ADC3949BA59ABBE56E057F20F883Eusernameplayer_01"));
    EXPECT_EQ(byPath["/base/oauth2/bind_username"]["sign"], "1561E1E96EE3CA687CBF9B093E7CBFAE");
    EXPECT_EQ(byPath["/base/oauth2/logout"]["sign"],
              native::QelnSdkMd5::md5(std::string(kKey) + "client_idapp-keyusernameplayer_01"));
    auto me = byPath["/base/user/me"];
    EXPECT_EQ(me["access_token"], "tok");
    EXPECT_EQ(me["fileds"], "id");
    EXPECT_EQ(me.count("sign"), 0u);
}

TEST(Signing, TheTokenExchangeTakesItsClientValuesFromTheBundleList) {
    native::test::NativeSandbox sandbox;
    platform::test::Server server([](const platform::test::Request&) {
        platform::test::Reply r;
        r.body = "{}";
        return r;
    });
    native::NativeSettings::Set("AccountServiceBaseURL", server.url("/b/"));
    // A configuration in use that differs from the bundle's.
    native::QelnSdkImp::sharedInstance().setting.set("QELN_APPKEY", "other-key");
    bool done = false;
    native::QelnCommonApi::sharedInstance().getAccessToken(
        "CODE1", [&](const std::string&, const native::ReplyHeaders&) { done = true; }, nullptr);
    ASSERT_TRUE(native::test::Pump([&] { return done; }));
    auto f = Form(server.received().at(0).body);
    auto bundle = *platform::Bundle::mainBundle().propertyListResource("qeln");
    EXPECT_EQ(f["client_id"], bundle.get("QELN_APPKEY").stringValue());
    EXPECT_EQ(f["client_secret"], bundle.get("QELN_APPSECRET").stringValue());
    EXPECT_EQ(f["grant_type"], "authorization_code");
    EXPECT_EQ(f["redirect_uri"], "oob");
    EXPECT_EQ(f["code"], "CODE1");
}

TEST(Signing, RequestsLogTheirUrlButNeverTheirFields) {
    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    platform::test::Server server([](const platform::test::Request&) {
        platform::test::Reply r;
        r.drop = true;
        return r;
    });
    native::NativeSettings::Set("AccountServiceBaseURL", server.url("/b/"));
    bool failed = false;
    native::QelnCommonApi::sharedInstance().login("someone", "PASSWORD-IN-BODY", nullptr,
                                                  [&](const std::string&) { failed = true; });
    ASSERT_TRUE(native::test::Pump([&] { return failed; }));
    EXPECT_TRUE(log.Contains("url:" + server.url("/b/oauth2/login")));
    EXPECT_TRUE(log.Contains("sdkerror:"));
    EXPECT_FALSE(log.Contains("PASSWORD-IN-BODY"));
}
