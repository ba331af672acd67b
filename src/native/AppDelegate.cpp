#include "native/AppDelegate.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "native/Bridge.h"
#include "native/Md5.h"
#include "native/NativeSettings.h"
#include "native/PayLedger.h"
#include "native/QelnSdk.h"
#include "platform/Exception.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

namespace native {

namespace {

using platform::NSLog;

std::string MakerUrl(std::string_view pathAndQuery) {
    std::string base = NativeSettings::Get("MakerServerURL");
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(pathAndQuery);
}

std::string Join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- CommonAppDelegate

CommonAppDelegate::CommonAppDelegate() = default;

CommonAppDelegate::~CommonAppDelegate() {
    for (uint64_t id : observers_) platform::NotificationCenter::defaultCenter().removeObserver(id);
    hostReach.reset();
    if (Bridge().commonApplicationDelegate == this) Bridge().commonApplicationDelegate = nullptr;
}

void CommonAppDelegate::UncaughtExceptionHandler(const platform::NSException& exception) {
    NSLog("exception type : " + exception.name + " \n crash reason : " + exception.reason +
          " \n call stack info : " + Join(exception.callStackSymbols, "\n"));
    // A crash is a failure: the process ends with a non-zero status.
    std::_Exit(kCrashExitStatus);
}

bool CommonAppDelegate::didFinishLaunchingWithOptions(platform::UIApplication& application,
                                                      const platform::Value& launchOptions) {
    NSLog("-----------------CommonAppDelegate.didFinishLaunchingWithOptions");
    platform::UnityAppController::didFinishLaunchingWithOptions(application, launchOptions);
    application.setApplicationIconBadgeNumber(0);
    Bridge().commonApplicationDelegate = this;
    platform::NSSetUncaughtExceptionHandler(&CommonAppDelegate::UncaughtExceptionHandler);
    platform::PushClient::registerForRemoteNotificationTypes(7, platform::Value());
    platform::PushClient::setupWithOption(launchOptions);
    GetMarketURL();
    return true;
}

void CommonAppDelegate::showAlertView(const std::string& buttonTitle, const std::string& message) {
    platform::UIAlertView::initWithTitle("提示", message, this, buttonTitle)->show();
}

void CommonAppDelegate::alertView(platform::UIAlertView&, int buttonIndex) {
    if (buttonIndex == 0) U3DInterface::SendMessage(5, "");
}

void CommonAppDelegate::ListenNetChange() {
    observers_.push_back(platform::NotificationCenter::defaultCenter().addObserver(
        platform::Reachability::kReachabilityChangedNotification,
        [this](const platform::Notification& n) { reachabilityChanged(n.object); }));
    hostReach = platform::Reachability::reachabilityWithHostName(NativeSettings::Get("ProbeHost", "127.0.0.1"));
    hostReach->startNotifier();
}

std::string CommonAppDelegate::GetNetState(int status) {
    switch (status) {
        case 1:
            return "wifi";
        case 2:
            return "3g";
        case 3:
            return "2g";
        default:
            return "null";
    }
}

void CommonAppDelegate::reachabilityChanged(const void*) {
    NSLog("reachabilityChanged: 网络状态改变");
    U3DInterface::SendMessage(1, GetNetState(hostReach ? hostReach->currentReachabilityStatus() : 0));
}

void CommonAppDelegate::UpdatePlayerInfo(const std::string& text) {
    NSLog("CommonAppDelegate.UpdatePlayerInfo:" + text);
}

void CommonAppDelegate::UpdateLevel(const std::string& text) { NSLog("CommonAppDelegate.UpdateLevel:" + text); }

void CommonAppDelegate::GoAppStore() { NSLog("CommonAppDelegate.GoAppStore"); }

std::optional<platform::Value> CommonAppDelegate::getIPAddresses() {
    auto list = platform::Device::interfaceAddresses();
    if (!list) return std::nullopt;
    platform::Value d = platform::Value::Dictionary();
    for (const auto& a : *list) {
        if (!a.up) continue;
        d.set(a.name + "/" + (a.family == 4 ? "ipv4" : "ipv6"), a.address);
    }
    if (d.size() == 0) return std::nullopt;
    return d;
}

std::string CommonAppDelegate::CheckIpv4(const std::optional<platform::Value>& addresses) {
    if (!addresses) return "IPv4";
    auto v6 = addresses->getString("en0/ipv6");
    if (!v6) return "IPv4";
    std::string first = v6->substr(0, v6->find(':'));
    return first == "fe80" ? "IPv4" : "IPv6";
}

void CommonAppDelegate::GetMarketURL() {
    int market = Plugin_GetMarket();
    platform::HttpRequest r;
    r.method = "POST";
    r.url = MakerUrl("/plmw/center/api.php?r=getpackageurl");
    r.body = "&package=" + std::to_string(market);
    r.timeoutSeconds = 10;
    platform::HttpClient::Send(std::move(r), [this](const platform::HttpResponse& reply) {
        if (reply.failed()) {
            NSLog("package URL query failed");
            return;
        }
        // The delegate may be gone by the time a reply arrives.
        if (Bridge().commonApplicationDelegate != this) return;
        connection(UrlConnection::PackageUrl, reply.body);
    });
}

void CommonAppDelegate::connection(UrlConnection kind, const std::string& data) {
    NSLog("------------base  didReceiveData:" + data);
    if (kind != UrlConnection::PackageUrl) return;
    auto json = platform::JSONSerialization::ParseObject(data);
    if (!json) return;
    NSLog("dic " + json->Description());
    const platform::Value& url = json->get("url");
    if (url.isNull() || url.Description().empty()) return;  // no link: the store page stays
    Bridge().marketURL = url.Description();
    NSLog("marketURL " + Bridge().marketURL);
}

void CommonAppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(platform::UIApplication&,
                                                                         const std::string& deviceToken) {
    platform::PushClient::registerDeviceToken(deviceToken);
}

void CommonAppDelegate::didReceiveRemoteNotification(platform::UIApplication&, const platform::Value& notification) {
    platform::PushClient::handleRemoteNotification(notification);
}

void CommonAppDelegate::didReceiveRemoteNotificationFetch(platform::UIApplication&, const platform::Value& notification,
                                                          const std::function<void(int)>& completionHandler) {
    platform::PushClient::handleRemoteNotification(notification);
    if (completionHandler) completionHandler(0);
}

void CommonAppDelegate::didReceiveLocalNotification(platform::UIApplication& application,
                                                    const platform::UILocalNotification&) {
    application.setApplicationIconBadgeNumber(application.applicationIconBadgeNumber() - 1);
}

void CommonAppDelegate::applicationDidEnterBackground(platform::UIApplication& application) {
    platform::UnityAppController::applicationDidEnterBackground(application);
    Plugin_ShieldPush(true);
}

void CommonAppDelegate::applicationWillEnterForeground(platform::UIApplication& application) {
    platform::UnityAppController::applicationWillEnterForeground(application);
    Plugin_ShieldPush(false);
    application.setApplicationIconBadgeNumber(0);
}

// ---------------------------------------------------------------- AppDelegate

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    platform::SKPaymentQueue::defaultQueue().removeTransactionObserver(this);
    if (Bridge().applicationDelegate == this) Bridge().applicationDelegate = nullptr;
}

bool AppDelegate::didFinishLaunchingWithOptions(platform::UIApplication& application,
                                                const platform::Value& launchOptions) {
    CommonAppDelegate::didFinishLaunchingWithOptions(application, launchOptions);
    platform::SKPaymentQueue::defaultQueue().addTransactionObserver(this);
    NSLog("===================didFinishLaunchingWithOptions==================");
    Bridge().applicationDelegate = this;
    // Callbacks the maker's server did not acknowledge in an earlier run.
    RetryPendingPayCallbacks();
    QelnSdk::init(
        0,
        [](const platform::Value&) {
            QelnSdk::loading(nullptr, nullptr);
            QelnSdk::checkUpdate(platform::UnityGetGLView(), nullptr, nullptr, 1);
            QelnSdk::loading([](const platform::Value& ok) { NSLog("loading:" + ok.Description()); }, nullptr);
        },
        nullptr);
    return true;
}

void AppDelegate::UpdatePlayerInfo(const std::string&) {
    QelnSdk::create("1", Bridge().currentUserId, nullptr, nullptr);
}

void AppDelegate::GoAppStore() {
    std::string url = NativeSettings::Get("AppStoreURL");
    if (url.empty()) {
        NSLog("AppDelegate.GoAppStore: no store address set");
        return;
    }
    platform::UIApplication::sharedApplication().openURL(url);
}

int AppDelegate::supportedInterfaceOrientationsForWindow(platform::UIApplication&) { return 30; }

void AppDelegate::productsRequest(platform::SKProductsRequest& request, const platform::SKProductsResponse& response) {
    if (response.products.empty()) {
        NSLog("无法获取产品信息,购买失败。");
        NSLog("无效的产品product ID = " + Join(response.invalidProductIdentifiers, ","));
        return;
    }
    NSLog("Received products results...");
    const auto& product = response.products.front();
    // The custom info goes to disk before the store sees the payment.
    PayLedger::AddOrder(product.productIdentifier, Bridge().pendingCustomInfo);
    platform::SKPaymentQueue::defaultQueue().addPayment(platform::SKPayment::paymentWithProduct(product));
    (void)request;
}

void AppDelegate::paymentQueue(platform::SKPaymentQueue&,
                               const std::vector<platform::SKPaymentTransaction>& transactions) {
    NSLog("paymentQueue");
    for (const auto& t : transactions) {
        switch (t.transactionState) {
            case platform::SKPaymentTransactionState::Purchasing:
                NSLog("商品添加进列表");
                break;
            case platform::SKPaymentTransactionState::Purchased:
                NSLog("transactionIdentifier = " + t.transactionIdentifier);
                completeTransaction(t);
                break;
            case platform::SKPaymentTransactionState::Failed:
                NSLog("交易失败");
                failedTransaction(t);
                break;
            case platform::SKPaymentTransactionState::Restored:
                NSLog("已经购买过该商品");
                restoreTransaction(t);
                break;
            default:
                break;
        }
    }
}

std::optional<int64_t> AppDelegate::ProductNumber(const std::string& productIdentifier) {
    // The word the number follows: "yuanbao" for "com.xb.vrtk.yuanbao%d".
    std::string pattern = NativeSettings::ProductIdentifierPattern();
    std::string prefix = pattern.substr(0, pattern.find("%d"));
    size_t dot = prefix.rfind('.');
    std::string word = dot == std::string::npos ? prefix : prefix.substr(dot + 1);
    if (word.empty()) return std::nullopt;
    size_t at = productIdentifier.find(word);
    if (at == std::string::npos) return std::nullopt;
    size_t i = at + word.size();
    if (i >= productIdentifier.size() || productIdentifier[i] < '0' || productIdentifier[i] > '9') return std::nullopt;
    int64_t n = 0;
    for (; i < productIdentifier.size() && productIdentifier[i] >= '0' && productIdentifier[i] <= '9'; ++i) {
        if (n > 100000000000LL) return std::nullopt;
        n = n * 10 + (productIdentifier[i] - '0');
    }
    return n;
}

std::string AppDelegate::md5(const std::string& text) { return Md5Lower(text); }

std::string AppDelegate::PaySign(const std::string& customInfo, const std::string& time, const std::string& key) {
    return Md5Lower(customInfo + time + key);
}

std::string AppDelegate::PayTime() {
    int64_t ms = engine::Clock::NowUnixMs();
    engine::DateTime t = engine::Clock::Local(ms);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d%03d", t.year, t.month, t.day, t.hour, t.minute, t.second,
                  t.millisecond);
    return buf;
}

