// The names the resource update shares with the development resource
// server's data (tools/devdata/devdata/update.py reads this table): the files in the
// resource root and in the download root, and the suffixes of the files an
// update writes on its way. One value per line, `kName = "text";`, so that
// the data builder can read them.
#pragma once

namespace boot::names {

// In the resource root (remote) and the download root (local).
// The compressed remote resource list: one name on the iPhone (and the
// macOS editor), another on every other platform (the same list).
inline constexpr const char* kRemoteList = "update/reslist.gz";
inline constexpr const char* kRemoteListOther = "update/reslist_other.gz";
// The version file: remote, line 1 "res=LIST VERSION", line 2 "client=CLIENT
// VERSION", and where the server offers a client package, line 3
// "package_size=BYTES" and line 4 "package_hash=CONTENT HASH"; local (the
// download root), line 1 the list version installed.
inline constexpr const char* kVersionFile = "update/version.txt";
inline constexpr const char* kListVersionKey = "res";
inline constexpr const char* kClientVersionKey = "client";
inline constexpr const char* kPackageSizeKey = "package_size";
inline constexpr const char* kPackageHashKey = "package_hash";
// Only in the download root.
inline constexpr const char* kLocalList = "reslist.local";   // files downloaded so far
inline constexpr const char* kMarker = "update.done";        // "1" after a complete run
inline constexpr const char* kProgress = "update.progress";  // pending lines of a running update
inline constexpr const char* kUpdateStamp = "update.stamp";  // "0" once the first update ran
// The folder of the configuration tables, checked against their entries at
// every start.
inline constexpr const char* kConfigFolder = "config/";
// Three core files whose presence, with the marker, lets a start skip the lists.
inline constexpr const char* kCoreFile1 = "config/texts.gz";
inline constexpr const char* kCoreFile2 = "config/list.gz";
inline constexpr const char* kCoreFile3 = "config/bundles.gz";
// Shipped with the application (AssetPaths::ShippedPath, the data path's
// Raw folder on the phone): the shipped set's version ("shipped=N"), its
// list (path,hash,size per line), and the text before each listed path.
inline constexpr const char* kShippedVersionFile = "shipped_version.txt";
inline constexpr const char* kShippedList = "shipped_list.txt";
inline constexpr const char* kShippedDataPrefix = "";
// The group every file of the development list belongs to.
inline constexpr const char* kDefaultGroup = "base";
// Suffixes of the files being written: a download in progress, its resume
// marker (expected size and hash), and any file being replaced.
inline constexpr const char* kPartSuffix = ".part";
inline constexpr const char* kResumeSuffix = ".resume";
inline constexpr const char* kTempSuffix = ".tmp";

}  // namespace boot::names
