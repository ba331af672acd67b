// The bridge functions and the message codes they send to the game.
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "engine/core/Application.h"
#include "native/PayLedger.h"

using namespace native;
using native::test::GameMessages;

namespace {

// An application delegate that is set up without the launch's network work.
struct Delegates {
    Delegates() {
        Bridge().applicationDelegate = &app;
        Bridge().commonApplicationDelegate = &app;
        platform::SKPaymentQueue::defaultQueue().addTransactionObserver(&app);
    }
    AppDelegate app;
};

}  // namespace

TEST(Bridge, DeviceModelNamesComeFromTheTableOrAreTheIdentifierItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"iPhone8,8", "iPhone 6S Plus (A1634/A1687/A1690/A1699)"},
        {"iPhone3,2", "iPhone 4 (A1332)"},
        {"iPad2,4", "iPad 2 (A1395+New Chip)"},
        {"x86_64", "iPhone Simulator"},
        {"i386", "iPhone Simulator"},
        {"iPhone8,2", "iPhone8,2"},  // not in the table
        {"iPhone8,88", "iPhone8,88"},
        {"", ""},
    };
    for (const auto& [machine, name] : cases) EXPECT_EQ(DeviceModelName(machine), name) << machine;
}

TEST(Bridge, AddressFamilyIsIPv6OnlyForANonLinkLocalEn0Address) {
    auto dict = [](std::initializer_list<std::pair<const char*, const char*>> entries) {
        platform::Value d = platform::Value::Dictionary();
        for (auto& [k, v] : entries) d.set(k, v);
        return std::optional<platform::Value>(d);
    };
    EXPECT_EQ(CommonAppDelegate::CheckIpv4(dict({{"en0/ipv6", "fe80::1c2b:3fff:fe4d:5e6f"}})), "IPv4");
    EXPECT_EQ(CommonAppDelegate::CheckIpv4(dict({{"en0/ipv6", "2001:db8::1"}})), "IPv6");
    EXPECT_EQ(CommonAppDelegate::CheckIpv4(dict({{"en0/ipv4", "10.0.0.2"}, {"en1/ipv6", "2001:db8::1"}})), "IPv4");
    EXPECT_EQ(CommonAppDelegate::CheckIpv4(std::nullopt), "IPv4");
}

TEST(Bridge, FreeMemoryIsMegabytesTruncatedOrMinusOne) {
    EXPECT_EQ(FreeMemoryMB(true, 1000, 4096), 3);  // 3.9 MB
    EXPECT_EQ(FreeMemoryMB(true, 0, 4096), 0);
    EXPECT_EQ(FreeMemoryMB(false, 1000, 4096), -1);
    EXPECT_GE(Plugin_GetFreeMemoryMB(), 0);
}

TEST(Bridge, ProductIdentifiersUseTheSettingsPatternWithTenTimesTheAmount) {
    native::test::NativeSandbox sandbox;
    EXPECT_EQ(ProductIdentifierForAmount(6), "com.xb.vrtk.yuanbao60");
    EXPECT_EQ(ProductIdentifierForAmount(30), "com.xb.vrtk.yuanbao300");
    NativeSettings::Set("ProductIdentifierPattern", "org.example.gem%d.pack");
    EXPECT_EQ(ProductIdentifierForAmount(6), "org.example.gem60.pack");
    EXPECT_EQ(AppDelegate::ProductNumber("org.example.gem60.pack"), 60);
    NativeSettings::Set("ProductIdentifierPattern", "com.xb.vrtk.yuanbao%d");
    EXPECT_EQ(AppDelegate::ProductNumber("com.xb.vrtk.yuanbao65"), 65);
    EXPECT_EQ(AppDelegate::ProductNumber("other.yuanbao7"), 7);
    EXPECT_EQ(AppDelegate::ProductNumber("com.xb.vrtk.yuanbao"), std::nullopt);
    EXPECT_EQ(AppDelegate::ProductNumber("com.xb.vrtk.gold60"), std::nullopt);
    EXPECT_EQ(Plugin_GetPlatformNumber(), 10042);
}

