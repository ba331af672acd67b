/*
 * Builds asset addresses by joining a root, chosen by platform and by which copy is newer, with a
 * relative path that starts with a slash. The builders for bundles, sounds, configs and numbered
 * files make that relative path and pass it to LocatePath, which asks PreferShipped and records
 * the answer in UseShipped. Remote addresses share one cached root, dropped when the resource
 * folder is set. The second half keeps the asset-to-bundle table that BundlePathMapped consults,
 * so BundleIndex::Load has to run before a lookup with the marker name.
 */
#include "framework/resources/AssetPaths.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"

namespace framework {

std::string AssetPaths::BackupServer;
bool AssetPaths::UseRemote = false;
std::string AssetPaths::MappedPattern = AssetPaths::AssetSeparator;
bool AssetPaths::UseShipped = false;
std::string BundleIndex::StripText = ".unity3d";

namespace {

std::string g_remoteRootCache;

int Platform() { return static_cast<int>(engine::Application::platform()); }

std::string S(std::string_view v) { return std::string(v); }

}  // namespace

const char* AssetPaths::PlatformBundleExtension() {
    switch (Platform()) {
        case 8:
            return IPhoneBundleExtension;
        case 5:
            return WebBundleExtension;
        default:
            return BundleExtension;
    }
}

const char* AssetPaths::SoundExtension() {
    switch (Platform()) {
        case 5:
            return WebBundleExtension;
        case 7:
        case 11:
            return BundleExtension;
        default:
            return IPhoneBundleExtension;
    }
}

// Compares the versions in both lists: downloaded 3 against packaged 5 picks the shipped copy,
// while equal versions keep the downloaded one. A file in just one list is taken from that side.
// One in neither, or asked for before the lists exist, counts as not shipped.
bool AssetPaths::PreferShipped(std::string_view relativePath) {
    if (!services::HasResourceLists()) return false;
    std::string path(relativePath);
    auto downloaded = services::DownloadedVersion(path);
    auto packaged = services::PackagedVersion(path);
    if (downloaded && packaged) return *downloaded < *packaged;
    if (downloaded) return false;
    return packaged.has_value();
}

std::string AssetPaths::LocatePath(std::string_view relativePath) {
    // Set before the remote check, so UseShipped changes even when the address ends up remote. An
    // empty path, which asks for the bare root, has no version to compare and takes the downloaded
    // side.
    UseShipped = relativePath.empty() ? false : PreferShipped(relativePath);
    if (UseRemote) return RemoteRoot() + S(relativePath);
    const std::string data = engine::Application::dataPath();
    std::string root;
    switch (Platform()) {
        case 11:
            root = UseShipped
                       ? TextTable::Concat({PackageScheme, data, ShippedRootAndroid})
                       : TextTable::Concat({FileScheme, engine::Application::persistentDataPath(), ResourceSuffix});
            break;
        case 8:
        case 0:
            root = UseShipped
                       ? TextTable::Concat({FileScheme, data, ShippedRootIPhone})
                       : TextTable::Concat({FileScheme, engine::Application::persistentDataPath(), ResourceSuffix});
            break;
        case 2:
            root = UseShipped ? TextTable::Concat({FileScheme, data, ResourceSuffix})
                              : TextTable::Concat({FileScheme, DesktopRoot()});
            break;
        case 7:
            root = UseShipped ? TextTable::Concat({FileScheme, data, ShippedRootEditor})
                              : TextTable::Concat({FileScheme, DesktopRoot()});
            break;
        case 5:
            root = RemoteRoot();
            break;
        // An unlisted platform gets no root, so the relative path comes back unchanged.
        default:
            break;
    }
    return root + S(relativePath);
}

std::string AssetPaths::BundlePath(std::string_view name, std::string_view folder) {
    return LocatePath(TextTable::Concat({Separator, S(folder), Separator, S(name), PlatformBundleExtension()}));
}

std::string AssetPaths::BundlePathMapped(std::string_view name, std::string_view assetName, std::string_view folder) {
    std::string bundle(name), asset(assetName);
    // Only the marker name triggers a lookup; another bundle name is used as given. If the index
    // has no entry either, both parts are replaced, so the result ends in common plus the bundle
    // extension and ?missing, and still names a bundle.
    if (bundle == LookupMarker) {
        bundle = BundleIndex::Get(asset);
        if (bundle == LookupMarker) {
            bundle = DefaultBundle;
            asset = DefaultAsset;
        }
    }
    return TextTable::Concat({BundlePath(bundle, folder), AssetSeparator, asset});
}

std::string AssetPaths::SimplePath(std::string_view name) {
    return LocatePath(TextTable::Concat({FileFolder, Separator, S(name)}));
}

std::string AssetPaths::SubFolderPath(std::string_view subFolder, std::string_view name) {
    return LocatePath(TextTable::Concat({SubFolderRoot, Separator, S(subFolder), Separator, S(name)}));
}

std::string AssetPaths::SoundPath(std::string_view name) {
    return LocatePath(TextTable::Concat({SoundFolder, Separator, S(name), SoundExtension()}));
}

std::string AssetPaths::ConfigPath(std::string_view name) {
    return LocatePath(TextTable::Concat({ConfigFolder, Separator, S(name)}));
}

std::string AssetPaths::GridFilePath(int32_t first, int32_t second) {
    return LocatePath(
        TextTable::Concat({FileFolder, GridPrefix, std::to_string(first), std::to_string(second), GridExtension}));
}

std::string AssetPaths::WithBundleExtension(std::string_view name) { return S(name) + PlatformBundleExtension(); }

std::string AssetPaths::ShippedPath(std::string_view name) {
    const std::string data = engine::Application::dataPath();
    switch (Platform()) {
        case 11:
            return TextTable::Concat({PackageScheme, data, PackageFolderAndroid, S(name)});
        case 8:
            return TextTable::Concat({FileScheme, data, PackageFolderIPhone, S(name)});
        default:
            return TextTable::Concat({FileScheme, data, PackageFolderOther, S(name)});
    }
}

std::string AssetPaths::ToFileUrl(std::string_view filePath) {
    if (UseRemote) return S(filePath);
    switch (Platform()) {
        case 0:
        case 2:
        case 7:
        case 8:
        case 11:
            return FileScheme + S(filePath);
        default:
            return S(filePath);
    }
}

// For the listed local platforms these are the folders from which LocatePath reads downloaded
// copies, but as plain paths without the file scheme. The two switches have to stay in step, or
// files stored under this root would not be found there.
std::string AssetPaths::DownloadRoot(std::string_view fallback) {
    if (UseRemote || Platform() == 5) return RemoteRoot();
    switch (Platform()) {
        case 11:
        case 8:
        case 0:
            return engine::Application::persistentDataPath() + ResourceSuffix;
        case 2:
        case 7:
            return DesktopRoot();
        default:
            return S(fallback);
    }
}

// Goes up two folders from the data path: /games/app/bin/Data becomes /games/app/res. A path with
// fewer slashes is cut as far as it goes.
std::string AssetPaths::DesktopRoot() {
    std::string data = engine::Application::dataPath();
    for (int i = 0; i < 2; ++i) {
        std::size_t cut = data.rfind('/');
        if (cut != std::string::npos) data.resize(cut);
    }
    return data + ResourceSuffix;
}

std::string AssetPaths::RemoteRoot() {
    // The session fields are read just while the cache is empty, so a server value changed later
    // takes effect after SetResourceFolder clears it.
    if (g_remoteRootCache.empty()) {
        g_remoteRootCache = TextTable::Concat(
            {RemoteScheme, services::SessionText(kResourceServerField), GetResourceFolder(), ResourceSuffix});
    }
    return g_remoteRootCache;
}

std::string AssetPaths::RemoteUrl(std::string_view name) { return RemoteRoot() + S(name); }

std::string AssetPaths::BackupRemoteUrl(std::string_view name) {
    return TextTable::Concat({RemoteScheme, BackupServer, GetResourceFolder(), ResourceSuffix, S(name)});
}

std::string AssetPaths::CacheBuster() {
    // Local time in 100-nanosecond ticks since the start of year 1.
    constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
    int64_t ms = engine::Clock::NowUnixMs();
    // The offset is in minutes, hence 60000 ms each. At Unix time 0 with an offset of 60, localMs
    // is 3600000 and the result is ?621356004000000000.
    int64_t localMs = ms + int64_t(engine::Clock::LocalOffsetMinutes(ms)) * 60000;
    return AssetSeparator + std::to_string(kUnixEpochTicks + localMs * 10000);
}

std::string AssetPaths::GetResourceFolder() { return services::SessionText(kResourceFolderField).value_or(""); }

void AssetPaths::SetResourceFolder(std::string folder) {
    services::SetSessionText(kResourceFolderField, std::move(folder));
    g_remoteRootCache.clear();
}

// ---------------------------------------------------------------- BundleIndex

namespace {
// A null pointer means not loaded, which Get reports by throwing; a loaded but empty index is a
// table without entries.
std::unique_ptr<std::unordered_map<std::string, std::string>>& IndexTable() {
    static std::unique_ptr<std::unordered_map<std::string, std::string>> table;
    return table;
}
}  // namespace

// Each line splits at its first equals sign, so icon=ui.unity3d maps icon to ui with the default
// StripText. Blank lines and lines without the sign are skipped; spaces within a line are kept. A
// second call adds to the table instead of replacing it.
void BundleIndex::Load(std::string_view text) {
    auto& table = IndexTable();
    // Created before the empty check, so an empty file still counts as loaded.
    if (!table) table = std::make_unique<std::unordered_map<std::string, std::string>>();
    std::string_view body = TrimWhiteSpace(text);
    if (body.empty()) return;
    std::size_t pos = 0;
    for (;;) {
        std::size_t nl = body.find('\n', pos);
        std::string_view line = body.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (!TrimWhiteSpace(line).empty()) {
            std::size_t eq = line.find('=');
            if (eq != std::string_view::npos) {
                std::string key(line.substr(0, eq));
                std::string value(line.substr(eq + 1));
                // An empty pattern would match at the same position again and again, and the loop
                // would never end.
                if (!StripText.empty()) {
                    std::string stripped;
                    std::size_t from = 0;
                    for (std::size_t at; (at = value.find(StripText, from)) != std::string::npos;) {
                        stripped.append(value, from, at - from);
                        from = at + StripText.size();
                    }
                    stripped.append(value, from, std::string::npos);
                    value = std::move(stripped);
                }
                // emplace keeps the first entry for a key, so a duplicate later in the text or in
                // a second Load is ignored.
                table->emplace(std::move(key), std::move(value));
            }
        }
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
}

std::string BundleIndex::Get(std::string_view assetName) {
    auto& table = IndexTable();
    if (!table) throw std::logic_error("bundle index asked before it was loaded");
    auto it = table->find(std::string(assetName));
    return it == table->end() ? std::string(AssetPaths::LookupMarker) : it->second;
}

void BundleIndex::ResetForTests() { IndexTable().reset(); }

}  // namespace framework
