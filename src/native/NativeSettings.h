// The native side's settings, read at start from a property list file (the
// development values are in data/dev/native/settings.plist). Addresses of
// the services, the pay signing key, the in-app product pattern and the
// HTTP time-out live here, never in the code. Values are never logged.
//
// Keys:
//   AccountServiceBaseURL    base URL of the account service, ending in "/"
//   MakerServerURL           the maker's server (pay callback, package URL,
//                            statistics), e.g. "http://host:port"
//   PaySigningKey            32 lower-case hexadecimal digits
//   ProductIdentifierPattern "com.xb.vrtk.yuanbao%d"
//   ProbeHost                host name of the network-status monitor
//   AppStoreURL              the application's store page
//   YeePayCallbackURL        the fixed callback address of one pay operation
//   HttpTimeoutSeconds       time-out of every request (10)
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace native {

class NativeSettings {
public:
    // Replaces the settings with the file's; false (settings unchanged) when
    // it is missing or not a dictionary. Applies the HTTP time-out.
    static bool Load(const std::filesystem::path& file, std::string* error = nullptr);
    // A text setting, or `fallback` when not set (numbers read as text).
    static std::string Get(std::string_view key, std::string_view fallback = {});
    static void Set(std::string_view key, std::string value);
    static void Clear();

    static std::string ProductIdentifierPattern();  // the setting, else "com.xb.vrtk.yuanbao%d"
};

}  // namespace native