TEST(Bridge, InitSendsTheDeviceReportEachTimeWithAStableDeviceId) {
    native::test::NativeSandbox sandbox;
    GameMessages messages;
    Plugin_Init();
    SDK_Init();
    native::test::Pump([&] { return messages.texts.size() >= 2; }, 2);
    auto reports = messages.WithCode(3);
    ASSERT_EQ(reports.size(), 2u);
    std::regex form("3;([^~;]*)~([^~;]*)~([0-9A-F-]{36})~(-?[0-9]+)~(IPv4|IPv6)");
    std::smatch first, second;
    ASSERT_TRUE(std::regex_match(reports[0], first, form)) << reports[0];
    ASSERT_TRUE(std::regex_match(reports[1], second, form)) << reports[1];
    EXPECT_EQ(first[1].str(), Plugin_GetDeviceModel());
    EXPECT_EQ(first[2].str(), platform::Device::systemVersion());
    EXPECT_EQ(first[3].str(), platform::UserDefaults::standardUserDefaults().stringForKey("cfuuid"));
    EXPECT_EQ(second[3].str(), first[3].str());  // the same device id (free memory may differ)
}

TEST(Bridge, MarketAndChannelComeFromTheBundleListAndAreAbsentWithoutIt) {
    native::test::NativeSandbox sandbox;
    EXPECT_EQ(Plugin_GetMarket(), 1);
    char* channel = Plugin_GetChannel();
    ASSERT_NE(channel, nullptr);
    EXPECT_STREQ(channel, "appstore-dev");
    std::free(channel);

    auto bundle = sandbox.OwnBundle();
    std::ofstream(bundle / "sdkInfo.plist") << R"(<plist><dict><key>sdkInfo</key><dict>
        <key>market</key><string>12</string></dict></dict></plist>)";
    EXPECT_EQ(Plugin_GetMarket(), 12);
    EXPECT_EQ(Plugin_GetChannel(), nullptr);  // null, not an empty text
    std::filesystem::remove(bundle / "sdkInfo.plist");
    EXPECT_EQ(Plugin_GetMarket(), 0);
    EXPECT_EQ(Plugin_CopyString(nullptr), nullptr);
}

TEST(Bridge, TheAlertsButtonSendsExactlyCodeFive) {
    native::test::NativeSandbox sandbox;
    GameMessages messages;
    Plugin_ShowAlert("好的", "message");  // no delegate yet: nothing
    EXPECT_TRUE(platform::UIAlertView::VisibleAlerts().empty());
    Delegates d;
    Plugin_ShowAlert("好的", "服务器维护中");
    auto alerts = platform::UIAlertView::VisibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title, "提示");
    EXPECT_EQ(alerts[0]->message, "服务器维护中");
    EXPECT_EQ(alerts[0]->buttonTitles, (std::vector<std::string>{"好的"}));
    alerts[0]->clickButton(0);
    platform::MainThread::Pump();
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"5;"}));
}

TEST(Bridge, ASignInResultSendsCodeTwoWithTokenAndUserIdButNeverLogsTheToken) {
    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    GameMessages messages;
    Plugin_OnLoginSuccess(platform::Value(R"({"userid":10001,"accesstoken":"TOKEN-abc123","username":"G1"})"));
    platform::MainThread::RunFor(0.05);
    EXPECT_EQ(messages.WithCode(2), (std::vector<std::string>{"2;r=morvakapp&token=TOKEN-abc123&userId=10001"}));
    EXPECT_EQ(Bridge().currentUserId, "10001");
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("TOKEN-abc123"), std::string::npos) << line;
    EXPECT_TRUE(log.Contains("10001"));
}

TEST(Bridge, AnUnreadableSignInResultSendsNothing) {
    native::test::NativeSandbox sandbox;
    GameMessages messages;
    for (const char* text :
         {"not json", "[1]", R"({"userid":1})", R"({"accesstoken":"t"})", R"({"userid":null,"accesstoken":"t"})"})
        Plugin_OnLoginSuccess(platform::Value(text));
    platform::MainThread::RunFor(0.05);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_TRUE(Bridge().currentUserId.empty());
    EXPECT_TRUE(platform::ProgressHUD::ShownLabels().empty());  // no floating centre attempt either
}

