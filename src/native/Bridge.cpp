/*
 * Turns calls from the game into work for the push, account, store and application objects, and
 * sends answers back as text messages. The calls share one state object: sign-in stores the user
 * id and token there, and a payment later joins that id to the order fields before it asks the
 * store for the product. From then on the application delegate carries the purchase, as the
 * request's delegate. Either delegate pointer may still be null, and the functions that need one
 * then skip that work.
 */
#include "native/Bridge.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "native/AppDelegate.h"
#include "native/NativeSettings.h"
#include "native/PushService.h"
#include "native/QelnSdk.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/SendMessage.h"
#include "platform/Store.h"
#include "platform/UIApplication.h"
#include "platform/UserDefaults.h"
#include "platform/View.h"

namespace native {

using platform::NSLog;

BridgeState& Bridge() {
    // Created on first use and never deleted, so code that runs while the process exits can still
    // read it.
    static auto* b = new BridgeState();
    return *b;
}

// Assigns in place, so references returned by Bridge() stay valid. Both delegate pointers become
// null as well and have to be set again before payments or alerts do anything.
void ResetBridgeForTesting() { Bridge() = BridgeState(); }

void U3DInterface::SendMessage(int code, std::string_view payload) {
    // Code 1 with "wifi" becomes "1;wifi". The payload is not escaped, but the code is a plain
    // number, so the first semicolon is the separator whatever the payload holds.
    std::string text = std::to_string(code) + ";" + std::string(payload);
    if (code != 2)
        NSLog("--------------U3DInterface.SendMessage:" + text);
    else
        NSLog("--------------U3DInterface.SendMessage:2;(sign-in result)");
    platform::UnitySendMessage(kObject, kMethod, text.c_str());
}

namespace {

struct ModelName {
    const char* machine;
    const char* name;
};

// Identifiers are matched whole. Two may share a name, as iPhone3,1 and iPhone3,2 do, so a name
// does not lead back to one identifier.
const ModelName kModels[] = {
    {"iPhone1,1", "iPhone 2G (A1203)"},
    {"iPhone1,2", "iPhone 3G (A1241/A1324)"},
    {"iPhone2,1", "iPhone 3GS (A1303/A1325)"},
    {"iPhone3,1", "iPhone 4 (A1332)"},
    {"iPhone3,2", "iPhone 4 (A1332)"},
    {"iPhone3,3", "iPhone 4 (A1349)"},
    {"iPhone4,1", "iPhone 4S (A1387/A1431)"},
    {"iPhone5,1", "iPhone 5 (A1428)"},
    {"iPhone5,2", "iPhone 5 (A1429/A1442)"},
    {"iPhone5,3", "iPhone 5c (A1456/A1532)"},
    {"iPhone5,4", "iPhone 5c (A1507/A1516/A1526/A1529)"},
    {"iPhone6,1", "iPhone 5s (A1453/A1533)"},
    {"iPhone6,2", "iPhone 5s (A1457/A1518/A1528/A1530)"},
    {"iPhone7,1", "iPhone 6 Plus (A1522/A1524)"},
    {"iPhone7,2", "iPhone 6 (A1549/A1586)"},
    {"iPhone8,1", "iPhone 6S (A1633/A1688/A1691/A1700)"},
    {"iPhone8,8", "iPhone 6S Plus (A1634/A1687/A1690/A1699)"},
    {"iPod1,1", "iPod Touch 1G (A1213)"},
    {"iPod2,1", "iPod Touch 2G (A1288)"},
    {"iPod3,1", "iPod Touch 3G (A1318)"},
    {"iPod4,1", "iPod Touch 4G (A1367)"},
    {"iPod5,1", "iPod Touch 5G (A1421/A1509)"},
    {"iPad1,1", "iPad 1G (A1219/A1337)"},
    {"iPad2,1", "iPad 2 (A1395)"},
    {"iPad2,2", "iPad 2 (A1396)"},
    {"iPad2,3", "iPad 2 (A1397)"},
    {"iPad2,4", "iPad 2 (A1395+New Chip)"},
    {"iPad2,5", "iPad Mini 1G (A1432)"},
    {"iPad2,6", "iPad Mini 1G (A1454)"},
    {"iPad2,7", "iPad Mini 1G (A1455)"},
    {"iPad3,1", "iPad 3 (A1416)"},
    {"iPad3,2", "iPad 3 (A1403)"},
    {"iPad3,3", "iPad 3 (A1430)"},
    {"iPad3,4", "iPad 4 (A1458)"},
    {"iPad3,5", "iPad 4 (A1459)"},
    {"iPad3,6", "iPad 4 (A1460)"},
    {"iPad4,1", "iPad Air (A1474)"},
    {"iPad4,2", "iPad Air (A1475)"},
    {"iPad4,3", "iPad Air (A1476)"},
    {"iPad4,4", "iPad Mini 2G (A1489)"},
    {"iPad4,5", "iPad Mini 2G (A1490)"},
    {"iPad4,6", "iPad Mini 2G (A1491)"},
    {"i386", "iPhone Simulator"},
    {"x86_64", "iPhone Simulator"},
};

// Keeps empty parts: "a||b" gives "a", "" and "b", and an empty text gives one empty part. Field
// positions therefore do not shift when a value is empty.
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        // After a separator at the very end, start equals the text's length; find then fails and
        // substr yields the last, empty part.
        start = at + 1;
    }
    return parts;
}

