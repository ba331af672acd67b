// The game's side of the native bridge: the persistent engine object
// "SDKInterface" whose "OnMessage" receives the native side's "%d;%@"
// messages. It wraps each bridge function, reads the start-up settings
// (the native values and the application's settings resource) into the
// session values, turns native messages into game actions (network state,
// sign-in result, device report, logout) and builds the login query.
//
// The per-package and per-platform tables (platform number, package lists,
// payment request, role reports, platform tag) are here too; the socket
// client asks IsListedPlatform (through ISdkInterface) whether it connects
// asynchronously, as it does for the phone platform of this build.
//
// The login query goes to the log with its access token left out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "framework/mvc/Services.h"

namespace framework {
class LoadParam;
}

namespace boot {

// Session value fields (SessionGlobals) read and written here.
struct SessionFields {
    static constexpr int kPlatform = 4;         // int
    static constexpr int kPackageIdText = 6;    // text
    static constexpr int kNetworkState = 7;     // text
    static constexpr int kSettingsFlag = 11;    // int 0/1: the settings resource's first field
    static constexpr int kUserId = 13;          // text
    static constexpr int kAccountServer = 14;   // text: host[:port] of the game's web service
    static constexpr int kServerId = 23;        // text: the chosen server
    static constexpr int kChannel = 25;         // text
    static constexpr int kPackageId = 26;       // int: the market number
    static constexpr int kLoginQuery = 28;      // text
    static constexpr int kPlatformText29 = 29;  // text
};

class SDKInterface : public engine::MonoBehaviour {
public:
    // Fixed texts of the login query (its path is the server list's,
    // login::kServerListPath, followed by '?') and of the reports.
    static constexpr const char* kQueryScheme = "http://";
    static constexpr const char* kExtraPrefix = "&pid=";
    static constexpr const char* kExtraInfix = "&ver=";
    static constexpr const char* kTokenKey = "token=";
    static constexpr const char* kLogPrefix = "login query: ";
    static constexpr const char* kNoNetworkWord = "null";
    static constexpr const char* kMessageSeparator = ";";
    static constexpr const char* kReportValueKey = "/stored?value=";
    static constexpr const char* kReportPackageKey = "&pid=";
    static constexpr const char* kPaySeparator = "|";
    static constexpr const char* kPaySeparator2 = "_";
    static constexpr const char* kReplySeparator = "\n";
    // The deployment settings (native settings) that sign payments and
    // orders; never logged.
    static constexpr const char* kPaySigningSetting = "GamePaySigningText";
    static constexpr const char* kOrderSigningSetting = "GameOrderSigningText";
    static constexpr const char* kOrderPath = "/pay/order";
    static constexpr const char* kOrderCodeKey = "code";
    static constexpr const char* kOrderNumberKey = "order";
    static constexpr const char* kRequestFailedTextKey = "pay.request_failed";
    static constexpr const char* kOrderFailedTextKey = "pay.order_failed";
    // The notifications SDKInterface.OnGameEvent sends: code 6's, and code
    // 5's three (the first and, with body true, the second while the HUD's
    // feature menu is out; else the third with body 10, then the second
    // with body false).
    static constexpr const char* kGameEventNotification6 = "SdkGameEvent6";
    static constexpr const char* kGameEventNotification5A = "SdkGameEvent5A";
    static constexpr const char* kGameEventNotification5B = "SdkGameEvent5B";
    static constexpr const char* kGameEventNotification5C = "SdkGameEvent5C";
    static constexpr int32_t kGameEvent5Body = 10;

    // --- the bridge (one native function each)
    static void Init();
    static void Login();
    static void Exit();
    static void ShieldPush(bool on);
    static void ShowCenter();
    static int32_t GetNativePlatformNumber();
    static void Pay(int32_t amount, int32_t number, const std::string& text1, const std::string& text2);
    static void ShowAlert(const std::string& buttonTitle, const std::string& message);
    static int32_t GetMarket();
    static std::string GetChannel();
    // The channel key (a session value, none until the version checker's
    // channel message sets it): the key the channel-folder mapping is read by.
    static void SetChannelKey(std::string key) { channelKey = std::move(key); }
    static const std::optional<std::string>& GetChannelKey() { return channelKey; }
    static inline std::optional<std::string> channelKey;
    static void UpdatePlayerInfo(const std::string& record);
    static void OpenMarket();
    static void UpdateLevel(const std::string& level);