TEST(Bridge, PayRequestsTheProductAndKeepsTheOrdersCustomInfo) {
    native::test::NativeSandbox sandbox;
    Plugin_Pay(6, 0, "", "a|b|c|d");  // no application delegate yet
    platform::MainThread::Pump();
    EXPECT_TRUE(platform::StoreScript::PaymentsAdded().empty());

    Delegates d;
    Bridge().currentUserId = "42";
    Plugin_Pay(30, 0, "ignored", "a|b|c|d");
    EXPECT_EQ(Bridge().pendingCustomInfo, "a|b|42");
    native::test::Pump([] { return !platform::StoreScript::PaymentsAdded().empty(); }, 2);
    EXPECT_EQ(platform::StoreScript::PaymentsAdded(), (std::vector<std::string>{"com.xb.vrtk.yuanbao300"}));
    // Kept until the server has it (the purchase completes next; its
    // callback goes nowhere in this test).
    EXPECT_TRUE(PayLedger::OrderCount() == 1 || !PayLedger::Callbacks().empty());
}

TEST(Bridge, PayWithoutASecondOrderFieldOrWithPaymentsForbiddenRequestsNothing) {
    native::test::NativeSandbox sandbox;
    Delegates d;
    Bridge().pendingCustomInfo = "kept";
    Plugin_Pay(6, 0, "", "no-bar");
    EXPECT_EQ(Bridge().pendingCustomInfo, "kept");
    platform::StoreScript::SetCanMakePayments(false);
    Plugin_Pay(6, 0, "", "a|b");
    auto alerts = platform::UIAlertView::VisibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->message, "请求支付失败,用户禁止应用内付费购买.");
    EXPECT_EQ(alerts[0]->buttonTitles, (std::vector<std::string>{"确定"}));
    platform::MainThread::RunFor(0.05);
    EXPECT_TRUE(platform::StoreScript::PaymentsAdded().empty());
}

TEST(Bridge, AnUnknownProductStartsNoPayment) {
    native::test::NativeSandbox sandbox;
    platform::test::LogCapture log;
    Delegates d;
    platform::StoreScript::SetKnownProducts(std::set<std::string>{});
    Plugin_Pay(6, 0, "", "a|b");
    platform::MainThread::RunFor(0.05);
    EXPECT_TRUE(platform::StoreScript::PaymentsAdded().empty());
    EXPECT_TRUE(log.Contains("无效的产品product ID = com.xb.vrtk.yuanbao60"));
}

TEST(Bridge, PlayerInfoWithNineFieldsIsStoredOtherwiseKept) {
    native::test::NativeSandbox sandbox;
    Delegates d;
    Plugin_UpdatePlayerInfo("101 Hero 30 7 S7 5000 3 Guild 1700000000");
    EXPECT_EQ(d.app.mRoleID, "101");
    EXPECT_EQ(d.app.mNickName, "Hero");
    EXPECT_EQ(d.app.mServerName, "S7");
    EXPECT_EQ(d.app.mCreateRoleTime, "1700000000");
    Plugin_UpdatePlayerInfo("102 Two Words 31 7 S7 5000 3 Guild 1700000001");  // ten fields
    EXPECT_EQ(d.app.mRoleID, "101");
    EXPECT_EQ(d.app.mNickName, "Hero");
}

TEST(Bridge, PushRegistrationFollowsTheSwitchAndTheApplicationState) {
    native::test::NativeSandbox sandbox;
    auto& app = platform::UIApplication::sharedApplication();
    Delegates d;
    Plugin_ShieldPush(true);
    EXPECT_TRUE(app.isRegisteredForRemoteNotifications());
    Plugin_ShieldPush(false);
    EXPECT_FALSE(app.isRegisteredForRemoteNotifications());
    d.app.applicationDidEnterBackground(app);
    EXPECT_TRUE(app.isRegisteredForRemoteNotifications());
    app.setApplicationIconBadgeNumber(4);
    d.app.didReceiveLocalNotification(app, {});
    EXPECT_EQ(app.applicationIconBadgeNumber(), 3);
    d.app.applicationWillEnterForeground(app);
    EXPECT_FALSE(app.isRegisteredForRemoteNotifications());
    EXPECT_EQ(app.applicationIconBadgeNumber(), 0);
    EXPECT_EQ(d.app.supportedInterfaceOrientationsForWindow(app), 30);
}

