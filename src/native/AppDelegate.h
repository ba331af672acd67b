// The application delegates over the engine's controller:
// CommonAppDelegate (crash log handler, push client, network-status watch,
// package-URL query, the bridge's alert, player-info properties) and
// AppDelegate (store purchases with the pay callback, the account service's
// start-up, the create-role statistic, the store link, orientations).
//
// The pay callback: every value form-encoded; a purchase and its custom
// info are kept on disk from the moment the payment is added until the
// maker's server acknowledges the callback (a 2xx reply whose JSON object
// has a true "ok"); only then is the store transaction finished. Pending
// callbacks are sent again at the next start, and a purchase the store
// delivers again is credited with its stored custom info.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/AppController.h"
#include "platform/Device.h"
#include "platform/Exception.h"
#include "platform/Store.h"
#include "platform/UIApplication.h"
#include "platform/View.h"

namespace native {

// Which request of the delegate a reply belongs to.
enum class UrlConnection { PackageUrl, PayCallback, Statistics };

class CommonAppDelegate : public platform::UnityAppController, public platform::UIAlertViewDelegate {
public:
    CommonAppDelegate();
    ~CommonAppDelegate() override;

    bool didFinishLaunchingWithOptions(platform::UIApplication& application,
                                       const platform::Value& launchOptions) override;
    void showAlertView(const std::string& buttonTitle, const std::string& message);
    void alertView(platform::UIAlertView& alert, int buttonIndex) override;
    void ListenNetChange();
    void reachabilityChanged(const void* monitor);
    virtual void UpdatePlayerInfo(const std::string& text);
    void UpdateLevel(const std::string& text);
    virtual void GoAppStore();
    // "name/ipv4" or "name/ipv6" -> address, for interfaces that are up;
    // nothing when there is none.
    static std::optional<platform::Value> getIPAddresses();
    static std::string CheckIpv4(const std::optional<platform::Value>& addresses);
    void GetMarketURL();
    virtual void connection(UrlConnection connection, const std::string& data);

    void didRegisterForRemoteNotificationsWithDeviceToken(platform::UIApplication& application,
                                                          const std::string& deviceToken);
    void didReceiveRemoteNotification(platform::UIApplication& application, const platform::Value& notification);
    // The variant with a fetch-completion handler (called with 0, new data).
    void didReceiveRemoteNotificationFetch(platform::UIApplication& application, const platform::Value& notification,
                                           const std::function<void(int)>& completionHandler);
    void didReceiveLocalNotification(platform::UIApplication& application,
                                     const platform::UILocalNotification& notification) override;
    void applicationDidEnterBackground(platform::UIApplication& application) override;
    void applicationWillEnterForeground(platform::UIApplication& application) override;

    // The network-state word of the monitor: "null", "wifi", "3g", "2g".
    static std::string GetNetState(int status);
    const std::shared_ptr<platform::Reachability>& monitor() const { return hostReach; }

    // The last player-info record.
    std::string mRoleID, mNickName, mRoleLvl, mServerID, mServerName, mGold, mVipLvl, mFactionName, mCreateRoleTime;

    // Logs the exception and ends the process with a non-zero status.
    static void UncaughtExceptionHandler(const platform::NSException& exception);
    static constexpr int kCrashExitStatus = 70;

protected:
    std::shared_ptr<platform::Reachability> hostReach;
    std::vector<uint64_t> observers_;
};

class AppDelegate : public CommonAppDelegate,
                    public platform::SKProductsRequestDelegate,
                    public platform::SKPaymentTransactionObserver {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool didFinishLaunchingWithOptions(platform::UIApplication& application,
                                       const platform::Value& launchOptions) override;
    void UpdatePlayerInfo(const std::string& text) override;
    void GoAppStore() override;
    int supportedInterfaceOrientationsForWindow(platform::UIApplication& application);

    void productsRequest(platform::SKProductsRequest& request, const platform::SKProductsResponse& response) override;
    void paymentQueue(platform::SKPaymentQueue& queue,
                      const std::vector<platform::SKPaymentTransaction>& transactions) override;
    void completeTransaction(const platform::SKPaymentTransaction& transaction);
    void failedTransaction(const platform::SKPaymentTransaction& transaction);
    void restoreTransaction(const platform::SKPaymentTransaction& transaction);
    static std::string md5(const std::string& text);
    void connection(UrlConnection connection, const std::string& data) override;

    void SendIdfaToPhp();
    std::optional<std::string> getchannel();
    std::string getMarket();
    std::string GetNetWork();
    std::string GetVersion();
    std::string GetPlatform();
    std::optional<std::string> GetMac();

    // Sends every pending pay callback that is not on its way already.
    void RetryPendingPayCallbacks();

    // The product number after "yuanbao" (the pattern's word before "%d");
    // nothing when there is none.
    static std::optional<int64_t> ProductNumber(const std::string& productIdentifier);
    // The sign of a pay callback: lower-case MD5 of customInfo + time + key.
    static std::string PaySign(const std::string& customInfo, const std::string& time, const std::string& key);
    // "&customInfo=...&time=...&sign=...&money=...&certificate=...&idfa=...",
    // every value form-encoded.
    static std::string PayCallbackBody(const std::string& customInfo, const std::string& time, const std::string& sign,
                                       int64_t money, const std::string& certificateBase64, const std::string& idfa);
    static bool PayCallbackAcknowledged(int status, const std::string& body);
    // Local time "yyyyMMddHHmmssSSS".
    static std::string PayTime();

private:
    void SendPayCallback(const std::string& transactionId);
    std::set<std::string> inFlight_;
};

// The class-name hook of the application: makes the application create an
// AppDelegate as its controller. Idempotent.
void InstallAppDelegateOverride();
// Creates the application's controller and runs its launch (the start-up
// code calls it once; tests call it to start the native side).
platform::UnityAppController* LaunchApplication(const platform::Value& launchOptions = {});
platform::UnityAppController* ApplicationController();
// Releases the controller (tests: a restart).
void ShutdownApplicationForTesting();

}  // namespace native