std::string AppDelegate::PayCallbackBody(const std::string& customInfo, const std::string& time,
                                         const std::string& sign, int64_t money, const std::string& certificateBase64,
                                         const std::string& idfa) {
    using platform::HttpClient;
    return "&customInfo=" + HttpClient::PercentEncode(customInfo) + "&time=" + HttpClient::PercentEncode(time) +
           "&sign=" + HttpClient::PercentEncode(sign) + "&money=" + std::to_string(money) +
           "&certificate=" + HttpClient::PercentEncode(certificateBase64) + "&idfa=" + HttpClient::PercentEncode(idfa);
}

bool AppDelegate::PayCallbackAcknowledged(int status, const std::string& body) {
    if (status < 200 || status > 299) return false;
    auto json = platform::JSONSerialization::ParseObject(body);
    return json && json->get("ok").boolValue();
}

void AppDelegate::completeTransaction(const platform::SKPaymentTransaction& t) {
    const std::string& productId = t.payment.productIdentifier;
    std::string receipt = platform::Base64Encode(t.transactionReceipt);
    NSLog("支付成功：id=" + productId);
    auto& queue = platform::SKPaymentQueue::defaultQueue();
    if (PayLedger::Credited(t.transactionIdentifier)) {
        // Credited before; the store only had not heard of it.
        queue.finishTransaction(t);
        return;
    }
    if (productId.empty() || !ProductNumber(productId)) {
        // Nothing can be credited for it.
        PayLedger::TakeOrder(productId);
        queue.finishTransaction(t);
        return;
    }
    if (!PayLedger::FindCallback(t.transactionIdentifier)) {
        // A new purchase: its custom info is the order kept at payment time,
        // else the one in force.
        std::string customInfo = PayLedger::TakeOrder(productId).value_or(Bridge().pendingCustomInfo);
        PayLedger::AddCallback(PayLedger::Callback{t.transactionIdentifier, productId, customInfo, receipt});
    }
    SendPayCallback(t.transactionIdentifier);
    // The transaction is finished once the server has acknowledged it.
}