TEST(Bridge, TheLaunchedApplicationHearsTheWindowsStateAndItsDueNotifications) {
    native::test::NativeSandbox sandbox;
    auto& app = platform::UIApplication::sharedApplication();
    native::LaunchApplication();
    // The window minimised: registered for pushes; back: unregistered, badge 0.
    engine::Application::SetInBackground(true);
    EXPECT_TRUE(app.isRegisteredForRemoteNotifications());
    app.setApplicationIconBadgeNumber(2);
    engine::Application::SetInBackground(false);
    EXPECT_FALSE(app.isRegisteredForRemoteNotifications());
    EXPECT_EQ(app.applicationIconBadgeNumber(), 0);
    // Each notification that comes due lowers the badge by one.
    app.setApplicationIconBadgeNumber(4);
    platform::UILocalNotification due;
    due.fireDate = double(engine::Clock::NowUnixMs()) / 1000.0 - 1;
    app.scheduleLocalNotification(due);
    app.scheduleLocalNotification(due);
    app.DeliverDueLocalNotifications();
    EXPECT_EQ(app.applicationIconBadgeNumber(), 2);
    EXPECT_TRUE(app.scheduledLocalNotifications().empty());
}

TEST(Bridge, TheMacAddressIsEn0sOrNothingWithTheFailurePrinted) {
    native::test::NativeSandbox sandbox;
    Delegates d;
    ::testing::internal::CaptureStdout();
    auto mac = d.app.GetMac();
    std::fflush(stdout);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    if (platform::Device::interfaceIndex("en0") == 0) {
        EXPECT_FALSE(mac);
        EXPECT_EQ(printed, "Error: if_nametoindex error/n");
    } else if (mac) {
        EXPECT_TRUE(std::regex_match(*mac, std::regex("([0-9A-F]{2}:){5}[0-9A-F]{2}"))) << *mac;
        EXPECT_EQ(printed, "");
    } else {
        EXPECT_EQ(printed, "Error: sysctl, take 1/n");
    }
}

TEST(Bridge, NetworkChangesSendCodeOneWithTheStateWord) {
    native::test::NativeSandbox sandbox;
    GameMessages messages;
    Delegates d;
    platform::Reachability::SetSimulatedStatus(1);
    SDK_Init();  // starts the watch
    platform::MainThread::RunFor(0.05);
    platform::Reachability::SetSimulatedStatus(0);
    platform::MainThread::RunFor(0.05);
    platform::Reachability::SetSimulatedStatus(1);
    platform::MainThread::RunFor(0.05);
    EXPECT_EQ(messages.WithCode(1), (std::vector<std::string>{"1;null", "1;wifi"}));
    const std::pair<int, const char*> words[] = {{0, "null"}, {1, "wifi"}, {2, "3g"}, {3, "2g"}};
    for (const auto& [status, word] : words) EXPECT_EQ(CommonAppDelegate::GetNetState(status), word);
}

TEST(Bridge, TheMarketLinkIsTheStorePageUntilThePackageUrlIsKnown) {
    native::test::NativeSandbox sandbox;
    Delegates d;
    auto& app = platform::UIApplication::sharedApplication();
    Plugin_OpenMarket();
    d.app.connection(UrlConnection::PackageUrl, R"({"url":"https://market.example/pkg/1"})");
    Plugin_OpenMarket();
    EXPECT_EQ(app.openedURLs(),
              (std::vector<std::string>{NativeSettings::Get("AppStoreURL"), "https://market.example/pkg/1"}));
    // Ignored: not JSON, or an object without a link.
    for (const char* reply : {"not json", R"({"ok":1})", R"({"url":null})", R"({"url":""})"}) {
        d.app.connection(UrlConnection::PackageUrl, reply);
        EXPECT_EQ(Bridge().marketURL, "https://market.example/pkg/1") << reply;
    }
}

TEST(Bridge, APackageUrlReplyWithoutALinkKeepsTheStorePage) {
    native::test::NativeSandbox sandbox;
    Delegates d;
    auto& app = platform::UIApplication::sharedApplication();
    d.app.connection(UrlConnection::PackageUrl, R"({"error":"no_package"})");
    Plugin_OpenMarket();
    EXPECT_EQ(app.openedURLs(), (std::vector<std::string>{NativeSettings::Get("AppStoreURL")}));
}
