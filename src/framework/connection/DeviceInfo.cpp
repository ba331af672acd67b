/*
 * Splits the native device report into session values, keeps the IPv4 flag, and builds the
 * statistics address that is requested at the end of a complete report. Most accessors hold
 * nothing themselves: they read or write one numbered session field through services.
 * ApplyDeviceReport has to store the device id and the network kind word before it asks for
 * StatisticsAddress, because the address is put together from whatever those values hold at that
 * moment.
 */
#include "framework/connection/DeviceInfo.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "engine/core/SystemInfo.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"

namespace framework {

namespace {
// Stays true until SetIPv4 is called, so a connect made before any report reads the network as
// IPv4.
bool g_isIPv4 = true;

// A decimal int32 as the runtime's integer parse reads it: optional white
// space around an optional sign and digits.
bool ParseInt32(std::string_view s, int32_t& out) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so the plus is dropped first: "+512" is parsed
    // as "512".
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text has to be used up: "512MB" stops at the M and fails. A number outside the
    // int32 range fails through the error code.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

bool DeviceInfo::IsIPv4() { return g_isIPv4; }
void DeviceInfo::SetIPv4(bool on) { g_isIPv4 = on; }

std::optional<std::string> DeviceInfo::NetworkState() { return services::SessionText(kNetworkStateField); }
void DeviceInfo::SetNetworkState(std::optional<std::string> v) {
    services::SetSessionText(kNetworkStateField, std::move(v));
}
std::optional<std::string> DeviceInfo::DeviceId() { return services::SessionText(kDeviceIdField); }
void DeviceInfo::SetDeviceId(std::optional<std::string> v) { services::SetSessionText(kDeviceIdField, std::move(v)); }
std::optional<std::string> DeviceInfo::SystemVersion() { return services::SessionText(kSystemVersionField); }
void DeviceInfo::SetSystemVersion(std::optional<std::string> v) {
    services::SetSessionText(kSystemVersionField, std::move(v));
}
std::optional<std::string> DeviceInfo::DeviceModel() { return services::SessionText(kDeviceModelField); }
void DeviceInfo::SetDeviceModel(std::optional<std::string> v) {
    services::SetSessionText(kDeviceModelField, std::move(v));
}
int32_t DeviceInfo::FreeMemoryMB() { return services::SessionInt(kFreeMemoryField); }
void DeviceInfo::SetFreeMemoryMB(int32_t v) { services::SetSessionInt(kFreeMemoryField, v); }
int32_t DeviceInfo::SystemMemoryMB() { return services::SessionInt(kSystemMemoryField); }
void DeviceInfo::SetSystemMemoryMB(int32_t v) { services::SetSessionInt(kSystemMemoryField, v); }

// A state that was never set or was set to none is not the default one.
bool DeviceInfo::IsDefaultNetworkState() {
    auto state = NetworkState();
    return state && *state == kDefaultNetworkState;
}

void DeviceInfo::ApplyDeviceReport(std::string_view report) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    // Empty parts are kept, so positions stay fixed: "a~~c" gives "a", "" and "c". An empty report
    // still gives one empty part.
    for (;;) {
        std::size_t tilde = report.find('~', pos);
        parts.emplace_back(report.substr(pos, tilde == std::string_view::npos ? std::string_view::npos : tilde - pos));
        if (tilde == std::string_view::npos) break;
        pos = tilde + 1;
    }
    if (parts.size() > 0) SetDeviceModel(parts[0]);
    if (parts.size() > 1) SetSystemVersion(parts[1]);
    if (parts.size() > 2) SetDeviceId(parts[2]);
    if (parts.size() < 4) throw std::invalid_argument("device report has fewer than four parts");
    int32_t freeMb = 0;
    if (!ParseInt32(parts[3], freeMb)) throw std::invalid_argument("device report: free memory is not a number");
    SetFreeMemoryMB(freeMb);
    // Installed memory comes from the engine, not from the report.
    SetSystemMemoryMB(SystemMemorySizeMB());
    if (parts.size() >= 5) {
        BridgeValues::NetworkKind = parts[4];
        // Any word other than the exact IPv6 one, even an empty one, selects IPv4. A four-part
        // report leaves both the kind word and the flag as they were.
        SetIPv4(parts[4] != kIPv6Word);
    }
    services::FireAndForget(StatisticsAddress());
}

std::string DeviceInfo::StatisticsAddress() {
    std::string url = AssetPaths::RemoteScheme;
    url += services::SessionText(14).value_or("");
    url += kStatisticsPath;
    url += EscapeQueryValue(DeviceId().value_or(""));
    url += "&channel=";
    url += EscapeQueryValue(services::SessionText(25).value_or(""));
    url += "&package=";
    url += std::to_string(services::SessionInt(26));
    const auto& kind = BridgeValues::NetworkKind;
    // The key is left out entirely when no kind word is known, rather than sent with an empty
    // value.
    if (kind && !kind->empty()) {
        url += "&nettype=";
        url += EscapeQueryValue(*kind);
    }
    return url;
}

int32_t SystemMemorySizeMB() { return engine::SystemInfo::systemMemorySize(); }

std::string EscapeQueryValue(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned so that bytes from 0x80 up give table indexes 0 to 15. A space (0x20)
    // becomes "%20", and a UTF-8 character is escaped byte by byte.
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace framework
