// Where a file that the game loads lives: AssetPaths turns a relative asset
// path into the address given to the engine's downloader, choosing between
// the downloaded copy (persistent data path) and the copy shipped with the
// application (data path) by the versions in the update's two resource lists.
// BundleIndex tells in which bundle an asset lives. Class-wide, main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

class AssetPaths {
public:
    static constexpr const char* Separator = "/";
    static constexpr const char* RemoteScheme = "http://";
    static constexpr const char* ResourceSuffix = "/res";
    static constexpr const char* FileScheme = "file://";
    static constexpr const char* PackageScheme = "jar:file://";
    static constexpr const char* ShippedRootAndroid = "!/assets";
    static constexpr const char* ShippedRootEditor = "/StreamingAssets";
    static constexpr const char* ShippedRootIPhone = "/Raw";
    static constexpr const char* PackageFolderAndroid = "!/assets/";
    static constexpr const char* PackageFolderIPhone = "/Raw/";
    static constexpr const char* PackageFolderOther = "/StreamingAssets/";
    static constexpr const char* BundleExtension = ".assetbundle";
    static constexpr const char* WebBundleExtension = ".unity3d";
    static constexpr const char* IPhoneBundleExtension = ".iphone.assetbundle";
    static constexpr const char* AssetSeparator = "?";
    static constexpr const char* LookupMarker = "*";
    static constexpr const char* DefaultBundle = "common";
    static constexpr const char* DefaultAsset = "missing";
    static constexpr const char* SubFolderRoot = "/sub";
    static constexpr const char* SoundFolder = "/sound";
    static constexpr const char* ConfigFolder = "/config";
    static constexpr const char* FileFolder = "/file";
    static constexpr const char* GridPrefix = "/grid_";
    static constexpr const char* GridExtension = ".bytes";

    // Session value fields read here.
    static constexpr int kResourceFolderField = 5;
    static constexpr int kResourceServerField = 15;

    // Server address of the backup resource server (a deployment setting; empty by default).
    static std::string BackupServer;
    // When set, every located address comes from the remote root.
    static bool UseRemote;
    // Removed from a mapped path by the shared UI asset loader (the
    // separator a mapped path puts before its asset name).
    static std::string MappedPattern;
    // The choice of the latest LocatePath (shipped copy or not).
    static bool UseShipped;

    static std::string LocatePath(std::string_view relativePath);
    static std::string Locate(std::string_view relativePath) { return LocatePath(relativePath); }
    static std::string BundlePath(std::string_view name, std::string_view folder);
    static std::string BundlePathMapped(std::string_view name, std::string_view assetName, std::string_view folder);
    static std::string SimplePath(std::string_view name);
    static std::string SubFolderPath(std::string_view subFolder, std::string_view name);
    static std::string SoundPath(std::string_view name);
    static std::string ConfigPath(std::string_view name);
    static std::string GridFilePath(int32_t first, int32_t second);
    static std::string WithBundleExtension(std::string_view name);
    static std::string ShippedPath(std::string_view name);
    static std::string ToFileUrl(std::string_view filePath);
    static std::string DownloadRoot(std::string_view fallback);
    static std::string DesktopRoot();
    static std::string RemoteRoot();
    static std::string RemoteUrl(std::string_view name);
    static std::string BackupRemoteUrl(std::string_view name);
    static std::string CacheBuster();
    static std::string GetResourceFolder();
    static void SetResourceFolder(std::string folder);
    static bool PreferShipped(std::string_view relativePath);

    // The bundle extension of the current platform (BundlePath's choice).
    static const char* PlatformBundleExtension();
    static const char* SoundExtension();
};

class BundleIndex {
public:
    // Removed from every value while loading.
    static std::string StripText;

    static void Load(std::string_view text);
    // The asset's bundle, or AssetPaths::LookupMarker when the index has none.
    // Before Load: std::logic_error.
    static std::string Get(std::string_view assetName);
    static void ResetForTests();
};

}  // namespace framework