void AppDelegate::SendPayCallback(const std::string& transactionId) {
    if (inFlight_.count(transactionId)) return;
    auto entry = PayLedger::FindCallback(transactionId);
    if (!entry) return;
    auto number = ProductNumber(entry->productId);
    if (!number) return;
    std::string time = PayTime();
    std::string sign = PaySign(entry->customInfo, time, NativeSettings::Get("PaySigningKey"));
    platform::HttpRequest r;
    r.method = "POST";
    r.url = MakerUrl("/plmw/api/pay_callback.php?r=morvakapp");
    r.body = PayCallbackBody(entry->customInfo, time, sign, *number / 10, entry->receiptBase64,
                             platform::Device::advertisingIdentifier());
    r.timeoutSeconds = 10;
    NSLog("------------Custom=" + entry->customInfo + "-url=" + platform::HttpClient::RedactUrl(r.url));
    inFlight_.insert(transactionId);
    platform::HttpClient::Send(std::move(r), [this, transactionId](const platform::HttpResponse& reply) {
        if (Bridge().applicationDelegate != this) return;  // released meanwhile
        inFlight_.erase(transactionId);
        if (reply.failed()) {
            NSLog("pay callback failed; kept for the next start");
            return;
        }
        connection(UrlConnection::PayCallback, reply.body);
        if (!PayCallbackAcknowledged(reply.status, reply.body)) {
            NSLog("pay callback not acknowledged; kept for the next start");
            return;
        }
        PayLedger::Acknowledge(transactionId);
        auto& queue = platform::SKPaymentQueue::defaultQueue();
        for (const auto& t : queue.transactions())
            if (t.transactionIdentifier == transactionId) queue.finishTransaction(t);
    });
}

