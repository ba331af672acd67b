// The application's sandbox folders and its main bundle.
//
// The sandbox home defaults to "<persistent data path>/native"; Documents,
// Library, Library/Caches and Library/Preferences lie inside it and are
// created when first asked for. The main bundle is a read-only folder of
// resources ("sdkInfo.plist", "qeln.plist", "Info.plist", "PushData.txt");
// it defaults to "<data path>/bundle".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace platform {

class Paths {
public:
    static std::filesystem::path Home();
    static void SetHome(std::filesystem::path home);  // empty: back to the default
    static std::filesystem::path Documents();
    static std::filesystem::path Library();
    static std::filesystem::path Caches();
    static std::filesystem::path Preferences();
};

class Bundle {
public:
    static Bundle& mainBundle();
    static void SetMainBundlePath(std::filesystem::path path);  // empty: back to the default

    std::filesystem::path bundlePath() const;
    // "<bundle>/<name>.<type>" when it exists. Names with separators or ".."
    // are refused.
    std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view type) const;
    std::optional<std::string> textResource(std::string_view name, std::string_view type,
                                            std::string* error = nullptr) const;
    // The property list resource "<name>.plist", read fresh on each call.
    std::optional<Value> propertyListResource(std::string_view name, std::string* error = nullptr) const;
    // "Info.plist" (an empty dictionary when there is none).
    Value infoDictionary() const;
    Value objectForInfoDictionaryKey(std::string_view key) const;
};

}  // namespace platform
