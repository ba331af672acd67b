// The device and network values the native layer reports: the network state
// word (on every connectivity change) and the device report (once at start).
// The values live in the session values (ISessionValues); whether the network
// is IPv4 is kept here, and the socket client reads it on every connect.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

// The native bridge's values that the device report hands to the game.
struct BridgeValues {
    // The report's network kind word (its fifth part); none until one came.
    static inline std::optional<std::string> NetworkKind;
};

class DeviceInfo {
public:
    // Session value fields that hold the device values.
    static constexpr int kNetworkStateField = 7;
    static constexpr int kDeviceIdField = 8;
    static constexpr int kSystemVersionField = 9;
    static constexpr int kDeviceModelField = 10;
    static constexpr int kFreeMemoryField = 11;    // integer
    static constexpr int kSystemMemoryField = 12;  // integer
    // The network state before the native layer has reported one (the
    // session values start with it), which is also the word the native layer
    // reports for a WiFi network: with it the downloads start without asking.
    static constexpr const char* kDefaultNetworkState = "wifi";
    // The IP kind word of the device report that means IPv6.
    static constexpr const char* kIPv6Word = "ipv6";
    // Path of the statistics service below the account-server address
    // (session text 14), and its query keys.
    static constexpr const char* kStatisticsPath = "/stat/device?deviceid=";

    static bool IsIPv4();
    static void SetIPv4(bool on);
    static std::optional<std::string> NetworkState();
    static void SetNetworkState(std::optional<std::string> v);
    static std::optional<std::string> DeviceId();
    static void SetDeviceId(std::optional<std::string> v);
    static std::optional<std::string> SystemVersion();
    static void SetSystemVersion(std::optional<std::string> v);
    static std::optional<std::string> DeviceModel();
    static void SetDeviceModel(std::optional<std::string> v);
    static int32_t FreeMemoryMB();
    static void SetFreeMemoryMB(int32_t v);
    static int32_t SystemMemoryMB();
    static void SetSystemMemoryMB(int32_t v);

    static bool IsDefaultNetworkState();

    // "model~version~id~freeMB~ipkind". Stores the parts in order; a report
    // of fewer than four parts, or whose fourth is not a decimal integer,
    // throws std::invalid_argument after storing the parts before it. Then
    // sends the one-time statistics request.
    static void ApplyDeviceReport(std::string_view report);

    // The statistics address for the current values (its host is the
    // account-server address, session text 14, as it stands). Query values
    // are percent-encoded.
    static std::string StatisticsAddress();
};

// Installed memory of this machine in megabytes.
int32_t SystemMemorySizeMB();

// Percent-encoding of a URL query value (RFC 3986 unreserved kept).
std::string EscapeQueryValue(std::string_view text);

}  // namespace framework