void AppDelegate::RetryPendingPayCallbacks() {
    for (const auto& c : PayLedger::Callbacks()) SendPayCallback(c.transactionId);
}

void AppDelegate::failedTransaction(const platform::SKPaymentTransaction& t) {
    NSLog(t.errorCode == platform::SKErrorPaymentCancelled ? "用户取消交易" : "购买失败");
    PayLedger::TakeOrder(t.payment.productIdentifier);
    platform::SKPaymentQueue::defaultQueue().finishTransaction(t);
}

void AppDelegate::restoreTransaction(const platform::SKPaymentTransaction& t) {
    PayLedger::TakeOrder(t.payment.productIdentifier);  // nothing new to credit
    platform::SKPaymentQueue::defaultQueue().finishTransaction(t);
}

void AppDelegate::connection(UrlConnection kind, const std::string& data) {
    NSLog("------------didReceiveData:" + data);
    if (kind == UrlConnection::PackageUrl) CommonAppDelegate::connection(kind, data);
}

std::optional<std::string> AppDelegate::getchannel() {
    char* c = Plugin_GetChannel();
    if (!c) return std::nullopt;
    std::string s = c;
    std::free(c);
    return s;
}

std::string AppDelegate::getMarket() { return std::to_string(Plugin_GetMarket()); }