platform::Value SdkInfo() {
    auto v = platform::Bundle::mainBundle().propertyListResource("sdkInfo");
    if (!v) return platform::Value();
    return v->get("sdkInfo");
}

// Building a std::string from a null pointer is undefined, so a null text from the game becomes an
// empty one.
std::string Str(const char* s) { return s ? s : ""; }

}  // namespace

std::string DeviceModelName(std::string_view machine) {
    for (const auto& m : kModels)
        if (machine == m.machine) return m.name;
    return std::string(machine);
}

std::string Plugin_GetDeviceModel() { return DeviceModelName(platform::Device::machine()); }

int FreeMemoryMB(bool known, double freePages, double pageSize) {
    if (!known) return -1;
    // The product is formed in double, so large page counts cannot overflow an int. 25600 pages of
    // 4096 bytes give 100; fractions are cut off, so 25599 pages give 99.
    return int(freePages * pageSize / 1024.0 / 1024.0);
}

int Plugin_GetFreeMemoryMB() {
    auto vm = platform::Device::vmStatistics();
    return vm ? FreeMemoryMB(true, double(vm->freePages), double(vm->pageSize)) : FreeMemoryMB(false, 0, 0);
}

std::string ProductIdentifierForAmount(int amount) {
    std::string pattern = NativeSettings::ProductIdentifierPattern();
    size_t at = pattern.find("%d");
    // The amount is widened before the multiplication: 300000000 x 10 no longer fits in 32 bits.
    return pattern.substr(0, at) + std::to_string(int64_t(amount) * 10) + pattern.substr(at + 2);
}

void Plugin_OnLoginSuccess(const platform::Value& result) {
    auto json = platform::JSONSerialization::ParseObject(result.stringValue());
    // Both values must be present and non-null before anything is stored, so an unreadable result
    // leaves the previous user in place and sends the game no message.
    if (!json || !json->contains("userid") || !json->contains("accesstoken") || json->get("userid").isNull() ||
        json->get("accesstoken").isNull()) {
        NSLog("Plugin_OnLoginSuccess: the sign-in result is not readable");
        return;
    }
    Bridge().currentUserId = json->get("userid").Description();
    Bridge().accessToken = json->get("accesstoken").Description();
    NSLog("Plugin_OnLoginSuccess: userId=" + Bridge().currentUserId +
          " username=" + json->get("username").Description());
    // The state is filled first, because this message and the account service calls below read the
    // id and token back from it.
    U3DInterface::SendMessage(2, "r=morvakapp&token=" + Bridge().accessToken + "&userId=" + Bridge().currentUserId);
    QelnSdk::execute(platform::UnityGetGLViewController(), 1);
    QelnSdk::active("1", Bridge().currentUserId, nullptr, nullptr);
    QelnSdk::loginStat("1", Bridge().currentUserId, nullptr, nullptr);
}

void Plugin_OnLoginFailed(int code) { NSLog("Plugin_OnLoginFailed:" + std::to_string(code)); }

}  // namespace native

using namespace native;