    // --- start-up and messages
    static SDKInterface* Instance();
    static void Setup();
    static void Create();
    // The engine entry "OnMessage": an empty text is ignored.
    void OnMessage(const std::string& text);
    // True when the message was taken. A non-numeric code throws.
    static bool HandleMessage(const std::string& text);
    static bool ApplyLoginResult(const std::string& loginText);
    static void CloseForNetworkLoss();
    void OnNetworkLostConfirmed();
    // The developer-log hook: empty in this build, whatever it is handed.
    static void EmptyCall(std::string_view = {}) {}
    static int32_t CurrentPlatformNumber() { return GetPlatformNumber(); }
    // A text file through the loader (priority 2); its completion reads the
    // file's JSON object at kConfigFileKey (no caller in the game).
    static void LoadConfigFile(const std::string& path, engine::Value userData);
    static std::optional<std::string> OnConfigFileLoaded(framework::LoadParam& asset);
    static constexpr const char* kConfigFileKey = "value";
    static void WriteStoredValue();
    static std::string ReadStoredValue();
    static void ReportStoredValue(const std::string& baseUrl);
    // Entries reached by name on the component (registered with its class).
    void SetJoystickDirection(const std::string& text);
    void OnGameEvent(const std::string& code);
    void OnOpenMarket() { OpenMarket(); }
    static std::string JoinFields(const std::string& separator, const std::vector<std::string>& values);
    // The order request (start it on the component): a signed form POST to
    // the game's web service for an order number, then the payment of the
    // amount in progress with it; a failure is shown as a notice.
    engine::IEnumerator RequestOrder() { return RequestWithNonce(); }
    engine::IEnumerator RequestWithNonce();
    // The order reply's text: the payment it asks for (true), or the notice
    // it shows (false).
    bool OnOrderReply(const std::string& text);
    // The login query without the value of its access-token parameter.
    static std::string RedactQuery(const std::string& query);

    // --- package and platform tables
    static int32_t GetPlatformNumber();
    // The package tag of the client package's file name: the SDK platform
    // number in decimal.
    static std::string GetPackageTag() { return std::to_string(GetPlatformNumber()); }
    // The request numbers of the sessions whose platform has an account
    // centre entry (none on the plain build).
    static inline std::vector<int32_t> CenterEntryIds;
    static bool IsCenterEntryId(int32_t requestInt) {
        for (int32_t id : CenterEntryIds)
            if (id == requestInt) return true;
        return false;
    }
    static bool IsPackageInListA();
    static bool IsPackageInListB();
    static bool IsPackageInListF();
    // The SDK-login packages (list A): their title screen shows the two SDK
    // buttons instead of the start button and does not start by itself.
    static bool IsSdkLoginPackage() { return IsPackageInListA(); }
    static bool IsPackageInList(char list, int32_t packageId);
    // The platforms whose connects take the asynchronous mode.
    static bool IsListedPlatform();
    // Throws when the own character, its faction or the server name is
    // missing; platforms without a row send nothing.
    void RequestPayment(int32_t amount, int32_t second);
    static void ReportPlayerInfo();
    static void ReportLevel();
    static std::string PlatformTag();
    // The name of a platform number (PlatformKind), "Platform<n>" otherwise.
    static std::string PlatformKindName(int32_t number);

    int32_t payAmount = 0;
    std::string replyLog;

    // Statics of the component.
    static inline std::string reportUrl;
    static inline std::string storedValuePath;
    static inline std::string settingsText5;
    static inline bool settingsFlag6 = false;
    static inline std::string roleCreationText;
    static inline bool setupDone = false;
    // The pending login message (LoginSession), handed back after the
    // re-login scene has loaded.
    static inline std::string pendingLoginMessage;

    // Where the payment, the two reports and the sign-in go: the native
    // bridge unless set (tests record them here).
    struct BridgeSink {
        std::function<void(int32_t amount, int32_t number, const std::string& text1, const std::string& text2)> pay;
        std::function<void(const std::string& record)> playerInfo;
        std::function<void(const std::string& level)> level;
        std::function<void()> login;
    };
    static inline BridgeSink sink;

    // Tests: forget the instance and the statics.
    static void ResetForTests();

protected:
    void OnDestroy() override;
};

// n random decimal digits, seeded from the local time in ticks.
// The random digit texts of order numbers: n decimal digits, seeded from
// the clock and a call counter.
struct OrderNumbers {
    static std::string RandomDigits(int32_t n);
    static inline int32_t callCount = 0;
};

// What the payment and the reports read beyond the data manager's record:
// the own character's gold (value1 of its balances), its raw VIP value,
// its faction record, and the chosen server's number and name (none while
// no server was chosen). Nothing while the own character's data is missing.
class OwnRoleValues final : public framework::IRoleReportValues {
public:
    std::optional<framework::RoleReportValues> Values() const override;
};

// What the native game events reach in the features: the guide's talk
// window (code 0: advanced when it is open), the quest tracker (code 8:
// whether the main screen has one) and the main screen's HUD (code 5: its
// shown flag, and whether its feature menu is out). Fallback: none of them
// is there.
class INativeEventTargets {
public:
    static constexpr const char* kServiceName = "boot::INativeEventTargets";
    virtual ~INativeEventTargets() = default;
    virtual bool AdvanceTalkWindow() = 0;
    virtual bool QuestTrackerExists() const = 0;
};
class INativeHudFlags {
public:
    static constexpr const char* kServiceName = "boot::INativeHudFlags";
    virtual ~INativeHudFlags() = default;
    virtual bool HudShown() const = 0;
    virtual bool FeatureMenuOut() const = 0;
};

// Installs the SDK interface's services (ISdkInterface, IRoleReportValues).
void InstallSdkServices();

}  // namespace boot