std::string AppDelegate::GetNetWork() { return GetNetState(hostReach ? hostReach->currentReachabilityStatus() : 0); }

std::string AppDelegate::GetVersion() { return platform::Device::systemVersion(); }
std::string AppDelegate::GetPlatform() { return platform::Device::machine(); }

std::optional<std::string> AppDelegate::GetMac() {
    // The interface's index first; then its link-layer address (what the
    // routing table's interface list gives for that index).
    if (platform::Device::interfaceIndex("en0") == 0) {
        std::printf("Error: if_nametoindex error/n");
        return std::nullopt;
    }
    auto mac = platform::Device::linkLayerAddress("en0");
    if (!mac) {
        std::printf("Error: sysctl, take 1/n");
        return std::nullopt;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02X:%02X:%02X:%02X:%02X:%02X", (*mac)[0], (*mac)[1], (*mac)[2], (*mac)[3],
                  (*mac)[4], (*mac)[5]);
    return std::string(buf);
}

void AppDelegate::SendIdfaToPhp() {
    using platform::HttpClient;
    std::string time = PayTime();
    std::string sign = md5(time + NativeSettings::Get("PaySigningKey"));
    std::string url = MakerUrl("/plmw/center/api.php?r=regstat/idfa");
    const std::pair<const char*, std::string> fields[] = {{"idfa", platform::Device::advertisingIdentifier()},
                                                          {"channel", getchannel().value_or("")},
                                                          {"package", getMarket()},
                                                          {"sign", sign},
                                                          {"time", time},
                                                          {"model", GetPlatform()},
                                                          {"version", GetVersion()},
                                                          {"mac", GetMac().value_or("")},
                                                          {"network", GetNetWork()}};
    for (const auto& [k, v] : fields) url += std::string("&") + k + "=" + HttpClient::PercentEncode(v);
    auto r = platform::HttpRequest::Get(url);
    r.timeoutSeconds = 10;
    HttpClient::Send(std::move(r), [this](const platform::HttpResponse& reply) {
        if (reply.failed() || Bridge().applicationDelegate != this) return;
        connection(UrlConnection::Statistics, reply.body);
    });
}

// ---------------------------------------------------------------- launch

namespace {

std::unique_ptr<platform::UnityAppController>& Controller() {
    static auto* c = new std::unique_ptr<platform::UnityAppController>();
    return *c;
}

}  // namespace

void InstallAppDelegateOverride() {
    platform::AppControllerClass::Register("AppDelegate", [] { return std::make_unique<AppDelegate>(); });
    platform::AppControllerClass::SetName("AppDelegate");
}

platform::UnityAppController* LaunchApplication(const platform::Value& launchOptions) {
    InstallAppDelegateOverride();
    if (!Controller()) {
        Controller() = platform::AppControllerClass::Create();
        // The controller hears the application's state and its due
        // notifications from now on.
        auto& application = platform::UIApplication::sharedApplication();
        application.setDelegate(Controller().get());
        Controller()->didFinishLaunchingWithOptions(application, launchOptions);
    }
    return Controller().get();
}

platform::UnityAppController* ApplicationController() { return Controller().get(); }

void ShutdownApplicationForTesting() {
    platform::UIApplication::sharedApplication().setDelegate(nullptr);
    Controller().reset();
}

}  // namespace native