extern "C" {

// The copy comes from malloc, so it must be released with free, not delete. Null gives null, as
// does a failed allocation.
char* Plugin_CopyString(const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

void Plugin_Init() {
    NSLog("Plugin_Init");
    SDK_Init();
}

void SDK_Init() {
    NSLog("------------SDK_Init");
    PushService::GetInstance().Push();
    CommonAppDelegate* common = Bridge().commonApplicationDelegate;
    // Without a delegate the network watch is skipped, but the device report below is still sent.
    if (common) common->ListenNetChange();
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    auto uuid = defaults.stringForKey("cfuuid");
    // The id is made once and kept in the user defaults, so later starts report the same one. An
    // empty stored value counts as missing.
    if (!uuid || uuid->empty()) {
        uuid = platform::Device::NewUUID();
        defaults.setObject("cfuuid", *uuid);
        defaults.synchronize();
    }
    std::string family = CommonAppDelegate::CheckIpv4(CommonAppDelegate::getIPAddresses());
    std::string report = Plugin_GetDeviceModel() + "~" + platform::Device::systemVersion() + "~" + *uuid + "~" +
                         std::to_string(Plugin_GetFreeMemoryMB()) + "~" + family;
    U3DInterface::SendMessage(3, report);
}

void Plugin_Login() {
    NSLog("Plugin_Login");
    QelnSdk::login(platform::UnityGetGLView(), 1, &Plugin_OnLoginSuccess,
                   [](int32_t code) { Plugin_OnLoginFailed(code); });
}

void Plugin_ShowCenter() { NSLog("Plugin_ShowCenter"); }

void Plugin_Exit() { NSLog("== sdk Exit =="); }

void Plugin_Pay(int amount, int, const char*, const char* text2) {
    NSLog("Plugin_Pay:" + std::to_string(amount));
    AppDelegate* app = Bridge().applicationDelegate;
    if (!app) return;
    // Checked before any order data is stored or the store is asked, so a refused payment leaves
    // the pending custom info as it was.
    if (!platform::SKPaymentQueue::canMakePayments()) {
        NSLog("Plugin_Pay: payments are not allowed");
        if (Bridge().commonApplicationDelegate)
            Bridge().commonApplicationDelegate->showAlertView("确定", "请求支付失败,用户禁止应用内付费购买.");
        return;
    }
    auto fields = Split(Str(text2), '|');
    if (fields.size() < 2) {
        NSLog("Plugin_Pay: the order text has no second field");
        return;
    }
    // Only the first two fields are used: "a|b|c" with user 42 gives "a|b|42". The id is the one
    // from the last readable sign-in. There is a single slot, which the next payment call
    // replaces.
    Bridge().pendingCustomInfo = fields[0] + "|" + fields[1] + "|" + Bridge().currentUserId;
    auto request = platform::SKProductsRequest::initWithProductIdentifiers({ProductIdentifierForAmount(amount)});
    // Set before start, so the reply has a receiver.
    request->delegate = app;
    request->start();
}

int Plugin_GetPlatformNumber() { return kPlatformNumber; }

int Plugin_GetMarket() {
    int market = SdkInfo().get("market").intValue();
    NSLog("market:" + std::to_string(market));
    return market;
}

char* Plugin_GetChannel() {
    // Held in a local so that it outlives the channel reference taken from it.
    platform::Value info = SdkInfo();
    const platform::Value& channel = info.get("channel");
    if (channel.isNull()) {
        NSLog("channel:(null)");
        return nullptr;
    }
    NSLog("channel:" + channel.Description());
    return Plugin_CopyString(channel.Description().c_str());
}

void Plugin_UpdatePlayerInfo(const char* record) {
    std::string text = Str(record);
    CommonAppDelegate* common = Bridge().commonApplicationDelegate;
    if (!common) return;
    auto parts = Split(text, ' ');
    // The array below follows the order of the record. With another number of parts, such as ten
    // because a name contains a space, all nine fields keep their old values.
    if (parts.size() == 9) {
        std::string* fields[] = {&common->mRoleID,   &common->mNickName,    &common->mRoleLvl,
                                 &common->mServerID, &common->mServerName,  &common->mGold,
                                 &common->mVipLvl,   &common->mFactionName, &common->mCreateRoleTime};
        for (size_t i = 0; i < 9; ++i) *fields[i] = parts[i];
    }
    // Runs after the fields are set, so an override can read them, and gets the raw text even when
    // it did not split into nine parts.
    common->UpdatePlayerInfo(text);
}

void Plugin_UpdateLevel(const char* level) {
    if (CommonAppDelegate* common = Bridge().commonApplicationDelegate) common->UpdateLevel(Str(level));
}

void Plugin_OpenMarket() {
    // A known address wins; otherwise the virtual GoAppStore lets the delegate's class choose the
    // page.
    if (!Bridge().marketURL.empty()) {
        platform::UIApplication::sharedApplication().openURL(Bridge().marketURL);
        return;
    }
    if (CommonAppDelegate* common = Bridge().commonApplicationDelegate) common->GoAppStore();
}

void Plugin_ShieldPush(bool on) {
    auto& app = platform::UIApplication::sharedApplication();
    // True registers, through both the push client and the application; false unregisters with the
    // application alone.
    if (on) {
        platform::PushClient::registerForRemoteNotificationTypes(7, platform::Value());
        app.registerForRemoteNotifications();
    } else {
        app.unregisterForRemoteNotifications();
    }
    NSLog(std::string("------------ShieldPush") + (on ? "true" : "false"));
}

void Plugin_ShowAlert(const char* buttonTitle, const char* message) {
    if (CommonAppDelegate* common = Bridge().commonApplicationDelegate)
        common->showAlertView(Str(buttonTitle), Str(message));
}

}  // extern "C"
