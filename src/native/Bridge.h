// The native bridge: plain exported functions the game's SDK-interface
// component calls, and the one channel back, messages "%d;%@" sent to the
// game object "SDKInterface", method "OnMessage".
//
// Codes sent: 1 network state word ("null", "wifi"), 2 sign-in
// ("r=morvakapp&token=%@&userId=%@"), 3 device report
// ("model~system version~device id~free MB~IPv4|IPv6"), 5 alert button ("").
// Texts cross as UTF-8; a returned text is a heap copy the caller frees.
#pragma once

#include <string>
#include <string_view>

#include "platform/Value.h"

namespace native {

class AppDelegate;
class CommonAppDelegate;

// Process-wide values of the bridge (main thread only).
struct BridgeState {
    std::string currentUserId;
    std::string accessToken;  // only for message code 2; never logged
    std::string pendingCustomInfo;
    AppDelegate* applicationDelegate = nullptr;
    CommonAppDelegate* commonApplicationDelegate = nullptr;
    std::string marketURL;
};
BridgeState& Bridge();
void ResetBridgeForTesting();

struct U3DInterface {
    static constexpr const char* kObject = "SDKInterface";
    static constexpr const char* kMethod = "OnMessage";
    // "%d;%@"; logged, except code 2 whose payload holds the access token.
    static void SendMessage(int code, std::string_view payload);
};

// The platform number this build reports.
inline constexpr int kPlatformNumber = 10042;

// The device model name of a machine identifier (the identifier itself
// when it is not in the table).
std::string DeviceModelName(std::string_view machine);
std::string Plugin_GetDeviceModel();
int Plugin_GetFreeMemoryMB();
// Free memory in MB from free pages and page size; -1 when not known.
int FreeMemoryMB(bool known, double freePages, double pageSize);

// The sign-in handlers given to the account service.
void Plugin_OnLoginSuccess(const platform::Value& result);
void Plugin_OnLoginFailed(int code);

// The product identifier for a game amount: the pattern's "%d" filled with
// amount x 10 ("com.xb.vrtk.yuanbao60" for 6).
std::string ProductIdentifierForAmount(int amount);

}  // namespace native

extern "C" {
char* Plugin_CopyString(const char* text);
void Plugin_Init();
void SDK_Init();
void Plugin_Login();
void Plugin_ShowCenter();
void Plugin_Exit();
void Plugin_Pay(int amount, int unused, const char* text1, const char* text2);
int Plugin_GetPlatformNumber();
int Plugin_GetMarket();
char* Plugin_GetChannel();
void Plugin_UpdatePlayerInfo(const char* record);
void Plugin_UpdateLevel(const char* level);
void Plugin_OpenMarket();
void Plugin_ShieldPush(bool on);
void Plugin_ShowAlert(const char* buttonTitle, const char* message);
}
